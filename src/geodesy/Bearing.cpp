#include "geodesy/Bearing.h"

#include <GeographicLib/Geodesic.hpp>

#include <cfenv>
#include <cmath>

namespace {

// WGS-84, as the computation has always used them: each the nearest extended value of the
// decimal shown, not derived from the semi-major axis and the inverse flattening.
constexpr long double SemiMinorAxis = 6356752.3142L;       // b, metres
constexpr long double SecondEccentricitySq = 0.00673949674227L; // e'^2
constexpr long double Flattening = 0.00335281066474L;      // f

// Convergence: a change of lambda of 1e-12 rad is 6 micrometres on the ground.
constexpr long double LambdaTolerance = 1e-12L;
// Below this, cos^2 alpha is taken for zero: a geodesic along the equator, where the
// cos 2 sigma_m formula would divide by zero.
constexpr long double EquatorialCosSqAlpha = 1e-50L;
constexpr std::int32_t IterationLimit = 100;

constexpr long double DegreesToRadians = 0.017453292519943295L; // pi / 180
constexpr long double RadiansToDegrees = 57.29577951308232L;    // 180 / pi
constexpr long double FullTurn = 6.283185307179586L;            // 2 pi, radians

// Added to sin U1 and cos U1 so that no later division meets an exact zero at the poles
// and on the equator. It tilts an east-west geodesic by about 3e-13 degrees.
constexpr long double Offset = 1e-15L;

constexpr int Faults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

long double Square(long double x) { return x * x; }

// The trigonometric functions in extended precision. On x86 they are the floating-point
// unit's own instructions (as the program has always computed them): glibc's software
// versions reduce every argument beyond pi/4 with a multi-precision routine that costs
// more than the rest of the computation together. FSIN, FCOS, FSINCOS and FPTAN take
// arguments below 2^63 in magnitude; larger ones go to the library.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
constexpr long double X87ArgumentLimit = 0x1p62L;

void SinCos(long double x, long double &sine, long double &cosine)
{
    if (std::fabs(x) < X87ArgumentLimit) {
        __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(x));
    } else {
        sine = std::sin(x);
        cosine = std::cos(x);
    }
}

long double Tan(long double x)
{
    if (!(std::fabs(x) < X87ArgumentLimit))
        return std::tan(x);
    long double one;
    long double tangent;
    __asm__("fptan" : "=t"(one), "=u"(tangent) : "0"(x));
    return tangent;
}

// The full-quadrant arctangent of y / x, in [-pi, pi].
long double Atan2(long double y, long double x)
{
    long double angle;
    __asm__("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
}

long double Atan(long double x) { return Atan2(x, 1.0L); }
#else
void SinCos(long double x, long double &sine, long double &cosine)
{
    sine = std::sin(x);
    cosine = std::cos(x);
}
long double Tan(long double x) { return std::tan(x); }
long double Atan2(long double y, long double x) { return std::atan2(y, x); }
long double Atan(long double x) { return std::atan(x); }
#endif

struct SineCosine
{
    long double sin;
    long double cos;
};

// Both at once: one instruction gives the pair.
SineCosine SinCosOf(long double x)
{
    SineCosine r;
    SinCos(x, r.sin, r.cos);
    return r;
}

// mod(x, y) = x - y * trunc(x / y)
long double Mod(long double x, long double y) { return x - y * std::trunc(x / y); }

// Stores a quantity in its field. With step checks, a quantity whose computation faulted
// is not stored, as when the floating-point unit traps on the faulting instruction. The
// volatile holds the computation before the look at the flags.
template <bool Checked> bool Faulted(long double &field, long double value)
{
    if constexpr (Checked) {
        volatile long double computed = value;
        if (std::fetestexcept(Faults) != 0)
            return true;
        field = computed;
    } else {
        field = value;
    }
    return false;
}

// On the fast path, one look at the fault flags at the end: they are sticky, so a fault
// anywhere in the call shows there. (A fault inside the iteration makes lambda a NaN,
// which runs the iteration to its limit: a rare case that only costs time.)
template <bool Checked> bool FaultedAnywhere()
{
    if constexpr (Checked)
        return false;
    return std::fetestexcept(Faults) != 0;
}

// Clearing the flags costs more than reading them: clear only when one is set.
void ClearFaults()
{
    if (std::fetestexcept(Faults) != 0)
        std::feclearexcept(Faults);
}

} // namespace

