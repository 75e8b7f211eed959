// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ondalog_app.h"
#include "header_dialog/tform2.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace ondalog::testing {

// Makes a window the active one, so that focus changes happen as for a user.
inline bool activate(QWidget *window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Moves the focus to a control as a click or Tab would, running exit events.
inline void focusTo(QWidget *widget) {
    widget->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// Types text as a user does, key by key; also letters beyond ASCII, and characters
// beyond the Basic Multilingual Plane as one key giving both halves of the pair.
inline void typeText(QWidget *widget, const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

// The whole program, started as at start-up, with scripted dialogs and the main
// window shown and active. Without persistence it reads no settings and keeps no
// recovery journal; with it, it uses only the places given.
// Fills the header dialog's required fields and presses OK, as the listener does.
inline void writeHeader(TForm1 *f1, TForm2 *f2, const QString &call = QStringLiteral("SP9-1234")) {
    f1->Button1->click();
    f2->Edit1->setText(call);
    f2->Edit2->setText(QStringLiteral("Jan Kowalski"));
    f2->Edit4->setText(QStringLiteral("Polna 1"));
    f2->Edit10->setText(QStringLiteral("SP DX CONTEST"));
    f2->Button3->click();
}

// Types one report's calls and serials and presses the Add button.
inline void addReport(TForm1 *f1, const QString &call1, const QString &serial1, const QString &call2,
                      const QString &serial2) {
    f1->Edit4->setText(call1);
    f1->Edit8->setText(serial1);
    f1->Edit9->setText(call2);
    f1->Edit6->setText(serial2);
    f1->Button4->click();
}

struct Program {
    ScriptedDialogs dialogs;
    std::unique_ptr<Ondalog> program;
    TForm1 *f1;
    TForm2 *f2;
    StateFlags &flags;
    LogSession &session;

    explicit Program(Persistence persistence = {})
        : program(startProgram(dialogs, std::move(persistence))),
          f1(program->Form1),
          f2(program->Form2),
          flags(program->flags),
          session(program->session) {
        activate(f1);
    }

    // Fills the header dialog's required fields and presses OK.
    void writeHeader(const QString &call = QStringLiteral("SP9-1234")) { testing::writeHeader(f1, f2, call); }

    // Types one report's calls and serials and presses the Add button.
    void addReport(const QString &call1, const QString &serial1, const QString &call2,
                   const QString &serial2) {
        testing::addReport(f1, call1, serial1, call2, serial2);
    }

    const ShownBox &lastBox() const { return dialogs.boxes.constLast(); }

private:
    static std::unique_ptr<Ondalog> startProgram(Dialogs &dialogs, Persistence persistence) {
        // Whatever asks the platform for a standard folder gets a test folder, never
        // the developer's own.
        QStandardPaths::setTestModeEnabled(true);
        return std::make_unique<Ondalog>(dialogs, std::move(persistence));
    }
};

// One control of the running program, for tables of cases over many controls.
using ControlOf = QWidget *(*)(Program &);

// Reaches a control as the listener does: the header dialog is opened for its fields,
// and the control's window is active and the control has the focus.
inline QWidget *reach(Program &p, ControlOf control) {
    QWidget *widget = control(p);
    if (widget->window() == p.f2) {
        p.f1->Button1->click();
        activate(p.f2);
    }
    focusTo(widget);
    return widget;
}

// Clicks a radio button or check box on its indicator, where a laid-out button that
// stretches past its caption still takes the click.
inline void clickIndicator(QAbstractButton *button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// The text a control shows: an edit box's, a drop-down's or a memo's.
inline QString shownText(QWidget *control) {
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->currentText();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->toPlainText();
    return QString();
}

}  // namespace ondalog::testing

Q_DECLARE_METATYPE(ondalog::testing::ControlOf)
