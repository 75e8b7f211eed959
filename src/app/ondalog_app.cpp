// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ondalog_app.h"

#include "app/accessible_interfaces.h"
#include "app/recovery_controller.h"
#include "app/remembered_settings.h"
#include "call_data/call_data_loader.h"
#include "header_dialog/tform2.h"
#include "main_window/tform1.h"
#include "platform/modal_windows.h"
#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

namespace ondalog {
namespace {

// Runs start once the window has been painted for the first time, so that what it
// starts never delays the first window.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget *window, std::function<void()> start) : QObject(window), m_start(std::move(start)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, m_start);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_start;
};

}  // namespace

Ondalog::Ondalog(Dialogs &dialogs, Persistence persistence) {
    installAccessibleInterfaces();
    m_mainWindow = std::make_unique<TForm1>(session, flags, dialogs);
    Form1 = m_mainWindow.get();
    Form2 = new TForm2(session, dialogs, Form1);  // a child window of the main window, hidden
    Form1->setHeaderDialog(Form2);
    QObject::connect(Form2, &TForm2::headerWritten, Form1, &TForm1::backFromHeader);
    QObject::connect(Form2, &TForm2::headerEditingEnded, Form1, &TForm1::backFromHeaderEditing);
    QObject::connect(Form2, &TForm2::closing, Form1, &TForm1::comeToFront);
    keepModalWindowsWith(Form1);
    // Qt's own words follow the language buttons from the start, the remembered
    // language included.
    m_qtWords = std::make_unique<QtTranslation>();
    m_qtWords->follow(Form1->language());
    QObject::connect(&session, &LogSession::languageChanged, Form1,
                     [this](Language language) { m_qtWords->follow(language); });
    // The message loop ends without closing the windows first: closing them would run
    // the main window's close query and ask about an unsaved log a second time.
    // Without a running loop there is nothing to end, and exit() would stop the next
    // loop to run (a message box's) before it starts.
    QObject::connect(Form1, &TForm1::programEndRequested, Form1, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    });
    if (persistence.settings)
        m_settings = std::make_unique<RememberedSettings>(*persistence.settings, *Form1, *Form2);
    if (!persistence.callData.isEmpty()) {
        m_callDataLoader = std::make_unique<CallDataLoader>(persistence.callData);
        Form1->setCallDataLoader(m_callDataLoader.get());
        QObject::connect(m_callDataLoader.get(), &CallDataLoader::loaded, Form1, &TForm1::setCallData);
        new AfterFirstPaint(Form1, [loader = m_callDataLoader.get()] { loader->load(); });
    }
    if (!persistence.recoveryFolder.isEmpty())
        m_recovery = std::make_unique<RecoveryController>(*Form1, persistence.recoveryFolder,
                                                          std::move(persistence.journal));
}

Ondalog::~Ondalog() = default;

void Ondalog::offerRecovery() {
    if (m_recovery)
        m_recovery->offerRestore();
}

void Ondalog::loadLogNamedAtStart(const QString &path) {
    Form1->errorBox().run(Form1, [this, &path] {
        // A restored log is not replaced without the Load button's question.
        if (!Form1->unsavedReportsMayBeReplaced())
            return;
        // Offered next, as after a load through the Open dialog, and the file dialogs
        // show its folder: a save goes beside the log, not where the program started.
        Form1->OpenDialog1.fileName = path;
        Form1->dialogs().takeFolderOf(path);
        Form1->loadLog(path);
    });
}

}  // namespace ondalog
