#pragma once

#include <QFont>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QString>

class QPainter;

// The latitude/longitude grid over the world map: meridians every 30 degrees from 150 W
// to 150 E, labelled along the bottom edge; parallels every 30 degrees from 60 S to 60 N,
// labelled at the left edge. No lines at the 180th meridian or the poles: those are the
// picture's edges.
namespace Graticule {

struct Label
{
    QString text;
    QPoint topLeft;
};

struct Drawing
{
    // Each line from its first painted pixel to its last one, both included.
    QList<QLine> lines;
    QList<Label> labels;
};

// "150°W" ... "0°" ... "150°E"
QString MeridianLabel(int longitude);
// "60°S" ... "0" ... "60°N"
QString ParallelLabel(int latitude);

// The grid for a map picture of the given size, the labels measured in `font`.
Drawing Layout(int mapWidth, int mapHeight, const QFont &font);

// The grid's font: the desktop's sans-serif, 11 pixels, red.
QFont Font();

// Draws the grid with a grey one-pixel pen and no background behind the labels.
void DrawGraticule(QPainter &canvas, int mapWidth, int mapHeight);

} // namespace Graticule
