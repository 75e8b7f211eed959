// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cctype>
#include <ostream>
#include <string>

// Shows Qt strings readably in GoogleTest's failure messages.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList &list, std::ostream *out) {
    *out << '{';
    for (const QString &s : list)
        *out << '"' << s.toStdString() << "\" ";
    *out << '}';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out) {
    *out << '"' << bytes.toPercentEncoding(" :-./").toStdString() << '"';
}

// A test-parameter name GoogleTest accepts, from a case's readable name.
inline std::string testName(const char *readable) {
    std::string name = readable;
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}
