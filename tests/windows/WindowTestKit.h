#pragma once

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

// What the window tests share: a stand-in for the main window, keys sent the way the
// window system sends them, and modal runs driven from inside their event loop.
namespace WindowTestKit {

// A main window with a prefix list and one other control that has the focus at first.
struct MainWindow {
    QWidget window;
    QListWidget *prefixList = new QListWidget(&window);
    QLineEdit *otherControl = new QLineEdit(&window);

    MainWindow()
    {
        window.setObjectName(QStringLiteral("Form1"));
        prefixList->setObjectName(QStringLiteral("Liste_dxcc"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(otherControl);
        layout->addWidget(prefixList);
        window.resize(650, 548);
        window.move(40, 30);
        window.show();
        otherControl->setFocus();
    }
};

// A key pressed on a window: it goes to the window's focused control, or to the window.
inline void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

inline void type(QWidget *window, char character)
{
    QTest::keyClick(window->windowHandle(), character);
}

// Runs the dialog modally; whileOpen runs inside its event loop. A dialog that whileOpen
// leaves open is closed afterwards, so that a failing test never hangs.
inline void runModal(QDialog &dialog, const std::function<void()> &whileOpen)
{
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        if (dialog.isVisible())
            dialog.reject();
    });
    dialog.exec();
}

inline QStringList fixtureLines(const QString &name)
{
    QFile file(QStringLiteral(LOCATRIX_TEST_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Whether a shown line fits a fixture line: equal, or for a line of our own wording
// ("prefix*"), beginning with the prefix and going on after it.
inline bool fits(const QString &shown, const QString &fixture)
{
    if (!fixture.endsWith(QLatin1Char('*')))
        return shown == fixture;
    const QString prefix = fixture.chopped(1);
    if (!shown.startsWith(prefix) || shown.size() == prefix.size())
        return false;
    // The text after the prefix starts with no further blank.
    return shown.at(prefix.size()) != QLatin1Char(' ');
}

} // namespace WindowTestKit
