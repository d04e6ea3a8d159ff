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

// On the fast path, one look at the fault flags per stage.
template <bool Checked> bool StageFaulted()
{
    if constexpr (Checked)
        return false;
    return std::fetestexcept(Faults) != 0;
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
        Faulted<K>(U1, std::atan((1 - Flattening) * std::tan(Phi1))) ||
        Faulted<K>(U2, std::atan((1 - Flattening) * std::tan(Phi2))) || Faulted<K>(Lambda, L))
        return F;
    Iterations = 0;
    if (Faulted<K>(CosU1, std::cos(U1) + Offset) || Faulted<K>(SinU1, std::sin(U1) + Offset) ||
        Faulted<K>(SinU2, std::sin(U2)) || Faulted<K>(CosU2, std::cos(U2)) || StageFaulted<K>())
        return F;

    for (;;) {
        ++Iterations;
        LambdaPrevious = Lambda;
        if (Faulted<K>(SinLambda, std::sin(Lambda)) || Faulted<K>(CosLambda, std::cos(Lambda)) ||
            Faulted<K>(SinSigma, std::sqrt(Square(CosU2 * SinLambda) +
                                           Square(CosU1 * SinU2 - SinU1 * CosU2 * CosLambda))) ||
            Faulted<K>(CosSigma, SinU1 * SinU2 + CosU1 * CosU2 * CosLambda) ||
            Faulted<K>(Sigma, std::atan2(SinSigma, CosSigma)) ||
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
                                                                      (2 * Cos2SigmaMSq - 1)))) ||
            StageFaulted<K>())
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
        Faulted<K>(Distance, SemiMinorAxis * A * (Sigma - DeltaSigma)) ||
        Faulted<K>(SinLambdaFinal, std::sin(Lambda)) ||
        Faulted<K>(CosLambdaFinal, std::cos(Lambda)))
        return F;
    const long double alpha1 =
        std::atan2(CosU2 * SinLambdaFinal, CosU1 * SinU2 - SinU1 * CosU2 * CosLambdaFinal);
    if (Faulted<K>(Azimuth, Mod(alpha1 + FullTurn, FullTurn) * RadiansToDegrees))
        return F;
    const long double alpha2 =
        std::atan2(CosU1 * SinLambdaFinal, CosU1 * SinU2 * CosLambdaFinal - SinU1 * CosU2);
    if (Faulted<K>(ReverseAzimuth, Mod(alpha2 + FullTurn, FullTurn) * RadiansToDegrees) ||
        StageFaulted<K>())
        return F;

    const bool converged = std::fabs(Lambda - LambdaPrevious) <= LambdaTolerance;
    return converged ? Outcome::Converged : Outcome::IterationLimit;
}

void TBearing::Calculate(GeoPoint first, GeoPoint second)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    const TBearing before = *this;
    Outcome outcome = Solve<false>(first, second);
    if (outcome == Outcome::Faulted) {
        *this = before;
        std::feclearexcept(FE_ALL_EXCEPT);
        outcome = Solve<true>(first, second);
    }
    std::feclearexcept(Faults);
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
