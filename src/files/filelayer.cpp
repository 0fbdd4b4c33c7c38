// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filelayer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

class SavedFile : public OutputFile {
public:
    explicit SavedFile(const QString &path) : m_file(path) { m_file.setDirectWriteFallback(false); }
    bool open() { return m_file.open(QIODevice::WriteOnly); }
    QIODevice &device() override { return m_file; }
    bool commit() override { return m_file.commit(); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
};

} // namespace

std::unique_ptr<QIODevice> FileLayer::openForReading(const QString &path, QString &error)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

std::unique_ptr<OutputFile> FileLayer::createFile(const QString &path, QString &error)
{
    auto file = std::make_unique<SavedFile>(path);
    if (!file->open()) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

bool FileLayer::rename(const QString &from, const QString &to, QString &error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool FileLayer::remove(const QString &path)
{
    return QFile::remove(path);
}

bool FileLayer::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}
