// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of a QSO: line's fields, on the file's bytes (the code page and UTF-8)
// and on the text alike, and the table of columns the composer writes by.
#include "encoding/cp1250.h"
#include "log_format/qso_columns.h"
#include "log_format/qso_line.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace ondalog {
namespace {

using namespace qso_columns;

// One line and what the reader must give for it. Each case is read three times: as text, as UTF-8
// and as Windows-1250.
struct ReaderCase {
    const char *name;
    QString line;
    QStringList fields;  // what the reader gives, in order
    // True once ten fields are found. Nine give false, and so does a full line read with a limit
    // of four.
    bool whole;
    FieldSeparators separators = FieldSeparators::Spaces;
    // The reader stops at this many fields. A limit one above kFieldCount shows that a line has
    // too many: twelve fields give ten by default and eleven with the raised limit.
    int most = kFieldCount;
};

const QString kOwn =
    "QSO:  7000 CW 2024-03-16 1402 SP9XYZ        59       1 OK1ABC        599    123 ";

// The line without Call 1 shows why nine fields are not a whole line: the report 59 has moved up
// to the fifth place, where a call would stand.
const ReaderCase kReaderCases[] = {
    {"Ondalog's own line", kOwn,
     {"7000", "CW", "2024-03-16", "1402", "SP9XYZ", "59", "1", "OK1ABC", "599", "123"}, true},
    {"another program's single spaces",
     "QSO: 7006 CW 2009-05-30 0015 AA1ZZZ 599 2 EF8M 599 34",
     {"7006", "CW", "2009-05-30", "0015", "AA1ZZZ", "599", "2", "EF8M", "599", "34"}, true},
    {"a line cut short", "QSO:  3510 CW 2003-04-05 12", {"3510", "CW", "2003-04-05", "12"}, false},
    {"the tag alone", "QSO:", {}, false},
    {"spaces only", "QSO:      ", {}, false},
    {"no space after the tag", "QSO:7000 CW", {"7000", "CW"}, false},
    {"an own line without Call 1",
     "QSO:  7000 CW 2024-03-16 1402               59       1 OK1ABC        599    123 ",
     {"7000", "CW", "2024-03-16", "1402", "59", "1", "OK1ABC", "599", "123"}, false},
    {"more fields than a report has: the first ten", "QSO: 1 2 3 4 5 6 7 8 9 10 11 12",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, true},
    {"one more asked for tells a line with too many", "QSO: 1 2 3 4 5 6 7 8 9 10 11 12",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, true, FieldSeparators::Spaces,
     kFieldCount + 1},
    {"fewer asked for", kOwn, {"7000", "CW", "2024-03-16", "1402"}, false,
     FieldSeparators::Spaces, 4},
    {"a tab is part of a field to a robot", "QSO: 7006\tCW 2009-05-30",
     {"7006\tCW", "2009-05-30"}, false},
    {"tabs separate for the ADIF export", "QSO: 7006\tCW\t\t2009-05-30 \t0015",
     {"7006", "CW", "2009-05-30", "0015"}, false, FieldSeparators::SpacesAndTabs},
    {"letters outside ASCII",
     "QSO: 7006 CW 2009-05-30 0015 SP9ŁÓDŹ 599 2 ŻÓŁW/P 599 34",
     {"7006", "CW", "2009-05-30", "0015", "SP9ŁÓDŹ", "599", "2", "ŻÓŁW/P", "599", "34"}, true},
    {"a no-break space is no separator", QString::fromUtf8("QSO: 7006 CW SP9\u00a0XYZ"),
     {"7006", "CW", QString::fromUtf8("SP9\u00a0XYZ")}, false},
};

class QsoReaderTest : public ::testing::TestWithParam<ReaderCase> {};

// The caller must name View, since a lambda cannot be matched to std::function by deduction. Line
// owns the characters, and positions are in its units: UTF-16 units for text, bytes for the
// encoded forms.
template <class View, class Line>
void expectFields(const ReaderCase &c, const Line &line, View view,
                  const std::function<QString(View)> &decode) {
    const QsoFieldsOf<View> read(view, c.separators, c.most);
    // A wrong count ends the helper here, because the loop below indexes the expected fields by
    // the reader's count.
    ASSERT_EQ(read.count, c.fields.size());
    EXPECT_EQ(read.whole(), c.whole);
    for (int n = 0; n < read.count; ++n) {
        EXPECT_EQ(decode(read.text(view, n)), c.fields[n]) << "field " << n;
        // A span lies within the line and after the tag.
        EXPECT_GE(read.fields[size_t(n)].at, kTag.end());
        EXPECT_LE(read.fields[size_t(n)].at + read.fields[size_t(n)].length, line.size());
    }
    // Asking for the field just past the last is allowed and gives an empty view, also when the
    // count has reached the limit.
    EXPECT_TRUE(read.text(view, read.count).isEmpty());
}

TEST_P(QsoReaderTest, GivesTheFieldsOfTheTextAndOfItsBytes) {
    const ReaderCase &c = GetParam();
    {
        SCOPED_TRACE("text");
        expectFields<QStringView>(c, c.line, c.line,
                                  [](QStringView v) { return v.toString(); });
    }
    {
        SCOPED_TRACE("UTF-8");
        // Ł, Ó and Ź take two bytes each here, so SP9ŁÓDŹ is 7 characters but 10 bytes. Spans may
        // therefore differ from the text's, and only decoded fields are compared. A no-break space
        // becomes the bytes C2 A0, and neither may split a field.
        const QByteArray bytes = c.line.toUtf8();
        expectFields<QByteArrayView>(c, bytes, bytes,
                                     [](QByteArrayView v) { return QString::fromUtf8(v); });
    }
    {
        SCOPED_TRACE("Windows-1250");
        QByteArray bytes;
        // A case with a character that the code page lacks fails here, before its bytes are read.
        ASSERT_TRUE(cp1250::encodeAppend(c.line, bytes));
        expectFields<QByteArrayView>(c, bytes, bytes, [](QByteArrayView v) { return cp1250::decode(v); });
        // In the code page a letter is one byte: the spans are the text's own.
        const QsoFieldsOf<QStringView> text(c.line, c.separators, c.most);
        const QsoFieldsOf<QByteArrayView> codePage(bytes, c.separators, c.most);
        for (int n = 0; n < text.count; ++n) {
            EXPECT_EQ(codePage.fields[size_t(n)].at, text.fields[size_t(n)].at);
            EXPECT_EQ(codePage.fields[size_t(n)].length, text.fields[size_t(n)].length);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, QsoReaderTest, ::testing::ValuesIn(kReaderCases),
                         [](const auto &info) {
                             std::string name;
                             // GoogleTest does not take spaces or punctuation in a test name, so
                             // "Ondalog's own line" becomes Ondalog_s_own_line. Names must still
                             // differ after this. The cast matters because isalnum is undefined
                             // for a negative char.
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(uchar(*c)) ? *c : '_';
                             return name;
                         });

HeardStation station(const char *call, const char *report, const char *serial) {
    return {QString::fromUtf8(call), QString::fromLatin1(report), QString::fromLatin1(serial)};
}

// The composer writes every field where the table says; the widest texts fill their
// columns to the last.
TEST(QsoColumns, TheComposerWritesEachFieldInItsColumns) {
    Report r;
    r.band = 3;
    r.mode = Mode::SSB;
    r.date = "2024-03-16";
    r.time = "14:02";
    // The call has 13 characters and its column 14, so one space still parts it from the report.
    // The report of 4 and the serial of 6 fill their columns completely.
    r.call1 = station("SP9ŁÓDŹ/MM123", "5999", "123456");
    r.call2 = station("OK1ABC/P", "599", "17");
    const QString line = composeQsoLine(r);
    EXPECT_EQ(line.size(), kWidth);
    EXPECT_EQ(columnOf(QStringView(line), kTag), u"QSO:");
    EXPECT_EQ(columnOf(QStringView(line), kFrequency), u"14000 ");
    EXPECT_EQ(columnOf(QStringView(line), kFrequencyReadBack), u"14");
    EXPECT_EQ(columnOf(QStringView(line), kMode), u"PH");
    EXPECT_EQ(columnOf(QStringView(line), kDate), u"2024-03-16");
    EXPECT_EQ(columnOf(QStringView(line), kTime), u"1402");
    // The hour and the minutes are columns inside the time's own: 1402 gives 14 and 02, the colon
    // of the report's time having been dropped.
    EXPECT_EQ(columnOf(QStringView(line), kHour), u"14");
    EXPECT_EQ(columnOf(QStringView(line), kMinutes), u"02");
    EXPECT_EQ(columnOf(QStringView(line), kCall1), QString("SP9ŁÓDŹ/MM123 "));
    EXPECT_EQ(columnOf(QStringView(line), kReport1), u"5999");
    EXPECT_EQ(columnOf(QStringView(line), kSerial1), u"123456");
    EXPECT_EQ(columnOf(QStringView(line), kCall2), u"OK1ABC/P      ");
    EXPECT_EQ(columnOf(QStringView(line), kReport2), u"599 ");
    // Serials are padded on the left, calls and reports on the right.
    EXPECT_EQ(columnOf(QStringView(line), kSerial2), u"    17");

    // Without Call 2's report the line is shorter by its columns.
    r.call2.report.clear();
    EXPECT_EQ(composeQsoLine(r).size(), kWidthWithoutReport2);
}

struct ColumnCase {
    QString line;
    QsoColumn column;
    QString text;
};

TEST(QsoColumns, AShortLineGivesWhatItHasOfAColumn) {
    // The time starts at position 25. The first line is 27 characters long, so it holds the whole
    // hour, and the minutes would start just at its end. One character less leaves half an hour
    // column. A column wholly past the end gives an empty text.
    const ColumnCase cases[] = {
        {"QSO:  3510 CW 2003-04-05 12", kHour, "12"},
        {"QSO:  3510 CW 2003-04-05 1", kHour, "1"},
        {"QSO:  3510 CW 2003-04-05 12", kMinutes, ""},
        {"QSO:  3510 CW 2003-04-05 12", kCall1, ""},
        {"QSO:", kFrequencyReadBack, ""},
        {"", kTag, ""},
    };
    for (const ColumnCase &c : cases) {
        EXPECT_EQ(columnOf(QStringView(c.line), c.column).toString(), c.text) << c.line.toStdString();
        // The bytes are a temporary that lives to the end of this expression, long enough for
        // fromUtf8 to copy the column out of the view.
        EXPECT_EQ(QString::fromUtf8(columnOf(QByteArrayView(c.line.toUtf8()), c.column)), c.text);
    }
}

// Where the check, the calls of the log and the summary find a station's call: the
// fifth and eighth fields of a whole line, else the station's fixed columns.
TEST(QsoColumns, ACallStandsInItsFieldOrInItsColumns) {
    struct CallCase {
        const char *name;
        QString line;
        QString call1;
        QString call2;
    };
    // Each way of finding a call has a line that the other would get wrong. With single spaces the
    // columns do not fit, but all ten fields are there. Without Call 1 the fifth field is the
    // report 59, while the blank columns rightly give no call. The line cut at OK1 has eight
    // fields, so its columns are used, without their padding.
    const CallCase cases[] = {
        {"own line", kOwn, "SP9XYZ", "OK1ABC"},
        {"single spaces", "QSO: 7006 CW 2009-05-30 0015 AA1ZZZ 599 2 EF8M 599 34", "AA1ZZZ", "EF8M"},
        {"own line without Call 1",
         "QSO:  7000 CW 2024-03-16 1402               59       1 OK1ABC        599    123 ", "",
         "OK1ABC"},
        {"cut in Call 2's columns", "QSO:  7000 CW 2024-03-16 1402 SP9XYZ        59       1 OK1",
         "SP9XYZ", "OK1"},
        {"cut before the calls", "QSO:  7000 CW 2024-03-16 1402", "", ""},
    };
    for (const CallCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.line.toUtf8();
        const QsoFieldSpans spans(bytes);
        for (int station = 0; station < 2; ++station) {
            const Field at = qsoCallField(bytes, spans, station);
            // Must hold before the slice below, since sliced requires a range within the bytes. It
            // covers the line cut before the calls too, whose empty field must also lie inside.
            ASSERT_LE(at.at + at.length, bytes.size());
            EXPECT_EQ(QString::fromUtf8(QByteArrayView(bytes).sliced(at.at, at.length)),
                      station == 0 ? c.call1 : c.call2);
        }
    }
}

}  // namespace
}  // namespace ondalog
