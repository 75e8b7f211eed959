// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/closing_line.h"

#include "log_format/qso_line.h"

#include <algorithm>

namespace ondalog {
namespace {

template <class Char>
bool isSpace(Char c) {
    return c == Char(' ') || c == Char('\t') || c == Char('\v') || c == Char('\f');
}

template <class Text>
Text withoutTrailingSpace(Text line) {
    while (!line.isEmpty() && isSpace(line.back()))
        line.chop(1);
    return line;
}

template <class Text>
bool isBlank(Text line) {
    return std::all_of(line.begin(), line.end(), [](auto c) { return isSpace(c); });
}

}  // namespace

bool isClosingLine(QByteArrayView line) {
    return withoutTrailingSpace(line) == QByteArrayView("END-OF-LOG:");
}

bool isClosingLine(QStringView line) {
    return withoutTrailingSpace(line) == kClosingLine;
}

bool ClosingLineFilter::leavesOutAfterLook(QByteArrayView line) {
    if (isClosingLine(line)) {
        m_afterClosingLine = true;
        return true;
    }
    if (m_afterClosingLine && isBlank(line))
        return true;
    m_afterClosingLine = false;
    return false;
}

}  // namespace ondalog
