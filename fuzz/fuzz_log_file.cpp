// Reads arbitrary bytes as a log file, reads back the columns of its last line, and
// checks that saving what was read gives every line back byte for byte, less the
// closing lines.
#include "log_format/app_error.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"

#include <QBuffer>

#include <cstdlib>

namespace {

// The lines of a file as raw bytes, following the same line rules independently.
QList<QByteArray> referenceLines(const QByteArray &bytes) {
    QList<QByteArray> lines;
    QByteArray current;
    bool open = false;
    const qsizetype end = bytes.contains('\x1a') ? bytes.indexOf('\x1a') : bytes.size();
    for (qsizetype i = 0; i < end; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << current;
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < end && bytes[i + 1] == '\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open || lines.isEmpty())
        lines << current;
    lines.removeAll(QByteArray("END-OF-LOG:"));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList lines = ondalog::readLogLines(buffer, QStringLiteral("fuzz"));

    if (!lines.isEmpty()) {
        if (const auto columns = ondalog::readQsoColumns(lines.constLast())) {
            (void)ondalog::bandFromFrequency(columns->frequency);
            (void)ondalog::modeFromCode(columns->mode);
            try {
                (void)ondalog::toWholeNumber(columns->minutes);
            } catch (const ondalog::ConversionError &) {
            }
        }
    }

    QByteArray expected;
    for (const QByteArray &line : referenceLines(bytes))
        expected += line + "\r\n";
    expected += "END-OF-LOG:\r\n";
    if (ondalog::logFileBytes(lines) != expected)
        std::abort();
    return 0;
}
