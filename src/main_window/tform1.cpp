// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/tform1.h"

#include "adif_export/adif_export_window.h"
#include "log_summary/summary_window.h"
#include "header_dialog/tform2.h"
#include "main_window/call_field_help.h"
#include "log_format/qso_line.h"
#include "main_window/log_list_box.h"
#include "screen/text_contrast.h"
#include "platform/announcer.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "platform/enter_presses_buttons.h"
#include "platform/text_colour.h"
#include "platform/typed_text.h"
#include "ui_text/call_help_texts.h"
#include "ui_text/main_window_texts.h"
#include "ui_text/spoken_texts.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace ondalog {
namespace {

template <class Widget>
Widget *place(Widget *widget, int left, int top, int width = -1, int height = -1) {
    if (width < 0)
        widget->move(left, top);
    else
        widget->setGeometry(left, top, width, height);
    return widget;
}

}  // namespace

TForm1::TForm1(LogSession &session, StateFlags &flags, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent),
      OpenDialog1(dialogs, FileDialog::Kind::Open),
      SaveDialog1(dialogs, FileDialog::Kind::Save),
      m_session(session),
      m_flags(flags),
      m_dialogs(dialogs),
      m_log(session.log()),
      m_check(session.logCheck()),
      m_history(session.history()),
      m_errorBox(dialogs, [this] { return language(); }),
      m_logCalls(session.logCalls()) {
    setupControls();
    setTabOrder();
    connectHandlers();
    setupLogEditing();
    setupCallHelp();
    beepOnUnwritableCharacters(this, m_dialogs);
    for (EditBox *field : {Edit4, Edit8, Edit9, Edit6})
        connect(field, &EditBox::characterRefused, this, [this] { m_dialogs.beep(); });
    pressFocusedButtonsOnEnter(this);
    setupWindowKeys();
    FormCreate();
    fitToPlatformFonts();
    placeCallHelp();
    setupResizing();
    placeOnScreen();
    Edit1->setFocus();
}

TForm1::~TForm1() {
    // The export window asks this window's language as it goes, hidden on its way out
    // too: it goes while the language buttons still stand.
    delete m_adifExportWindow;
    delete m_summaryWindow;
}

void TForm1::setupControls() {
    setWindowTitle(kApplicationTitle);
    // 619 x 464 outside; placeOnScreen() puts it on the screen.
    resize(611, 437);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont sans(QStringLiteral("MS Sans Serif"), 8);
    sans.setStyleHint(QFont::SansSerif);
    setFont(sans);

    Label1 = place(new QLabel(this), 16, 8);
    Edit1 = place(new EditBox(this), 16, 24, 121, 21);
    Edit1->setUpperCase(true);
    QFont bold = sans;
    bold.setBold(true);
    Edit1->setFont(bold);
    // Navy, or on a dark field a blue that reads there, following the desktop's theme.
    keepTextColour(Edit1, swlCallColour);
    Button1 = place(new QPushButton(this), 160, 16, 153, 33);
    Button4 = place(new QPushButton(this), 440, 16, 153, 89);

    Label4 = place(new QLabel(this), 16, 64);
    Edit2 = place(new EditBox(this), 16, 80, 121, 21);
    Label2 = place(new QLabel(this), 152, 64);
    ComboBox1 = place(new DropDown(this), 152, 80, 73, 21);
    for (const BandInfo &band : kBands)
        ComboBox1->addItem(QLatin1String(band.entry));
    Label3 = place(new QLabel(this), 240, 64);
    ComboBox2 = place(new DropDown(this), 240, 80, 73, 21);
    ComboBox2->addItems({QStringLiteral("SSB"), QStringLiteral("CW")});
    ComboBox2->setTypedTextAccepted(true);
    Label5 = place(new QLabel(this), 328, 64);
    Edit3 = place(new EditBox(this), 328, 80, 73, 21);
    UpDown1 = place(new UpDownArrows(this), 400, 80, 16, 24);
    UpDown1->setRange(-1, 60);

    GroupBox1 = place(new QGroupBox(this), 16, 112, 281, 65);
    Label10 = place(new QLabel(GroupBox1), 124, 16);
    Label7 = place(new QLabel(GroupBox1), 203, 16);
    Edit4 = place(new EditBox(GroupBox1), 8, 32, 105, 21);
    Edit7 = place(new EditBox(GroupBox1), 120, 32, 73, 21);
    Edit8 = place(new EditBox(GroupBox1), 200, 32, 73, 21);
    GroupBox2 = place(new QGroupBox(this), 320, 112, 276, 65);
    Label9 = place(new QLabel(GroupBox2), 116, 16);
    Label8 = place(new QLabel(GroupBox2), 195, 16);
    Edit9 = place(new EditBox(GroupBox2), 8, 32, 100, 21);
    Edit5 = place(new EditBox(GroupBox2), 115, 32, 73, 21);
    Edit6 = place(new EditBox(GroupBox2), 194, 32, 73, 21);
    for (EditBox *field : {Edit4, Edit7, Edit8, Edit9, Edit5, Edit6})
        field->setUpperCase(true);

    announcer = new Announcer(this);

    Label11 = place(new QLabel(this), 16, 184);
    ListBox1 = place(new LogListBox(m_log, this), 16, 200, 577, 177);

    // A little wider than their classic sizes, as the platform's fonts are.
    RadioButton1 = place(new QRadioButton(QStringLiteral("Polski"), this), 20, 384, 68, 17);
    RadioButton2 = place(new QRadioButton(QStringLiteral("English"), this), 20, 400, 68, 17);
    Button6 = place(new QPushButton(this), 96, 392, 89, 25);
    Button2 = place(new QPushButton(this), 208, 392, 97, 25);
    Button3 = place(new QPushButton(QStringLiteral("Info"), this), 432, 392, 73, 25);
    Button5 = place(new QPushButton(this), 512, 392, 81, 25);
    // In the free room between the Header and the Add button, as tall as the Header
    // button; fitToPlatformFonts() sizes it. Ctrl+E reaches it from every control, and
    // Tab after the window's other controls.
    adifExportButton = place(new QPushButton(this), 328, 16, 97, 33);
    // In the free room of the bottom row, between Save and Info; Ctrl+R, or Tab after
    // the export button.
    summaryButton = place(new QPushButton(this), 312, 392, 113, 25);
    for (QPushButton *button : {Button1, Button4, Button6, Button2, Button3, Button5, adifExportButton, summaryButton})
        button->setAutoDefault(false);

    // A screen reader names each field by its title, in whichever language it shows.
    const std::pair<QLabel *, QWidget *> titles[] = {
        {Label1, Edit1}, {Label4, Edit2}, {Label2, ComboBox1}, {Label3, ComboBox2},
        {Label5, Edit3}, {Label10, Edit7}, {Label7, Edit8},    {Label9, Edit5},
        {Label8, Edit6}, {Label11, ListBox1}};
    for (const auto &[title, field] : titles)
        title->setBuddy(field);
}

