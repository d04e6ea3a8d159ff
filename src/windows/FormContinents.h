#pragma once

#include "windows/TSecondaryForm.h"

class TSecretPanel;

// The About window: the program's name, what it is for, its version and authors, and a
// small panel in which a notice and the contact lines rise in an endless loop. It opens
// 185 pixels right of and 55 below the main window's corner and closes with Escape or its
// close box; each opening starts the rising text again from below.
class TForm3 : public TSecondaryForm
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *mainWindow, QWidget *prefixList);

protected:
    void FormActivate() override;
    void FormKeyDown(QKeyEvent &key) override;
    void FormClose() override;

private:
    // The parts of the window, from back to front.
    void addPicture(QWidget *panel);
    void addPurpose(QWidget *panel);
    void addFrames(QWidget *panel);
    void addTitles(QWidget *panel);
    void addScrollingPanel(QWidget *panel);

    TSecretPanel *secretpanel_apropos = nullptr;
};
