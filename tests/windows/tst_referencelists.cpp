// The rows of the country list and of the ITU list, as their windows show them, against
// independent copies, and the properties the rows must keep.
#include "WindowTestKit.h"
#include "windows/FormPays.h"
#include "windows/formItu.h"

#include <QStringEncoder>
#include <QStyle>

using namespace WindowTestKit;

namespace {

// Reads the text of both windows' lists and checks it row by row: against fixture files, against
// the windows-1252 character set, against the layout of each kind of row, and against the pixel
// width of the list. initTestCase() builds the main window and both list windows once, and the
// tests share them, so a test must read the rows and leave them as they are. Tests reach a list by
// its object name through list().
QStringList shownRows(const QListWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows.append(list->item(row)->text());
    return rows;
}

bool isWindows1252(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    // The conversion happens when the result becomes a QByteArray, so hasError() has to be asked
    // after this line. Windows-1252 holds one byte per character, which makes equal sizes a second
    // check: "république" gives 10 and 10.
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && bytes.size() == text.size();
}

} // namespace

class TstReferenceLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listShowsEveryRowOfItsFixture_data();
    void listShowsEveryRowOfItsFixture();
    void countryRowsAreGroupedAndPadded();
    void countryRowsKeepTheirSpecialNames();
    void ituRowsAreInBlockOrder();
    void rowsFitTheListInOneFixedPitchColumn_data();
    void rowsFitTheListInOneFixedPitchColumn();

private:
    // Members are destroyed in reverse order, so both list windows go before the main window whose
    // address they were given.
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<TForm2> m_countries;
    std::unique_ptr<TForm9> m_itu;
    QListWidget *list(const QString &name) const;
};

void TstReferenceLists::initTestCase()
{
    m_main = std::make_unique<MainWindow>();
    m_countries = std::make_unique<TForm2>(&m_main->window, m_main->prefixList);
    m_itu = std::make_unique<TForm9>(&m_main->window, m_main->prefixList);
}

QListWidget *TstReferenceLists::list(const QString &name) const
{
    // The country window is searched first, and the ITU window if the first has no such list; a
    // name found in neither gives null.
    auto *found = m_countries->findChild<QListWidget *>(name);
    return found ? found : m_itu->findChild<QListWidget *>(name);
}

void TstReferenceLists::listShowsEveryRowOfItsFixture_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("count");
    // 366 is 25 headers, 317 data rows and 24 blank rows, the counts that
    // countryRowsAreGroupedAndPadded() checks one by one, so these numbers change together.
    QTest::newRow("country list") << "Liste_pays" << "country-rows.txt" << 366;
    QTest::newRow("ITU list") << "ListBox1" << "itu-rows.txt" << 286;
}

void TstReferenceLists::listShowsEveryRowOfItsFixture()
{
    QFETCH(QString, listName);
    QFETCH(QString, fixture);
    QFETCH(int, count);
    const QStringList expected = fixtureLines(fixture);
    // Both sizes are checked before the loop: a failed QCOMPARE leaves the test, so neither index
    // below can run past its list.
    QCOMPARE(expected.size(), count);
    const QStringList shown = shownRows(list(listName));
    QCOMPARE(shown.size(), count);
    for (int row = 0; row < count; ++row) {
        QVERIFY2(shown[row] == expected[row],
                 qPrintable(QStringLiteral("row %1: \"%2\" instead of \"%3\"")
                                .arg(row).arg(shown[row], expected[row])));
        QVERIFY2(isWindows1252(shown[row]), qPrintable(shown[row]));
    }
}

