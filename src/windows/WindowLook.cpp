/*
 * Builds the fonts, icon and bevels the windows share and sets their colours. The three public
 * font functions start from FontOf and add their own style hint. The colour functions copy the
 * widget's current palette, change two roles and set it back, so roles set by an earlier call are
 * kept.
 */
#include "windows/WindowLook.h"

#include <QFile>
#include <QFontMetricsF>
#include <QFrame>

namespace WindowLook {

namespace {

// The pitch of the fixed-pitch list font, in pixels per character.
constexpr qreal ListFontPitch = 8.0;
constexpr int ListFontHeight = 15;

const QString IconResource = QStringLiteral(":/assets/icon-32.png");

QFont FontOf(const QStringList &families, int pixelHeight, bool bold)
{
    QFont font;
    // The families are tried in order, so the preferred one comes first and the later ones are
    // substitutes.
    font.setFamilies(families);
    // A size in pixels does not change with the screen's DPI, which keeps the text in step with
    // window geometry that is also given in pixels.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace

QFont SansSerif(int pixelHeight, bool bold)
{
    QFont font = FontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")},
                        pixelHeight, bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont Arial(int pixelHeight, bool bold)
{
    QFont font = FontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("DejaVu Sans")},
                        pixelHeight, bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont ListFont()
{
    QFont font = FontOf({QStringLiteral("Courier"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")},
                        ListFontHeight, false);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Outline fixed-pitch fonts run 0.6 em a character, 9 pixels at this height; the
    // spacing brings every character to the same 8-pixel pitch.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    // The advance must be measured before the spacing is set, since it would otherwise include it.
    // An advance of 9 gives 8 - 9 = -1 pixel per character; a font already 8 wide gets 0.
    font.setLetterSpacing(QFont::AbsoluteSpacing, ListFontPitch - advance);
    return font;
}

QIcon ProgramIcon()
{
    if (!QFile::exists(IconResource))
        return {};
    return QIcon(IconResource);
}

void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Plain widgets paint their background with Window, text areas with Base; setting both lets
    // one function serve either kind.
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    // Without this Qt does not fill a child widget's background before it paints, and the parent's
    // colour could show through.
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void SetTextAreaColors(QWidget *scrollArea, const QColor &background, const QColor &text)
{
    QPalette palette = scrollArea->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    scrollArea->setPalette(palette);
}

// The new frame belongs to the parent, which deletes it; the caller must not.
QFrame *AddBevel(QWidget *parent, const QString &name, const QRect &geometry, BevelShape shape,
                 BevelStyle style)
{
    auto *bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setGeometry(geometry);
    const int shadow = style == BevelStyle::Lowered ? QFrame::Sunken : QFrame::Raised;
    // The names cross over: BevelShape::Box becomes QFrame::Panel, and BevelShape::Frame becomes
    // QFrame::Box. With line width 1 and mid-line width 0 the first is 1 pixel thick and the
    // second 2, one dark and one light line.
    bevel->setFrameStyle((shape == BevelShape::Box ? QFrame::Panel : QFrame::Box) | shadow);
    bevel->setLineWidth(1);
    bevel->setMidLineWidth(0);
    return bevel;
}

} // namespace WindowLook
