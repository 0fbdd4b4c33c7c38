#include "store/fileio.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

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

int pwriteAll(int fd, const void *buf, size_t n, off_t offset)
{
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

int openRw(const char *path, bool create, int &fd)
{
    fd = ::open(path, O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
    return fd < 0 ? errno : 0;
}

off_t fileLength(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return -1;
    return st.st_size;
}

} // namespace fileio
