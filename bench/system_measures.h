// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What the benchmarks measure of this process, and the system's own calls they set the
// program beside, each system in a file of its own.
namespace ondalog::bench {

// Makes every large block of memory come fresh from the system and go back to it when
// freed, as in a program that loads a log now and then: otherwise the allocator keeps
// the blocks of one iteration for the next, and the system's side of the ratios would
// be measured some times with and some times without filling new memory.
void takeLargeBlocksFromTheSystem();

// The memory of this process in KiB: resident now, and the peak since the start or
// since the last resetPeakMemory().
long residentKb();
long peakResidentKb();
void resetPeakMemory();

// Page faults of this process so far: pages of memory touched for the first time.
long pageFaults();

// Reads a whole file into memory fresh from the system, mapped for this read and
// unmapped after it, so that every read fills pages never touched before, at any size
// of the file (memory from the allocator may come back already touched, or not,
// depending on the size). The mapping is of ordinary pages, even where the system
// would give large ones unasked; with largePages it is asked for large pages, as the
// program asks for a log's, which spares most of the page faults.
void rawRead(const QString &path, bool largePages);

// Writes the bytes over the file and waits until they are on the disk, with the
// system's own calls.
void rawWriteSync(const QString &path, const QByteArray &bytes);

}  // namespace ondalog::bench
