/*
 * Reads, writes, locks, syncs and renames files by descriptor or path, turning each failure into a
 * return value so that callers need not look at errno. Operations that change the disk pass
 * through crashPoint() first, which counts them and can end the process at a chosen one. That
 * count is shared by the whole process, so a new changing operation must call it too, once, or a
 * test would step over it.
 */
#include "store/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

// The environment is read once, when hook() is first called; later changes to it have no effect. A
// value that is no number gives 0, which turns the hook off.
struct CrashHook {
    long at = 0;
    bool tear = false;
    long count = 0;
    CrashHook()
    {
        if (const char *v = std::getenv("VONDLE_STORE_CRASH_AT"))
            at = std::strtol(v, nullptr, 10);
        tear = std::getenv("VONDLE_STORE_CRASH_TEAR") != nullptr;
    }
};

CrashHook &hook()
{
    static CrashHook h;
    return h;
}

} // namespace

void crashPoint(const void *buf, int fd, size_t n, off_t offset)
{
    CrashHook &h = hook();
    // With at = 3 the first two calls return and the third goes on to the exit. Nothing is counted
    // while the hook is off.
    if (h.at <= 0 || ++h.count != h.at)
        return;
    // Half of a write over 512 bytes goes out, 2048 of 4096; smaller ones and operations without a
    // buffer just stop.
    if (h.tear && buf && n > 512) {
        // A torn write: whatever part of it lands is the point.
        [[maybe_unused]] const ssize_t torn = ::pwrite(fd, buf, n / 2, offset);
    }
    ::_exit(86);
}

// pread may give fewer bytes than asked, so the loop goes on from where it stopped. On a failure
// the buffer may be partly filled.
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
            return -errno;
        }
        if (r == 0)
            break;
        got += size_t(r);
    }
    return ssize_t(got);
}

int pwriteAll(int fd, const void *buf, size_t n, off_t offset)
{
    // Once per call and not per pwrite, so a write done in several pieces still counts as one
    // operation.
    crashPoint(buf, fd, n, offset);
    const char *p = static_cast<const char *>(buf);
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, p, n, offset);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Without this a pwrite that takes nothing would keep the loop going forever.
        if (r == 0)
            return ENOSPC;
        p += r;
        n -= size_t(r);
        offset += r;
    }
    return 0;
}

int openRw(const char *path, bool create, int &fd)
{
    // Opening a file that is already there changes nothing and is not counted.
    if (create && !exists(path))
        crashPoint();
    do {
        fd = ::open(path, O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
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
    crashPoint();
    return ::fsync(fd) == 0 ? 0 : errno;
}

int syncFolder(const char *folder)
{
    crashPoint();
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
    crashPoint();
    return ::rename(from, to) == 0 ? 0 : errno;
}

int removeFile(const char *path)
{
    crashPoint();
    return ::unlink(path) == 0 ? 0 : errno;
}

// Only ENOENT means no. A path that cannot be examined counts as existing, and so does a link
// whose target is gone, since lstat does not follow it.
bool exists(const char *path)
{
    struct stat st;
    return ::lstat(path, &st) == 0 || errno != ENOENT;
}

off_t pathLength(const char *path)
{
    struct stat st;
    if (::stat(path, &st) != 0)
        return -1;
    return st.st_size;
}

} // namespace fileio
