/*
 * Looks up one value at a time in an initialisation file held as a list of lines. The constructor
 * loads the lines once; each ReadString call then scans them from the top, keeps no state between
 * calls, and stops at the first match or at the header that ends the wanted section. A change to
 * the file is therefore seen only by a new reader.
 */
#include "settings/ProfileReader.h"

#include "platform/ProgramError.h"
#include "platform/TextFile.h"

namespace {

// Blanks around names and values: spaces and tabs.
QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// "[Name]" gives Name; anything else is no section line.
bool SectionName(const QString &trimmed, QString &name)
{
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    // Text after the "]" is ignored. For "[ Systeme ]" the bracket is at 10, so the 9 characters
    // between are taken and trimmed to "Systeme".
    name = TrimBlanks(trimmed.mid(1, close - 1));
    return true;
}

QString StripQuotes(const QString &value)
{
    // A lone quote is both first and last character; the length test leaves it as it is.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

QStringList ReadOrEmpty(const QString &fullPath)
{
    try {
        return TextFile::ReadLines(fullPath);
    } catch (const ProgramError &) {
        return {};
    }
}

} // namespace

ProfileReader::ProfileReader(const QString &fullPath) : m_lines(ReadOrEmpty(fullPath)) {}

ProfileReader::ProfileReader(const QStringList &lines) : m_lines(lines) {}

QString ProfileReader::ReadString(const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    bool inSection = false;
    bool sectionSeen = false;
    for (const QString &line : m_lines) {
        const QString trimmed = TrimBlanks(line);
        QString name;
        if (SectionName(trimmed, name)) {
            // The first section of that name is the one read.
            if (inSection)
                break;
            inSection = !sectionSeen && name.compare(section, Qt::CaseInsensitive) == 0;
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // The whole text before "=" must match, so ";Latitude=1" does not answer for "Latitude".
        if (TrimBlanks(trimmed.left(equals)).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // Blanks go before quotes, so blanks inside the quotes are kept.
        return StripQuotes(TrimBlanks(trimmed.mid(equals + 1))).left(MaxValueLength);
    }
    return defaultValue;
}
