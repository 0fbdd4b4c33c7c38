// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"

#include "files/fileio.h"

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
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        target = info.symLinkTarget();
        if (!QFileInfo(target).isAbsolute())
            target = info.absolutePath() + QLatin1Char('/') + target;
    }
    struct stat st;
    const bool existed = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode))
        return {EISDIR, true};
    // A device or pipe under the name is never replaced (nor written).
    if (existed && !S_ISREG(st.st_mode))
        return {EINVAL, true};
    const QString folder = QFileInfo(target).absolutePath();
    const QString temp = fileio::tempFileName(folder, QStringLiteral(".tmp"));
    const QByteArray nativeTemp = QFile::encodeName(temp);
    int fd = -1;
    int r = fileio::openRw(nativeTemp.constData(), true, fd);
    if (r != 0)
        return {r, true};
    r = fileio::pwriteAll(fd, bytes.constData(), size_t(bytes.size()), 0);
    if (r == 0)
        r = fileio::syncFile(fd);
    if (r == 0 && existed && ::fchmod(fd, st.st_mode & 07777) != 0)
        r = errno;
    ::close(fd);
    if (r == 0)
        r = fileio::renameOver(nativeTemp.constData(), QFile::encodeName(target).constData());
    if (r != 0) {
        ::unlink(nativeTemp.constData());
        return {r, false};
    }
    r = fileio::syncFolder(QFile::encodeName(folder).constData());
    return {r, false};
}

ReadResult readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    bytes.clear();
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::NotRegular;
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
        if (r < 0) {
            ::close(fd);
            return ReadResult::Failed;
        }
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
