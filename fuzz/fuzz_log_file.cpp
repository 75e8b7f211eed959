// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a log file, reads back the columns of its last line, and
// checks that saving what was read gives every line back byte for byte, less the
// closing lines and the blank lines after them, both as a list of lines and as a load
// holds them (in UTF-8 or Windows-1250, as it finds the file). Each input is read whole and also a few bytes at a time, as a slow
// device gives it; an input whose size is a multiple of 512 is repeated past the
// reader's chunk first, so that large files are read too (rarely: that is slow).
#include "errors/app_error.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"

#include "support/test_files.h"

#include <QBuffer>
#include <QRegularExpression>

#include <cstdlib>

namespace {

// A device that gives at most `step` bytes per read.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(const QByteArray &bytes, qint64 step) : m_bytes(bytes), m_step(step) {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char *data, qint64 max) override {
        const qint64 n = std::min({max, m_step, qint64(m_bytes.size()) - m_at});
        memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_bytes;
    qint64 m_step;
    qint64 m_at = 0;
};

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace ondalog;
    using namespace ondalog::testing;

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray bytes = input;
    const bool large = size > 0 && size % 512 == 0;
    if (large)
        bytes = input.repeated(kLogFileChunk / input.size() + 1);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList lines = readLogLines(buffer, QStringLiteral("fuzz"));

    // A large file already crosses the reader's chunk; a small one is given in pieces.
    if (!large) {
        TrickleDevice trickle(bytes, 1 + qint64(size % 13));
        check(readLogLines(trickle, QStringLiteral("fuzz")) == lines);
    }

    if (!lines.isEmpty()) {
        if (const auto columns = readQsoColumns(lines.constLast())) {
            if (const auto band = bandFromFrequency(columns->frequency))
                check(columns->frequency == QLatin1String(kBands.at(*band).readBack));
            check((modeFromCode(columns->mode) == Mode::SSB) == (columns->mode == u"PH"));
            // The minutes are a whole number exactly when they read as one here.
            static const QRegularExpression kWholeNumber(
                QRegularExpression::anchoredPattern(QStringLiteral(" *[+-]?[0-9]+")));
            const bool whole = kWholeNumber.match(columns->minutes).hasMatch();
            try {
                const int minutes = toWholeNumber(columns->minutes);
                check(whole && minutes == columns->minutes.trimmed().toInt());
            } catch (const ConversionError &) {
                check(!whole);
            }
        }
    }

    const QByteArray expected = expectedFile(expectedLines(bytes));
    check(logFileBytes(lines) == expected);

    const LogBytes loaded = LogBytes::fromFileContent(bytes);
    check(loaded.count() == lines.size());
    QByteArray saved;
    QBuffer out(&saved);
    out.open(QIODevice::WriteOnly);
    writeLogBytes(out, loaded, QStringLiteral("fuzz"));
    check(saved == expected);
    return 0;
}
