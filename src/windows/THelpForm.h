#pragma once

#include "windows/TSecondaryForm.h"

// A help window (the help menu or one of its pages): shown at the centre of the screen the
// first time, and from then on where it was when it last closed, wherever the user moved
// it by its caption bar.
class THelpForm : public TSecondaryForm
{
    Q_OBJECT

public:
    // Where the outer frame's top-left corner goes the first time: half the room the frame
    // leaves on the screen, rounded toward zero, and never less than 0.
    static QPoint CentredPosition(const QRect &screen, QSize outerSize);

protected:
    using TSecondaryForm::TSecondaryForm;

    void placeOnShow() override;
    void hideEvent(QHideEvent *event) override;

private:
    QSize outerSize() const;

    bool m_shownBefore = false;
    QPoint m_lastPosition;
};
