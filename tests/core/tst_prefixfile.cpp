/*
 * Follows the prefix file from its bytes to single fields. TextFile decodes the bytes and splits
 * the lines, PrefixFile reads them from a directory and sorts them by prefix, and PrefixRecord
 * takes one line apart. The list items shown to the user and the lines behind them must keep the
 * same order, because an item's index is used to find its line. Whole files come from fixture
 * directories, smaller cases from the rows.
 */
#include "platform/ProgramError.h"
#include "platform/TextFile.h"
#include "prefixdata/PrefixFile.h"
#include "prefixdata/PrefixRecord.h"

#include <QCollator>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// The macro must come from the build as a string literal. The result names a directory, not a
// file: PrefixFile::Read adds lcxRA.txt itself.
QString Fixture(const char *name)
{
    return QDir(QStringLiteral(LOCATRIX_TEST_FIXTURES)).filePath(QString::fromLatin1(name));
}

} // namespace

class TestPrefixFile : public QObject
{
    Q_OBJECT
private slots:
    void readsFixtures_data();
    void readsFixtures();
    void decodes_data();
    void decodes();
    void splitsLines_data();
    void splitsLines();
    void failsToOpen_data();
    void failsToOpen();
    void ordersByPrefix();
    void collatesUnderLocale();
    void agreesWithQCollator_data();
    void agreesWithQCollator();
    void listItemsFollowLines();
    void takesLineApart_data();
    void takesLineApart();
};

// Whole files as they lie beside the program: the lines, in file order.
void TestPrefixFile::readsFixtures_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR-only line ends, empty line kept, no final end")
        << Fixture("cr_only")
        << QStringList{"VK9X=Ile Christmas:OC:-10.5:105.7:29:+7", "F=France:EU:46:2:14:+1", "",
                       "f=minuscule:EU:1:1:14:+1", "3D2=Fidji:OC:-17.8:178:32:+12",
                       "3D2C=Conway:OC:-22:175:32:+12"};
    // The second line breaks off in the middle of its fields, and what was read before the NUL is
    // kept as a line.
    QTest::newRow("a NUL byte ends the text")
        << Fixture("nul_byte") << QStringList{"F=France:EU:46:2:14:+1", "G=Angleterre:EU:52:-1"};
    QTest::newRow("Windows-1252 accents")
        << Fixture("windows1252")
        << QStringList{QStringLiteral("FR=Réunion:AF:-21.1:55.6:39:+4"),
                       QStringLiteral("FK=Nouvelle-Calédonie:OC:-21.5:165.5:32:+11"),
                       QStringLiteral("FG=Guadeloupe €:NA:16:-61.6:8:-4")};
    // The mark must not stay in front of the first line, or it would become part of the prefix
    // "FR".
    QTest::newRow("UTF-8 with its mark")
        << Fixture("utf8_mark")
        << QStringList{QStringLiteral("FR=Réunion:AF:-21.1:55.6:39:+4"),
                       QStringLiteral("FK=Nouvelle-Calédonie:OC:-21.5:165.5:32:+11")};
    QTest::newRow("duplicates and a last line without end")
        << Fixture("no_final_end")
        << QStringList{"A=a:EU:1:2:3:4", "A=a:EU:1:2:3:4", "B=b:EU:1:2:3:4"};
    QTest::newRow("empty file") << Fixture("empty") << QStringList{};
}

void TestPrefixFile::readsFixtures()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, lines);
    QCOMPARE(PrefixFile::Read(directory), lines);
}

void TestPrefixFile::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("abc") << "abc";
    QTest::newRow("1252 e acute") << QByteArray("R\xe9union") << QStringLiteral("Réunion");
    QTest::newRow("1252 C1 range") << QByteArray("\x80\x9c") << QStringLiteral("€œ");
    QTest::newRow("valid utf-8 without mark") << QByteArray("R\xc3\xa9union")
                                              << QStringLiteral("Réunion");
    // The first two bytes alone would be a valid "é", but the last byte is not valid UTF-8. The
    // whole text is then read as Windows-1252, so those two bytes give two characters.
    QTest::newRow("invalid utf-8 is 1252") << QByteArray("\xc3\xa9t\xe9")
                                           << QStringLiteral("Ã©té");
    QTest::newRow("mark only") << QByteArray("\xef\xbb\xbf") << "";
    // The length is given because the constructor would otherwise stop at the NUL, and the row
    // would test an empty array.
    QTest::newRow("NUL first") << QByteArray("\0abc", 4) << "";
}

