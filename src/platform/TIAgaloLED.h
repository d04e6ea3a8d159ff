#pragma once

#include <QColor>
#include <QWidget>

// A rectangular indicator lamp: a 20 x 10 pixel lamp with a slightly shaded surface inside
// a 2-pixel sunken grey frame, 24 x 14 pixels in all. Lit, it shows its colour at full
// brightness; unlit, the same colour at half brightness. Off when created.
class TIAgaloLED : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit TIAgaloLED(QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    QColor color() const { return m_color; }

    // The colour the lamp's surface shows now: the colour itself when lit, the colour at
    // half its HSV value when unlit.
    QColor surfaceColor() const;

    void setOn(bool on);
    void setColor(const QColor &color);

    QSize sizeHint() const override;

signals:
    void onChanged(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFrame(QPainter &painter) const;
    void paintLamp(QPainter &painter) const;
    void updateAccessibleName();

    bool m_on = false;
    QColor m_color = Qt::yellow;
};
