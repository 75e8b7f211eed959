// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/key_ids.h"

#include <QByteArrayView>
#include <QObject>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace ondalog {

class CountryFile;
class LogModel;

// The bands a summary counts: those of the band box, and one for every other frequency.
inline constexpr int kSummaryBands = 7;
inline constexpr int kOtherBand = kSummaryBands - 1;
// The modes: SSB ("PH" in a QSO: line), CW, and every other mode.
enum class SummaryMode : quint8 { Ssb, Cw, Other };
inline constexpr int kSummaryModes = 3;
// The continents as the country file names them, and one for a station whose place is
// not known (no country file, a call it does not know, a maritime or aeronautical mobile).
inline constexpr std::array<const char *, 7> kContinentCodes{"AF", "AN", "AS", "EU", "NA", "OC", "SA"};
inline constexpr int kSummaryContinents = int(kContinentCodes.size()) + 1;
inline constexpr int kUnknownContinent = kSummaryContinents - 1;

// The reports of one hour (UTC), by band.
struct HourOfReports {
    qint64 hour = 0;  // hours since the start of the calendar (Julian day * 24 + hour)
    std::array<int, kSummaryBands> reports{};
};

// When the reports were heard, from the QSO: lines whose date and time are real.
struct TimesOfReports {
    qint64 first = -1;  // minutes since the start of the calendar; -1 with no timed report
    qint64 last = -1;
    // The longest time without a report between two reports: from the one to the next.
    qint64 gapFrom = -1;
    qint64 gapTo = -1;
    // The 60 minutes with the most reports, from bestFrom to bestFrom + 59 inclusive;
    // the earliest of equal ones.
    qint64 bestFrom = -1;
    int bestReports = 0;
    int untimed = 0;  // QSO: lines whose date or time is not real
};

// What the log holds at a glance: reports by band and mode, the stations, countries and
// continents heard, reports per hour and per continent. It follows the log model line
// by line, as the log check does, keeping a few bytes a line of what each line gave:
// an added or edited report changes the counts by what it gave and takes, whatever the
// log's length; only a load (or a new country file) counts every line again.
class LogSummary : public QObject {
    Q_OBJECT
public:
    explicit LogSummary(const LogModel &model, QObject *parent = nullptr);

    // The country file that places the calls; null for none. Counts every line again.
    void setCountries(std::shared_ptr<const CountryFile> countries);

    // Reports (QSO: lines), by band and mode.
    int reports(int band, SummaryMode mode) const { return m_reports[size_t(band)][size_t(mode)]; }
    int reportsOnBand(int band) const;
    int reportsInMode(SummaryMode mode) const;
    int reports() const { return m_totalReports; }

    // Calls heard, each once (in capitals, either station of a report), on a band and
    // in the whole log.
    int stationsOnBand(int band) const { return m_stationsOnBand[size_t(band)]; }
    int stations() const { return m_stations; }
    // Entities of the country file heard.
    int countriesOnBand(int band) const { return m_countriesOnBand[size_t(band)]; }
    int countries() const { return m_countries; }
    // Continents heard (the unknown one not counted).
    int continentsOnBand(int band) const;
    int continents() const;
    // Reports with a station on the continent: a report between two continents counts
    // for both.
    int reportsOnContinent(int continent) const { return m_reportsOnContinent[size_t(continent)]; }

    // The hours that have reports, in order.
    std::vector<HourOfReports> hours() const;
    TimesOfReports times() const;

signals:
    // The counts changed.
    void changed();

private:
    struct Row {
        qint64 minute = -1;
        std::array<qint32, 2> calls{-1, -1};  // numbers of the calls, -1 for none
        quint8 band = kOtherBand;
        SummaryMode mode = SummaryMode::Other;
        bool qso = false;
    };
    // What the country file says of a call, once found.
    struct Place {
        qint32 entity = -1;
        qint8 continent = kUnknownContinent;
    };

    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    void recount();
    Row read(qsizetype row);
    void count(const Row &row, int sign);
    int numberOf(QByteArrayView call);
    Place placeOf(QByteArrayView call) const;
    static void step(qint32 &uses, int sign, int &distinct);

    const LogModel &m_model;
    std::shared_ptr<const CountryFile> m_countryFile;
    std::vector<Row> m_rows;
    KeyIds m_callIds;
    std::vector<Place> m_places;             // by call number
    std::vector<qint32> m_callUses;          // stations heard with each call
    std::vector<qint32> m_callBandUses;      // by call number * kSummaryBands + band
    std::vector<qint32> m_entityUses;        // by entity
    std::vector<qint32> m_entityBandUses;    // by entity * kSummaryBands + band
    std::array<std::array<qint32, kSummaryContinents>, kSummaryBands> m_continentBandUses{};
    std::array<std::array<int, kSummaryModes>, kSummaryBands> m_reports{};
    std::array<int, kSummaryBands> m_stationsOnBand{};
    std::array<int, kSummaryBands> m_countriesOnBand{};
    std::array<int, kSummaryContinents> m_reportsOnContinent{};
    int m_totalReports = 0;
    int m_stations = 0;
    int m_countries = 0;
    int m_untimed = 0;
    std::map<qint64, HourOfReports> m_hours;  // by hour, only hours with reports
    std::map<qint64, int> m_minutes;          // reports in each minute that has any
};

}  // namespace ondalog
