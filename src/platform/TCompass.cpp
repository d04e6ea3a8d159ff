#include "platform/TCompass.h"

#include <QPainter>
#include <algorithm>

TCompass::TCompass(QWidget *parent) : QWidget(parent)
{
    // Only the disc and the needle are ours; the dial beneath must show through.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(sizeHint());
    updateAccessibleName();
}

void TCompass::setHeading(int degrees)
{
    if (degrees == m_heading)
        return;
    m_heading = degrees;
    updateAccessibleName();
    update();
    emit headingChanged(m_heading);
}

void TCompass::setNeedleLength(int pixels)
{
    if (pixels == m_needleLength)
        return;
    m_needleLength = pixels;
    updateGeometry();
    update();
}

void TCompass::setNeedleWidth(int pixels)
{
    if (pixels == m_needleWidth)
        return;
    m_needleWidth = pixels;
    updateGeometry();
    update();
}

void TCompass::setNeedleColor(const QColor &color)
{
    if (color == m_needleColor)
        return;
    m_needleColor = color;
    update();
}

void TCompass::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TCompass::setCenterCircleWidth(int pixels)
{
    if (pixels == m_centerCircleWidth)
        return;
    m_centerCircleWidth = pixels;
    updateGeometry();
    update();
}

void TCompass::setOuterCircleWidth(int pixels)
{
    if (pixels == m_outerCircleWidth)
        return;
    m_outerCircleWidth = pixels;
    update();
}

void TCompass::setCenterCircleColor(const QColor &color)
{
    if (color == m_centerCircleColor)
        return;
    m_centerCircleColor = color;
    update();
}

QSize TCompass::sizeHint() const
{
    const int radius = std::max(m_needleLength + m_needleWidth, (m_centerCircleWidth + 1) / 2);
    return {2 * radius + 1, 2 * radius + 1};
}

void TCompass::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre is a pixel corner, as the dial's centre is taken by integer halving of the
    // control's size; a 2-pixel needle pointing up, down or sideways then covers whole pixels.
    painter.translate(width() / 2, height() / 2);

    // The outline is stroked inside the disc's diameter, so that the disc measures
    // centerCircleWidth across, outline included.
    const qreal pathDiameter = m_centerCircleWidth - m_outerCircleWidth;
    painter.setPen(m_outerCircleWidth > 0
                       ? QPen(m_centerCircleColor, m_outerCircleWidth)
                       : QPen(Qt::NoPen));
    painter.setBrush(m_color);
    painter.drawEllipse(QPointF(0, 0), pathDiameter / 2, pathDiameter / 2);

    // Qt's rotation is clockwise on screen, as compass headings are. Reduced to [0, 360)
    // so that 360 draws exactly as 0 (Qt rotates by multiples of 90 without rounding).
    painter.rotate(((m_heading % 360) + 360) % 360);
    painter.setPen(QPen(m_needleColor, m_needleWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, 0), QPointF(0, -m_needleLength));
}

void TCompass::updateAccessibleName()
{
    setAccessibleName(tr("Boussole, cap %1°").arg(m_heading));
}
