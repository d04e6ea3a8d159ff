// The clock of the desk, refreshed once a second: UTC or the PC's local time.
#include "app/FormMain.h"

#include "lookup/ClockText.h"
#include "platform/TLabel.h"

void TForm1::Timer_gmtTimer()
{
    const QDateTime now = QDateTime::currentDateTime();
    const ClockText::Captions captions = ClockText::ForTick(now.toUTC(), now, ClockUtc);
    Label_heure_tu->setCaption(captions.time);
    Label3->setCaption(captions.title);
}
