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

// The start of a snapshot of file lines: kind, time, empty fields, the count.
QByteArray fileLinesSnapshotStart(quint32 count) {
    QByteArray content;
    content.append(char(3));
    content.append(QByteArray(8, '\0'));
    content.append(char(0));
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
};

class FileLinesSnapshot : public ::testing::TestWithParam<FileLinesCase> {};

// A snapshot of file lines gives its lines only when the body is exactly that many
// lines each ending in CR LF; an intact record of any other shape is refused.
TEST_P(FileLinesSnapshot, GivesItsLinesOrNothing) {
    const FileLinesCase &c = GetParam();
    const std::optional<ReplayedLog> log =
        replayJournal(journalHeader() + framed(fileLinesSnapshotStart(c.count) + c.body));
    ASSERT_EQ(log.has_value(), c.lines.has_value());
    if (log) {
        EXPECT_EQ(log->lines, *c.lines);
    }
}

const FileLinesCase kFileLinesCases[] = {
    {"no lines", 0, "", QStringList()},
    {"lines in the code page", 3, "START-OF-LOG: 2.0\r\n\r\nNAME: \xa3ukasz \xaf\xf3\xb3\xe6\r\n",
     QStringList{"START-OF-LOG: 2.0", "", QString::fromUtf8("NAME: Łukasz Żółć")}},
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

TEST(JournalFormatTest, Crc32IsTheStandardOne) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("56789", crc32("1234")), 0xCBF43926u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(crc32(""), 0u);
}

}  // namespace
}  // namespace ondalog::recovery
