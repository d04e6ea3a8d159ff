#include "platform/TListBox.h"

#include <QMouseEvent>

TListBox::TListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    m_changedByPress = false;
    m_pressedRow = indexAt(event->position().toPoint()).row();
    ++m_userAction;
    QListWidget::mousePressEvent(event);
    --m_userAction;
}

void TListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // A click on the item that was already selected selects it again.
    const int row = indexAt(event->position().toPoint()).row();
    if (event->button() == Qt::LeftButton && !m_changedByPress && row >= 0 &&
        row == m_pressedRow && row == currentRow())
        emit Click();
    m_pressedRow = -1;
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    ++m_userAction;
    QListWidget::keyPressEvent(event);
    --m_userAction;
}

void TListBox::keyboardSearch(const QString &search)
{
    ++m_userAction;
    QListWidget::keyboardSearch(search);
    --m_userAction;
}

void TListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListWidget::currentChanged(current, previous);
    if (m_userAction > 0 && current.isValid() && current != previous) {
        m_changedByPress = true;
        emit Click();
    }
}

void TListBox::focusInEvent(QFocusEvent *event)
{
    // Qt makes the first item current when a list without one gets the focus; here no
    // item is current until the user picks one.
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && selectedItems().isEmpty())
        selectionModel()->clearCurrentIndex();
}

QModelIndex TListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!currentIndex().isValid() && action == MoveEnd && count() > 0)
        return model()->index(count() - 1, 0);
    return QListWidget::moveCursor(action, modifiers);
}
