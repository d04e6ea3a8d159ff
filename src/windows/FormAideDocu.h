#pragma once

#include "windows/THelpForm.h"

class TSecretPanel;

// The general help page: what the program is, its notice and its authors, rising through
// the panel `generalites` in an endless loop while the page is open. It has no keys of its
// own and closes by its close box.
class TForm6 : public THelpForm
{
    Q_OBJECT

public:
    explicit TForm6(QWidget *mainWindow, QWidget *prefixList);

    // The page's panel; invisible until the help menu first opens the page.
    TSecretPanel *generalites() const { return m_generalites; }

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    TSecretPanel *m_generalites;
};
