#pragma once

#include <QString>

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;

// The program's eight windows, created once in a fixed order, the main window first, and
// kept until the program ends; the seven others are hidden until they are shown modally.
class WindowSet
{
public:
    explicit WindowSet(const QString &programDirectory);
    ~WindowSet();

    TForm1 *Form1() const { return m_form1.get(); }
    TForm2 *Form2() const { return m_form2; }
    TForm3 *Form3() const { return m_form3; }
    TForm5 *Form5() const { return m_form5; }
    TForm6 *Form6() const { return m_form6; }
    TForm7 *Form7() const { return m_form7; }
    TForm8 *Form8() const { return m_form8; }
    TForm9 *Form9() const { return m_form9; }

    // Shows the main window centred on the screen; its activation follows once the event
    // loop runs.
    void ShowMainWindow();

private:
    std::unique_ptr<TForm1> m_form1;
    // Children of the main window, which releases them.
    TForm2 *m_form2 = nullptr;
    TForm3 *m_form3 = nullptr;
    TForm5 *m_form5 = nullptr;
    TForm6 *m_form6 = nullptr;
    TForm7 *m_form7 = nullptr;
    TForm8 *m_form8 = nullptr;
    TForm9 *m_form9 = nullptr;
};
