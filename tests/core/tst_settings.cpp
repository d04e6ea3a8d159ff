/*
 * Checks how settings text becomes values, at two levels. The parsing tests hand lines straight to
 * ProfileReader and look up a key with a fallback. The others pass a temporary directory to
 * HomeSettings::Read, in most cases after writing bytes to locatrix.ini in it, and compare the
 * fields and switch methods of the result. Each test builds its own input, so they share no state
 * and may run in any order.
 */
#include "settings/HomeSettings.h"
#include "settings/ProfileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Fixture(const char *name)
{
    return QDir(QStringLiteral(LOCATRIX_TEST_FIXTURES "/settings"))
        .filePath(QString::fromLatin1(name));
}

// A directory holding one settings file with the given bytes.
struct SettingsDirectory
{
    // Deletes the directory when the struct goes away, so the struct must stay alive until
    // HomeSettings::Read has returned.
    QTemporaryDir dir;
    explicit SettingsDirectory(const QByteArray &bytes)
    {
        // Local to the constructor, so the file is closed and its bytes written out before a test
        // reads it. If it cannot be opened, the directory stays empty.
        QFile file(dir.filePath(QStringLiteral("locatrix.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void profileRules_data();
    void profileRules();
    void firstSectionAndKeyWin();
    void valueLengthLimit();
    void missingFileGivesDefaults();
    void fileWithMixedCase();
    void presentButEmpty();
    void cutsAndWholeTown();
    void switches_data();
    void switches();
};

void TestSettings::profileRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "Key=value" << "value";
    QTest::newRow("blanks around") << "  Key  =  value with inner  " << "value with inner";
    QTest::newRow("double quotes") << "Key=\"quoted\"" << "quoted";
    QTest::newRow("single quotes") << "Key='quoted'" << "quoted";
    QTest::newRow("one pair only") << "Key=\"\"x\"\"" << "\"x\"";
    QTest::newRow("unmatched quote kept") << "Key=\"half" << "\"half";
    QTest::newRow("quotes keep inner blanks") << "Key=\" a \"" << " a ";
    QTest::newRow("first = splits") << "Key=a=b" << "a=b";
    QTest::newRow("key case") << "kEY=v" << "v";
    QTest::newRow("empty") << "Key=" << "";
    QTest::newRow("not a key line") << "Key value" << "default";
    QTest::newRow("other key") << "Keys=v" << "default";
}

void TestSettings::profileRules()
{
    QFETCH(QString, line);
    QFETCH(QString, value);
    // The section is written in capitals and asked for in small letters, so the rows that find a
    // value also rely on section names matching whatever their case.
    const ProfileReader reader(QStringList{"[SECTION]", line});
    QCOMPARE(reader.ReadString("section", "Key", "default"), value);
}

void TestSettings::firstSectionAndKeyWin()
{
    // [a] names the same section as [A] but comes later, so it is not searched: Late falls back to
    // d instead of giving 5. Likewise key=2 loses to Key=1.
    const ProfileReader reader(QStringList{"Key=before any section", "[A]", "Key=1", "key=2",
                                           "[B]", "Other=3", "[a]", "Key=4", "Late=5"});
    QCOMPARE(reader.ReadString("A", "Key", "d"), QStringLiteral("1"));
    QCOMPARE(reader.ReadString("A", "Late", "d"), QStringLiteral("d"));
    QCOMPARE(reader.ReadString("B", "Key", "d"), QStringLiteral("d"));
    QCOMPARE(reader.ReadString("C", "Key", "d"), QStringLiteral("d"));
}

void TestSettings::valueLengthLimit()
{
    const QString longValue(10000, QLatin1Char('v'));
    const ProfileReader reader(QStringList{"[S]", "K=" + longValue});
    QCOMPARE(reader.ReadString("S", "K", "").size(), 2047);
}

void TestSettings::missingFileGivesDefaults()
{
    QTemporaryDir empty;
    const HomeSettings s = HomeSettings::Read(empty.path());
    QCOMPARE(s.Latitude, QStringLiteral("48.80"));
    QCOMPARE(s.Longitude, QStringLiteral("2.30"));
    QCOMPARE(s.Town, QStringLiteral("Paris"));
    QVERIFY(!s.ShowsGrid());
    QVERIFY(!s.ShowsCities());
    QVERIFY(s.ClockOnUtc());
}

void TestSettings::fileWithMixedCase()
{
    SettingsDirectory d([] {
        QFile f(Fixture("mixed_case.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    const HomeSettings s = HomeSettings::Read(d.dir.path());
    QCOMPARE(s.Latitude, QStringLiteral("-33.9"));
    QCOMPARE(s.Longitude, QStringLiteral("18.4"));
    QCOMPARE(s.Town, QStringLiteral("Le Cap"));
    QVERIFY(s.ShowsGrid());
    QVERIFY2(!s.ShowsCities(), "Oui is not oui");
    QVERIFY(!s.ClockOnUtc());
}

void TestSettings::presentButEmpty()
{
    SettingsDirectory d([] {
        QFile f(Fixture("empty_values.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    const HomeSettings s = HomeSettings::Read(d.dir.path());
    // An empty QString equals a null one, so either passes. The default 48.80 would not: a key
    // present without a value overrides the default.
    QCOMPARE(s.Latitude, QString());
    QCOMPARE(s.Town, QString());
    QCOMPARE(s.Longitude, QStringLiteral("2.30"));
    QVERIFY2(s.ClockOnUtc(), "an empty Heure_TU is UTC");
}

void TestSettings::cutsAndWholeTown()
{
    const QString town = QStringLiteral("Saint-") + QString(150, QLatin1Char('x'));
    // Latitude is cut from 120 characters to 100, while the town keeps all 156. Heure_TU is cut
    // from 34 to 20: the final x keeps the 30 blanks from being trimmed as trailing ones, and the
    // cut leaves non plus 17 blanks. That is no longer exactly non, so the clock stays on UTC.
    SettingsDirectory d("[Observations]\r\nLatitude=" + QByteArray(120, '4') +
                        "\r\nville=" + town.toLatin1() + "\r\n[Systeme]\r\nHeure_TU=non" +
                        QByteArray(30, ' ') + "x\r\n");
    const HomeSettings s = HomeSettings::Read(d.dir.path());
    QCOMPARE(s.Latitude, QString(100, QLatin1Char('4')));
    QCOMPARE(s.Town, town);
    QCOMPARE(s.UtcSwitch, QStringLiteral("non") + QString(17, QLatin1Char(' ')));
    QVERIFY(s.ClockOnUtc());
}

// The switches lean opposite ways: grid and cities need exactly oui, while the clock leaves UTC
// only for exactly non. Another spelling, such as Oui, therefore gives false for the first two and
// true for UTC.
void TestSettings::switches_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");      // grid and cities
    QTest::addColumn<bool>("utc");     // Heure_TU
    QTest::newRow("oui") << "oui" << true << true;
    QTest::newRow("non") << "non" << false << false;
    QTest::newRow("Oui") << "Oui" << false << true;
    QTest::newRow("NON") << "NON" << false << true;
    QTest::newRow("Non") << "Non" << false << true;
    QTest::newRow("quoted non") << "\"non\"" << false << false;
    QTest::newRow("empty") << "" << false << true;
}

void TestSettings::switches()
{
    QFETCH(QString, value);
    QFETCH(bool, on);
    QFETCH(bool, utc);
    SettingsDirectory d("[Systeme]\nBouton_Grille=" + value.toLatin1() + "\nBouton_villes=" +
                        value.toLatin1() + "\nHeure_TU=" + value.toLatin1() + "\n");
    const HomeSettings s = HomeSettings::Read(d.dir.path());
    QCOMPARE(s.ShowsGrid(), on);
    QCOMPARE(s.ShowsCities(), on);
    QCOMPARE(s.ClockOnUtc(), utc);
}

QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