void TForm1::fitToPlatformFonts() {
    // The titles of the report and serial fields sit inside their group's frame, below
    // its line, however tall the platform draws the group's title.
    for (QGroupBox *group : {GroupBox1, GroupBox2}) {
        const int belowLine = std::max(16, group->contentsRect().top());
        for (QLabel *title : group->findChildren<QLabel *>())
            title->move(title->x(), belowLine);
    }
    // Load and Save are as wide as their longer caption needs, and Save keeps the gap
    // that stands between the two.
    auto widestCaption = [](QPushButton *button, int width, QString polish, QString english) {
        for (const QString &caption : {polish, english}) {
            button->setText(caption);
            width = std::max(width, button->sizeHint().width());
        }
        return width;
    };
    const MainWindowCaptions &pl = mainWindowCaptions(Language::Polish);
    const MainWindowCaptions &en = mainWindowCaptions(Language::English);
    constexpr int kLoadLeft = 96, kSaveLeft = 208, kGap = kSaveLeft - (kLoadLeft + 89);
    const int loadWidth = widestCaption(Button6, 89, pl.Button6, en.Button6);
    const int saveWidth = widestCaption(Button2, 97, pl.Button2, en.Button2);
    Button6->setGeometry(kLoadLeft, Button6->y(), loadWidth, Button6->height());
    Button2->setGeometry(std::max(kSaveLeft, kLoadLeft + loadWidth + kGap), Button2->y(),
                         saveWidth, Button2->height());
    // The ADIF export button stands in the middle of the room between the Header and
    // the Add button.
    const int exportWidth = widestCaption(adifExportButton, 97, pl.adifExportButton, en.adifExportButton);
    const int roomLeft = Button1->x() + Button1->width();
    const int room = Button4->x() - roomLeft;
    adifExportButton->setGeometry(roomLeft + std::max(0, (room - exportWidth) / 2), Button1->y(),
                                  exportWidth, Button1->height());
    // The summary button in the middle of the room between Save and Info, as wide as its
    // longer caption needs, with a gap on either side.
    constexpr int kSummaryGap = 6;
    const int bottomLeft = Button2->x() + Button2->width();
    const int bottomRoom = Button3->x() - bottomLeft;
    const int summaryWidth = std::min(widestCaption(summaryButton, 0, pl.summaryButton, en.summaryButton),
                                      bottomRoom - 2 * kSummaryGap);
    summaryButton->setGeometry(bottomLeft + (bottomRoom - summaryWidth) / 2, Button2->y(),
                               summaryWidth, Button2->height());
    jezyk();
}

