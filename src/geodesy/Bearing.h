#pragma once

#include "geodesy/GeoPoint.h"

#include <cstdint>

// The inverse geodesic problem on the WGS-84 ellipsoid by Vincenty's iterative formulae
// (T. Vincenty, "Direct and inverse solutions of geodesics on the ellipsoid with
// application of nested equations", Survey Review 23(176), 1975): from two points, the
// geodesic distance and the azimuths at both ends.
//
// Units: `Distance` in metres; `Azimuth` and `ReverseAzimuth` in degrees clockwise from
// north, in [0, 360); `ReverseAzimuth` is the azimuth at the second point in the direction
// of travel (the final bearing, not the back bearing). The angles of the working fields are
// radians; the other working fields are pure numbers.
//
// Every step runs in 80-bit extended precision and each quantity is stored in its field the
// moment it is computed, so that the working values of the last computation stay readable.
//
// Special cases:
// - Floating-point faults (invalid operation, division by zero, overflow) end the
//   computation silently at the first faulting quantity: the fields written before keep
//   their new values, the others keep what they held (0 on a fresh object). The fault met
//   in practice is sin sigma = 0 for two identical points, which leaves the results at 0.
// - Nearly antipodal points can run the iteration to its limit of 100 without converging;
//   Vincenty's last iterate is then plainly wrong (a geodesic over a pole comes out as one
//   along a parallel, tens of kilometres short). In that case only, `Distance`, `Azimuth` and
//   `ReverseAzimuth` are taken from Karney's algorithm (GeographicLib), which solves every
//   case. Every converged result is Vincenty's own.
class TBearing
{
public:
    void Calculate(GeoPoint first, GeoPoint second);

    long double Distance = 0;       // metres
    long double Azimuth = 0;        // degrees, at the first point
    long double ReverseAzimuth = 0; // degrees, at the second point, forward direction
    long double Phi1 = 0;           // latitude of the first point
    long double Phi2 = 0;           // latitude of the second point
    long double L = 0;              // longitude difference, second minus first
    long double U1 = 0;             // reduced latitudes
    long double U2 = 0;
    long double Lambda = 0;         // longitude difference on the auxiliary sphere
    long double CosSqAlpha = 0;     // cos^2 of the azimuth at the equator crossing
    long double LambdaPrevious = 0; // lambda before the current iteration
    long double SinSigma = 0;
    long double Cos2SigmaM = 0;
    long double Cos2SigmaMSq = 0;
    long double CosSigma = 0;
    long double Sigma = 0;          // angular distance on the auxiliary sphere
    long double SinU1 = 0;          // with the 1e-15 offset
    long double SinU2 = 0;
    long double CosU1 = 0;          // with the 1e-15 offset
    long double CosU2 = 0;
    long double CosLambda = 0;      // inside the iteration
    long double SinLambda = 0;
    long double SinAlpha = 0;
    long double SinLambdaFinal = 0; // of the final lambda, for the azimuths
    long double CosLambdaFinal = 0;
    long double USq = 0;            // u^2
    long double DeltaSigma = 0;
    long double A = 0;
    long double B = 0;
    long double C = 0;
    std::int32_t Iterations = 0;

private:
    enum class Outcome { Faulted, Converged, IterationLimit };
    template <bool EveryStepChecked> Outcome Solve(GeoPoint first, GeoPoint second);
    void TakeKarneySolution(GeoPoint first, GeoPoint second);
};
