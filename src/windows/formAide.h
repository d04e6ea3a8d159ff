#pragma once

#include "windows/THelpForm.h"

class QPushButton;
class TForm6;
class TForm7;
class TForm8;

// The help menu: three buttons that open the general, settings and usage pages, each
// modally on top of the menu. Escape closes the menu, whichever button has the focus.
class TForm5 : public THelpForm
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *mainWindow, QWidget *prefixList);

    // The three pages the buttons open; the main window hands them over once it has
    // created them all.
    void setPages(TForm6 *general, TForm7 *settings, TForm8 *usage);

protected:
    void FormKeyDown(QKeyEvent &key) override;
    void FormClose() override;
    void placeOnShow() override;
    void hideEvent(QHideEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, int top);
    void AideButton1Click();
    void AideButton2Click();
    void AideButton3Click();

    TForm6 *m_general = nullptr;
    TForm7 *m_settings = nullptr;
    TForm8 *m_usage = nullptr;
    QPushButton *AideButton1;
    QPushButton *AideButton2;
    QPushButton *AideButton3;
    // The button that had the focus when the menu last closed.
    QPointer<QWidget> m_lastFocus;
};
