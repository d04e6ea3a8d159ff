/*
 * Checks the main window from outside, through clicks, keys and direct handler calls, by reading
 * the captions, lamps, compass and map marker that result. Each test calls create(), which writes
 * the data file and perhaps a settings file into the test's own folder, builds the form on that
 * folder, gives it four counting dialogs and activates it. The test then acts, often through
 * select(), and finds controls by object name through child(). Message boxes are gathered in
 * errors, which must exist before the form because create() can already raise one. Closing a
 * secondary window activates the form again, and several tests rest on that.
 */
#include "MainWindowFixture.h"

#include "platform/TCompass.h"
#include "platform/TIAgaloLED.h"
#include "platform/TListBox.h"
#include "platform/TRxGIFAnimator.h"
#include "prefixdata/NumberText.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Nine lines of the form prefix=name:continent:latitude:longitude:zone:hour, each there for a
// case: zero and slightly negative coordinates (S0, CT), a line cut after the continent (SH2), an
// empty prefix, numbers without a decimal mark (B45) and decimal commas (NO). The byte \xe8 is one
// Windows-1252 letter; the escape ends there because the g after it is no hex digit. Adding a line
// changes the counts of 9 in startsWithListFilledAndNothingShown().
const QByteArray DataFile = "F=France:EU:46.0:2.0:14:+1\r\n"
                            "VK=Australie:OC:-33.9:151.2:30:+10\r\n"
                            "CT=Portugal:EU:0:-0.1:14:0\r\n"
                            "S0=Equateur:AF:0:0:1:0\r\n"
                            "W=Etats-Unis:NA:40.7:-74.0:5:-5\r\n"
                            "SH2=Nom court:EU\r\n"
                            "=sans prefixe:EU:1:2:3:4\r\n"
                            "B45=Sans point:EU:45:7:1:0\r\n"
                            "NO=Norv\xe8ge:EU:61,0:8,5:14:+1\r\n";

