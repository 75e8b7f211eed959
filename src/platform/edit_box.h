// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>

namespace ondalog {

// A single-line edit box with the behaviour the program's handlers rely on:
// - an exit event when the focus moves to another control of the same window
//   (not when the window is deactivated or a message box opens);
// - a key-down handler that runs before the character handler, which can swallow
//   a character by setting it to the null character (Delete is a key, never a
//   character);
// - optional upper case for typed, pasted and programmatically set letters;
// - a length limit that restricts typing only: a programmatic text is never cut;
// - no line break or other control character, ever: pasted text is taken up to its
//   first line break, as native single-line boxes do;
// - only characters that the log file's code page can hold, typed or pasted: others
//   are dropped and reported by unwritableCharacterRefused (the program's own texts
//   are shown as they are);
// - Ctrl+E left to a shortcut of the window where it has one: on X11 a line edit
//   takes it for the end of the line, which End does as well, and would keep it from
//   the window.
class EditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget *parent = nullptr);

    void setUpperCase(bool upperCase) { m_upperCase = upperCase; }
    bool upperCase() const { return m_upperCase; }

    // 0 means no limit.
    void setLengthLimit(int limit) { m_lengthLimit = limit; }
    int lengthLimit() const { return m_lengthLimit; }

    // Which characters typed or pasted text may hold; others are dropped.
    void setAcceptedCharacters(std::function<bool(QChar)> accepted) {
        m_accepted = std::move(accepted);
    }

    // Sets the text as the program does: upper-cased when the box is, never cut by
    // the length limit, line breaks and control characters kept out.
    void setText(const QString &text);

    std::function<void()> onExit;
    std::function<void(int key, Qt::KeyboardModifiers shift)> onKeyDown;
    std::function<void(QChar &character)> onKeyPress;

    // Runs the exit event, as the focus leaving the box does.
    void runExit();

signals:
    // Characters that the log file could not hold were kept out: one typed, or some
    // of a paste, a drop or an input method's text.
    void unwritableCharacterRefused();
    // Typed characters were kept out by the accepted characters or the length limit,
    // or a paste was cut by them. Windows that want a beep for it connect here.
    void characterRefused();
    // The user changed the text; comes once the box has taken out what it keeps out.
    void editedByUser();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString cleanInserted(QString inserted, bool &unwritableDropped) const;
    void sanitizeUserEdit();

    bool m_upperCase = false;
    int m_lengthLimit = 0;
    std::function<bool(QChar)> m_accepted;
    QString m_before;  // the text before the user's current edit
};

// Text up to its first line break, with every other control character removed.
QString singleLineText(QStringView text);

}  // namespace ondalog
