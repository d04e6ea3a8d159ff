// From a key press in the prefix list to the main window painted again, with the default
// prefix data file and settings (bench/README.md).
//
// One sample: a key press delivered to the list as the window system delivers it (through
// the application's event filters, where the key preview sits), the station selection it
// starts (fields, geodesy, compass, lamps, marker), then turns of the event loop until the
// main window's update request has run: the repaint of every region the selection changed,
// flushed to the window system. Each sample is checked: the selection moved, and the
// newly selected prefix is in the window and was painted.
//
// Two ways of moving: the arrow keys, down and up in turn between two neighbours in the
// middle of the list; and the type-ahead search, one letter pressed again and again, each
// press a search of its own (as a person's presses are, further apart than the platform's
// keyboard input interval, here made 0), which steps to the next prefix beginning with it.
// A short pause between presses lets the animations' timers run outside the measurement.
//
// Runs on any Qt platform: QT_QPA_PLATFORM=offscreen, or xcb on a real or virtual X server.
#include "app/FormMain.h"
#include "app/WindowSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int WarmUpPresses = 50;
constexpr int MeasuredPresses = 2000;
// Where the arrow keys go up and down: the middle of the default file's 7 782 prefixes.
constexpr int ArrowRow = 3900;
constexpr double TargetMs = 2.0;
// Between two presses: longer than the keyboard input interval's resolution of 1 ms.
constexpr int PauseMs = 2;

// Counts the main window's update requests, each of which repaints and flushes whatever has
// changed since the last (the widgets' repaint manager posts them to the top-level
// window), and the paint events of one label, to tell that the repaint reached it.
class RepaintWatch : public QObject
{
public:
    RepaintWatch(QWidget *window, QWidget *label) : m_window(window), m_label(label)
    {
        window->installEventFilter(this);
        label->installEventFilter(this);
    }
    int updateRequests = 0;
    int labelPaints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest)
            ++updateRequests;
        else if (watched == m_label && event->type() == QEvent::Paint)
            ++labelPaints;
        return false;
    }

private:
    QWidget *m_window;
    QWidget *m_label;
};

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "bench_keypress: %s\n", what);
    std::exit(1);
}

// One key press; milliseconds until the window has been painted again.
double PressAndPaint(QListWidget *list, const QLabel *shownPrefix, RepaintWatch &watch, Qt::Key key)
{
    const int rowBefore = list->currentRow();
    const QString prefixBefore = shownPrefix->text();
    const int requestsBefore = watch.updateRequests;
    const int paintsBefore = watch.labelPaints;
    QElapsedTimer timer;
    timer.start();
    QTest::keyPress(list, key);
    // The update request is seen before it runs; the turn of the loop that delivered it
    // returns once the repaint is done.
    while (watch.updateRequests == requestsBefore)
        QCoreApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QTest::keyRelease(list, key);

    if (list->currentRow() == rowBefore)
        Fail("a key press did not move the selection");
    if (shownPrefix->text() != list->currentItem()->text())
        Fail("the window does not show the selected prefix");
    if (watch.labelPaints == paintsBefore && shownPrefix->text() != prefixBefore)
        Fail("the new prefix was not painted");
    return ms;
}

struct Figures
{
    double median, p90, p99, max;
};

Figures Summarise(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[std::size_t(q * double(samples.size() - 1))]; };
    return {at(0.5), at(0.9), at(0.99), samples.back()};
}

void Run(const char *name, QListWidget *list, const QLabel *shownPrefix, RepaintWatch &watch,
         const std::vector<Qt::Key> &keys)
{
    std::vector<double> samples;
    samples.reserve(MeasuredPresses);
    for (int i = 0; i < WarmUpPresses + MeasuredPresses; ++i) {
        QTest::qWait(PauseMs);
        const double ms = PressAndPaint(list, shownPrefix, watch, keys[std::size_t(i) % keys.size()]);
        if (i >= WarmUpPresses)
            samples.push_back(ms);
    }
    const Figures f = Summarise(samples);
    std::printf("%-22s median %.3f ms  p90 %.3f  p99 %.3f  max %.3f  (%d presses)  %s\n", name,
                f.median, f.p90, f.p99, f.max, MeasuredPresses,
                f.median < TargetMs ? "within the 2 ms target" : "OVER the 2 ms target");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Each letter typed starts a new search, however soon after the last one it comes.
    QGuiApplication::styleHints()->setKeyboardInputInterval(0);
    WindowSet windows(QStringLiteral(LOCATRIX_DEFAULT_DATA_DIR));
    TForm1 *main = windows.Form1();
    windows.ShowMainWindow();
    if (!QTest::qWaitForWindowExposed(main))
        Fail("the main window was not shown");
    QListWidget *list = main->prefixList();
    // The activation gives the list the focus, from the event loop.
    for (int turn = 0; turn < 1000 && main->focusWidget() != list; ++turn)
        QTest::qWait(1);
    auto *shownPrefix = main->findChild<QLabel *>(QStringLiteral("EditPrefixes"));
    if (main->focusWidget() != list || !shownPrefix || list->count() <= ArrowRow)
        Fail("the main window is not ready: no focus in the list, or not the default data file");

    std::printf("platform %s, %d prefixes\n", qPrintable(QGuiApplication::platformName()),
                list->count());
    RepaintWatch watch(main, shownPrefix);
    list->setCurrentRow(ArrowRow);
    Run("arrow keys", list, shownPrefix, watch, {Qt::Key_Down, Qt::Key_Up});
    Run("type-ahead (letter F)", list, shownPrefix, watch, {Qt::Key_F});
    return 0;
}