void TForm1::setTabOrder() {
    const QList<QWidget *> order{Edit1, Button1, ListBox1, ComboBox1, Edit2, Edit3,
                                 Edit4, Edit8,   Edit9,    Edit6,     Button4, Edit7,
                                 ComboBox2, Edit5, Button2, Button3, Button5, Button6,
                                 RadioButton1, RadioButton2,
                                 // The later buttons, after every stop the window had.
                                 adifExportButton, summaryButton};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TForm1::connectHandlers() {
    connect(ComboBox2, &DropDown::changedByUser, this, guarded([this] { ComboBox2Change(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    // A click on the button already checked changes nothing and runs no handler.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_errorBox.run(this, [this] { RadioButton1Click(); });
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_errorBox.run(this, [this] { RadioButton2Click(); });
    });
    // Only the checked language button is a tab stop, as in a group of radio buttons.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool polish) {
        RadioButton1->setFocusPolicy(polish ? Qt::StrongFocus : Qt::ClickFocus);
        RadioButton2->setFocusPolicy(polish ? Qt::ClickFocus : Qt::StrongFocus);
    });

    // The SWL call is the session's; the field shows it, and the header fixes it there.
    // (The field as it stands: a paste cleaned of what the file cannot hold changes it
    // again inside its own textChanged.)
    connect(Edit1, &QLineEdit::textChanged, this, [this] { m_session.setSwlCall(Edit1->text()); });
    connect(&m_session, &LogSession::swlCallChanged, this, [this] {
        if (Edit1->text() != m_session.swlCall())
            Edit1->setText(m_session.swlCall());
        Edit1->setReadOnly(m_session.swlCallLocked());
    });

    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    Edit1->onExit = guarded([this] { Edit1Exit(); });
    connect(Button4, &QPushButton::clicked, this, guarded([this] { Button4Click(); }));

    Edit2->onExit = guarded([this] { Edit2Exit(); });
    Edit3->onExit = guarded([this] { Edit3Exit(); });
    connect(UpDown1, &UpDownArrows::clicked, this, [this](UpDownArrows::Arrow arrow) {
        m_errorBox.run(this, [&] { UpDown1Click(arrow); });
    });

    auto keyPress = [this](void (TForm1::*handler)(QChar &)) {
        return [this, handler](QChar &key) { m_errorBox.run(this, [&] { (this->*handler)(key); }); };
    };
    Edit4->onKeyPress = keyPress(&TForm1::Edit4KeyPress);
    Edit8->onKeyPress = keyPress(&TForm1::Edit8KeyPress);
    Edit9->onKeyPress = keyPress(&TForm1::Edit9KeyPress);
    Edit6->onKeyPress = keyPress(&TForm1::Edit6KeyPress);
    Edit7->onKeyPress = keyPress(&TForm1::Edit7KeyPress);
    Edit5->onKeyPress = keyPress(&TForm1::Edit5KeyPress);
    auto keyDown = [this](void (TForm1::*handler)(int, Qt::KeyboardModifiers)) {
        return [this, handler](int key, Qt::KeyboardModifiers shift) {
            m_errorBox.run(this, [&] { (this->*handler)(key, shift); });
        };
    };
    Edit4->onKeyDown = keyDown(&TForm1::Edit4KeyDown);
    Edit8->onKeyDown = keyDown(&TForm1::Edit8KeyDown);
    Edit9->onKeyDown = keyDown(&TForm1::Edit9KeyDown);
    Edit6->onKeyDown = keyDown(&TForm1::Edit6KeyDown);

    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button6, &QPushButton::clicked, this, guarded([this] { Button6Click(); }));
    connect(Button5, &QPushButton::clicked, this, guarded([this] { Button5Click(); }));
    connect(adifExportButton, &QPushButton::clicked, this, guarded([this] { adifExportButtonClick(); }));
    connect(summaryButton, &QPushButton::clicked, this, guarded([this] { summaryButtonClick(); }));
}

