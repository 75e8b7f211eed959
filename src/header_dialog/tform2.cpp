// SPDX-License-Identifier: GPL-3.0-or-later
#include "header_dialog/tform2.h"

#include "base/build_info.h"
#include "ui_text/header_dialog_texts.h"
#include "ui_text/spoken_texts.h"
#include "log_format/cabrillo3.h"
#include "log_format/header_block.h"
#include "log_format/qso_line.h"
#include "log_model/log_command.h"
#include "platform/fixed_places_scroller.h"
#include "platform/window_fit.h"
#include "screen/window_place.h"
#include "platform/edit_box.h"
#include "platform/enter_presses_buttons.h"
#include "platform/memo.h"
#include "platform/modal_windows.h"
#include "platform/typed_text.h"
#include "session/log_session.h"
#include "ui_text/log_list_texts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace ondalog {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// What a Cabrillo CONTEST line may hold; lower-case letters are raised by the box.
bool isContestNameCharacter(QChar c) {
    return isDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-';
}
constexpr int kContestNameLength = 32;

QLabel *label(QWidget *parent, int left, int top, const QString &text = {}) {
    auto *l = new QLabel(text, parent);
    l->move(left, top);
    return l;
}

EditBox *edit(QWidget *parent, int left, int top, int width) {
    auto *e = new EditBox(parent);
    e->setGeometry(left, top, width, 21);
    return e;
}

}  // namespace

