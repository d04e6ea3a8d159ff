#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The main window's clock: UTC always as hh:mm:ss with ":", whatever the locale; the
// PC's local time in the locale's long time format, without a time-zone field.
namespace ClockText {

struct Captions
{
    QString time;  // Label_heure_tu
    QString title; // Label3: "Heure TU" or "Heure PC"
};

// The locale's long time format with its time-zone field (and the blanks before it)
// removed: "HH:mm:ss" for fr_FR, "h:mm:ss AP" for en_US.
QString LongTimeFormat(const QLocale &locale);

// The captions for one tick: `utc` is the current UTC time, `local` the PC's local time.
Captions ForTick(const QDateTime &utc, const QDateTime &local, bool clockUtc,
                 const QLocale &locale = QLocale::system());

} // namespace ClockText
