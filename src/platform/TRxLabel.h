#pragma once

#include <QColor>
#include <QWidget>

// A label whose caption has a one-pixel shadow.
//
// The caption is drawn twice: first in `shadowColor`, shifted by one pixel toward the
// shadow's corner, then in the palette's WindowText colour at its place. Each line of the
// caption (lines are separated by "\n") is centred within the label's width, the first
// line at the top. The label keeps the size it is given and has no background of its own.
class TRxLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(ShadowPosition shadowPos READ shadowPos WRITE setShadowPos)

public:
    enum class ShadowPosition { UpperLeft, UpperRight, LowerLeft, LowerRight };
    Q_ENUM(ShadowPosition)

    // The shadow starts in the desktop's button-highlight colour, toward the upper left.
    explicit TRxLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QColor shadowColor() const { return m_shadowColor; }
    ShadowPosition shadowPos() const { return m_shadowPos; }

    void setText(const QString &text);
    void setShadowColor(const QColor &color);
    void setShadowPos(ShadowPosition position);

    // Where the shadow is drawn, relative to the caption, in pixels.
    QPoint shadowOffset() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_shadowColor;
    ShadowPosition m_shadowPos = ShadowPosition::UpperLeft;
};
