#include "windows/THelpForm.h"

#include <QHideEvent>
#include <QScreen>

QPoint THelpForm::CentredPosition(const QRect &screen, QSize outerSize)
{
    const int left = std::max(0, (screen.width() - outerSize.width()) / 2);
    const int top = std::max(0, (screen.height() - outerSize.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

void THelpForm::placeOnShow()
{
    if (m_shownBefore) {
        moveFrameTo(m_lastPosition);
        return;
    }
    m_shownBefore = true;
    moveFrameTo(CentredPosition(screen()->geometry(), outerSize()));
}

void THelpForm::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        m_lastPosition = frameGeometry().topLeft();
    TSecondaryForm::hideEvent(event);
}

QSize THelpForm::outerSize() const
{
    // Before its first showing the window manager has not framed the window yet; the main
    // window's frame, from the same window manager, tells how much the frame adds.
    const QSize frame = frameGeometry().size() - size();
    if (frame != QSize(0, 0) || !mainWindow())
        return frameGeometry().size();
    return size() + mainWindow()->frameGeometry().size() - mainWindow()->size();
}
