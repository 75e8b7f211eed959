// SPDX-License-Identifier: GPL-3.0-or-later
// The ADIF export of logs of 1,000 to 1,000,000 reports, two records a report, beside
// write() and fdatasync() of the same bytes: its time, and its peak memory over the
// file it writes, the whole file made at once (as the export window still writes it)
// and written as a stream.
#include "bench_adif.h"

#include "adif/adif.h"
#include "adif/adif_export.h"
#include "adif/adif_stream.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"
#include "main_window/tform1.h"
#include "support/program_fixture.h"
#include "system_measures.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace ondalog::bench {
namespace {

QTemporaryDir &adifFolder() {
    static QTemporaryDir dir;
    return dir;
}

// A log of so many reports, each of calls of its own, as a file written once.
QString adifLogFile(int reports) {
    static std::map<int, QString> files;
    auto [at, fresh] = files.try_emplace(reports);
    if (fresh) {
        QStringList lines{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234"),
                          QStringLiteral("CONTEST: SP-DX-CONTEST")};
        lines.reserve(reports + 3);
        for (int i = 0; i < reports; ++i) {
            Report r;
            r.band = i % 6;
            r.mode = i % 2 ? Mode::CW : Mode::SSB;
            r.date = QStringLiteral("2003-04-05");
            r.time = QStringLiteral("%1:%2").arg(i / 60 % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
            r.call1 = {QStringLiteral("SP%1A%2").arg(i % 10).arg(i % 9973), QStringLiteral("599"), QString::number(i % 1000)};
            r.call2 = {QStringLiteral("DL%1X%2").arg(i % 10).arg(i % 7919), QStringLiteral("599"), QString::number(i % 997 + 1)};
            lines << composeQsoLine(r);
        }
        at->second = adifFolder().filePath(QStringLiteral("adif-%1.cbr").arg(reports));
        writeLogFile(at->second, lines);
    }
    return at->second;
}

AdifOptions optionsOf(const AdifLogHeader &header) {
    AdifOptions options;
    options.stationCallsign = header.swlCall;
    options.contestId = header.contest;
    options.ownReport = OwnReport::FixedPerMode;
    return options;
}

// The export as the window writes it today: every line as text, every report read,
// every record made, the whole file in memory, then the durable save.
void wholeFileExport(const LogBytes &lines, const QString &target) {
    QStringList text;
    text.reserve(lines.count());
    for (qsizetype row = 0; row < lines.count(); ++row)
        text.append(lines.line(row));
    const ReportsOfLog read = readReportsOfLog(text);
    AdifOptions options = optionsOf({read.swlCall, read.contest});
    writeWholeFile(target, adifFileBytes(adifRecords(read.reports, options), QDateTime::currentDateTimeUtc()));
}

void streamExport(const LogBytes &lines, const QString &target) {
    const AdifExportLines chosen{lines, 0, lines.count() - 1};
    writeAdifFile(target, chosen, optionsOf(adifLogHeader(lines)), QDateTime::currentDateTimeUtc());
}

double secondsOf(const std::function<void()> &f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Time against write() and fdatasync() of the same bytes, taken by turns; the whole
// file made at once (before) in the first iteration only, it being slow and large.
void BM_AdifExportVsWrite(benchmark::State &state) {
    const int reports = int(state.range(0));
    const LogBytes lines = readLogFileBytes(adifLogFile(reports));
    const QString target = adifFolder().filePath(QStringLiteral("export-%1.adi").arg(reports));
    const QString plain = adifFolder().filePath(QStringLiteral("plain.adi"));
    streamExport(lines, target);
    QByteArray bytes;
    {
        QFile f(target);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
    std::vector<double> raw, ours, ratios, before;
    for (auto _ : state) {
        raw.push_back(secondsOf([&] { rawWriteSync(plain, bytes); }));
        ours.push_back(secondsOf([&] { streamExport(lines, target); }));
        ratios.push_back(ours.back() / raw.back());
        if (before.empty())
            before.push_back(secondsOf([&] { wholeFileExport(lines, target); }) / raw.back());
        state.SetIterationTime(ours.back());
    }
    if (QFileInfo(target).size() != bytes.size())
        state.SkipWithError("the whole file and the stream differ in size");
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
    state.counters["system_ms"] = medianOf(raw) * 1e3;
    state.counters["ours_ms"] = medianOf(ours) * 1e3;
    state.counters["ratio"] = medianOf(ratios);
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["whole_file_ratio"] = before.front();
}
BENCHMARK(BM_AdifExportVsWrite)->ArgName("lines")->Arg(1000)->Arg(100'000)->Arg(1'000'000)
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak memory while exporting, over the size of the file written, and what stays
// afterwards; each in a process of its own, the log loaded before the measure starts.
void BM_AdifExportPeakOverFile(benchmark::State &state) {
    const QString file = adifLogFile(int(state.range(0)));
    const QString target = adifFolder().filePath(QStringLiteral("peak.adi"));
    std::vector<double> peaks, afters;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--adif-peak"), file, target, QString::number(state.range(1))});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        const QList<QByteArray> kb = child.readAllStandardOutput().trimmed().split(' ');
        const double fileKb = QFileInfo(target).size() / 1024.0;
        peaks.push_back(kb.value(0).toDouble() / fileKb);
        afters.push_back(kb.value(1).toDouble() / fileKb);
        state.counters["file_MB"] = QFileInfo(target).size() / 1e6;
    }
    state.counters["peak_over_file"] = medianOf(peaks);
    state.counters["after_over_file"] = medianOf(afters);
}
BENCHMARK(BM_AdifExportPeakOverFile)->ArgNames({"lines", "stream"})
    ->Args({1000, 0})->Args({1000, 1})->Args({100'000, 0})->Args({100'000, 1})
    ->Args({1'000'000, 0})->Args({1'000'000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

// What the window's thread pays for the copy of the lines an export reads: taking the
// copy, and the log's first change while the copy is alive, which gives the log a
// buffer of its own; against an ordinary change without a copy.
void BM_AdifExportCopyOfLines(benchmark::State &state) {
    const LogBytes loaded = readLogFileBytes(adifLogFile(int(state.range(0))));
    const QString line = loaded.line(loaded.count() - 1);
    std::vector<double> copies, firstChanges, plainChanges;
    for (auto _ : state) {
        LogBytes log = loaded;
        log.append(line);  // a buffer of its own, as the open log has
        plainChanges.push_back(secondsOf([&] { log.append(line); }));
        std::optional<AdifExportLines> copy;
        copies.push_back(secondsOf([&] { copy = AdifExportLines{log, 0, log.count() - 1}; }));
        firstChanges.push_back(secondsOf([&] { log.append(line); }));
        state.SetIterationTime(copies.back());
    }
    state.counters["copy_ms"] = medianOf(copies) * 1e3;
    state.counters["first_change_ms"] = medianOf(firstChanges) * 1e3;
    state.counters["plain_change_ms"] = medianOf(plainChanges) * 1e3;
}
BENCHMARK(BM_AdifExportCopyOfLines)->ArgName("lines")->Arg(1000)->Arg(100'000)->Arg(1'000'000)
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The export window opened over a log of so many reports: the first time after a load,
// which reads every line, and again after it was closed, each opening until its
// counts are shown.
void BM_AdifWindowOpening(benchmark::State &state) {
    using namespace ondalog::testing;
    Program p;
    p.f1->log().replaceAll(readLogFileBytes(adifLogFile(int(state.range(0)))));
    p.flags.HeaderWritten = true;
    QApplication::processEvents();
    std::vector<double> first, again;
    for (auto _ : state) {
        const double opening = secondsOf([&] {
            p.f1->adifExportButtonClick();
            QApplication::processEvents();
        });
        (first.empty() ? first : again).push_back(opening);
        state.SetIterationTime(opening);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != p.f1 && w->isVisible())
                w->hide();
        QApplication::processEvents();
    }
    state.counters["first_ms"] = medianOf(first) * 1e3;
    state.counters["again_ms"] = medianOf(again) * 1e3;
}
BENCHMARK(BM_AdifWindowOpening)->ArgName("lines")->Arg(1000)->Arg(100'000)->Arg(1'000'000)
    ->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int measureAdifPeak(const QString &path, const QString &target, bool stream) {
    const LogBytes lines = readLogFileBytes(path);
    resetPeakMemory();
    const long before = residentKb();
    if (stream)
        streamExport(lines, target);
    else
        wholeFileExport(lines, target);
    std::printf("%ld %ld\n", peakResidentKb() - before, residentKb() - before);
    return 0;
}

}  // namespace ondalog::bench
