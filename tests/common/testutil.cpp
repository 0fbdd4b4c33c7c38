// SPDX-License-Identifier: GPL-3.0-or-later
#include "testutil.h"

#include "catalogue/tapestore.h"
#include "store/recordstore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Gives tests what they need around the code under test: tape records, stores on disk, small file
// reads and writes, and separate processes. A store is built by carrying one DbResult through the
// steps, so the first failure skips the rest and its message comes back as text. runUnprivileged
// and runWithWatchdog share one fork-and-pipe routine and differ in whether the child gives up
// root and whether the parent stops waiting. Failures mostly come back as values, such as "<child
// failed>" or exit code -1, while writeTestFile fails the running test itself.
TapeRecord testTape(const QString &indexNumber, const QString &label)
{
    TapeRecord t;
    t.indexNumber = indexNumber;
    t.label = label;
    t.reelDiameter = 1;
    t.length = QStringLiteral("1800");
    t.runningTime = 45.0f;
    t.speed = 1;
    t.trackFormat = 3;
    t.tapeCondition = 1;
    t.audioQuality = 1;
    return t;
}

QString buildTestStore(const QString &programDir, const QList<TapeRecord> &tapes, const QList<int32_t> &deleted,
                       bool purged)
{
    const QString data = programDir + QStringLiteral("/data");
    QDir().mkpath(data);
    RecordStore store;
    DbResult r = store.initialize(TapeRecordLength, data, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (r.ok())
        r = store.setBulkLoad(true);
    for (qsizetype i = 0; r.ok() && i < tapes.size(); ++i) {
        int32_t n = 0;
        r = addTape(store, tapes[i], n);
    }
    // The numbers in deleted are those given by the adds above, so this has to come before the
    // purge, which renumbers.
    for (qsizetype i = 0; r.ok() && i < deleted.size(); ++i)
        r = store.deleteRecord(deleted[i]);
    if (r.ok() && purged)
        r = store.purge();
    // The store is closed even after a failure, but the result of close counts only if nothing
    // failed before, so the first error is the one reported.
    const DbResult c = store.close();
    if (r.ok())
        r = c;
    return r.ok() ? QString() : r.message;
}

bool runningAsRoot()
{
    // Permission checks on files go by the effective user, not the real one.
    return ::geteuid() == 0;
}

namespace {

// Runs fn in a forked child (as nobody when asked and running as root) and
// returns what it wrote back; with a limit, a child still running then is
// killed and "<hung>" returned.
QByteArray runInChild(const std::function<QByteArray()> &fn, bool unprivileged, int seconds)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QByteArrayLiteral("<child failed>");
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return QByteArrayLiteral("<child failed>");
    }
    if (pid == 0) {
        ::close(fds[0]);
        // The order matters: once setuid has given up root, the groups can no longer be changed.
        // If one step fails the child exits before fn runs, so fn does not run with root rights by
        // accident.
        if (unprivileged && ::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const QByteArray out = fn();
        qsizetype done = 0;
        // A pipe may take fewer bytes than offered, so the rest is offered again.
        while (done < out.size()) {
            const ssize_t w = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (w <= 0)
                ::_exit(4);
            done += w;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // With the parent's write end closed, read returns 0 once the child's end is gone, which is
    // how the loop below knows the output is complete.
    QByteArray got;
    bool hung = false;
    // One deadline covers the whole run, so a child that trickles output does not gain time with
    // each read. 0 seconds means no limit.
    const QDeadlineTimer deadline
        = seconds > 0 ? QDeadlineTimer(std::chrono::seconds(seconds)) : QDeadlineTimer(QDeadlineTimer::Forever);
    char buf[4096];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // The remaining time of an endless deadline is -1, which qMax would turn into 0, hence the
        // separate test.
        const int ready = ::poll(&p, 1, deadline.isForever() ? -1 : int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            hung = true;
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t r = ::read(fds[0], buf, sizeof buf);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got.append(buf, r);
    }
    ::close(fds[0]);
    int status = 0;
    // This also collects a child killed above, so no zombie process stays behind.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    if (hung)
        return QByteArrayLiteral("<hung>");
    // Output counts only after a clean exit with 0; what a crashed child had written so far is
    // dropped.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? got : QByteArrayLiteral("<child failed>");
}

} // namespace

QByteArray runUnprivileged(const std::function<QByteArray()> &fn)
{
    return runInChild(fn, true, 0);
}

QByteArray runWithWatchdog(const std::function<QByteArray()> &fn, int seconds)
{
    return runInChild(fn, false, seconds);
}

QByteArray readTestFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeTestFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

ProgramRun runProgram(const QString &program, const QString &home, const QStringList &arguments,
                      const QProcessEnvironment &extra, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home); // a QTemporaryDir is 0700
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Added last, so a caller's entry wins over those set or removed above, for example a
    // QT_QPA_PLATFORM of its own.
    env.insert(extra);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    ProgramRun r;
    // This is also false when the program could not be started; the caller then gets the default
    // exitCode of -1 and no output.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}
