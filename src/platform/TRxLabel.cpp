/*
 * Paints a caption with a shadow from stored state: each setter ignores an unchanged value,
 * otherwise stores it and asks for a repaint.
 */
#include "platform/TRxLabel.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int CaptionFlags = Qt::AlignHCenter | Qt::AlignTop;

} // namespace

TRxLabel::TRxLabel(QWidget *parent)
    : QWidget(parent), m_shadowColor(QApplication::palette().color(QPalette::Light))
{
}

void TRxLabel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    // The text is only painted, so assistive tools learn it from the accessible name.
    setAccessibleName(m_text);
    update();
}

void TRxLabel::setShadowColor(const QColor &color)
{
    if (m_shadowColor == color)
        return;
    m_shadowColor = color;
    update();
}

void TRxLabel::setShadowPos(ShadowPosition position)
{
    if (m_shadowPos == position)
        return;
    m_shadowPos = position;
    update();
}

// In widget coordinates y grows downward, so an upper shadow has a negative y.
QPoint TRxLabel::shadowOffset() const
{
    switch (m_shadowPos) {
    case ShadowPosition::UpperLeft:
        return {-1, -1};
    case ShadowPosition::UpperRight:
        return {1, -1};
    case ShadowPosition::LowerLeft:
        return {-1, 1};
    case ShadowPosition::LowerRight:
        return {1, 1};
    }
    // Reached only when the field holds no named position; the shadow then lies exactly under the
    // caption.
    return {};
}

QSize TRxLabel::sizeHint() const
{
    // The caption plus the pixel the shadow sticks out by.
    return fontMetrics().size(0, m_text) + QSize(1, 1);
}

void TRxLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_shadowColor);
    painter.drawText(rect().translated(shadowOffset()), CaptionFlags, m_text);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), CaptionFlags, m_text);
}
