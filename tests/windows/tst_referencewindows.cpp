// The country list, the ITU list and the About window: their place, keys, focus return,
// and what they keep from one opening to the next.
#include "WindowTestKit.h"
#include "platform/TBFSLabel.h"
#include "platform/TRxLabel.h"
#include "platform/TSecretPanel.h"
#include "windows/FormContinents.h"
#include "windows/FormPays.h"
#include "windows/formItu.h"

#include <QScrollBar>

using namespace WindowTestKit;

namespace {

// Opens three windows modally over a main window and checks where each appears, which keys close
// it, where the focus goes and what the next opening finds. Every test builds its own main window
// and then the window under test, so no window carries over from one test to another and the main
// window is destroyed last. The callback given to runModal() acts while the window is open and
// copies what it sees into locals, which are mostly compared after it has closed. makeWindow()
// picks the class by object name and builds TForm3 for any name but Form2 and Form9.
std::unique_ptr<TSecondaryForm> makeWindow(const QString &name, MainWindow &main)
{
    if (name == QLatin1String("Form2"))
        return std::make_unique<TForm2>(&main.window, main.prefixList);
    if (name == QLatin1String("Form9"))
        return std::make_unique<TForm9>(&main.window, main.prefixList);
    return std::make_unique<TForm3>(&main.window, main.prefixList);
}

QListWidget *listOf(QWidget *window)
{
    // Null for a window without a list, which the Escape test relies on as the focus it expects in
    // the About window.
    return window->findChild<QListWidget *>();
}

} // namespace

// Qt Test calls the private slots in the order declared. A slot ending in _data is no test itself
// but fills the table that its namesake runs through, once per row.
class TstReferenceWindows : public QObject
{
    Q_OBJECT

private slots:
    void windowIsFixedWithCloseBoxOnly_data();
    void windowIsFixedWithCloseBoxOnly();
    void opensByTheMainWindowsFrameEveryTime_data();
    void opensByTheMainWindowsFrameEveryTime();
    void escapeClosesAndFocusReturnsToPrefixList_data();
    void escapeClosesAndFocusReturnsToPrefixList();
    void closeBoxReturnsFocusToPrefixList_data();
    void closeBoxReturnsFocusToPrefixList();
    void otherKeysKeepTheListsBehaviour_data();
    void otherKeysKeepTheListsBehaviour();
    void selectionAndScrollAreKeptBetweenOpenings_data();
    void selectionAndScrollAreKeptBetweenOpenings();
    void aboutTextStartsAgainAtEachOpening();
    void aboutTextsFitTheirPlaces();
    void aboutLinesMatchTheirFixture();
    void windowsShowTheirColours();
};

void TstReferenceWindows::windowIsFixedWithCloseBoxOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("country list") << "Form2" << "Liste des recherches par pays" << QSize(385, 239);
    QTest::newRow("ITU list") << "Form9" << "LISTE OFFICIELLE I.T.U. DES PREFIXES DES PAYS:"
                              << QSize(484, 315);
    QTest::newRow("About") << "Form3" << "A propos de Locatrix ..." << QSize(284, 215);
}

void TstReferenceWindows::windowIsFixedWithCloseBoxOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    MainWindow main;
    auto window = makeWindow(name, main);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), clientSize);
    // Equal minimum and maximum sizes are what stop the user from resizing the window; size()
    // counts the client area without the frame.
    QCOMPARE(window->minimumSize(), clientSize);
    QCOMPARE(window->maximumSize(), clientSize);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The constructor alone must not show the window; opening is a separate step.
    QVERIFY(!window->isVisible());
}

void TstReferenceWindows::opensByTheMainWindowsFrameEveryTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("firstPlace");
    QTest::addColumn<QPoint>("secondPlace");
    // The second place puts the window partly off the screen: nothing pulls it back.
    QTest::newRow("country list") << "Form2" << QPoint(135, 64) << QPoint(40, 30)
                                  << QPoint(-300, -120);
    QTest::newRow("ITU list") << "Form9" << QPoint(84, 25) << QPoint(0, 0) << QPoint(700, 520);
    QTest::newRow("About") << "Form3" << QPoint(185, 55) << QPoint(123, 77)
                           << QPoint(-500, 580);
}

