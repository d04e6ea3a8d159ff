#include "platform/TSecretPanel.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor Background(0, 64, 128);
// Yellow, a colour the panel's edge never takes.
const QColor Ink(Qt::yellow);

// A panel as the help pages use it, with a font the test machine has.
std::unique_ptr<TSecretPanel> makePanel(TSecretPanel::Edge edge, QSize size,
                                        const QStringList &lines)
{
    auto panel = std::make_unique<TSecretPanel>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    panel->setFont(font);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Background);
    palette.setColor(QPalette::WindowText, Ink);
    panel->setPalette(palette);
    panel->setEdge(edge);
    panel->resize(size);
    panel->setLines(lines);
    panel->setCycled(true);
    return panel;
}

void stepTo(TSecretPanel &panel, int offset)
{
    while (panel.offset() < offset)
        panel.step();
    QCOMPARE(panel.offset(), offset);
}

// The smallest rectangle holding every pixel of the ink colour (null when there is none).
QRect inkBounds(const QImage &image, const QRect &within)
{
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) == Ink)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TstSecretPanel : public QObject
{
    Q_OBJECT

private slots:
    void textAreaLiesInsideTheEdgeLessThreePixels_data();
    void textAreaLiesInsideTheEdgeLessThreePixels();
    void lineTopFollowsTheOffset_data();
    void lineTopFollowsTheOffset();
    void wideLineIsCentredAndCutAtBothEdges();
    void offsetRisesByOneAndStartsAgainAfterTheLastLine();
    void uncycledPanelStopsAfterTheLastLine();
    void activationStartsFromBelowAndDeactivationBlanks();
    void settingTheSameActiveValueChangesNothing();
    void activationHidesChildren();
    void timerStepsEveryInterval();
};

void TstSecretPanel::textAreaLiesInsideTheEdgeLessThreePixels_data()
{
    QTest::addColumn<TSecretPanel::Edge>("edge");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    // The About window's panel: one pixel of bevel, 254 x 89 -> 246 x 81.
    QTest::newRow("lowered bevel") << TSecretPanel::Edge::LoweredBevel << QSize(254, 89)
                                   << QRect(4, 4, 246, 81);
    // The help pages' panels: the two-pixel sunken border.
    QTest::newRow("sunken border") << TSecretPanel::Edge::SunkenBorder << QSize(369, 169)
                                   << QRect(5, 5, 359, 159);
    QTest::newRow("sunken border, settings page")
        << TSecretPanel::Edge::SunkenBorder << QSize(369, 173) << QRect(5, 5, 359, 163);
    QTest::newRow("flat") << TSecretPanel::Edge::Flat << QSize(100, 50) << QRect(3, 3, 94, 44);
}

void TstSecretPanel::textAreaLiesInsideTheEdgeLessThreePixels()
{
    QFETCH(TSecretPanel::Edge, edge);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    // A block line wider than the panel, in the middle of the text area: its ink must
    // fill the text area's width exactly and never reach the margin or the edge.
    auto panel = makePanel(edge, size, {QString(200, QChar(0x2588))});
    QCOMPARE(panel->textArea(), expected);
    panel->setActive(true);
    stepTo(*panel, expected.height() / 2 + panel->lineHeight() / 2);
    const QImage image = panel->grab().toImage();
    const QRect ink = inkBounds(image, image.rect());
    QVERIFY(!ink.isNull());
    QCOMPARE(ink.left(), expected.left());
    QCOMPARE(ink.right(), expected.right());
    QVERIFY(expected.contains(ink));
}

void TstSecretPanel::lineTopFollowsTheOffset_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("offset");
    QTest::newRow("first line, a little risen") << 0 << 20;
    QTest::newRow("first line, half way") << 0 << 80;
    QTest::newRow("third line, past an empty one") << 2 << 100;
}

void TstSecretPanel::lineTopFollowsTheOffset()
{
    QFETCH(int, line);
    QFETCH(int, offset);
    // Empty lines take a line height like the others; only line `line` has ink.
    QStringList lines(4);
    lines[line] = QString(3, QChar(0x2588));
    auto panel = makePanel(TSecretPanel::Edge::SunkenBorder, {369, 169}, lines);
    panel->setActive(true);
    stepTo(*panel, offset);
    const QRect area = panel->textArea();
    // Cell height plus external leading.
    const int lineHeight = QFontMetrics(panel->font()).lineSpacing();
    QCOMPARE(panel->lineHeight(), lineHeight);
    const int top = area.top() + area.height() - offset + line * lineHeight;

    // The block glyph's ink sits inside the line's cell; moving the text up by one
    // more pixel moves the ink up by exactly one pixel.
    const QRect ink = inkBounds(panel->grab().toImage(), area);
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.top() >= top && ink.bottom() < top + lineHeight,
             qPrintable(QStringLiteral("ink %1..%2, cell from %3")
                            .arg(ink.top()).arg(ink.bottom()).arg(top)));
    panel->step();
    QCOMPARE(inkBounds(panel->grab().toImage(), area).top(), ink.top() - 1);
}

