#pragma once

// A place on the Earth: decimal degrees, north and east positive, in extended precision.
// No range is enforced.
struct GeoPoint
{
    long double Latitude;
    long double Longitude;
};