void TstReferenceLists::countryRowsAreGroupedAndPadded()
{
    const QStringList rows = shownRows(list(QStringLiteral("Liste_pays")));
    int headers = 0, data = 0, empty = 0;
    QString letters;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString &text = rows[row];
        if (text.isEmpty()) {
            ++empty;
            QVERIFY(row + 1 < rows.size()); // none after the last group
            continue;
        }
        // Past this point a row has 45 characters, which makes at(1) and at(44) valid.
        QCOMPARE(text.size(), 45);
        if (text.at(1) == QLatin1Char('>')) {
            ++headers;
            letters.append(text.at(0));
            QCOMPARE(text.mid(2), QString(43, QLatin1Char(' ')));
            QVERIFY(row == 0 || rows[row - 1].isEmpty());
        } else {
            ++data;
            QVERIFY2(text.contains(QString(9, QLatin1Char('.'))), qPrintable(text));
            // The last column belongs to the prefix: the dots must stop before it, so that the
            // prefixes end flush right.
            QVERIFY(text.at(44) != QLatin1Char('.'));
        }
    }
    // A header after row 0 needs a blank row right before it. With 25 headers and 24 blanks, that
    // works only if row 0 is a header and each blank stands between two groups. X has no group,
    // hence 25 letters.
    QCOMPARE(headers, 25);
    QCOMPARE(data, 317);
    QCOMPARE(empty, 24);
    QCOMPARE(letters, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWYZ"));
}

void TstReferenceLists::countryRowsKeepTheirSpecialNames()
{
    const QStringList rows = shownRows(list(QStringLiteral("Liste_pays")));
    // Two names end with a blank before their dots; the dot of "U.S.A." runs into them.
    QVERIFY(rows.contains(QStringLiteral("Kingman .................................KH5K")));
    QVERIFY(rows.contains(QStringLiteral("Mellish .................................VK9M")));
    QVERIFY(rows.contains(QStringLiteral("U.S.A.............................AA-AL,K,N,W")));
    QVERIFY(rows.contains(QStringLiteral("Acores Ile(s)..............................CU")));
}

void TstReferenceLists::ituRowsAreInBlockOrder()
{
    const QStringList rows = shownRows(list(QStringLiteral("ListBox1")));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        QVERIFY2(rows[row].size() >= 12 && rows[row].size() <= 57, qPrintable(rows[row]));
        // A row is two characters, a dash, two characters and three dots, then the name from index
        // 8, so the shortest row of 12 leaves a name of 4.
        QCOMPARE(rows[row].mid(2, 1), QStringLiteral("-"));
        QCOMPARE(rows[row].mid(5, 3), QStringLiteral("..."));
        // By character code of the first block: digits before capitals.
        if (row > 0)
            QVERIFY2(rows[row - 1].left(2) <= rows[row].left(2), qPrintable(rows[row]));
    }
    QCOMPARE(rows.filter(QRegularExpression(QStringLiteral("^3D-3D"))).size(), 2);
    // The order check above lets rows with equal first blocks stand in either order, so the pair
    // starting with SS is pinned here.
    const qsizetype egypt = rows.indexOf(QStringLiteral("SS-SS...Egypte"));
    QVERIFY(egypt >= 0);
    QCOMPARE(rows.at(egypt + 1), QStringLiteral("SS-ST...Soudan"));
    QVERIFY(rows.contains(QStringLiteral("7O-70...Yemen (république populaire)")));
}

void TstReferenceLists::rowsFitTheListInOneFixedPitchColumn_data()
{
    QTest::addColumn<QString>("listName");
    QTest::newRow("country list") << "Liste_pays";
    QTest::newRow("ITU list") << "ListBox1";
}

void TstReferenceLists::rowsFitTheListInOneFixedPitchColumn()
{
    QFETCH(QString, listName);
    QListWidget *shown = list(listName);
    const QFontMetrics metrics(shown->font());
    // The margin the item view leaves on each side of a row's text.
    const int margin = shown->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, shown) + 1;
    // The scroll bar shows: the rows do not fit the height.
    const int room = shown->width() - 2 * shown->frameWidth() -
                     shown->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, shown) -
                     2 * margin;
    // The width a row needs is its length times this pitch: at 7 pixels, for example, a
    // 45-character country row takes 315.
    const int pitch = metrics.horizontalAdvance(QStringLiteral("M"));
    for (int row = 0; row < shown->count(); ++row) {
        const QString text = shown->item(row)->text();
        const int width = metrics.horizontalAdvance(text);
        // Every character takes the same width, so the prefixes line up...
        QCOMPARE(width, pitch * int(text.size()));
        // ... and the last of them is not cut by the list's edge.
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px > %2 px: %3")
                                               .arg(width).arg(room).arg(text)));
    }
}

QTEST_MAIN(TstReferenceLists)
#include "tst_referencelists.moc"
