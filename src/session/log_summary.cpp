// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/log_summary.h"

#include "log_model/row_table.h"
#include "call_data/call_sign.h"
#include "call_data/country_file.h"
#include "log_format/qso_columns.h"
#include "log_check/time_order.h"
#include "log_format/qso_fields.h"
#include "log_model/log_model.h"

#include <algorithm>

namespace ondalog {
namespace {

// Boils each log line down to a small Row and keeps running counts of what the Rows give. read()
// makes the Row, count() adds it or takes it away, and the getters work from the counts without
// reading the log. rowsReplaced() handles only the changed lines, while recount() starts from zero
// after a reset or with a new country file. Rows name calls by number, and those numbers index the
// per-call tables, so the Rows, the numbers and the tables must be cleared together.
SummaryMode modeOfField(QByteArrayView field) {
    const QByteArray mode = inCapitals(field);
    if (mode == "PH" || mode == "SSB")
        return SummaryMode::Ssb;
    if (mode == "CW")
        return SummaryMode::Cw;
    return SummaryMode::Other;
}

// The result is a position in kContinentCodes, so "EU" gives 3; a code not in the list gives
// kUnknownContinent, 7.
qint8 continentOf(QByteArrayView code) {
    for (size_t c = 0; c < kContinentCodes.size(); ++c)
        if (code == QByteArrayView(kContinentCodes[c]))
            return qint8(c);
    return kUnknownContinent;
}

}  // namespace

LogSummary::LogSummary(const LogModel &model, QObject *parent) : QObject(parent), m_model(model) {
    connect(&model, &LogModel::rowsReplaced, this, &LogSummary::rowsReplaced);
    connect(&model, &LogModel::reset, this, &LogSummary::recount);
    recount();
}

// A full recount is needed because m_places and the entity tables hold entity numbers of the
// former file.
void LogSummary::setCountries(std::shared_ptr<const CountryFile> countries) {
    m_countryFile = std::move(countries);
    recount();
}

int LogSummary::reportsOnBand(int band) const {
    int n = 0;
    for (const int reports : m_reports[size_t(band)])
        n += reports;
    return n;
}

int LogSummary::reportsInMode(SummaryMode mode) const {
    int n = 0;
    for (const auto &band : m_reports)
        n += band[size_t(mode)];
    return n;
}

// The range stops before index kUnknownContinent, which leaves the unknown continent out.
int LogSummary::continentsOnBand(int band) const {
    const auto &uses = m_continentBandUses[size_t(band)];
    return int(std::count_if(uses.begin(), uses.begin() + kUnknownContinent, [](qint32 n) { return n > 0; }));
}

// Adding up continentsOnBand() would count a continent once for every band it was heard on; here
// it adds 1 however many bands have it.
int LogSummary::continents() const {
    int n = 0;
    for (int c = 0; c < kUnknownContinent; ++c)
        n += std::any_of(m_continentBandUses.begin(), m_continentBandUses.end(),
                         [c](const auto &band) { return band[size_t(c)] > 0; });
    return n;
}

std::vector<HourOfReports> LogSummary::hours() const {
    std::vector<HourOfReports> out;
    out.reserve(m_hours.size());
    for (const auto &[hour, reports] : m_hours)
        out.push_back(reports);
    return out;
}

// Take 2 reports in minute 100, 1 in minute 130 and 4 in minute 165. The window from 100 holds 3
// and the one from 130 holds 5, so bestFrom is 130; the longest gap is the 35 minutes from 130 to
// 165.
TimesOfReports LogSummary::times() const {
    TimesOfReports t;
    t.untimed = m_untimed;
    if (m_minutes.empty())
        return t;
    t.first = m_minutes.begin()->first;
    t.last = m_minutes.rbegin()->first;
    // One walk over the minutes that have reports: the gaps between neighbours, and
    // the reports of the 60 minutes from each such minute on.
    auto windowEnd = m_minutes.begin();
    int inWindow = 0;
    qint64 previous = -1;
    for (auto at = m_minutes.begin(); at != m_minutes.end(); ++at) {
        // The gap starts as -1 to -1, a length of 0, so the first real gap wins; a later one must
        // be longer, so the earliest of equal gaps stays.
        if (previous >= 0 && at->first - previous > t.gapTo - t.gapFrom) {
            t.gapFrom = previous;
            t.gapTo = at->first;
        }
        previous = at->first;
        // windowEnd only moves forward, so each minute enters the window once and the walk stays
        // linear.
        while (windowEnd != m_minutes.end() && windowEnd->first < at->first + 60) {
            inWindow += windowEnd->second;
            ++windowEnd;
        }
        if (inWindow > t.bestReports) {
            t.bestReports = inWindow;
            t.bestFrom = at->first;
        }
        // This minute leaves the window before the start moves on; the loop above has already
        // counted it, as it lies within its own 60 minutes.
        inWindow -= at->second;
    }
    if (t.gapFrom < 0)
        t.gapFrom = t.gapTo = t.first;  // one minute of reports: no gap
    return t;
}

// Relies on idOf() giving a new call the next free number, which then equals the size of m_places.
// All three tables grow together; call 2 on band 3 sits at 2 * 7 + 3 = 17 in m_callBandUses. The
// country file is asked once for each distinct call.
int LogSummary::numberOf(QByteArrayView call) {
    const int id = m_callIds.idOf(call);
    if (id == int(m_places.size())) {
        m_places.push_back(placeOf(call));
        m_callUses.push_back(0);
        m_callBandUses.resize(m_callBandUses.size() + kSummaryBands, 0);
    }
    return id;
}

LogSummary::Place LogSummary::placeOf(QByteArrayView call) const {
    Place place;
    if (!m_countryFile)
        return place;
    const std::optional<CallCountry> found = m_countryFile->country(QString::fromLatin1(call));
    if (!found)
        return place;
    place.entity = found->entity;
    place.continent = continentOf(found->facts.continent);
    return place;
}

LogSummary::Row LogSummary::read(qsizetype r) {
    Row row;
    // text must outlive line, which may be a view into it. The Row keeps numbers only, so no view
    // leaves this function.
    const QByteArray text = m_model.isWritable(r) ? QByteArray() : m_model.line(r).toUtf8();
    const QByteArrayView line = m_model.isWritable(r) ? m_model.lineBytes(r) : QByteArrayView(text);
    if (!line.startsWith("QSO:"))
        return row;
    row.qso = true;
    const QsoFieldSpans spans(line);
    row.band = quint8(bandOfFrequencyField(spans.bytes(line, 0)).value_or(kOtherBand));
    row.mode = modeOfField(spans.bytes(line, 1));
    const std::optional<qint64> day = julianDayOf(spans.bytes(line, 2));
    const std::optional<int> minute = minuteOfDay(spans.bytes(line, 3));
    // Both must be real, or minute stays -1 and the report counts as untimed. Day 2460000 at 01:30
    // gives 3542400090, too large for 32 bits.
    if (day && minute)
        row.minute = *day * 24 * 60 + *minute;
    for (int station = 0; station < 2; ++station) {
        const Field field = qsoCallField(line, spans, station);
        if (field.length > 0)
            row.calls[size_t(station)] = numberOf(inCapitals(line.sliced(field.at, field.length)));
    }
    return row;
}

// Counts of uses that tell how many distinct things are used: distinct follows the
// uses that go from 0 to 1 and back.
void LogSummary::step(qint32 &uses, int sign, int &distinct) {
    if (sign > 0 && uses++ == 0)
        ++distinct;
    else if (sign < 0 && --uses == 0)
        --distinct;
}

// Adds (sign 1) or takes away (-1) what one line gives.
void LogSummary::count(const Row &row, int sign) {
    if (!row.qso)
        return;
    const size_t band = row.band;
    m_reports[band][size_t(row.mode)] += sign;
    m_totalReports += sign;
    // An untimed report is missing only from the hours and minutes; its band, mode and stations
    // still count.
    if (row.minute < 0) {
        m_untimed += sign;
    } else {
        const qint64 hour = row.minute / 60;
        HourOfReports &ofHour = m_hours[hour];
        ofHour.hour = hour;
        ofHour.reports[band] += sign;
        // An hour left without reports must go, as hours() lists every entry of the map. ofHour is
        // dangling after the erase.
        if (std::all_of(ofHour.reports.begin(), ofHour.reports.end(), [](int n) { return n == 0; }))
            m_hours.erase(hour);
        if ((m_minutes[row.minute] += sign) == 0)
            m_minutes.erase(row.minute);
    }
    // Two different calls on one continent add 2 to its uses on the band but only 1 to its
    // reports, so the continents are marked here and counted once after the loop.
    std::array<bool, kSummaryContinents> continents{};
    for (size_t station = 0; station < 2; ++station) {
        const qint32 call = row.calls[station];
        // The same call on both sides is one station heard.
        if (call < 0 || (station == 1 && call == row.calls[0]))
            continue;
        step(m_callUses[size_t(call)], sign, m_stations);
        step(m_callBandUses[size_t(call) * kSummaryBands + band], sign, m_stationsOnBand[band]);
        const Place &place = m_places[size_t(call)];
        if (place.entity >= 0) {
            step(m_entityUses[size_t(place.entity)], sign, m_countries);
            step(m_entityBandUses[size_t(place.entity) * kSummaryBands + band], sign,
                 m_countriesOnBand[band]);
        }
        m_continentBandUses[band][size_t(place.continent)] += sign;
        continents[size_t(place.continent)] = true;
    }
    for (int c = 0; c < kSummaryContinents; ++c)
        if (continents[size_t(c)])
            m_reportsOnContinent[size_t(c)] += sign;
}

// The old Rows are taken away before the splice drops them. They must be the stored ones, since
// the model already holds the new lines. An edited line is one row removed and one inserted.
void LogSummary::rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    for (qsizetype r = first; r < first + removed; ++r)
        count(m_rows[size_t(r)], -1);
    spliceRows(m_rows, first, removed, inserted);
    for (qsizetype r = first; r < first + inserted; ++r) {
        m_rows[size_t(r)] = read(r);
        count(m_rows[size_t(r)], 1);
    }
    emit changed();
}

void LogSummary::recount() {
    m_rows = std::vector<Row>();
    m_callIds.clear();
    m_places.clear();
    m_callUses.clear();
    m_callBandUses.clear();
    // Without a country file the entity tables are empty; placeOf() then gives entity -1, so
    // count() never indexes them.
    const size_t entities = m_countryFile ? m_countryFile->entities().size() : 0;
    m_entityUses.assign(entities, 0);
    m_entityBandUses.assign(entities * kSummaryBands, 0);
    m_continentBandUses = {};
    m_reports = {};
    m_stationsOnBand = {};
    m_countriesOnBand = {};
    m_reportsOnContinent = {};
    m_totalReports = m_stations = m_countries = m_untimed = 0;
    m_hours.clear();
    m_minutes.clear();
    const qsizetype n = m_model.count();
    reserveRows(m_rows, n);
    for (qsizetype r = 0; r < n; ++r) {
        m_rows.push_back(read(r));
        count(m_rows.back(), 1);
    }
    emit changed();
}

}  // namespace ondalog