void TstReferenceWindows::opensByTheMainWindowsFrameEveryTime()
{
    QFETCH(QString, name);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, firstPlace);
    QFETCH(QPoint, secondPlace);
    MainWindow main;
    auto window = makeWindow(name, main);
    // The same window object opens at both places, so a position kept from the first opening would
    // fail the second. For the country list, a main frame at (40, 30) gives (175, 94), and one at
    // (-300, -120) gives (-165, -56).
    for (const QPoint &place : {firstPlace, secondPlace}) {
        main.window.move(place);
        // Lets the move take effect before the window opens.
        QCoreApplication::processEvents();
        QPoint opened, expected;
        runModal(*window, [&] {
            opened = window->frameGeometry().topLeft();
            // Computed from the frame's actual corner, not from place, so the test still holds if
            // the platform puts the main window elsewhere.
            expected = main.window.frameGeometry().topLeft() + offset;
        });
        QCOMPARE(opened, expected);
    }
}

void TstReferenceWindows::escapeClosesAndFocusReturnsToPrefixList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const QList<std::pair<const char *, Qt::KeyboardModifiers>> modifiers{
        {"Escape", Qt::NoModifier},
        {"Shift+Escape", Qt::ShiftModifier},
        {"Ctrl+Escape", Qt::ControlModifier}};
    // Three windows by three modifiers make 9 rows, tagged like "Form2, Shift+Escape".
    for (const char *name : {"Form2", "Form9", "Form3"})
        for (const auto &[label, mods] : modifiers)
            QTest::addRow("%s, %s", name, label) << QString::fromLatin1(name) << mods;
}

void TstReferenceWindows::escapeClosesAndFocusReturnsToPrefixList()
{
    QFETCH(QString, name);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MainWindow main;
    auto window = makeWindow(name, main);
    // The focus must start somewhere else, or finding it on prefixList at the end would prove
    // nothing.
    QCOMPARE(main.window.focusWidget(), main.otherControl);
    bool closedByEscape = false;
    QWidget *focusWhileOpen = nullptr;
    runModal(*window, [&] {
        focusWhileOpen = window->focusWidget();
        press(window.get(), Qt::Key_Escape, modifiers);
        // Read right after the key, so that a close coming later from elsewhere is not counted as
        // Escape's.
        closedByEscape = !window->isVisible();
    });
    QVERIFY(closedByEscape);
    // The lists have the focus while open; no control of the About window takes it.
    QCOMPARE(focusWhileOpen, static_cast<QWidget *>(listOf(window.get())));
    QCOMPARE(main.window.focusWidget(), main.prefixList);
}

void TstReferenceWindows::closeBoxReturnsFocusToPrefixList_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Form2", "Form9", "Form3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstReferenceWindows::closeBoxReturnsFocusToPrefixList()
{
    QFETCH(QString, name);
    MainWindow main;
    auto window = makeWindow(name, main);
    // close() sends the window a close event, as a click on the box does, and returns false if the
    // window refuses it. A failed QVERIFY in here leaves just the lambda, so visibility is checked
    // again outside.
    runModal(*window, [&] { QVERIFY(window->close()); });
    QVERIFY(!window->isVisible());
    QCOMPARE(main.window.focusWidget(), main.prefixList);
}

void TstReferenceWindows::otherKeysKeepTheListsBehaviour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("keys"); // a printable key is typed as its character
    QTest::addColumn<QString>("selected");
    using K = QList<int>;
    // No row is selected at first: typing searches from the top.
    QTest::newRow("country list, F") << "Form2" << K{'F'} << "F>" + QString(43, ' ');
    QTest::newRow("country list, A") << "Form2" << K{'A'} << "A>" + QString(43, ' ');
    QTest::newRow("country list, Down")
        << "Form2" << K{Qt::Key_Down} << "A>" + QString(43, ' ');
    QTest::newRow("country list, End")
        << "Form2" << K{Qt::Key_End} << "Zaïre...................................9Q-9T";
    QTest::newRow("country list, End Up Up Home")
        << "Form2" << K{Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Home}
        << "A>" + QString(43, ' ');
    // End reaches Zaïre, the first Up the row above it, and the second Up the header, so the Z
    // group has two data rows.
    QTest::newRow("country list, End Up Up")
        << "Form2" << K{Qt::Key_End, Qt::Key_Up, Qt::Key_Up} << "Z>" + QString(43, ' ');
    QTest::newRow("ITU list, F") << "Form9" << K{'F'}
                                 << "FA-FZ...France et territoires français d'outre-mer";
    QTest::newRow("ITU list, 7") << "Form9" << K{'7'} << "7A-7I...Indonésie";
    QTest::newRow("ITU list, End") << "Form9" << K{Qt::Key_End} << "ZV-ZZ...Brésil";
}

