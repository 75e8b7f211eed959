// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A reader of ADIF's .adi files of the tests' own, written from ADIF's description of
// the format rather than from any program's code, so that what the export writes is
// read back as any ADIF reader would read it:
// - a file whose first character is not "<" begins with a header, which ends at <EOH>;
// - a field is <NAME:LENGTH>DATA or <NAME:LENGTH:TYPE>DATA, LENGTH being the number of
//   bytes of DATA, which may hold any character, "<" and ">" too;
// - <EOR> ends a record; names and the EOH and EOR tags are read in any case;
// - what stands between fields is ignored by ADIF; this reader also reports anything
//   there but white space, which is what a wrong length leaves behind;
// - an .adi file is ASCII.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

namespace ondalog::testing {

// The fields of a record or of the header, in their order, names in capitals.
struct AdifFields {
    QList<std::pair<QByteArray, QByteArray>> fields;

    // The data of a field, nothing when the record has none of that name.
    std::optional<QByteArray> value(QByteArrayView name) const {
        for (const auto &[n, data] : fields)
            if (n == name.toByteArray().toUpper())
                return data;
        return std::nullopt;
    }
    QList<QByteArray> names() const {
        QList<QByteArray> all;
        for (const auto &field : fields)
            all << field.first;
        return all;
    }
};

struct AdifFile {
    bool hasHeader = false;
    QByteArray headerText;  // the text before the header's first field
    AdifFields header;
    QList<AdifFields> records;
    QStringList problems;  // empty for a file read without a fault
};

inline AdifFile readAdif(const QByteArray &bytes) {
    AdifFile file;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (uchar(bytes[i]) > 127) {
            file.problems << QStringLiteral("byte %1 at %2 is no ASCII").arg(uchar(bytes[i])).arg(i);
            break;
        }
    qsizetype at = 0;
    file.hasHeader = !bytes.startsWith('<');
    bool inHeader = file.hasHeader;
    AdifFields current;
    bool textBeforeFirstField = file.hasHeader;
    while (at < bytes.size()) {
        const qsizetype open = bytes.indexOf('<', at);
        const QByteArray between = bytes.mid(at, (open < 0 ? bytes.size() : open) - at);
        if (textBeforeFirstField) {
            file.headerText = between;
            textBeforeFirstField = false;
        } else if (!between.trimmed().isEmpty()) {
            file.problems << QStringLiteral("text between fields at %1: %2")
                                 .arg(at)
                                 .arg(QString::fromLatin1(between.trimmed()));
        }
        if (open < 0)
            break;
        const qsizetype close = bytes.indexOf('>', open);
        if (close < 0) {
            file.problems << QStringLiteral("a field at %1 is not closed by >").arg(open);
            break;
        }
        const QList<QByteArray> specifier = bytes.mid(open + 1, close - open - 1).split(':');
        const QByteArray name = specifier[0].toUpper();
        at = close + 1;
        if (specifier.size() == 1) {
            if (name == "EOH") {
                if (!inHeader)
                    file.problems << QStringLiteral("<EOH> outside a header at %1").arg(open);
                file.header = current;
                inHeader = false;
            } else if (name == "EOR") {
                if (inHeader)
                    file.problems << QStringLiteral("<EOR> inside the header at %1").arg(open);
                file.records << current;
            } else {
                file.problems << QStringLiteral("<%1> without a length").arg(QString::fromLatin1(name));
            }
            current = {};
            continue;
        }
        bool ok = false;
        const qsizetype length = specifier[1].toLongLong(&ok);
        if (!ok || length < 0 || specifier.size() > 3 || name.isEmpty()) {
            file.problems << QStringLiteral("bad field specifier at %1").arg(open);
            continue;
        }
        if (at + length > bytes.size()) {
            file.problems << QStringLiteral("%1 runs past the end").arg(QString::fromLatin1(name));
            break;
        }
        if (current.value(name))
            file.problems << QStringLiteral("%1 twice in one record").arg(QString::fromLatin1(name));
        current.fields.append({name, bytes.mid(at, length)});
        at += length;
    }
    if (inHeader)
        file.problems << QStringLiteral("the header has no <EOH>");
    if (!current.fields.isEmpty())
        file.problems << QStringLiteral("fields after the last <EOR>");
    return file;
}

}  // namespace ondalog::testing
