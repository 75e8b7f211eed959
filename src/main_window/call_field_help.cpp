// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/call_field_help.h"

#include "call_data/call_data.h"
#include "call_data/call_sign.h"
#include "call_data/call_suggestions.h"
#include "main_window/log_list_box.h"
#include "platform/edit_box.h"
#include "ui_text/call_help_texts.h"
#include "ui_text/main_window_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

namespace ondalog {
namespace {

// Ties one call field to a country label, a dotted underline and a list of offered calls. Each
// change of the text runs refresh(), which looks the call up, refills the list and redraws the
// help, then restarts a timer whose end lets sayWhatChanged() speak. Keys reach the list through
// an event filter on the field, clicks and Enter through the list itself, and all of them end in
// take(). Writing the call taken into the field changes its text, so refresh() runs again from
// there.
constexpr int kCallRole = Qt::UserRole;      // the call an item offers
constexpr int kNumberRole = Qt::UserRole + 1;  // its number, from 1
// How long the typing rests before the help is said: not at every key.
constexpr int kTypingPause = 600;

// The dotted line under a call no list knows, drawn inside its field under the text.
class UnknownCallLine : public QWidget {
public:
    // Lies over the field as its child, so it lets the mouse through and takes no focus. It stays
    // hidden until refresh() finds an unknown call.
    explicit UnknownCallLine(EditBox *field) : QWidget(field), m_field(field) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const QString text = m_field->text();
        if (text.isEmpty())
            return;
        const QFontMetrics metrics(m_field->font());
        const QRect cursor = m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The cursor's place less the width of the text before it gives where the text starts,
        // even when a long text has scrolled. With the cursor at 50 and 24 pixels of text before
        // it, the line starts at 26.
        const int left = cursor.left() - metrics.horizontalAdvance(text.left(m_field->cursorPosition()));
        const int right = left + metrics.horizontalAdvance(text);
        // Just under the cursor, but kept inside the field: at height 22 with the cursor's bottom
        // at 20, the smaller of 21 and 19 puts it at 19.
        const int y = std::min(cursor.bottom() + 1, height() - 3);
        QPainter painter(this);
        painter.setClipRect(rect().adjusted(2, 0, -2, 0));
        painter.setPen(QPen(LogListBox::noteColor(palette()), 1, Qt::DotLine));
        painter.drawLine(left, y, right, y);
    }

private:
    EditBox *m_field;
};

// The calls offered: Enter takes the current one, Esc (or Up from the first) goes
// back to the field.
class OfferedCalls : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void(QListWidgetItem *)> onTake;
    std::function<void()> onLeave;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const int key = event->key();
        // Headings carry no enabled flag, so Enter on one takes nothing and goes on to the base
        // class.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentItem() &&
            (currentItem()->flags() & Qt::ItemIsEnabled)) {
            onTake(currentItem());
            return;
        }
        if (key == Qt::Key_Escape || (key == Qt::Key_Up && currentRow() == firstOffered())) {
            onLeave();
            return;
        }
        QListWidget::keyPressEvent(event);
    }

public:
    // Skips the headings above the first call. Gives -1 when there are only headings; a list
    // without a current row is at -1 too, so Up still leaves it.
    int firstOffered() const {
        for (int row = 0; row < count(); ++row)
            if (item(row)->flags() & Qt::ItemIsEnabled)
                return row;
        return -1;
    }
};

}  // namespace

// The field is the QObject parent and so ends this helper with itself. The label and the list
// belong to the window, because they stand outside the field.
CallFieldHelp::CallFieldHelp(EditBox *field, QWidget *window, Sources sources, int station)
    : QObject(field), m_field(field), m_sources(std::move(sources)), m_station(station) {
    m_country = new QLabel(window);
    m_country->setTextFormat(Qt::PlainText);
    m_country->hide();
    m_underline = new UnknownCallLine(field);
    auto *list = new OfferedCalls(window);
    m_list = list;
    m_list->setFocusPolicy(Qt::ClickFocus);  // never a tab stop; Down reaches it
    m_list->setFont(logListFont());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No scroll bar is needed, as fillList() makes the list as high as its rows.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->hide();
    list->onTake = [this](QListWidgetItem *item) { take(item->data(kNumberRole).toInt()); };
    list->onLeave = [this] { m_field->setFocus(Qt::OtherFocusReason); };
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item->flags() & Qt::ItemIsEnabled)
            take(item->data(kNumberRole).toInt());
    });
    connect(m_field, &QLineEdit::textChanged, this, &CallFieldHelp::refresh);
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kTypingPause);
    connect(m_pause, &QTimer::timeout, this, &CallFieldHelp::sayWhatChanged);
    // The underline is worked out from the cursor's rectangle, so it is painted again when the
    // cursor moves, even if the text stays the same.
    connect(m_field, &QLineEdit::cursorPositionChanged, m_underline, qOverload<>(&QWidget::update));
    // Watches the whole application's focus, since the list must stay open while the focus passes
    // between the field and the list.
    connect(qApp, &QApplication::focusChanged, this, &CallFieldHelp::showListWhenFocused);
    m_field->installEventFilter(this);
}

