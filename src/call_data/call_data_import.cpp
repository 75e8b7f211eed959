// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_data_import.h"

#include "call_data/call_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace ondalog {
namespace {

// Writes the content whole or not at all, then gives it the source's time.
QString writeCopy(const QString &path, const QByteArray &content, const QDateTime &written) {
    QDir().mkpath(QFileInfo(path).absolutePath());  // a folder that cannot be made fails the open
    QSaveFile copy(path);
    // Unbuffered, the bytes go to the file at once, so a full disk shows here as a short count.
    // errorString is taken before cancelWriting, and an earlier copy at path stays as it was.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || copy.write(content) != content.size()) {
        const QString reason = copy.errorString();
        copy.cancelWriting();
        return reason;
    }
    if (!copy.commit())
        return copy.errorString();
    // The time is set after the commit, as writing would change it again. ReadWrite keeps the
    // content, where WriteOnly alone would empty the file. If the time cannot be set, the copy
    // still counts as written and bears the time of copying.
    QFile stamped(path);
    if (stamped.open(QIODevice::ReadWrite))
        stamped.setFileTime(written, QFileDevice::FileModificationTime);
    return {};
}

}  // namespace

// Gives one result for each source, in the order given; one that fails does not stop those after
// it. Of two files of the same kind, the later one's copy replaces the earlier one's.
QList<ImportedCallData> importCallData(const QStringList &files, const CallDataPlaces &places) {
    QList<ImportedCallData> results;
    for (const QString &source : files) {
        ImportedCallData result;
        result.source = source;
        QFile file(source);
        // The outcome starts as NotRead, so here and after a failed read only the reason has to be
        // filled in.
        if (!file.open(QIODevice::ReadOnly)) {
            result.reason = file.errorString();
            results << result;
            continue;
        }
        if (file.size() > kLargestCallDataFile) {
            result.outcome = ImportedCallData::Outcome::TooLarge;
            result.size = file.size();
            results << result;
            continue;
        }
        // No more than the limit and a byte, also from a file that grows while it is
        // read or tells no size.
        const QByteArray content = file.read(kLargestCallDataFile + 1);
        if (file.error() != QFileDevice::NoError) {
            result.reason = file.errorString();
            results << result;
            continue;
        }
        // A source that tells size 0 passes the first check; if it then gives 33554433 bytes, one
        // over the limit, it is refused here, and the larger of the two figures is reported.
        if (content.size() > kLargestCallDataFile) {
            result.outcome = ImportedCallData::Outcome::TooLarge;
            result.size = std::max(file.size(), qint64(content.size()));
            results << result;
            continue;
        }
        // The content is tried as a country file first, and parsed as a call list only when that
        // fails. So calls.data may be used only where countries.data is empty.
        const DataReading<CountryFile> countries = CountryFile::read(content);
        const DataReading<CallList> calls = countries.data ? DataReading<CallList>{} : CallList::read(content);
        if (!countries.data && !calls.data) {
            result.outcome = ImportedCallData::Outcome::NotCallData;
            // The line of the kind its name says; a call list's for any other name.
            result.damagedLine = source.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)
                                     ? countries.damagedLine
                                     : calls.damagedLine;
            results << result;
            continue;
        }
        result.kind = countries.data ? ImportedCallData::Kind::CountryFile : ImportedCallData::Kind::CallList;
        result.entries = countries.data ? qsizetype(countries.data->entities().size()) : calls.data->count();
        const QString name = countries.data ? kCountryFileName : kCallListFileName;
        const QDateTime written = QFileInfo(source).lastModified();
        result.date = releaseNamedIn(content);
        if (!result.date.isValid())
            result.date = written.toUTC().date();
        result.copy = QDir(places.userFolder).filePath(name);
        // When the listener picks the copy already in his folder, nothing is written, yet it
        // counts as Copied. A copy that does not exist yet has an empty canonical path, which
        // differs from the source's, so a first import is written.
        if (QFileInfo(source).canonicalFilePath() != QFileInfo(result.copy).canonicalFilePath()) {
            result.reason = writeCopy(result.copy, content, written);
            if (!result.reason.isEmpty()) {
                result.outcome = ImportedCallData::Outcome::NotWritten;
                results << result;
                continue;
            }
        }
        result.outcome = ImportedCallData::Outcome::Copied;
        const QString installed = QDir(places.installedFolder).filePath(name);
        // An empty folder must be ruled out, as QDir would take it for the current directory. On
        // an equal day newerInstalled stays null, since the listener's own copy wins a tie.
        if (!places.installedFolder.isEmpty() && QFileInfo(installed).isFile()) {
            if (const QDate day = callDataDate(installed); day > result.date)
                result.newerInstalled = day;
        }
        results << result;
    }
    return results;
}

}  // namespace ondalog
