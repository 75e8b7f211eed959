// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drop_down.h"

#include "platform/edit_box.h"
#include "platform/typed_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ondalog {

DropDown::DropDown(QWidget *parent) : QComboBox(parent) {
    // Signals are blocked while the program selects, so these come from the user.
    connect(this, &QComboBox::activated, this, &DropDown::chosenByUser);
    connect(this, &QComboBox::currentIndexChanged, this, &DropDown::chosenByUser);
}

void DropDown::setItemIndex(int index) {
    const int before = m_index;
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
        m_index = currentIndex();
        if (index < 0 && isEditable())
            setEditText(QString());
    }
    if (m_index != before)
        emit itemIndexChanged();
}

void DropDown::setTypedTextAccepted(bool accepted) {
    setEditable(accepted);
    if (accepted) {
        auto *edit = new EditBox(this);
        setLineEdit(edit);
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        connect(edit, &EditBox::editedByUser, this, &DropDown::typedByUser);
    }
}

void DropDown::keyPressEvent(QKeyEvent *event) {
    // The box would type the letter into its text, or pick the item it starts.
    if (isAltShortcut(event)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DropDown::chosenByUser(int index) {
    if (index == m_index)
        return;
    m_index = index;
    emit changedByUser();
    emit itemIndexChanged();
}

void DropDown::typedByUser() {
    const QString text = lineEdit()->text();
    const int match = findText(text, Qt::MatchFixedString);
    if (match >= 0) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(match);
        lineEdit()->setText(text);
    }
    const int before = m_index;
    m_index = match;
    emit changedByUser();
    if (m_index != before)
        emit itemIndexChanged();
}

}  // namespace ondalog
