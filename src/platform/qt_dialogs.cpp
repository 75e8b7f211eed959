// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_dialogs.h"

#include "platform/window_fit.h"
#include "screen/window_place.h"
#include "platform/modal_windows.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace ondalog {
namespace {

// The pattern of every file. "*.*" says it to Windows' own file dialog; Qt's dialog,
// used elsewhere, would miss the names without a dot with it.
#ifdef Q_OS_WIN
const QString kEveryFile = QStringLiteral("*.*");
#else
const QString kEveryFile = QStringLiteral("*");
#endif

// A message box that, when it asks a question with Yes and No only, cannot be left by
// Esc or its close box: the listener has to choose. QMessageBox would take No for
// both, and No at the unsaved-log question throws the reports away. A question whose
// No is the safe answer takes No for both.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void setAnswerRequired(bool required) {
        m_answerRequired = required;
        // Where the window system honours it, the close box is shown disabled.
        setWindowFlag(Qt::WindowCloseButtonHint, !required);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (m_answerRequired && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override {
        if (m_answerRequired) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);  // sizes the box to its text, then places it
        scrollWhenTallerThanTheScreen();
        m_placed = true;
        keepInsideTheScreen();
        keepWindowOnScreen(this);  // once its real frame is known
    }

    bool event(QEvent *event) override {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && m_fitted.isValid())
            setFixedSize(m_fitted);
        return done;
    }

    void resizeEvent(QResizeEvent *event) override {
        QMessageBox::resizeEvent(event);
        keepInsideTheScreen();
    }

private:
    // Placed over its parent, then sized anew as its text scrolls or its layout changes:
    // moved inside the screen's free area. Not before it is placed, or it would stay
    // where it was made.
    void keepInsideTheScreen() {
        QScreen *on = screen();
        if (!on || !isVisible() || !m_placed)
            return;
        // The frame as the window system has it; its title bar guessed until then.
        QSize frame = frameGeometry().size();
        if (frame == size())
            frame += QSize(0, 2 * fontMetrics().height());
        move(placeInside(QRect(pos(), frame), on->availableGeometry()));
    }

    // A text taller than the screen's free area, as the help box's at a large scale,
    // scrolls in the box: the box fits, its buttons in view, the text unchanged.
    void scrollWhenTallerThanTheScreen() {
        QScreen *on = screen();
        auto *grid = qobject_cast<QGridLayout *>(layout());
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!on || !grid || !label || label->parentWidget() != this)
            return;
        // Room for the window system's frame, not known until the box is shown.
        const QRect area = on->availableGeometry();
        const int room = area.height() - 2 * fontMetrics().height() - 16;
        if (height() <= room)
            return;
        // The same text, wrapped where the screen is narrower than its lines, in a
        // label of its own: the box rewraps its own one whenever it sizes itself.
        auto *text = new QLabel(label->text());
        text->setTextFormat(label->textFormat());
        text->setTextInteractionFlags(label->textInteractionFlags());
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setBackgroundRole(QPalette::Window);
        scroll->setWidget(text);
        delete grid->replaceWidget(label, scroll);
        label->hide();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        // As wide as its longest line beside the icon, or as the screen; its size from
        // now on: the box sizes itself to its text again as its layout changes, which
        // would undo it.
        const int longest = QFontMetrics(text->font()).size(0, text->text()).width();
        const auto *icon = findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        const int beside = (icon ? icon->sizeHint().width() : 0) +
                           4 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        const int frame = frameGeometry().width() - width();
        m_fitted = QSize(std::min(std::max(width(), longest + beside + bar + 4), area.width() - frame), room);
        setFixedSize(m_fitted);
        // Reached by Tab, where the arrows and PgUp/PgDn scroll the text.
        scroll->setFocusPolicy(Qt::StrongFocus);
    }

    bool m_answerRequired = false;
    bool m_placed = false;
    QSize m_fitted;  // the size that fits the screen, once the text scrolls
};

}  // namespace

Answer QtDialogs::message(QWidget *parent, const QString &title, const QString &text,
                          MessageIcon icon, MessageButtons buttons) {
    MessageBox box(parent);
    withoutMinimizeButton(&box);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);  // texts may quote log lines: never read as markup
    box.setText(text);
    switch (icon) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setAnswerRequired(true);
        break;
    case MessageButtons::YesNoDefaultNo:
        // No is the safe answer: a stray Enter, Esc or the close box never says Yes.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default:
        // Esc or the close box: Cancel where it is offered, else OK, the only button.
        // A Yes/No question cannot be left that way; one whose default is No returns No.
        return buttons == MessageButtons::YesNoCancel ? Answer::Cancel : Answer::Ok;
    }
}

Answer QtDialogs::messageWithMore(QWidget *parent, const QString &title, const QString &text,
                                  MessageIcon icon, const QString &more) {
    MessageBox box(parent);
    withoutMinimizeButton(&box);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    QAbstractButton *moreButton = box.addButton(more, QMessageBox::ActionRole);
    // Esc and the close box answer OK, as in a box with OK alone.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == moreButton ? Answer::Yes : Answer::Ok;
}

QStringList QtDialogs::qtNameFilters(const QString &filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        if (pattern == u"*.*")
            pattern = kEveryFile;
        pattern.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return filters;
}

std::optional<std::pair<QStringList, int>> QtDialogs::runFileDialog(QWidget *parent,
                                                                   const FileDialogRequest &request,
                                                                   Purpose purpose) {
    const bool save = purpose == Purpose::Save;
    QFileDialog dialog(parent);
    withoutMinimizeButton(&dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The Open dialog of a log accepts a name that does not exist.
    dialog.setFileMode(purpose == Purpose::OpenExisting ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    const QFileInfo preset(request.fileName);
    if (preset.isAbsolute()) {
        dialog.setDirectory(preset.absolutePath());
    } else if (!m_directory.isEmpty()) {
        dialog.setDirectory(m_directory);
    } else {
        dialog.setDirectory(QDir::currentPath());
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(preset.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    m_directory = QFileInfo(chosen.constFirst()).absolutePath();
    const int filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return std::pair{chosen, std::max(1, filterIndex)};
}

std::optional<QString> QtDialogs::openFile(QWidget *parent, const FileDialogRequest &request) {
    if (const auto chosen = runFileDialog(parent, request, Purpose::Open))
        return chosen->first.constFirst();
    return std::nullopt;
}

std::optional<QStringList> QtDialogs::openFiles(QWidget *parent, const FileDialogRequest &request) {
    if (const auto chosen = runFileDialog(parent, request, Purpose::OpenExisting))
        return chosen->first;
    return std::nullopt;
}

std::optional<ChosenFile> QtDialogs::saveFile(QWidget *parent, const FileDialogRequest &request) {
    if (const auto chosen = runFileDialog(parent, request, Purpose::Save))
        return ChosenFile{chosen->first.constFirst(), chosen->second};
    return std::nullopt;
}

void QtDialogs::beep() { QApplication::beep(); }

void QtDialogs::takeFolderOf(const QString &path) { m_directory = QFileInfo(path).absolutePath(); }

}  // namespace ondalog
