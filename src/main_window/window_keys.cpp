// SPDX-License-Identifier: GPL-3.0-or-later
// The keys every desktop program has: save, open, help, quit and close.
#include "main_window/tform1.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "ui_text/spoken_texts.h"

#include <QPushButton>
#include <QShortcut>

namespace ondalog {

void TForm1::setupWindowKeys() {
    auto key = [this](QKeySequence sequence, auto run) {
        // From every control of this window, but not from another window or while a
        // modal box is open: the shortcut belongs to the active window only.
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        // One press, one action: a key held down does not open box after box.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, run);
        return shortcut;
    };
    // The buttons are clicked, so that each key runs exactly what its button runs;
    // the focus stays where the listener is typing.
    saveKey = key(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Button2->click(); });
    loadKey = key(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Button6->click(); });
    infoKey = key(QKeySequence(Qt::Key_F1), [this] { Button3->click(); });
    exitKey = key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Button5->click(); });
    // Window managers turn Alt+F4 into a close request and keep the key; where none
    // does, the window closes itself, through the same question.
    closeKey = key(QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    // What a sighted listener takes in at a glance, said on request.
    readBackKey = key(QKeySequence(Qt::CTRL | Qt::Key_I), [this] { m_errorBox.run(this, [this] { readBackState(); }); });
}

void TForm1::readBackState() {
    qsizetype last = m_log.count() - 1;
    while (last >= 0 && !m_log.line(last).startsWith(u"QSO:"))
        --last;
    say(stateInWords(ComboBox1->currentText(), ComboBox2->currentText(), Edit2->text(), Edit3->text(), last + 1,
                     last >= 0 ? m_log.line(last) : QString(), language()));
}

}  // namespace ondalog
