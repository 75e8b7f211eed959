// SPDX-License-Identifier: GPL-3.0-or-later
// Composes a header block and QSO: lines from arbitrary field texts, writes them into
// memory as the save writes a file, a few bytes per write, and reads them back: every
// line must come back as it was, or the writer must have refused the log with the
// error for a line that a file cannot hold. The columns that a load reads back from
// a QSO: line must be the values it was composed from.
#include "errors/app_error.h"
#include "encoding/cp1250.h"
#include "log_format/header_block.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QBuffer>

#include <cstdlib>

namespace {

using namespace ondalog;

// A memory device that takes at most `step` bytes per write.
class TrickleBuffer : public QBuffer {
public:
    explicit TrickleBuffer(qint64 step) : m_step(step) { open(WriteOnly | Unbuffered); }

protected:
    qint64 writeData(const char *data, qint64 len) override {
        return QBuffer::writeData(data, std::min(len, m_step));
    }

private:
    qint64 m_step;
};

void check(bool condition) {
    if (!condition)
        std::abort();
}

// A character that cannot stand inside a line of a log file: a line end, the end of
// file mark, or one the file's code page has no byte for.
bool breaksTheFile(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\x1a' || cp1250::firstUnencodable(QStringView(&c, 1)) >= 0;
}

QString fieldText(FuzzedDataProvider &in) {
    return QString::fromUtf8(in.ConsumeRandomLengthString(24));
}

HeardStation heardStation(FuzzedDataProvider &in) {
    // The window takes every space out of the fields of a QSO: line.
    HeardStation station;
    station.call = withoutSpaces(fieldText(in));
    station.report = withoutSpaces(fieldText(in));
    station.serial = withoutSpaces(fieldText(in));
    return station;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);

    HeaderValues header;
    for (QString *value : {&header.contest, &header.usedCall, &header.category, &header.claimedScore,
                           &header.name, &header.email, &header.street, &header.city,
                           &header.country, &header.operators})
        *value = fieldText(in);
    for (int i = in.ConsumeIntegralInRange(0, 3); i > 0; --i)
        header.soapbox << fieldText(in);
    QStringList lines = composeHeaderBlock(header);

    Report report;
    for (int i = in.ConsumeIntegralInRange(1, 3); i > 0; --i) {
        report.band = in.ConsumeIntegralInRange(0, int(kBands.size()) - 1);
        report.mode = in.ConsumeBool() ? Mode::SSB : Mode::CW;
        report.date = withoutSpaces(fieldText(in));
        report.time = withoutSpaces(fieldText(in));
        report.call1 = heardStation(in);
        report.call2 = heardStation(in);
        lines << composeQsoLine(report);
    }

    TrickleBuffer written(in.ConsumeIntegralInRange<qint64>(1, 64));
    try {
        writeLogLines(written, lines, QStringLiteral("fuzz"));
    } catch (const UnwritableLineError &refusal) {
        // Refused for the first line that holds such a character, and only then.
        const qsizetype bad = refusal.index();
        check(bad == firstUnwritableLine(lines));
        for (qsizetype i = 0; i < bad; ++i)
            check(std::none_of(lines[i].begin(), lines[i].end(), breaksTheFile));
        check(std::any_of(lines[bad].begin(), lines[bad].end(), breaksTheFile));
        return 0;
    }
    check(written.data() == logFileBytes(lines));

    QBuffer reading;
    reading.setData(written.data());
    reading.open(QIODevice::ReadOnly);
    check(readLogLines(reading, QStringLiteral("fuzz")) == lines);

    // The last report's values come back from the columns a load reads, when the date
    // and time have the lengths of their fields.
    if (report.date.size() == 10 && report.time.size() == 5) {
        const auto columns = readQsoColumns(lines.constLast());
        check(columns.has_value());
        check(bandFromFrequency(columns->frequency) == report.band);
        check(modeFromCode(columns->mode) == report.mode);
        check(columns->date == report.date);
        check(columns->hour == report.time.left(2));
        check(columns->minutes == report.time.mid(3, 2));
    }
    return 0;
}
