#pragma once
// Thin wrappers over POSIX I/O that retry on EINTR and report errno.
#include <cstddef>
#include <sys/types.h>

namespace fileio {
// Reads exactly n bytes at offset. Returns 0, an errno code, or -1 for a short read.
int preadAll(int fd, void *buf, size_t n, off_t offset);
// Reads up to n bytes at offset, stopping early only at the end of the file.
// Returns the byte count, or -errno.
ssize_t preadSome(int fd, void *buf, size_t n, off_t offset);
// Writes exactly n bytes at offset. Returns 0 or an errno code (ENOSPC when
// the file system takes no more).
int pwriteAll(int fd, const void *buf, size_t n, off_t offset);
int openRw(const char *path, bool create, int &fd);
off_t fileLength(int fd);
// Exclusive, non-blocking lock on the open file: 0, EWOULDBLOCK when another
// holder has it, or another errno (no lock support) that callers may ignore.
int lockExclusive(int fd);
int syncFile(int fd);
int syncFolder(const char *folder);
int renameOver(const char *from, const char *to);
int removeFile(const char *path);
bool exists(const char *path);
// -1 when the file cannot be examined.
off_t pathLength(const char *path);

// Test hook: when the environment variable VONDLE_STORE_CRASH_AT is k > 0,
// the process ends with _exit(86) at the k-th changing file operation (write,
// rename, remove, create, sync), before it takes effect; with
// VONDLE_STORE_CRASH_TEAR set, a large write is first half done.
void crashPoint(const void *buf = nullptr, int fd = -1, size_t n = 0, off_t offset = 0);
}
