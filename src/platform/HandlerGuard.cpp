/*
 * Turns a ProgramError thrown by a handler into a modal error box, with the title and text shaped
 * by the two string helpers.
 */
#include "platform/HandlerGuard.h"

#include "platform/ProgramError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace HandlerGuard {

QString ProgramTitle(const QString &executableFileName)
{
    // "MYPROG.v2.exe" becomes "MYPROG" here, then "Myprog" below.
    QString title = executableFileName.section(QLatin1Char('.'), 0, 0);
    if (title.size() > 1)
        title = title.left(1) + title.mid(1).toLower();
    return title;
}

QString BoxText(const QString &message)
{
    // The test compares character codes: a message ending in a letter or "?" gains a period, one
    // ending in "!" or ")" does not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowError(QWidget *parent, const QString &message)
{
    const QString title =
        ProgramTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QMessageBox box(QMessageBox::Critical, title, BoxText(message), QMessageBox::Ok, parent);
    box.exec();
}

void RunHandler(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const ProgramError &error) {
        ShowError(parent, error.message());
    }
}

} // namespace HandlerGuard
