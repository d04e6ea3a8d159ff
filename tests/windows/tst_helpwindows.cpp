// The help menu and its three pages: first centring and later places, keys, the rising
// texts, and the usage page keeping what the user typed.
#include "WindowTestKit.h"
#include "platform/TSecretPanel.h"
#include "windows/FormAideDocu.h"
#include "windows/FormUtilisations.h"
#include "windows/formAide.h"
#include "windows/formParametres.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringEncoder>

using namespace WindowTestKit;

namespace {

// The four help windows, created as the main window creates them.
struct Help {
    // Must stay the first member: the four windows below are built from its window and list, and
    // since members are destroyed in reverse order, they are gone before the main window they
    // refer to.
    MainWindow main;
    TForm5 menu{&main.window, main.prefixList};
    TForm6 general{&main.window, main.prefixList};
    TForm7 settings{&main.window, main.prefixList};
    TForm8 usage{&main.window, main.prefixList};

    // The order of the pages is the order of the menu buttons, 1 to 3, and page() below repeats
    // it.
    Help() { menu.setPages(&general, &settings, &usage); }

    QPushButton *button(int number)
    {
        // Gives null when no button has that number, so callers keep to 1 to 3.
        return menu.findChild<QPushButton *>(QStringLiteral("AideButton%1").arg(number));
    }
    THelpForm *page(int number)
    {
        // Numbers start at 1 and the index at 0: page 2 is pages[1], the settings. The number
        // isn't checked, so only 1 to 3 may be passed.
        const std::array<THelpForm *, 3> pages{&general, &settings, &usage};
        return pages[number - 1];
    }
};

// Clicks a menu button from inside the menu's modal run; whileOpen runs inside the page's.
void openPage(Help &help, int number, const std::function<void()> &whileOpen)
{
    THelpForm *page = help.page(number);
    // Queued before the click, because the click doesn't return until the page is closed; the
    // timer then fires inside the page's own event loop. The page and the callback are captured by
    // value, and having the page as context drops the call if the page is destroyed first.
    QTimer::singleShot(0, page, [page, whileOpen] {
        whileOpen();
        // A page that the callback leaves open is closed here, or the click below would never come
        // back.
        if (page->isVisible())
            page->close();
    });
    QTest::mouseClick(help.button(number), Qt::LeftButton);
}

QPoint centred(const QWidget &window)
{
    // Uses the size with the window frame, which is known only once the window is shown, so call
    // this from inside a modal run. The formula itself has its own test,
    // centredPositionHalvesTheRoomLeft().
    return THelpForm::CentredPosition(window.screen()->geometry(),
                                      window.frameGeometry().size());
}

} // namespace

// Each test, and each data row, builds its own Help, so places, focus and typed text never pass
// from one to the next. Results are often stored inside a modal run and compared after it, since
// some states last only while the window is open.
class TstHelpWindows : public QObject
{
    Q_OBJECT

private slots:
    void windowsAreFixedWithCloseBoxOnly();
    void centredPositionHalvesTheRoomLeft_data();
    void centredPositionHalvesTheRoomLeft();
    void firstOpeningIsCentredLaterOnesWhereLeft_data();
    void firstOpeningIsCentredLaterOnesWhereLeft();
    void escapeClosesTheMenuAndFocusReturns();
    void menuReopensWithTheButtonThatHadTheFocus();
    void buttonsOpenTheirPagesOverTheMenu_data();
    void buttonsOpenTheirPagesOverTheMenu();
    void pagesHaveNoKeysOfTheirOwn_data();
    void pagesHaveNoKeysOfTheirOwn();
    void panelsAreHiddenUntilTheirPageFirstOpens();
    void eachOpeningStartsTheRisingTextAgain_data();
    void eachOpeningStartsTheRisingTextAgain();
    void usagePageKeepsTypedTextCaretAndScroll();
    void pageTextsMatchTheirFixtures_data();
    void pageTextsMatchTheirFixtures();
};

