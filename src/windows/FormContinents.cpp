/*
 * Builds the "A propos" window: an icon, titles and a purpose text above a framed panel of rising
 * text. The constructor creates one raised frame and hands it to helpers that add their widgets to
 * it, so positions are relative to that frame and the call order decides what lies on top.
 * Activation places the window and starts the scrolling; closing gives the focus back and stops
 * it.
 */
#include "windows/FormContinents.h"

#include "platform/TBFSLabel.h"
#include "platform/TRxLabel.h"
#include "platform/TSecretPanel.h"
#include "windows/ProgramVersion.h"
#include "windows/WindowLook.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

using WindowLook::BevelShape;
using WindowLook::BevelStyle;

namespace {

const QSize ClientSize(284, 215);
// From the main window's outer top-left corner to this window's.
const QPoint OffsetFromMainWindow(185, 55);
// Milliseconds per pixel of the rising text.
constexpr int ScrollInterval = 45;
constexpr int IconSize = 32;

const char *const ApproposText[] = {
    " Locatrix est gratuit, sa vente est interdite.",
    "",
    "",
    " Pour encourager ses auteurs à poursuivre",
    "",
    " l'amélioration de Locatrix, envoyez-leur",
    "",
    " vos appréciations et vos remarques.",
    "",
    "L ' É Q U I P E   L O C A T R I X",
    "",
    "E-MAIL : voir le README du projet",
    "Page Perso : voir le README du projet",
};

} // namespace

TForm3::TForm3(QWidget *mainWindow, QWidget *prefixList)
    : TSecondaryForm(mainWindow, prefixList, QStringLiteral("Form3"),
                     QStringLiteral("A propos de Locatrix ..."), ClientSize)
{
    // FormKeyDown depends on this to receive Escape for the window as a whole.
    setKeyPreview(true);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The frame starts at the window's corner and has its full client size, so coordinates inside
    // it are also those of the window.
    panel->setGeometry(QRect(QPoint(0, 0), ClientSize));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    WindowLook::SetBackground(panel, WindowLook::PageGrey);

    // From back to front.
    addPicture(panel);
    addPurpose(panel);
    addFrames(panel);
    addTitles(panel);
    // Qt stacks a later sibling above an earlier one. This panel has exactly the rectangle of
    // Bevel3, so it must be added after addFrames or the bevel would lie over the text.
    addScrollingPanel(panel);
}

void TForm3::addPicture(QWidget *panel)
{
    // The 32-pixel icon at 16, 16 sits inside this 49-pixel box with 8 pixels free at the left and
    // top and 9 at the right and bottom.
    WindowLook::AddBevel(panel, QStringLiteral("Bevel1"), {8, 8, 49, 49}, BevelShape::Box,
                         BevelStyle::Raised);
    auto *picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(16, 16, IconSize, IconSize);
    const QIcon icon = WindowLook::ProgramIcon();
    // Without an icon the label stays empty, and the bevel still marks its place.
    if (!icon.isNull())
        picture->setPixmap(icon.pixmap(IconSize, IconSize));
}

void TForm3::addPurpose(QWidget *panel)
{
    auto *purpose = new TRxLabel(panel);
    purpose->setObjectName(QStringLiteral("RxLabel3"));
    purpose->setGeometry(8, 62, 265, 32);
    purpose->setFont(WindowLook::SansSerif(13, true));
    WindowLook::SetTextColor(purpose, Qt::black);
    // The line break is fixed in the text, and the two leading blanks move the shorter second line
    // to the right.
    purpose->setText(QStringLiteral("Logiciel destiné à la localisation des\n"
                                    "  préfixes mondiaux Radioamateurs"));
}

