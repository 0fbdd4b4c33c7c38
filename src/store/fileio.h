#pragma once
// Thin wrappers over POSIX I/O that retry on EINTR and report errno.
#include <cstddef>
#include <sys/types.h>

namespace fileio {
// Reads exactly n bytes at offset. Returns 0, an errno code, or -1 for a short read.
int preadAll(int fd, void *buf, size_t n, off_t offset);
// Writes exactly n bytes at offset. Returns 0 or an errno code.
int pwriteAll(int fd, const void *buf, size_t n, off_t offset);
int openRw(const char *path, bool create, int &fd);
off_t fileLength(int fd);
}
