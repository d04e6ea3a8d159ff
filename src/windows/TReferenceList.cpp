#include "windows/TReferenceList.h"

#include "windows/WindowLook.h"

TReferenceList::TReferenceList(QWidget *parent, const QString &name, const QRect &geometry,
                               const QStringList &rows, const QColor &textColor)
    : TListBox(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(WindowLook::ListFont());
    WindowLook::SetTextAreaColors(this, WindowLook::ListGreen, textColor);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    addItems(rows);
    // No current row either: the first typed character then searches from the top row,
    // and focusing the list does not make its first row current.
    setCurrentIndex(QModelIndex());
}
