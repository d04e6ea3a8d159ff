/*
 * Checks the way numbers travel between text and value under a decimal comma or point.
 * NormaliseDecimale first adapts the typed mark to the separator, TextToExtended then converts
 * strictly, and FormatGeneral writes a value back with up to 15 significant digits. TextToInteger
 * has rules of its own for whole numbers. Both converters report bad text by throwing ProgramError
 * with a French message that quotes it.
 */
#include "platform/ProgramError.h"
#include "prefixdata/NumberText.h"

#include <QTest>

#include <cmath>

// Number texts under both decimal separators of the users' regional settings.
class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    void separatorOfLocale();
    void normalise_data();
    void normalise();
    void converts_data();
    void converts();
    void rejects_data();
    void rejects();
    void display_data();
    void display();
    void displayRoundTrips();
    void integer_data();
    void integer();
};

void TestNumberText::separatorOfLocale()
{
    // The locales are named outright, so the result does not depend on the settings of the machine
    // that runs the test.
    QCOMPARE(DecimalSeparator(QLocale(QStringLiteral("fr_FR"))), QLatin1Char(','));
    QCOMPARE(DecimalSeparator(QLocale(QStringLiteral("en_US"))), QLatin1Char('.'));
}

void TestNumberText::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point to comma") << "48.80" << QChar(',') << "48,80";
    QTest::newRow("comma stays") << "2,30" << QChar(',') << "2,30";
    QTest::newRow("comma to point") << "48,80" << QChar('.') << "48.80";
    // With a comma as separator the first point becomes a comma, while the second point stays as
    // it is.
    QTest::newRow("only the first of each") << "1.2.3,4,5" << QChar(',') << "1,2.3,4,5";
    // The thousands mark is not removed. The result holds two points, and a text with two marks is
    // refused by TextToExtended.
    QTest::newRow("mixed, point locale") << "1.234,5" << QChar('.') << "1.234.5";
    QTest::newRow("no mark") << "45" << QChar(',') << "45";
    QTest::newRow("empty") << "" << QChar(',') << "";
}

void TestNumberText::normalise()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    QCOMPARE(NormaliseDecimale(text, separator), expected);
}

void TestNumberText::converts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("expected");
    QTest::newRow("comma") << "48,80" << QChar(',') << 48.8;
    QTest::newRow("point") << "48.80" << QChar('.') << 48.8;
    QTest::newRow("whole") << "45" << QChar(',') << 45.0;
    QTest::newRow("negative") << "-33.9" << QChar('.') << -33.9;
    QTest::newRow("plus") << "+48,8" << QChar(',') << 48.8;
    QTest::newRow("spaces around") << "  48.8  " << QChar('.') << 48.8;
    QTest::newRow("exponent") << "5E-5" << QChar('.') << 5e-5;
    QTest::newRow("small e, signed") << "1.5e+2" << QChar('.') << 150.0;
    QTest::newRow("no integer part") << ".5" << QChar('.') << 0.5;
    QTest::newRow("no fraction digits") << "5." << QChar('.') << 5.0;
    // 1e4932 fits an 80-bit long double but not a double, so the double column cannot hold it.
    // HUGE_VAL only tells the test to check the size instead.
    QTest::newRow("largest extended") << "1e4932" << QChar('.') << HUGE_VAL;
    // A value too small becomes zero without an error, whereas one too large is rejected, as the
    // overflow row shows.
    QTest::newRow("underflow is zero") << "1e-5000" << QChar('.') << 0.0;
}

void TestNumberText::converts()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(double, expected);
    const long double value = TextToExtended(text, separator);
    // The value is checked as long double here, because a cast to double would not keep it finite.
    if (std::isinf(expected))
        QVERIFY(std::isfinite(value) && value > 1e4931L);
    else
        QCOMPARE(static_cast<double>(value), expected);
}

void TestNumberText::rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("empty") << "" << QChar(',');
    QTest::newRow("blank") << "   " << QChar(',');
    QTest::newRow("two marks") << "48,8,1" << QChar(',');
    QTest::newRow("thousands") << "1.234,5" << QChar('.');
    QTest::newRow("thousands, comma locale") << "1,234,5" << QChar(',');
    // The conversion does not adapt the mark itself; a caller with typed text has to run
    // NormaliseDecimale first.
    QTest::newRow("wrong mark") << "48.8" << QChar(',');
    // The C function strtold accepts this text as well as "inf" and "0x10", so these three rows
    // would fail if the conversion simply relied on it.
    QTest::newRow("nan") << "nan" << QChar('.');
    QTest::newRow("inf") << "inf" << QChar('.');
    QTest::newRow("hexadecimal") << "0x10" << QChar('.');
    QTest::newRow("sign only") << "-" << QChar('.');
    QTest::newRow("mark only") << "." << QChar('.');
    QTest::newRow("exponent without digits") << "1e" << QChar('.');
    QTest::newRow("inner space") << "4 8" << QChar('.');
    QTest::newRow("two signs") << "+-1" << QChar('.');
    // Spaces around a number are accepted, but a tab is not.
    QTest::newRow("tab") << "\t1" << QChar('.');
    QTest::newRow("overflow") << "1e5000" << QChar('.');
    QTest::newRow("letters after") << "48.8N" << QChar('.');
}

