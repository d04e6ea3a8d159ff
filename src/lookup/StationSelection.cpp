// The selection of a station in the prefix list: its fields, its figures, the compass,
// the lamps and the marker.
#include "app/FormMain.h"

#include "geodesy/Bearing.h"
#include "geodesy/PathFigures.h"
#include "platform/TCompass.h"
#include "platform/TIAgaloLED.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TRxGIFAnimator.h"
#include "prefixdata/FonctionsChaine.h"
#include "prefixdata/NumberText.h"
#include "prefixdata/PrefixRecord.h"

#include <QToolButton>

#include <memory>

namespace {

constexpr qsizetype HomeTextLength = 100;

} // namespace

void TForm1::resetFigures()
{
    for (TLabel *label : {Editcontinent, EditHeure, EditZone, EditLocalisation, Label12})
        label->setCaption(QString());
    Label_distance->setCaption(QStringLiteral("0000 / 0000"));
    Label_direction->setCaption(QStringLiteral("000 / 000"));
    Compass->setHeading(0);
}

void TForm1::Liste_DxccClick()
{
    dxcc->setAnimated(true);
    dxcc->show();

    const int index = Liste_dxcc->currentRow();
    if (index < 0 || index >= PrefixLines.size())
        return;
    const QString line = PrefixLines.at(index).left(PrefixRecord::LineLength);
    const QString prefix = Liste_dxcc->item(index)->text();
    if (prefix.isEmpty()) {
        resetFigures();
        return;
    }
    StationChosen = true;

    const QChar separator = DecimalSeparator();
    HomeLatitudeText = NormaliseDecimale(HomeLatitudeText, separator).left(HomeTextLength);
    const long double homeLatitude = TextToExtended(HomeLatitudeText, separator);
    HomeLongitudeText = NormaliseDecimale(HomeLongitudeText, separator).left(HomeTextLength);
    const long double homeLongitude = TextToExtended(HomeLongitudeText, separator);

    const PrefixRecord record = PrefixRecord::FromLine(line);
    EditLocalisation->setCaption(record.Name);
    Editcontinent->setCaption(record.Continent);
    // The station's coordinates are held as 64-bit doubles.
    const double latitude = static_cast<double>(CoordinateToExtended(record.LatitudeText, separator));
    EditLatitude->setCaption(FormatGeneral(latitude, separator));
    const double longitude =
        static_cast<double>(CoordinateToExtended(record.LongitudeText, separator));
    EditLongitude->setCaption(FormatGeneral(longitude, separator));
    EditZone->setCaption(record.Zone);
    EditHeure->setCaption(record.Hour);

    PlaceMarker(latitude, longitude);

    {
        const auto bearing = std::make_unique<TBearing>();
        bearing->Calculate({homeLatitude, homeLongitude}, {latitude, longitude});
        const PathFigures figures = PathFigures::From(bearing->Distance, bearing->Azimuth);
        Label_distance->setCaption(QString::fromStdString(figures.DistanceCaption));
        Label_direction->setCaption(QString::fromStdString(figures.DirectionCaption));
        SpAzimuthText = QString::fromStdString(figures.SpAzimuthText);
        LpAzimuthText = QString::fromStdString(figures.LpAzimuthText);
    }

    applyPathChoice();
    EditPrefixes->setCaption(prefix);

    // The lamps read the shown texts: a latitude of 0 lights north, a longitude of 0 east.
    const bool south = EditLatitude->text().contains(QLatin1Char('-'));
    (south ? Led_sud : Led_nord)->setOn(true);
    (south ? Led_nord : Led_sud)->setOn(false);
    const bool west = EditLongitude->text().contains(QLatin1Char('-'));
    (west ? Led_ouest : Led_est)->setOn(true);
    (west ? Led_est : Led_ouest)->setOn(false);
}

// After a computation: the compass and Label12 follow the path whose button is down; the
// colour of Label12 stays as the last path choice set it.
void TForm1::applyPathChoice()
{
    if (bouton_sp->isChecked()) {
        Compass->setHeading(TextToInteger(SpAzimuthText));
        Label12->setCaption(SpAzimuthText);
    }
    if (bouton_lp->isChecked()) {
        Compass->setHeading(TextToInteger(LpAzimuthText));
        Label12->setCaption(LpAzimuthText);
    }
}
