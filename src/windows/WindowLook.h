#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QStringList>

#include <cstddef>

class QFrame;
class QWidget;

// The look shared by the reference and help windows: their fonts, colours and bevels.
namespace WindowLook {

// The pale grey-green of the two reference lists.
inline const QColor ListGreen{162, 196, 166};
// The window colour of the About window and the help pages.
inline const QColor PageGrey{206, 206, 193};
// The dark blue behind the help texts.
inline const QColor HelpBlue{0, 64, 128};
inline const QColor Silver{192, 192, 192};
// The pure green and pure yellow of the main window's texts and azimuth label.
inline const QColor Lime{0, 255, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Maroon{128, 0, 0};

// The desktop's sans-serif text font, `pixelHeight` being the character height.
QFont SansSerif(int pixelHeight, bool bold = false);
// The outline sans-serif font of the About window's title.
QFont Arial(int pixelHeight, bool bold = false);
// The fixed-pitch font of the reference lists: 15 pixels high, 8 pixels a character, so
// that the 45-character rows of the country list and the 57-character rows of the ITU list
// fit their lists' widths.
QFont ListFont();

// The program's icon (a computer screen in front of a globe); null while the picture is
// missing from the program's resources.
QIcon ProgramIcon();

// Sets the colour a widget fills its background with.
void SetBackground(QWidget *widget, const QColor &color);
// Sets the colour of a widget's text.
void SetTextColor(QWidget *widget, const QColor &color);
// Sets the colours of the text area of a list or a text box; its scroll bar keeps the
// desktop's colours.
void SetTextAreaColors(QWidget *scrollArea, const QColor &background, const QColor &text);

// A bevel: a one-pixel box (shadow on one pair of sides, highlight on the other) or a
// frame (a groove or a ridge, two pixels).
enum class BevelShape { Box, Frame };
enum class BevelStyle { Lowered, Raised };
QFrame *AddBevel(QWidget *parent, const QString &name, const QRect &geometry, BevelShape shape,
                 BevelStyle style);

// The lines of a fixed text held as UTF-8 literals.
template <std::size_t N> QStringList Utf8Lines(const char *const (&lines)[N])
{
    QStringList result;
    result.reserve(qsizetype(N));
    for (const char *line : lines)
        result.append(QString::fromUtf8(line));
    return result;
}

} // namespace WindowLook
