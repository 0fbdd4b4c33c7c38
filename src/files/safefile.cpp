// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"

#include "files/fileio.h"
#include "files/streamfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fileio {

// Hands the process-wide generator to the overload below, which builds the name and looks for it
// on disk.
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

QString tempFilePattern()
{
    // Has to change together with the two loops in tempFileName(). It is not anchored here;
    // removeStaleScratch() does that.
    return QStringLiteral("[a-z]{4}[0-9]{4}\\.tmp");
}

} // namespace fileio

int removeStaleScratch(const QString &folder, const QString &pattern, const QStringList &keep)
{
    // Without the anchoring, a name that merely contains a match, such as "abcd1234.tmp.bak",
    // would be removed too.
    const QRegularExpression name(QRegularExpression::anchoredPattern(pattern));
    int removed = 0;
    const QDir dir(folder);
    // The listing is complete before the first removal, so deleting inside the loop does not
    // disturb it.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!name.match(entry).hasMatch())
            continue;
        const QString path = dir.filePath(entry);
        // Compared as text with the folder joined to the name, so keep has to spell the folder as
        // the caller passed it: a relative path to the same file does not protect it under an
        // absolute folder.
        if (keep.contains(path))
            continue;
        // Looked at again without following a link: a name swapped for a
        // link or another user's file since the listing is left alone.
        struct stat st;
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // A file that cannot be removed is only left out of the count, and the sweep goes on.
        if (fileio::removeFile(native.constData()) == 0)
            ++removed;
    }
    return removed;
}

ReplaceResult replaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    StreamFile out;
    // On this and the next return the destructor of out drops the temporary file.
    if (!out.openReplacing(path))
        return {out.lastErrno(), true};
    // commit() is tried only once every byte was taken. EIO stands in when no code was recorded,
    // because an error of 0 would read as success in ok().
    if (out.write(bytes) != bytes.size() || !out.commit())
        return {out.lastErrno() != 0 ? out.lastErrno() : EIO, false};
    return {};
}

QString damagedCopyName(const QString &path)
{
    QString copy = path + QStringLiteral(".damaged");
    // With ".damaged" and ".damaged-2" taken, i goes from 2 to 3 and ".damaged-3" is returned.
    for (int i = 2; fileio::exists(QFile::encodeName(copy).constData()); ++i)
        copy = path + QStringLiteral(".damaged-") + QString::number(i);
    return copy;
}

SetAsideResult keepDamagedCopy(int fd, const QString &path, unsigned mode)
{
    SetAsideResult result;
    int out = -1;
    // Starts as EEXIST so that the loop makes its first try; after that it means a lost race, and
    // any other result ends the tries. A hundred lost races report EEXIST itself.
    int r = EEXIST;
    // Another copy may take the free name between the look and the create.
    for (int tries = 0; r == EEXIST && tries < 100; ++tries) {
        result.copy = damagedCopyName(path);
        r = fileio::createNew(QFile::encodeName(result.copy).constData(), mode, out);
    }
    if (r != 0) {
        result.error = r;
        return result;
    }
    // The umask took bits from a mode the original has.
    if (::fchmod(out, mode_t(mode)) != 0)
        r = errno;
    std::vector<char> block(256 * 1024);
    // r keeps the first failure and stops the later steps. Offsets advance by what was read, so
    // short reads do no harm: 300 KiB goes as 256 KiB at 0 and 44 KiB at 262144, then a read of 0
    // ends the loop.
    for (off_t at = 0; r == 0;) {
        const ssize_t got = fileio::preadSome(fd, block.data(), block.size(), at);
        if (got < 0)
            r = int(-got);
        if (got <= 0)
            break;
        r = fileio::pwriteAll(out, block.data(), size_t(got), at);
        at += got;
    }
    if (r == 0)
        r = fileio::syncFile(out);
    // Closed after a failure too, or the descriptor would leak; its own code counts only when
    // nothing failed before it.
    const int closed = fileio::closeFile(out);
    if (r == 0)
        r = closed;
    if (r == 0)
        r = fileio::syncFolder(QFile::encodeName(QFileInfo(result.copy).absolutePath()).constData());
    if (r != 0) {
        fileio::removeFile(QFile::encodeName(result.copy).constData());
        result.error = r;
    }
    return result;
}

SetAsideResult keepDamagedCopy(const QString &path)
{
    int fd = -1;
    if (const int r = fileio::openRead(QFile::encodeName(path).constData(), fd))
        return {damagedCopyName(path), r};
    struct stat st;
    // The mask strips the file type bits, so 0100644 becomes 0644. When the mode cannot be read,
    // the copy is open to its owner alone.
    const unsigned mode = ::fstat(fd, &st) == 0 ? unsigned(st.st_mode & 07777) : 0600;
    const SetAsideResult result = keepDamagedCopy(fd, path, mode);
    ::close(fd);
    return result;
}

SetAsideResult moveDamagedAside(const QString &path)
{
    SetAsideResult result;
    int r = EEXIST;
    for (int tries = 0; r == EEXIST && tries < 100; ++tries) {
        result.copy = damagedCopyName(path);
        r = fileio::renameNoReplace(QFile::encodeName(path).constData(), QFile::encodeName(result.copy).constData());
    }
    // One folder is enough to sync, since the new name is the old path with a suffix. A failed
    // sync is reported although the file has already moved.
    if (r == 0)
        r = fileio::syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()).constData());
    result.error = r;
    return result;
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
    // An open gives ENXIO or ENODEV for a socket or for a device node with no device behind it, so
    // both count as not regular.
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
        // close() may overwrite errno, which the caller reads for the reason.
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
    // With a cap of 100 and a size of 10 the buffer is 11 bytes: the first read can take 10, and
    // the spare byte lets the next one see the end without growing. If the file grows, the buffer
    // doubles, but never past 101.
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
    // Set only on success, so a failed or oversized read leaves bytes empty and not partly filled.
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
