// The short-path and long-path buttons above the compass.
#include "app/FormMain.h"

#include "platform/TCompass.h"
#include "platform/TLabel.h"
#include "prefixdata/NumberText.h"

#include <QToolButton>

namespace {
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
} // namespace

void TForm1::bouton_spClick()
{
    // The compass follows the buttons only while a station chosen since the last
    // activation is on show.
    if (StationChosen && !bouton_lp->isChecked())
        Compass->setHeading(TextToInteger(SpAzimuthText));
    static_cast<TLabel *>(Label12)->setCaption(SpAzimuthText);
    static_cast<TLabel *>(Label12)->setFontColor(Lime);
}

void TForm1::bouton_lpClick()
{
    if (StationChosen && !bouton_sp->isChecked())
        Compass->setHeading(TextToInteger(LpAzimuthText));
    static_cast<TLabel *>(Label12)->setCaption(LpAzimuthText);
    static_cast<TLabel *>(Label12)->setFontColor(Yellow);
}
