#include "geodesy/PathFigures.h"

#include <cmath>
#include <limits>

namespace {

// Whole-number conversions that never meet an undefined case: a value that is not a
// number counts as 0, and values beyond the 64-bit range stop at its ends.
long long Saturate(long double value)
{
    if (std::isnan(value))
        return 0;
    constexpr long double limit = 9.2e18L;
    if (value >= limit)
        return std::numeric_limits<long long>::max();
    if (value <= -limit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

long long RoundHalfEven(long double value)
{
    return std::isfinite(value) ? Saturate(std::nearbyint(value)) : Saturate(value);
}

long long Truncate(long double value) { return Saturate(std::trunc(value)); }

std::string Cut(std::string text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

} // namespace

PathFigures PathFigures::From(long double distanceMetres, long double azimuthDegrees)
{
    PathFigures f;
    const long long shortKm = RoundHalfEven(distanceMetres / 1000);
    const long long longKm = GreatCircleKilometres - shortKm;
    f.DistanceCaption = Cut(std::to_string(shortKm), KilometreTextLength) + " / " +
                        Cut(std::to_string(longKm), KilometreTextLength);

    const long long shortAzimuth = Truncate(azimuthDegrees);
    f.SpAzimuthText = Cut(std::to_string(shortAzimuth), AzimuthTextLength);
    // The turn is applied to the exact azimuth, and its fraction dropped afterwards.
    const long double turned = shortAzimuth <= 180 ? azimuthDegrees + 180 : azimuthDegrees - 180;
    f.LpAzimuthText = Cut(std::to_string(Truncate(turned)), AzimuthTextLength);
    f.DirectionCaption = f.SpAzimuthText + " / " + f.LpAzimuthText;
    return f;
}
