// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/log_content.h"

#include <algorithm>
#include <array>

namespace ondalog {
namespace {

// Enough to tell a file's kind; a long log is not read a second time.
constexpr qsizetype kLookedAt = 64 * 1024;

// Bytes below 32 that text holds: tab, line ends, vertical tab, form feed.
bool isTextControl(uchar c) {
    return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

LogContent inspectLogContent(QByteArrayView content) {
    if (content.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || content.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return LogContent::Utf32;
    if (content.startsWith("\xFF\xFE") || content.startsWith("\xFE\xFF"))
        return LogContent::Utf16;
    const qsizetype end = std::min(content.indexOf('\x1a') < 0 ? content.size() : content.indexOf('\x1a'),
                                   kLookedAt);
    const QByteArrayView start = content.first(end);
    std::array<qsizetype, 2> zeros{};  // at even and at odd positions
    qsizetype controls = 0;
    for (qsizetype i = 0; i < start.size(); ++i) {
        const uchar c = uchar(start[i]);
        if (c == 0)
            ++zeros[size_t(i % 2)];
        else if ((c < 32 && !isTextControl(c)) || c == 127)
            ++controls;
    }
    if (zeros[0] + zeros[1] == 0)
        return controls * 8 > start.size() ? LogContent::NotText : LogContent::Text;
    // Text of Latin letters in UTF-16 has a zero in every other byte, and on that side
    // nearly only zeros.
    const qsizetype pairs = start.size() / 2;
    for (const auto &[zeroSide, otherSide] : {std::pair{0, 1}, std::pair{1, 0}})
        if (zeros[size_t(zeroSide)] * 4 > pairs * 3 && zeros[size_t(otherSide)] * 20 < pairs)
            return LogContent::Utf16;
    return LogContent::NotText;
}

}  // namespace ondalog
