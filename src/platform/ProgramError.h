#pragma once

#include <QString>
#include <exception>

// An error raised by one of the program's operations (a file that cannot be opened,
// a text that is not a number). It ends the event handler that raised it; the handler
// guard shows its message in the error box and the event loop goes on.
class ProgramError : public std::exception
{
public:
    explicit ProgramError(QString message) : m_message(std::move(message)) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return "Locatrix program error"; }

    // The three messages of the run-time, %1 being the file or the offending text.
    static ProgramError cannotOpenFile(const QString &fullPath);
    static ProgramError notAFloat(const QString &text);
    static ProgramError notAnInteger(const QString &text);

private:
    QString m_message;
};
