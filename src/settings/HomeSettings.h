#pragma once

#include <QString>

// What the settings file `locatrix.ini` beside the executable says: the home station
// (its latitude and longitude texts and its town) and the three display switches.
// Read afresh at every activation of the main window; the program never writes it.
struct HomeSettings
{
    static constexpr qsizetype CoordinateTextLength = 100;
    static constexpr qsizetype SwitchLength = 20;

    QString Latitude = QStringLiteral("48.80"); // decimal degrees, north positive
    QString Longitude = QStringLiteral("2.30"); // decimal degrees, east positive
    QString Town = QStringLiteral("Paris");
    QString GridSwitch = QStringLiteral("non");   // "oui" shows the graticule
    QString CitiesSwitch = QStringLiteral("non"); // "oui" shows the cities
    QString UtcSwitch = QStringLiteral("oui");    // "non" selects PC time

    // The settings file in a directory; a missing or unreadable file gives the defaults.
    static HomeSettings Read(const QString &directory);

    // The switches compare exactly: same letters, same case.
    bool ShowsGrid() const { return GridSwitch == QLatin1String("oui"); }
    bool ShowsCities() const { return CitiesSwitch == QLatin1String("oui"); }
    bool ClockOnUtc() const { return UtcSwitch != QLatin1String("non"); }
};

inline constexpr char SettingsFileName[] = "locatrix.ini";
