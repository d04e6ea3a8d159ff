#pragma once

#include "windows/TSecondaryForm.h"

class TReferenceList;

// The country list window: the countries and territories in alphabetical groups with
// their call-sign prefixes, a read-only reference. It opens 135 pixels right of and 64
// below the main window's corner, and closes with Escape or its close box.
class TForm2 : public TSecondaryForm
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *mainWindow, QWidget *prefixList);

protected:
    void FormActivate() override;
    void FormKeyDown(QKeyEvent &key) override;
    void FormClose() override;

private:
    TReferenceList *Liste_pays;
};
