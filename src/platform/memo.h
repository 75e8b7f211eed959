// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ondalog {

// A multi-line text box that wraps long lines at its width, has no scroll bars and
// tells its lines as it displays them. Alt shortcuts type nothing into it, and it takes
// in only characters that the log file's code page can hold: others, typed, pasted,
// dropped or composed, are dropped and reported by unwritableCharacterRefused.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    // The lines as shown: a wrapped line counts as several, an empty line inside
    // counts, an empty last line does not. No line holds a control character or a
    // line or paragraph separator.
    QStringList displayedLines();

signals:
    void unwritableCharacterRefused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // Every paste and drop comes through here.
    void insertFromMimeData(const QMimeData *source) override;
};

}  // namespace ondalog
