// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace ondalog {

// A drop-down combo box whose selected item, when set by the program, runs no change
// handler; the user's choices raise changedByUser. An editable box also accepts typed
// text: a text that is exactly one of the items (in any case) selects it, any other
// leaves no item selected. Its text is typed into an EditBox, which takes in only
// characters the log file can hold. Alt shortcuts neither type into the box nor pick
// an item.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget *parent = nullptr);

    // The selected item, -1 for none.
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);

    void setTypedTextAccepted(bool accepted);

signals:
    void changedByUser();
    // The selected item changed, by the program or by the user; after changedByUser.
    void itemIndexChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chosenByUser(int index);
    void typedByUser();

    int m_index = -1;
};

}  // namespace ondalog
