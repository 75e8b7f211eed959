// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_dialog/edit_dialog.h"
#include "session/log_session.h"

#include "ui_text/edit_dialog_texts.h"
#include "log_format/closing_line.h"
#include "encoding/cp1250.h"
#include "log_format/qso_line.h"
#include "date_time/date_time.h"
#include "platform/log_list_font.h"
#include "screen/window_place.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "platform/fixed_places_scroller.h"
#include "platform/modal_windows.h"
#include "ui_text/main_window_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ondalog {
namespace {

constexpr QSize kReportSize(408, 262);
constexpr QSize kLineSize(600, 117);

template <class Widget>
Widget *place(Widget *widget, int left, int top, int width = -1, int height = 21) {
    if (width < 0)
        widget->move(left, top);
    else
        widget->setGeometry(left, top, width, height);
    return widget;
}

// Removes every space from the field and shows the cleaned text in it.
QString clean(EditBox *field) {
    const QString cleaned = withoutSpaces(field->text());
    if (cleaned != field->text())
        field->setText(cleaned);
    return cleaned;
}

}  // namespace

EditDialog::EditDialog(Dialogs &dialogs, const LogSession &session, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_language([&session] { return session.language(); }) {
    withoutMinimizeButton(this);
    setupControls();
    m_scroller = new FixedPlacesScroller(this, kReportSize);
    connect(modeBox, &DropDown::changedByUser, this, &EditDialog::limitReportsToMode);
    connect(okButton, &QPushButton::clicked, this, &EditDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &EditDialog::reject);
}

void EditDialog::setupControls() {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont sans(QStringLiteral("MS Sans Serif"), 8);
    sans.setStyleHint(QFont::SansSerif);
    setFont(sans);

    m_reportPage = new QWidget(this);
    m_reportPage->setGeometry(0, 0, kReportSize.width(), 216);
    bandLabel = place(new QLabel(m_reportPage), 16, 8);
    bandBox = place(new DropDown(m_reportPage), 16, 24, 65);
    for (const BandInfo &band : kBands)
        bandBox->addItem(QLatin1String(band.entry));
    modeLabel = place(new QLabel(m_reportPage), 92, 8);
    modeBox = place(new DropDown(m_reportPage), 92, 24, 65);
    modeBox->addItems({QStringLiteral("SSB"), QStringLiteral("CW")});
    dateLabel = place(new QLabel(m_reportPage), 168, 8);
    dateField = place(new EditBox(m_reportPage), 168, 24, 97);
    timeLabel = place(new QLabel(m_reportPage), 288, 8);
    timeField = place(new EditBox(m_reportPage), 288, 24, 73);

    auto station = [this](int top, QGroupBox *&group, QLabel *&callLabel, EditBox *&call,
                          QLabel *&reportLabel, EditBox *&report, QLabel *&serialLabel,
                          EditBox *&serial) {
        group = place(new QGroupBox(m_reportPage), 16, top, 376, 73);
        callLabel = place(new QLabel(group), 8, 22);
        call = place(new EditBox(group), 8, 38, 145);
        reportLabel = place(new QLabel(group), 160, 22);
        report = place(new EditBox(group), 160, 38, 97);
        serialLabel = place(new QLabel(group), 264, 22);
        serial = place(new EditBox(group), 264, 38, 104);
        for (EditBox *field : {call, report, serial})
            field->setUpperCase(true);
        // The same limits as the main window's entry fields, with the same beep.
        call->setLengthLimit(kCallFieldLength);
        serial->setLengthLimit(kSerialFieldLength);
        for (EditBox *limited : {call, serial})
            connect(limited, &EditBox::characterRefused, this, [this] { m_dialogs.beep(); });
    };
    station(56, call1Group, call1Label, call1Field, report1Label, report1Field, serial1Label,
            serial1Field);
    station(136, call2Group, call2Label, call2Field, report2Label, report2Field, serial2Label,
            serial2Field);

    m_linePage = new QWidget(this);
    m_linePage->setGeometry(0, 0, kLineSize.width(), 72);
    lineLabel = place(new QLabel(m_linePage), 16, 12);
    lineField = place(new EditBox(m_linePage), 16, 36, kLineSize.width() - 32);
    lineField->setFont(logListFont());

    okButton = new QPushButton(QStringLiteral("OK"), this);
    cancelButton = new QPushButton(this);
    // Enter presses OK and Esc Cancel, as in any small dialog.
    okButton->setDefault(true);
    cancelButton->setAutoDefault(false);

    // A screen reader names each field by its title.
    const std::pair<QLabel *, QWidget *> titles[] = {
        {bandLabel, bandBox},         {modeLabel, modeBox},
        {dateLabel, dateField},       {timeLabel, timeField},
        {call1Label, call1Field},     {report1Label, report1Field},
        {serial1Label, serial1Field}, {call2Label, call2Field},
        {report2Label, report2Field}, {serial2Label, serial2Field},
        {lineLabel, lineField}};
    for (const auto &[title, field] : titles)
        title->setBuddy(field);

    const QList<QWidget *> order{bandBox,      modeBox,    dateField,    timeField,
                                 call1Field,   report1Field, serial1Field, call2Field,
                                 report2Field, serial2Field, lineField,    okButton,
                                 cancelButton};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void EditDialog::relabel() {
    const EditDialogCaptions &c = editDialogCaptions(m_language());
    setWindowTitle(m_editsReport ? c.reportWindow : c.lineWindow);
    const std::pair<QLabel *, const QString *> labels[] = {
        {bandLabel, &c.band},      {modeLabel, &c.mode},       {dateLabel, &c.date},
        {timeLabel, &c.time},      {call1Label, &c.call},      {report1Label, &c.report},
        {serial1Label, &c.serial}, {call2Label, &c.call},      {report2Label, &c.report},
        {serial2Label, &c.serial}, {lineLabel, &c.line}};
    for (const auto &[label, caption] : labels) {
        label->setText(*caption);
        label->adjustSize();
    }
    // Their titles alone do not tell the station.
    const std::pair<EditBox *, const QString *> stationFields[] = {
        {call1Field, &c.call1Name}, {report1Field, &c.report1Name}, {serial1Field, &c.serial1Name},
        {call2Field, &c.call2Name}, {report2Field, &c.report2Name}, {serial2Field, &c.serial2Name}};
    for (const auto &[field, name] : stationFields)
        field->setAccessibleName(*name);
    call1Group->setTitle(c.call1Group);
    call2Group->setTitle(c.call2Group);
    cancelButton->setText(c.cancel);
}

void EditDialog::edit(qsizetype row, const QString &line, TextEncoding encoding) {
    m_row = row;
    m_line = line;
    m_encoding = encoding;
    const std::optional<Report> report = readReport(line);
    m_editsReport = report.has_value();
    relabel();
    m_reportPage->setVisible(m_editsReport);
    m_linePage->setVisible(!m_editsReport);
    const QSize size = m_editsReport ? kReportSize : kLineSize;
    // Its controls' size, or on a smaller screen as large as it allows, the controls
    // scrolling.
    const QRect area = freeAreaAt(parentWidget() ? parentWidget()->geometry().center() : pos());
    const QSize room = area.isEmpty() ? size : size.boundedTo(area.size() - QSize(8, 27));
    setMaximumSize(size);
    setMinimumSize(room);
    resize(room);
    m_scroller->setContent(size);
    okButton->setGeometry(16, size.height() - 37, 89, 25);
    cancelButton->setGeometry(size.width() - 105, size.height() - 37, 89, 25);
    if (report) {
        bandBox->setItemIndex(report->band);
        modeBox->setItemIndex(report->mode == Mode::SSB ? 0 : 1);
        limitReportsToMode();
        dateField->setText(report->date);
        timeField->setText(report->time);
        call1Field->setText(report->call1.call);
        report1Field->setText(report->call1.report);
        serial1Field->setText(report->call1.serial);
        call2Field->setText(report->call2.call);
        report2Field->setText(report->call2.report);
        serial2Field->setText(report->call2.serial);
    } else {
        lineField->setText(line);
        m_shownLine = lineField->text();
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    EditBox *first = m_editsReport ? call1Field : lineField;
    first->setFocus();
    first->selectAll();
}

// The report fields take what the main window's take under the mode: a longer report
// would run into the serial's columns.
void EditDialog::limitReportsToMode() {
    const int limit = modeBox->itemIndex() == 0 ? 2 : 3;
    for (EditBox *report : {report1Field, report2Field})
        report->setLengthLimit(limit);
}

bool EditDialog::refuse(const BilingualMessage &message, EditBox *field, const QString &detail) {
    const Language now = m_language();
    QString text = message.text.in(now);
    if (!detail.isNull())
        text = text.arg(detail);
    m_dialogs.message(this, message.title.in(now), text, MessageIcon::Error, MessageButtons::Ok);
    field->setFocus();
    return false;
}

// True when text holds a character the log's file cannot hold, which is then refused.
// A log held in UTF-8 holds every character there is to type.
bool EditDialog::refusedAsUnwritable(EditBox *field, const QString &text) {
    if (m_encoding != TextEncoding::Windows1250)
        return false;
    const qsizetype bad = cp1250::firstUnencodable(text);
    if (bad < 0)
        return false;
    refuse(edit_dialog_text::kUnwritable, field, text.mid(bad, 1));
    return true;
}

bool EditDialog::acceptReport() {
    using namespace main_window_text;
    switch (checkDate(clean(dateField))) {
    case FieldCheck::Ok: break;
    case FieldCheck::BadFormat: return refuse(kDateFormat, dateField);
    case FieldCheck::BadData: return refuse(kDateData, dateField);
    }
    switch (checkTime(clean(timeField))) {
    case FieldCheck::Ok: break;
    case FieldCheck::BadFormat: return refuse(kTimeFormat, timeField);
    case FieldCheck::BadData: return refuse(kTimeData, timeField);
    }
    // As when adding: the calls are tested as they stand, before cleaning.
    for (EditBox *call : {call1Field, call2Field})
        if (call->text().isEmpty())
            return refuse(kNoCall, call);
    for (EditBox *field : {dateField, timeField, call1Field, report1Field, serial1Field,
                           call2Field, report2Field, serial2Field}) {
        if (refusedAsUnwritable(field, clean(field)))
            return false;
    }
    Report report;
    report.band = bandBox->itemIndex();
    report.mode = modeBox->itemIndex() == 0 ? Mode::SSB : Mode::CW;
    report.date = dateField->text();
    report.time = timeField->text();
    report.call1 = {call1Field->text(), report1Field->text(), serial1Field->text()};
    report.call2 = {call2Field->text(), report2Field->text(), serial2Field->text()};
    emit edited(m_row, composeQsoLine(report));
    return true;
}

bool EditDialog::acceptLine() {
    const QString text = lineField->text();
    // A line left as shown keeps what the field could not show (a tab, say).
    if (text == m_shownLine) {
        emit edited(m_row, m_line);
        return true;
    }
    if (refusedAsUnwritable(lineField, text))
        return false;
    if (isClosingLine(text))
        return refuse(edit_dialog_text::kClosingLine, lineField);
    emit edited(m_row, text);
    return true;
}

void EditDialog::accept() {
    if (m_editsReport ? acceptReport() : acceptLine())
        QDialog::accept();
}

}  // namespace ondalog