void TstHelpWindows::windowsAreFixedWithCloseBoxOnly()
{
    Help help;
    const QList<std::tuple<QWidget *, const char *, const char *, QSize>> windows{
        {&help.menu, "Form5", "Aide", {122, 122}},
        {&help.general, "Form6", "Aide Documentation", {370, 172}},
        {&help.settings, "Form7", "Aide Documentation", {370, 171}},
        {&help.usage, "Form8", "Aide Documentation", {416, 235}}};
    for (const auto &[window, name, caption, size] : windows) {
        QCOMPARE(window->objectName(), QString::fromLatin1(name));
        QCOMPARE(window->windowTitle(), QString::fromUtf8(caption));
        // Equal minimum and maximum sizes are what makes a window fixed.
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    }
    const QStringList captions{QStringLiteral("Généralités"), QStringLiteral("Paramètres"),
                               QStringLiteral("Aides")};
    for (int number = 1; number <= 3; ++number) {
        QCOMPARE(help.button(number)->text(), captions[number - 1]);
        // The buttons stand 32 pixels apart: tops at 16, 48 and 80, each 25 high.
        QCOMPARE(help.button(number)->geometry(), QRect(24, 16 + 32 * (number - 1), 75, 25));
    }
}

void TstHelpWindows::centredPositionHalvesTheRoomLeft_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("expected");
    // Half of what is left on each axis: (800 - 130) / 2 = 335 and (600 - 150) / 2 = 225.
    QTest::newRow("even room") << QRect(0, 0, 800, 600) << QSize(130, 150) << QPoint(335, 225);
    // 1024 - 131 leaves 893, whose half 446.5 becomes 446; 768 - 153 leaves 615, giving 307.
    QTest::newRow("odd room rounds toward zero")
        << QRect(0, 0, 1024, 768) << QSize(131, 153) << QPoint(446, 307);
    // Here the room is negative, 400 - 417 = -17, and the result is held at 0 so that the left
    // edge and the caption start on the screen. The height still fits: (300 - 260) / 2 = 20.
    QTest::newRow("wider than the screen") << QRect(0, 0, 400, 300) << QSize(417, 260)
                                           << QPoint(0, 20);
    // The screen's own left edge is added after halving, so the window opens on the screen it
    // belongs to.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(380, 200)
                                   << QPoint(1920 + 450, 412);
}

void TstHelpWindows::centredPositionHalvesTheRoomLeft()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(THelpForm::CentredPosition(screen, outer), expected);
}

void TstHelpWindows::firstOpeningIsCentredLaterOnesWhereLeft_data()
{
    QTest::addColumn<int>("window"); // 0: the menu, 1 to 3: a page
    QTest::newRow("help menu") << 0;
    QTest::newRow("general page") << 1;
    QTest::newRow("settings page") << 2;
    QTest::newRow("usage page") << 3;
}

void TstHelpWindows::firstOpeningIsCentredLaterOnesWhereLeft()
{
    QFETCH(int, window);
    Help help;
    // The menu and the pages share the base THelpForm, so the same steps run for all four.
    THelpForm *shown = window == 0 ? static_cast<THelpForm *>(&help.menu) : help.page(window);
    QPoint first, second, third;
    runModal(*shown, [&] {
        first = shown->pos();
        QCOMPARE(first, centred(*shown));
        // The user drags it away by its caption bar.
        shown->move(first + QPoint(-123, 45));
    });
    // The main window moving changes nothing for the help windows.
    help.main.window.move(300, 200);
    runModal(*shown, [&] {
        second = shown->pos();
        // A second move before the third opening shows that the place is noted at each closing,
        // not just after the first.
        shown->move(7, 9);
    });
    runModal(*shown, [&] { third = shown->pos(); });
    QCOMPARE(second, first + QPoint(-123, 45));
    QCOMPARE(third, QPoint(7, 9));
}

void TstHelpWindows::escapeClosesTheMenuAndFocusReturns()
{
    Help help;
    QWidget *focusAtOpening = nullptr;
    bool closed = false;
    runModal(help.menu, [&] {
        // Noted before Escape is pressed, while the menu is open.
        focusAtOpening = help.menu.focusWidget();
        press(&help.menu, Qt::Key_Escape);
        closed = !help.menu.isVisible();
    });
    QCOMPARE(focusAtOpening, help.button(1));
    QVERIFY(closed);
    // The main window starts with the focus in its other control, so finding the list focused
    // proves that closing the menu moved it.
    QCOMPARE(help.main.window.focusWidget(), help.main.prefixList);
}

