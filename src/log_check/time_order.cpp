#include "log_check/time_order.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace ondalog {
namespace {

bool digitsAt(QStringView text, std::initializer_list<int> positions) {
    return std::all_of(positions.begin(), positions.end(),
                       [&](int i) { return text[i] >= u'0' && text[i] <= u'9'; });
}

}  // namespace

std::optional<qint64> minuteOf(QStringView date, QStringView hhmm) {
    if (date.size() != 10 || date[4] != u'-' || date[7] != u'-' ||
        !digitsAt(date, {0, 1, 2, 3, 5, 6, 8, 9}) || hhmm.size() != 4 ||
        !digitsAt(hhmm, {0, 1, 2, 3}))
        return std::nullopt;
    const QDate day(date.left(4).toInt(), date.mid(5, 2).toInt(), date.mid(8, 2).toInt());
    const int hours = hhmm.left(2).toInt();
    const int minutes = hhmm.mid(2).toInt();
    if (!day.isValid() || hours > 23 || minutes > 59)
        return std::nullopt;
    return day.toJulianDay() * 24 * 60 + hours * 60 + minutes;
}

std::optional<qint64> minuteOfQso(QStringView line) {
    if (!line.startsWith(u"QSO:"))
        return std::nullopt;
    const QList<QStringView> fields = line.mid(4).split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 4)
        return std::nullopt;
    return minuteOf(fields[2], fields[3]);
}

QStringList inTimeOrder(const QStringList &lines) {
    struct Qso {
        qint64 minute;
        qsizetype row;
    };
    std::vector<Qso> qsos;
    std::optional<qint64> before;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        if (!lines[row].startsWith(u"QSO:"))
            continue;
        const std::optional<qint64> minute = minuteOfQso(lines[row]);
        if (minute)
            before = minute;
        // Unreadable: as late as the line before it, so it stays behind that line.
        qsos.push_back({minute ? *minute : before.value_or(std::numeric_limits<qint64>::min()), row});
    }
    std::stable_sort(qsos.begin(), qsos.end(),
                     [](const Qso &a, const Qso &b) { return a.minute < b.minute; });
    QStringList sorted = lines;
    qsizetype next = 0;
    for (qsizetype row = 0; row < lines.size(); ++row)
        if (lines[row].startsWith(u"QSO:"))
            sorted[row] = lines[qsos[next++].row];
    return sorted;
}

}  // namespace ondalog
