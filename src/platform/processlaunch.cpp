// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processlaunch.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
LaunchResult failure(int err)
{
    return {err, QString::fromLocal8Bit(std::strerror(err))};
}

// errno for a program file that cannot be run, 0 when it can.
int checkProgram(const QString &program)
{
    const QByteArray path = QFile::encodeName(program);
    struct stat st { };
    if (::stat(path.constData(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EACCES; // what execve says of a folder
    if (::access(path.constData(), X_OK) != 0)
        return errno;
    return 0;
}
} // namespace

LaunchResult launchDetached(const QString &commandLine)
{
    // A path picked with Browse may hold blanks: a file of that name runs as is.
    QStringList args;
    QString program;
    if (QFileInfo(commandLine).isFile()) {
        program = QFileInfo(commandLine).absoluteFilePath();
    } else {
        args = QProcess::splitCommand(commandLine);
        if (args.isEmpty() || args.first().isEmpty())
            return failure(ENOENT);
        program = args.takeFirst();
    }
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            return failure(ENOENT);
        program = found;
    }
    if (const int err = checkProgram(program))
        return failure(err);

    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return failure(ENOEXEC); // the file exists and is executable, yet exec refused it
    return {};
}
