// The map panel's moving parts: the station marker, the graticule and the cities.
#include "app/FormMain.h"

#include "map/Cities.h"
#include "map/GraticuleBox.h"
#include "map/MapGeometry.h"
#include "platform/TLabel.h"
#include "platform/TRxGIFAnimator.h"

#include <QLabel>
#include <QToolButton>

int TForm1::LongitudeToX(double longitude) const
{
    // Without a map picture the width counts as 0, which makes every finite longitude x = 0.
    return MapGeometry::LongitudeToX(longitude, World_Map ? World_Map->width() : 0);
}

int TForm1::LatitudeToY(double latitude) const
{
    return MapGeometry::LatitudeToY(latitude, World_Map ? World_Map->height() : 0);
}

void TForm1::PlaceMarker(double latitude, double longitude)
{
    // The marker's current width is used to centre it, so a change of its size must come before
    // this call.
    dxcc->move(MapGeometry::MarkerTopLeft(latitude, longitude, dxcc->width()));
}

void TForm1::bouton_grilleClick() { PaintBoxGridPaint->setVisible(bouton_grille->isChecked()); }

void TForm1::showGridFromSettings()
{
    // setChecked does not emit clicked, so the grid is shown here directly.
    bouton_grille->setChecked(true);
    PaintBoxGridPaint->show();
}

void TForm1::bouton_VillesClick()
{
    if (!bouton_Villes->isChecked()) {
        for (QLabel *label : std::as_const(m_cityLabels))
            label->hide();
        for (QLabel *image : std::as_const(m_cityImages))
            image->hide();
        return;
    }
    const QList<City> &cities = Cities::All();
    // Row i of the table, m_cityLabels[i] and m_cityImages[i] must be the same city; both lists
    // need at least as many entries as the table.
    for (qsizetype i = 0; i < cities.size(); ++i) {
        const bool berlin = qstrcmp(cities[i].labelName, "Label_berlin") == 0;
        const bool moscow = qstrcmp(cities[i].imageName, "Imagemoscou") == 0;
        QLabel *label = m_cityLabels[i];
        QLabel *image = m_cityImages[i];
        label->show();
        // Only the left position is set again; the top stays where the widget already is. Berlin's
        // label goes to 344 instead of the table's 348.
        label->move(berlin ? Cities::BerlinLabelLeftOnButton : cities[i].label.x(), label->y());
        image->show();
        image->move(moscow ? Cities::MoscowImageLeftOnButton : cities[i].image.x(), image->y());
    }
}

void TForm1::showCitiesFromSettings()
{
    bouton_Villes->setChecked(true);
    // Shows the widgets where they stand, without the moves made by the button.
    for (QLabel *label : std::as_const(m_cityLabels))
        label->show();
    for (QLabel *image : std::as_const(m_cityImages))
        image->show();
}
