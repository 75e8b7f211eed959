// SPDX-License-Identifier: GPL-3.0-or-later
// How the bytes of a file become lines.
#include "log_format/line_splitter.h"

#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

using namespace ondalog;

namespace {

QList<QByteArray> split(const QByteArray &bytes, qsizetype chunk) {
    QList<QByteArray> lines;
    LineSplitter splitter;
    auto sink = [&](QByteArrayView line) { lines.append(line.toByteArray()); };
    for (qsizetype i = 0; i < bytes.size() && !splitter.ended(); i += chunk)
        splitter.feed(QByteArrayView(bytes).sliced(i, std::min(chunk, bytes.size() - i)), sink);
    splitter.finish(sink);
    return lines;
}

struct SplitCase {
    const char *name;
    QByteArray bytes;
    QList<QByteArray> lines;
};

class LineSplitterTest : public ::testing::TestWithParam<SplitCase> {};

const SplitCase kCases[] = {
    {"empty file is one empty line", "", {""}},
    {"CR LF", "A\r\nB\r\n", {"A", "B"}},
    {"no final line end", "A\r\nB", {"A", "B"}},
    {"lone CR", "A\rB\r", {"A", "B"}},
    {"lone LF ends a line", "A\nB\n", {"A", "B"}},
    {"mixed ends", "A\r\nB\nC\rD", {"A", "B", "C", "D"}},
    {"LF CR is two ends", "A\n\rB", {"A", "", "B"}},
    {"empty lines inside and at the end", "A\r\n\r\n\r\nB\r\n\r\n", {"A", "", "", "B", ""}},
    {"only a line end", "\r\n", {""}},
    {"byte 26 ends the file", "A\r\nB\x1a" "C\r\nD", {"A", "B"}},
    {"byte 26 after a line end", "A\r\n\x1a" "more", {"A"}},
    {"byte 26 alone", "\x1a", {""}},
    {"other bytes pass", QByteArray("\x00\x01\xff\t \x7f", 6), {QByteArray("\x00\x01\xff\t \x7f", 6)}},
};

}  // namespace

TEST_P(LineSplitterTest, SplitsTheSameWhateverTheChunks) {
    const SplitCase &c = GetParam();
    for (qsizetype chunk : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(1 << 20)})
        EXPECT_EQ(split(c.bytes, chunk), c.lines) << "chunk " << chunk;
}

INSTANTIATE_TEST_SUITE_P(Files, LineSplitterTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return testName(info.param.name); });
