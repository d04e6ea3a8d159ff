/*
 * Cuts fields out of a text, with one shared search that reports an empty separator or text as not
 * found.
 */
#include "prefixdata/FonctionsChaine.h"

namespace {

// Index (from 0) of the separator's first occurrence, or -1.
qsizetype Find(const QString &separateur, const QString &texte)
{
    if (separateur.isEmpty() || texte.isEmpty())
        return -1;
    return texte.indexOf(separateur, 0, Qt::CaseSensitive);
}

} // namespace

QString AvantSeparateur(const QString &separateur, const QString &texte)
{
    const qsizetype at = Find(separateur, texte);
    return at < 0 ? QString() : texte.left(at);
}

QString ApresSeparateur(const QString &separateur, const QString &texte)
{
    const qsizetype at = Find(separateur, texte);
    return at < 0 ? QString() : texte.mid(at + separateur.size());
}

QString ExtraitChamp(const QString &separateur, const QString &texte, qint32 numero)
{
    // The added separator closes the last field like the others. For "a;b" and field 1, "a;b;"
    // loses "a;" and "b" is returned; for field 2 nothing is left to search, which gives "".
    QString work = texte + separateur;
    for (qint32 i = 0; i < numero; ++i) {
        const qsizetype at = Find(separateur, work);
        if (at < 0)
            return QString();
        work.remove(0, at + separateur.size());
    }
    const qsizetype at = Find(separateur, work);
    return at < 0 ? QString() : work.left(at);
}
