#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

// A panel whose lines of text rise slowly through it, like film credits.
//
// While inactive the panel shows only its edge and its background (palette role Window).
// Activating it starts the text from below the bottom of the text area; every `interval`
// milliseconds the text rises by one pixel (the offset grows by 1). Once the last line has
// left the top, the next step starts again from below when `cycled`, or stops the panel.
// Each line is drawn on one line, centred, in the palette's WindowText colour; a line wider
// than the text area is cut at both edges, never wrapped.
//
// Geometry, in pixels of the widget:
//   text area    the panel less its edge (see Edge) and 3 more pixels on each side
//   line height  the font's cell height (ascent + descent) plus its external leading
//   line k       top edge at textArea().top() + textArea().height() - offset + k * lineHeight
class TSecretPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool cycled READ isCycled WRITE setCycled)
    Q_PROPERTY(QStringList lines READ lines WRITE setLines)
    Q_PROPERTY(int offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(Edge edge READ edge WRITE setEdge)

public:
    // The panel's own edge, drawn inside its rectangle.
    enum class Edge {
        Flat,         // no edge
        LoweredBevel, // one pixel: shadow above and left, highlight below and right
        SunkenBorder, // the two-pixel sunken 3-D border of an edit box
    };
    Q_ENUM(Edge)

    explicit TSecretPanel(QWidget *parent = nullptr);

    bool isActive() const { return m_active; }
    int interval() const { return m_timer.interval(); }
    bool isCycled() const { return m_cycled; }
    QStringList lines() const { return m_lines; }
    int offset() const { return m_offset; }
    Edge edge() const { return m_edge; }

    void setActive(bool active);
    void setInterval(int milliseconds);
    void setCycled(bool cycled);
    void setLines(const QStringList &lines);
    void setEdge(Edge edge);

    // The area the text is drawn in, in widget coordinates.
    QRect textArea() const;
    // The distance between the tops of two lines, in pixels.
    int lineHeight() const;
    // The offset after which the last line has just left the top of the text area.
    int lastOffset() const;

    QSize sizeHint() const override;

public slots:
    // One step of the scrolling: what the panel's timer does every `interval` ms.
    void step();

signals:
    void activeChanged(bool active);
    void offsetChanged(int offset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int edgeWidth() const;
    void drawEdge(QPainter &painter) const;
    void drawLines(QPainter &painter) const;
    void setOffset(int offset);
    void hideChildren();

    QTimer m_timer{this};
    QStringList m_lines;
    bool m_active = false;
    bool m_cycled = false;
    int m_offset = 0;
    Edge m_edge = Edge::Flat;
};
