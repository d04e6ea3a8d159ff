/*
 * Computes the map grid as plain lines and labels, then paints it. Layout does the geometry from
 * the picture size and the font's measurements without touching a painter, and DrawGraticule
 * strokes what it returns. Both must work with the same font, or the gaps left for the labels
 * would not fit the drawn text.
 */
#include "map/Graticule.h"

#include "map/MapGeometry.h"
#include "windows/WindowLook.h"

#include <QFontMetrics>
#include <QPainter>

namespace Graticule {

namespace {
constexpr int Step = 30;                // degrees between lines
constexpr int OuterMeridian = 150;      // degrees east and west
constexpr int OuterParallel = 60;       // degrees north and south
const QChar Degree(0x00B0);
const QColor LineGrey(128, 128, 128);
const QColor LabelRed(255, 0, 0);
} // namespace

QString MeridianLabel(int longitude)
{
    if (longitude == 0)
        return QStringLiteral("0") + Degree;
    return QString::number(qAbs(longitude)) + Degree +
           (longitude < 0 ? QLatin1Char('W') : QLatin1Char('E'));
}

QString ParallelLabel(int latitude)
{
    // Unlike the zero meridian, the equator's label has no degree sign.
    if (latitude == 0)
        return QStringLiteral("0");
    return QString::number(qAbs(latitude)) + Degree +
           (latitude < 0 ? QLatin1Char('S') : QLatin1Char('N'));
}

Drawing Layout(int mapWidth, int mapHeight, const QFont &font)
{
    using MapGeometry::LatitudeToY;
    using MapGeometry::LongitudeToX;
    const QFontMetrics metrics(font);
    Drawing d;
    // Line ends are exclusive, as in line drawing: the last painted pixel is one short.
    for (int lon = -OuterMeridian; lon <= OuterMeridian; lon += Step) {
        // On a 644-pixel-wide map, 150 W gives 30 * 644 / 360 = 53.67, so x = 54.
        const int x = LongitudeToX(lon, mapWidth);
        const QString text = MeridianLabel(lon);
        const int w = metrics.horizontalAdvance(text);
        const int h = metrics.height();
        // The line starts just above its label: at height 339 it runs from y = 337 - h up to 1,
        // and the label's top is at 338 - h.
        const int from = LatitudeToY(-90, mapHeight) - h - 2;
        const int to = LatitudeToY(90, mapHeight);
        d.lines.append(QLine(x, from, x, to + 1));
        d.labels.append({text, QPoint(x - w / 2, mapHeight - 1 - h)});
    }
    for (int lat = -OuterParallel; lat <= OuterParallel; lat += Step) {
        const QString text = ParallelLabel(lat);
        const int w = metrics.horizontalAdvance(text);
        const int h = metrics.height();
        // Halves go to the even pixel: at height 339, 60 N gives 56.5 and y = 56, while the
        // equator gives 169.5 and y = 170.
        const int y = LatitudeToY(lat, mapHeight);
        // The label covers x = 1 to w, so starting at w + 2 leaves one pixel free.
        d.lines.append(QLine(LongitudeToX(-180, mapWidth) + w + 2, y,
                             LongitudeToX(180, mapWidth) - 1, y));
        d.labels.append({text, QPoint(1, y - h / 2)});
    }
    return d;
}

QFont Font() { return WindowLook::SansSerif(11); }

void DrawGraticule(QPainter &canvas, int mapWidth, int mapHeight)
{
    const QFont font = Font();
    const Drawing d = Layout(mapWidth, mapHeight, font);
    canvas.setFont(font);
    canvas.setBrush(Qt::NoBrush);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    QFontMetrics metrics(font);
    for (const QLine &line : d.lines) {
        // Width 0 makes a cosmetic pen, one pixel wide whatever the painter's scale.
        canvas.setPen(QPen(LineGrey, 0, Qt::SolidLine));
        canvas.drawLine(line);
    }
    canvas.setPen(LabelRed);
    // drawText takes the baseline, so the ascent is added to the label's top.
    for (const Label &label : d.labels)
        canvas.drawText(label.topLeft + QPoint(0, metrics.ascent()), label.text);
}

} // namespace Graticule