void TstHelpWindows::menuReopensWithTheButtonThatHadTheFocus()
{
    Help help;
    runModal(help.menu, [&] {
        // The menu opens on button 1, so two Tabs lead to button 3.
        press(&help.menu, Qt::Key_Tab);
        press(&help.menu, Qt::Key_Tab);
        QCOMPARE(help.menu.focusWidget(), help.button(3));
        // Escape closes whichever button has the focus.
        press(&help.menu, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(!help.menu.isVisible());
    });
    QWidget *focusAgain = nullptr;
    // No key is sent this time: runModal() closes the menu once the focus has been noted.
    runModal(help.menu, [&] { focusAgain = help.menu.focusWidget(); });
    QCOMPARE(focusAgain, help.button(3));
    QCOMPARE(help.main.window.focusWidget(), help.main.prefixList);
}

void TstHelpWindows::buttonsOpenTheirPagesOverTheMenu_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("Généralités") << 1;
    QTest::newRow("Paramètres") << 2;
    QTest::newRow("Aides") << 3;
}

void TstHelpWindows::buttonsOpenTheirPagesOverTheMenu()
{
    QFETCH(int, number);
    Help help;
    int opened = 0;
    bool menuStayedOpen = false;
    runModal(help.menu, [&] {
        // Each openPage() returns only after its page has closed, so the second opening is a true
        // reopening of the same object.
        for (int time = 0; time < 2; ++time) {
            openPage(help, number, [&] {
                opened += help.page(number)->isVisible() ? 1 : 0;
                QVERIFY(QApplication::activeModalWidget() == help.page(number));
            });
        }
        // Has to be read inside the run, as the menu is closed in any case by the time runModal()
        // returns.
        menuStayedOpen = help.menu.isVisible();
        QVERIFY(!help.page(number)->isVisible());
        // The button that opened the page has the focus again.
        QCOMPARE(help.menu.focusWidget(), help.button(number));
    });
    QCOMPARE(opened, 2);
    QVERIFY(menuStayedOpen);
    // Closing a page leaves the focus in the main window alone; closing the menu moves it.
    QCOMPARE(help.main.window.focusWidget(), help.main.prefixList);
}

void TstHelpWindows::pagesHaveNoKeysOfTheirOwn_data()
{
    // Calling the other data slot fills the table of the test now being prepared, so both tests
    // run with the same three buttons.
    buttonsOpenTheirPagesOverTheMenu_data();
}

// A plain QDialog closes on Escape; these pages must not. The state is read right after the key,
// before openPage() closes the page itself, and the menu underneath must not react to the key
// either.
void TstHelpWindows::pagesHaveNoKeysOfTheirOwn()
{
    QFETCH(int, number);
    Help help;
    bool pageStayedOpen = false;
    runModal(help.menu, [&] {
        openPage(help, number, [&] {
            press(help.page(number), Qt::Key_Escape);
            pageStayedOpen = help.page(number)->isVisible();
        });
        QVERIFY(help.menu.isVisible());
    });
    QVERIFY(pageStayedOpen);
}

void TstHelpWindows::panelsAreHiddenUntilTheirPageFirstOpens()
{
    Help help;
    // The pages are shown directly because a child widget counts as visible only while its window
    // is; with the page hidden, the checks below would pass for the wrong reason.
    help.general.show();
    help.settings.show();
    // Shown without the menu, the pages keep their panels hidden.
    QVERIFY(!help.general.generalites()->isVisible());
    QVERIFY(!help.settings.parametres()->isVisible());
    help.general.hide();
    help.settings.hide();
    runModal(help.menu, [&] {
        // Empty callbacks are enough, since openPage() closes the page by itself. The opening from
        // the menu is what reveals the panel, and it stays revealed for the plain show()
        // afterwards.
        openPage(help, 1, [] {});
        openPage(help, 2, [] {});
    });
    help.general.show();
    help.settings.show();
    QVERIFY(help.general.generalites()->isVisible());
    QVERIFY(help.settings.parametres()->isVisible());
    // The settings panel starts 4 pixels above the page: the top of its border is hidden.
    QCOMPARE(help.settings.parametres()->geometry(), QRect(0, -4, 369, 173));
    QCOMPARE(help.general.generalites()->geometry(), QRect(0, 0, 369, 169));
}

// Only the first two pages have a rising text; the usage page has an editable memo instead.
void TstHelpWindows::eachOpeningStartsTheRisingTextAgain_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("interval");
    QTest::newRow("general page") << 1 << 45;
    QTest::newRow("settings page") << 2 << 70;
}

