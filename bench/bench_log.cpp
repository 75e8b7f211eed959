// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and memory of logs of 100,000 and 1,000,000 reports: composing lines, saving,
// loading, adding, editing and scrolling through the main window, each beside the
// system's own calls on the same bytes; start-up beside plain Qt windows; and what the
// recovery journal adds to a report; the ADIF export of those logs.
#include "adif_export/adif_export_window.h"
#include "app/recovery_controller.h"
#include "call_data/call_data.h"
#include "adif/adif_export.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"
#include "recovery/recovery_recorder.h"
#include "main_window/call_field_help.h"
#include "main_window/log_list_box.h"
#include "support/program_fixture.h"
#include "bench_adif.h"
#include "plain_window.h"
#include "system_measures.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>
#include <QProcess>
#include <QScrollBar>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include <fstream>
#include <string>

using namespace ondalog;
using namespace ondalog::testing;
using namespace ondalog::bench;

namespace {

constexpr int kReports = 100'000;

Report reportNumber(int i) {
    Report r;
    r.band = i % 6;
    r.mode = i % 2 ? Mode::CW : Mode::SSB;
    r.date = QStringLiteral("2003-04-05");
    r.time = QStringLiteral("%1:%2").arg(i / 60 % 24, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0'));
    r.call1 = {QStringLiteral("SP%1ABC").arg(i % 10), QStringLiteral("599"), QString::number(i)};
    r.call2 = {QStringLiteral("DL%1XYZ").arg(i % 10), QStringLiteral("599"), QString::number(i + 1)};
    return r;
}

const QStringList &bigLog() {
    static const QStringList lines = [] {
        QStringList l{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
        for (int i = 0; i < kReports; ++i)
            l << composeQsoLine(reportNumber(i));
        return l;
    }();
    return lines;
}

QTemporaryDir &folder() {
    static QTemporaryDir dir;
    return dir;
}

// The big log as a file on disk, written once.
QString bigLogFile() {
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("big.cbr"));
        writeLogFile(p, bigLog());
        return p;
    }();
    return path;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double spread(const std::vector<double> &v) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return v.empty() ? 0 : *hi / *lo;
}

template <class F>
double secondsOf(F &&f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}

void BM_ComposeQsoLines(benchmark::State &state) {
    std::vector<Report> reports;
    for (int i = 0; i < kReports; ++i)
        reports.push_back(reportNumber(i));
    for (auto _ : state) {
        for (const Report &r : reports)
            benchmark::DoNotOptimize(composeQsoLine(r));
    }
    state.SetItemsProcessed(state.iterations() * kReports);
}
BENCHMARK(BM_ComposeQsoLines)->Unit(benchmark::kMillisecond);

void BM_SaveThroughWindow(benchmark::State &state) {
    Program p;
    p.f1->log().replaceAll(bigLog());
    p.session.setHeaderWritten(true);
    const QString target = folder().filePath(QStringLiteral("saved.cbr"));
    for (auto _ : state) {
        p.dialogs.clear();
        p.dialogs.chooseFile(target);
        p.dialogs.answer(Answer::Yes);  // the marked lines: save anyway
        p.dialogs.answer(Answer::Yes);  // the file exists: overwrite
        QFile::remove(target);
        p.f1->Button2Click();
        if (!QFileInfo::exists(target)) {
            state.SkipWithError("the save wrote nothing");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(target).size());
}
BENCHMARK(BM_SaveThroughWindow)->Unit(benchmark::kMillisecond);

void BM_PlainStreamWrite(benchmark::State &state) {
    std::vector<std::string> lines;
    for (const QString &l : bigLog())
        lines.push_back(l.toStdString());
    const std::string target = folder().filePath(QStringLiteral("plain.cbr")).toStdString();
    for (auto _ : state) {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        for (const std::string &l : lines)
            out << l << "\r\n";
        out << "END-OF-LOG:\r\n";
    }
}
BENCHMARK(BM_PlainStreamWrite)->Unit(benchmark::kMillisecond);

void BM_LoadThroughWindow(benchmark::State &state) {
    const QString file = bigLogFile();
    Program p;
    for (auto _ : state) {
        p.dialogs.clear();
        p.dialogs.chooseFile(file);
        p.f1->Button6Click();
        QApplication::processEvents();
    }
    if (p.f1->ListBox1->count() != kReports + 2)
        state.SkipWithError("load gave the wrong number of lines");
    state.SetBytesProcessed(state.iterations() * QFileInfo(file).size());
}
BENCHMARK(BM_LoadThroughWindow)->Unit(benchmark::kMillisecond);

void BM_PlainStreamRead(benchmark::State &state) {
    const std::string file = bigLogFile().toStdString();
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_PlainStreamRead)->Unit(benchmark::kMillisecond);

// Peak memory of loading the big log into a fresh window, against the file's size.
// Measured in a process of its own, so that memory freed by other benchmarks cannot
// hide the growth.
void BM_LoadPeakMemory(benchmark::State &state) {
    const QString file = bigLogFile();
    double ratio = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load-peak"), file});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        ratio = child.readAllStandardOutput().trimmed().toDouble() / (QFileInfo(file).size() / 1024.0);
    }
    state.counters["peak_over_file_size"] = ratio;
}
BENCHMARK(BM_LoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The child of BM_LoadPeakMemory: prints by how many KiB the peak resident memory
// grew while the file was loaded into a fresh main window.
// With reload, the file is loaded once before the measure starts, and again in it:
// the peak then shows how long two logs are held at once.
int measureLoadPeak(const QString &file, int lines, bool reload) {
    Program p;
    QApplication::processEvents();
    auto load = [&] {
        p.dialogs.clear();
        p.dialogs.chooseFile(file);
        p.f1->Button6Click();
        QApplication::processEvents();
    };
    if (reload)
        load();
    const long before = residentKb();
    if (reload) {
        // The peak is reset, so that it is the reload's own.
        resetPeakMemory();
    }
    load();
    if (p.f1->ListBox1->count() != lines)
        return 1;
    std::printf("%ld\n", peakResidentKb() - before);
    return 0;
}

// Types one report into the main window and adds it, as the Add button does.
void addOneReport(Program &p) {
    p.f1->Edit4->setText(QStringLiteral("SP5ZZZ"));
    p.f1->Edit8->setText(QStringLiteral("1"));
    p.f1->Edit9->setText(QStringLiteral("OK1ABC"));
    p.f1->Edit6->setText(QStringLiteral("2"));
    p.f1->Button4Click();
}

// Adding one report to a window that holds no lines, or the 100,000 of the big log:
// the two take the same time when adding does not depend on the log's length. The log
// check marks each added line on the way (here every one after the first is a
// duplicate, and at 100,000 lines also earlier than the line before it). The second
// argument adds the repainting of the window that follows.
void BM_AddReport(benchmark::State &state) {
    Program p;
    if (state.range(0) > 0)
        p.f1->log().replaceAll(bigLog());
    p.session.setHeaderWritten(true);
    QApplication::processEvents();
    for (auto _ : state) {
        addOneReport(p);
        if (state.range(1))
            QApplication::processEvents();
    }
    state.counters["lines"] = double(p.f1->ListBox1->count());
}
BENCHMARK(BM_AddReport)->Unit(benchmark::kMicrosecond)->ArgNames({"lines", "repaint"})
    ->Args({0, 0})->Args({kReports, 0})->Args({0, 1})->Args({kReports, 1});

// The ADIF export of the 100,000 reports: reading them from the log's lines, what the
// export window does after each change of the log while it is open (0), and the whole
// file of two records a report besides (1).
void BM_AdifExport(benchmark::State &state) {
    const QStringList &lines = bigLog();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const ReportsOfLog read = readReportsOfLog(lines);
        if (state.range(0)) {
            const QByteArray file = adifFileBytes(adifRecords(read.reports, {}), QDateTime::currentDateTimeUtc());
            bytes = file.size();
            benchmark::DoNotOptimize(file.data());
        }
        benchmark::DoNotOptimize(read.reports.size());
    }
    state.SetItemsProcessed(state.iterations() * kReports);
    if (bytes)
        state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_AdifExport)->Unit(benchmark::kMillisecond)->ArgName("write")->Arg(0)->Arg(1);

// Adding a report to the 100,000 with the export window open (1) or never opened (0),
// the window's recount included: what the listener waits for before the next key.
void BM_AddReportWithAdifWindow(benchmark::State &state) {
    Program p;
    p.f1->log().replaceAll(bigLog());
    p.session.setHeaderWritten(true);
    if (state.range(0))
        p.f1->adifExportButtonClick();
    QApplication::processEvents();
    for (auto _ : state) {
        addOneReport(p);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AddReportWithAdifWindow)->Unit(benchmark::kMillisecond)->ArgName("open")->Arg(0)->Arg(1);

const QStringList &logOf(int reports);
QString fileOf(int reports);
void typeReport(TForm1 *f);

// A window that holds a log loaded from a file of the given number of reports.
struct LoadedProgram {
    Program p;
    explicit LoadedProgram(int reports) {
        if (reports > 0) {
            p.dialogs.chooseFile(fileOf(reports));
            p.f1->Button6Click();
        }
        p.session.setHeaderWritten(true);
        QApplication::processEvents();
    }
};

constexpr int kScreenful = 60;

// Adding a report, editing a line in the middle and scrolling a page, each with the
// repaint that follows, at 0 (edit and scroll: a log that just fills the list, so that
// as many rows are painted), 100,000 and 1,000,000 lines: the same time at every length.
// Besides the mean, the median and the slowest of the single actions: the first add
// after a load of a long log grows the log's tables once, which the mean spreads.
void BM_AddEditScroll(benchmark::State &state) {
    LoadedProgram setup(int(state.range(0)));
    TForm1 *f = setup.p.f1;
    LogModel &log = f->log();
    LogListBox *list = f->ListBox1;
    if (log.isEmpty() && state.range(1) == 1)
        log.append(composeQsoLine(reportNumber(1)));  // a line to edit
    std::vector<double> each;
    for (auto _ : state) {
        each.push_back(secondsOf([&] {
            switch (state.range(1)) {
            case 0:
                typeReport(f);
                f->Button4Click();
                break;
            case 1:
                log.replaceLine(log.count() / 2, composeQsoLine(reportNumber(int(each.size()) % 50)));
                break;
            default:
                list->verticalScrollBar()->setValue(
                    (list->verticalScrollBar()->value() + list->visibleRows()) % (int(log.count()) + 1));
                break;
            }
            (void)list->viewport()->grab();
        }));
    }
    state.counters["lines"] = double(log.count());
    state.counters["median_us"] = median(each) * 1e6;
    state.counters["slowest_us"] = *std::max_element(each.begin(), each.end()) * 1e6;
}
BENCHMARK(BM_AddEditScroll)->Unit(benchmark::kMicrosecond)->ArgNames({"lines", "add0_edit1_scroll2"})
    ->Args({0, 0})->Args({100'000, 0})->Args({1'000'000, 0})
    ->Args({kScreenful, 1})->Args({100'000, 1})->Args({1'000'000, 1})
    ->Args({kScreenful, 2})->Args({100'000, 2})->Args({1'000'000, 2})->MinTime(0.2);

void typeReport(TForm1 *f) {
    f->Edit4->setText(QStringLiteral("SP5ZZZ"));
    f->Edit8->setText(QStringLiteral("1"));
    f->Edit9->setText(QStringLiteral("OK1ABC"));
    f->Edit6->setText(QStringLiteral("2"));
}

// A program whose recovery journal is in a temporary folder and already holds a log
// of the given length, as after the first change of a session.
struct ProgramWithJournal {
    QTemporaryDir dir;
    std::unique_ptr<Program> p;
    recovery::RecoveryRecorder *recorder;

    ProgramWithJournal(qsizetype lines, bool syncToDisk) {
        Persistence persistence{nullptr, dir.filePath(QStringLiteral("recovery")), {}};
        persistence.journal.syncToDisk = syncToDisk;
        p = std::make_unique<Program>(std::move(persistence));
        recorder = &p->program->recovery()->recorder();
        p->f1->log().replaceAll(lines > 0 ? bigLog() : QStringList());
        p->session.setHeaderWritten(true);
        p->session.setLogModified(true);
        recorder->flush();
        QApplication::processEvents();
    }
};

// Adding one report with the recovery journal on, to a log of no lines or of the
// 100,000 of the big log: the journal appends one record either way, so the two take
// the same time. The second argument is 1 when each record is waited for until it is
// on the disk (fdatasync), as the program does, and 0 when not: the difference is the
// share of the waiting. The compactions that fall into the run are in the time.
void BM_AddReportWithRecovery(benchmark::State &state) {
    ProgramWithJournal setup(state.range(0), state.range(1) != 0);
    TForm1 *f = setup.p->f1;
    for (auto _ : state) {
        typeReport(f);
        f->Button4Click();
        if (!setup.recorder->flush()) {
            state.SkipWithError("the journal could not be written");
            return;
        }
    }
    state.counters["lines"] = double(f->ListBox1->count());
}
BENCHMARK(BM_AddReportWithRecovery)->Unit(benchmark::kMicrosecond)->ArgNames({"lines", "sync"})
    ->Args({0, 1})->Args({kReports, 1})->Args({0, 0})->Args({kReports, 0});

// Writing the whole log into the journal as one snapshot: what the first change after
// a save costs (after a load, the journal names the loaded file instead), and each compaction, which comes once the records appended
// since the last snapshot have grown to the snapshot's size (at 100,000 lines, after
// some 70,000 reports). With and without waiting for the disk.
void BM_RecoverySnapshot(benchmark::State &state) {
    QTemporaryDir dir;
    recovery::JournalOptions options;
    options.syncToDisk = state.range(1) != 0;
    recovery::RecoveryJournal journal(dir.filePath(QStringLiteral("log.journal")), options);
    const QStringList lines = state.range(0) > 0 ? bigLog() : QStringList();
    const recovery::JournalFields fields{true, true, QStringLiteral("SP9-1234")};
    for (auto _ : state) {
        if (!journal.rewrite(1, fields, lines)) {
            state.SkipWithError("the journal could not be written");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(journal.path()).size());
}
BENCHMARK(BM_RecoverySnapshot)->Unit(benchmark::kMillisecond)->ArgNames({"lines", "sync"})
    ->Args({kReports, 1})->Args({kReports, 0});


// ---- Side by side with the system: each iteration times the plain system calls on the
// same bytes and then the program's own way, and the medians' ratio is reported. ----

constexpr int kMillion = 1'000'000;

const QStringList &logOf(int reports) {
    static std::map<int, QStringList> logs;
    auto [at, fresh] = logs.try_emplace(reports);
    if (fresh) {
        at->second = {QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
        at->second.reserve(reports + 2);
        for (int i = 0; i < reports; ++i)
            at->second << composeQsoLine(reportNumber(i));
    }
    return at->second;
}

QString fileOf(int reports) {
    static std::map<int, QString> files;
    auto [at, fresh] = files.try_emplace(reports);
    if (fresh) {
        at->second = folder().filePath(QStringLiteral("log-%1.cbr").arg(reports));
        writeLogFile(at->second, logOf(reports));
    }
    return at->second;
}

// A log whose every report has two calls of its own, as a real log mostly has: each
// line a key of its own for the duplicate check.
QString distinctFileOf(int reports) {
    static std::map<int, QString> files;
    auto [at, fresh] = files.try_emplace(reports);
    if (fresh) {
        auto callOf = [](int n) {
            QString letters;
            for (int k = 0; k < 4; ++k, n /= 26)
                letters += QChar(u'A' + n % 26);
            return QStringLiteral("SP%1").arg(n % 10) + letters;
        };
        QStringList lines{QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("CALLSIGN: SP9-1234")};
        lines.reserve(reports + 2);
        for (int i = 0; i < reports; ++i) {
            Report r = reportNumber(i);
            r.call1.call = callOf(2 * i);
            r.call2.call = callOf(2 * i + 1);
            lines << composeQsoLine(r);
        }
        at->second = folder().filePath(QStringLiteral("distinct-%1.cbr").arg(reports));
        writeLogFile(at->second, lines);
    }
    return at->second;
}

void report(benchmark::State &state, const std::vector<double> &raw, const std::vector<double> &ours) {
    std::vector<double> ratios;
    for (size_t i = 0; i < raw.size(); ++i)
        ratios.push_back(ours[i] / raw[i]);
    state.counters["system_ms"] = median(raw) * 1e3;
    state.counters["ours_ms"] = median(ours) * 1e3;
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

// Loading through the window (open, read, split, show, check) against the floor of
// reading those bytes on this machine, measured two ways at both sizes, each in memory
// fresh from the system every iteration: read() into plain memory (ratio) and into
// memory asked for large pages (ratio_to_large_pages). The page faults of each, per
// read, show that neither floor reuses memory already touched.
void BM_LoadVsRead(benchmark::State &state) {
    const int reports = int(state.range(0));
    const QString file = fileOf(reports);
    Program p;
    std::vector<double> raw, rawLarge, ours;
    std::vector<double> rawFaults, rawLargeFaults, ourFaults;
    const auto faultsOf = [](std::vector<double> &faults, auto &&f) {
        const long before = pageFaults();
        const double seconds = secondsOf(f);
        faults.push_back(double(pageFaults() - before));
        return seconds;
    };
    for (auto _ : state) {
        raw.push_back(faultsOf(rawFaults, [&] { rawRead(file, false); }));
        rawLarge.push_back(faultsOf(rawLargeFaults, [&] { rawRead(file, true); }));
        ours.push_back(faultsOf(ourFaults, [&] {
            p.dialogs.clear();
            p.dialogs.chooseFile(file);
            p.f1->Button6Click();
            QApplication::processEvents();
        }));
        state.SetIterationTime(ours.back());
    }
    if (p.f1->ListBox1->count() != reports + 2)
        state.SkipWithError("load gave the wrong number of lines");
    report(state, raw, ours);
    std::vector<double> toLarge;
    for (size_t i = 0; i < ours.size(); ++i)
        toLarge.push_back(ours[i] / rawLarge[i]);
    state.counters["system_large_pages_ms"] = median(rawLarge) * 1e3;
    state.counters["ratio_to_large_pages"] = median(toLarge);
    state.counters["system_faults"] = median(rawFaults);
    state.counters["system_large_pages_faults"] = median(rawLargeFaults);
    state.counters["ours_faults"] = median(ourFaults);
}
BENCHMARK(BM_LoadVsRead)->ArgName("lines")->Arg(kReports)->Arg(kMillion)->Iterations(7)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// Saving through the window (safe save: temporary file, fsync, rename, folder sync)
// against write() and fdatasync() of the same bytes.
void BM_SaveVsWrite(benchmark::State &state) {
    const int reports = int(state.range(0));
    Program p;
    p.dialogs.chooseFile(fileOf(reports));
    p.f1->Button6Click();
    p.session.setHeaderWritten(true);
    const QString target = folder().filePath(QStringLiteral("saved-%1.cbr").arg(reports));
    const QByteArray bytes = [&] {
        QFile f(fileOf(reports));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString plain = folder().filePath(QStringLiteral("plain.cbr"));
    std::vector<double> raw, ours;
    for (auto _ : state) {
        raw.push_back(secondsOf([&] { rawWriteSync(plain, bytes); }));
        ours.push_back(secondsOf([&] {
            p.dialogs.clear();
            p.dialogs.chooseFile(target);
            p.dialogs.answer(Answer::Yes);  // the marked lines: save anyway
            p.dialogs.answer(Answer::Yes);  // the file exists: overwrite
            p.f1->Button2Click();
        }));
        state.SetIterationTime(ours.back());
    }
    if (QFileInfo(target).size() != bytes.size())
        state.SkipWithError("the save gave another size");
    report(state, raw, ours);
}
BENCHMARK(BM_SaveVsWrite)->ArgName("lines")->Arg(kReports)->Arg(kMillion)->Iterations(7)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak memory of a load into a fresh window, and of a reload over a loaded log,
// against the file's size; each in a process of its own. The third argument loads a
// log whose reports all have calls of their own.
void BM_LoadPeakOverFile(benchmark::State &state) {
    const int reports = int(state.range(0));
    const QString file = state.range(2) ? distinctFileOf(reports) : fileOf(reports);
    std::vector<double> ratios;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--load-peak"), file, QString::number(reports + 2),
                     QString::number(state.range(1))});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        ratios.push_back(child.readAllStandardOutput().trimmed().toDouble() /
                         (QFileInfo(file).size() / 1024.0));
    }
    state.counters["peak_over_file"] = median(ratios);
    state.counters["spread"] = spread(ratios);
}
BENCHMARK(BM_LoadPeakOverFile)->ArgNames({"lines", "reload", "distinct_calls"})->Args({kReports, 0, 0})
    ->Args({kMillion, 0, 0})->Args({kMillion, 1, 0})->Args({kReports, 0, 1})->Args({kMillion, 0, 1})
    ->Iterations(3)->Unit(benchmark::kMillisecond);

// Start-up to the first paint, each in a fresh process, the time the child's own from
// main(): a minimal Qt window with one label; the main window's own widgets rebuilt as
// plain Qt widgets (the same kinds, places, texts and fonts, none of Ondalog's code);
// and Ondalog's main window with the hidden header dialog. The first two ratios part
// what a window of those widgets costs Qt from what Ondalog adds to it.
void BM_StartupVsLabel(benchmark::State &state) {
    auto run = [](QStringList arguments) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return -1.0;
        return child.readAllStandardOutput().trimmed().toDouble();
    };
    const QString description = folder().filePath(QStringLiteral("main-window.json"));
    if (run({QStringLiteral("--describe-window"), description}) < 0) {
        state.SkipWithError("the window could not be described");
        return;
    }
    std::vector<double> label, plain, ours;
    for (auto _ : state) {
        label.push_back(run({QStringLiteral("--start-label")}));
        plain.push_back(run({QStringLiteral("--start-plain"), description}));
        ours.push_back(run({QStringLiteral("--start-window")}));
        if (label.back() <= 0 || plain.back() <= 0 || ours.back() <= 0) {
            state.SkipWithError("a start-up process failed");
            return;
        }
    }
    report(state, label, ours);
    std::vector<double> plainOverLabel, oursOverPlain;
    for (size_t i = 0; i < label.size(); ++i) {
        plainOverLabel.push_back(plain[i] / label[i]);
        oursOverPlain.push_back(ours[i] / plain[i]);
    }
    state.counters["plain_widgets_ms"] = median(plain) * 1e3;
    state.counters["plain_over_label"] = median(plainOverLabel);
    state.counters["ours_over_plain"] = median(oursOverPlain);
    state.counters["ours_over_plain_min"] = *std::min_element(oursOverPlain.begin(), oursOverPlain.end());
    state.counters["ours_over_plain_max"] = *std::max_element(oursOverPlain.begin(), oursOverPlain.end());
}
BENCHMARK(BM_StartupVsLabel)->Iterations(9)->Unit(benchmark::kMillisecond);

// The first report after a load, with the recovery journal on, beside an ordinary add
// (the median of five more in the same window). The first writes no copy of the log: the
// journal names the loaded file and takes in its bytes on another thread; the adds
// are timed once it has (file_copied_ms after the first report), as a listener's next
// report comes, so that the ratio shows what the first costs more, at any length.
void BM_FirstReportAfterLoad(benchmark::State &state) {
    const int reports = int(state.range(0));
    std::vector<double> loads, firsts, copies, ordinary, ratios;
    const auto addReport = [](ProgramWithJournal &setup) {
        return secondsOf([&] {
            typeReport(setup.p->f1);
            setup.p->f1->Button4Click();
            setup.recorder->flush();
        });
    };
    for (auto _ : state) {
        ProgramWithJournal setup(0, true);
        TForm1 *f = setup.p->f1;
        setup.p->session.setLogModified(false);  // as in a program just started
        setup.recorder->flush();
        loads.push_back(secondsOf([&] {
            setup.p->dialogs.chooseFile(fileOf(reports));
            f->Button6Click();
            QApplication::processEvents();
        }));
        firsts.push_back(addReport(setup));
        state.SetIterationTime(firsts.back());
        copies.push_back(secondsOf([&] {
            while (setup.recorder->journalNamesLoadedFile())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }));
        std::vector<double> adds;
        for (int i = 0; i < 5; ++i)
            adds.push_back(addReport(setup));
        ordinary.push_back(median(adds));
        ratios.push_back(firsts.back() / ordinary.back());
    }
    state.counters["load_ms"] = median(loads) * 1e3;
    state.counters["first_report_ms"] = median(firsts) * 1e3;
    state.counters["ordinary_add_ms"] = median(ordinary) * 1e3;
    state.counters["first_over_ordinary"] = median(ratios);
    state.counters["file_copied_ms"] = median(copies) * 1e3;
}
BENCHMARK(BM_FirstReportAfterLoad)->ArgName("lines")->Arg(kReports)->Arg(kMillion)->Iterations(5)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// One key typed in Call 1 to the offers painted, with the published call list where it
// is installed (else our small one): the field's text, the search, the offers' list and
// the window's repainting, keys of a miscopied call typed one by one and then taken
// back, so that every length of the text is met.
void BM_KeyInCallToOffersPainted(benchmark::State &state) {
    const QString installed = installedCallDataFolder();
    const QString folder = QFileInfo::exists(installed + QStringLiteral("/MASTER.SCP"))
                               ? installed
                               : QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);
    Program p;
    p.f1->setCallData(std::make_shared<const CallData>(readCallData({{}, folder})));
    p.f1->ComboBox2->setItemIndex(1);  // CW
    focusTo(p.f1->Edit4);
    QApplication::processEvents();
    const QByteArray typed = "SP9XZYAD6F";
    qsizetype at = 0;
    qsizetype offered = 0;
    for (auto _ : state) {
        if (at < typed.size())
            QTest::keyClick(p.f1->Edit4, typed[at]);
        else
            QTest::keyClick(p.f1->Edit4, Qt::Key_Backspace);
        at = (at + 1) % (2 * typed.size());
        QApplication::processEvents();
        offered += p.f1->call1Help()->offered().size();
    }
    state.SetLabel(folder.toStdString());
    state.counters["offered"] = benchmark::Counter(double(offered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyInCallToOffersPainted)->Unit(benchmark::kMillisecond);

QElapsedTimer &sinceMain();

// Start-up to the first paint without and with the call list and the country file
// (Debian's where installed, else our small ones), each in a fresh process: the
// files are read on a thread of their own once the window has been painted, so the
// first paint costs the same with them (with_over_without); ready_ms is when the call
// help can answer.
void BM_StartupWithCallData(benchmark::State &state) {
    const QString installed = installedCallDataFolder();
    const QString folder = QFileInfo::exists(installed + QStringLiteral("/MASTER.SCP"))
                               ? installed
                               : QStringLiteral(ONDALOG_CALL_DATA_FIXTURES);
    auto run = [](const QStringList &arguments) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return QList<double>();
        QList<double> times;
        for (const QByteArray &time : child.readAllStandardOutput().trimmed().split(' '))
            times << time.toDouble();
        return times;
    };
    std::vector<double> without, with, ready, ratios;
    for (auto _ : state) {
        const QList<double> plain = run({QStringLiteral("--start-window")});
        const QList<double> read = run({QStringLiteral("--start-window-with-call-data"), folder});
        if (plain.size() != 1 || read.size() != 2) {
            state.SkipWithError("a start-up process failed");
            return;
        }
        without.push_back(plain[0]);
        with.push_back(read[0]);
        ready.push_back(read[1]);
        ratios.push_back(read[0] / plain[0]);
    }
    state.SetLabel(folder.toStdString());
    state.counters["without_ms"] = median(without) * 1e3;
    state.counters["with_ms"] = median(with) * 1e3;
    state.counters["with_over_without"] = median(ratios);
    state.counters["ready_ms"] = median(ready) * 1e3;
}
BENCHMARK(BM_StartupWithCallData)->Iterations(9)->Unit(benchmark::kMillisecond);

QElapsedTimer &sinceMain() {
    static QElapsedTimer timer;
    return timer;
}

// Shows the widget and returns once it has been painted.
void showUntilPainted(QWidget *w) {
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    } filter;
    w->installEventFilter(&filter);
    w->show();
    while (!filter.seen)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    w->removeEventFilter(&filter);
}

int startLabel() {
    QLabel label(QStringLiteral("Ondalog"));
    showUntilPainted(&label);
    std::printf("%f\n", sinceMain().nsecsElapsed() / 1e9);
    return 0;
}

int startWindow() {
    // As the program starts, with scripted dialogs and test folders.
    QStandardPaths::setTestModeEnabled(true);
    ScriptedDialogs dialogs;
    Ondalog program(dialogs, {});
    showUntilPainted(program.Form1);
    std::printf("%f\n", sinceMain().nsecsElapsed() / 1e9);
    return 0;
}

// As startWindow, reading the call list and the country file from folder as the
// program reads the installed ones: prints the time of the first paint, then the time
// at which the call help could answer.
int startWindowWithCallData(const QString &folder) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir user;
    ScriptedDialogs dialogs;
    Persistence persistence;
    persistence.callData = {user.path(), folder};
    Ondalog program(dialogs, persistence);
    showUntilPainted(program.Form1);
    const double painted = sinceMain().nsecsElapsed() / 1e9;
    while (!program.Form1->callData())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    const double ready = sinceMain().nsecsElapsed() / 1e9;
    std::printf("%f %f\n", painted, ready);
    return program.Form1->callData()->calls && program.Form1->callData()->countries ? 0 : 1;
}

int describeWindow(const QString &path) {
    QStandardPaths::setTestModeEnabled(true);
    ScriptedDialogs dialogs;
    Ondalog program(dialogs, {});
    showUntilPainted(program.Form1);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(QJsonDocument(bench::describeWindow(*program.Form1)).toJson());
    std::printf("1\n");
    return 0;
}

int startPlain(const QString &path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const std::unique_ptr<QWidget> window = bench::buildPlainWindow(QJsonDocument::fromJson(in.readAll()).object());
    showUntilPainted(window.get());
    std::printf("%f\n", sinceMain().nsecsElapsed() / 1e9);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    sinceMain().start();
    takeLargeBlocksFromTheSystem();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == "--load-peak")
        return measureLoadPeak(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::atoi(argv[3]) : kReports + 2,
                               argc > 4 && std::string(argv[4]) == "1");
    if (argc == 5 && std::string(argv[1]) == "--adif-peak")
        return measureAdifPeak(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               std::string(argv[4]) == "1");
    if (argc == 2 && std::string(argv[1]) == "--start-label")
        return startLabel();
    if (argc == 2 && std::string(argv[1]) == "--start-window")
        return startWindow();
    if (argc == 3 && std::string(argv[1]) == "--start-window-with-call-data")
        return startWindowWithCallData(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--describe-window")
        return describeWindow(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--start-plain")
        return startPlain(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
