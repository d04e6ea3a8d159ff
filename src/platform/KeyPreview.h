#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class QWidget;

// A window's key preview: an application-wide event filter sees every key press for the
// window and its children before the focused control does. It must act once per key: a
// key that a child ignores travels on to the child's parents as the same event, and the
// filter sees it again at each of them. KeyPreview tells the first delivery from those.
//
// A handler may run a nested event loop (a modal window opened by a function key), during
// which the focus can move anywhere; so the test is not "is this the focused control" but
// "is this the same event arriving at an ancestor of the widget it first reached".
class KeyPreview : public QObject
{
public:
    explicit KeyPreview(QObject *parent = nullptr) : QObject(parent) {}

    // For a KeyPress delivered to `receiver`: on its first delivery, runs the handler and
    // returns true; on its travel to the parents, does nothing and returns false.
    bool Deliver(QWidget *receiver, const QEvent *event, const std::function<void()> &handler);

private:
    // The key press last acted on, the key it carried and the widget it first reached.
    // Forgotten once control is back in the event loop, so that a later event at the same
    // address is a new one.
    const QEvent *m_event = nullptr;
    int m_keyCombination = 0;
    QPointer<QWidget> m_receiver;
    quint64 m_sequence = 0;
};
