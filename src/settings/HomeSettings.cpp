/*
 * Fills the home settings from two sections of one settings file. A single ProfileReader holds the
 * file's lines, so all six values come from the same reading of it. Texts are cut to length but
 * not checked: a coordinate that is no number passes through to whoever converts it.
 */
#include "settings/HomeSettings.h"

#include "settings/ProfileReader.h"

#include <QDir>

HomeSettings HomeSettings::Read(const QString &directory)
{
    const ProfileReader reader(QDir(directory).filePath(QString::fromLatin1(SettingsFileName)));
    const QString observations = QStringLiteral("Observations");
    const QString system = QStringLiteral("Systeme");
    // An untouched instance supplies the fallback for each key, so the defaults are written once,
    // in the struct.
    HomeSettings defaults;
    HomeSettings s;
    s.Latitude = reader.ReadString(observations, QStringLiteral("Latitude"), defaults.Latitude)
                     .left(CoordinateTextLength);
    s.Longitude = reader.ReadString(observations, QStringLiteral("Longitude"), defaults.Longitude)
                      .left(CoordinateTextLength);
    s.Town = reader.ReadString(observations, QStringLiteral("ville"), defaults.Town);
    s.GridSwitch = reader.ReadString(system, QStringLiteral("Bouton_Grille"), defaults.GridSwitch)
                       .left(SwitchLength);
    s.CitiesSwitch =
        reader.ReadString(system, QStringLiteral("Bouton_villes"), defaults.CitiesSwitch)
            .left(SwitchLength);
    s.UtcSwitch =
        reader.ReadString(system, QStringLiteral("Heure_TU"), defaults.UtcSwitch).left(SwitchLength);
    return s;
}
