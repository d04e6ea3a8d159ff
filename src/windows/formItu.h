#pragma once

#include "windows/TSecondaryForm.h"

class TReferenceList;

// The ITU list window: the official blocks of call-sign prefixes with the country or body
// holding each, a read-only reference. It opens 84 pixels right of and 25 below the main
// window's corner, and closes with Escape or its close box.
class TForm9 : public TSecondaryForm
{
    Q_OBJECT

public:
    explicit TForm9(QWidget *mainWindow, QWidget *prefixList);

protected:
    void FormActivate() override;
    void FormKeyDown(QKeyEvent &key) override;
    void FormClose() override;

private:
    TReferenceList *ListBox1;
};
