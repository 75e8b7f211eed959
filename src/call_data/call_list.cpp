// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_list.h"

#include "call_data/call_sign.h"
#include "log_check/qso_field_spans.h"

#include <QByteArrayMatcher>

#include <algorithm>

namespace ondalog {
DataReading<CallList> CallList::read(QByteArrayView content) {
    CallList list;
    list.m_text.reserve(content.size() + 1);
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
        const qsizetype at = list.m_text.size();
        list.m_text.append(line);
        for (char *c = list.m_text.data() + at; c != list.m_text.data() + list.m_text.size(); ++c) {
            if (*c >= 'a' && *c <= 'z')
                *c = char(*c - 'a' + 'A');
            if (!isCallCharacter(*c))
                return {std::nullopt, lineNumber};
        }
        const QByteArrayView call = QByteArrayView(list.m_text).sliced(at);
        if (list.m_ids.find(call) >= 0) {
            list.m_text.truncate(at);
            continue;
        }
        list.m_ids.idOf(call);
        list.m_text.append('\n');
        ++list.m_count;
    }
    if (list.m_count == 0)
        return {std::nullopt, 0};
    list.m_text.squeeze();
    return {std::move(list), 0};
}

void CallList::forEachContaining(QByteArrayView fragment,
                                 const std::function<void(QByteArrayView call)> &visit) const {
    if (fragment.isEmpty() || fragment.contains('\n'))
        return;
    const QByteArrayMatcher matcher(fragment.data(), fragment.size());
    const QByteArrayView text(m_text);
    qsizetype from = 0;
    while (true) {
        const qsizetype at = matcher.indexIn(text, from);
        if (at < 0)
            return;
        // Every call stands between two line feeds, and the fragment holds none.
        const qsizetype start = text.lastIndexOf('\n', at) + 1;
        const qsizetype end = text.indexOf('\n', at + fragment.size());
        visit(text.sliced(start, end - start));
        from = end;
    }
}

}  // namespace ondalog
