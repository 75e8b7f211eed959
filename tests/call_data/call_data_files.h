// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/data_reading.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace ondalog::testing {

// Our own small call list and country file, in the form of the published ones.
inline const QString kCallDataFixtures = QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);
// Where Debian's hamradio-files puts the published ones.
inline const QString kInstalledCallData = QStringLiteral("/usr/share/hamradio-files");

inline QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that a reader must refuse, and the line it must name.
struct DamagedFile {
    const char *name;
    QByteArray content;
    qsizetype line;
};

template <class Data, size_t n>
void expectRefused(const DamagedFile (&cases)[n]) {
    for (const DamagedFile &c : cases) {
        const DataReading<Data> reading = Data::read(c.content);
        EXPECT_FALSE(reading.data) << c.name;
        EXPECT_EQ(reading.damagedLine, c.line) << c.name;
    }
}

}  // namespace ondalog::testing