// The computation, written once. EveryStepChecked = false is the fast path: the fault
// flags are read once per stage, and a set flag means "faulted somewhere in this call".
// EveryStepChecked = true reads them after every quantity and stops at the faulting one;
// Calculate replays the call that way, from the fields as they were, when the fast path
// saw a fault.
template <bool EveryStepChecked>
TBearing::Outcome TBearing::Solve(GeoPoint first, GeoPoint second)
{
    constexpr bool K = EveryStepChecked;
    constexpr auto F = Outcome::Faulted;
    if (Faulted<K>(Phi1, first.Latitude * DegreesToRadians) ||
        Faulted<K>(Phi2, second.Latitude * DegreesToRadians) ||
        Faulted<K>(L, (second.Longitude - first.Longitude) * DegreesToRadians) ||
        Faulted<K>(U1, Atan((1 - Flattening) * Tan(Phi1))) ||
        Faulted<K>(U2, Atan((1 - Flattening) * Tan(Phi2))) || Faulted<K>(Lambda, L))
        return F;
    Iterations = 0;
    const SineCosine u1 = SinCosOf(U1);
    const SineCosine u2 = SinCosOf(U2);
    if (Faulted<K>(CosU1, u1.cos + Offset) || Faulted<K>(SinU1, u1.sin + Offset) ||
        Faulted<K>(SinU2, u2.sin) || Faulted<K>(CosU2, u2.cos))
        return F;

    for (;;) {
        ++Iterations;
        LambdaPrevious = Lambda;
        const SineCosine lambda = SinCosOf(Lambda);
        if (Faulted<K>(SinLambda, lambda.sin) || Faulted<K>(CosLambda, lambda.cos) ||
            Faulted<K>(SinSigma, std::sqrt(Square(CosU2 * SinLambda) +
                                           Square(CosU1 * SinU2 - SinU1 * CosU2 * CosLambda))) ||
            Faulted<K>(CosSigma, SinU1 * SinU2 + CosU1 * CosU2 * CosLambda) ||
            Faulted<K>(Sigma, Atan2(SinSigma, CosSigma)) ||
            Faulted<K>(SinAlpha, CosU1 * CosU2 * SinLambda / SinSigma) ||
            Faulted<K>(CosSqAlpha, (1 + SinAlpha) * (1 - SinAlpha)))
            return F;
        if (std::fabs(CosSqAlpha) < EquatorialCosSqAlpha)
            Cos2SigmaM = 0;
        else if (Faulted<K>(Cos2SigmaM, CosSigma - 2 * SinU1 * SinU2 / CosSqAlpha))
            return F;
        if (Faulted<K>(C, (Flattening / 16) * CosSqAlpha *
                              (4 + Flattening * (4 - 3 * CosSqAlpha))) ||
            Faulted<K>(Cos2SigmaMSq, Square(Cos2SigmaM)) ||
            Faulted<K>(Lambda, L + (1 - C) * Flattening * SinAlpha *
                                       (Sigma + C * SinSigma *
                                                    (Cos2SigmaM + C * CosSigma *
                                                                      (2 * Cos2SigmaMSq - 1)))))
            return F;
        if (Iterations >= IterationLimit)
            break;
        if (std::fabs(Lambda - LambdaPrevious) <= LambdaTolerance)
            break;
    }

    if (Faulted<K>(USq, SecondEccentricitySq * CosSqAlpha) ||
        Faulted<K>(A, 1 + (USq / 16384) * (4096 + USq * (-768 + USq * (320 - 175 * USq)))) ||
        Faulted<K>(B, (USq / 1024) * (256 + USq * (-128 + USq * (74 - 47 * USq)))) ||
        Faulted<K>(DeltaSigma,
                   B * SinSigma *
                       (Cos2SigmaM +
                        (B / 4) * (CosSigma * (2 * Cos2SigmaMSq - 1) -
                                   (B / 6) * Cos2SigmaM * (4 * Square(SinSigma) - 3) *
                                       (4 * Cos2SigmaMSq - 3)))) ||
        Faulted<K>(Distance, SemiMinorAxis * A * (Sigma - DeltaSigma)))
        return F;
    const SineCosine final = SinCosOf(Lambda);
    if (Faulted<K>(SinLambdaFinal, final.sin) || Faulted<K>(CosLambdaFinal, final.cos))
        return F;
    const long double alpha1 =
        Atan2(CosU2 * SinLambdaFinal, CosU1 * SinU2 - SinU1 * CosU2 * CosLambdaFinal);
    if (Faulted<K>(Azimuth, Mod(alpha1 + FullTurn, FullTurn) * RadiansToDegrees))
        return F;
    const long double alpha2 =
        Atan2(CosU1 * SinLambdaFinal, CosU1 * SinU2 * CosLambdaFinal - SinU1 * CosU2);
    if (Faulted<K>(ReverseAzimuth, Mod(alpha2 + FullTurn, FullTurn) * RadiansToDegrees) ||
        FaultedAnywhere<K>())
        return F;

    const bool converged = std::fabs(Lambda - LambdaPrevious) <= LambdaTolerance;
    return converged ? Outcome::Converged : Outcome::IterationLimit;
}

void TBearing::Calculate(GeoPoint first, GeoPoint second)
{
    ClearFaults();
    const TBearing before = *this;
    Outcome outcome = Solve<false>(first, second);
    if (outcome == Outcome::Faulted) {
        *this = before;
        ClearFaults();
        outcome = Solve<true>(first, second);
    }
    ClearFaults();
    if (outcome == Outcome::IterationLimit)
        TakeKarneySolution(first, second);
}

void TBearing::TakeKarneySolution(GeoPoint first, GeoPoint second)
{
    double s12 = 0;
    double azi1 = 0;
    double azi2 = 0;
    GeographicLib::Geodesic::WGS84().Inverse(
        static_cast<double>(first.Latitude), static_cast<double>(first.Longitude),
        static_cast<double>(second.Latitude), static_cast<double>(second.Longitude), s12, azi1,
        azi2);
    std::feclearexcept(Faults);
    if (!std::isfinite(s12) || !std::isfinite(azi1) || !std::isfinite(azi2))
        return;
    // GeographicLib gives azimuths in [-180, 180]; ours are in [0, 360).
    auto wrap = [](double azimuth) {
        const long double a = azimuth < 0 ? azimuth + 360.0L : azimuth;
        return a >= 360 ? a - 360 : a;
    };
    Distance = s12;
    Azimuth = wrap(azi1);
    ReverseAzimuth = wrap(azi2);
}
