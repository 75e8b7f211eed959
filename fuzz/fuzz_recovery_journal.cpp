// SPDX-License-Identifier: GPL-3.0-or-later
// Replays arbitrary bytes as a recovery journal. The input is taken twice: as a whole
// file, and as record contents framed with their right lengths and checksums, so that
// the replay reads into the contents instead of stopping at the first checksum. A log
// that a replay gives must come back unchanged from a snapshot of it.
#include "recovery/journal_format.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

using namespace ondalog::recovery;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)replayJournal(input);

    QByteArray journal = journalHeader();
    qsizetype pos = 0;
    while (pos + 2 <= input.size()) {
        const qsizetype length =
            std::min<qsizetype>(qFromLittleEndian<quint16>(input.data() + pos), input.size() - pos - 2);
        const QByteArrayView content = input.sliced(pos + 2, length);
        pos += 2 + length;
        char frame[8];
        qToLittleEndian(quint32(content.size()), frame);
        qToLittleEndian(crc32(content), frame + 4);
        journal.append(frame, 8);
        journal.append(content);
    }
    const std::optional<ReplayedLog> log = replayJournal(journal);
    if (!log)
        return 0;
    const std::optional<ReplayedLog> again = replayJournal(
        journalHeader() + snapshotRecord(log->lastChangeMs, log->fields, log->lines, log->encoding));
    if (!again || again->lines != log->lines || again->fields != log->fields ||
        again->encoding != log->encoding)
        std::abort();
    return 0;
}