void TestPrefixFile::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::Decode(bytes), text);
}

void TestPrefixFile::splitsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{};
    // A line end closes a line but does not open another, so this gives one empty line, not two.
    QTest::newRow("one line end") << "\r\n" << QStringList{""};
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"};
    // Only CR LF in that order is a single end. Here LF closes "a" and CR closes an empty line.
    QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty lines kept") << "a\n\n\nb" << QStringList{"a", "", "", "b"};
}

void TestPrefixFile::splitsLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::SplitLines(text), lines);
}

void TestPrefixFile::failsToOpen_data()
{
    QTest::addColumn<QString>("directory");
    QTest::newRow("missing") << Fixture("no_such_directory");
    // The name exists but cannot be opened as a file, so testing for existence would not be enough
    // to catch it.
    QTest::newRow("a directory named lcxRA.txt") << Fixture("lcxRA_is_directory");
}

void TestPrefixFile::failsToOpen()
{
    QFETCH(QString, directory);
    const QString fullPath = QDir(directory).filePath(QStringLiteral("lcxRA.txt"));
    // The expected message is built from this path, so a relative fixture directory would no
    // longer show that the full path is reported.
    QVERIFY(QDir::isAbsolutePath(fullPath));
    try {
        PrefixFile::Read(directory);
        QFAIL("opened");
    } catch (const ProgramError &error) {
        QCOMPARE(error.message(), QStringLiteral("Impossible d'ouvrir le fichier ") + fullPath);
    }
}

void TestPrefixFile::ordersByPrefix()
{
    QStringList lines = PrefixFile::Read(Fixture("cr_only"));
    lines << "NOTE without prefix" << "=starts with equals" << "3D2/C=slash:OC:1:2:3:4";
    // The sort rearranges the lines in place and also returns their prefixes, so both have to be
    // checked against each other.
    const QStringList items = PrefixFile::SortByPrefix(lines, QLocale(QStringLiteral("en_US")));
    QCOMPARE(items, PrefixFile::ListItems(lines));
    // Empty prefixes first; a prefix before the longer ones it begins; case ignored.
    QCOMPARE(items.mid(0, 3), (QStringList{"", "", ""}));
    QCOMPARE(items.indexOf("3D2"), 3);
    QVERIFY(items.indexOf("3D2") < items.indexOf("3D2C"));
    QVERIFY(items.indexOf("3D2") < items.indexOf("3D2/C"));
    // "F" and "f" are equal when case is ignored, so they must be neighbours, whichever comes
    // first.
    const qsizetype upper = items.indexOf("F");
    const qsizetype lower = items.indexOf("f");
    QCOMPARE(qAbs(upper - lower), 1);
    QCOMPARE(items.last(), QStringLiteral("VK9X"));
    // Each item still opens its own line.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(LinePrefix(lines.at(i)), items.at(i));
}

void TestPrefixFile::collatesUnderLocale()
{
    QStringList lines{"Ö=o umlaut", "Z=zed", "O=oh", "P=pe"};
    PrefixFile::SortByPrefix(lines, QLocale(QStringLiteral("de_DE")));
    // The result is read from the lines themselves, not from the returned items. German puts "Ö"
    // beside "O"; Swedish, sorted next from this order, puts it after "Z".
    QCOMPARE(PrefixFile::ListItems(lines), (QStringList{"O", "Ö", "P", "Z"}));
    PrefixFile::SortByPrefix(lines, QLocale(QStringLiteral("sv_SE")));
    QCOMPARE(PrefixFile::ListItems(lines), (QStringList{"O", "P", "Z", "Ö"}));
}

// The order is the one QCollator gives, case ignored, on prefixes of every kind that
// data files hold: digits, letters of both cases, accents, "/" and other marks.
void TestPrefixFile::agreesWithQCollator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("fr_FR") << "fr_FR";
    QTest::newRow("sv_SE") << "sv_SE";
    QTest::newRow("C") << "C";
}

