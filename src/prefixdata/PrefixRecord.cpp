#include "prefixdata/PrefixRecord.h"

#include "prefixdata/FonctionsChaine.h"

namespace {
const QString PrefixSeparator = QStringLiteral("=");
const QString FieldSeparator = QStringLiteral(":");
} // namespace

QString LinePrefix(const QString &line)
{
    return AvantSeparateur(PrefixSeparator, line.left(PrefixRecord::LineLength));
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