void TstReferenceWindows::otherKeysKeepTheListsBehaviour()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, keys);
    QFETCH(QString, selected);
    MainWindow main;
    auto window = makeWindow(name, main);
    QListWidget *list = listOf(window.get());
    QString shown;
    bool stayedOpen = false;
    runModal(*window, [&] {
        // A failure here ends the callback, not the test; stayedOpen then remains false and the
        // check below fails as well.
        QCOMPARE(list->selectedItems().size(), 0);
        for (int key : keys) {
            // Printable keys have codes below 0x80, such as 'F' at 0x46. Qt's named keys such as
            // Key_Down lie above 0x01000000 and would not survive the cast to char.
            if (key < 0x80)
                type(window.get(), char(key));
            else
                press(window.get(), Qt::Key(key));
        }
        stayedOpen = window->isVisible();
        const QList<QListWidgetItem *> items = list->selectedItems();
        // Anything but exactly one selected row gives an empty string, which matches no expected
        // text in the table.
        shown = items.size() == 1 ? items.first()->text() : QString();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(shown, selected);
    // Choosing a row changes nothing outside the window.
    QCOMPARE(main.prefixList->currentRow(), -1);
}

void TstReferenceWindows::selectionAndScrollAreKeptBetweenOpenings_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("country list") << "Form2";
    QTest::newRow("ITU list") << "Form9";
}

void TstReferenceWindows::selectionAndScrollAreKeptBetweenOpenings()
{
    QFETCH(QString, name);
    MainWindow main;
    auto window = makeWindow(name, main);
    QListWidget *list = listOf(window.get());
    int row = -1;
    int scroll = -1;
    runModal(*window, [&] {
        type(window.get(), 'S');
        for (int step = 0; step < 3; ++step)
            press(window.get(), Qt::Key_PageDown);
        // Then scroll the view away from the selected row.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() - 7);
        // The scroll position no longer follows from the selected row, so a window that merely
        // scrolled to its current row on opening would fail. Both values are read before Escape
        // closes the window.
        row = list->currentRow();
        scroll = list->verticalScrollBar()->value();
        press(window.get(), Qt::Key_Escape);
    });
    // Shows that the keys reached the list: S and three pages down must land past row 100, and a
    // row left at -1 fails.
    QVERIFY(row > 100);
    // Start values of -2 here against -1 above make the comparisons fail if the second callback
    // never sets them.
    int rowAgain = -2;
    int scrollAgain = -2;
    runModal(*window, [&] {
        rowAgain = list->currentRow();
        scrollAgain = list->verticalScrollBar()->value();
    });
    QCOMPARE(rowAgain, row);
    // Qt keeps the current row and the selection apart, so the row has to be checked for both.
    QVERIFY(list->item(row)->isSelected());
    QCOMPARE(scrollAgain, scroll);
}

void TstReferenceWindows::aboutTextStartsAgainAtEachOpening()
{
    MainWindow main;
    TForm3 about(&main.window, main.prefixList);
    auto *panel = about.findChild<TSecretPanel *>(QStringLiteral("secretpanel_apropos"));
    QVERIFY(panel);
    QVERIFY(!panel->isActive());
    QCOMPARE(panel->interval(), 45);
    QVERIFY(panel->isCycled());
    // The second round is the one that shows a fresh start, since the first moves the offset to 60
    // before closing.
    for (int opening = 0; opening < 2; ++opening) {
        bool activeWhileOpen = false;
        int offsetAtOpening = -1;
        runModal(about, [&] {
            activeWhileOpen = panel->isActive();
            offsetAtOpening = panel->offset();
            // The steps are made by hand instead of waiting for the interval. Each moves the
            // offset by one, so 60 calls from 0 give 60.
            for (int step = 0; step < 60; ++step)
                panel->step();
            QCOMPARE(panel->offset(), 60);
            press(&about, Qt::Key_Escape);
        });
        QVERIFY(activeWhileOpen);
        QCOMPARE(offsetAtOpening, 0);
        QVERIFY(!panel->isActive());
        // Closing itself has to put the text back at its start; the next opening is not what
        // resets it.
        QCOMPARE(panel->offset(), 0);
    }
}

