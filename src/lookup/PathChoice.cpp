// The short-path and long-path buttons above the compass.
#include "app/FormMain.h"

#include "platform/TCompass.h"
#include "platform/TLabel.h"
#include "prefixdata/NumberText.h"
#include "windows/WindowLook.h"

#include <QToolButton>

void TForm1::bouton_spClick()
{
    // The compass follows the buttons only while a station chosen since the last
    // activation is on show.
    if (StationChosen && !bouton_lp->isChecked())
        Compass->setHeading(TextToInteger(SpAzimuthText));
    Label12->setCaption(SpAzimuthText);
    Label12->setFontColor(WindowLook::Lime);
}

void TForm1::bouton_lpClick()
{
    if (StationChosen && !bouton_sp->isChecked())
        Compass->setHeading(TextToInteger(LpAzimuthText));
    Label12->setCaption(LpAzimuthText);
    Label12->setFontColor(WindowLook::Yellow);
}
