#include "WidgetPixels.h"
#include "platform/TIAgaloLED.h"

#include <QSignalSpy>
#include <QTest>

using namespace WidgetPixels;

namespace {

// The middle rows of the 20 x 10 lamp (rows 2 to 11 of the control) show its plain colour.
const QList<QPoint> LampMiddle = {QPoint(3, 6), QPoint(12, 6), QPoint(12, 7), QPoint(20, 7)};
// Both rings of the 2-pixel frame, on all four sides.
const QList<QPoint> Frame = {QPoint(0, 0),  QPoint(12, 0),  QPoint(0, 7),   QPoint(1, 1),
                             QPoint(12, 1), QPoint(1, 7),   QPoint(23, 13), QPoint(12, 13),
                             QPoint(23, 7), QPoint(22, 12), QPoint(12, 12), QPoint(22, 7)};

int Brightness(const QColor &c)
{
    return c.red() + c.green() + c.blue();
}

QImage Draw(const QColor &colour, bool on)
{
    TIAgaloLED led;
    led.setColor(colour);
    led.setOn(on);
    return GrabOverParent(led);
}

} // namespace

class TIAgaloLEDTest : public QObject
{
    Q_OBJECT

private slots:
    void createdOffYellow24By14();
    void surfaceColour_data();
    void surfaceColour();
    void frameIsSunkenGreyAndNeverLit();
    void surfaceIsShaded();
    void switchingReportsOnce();
};

void TIAgaloLEDTest::createdOffYellow24By14()
{
    TIAgaloLED led;
    QVERIFY(!led.isOn());
    QCOMPARE(led.color(), QColor(Qt::yellow));
    QCOMPARE(led.size(), QSize(24, 14));
    QCOMPARE(led.sizeHint(), QSize(24, 14));
    QCOMPARE(led.accessibleName(), QStringLiteral("Voyant éteint"));
}

// Lit: the colour itself; unlit: the same hue at half brightness (HSV value halved).
void TIAgaloLEDTest::surfaceColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("yellow lit") << QColor(Qt::yellow) << true << QColor(255, 255, 0);
    QTest::newRow("yellow unlit") << QColor(Qt::yellow) << false << QColor(127, 127, 0);
    QTest::newRow("red unlit") << QColor(Qt::red) << false << QColor(127, 0, 0);
    QTest::newRow("teal lit") << QColor(0, 200, 100) << true << QColor(0, 200, 100);
    QTest::newRow("teal unlit") << QColor(0, 200, 100) << false << QColor(0, 100, 50);
}

void TIAgaloLEDTest::surfaceColour()
{
    QFETCH(QColor, colour);
    QFETCH(bool, on);
    QFETCH(QColor, expected);

    const QImage image = Draw(colour, on);
    for (const QPoint &p : LampMiddle)
        QVERIFY2(Near(image.pixelColor(p), expected, 1), Mismatch(p, image.pixelColor(p), expected));
}

// Grey everywhere on the frame, darker on the top and left than on the bottom and right,
// and the same whether the lamp is lit or not.
void TIAgaloLEDTest::frameIsSunkenGreyAndNeverLit()
{
    const QImage lit = Draw(Qt::yellow, true);
    const QImage unlit = Draw(Qt::yellow, false);
    for (const QPoint &p : Frame) {
        const QColor c = lit.pixelColor(p);
        QVERIFY2(c.red() == c.green() && c.green() == c.blue(),
                 Mismatch(p, c, QColor(128, 128, 128)));
        QCOMPARE(unlit.pixelColor(p), c);
    }
    QVERIFY(Brightness(lit.pixelColor(12, 0)) < Brightness(lit.pixelColor(12, 13)));
    QVERIFY(Brightness(lit.pixelColor(0, 7)) < Brightness(lit.pixelColor(23, 7)));
    QVERIFY(Brightness(lit.pixelColor(12, 1)) < Brightness(lit.pixelColor(12, 12)));
    // The lamp starts right inside the frame, in its colour.
    QVERIFY(lit.pixelColor(2, 2).blue() < lit.pixelColor(2, 2).red());
    QVERIFY(lit.pixelColor(21, 11).blue() < lit.pixelColor(21, 11).red());
}

// Paler at the top row than in the middle, darker at the bottom row, in both states.
void TIAgaloLEDTest::surfaceIsShaded()
{
    for (bool on : {true, false}) {
        const QImage image = Draw(Qt::yellow, on);
        const int top = Brightness(image.pixelColor(12, 2));
        const int middle = Brightness(image.pixelColor(12, 6));
        const int bottom = Brightness(image.pixelColor(12, 11));
        QVERIFY2(top > middle && middle > bottom,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(top).arg(middle).arg(bottom)));
    }
}

void TIAgaloLEDTest::switchingReportsOnce()
{
    TIAgaloLED led;
    QSignalSpy changes(&led, &TIAgaloLED::onChanged);
    led.setProperty("on", true);
    led.setOn(true);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(led.accessibleName(), QStringLiteral("Voyant allumé"));
    led.setOn(false);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(led.accessibleName(), QStringLiteral("Voyant éteint"));
}

QTEST_MAIN(TIAgaloLEDTest)
#include "tst_tiagaloled.moc"
