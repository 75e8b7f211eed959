// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the recovery journal: replay gives back every line exactly, and a
// record cut short or damaged is ignored with everything after it.
#include "log_model/log_model.h"
#include "recovery/journal_format.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace ondalog::recovery {
namespace {

QString loneSurrogate() {
    QString s = QStringLiteral("QSO: half ");
    s.append(QChar(0xD83D));
    return s + QStringLiteral(" pair");
}

// A journal written as the recorder writes it: a snapshot, then one change record per
// action. Keeps the log after every record, to compare with a replay of a prefix.
struct JournalUnderTest {
    LogModel model;
    ChangeRecordBuilder pending;
    JournalFields fields;
    QByteArray bytes = journalHeader();
    QList<qsizetype> recordEnds;      // where each record ends
    QList<QStringList> logAfter;      // the log after each record
    QList<JournalFields> fieldsAfter;

    JournalUnderTest() {
        QObject::connect(&model, &LogModel::rowsReplaced, [this](qsizetype f, qsizetype r, qsizetype i) {
            pending.addRows(f, r, model.lines(f, i));
        });
    }
    void snapshot() {
        pending.clear();
        add(snapshotRecord(1000 + recordEnds.size(), fields, model.lines()));
    }
    void action() { add(pending.take(1000 + recordEnds.size(), fields)); }
    void add(const QByteArray &record) {
        bytes += record;
        recordEnds << bytes.size();
        logAfter << model.lines();
        fieldsAfter << fields;
    }
};

// A log with the kinds of lines a journal must carry unchanged.
void buildVariedLog(JournalUnderTest &j) {
    j.model.appendLines({QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("NAME: Łukasz Żółć")});
    j.snapshot();
    j.fields = {true, true, QStringLiteral("SP9-1234")};
    j.model.append(QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP5ZZZ 59 1 OK1ABC 59 2"));
    j.action();
    j.model.append(QString());  // an empty line
    j.model.append(QStringLiteral("line\nwith LF and \r CR and \x1a and NUL:") + QChar(0));
    j.action();
    j.model.append(QStringLiteral("not in the code page: 日本 € ✓ 😀"));
    j.model.append(loneSurrogate());
    j.model.append(QChar(0xFEFF) + QStringLiteral("starts with a byte order mark"));
    j.action();
    j.model.insertLine(1, QStringLiteral("CALLSIGN: SP9-1234"));
    j.model.replaceLine(3, QStringLiteral("QSO: 14000 PH 2003-04-05 1501 SP5ZZZ 59 1 OK1ABC 59 2"));
    j.model.removeLine(4);
    j.action();
    j.fields.swlCall = QStringLiteral("SQ9ĄĘ");
    j.action();  // fields only
    j.fields.file = {QStringLiteral("/home/łukasz/logi/sq9ąę.cbr"), {4321, 1700000000123}};
    j.action();  // saved to a file, then changed
    j.model.replaceRows(0, 3, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")});
    j.action();
}

TEST(JournalFormatTest, ReplayGivesBackEveryLineAndField) {
    JournalUnderTest j;
    buildVariedLog(j);
    const std::optional<ReplayedLog> log = replayJournal(j.bytes);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lines, j.model.lines());
    EXPECT_EQ(log->fields, j.fields);
    EXPECT_EQ(log->lastChangeMs, 1000 + j.recordEnds.size() - 1);
    EXPECT_EQ(log->intactBytes, j.bytes.size());
    EXPECT_TRUE(log->lines.contains(loneSurrogate()));
    EXPECT_TRUE(log->lines.contains(QChar(0xFEFF) + QStringLiteral("starts with a byte order mark")));
}

// Cut anywhere, as a crash may leave the file: the log after the last whole record.
TEST(JournalFormatTest, ACutJournalGivesTheLogOfItsLastWholeRecord) {
    JournalUnderTest j;
    buildVariedLog(j);
    for (qsizetype cut = 0; cut <= j.bytes.size(); ++cut) {
        const std::optional<ReplayedLog> log = replayJournal(QByteArrayView(j.bytes).first(cut));
        qsizetype whole = 0;
        while (whole < j.recordEnds.size() && j.recordEnds[whole] <= cut)
            ++whole;
        if (whole == 0) {
            EXPECT_FALSE(log) << "cut at " << cut;
            continue;
        }
        ASSERT_TRUE(log) << "cut at " << cut;
        EXPECT_EQ(log->lines, j.logAfter[whole - 1]) << "cut at " << cut;
        EXPECT_EQ(log->fields, j.fieldsAfter[whole - 1]) << "cut at " << cut;
        EXPECT_EQ(log->intactBytes, j.recordEnds[whole - 1]);
    }
}

// A damaged byte anywhere in a record: that record and all after it are ignored.
TEST(JournalFormatTest, ADamagedRecordEndsTheReplay) {
    JournalUnderTest j;
    buildVariedLog(j);
    for (qsizetype record = 1; record < j.recordEnds.size(); ++record) {
        for (qsizetype at = j.recordEnds[record - 1]; at < j.recordEnds[record]; ++at) {
            QByteArray damaged = j.bytes;
            damaged[at] = char(damaged[at] ^ 0x10);
            const std::optional<ReplayedLog> log = replayJournal(damaged);
            ASSERT_TRUE(log);
            EXPECT_EQ(log->lines, j.logAfter[record - 1]) << "byte " << at;
        }
    }
}

// A record whose content is intact but does not fit the log is not applied in part.
TEST(JournalFormatTest, ARecordThatDoesNotFitTheLogIsNotAppliedInPart) {
    JournalUnderTest j;
    j.model.appendLines({QStringLiteral("a"), QStringLiteral("b")});
    j.snapshot();
    j.pending.addRows(2, 0, {QStringLiteral("c")});   // fits
    j.pending.addRows(1, 5, {});                       // removes more than there is
    j.bytes += j.pending.take(2000, j.fields);
    const std::optional<ReplayedLog> log = replayJournal(j.bytes);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lines, QStringList({"a", "b"}));
    EXPECT_EQ(log->intactBytes, j.recordEnds[0]);
}

TEST(JournalFormatTest, ANonJournalOrAJournalWithoutSnapshotGivesNothing) {
    EXPECT_FALSE(replayJournal(QByteArray()));
    EXPECT_FALSE(replayJournal(journalHeader()));
    EXPECT_FALSE(replayJournal(QByteArray("START-OF-LOG: 2.0\r\nEND-OF-LOG:\r\n")));
    ChangeRecordBuilder change;
    change.addRows(0, 0, {QStringLiteral("a")});
    EXPECT_FALSE(replayJournal(journalHeader() + change.take(1, {})));
    QByteArray otherVersion = journalHeader() + snapshotRecord(1, {}, {QStringLiteral("a")});
    otherVersion[16] = 2;
    EXPECT_FALSE(replayJournal(otherVersion));
}

// A damaged count cannot make the replay reserve memory the record could not hold.
TEST(JournalFormatTest, AHugeCountInAnIntactRecordIsRefused) {
    QByteArray content;
    content.append(char(1));                 // snapshot
    content.append(QByteArray(8, '\0'));     // time
    content.append(char(0));                 // fields
    content.append(QByteArray(4, '\0'));     // empty SWL call
    content.append(QByteArray("\xff\xff\xff\x7f", 4));  // two thousand million lines
    QByteArray record(8, '\0');
    qToLittleEndian(quint32(content.size()), record.data());
    qToLittleEndian(crc32(content), record.data() + 4);
    EXPECT_FALSE(replayJournal(journalHeader() + record + content));
}

// A record framed as the journal frames it, around any content.
QByteArray framed(const QByteArray &content) {
    QByteArray record(8, '\0');
    qToLittleEndian(quint32(content.size()), record.data());
    qToLittleEndian(crc32(content), record.data() + 4);
    return record + content;
}

// The start of a snapshot of file lines: kind, time, fields (empty but for their
// bits), the count.
QByteArray fileLinesSnapshotStart(quint32 count, quint8 bits = 0) {
    QByteArray content;
    content.append(char(3));
    content.append(QByteArray(8, '\0'));
    content.append(char(bits));
    content.append(QByteArray(4, '\0'));
    char n[4];
    qToLittleEndian(count, n);
    content.append(n, 4);
    return content;
}

struct FileLinesCase {
    const char *name;
    quint32 count;
    QByteArray body;
    std::optional<QStringList> lines;  // nothing: the record is refused
    quint8 bits = 0;
    TextEncoding encoding = TextEncoding::Windows1250;
};

class FileLinesSnapshot : public ::testing::TestWithParam<FileLinesCase> {};

// A snapshot of file lines gives its lines only when the body is exactly that many
// lines each ending in CR LF; an intact record of any other shape is refused.
TEST_P(FileLinesSnapshot, GivesItsLinesOrNothing) {
    const FileLinesCase &c = GetParam();
    const std::optional<ReplayedLog> log =
        replayJournal(journalHeader() + framed(fileLinesSnapshotStart(c.count, c.bits) + c.body));
    ASSERT_EQ(log.has_value(), c.lines.has_value());
    if (log) {
        EXPECT_EQ(log->lines, *c.lines);
        EXPECT_EQ(log->encoding, c.encoding);
    }
}

const FileLinesCase kFileLinesCases[] = {
    {"no lines", 0, "", QStringList()},
    {"lines in the code page", 3, "START-OF-LOG: 2.0\r\n\r\nNAME: \xa3ukasz \xaf\xf3\xb3\xe6\r\n",
     QStringList{"START-OF-LOG: 2.0", "", QString::fromUtf8("NAME: Łukasz Żółć")}},
    {"lines in UTF-8", 2, "START-OF-LOG: 3.0\r\nNAME: \xc5\x81ukasz \xe2\x9c\x93\r\n",
     QStringList{"START-OF-LOG: 3.0", QString::fromUtf8("NAME: Łukasz ✓")}, 4, TextEncoding::Utf8},
    {"lines in UTF-8 without the mark", 1, "NAME: \xc5\x81\r\n",
     QStringList{QString::fromUtf8("NAME: Ĺ\xc2\x81")}},
    {"one line fewer than counted", 2, "a\r\n", std::nullopt},
    {"one line more than counted", 1, "a\r\nb\r\n", std::nullopt},
    {"last line without its line end", 2, "a\r\nb", std::nullopt},
    {"LF without CR", 1, "a\n", std::nullopt},
    {"bytes after the last line", 1, "a\r\nb", std::nullopt},
    {"a count past what the body could hold", 0x7fffffff, "a\r\n", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(JournalFormat, FileLinesSnapshot, ::testing::ValuesIn(kFileLinesCases),
                         [](const auto &info) { return testName(info.param.name); });

// A log edited in the middle no longer stands in file order in its buffer; its snapshot
// is still the same bytes as of the same lines in order, and gives them back.
TEST(JournalFormatTest, ASnapshotOfAnEditedLogIsTheSnapshotOfItsLines) {
    LogModel model;
    model.appendLines({QStringLiteral("START-OF-LOG: 2.0"), QStringLiteral("NAME: Łukasz"),
                       QStringLiteral("QSO: 1"), QStringLiteral("QSO: 2")});
    model.replaceLine(1, QStringLiteral("NAME: Żaneta"));
    model.insertLine(3, QStringLiteral("QSO: 1a"));
    const JournalFields fields{true, true, QStringLiteral("SP9-1234")};
    LogBytes inOrder;
    for (const QString &line : model.lines())
        inOrder.append(line);
    ASSERT_TRUE(inOrder.inOrderBytes().data());
    ASSERT_FALSE(model.storage().inOrderBytes().data());
    const QByteArray record = SnapshotRecord(7, fields, model.storage()).joined();
    EXPECT_EQ(record, SnapshotRecord(7, fields, inOrder).joined());
    const std::optional<ReplayedLog> log = replayJournal(journalHeader() + record);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lines, model.lines());
    EXPECT_EQ(log->fields, fields);
}

// A journal that starts from a loaded file: the record naming the file, or the one
// holding its bytes, then a change. The file's log comes from the bytes held when they
// give that very log, or else from the file read again; failing both, the journal gives
// no lines, names the file it lost, and gives the line the change added.
enum class LogFrom { HeldBytes, File, Nowhere };

struct LoadedFileCase {
    const char *name;
    std::optional<QByteArray> held;       // nothing: the record names the file only
    std::optional<QByteArray> fileGives;  // what reading the file again gives; nothing: it cannot
    LogFrom from;
};

const QByteArray kLoadedContent = "START-OF-LOG: 2.0\r\nNAME: \xa3ukasz\r\nQSO: 1\r\nEND-OF-LOG:\r\n";

class LoadedFileJournal : public ::testing::TestWithParam<LoadedFileCase> {};

TEST_P(LoadedFileJournal, GivesTheFilesLogOrNamesTheFileLost) {
    const LoadedFileCase &c = GetParam();
    const LoadedFile file{QStringLiteral("/logs/sp9-1234.cbr"), {kLoadedContent.size(), 7},
                          *fingerprintOf(LogBytes::fromFileContent(kLoadedContent))};
    const JournalFields fields{true, false, QStringLiteral("SP9-1234")};
    QByteArray journal = journalHeader();
    journal += c.held ? framed(loadedFileContentHead(1000, fields, file) + *c.held)
                      : loadedFileRecord(1000, fields, file);
    ChangeRecordBuilder change;
    change.addRows(3, 0, {QStringLiteral("QSO: 2")});
    journal += change.take(2000, fields);
    int reads = 0;
    const std::optional<ReplayedLog> log = replayJournal(journal, [&](const LoadedFile &named) {
        ++reads;
        EXPECT_EQ(named, file);
        return c.fileGives ? std::optional(LogBytes::fromFileContent(*c.fileGives)) : std::nullopt;
    });
    ASSERT_TRUE(log);
    EXPECT_EQ(log->intactBytes, journal.size());
    EXPECT_EQ(log->lastChangeMs, 2000);
    EXPECT_EQ(log->fields, fields);
    if (c.from != LogFrom::Nowhere) {
        EXPECT_EQ(log->lines, (QStringList{"START-OF-LOG: 2.0", QString::fromUtf8("NAME: Łukasz"), "QSO: 1", "QSO: 2"}));
        EXPECT_EQ(log->lostFile, QString());
        EXPECT_EQ(log->changedLines, QStringList());
    } else {
        EXPECT_EQ(log->lines, QStringList());
        EXPECT_EQ(log->lostFile, file.path);
        EXPECT_EQ(log->changedLines, QStringList{"QSO: 2"});
    }
    // Bytes held that give the log need no file.
    EXPECT_EQ(reads, c.from == LogFrom::HeldBytes ? 0 : 1);
}

const LoadedFileCase kLoadedFileCases[] = {
    {"named, the file as loaded", std::nullopt, kLoadedContent, LogFrom::File},
    {"named, the file gone or changed", std::nullopt, std::nullopt, LogFrom::Nowhere},
    {"held, the file gone", kLoadedContent, std::nullopt, LogFrom::HeldBytes},
    {"held with LF line ends, the file gone", QByteArray(kLoadedContent).replace("\r\n", "\n"), std::nullopt,
     LogFrom::HeldBytes},
    {"held bytes of another log, the file as loaded", QByteArray("START-OF-LOG: 2.0\r\n"), kLoadedContent,
     LogFrom::File},
    {"held bytes of another log, the file gone", QByteArray("START-OF-LOG: 2.0\r\n"), std::nullopt,
     LogFrom::Nowhere},
    {"held bytes with one byte changed, the file gone", QByteArray(kLoadedContent).replace("QSO: 1", "QSO: 7"),
     std::nullopt, LogFrom::Nowhere},
};

INSTANTIATE_TEST_SUITE_P(JournalFormat, LoadedFileJournal, ::testing::ValuesIn(kLoadedFileCases),
                         [](const auto &info) { return testName(info.param.name); });

// Without a way to read files, a journal that names one cannot give its log; the
// changes after it are still told intact up to a damaged one, and give the lines they
// added.
TEST(JournalFormatTest, AJournalNamingAFileGivesNoLogWithoutTheFile) {
    const LoadedFile file{QStringLiteral("/logs/sp9-1234.cbr"), {10, 7}, {2, 20, 0x1234}};
    QByteArray journal = journalHeader() + loadedFileRecord(1000, {}, file);
    ChangeRecordBuilder change;
    change.addRows(5, 1, {QStringLiteral("QSO: 2")});  // rows the log may not have
    journal += change.take(2000, {});
    const qsizetype intact = journal.size();
    change.addRows(0, 0, {QStringLiteral("QSO: 3")});
    QByteArray damaged = change.take(3000, {});
    damaged[damaged.size() - 1] = 'X';
    journal += damaged;
    const std::optional<ReplayedLog> log = replayJournal(journal);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lostFile, file.path);
    EXPECT_EQ(log->lines, QStringList());
    EXPECT_EQ(log->changedLines, QStringList{"QSO: 2"});
    EXPECT_EQ(log->lastChangeMs, 2000);
    EXPECT_EQ(log->intactBytes, intact);
}

// The changes after a load whose log is lost, each record applied over the lines
// that the one before left: a report added after the loaded lines, a loaded header
// line corrected, a report deleted, a report edited twice. What they leave is the
// lines of their own, in the order of the log; a later snapshot makes the log whole.
TEST(JournalFormatTest, ChangesAfterALostLoadGiveTheLinesTheyLeft) {
    const LoadedFile file{QStringLiteral("/logs/sp9-1234.cbr"), {10, 7}, {1000, 50000, 0x1234}};
    const JournalFields fields{true, false, QStringLiteral("SP9-1234")};
    QByteArray journal = journalHeader() + loadedFileRecord(1000, fields, file);
    ChangeRecordBuilder change;
    struct Rows {
        qsizetype first;
        qsizetype removed;
        QStringList inserted;
    };
    const auto action = [&](qint64 time, std::initializer_list<Rows> rows) {
        for (const Rows &row : rows)
            change.addRows(row.first, row.removed, row.inserted);
        journal += change.take(time, fields);
    };
    action(2000, {{1000, 0, {"QSO: added 1"}}});
    action(3000, {{4, 1, {"NAME: Żółć"}}});
    action(4000, {{1001, 0, {"QSO: added 2"}}, {1002, 0, {"QSO: added 3"}}});
    action(5000, {{1001, 1, {}}});                    // added 2 deleted
    action(6000, {{1001, 1, {"QSO: added 3, edited"}}});
    action(7000, {{500, 2, {}}});                     // two loaded reports deleted
    action(8000, {{0, 0, {"X-NOTE: first"}}});
    std::optional<ReplayedLog> log = replayJournal(journal);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lostFile, file.path);
    EXPECT_EQ(log->lastChangeMs, 8000);
    EXPECT_EQ(log->intactBytes, journal.size());
    EXPECT_EQ(log->changedLines, (QStringList{"X-NOTE: first", QString::fromUtf8("NAME: Żółć"), "QSO: added 1",
                                              "QSO: added 3, edited"}));