TForm2::TForm2(LogSession &session, Dialogs &dialogs, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window),
      m_session(session),
      m_dialogs(dialogs),
      m_errorBox(dialogs, [&session] { return session.language(); }) {
    setupControls();
    setTabOrder();
    connect(Button3, &QPushButton::clicked, this, [this] { m_errorBox.run(this, [this] { Button3Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { m_errorBox.run(this, [this] { Button1Click(); }); });
    Edit7->onKeyPress = [this](QChar &key) { Edit7KeyPress(key); };
    beepOnUnwritableCharacters(this, m_dialogs);
    connect(Edit10, &EditBox::characterRefused, this, [this] { m_dialogs.beep(); });
    pressFocusedButtonsOnEnter(this);
    // Esc from any field leaves the dialog as its close box does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // A header typed for the log that a load or a restore has just replaced belongs to
    // no log now: the dialog closes, keeping what was typed.
    connect(&m_session.log(), &LogModel::reset, this, [this] {
        if (!m_editingHeader)
            hide();
    });
    FormCreate();
}

void TForm2::setupControls() {
    // 424 x 510 outside, at (295, 130) where the screen has room for it there; on a
    // smaller screen smaller, its controls scrolling.
    resize(416, 483);
    new FixedPlacesScroller(this, size());
    fitWindow(this, QRect(295, 130, 424, 510), QSize(8, 27));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont sans(QStringLiteral("MS Sans Serif"), 8);
    sans.setStyleHint(QFont::SansSerif);
    setFont(sans);

    Label4 = label(this, 24, 16);
    Edit1 = edit(this, 24, 32, 177);
    Label2 = label(this, 232, 16);
    Edit10 = edit(this, 232, 32, 161);
    Label8 = label(this, 24, 56);
    Edit7 = edit(this, 24, 72, 177);
    Label1 = label(this, 232, 56);
    Edit9 = edit(this, 232, 72, 161);
    Label5 = label(this, 24, 96);
    Edit2 = edit(this, 24, 112, 369);
    Label6 = label(this, 24, 136, QStringLiteral("E-mail"));
    Edit3 = edit(this, 24, 152, 369);
    Label7 = label(this, 72, 176);
    Label11 = label(this, 24, 196);
    Edit4 = edit(this, 64, 192, 329);
    Label12 = label(this, 24, 220);
    Edit5 = edit(this, 64, 216, 329);
    Label13 = label(this, 24, 244);
    Edit6 = edit(this, 64, 240, 329);
    Label9 = label(this, 24, 264);
    Edit8 = edit(this, 24, 280, 369);
    Label10 = label(this, 24, 304);
    Memo1 = new Memo(this);
    Memo1->setGeometry(24, 320, 369, 105);
    Button3 = new QPushButton(QStringLiteral("OK"), this);
    Button3->setGeometry(24, 440, 89, 25);
    Button1 = new QPushButton(this);
    Button1->setGeometry(304, 440, 89, 25);
    // Neither button is a default or cancel button: Enter in a field does not press OK,
    // and Esc closes the dialog rather than pressing Cancel.
    Button3->setAutoDefault(false);
    Button1->setAutoDefault(false);

    for (EditBox *upper : {Edit1, Edit10, Edit9})
        upper->setUpperCase(true);
    // Fields to fill are shown in the light 3D colour.
    for (EditBox *highlighted : {Edit1, Edit10, Edit9, Edit2, Edit4, Edit5}) {
        QPalette palette = highlighted->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
        highlighted->setPalette(palette);
    }
    Edit7->setAcceptedCharacters(isDigit);
    Edit10->setAcceptedCharacters(isContestNameCharacter);
    Edit10->setLengthLimit(kContestNameLength);
    Edit9->setText(QStringLiteral("SWL"));

    // A screen reader names each field by its title; the address heading titles no
    // single field.
    const std::pair<QLabel *, QWidget *> titles[] = {
        {Label4, Edit1},  {Label2, Edit10}, {Label8, Edit7},  {Label1, Edit9},
        {Label5, Edit2},  {Label6, Edit3},  {Label11, Edit4}, {Label12, Edit5},
        {Label13, Edit6}, {Label9, Edit8},  {Label10, Memo1}};
    for (const auto &[title, field] : titles)
        title->setBuddy(field);
}

void TForm2::setTabOrder() {
    const QList<QWidget *> order{Edit1, Edit2, Edit3,  Edit4, Edit5, Edit6, Memo1,
                                 Button1, Button3, Edit7, Edit8, Edit9, Edit10};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TForm2::FormCreate() {
    for (EditBox *field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        field->setText(QString());
    Edit7->setText(QStringLiteral("0"));
    Edit8->setText(QString());
    Memo1->clear();
    jezyk1();
}

void TForm2::jezyk1() {
    const HeaderDialogCaptions &c = headerDialogCaptions(m_session.language());
    const std::pair<QLabel *, const QString *> labels[] = {
        {Label1, &c.Label1},   {Label2, &c.Label2},   {Label4, &c.Label4},  {Label5, &c.Label5},
        {Label7, &c.Label7},   {Label8, &c.Label8},   {Label9, &c.Label9},  {Label10, &c.Label10},
        {Label11, &c.Label11}, {Label12, &c.Label12}, {Label13, &c.Label13}};
    for (const auto &[l, caption] : labels) {
        l->setText(*caption);
        l->adjustSize();
    }
    alignAddressTitles();
    setWindowTitle(c.Form2);
    Button1->setText(c.Button1);
    // The fields OK requires are marked by their background for the eye, and for a
    // screen reader by their description (the city, highlighted too, is not required).
    const QString required = spoken_text::kRequired.in(m_session.language());
    for (EditBox *field : {Edit1, Edit2, Edit4, Edit10, Edit9})
        field->setAccessibleDescription(required);
}

void TForm2::alignAddressTitles() {
    // The titles of the address lines stand left of their fields. Where the platform's
    // font draws one too wide to end before its field, the three are set flush right
    // against the fields instead, so that none is covered.
    const std::pair<QLabel *, EditBox *> rows[] = {{Label11, Edit4}, {Label12, Edit5}, {Label13, Edit6}};
    constexpr int kLeft = 24, kGap = 4;
    bool fit = true;
    for (const auto &[title, field] : rows)
        fit = fit && kLeft + title->width() + kGap <= field->x();
    for (const auto &[title, field] : rows)
        title->move(fit ? kLeft : field->x() - kGap - title->width(), title->y());
}

void TForm2::open() {
    if (!isVisible())
        becomeModal(false);
    jezyk1();
    show();
    keepWindowOnScreen(this);
    raise();
    activateWindow();
}

void TForm2::openWithUsedCall(const QString &call) {
    Edit1->setText(call);
    open();
}

void TForm2::editHeader() {
    const LogModel &log = m_session.log();
    const HeaderValues values =
        readHeaderBlock(log.lines(0, log.firstRowStartingWith("QSO:"))).values;
    // The modality of a shown window cannot change.
    hide();
    becomeModal(true);
    m_editingHeader = true;
    Edit1->setText(values.usedCall);
    Edit10->setText(values.contest);
    Edit7->setText(values.claimedScore);
    Edit9->setText(values.category);
    Edit2->setText(values.name);
    Edit3->setText(values.email);
    Edit4->setText(values.street);
    Edit5->setText(values.city);
    Edit6->setText(values.country);
    Edit8->setText(values.operators);
    Memo1->setPlainText(values.soapbox.join(u'\n'));
    jezyk1();
    show();
    raise();
    activateWindow();
    Edit1->setFocus();
}

HeaderValues TForm2::fieldValues() {
    HeaderValues values;
    values.contest = Edit10->text();
    values.usedCall = Edit1->text();
    values.category = Edit9->text();
    values.claimedScore = Edit7->text();
    values.name = Edit2->text();
    values.email = Edit3->text();
    values.street = Edit4->text();
    values.city = Edit5->text();
    values.country = Edit6->text();
    values.operators = Edit8->text();
    values.soapbox = Memo1->displayedLines();
    return values;
}

void TForm2::Button3Click() {
    using namespace header_dialog_text;
    const std::pair<EditBox *, const BilingualMessage *> required[] = {
        {Edit1, &kUsedCallMissing}, {Edit2, &kNameMissing},    {Edit4, &kStreetMissing},
        {Edit10, &kContestMissing}, {Edit9, &kCategoryMissing}};
    for (const auto &[field, message] : required) {
        if (field->text().isEmpty()) {
            const Language now = m_session.language();
            m_dialogs.message(this, message->title.in(now), message->text.in(now),
                                    MessageIcon::Error, MessageButtons::Ok);
            return;
        }
    }
    // A header is written only into a log without one; should the log have got one
    // while the dialog was open (a redo), OK corrects that one instead.
    if (m_editingHeader || m_session.HeaderWritten())
        replaceHeader(fieldValues());
    else
        writeHeader(fieldValues());
}

TForm2::MainWindowState TForm2::mainWindowState() const {
    return {m_session.swlCall(), m_session.swlCallLocked(), m_session.HeaderWritten()};
}

void TForm2::restore(const MainWindowState &state) {
    m_session.setSwlCall(state.swlCall);
    m_session.setSwlCallLocked(state.swlLocked);
    m_session.setHeaderWritten(state.headerWritten);
}

void TForm2::writeHeader(const HeaderValues &values) {
    // Undoing the header gives back the window as it was before it: the SWL call
    // editable and the Header button open again.
    const MainWindowState before = mainWindowState();
    const MainWindowState after{withoutSpaces(values.usedCall), true, true};
    auto command =
        LogCommand::writeHeader(m_session.log(), composeHeaderBlock(values),
                                logChangeTexts(LogChange::WriteHeader).name.in(m_session.language()));
    command->afterRedo = [this, after] { restore(after); };
    command->afterUndo = [this, before] { restore(before); };
    m_session.history().push(command.release());
    m_session.setLogModified(true);
    hide();
    emit headerWritten();
}

void TForm2::replaceHeader(const HeaderValues &values) {
    LogModel &log = m_session.log();
    const qsizetype length = log.firstRowStartingWith("QSO:");
    const QStringList old = log.lines(0, length);
    const ReadHeader read = readHeaderBlock(old);
    // A 3.0 header stays 3.0, each tag once; another program's CREATED-BY stays until
    // a 3.0 save writes ours.
    const QStringList composed =
        read.cabrillo3 ? composeHeaderBlock3(values, read.createdBy.isNull() ? QString::fromLatin1(kCreatedBy)
                                                                              : read.createdBy)
                       : composeHeaderBlock(values);
    const QStringList block = composed + read.unknown;
    if (block != old) {
        // The SWL call follows a corrected call; the rest of the window stays as it is.
        const MainWindowState before = mainWindowState();
        MainWindowState after = before;
        const QString call = withoutSpaces(values.usedCall);
        if (call != withoutSpaces(read.values.usedCall))
            after.swlCall = call;
        auto command = LogCommand::replaceHeader(
            log, length, block, logChangeTexts(LogChange::EditHeader).name.in(m_session.language()));
        command->afterRedo = [this, after] { restore(after); };
        command->afterUndo = [this, before] { restore(before); };
        m_session.history().push(command.release());
    }
    endHeaderEditing();
}

// Only while hidden. Modal, it blocks the main window and gets no minimise button of
// its own; modeless, it is a window beside the main window, minimised on its own.
void TForm2::becomeModal(bool modal) {
    if (modal)
        withoutMinimizeButton(this);
    else
        setWindowFlags(Qt::Window);
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void TForm2::endHeaderEditing() {
    m_editingHeader = false;
    hide();
    becomeModal(false);
    emit headerEditingEnded();
}

void TForm2::Button1Click() {
    if (m_editingHeader)
        endHeaderEditing();
    else
        hide();
}

void TForm2::FormCloseQuery(bool &) { emit closing(); }

void TForm2::closeEvent(QCloseEvent *event) {
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose) {
        event->accept();
        if (m_editingHeader)
            endHeaderEditing();
    } else {
        event->ignore();
    }
}

void TForm2::Edit7KeyPress(QChar &key) {
    if (!isDigit(key) && key != QChar(8))
        key = QChar();
}

}  // namespace ondalog
