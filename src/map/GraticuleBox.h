#pragma once

#include <QWidget>

// The paint box of the graticule: the map's size, above the map picture, no background of
// its own, so that the map shows between the lines. Every paint draws the whole grid.
class GraticuleBox : public QWidget
{
    Q_OBJECT

public:
    explicit GraticuleBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
