#pragma once

#include <QColor>
#include <QWidget>

// The compass needle of the lower panel. The dial itself (black disc, ticks, "N E S W")
// is painted in the panel's background picture; this control draws only what moves over
// it: a small disc at its centre and a needle from the centre toward the heading. It has
// no background of its own, so the picture beneath shows through everywhere else.
//
// The heading is in whole degrees: 0 points up (north on the dial), headings grow
// clockwise, 90 points right. Any integer is accepted; 360 draws as 0, -90 as 270.
// Lengths and widths are pixels.
class TCompass : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int heading READ heading WRITE setHeading NOTIFY headingChanged)
    Q_PROPERTY(int needleLength READ needleLength WRITE setNeedleLength)
    Q_PROPERTY(int needleWidth READ needleWidth WRITE setNeedleWidth)
    Q_PROPERTY(QColor needleColor READ needleColor WRITE setNeedleColor)
    // The disc at the centre: `color` fills it, `centerCircleWidth` is its diameter,
    // `outerCircleWidth` and `centerCircleColor` are the width and colour of its outline.
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int centerCircleWidth READ centerCircleWidth WRITE setCenterCircleWidth)
    Q_PROPERTY(int outerCircleWidth READ outerCircleWidth WRITE setOuterCircleWidth)
    Q_PROPERTY(QColor centerCircleColor READ centerCircleColor WRITE setCenterCircleColor)

public:
    explicit TCompass(QWidget *parent = nullptr);

    int heading() const { return m_heading; }
    int needleLength() const { return m_needleLength; }
    int needleWidth() const { return m_needleWidth; }
    QColor needleColor() const { return m_needleColor; }
    QColor color() const { return m_color; }
    int centerCircleWidth() const { return m_centerCircleWidth; }
    int outerCircleWidth() const { return m_outerCircleWidth; }
    QColor centerCircleColor() const { return m_centerCircleColor; }

    void setHeading(int degrees);
    void setNeedleLength(int pixels);
    void setNeedleWidth(int pixels);
    void setNeedleColor(const QColor &color);
    void setColor(const QColor &color);
    void setCenterCircleWidth(int pixels);
    void setOuterCircleWidth(int pixels);
    void setCenterCircleColor(const QColor &color);

    // Just large enough for the needle in every direction and for the disc.
    QSize sizeHint() const override;

signals:
    void headingChanged(int degrees);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAccessibleName();

    int m_heading = 0;
    int m_needleLength = 35;
    int m_needleWidth = 2;
    QColor m_needleColor = Qt::red;
    QColor m_color = QColor(128, 0, 0); // maroon
    int m_centerCircleWidth = 23;
    int m_outerCircleWidth = 2;
    QColor m_centerCircleColor = Qt::black;
};
