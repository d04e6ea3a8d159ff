/*
 * Compares the inverse geodesic solution of TBearing::Calculate with fixed figures, with
 * GeographicLib and with the object's own working fields. Most tests go through Solve, which
 * starts from a new object; the fault tests hold on to one object to see which fields a stopped
 * call has written. The iteration count tells where a result came from: below 100 it is
 * Vincenty's, at 100 it is Karney's. Azimuths are compared through AzimuthGap, so that 359.9 and
 * 0.1 count as close.
 */
#include "geodesy/Bearing.h"

#include <GeographicLib/Geodesic.hpp>

#include <QTest>

#include <cfenv>
#include <cmath>
#include <random>

namespace {

// The 30 extended fields in declaration order, the counter apart.
std::vector<long double> ExtendedFields(const TBearing &b)
{
    return {b.Distance,   b.Azimuth,        b.ReverseAzimuth, b.Phi1,       b.Phi2,
            b.L,          b.U1,             b.U2,             b.Lambda,     b.CosSqAlpha,
            b.LambdaPrevious, b.SinSigma,   b.Cos2SigmaM,     b.Cos2SigmaMSq, b.CosSigma,
            b.Sigma,      b.SinU1,          b.SinU2,          b.CosU1,      b.CosU2,
            b.CosLambda,  b.SinLambda,      b.SinAlpha,       b.SinLambdaFinal, b.CosLambdaFinal,
            b.USq,        b.DeltaSigma,     b.A,              b.B,          b.C};
}

// Returns the whole object by value, so a test can read the working fields as well as the distance
// and the azimuths.
TBearing Solve(long double lat1, long double lon1, long double lat2, long double lon2)
{
    TBearing b;
    b.Calculate({lat1, lon1}, {lat2, lon2});
    return b;
}

// Difference of two azimuths in degrees, across north.
double AzimuthGap(double a, double b)
{
    // For 359.9 and 0.1 the plain difference is 359.8, and the smaller of 359.8 and 0.2 is
    // returned. The remainder handles differences of a full turn: GeographicLib gives west as -90
    // where TBearing gives 270, and the 360 between them becomes 0.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

} // namespace

// Qt Test runs the private slots in the order of declaration and takes the rows for a slot from
// the one with the same name plus _data, so the two must be renamed together.
class TestBearing : public QObject
{
    Q_OBJECT
private slots:
    void freshObjectIsZero();
    void referenceCases_data();
    void referenceCases();
    void equatorTilt();
    void identicalPoints();
    void faultStopsAtFirstFaultingQuantity();
    void faultKeepsEarlierValues();
    void againstGeographicLib();
    void antipodesFallBackToKarney_data();
    void antipodesFallBackToKarney();
    void nearAntipodesStayVincenty();
};

void TestBearing::freshObjectIsZero()
{
    // No call is made on this object, so the values are those of construction. The fault tests
    // rely on them: there a zero means that a field was not reached.
    const TBearing b;
    for (long double field : ExtendedFields(b))
        QCOMPARE(static_cast<double>(field), 0.0);
    QCOMPARE(b.Iterations, 0);
}

void TestBearing::referenceCases_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("distance"); // metres
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("reverse");
    QTest::addColumn<double>("tolerance"); // metres
    // The reverse column holds the direction of travel on arrival, not the way back: a path due
    // north has 0 in both columns, not 0 and 180.
    QTest::newRow("meridian north") << 0.0 << 0.0 << 10.0 << 0.0 << 1105854.8 << 0.0 << 0.0 << 0.1;
    QTest::newRow("meridian south") << 10.0 << 0.0 << -10.0 << 0.0 << 2211709.7 << 180.0 << 180.0
                                    << 0.2;
    QTest::newRow("equator east") << 0.0 << 0.0 << 0.0 << 10.0 << 1113194.9 << 90.0 << 90.0 << 0.1;
    QTest::newRow("equator west") << 0.0 << 10.0 << 0.0 << -10.0 << 2226389.8 << 270.0 << 270.0
                                  << 0.1;
    // The raw longitude difference is 340 degrees, but the shorter way is 20 degrees westward
    // across 180, hence the same distance as in the row from 10 to -10.
    QTest::newRow("across the date line") << 0.0 << -170.0 << 0.0 << 170.0 << 2226389.8 << 270.0
                                          << 270.0 << 0.1;
    QTest::newRow("pole to pole") << 90.0 << 0.0 << -90.0 << 0.0 << 20003931.5 << 180.0 << 180.0
                                  << 0.1;
    QTest::newRow("Paris to New York") << 48.8 << 2.3 << 40.7 << -74.0 << 5852148.0 << 291.8
                                       << 233.8 << 1.0;
    // The classic case where Vincenty's method converges slowly but converges.
    QTest::newRow("Wellington to Salamanca") << -41.32 << 174.81 << 40.96 << -5.50 << 19959679.3
                                             << 161.07 << 18.83 << 1.0;
    // A negative distance marks a row without figures of its own. The test then compares with
    // longitude 340 - 360 = -20 and returns before the other columns are used.
    QTest::newRow("340 degrees is -20") << 0.0 << 0.0 << 20.0 << 340.0 << -1.0 << -1.0 << -1.0
                                        << 0.0;
}

