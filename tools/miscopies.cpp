// SPDX-License-Identifier: GPL-3.0-or-later
// Writes out the corpus of miscopied calls that the call help's ranking is measured on,
// a line a miscopy: its kind, mode, what was typed, the call meant, and the calls the
// call field offers for it (up to six), tab-separated.
//
//   ondalog_miscopies_print [MASTER.SCP] [calls of each kind, 300] [seed, 28]
//   ondalog_miscopies_print --offers CALL CW|SSB [MASTER.SCP]
//
// The second form writes the calls offered for one typed call, a line each.
// Without a file, Debian's /usr/share/hamradio-files/MASTER.SCP. The benchmark
// BM_MiscopyRanking measures the same corpus (the same seed and count).
#include "call_data/call_list.h"
#include "call_data/call_suggestions.h"
#include "miscopy_corpus.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace ondalog;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool offers = args.value(1) == QStringLiteral("--offers");
    const QByteArray typed = offers ? args.value(2).toUpper().toLatin1() : QByteArray();
    const Mode mode = offers && args.value(3) == QStringLiteral("SSB") ? Mode::SSB : Mode::CW;
    if (offers)
        args.remove(1, 3);
    const QString path = args.value(1, QStringLiteral("/usr/share/hamradio-files/MASTER.SCP"));
    const int perKind = args.value(2, QStringLiteral("300")).toInt();
    const quint32 seed = args.value(3, QStringLiteral("28")).toUInt();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return 1;
    }
    const QByteArray content = file.readAll();
    const DataReading<CallList> list = CallList::read(content);
    if (!list.data) {
        std::fprintf(stderr, "%s: not a call list (line %lld)\n", qPrintable(path), qlonglong(list.damagedLine));
        return 1;
    }
    if (offers) {
        const CallSuggestions s = suggestCalls(typed, &*list.data, nullptr, 1, 6, {mode, -1, false});
        std::printf("%s\n", s.known ? "known" : (s.containing + s.alike).join('\n').constData());
        return 0;
    }
    for (const Miscopy &m : makeMiscopies(plainCallsOf(content), *list.data, perKind, seed)) {
        const CallSuggestions s = suggestCalls(m.typed, &*list.data, nullptr, 1, 6, {m.mode, -1, false});
        std::printf("%s\t%s\t%s\t%s\t%s\n", nameOf(m.kind), m.mode == Mode::CW ? "CW" : "SSB", m.typed.constData(),
                    m.meant.constData(), (s.containing + s.alike).join(',').constData());
    }
    return 0;
}
