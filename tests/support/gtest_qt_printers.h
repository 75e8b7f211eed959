#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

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
