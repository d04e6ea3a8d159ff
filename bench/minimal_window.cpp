// The reference of bench/startup.sh: the least a Qt 6 Widgets program does to show a main
// window of Locatrix's client size, centred on the screen as Locatrix's is, filled with one
// colour that the start-up probe waits for.
//
//   minimal_window          the plain window
//   minimal_window --text   the same with one line of text, which brings up the font
//                           system (fontconfig, a font file), as any window with text does
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace {

// The colour the probe looks for; bench/startup.sh names it too.
const QColor Fill(0x20, 0x40, 0x60);

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fenêtre de référence"));
    window.setFixedSize(650, 548);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Fill);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    if (application.arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Locatrix"), &window))->move(8, 8);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), window.size());
        place.moveCenter(screen->availableGeometry().center());
        window.move(place.topLeft());
    }
    window.show();
    return application.exec();
}
