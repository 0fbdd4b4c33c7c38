// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written from the first byte to the last, each write, the final sync
// and the close checked, every step through fileio's hook. It writes only to
// a regular file: a folder, device or pipe at the path (or at the end of a
// link there) is refused before anything is opened for writing.
#include <QIODevice>
#include <QString>

class StreamFile : public QIODevice {
    Q_OBJECT
public:
    StreamFile() = default;
    ~StreamFile() override;
    StreamFile(const StreamFile &) = delete;
    StreamFile &operator=(const StreamFile &) = delete;

    // Creates the file or empties an existing one; writes go straight into
    // it, so what was written before a failure stays there.
    bool openTruncated(const QString &path);
    // Writes a new file beside path that takes its place only at commit(),
    // with the mode of the file it replaces. Dropped before that, it goes,
    // and path keeps what it held.
    bool openReplacing(const QString &path);
    // Syncs and closes; a replacing file is then renamed over its target and
    // the folder synced. False (with lastErrno()) when any of it fails.
    bool commit();
    // The mode a replacing file gets at commit(), in place of the mode of the
    // file it replaces.
    void setMode(int mode) { m_mode = mode; }
    // The export's name for commit().
    bool closeChecked() { return commit(); }
    // Without commit: a replacing file is dropped, a truncated one closed.
    void close() override;
    bool isSequential() const override { return true; }

    // The errno code of the step that failed, 0 when none did.
    int lastErrno() const { return m_errno; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(int code);
    void drop();

    int m_fd = -1;
    int m_errno = 0;
    qint64 m_pos = 0;
    QString m_target; // the file a replacing write renames over
    QString m_temp;   // the new file, while it is written
    int m_mode = -1;  // the mode the new file is given, -1 to leave it
};

// The file a write to path lands in: the end of a chain of links, or path.
QString writeTarget(const QString &path);
// 0 when what is at path may be written or replaced (a regular file, or
// nothing); otherwise EISDIR for a folder, EINVAL for a device or pipe.
int writableKind(const QString &path);
