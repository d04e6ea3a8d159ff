/*
 * Pins down how data lines are cut at separators. AvantSeparateur and ApresSeparateur split a text
 * at the first separator, and ExtraitChamp picks a field by its number, counted from 0. The rows
 * concentrate on the edges: a missing or empty separator, numbers out of range and separators of
 * two characters.
 */
#include "prefixdata/FonctionsChaine.h"

#include <QTest>

class TestFonctionsChaine : public QObject
{
    Q_OBJECT
private slots:
    void beforeAndAfter_data();
    void beforeAndAfter();
    void field_data();
    void field();
};

void TestFonctionsChaine::beforeAndAfter_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("data line") << "=" << "PX=name:cont:lat:lon:zone:hour" << "PX"
                               << "name:cont:lat:lon:zone:hour";
    // Without a separator both halves are empty; the text before it is not the whole text.
    QTest::newRow("not found") << "=" << "NOTE" << "" << "";
    QTest::newRow("at start") << "=" << "=X" << "" << "X";
    QTest::newRow("at end") << "=" << "X=" << "X" << "";
    QTest::newRow("first of several") << "=" << "A=B=C" << "A" << "B=C";
    // An empty separator counts as not found, rather than as a match at the start.
    QTest::newRow("empty separator") << "" << "A=B" << "" << "";
    QTest::newRow("empty text") << "=" << "" << "" << "";
    QTest::newRow("case-sensitive") << "x" << "aXbxc" << "aXb" << "c";
    QTest::newRow("long separator") << "::" << "a:b::c" << "a:b" << "c";
}

void TestFonctionsChaine::beforeAndAfter()
{
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // The separator comes first and the text second. Both are QString, so swapped arguments would
    // still compile.
    QCOMPARE(AvantSeparateur(separator, text), before);
    QCOMPARE(ApresSeparateur(separator, text), after);
}

void TestFonctionsChaine::field_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << ":" << "a:b:c" << 0 << "a";
    QTest::newRow("middle") << ":" << "a:b:c" << 1 << "b";
    QTest::newRow("last runs to the end") << ":" << "a:b:c" << 2 << "c";
    QTest::newRow("one past the end") << ":" << "a:b:c" << 3 << "";
    QTest::newRow("far past the end") << ":" << "a:b:c" << 1000 << "";
    // This is the largest int: code that adds one to the number before counting would overflow
    // here.
    QTest::newRow("largest number") << ":" << "a:b:c" << 2147483647 << "";
    QTest::newRow("negative is field 0") << ":" << "a:b:c" << -1 << "a";
    // Written as a subtraction because 2147483648 does not fit an int, and the column accepts
    // nothing but int.
    QTest::newRow("most negative") << ":" << "a:b:c" << -2147483647 - 1 << "a";
    QTest::newRow("empty between two") << ":" << "a::c" << 1 << "";
    QTest::newRow("empty text") << ":" << "" << 0 << "";
    QTest::newRow("trailing separator") << ":" << "a:b:" << 2 << "";
    // Unlike AvantSeparateur, which gives nothing without a separator, field 0 is then the whole
    // text.
    QTest::newRow("no separator, field 0") << ":" << "abc" << 0 << "abc";
    QTest::newRow("empty separator") << "" << "a:b" << 0 << "";
    // The search runs over the text with the separator added: the first "aa" of "xaaa"
    // starts at its second character.
    QTest::newRow("long separator over the added one") << "aa" << "xa" << 0 << "x";
    QTest::newRow("long separator, field 1") << "aa" << "xaayaa" << 1 << "y";
    // Only colons separate here, so "PX=n" together is field 0 and the hour is field 5.
    QTest::newRow("data line hour") << ":" << "PX=n:EU:1:2:14:+1" << 5 << "+1";
}

void TestFonctionsChaine::field()
{
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(ExtraitChamp(separator, text, number), expected);
}

QTEST_APPLESS_MAIN(TestFonctionsChaine)
#include "tst_fonctionschaine.moc"
