/*
 * Checks pixel by pixel that a label paints two colours side by side with its caption centred
 * across them. Each test builds a label through makeLabel, grabs it into an image without showing
 * it, and compares exact colours, so the two fills and the caption must stay distinct.
 */
#include "platform/TBFSLabel.h"

#include <QImage>
#include <QTest>

namespace {

const QColor Left(0, 0, 255);
const QColor Right(255, 0, 0);
const QColor Caption(Qt::white);

std::unique_ptr<TBFSLabel> makeLabel(int width, int height, const QString &text)
{
    auto label = std::make_unique<TBFSLabel>();
    label->setColorLeft(Left);
    label->setColorRight(Right);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Caption);
    label->setPalette(palette);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    // Smoothed glyph edges would blend into the fill and no longer equal Caption exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    label->resize(width, height);
    label->setText(text);
    return label;
}

} // namespace

class TstBFSLabel : public QObject
{
    Q_OBJECT

private slots:
    void leftPartIsHalfTheWidthRoundedDown_data();
    void leftPartIsHalfTheWidthRoundedDown();
    void captionIsCentredOverBothParts();
};

void TstBFSLabel::leftPartIsHalfTheWidthRoundedDown_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("leftWidth");
    QTest::newRow("About window, odd width") << 201 << 100;
    QTest::newRow("even width") << 200 << 100;
    // Halving rounds down: 3 / 2 leaves 1 pixel on the left and 2 on the right, and a width of 1
    // has no left part.
    QTest::newRow("three pixels") << 3 << 1;
    QTest::newRow("one pixel") << 1 << 0;
}

void TstBFSLabel::leftPartIsHalfTheWidthRoundedDown()
{
    QFETCH(int, width);
    QFETCH(int, leftWidth);
    // Without text, no caption pixel disturbs the comparison of the fills.
    auto label = makeLabel(width, 19, QString());
    const QImage image = label->grab().toImage();
    for (int y : {0, 9, 18}) {
        for (int x = 0; x < width; ++x)
            QCOMPARE(image.pixelColor(x, y), x < leftWidth ? Left : Right);
    }
}

void TstBFSLabel::captionIsCentredOverBothParts()
{
    auto label = makeLabel(201, 19, QStringLiteral("LOCATRIX"));
    const QImage image = label->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Caption)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isNull());
    // Over both colours, in the middle both ways.
    QVERIFY(ink.left() < 100 && ink.right() >= 100);
    // The middle of 201 columns is 100 and of 19 rows is 9; two pixels of slack allow for the
    // shape of the glyphs.
    QVERIFY(qAbs(ink.center().x() - 100) <= 2);
    QVERIFY(qAbs(ink.center().y() - 9) <= 2);
}

QTEST_MAIN(TstBFSLabel)
#include "tst_bfslabel.moc"
