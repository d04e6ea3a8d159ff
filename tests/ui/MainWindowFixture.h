#pragma once

#include "app/FormMain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// A program folder of the test's own: a prefix data file and a settings file, written in
// the given bytes (or left out), and the main window created on it.
struct ProgramFolder
{
    QTemporaryDir dir;

    void write(const char *name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    void remove(const char *name) { QFile::remove(dir.filePath(QString::fromLatin1(name))); }
    QString path() const { return dir.path(); }
};

// Answers every error box that comes up, keeping its texts; the handler that raised the
// error then goes on as after the user's OK.
class ErrorBoxes : public QObject
{
public:
    ErrorBoxes()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->text());
            titles.append(box->windowTitle());
            icons.append(box->icon());
            box->accept();
        });
        m_timer.start();
    }
    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
};

// A stand-in for a secondary window: counts its openings and closes itself at once.
class CountingDialog : public QDialog
{
public:
    explicit CountingDialog(QWidget *parent) : QDialog(parent) {}
    int openings = 0;
    int exec() override
    {
        ++openings;
        QTimer::singleShot(0, this, [this] { reject(); });
        return QDialog::exec();
    }
};