bool CallFieldHelp::take(int n) {
    if (n < 1 || n > m_offered.size())
        return false;
    // As if typed over the field's text: Ctrl+Z in the field gives back what was typed.
    m_field->setFocus(Qt::OtherFocusReason);
    // Copied out before the insert, because the insert runs refresh(), which replaces m_offered.
    const QString call = QString::fromLatin1(m_offered[n - 1]);
    m_field->selectAll();
    m_field->insert(call);
    // The field's own change is not read out by every screen reader: the call taken
    // is said, with its country.
    m_pause->stop();
    // By now refresh() has set the country of the call taken. Remembering it as said keeps the
    // next pause from repeating it.
    m_saidCountry = m_countryText;
    m_saidMark.clear();
    if (m_sources.say) {
        QString said = call_help_text::kCallTaken.in(m_sources.language()).arg(call);
        if (!m_countryText.isEmpty())
            said += QStringLiteral("; ") + m_countryText;
        m_sources.say(said);
    }
    return true;
}

void CallFieldHelp::sayWhatChanged() {
    if (!m_field->hasFocus() || !m_sources.say)
        return;
    // Made without the country, so that the two are compared apart: when only the offered calls
    // change, the country is not said again.
    const QString mark = m_unknown ? callFieldDescription(QString(), true, m_offered, m_sources.language()) : QString();
    QStringList news;
    if (m_countryText != m_saidCountry && !m_countryText.isEmpty())
        news << m_countryText;
    if (mark != m_saidMark && !mark.isEmpty())
        news << mark;
    // Remembered even when empty, so a mark that goes away and later comes back counts as news.
    m_saidCountry = m_countryText;
    m_saidMark = mark;
    if (!news.isEmpty())
        m_sources.say(news.join(QStringLiteral("; ")));
}

