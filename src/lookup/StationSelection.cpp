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

void SetCaption(QLabel *label, const QString &caption)
{
    static_cast<TLabel *>(label)->setCaption(caption);
}

// A coordinate text with its decimal mark normalised, then converted; throws the
// conversion error for the normalised text.
long double Convert(const QString &normalised)
{
    return TextToExtended(normalised, DecimalSeparator());
}

} // namespace

void TForm1::resetFigures()
{
    for (QLabel *label : {Editcontinent, EditHeure, EditZone, EditLocalisation, Label12})
        SetCaption(label, QString());
    SetCaption(Label_distance, QStringLiteral("0000 / 0000"));
    SetCaption(Label_direction, QStringLiteral("000 / 000"));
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
    const long double homeLatitude = Convert(HomeLatitudeText);
    HomeLongitudeText = NormaliseDecimale(HomeLongitudeText, separator).left(HomeTextLength);
    const long double homeLongitude = Convert(HomeLongitudeText);

    const PrefixRecord record = PrefixRecord::FromLine(line);
    SetCaption(EditLocalisation, record.Name);
    SetCaption(Editcontinent, record.Continent);
    // The station's coordinates are held as 64-bit doubles.
    const double latitude =
        static_cast<double>(Convert(NormaliseDecimale(record.LatitudeText, separator)));
    SetCaption(EditLatitude, FormatGeneral(latitude, separator));
    const double longitude =
        static_cast<double>(Convert(NormaliseDecimale(record.LongitudeText, separator)));
    SetCaption(EditLongitude, FormatGeneral(longitude, separator));
    SetCaption(EditZone, record.Zone);
    SetCaption(EditHeure, record.Hour);

    PlaceMarker(latitude, longitude);

    {
        const auto bearing = std::make_unique<TBearing>();
        bearing->Calculate({homeLatitude, homeLongitude}, {latitude, longitude});
        const PathFigures figures = PathFigures::From(bearing->Distance, bearing->Azimuth);
        SetCaption(Label_distance, QString::fromStdString(figures.DistanceCaption));
        SetCaption(Label_direction, QString::fromStdString(figures.DirectionCaption));
        SpAzimuthText = QString::fromStdString(figures.SpAzimuthText);
        LpAzimuthText = QString::fromStdString(figures.LpAzimuthText);
    }

    applyPathChoice();
    SetCaption(EditPrefixes, prefix);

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
        SetCaption(Label12, SpAzimuthText);
    }
    if (bouton_lp->isChecked()) {
        Compass->setHeading(TextToInteger(LpAzimuthText));
        SetCaption(Label12, LpAzimuthText);
    }
}
