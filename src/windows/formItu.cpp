#include "windows/formItu.h"

#include "windows/ItuList.h"
#include "windows/TReferenceList.h"
#include "windows/WindowLook.h"

#include <QKeyEvent>

namespace {

const QSize ClientSize(484, 315);
// The list leaves a strip of the window's colour, 3 pixels on the right, 2 at the bottom.
const QRect ListGeometry(0, 0, 481, 313);
// From the main window's outer top-left corner to this window's.
const QPoint OffsetFromMainWindow(84, 25);

} // namespace

TForm9::TForm9(QWidget *mainWindow, QWidget *prefixList)
    : TSecondaryForm(mainWindow, prefixList, QStringLiteral("Form9"),
                     QStringLiteral("LISTE OFFICIELLE I.T.U. DES PREFIXES DES PAYS:"), ClientSize)
{
    setKeyPreview(true);
    // Its text takes the desktop's window-text colour.
    ListBox1 = new TReferenceList(this, QStringLiteral("ListBox1"), ListGeometry,
                                            ItuList::Rows(),
                                            palette().color(QPalette::WindowText));
}

void TForm9::FormActivate()
{
    placeByMainWindow(OffsetFromMainWindow);
    ListBox1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm9::FormKeyDown(QKeyEvent &key)
{
    if (key.key() == Qt::Key_Escape)
        close();
}

void TForm9::FormClose()
{
    focusPrefixList();
}
