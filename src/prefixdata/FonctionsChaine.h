#pragma once

#include <QString>

// Taking a text apart at a separator. The separator comes first, the text second; the
// search finds the separator's first occurrence from the left, case-sensitively. An empty
// separator is never found, and nothing is found in an empty text. No function fails.

// The text before the first separator; "" when the separator is not found.
QString AvantSeparateur(const QString &separateur, const QString &texte);

// The text after the first separator, to the end; "" when the separator is not found.
QString ApresSeparateur(const QString &separateur, const QString &texte);

// Field number `numero` (from 0) of the text split at the separator; "" when there is no
// such field. A negative number gives field 0. The search runs over the text with one
// separator added at its end, which also matters for separators of several characters.
QString ExtraitChamp(const QString &separateur, const QString &texte, qint32 numero);
