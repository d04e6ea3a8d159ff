/*
 * Supplies the fixed table of cities that the "Villes" button code walks by index. Each row ties
 * the object names of a label and its ball to a caption and two pixel positions. The button code
 * uses the row number to pick widgets from its own label and ball lists, so the row order is
 * shared between the table and those lists.
 */
#include "map/Cities.h"

#include <QList>

namespace Cities {

// The table is built on the first call and the same one is handed out afterwards, so callers can
// keep the reference while the program runs.
const QList<City> &All()
{
    // The first point in a row places the label and the second the ball: Fairbanks has them at
    // (66, 54) and (56, 50). A row added, removed or moved here needs the same change in the
    // widget lists. Berlin's label (348) and Moscou's ball (384) have other lefts here than the
    // 344 and 386 the button applies.
    static const QList<City> cities{
        {"Label_fairbanks", "Imagefairbanks", QStringLiteral("Fairbanks"), {66, 54}, {56, 50}},
        {"Label_losangeles", "Imagelosangeles", QStringLiteral("Los Angeles"), {54, 111}, {112, 106}},
        {"Label_lima", "Imagelima", QStringLiteral("Lima"), {158, 192}, {184, 186}},
        {"Label_buenos", "Imagebuenos", QStringLiteral("Buénos Aires"), {228, 232}, {216, 226}},
        {"Label_rio", "Imagerio", QStringLiteral("Rio de Janeiro"), {254, 211}, {240, 205}},
        {"Label_mexico", "Imagemexico", QStringLiteral("Mexico"), {164, 135}, {152, 130}},
        {"Label_toronto", "Imagetoronto", QStringLiteral("Toronto"), {128, 72}, {168, 82}},
        {"Label_newyork", "Imagenewyork", QStringLiteral("New York"), {196, 96}, {184, 90}},
        {"Label_dakar", "Imagedakar", QStringLiteral("Dakar"), {256, 138}, {288, 132}},
        {"Label_alger", "Imagealger", QStringLiteral("Alger"), {294, 106}, {320, 100}},
        {"Label_madrid", "Imagemadrid", QStringLiteral("Madrid"), {270, 94}, {304, 88}},
        {"Label_oslo", "Imageoslo", QStringLiteral("Oslo"), {312, 40}, {336, 52}},
        {"Label_berlin", "Imageberlin", QStringLiteral("Berlin"), {348, 66}, {333, 68}},
        {"Label_rome", "Imagerome", QStringLiteral("Rome"), {356, 90}, {344, 84}},
        {"Label_nairobi", "Imagenairobi", QStringLiteral("Nairobi"), {398, 174}, {384, 168}},
        {"Label_johannesbourg", "Imagejohannesbourg", QStringLiteral("Johannesbourg"), {384, 216}, {372, 211}},
        {"Label_perth", "Imageperth", QStringLiteral("Perth"), {500, 232}, {528, 226}},
        {"Label_Melbourne", "ImageMelbourne", QStringLiteral("Melbourne"), {578, 245}, {576, 232}},
        {"Label_manille", "Imagemanille", QStringLiteral("Manille"), {550, 142}, {536, 136}},
        {"Label_hongkong", "Imagehongkong", QStringLiteral("Hong Kong"), {542, 120}, {528, 122}},
        {"Label_beijing", "Imagebeijing", QStringLiteral("Beijing"), {540, 77}, {526, 88}},
        {"Label_paris", "Imageparis", QStringLiteral("Paris"), {296, 74}, {322, 74}},
        {"Label_londres", "Imagelondres", QStringLiteral("Londres"), {274, 54}, {312, 66}},
        {"Label_tokyo", "Imagetokyo", QStringLiteral("Tokyo"), {576, 106}, {566, 100}},
        {"Label_bombay", "Imagebombay", QStringLiteral("Bombay"), {468, 136}, {456, 130}},
        {"Label_djakarta", "Imagedjakarta", QStringLiteral("Djakarta"), {462, 183}, {504, 178}},
        {"Label_moscou", "Imagemoscou", QStringLiteral("Moscou"), {396, 66}, {384, 62}},
    };
    return cities;
}

} // namespace Cities
