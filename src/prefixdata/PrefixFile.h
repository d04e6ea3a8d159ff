#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The prefix data file `lcxRA.txt`, beside the executable: one prefix a line, read once
// when the main window is created, kept in the window's `PrefixLines` in prefix order.
namespace PrefixFile {

inline constexpr char FileName[] = "lcxRA.txt";

// The full path of the data file in a directory.
QString PathIn(const QString &directory);

// Reads every line of the data file in `directory`, in file order: empty lines and
// duplicates included. Throws ProgramError("Impossible d'ouvrir le fichier <full path>").
QStringList Read(const QString &directory);

// Orders lines by prefix (LinePrefix), without regard to case under the locale's
// collation. Lines with equal prefixes keep their file order. Returns the list items of
// the ordered lines (ListItems of the result).
QStringList SortByPrefix(QStringList &lines, const QLocale &locale = QLocale::system());

// The items of the prefix list: item i is the prefix of line i.
QStringList ListItems(const QStringList &lines);

} // namespace PrefixFile
