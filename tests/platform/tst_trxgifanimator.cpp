#include "WidgetPixels.h"
#include "platform/TRxGIFAnimator.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace WidgetPixels;

namespace {

// frames.gif (see fixtures/make_frames_gif.py): a 16 x 16 canvas, four frames each cleared
// to transparent before the next.
const QString FramesFile = QStringLiteral(LOCATRIX_TEST_FIXTURES "/frames.gif");
const QString FramesResource = QStringLiteral(":/fixtures/frames.gif");
const QList<int> DelaysMs = {100, 200, 300, 500};
const QColor Transparent(0, 0, 0, 0);

// Long enough for any event of the animation on a loaded machine.
constexpr int PatienceMs = 10000;

} // namespace

class TRxGIFAnimatorTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryFrameWithItsDelay_data();
    void readsEveryFrameWithItsDelay();
    void framesAreWholeCanvasesAfterDisposal_data();
    void framesAreWholeCanvasesAfterDisposal();
    void drawsCurrentFrameCentredOverParent();
    void advanceLoopsWithoutEnd();
    void firstFrameIndex();
    void animatesByEachFramesDelay();
    void stopsAndStartsOnRequest();
    void unreadablePictureLeavesControlEmpty();
};

void TRxGIFAnimatorTest::readsEveryFrameWithItsDelay_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("file") << FramesFile;
    QTest::newRow("resource") << FramesResource;
}

void TRxGIFAnimatorTest::readsEveryFrameWithItsDelay()
{
    QFETCH(QString, fileName);
    TRxGIFAnimator animator;
    animator.setFileName(fileName);
    QCOMPARE(animator.frameCount(), DelaysMs.size());
    for (int i = 0; i < animator.frameCount(); ++i)
        QCOMPARE(animator.frameDelay(i), DelaysMs[i]);
    QCOMPARE(animator.sizeHint(), QSize(16, 16));
    QVERIFY(!animator.isAnimated());
    QCOMPARE(animator.frameIndex(), 0);
}

// The picture stores frames 1 and 2 as smaller rectangles; each must come out as the whole
// canvas with the previous frame cleared away.
void TRxGIFAnimatorTest::framesAreWholeCanvasesAfterDisposal_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0 red inside") << 0 << QPoint(4, 4) << QColor(255, 0, 0);
    QTest::newRow("0 clear outside") << 0 << QPoint(3, 3) << Transparent;
    QTest::newRow("1 green inside") << 1 << QPoint(6, 9) << QColor(0, 255, 0);
    QTest::newRow("1 red cleared") << 1 << QPoint(4, 4) << Transparent;
    QTest::newRow("2 blue inside") << 2 << QPoint(2, 13) << QColor(0, 0, 255);
    QTest::newRow("2 clear outside") << 2 << QPoint(1, 1) << Transparent;
    QTest::newRow("3 empty") << 3 << QPoint(8, 8) << Transparent;
}

void TRxGIFAnimatorTest::framesAreWholeCanvasesAfterDisposal()
{
    QFETCH(int, index);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, expected);
    TRxGIFAnimator animator;
    animator.setFileName(FramesFile);
    const QImage image = animator.frame(index).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    QVERIFY2(image.pixelColor(pixel) == expected,
             Mismatch(pixel, image.pixelColor(pixel), expected));
}

// In a 32 x 30 control the 16 x 16 canvas starts at (8, 7); its transparent pixels and
// the rest of the control show the parent.
void TRxGIFAnimatorTest::drawsCurrentFrameCentredOverParent()
{
    TRxGIFAnimator animator;
    animator.setFileName(FramesFile);
    animator.resize(32, 30);
    animator.setFrameIndex(2);
    const QImage image = GrabOverParent(animator);
    const QColor blue(0, 0, 255);
    for (const QPoint &p : {QPoint(10, 9), QPoint(21, 20)})
        QVERIFY2(image.pixelColor(p) == blue, Mismatch(p, image.pixelColor(p), blue));
    for (const QPoint &p : {QPoint(9, 8), QPoint(22, 21), QPoint(0, 0), QPoint(31, 29)})
        QVERIFY2(image.pixelColor(p) == ParentBackground,
                 Mismatch(p, image.pixelColor(p), ParentBackground));
}

