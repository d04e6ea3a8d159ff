#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdlib>

// Pixel helpers shared by the platform widget tests.
namespace WidgetPixels {

// A background no widget of ours draws with: wherever it shows in a grab, the widget
// above it let the parent show through.
inline const QColor ParentBackground(255, 0, 255);

// Stands for the picture a widget is placed over: it paints itself in ParentBackground.
// Painted, not a palette colour, because a child inherits its parent's palette and a
// widget filling its own background would then pass unseen.
class PictureBeneath : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ParentBackground); }
};

// The widget as the user sees it: placed at `at` over a PictureBeneath, the parent grabbed
// with its children and the widget's area cut out.
inline QImage GrabOverParent(QWidget &widget, QPoint at = QPoint(5, 5))
{
    PictureBeneath parent;
    parent.resize(widget.width() + 2 * at.x(), widget.height() + 2 * at.y());
    QWidget *const oldParent = widget.parentWidget();
    widget.setParent(&parent);
    widget.move(at);
    widget.show();
    const QImage image = parent.grab(QRect(at, widget.size())).toImage();
    widget.setParent(oldParent);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The widget alone, rendered without any background into a transparent image.
inline QImage RenderAlone(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline bool Near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

inline QString Describe(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// For QVERIFY2: what was found where, and what was expected.
inline QByteArray Mismatch(QPoint pixel, const QColor &actual, const QColor &expected)
{
    return QStringLiteral("pixel (%1, %2) is %3, expected %4")
        .arg(pixel.x())
        .arg(pixel.y())
        .arg(Describe(actual), Describe(expected))
        .toUtf8();
}

} // namespace WidgetPixels
