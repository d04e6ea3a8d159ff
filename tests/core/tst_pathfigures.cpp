/*
 * Checks the captions made from a distance in metres and an azimuth in degrees, each written as
 * short path, " / ", long path. The first test feeds PathFigures::From with plain numbers, the
 * second with the results of TBearing::Calculate, so that the tiny tilt of east-west paths is seen
 * in the degrees shown.
 */
#include "geodesy/Bearing.h"
#include "geodesy/PathFigures.h"

#include <QTest>

class TestPathFigures : public QObject
{
    Q_OBJECT
private slots:
    void captions_data();
    void captions();
    void fromTheInverseSolution_data();
    void fromTheInverseSolution();
};

void TestPathFigures::captions_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<QString>("distanceCaption");
    QTest::addColumn<QString>("directionCaption");
    // 1.5 km rounds to 2, and the long path is 40003 - 2 = 40001. Taken from the unrounded
    // distance it would be 40001.5, which rounds to 40002.
    QTest::newRow("1500 m, half to even") << 1500.0 << 10.0 << "2 / 40001" << "10 / 190";
    QTest::newRow("2500 m, half to even") << 2500.0 << 10.0 << "2 / 40001" << "10 / 190";
    QTest::newRow("3500 m") << 3500.0 << 10.0 << "4 / 39999" << "10 / 190";
    // Degrees are cut, not rounded, and the opposite direction follows from the cut value: 180
    // gives 360, while 181 gives 1.
    QTest::newRow("180.4") << 1e6 << 180.4 << "1000 / 39003" << "180 / 360";
    QTest::newRow("0.7") << 1e6 << 0.7 << "1000 / 39003" << "0 / 180";
    QTest::newRow("181") << 1e6 << 181.0 << "1000 / 39003" << "181 / 1";
    QTest::newRow("359.9") << 1e6 << 359.9 << "1000 / 39003" << "359 / 179";
    // These are the zeros a new TBearing keeps when its calculation stops at a fault; they still
    // give well-formed captions.
    QTest::newRow("fault left zeros") << 0.0 << 0.0 << "0 / 40003" << "0 / 180";
    QTest::newRow("half the globe") << 20003931.5 << 180.0 << "20004 / 19999" << "180 / 360";
}

void TestPathFigures::captions()
{
    QFETCH(double, distance);
    QFETCH(double, azimuth);
    QFETCH(QString, distanceCaption);
    QFETCH(QString, directionCaption);
    const PathFigures f = PathFigures::From(distance, azimuth);
    QCOMPARE(QString::fromStdString(f.DistanceCaption), distanceCaption);
    QCOMPARE(QString::fromStdString(f.DirectionCaption), directionCaption);
    // The separate azimuth texts must equal the two halves of the direction caption.
    QCOMPARE(QString::fromStdString(f.SpAzimuthText), directionCaption.section(" / ", 0, 0));
    QCOMPARE(QString::fromStdString(f.LpAzimuthText), directionCaption.section(" / ", 1, 1));
}

void TestPathFigures::fromTheInverseSolution_data()
{
    // The second point comes first in the rows. The values are fetched by column name, so the
    // order matters only to someone adding a row.
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<QString>("distanceCaption");
    QTest::addColumn<QString>("directionCaption");
    // The azimuth is about 291.8, and cutting it gives 291 where rounding would give 292.
    QTest::newRow("Paris to New York") << 40.7 << -74.0 << 48.8 << 2.3 << "5852 / 34151"
                                       << "291 / 111";
    QTest::newRow("due west, just under 270") << 0.0 << -10.0 << 0.0 << 10.0 << "2226 / 37777"
                                              << "269 / 89";
}

void TestPathFigures::fromTheInverseSolution()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(QString, distanceCaption);
    QFETCH(QString, directionCaption);
    TBearing b;
    b.Calculate({lat1, lon1}, {lat2, lon2});
    const PathFigures f = PathFigures::From(b.Distance, b.Azimuth);
    QCOMPARE(QString::fromStdString(f.DistanceCaption), distanceCaption);
    QCOMPARE(QString::fromStdString(f.DirectionCaption), directionCaption);
}

QTEST_APPLESS_MAIN(TestPathFigures)
#include "tst_pathfigures.moc"
