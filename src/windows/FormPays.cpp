/*
 * Builds the country list window around one read-only list. Each opening places the window by the
 * main window and focuses the list; closing it gives the focus back to the prefix list.
 */
#include "windows/FormPays.h"

#include "windows/CountryList.h"
#include "windows/TReferenceList.h"
#include "windows/WindowLook.h"

#include <QKeyEvent>

namespace {

const QSize ClientSize(385, 239);
// From the main window's outer top-left corner to this window's.
const QPoint OffsetFromMainWindow(135, 64);

} // namespace

TForm2::TForm2(QWidget *mainWindow, QWidget *prefixList)
    : TSecondaryForm(mainWindow, prefixList, QStringLiteral("Form2"),
                     QStringLiteral("Liste des recherches par pays"), ClientSize)
{
    setWindowIcon(WindowLook::ProgramIcon());
    // Without key preview the base class installs no event filter on showing, so FormKeyDown would
    // never run and Escape, which keyPressEvent swallows, would do nothing.
    setKeyPreview(true);
    Liste_pays = new TReferenceList(this, QStringLiteral("Liste_pays"),
                                              QRect(QPoint(0, 0), ClientSize),
                                              CountryList::Rows(), Qt::black);
}

void TForm2::FormActivate()
{
    // Worked out again at each opening, so the window follows a main window that has been moved.
    placeByMainWindow(OffsetFromMainWindow);
    Liste_pays->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm2::FormKeyDown(QKeyEvent &key)
{
    if (key.key() == Qt::Key_Escape)
        close();
}

void TForm2::FormClose()
{
    focusPrefixList();
}
