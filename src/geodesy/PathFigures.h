#pragma once

#include <string>

// The figures the main window shows for the two ways around the globe, from the
// inverse solution's distance and azimuth at home:
// - short path: the distance in whole kilometres (to nearest, halves to even) and the
//   azimuth with its fraction dropped;
// - long path: 40003 km less the short path, and the azimuth turned by 180 degrees
//   (from 1 to 360: a short path from 180 up to 181 degrees gives 360).
struct PathFigures
{
    static constexpr long long GreatCircleKilometres = 40003;
    static constexpr std::size_t KilometreTextLength = 6;
    static constexpr std::size_t AzimuthTextLength = 20;

    std::string DistanceCaption;  // "5852 / 34151"
    std::string DirectionCaption; // "291 / 111"
    std::string SpAzimuthText;    // "291"
    std::string LpAzimuthText;    // "111"

    // distanceMetres: metres; azimuthDegrees: degrees in [0, 360).
    static PathFigures From(long double distanceMetres, long double azimuthDegrees);
};
