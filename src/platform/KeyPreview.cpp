#include "platform/KeyPreview.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

bool KeyPreview::Deliver(QWidget *receiver, const QEvent *event,
                         const std::function<void()> &handler)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    const int combination = key->keyCombination().toCombined();
    if (event == m_event && combination == m_keyCombination && m_receiver &&
        receiver->isAncestorOf(m_receiver))
        return false;
    m_event = event;
    m_keyCombination = combination;
    m_receiver = receiver;
    const quint64 sequence = ++m_sequence;
    handler();
    // Queued after the handler, so that a nested loop inside it does not forget the event
    // before it has travelled on.
    QTimer::singleShot(0, this, [this, sequence] {
        if (m_sequence == sequence)
            m_event = nullptr;
    });
    return true;
}
