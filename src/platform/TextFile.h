#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files (the prefix data file, the settings file) are 8-bit texts in
// the Windows-1252 code page, or UTF-8 as Linux editors save them.
namespace TextFile {

// Decodes a file's bytes. A NUL byte ends the text. A text that starts with the UTF-8
// byte-order mark, or that holds non-ASCII bytes and is valid UTF-8 throughout, is UTF-8
// (the mark is dropped); any other text is Windows-1252.
QString Decode(QByteArray bytes);

// Splits a text into lines at CR LF, LF or CR. A last line without an end counts as a
// line; a line end at the very end of the text does not start another line.
QStringList SplitLines(const QString &text);

// Reads a whole file, decoded and split. Throws ProgramError("Impossible d'ouvrir le
// fichier ...") with the path as given when the file cannot be opened for reading.
QStringList ReadLines(const QString &fullPath);

} // namespace TextFile