void TestNumberText::rejects()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    try {
        TextToExtended(text, separator);
        // Reached only when nothing was thrown: a bad text that converts quietly is a failure.
        QFAIL("accepted");
    } catch (const ProgramError &error) {
        // The message quotes the text as it was given, so the blank row expects its three spaces
        // between the quotes.
        QCOMPARE(error.message(),
                 QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text));
    }
}

void TestNumberText::display_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("48.8") << 48.8 << "48,8" << "48.8";
    QTest::newRow("-0.5") << -0.5 << "-0,5" << "-0.5";
    QTest::newRow("45") << 45.0 << "45" << "45";
    QTest::newRow("zero") << 0.0 << "0" << "0";
    // The sign of a negative zero is dropped, so "-0" is not shown.
    QTest::newRow("negative zero") << -0.0 << "0" << "0";
    QTest::newRow("5E-5") << 0.00005 << "5E-5" << "5E-5";
    // The change to scientific form lies just below this value: 0.0001 is still written out,
    // 0.00005 is not.
    QTest::newRow("1E-4 is fixed") << 0.0001 << "0,0001" << "0.0001";
    QTest::newRow("-1.25E-7") << -1.25e-7 << "-1,25E-7" << "-1.25E-7";
    QTest::newRow("15 digits fixed") << 999999999999999.0 << "999999999999999" << "999999999999999";
    QTest::newRow("16 digits scientific") << 1e15 << "1E15" << "1E15";
    // Rounding to 15 digits turns this into 1E15. The form has to be chosen after rounding; chosen
    // before, it would give a fixed number of 16 digits.
    QTest::newRow("rounds into scientific") << 999999999999999.9 << "1E15" << "1E15";
    QTest::newRow("1.5E20") << 1.5e20 << "1,5E20" << "1.5E20";
    // The sum is stored as about 0.30000000000000004; at 15 significant digits the tail
    // disappears.
    QTest::newRow("15 significant") << 0.1 + 0.2 << "0,3" << "0.3";
    QTest::newRow("third") << 1.0 / 3 << "0,333333333333333" << "0.333333333333333";
    QTest::newRow("-33.9") << -33.9 << "-33,9" << "-33.9";
    QTest::newRow("1e300") << 1e300 << "1E300" << "1E300";
    QTest::newRow("tiny") << 4.9e-324 << "4,94065645841247E-324" << "4.94065645841247E-324";
}

void TestNumberText::display()
{
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    QCOMPARE(FormatGeneral(value, QLatin1Char(',')), comma);
    QCOMPARE(FormatGeneral(value, QLatin1Char('.')), point);
}

// What is shown converts back to the same value to 15 significant digits.
void TestNumberText::displayRoundTrips()
{
    const double values[] = {48.8, -33.9, 2.3, 179.999999999999, -0.000123456789012345, 1e-5,
                             123456.789, 6.02214076e23, -90, 1e-300};
    for (double v : values) {
        for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
            const QString shown = FormatGeneral(v, sep);
            const long double back = TextToExtended(shown, sep);
            // Rounding to 15 significant digits shifts a value by at most 5 parts in 1e15, so a
            // relative limit of 1e-14 leaves room for the conversions too.
            QVERIFY2(std::fabs(static_cast<double>(back) - v) <= std::fabs(v) * 1e-14,
                     qPrintable(shown));
        }
    }
}

void TestNumberText::integer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("valid");
    QTest::newRow("291") << "291" << 291 << true;
    QTest::newRow("negative") << "-5" << -5 << true;
    QTest::newRow("leading spaces") << "  12" << 12 << true;
    QTest::newRow("largest") << "2147483647" << 2147483647 << true;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1) << true;
    // One above the largest int must be refused, not wrapped to a negative number. The 0 in the
    // expected column has no meaning in rows that are not valid.
    QTest::newRow("too large") << "2147483648" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("decimal") << "1.5" << 0 << false;
    // Leading spaces are accepted but trailing ones are not, unlike in TextToExtended, which takes
    // both.
    QTest::newRow("trailing space") << "1 " << 0 << false;
    QTest::newRow("hexadecimal") << "0x10" << 0 << false;
}

void TestNumberText::integer()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(bool, valid);
    try {
        QCOMPARE(TextToInteger(text), expected);
        // A bad text wrongly read as 0 would match the 0 in its row, so the comparison alone would
        // let it through.
        QVERIFY(valid);
    } catch (const ProgramError &error) {
        // The other direction: an exception for a valid text is a failure as well.
        QVERIFY(!valid);
        QCOMPARE(error.message(),
                 QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
