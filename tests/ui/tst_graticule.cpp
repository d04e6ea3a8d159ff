/*
 * Checks the map grid in two steps: first the label texts and line positions computed for a 644 x
 * 339 area, then the pixels of a box of that size. Line positions are expected as fixed numbers,
 * while label sizes are measured with the same font that is handed to the layout, so those
 * expectations follow the font. Both lists are read by index: eleven meridians from west to east,
 * then the parallels from south to north.
 */
#include "map/Graticule.h"
#include "map/GraticuleBox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

class TestGraticule : public QObject
{
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void meridians();
    void parallels();
    void paintsOnTransparentBox();
};

void TestGraticule::labels_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("meridian");
    QTest::addColumn<QString>("parallel");
    QTest::newRow("0") << 0 << QStringLiteral("0°") << QStringLiteral("0");
    QTest::newRow("-150") << -150 << QStringLiteral("150°W") << QStringLiteral("150°S");
    QTest::newRow("-60") << -60 << QStringLiteral("60°W") << QStringLiteral("60°S");
    QTest::newRow("30") << 30 << QStringLiteral("30°E") << QStringLiteral("30°N");
}

void TestGraticule::labels()
{
    QFETCH(int, degrees);
    QFETCH(QString, meridian);
    QFETCH(QString, parallel);
    QCOMPARE(Graticule::MeridianLabel(degrees), meridian);
    QCOMPARE(Graticule::ParallelLabel(degrees), parallel);
}

void TestGraticule::meridians()
{
    const QFont font = Graticule::Font();
    const int h = QFontMetrics(font).height();
    const Graticule::Drawing d = Graticule::Layout(644, 339, font);
    // Every 30° is 644 / 12 = 53.67 pixels, rounded to the nearest: 150°W falls at 53.67, so 54,
    // and 120°W at 107.33, so 107.
    const QList<int> columns{54, 107, 161, 215, 268, 322, 376, 429, 483, 537, 590};
    for (int i = 0; i < columns.size(); ++i) {
        const QLine line = d.lines[i];
        QCOMPARE(line.x1(), columns[i]);
        QCOMPARE(line.x2(), columns[i]);
        QCOMPARE(line.y1(), 339 - h - 2); // 324 with 13-pixel labels
        QCOMPARE(line.y2(), 1);
        const Graticule::Label &label = d.labels[i];
        QCOMPARE(label.topLeft.y(), 339 - 1 - h);
        const int w = QFontMetrics(font).horizontalAdvance(label.text);
        QCOMPARE(label.topLeft.x(), columns[i] - w / 2);
    }
    QCOMPARE(d.labels.first().text, QStringLiteral("150°W"));
    QCOMPARE(d.labels[10].text, QStringLiteral("150°E"));
}

void TestGraticule::parallels()
{
    const QFont font = Graticule::Font();
    const QFontMetrics metrics(font);
    const Graticule::Drawing d = Graticule::Layout(644, 339, font);
    // Every 30° is 339 / 6 = 56.5 pixels, and halves go to the even row: 282.5 gives 282, 169.5
    // gives 170 and 56.5 gives 56.
    const QList<int> rows{282, 226, 170, 113, 56}; // 60 S to 60 N
    for (int i = 0; i < rows.size(); ++i) {
        const QLine line = d.lines[11 + i];
        const Graticule::Label &label = d.labels[11 + i];
        QCOMPARE(line.y1(), rows[i]);
        QCOMPARE(line.y2(), rows[i]);
        QCOMPARE(line.x1(), metrics.horizontalAdvance(label.text) + 2);
        QCOMPARE(line.x2(), 643);
        QCOMPARE(label.topLeft, QPoint(1, rows[i] - metrics.height() / 2));
    }
    QCOMPARE(d.labels[13].text, QStringLiteral("0"));
}

// The box draws grey lines and red labels and leaves everything else see-through.
void TestGraticule::paintsOnTransparentBox()
{
    GraticuleBox box;
    box.resize(644, 339);
    QImage image(644, 339, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise fill the
    // transparent image.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(54, 100), QColor(128, 128, 128));
    QCOMPARE(image.pixelColor(54, 0).alpha(), 0);  // the end point is not painted
    QCOMPARE(image.pixelColor(100, 56), QColor(128, 128, 128));
    QCOMPARE(image.pixelColor(100, 100).alpha(), 0);
    int red = 0;
    // This strip surrounds the foot of the meridian at column 322; grey line pixels have equal red
    // and green, so only label pixels count.
    for (int y = 320; y < 339; ++y)
        for (int x = 300; x < 345; ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() > 0 && c.red() > c.green() + 80)
                ++red;
    // Saved before the check, because a failing QVERIFY2 returns from the function at once.
    if (red <= 10)
        image.save(QStringLiteral("graticule-failure.png"));
    QVERIFY2(red > 10, "the 0° label under the Greenwich meridian");
}

QTEST_MAIN(TestGraticule)
#include "tst_graticule.moc"
