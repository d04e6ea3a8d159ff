/*
 * Turns a file's bytes into lines of text: ReadLines() loads the whole file, Decode() picks the
 * encoding from the bytes alone, and SplitLines() cuts the result.
 */
#include "platform/TextFile.h"

#include "platform/ProgramError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace TextFile {

namespace {

bool HasNonAscii(const QByteArray &bytes)
{
    // Where char is signed, a byte such as 0xE9 is negative, so without the cast it would never
    // reach 0x80.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

bool IsValidUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error. The conversion to QString
    // runs the decoder, so hasError() must come after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

QString Decode(QByteArray bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);

    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Mark))
        return QString::fromUtf8(bytes.mid(utf8Mark.size()));
    if (HasNonAscii(bytes) && IsValidUtf8(bytes))
        return QString::fromUtf8(bytes);

    QStringDecoder windows1252("windows-1252");
    return windows1252(bytes);
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is one line end: "a\r\n\r\nb" gives "a", "" and "b".
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QStringList ReadLines(const QString &fullPath)
{
    QFile file(fullPath);
    // A directory opens on Linux but holds no text: it is a file that cannot be opened.
    if (QFileInfo(fullPath).isDir() || !file.open(QIODevice::ReadOnly))
        throw ProgramError::cannotOpenFile(fullPath);
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading fails, so only error() reveals an incomplete
    // text.
    if (file.error() != QFileDevice::NoError)
        throw ProgramError::cannotOpenFile(fullPath);
    return SplitLines(Decode(bytes));
}

} // namespace TextFile
