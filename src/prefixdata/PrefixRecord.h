#pragma once

#include <QString>

// One line of the prefix data file taken apart:
//   PREFIX "=" NAME ":" CONTINENT ":" LATITUDE ":" LONGITUDE ":" ZONE ":" HOUR
// Only the line's first 100 characters count. The name is field 0 of what follows the
// first "="; the other fields are counted on the whole line split at ":". Missing
// fields are empty. The latitude and longitude stay texts (their first 20 characters):
// the station selection converts them, and reports the text that does not convert.
struct PrefixRecord
{
    static constexpr qsizetype LineLength = 100;  // characters of a line that count
    static constexpr qsizetype CoordinateLength = 20; // characters of a coordinate field

    QString Prefix;
    QString Name;
    QString Continent;
    QString LatitudeText;  // decimal degrees, north positive, "." or "," as decimal mark
    QString LongitudeText; // decimal degrees, east positive
    QString Zone;
    QString Hour;

    static PrefixRecord FromLine(const QString &line);
};

// The prefix of a line: the text before the first "=" within its first 100 characters.
QString LinePrefix(const QString &line);
