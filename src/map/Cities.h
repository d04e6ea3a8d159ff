#pragma once

#include <QPoint>
#include <QString>

// The 27 cities of the map overlay, at fixed pixels of the 644 x 339 map picture: each a
// label with its French name and a red ball. Positions are the controls' top-left corners.
struct City
{
    const char *labelName;  // the label's object name
    const char *imageName;  // the ball's object name
    QString caption;
    QPoint label;
    QPoint image;
};

namespace Cities {

// In the order the "Villes" button handles them.
const QList<City> &All();

// When the button goes down it places the controls again, at the same left positions
// except these two.
inline constexpr int BerlinLabelLeftOnButton = 344;
inline constexpr int MoscowImageLeftOnButton = 386;

} // namespace Cities
