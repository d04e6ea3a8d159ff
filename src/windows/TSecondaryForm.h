#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/KeyPreview.h"

class QKeyEvent;

// What the seven secondary windows share: a fixed client size, a caption bar with the
// close box only, and the three handlers of a window of this program.
//
//   FormActivate  runs each time the window is shown (the main window or the help menu
//                 shows it modally with exec());
//   FormKeyDown   runs for each key pressed in the window, before the focused control
//                 gets it, when the window previews keys; the key then goes on to the
//                 control as usual;
//   FormClose     runs each time the window closes, by its close box, by Escape or by
//                 any other way of ending its modal run.
//
// Escape never closes a window by itself: a window that closes on Escape says so in its
// FormKeyDown. Every handler runs through the handler guard, so an error it raises is
// shown in the error box.
class TSecondaryForm : public QDialog
{
    Q_OBJECT

public:
    // The main window whose frame the window is placed by, and its prefix list.
    QWidget *mainWindow() const { return m_mainWindow; }
    QWidget *prefixList() const { return m_prefixList; }

    // Ends the modal run; FormClose runs first.
    void done(int result) override;

protected:
    // mainWindow becomes the window's parent; clientSize is fixed.
    TSecondaryForm(QWidget *mainWindow, QWidget *prefixList, const QString &objectName,
                   const QString &caption, QSize clientSize);

    virtual void FormActivate() {}
    virtual void FormKeyDown(QKeyEvent &) {}
    virtual void FormClose() {}
    // Where the window goes before FormActivate runs; the help windows decide it here.
    virtual void placeOnShow() {}

    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Puts the window's outer frame at the main window's outer top-left corner plus an
    // offset in pixels; nothing keeps it on the screen.
    void placeByMainWindow(QPoint offset);
    // Puts the window's outer frame's top-left corner at a point of the screen.
    void moveFrameTo(QPoint topLeft);
    // Makes the prefix list the main window's focused control, so that the keyboard focus
    // is on it when the main window is active again.
    void focusPrefixList();

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_prefixList;
    bool m_keyPreview = false;
    KeyPreview m_keyPreviewDelivery;
};