void TForm3::addFrames(QWidget *panel)
{
    WindowLook::AddBevel(panel, QStringLiteral("Bevel2"), {8, 104, 268, 105}, BevelShape::Box,
                         BevelStyle::Lowered);
    // Bevel3 lies inside Bevel2, 8 pixels in from its left, top and bottom edges and 6 from its
    // right edge. Moving one means moving the other, and the scrolling panel with them.
    WindowLook::AddBevel(panel, QStringLiteral("Bevel3"), {16, 112, 254, 89}, BevelShape::Box,
                         BevelStyle::Lowered);
    // Only 2 pixels high, this box reads as a separating line. It lies between the purpose text,
    // which ends at 94, and Bevel2, which starts at 104.
    WindowLook::AddBevel(panel, QStringLiteral("Bevel4"), {0, 96, 282, 2}, BevelShape::Box,
                         BevelStyle::Lowered);
}

void TForm3::addTitles(QWidget *panel)
{
    auto *title = new TBFSLabel(panel);
    title->setObjectName(QStringLiteral("BFSLabel1"));
    title->setGeometry(72, 8, 201, 19);
    title->setFont(WindowLook::Arial(16, true));
    WindowLook::SetTextColor(title, Qt::white);
    title->setColorLeft(QColor(0, 0, 255));
    title->setColorRight(QColor(255, 0, 0));
    title->setText(QStringLiteral("LOCATRIX"));

    auto *version = new TRxLabel(panel);
    version->setObjectName(QStringLiteral("RxLabel2"));
    version->setGeometry(72, 30, 201, 13);
    version->setFont(WindowLook::SansSerif(11, true));
    WindowLook::SetTextColor(version, WindowLook::Maroon);
    // ProgramVersion is taken as Latin-1, so it should hold plain ASCII: a UTF-8 accented letter
    // would come out as two characters.
    version->setText(QStringLiteral("Version %1 - équipe Locatrix")
                         .arg(QLatin1String(ProgramVersion)));

    auto *author = new TRxLabel(panel);
    author->setObjectName(QStringLiteral("RxLabel4"));
    // This label runs down to 64 while the purpose label starts at 62. Being added later, it is
    // the upper one in the two rows they share.
    author->setGeometry(72, 44, 201, 20);
    author->setFont(WindowLook::SansSerif(13, true));
    WindowLook::SetTextColor(author, Qt::red);
    author->setShadowColor(Qt::black);
    author->setShadowPos(TRxLabel::ShadowPosition::LowerLeft);
    author->setText(QStringLiteral("Auteur : l'équipe Locatrix"));
}

void TForm3::addScrollingPanel(QWidget *panel)
{
    // FormActivate and FormClose use this pointer without a null test, so it must be set before
    // the constructor ends. The frame owns the panel as its Qt parent.
    secretpanel_apropos = new TSecretPanel(panel);
    secretpanel_apropos->setObjectName(QStringLiteral("secretpanel_apropos"));
    secretpanel_apropos->setGeometry(16, 112, 254, 89);
    WindowLook::SetBackground(secretpanel_apropos, Qt::black);
    WindowLook::SetTextColor(secretpanel_apropos, Qt::yellow);
    secretpanel_apropos->setFont(WindowLook::SansSerif(11));
    secretpanel_apropos->setEdge(TSecretPanel::Edge::LoweredBevel);
    secretpanel_apropos->setInterval(ScrollInterval);
    secretpanel_apropos->setCycled(true);
    secretpanel_apropos->setLines(WindowLook::Utf8Lines(ApproposText));
}

void TForm3::FormActivate()
{
    // The position is worked out at each activation, so the window follows a main window that has
    // moved. With the main window at (100, 80), this one goes to (285, 135).
    placeByMainWindow(OffsetFromMainWindow);
    secretpanel_apropos->setActive(true);
}

void TForm3::FormKeyDown(QKeyEvent &key)
{
    // Escape goes through close(), as the close box does; other keys have no effect here.
    if (key.key() == Qt::Key_Escape)
        close();
}

void TForm3::FormClose()
{
    focusPrefixList();
    // Stops what FormActivate started, so that the text does not go on scrolling in a closed
    // window.
    secretpanel_apropos->setActive(false);
}
