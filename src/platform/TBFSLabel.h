#pragma once

#include <QColor>
#include <QWidget>

// A label painted in two colours, its caption over both.
//
// The left part, up to half the label's width rounded down, is filled with `colorLeft`,
// the rest with `colorRight`; the caption is then drawn centred horizontally and
// vertically in the palette's WindowText colour. The label keeps the size it is given.
class TBFSLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor colorLeft READ colorLeft WRITE setColorLeft)
    Q_PROPERTY(QColor colorRight READ colorRight WRITE setColorRight)

public:
    explicit TBFSLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QColor colorLeft() const { return m_colorLeft; }
    QColor colorRight() const { return m_colorRight; }

    void setText(const QString &text);
    void setColorLeft(const QColor &color);
    void setColorRight(const QColor &color);

    // The width of the left part, in pixels.
    int leftWidth() const { return width() / 2; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_colorLeft = Qt::blue;
    QColor m_colorRight = Qt::red;
};
