// Reads arbitrary bytes as a log file, reads back the columns of its last line, and
// checks that saving what was read gives every line back byte for byte, less the
// closing lines.
#include "log_format/app_error.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"

#include "support/test_files.h"

#include <QBuffer>

#include <cstdlib>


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

    using namespace ondalog::testing;
    if (ondalog::logFileBytes(lines) != expectedFile(expectedLines(bytes)))
        std::abort();
    return 0;
}
