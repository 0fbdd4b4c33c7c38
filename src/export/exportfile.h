// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export's output file: unbuffered writes straight to a POSIX descriptor,
// so each failing write is seen at once with the platform's errno.
#include <QIODevice>
#include <QString>

class ExportFile : public QIODevice {
    Q_OBJECT
public:
    ExportFile() = default;
    ~ExportFile() override;

    // Creates the file or empties an existing one. False with lastErrno() set on failure.
    bool openTruncated(const QString &path);
    // Closes the descriptor; false (with lastErrno()) when the close reports an error.
    bool closeChecked();
    void close() override;
    bool isSequential() const override { return true; }

    int lastErrno() const { return m_errno; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_fd = -1;
    int m_errno = 0;
};