    journal += snapshotRecord(9000, fields, {"START-OF-LOG: 2.0"});
    log = replayJournal(journal);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->lostFile, QString());
    EXPECT_EQ(log->changedLines, QStringList());
    EXPECT_EQ(log->lines, QStringList{"START-OF-LOG: 2.0"});
}

// A loaded UTF-8 file stands for its log in UTF-8, whether the journal holds its bytes
// or names it only, so the restored log saves back the bytes it was loaded from.
TEST(JournalFormatTest, ALoadedUtf8FileComesBackInUtf8) {
    const QByteArray content = "START-OF-LOG: 3.0\r\nNAME: Kr\xc3\xbcger\r\nQSO: 1\r\n";
    const LogBytes loaded = LogBytes::fromFileContent(content);
    ASSERT_EQ(loaded.encoding(), TextEncoding::Utf8);
    const LoadedFile file{QStringLiteral("/logs/dl1abc.cbr"), {content.size(), 7}, *fingerprintOf(loaded)};
    for (const bool held : {false, true}) {
        QByteArray journal = journalHeader();
        journal += held ? framed(loadedFileContentHead(1000, {}, file) + content)
                        : loadedFileRecord(1000, {}, file);
        const std::optional<ReplayedLog> log = replayJournal(
            journal, [&](const LoadedFile &) { return std::optional(LogBytes::fromFileContent(content)); });
        ASSERT_TRUE(log) << held;
        EXPECT_EQ(log->encoding, TextEncoding::Utf8) << held;
        EXPECT_EQ(log->lines, (QStringList{"START-OF-LOG: 3.0", QString::fromUtf8("NAME: Krüger"), "QSO: 1"}))
            << held;
    }
}

