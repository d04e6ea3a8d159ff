#include "prefixdata/PrefixFile.h"

#include "platform/TextFile.h"
#include "prefixdata/PrefixRecord.h"

#include <QCollator>
#include <QDir>

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace PrefixFile {

QString PathIn(const QString &directory)
{
    return QDir(directory).filePath(QString::fromLatin1(FileName));
}

QStringList Read(const QString &directory) { return TextFile::ReadLines(PathIn(directory)); }

namespace {

// An ICU collator set as QCollator sets one for a case-insensitive comparison under a
// locale: the program's order is the locale's, and the same as QCollator's.
class CaseInsensitiveCollator
{
public:
    explicit CaseInsensitiveCollator(const QLocale &locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open(locale.bcp47Name().toLatin1().constData(), &status);
        if (U_FAILURE(status)) {
            m_collator = nullptr;
            return;
        }
        ucol_setAttribute(m_collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(m_collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        ucol_setAttribute(m_collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    }
    ~CaseInsensitiveCollator()
    {
        if (m_collator)
            ucol_close(m_collator);
    }
    CaseInsensitiveCollator(const CaseInsensitiveCollator &) = delete;
    CaseInsensitiveCollator &operator=(const CaseInsensitiveCollator &) = delete;

    bool isValid() const { return m_collator != nullptr; }

    // Appends the sort key of a text (without its terminating zero byte) to `keys`.
    void AppendSortKey(const QString &text, std::string &keys) const
    {
        constexpr int32_t Room = 64; // bytes; longer keys are asked for again
        const auto *chars = reinterpret_cast<const UChar *>(text.utf16());
        const std::size_t at = keys.size();
        keys.resize(at + Room);
        int32_t length = ucol_getSortKey(m_collator, chars, int32_t(text.size()),
                                         reinterpret_cast<uint8_t *>(keys.data() + at), Room);
        if (length > Room) {
            keys.resize(at + length);
            length = ucol_getSortKey(m_collator, chars, int32_t(text.size()),
                                     reinterpret_cast<uint8_t *>(keys.data() + at), length);
        }
        keys.resize(at + std::max<int32_t>(length - 1, 0));
    }

private:
    UCollator *m_collator = nullptr;
};

// The C locale collates by character code, case ignored, as QCollator does there: the
// key is the case-folded prefix's UTF-16 code units, high byte first.
void AppendCharacterCodeKey(const QString &prefix, std::string &keys)
{
    for (QChar c : prefix.toCaseFolded()) {
        keys += char(c.unicode() >> 8);
        keys += char(c.unicode() & 0xFF);
    }
}

// Puts the lines in the order of `order` (indices into lines).
template <typename Indices> void Reorder(QStringList &lines, const Indices &order)
{
    QStringList sorted;
    sorted.reserve(lines.size());
    for (auto index : order)
        sorted.append(std::move(lines[index]));
    lines.swap(sorted);
}

// The prefixes of the lines in file order, taken while the lines are read in that order
// (taking them after the sort would visit the lines in a scattered order).
QStringList Prefixes(const QStringList &lines) { return ListItems(lines); }

// A line in the sort: the first 8 bytes of its key packed for a quick comparison
// (zero-padded, which orders a key before its continuations), where its key lies in the
// contiguous store, and its place in the file.
struct SortEntry
{
    quint64 head;
    quint32 keyOffset;
    quint32 keyLength;
    quint32 index;
};

quint64 KeyHead(const char *key, quint32 length)
{
    quint64 head = 0;
    for (quint32 i = 0; i < 8; ++i)
        head = head << 8 | (i < length ? static_cast<unsigned char>(key[i]) : 0u);
    return head;
}

// Orders the lines by byte keys of their prefixes, made by appendKey(prefix, store). One
// key per line, side by side in one store, then byte comparisons: a hundred thousand lines
// sort in a few tens of milliseconds, where a collator call per comparison takes seconds.
// Lines with equal keys keep their file order.
template <typename AppendKey> QStringList SortByKeys(QStringList &lines, AppendKey appendKey)
{
    QStringList prefixes = Prefixes(lines);
    std::string keys;
    keys.reserve(std::size_t(lines.size()) * 16);
    std::vector<SortEntry> entries(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::size_t offset = keys.size();
        appendKey(prefixes.at(i), keys);
        entries[i] = {0, quint32(offset), quint32(keys.size() - offset), quint32(i)};
    }
    for (SortEntry &entry : entries)
        entry.head = KeyHead(keys.data() + entry.keyOffset, entry.keyLength);
    std::sort(entries.begin(), entries.end(), [&keys](const SortEntry &a, const SortEntry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int order = std::memcmp(keys.data() + a.keyOffset, keys.data() + b.keyOffset,
                                      std::min(a.keyLength, b.keyLength));
        if (order != 0)
            return order < 0;
        return a.keyLength != b.keyLength ? a.keyLength < b.keyLength : a.index < b.index;
    });
    std::vector<quint32> order;
    order.reserve(entries.size());
    for (const SortEntry &entry : entries)
        order.push_back(entry.index);
    Reorder(lines, order);
    Reorder(prefixes, order);
    return prefixes;
}

// Where ICU cannot open a collator for the locale, or for more lines than the key store
// can count: QCollator's own sort keys.
QStringList SortWithQCollator(QStringList &lines, const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList prefixes = Prefixes(lines);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    for (const QString &prefix : prefixes)
        keys.push_back(collator.sortKey(prefix));
    std::vector<qsizetype> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    Reorder(lines, order);
    Reorder(prefixes, order);
    return prefixes;
}

} // namespace

QStringList SortByPrefix(QStringList &lines, const QLocale &locale)
{
    // The key store counts in 32 bits: 4 GB of keys, far beyond any data file.
    if (lines.size() > qsizetype(std::numeric_limits<quint32>::max() / 64))
        return SortWithQCollator(lines, locale);
    if (locale.language() == QLocale::C)
        return SortByKeys(lines, AppendCharacterCodeKey);
    const CaseInsensitiveCollator collator(locale);
    if (!collator.isValid())
        return SortWithQCollator(lines, locale);
    return SortByKeys(lines, [&collator](const QString &prefix, std::string &keys) {
        collator.AppendSortKey(prefix, keys);
    });
}

QStringList ListItems(const QStringList &lines)
{
    QStringList items;
    items.reserve(lines.size());
    for (const QString &line : lines)
        items.append(LinePrefix(line));
    return items;
}

} // namespace PrefixFile
