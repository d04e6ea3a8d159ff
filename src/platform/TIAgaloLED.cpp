#include "platform/TIAgaloLED.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Sizes in pixels.
constexpr int LampWidth = 20;
constexpr int LampHeight = 10;
constexpr int FrameWidth = 2;

// The sunken frame: light from the upper left, so the outer ring is dark at the top and
// left and white at the bottom and right; the inner ring repeats it one shade deeper.
constexpr QColor OuterShadow(128, 128, 128);
constexpr QColor OuterLight(255, 255, 255);
constexpr QColor InnerShadow(64, 64, 64);
constexpr QColor InnerLight(192, 192, 192);

// The shading of the surface: a paler band at the top, a darker one at the bottom and the
// plain colour across the middle rows, which is what the eye reads as the lamp's colour.
constexpr int TopHighlightPercent = 140;
constexpr int BottomShadePercent = 125;

} // namespace

TIAgaloLED::TIAgaloLED(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(sizeHint());
    updateAccessibleName();
}

QColor TIAgaloLED::surfaceColor() const
{
    if (m_on)
        return m_color;
    const QColor hsv = m_color.toHsv();
    return QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), hsv.value() / 2, hsv.alpha());
}

void TIAgaloLED::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    updateAccessibleName();
    update();
    emit onChanged(m_on);
}

void TIAgaloLED::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSize TIAgaloLED::sizeHint() const
{
    return {LampWidth + 2 * FrameWidth, LampHeight + 2 * FrameWidth};
}

void TIAgaloLED::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFrame(painter);
    paintLamp(painter);
}

void TIAgaloLED::paintFrame(QPainter &painter) const
{
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Each ring: its top and left edges in the shadow colour, bottom and right in the light.
    const auto ring = [&painter](const QRect &r, const QColor &shadow, const QColor &light) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, shadow);
        painter.fillRect(r.left(), r.top(), 1, r.height(), shadow);
        painter.fillRect(r.left() + 1, r.bottom(), r.width() - 1, 1, light);
        painter.fillRect(r.right(), r.top() + 1, 1, r.height() - 1, light);
    };
    ring(outer, OuterShadow, OuterLight);
    ring(inner, InnerShadow, InnerLight);
}

void TIAgaloLED::paintLamp(QPainter &painter) const
{
    const QRect lamp = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    const QColor surface = surfaceColor();
    QLinearGradient shading(lamp.topLeft(), lamp.bottomLeft() + QPoint(0, 1));
    shading.setColorAt(0.0, surface.lighter(TopHighlightPercent));
    shading.setColorAt(0.4, surface);
    shading.setColorAt(0.6, surface);
    shading.setColorAt(1.0, surface.darker(BottomShadePercent));
    painter.fillRect(lamp, shading);
}

void TIAgaloLED::updateAccessibleName()
{
    setAccessibleName(m_on ? tr("Voyant allumé") : tr("Voyant éteint"));
}