void TstSecretPanel::wideLineIsCentredAndCutAtBothEdges()
{
    // Narrow text, then the same text doubled on each side: the middle stays put.
    const QString core = QStringLiteral("I") + QString(3, QChar(0x2588)) + QStringLiteral("I");
    auto panel = makePanel(TSecretPanel::Edge::LoweredBevel, {254, 89}, {core});
    panel->setActive(true);
    stepTo(*panel, 60);
    const QRect area = panel->textArea();
    const QRect narrow = inkBounds(panel->grab().toImage(), area);
    QVERIFY(qAbs(narrow.center().x() - area.center().x()) <= 1);

    const QString filler(80, QLatin1Char('W'));
    panel->setLines({filler + core + filler});
    const QImage image = panel->grab().toImage();
    const QRect wide = inkBounds(image, image.rect());
    // Cut at both edges of the text area, on one line only: never wrapped.
    QCOMPARE(wide.left(), area.left());
    QCOMPARE(wide.right(), area.right());
    QVERIFY(wide.height() <= panel->lineHeight());
}

void TstSecretPanel::offsetRisesByOneAndStartsAgainAfterTheLastLine()
{
    auto panel = makePanel(TSecretPanel::Edge::LoweredBevel, {254, 89}, QStringList(13));
    QCOMPARE(panel->lastOffset(), 81 + 13 * QFontMetrics(panel->font()).lineSpacing());
    panel->setActive(true);
    QSignalSpy offsets(panel.get(), &TSecretPanel::offsetChanged);
    for (int step = 1; step <= panel->lastOffset(); ++step) {
        panel->step();
        QCOMPARE(panel->offset(), step);
    }
    // The last line has just left the top; the next step brings the text back below.
    panel->step();
    QCOMPARE(panel->offset(), 0);
    QVERIFY(panel->isActive());
    panel->step();
    QCOMPARE(panel->offset(), 1);
    QCOMPARE(offsets.count(), panel->lastOffset() + 2);
}

void TstSecretPanel::uncycledPanelStopsAfterTheLastLine()
{
    auto panel = makePanel(TSecretPanel::Edge::Flat, {60, 30}, {QStringLiteral("x")});
    panel->setCycled(false);
    panel->setActive(true);
    stepTo(*panel, panel->lastOffset());
    panel->step();
    QVERIFY(!panel->isActive());
    QCOMPARE(panel->offset(), 0);
}

void TstSecretPanel::activationStartsFromBelowAndDeactivationBlanks()
{
    auto panel = makePanel(TSecretPanel::Edge::SunkenBorder, {369, 169},
                           {QString(3, QChar(0x2588))});
    const QRect area = panel->textArea();
    // Inactive: border and background only, whatever the lines.
    QVERIFY(inkBounds(panel->grab().toImage(), area).isNull());

    panel->setActive(true);
    QCOMPARE(panel->offset(), 0);
    // Offset 0: the first line lies just below the bottom edge, out of sight.
    QVERIFY(inkBounds(panel->grab().toImage(), area).isNull());
    stepTo(*panel, 50);
    QVERIFY(!inkBounds(panel->grab().toImage(), area).isNull());

    panel->setActive(false);
    QCOMPARE(panel->offset(), 0);
    QVERIFY(inkBounds(panel->grab().toImage(), area).isNull());
    panel->step();
    QCOMPARE(panel->offset(), 0);

    // Reactivated, it starts from below again rather than where it stopped.
    panel->setActive(true);
    QCOMPARE(panel->offset(), 0);
}

void TstSecretPanel::settingTheSameActiveValueChangesNothing()
{
    auto panel = makePanel(TSecretPanel::Edge::Flat, {100, 100}, {QStringLiteral("x")});
    panel->setActive(true);
    stepTo(*panel, 7);
    QSignalSpy changes(panel.get(), &TSecretPanel::activeChanged);
    panel->setActive(true);
    QCOMPARE(panel->offset(), 7);
    QCOMPARE(changes.count(), 0);
}

void TstSecretPanel::activationHidesChildren()
{
    auto panel = makePanel(TSecretPanel::Edge::Flat, {100, 100}, {});
    auto *child = new QLabel(QStringLiteral("child"), panel.get());
    panel->show();
    QVERIFY(child->isVisible());
    panel->setActive(true);
    QVERIFY(!child->isVisible());
}

void TstSecretPanel::timerStepsEveryInterval()
{
    auto panel = makePanel(TSecretPanel::Edge::Flat, {100, 100}, {QStringLiteral("x")});
    panel->setInterval(45);
    auto *timer = panel->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    panel->setActive(true);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 45);
    QTRY_VERIFY(panel->offset() >= 2);
    panel->setActive(false);
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TstSecretPanel)
#include "tst_secretpanel.moc"
