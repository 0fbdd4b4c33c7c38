// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Writes straight to a POSIX file descriptor behind the QIODevice interface, keeping errno and its
// text for the caller. openTruncated comes first, writeData does the work, and closeChecked
// reports a failing close, which close() and the destructor drop.
ExportFile::~ExportFile()
{
    close();
}

bool ExportFile::openTruncated(const QString &path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_errno = errno;
        setErrorString(QString::fromLocal8Bit(std::strerror(m_errno)));
        return false;
    }
    m_fd = fd;
    m_errno = 0;
    // Unbuffered, so a write error surfaces in the call that caused it.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ExportFile::closeChecked()
{
    bool ok = true;
    if (m_fd >= 0) {
        if (::close(m_fd) != 0) {
            m_errno = errno;
            setErrorString(QString::fromLocal8Bit(std::strerror(m_errno)));
            ok = false;
        }
        // Cleared even when close failed, so the descriptor is never closed twice.
        m_fd = -1;
    }
    if (isOpen())
        QIODevice::close();
    return ok;
}

void ExportFile::close()
{
    closeChecked();
}

qint64 ExportFile::readData(char *, qint64)
{
    return -1;
}

qint64 ExportFile::writeData(const char *data, qint64 size)
{
    qint64 done = 0;
    // write may take only part: after 3000 of 8192 bytes the next round starts at data + 3000.
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_errno = errno;
            setErrorString(QString::fromLocal8Bit(std::strerror(m_errno)));
            return -1;
        }
        if (n == 0) { // a device that takes nothing would loop for ever
            m_errno = ENOSPC;
            setErrorString(QString::fromLocal8Bit(std::strerror(m_errno)));
            return -1;
        }
        done += n;
    }
    return done;
}
