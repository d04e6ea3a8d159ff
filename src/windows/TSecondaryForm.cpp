#include "windows/TSecondaryForm.h"

#include "platform/HandlerGuard.h"

#include <QApplication>
#include <QKeyEvent>

TSecondaryForm::TSecondaryForm(QWidget *mainWindow, QWidget *prefixList,
                               const QString &objectName, const QString &caption,
                               QSize clientSize)
    : QDialog(mainWindow), m_mainWindow(mainWindow), m_prefixList(prefixList)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
}

void TSecondaryForm::placeByMainWindow(QPoint offset)
{
    if (m_mainWindow)
        moveFrameTo(m_mainWindow->frameGeometry().topLeft() + offset);
}

void TSecondaryForm::moveFrameTo(QPoint topLeft)
{
    // Until the window manager has framed the window once, its frame is unknown and X11
    // takes the position for the client area's: place that where the frame will put it,
    // by the main window's frame, which comes from the same window manager.
    const bool framed = frameGeometry() != geometry();
    if (framed || !m_mainWindow) {
        move(topLeft);
        return;
    }
    move(topLeft + m_mainWindow->geometry().topLeft() - m_mainWindow->frameGeometry().topLeft());
}

void TSecondaryForm::focusPrefixList()
{
    if (m_prefixList)
        m_prefixList->setFocus(Qt::OtherFocusReason);
}

void TSecondaryForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show from the window system (a restore) is no new opening.
    if (event->spontaneous())
        return;
    placeOnShow();
    if (m_keyPreview)
        qApp->installEventFilter(this);
    HandlerGuard::RunHandler(this, [this] { FormActivate(); });
}

void TSecondaryForm::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void TSecondaryForm::done(int result)
{
    if (isVisible())
        HandlerGuard::RunHandler(this, [this] { FormClose(); });
    QDialog::done(result);
}

void TSecondaryForm::keyPressEvent(QKeyEvent *event)
{
    // The dialog's own Escape would close every window; here only FormKeyDown decides.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TSecondaryForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return false;
    m_keyPreviewDelivery.Deliver(widget, event, [this, event] {
        auto &key = static_cast<QKeyEvent &>(*event);
        HandlerGuard::RunHandler(this, [this, &key] { FormKeyDown(key); });
    });
    // The key goes on to the focused control either way.
    return false;
}
