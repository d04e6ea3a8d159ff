/*
 * Sets up a help page made of one text panel that fills nearly the whole window. The constructor
 * prepares the panel completely but leaves it hidden and still. FormActivate then starts the
 * scrolling and FormClose stops it, so the two must stay paired.
 */
#include "windows/FormAideDocu.h"

#include "platform/TSecretPanel.h"
#include "windows/WindowLook.h"

namespace {

const QSize ClientSize(370, 172);
// Milliseconds per pixel of the rising text.
constexpr int ScrollInterval = 45;

const char *const GeneralText[] = {
    "-o-o-o-o-  L  O  C  A  T  R  I  X  -o-o-o-o-",
    "",
    "",
    "Logiciel destiné à la localisation des préfixes mondiaux Radioamateurs.",
    "",
    "",
    "-o-o-o-o-   A  V  E  R  T  I  S  S  E  M  E  N  T  -o-o-o-o-",
    "",
    "",
    " LOCATRIX EST GRATUIT : IL NE PEUT ÊTRE NI VENDU NI LOUÉ.",
    "",
    "",
    "Fonctionne  sous  Windows 95/98/ME/NT/2000/ XP",
    "",
    "",
    "Résolution écran : minimale 800/600.",
    "",
    "",
    "Développé avec Qt 6, sous licence LGPL version 3.",
    "",
    "",
    "-o-o-o-o-   A  U  T  E  U  R  -o-o-o-o-",
    "",
    "",
    "L ' É Q U I P E   L O C A T R I X",
    "",
    "L'équipe Locatrix",
    "",
    "E-MAIL : voir le fichier README du projet",
    "",
    "Page Perso : voir le fichier README du projet",
    "",
};

} // namespace

TForm6::TForm6(QWidget *mainWindow, QWidget *prefixList)
    : THelpForm(mainWindow, prefixList, QStringLiteral("Form6"),
                QStringLiteral("Aide Documentation"), ClientSize)
{
    setWindowIcon(WindowLook::ProgramIcon());
    WindowLook::SetBackground(this, WindowLook::PageGrey);
    m_generalites = new TSecretPanel(this);
    m_generalites->setObjectName(QStringLiteral("generalites"));
    // The panel leaves 1 column at the right and 3 rows at the bottom of the 370 by 172 client
    // area uncovered.
    m_generalites->setGeometry(0, 0, 369, 169);
    WindowLook::SetBackground(m_generalites, WindowLook::HelpBlue);
    WindowLook::SetTextColor(m_generalites, Qt::white);
    m_generalites->setFont(WindowLook::SansSerif(12));
    m_generalites->setEdge(TSecretPanel::Edge::SunkenBorder);
    // At 45 ms a pixel, a line takes about 7.6 seconds to rise through the 169 pixels of the
    // panel.
    m_generalites->setInterval(ScrollInterval);
    m_generalites->setCycled(true);
    m_generalites->setLines(WindowLook::Utf8Lines(GeneralText));
    // A child hidden explicitly stays hidden when its window is shown, so the panel needs its own
    // call to appear; FormActivate does not make it.
    m_generalites->setVisible(false);
}

void TForm6::FormActivate()
{
    m_generalites->setActive(true);
}

void TForm6::FormClose()
{
    m_generalites->setActive(false);
}
