// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_list.h"

#include "call_data/call_sign.h"
#include "log_format/line_bytes.h"


#include <algorithm>

namespace ondalog {
DataReading<CallList> CallList::read(QByteArrayView content) {
    CallList list;
    list.m_text.reserve(content.size() + 1);
    // The line feed before the first call lets forEachCallHolding find its start as it does any
    // other's.
    list.m_text.append('\n');
    list.m_ids.reserve(content.size() / 7);
    qsizetype lineNumber = 0;
    qsizetype from = 0;
    while (from < content.size()) {
        qsizetype end = content.indexOf('\n', from);
        if (end < 0)
            end = content.size();
        const QByteArrayView line = trimmed(content.sliced(from, end - from));
        from = end + 1;
        ++lineNumber;
        if (line.isEmpty())
            continue;
        if (line.front() == '#')
            continue;
        // The call is put into m_text before it is checked, and call is a view of it there.
        // Growing m_text may move the buffer, so the look-ups come before the closing line feed is
        // appended, and a call already held is cut off again.
        const qsizetype at = list.m_text.size();
        appendInCapitals(list.m_text, line);
        const QByteArrayView call = QByteArrayView(list.m_text).sliced(at);
        if (!std::all_of(call.begin(), call.end(), isCallCharacter))
            return {std::nullopt, lineNumber};
        if (list.m_ids.find(call) >= 0) {
            list.m_text.truncate(at);
            continue;
        }
        list.m_ids.idOf(call);
        if (call.contains('/'))
            list.m_bases.idOf(callParts(call).base);
        list.m_text.append('\n');
        ++list.m_count;
    }
    // Content of blank lines and comments alone is no call list; the line is 0, as no single line
    // is to blame.
    if (list.m_count == 0)
        return {std::nullopt, 0};
    list.m_text.squeeze();
    return {std::move(list), 0};
}

void CallList::forEachContaining(QByteArrayView fragment,
                                 const std::function<void(QByteArrayView call)> &visit) const {
    forEachCallHolding(m_text, fragment, visit);
}

}  // namespace ondalog
