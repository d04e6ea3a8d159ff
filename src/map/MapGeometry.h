#pragma once

#include <QPoint>

// Geographic coordinates to pixels of the world map picture (x to the right, y downward,
// from the picture's top-left corner). Two rules that do not coincide:
// - the exact equirectangular rule, for a picture of any size (the graticule draws with it);
// - the hand-calibrated linear rule for the station marker, tied to the 644 x 339 map.
namespace MapGeometry {

// x = round((longitude + 180) * width / 360), halves to even. Longitude in degrees, east
// positive; width in pixels.
int LongitudeToX(double longitude, int width);

// y = round((90 - latitude) * height / 180), halves to even. Latitude in degrees, north
// positive; height in pixels.
int LatitudeToY(double latitude, int height);

// Marker calibration for the 644 x 339 map: the centre pixel of (0, 0) and the pixels per
// degree. Northern latitudes are stretched more than southern ones.
inline constexpr int MarkerOriginX = 323;
inline constexpr int MarkerOriginY = 170;
inline constexpr long double LongitudeScale = 1.77L;
inline constexpr long double SouthernLatitudeScale = 1.77L;
inline constexpr long double NorthernLatitudeScale = 1.9L;

// The top-left corner of a square marker `markerWidth` pixels wide whose centre stands on
// the calibrated pixel of (latitude, longitude), degrees north and east positive. Not
// clamped: near the poles and the 180th meridian the marker may stand partly outside.
QPoint MarkerTopLeft(double latitude, double longitude, int markerWidth);

// Rounds to the nearest integer, halves to even; saturates at the int range (and gives 0
// for a value that is not a number) so that no coordinate is ever undefined.
int RoundHalfEven(long double value);

} // namespace MapGeometry
