// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard workflow: the Enter chain of the call and serial fields, the letter filter
// of the Call 2 report, and the shortcuts of the four call and serial fields.
#include "main_window/tform1.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "ui_text/spoken_texts.h"

#include <QPushButton>

namespace ondalog {
namespace {

constexpr QChar kEnter(13);

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

void TForm1::Edit4KeyPress(QChar &key) {
    if (key == kEnter) {
        key = QChar();
        Edit8->setFocus();
    }
}

void TForm1::Edit8KeyPress(QChar &key) {
    if (key == kEnter) {
        key = QChar();
        Edit9->setFocus();
    }
}

void TForm1::Edit9KeyPress(QChar &key) {
    if (key == kEnter) {
        key = QChar();
        Edit6->setFocus();
    }
}

void TForm1::Edit6KeyPress(QChar &key) {
    if (key == kEnter) {
        Edit6->setText(Edit6->text().toUpper());
        key = QChar();
        Button4->click();
    }
}

void TForm1::Edit7KeyPress(QChar &key) {
    if (key == kEnter) {
        key = QChar();
        Edit9->setFocus();
    }
}

void TForm1::Edit5KeyPress(QChar &key) {
    if (isAsciiLetter(key)) {
        key = QChar();
        m_dialogs.beep();
    }
}

void TForm1::callFieldKeyDown(int key, Qt::KeyboardModifiers shift) {
    const Qt::KeyboardModifiers held =
        shift & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    const bool altAlone = held == Qt::AltModifier;
    if (altAlone && key == Qt::Key_B) {
        const int band = ComboBox1->itemIndex();
        ComboBox1->setItemIndex(band < 5 ? band + 1 : 0);
        say(spoken_text::kBand.in(language()).arg(ComboBox1->currentText()));
    }
    if (altAlone && key == Qt::Key_M) {
        ComboBox2->setItemIndex(ComboBox2->itemIndex() == 0 ? 1 : 0);
        ComboBox2Change();
        say(spoken_text::kMode.in(language()).arg(ComboBox2->currentText(), Edit7->text()));
    }
    m_flags.TimeUpKey = key == Qt::Key_PageUp;
    m_flags.TimeDownKey = key == Qt::Key_PageDown;
    klawisze();
}

}  // namespace ondalog
