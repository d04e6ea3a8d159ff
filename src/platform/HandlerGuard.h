#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// Every event handler of every window runs through RunHandler: an error raised inside
// ends the handler, the error box is shown, and the event loop goes on. Exceptions never
// cross Qt's own frames.
namespace HandlerGuard {

// The caption of the error box: the executable's file name up to its first ".",
// every letter after the first one in lower case.
QString ProgramTitle(const QString &executableFileName);

// The text of the error box: the message, with a "." added when its last character
// comes after "." in character order.
QString BoxText(const QString &message);

// Shows the error box (stop icon, OK) for a message, over the given window.
void ShowError(QWidget *parent, const QString &message);

// Runs a handler; a ProgramError it raises is shown in the error box.
void RunHandler(QWidget *parent, const std::function<void()> &handler);

} // namespace HandlerGuard
