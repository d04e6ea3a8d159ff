/*
 * Paints the grid at the widget's current size, and lets mouse events through to the widgets
 * beneath.
 */
#include "map/GraticuleBox.h"

#include "map/Graticule.h"

#include <QPainter>

GraticuleBox::GraticuleBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
}

void GraticuleBox::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Graticule::DrawGraticule(canvas, width(), height());
}