// The separator-dependent spelling of a shown number.
QString Shown(const char *pointText)
{
    // With a comma as separator "40.7" becomes "40,7"; a text without a point, such as "-74",
    // comes back unchanged.
    return QString::fromLatin1(pointText).replace(QLatin1Char('.'), DecimalSeparator());
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and around each of its data
    // rows, so no row sees the folder or form of another.
    void init();
    void cleanup();

    void startsWithListFilledAndNothingShown();
    void selectionShowsStation();
    // A slot ending in _data is not run as a test: it fills the table from which the slot of the
    // same name without the ending takes its rows.
    void lamps_data();
    void lamps();
    void numberShownWithoutDecimalMark();
    void emptyItemResetsFigures();
    void shortLineShowsNameThenError();
    void pathButtons();
    void selectionWhileLongPathDown();
    void pathButtonBeforeAnySelection();
    void activationAfterModalWindow();
    void switchesAtActivation();
    void citiesLeftPositions();
    void markerPlacement_data();
    void markerPlacement();
    void noDataFile();
    void emptyLatitudeSetting();
    void functionKeys_data();
    void functionKeys();
    void clockTicks();
    void quitEndsWithNothingWritten();

private:
    // A null data array leaves the data file out, and a null settings pointer leaves locatrix.ini
    // out, so that the form starts on its defaults.
    void create(const QByteArray &data, const QByteArray *settings = nullptr);
    void select(const QString &prefix);
    template <typename T> T *child(const char *name)
    {
        // The search goes through all descendants and needs both the type and the exact object
        // name to match. A miss ends the whole run through qFatal(), since the callers use the
        // returned pointer without testing it.
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString caption(const char *name) { return child<QLabel>(name)->text(); }
    bool lamp(const char *name) { return child<TIAgaloLED>(name)->isOn(); }

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<ErrorBoxes> errors;
    // The four dialogs are made anew by each create(), with the form as parent, so these pointers
    // are to be used only after it.
    CountingDialog *countries = nullptr;
    CountingDialog *about = nullptr;
    CountingDialog *help = nullptr;
    CountingDialog *itu = nullptr;
};

void TestMainWindow::init()
{
    folder = std::make_unique<ProgramFolder>();
    // Made before the form, so that boxes raised while create() runs are recorded too;
    // noDataFile() and emptyLatitudeSetting() count on that.
    errors = std::make_unique<ErrorBoxes>();
}

void TestMainWindow::cleanup()
{
    // The form goes first, while the folder it was built on and the recorder of its message boxes
    // still exist.
    form.reset();
    errors.reset();
    folder.reset();
}

void TestMainWindow::create(const QByteArray &data, const QByteArray *settings)
{
    // The test is for null, not for empty: an empty but non-null array would still write a file,
    // one without lines. Both files have to be in place before the form is built and activated
    // below.
    if (!data.isNull())
        folder->write("lcxRA.txt", data);
    if (settings)
        folder->write("locatrix.ini", *settings);
    form = std::make_unique<TForm1>(folder->path());
    countries = new CountingDialog(form.get());
    about = new CountingDialog(form.get());
    help = new CountingDialog(form.get());
    itu = new CountingDialog(form.get());
    // The order here is countries, about, help, itu. functionKeys() numbers the same windows
    // differently, so don't copy one order into the other.
    form->setSecondaryWindows(countries, about, help, itu);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Activation is run by a direct call, so that its effects are there when create() returns,
    // whatever the window system does.
    form->Activate();
}

// A mouse click on the item, as the user makes it.
void TestMainWindow::select(const QString &prefix)
{
    QListWidget *list = form->prefixList();
    // The match is on the whole text, so "S0" can't pick up another prefix that merely contains
    // it.
    const QList<QListWidgetItem *> found = list->findItems(prefix, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(prefix));
    // visualItemRect() gives viewport coordinates, so an item scrolled out of view would have its
    // centre outside the viewport and the click would miss it.
    list->scrollToItem(found.first());
    const QPoint centre = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void TestMainWindow::startsWithListFilledAndNothingShown()
{
    create(DataFile);
    QListWidget *list = form->prefixList();
    // The short line and the line without prefix are listed like the others: loading drops none of
    // the nine.
    QCOMPARE(list->count(), 9);
    QCOMPARE(form->prefixLines().size(), 9);
    QCOMPARE(list->item(0)->text(), QString()); // the line without prefix comes first
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(!child<TRxGIFAnimator>("dxcc")->isVisible());
    QCOMPARE(caption("Label_distance"), QStringLiteral("0000 / 0000"));
    QCOMPARE(caption("Label_direction"), QStringLiteral("000 / 000"));
    QCOMPARE(caption("Label_heure_tu"), QStringLiteral("00:00:00"));
    // No settings file was written, so this is the built-in home town.
    QCOMPARE(caption("Label_qth"), QStringLiteral("Paris"));
    for (const char *name : {"Led_nord", "Led_sud", "Led_est", "Led_ouest"})
        QVERIFY(!lamp(name));
    // The short path is the one chosen at start, which is why the other tests expect short path
    // figures until they press bouton_lp.
    QVERIFY(child<QToolButton>("bouton_sp")->isChecked());
    QCOMPARE(form->spAzimuthText(), QString());
    QCOMPARE(form->focusWidget(), form->prefixList());
    QVERIFY(errors->texts.isEmpty());
}

void TestMainWindow::selectionShowsStation()
{
    create(DataFile);
    // prefixList() hands out a plain QListWidget; the cast reaches the Click signal, which
    // TListBox adds.
    QSignalSpy clicks(static_cast<TListBox *>(form->prefixList()), &TListBox::Click);
    select("W");
    QCOMPARE(clicks.count(), 1);
    QVERIFY(form->stationChosen());
    QCOMPARE(caption("EditPrefixes"), QStringLiteral("W"));
    QCOMPARE(caption("EditLocalisation"), QStringLiteral("Etats-Unis"));
    QCOMPARE(caption("Editcontinent"), QStringLiteral("NA"));
    QCOMPARE(caption("EditLatitude"), Shown("40.7"));
    // The file says -74.0: the caption shows the number written anew, without the idle zero, not
    // the text of the file.
    QCOMPARE(caption("EditLongitude"), Shown("-74"));
    QCOMPARE(caption("EditZone"), QStringLiteral("5"));
    QCOMPARE(caption("EditHeure"), QStringLiteral("-5"));
    // Short path first, long path second. The two distances add up to 5852 + 34151 = 40003, the
    // full circle, and the two azimuths lie opposite each other: 291 - 180 = 111.
    QCOMPARE(caption("Label_distance"), QStringLiteral("5852 / 34151"));
    QCOMPARE(caption("Label_direction"), QStringLiteral("291 / 111"));
    QCOMPARE(caption("Label12"), QStringLiteral("291"));
    QCOMPARE(child<TCompass>("Compass")->heading(), 291);
    auto *marker = child<TRxGIFAnimator>("dxcc");
    QVERIFY(marker->isVisible());
    QVERIFY(marker->isAnimated());
    // 40.7 N 74 W on the calibrated rule: centre (323 - 131, 170 - 77).
    QCOMPARE(marker->pos(), QPoint(323 - 131 - 16, 170 - 77 - 16));
    // The home text is kept with its decimal mark normalised.
    QCOMPARE(form->homeLatitudeText(), Shown("48.80"));
    // The same item again: the same display, computed again.
    select("W");
    // Clicking the item that is already current must signal again, although the current row
    // doesn't change.
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(caption("Label_distance"), QStringLiteral("5852 / 34151"));
    // Accents of the Windows-1252 file; a "," decimal mark in the file.
    select("NO");
    QCOMPARE(caption("EditLocalisation"), QStringLiteral("Norvège"));
    // The file has "61,0" here: the comma is read as a decimal mark and the zero after it is
    // dropped.
    QCOMPARE(caption("EditLatitude"), QStringLiteral("61"));
    QCOMPARE(caption("EditLongitude"), Shown("8.5"));
    QVERIFY(errors->texts.isEmpty());
}

// The rows sit around the boundary: zero counts as north and as east, and only a value below zero
// lights south or west, down to the -0.1 of CT.
void TestMainWindow::lamps_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("north");
    QTest::addColumn<bool>("east");
    QTest::newRow("-33.9 lights south, 151.2 east") << "VK" << false << true;
    QTest::newRow("0 lights north, -0.1 west") << "CT" << true << false;
    QTest::newRow("0 and 0 light north and east") << "S0" << true << true;
    QTest::newRow("40.7 north, -74 west") << "W" << true << false;
}

void TestMainWindow::lamps()
{
    QFETCH(QString, prefix);
    QFETCH(bool, north);
    QFETCH(bool, east);
    create(DataFile);
    select(prefix);
    // In each pair exactly one lamp is lit, so both are checked against the same flag, once plain
    // and once negated.
    QCOMPARE(lamp("Led_nord"), north);
    QCOMPARE(lamp("Led_sud"), !north);
    QCOMPARE(lamp("Led_est"), east);
    QCOMPARE(lamp("Led_ouest"), !east);
}

// B45 has whole numbers in the file, and none may gain a decimal mark or a zero on its way to the
// caption.
void TestMainWindow::numberShownWithoutDecimalMark()
{
    create(DataFile);
    select("B45");
    QCOMPARE(caption("EditLatitude"), QStringLiteral("45"));
    QCOMPARE(caption("EditLongitude"), QStringLiteral("7"));
}

// The line without prefix does have coordinates, 1 and 2, yet clicking it shows none of them: some
// captions are cleared, the figures go back to their starting text, and the rest stays as VK left
// it.
void TestMainWindow::emptyItemResetsFigures()
{
    create(DataFile);
    select("VK");
    // Noted before the second click, so that the later comparison shows the marker didn't move.
    const QPoint markerAt = child<TRxGIFAnimator>("dxcc")->pos();
    QListWidget *list = form->prefixList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QCOMPARE(list->currentRow(), 0);
    for (const char *name : {"EditLocalisation", "Editcontinent", "EditZone", "EditHeure", "Label12"})
        QCOMPARE(caption(name), QString());
    QCOMPARE(caption("Label_distance"), QStringLiteral("0000 / 0000"));
    QCOMPARE(caption("Label_direction"), QStringLiteral("000 / 000"));
    QCOMPARE(child<TCompass>("Compass")->heading(), 0);
    // What the last station showed stays.
    QCOMPARE(caption("EditPrefixes"), QStringLiteral("VK"));
    QCOMPARE(caption("EditLatitude"), Shown("-33.9"));
    QVERIFY(lamp("Led_sud"));
    QCOMPARE(child<TRxGIFAnimator>("dxcc")->pos(), markerAt);
    QVERIFY(form->stationChosen());
}

// The captions are filled in steps. SH2 has a name and a continent, so these two appear; its
// latitude is the empty text, whose conversion fails, and the steps after it are left out. That
// the prefix caption still says VK shows that it isn't filled before the conversion. VK is
// selected first to give the later captions known values.
void TestMainWindow::shortLineShowsNameThenError()
{
    create(DataFile);
    select("VK");
    select("SH2");
    // Comparing the whole list also proves that there was one box only, not a second one for the
    // missing longitude.
    QCOMPARE(errors->texts, QStringList{"'' n'est pas une valeur en virgule flottante correcte."});
    QCOMPARE(errors->icons.value(0), QMessageBox::Critical);
    QCOMPARE(caption("EditLocalisation"), QStringLiteral("Nom court"));
    QCOMPARE(caption("Editcontinent"), QStringLiteral("EU"));
    // The later captions keep the previous station's.
    QCOMPARE(caption("EditLatitude"), Shown("-33.9"));
    QCOMPARE(caption("EditPrefixes"), QStringLiteral("VK"));
    QCOMPARE(caption("EditZone"), QStringLiteral("30"));
    QVERIFY(form->stationChosen());
}

void TestMainWindow::pathButtons()
{
    create(DataFile);
    select("W");
    auto *lp = child<QToolButton>("bouton_lp");
    auto *sp = child<QToolButton>("bouton_sp");
    auto *compass = child<TCompass>("Compass");
    auto *label12 = child<QLabel>("Label12");
    QTest::mouseClick(lp, Qt::LeftButton);
    // The two buttons exclude each other: pressing one releases the other.
    QVERIFY(lp->isChecked() && !sp->isChecked());
    QCOMPARE(compass->heading(), 111);
    QCOMPARE(label12->text(), QStringLiteral("111"));
    // The colour of Label12 tells the path: yellow for the long one, green for the short one.
    QCOMPARE(label12->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QTest::mouseClick(sp, Qt::LeftButton);
    QCOMPARE(compass->heading(), 291);
    QCOMPARE(label12->text(), QStringLiteral("291"));
    QCOMPARE(label12->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // The button already down: its handler runs, nothing changes.
    QTest::mouseClick(sp, Qt::LeftButton);
    QVERIFY(sp->isChecked());
    QCOMPARE(compass->heading(), 291);
}

// The button is pressed before any station is chosen, so the selection itself has to look at which
// path is down and use 111 instead of 291, for the compass, the text and the colour alike.
void TestMainWindow::selectionWhileLongPathDown()
{
    create(DataFile);
    QTest::mouseClick(child<QToolButton>("bouton_lp"), Qt::LeftButton);
    select("W");
    QCOMPARE(child<TCompass>("Compass")->heading(), 111);
    QCOMPARE(caption("Label12"), QStringLiteral("111"));
    QCOMPARE(child<QLabel>("Label12")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

// With no azimuth computed yet, a path button changes only the colour of the label. The text stays
// empty, the compass stays at 0, and the empty azimuth must not end in a conversion error.
void TestMainWindow::pathButtonBeforeAnySelection()
{
    create(DataFile);
    QTest::mouseClick(child<QToolButton>("bouton_lp"), Qt::LeftButton);
    QCOMPARE(caption("Label12"), QString());
    QCOMPARE(child<QLabel>("Label12")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(child<TCompass>("Compass")->heading(), 0);
    QTest::mouseClick(child<QToolButton>("bouton_sp"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("Label12")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QVERIFY(errors->texts.isEmpty());
}

void TestMainWindow::activationAfterModalWindow()
{
    create(DataFile);
    select("VK");
    QTest::mouseClick(child<QPushButton>("BtnApropos"), Qt::LeftButton);
    QCOMPARE(about->openings, 1);
    // Closing the About window activates the form again, which drops the chosen station and puts
    // the marker back on the home position, while the captions keep the last station.
    QVERIFY(!form->stationChosen());
    QCOMPARE(child<TRxGIFAnimator>("dxcc")->pos(), QPoint(311, 61)); // home: Paris
    QVERIFY(child<TRxGIFAnimator>("dxcc")->isVisible());
    QCOMPARE(caption("EditLocalisation"), QStringLiteral("Australie"));
    QCOMPARE(caption("Label_distance").isEmpty(), false);
    QCOMPARE(form->focusWidget(), form->prefixList());
    // The path buttons switch the label between the kept azimuths; the compass stays.
    const int heading = child<TCompass>("Compass")->heading();
    QTest::mouseClick(child<QToolButton>("bouton_lp"), Qt::LeftButton);
    QCOMPARE(child<TCompass>("Compass")->heading(), heading);
    QCOMPARE(caption("Label12"), form->lpAzimuthText());
}

void TestMainWindow::switchesAtActivation()
{
    const QByteArray settings = "[Systeme]\nBouton_Grille=oui\nBouton_villes=oui\n";
    create(DataFile, &settings);
    auto *grid = child<QWidget>("PaintBoxGridPaint");
    auto *gridButton = child<QToolButton>("bouton_grille");
    QVERIFY(grid->isVisible() && gridButton->isChecked());
    QVERIFY(child<QLabel>("Label_paris")->isVisible());
    QVERIFY(child<QLabel>("Imageparis")->isVisible());
    // Hidden by hand, back at the next activation.
    QTest::mouseClick(gridButton, Qt::LeftButton);
    // The click releases a button that the settings had put down; the file still says "oui", so
    // the activation after the ITU window presses it again.
    QVERIFY(!grid->isVisible());
    QTest::mouseClick(child<QToolButton>("bouton_Villes"), Qt::LeftButton);
    QVERIFY(!child<QLabel>("Label_paris")->isVisible());
    QTest::mouseClick(child<QPushButton>("BtnItu"), Qt::LeftButton);
    QCOMPARE(itu->openings, 1);
    QVERIFY(grid->isVisible() && gridButton->isChecked());
    QVERIFY(child<QLabel>("Label_paris")->isVisible());

    // With the switches off, the activation leaves the user's choice alone.
    folder->write("locatrix.ini", "[Systeme]\nBouton_Grille=Oui\n");
    QTest::mouseClick(gridButton, Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("BtnItu"), Qt::LeftButton);
    QVERIFY(!grid->isVisible() && !gridButton->isChecked());
}

// The city controls have two sets of places: those they start with, and those the button gives
// them when it is pressed down. Berlin goes from x 348 to 344 and Moscow from 384 to 386, and
// nothing later in the test brings the first places back.
void TestMainWindow::citiesLeftPositions()
{
    const QByteArray settings = "[Systeme]\nBouton_villes=oui\n";
    create(DataFile, &settings);
    auto *berlin = child<QLabel>("Label_berlin");
    auto *moscow = child<QLabel>("Imagemoscou");
    QCOMPARE(berlin->pos(), QPoint(348, 66));
    QCOMPARE(moscow->pos(), QPoint(384, 62));
    auto *button = child<QToolButton>("bouton_Villes");
    QTest::mouseClick(button, Qt::LeftButton); // up: hidden
    QVERIFY(!berlin->isVisible());
    QCOMPARE(berlin->pos(), QPoint(348, 66));
    QTest::mouseClick(button, Qt::LeftButton); // down: shown and placed again
    QVERIFY(berlin->isVisible());
    QCOMPARE(berlin->pos(), QPoint(344, 66));
    QCOMPARE(moscow->pos(), QPoint(386, 62));
    QTest::mouseClick(button, Qt::LeftButton);
    // Closing this window activates the form, and the setting shows the cities again but doesn't
    // place them, so they stay where the button last put them.
    QTest::mouseClick(child<QPushButton>("BtnPays"), Qt::LeftButton); // shown from the settings
    QVERIFY(berlin->isVisible());
    QCOMPARE(berlin->pos(), QPoint(344, 66));
    QCOMPARE(moscow->pos(), QPoint(386, 62));
    // Releasing hides exactly the 54 city controls.
    QTest::mouseClick(button, Qt::LeftButton);
    // Other captions, such as Label_distance, also begin with "Label_" and stay visible; comparing
    // the parent with Berlin's keeps them out of the count.
    int visible = 0;
    for (QLabel *label : form->findChildren<QLabel *>())
        if ((label->objectName().startsWith("Label_") || label->objectName().startsWith("Image")) &&
            label->parentWidget() == berlin->parentWidget() && label->isVisible())
            ++visible;
    QCOMPARE(visible, 0);
}

void TestMainWindow::markerPlacement_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QPoint>("topLeft");
    // The marker is 32 pixels wide and high, so its centre lies 16 right of and below the corner
    // given here: the origin of the map is at (323, 170).
    QTest::newRow("origin") << QByteArray("Latitude=0\nLongitude=0") << QPoint(307, 154);
    QTest::newRow("default home") << QByteArray() << QPoint(311, 61);
    QTest::newRow("15N 50E") << QByteArray("Latitude=15\nLongitude=50") << QPoint(395, 126);
    // Compared with the row before, longitude mirrors exactly, 88 pixels either way, but latitude
    // doesn't: 15 N is 28 pixels up and 15 S is 27 down.
    QTest::newRow("15S 50W") << QByteArray("Latitude=-15\nLongitude=-50") << QPoint(219, 181);
    // The centre falls at (642, -1), so a negative top is a valid result and must not be clamped.
    QTest::newRow("north-east corner") << QByteArray("Latitude=90\nLongitude=180") << QPoint(626, -17);
    QTest::newRow("48 like 48.0") << QByteArray("Latitude=48\nLongitude=0,0") << QPoint(307, 63);
    // Only the first 20 characters place the marker.
    QTest::newRow("long text") << QByteArray("Latitude=15.0000000000000000009\nLongitude=50")
                               << QPoint(395, 126);
}

void TestMainWindow::markerPlacement()
{
    QFETCH(QByteArray, home);
    QFETCH(QPoint, topLeft);
    // An empty home gives a section without keys, which leaves the default position in force.
    const QByteArray settings = "[Observations]\n" + home + "\n";
    create(DataFile, &settings);
    QCOMPARE(child<TRxGIFAnimator>("dxcc")->pos(), topLeft);
    // Activation places the marker at home without showing it; it appears only with a selection.
    QVERIFY(!child<TRxGIFAnimator>("dxcc")->isVisible());
    QVERIFY(errors->texts.isEmpty());
}

// A missing data file costs one message with the full path, and the form stays usable with an
// empty list.
void TestMainWindow::noDataFile()
{
    create(QByteArray());
    QCOMPARE(errors->texts.size(), 1);
    QCOMPARE(errors->texts.first(),
             QStringLiteral("Impossible d'ouvrir le fichier %1.")
                 .arg(QDir(folder->path()).filePath("lcxRA.txt")));
    QCOMPARE(form->prefixList()->count(), 0);
    // The keys and buttons work as usual.
    QTest::keyClick(form->prefixList(), Qt::Key_F3);
    QCOMPARE(about->openings, 1);
    QTest::mouseClick(child<QPushButton>("BtnPays"), Qt::LeftButton);
    QCOMPARE(countries->openings, 1);
    // Both windows have activated the form again on closing, and no further message came: the file
    // is complained about once, not at each activation.
    QCOMPARE(errors->texts.size(), 1);
}

// A key that is present but empty differs from a missing one: it doesn't fall back to the default
// but fails the conversion. The town and the clock choice still take effect, while the grid stays
// hidden although its switch says "oui", so the failure cuts the activation short before the
// switches.
void TestMainWindow::emptyLatitudeSetting()
{
    const QByteArray settings = "[Observations]\nLatitude=\nville=Brest\n[Systeme]\nBouton_Grille=oui\nHeure_TU=non\n";
    create(DataFile, &settings);
    QCOMPARE(errors->texts, QStringList{"'' n'est pas une valeur en virgule flottante correcte."});
    QCOMPARE(caption("Label_qth"), QStringLiteral("Brest"));
    QVERIFY(!child<QWidget>("PaintBoxGridPaint")->isVisible());
    QVERIFY(!form->clockUtc());
    // Again at each activation.
    QTest::keyClick(form->prefixList(), Qt::Key_F2);
    QCOMPARE(errors->texts.size(), 2);
}

// Shift, Ctrl and Alt rows expect the same window as the bare key: the modifiers are ignored.
void TestMainWindow::functionKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("window"); // 0 countries, 1 ITU, 2 About, 3 help
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 0;
    QTest::newRow("Shift+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Alt+F1") << int(Qt::Key_F1) << int(Qt::AltModifier) << 0;
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 1;
    QTest::newRow("F3") << int(Qt::Key_F3) << 0 << 2;
    QTest::newRow("F4") << int(Qt::Key_F4) << 0 << 3;
    QTest::newRow("Shift+F4") << int(Qt::Key_F4) << int(Qt::ShiftModifier) << 3;
}

void TestMainWindow::functionKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, window);
    create(DataFile);
    // This order has to follow the numbers in the window column of the data.
    const QList<CountingDialog *> windows{countries, itu, about, help};
    // From the list, and from a button that has the focus: each opens its window once.
    QTest::keyClick(form->prefixList(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The first window's closing has put the focus in the list, so it is moved to the button
    // before the second press.
    child<QPushButton>("BitBtn1")->setFocus();
    QTest::keyClick(child<QPushButton>("BitBtn1"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    for (int i = 0; i < windows.size(); ++i)
        QCOMPARE(windows[i]->openings, i == window ? 2 : 0);
    // The activation after the close put the focus back in the list.
    QCOMPARE(form->focusWidget(), form->prefixList());
}

void TestMainWindow::clockTicks()
{
    create(DataFile);
    // The timer handler is called directly, so the test needn't wait for a tick.
    form->Timer_gmtTimer();
    QCOMPARE(caption("Label3"), QStringLiteral("Heure TU"));
    const QString time = caption("Label_heure_tu");
    // Only the shape hh:mm:ss is checked, because the time itself differs from run to run.
    QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(time).hasMatch(), qPrintable(time));
    folder->write("locatrix.ini", "[Systeme]\nHeure_TU=non\n");
    // The new clock choice is taken over by the activation; the tick after it then writes the
    // other heading.
    form->Activate();
    form->Timer_gmtTimer();
    QCOMPARE(caption("Label3"), QStringLiteral("Heure PC"));
    QVERIFY(!caption("Label_heure_tu").isEmpty());
}

void TestMainWindow::quitEndsWithNothingWritten()
{
    create(DataFile);
    select("F");
    // The listing has names only, hidden ones included: it shows files that were added or removed,
    // not changed contents.
    const QStringList before = QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden);
    QTimer::singleShot(0, [] {});
    child<QPushButton>("BitBtn1")->click();
    // Quitting deletes the list and the map while the form object itself lives on, so the key
    // handler below has to cope without them.
    QVERIFY(!form->findChild<QListWidget *>("Liste_dxcc"));
    QVERIFY(!form->findChild<QLabel *>("World_Map"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    // F1 with the list gone does nothing.
    QTest::keyClick(form.get(), Qt::Key_F1);
    QCOMPARE(countries->openings, 0);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
