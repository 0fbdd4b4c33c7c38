// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fileio.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

// Turns POSIX file calls into functions that mostly hand back 0 or an error code, so callers need
// not look at errno. A changing call or an open first describes its step to the hook and gives up
// with the hook's code if that is not 0. Opens that accept an existing file then check its kind
// twice, by path before the open and by descriptor after it. The hook pointer is the state these
// functions share; the object is not owned here, so it must stay alive until another hook or
// nullptr is set.
Hook *g_hook = nullptr;

int before(const StepInfo &step)
{
    return g_hook ? g_hook->before(step) : 0;
}

// A descriptor opened with O_NONBLOCK is kept only when it is a regular
// file, then made blocking again.
int keepRegular(int &fd)
{
    struct stat st;
    // The code is saved before the close, which could overwrite errno. For example, a folder
    // opened read-only gets this far, and S_ISREG turns it into NotRegularFile.
    const int err = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : NotRegularFile;
    if (err != 0) {
        ::close(fd);
        fd = -1;
        return err;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return 0;
}

// A device, pipe or socket there is refused before it is opened: opening a
// device can itself act (a tape drive rewinds). A folder is left to the
// open, which refuses it in its own way.
int refuseSpecial(const char *path)
{
    struct stat st;
    // stat follows links, so a link to a device is refused too. A failing stat gives 0, which lets
    // a missing file go on to be created and leaves other errors for open to report.
    return ::stat(path, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) ? NotRegularFile : 0;
}

} // namespace

void setHook(Hook *hook)
{
    g_hook = hook;
}

int preadAll(int fd, void *buf, size_t n, off_t offset)
{
    char *p = static_cast<char *>(buf);
    while (n > 0) {
        const ssize_t r = ::pread(fd, p, n, offset);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // The file ended before n bytes were read; without this return the loop would never
        // finish.
        if (r == 0)
            return -1;
        p += r;
        n -= size_t(r);
        offset += r;
    }
    return 0;
}

ssize_t preadSome(int fd, void *buf, size_t n, off_t offset)
{
    char *p = static_cast<char *>(buf);
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, p + got, n - got, offset + off_t(got));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            // Negated to keep it apart from a byte count; bytes read before the error are not
            // reported.
            return -errno;
        }
        if (r == 0)
            break;
        got += size_t(r);
    }
    // With n 100 and 30 bytes left in the file, the first pread gives 30, the second gives 0, and
    // 30 is returned.
    return ssize_t(got);
}

int pwriteAll(int fd, const void *buf, size_t n, off_t offset)
{
    // The hook sees the whole request once, not each pwrite below, so a refused write changes
    // nothing. An error later in the loop can leave the first part written.
    if (const int h = before({Step::Write, fd, nullptr, nullptr, buf, n, offset}))
        return h;
    const char *p = static_cast<const char *>(buf);
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, p, n, offset);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (r == 0)
            return ENOSPC;
        p += r;
        n -= size_t(r);
        offset += r;
    }
    return 0;
}

int openRw(const char *path, bool create, int &fd, unsigned createMode)
{
    fd = -1;
    // The look at the name only picks the step reported: with create set, a name already taken
    // counts as Open.
    if (const int h = before({create && !exists(path) ? Step::Create : Step::Open, -1, path}))
        return h;
    if (const int r = refuseSpecial(path))
        return r;
    do {
        fd = ::open(path, O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (create ? O_CREAT : 0), mode_t(createMode));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    return keepRegular(fd);
}

int openRead(const char *path, int &fd)
{
    fd = -1;
    if (const int h = before({Step::Open, -1, path}))
        return h;
    if (const int r = refuseSpecial(path))
        return r;
    do {
        fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    return keepRegular(fd);
}

int openWrite(const char *path, int &fd)
{
    fd = -1;
    if (const int h = before({exists(path) ? Step::Open : Step::Create, -1, path}))
        return h;
    if (const int r = refuseSpecial(path))
        return r;
    do {
        fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    return keepRegular(fd);
}

int createNew(const char *path, unsigned mode, int &fd)
{
    fd = -1;
    if (const int h = before({Step::Create, -1, path}))
        return h;
    do {
        // O_EXCL makes the kernel test and create in one step and also fails on a link at the
        // path, so the checks for special files used by the other opens are not needed here.
        fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode_t(mode));
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

int closeFile(int fd)
{
    // No retry on EINTR: the descriptor is gone either way on Linux.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

off_t fileLength(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return -1;
    return st.st_size;
}

int lockExclusive(int fd)
{
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0)
        return 0;
    return errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
}

int syncFile(int fd)
{
    if (const int h = before({Step::Sync, fd}))
        return h;
    // fdatasync flushes the data and the size needed to read it back, but may leave out
    // timestamps.
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

int truncateFile(int fd, off_t length)
{
    if (const int h = before({Step::Truncate, fd, nullptr, nullptr, nullptr, size_t(length)}))
        return h;
    int r;
    do {
        r = ::ftruncate(fd, length);
    } while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

int syncFolder(const char *folder)
{
    if (const int h = before({Step::SyncFolder, -1, folder}))
        return h;
    // A folder is synced through a descriptor of its own; this is what makes a new or renamed
    // entry in it last through a crash.
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some file systems cannot sync a folder; that is no reason to fail.
    const int r = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
    ::close(fd);
    return r;
}

int renameOver(const char *from, const char *to)
{
    if (const int h = before({Step::Rename, -1, from, to}))
        return h;
    return ::rename(from, to) == 0 ? 0 : errno;
}

int renameNoReplace(const char *from, const char *to)
{
    if (const int h = before({Step::Rename, -1, from, to}))
        return h;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // Only EINVAL and ENOSYS, the replies when the flag or the call is not supported, lead on to
    // the hard link; EEXIST returns here.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link fails just as surely on a taken name.
    if (::link(from, to) != 0)
        return errno;
    // From the link until this call the file has both names; if unlink fails, both stay and its
    // error is returned.
    return ::unlink(from) == 0 ? 0 : errno;
}

int removeFile(const char *path)
{
    if (const int h = before({Step::Remove, -1, path}))
        return h;
    return ::unlink(path) == 0 ? 0 : errno;
}

bool exists(const char *path)
{
    struct stat st;
    // lstat counts a dangling link as present. An error other than ENOENT, such as EACCES, also
    // gives true, so a name that cannot be examined is treated as taken.
    return ::lstat(path, &st) == 0 || errno != ENOENT;
}

int pathIsRegular(const char *path)
{
    struct stat st;
    if (::stat(path, &st) != 0)
        return -1;
    return S_ISREG(st.st_mode) ? 1 : 0;
}

off_t pathLength(const char *path)
{
    struct stat st;
    if (::stat(path, &st) != 0)
        return -1;
    return st.st_size;
}

} // namespace fileio
