// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/streamfile.h"

#include "files/fileio.h"
#include "files/safefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a catalogue file is made with when there is none to keep.
constexpr unsigned NewFileMode = 0644;

} // namespace

QString writeTarget(const QString &path)
{
    // The limit on hops ends a ring of links, such as a to b to a, which never reaches a plain
    // name.
    QString target = path;
    // A link that leads nowhere yet still names where the file goes.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            return target;
        target = next;
    }
    return target;
}

int writableKind(const QString &path)
{
    struct stat st;
    // stat() follows links, so the kind is that of the file at their end. A failed look counts as
    // nothing there, and the open or create that follows reports the trouble.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : EINVAL;
}

StreamFile::~StreamFile()
{
    close();
}

bool StreamFile::fail(int code)
{
    // This code stays until the next open, so one failed write makes a later commit() refuse even
    // if further writes succeed.
    m_errno = code;
    setErrorString(QString::fromLocal8Bit(std::strerror(code)));
    return false;
}

bool StreamFile::openTruncated(const QString &path)
{
    // Also clears m_temp, and an empty m_temp is how commit() knows there is nothing to rename.
    close();
    m_errno = 0;
    if (const int kind = writableKind(path))
        return fail(kind);
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    int r = fileio::openWrite(name.constData(), fd);
    if (r == fileio::NotRegularFile) // it changed since the look above
        r = EINVAL;
    if (r == 0)
        r = fileio::truncateFile(fd, 0);
    if (r != 0) {
        // fd is not in m_fd yet, so drop() would not close it.
        if (fd >= 0)
            fileio::closeFile(fd);
        return fail(r);
    }
    m_fd = fd;
    m_pos = 0;
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool StreamFile::openReplacing(const QString &path)
{
    close();
    m_errno = 0;
    m_target = writeTarget(path);
    if (const int kind = writableKind(m_target))
        return fail(kind);
    struct stat st;
    // Overwrites m_mode, so setMode() has effect only when called after this.
    m_mode = ::stat(QFile::encodeName(m_target).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    const QString folder = QFileInfo(m_target).absolutePath();
    int r = EEXIST;
    for (int tries = 0; r == EEXIST && tries < 100; ++tries) {
        m_temp = fileio::tempFileName(folder, QStringLiteral(".tmp"));
        r = fileio::createNew(QFile::encodeName(m_temp).constData(), NewFileMode, m_fd);
    }
    if (r != 0) {
        // After EEXIST the name belongs to another file, which drop() would otherwise remove.
        m_temp.clear();
        return fail(r);
    }
    m_pos = 0;
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StreamFile::readData(char *, qint64)
{
    return -1;
}

qint64 StreamFile::writeData(const char *data, qint64 size)
{
    if (m_fd < 0)
        return -1;
    if (const int r = fileio::pwriteAll(m_fd, data, size_t(size), off_t(m_pos))) {
        fail(r);
        return -1;
    }
    m_pos += size;
    return size;
}

bool StreamFile::commit()
{
    if (m_fd < 0) {
        if (isOpen())
            QIODevice::close();
        return m_errno == 0;
    }
    // A file that missed a write is never put in place.
    int r = m_errno != 0 ? m_errno : fileio::syncFile(m_fd);
    // Done before the rename, so the file never stands at its target with the wrong mode.
    if (r == 0 && !m_temp.isEmpty() && m_mode >= 0 && ::fchmod(m_fd, mode_t(m_mode)) != 0)
        r = errno;
    const int closed = fileio::closeFile(m_fd);
    // Keeps drop() from closing the same descriptor twice.
    m_fd = -1;
    if (r == 0)
        r = closed;
    if (r == 0 && !m_temp.isEmpty()) {
        r = fileio::renameOver(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData());
        if (r == 0) {
            // The temporary name is gone now, so drop() must not try to remove it. If the folder
            // sync then fails, commit() returns false with the new file already in place.
            m_temp.clear();
            r = fileio::syncFolder(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData());
        }
    }
    // Removes the temporary file when a step up to the rename failed.
    drop();
    QIODevice::close();
    // fail() has to come after QIODevice::close(), which resets the error string.
    return r == 0 ? true : fail(r);
}

void StreamFile::drop()
{
    if (m_fd >= 0) {
        fileio::closeFile(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        fileio::removeFile(QFile::encodeName(m_temp).constData());
        m_temp.clear();
    }
}

void StreamFile::close()
{
    drop();
    if (isOpen())
        QIODevice::close();
}
