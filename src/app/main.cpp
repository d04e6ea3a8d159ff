// Locatrix: the world's call-sign prefixes, their distance and beam heading from home.
#include "app/WindowSet.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The prefix data file and the settings file lie beside the executable.
    WindowSet windows(QCoreApplication::applicationDirPath());
    windows.ShowMainWindow();
    return application.exec();
}
