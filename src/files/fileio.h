// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the program changes goes through these: thin wrappers over
// POSIX I/O that retry on EINTR, report errno and pass each changing step
// through one hook, the seam that tests use to fail or stop any of them.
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
// Opens read-write (creating when asked, with createMode less the umask)
// without blocking on a FIFO; only a regular file is accepted, anything else
// gives NotRegularFile.
int openRw(const char *path, bool create, int &fd, unsigned createMode = 0644);
// Opens read-only on the same terms: never blocks on a FIFO, refuses anything
// that is not a regular file.
int openRead(const char *path, int &fd);
// Opens write-only, creating with 0666 less the umask, on the same terms.
int openWrite(const char *path, int &fd);
// Makes a file that did not exist (O_EXCL), write-only, with the mode given
// (less the umask).
int createNew(const char *path, unsigned mode, int &fd);
// Closes, reporting the error a close can give (a delayed write failing).
int closeFile(int fd);
constexpr int NotRegularFile = 20006;
off_t fileLength(int fd);
// Exclusive, non-blocking lock on the open file: 0, EWOULDBLOCK when another
// holder has it, or another errno (no lock support) that callers may ignore.
int lockExclusive(int fd);
int syncFile(int fd);
int truncateFile(int fd, off_t length);
int syncFolder(const char *folder);
int renameOver(const char *from, const char *to);
// Renames only when nothing is at to (EEXIST otherwise, a link included).
int renameNoReplace(const char *from, const char *to);
int removeFile(const char *path);
bool exists(const char *path);
// -1 when the file cannot be examined.
off_t pathLength(const char *path);

// -1 when missing; otherwise whether the path leads to a regular file.
int pathIsRegular(const char *path);

// Every changing file operation (and every open), as a hook sees it before
// it happens.
enum class Step { Open, Create, Write, Truncate, Sync, SyncFolder, Rename, Remove };
struct StepInfo {
    Step step;
    int fd = -1;                  // Write, Truncate, Sync
    const char *path = nullptr;   // Open, Create, SyncFolder, Rename (from), Remove
    const char *target = nullptr; // Rename (to)
    const void *buf = nullptr;    // Write
    size_t n = 0;                 // Write: byte count; Truncate: new length
    off_t offset = 0;             // Write
};

// The seam through which tests record the order of durable steps, fail a
// step (a full disk, a failing sync) or stop the process in the middle.
class Hook {
public:
    virtual ~Hook() = default;
    // 0 lets the step happen; an errno code fails it untouched.
    virtual int before(const StepInfo &step) = 0;
};
// nullptr removes the hook. Not thread-safe: set it before the store is used.
void setHook(Hook *hook);
} // namespace fileio