void TestBearing::referenceCases()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(double, distance);
    QFETCH(double, azimuth);
    QFETCH(double, reverse);
    QFETCH(double, tolerance);
    const TBearing b = Solve(lat1, lon1, lat2, lon2);
    if (distance < 0) { // compare with the wrapped longitude instead
        const TBearing w = Solve(lat1, lon1, lat2, lon2 - 360);
        QVERIFY(std::fabs(static_cast<double>(b.Distance - w.Distance)) < 1e-6);
        QVERIFY(AzimuthGap(b.Azimuth, w.Azimuth) < 1e-9);
        return;
    }
    QVERIFY2(std::fabs(static_cast<double>(b.Distance) - distance) <= tolerance,
             qPrintable(QString::number(static_cast<double>(b.Distance), 'f', 3)));
    // The expected azimuths are written to one or two decimals, so 0.05 degree is as close as the
    // table allows.
    QVERIFY2(AzimuthGap(b.Azimuth, azimuth) < 0.05,
             qPrintable(QString::number(static_cast<double>(b.Azimuth), 'f', 6)));
    QVERIFY2(AzimuthGap(b.ReverseAzimuth, reverse) < 0.05,
             qPrintable(QString::number(static_cast<double>(b.ReverseAzimuth), 'f', 6)));
    // AzimuthGap cannot see a wrong range: -68.2 would match 291.8. The half-open range is
    // therefore checked apart, and a full turn must come out as 0, not 360.
    QVERIFY(b.Azimuth >= 0 && b.Azimuth < 360);
    QVERIFY(b.ReverseAzimuth >= 0 && b.ReverseAzimuth < 360);
}

// The 1e-15 offsets tilt east-west geodesics by a hair; the whole degrees shown depend on
// which side of 90 and 270 they fall.
void TestBearing::equatorTilt()
{
    // The strict comparisons fail on exactly 90 or 270. The side matters because the captions drop
    // the fraction: a hair under 270 is shown as 269.
    const TBearing east = Solve(0, 0, 0, 10);
    QVERIFY(east.Azimuth > 90 && east.Azimuth < 90 + 1e-11L);
    QVERIFY(east.ReverseAzimuth > 90);
    const TBearing west = Solve(0, 10, 0, -10);
    QVERIFY(west.Azimuth < 270 && west.Azimuth > 270 - 1e-11L);
    QVERIFY(west.ReverseAzimuth < 270);
}

void TestBearing::identicalPoints()
{
    const GeoPoint places[] = {{48.8L, 2.3L}, {0, 0}, {-33.9L, 18.4L}, {89.9L, -120}};
    for (const GeoPoint &p : places) {
        TBearing b;
        b.Calculate(p, p);
        // Minus infinity would pass the upper limit below, so finiteness is checked first. The
        // limit is a millimetre rather than zero because the offsets may leave a tiny distance
        // between equal points.
        QVERIFY(std::isfinite(b.Distance));
        QVERIFY2(b.Distance < 1e-3L,
                 qPrintable(QString::number(static_cast<double>(b.Distance))));
        QVERIFY(b.Azimuth >= 0 && b.Azimuth < 360);
    }
}

