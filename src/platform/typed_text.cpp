// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/typed_text.h"

#include "encoding/cp1250.h"
#include "platform/dialogs.h"
#include "platform/edit_box.h"
#include "platform/memo.h"

#include <QKeyEvent>

namespace ondalog {

bool isAltShortcut(const QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) &&
           !event->text().isEmpty();
}

bool typesCharacters(const QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    return !event->text().isEmpty() &&
           mods.testFlag(Qt::ControlModifier) == mods.testFlag(Qt::AltModifier);
}

bool fileCanHold(QStringView text) { return cp1250::firstUnencodable(text) < 0; }

QString withoutUnwritableCharacters(QStringView text) {
    QString writable;
    writable.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (fileCanHold(text.sliced(i, 1)))
            writable += text[i];
    }
    return writable;
}

void beepOnUnwritableCharacters(QWidget *window, Dialogs &dialogs) {
    const auto beep = [&dialogs] { dialogs.beep(); };
    for (EditBox *box : window->findChildren<EditBox *>())
        QObject::connect(box, &EditBox::unwritableCharacterRefused, window, beep);
    for (Memo *memo : window->findChildren<Memo *>())
        QObject::connect(memo, &Memo::unwritableCharacterRefused, window, beep);
}

}  // namespace ondalog
