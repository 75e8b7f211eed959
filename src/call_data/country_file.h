// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/data_reading.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace ondalog {

// What the country file says of a place: its zones, continent, position and time.
// An entity has these as a whole; a prefix or a call of it may say otherwise.
struct PlaceFacts {
    int cqZone = 0;
    int ituZone = 0;
    QByteArray continent;  // two letters: AF, AN, AS, EU, NA, OC, SA
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, west positive, as the file writes it
    double utcOffset = 0;  // hours to add to UTC for local time, as the file writes it
};

// One entity of the country file (cty.dat): a DXCC entity, or one that only the WAE
// list counts (its primary prefix starts with "*" in the file).
struct CountryEntity {
    QString name;           // as the file spells it
    QString primaryPrefix;  // without the "*": "SP", "UA9", "3D2/r"
    bool waeOnly = false;
    PlaceFacts facts;
};

// What a call resolves to.
struct CallCountry {
    enum class Kind {
        Entity,              // entity is the one
        MaritimeMobile,      // "/MM": on a ship at sea, no entity
        AeronauticalMobile,  // "/AM": in an aircraft, no entity
    };
    Kind kind = Kind::Entity;
    int entity = -1;     // index into CountryFile::entities(); -1 for the mobiles
    PlaceFacts facts;    // the entity's, with what the matching prefix or call overrides
    bool exactCall = false;  // the file lists the call itself ("=" entries)
    QByteArray matched;  // the prefix or call of the file that decided it
};

// The country file of contest programs, cty.dat: for each entity a line of its
// facts, "Name: CQ: ITU: Continent: Latitude: Longitude: UTC offset: Prefix:", then
// its prefixes and calls separated by commas, ended by a semicolon. A prefix or call
// may be followed by what differs for it: (CQ zone), [ITU zone], <latitude/longitude>,
// {continent} and ~UTC offset~; a call written "=CALL" matches that call alone.
class CountryFile {
public:
    static DataReading<CountryFile> read(QByteArrayView content);

    const std::vector<CountryEntity> &entities() const { return m_entities; }

    // The country of a call as contest programs resolve it: a call the file lists
    // whole first; then the call's prefix, the longest one the file knows. A call
    // with a slash is resolved by its parts:
    // - "/MM" and "/AM" are maritime and aeronautical mobile;
    // - "/P", "/M", "/QRP" and other operating marks (any single letter, "/LH", "/FF",
    //   "/YOTA", …) say nothing of the place and are left out;
    // - a single digit moves the call to that call area: "UA9ABC/1" is "UA1ABC";
    // - otherwise the shorter part is the place: "DL/SP9XYZ" and "SP9XYZ/DL" are both
    //   in Germany.
    // "KG4" with anything but a two-letter suffix is the United States, as the file's
    // notes say; Guantanamo's calls have two letters.
    std::optional<CallCountry> country(QStringView call) const;

private:
    struct Alias {
        int entity = -1;
        PlaceFacts facts;
    };
    std::optional<CallCountry> exact(const QByteArray &call) const;
    // wholeCall: call is a station's own call, not the place part of one.
    std::optional<CallCountry> byPrefix(QByteArrayView call, bool wholeCall) const;
    CallCountry found(const Alias &alias, const QByteArray &matched, bool exactCall) const;

    std::vector<CountryEntity> m_entities;
    QHash<QByteArray, Alias> m_prefixes;
    QHash<QByteArray, Alias> m_calls;
    qsizetype m_longestPrefix = 0;
};

}  // namespace ondalog
