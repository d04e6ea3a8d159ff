#pragma once

#include <QStringList>

// The rows of the country list: the countries and territories in alphabetical groups, each
// with the call-sign prefixes used there.
//
// A group is a header row, the letter and ">" padded with blanks to the row width; then
// one data row per country, the name, dots and the prefix text, which ends at the last
// column so that the prefixes form a right-aligned column in a fixed-pitch font; then an
// empty row, except after the last group.
namespace CountryList {

// Characters in a header or data row.
inline constexpr int RowWidth = 45;

QStringList Rows();

} // namespace CountryList
