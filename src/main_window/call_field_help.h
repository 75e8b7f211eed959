// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "call_data/call_suggestions.h"

#include <QByteArrayList>
#include <QObject>
#include <QRect>

#include <functional>

class QLabel;
class QListWidget;
class QTimer;

namespace ondalog {

class EditBox;
class LogCalls;
struct CallData;

// The help for one call field while the listener types a call. Under the field's group:
// the call's country and continent. When neither the call list nor an earlier line of
// the log knows the call, a quiet mark: a dotted line under the typed call, and while
// the field has the focus, over the top of the log list, "not in the call list" with
// the known calls like it, the likeliest miscopy in the window's mode first (while a
// call is still being typed, those holding the typed text before them), numbered for
// Ctrl+1…Ctrl+9; Down moves into them, Enter or a click takes one, Esc or Up from the
// first goes back. Nothing changes the field but a call taken, and every other key
// keeps its meaning there, Enter its place in the chain of fields.
class CallFieldHelp : public QObject {
    Q_OBJECT
public:
    struct Sources {
        std::function<const CallData *()> data;  // null while none has been read
        const LogCalls *logCalls = nullptr;
        std::function<Language()> language;
        std::function<HeardOn()> heard;  // the mode and band the calls are ranked for
        // Tells a screen reader what changed while the listener types: the country,
        // the mark and the calls offered, and a call taken.
        std::function<void(const QString &)> say;
    };

    // The most calls offered, each with its key from Ctrl+1 on: a handful, so that the
    // newest lines of the log list stay in view below them.
    static constexpr int kMostOffered = 6;

    // station names the field for a screen reader: 1 or 2.
    CallFieldHelp(EditBox *field, QWidget *window, Sources sources, int station);

    EditBox *field() const { return m_field; }
    QLabel *countryLabel() const { return m_country; }
    // The mark's words and the calls offered, shown while the field has the focus.
    QListWidget *offeredList() const { return m_list; }
    // The calls offered, in the order of their keys.
    const QByteArrayList &offered() const { return m_offered; }
    // Whether the field's call is marked as known to no list.
    bool marksUnknown() const { return m_unknown; }

    // Puts offered call n (from 1) into the field, the focus there; false for none.
    bool take(int n);
    // Looks the field's call up again: new data, a change of the log or the language.
    void refresh();
    // Where the help stands: the line under the group (text to its right edge), and the
    // offered calls' top left corner and width.
    void place(QRect line, QPoint listTopLeft, int listWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList(const QByteArrayList &holding, qsizetype holdingCount, const QByteArrayList &alike,
                  Language language);
    void showCountry();
    void showListWhenFocused();
    // Says what the help shows now and did not show when last said.
    void sayWhatChanged();

    EditBox *m_field;
    Sources m_sources;
    int m_station;
    QLabel *m_country;
    QWidget *m_underline;  // the dotted line under an unknown call, inside the field
    QListWidget *m_list;
    QRect m_line;
    QByteArrayList m_offered;
    QString m_countryText;
    bool m_unknown = false;
    QTimer *m_pause;  // the help is said once the typing pauses
    QString m_saidCountry;
    QString m_saidMark;  // the mark with the calls offered
};

}  // namespace ondalog