void TForm1::FormCreate() {
    m_session.setHeaderWritten(false);
    Edit1->setText(QString());
    Edit8->setText(QString());
    Edit7->setText(QString());
    for (EditBox *report : {Edit5, Edit7}) {
        report->setText(QStringLiteral("59"));
        report->setLengthLimit(2);
    }
    ComboBox1->setItemIndex(3);
    ComboBox2->setItemIndex(0);
    Edit9->setText(QString());
    Edit3->setText(QStringLiteral("15:00"));
    Edit4->setText(QString());
    Edit6->setText(QString());
    // The widths the columns of a QSO: line hold; a character more beeps rather than
    // being cut from the line or running into the next column.
    for (EditBox *call : {Edit4, Edit9})
        call->setLengthLimit(kCallFieldLength);
    for (EditBox *serial : {Edit8, Edit6})
        serial->setLengthLimit(kSerialFieldLength);
    Edit2->setText(QStringLiteral("2003-04-05"));
    m_session.setSwlCallLocked(false);
    UpDown1->setPosition(0);
    RadioButton1->setChecked(true);
    m_session.setLogModified(false);
    jezyk();
}

void TForm1::ComboBox2Change() {
    const bool ssb = ComboBox2->itemIndex() == 0;
    for (EditBox *report : {Edit7, Edit5}) {
        report->setText(ssb ? QStringLiteral("59") : QStringLiteral("599"));
        report->setLengthLimit(ssb ? 2 : 3);
    }
}

void TForm1::Button3Click() {
    const Language now = language();
    // The help box's second button lists every key of the program.
    if (m_dialogs.messageWithMore(this, main_window_text::kHelp.title.in(now),
                                  helpWithCallData(main_window_text::kHelp.text.in(now), callDataHelpText(now)),
                                  MessageIcon::Information, spoken_text::kKeysButton.in(now)) == Answer::Yes)
        m_dialogs.message(this, spoken_text::kKeysTitle.in(now), everyKeyText(now), MessageIcon::Information,
                          MessageButtons::Ok);
}

void TForm1::say(const QString &text) { announcer->say(text); }

Language TForm1::language() const {
    return RadioButton1->isChecked() ? Language::Polish : Language::English;
}

void TForm1::jezyk() {
    const MainWindowCaptions &c = mainWindowCaptions(language());
    GroupBox1->setTitle(c.GroupBox1);
    GroupBox2->setTitle(c.GroupBox2);
    const std::pair<QLabel *, const QString *> labels[] = {
        {Label1, &c.Label1}, {Label2, &c.Label2}, {Label3, &c.Label3},   {Label4, &c.Label4},
        {Label5, &c.Label5}, {Label8, &c.Label8}, {Label9, &c.Label9},   {Label7, &c.Label7},
        {Label10, &c.Label10}, {Label11, &c.Label11}};
    for (const auto &[label, caption] : labels) {
        label->setText(*caption);
        label->adjustSize();  // labels size themselves to their text
    }
    Button1->setText(c.Button1);
    Button2->setText(c.Button2);
    Button4->setText(c.Button4);
    Button5->setText(c.Button5);
    Button6->setText(c.Button6);
    Button6->setToolTip(c.Button6Hint);
    adifExportButton->setText(c.adifExportButton);
    adifExportButton->setToolTip(c.adifExportButtonHint);
    summaryButton->setText(c.summaryButton);
    summaryButton->setToolTip(c.summaryButtonHint);
    Button2->setToolTip(c.Button2Hint);
    Button3->setToolTip(c.Button3Hint);
    Button5->setToolTip(c.Button5Hint);
    const std::pair<EditBox *, const QString *> stationFields[] = {
        {Edit4, &c.Edit4Name}, {Edit7, &c.Edit7Name}, {Edit8, &c.Edit8Name},
        {Edit9, &c.Edit9Name}, {Edit5, &c.Edit5Name}, {Edit6, &c.Edit6Name}};
    for (const auto &[field, name] : stationFields)
        field->setAccessibleName(*name);
    // The mode box's edit box has no title of its own; the arrows have no text.
    ComboBox2->lineEdit()->setAccessibleName(c.Label3);
    UpDown1->upButton()->setAccessibleName(c.UpDown1UpName);
    UpDown1->downButton()->setAccessibleName(c.UpDown1DownName);
    updateLogListActions();
    for (CallFieldHelp *help : {m_call1Help, m_call2Help})
        help->refresh();
    updateDuplicateHint();
    update();
}

// The other windows follow the session's language, after this one.
void TForm1::RadioButton1Click() {
    jezyk();
    m_session.setLanguage(Language::Polish);
}

void TForm1::RadioButton2Click() {
    jezyk();
    m_session.setLanguage(Language::English);
}

Answer TForm1::showMessage(const BilingualMessage &message, MessageIcon icon,
                           MessageButtons buttons) {
    const Language now = language();
    return m_dialogs.message(this, message.title.in(now), message.text.in(now), icon, buttons);
}

void TForm1::closeEvent(QCloseEvent *event) {
    bool canClose = false;
    m_errorBox.run(this, [&] {
        bool CanClose = true;
        FormCloseQuery(CanClose);
        canClose = CanClose;
    });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    emit programEndRequested();
}

}  // namespace ondalog
