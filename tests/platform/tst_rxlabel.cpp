#include "platform/TRxLabel.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

const QColor Face(206, 206, 193);
const QColor Text(Qt::red);
const QColor Shadow(Qt::black);
// A filled square that stays clear of the label's top, where an upward shadow is cut.
const QString Block(QChar(0x25A0));

// A label on a plain window of the About window's colour.
struct Scene {
    QWidget window;
    TRxLabel *label = new TRxLabel(&window);

    explicit Scene(const QString &text)
    {
        window.resize(120, 60);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Face);
        palette.setColor(QPalette::WindowText, Text);
        window.setPalette(palette);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        font.setStyleStrategy(QFont::NoAntialias);
        label->setFont(font);
        label->setGeometry(10, 10, 100, 40);
        label->setText(text);
    }

    QImage image() { return window.grab().toImage(); }
};

QRect bounds(const QImage &image, const QColor &color)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                found |= QRect(x, y, 1, 1);
    return found;
}

} // namespace

class TstRxLabel : public QObject
{
    Q_OBJECT

private slots:
    void shadowLiesOnePixelTowardItsCorner_data();
    void shadowLiesOnePixelTowardItsCorner();
    void defaultShadowIsButtonHighlightUpperLeft();
    void eachLineIsCentredFromTheTop();
    void textChangeKeepsTheSize();
};

void TstRxLabel::shadowLiesOnePixelTowardItsCorner_data()
{
    QTest::addColumn<TRxLabel::ShadowPosition>("position");
    QTest::addColumn<QPoint>("shift");
    QTest::newRow("upper left") << TRxLabel::ShadowPosition::UpperLeft << QPoint(-1, -1);
    QTest::newRow("upper right") << TRxLabel::ShadowPosition::UpperRight << QPoint(1, -1);
    QTest::newRow("lower left") << TRxLabel::ShadowPosition::LowerLeft << QPoint(-1, 1);
    QTest::newRow("lower right") << TRxLabel::ShadowPosition::LowerRight << QPoint(1, 1);
}

void TstRxLabel::shadowLiesOnePixelTowardItsCorner()
{
    QFETCH(TRxLabel::ShadowPosition, position);
    QFETCH(QPoint, shift);
    Scene scene(Block);
    scene.label->setShadowColor(Shadow);
    scene.label->setShadowPos(position);
    const QImage image = scene.image();
    const QRect text = bounds(image, Text);
    const QRect shadow = bounds(image, Shadow);
    QVERIFY(!text.isNull());
    // The shadow shows where the caption does not cover it: its bounds are the
    // caption's, moved by one pixel toward the corner.
    QCOMPARE(shadow, text.translated(shift));
}

void TstRxLabel::defaultShadowIsButtonHighlightUpperLeft()
{
    Scene scene(Block);
    QCOMPARE(scene.label->shadowColor(), QApplication::palette().color(QPalette::Light));
    const QImage image = scene.image();
    const QRect text = bounds(image, Text);
    QCOMPARE(bounds(image, scene.label->shadowColor()), text.translated(-1, -1));
}

void TstRxLabel::eachLineIsCentredFromTheTop()
{
    Scene scene(Block + QLatin1Char('\n') + Block + Block + Block);
    scene.label->setShadowColor(Shadow);
    const QImage image = scene.image();
    const QRect all = bounds(image, Text);
    const int middle = 10 + 100 / 2;
    const int lineHeight = scene.label->fontMetrics().height();
    // The first line starts at the label's top; each line is centred on its own.
    QVERIFY(all.top() >= 10 && all.top() < 10 + lineHeight / 2);
    const QImage firstLine = image.copy(0, all.top(), image.width(), 2);
    const QImage secondLine = image.copy(0, all.bottom() - 1, image.width(), 2);
    const QRect first = bounds(firstLine, Text);
    const QRect second = bounds(secondLine, Text);
    QVERIFY(second.width() > 2 * first.width());
    // Both lines share one axis, the label's middle (give or take the glyph's bearings).
    QVERIFY(qAbs(first.center().x() - second.center().x()) <= 1);
    QVERIFY(qAbs(second.center().x() - middle) <= 3);
}

void TstRxLabel::textChangeKeepsTheSize()
{
    Scene scene(QStringLiteral("court"));
    scene.label->setText(QStringLiteral("un texte bien plus long que le label"));
    QCOMPARE(scene.label->size(), QSize(100, 40));
}

QTEST_MAIN(TstRxLabel)
#include "tst_rxlabel.moc"