void TstReferenceWindows::aboutTextsFitTheirPlaces()
{
    MainWindow main;
    TForm3 about(&main.window, main.prefixList);
    auto *purpose = about.findChild<TRxLabel *>(QStringLiteral("RxLabel3"));
    // The label holds one string: the line break and the two blanks that indent the second line
    // are part of the expected value.
    QCOMPARE(purpose->text(), QStringLiteral("Logiciel destiné à la localisation des\n"
                                             "  préfixes mondiaux Radioamateurs"));
    QCOMPARE(about.findChild<TBFSLabel *>(QStringLiteral("BFSLabel1"))->text(),
             QStringLiteral("LOCATRIX"));
    // Our own wording must not be cut: each line fits its label or the panel's text area.
    for (const char *name : {"RxLabel2", "RxLabel3", "RxLabel4"}) {
        auto *label = about.findChild<TRxLabel *>(QString::fromLatin1(name));
        QVERIFY(!label->text().isEmpty());
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) < label->width(),
                     qPrintable(line));
        // This counts line breaks, not lines, so it asks that the last line starts inside the
        // label. For the one break of RxLabel3, one font height must be less than the label's
        // height.
        QVERIFY(label->fontMetrics().height() * label->text().count(QLatin1Char('\n')) <
                label->height());
    }
    auto *panel = about.findChild<TSecretPanel *>(QStringLiteral("secretpanel_apropos"));
    // Pins the width that the loop below uses as its limit, so a new panel width means changing
    // 246 in both places.
    QCOMPARE(panel->textArea().size(), QSize(246, 81));
    for (const QString &line : panel->lines())
        QVERIFY2(panel->fontMetrics().horizontalAdvance(line) <= 246, qPrintable(line));
}

void TstReferenceWindows::aboutLinesMatchTheirFixture()
{
    MainWindow main;
    TForm3 about(&main.window, main.prefixList);
    const QStringList lines =
        about.findChild<TSecretPanel *>(QStringLiteral("secretpanel_apropos"))->lines();
    const QStringList expected = fixtureLines(QStringLiteral("about-lines.txt"));
    // Equal sizes keep expected[k] in range below, and also catch a line missing at the end.
    QCOMPARE(lines.size(), expected.size());
    for (qsizetype k = 0; k < lines.size(); ++k)
        QVERIFY2(fits(lines[k], expected[k]), qPrintable(QStringLiteral("line %1: \"%2\"")
                                                              .arg(k + 1).arg(lines[k])));
    // The contact lines point to the project's README, not to an address.
    for (const QString &line : lines.filter(QRegularExpression(QStringLiteral("^(E-MAIL|Page)"))))
        QVERIFY2(line.contains(QLatin1String("README")) && !line.contains(QLatin1Char('@')),
                 qPrintable(line));
}

void TstReferenceWindows::windowsShowTheirColours()
{
    MainWindow main;
    TForm9 itu(&main.window, main.prefixList);
    TForm3 about(&main.window, main.prefixList);
    const QColor green(162, 196, 166);
    QImage image;
    // The picture is taken while the window is open and examined after it has closed. The points
    // below are image pixels, which equal window coordinates at a device pixel ratio of 1.
    runModal(itu, [&] { image = itu.grab().toImage(); });
    const QColor face = itu.palette().color(QPalette::Window);
    // The strip right of and below the list keeps the window's colour.
    QCOMPARE(image.pixelColor(482, 150), face);
    // In a client area of 484 by 315, y = 314 is the last row of pixels, just as x = 482 above is
    // the last column but one.
    QCOMPARE(image.pixelColor(240, 314), face);
    // Right of the first row's text, the list's own green.
    QCOMPARE(image.pixelColor(400, 8), green);

    // The image variable is reused here, so the ITU colours have to be checked before this line.
    runModal(about, [&] { image = about.grab().toImage(); });
    QCOMPARE(image.pixelColor(74, 10), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(270, 10), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(4, 80), QColor(206, 206, 193));
    QCOMPARE(image.pixelColor(20, 190), QColor(Qt::black));
}

// QTEST_MAIN supplies main() and the application object that widgets need. The moc output is
// included after it because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TstReferenceWindows)
#include "tst_referencewindows.moc"
