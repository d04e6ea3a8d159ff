#pragma once

#include <QString>
#include <QStringList>

// Reads an initialisation file ("[Section]" lines, then "key=value" lines) the way the
// usual profile-string reader does:
// - section and key names match regardless of letter case; the first section and the
//   first key of a name win;
// - the value is the rest of the line after the first "=", without surrounding blanks and
//   without one pair of enclosing quotes ("..." or '...'), at most 2047 characters;
// - a key present with nothing after "=" gives "", not the default;
// - lines that are neither a section nor a key=value line are ignored, and so are
//   key lines before any section;
// - a missing or unreadable file reads as an empty one.
class ProfileReader
{
public:
    static constexpr qsizetype MaxValueLength = 2047;

    explicit ProfileReader(const QString &fullPath);
    // For a text already in hand (its lines).
    explicit ProfileReader(const QStringList &lines);

    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;

private:
    QStringList m_lines;
};
