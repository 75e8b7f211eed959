// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/edit_box.h"

#include "platform/exit_events.h"
#include "platform/typed_text.h"

#include <QKeyEvent>

namespace ondalog {
namespace {

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) ||
           c == QChar(0x0085) || c == QChar(0x000B) || c == QChar(0x000C);
}

bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

}  // namespace

QString singleLineText(QStringView text) {
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (isLineBreak(c))
            break;
        if (!isControl(c))
            line += c;
    }
    return line;
}

EditBox::EditBox(QWidget *parent) : QLineEdit(parent) {
    ExitEvents::install();
    // textEdited comes before textChanged, so m_before still holds the text from
    // before the user's edit when sanitizeUserEdit runs.
    connect(this, &QLineEdit::textEdited, this, [this] { sanitizeUserEdit(); });
    connect(this, &QLineEdit::textChanged, this, [this] { m_before = QLineEdit::text(); });
}

void EditBox::setText(const QString &text) {
    QString shown = singleLineText(text);
    if (m_upperCase)
        shown = shown.toUpper();
    QLineEdit::setText(shown);
    m_before = shown;
}

void EditBox::runExit() {
    if (onExit)
        onExit();
}

QString EditBox::cleanInserted(QString inserted, bool &unwritableDropped) const {
    inserted = singleLineText(inserted);
    if (m_accepted)
        inserted.removeIf([this](QChar c) { return !m_accepted(c); });
    if (m_upperCase)
        inserted = inserted.toUpper();  // before the code page: µ has no capital it holds
    const QString writable = withoutUnwritableCharacters(inserted);
    unwritableDropped = writable.size() != inserted.size();
    return writable;
}

void EditBox::sanitizeUserEdit() {
    const QString before = m_before;
    const QString after = QLineEdit::text();
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    QString result = after;
    bool unwritableDropped = false;
    bool refused = false;
    if (!inserted.isEmpty()) {
        QString kept = cleanInserted(inserted, unwritableDropped);
        if (m_accepted && !unwritableDropped)
            refused = kept.size() < singleLineText(inserted).size();
        if (m_lengthLimit > 0) {
            const qsizetype untouched = prefix + suffix;
            const qsizetype room = std::max<qsizetype>(0, m_lengthLimit - untouched);
            if (kept.size() > room) {
                kept.truncate(room);
                refused = true;
            }
        }
        if (kept != inserted) {
            result = after.left(prefix) + kept + after.right(suffix);
            QLineEdit::setText(result);
            setCursorPosition(int(prefix + kept.size()));
        }
    }
    m_before = result;
    if (unwritableDropped)
        emit unwritableCharacterRefused();
    else if (refused)
        emit characterRefused();
    if (result != before)
        emit editedByUser();
}

bool EditBox::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
            // Not taken here: the window's shortcut runs, or with none the key comes
            // back as a key press and moves to the end of the line as before.
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void EditBox::keyPressEvent(QKeyEvent *event) {
    if (onKeyDown)
        onKeyDown(event->key(), event->modifiers());
    if (isAltShortcut(event)) {
        event->ignore();
        return;
    }
    // Delete is a key, not a character, though X11 sends the DEL character with it: no
    // character handler may swallow it.
    if (!typesCharacters(event) || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->text().size() != 1) {
        // Several characters at once, such as one beyond the Basic Multilingual Plane.
        if (!fileCanHold(m_upperCase ? event->text().toUpper() : event->text())) {
            emit unwritableCharacterRefused();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar character = event->text().front();
    if (onKeyPress)
        onKeyPress(character);
    if (character.isNull())
        return;  // swallowed by the character handler
    if (isControl(character)) {
        // Enter, Backspace, Tab and the like keep their ordinary meaning as keys.
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (m_upperCase)
        character = character.toUpper();
    if (m_accepted && !m_accepted(character)) {
        emit characterRefused();
        return;
    }
    if (!fileCanHold(QStringView(&character, 1))) {
        emit unwritableCharacterRefused();
        return;
    }
    if (m_lengthLimit > 0 && text().size() - selectedText().size() >= m_lengthLimit) {
        emit characterRefused();
        return;
    }
    if (character == event->text().front()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(character),
                      event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&changed);
}

}  // namespace ondalog
