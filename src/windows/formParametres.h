#pragma once

#include "windows/THelpForm.h"

class TSecretPanel;

// The settings help page: where the settings file lies and what happens without it,
// rising through the panel `parametres` in an endless loop while the page is open. The
// panel starts 4 pixels above the page, so the top of its border is hidden. It has no
// keys of its own and closes by its close box.
class TForm7 : public THelpForm
{
    Q_OBJECT

public:
    explicit TForm7(QWidget *mainWindow, QWidget *prefixList);

    // The page's panel; invisible until the help menu first opens the page.
    TSecretPanel *parametres() const { return m_parametres; }

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    TSecretPanel *m_parametres;
};
