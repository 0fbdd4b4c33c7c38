// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"

#include "files/fileio.h"
#include "files/streamfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

QString tempFileName(const QString &folder, const QString &extension)
{
    QRandomGenerator *rng = QRandomGenerator::global();
    return tempFileName(folder, extension, [rng] { return rng->generateDouble(); });
}

QString tempFileName(const QString &folder, const QString &extension, const std::function<double()> &random)
{
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QString ext = extension;
    if (!ext.isEmpty() && !ext.startsWith(QLatin1Char('.')))
        ext.prepend(QLatin1Char('.'));
    for (;;) {
        QString name;
        name.reserve(8);
        for (int i = 0; i < 4; ++i)
            name += QChar(char16_t(97 + int(26 * random())));
        for (int i = 0; i < 4; ++i)
            name += QChar(char16_t(48 + int(10 * random())));
        const QString candidate = dir + name + ext;
        if (!fileio::exists(QFile::encodeName(candidate).constData()))
            return candidate;
    }
}

} // namespace fileio

ReplaceResult replaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    StreamFile out;
    if (!out.openReplacing(path))
        return {out.lastErrno(), true};
    if (out.write(bytes) != bytes.size() || !out.commit())
        return {out.lastErrno() != 0 ? out.lastErrno() : EIO, false};
    return {};
}

int createEmptyFile(const QString &path)
{
    int fd = -1;
    if (const int r = fileio::createNew(QFile::encodeName(path).constData(), 0666, fd))
        return r;
    return fileio::closeFile(fd);
}

// What a refused open of a file to read means to its reader; errno keeps
// the reason.
static ReadResult openFailure(int code)
{
    errno = code;
    return code == ENOENT                                                   ? ReadResult::Missing
        : code == fileio::NotRegularFile || code == ENXIO || code == ENODEV ? ReadResult::NotRegular
                                                                            : ReadResult::Failed;
}

ReadResult readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    bytes.clear();
    int fd = -1;
    if (const int r = fileio::openRead(QFile::encodeName(path).constData(), fd))
        return openFailure(r);
    const auto failed = [fd] {
        const int code = errno;
        ::close(fd);
        errno = code;
        return ReadResult::Failed;
    };
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return failed();
    // A size past the cap is refused unread (a sparse file costs no disk).
    if (st.st_size > maxBytes) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    // One byte past the cap tells a file that is too large, even one whose
    // size changes while it is read.
    QByteArray buf;
    qint64 got = 0;
    buf.resize(qMin<qint64>(qMax<qint64>(st.st_size, 0), maxBytes) + 1);
    for (;;) {
        if (got == buf.size()) {
            if (got > maxBytes)
                break;
            buf.resize(qMin<qint64>(buf.size() * 2, maxBytes + 1));
        }
        const ssize_t r = ::read(fd, buf.data() + got, size_t(buf.size() - got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return failed();
        if (r == 0)
            break;
        got += r;
    }
    ::close(fd);
    if (got > maxBytes)
        return ReadResult::TooLarge;
    buf.resize(got);
    bytes = buf;
    return ReadResult::Ok;
}

ReadResult checkRegularFile(const QString &path, qint64 maxBytes)
{
    int fd = -1;
    if (const int r = fileio::openRead(QFile::encodeName(path).constData(), fd))
        return openFailure(r);
    const off_t size = fileio::fileLength(fd);
    ::close(fd);
    return size > maxBytes ? ReadResult::TooLarge : ReadResult::Ok;
}
