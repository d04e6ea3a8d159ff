/*
 * Converts between text and numbers with a decimal separator chosen by the caller. Reading a float
 * goes through Scan(), which checks the grammar and rewrites the text with a '.', and then through
 * std::from_chars, which ignores the locale. Writing takes 15 rounded digits and an exponent from
 * std::to_chars and lays them out again by hand. Input that does not parse or fit is reported by
 * throwing a ProgramError.
 */
#include "prefixdata/NumberText.h"

#include "platform/ProgramError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int SignificantDigits = 15;
// Below 1e-4 (decimal exponent -5 and lower) and from 1e15 up, the scientific form.
constexpr int SmallestFixedExponent = -4;
constexpr int LargestFixedExponent = 14;

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Scans the number grammar into a plain ASCII form that std::from_chars reads
// ("-12.5e-3"), and the decimal magnitude of its integer digits, to tell an underflow.
struct ScannedNumber
{
    std::string ascii;
    long long magnitude = 0; // count of significant integer digits plus the exponent
    bool valid = false;
};

ScannedNumber Scan(const QString &text, QChar decimalSeparator)
{
    ScannedNumber out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    // std::from_chars accepts a leading '-' but not a '+', so a plus is skipped without being
    // copied.
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        if (text.at(i) == QLatin1Char('-'))
            out.ascii += '-';
        ++i;
    }
    // Counts digits on both sides of the separator: ".5" and "5." pass, a lone separator does not.
    int digits = 0;
    long long integerDigits = 0;
    bool leading = true;
    for (; i < n && IsDigit(text.at(i)); ++i, ++digits) {
        out.ascii += char(text.at(i).unicode());
        leading = leading && text.at(i) == QLatin1Char('0');
        if (!leading)
            ++integerDigits;
    }
    // Counts zeros between the separator and the first significant digit, as long as the integer
    // part has none: 2 for "0.0025".
    long long fractionZeros = 0;
    if (i < n && text.at(i) == decimalSeparator) {
        out.ascii += '.';
        for (++i; i < n && IsDigit(text.at(i)); ++i, ++digits) {
            out.ascii += char(text.at(i).unicode());
            if (leading && text.at(i) == QLatin1Char('0'))
                ++fractionZeros;
            else
                leading = false;
        }
    }
    if (digits == 0)
        return out;
    long long exponent = 0;
    if (i < n && (text.at(i) == QLatin1Char('E') || text.at(i) == QLatin1Char('e'))) {
        out.ascii += 'e';
        ++i;
        bool negative = false;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
            negative = text.at(i) == QLatin1Char('-');
            out.ascii += negative ? '-' : '+';
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && IsDigit(text.at(i)); ++i, ++exponentDigits) {
            out.ascii += char(text.at(i).unicode());
            // The value stops growing once it reaches a thousand million, so a very long exponent
            // cannot overflow; the text copy still receives all its digits.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text.at(i).unicode() - '0');
        }
        if (exponentDigits == 0)
            return out;
        if (negative)
            exponent = -exponent;
    }
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    // Anything left after the trailing spaces makes the text invalid.
    out.valid = i == n;
    // "123e-2" gives 3 - 2 = 1, "0.0025" gives -2 and "1e-5000" gives 1 - 5000 = -4999.
    out.magnitude = (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent;
    return out;
}

} // namespace

