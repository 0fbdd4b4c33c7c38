// SPDX-License-Identifier: GPL-3.0-or-later
// Launch to the filled, idle main window through the real start-up (the
// deleted-tapes list and the start-up Load All), each launch a process of
// its own, beside the same launch on an empty catalogue.
#include "benchcommon.h"
#include "benchgen.h"

#include "cataloguewidgets/tapelist.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/deletedtapeswindow.h"
#include "shell/mainwindow.h"
#include "shell/tapecommands.h"
#include "shell/workspace.h"
#include "support/scriptedprompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTimer>

#include <cstdio>

namespace {

uint64_t orderHash(const std::vector<int32_t> &records)
{
    uint64_t h = 1469598103934665603ull;
    for (int32_t r : records) {
        h ^= uint64_t(uint32_t(r));
        h *= 1099511628211ull;
    }
    return h;
}

struct Launch {
    bool ok = false;
    double seconds = 0;
    QMap<QString, QString> values;
    QString error;
};

// Starts this program as a launch child and times it until the window is
// filled and idle (the child says so on its output).
Launch launch(const QString &programDir)
{
    Launch out;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--launch-child"), programDir});
    QByteArray line;
    while (!line.contains('\n')) {
        if (!child.waitForReadyRead(600000)) {
            out.error = QStringLiteral("no answer from the launch");
            child.kill();
            child.waitForFinished();
            return out;
        }
        line += child.readAllStandardOutput();
    }
    out.seconds = double(t.nsecsElapsed()) / 1e9;
    child.waitForFinished(600000);
    for (const QByteArray &pair : line.trimmed().split(' ')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq > 0)
            out.values.insert(QString::fromLatin1(pair.left(eq)), QString::fromLatin1(pair.mid(eq + 1)));
    }
    out.ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && out.values.contains(QStringLiteral("rows"));
    if (!out.ok)
        out.error = QString::fromLatin1(line.trimmed());
    childPeakMiB() = qMax(childPeakMiB(), out.values.value(QStringLiteral("peak_mib")).toDouble());
    return out;
}

void launchCase(BenchEnv &env, BenchReport &report)
{
    const QString full = QDir(env.scratch).filePath(QStringLiteral("launch-full"));
    const QString empty = QDir(env.scratch).filePath(QStringLiteral("launch-empty"));
    QDir().mkpath(full);
    QDir().mkpath(empty);
    QFile::remove(full + QStringLiteral("/data"));
    if (!report.check(QStringLiteral("launch: store link"), QFile::link(env.folder, full + QStringLiteral("/data"))))
        return;
    const Launch none = launch(empty);
    const Launch filled = launch(full);
    if (!report.check(QStringLiteral("launch: empty catalogue"), none.ok, none.error)
        || !report.check(QStringLiteral("launch"), filled.ok, filled.error))
        return;
    const double raw = report.rawRead(env);
    report.add(QStringLiteral("launch"), filled.seconds - none.seconds, raw);
    report.value(QStringLiteral("launch_full_s"), filled.seconds);
    report.value(QStringLiteral("launch_empty_s"), none.seconds);
    report.value(QStringLiteral("launch_peak_mib"), filled.values.value(QStringLiteral("peak_mib")).toDouble());
    report.value(QStringLiteral("launch_empty_peak_mib"), none.values.value(QStringLiteral("peak_mib")).toDouble());
    const GeneratedStore &g = *env.generated;
    const std::vector<int32_t> order = expectedLoadAllOrder(g);
    report.check(QStringLiteral("launch: rows listed"), filled.values.value(QStringLiteral("rows")).toInt() == g.live(),
                 filled.values.value(QStringLiteral("rows")));
    report.check(QStringLiteral("launch: deleted tapes listed"),
                 filled.values.value(QStringLiteral("deleted")).toInt() == g.deleted,
                 filled.values.value(QStringLiteral("deleted")));
    report.check(QStringLiteral("launch: order"),
                 filled.values.value(QStringLiteral("order")) == QString::number(orderHash(order)));
    report.check(QStringLiteral("launch: empty lists nothing"),
                 none.values.value(QStringLiteral("rows")) == QLatin1String("0"));
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("launch"), 10, launchCase});

} // namespace

int runLaunchChild(const QString &programDir)
{
    Settings settings(QDir(programDir).filePath(QStringLiteral("bench.ini")));
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
    ScriptedPrompter prompter;
    MainWindow w(prompter, settings, AppFolder(programDir), {});
    if (!w.startUp()) {
        std::printf("error=startup\n");
        return 3;
    }
    w.show();
    // Idle: the events the start-up and the show left have all run.
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
    w.workspace().list->viewport()->repaint();
    std::vector<int32_t> records(size_t(w.workspace().list->count()));
    for (int i = 0; i < w.workspace().list->count(); ++i)
        records[size_t(i)] = w.workspace().list->recordAt(i);
    const int deleted = w.tapeCommands().deletedWindow() ? w.tapeCommands().deletedWindow()->tapeList->count() : -1;
    std::printf("rows=%d deleted=%d order=%llu peak_mib=%.1f messages=%d\n", w.workspace().list->count(), deleted,
                static_cast<unsigned long long>(orderHash(records)), peakMiB(), int(prompter.shown.size()));
    std::fflush(stdout);
    return prompter.shown.isEmpty() ? 0 : 4;
}
