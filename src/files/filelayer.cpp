// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filelayer.h"

#include "files/fileio.h"
#include "files/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

// Puts the fileio functions behind Qt types: paths are encoded to the local file name form, and
// error codes become text for the user. Functions with an error argument fill it only on failure,
// through this function or from the file object's own message. NotRegularFile is tested first
// because it is not an errno value, so strerror has no text for it.
QString fileErrorText(int code)
{
    if (code == fileio::NotRegularFile)
        return QCoreApplication::translate("FileLayer", "it is not a regular file");
    return QString::fromLocal8Bit(std::strerror(code));
}

QString readProblemText(const QString &path, ReadResult result, int error)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (result) {
    case ReadResult::Ok: break;
    // The caller's code is replaced, so the text always gives the missing file as the reason.
    case ReadResult::Missing: error = ENOENT; break;
    case ReadResult::NotRegular:
        return QCoreApplication::translate("FileLayer", "%1 is not a regular file (a folder, a pipe or a device)")
            .arg(shown);
    case ReadResult::TooLarge:
        return QCoreApplication::translate("FileLayer", "%1 is larger than a file of its kind can be").arg(shown);
    case ReadResult::Failed: break;
    }
    // Both values go into one arg call, so a path that itself contains %2 is not filled in by
    // mistake.
    return QCoreApplication::translate("FileLayer", "%1 cannot be read: %2").arg(shown, fileErrorText(error));
}

std::unique_ptr<QIODevice> FileLayer::openForReading(const QString &path, QString &error)
{
    int fd = -1;
    if (const int r = fileio::openRead(QFile::encodeName(path).constData(), fd)) {
        error = fileErrorText(r);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    // AutoCloseHandle hands the descriptor to the QFile, which closes it when destroyed. If the
    // open fails, it is still this function's to close.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file->errorString();
        fileio::closeFile(fd);
        return nullptr;
    }
    return file;
}

std::unique_ptr<StreamFile> FileLayer::createFile(const QString &path, QString &error)
{
    auto file = std::make_unique<StreamFile>();
    if (!file->openReplacing(path)) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

bool FileLayer::rename(const QString &from, const QString &to, QString &error)
{
    if (const int r = fileio::renameOver(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())) {
        error = fileErrorText(r);
        return false;
    }
    return true;
}

bool FileLayer::remove(const QString &path)
{
    return fileio::removeFile(QFile::encodeName(path).constData()) == 0;
}

bool FileLayer::exists(const QString &path) const
{
    // Any answer but -1 counts, so a folder exists here too. Links are followed, so a dangling
    // link does not, unlike in fileio::exists.
    return fileio::pathIsRegular(QFile::encodeName(path).constData()) >= 0;
}

bool FileLayer::syncFolder(const QString &folder, QString &error)
{
    if (const int r = fileio::syncFolder(QFile::encodeName(folder).constData())) {
        error = fileErrorText(r);
        return false;
    }
    return true;
}
