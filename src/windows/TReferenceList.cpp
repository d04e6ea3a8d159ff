#include "windows/TReferenceList.h"

#include "windows/WindowLook.h"

TReferenceList::TReferenceList(QWidget *parent, const QString &name, const QRect &geometry,
                               const QStringList &rows, const QColor &textColor)
    : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(WindowLook::ListFont());
    WindowLook::SetTextAreaColors(this, WindowLook::ListGreen, textColor);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionMode(QAbstractItemView::SingleSelection);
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

QModelIndex TReferenceList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!currentIndex().isValid() && action == MoveEnd && count() > 0)
        return model()->index(count() - 1, 0);
    return QListWidget::moveCursor(action, modifiers);
}