QChar DecimalSeparator(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

// Replaces the first point, then the first comma. With ',' as separator "1.5" becomes "1,5"; a
// text holding both, such as "1.234,5", ends up with two separators, which Scan() refuses.
QString NormaliseDecimale(const QString &texte, QChar decimalSeparator)
{
    QString result = texte;
    const qsizetype point = result.indexOf(QLatin1Char('.'));
    if (point >= 0)
        result[point] = decimalSeparator;
    const qsizetype comma = result.indexOf(QLatin1Char(','));
    if (comma >= 0)
        result[comma] = decimalSeparator;
    return result;
}

long double TextToExtended(const QString &texte, QChar decimalSeparator)
{
    const ScannedNumber scanned = Scan(texte, decimalSeparator);
    if (!scanned.valid)
        throw ProgramError::notAFloat(texte);
    long double value = 0;
    const char *first = scanned.ascii.data();
    const char *last = first + scanned.ascii.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars reports overflow and underflow with the same error and leaves value unchanged.
    // The magnitude tells them apart: "1e-5000" becomes a zero that keeps its sign, while "1e5000"
    // falls through to the exception.
    if (error == std::errc::result_out_of_range && scanned.magnitude < 0)
        return scanned.ascii.front() == '-' ? -0.0L : 0.0L;
    if (error != std::errc() || end != last || !std::isfinite(value))
        throw ProgramError::notAFloat(texte);
    return value;
}

long double CoordinateToExtended(const QString &texte, QChar decimalSeparator)
{
    // An exception raised here carries the text after the replacement, not as it was typed.
    return TextToExtended(NormaliseDecimale(texte, decimalSeparator), decimalSeparator);
}

QString FormatGeneral(long double value, QChar decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Catches negative zero as well, which is therefore written without a sign.
    if (value == 0)
        return QStringLiteral("0");

    // d.dddddddddddddde[+-]x: the 15 significant digits, correctly rounded.
    char buffer[64];
    // The precision counts digits after the point, hence one less than 15. The sign is left out
    // here and added below.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    // Drops the point: 1234.5 arrives as "1.23450000000000e+03" and becomes "12345" with exponent
    // 3 once the zeros are trimmed.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out = value < 0 ? QStringLiteral("-") : QString();
    const QString d = QString::fromLatin1(digits);
    // The exponent is the one after rounding, so 999999999999999.9 becomes "1E15" rather than a
    // 16-digit number.
    if (exponent < SmallestFixedExponent || exponent > LargestFixedExponent) {
        out += d.left(1);
        if (d.size() > 1)
            out += decimalSeparator + d.mid(1);
        return out + QLatin1Char('E') + QString::number(exponent);
    }
    // For 0.0025 the exponent is -3, so two zeros go between the separator and "25".
    if (exponent < 0)
        return out + QLatin1Char('0') + decimalSeparator +
               QString(-exponent - 1, QLatin1Char('0')) + d;
    // 1234.5 has 3 + 1 = 4 integer digits and is split after "1234"; 1200 has only the digits "12"
    // and is filled up with two zeros.
    const qsizetype integerDigits = exponent + 1;
    if (d.size() <= integerDigits)
        return out + d + QString(integerDigits - d.size(), QLatin1Char('0'));
    return out + d.left(integerDigits) + decimalSeparator + d.mid(integerDigits);
}

qint32 TextToInteger(const QString &texte)
{
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && texte.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (texte.at(i) == QLatin1Char('+') || texte.at(i) == QLatin1Char('-'))) {
        negative = texte.at(i) == QLatin1Char('-');
        ++i;
    }
    // Refuses an empty text, one of spaces only and a sign without digits. Unlike in Scan(),
    // trailing spaces are refused too, by the digit check below.
    if (i == n)
        throw ProgramError::notAnInteger(texte);
    long long value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(texte.at(i)))
            throw ProgramError::notAnInteger(texte);
        value = value * 10 + (texte.at(i).unicode() - '0');
        // Allows 2147483648, one above the largest qint32, because "-2147483648" is valid.
        // Checking after each digit also keeps value itself from overflowing on long input.
        if (value > static_cast<long long>(std::numeric_limits<qint32>::max()) + 1)
            throw ProgramError::notAnInteger(texte);
    }
    if (negative)
        value = -value;
    // Only now is the sign known to be applied, so a positive 2147483648 is refused here.
    if (value > std::numeric_limits<qint32>::max())
        throw ProgramError::notAnInteger(texte);
    return static_cast<qint32>(value);
}