// Two identical points where the offsets of sin U1 and cos U1 cancel out (near 45.1
// degrees) make sin sigma exactly zero: the division of sin alpha faults, and nothing
// after it is written.
constexpr long double ZeroSigmaLatitude = 45.09558L;

void TestBearing::faultStopsAtFirstFaultingQuantity()
{
    TBearing b;
    b.Calculate({ZeroSigmaLatitude, 10}, {ZeroSigmaLatitude, 10});
    QCOMPARE(static_cast<double>(b.SinSigma), 0.0);
    // The counter is already raised when the first pass faults, so it reads 1 although no pass was
    // completed.
    QCOMPARE(b.Iterations, 1);
    QVERIFY(b.CosSigma > 0.99L);                // written before the fault
    QCOMPARE(static_cast<double>(b.Sigma), 0.0); // atan2(0, positive)
    QCOMPARE(static_cast<double>(b.CosLambda), 1.0);
    QVERIFY(b.CosU1 > 0.7L);
    QCOMPARE(static_cast<double>(b.SinAlpha), 0.0);   // the faulting quantity: not stored
    QCOMPARE(static_cast<double>(b.CosSqAlpha), 0.0); // nor anything after it
    QCOMPARE(static_cast<double>(b.C), 0.0);
    QCOMPARE(static_cast<double>(b.Distance), 0.0);
    QCOMPARE(static_cast<double>(b.Azimuth), 0.0);
    QCOMPARE(static_cast<double>(b.ReverseAzimuth), 0.0);
    // Floating-point flags stay raised until something clears them, so the call must not leave
    // those of its own fault behind for its caller.
    QVERIFY(!std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}

// A faulting call on a used object: the fields it reached take their new values, those
// after the fault keep the previous call's.
void TestBearing::faultKeepsEarlierValues()
{
    TBearing b;
    b.Calculate({48.8L, 2.3L}, {40.7L, -74.0L});
    // The copy is taken between the two calls, as the second one writes into the same object.
    const TBearing previous = b;
    b.Calculate({ZeroSigmaLatitude, 10}, {ZeroSigmaLatitude, 10});
    // Both longitudes are 10, so L becomes 0; after the first call it held the difference between
    // 2.3 and -74. This shows that the second call did write its early fields.
    QCOMPARE(static_cast<double>(b.L), 0.0);
    QCOMPARE(b.Iterations, 1);
    QCOMPARE(static_cast<double>(b.SinSigma), 0.0);
    QCOMPARE(static_cast<double>(b.SinAlpha), static_cast<double>(previous.SinAlpha));
    QCOMPARE(static_cast<double>(b.Distance), static_cast<double>(previous.Distance));
    QCOMPARE(static_cast<double>(b.A), static_cast<double>(previous.A));
    QCOMPARE(static_cast<double>(b.Azimuth), static_cast<double>(previous.Azimuth));
}

// Seeded random pairs over the whole globe: every converged result agrees with Karney's.
void TestBearing::againstGeographicLib()
{
    // The fixed seed repeats the same pairs on each run with one standard library. The
    // distributions are not laid down bit by bit by the C++ standard, so another library may draw
    // other pairs.
    std::mt19937_64 random(20261230);
    // Drawing the sine of the latitude spreads the points evenly over the area of a sphere;
    // drawing the latitude itself would crowd them at the poles.
    std::uniform_real_distribution<double> sinLatitude(-1, 1);
    std::uniform_real_distribution<double> longitude(-180, 180);
    const GeographicLib::Geodesic &wgs84 = GeographicLib::Geodesic::WGS84();
    int compared = 0;
    for (int i = 0; i < 4000; ++i) {
        const double lat1 = std::asin(sinLatitude(random)) * 180 / M_PI;
        const double lat2 = std::asin(sinLatitude(random)) * 180 / M_PI;
        const double lon1 = longitude(random);
        const double lon2 = longitude(random);
        TBearing b;
        b.Calculate({lat1, lon1}, {lat2, lon2});
        double s12, azi1, azi2;
        wgs84.Inverse(lat1, lon1, lat2, lon2, s12, azi1, azi2);
        const bool converged = b.Iterations < 100;
        // A converged result is Vincenty's and may differ from Karney's by up to a millimetre. At
        // 100 iterations the figures are Karney's own, so only rounding is allowed for.
        const double tolerance = converged ? 1e-3 : 1e-6;
        QVERIFY2(std::fabs(static_cast<double>(b.Distance) - s12) < tolerance,
                 qPrintable(QStringLiteral("%1 %2 %3 %4: %5 vs %6")
                                .arg(lat1).arg(lon1).arg(lat2).arg(lon2)
                                .arg(static_cast<double>(b.Distance), 0, 'f', 4).arg(s12, 0, 'f', 4)));
        // Near the antipodes the azimuth is ill-conditioned: a millimetre moves it far.
        if (s12 < 19900e3) {
            QVERIFY2(AzimuthGap(b.Azimuth, azi1) < 1e-7, qPrintable(QString::number(i)));
            // azi2 is GeographicLib's forward azimuth at the second point, the same convention as
            // ReverseAzimuth.
            QVERIFY2(AzimuthGap(b.ReverseAzimuth, azi2) < 1e-7, qPrintable(QString::number(i)));
        }
        ++compared;
    }
    // A failed check leaves the function at once, so reaching this line with 4000 means that no
    // pair was skipped.
    QCOMPARE(compared, 4000);
}

// Where the iteration runs to its limit, the figures come from Karney's algorithm.
void TestBearing::antipodesFallBackToKarney_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::newRow("Paris to its antipode") << 48.8 << 2.3 << -48.8 << -177.7;
    // On WGS 84 the equator is the shortest way only up to about 179.4 degrees of longitude. At
    // 179.5 the geodesic leaves it, and the iteration does not settle.
    QTest::newRow("equator, half a degree short") << 0.0 << 0.0 << 0.0 << 179.5;
}

