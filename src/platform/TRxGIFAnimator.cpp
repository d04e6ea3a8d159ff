#include "platform/TRxGIFAnimator.h"

#include <QImageReader>
#include <QPainter>

namespace {

// A GIF frame that asks for no delay (or for less than 20 ms) is shown for 100 ms, as web
// browsers do; such pictures were made to be seen that way, and a zero delay would spin.
constexpr int ShortestDelayMs = 20;
constexpr int DelayForTooShortMs = 100;

} // namespace

TRxGIFAnimator::TRxGIFAnimator(QWidget *parent) : QWidget(parent)
{
    // The frames' transparent pixels must show what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // Precise, so that no frame is cut short (a coarse timer may fire 5 % early).
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TRxGIFAnimator::advanceFrame);
    updateAccessibleName();
}

int TRxGIFAnimator::frameDelay(int index) const
{
    if (index < 0 || index >= frameCount())
        return 0;
    return m_frames[static_cast<size_t>(index)].delay;
}

QImage TRxGIFAnimator::frame(int index) const
{
    if (index < 0 || index >= frameCount())
        return {};
    return m_frames[static_cast<size_t>(index)].image;
}

void TRxGIFAnimator::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    restartTimer();
    updateAccessibleName();
    emit animatedChanged(m_animated);
}

void TRxGIFAnimator::setFrameIndex(int index)
{
    if (index == m_frameIndex || index < 0)
        return;
    if (!m_frames.empty() && index >= frameCount())
        return;
    showFrame(index);
}

void TRxGIFAnimator::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    loadFrames();
    updateGeometry();
    if (m_frameIndex >= frameCount() && !m_frames.empty())
        showFrame(0);
    else
        update();
    restartTimer();
}

void TRxGIFAnimator::advanceFrame()
{
    if (frameCount() < 2)
        return;
    showFrame((m_frameIndex + 1) % frameCount());
}

QSize TRxGIFAnimator::sizeHint() const
{
    if (m_frames.empty())
        return {};
    return m_frames.front().image.size();
}

void TRxGIFAnimator::paintEvent(QPaintEvent *)
{
    if (m_frameIndex >= frameCount())
        return;
    const QImage &image = m_frames[static_cast<size_t>(m_frameIndex)].image;
    QPainter painter(this);
    painter.drawImage((width() - image.width()) / 2, (height() - image.height()) / 2, image);
}

void TRxGIFAnimator::loadFrames()
{
    m_frames.clear();
    QImageReader reader(m_fileName);
    // Qt's GIF reader gives each frame as the whole canvas, with the previous frames'
    // disposal already applied, and the delay of the frame just read. Reading past the last
    // frame gives a null image; a picture of a still format has one frame.
    for (;;) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        int delay = reader.nextImageDelay();
        if (delay < ShortestDelayMs)
            delay = DelayForTooShortMs;
        m_frames.push_back({image.convertToFormat(QImage::Format_ARGB32_Premultiplied), delay});
        if (!reader.supportsAnimation())
            break;
    }
}

void TRxGIFAnimator::showFrame(int index)
{
    m_frameIndex = index;
    update();
    restartTimer();
    emit frameIndexChanged(m_frameIndex);
}

// Each frame shown starts its own delay; stopping keeps the frame on show.
void TRxGIFAnimator::restartTimer()
{
    m_timer.stop();
    if (m_animated && m_frameIndex < frameCount())
        m_timer.start(frameDelay(m_frameIndex));
}

void TRxGIFAnimator::updateAccessibleName()
{
    setAccessibleName(m_animated ? tr("Animation en cours") : tr("Animation arrêtée"));
}
