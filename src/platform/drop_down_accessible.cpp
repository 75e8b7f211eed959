// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drop_down_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace ondalog {

DropDownAccessible::DropDownAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox *DropDownAccessible::box() const { return static_cast<QComboBox *>(widget()); }

QString DropDownAccessible::shownText() const {
    return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
}

QString DropDownAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return shownText();
    if (type == QAccessible::Accelerator)
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(type);
}

// The list of items, and the edit box of an editable box, as Qt gives them.
int DropDownAccessible::childCount() const { return box()->isEditable() ? 2 : 1; }

QAccessibleInterface *DropDownAccessible::child(int index) const {
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int DropDownAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (!child || !child->object())
        return -1;
    if (child->object() == box()->view())
        return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *DropDownAccessible::childAt(int x, int y) const {
    if (!box()->isEditable())
        return nullptr;
    const QLineEdit *edit = box()->lineEdit();
    return edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))) ? child(1) : nullptr;
}

void *DropDownAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return box()->isEditable() ? nullptr : static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList DropDownAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

void DropDownAccessible::doAction(const QString &actionName) {
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

QStringList DropDownAccessible::keyBindingsForAction(const QString &) const { return {}; }

QString DropDownAccessible::text(int startOffset, int endOffset) const {
    return shownText().mid(startOffset, endOffset - startOffset);
}

int DropDownAccessible::characterCount() const { return int(shownText().size()); }

void DropDownAccessible::selection(int, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
}

QString DropDownAccessible::attributes(int offset, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = offset;
    return QString();
}

}  // namespace ondalog
