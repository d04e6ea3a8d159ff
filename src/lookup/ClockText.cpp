/*
 * Builds the clock's time text and title for one tick: ForTick pads the UTC fields itself, so no
 * locale affects them, and sends local time through the format that LongTimeFormat has stripped of
 * its zone.
 */
#include "lookup/ClockText.h"

namespace ClockText {

namespace {

// "7" -> "07": a decimal text cut to 2 characters, a single character led by "0".
QString TwoDigits(int value)
{
    QString text = QString::number(value).left(2);
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

} // namespace

QString LongTimeFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop the time-zone field "t" (unquoted) with the blanks and separators before it.
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // The quote is still copied to out, so literal text stays quoted for toString; a doubled
        // quote flips the state twice and leaves it unchanged.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) {
            // With "HH:mm:ss (t)", this takes "(" and the blank back out, and the next loop skips
            // ")", leaving "HH:mm:ss"; "tttt" goes one letter at a time.
            while (!out.isEmpty() && (out.back().isSpace() || out.back() == QLatin1Char('(')))
                out.chop(1);
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char(')'))
                ++i;
            continue;
        }
        out += c;
    }
    // A zone field at the start would leave its following blank in front.
    return out.trimmed();
}

Captions ForTick(const QDateTime &utc, const QDateTime &local, bool clockUtc,
                 const QLocale &locale)
{
    const QTime t = utc.time();
    if (clockUtc)
        return {TwoDigits(t.hour()) + QLatin1Char(':') + TwoDigits(t.minute()) +
                    QLatin1Char(':') + TwoDigits(t.second()),
                QStringLiteral("Heure TU")};
    return {locale.toString(local.time(), LongTimeFormat(locale)), QStringLiteral("Heure PC")};
}

} // namespace ClockText
