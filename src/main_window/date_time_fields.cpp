// SPDX-License-Identifier: GPL-3.0-or-later
// The date and time fields: their checks on leaving, and the one-minute step of the
// arrows and of PgUp and PgDn.
#include "log_format/qso_line.h"
#include "date_time/date_time.h"
#include "main_window/tform1.h"
#include "platform/edit_box.h"
#include "ui_text/main_window_texts.h"
#include "ui_text/spoken_texts.h"

namespace ondalog {
namespace {

// Removes the spaces of a checked field, writing the text back only when it changed.
QString spacesRemoved(EditBox *field) {
    const QString text = field->text();
    if (!text.contains(u' '))
        return text;
    const QString cleaned = withoutSpaces(text);
    field->setText(cleaned);
    return cleaned;
}

}  // namespace

void TForm1::Edit2Exit() {
    switch (checkDate(spacesRemoved(Edit2))) {
    case FieldCheck::Ok: return;
    case FieldCheck::BadFormat:
        showMessage(main_window_text::kDateFormat, MessageIcon::Error, MessageButtons::Ok);
        break;
    case FieldCheck::BadData:
        showMessage(main_window_text::kDateData, MessageIcon::Error, MessageButtons::Ok);
        break;
    }
    Edit2->setFocus();
}

void TForm1::Edit3Exit() {
    const QString time = spacesRemoved(Edit3);
    switch (checkTime(time)) {
    case FieldCheck::Ok:
        UpDown1->setPosition(time.mid(3, 2).toInt());
        return;
    case FieldCheck::BadFormat:
        showMessage(main_window_text::kTimeFormat, MessageIcon::Error, MessageButtons::Ok);
        break;
    case FieldCheck::BadData:
        showMessage(main_window_text::kTimeData, MessageIcon::Error, MessageButtons::Ok);
        break;
    }
    Edit3->setFocus();
}

void TForm1::stepMinute(int direction, int counterBefore) {
    const auto step = direction > 0 ? &ondalog::stepForward : &ondalog::stepBack;
    TimeStepResult result;
    try {
        result = step(Edit2->text(), Edit3->text(), UpDown1->position());
    } catch (...) {
        // A time whose hour is no number changes nothing, the counter included.
        UpDown1->setPosition(counterBefore);
        throw;
    }
    const bool newDay = result.date != Edit2->text();
    Edit2->setText(result.date);
    UpDown1->setPosition(result.counter);
    Edit3->setText(result.time);
    // The focus stays in the call or serial field: the new time is said, with the
    // date when the step passed midnight.
    const Language now = language();
    say(newDay ? spoken_text::kDateTime.in(now).arg(result.date, result.time)
               : spoken_text::kTime.in(now).arg(result.time));
}

void TForm1::UpDown1Click(UpDownArrows::Arrow button) {
    if (Edit3->hasFocus())
        return;
    // The arrows have already moved the counter.
    const int direction = button == UpDownArrows::Arrow::Up ? 1 : -1;
    stepMinute(direction, UpDown1->position() - direction);
}

void TForm1::klawisze() {
    for (const auto &[flag, direction] : {std::pair{m_flags.TimeUpKey, 1}, {m_flags.TimeDownKey, -1}}) {
        if (!flag)
            continue;
        const int before = UpDown1->position();
        UpDown1->setPosition(before + direction);
        stepMinute(direction, before);
    }
}

}  // namespace ondalog
