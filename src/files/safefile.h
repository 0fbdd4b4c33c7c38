// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and replacements that never lose the old file and never
// block or run away on something that is not a file.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace fileio {
// A name of four letters and four digits with the extension, in the folder,
// that no file there has yet.
QString tempFileName(const QString &folder, const QString &extension);
// The same with the pseudo-random numbers in [0, 1) taken from random.
QString tempFileName(const QString &folder, const QString &extension, const std::function<double()> &random);
// The whole name tempFileName gives with ".tmp" (the scratch files of a
// replace), as a pattern.
QString tempFilePattern();
} // namespace fileio

// Removes from folder what saves stopped part way (a crash, a kill) left
// there: regular files of this user whose whole name matches pattern, never
// a link, a folder or a file named in keep. Only for a folder of the
// program's own, while no other copy of it can be saving there. Returns how
// many went.
int removeStaleScratch(const QString &folder, const QString &pattern, const QStringList &keep = {});

struct ReplaceResult {
    int error = 0;        // 0, or the errno code of the step that failed
    bool opening = false; // the failure came before a byte was written
    bool ok() const { return error == 0; }
};

// Replaces the file at path (or the file a link there leads to) with bytes,
// all or nothing: the bytes go to a new file beside it, which is synced,
// given the old file's permissions and renamed over it; the folder is then
// synced. Any failure leaves the old file whole. A folder, device or pipe
// there is refused (EISDIR, EINVAL) and left as it is.
ReplaceResult replaceFileAtomically(const QString &path, const QByteArray &bytes);

// Where a damaged file is kept: "<path>.damaged", or "<path>.damaged-2" and
// on, the first name nothing is at yet (a link there counts as taken).
QString damagedCopyName(const QString &path);

struct SetAsideResult {
    QString copy; // the copy made, or the name that failed
    int error = 0;
    bool ok() const { return error == 0; }
};
// Copies the file open at fd (at path), byte for byte, to a new file at
// damagedCopyName(path): made exclusively (nothing there is ever replaced),
// given mode, synced and the folder synced. A failure removes the partial
// copy; the original is never changed.
SetAsideResult keepDamagedCopy(int fd, const QString &path, unsigned mode);
// The same for the file at path, with its own mode; a missing file gives ENOENT.
SetAsideResult keepDamagedCopy(const QString &path);

// Moves the file at path to damagedCopyName(path) (a file too large to copy
// costs nothing so), never over anything there, and syncs the folder.
SetAsideResult moveDamagedAside(const QString &path);

// Makes an empty file where there is none; 0 or the errno code.
int createEmptyFile(const QString &path);

enum class ReadResult { Ok, Missing, NotRegular, TooLarge, Failed };
// Reads a regular file of at most maxBytes (counted as read, whatever the
// size says). A pipe, device or folder is refused without a blocking read.
// A failure leaves its errno code in errno.
ReadResult readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes);
// The same look without reading: whether what is at path is a regular file
// that can be opened and is no larger than maxBytes. A save checks with it
// that it replaces nothing it could not have read.
ReadResult checkRegularFile(const QString &path, qint64 maxBytes);
