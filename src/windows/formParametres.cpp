/*
 * Builds the settings page, a fixed French text rising in a panel that moves only while the page
 * is open. The constructor sets the panel up hidden, the help menu makes it visible before opening
 * the page, and the two handlers start and stop it.
 */
#include "windows/formParametres.h"

#include "platform/TSecretPanel.h"
#include "windows/WindowLook.h"

namespace {

const QSize ClientSize(370, 171);
// Milliseconds per pixel of the rising text.
constexpr int ScrollInterval = 70;

const char *const SettingsText[] = {
    "Les calculs de distances et directions sont pris en charge par le fichier",
    "",
    "Locatrix.ini ",
    "",
    "Il doit être présent dans le même répertoire que le fichier exécutable",
    "",
    "Locatrix.exe",
    "",
    "S' il n'est pas présent, les calculs seront centrés sur PARIS.",
    "",
    "Ouvrez ce fichier avec un éditeur de texte, et lisez bien les intructions",
};

} // namespace

TForm7::TForm7(QWidget *mainWindow, QWidget *prefixList)
    : THelpForm(mainWindow, prefixList, QStringLiteral("Form7"),
                QStringLiteral("Aide Documentation"), ClientSize)
{
    setWindowIcon(WindowLook::ProgramIcon());
    WindowLook::SetBackground(this, WindowLook::PageGrey);
    m_parametres = new TSecretPanel(this);
    m_parametres->setObjectName(QStringLiteral("parametres"));
    // The panel spans y -4 to 169, so its top 4 rows fall outside the window, while 2 rows below
    // and 1 column on the right stay page grey.
    m_parametres->setGeometry(0, -4, 369, 173);
    WindowLook::SetBackground(m_parametres, WindowLook::HelpBlue);
    WindowLook::SetTextColor(m_parametres, Qt::white);
    m_parametres->setFont(WindowLook::SansSerif(12));
    m_parametres->setEdge(TSecretPanel::Edge::SunkenBorder);
    m_parametres->setInterval(ScrollInterval);
    m_parametres->setCycled(true);
    m_parametres->setLines(WindowLook::Utf8Lines(SettingsText));
    m_parametres->setVisible(false);
}

void TForm7::FormActivate()
{
    m_parametres->setActive(true);
}

void TForm7::FormClose()
{
    // Runs from done() before the dialog hides, so the text does not go on scrolling in a closed
    // page.
    m_parametres->setActive(false);
}
