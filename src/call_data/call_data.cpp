// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_data.h"

#include "call_data/call_sign.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ondalog {
namespace {

// The copies that exist, newest first, the listener's own first among equals.
QStringList copiesOf(const QString &name, const CallDataPlaces &places) {
    QStringList copies;
    for (const QString &folder : {places.userFolder, places.installedFolder}) {
        // QDir takes an empty path as the current directory, so a file of this name there would be
        // picked up.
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

// Tries the copies in order and returns at the first that parses, so an older intact copy stands
// in for a newer damaged one. Only then is data set. Otherwise the result describes the newest
// copy that failed.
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
        // Only the first failure is kept. Its line is 0 when the copy could not be opened or was
        // too large to be parsed.
        if (damaged.state == CallDataFile::State::Missing)
            damaged = {CallDataFile::State::Damaged, path, callDataDate(path),
                       reading ? reading->damagedLine : 0, 0};
    }
    return damaged;
}

}  // namespace

// The first valid date in a release comment wins; the country file's form is searched only when
// there is none. A null date means that neither was found.
QDate releaseNamedIn(QByteArrayView content) {
    // The call list names its release in a comment, "# Release 2023.05.02.00"; the
    // country file in an entry of its own, "=VER20230502". Scanned by hand: a
    // QRegularExpression kept from one call to the next would be made on the reading
    // thread, which mingw-w64's runtime does not always let go of at the end.
    const auto number = [&](qsizetype at, qsizetype digits) -> std::optional<int> {
        if (at < 0 || at + digits > content.size())
            return std::nullopt;
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            if (content[i] < '0' || content[i] > '9')
                return std::nullopt;
            value = value * 10 + (content[i] - '0');
        }
        return value;
    };
    const auto day = [](std::optional<int> y, std::optional<int> m, std::optional<int> d) {
        return y && m && d ? QDate(*y, *m, *d) : QDate();
    };
    for (qsizetype at = content.indexOf("Release"); at >= 0; at = content.indexOf("Release", at + 1)) {
        // With no newline before it lastIndexOf gives -1, so the first line starts at 0.
        const qsizetype lineStart = content.lastIndexOf('\n', at) + 1;
        if (content[lineStart] != '#')
            continue;
        qsizetype from = at + 7;
        while (from < content.size() && (content[from] == ' ' || content[from] == '\t'))
            ++from;
        // At least one blank must follow the word, and ten characters must remain before the dots
        // are looked at. In "# Release 2023.05.02.00" at is 2 and from is 10: the dots are at 14
        // and 17, and the numbers at 10, 15 and 18 give 2 May 2023. The last ".00" is not read.
        if (from == at + 7 || from + 10 > content.size() || content[from + 4] != '.' || content[from + 7] != '.')
            continue;
        if (const QDate release = day(number(from, 4), number(from + 5, 2), number(from + 8, 2)); release.isValid())
            return release;
    }
    for (qsizetype at = content.indexOf("=VER"); at >= 0; at = content.indexOf("=VER", at + 1)) {
        // Four characters of "=VER" and eight digits, year, month and day. If the content stops
        // sooner, number() gives nothing and the date is invalid.
        const qsizetype end = at + 4 + 8;
        if (end < content.size() && isCallCharacter(content[end]) && content[end] != '/')
            continue;  // a longer call, not the entry of the release
        if (const QDate release = day(number(at + 4, 4), number(at + 8, 2), number(at + 10, 2)); release.isValid())
            return release;
    }
    return {};
}

QDate callDataDate(const QString &path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= kLargestCallDataFile)
        if (const QDate release = releaseNamedIn(file.readAll()); release.isValid())
            return release;
    // Reached when the file names no valid release, cannot be opened or is over the size limit.
    // UTC keeps the date independent of the local time zone.
    return QFileInfo(path).lastModified().toUTC().date();
}

CallData readCallData(const CallDataPlaces &places) {
    CallData data;
    // The two files are chosen independently: they may come from different folders, and a failure
    // of one does not stop the other.
    data.callsFile = readNewest(kCallListFileName, places, data.calls);
    data.countriesFile = readNewest(kCountryFileName, places, data.countries);
    return data;
}

}  // namespace ondalog
