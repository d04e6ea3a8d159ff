#include "prefixdata/PrefixFile.h"

#include "platform/TextFile.h"
#include "prefixdata/PrefixRecord.h"

#include <QCollator>
#include <QDir>

#include <algorithm>
#include <numeric>
#include <vector>

namespace PrefixFile {

QString PathIn(const QString &directory)
{
    return QDir(directory).filePath(QString::fromLatin1(FileName));
}

QStringList Read(const QString &directory) { return TextFile::ReadLines(PathIn(directory)); }

void SortByPrefix(QStringList &lines, const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One sort key per line, then byte comparisons: a hundred thousand lines sort in a
    // few tens of milliseconds, where a collator call per comparison takes seconds.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    for (const QString &line : lines)
        keys.push_back(collator.sortKey(LinePrefix(line)));

    std::vector<qsizetype> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });

    QStringList sorted;
    sorted.reserve(lines.size());
    for (qsizetype index : order)
        sorted.append(std::move(lines[index]));
    lines.swap(sorted);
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
