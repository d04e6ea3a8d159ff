// Screen helper of the end-to-end tests: grabs the X screen (or one window) through Qt's
// xcb platform and reads pixel colours, so that the shell scripts can check what the
// program really shows.
//
//   e2e_screen grab <file.png> [window]
//       saves the whole screen, or the window's area as it stands on the screen
//   e2e_screen pixel <window> <x> <y>
//       prints the colour at (x, y) of the window as #rrggbb
//   e2e_screen wait-pixel <window> <x> <y> <colour> <tolerance> <timeout-ms>
//       waits until the pixel has the colour (each channel within tolerance), or, for a
//       colour written "!#rrggbb", until it no longer has it; exit 0 when it does, 1 with
//       the colour last seen when the time runs out
//
// A window is an X window id, decimal or 0x-hexadecimal; 0 is the whole screen. Positions
// are pixels from the window's top-left corner (of its client area, for a program's window).

#include <QColor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int PollIntervalMs = 50;

int Usage()
{
    std::fputs("usage: e2e_screen grab <file.png> [window]\n"
               "       e2e_screen pixel <window> <x> <y>\n"
               "       e2e_screen wait-pixel <window> <x> <y> <colour> <tolerance> <timeout-ms>\n",
               stderr);
    return 2;
}

WId WindowId(const QString &text)
{
    bool ok = false;
    const qulonglong id = text.toULongLong(&ok, 0);
    if (!ok) {
        std::fprintf(stderr, "e2e_screen: not a window id: %s\n", qPrintable(text));
        std::exit(2);
    }
    return static_cast<WId>(id);
}

int Number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "e2e_screen: not a number: %s\n", qPrintable(text));
        std::exit(2);
    }
    return value;
}

QColor PixelAt(WId window, int x, int y)
{
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(window, x, y, 1, 1).toImage();
    if (image.isNull())
        return {};
    return image.pixelColor(0, 0);
}

bool Matches(const QColor &actual, const QColor &expected, int tolerance)
{
    return actual.isValid() && std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QString Name(const QColor &colour)
{
    return colour.isValid() ? colour.name() : QStringLiteral("(nothing: window gone?)");
}

int Grab(const QStringList &args)
{
    if (args.size() < 1 || args.size() > 2)
        return Usage();
    const WId window = args.size() == 2 ? WindowId(args[1]) : 0;
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    if (shot.isNull() || !shot.save(args[0], "PNG")) {
        std::fprintf(stderr, "e2e_screen: could not save a screenshot to %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}

int Pixel(const QStringList &args)
{
    if (args.size() != 3)
        return Usage();
    const QColor colour = PixelAt(WindowId(args[0]), Number(args[1]), Number(args[2]));
    std::printf("%s\n", qPrintable(Name(colour)));
    return colour.isValid() ? 0 : 1;
}

int WaitPixel(const QStringList &args)
{
    if (args.size() != 6)
        return Usage();
    const WId window = WindowId(args[0]);
    const int x = Number(args[1]);
    const int y = Number(args[2]);
    const bool negated = args[3].startsWith(QLatin1Char('!'));
    const QColor expected(negated ? args[3].mid(1) : args[3]);
    if (!expected.isValid()) {
        std::fprintf(stderr, "e2e_screen: not a colour: %s\n", qPrintable(args[3]));
        return 2;
    }
    const int tolerance = Number(args[4]);
    const QDeadlineTimer deadline(Number(args[5]));
    QColor seen;
    for (;;) {
        seen = PixelAt(window, x, y);
        if (seen.isValid() && Matches(seen, expected, tolerance) != negated)
            return 0;
        if (deadline.hasExpired())
            break;
        QThread::msleep(PollIntervalMs);
    }
    std::printf("%s\n", qPrintable(Name(seen)));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Always the X server named by DISPLAY, whatever platform the calling tests use.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("grab"))
        return Grab(args);
    if (command == QLatin1String("pixel"))
        return Pixel(args);
    if (command == QLatin1String("wait-pixel"))
        return WaitPixel(args);
    return Usage();
}
