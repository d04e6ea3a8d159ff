#pragma once

#include <QListWidget>

// A list box whose `Click` signal fires exactly once for each selection the user makes:
// a mouse click on an item (also on the item already selected), an arrow or page key, a
// match of the list's type-ahead search. A selection set by the program does not fire it.
class TListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TListBox(QWidget *parent = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // How deep we are in a user's action: a current item that changes meanwhile is the
    // user's selection.
    int m_userAction = 0;
    bool m_changedByPress = false;
    int m_pressedRow = -1;
};
