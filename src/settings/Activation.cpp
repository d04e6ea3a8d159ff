// The main window's activation, when it is first shown and each time a secondary window
// closes: the settings file is read afresh and applied.
#include "app/FormMain.h"

#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "prefixdata/NumberText.h"
#include "settings/HomeSettings.h"

namespace {
constexpr qsizetype MarkerTextLength = 20; // characters of a home text that place the marker
} // namespace

void TForm1::FormActivate()
{
    StationChosen = false;

    const HomeSettings settings = HomeSettings::Read(m_programDirectory);
    HomeLatitudeText = settings.Latitude;
    HomeLongitudeText = settings.Longitude;
    Label_qth->setCaption(settings.Town);

    const QChar separator = DecimalSeparator();
    const double markerLatitude =
        static_cast<double>(CoordinateToExtended(HomeLatitudeText.left(MarkerTextLength), separator));
    const double markerLongitude = static_cast<double>(
        CoordinateToExtended(HomeLongitudeText.left(MarkerTextLength), separator));
    PlaceMarker(markerLatitude, markerLongitude);

    if (settings.ShowsCities())
        showCitiesFromSettings();
    if (settings.ShowsGrid())
        showGridFromSettings();
    ClockUtc = settings.ClockOnUtc();
    Liste_dxcc->setFocus();
}
