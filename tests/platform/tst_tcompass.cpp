#include "WidgetPixels.h"
#include "platform/TCompass.h"

#include <QSignalSpy>
#include <QTest>

using namespace WidgetPixels;

namespace {

// The layout's compass: 97 x 97, its centre at the corner of pixels (47, 47) and (48, 48).
constexpr QSize CompassSize(97, 97);
constexpr QPoint Centre(48, 48);
const QColor Maroon(128, 0, 0);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor Transparent(0, 0, 0, 0);

bool IsNeedle(const QColor &c)
{
    return c.alpha() == 255 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

QImage Draw(int heading)
{
    TCompass compass;
    compass.resize(CompassSize);
    compass.setHeading(heading);
    return RenderAlone(compass);
}

} // namespace

class TCompassTest : public QObject
{
    Q_OBJECT

private slots:
    void needlePointsAlongHeading_data();
    void needlePointsAlongHeading();
    void sameHeadingModulo360_data();
    void sameHeadingModulo360();
    void needleIs35PixelsLong();
    void discIsMaroonWithBlackOutline();
    void onlyNeedleAndDiscAreDrawn();
    void headingReportsChangesOnce();
};

// For each heading, a pixel 30 px from the centre along the needle's axis must be red, and
// the pixels 30 px away in the three other quarters must not be.
void TCompassTest::needlePointsAlongHeading_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<QPoint>("along");
    QTest::addColumn<QList<QPoint>>("elsewhere");

    const QPoint up(0, -30), right(30, 0), down(0, 30), left(-30, 0);
    QTest::newRow("0 up") << 0 << up << QList<QPoint>{right, down, left};
    // (21.5, -21.5) from the centre is on the diagonal: the upper right.
    QTest::newRow("45 upper right") << 45 << QPoint(21, -22)
                                    << QList<QPoint>{up, right, QPoint(-22, -22), QPoint(21, 21)};
    QTest::newRow("90 right") << 90 << right << QList<QPoint>{up, down, left};
    QTest::newRow("180 down") << 180 << down << QList<QPoint>{up, right, left};
    QTest::newRow("270 left") << 270 << left << QList<QPoint>{up, right, down};
    QTest::newRow("360 up") << 360 << up << QList<QPoint>{right, down, left};
}

void TCompassTest::needlePointsAlongHeading()
{
    QFETCH(int, heading);
    QFETCH(QPoint, along);
    QFETCH(QList<QPoint>, elsewhere);

    const QImage image = Draw(heading);
    const QPoint tip = Centre + along;
    QVERIFY2(IsNeedle(image.pixelColor(tip)), Mismatch(tip, image.pixelColor(tip), Red));
    for (const QPoint &offset : elsewhere) {
        const QPoint p = Centre + offset;
        QVERIFY2(!IsNeedle(image.pixelColor(p)),
                 qPrintable(QStringLiteral("needle found at (%1, %2)").arg(p.x()).arg(p.y())));
    }
}

// Headings a whole turn apart draw the very same picture.
void TCompassTest::sameHeadingModulo360_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<int>("sameAs");
    QTest::newRow("360 = 0") << 360 << 0;
    QTest::newRow("-90 = 270") << -90 << 270;
    QTest::newRow("405 = 45") << 405 << 45;
}

void TCompassTest::sameHeadingModulo360()
{
    QFETCH(int, heading);
    QFETCH(int, sameAs);
    QCOMPARE(Draw(heading), Draw(sameAs));
}

// The needle ends 35 px from the centre: red 2 px before its tip, nothing 2 px beyond.
void TCompassTest::needleIs35PixelsLong()
{
    const QImage up = Draw(0);
    QVERIFY(IsNeedle(up.pixelColor(48, Centre.y() - 33)));
    QVERIFY(IsNeedle(up.pixelColor(47, Centre.y() - 33)));
    QCOMPARE(up.pixelColor(48, Centre.y() - 37), Transparent);

    const QImage right = Draw(90);
    QVERIFY(IsNeedle(right.pixelColor(Centre.x() + 32, 47)));
    QCOMPARE(right.pixelColor(Centre.x() + 36, 47), Transparent);
}

// Below the centre (the needle points up): maroon inside, black on the ring 9.5 to 11.5 px
// out, nothing beyond 11.5 px, so the disc measures 23 px across.
void TCompassTest::discIsMaroonWithBlackOutline()
{
    const QImage image = Draw(0);
    const struct
    {
        QPoint pixel;
        QColor colour;
    } expected[] = {
        {Centre + QPoint(0, 3), Maroon},    {Centre + QPoint(0, 8), Maroon},
        {Centre + QPoint(-9, 0), Maroon},   {Centre + QPoint(0, 10), Black},
        {Centre + QPoint(-11, 0), Black},   {Centre + QPoint(10, 0), Black},
        {Centre + QPoint(0, 12), Transparent}, {Centre + QPoint(-13, 0), Transparent},
    };
    for (const auto &[pixel, colour] : expected)
        QVERIFY2(Near(image.pixelColor(pixel), colour, 8),
                 Mismatch(pixel, image.pixelColor(pixel), colour));
}

// Over a parent's picture, everything but the disc and the needle is the parent's own,
// also where an earlier needle stood.
void TCompassTest::onlyNeedleAndDiscAreDrawn()
{
    TCompass compass;
    compass.resize(CompassSize);
    compass.setHeading(0);
    QVERIFY(IsNeedle(GrabOverParent(compass).pixelColor(Centre + QPoint(0, -30))));

    compass.setHeading(90);
    const QImage image = GrabOverParent(compass);
    for (const QPoint &p : {QPoint(0, 0), QPoint(96, 96), Centre + QPoint(0, -30),
                            Centre + QPoint(-30, 0), Centre + QPoint(0, 14)})
        QVERIFY2(image.pixelColor(p) == ParentBackground,
                 Mismatch(p, image.pixelColor(p), ParentBackground));
    QVERIFY(IsNeedle(image.pixelColor(Centre + QPoint(30, 0))));
}

void TCompassTest::headingReportsChangesOnce()
{
    TCompass compass;
    QCOMPARE(compass.heading(), 0);
    QSignalSpy changes(&compass, &TCompass::headingChanged);
    compass.setProperty("heading", 135);
    compass.setHeading(135);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(compass.heading(), 135);
    QVERIFY(compass.accessibleName().contains(QStringLiteral("135")));
}

QTEST_MAIN(TCompassTest)
#include "tst_tcompass.moc"