void TRxGIFAnimatorTest::advanceLoopsWithoutEnd()
{
    TRxGIFAnimator animator;
    animator.setFileName(FramesFile);
    QSignalSpy shown(&animator, &TRxGIFAnimator::frameIndexChanged);
    QList<int> sequence;
    for (int step = 0; step < 9; ++step) {
        animator.advanceFrame();
        sequence << animator.frameIndex();
    }
    QCOMPARE(sequence, (QList<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    QCOMPARE(shown.count(), 9);
}

// The first frame may be chosen before or after the picture is loaded; an index the
// picture does not have is refused, or falls back to 0 when the picture comes later.
void TRxGIFAnimatorTest::firstFrameIndex()
{
    TRxGIFAnimator before;
    before.setFrameIndex(2);
    before.setFileName(FramesFile);
    QCOMPARE(before.frameIndex(), 2);

    TRxGIFAnimator after;
    after.setFileName(FramesFile);
    after.setFrameIndex(3);
    QCOMPARE(after.frameIndex(), 3);
    after.setFrameIndex(4);
    after.setFrameIndex(-1);
    QCOMPARE(after.frameIndex(), 3);

    TRxGIFAnimator tooFar;
    tooFar.setFrameIndex(9);
    tooFar.setFileName(FramesFile);
    QCOMPARE(tooFar.frameIndex(), 0);
}

// Started on frame 2, the animation shows 3, 0, 1, 2, 3: past the end and round again, each
// frame staying at least its own delay. Only lower bounds are checked: a loaded machine
// may be late, never early.
void TRxGIFAnimatorTest::animatesByEachFramesDelay()
{
    TRxGIFAnimator animator;
    animator.setFileName(FramesFile);
    animator.setFrameIndex(2);
    QList<int> indices;
    QList<qint64> shownAtMs;
    QElapsedTimer clock;
    connect(&animator, &TRxGIFAnimator::frameIndexChanged, this, [&](int index) {
        indices << index;
        shownAtMs << clock.elapsed();
    });
    clock.start();
    animator.setAnimated(true);
    QCOMPARE(animator.accessibleName(), QStringLiteral("Animation en cours"));
    QTRY_VERIFY_WITH_TIMEOUT(indices.size() >= 5, PatienceMs);
    animator.setAnimated(false);

    QCOMPARE(indices.mid(0, 5), (QList<int>{3, 0, 1, 2, 3}));
    qint64 previous = 0;
    int shownIndex = 2;
    for (int i = 0; i < 5; ++i) {
        const qint64 stayed = shownAtMs[i] - previous;
        QVERIFY2(stayed >= DelaysMs[shownIndex],
                 qPrintable(QStringLiteral("frame %1 stayed %2 ms, less than its %3 ms")
                                .arg(shownIndex)
                                .arg(stayed)
                                .arg(DelaysMs[shownIndex])));
        previous = shownAtMs[i];
        shownIndex = indices[i];
    }
}

// Stopped, the frame on show stays (well past its delay); started again, it moves on.
void TRxGIFAnimatorTest::stopsAndStartsOnRequest()
{
    TRxGIFAnimator animator;
    animator.setFileName(FramesFile);
    QSignalSpy shown(&animator, &TRxGIFAnimator::frameIndexChanged);
    QTest::qWait(3 * DelaysMs[0]);
    QCOMPARE(shown.count(), 0);

    animator.setAnimated(true);
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 1, PatienceMs);
    animator.setAnimated(false);
    QCOMPARE(animator.accessibleName(), QStringLiteral("Animation arrêtée"));
    const int stoppedOn = animator.frameIndex();
    const int countWhenStopped = shown.count();
    QTest::qWait(2 * DelaysMs.back());
    QCOMPARE(animator.frameIndex(), stoppedOn);
    QCOMPARE(shown.count(), countWhenStopped);

    animator.setAnimated(true);
    QTRY_VERIFY_WITH_TIMEOUT(animator.frameIndex() != stoppedOn, PatienceMs);
    QCOMPARE(animator.frameIndex(), (stoppedOn + 1) % DelaysMs.size());
}

void TRxGIFAnimatorTest::unreadablePictureLeavesControlEmpty()
{
    TRxGIFAnimator animator;
    animator.setFileName(FramesFile);
    animator.setFileName(QStringLiteral(LOCATRIX_TEST_FIXTURES "/no-such-picture.gif"));
    QCOMPARE(animator.frameCount(), 0);
    QCOMPARE(animator.sizeHint(), QSize());
    animator.advanceFrame();
    animator.setAnimated(true);
    animator.resize(8, 8);
    const QImage image = GrabOverParent(animator);
    QCOMPARE(image.pixelColor(4, 4), ParentBackground);
}

QTEST_MAIN(TRxGIFAnimatorTest)
#include "tst_trxgifanimator.moc"
