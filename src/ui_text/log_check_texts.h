// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "log_check/log_check.h"

#include <QStringList>

namespace ondalog {

// Why a line of the log is marked, one sentence per fault, one fault a line: the
// tooltip of a marked row.
QString lineFaultReasons(LineFaults faults, Language language);

// The question before saving a log with marked lines: how many there are and how
// many of each kind.
QString markedLinesQuestion(const LogCheck &check, Language language);

// Each kind of fault that some line has, with how many lines have it, a line each in
// the order the question lists them ("– repeated report: 3").
QStringList markedLineCounts(const LogCheck &check, Language language);

namespace log_check_text {
// Title of the question; the text comes from markedLinesQuestion.
extern const Bilingual kMarkedLinesTitle;
}  // namespace log_check_text

}  // namespace ondalog
