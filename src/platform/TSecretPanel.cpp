/*
 * Scrolls lines of text upward through a panel, one pixel per timer tick. The state is a single
 * offset: the timer calls step(), which advances it through setOffset(), and the repaint that
 * follows derives each line's position from it. setActive() starts and ends a run, and step()
 * itself calls it when an uncycled text has passed.
 */
#include "platform/TSecretPanel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Space left free between the edge and the text, on each side, in pixels.
constexpr int TextMargin = 3;
// Interval of a new panel, in milliseconds.
constexpr int DefaultInterval = 100;

} // namespace

TSecretPanel::TSecretPanel(QWidget *parent) : QWidget(parent)
{
    // Qt fills the background before paintEvent() runs, so painting adds only the edge and the
    // text, and the previous position of the text is wiped.
    setAutoFillBackground(true);
    m_timer.setInterval(DefaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &TSecretPanel::step);
}

void TSecretPanel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    // Starting and stopping both rewind, so each run begins below the text area. A listener gets
    // offsetChanged, if the offset was not 0, before activeChanged.
    setOffset(0);
    if (m_active) {
        // Child widgets are painted over their parent and would cover the text. Stopping does not
        // show them again.
        hideChildren();
        m_timer.start();
    } else {
        m_timer.stop();
    }
    update();
    emit activeChanged(m_active);
}

void TSecretPanel::setInterval(int milliseconds)
{
    // Setting the interval of a running timer restarts its wait, so an unchanged value is left
    // alone.
    if (m_timer.interval() == milliseconds)
        return;
    m_timer.setInterval(milliseconds);
}

void TSecretPanel::setCycled(bool cycled)
{
    if (m_cycled == cycled)
        return;
    m_cycled = cycled;
}

void TSecretPanel::setLines(const QStringList &lines)
{
    if (m_lines == lines)
        return;
    m_lines = lines;
    update();
}

void TSecretPanel::setEdge(Edge edge)
{
    if (m_edge == edge)
        return;
    m_edge = edge;
    update();
}

int TSecretPanel::edgeWidth() const
{
    switch (m_edge) {
    case Edge::Flat:
        return 0;
    case Edge::LoweredBevel:
        return 1;
    case Edge::SunkenBorder:
        return 2;
    }
    return 0;
}

QRect TSecretPanel::textArea() const
{
    // With SunkenBorder the inset is 2 + 3 = 5, so a panel of 185 x 41 has a text area of 175 x
    // 31.
    const int inset = edgeWidth() + TextMargin;
    return rect().adjusted(inset, inset, -inset, -inset);
}

int TSecretPanel::lineHeight() const
{
    const QFontMetrics metrics(font());
    return metrics.height() + metrics.leading();
}

int TSecretPanel::lastOffset() const
{
    // An area 31 high with 4 lines of 16 gives 31 + 64 = 95: at that offset the last line's bottom
    // meets the area's top.
    return textArea().height() + int(m_lines.size()) * lineHeight();
}

QSize TSecretPanel::sizeHint() const
{
    // The size a panel has when first put on a window.
    return {185, 41};
}

void TSecretPanel::step()
{
    // As a public slot, this can be called while the panel is inactive.
    if (!m_active)
        return;
    // If the lines were shortened during a run, the offset may already exceed the last one; the
    // comparison then ends the pass.
    if (m_offset < lastOffset()) {
        setOffset(m_offset + 1);
    } else if (m_cycled) {
        setOffset(0);
    } else {
        setActive(false);
    }
}

void TSecretPanel::setOffset(int offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    update(textArea());
    emit offsetChanged(m_offset);
}

void TSecretPanel::hideChildren()
{
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->hide();
}

void TSecretPanel::changeEvent(QEvent *event)
{
    // The line height and the text area follow the font: redraw with the new ones.
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void TSecretPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawEdge(painter);
    if (m_active)
        drawLines(painter);
}

void TSecretPanel::drawEdge(QPainter &painter) const
{
    // The edge takes the desktop's 3-D colours, whatever the panel's own colour.
    const QPalette system = QApplication::palette();
    switch (m_edge) {
    case Edge::Flat:
        break;
    case Edge::LoweredBevel:
        qDrawShadePanel(&painter, rect(), system, true, 1);
        break;
    case Edge::SunkenBorder:
        qDrawWinPanel(&painter, rect(), system, true);
        break;
    }
}

void TSecretPanel::drawLines(QPainter &painter) const
{
    const QRect area = textArea();
    const int height = lineHeight();
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    // At offset 0 the first line starts just below the area, fully clipped.
    int top = area.top() + area.height() - m_offset;
    for (const QString &line : m_lines) {
        const QRect lineRect(area.left(), top, area.width(), height);
        if (lineRect.intersects(area) && !line.isEmpty())
            painter.drawText(lineRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
        // Skipped and empty lines advance too, so an empty string leaves a blank line in the text.
        top += height;
    }
}
