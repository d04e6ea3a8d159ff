#include "map/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MapGeometry {

namespace {
constexpr qint64 FarOff = 1 << 20; // pixels; a million pixels off the map is off the map
} // namespace

int RoundHalfEven(long double value)
{
    if (std::isnan(value))
        return 0;
    constexpr long double low = std::numeric_limits<int>::min();
    constexpr long double high = std::numeric_limits<int>::max();
    if (value <= low)
        return std::numeric_limits<int>::min();
    if (value >= high)
        return std::numeric_limits<int>::max();
    // nearbyint rounds in the current mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(value));
}

int LongitudeToX(double longitude, int width)
{
    return RoundHalfEven((static_cast<long double>(longitude) + 180) * width / 360);
}

int LatitudeToY(double latitude, int height)
{
    return RoundHalfEven((90 - static_cast<long double>(latitude)) * height / 180);
}

QPoint MarkerTopLeft(double latitude, double longitude, int markerWidth)
{
    const int half = markerWidth / 2;
    const long double latitudeScale = latitude > 0 ? NorthernLatitudeScale : SouthernLatitudeScale;
    const qint64 dx = RoundHalfEven(LongitudeScale * longitude);
    const qint64 dy = RoundHalfEven(latitudeScale * latitude);
    // Coordinates far off the map (a latitude of 1e300) stay far off, within a range that
    // widget geometry can hold.
    auto offMapLimit = [](qint64 v) { return static_cast<int>(std::clamp<qint64>(v, -FarOff, FarOff)); };
    return QPoint(offMapLimit(MarkerOriginX - half + dx), offMapLimit(MarkerOriginY - half - dy));
}

} // namespace MapGeometry
