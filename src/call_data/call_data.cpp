// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace ondalog {
namespace {

// The copies that exist, newest first, the listener's own first among equals.
QStringList copiesOf(const QString &name, const CallDataPlaces &places) {
    QStringList copies;
    for (const QString &folder : {places.userFolder, places.installedFolder}) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            copies << path;
    }
    std::stable_sort(copies.begin(), copies.end(), [](const QString &a, const QString &b) {
        return callDataDate(a) > callDataDate(b);
    });
    return copies;
}

template <class Data>
CallDataFile readNewest(const QString &name, const CallDataPlaces &places, std::optional<Data> &data) {
    CallDataFile damaged;
    for (const QString &path : copiesOf(name, places)) {
        QFile file(path);
        std::optional<DataReading<Data>> reading;
        if (file.open(QIODevice::ReadOnly) && file.size() <= kLargestCallDataFile)
            reading = Data::read(file.readAll());
        if (reading && reading->data) {
            data = std::move(reading->data);
            CallDataFile read{CallDataFile::State::Read, path, callDataDate(path), 0, 0};
            if constexpr (std::is_same_v<Data, CallList>)
                read.entries = data->count();
            else
                read.entries = qsizetype(data->entities().size());
            return read;
        }
        if (damaged.state == CallDataFile::State::Missing)
            damaged = {CallDataFile::State::Damaged, path, callDataDate(path),
                       reading ? reading->damagedLine : 0, 0};
    }
    return damaged;
}

}  // namespace

QDate releaseNamedIn(QByteArrayView content) {
    // The call list names its release in a comment of its first lines, "# Release
    // 2023.05.02.00"; the country file in an entry "=VER20230502" of its own.
    static const QRegularExpression release(
        QStringLiteral("^#.*Release\\s+(\\d{4})\\.(\\d{2})\\.(\\d{2})|=VER(\\d{4})(\\d{2})(\\d{2})\\b"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = release.match(QString::fromLatin1(content));
    if (!match.hasMatch())
        return {};
    const int first = match.capturedStart(1) >= 0 ? 1 : 4;
    return QDate(match.captured(first).toInt(), match.captured(first + 1).toInt(),
                 match.captured(first + 2).toInt());
}

QDate callDataDate(const QString &path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= kLargestCallDataFile)
        if (const QDate release = releaseNamedIn(file.readAll()); release.isValid())
            return release;
    return QFileInfo(path).lastModified().toUTC().date();
}

CallData readCallData(const CallDataPlaces &places) {
    CallData data;
    data.callsFile = readNewest(kCallListFileName, places, data.calls);
    data.countriesFile = readNewest(kCountryFileName, places, data.countries);
    return data;
}

}  // namespace ondalog
