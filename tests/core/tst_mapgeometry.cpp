/*
 * Checks the arithmetic that turns degrees into pixels: the marker's top left corner, and the
 * columns and rows of grid lines for a given picture size. Each result is rounded with halves
 * going to the even neighbour, so many rows are chosen to fall on or near a half.
 */
#include "map/MapGeometry.h"

#include <QTest>

using namespace MapGeometry;

class TestMapGeometry : public QObject
{
    Q_OBJECT
private slots:
    void marker_data();
    void marker();
    void meridianColumns();
    void parallelRows();
    void followsPictureSize();
    void farOffStaysDefined();
};

void TestMapGeometry::marker_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("origin") << 0.0 << 0.0 << 32 << QPoint(307, 154);
    QTest::newRow("Paris, the default home") << 48.8 << 2.3 << 32 << QPoint(311, 61);
    // 88.5 and 28.5 both round down to the even neighbour.
    QTest::newRow("15N 50E") << 15.0 << 50.0 << 32 << QPoint(395, 126);
    QTest::newRow("15S 50W") << -15.0 << -50.0 << 32 << QPoint(219, 181);
    // 85.5 rounds up to 86.
    QTest::newRow("45N on Greenwich") << 45.0 << 0.0 << 32 << QPoint(307, 68);
    QTest::newRow("north-east corner") << 90.0 << 180.0 << 32 << QPoint(626, -17);
    QTest::newRow("south-west corner") << -90.0 << -180.0 << 32 << QPoint(-12, 313);
    // North of the equator a degree takes 1.9 pixels, so 10 degrees are 19 and 154 - 19 = 135. To
    // the south it is about 1.77, which gives 18 and 172 in the next row.
    QTest::newRow("10N stretched") << 10.0 << 0.0 << 32 << QPoint(307, 135);
    QTest::newRow("10S") << -10.0 << 0.0 << 32 << QPoint(307, 172);
    QTest::newRow("-88.5 rounds to -88") << 0.0 << -50.0 << 32 << QPoint(219, 154);
    // Half of 21 counts as 10: the centre column 323 less 10 is 313, where a width of 32 gives 323
    // - 16 = 307.
    QTest::newRow("odd width") << 0.0 << 0.0 << 21 << QPoint(313, 160);
}

void TestMapGeometry::marker()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, width);
    QFETCH(QPoint, topLeft);
    QCOMPARE(MarkerTopLeft(latitude, longitude, width), topLeft);
}

void TestMapGeometry::meridianColumns()
{
    // At -150 the column is 30 * 644 / 360 = 53.67, hence 54. The last value equals the width
    // itself, one past the last pixel column.
    const QList<int> expected{0, 54, 107, 161, 215, 268, 322, 376, 429, 483, 537, 590, 644};
    QList<int> columns;
    for (int lon = -180; lon <= 180; lon += 30)
        columns << LongitudeToX(lon, 644);
    QCOMPARE(columns, expected);
}

void TestMapGeometry::parallelRows()
{
    // 60N, 0 and 60S fall on exact halves and go to the even neighbour.
    const QList<int> expected{0, 56, 113, 170, 226, 282, 339};
    QList<int> rows;
    for (int lat = 90; lat >= -90; lat -= 30)
        rows << LatitudeToY(lat, 339);
    QCOMPARE(rows, expected);
}

void TestMapGeometry::followsPictureSize()
{
    QCOMPARE(LongitudeToX(0, 360), 180);
    QCOMPARE(LongitudeToX(-180, 1000), 0);
    QCOMPARE(LatitudeToY(-90, 100), 100);
    QCOMPARE(LatitudeToY(45, 100), 25);
}

void TestMapGeometry::farOffStaysDefined()
{
    // Converting such a value straight to int would be undefined. Only the direction and a large
    // size are required, not an exact limit.
    const QPoint far = MarkerTopLeft(1e300, -1e300, 32);
    QVERIFY(far.x() < -100000);
    QVERIFY(far.y() < -100000);
    // A latitude that is not a number gives the same place as latitude 0.
    QCOMPARE(MarkerTopLeft(std::nan(""), 0, 32), QPoint(307, 154));
    QCOMPARE(RoundHalfEven(2.5L), 2);
    QCOMPARE(RoundHalfEven(-2.5L), -2);
    QCOMPARE(RoundHalfEven(3.5L), 4);
}

QTEST_APPLESS_MAIN(TestMapGeometry)
#include "tst_mapgeometry.moc"
