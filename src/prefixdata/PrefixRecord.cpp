#include "prefixdata/PrefixRecord.h"

#include "prefixdata/FonctionsChaine.h"

namespace {
const QString PrefixSeparator = QStringLiteral("=");
const QString FieldSeparator = QStringLiteral(":");
} // namespace

QString LinePrefix(const QString &line)
{
    // AvantSeparateur("=") on the line's first 100 characters, without copying the line:
    // the first "=" of the whole line is the first of those characters if they hold one.
    const qsizetype at = line.indexOf(QLatin1Char('='));
    return at >= 0 && at < PrefixRecord::LineLength ? line.left(at) : QString();
}

PrefixRecord PrefixRecord::FromLine(const QString &line)
{
    const QString text = line.left(LineLength);
    const QString afterPrefix = ApresSeparateur(PrefixSeparator, text).left(LineLength);
    PrefixRecord record;
    record.Prefix = AvantSeparateur(PrefixSeparator, text);
    record.Name = ExtraitChamp(FieldSeparator, afterPrefix, 0);
    record.Continent = ExtraitChamp(FieldSeparator, text, 1);
    record.LatitudeText = ExtraitChamp(FieldSeparator, text, 2).left(CoordinateLength);
    record.LongitudeText = ExtraitChamp(FieldSeparator, text, 3).left(CoordinateLength);
    record.Zone = ExtraitChamp(FieldSeparator, text, 4);
    record.Hour = ExtraitChamp(FieldSeparator, text, 5);
    return record;
}
