#include "platform/typed_text.h"

#include <QKeyEvent>

namespace ondalog {

bool isAltShortcut(const QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) &&
           !event->text().isEmpty();
}

}  // namespace ondalog