void TestBearing::antipodesFallBackToKarney()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    const TBearing b = Solve(lat1, lon1, lat2, lon2);
    QCOMPARE(b.Iterations, 100);
    double s12, azi1, azi2;
    GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, s12, azi1, azi2);
    QCOMPARE(static_cast<double>(b.Distance), s12);
    QVERIFY(AzimuthGap(b.Azimuth, azi1) < 1e-12);
    QVERIFY(b.Azimuth >= 0 && b.Azimuth < 360);
    QVERIFY(b.ReverseAzimuth >= 0 && b.ReverseAzimuth < 360);
    // Vincenty's last iterate was far off: the working fields still hold it.
    const long double vincenty = 6356752.3142L * b.A * (b.Sigma - b.DeltaSigma);
    // The line above rebuilds Vincenty's distance from A, Sigma and DeltaSigma with the polar
    // radius of WGS 84. A gap of over a kilometre shows that the fallback replaced the results but
    // not these fields.
    QVERIFY(std::fabs(static_cast<double>(vincenty) - s12) > 1000);
}

// Just on the converging side of that line the result is Vincenty's own.
void TestBearing::nearAntipodesStayVincenty()
{
    const TBearing b = Solve(0, 0, 0.5, 179.0);
    QVERIFY(b.Iterations < 100);
    const long double vincenty = 6356752.3142L * b.A * (b.Sigma - b.DeltaSigma);
    // Agreement with Karney's within a millimetre would not tell which method gave the figure;
    // equality with the distance rebuilt from the working fields does.
    QCOMPARE(static_cast<double>(b.Distance), static_cast<double>(vincenty));
    double s12, azi1, azi2;
    GeographicLib::Geodesic::WGS84().Inverse(0, 0, 0.5, 179.0, s12, azi1, azi2);
    QVERIFY(std::fabs(static_cast<double>(b.Distance) - s12) < 1e-3);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that its meta-object would be missing at link time.
QTEST_APPLESS_MAIN(TestBearing)
#include "tst_bearing.moc"
