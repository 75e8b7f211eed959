// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace ondalog {

// The ADIF version the export writes.
inline constexpr char kAdifVersion[] = "3.1.6";

// One field of an ADIF file: its name and its data, both ASCII.
struct AdifField {
    QString name;
    QString data;

    friend bool operator==(const AdifField &, const AdifField &) = default;
};

// One record: a QSO, or here one station heard in a report.
using AdifRecord = QList<AdifField>;

// A field as an .adi file holds it: "<NAME:length>data", the length in bytes. An empty
// data gives no field at all, as ADIF reads an empty field as an absent one.
QByteArray adifFieldBytes(const AdifField &field);

// The header of an export: a first line of text, then ADIF_VER, PROGRAMID,
// PROGRAMVERSION and CREATED_TIMESTAMP (UTC, "YYYYMMDD HHMMSS"), each on a line of its
// own, and <EOH>.
QByteArray adifHeaderBytes(const QDateTime &created);

// A record as one line: its fields separated by spaces, then <EOR>.
QByteArray adifRecordBytes(const AdifRecord &record);

// The whole file: the header, then each record, every line ended by CR LF.
QByteArray adifFileBytes(const QList<AdifRecord> &records, const QDateTime &created);

}  // namespace ondalog
