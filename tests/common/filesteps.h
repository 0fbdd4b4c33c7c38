// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records the store's file operations in order and fails chosen ones, so
// tests see a dropped sync and take the error paths of a full disk without
// a special file system.
#include "files/fileio.h"

#include <QString>
#include <QStringList>

class FileSteps : public fileio::Hook {
public:
    FileSteps(); // installs itself
    ~FileSteps() override;
    FileSteps(const FileSteps &) = delete;
    FileSteps &operator=(const FileSteps &) = delete;

    // Steps as "write ReelData.DAT", "sync tmp", "rename tmp ReelData.IDX",
    // "syncdir", "create ReelData.PURGE.new", "truncate …", "remove …";
    // temporary names read "tmp". Opens are not recorded (but can fail).
    QStringList steps;
    // From now on every step whose text is exactly step (or begins with
    // what comes before a final '*') fails with code, after the first skip
    // of them have passed.
    void fail(const QString &step, int code, int skip = 0);
    // The same, but only that one step fails; the ones after it pass.
    void failOnce(const QString &step, int code, int skip = 0)
    {
        fail(step, code, skip);
        m_once = true;
    }
    void clear() { steps.clear(); }

    int before(const fileio::StepInfo &info) override;

private:
    QString m_failStep;
    int m_failCode = 0;
    int m_skip = 0;
    bool m_once = false;
};

// Makes, at path inside the test's own folder, a character device that works
// as /dev/null (or /dev/zero), so that a test pointing a link at a device
// never puts the system's own at risk if the code under test writes there.
bool makeDeviceNode(const QString &path, bool zero = false);
