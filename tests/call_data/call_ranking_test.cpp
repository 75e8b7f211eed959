// SPDX-License-Identifier: GPL-3.0-or-later
// The calls offered for a miscopied call, ranked by how likely the slip is in the mode:
// cases of the corpus of miscopies (tools/miscopy_corpus.h) of the published list, over
// the calls of that list they compete with; portable and prefixed calls known by their
// base call; calls of the log and of the band first at equal cost; the log list's
// "did you mean" ranked alike, in the line's own mode.
#include "call_data/call_list.h"
#include "call_data/call_sign.h"
#include "call_data/call_suggestions.h"
#include "call_data/log_calls.h"
#include "call_data/unknown_calls.h"
#include "call_data/call_data_files.h"
#include "log_format/qso_line.h"
#include "log_model/log_model.h"
#include "miscopy_corpus.h"
#include "support/gtest_qt_printers.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace ondalog {
namespace {

const QString kFixtures = testing::kCallDataFixtures;

const CallList &miscopied() {
    static const CallList list =
        *CallList::read(testing::contentOf(kFixtures + QStringLiteral("/miscopied/MASTER.SCP"))).data;
    return list;
}

QByteArrayList offered(QByteArrayView typed, const CallList &list, Mode mode, const LogCalls *log = nullptr,
                       int band = -1) {
    const CallSuggestions s = suggestCalls(typed, &list, log, 1, 6, {mode, band, false});
    return s.containing + s.alike;
}

struct Case {
    MiscopyKind kind;
    Mode mode;
    const char *typed;
    const char *meant;
    bool first;  // else among the six
};

// Drawn by ondalog_miscopies_print (seed 28) from the published list; the calls of the
// fixture are those each was offered there, so that they compete as they do there.
const Case kCorpus[] = {
    {MiscopyKind::CwAlike, Mode::CW, "AB9QS", "AB9QT", false},  // H (....) is nearer S than T is
    {MiscopyKind::CwAlike, Mode::CW, "K04IFG", "KO4IFG", true},
    {MiscopyKind::CwAlike, Mode::CW, "YA1API", "KA1API", true},
    {MiscopyKind::CwAlike, Mode::CW, "KD2IKR/3", "YD2IKR/3", true},
    {MiscopyKind::CwAlike, Mode::CW, "JA1LRZ", "JA1LNZ", true},
    {MiscopyKind::CwAlike, Mode::CW, "H61D", "HD1D", true},
    {MiscopyKind::CwAlike, Mode::CW, "A3SVB", "N3SVB", true},
    {MiscopyKind::CwAlike, Mode::CW, "YA9SXV/P", "KA9SXV/P", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "AD9AY", "KD9AY", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "KZ9UFN", "KZ9USN", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "N4TIP", "N4TIZ", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "MN0EXV/P", "MM0EXV/P", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "A8PGJ", "K8PGJ", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "M9QWV", "N9QWV", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "W4RAC/M", "W4RJC/M", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "W8BPM", "W8DPM", false},
    {MiscopyKind::Lost, Mode::SSB, "K6WR", "VK6WR", true},
    {MiscopyKind::Lost, Mode::CW, "P5CMW", "SP5CMW", true},
    {MiscopyKind::Lost, Mode::SSB, "B7SQS", "KB7SQS", true},
    {MiscopyKind::Lost, Mode::CW, "W3SH", "W3RSH", true},
    {MiscopyKind::Lost, Mode::CW, "J1NWL", "JK1NWL", true},
    {MiscopyKind::Lost, Mode::SSB, "DL/G4OJL/P", "DL/KG4OJL/P", true},
    {MiscopyKind::Lost, Mode::SSB, "W3FH", "W3FLH", false},
    {MiscopyKind::Lost, Mode::CW, "Z3PYR/MM", "IZ3PYR/MM", true},
    {MiscopyKind::Added, Mode::CW, "W54DLT", "W5DLT", true},
    {MiscopyKind::Added, Mode::CW, "JZS2MEF", "JS2MEF", true},
    {MiscopyKind::Added, Mode::CW, "KD5VCZ", "K5VCZ", true},
    {MiscopyKind::Added, Mode::SSB, "I2/KB0D0D", "I2/KB0DD", true},
    {MiscopyKind::Added, Mode::CW, "I2/DF9HQP", "I2/DF9HQ", true},
    {MiscopyKind::Added, Mode::SSB, "M5XZ", "M5Z", false},
    {MiscopyKind::Added, Mode::SSB, "DO9SMSH", "DO9SMS", true},
    {MiscopyKind::Added, Mode::SSB, "HG2AY", "HG2A", true},
    {MiscopyKind::Swapped, Mode::CW, "4WVHL", "W4VHL", true},
    {MiscopyKind::Swapped, Mode::CW, "NO7XF", "ON7XF", true},
    {MiscopyKind::Swapped, Mode::CW, "KCE3WJ", "KC3EWJ", true},
    {MiscopyKind::Swapped, Mode::CW, "J1RIWK", "JR1IWK", true},
    {MiscopyKind::Swapped, Mode::CW, "G0MHZI", "GM0HZI", true},
    {MiscopyKind::Swapped, Mode::SSB, "I2/KC1APQ", "I2/KC1AQP", true},
    {MiscopyKind::Swapped, Mode::CW, "I2/N5DTO", "I2/N5DOT", true},
    {MiscopyKind::Swapped, Mode::SSB, "P5RB", "PR5B", false},
    // A dropped H before an F, not an R added after it nor a changed first letter.
    {MiscopyKind::Lost, Mode::CW, "AD6F", "AD6HF", true},
    {MiscopyKind::Lost, Mode::SSB, "AD6F", "AD6HF", true},
    // M for N: one element apart in CW, alike in sound on SSB.
    {MiscopyKind::CwAlike, Mode::CW, "SP9AJN", "SP9AJM", true},
    {MiscopyKind::SsbAlike, Mode::SSB, "SP9AJN", "SP9AJM", true},
    // The portable mark stays around the call corrected.
    {MiscopyKind::CwAlike, Mode::CW, "OK1RN/P", "OK1RR/P", true},
};

TEST(CallRanking, OffersTheCallMeantFirstOrAmongTheSix) {
    const CallList &list = miscopied();
    for (const Case &c : kCorpus) {
        const QByteArrayList offers = offered(c.typed, list, c.mode);
        const std::string what = std::string(nameOf(c.kind)) + ": " + c.typed + " for " + c.meant;
        if (c.first)
            EXPECT_EQ(offers.value(0), c.meant) << what << " offered " << offers.join(' ').toStdString();
        else
            EXPECT_TRUE(offers.contains(c.meant)) << what << " offered " << offers.join(' ').toStdString();
        EXPECT_FALSE(suggestCalls(c.typed, &list, nullptr, 1, 6, {c.mode}).known) << what;
    }
}

TEST(CallRanking, KnowsPortableAndPrefixedFormsOfAListedCall) {
    const CallList &list = miscopied();
    for (const char *call : {"OK1RR", "OK1RR/P", "K3LR/P", "DL/K3LR", "K3LR/MM", "K3LR/AM", "K3LR/QRP", "UA1ZZ/3",
                             "I2/K3LR", "WB0POQ/M", "DL/K3LR/P", "OK1RR/", "OK1YR", "OK1YR/P", "OK1YR/M"}) {
        const CallSuggestions s = suggestCalls(call, &list, nullptr, 1, 6, {Mode::CW});
        EXPECT_TRUE(s.checked) << call;
        EXPECT_TRUE(s.known) << call;  // OK1YR: the list holds only OK1YR/P
    }
    // The base call is what is looked up: a prefix of two characters is not enough.
    EXPECT_FALSE(suggestCalls("DL/", &list, nullptr, 1, 6, {}).checked);
    EXPECT_FALSE(suggestCalls("K3LQ/P", &list, nullptr, 1, 6, {}).known);
}

TEST(CallRanking, ACallsBaseIsItsLongestPart) {
    const struct {
        const char *call, *before, *base, *after;
    } cases[] = {
        {"OK1RR", "", "OK1RR", ""},          {"OK1RR/P", "", "OK1RR", "/P"},
        {"DL/K3LR/P", "DL/", "K3LR", "/P"},  {"UA1ZZ/3", "", "UA1ZZ", "/3"},
        {"K3LR/QRP", "", "K3LR", "/QRP"},    {"OK1RR/", "", "OK1RR", "/"},
        {"K3LR/OK1R", "", "K3LR", "/OK1R"},  // the first of two as long
        {"/", "", "", "/"},                  {"", "", "", ""},
    };
    for (const auto &c : cases) {
        const CallParts parts = callParts(c.call);
        EXPECT_EQ(parts.before, QByteArrayView(c.before)) << c.call;
        EXPECT_EQ(parts.base, QByteArrayView(c.base)) << c.call;
        EXPECT_EQ(parts.after, QByteArrayView(c.after)) << c.call;
    }
}

TEST(CallRanking, OddTextsOfSlashesOfferOnlyKnownCallsInTheirOwnMarks) {
    const CallList &list = miscopied();
    const QByteArray longest(60, 'K');
    for (const QByteArray &typed : QByteArrayList{"/", "//", "/P", "DL/", "A/B/C/D", "///OK1RN", "OK1RN///P",
                                                  "OK1RN/P/P", "K3L/QRPP", longest, "DL/" + longest}) {
        for (const Mode mode : {Mode::CW, Mode::SSB}) {
            const CallSuggestions s = suggestCalls(typed, &list, nullptr, 1, 6, {mode});
            const CallParts parts = callParts(typed);
            for (const QByteArray &call : s.containing + s.alike) {
                EXPECT_NE(call, typed);
                EXPECT_TRUE(call.startsWith(parts.before) && call.endsWith(parts.after)) << call.toStdString();
                const QByteArrayView base = QByteArrayView(call).sliced(
                    parts.before.size(), call.size() - parts.before.size() - parts.after.size());
                EXPECT_TRUE(list.holdsBase(base) || list.contains(call)) << call.toStdString();
            }
        }
    }
}

// Every call of the published list, and every portable or prefixed form of one, is
// known: none gets the mark.
TEST(CallRanking, NoCallOfThePublishedListNorItsPortableFormIsUnknown) {
    const QString path = QStringLiteral("/usr/share/hamradio-files/MASTER.SCP");
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "Debian's hamradio-files is not installed: no " << path.toStdString();
    const QByteArray content = testing::contentOf(path);
    const CallList list = *CallList::read(content).data;
    qsizetype checked = 0;
    for (const QByteArray &line : content.split('\n')) {
        const QByteArray call = line.trimmed().toUpper();
        if (call.isEmpty() || call.startsWith('#'))
            continue;
        const QByteArray base = callParts(call).base.toByteArray();
        for (const QByteArray &form : {call, base + "/P", base + "/M", base + "/QRP", base + "/MM", base + "/AM",
                                       base + "/3", "DL/" + base, "I2/" + base, "DL/" + base + "/P"}) {
            const CallSuggestions s = suggestCalls(form, &list, nullptr, 1, 6, {Mode::CW});
            if (s.checked && !s.known)
                ADD_FAILURE() << form.toStdString() << " marked unknown";
            ++checked;
        }
    }
    EXPECT_GT(checked, 800000);
}

TEST(CallRanking, KnowsACallWhosePortableFormIsInTheLog) {
    LogModel model;
    LogCalls calls(model);
    const CallList list = *CallList::read("SP9XYZ\n").data;
    Report r;
    r.date = QStringLiteral("2003-04-05");
    r.time = QStringLiteral("15:00");
    r.call1 = {QStringLiteral("OK1ABC/P"), QStringLiteral("59"), QStringLiteral("1")};
    r.call2 = {QStringLiteral("SP9XYZ"), QStringLiteral("59"), QStringLiteral("2")};
    model.append(composeQsoLine(r));
    for (const char *call : {"OK1ABC", "OK1ABC/P", "OK1ABC/M", "DL/OK1ABC"})
        EXPECT_TRUE(suggestCalls(call, &list, &calls, 1, 6, {}).known) << call;
    // The line's own call needs another line, even through its base call.
    EXPECT_FALSE(isKnownCall("OK1ABC/P", list, &calls, 2));
    model.append(composeQsoLine(r));
    EXPECT_TRUE(isKnownCall("OK1ABC/P", list, &calls, 2));
    EXPECT_TRUE(isKnownCall("OK1ABC", list, &calls, 2));
}

TEST(CallRanking, TheModeDecidesWhichSlipIsLikelier) {
    const CallList list = *CallList::read("DL1ABK\nDL1ABW\n").data;
    // A (.-) and W (.--) are one dah apart; A and K rhyme.
    EXPECT_EQ(offered("DL1ABA", list, Mode::CW), (QByteArrayList{"DL1ABW", "DL1ABK"}));
    EXPECT_EQ(offered("DL1ABA", list, Mode::SSB), (QByteArrayList{"DL1ABK", "DL1ABW"}));
}

QString qsoOn(int band, Mode mode, const QString &call1, const QString &call2) {
    Report r;
    r.band = band;
    r.mode = mode;
    r.date = QStringLiteral("2003-04-05");
    r.time = QStringLiteral("15:00");
    r.call1 = {call1, QStringLiteral("59"), QStringLiteral("1")};
    r.call2 = {call2, QStringLiteral("59"), QStringLiteral("2")};
    return composeQsoLine(r);
}

TEST(CallRanking, CallsOfTheBandThenOfTheLogComeFirstAtEqualCost) {
    const CallList list = *CallList::read("SP9ABC\nSP9ABD\nSP9ABE\n").data;
    LogModel model;
    LogCalls calls(model);
    EXPECT_EQ(offered("SP9AB", list, Mode::SSB, &calls, 2), (QByteArrayList{"SP9ABC", "SP9ABD", "SP9ABE"}));
    model.append(qsoOn(0, Mode::SSB, QStringLiteral("SP9ABE"), QStringLiteral("OK1XX")));
    EXPECT_EQ(offered("SP9AB", list, Mode::SSB, &calls, 2), (QByteArrayList{"SP9ABE", "SP9ABC", "SP9ABD"}));
    model.append(qsoOn(2, Mode::SSB, QStringLiteral("OK1XX"), QStringLiteral("SP9ABD")));
    EXPECT_EQ(offered("SP9AB", list, Mode::SSB, &calls, 2), (QByteArrayList{"SP9ABD", "SP9ABE", "SP9ABC"}));
    EXPECT_TRUE(calls.heardOn("SP9ABD", 2));
    EXPECT_FALSE(calls.heardOn("SP9ABD", 0));
    // A cheaper slip still comes first: E for a lost E in CW.
    EXPECT_EQ(offered("SP9AB", list, Mode::CW, &calls, 2).value(0), "SP9ABE");
    model.removeLine(1);
    EXPECT_FALSE(calls.heardOn("SP9ABD", 2));
}

TEST(CallRanking, TheLogListGuessesInTheLinesMode) {
    const CallList list = *CallList::read("DL1ABK\nDL1ABW\nDL2ABK\nDL2ABW\nSP9XYZ\n").data;
    LogModel model;
    LogCalls calls(model);
    model.append(qsoOn(3, Mode::CW, QStringLiteral("DL1ABA"), QStringLiteral("SP9XYZ")));
    model.append(qsoOn(3, Mode::SSB, QStringLiteral("DL2ABA"), QStringLiteral("SP9XYZ/P")));
    const QList<UnknownCall> cw = unknownCallsOf(model, 0, list, calls);
    const QList<UnknownCall> ssb = unknownCallsOf(model, 1, list, calls);
    ASSERT_EQ(cw.size(), 1);
    ASSERT_EQ(ssb.size(), 1);  // SP9XYZ/P is a listed call, portable
    EXPECT_EQ(likelyMeant(cw[0], list, calls), "DL1ABW");
    EXPECT_EQ(likelyMeant(ssb[0], list, calls), "DL2ABK");
    // A line's call is whole: the calls holding it are ranked with the rest, and at
    // equal cost the one heard on the band in another line comes first.
    model.append(qsoOn(3, Mode::CW, QStringLiteral("DL1AB"), QStringLiteral("SP9XYZ")));
    EXPECT_EQ(likelyMeant(unknownCallsOf(model, 2, list, calls).value(0), list, calls), "DL1ABA");
}

}  // namespace
}  // namespace ondalog
