/*
 * Paints a caption over two colour fields; the setters store a changed value and schedule a
 * repaint, and paintEvent reads the stored values.
 */
#include "platform/TBFSLabel.h"

#include <QPainter>

TBFSLabel::TBFSLabel(QWidget *parent) : QWidget(parent) {}

void TBFSLabel::setText(const QString &text)
{
    // An unchanged value returns early, which spares a repaint.
    if (m_text == text)
        return;
    m_text = text;
    setAccessibleName(m_text);
    update();
}

void TBFSLabel::setColorLeft(const QColor &color)
{
    if (m_colorLeft == color)
        return;
    m_colorLeft = color;
    update();
}

void TBFSLabel::setColorRight(const QColor &color)
{
    if (m_colorRight == color)
        return;
    m_colorRight = color;
    update();
}

QSize TBFSLabel::sizeHint() const
{
    return fontMetrics().size(0, m_text);
}

void TBFSLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int split = leftWidth();
    painter.fillRect(0, 0, split, height(), m_colorLeft);
    // The right part takes the odd pixel: a width of 101 splits into 50 and 51.
    painter.fillRect(split, 0, width() - split, height(), m_colorRight);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}
