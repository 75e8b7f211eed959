// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/adif.h"

#include "app/build_info.h"

namespace ondalog {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

}  // namespace

QByteArray adifFieldBytes(const AdifField &field) {
    if (field.data.isEmpty())
        return QByteArray();
    const QByteArray data = field.data.toLatin1();
    return '<' + field.name.toLatin1() + ':' + QByteArray::number(data.size()) + '>' + data;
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
    for (const AdifField &field : record) {
        const QByteArray bytes = adifFieldBytes(field);
        if (bytes.isEmpty())
            continue;
        line += bytes;
        line += ' ';
    }
    line += QByteArrayLiteral("<EOR>");
    return line;
}

QByteArray adifFileBytes(const QList<AdifRecord> &records, const QDateTime &created) {
    QByteArray file = adifHeaderBytes(created);
    for (const AdifRecord &record : records)
        file += adifRecordBytes(record) + kLineEnd;
    return file;
}

}  // namespace ondalog