// A log loaded from a UTF-8 file comes back from its journal in UTF-8, its snapshot and
// the lines typed after it alike, so that it is saved as the killed program would
// have saved it. A log with a line its file cannot hold is snapshot as text.
TEST(JournalFormatTest, AUtf8LogComesBackInUtf8) {
    for (const bool textSnapshot : {false, true}) {
        JournalUnderTest j;
        j.model.replaceAll(LogBytes::fromFileContent(
            "START-OF-LOG: 3.0\r\nNAME: Kr\xc3\xbcger \xe2\x9c\x93\r\nQSO: 1\r\n"));
        ASSERT_EQ(j.model.storage().encoding(), TextEncoding::Utf8);
        if (textSnapshot)
            j.model.append(QStringLiteral("SOAPBOX: a\rb"));
        j.pending.clear();
        j.add(SnapshotRecord(1, j.fields, j.model.storage()).joined());
        j.model.append(QStringLiteral("SOAPBOX: Żółć"));
        j.model.replaceLine(1, QStringLiteral("NAME: Łukasz"));
        j.action();
        const std::optional<ReplayedLog> log = replayJournal(j.bytes);
        ASSERT_TRUE(log);
        EXPECT_EQ(log->encoding, TextEncoding::Utf8) << textSnapshot;
        EXPECT_EQ(log->lines, j.model.lines());
        LogModel restored;
        restored.replaceAll(log->lines, log->encoding);
        for (qsizetype r = 0; r < restored.count(); ++r) {
            if (restored.isWritable(r)) {
                EXPECT_TRUE(restored.lineBytes(r) == j.model.lineBytes(r)) << r;
            }
        }
    }
}

TEST(JournalFormatTest, Crc32IsTheStandardOne) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("56789", crc32("1234")), 0xCBF43926u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(crc32(""), 0u);
}

}  // namespace
}  // namespace ondalog::recovery