void TestPrefixFile::agreesWithQCollator()
{
    QFETCH(QString, locale);
    // There is no "=" among these characters, so each generated prefix ends exactly where the
    // line's own "=" stands.
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghxyz/-.ÉéÖöÅå ");
    std::mt19937 random(12);
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        QString prefix;
        // Lengths run from 0 to 6. The short ones make equal prefixes likely among 3000 lines, and
        // the check of the file order needs those.
        for (unsigned n = random() % 7; n > 0; --n)
            prefix += alphabet.at(random() % alphabet.size());
        // The running number follows the last space of the line, so it can be read back even when
        // the prefix itself holds spaces.
        lines << prefix + QStringLiteral("=line ") + QString::number(i);
    }
    const QStringList items = PrefixFile::SortByPrefix(lines, QLocale(locale));
    QCOMPARE(items, PrefixFile::ListItems(lines));
    QCollator collator{QLocale(locale)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Comparing neighbours is enough: if no pair is out of order, the whole list is sorted.
        const int order = collator.compare(LinePrefix(lines[i - 1]), LinePrefix(lines[i]));
        QVERIFY2(order <= 0, qPrintable(lines[i - 1] + " / " + lines[i]));
        // Equal prefixes keep the file order.
        if (order == 0)
            QVERIFY(lines[i - 1].section(' ', -1).toInt() < lines[i].section(' ', -1).toInt());
    }
}

void TestPrefixFile::listItemsFollowLines()
{
    const QStringList lines = PrefixFile::Read(Fixture("long_line"));
    QCOMPARE(lines.size(), 2);
    // Reading keeps a long line whole; the limit of 100 characters applies only when the prefix is
    // taken from it.
    QCOMPARE(lines.at(0).size(), 150);
    // The first "=" of the second line lies after its 100th character.
    QCOMPARE(PrefixFile::ListItems(lines), (QStringList{"XX", ""}));
}

void TestPrefixFile::takesLineApart_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("full") << "F=France:EU:46.0:2.0:14:+1"
                          << QStringList{"F", "France", "EU", "46.0", "2.0", "14", "+1"};
    // Only the first "=" separates, so the name may hold others.
    QTest::newRow("name holds =") << "A=x=y:EU:1:2:3:4"
                                  << QStringList{"A", "x=y", "EU", "1", "2", "3", "4"};
    QTest::newRow("stops after the name") << "A=Name"
                                          << QStringList{"A", "Name", "", "", "", "", ""};
    // Without "=" both prefix and name are empty, yet the fields after the colons are still taken.
    QTest::newRow("no =") << "NOTE:EU:1:2"
                          << QStringList{"", "", "EU", "1", "2", "", ""};
    QTest::newRow("fields beyond hour ignored") << "A=n:EU:1:2:3:4:5:6"
                                                << QStringList{"A", "n", "EU", "1", "2", "3", "4"};
    // The sign and the decimal point count towards the 20 characters, so the negative longitude
    // keeps one digit fewer than the latitude.
    QTest::newRow("coordinates cut to 20")
        << "A=n:EU:1.234567890123456789012:-2.34567890123456789012:3:4"
        << QStringList{"A", "n", "EU", "1.234567890123456789", "-2.34567890123456789", "3", "4"};
    // "XX=", the 80 letters and ":EU:1.5:2.5:14:" make 98 characters, so only "+1" of "+130" lies
    // within the first 100.
    QTest::newRow("hour cut at character 100")
        << "XX=" + QString(80, QLatin1Char('N')) + ":EU:1.5:2.5:14:+130" + QString(48, 'x')
        << QStringList{"XX", QString(80, QLatin1Char('N')), "EU", "1.5", "2.5", "14", "+1"};
}

void TestPrefixFile::takesLineApart()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    const PrefixRecord r = PrefixRecord::FromLine(line);
    // Comparing the seven fields as one list lets a failure name the first that differs.
    QCOMPARE((QStringList{r.Prefix, r.Name, r.Continent, r.LatitudeText, r.LongitudeText, r.Zone,
                          r.Hour}),
             fields);
}

QTEST_APPLESS_MAIN(TestPrefixFile)
#include "tst_prefixfile.moc"
