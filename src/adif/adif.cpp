// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/adif.h"

#include "base/build_info.h"

namespace ondalog {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Appends "<NAME:length>data", nothing for an empty data.
void appendField(QByteArray &out, const AdifField &field) {
    if (field.data.isEmpty())
        return;
    out += '<';
    out += field.name.toLatin1();
    out += ':';
    out += QByteArray::number(field.data.size());  // ASCII: one byte a character
    out += '>';
    out += field.data.toLatin1();
}

void appendRecord(QByteArray &out, const AdifRecord &record) {
    for (const AdifField &field : record) {
        if (field.data.isEmpty())
            continue;
        appendField(out, field);
        out += ' ';
    }
    out += "<EOR>";
}

}  // namespace

QByteArray adifFieldBytes(const AdifField &field) {
    QByteArray out;
    appendField(out, field);
    return out;
}

QByteArray adifHeaderBytes(const QDateTime &created) {
    // The first character is no "<", so that readers take what comes before <EOH> for
    // a header.
    QByteArray header = QByteArrayLiteral("SWL reports exported by Ondalog") + kLineEnd;
    const AdifField fields[] = {
        {QStringLiteral("ADIF_VER"), QString::fromLatin1(kAdifVersion)},
        {QStringLiteral("PROGRAMID"), QStringLiteral("Ondalog")},
        {QStringLiteral("PROGRAMVERSION"), QString::fromLatin1(kVersion)},
        {QStringLiteral("CREATED_TIMESTAMP"),
         created.toUTC().toString(QStringLiteral("yyyyMMdd HHmmss"))},
    };
    for (const AdifField &field : fields)
        header += adifFieldBytes(field) + kLineEnd;
    header += QByteArrayLiteral("<EOH>") + kLineEnd;
    return header;
}

QByteArray adifRecordBytes(const AdifRecord &record) {
    QByteArray line;
    appendRecord(line, record);
    return line;
}

QByteArray adifFileBytes(const QList<AdifRecord> &records, const QDateTime &created) {
    QByteArray file = adifHeaderBytes(created);
    // About what a record of a report takes, so that the file grows seldom.
    file.reserve(file.size() + records.size() * 256);
    for (const AdifRecord &record : records) {
        appendRecord(file, record);
        file += kLineEnd;
    }
    return file;
}

}  // namespace ondalog
