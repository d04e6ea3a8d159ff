#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The program's number texts. A latitude or longitude text may use "." or "," as its
// decimal mark; before it is converted, NormaliseDecimale puts the user's decimal
// separator in their place. Numbers are shown in the general number format.
// The decimal separator is that of the user's regional settings, passed in by the caller.

// The decimal separator of a locale (by default the user's).
QChar DecimalSeparator(const QLocale &locale = QLocale::system());

// Replaces the first "." of the text, then its first ",", by the decimal separator.
QString NormaliseDecimale(const QString &texte, QChar decimalSeparator);

// Converts a number text into an extended float. Accepted, and nothing else: spaces,
// an optional "+" or "-", digits with at most one decimal separator (at least one digit),
// an optional exponent ("E" or "e", an optional sign, digits), spaces. A value too large
// for the extended type is an error; one too small becomes 0.
// Throws ProgramError("'<text>' n'est pas une valeur en virgule flottante correcte").
long double TextToExtended(const QString &texte, QChar decimalSeparator);

// A latitude or longitude text as the program reads one: NormaliseDecimale, then
// TextToExtended (whose error names the normalised text).
long double CoordinateToExtended(const QString &texte, QChar decimalSeparator);

// The general number format: at most 15 significant digits, rounded to nearest, shortest
// form, no thousands separators; scientific form ("5E-5", "1,5E20") when the decimal
// exponent is 15 or more (an integer part of more than 15 digits) or the magnitude is
// below 0.0001. Zero is "0".
QString FormatGeneral(long double value, QChar decimalSeparator);

// Reads a whole-number text (optional leading spaces and sign, decimal digits, 32-bit).
// Throws ProgramError("'<text>' n'est pas une valeur entière correcte").
qint32 TextToInteger(const QString &texte);