void TstHelpWindows::eachOpeningStartsTheRisingTextAgain()
{
    QFETCH(int, number);
    QFETCH(int, interval);
    Help help;
    TSecretPanel *panel = number == 1 ? help.general.generalites() : help.settings.parametres();
    QCOMPARE(panel->interval(), interval);
    QVERIFY(panel->isCycled());
    QList<int> offsetsAtOpening;
    runModal(help.menu, [&] {
        for (int time = 0; time < 2; ++time) {
            openPage(help, number, [&] {
                QVERIFY(panel->isActive());
                offsetsAtOpening.append(panel->offset());
                // The text is moved on by hand, 40 steps, so that an offset of 0 at the second
                // opening can only come from a restart.
                for (int step = 0; step < 40; ++step)
                    panel->step();
            });
            // Closing the page stops the text and blanks the panel.
            QVERIFY(!panel->isActive());
            QCOMPARE(panel->offset(), 0);
        }
    });
    // Two entries also prove that the page really opened twice.
    QCOMPARE(offsetsAtOpening, QList<int>({0, 0}));
}

void TstHelpWindows::usagePageKeepsTypedTextCaretAndScroll()
{
    Help help;
    auto *memo = help.usage.findChild<QPlainTextEdit *>(QStringLiteral("Memo_utilisation"));
    QVERIFY(memo);
    QVERIFY(!memo->isReadOnly());
    QString text;
    int caret = -1;
    // The values of -1 can't pass the checks at the end, so a callback that never ran is noticed.
    int scroll = -1;
    runModal(help.menu, [&] {
        openPage(help, 3, [&] {
            QCOMPARE(help.usage.focusWidget(), memo);
            QCOMPARE(memo->textCursor().position(), 0);
            for (char c : {'L', 'c', 'x'})
                type(&help.usage, c);
            press(&help.usage, Qt::Key_Down);
            // Set after the key, because moving the caret can scroll the memo by itself.
            memo->verticalScrollBar()->setValue(5);
            text = memo->toPlainText();
            caret = memo->textCursor().position();
            scroll = memo->verticalScrollBar()->value();
        });
        openPage(help, 3, [&] {
            QCOMPARE(memo->toPlainText(), text);
            QCOMPARE(memo->textCursor().position(), caret);
            QCOMPARE(memo->verticalScrollBar()->value(), scroll);
        });
    });
    // The checks in the second opening would also hold if no key had arrived. These three make
    // sure that the typing, the move down past position 3 and the scrolling did take place.
    QVERIFY(text.startsWith(QStringLiteral("Lcx ")));
    QVERIFY(caret > 3);
    QCOMPARE(scroll, 5);
}

void TstHelpWindows::pageTextsMatchTheirFixtures_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("general page, 32 lines") << 1 << "general-lines.txt";
    QTest::newRow("settings page, 11 lines") << 2 << "settings-lines.txt";
    QTest::newRow("usage page, 45 lines") << 3 << "usage-lines.txt";
}

void TstHelpWindows::pageTextsMatchTheirFixtures()
{
    QFETCH(int, number);
    QFETCH(QString, fixture);
    Help help;
    QStringList lines;
    if (number == 1)
        lines = help.general.generalites()->lines();
    else if (number == 2)
        lines = help.settings.parametres()->lines();
    else
        lines = help.usage.findChild<QPlainTextEdit *>()->toPlainText().split(QLatin1Char('\n'));
    const QStringList expected = fixtureLines(fixture);
    // The sizes are compared first, so that expected[k] in the loop stays within range.
    QCOMPARE(lines.size(), expected.size());
    QStringEncoder windows1252("windows-1252");
    for (qsizetype k = 0; k < lines.size(); ++k) {
        // A fixture line ending in "*" asks only for its beginning; the message gives the line
        // number counted from 1.
        QVERIFY2(fits(lines[k], expected[k]),
                 qPrintable(QStringLiteral("line %1: \"%2\"").arg(k + 1).arg(lines[k])));
        windows1252.encode(lines[k]);
        QVERIFY2(!windows1252.hasError(), qPrintable(lines[k]));
        // The help texts may hold neither mail nor web addresses.
        QVERIFY2(!lines[k].contains(QLatin1Char('@')) && !lines[k].contains(QLatin1String("http")),
                 qPrintable(lines[k]));
    }
    // The notice of the general page is in capitals.
    if (number == 1)
        QCOMPARE(lines[9], lines[9].toUpper());
}

QTEST_MAIN(TstHelpWindows)
#include "tst_helpwindows.moc"
