// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations a backup and a restore make, behind one interface so
// that tests can fail any of them (a full disk, a rename refused).
#include <QIODevice>
#include <QString>

#include <memory>

// A file written whole: nothing appears at its path until commit() succeeds,
// and a file dropped before that leaves what was there untouched.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual QIODevice &device() = 0;
    // Flushes to the disk and puts the file in place.
    virtual bool commit() = 0;
    virtual QString errorString() const = 0;
};

class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Null when the file cannot be opened; error says why.
    virtual std::unique_ptr<QIODevice> openForReading(const QString &path, QString &error);
    virtual std::unique_ptr<OutputFile> createFile(const QString &path, QString &error);
    // Replaces to when it exists; both on one file system.
    virtual bool rename(const QString &from, const QString &to, QString &error);
    virtual bool remove(const QString &path);
    virtual bool exists(const QString &path) const;
};
