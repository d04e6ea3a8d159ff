#pragma once

#include "windows/THelpForm.h"

class QPlainTextEdit;

// The usage help page: the user notes in a scrollable text box. The box is not read-only:
// what the user types stays, with the caret and the scroll position, until the program
// ends; nothing is saved. The page has no handlers and closes by its close box.
class TForm8 : public THelpForm
{
    Q_OBJECT

public:
    explicit TForm8(QWidget *mainWindow, QWidget *prefixList);

private:
    QPlainTextEdit *Memo_utilisation;
};
