/*
 * Builds errors by inserting the caller's path or text into a fixed French message; they are
 * returned, not thrown, so the caller has to throw them.
 */
#include "platform/ProgramError.h"

ProgramError ProgramError::cannotOpenFile(const QString &fullPath)
{
    return ProgramError(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(fullPath));
}

ProgramError ProgramError::notAFloat(const QString &text)
{
    return ProgramError(
        QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text));
}

ProgramError ProgramError::notAnInteger(const QString &text)
{
    return ProgramError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
}