bool CallFieldHelp::eventFilter(QObject *watched, QEvent *event) {
    // The underline has no layout to size it, so it follows the field's size here.
    if (watched == m_field && event->type() == QEvent::Resize)
        m_underline->setGeometry(m_field->rect());
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys of the number pad carry an extra modifier, which would make the exact comparisons below
    // fail.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    // The field's key-down handler sees every key, these too; a call taken is all the
    // key does (Ctrl with a digit of the keypad would type the digit as well), while
    // Down goes on to the field, where it moves nothing.
    if (held == Qt::ControlModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9 &&
        key->key() - Qt::Key_0 <= m_offered.size()) {
        if (m_field->onKeyDown)
            m_field->onKeyDown(key->key(), key->modifiers());
        // The key codes of the digits run in order, so Ctrl+3 gives 3. With only two calls offered
        // the condition above fails and the key goes on to the field.
        take(key->key() - Qt::Key_0);
        return true;
    }
    if (held == Qt::NoModifier && key->key() == Qt::Key_Down && m_list->isVisible()) {
        auto *list = static_cast<OfferedCalls *>(m_list);
        // Starts on the first call rather than on the heading in row 0.
        list->setCurrentRow(list->firstOffered());
        m_list->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void CallFieldHelp::refresh() {
    const CallData *data = m_sources.data ? m_sources.data() : nullptr;
    const Language language = m_sources.language();
    const QByteArray call = callOf(m_field->text());
    m_countryText.clear();
    if (data && data->countries && !call.isEmpty()) {
        if (const std::optional<CallCountry> country = data->countries->country(QString::fromLatin1(call)))
            m_countryText = countryLine(*data->countries, *country, language);
    }
    const CallSuggestions s = suggestCalls(call, data && data->calls ? &*data->calls : nullptr, m_sources.logCalls,
                                           1, kMostOffered, m_sources.heard ? m_sources.heard() : HeardOn());
    // A call that could not be checked is not marked; only one that was checked and not found is.
    m_unknown = s.checked && !s.known;
    // fillList() numbers the calls in this same order, which take() relies on: with two holding
    // the text and three alike, the alike ones are 3 to 5.
    m_offered = s.containing + s.alike;
    fillList(s.containing, s.containingCount, s.alike, language);
    m_underline->setVisible(m_unknown);
    m_underline->update();
    m_field->setToolTip(m_unknown ? call_help_text::kNotInCallList.in(language) : QString());
    showCountry();
    m_field->setAccessibleDescription(callFieldDescription(m_countryText, m_unknown, m_offered, language));
    if (m_field->text().isEmpty()) {
        // An emptied field starts afresh: the next call's country is news again.
        m_pause->stop();
        m_saidCountry.clear();
        m_saidMark.clear();
    } else if (m_field->hasFocus()) {
        // Starting a running timer begins its wait anew, so the help is said only after the last
        // key has rested for the whole pause.
        m_pause->start();
    }
    const MainWindowCaptions &captions = mainWindowCaptions(language);
    m_list->setAccessibleName(
        call_help_text::kSuggestionsName.in(language).arg(m_station == 1 ? captions.GroupBox1 : captions.GroupBox2));
    showListWhenFocused();
}

// Reads m_unknown and the field's text, so refresh() sets the mark first. A call that is not
// marked leaves the list empty.
void CallFieldHelp::fillList(const QByteArrayList &holding, qsizetype holdingCount,
                             const QByteArrayList &alike, Language language) {
    m_list->clear();
    if (!m_unknown)
        return;
    auto heading = [&](const QString &text) {
        auto *item = new QListWidgetItem(text, m_list);
        // Without flags a heading can be neither selected nor taken, and firstOffered() passes
        // over it.
        item->setFlags(Qt::NoItemFlags);
        return item;
    };
    heading(call_help_text::kNotInCallList.in(language))->setForeground(LogListBox::noteColor(m_list->palette()));
    int number = 0;
    auto offer = [&](const QByteArray &call) {
        ++number;
        auto *item = new QListWidgetItem(QStringLiteral("%1 %2").arg(number).arg(QString::fromLatin1(call)), m_list);
        item->setData(kCallRole, QString::fromLatin1(call));
        item->setData(kNumberRole, number);
        item->setToolTip(QStringLiteral("Ctrl+%1").arg(number));
    };
    if (!holding.isEmpty()) {
        const QString typed = QString::fromLatin1(callOf(m_field->text()));
        // When more calls hold the text than are listed, the heading gives the full count: 40
        // found and 4 listed shows 40.
        heading(holdingCount > holding.size()
                    ? call_help_text::kHoldingMore.in(language).arg(typed).arg(holdingCount)
                    : call_help_text::kHolding.in(language).arg(typed));
        for (const QByteArray &call : holding)
            offer(call);
    }
    if (!alike.isEmpty()) {
        heading(holding.isEmpty() ? call_help_text::kAlike.in(language) : call_help_text::kOneAway.in(language));
        for (const QByteArray &call : alike)
            offer(call);
    }
    const int rows = m_list->count();
    const int rowHeight = rows > 0 ? m_list->sizeHintForRow(0) : 0;
    // Five rows of 16 pixels and a frame of 1 make 82. The width is left as place() set it.
    m_list->resize(m_list->width(), rows * rowHeight + 2 * m_list->frameWidth());
}

void CallFieldHelp::showListWhenFocused() {
    // The list's own focus counts too; otherwise Down would hide the list it had just moved into.
    const bool show = m_unknown && (m_field->hasFocus() || m_list->hasFocus());
    if (show && !m_list->isVisible()) {
        m_list->show();
        // Brought above its sibling widgets, which would otherwise cover it.
        m_list->raise();
    } else if (!show && m_list->isVisible()) {
        m_list->hide();
    }
}

void CallFieldHelp::place(QRect line, QPoint listTopLeft, int listWidth) {
    m_line = line;
    m_list->move(listTopLeft);
    // Only the width is given here; the height is that of the rows from the last fillList().
    m_list->resize(listWidth, m_list->height());
    showCountry();
}

// At the right edge of the line, cut short with "…" where it does not fit.
void CallFieldHelp::showCountry() {
    // QRect::right() is the last pixel inside, hence the 1. A line from 100, 200 wide, ends at
    // 300, and a label 80 wide then starts at 220. Before place() has run the line is empty, so
    // the room is 0.
    const int right = m_line.right() + 1;
    const int room = std::max(0, right - m_line.left());
    const QString shown = m_country->fontMetrics().elidedText(m_countryText, Qt::ElideRight, room);
    m_country->setText(shown);
    // The tooltip gives the full text only when it was cut; the accessible name holds it whole
    // either way.
    m_country->setToolTip(shown == m_countryText ? QString() : m_countryText);
    m_country->setAccessibleName(m_countryText);
    const int width = std::min(room, m_country->sizeHint().width());
    m_country->setGeometry(right - width, m_line.top(), width, m_line.height());
    m_country->setVisible(!m_countryText.isEmpty());
}

}  // namespace ondalog
