// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations a backup and a restore make, on fileio's steps (so
// tests fail any of them through its one hook: a full disk, a rename refused).
#include "files/streamfile.h"

#include <QIODevice>
#include <QString>

#include <memory>

class FileLayer {
public:
    // Null when the path is not a regular file that can be opened; error says why.
    std::unique_ptr<QIODevice> openForReading(const QString &path, QString &error);
    // A file written whole: nothing appears at its path until commit()
    // succeeds, and one dropped before that leaves what was there untouched.
    std::unique_ptr<StreamFile> createFile(const QString &path, QString &error);
    // Replaces to when it exists; both on one file system.
    bool rename(const QString &from, const QString &to, QString &error);
    bool remove(const QString &path);
    bool exists(const QString &path) const;
    // Syncs the folder, so that renames in it last.
    bool syncFolder(const QString &folder, QString &error);
};

// The text for an errno code from fileio (its own codes included).
QString fileErrorText(int code);

enum class ReadResult;
// Why the file at path was not read, for a message: the path, then the
// reason (error is the errno code of a failed read).
QString readProblemText(const QString &path, ReadResult result, int error);
