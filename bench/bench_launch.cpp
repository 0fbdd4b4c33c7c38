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
#include "shell/quickfiltercontroller.h"
#include "shell/tapecommands.h"
#include "shell/workspace.h"
#include "support/scriptedprompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SanitizedBuild = true;
#else
constexpr bool SanitizedBuild = false;
#endif
#else
constexpr bool SanitizedBuild = false;
#endif

namespace {

// Record numbers hashed in order, each as it comes.
struct OrderHash {
    uint64_t h = 1469598103934665603ull;
    void add(int32_t r)
    {
        h ^= uint64_t(uint32_t(r));
        h *= 1099511628211ull;
    }
};

uint64_t orderHash(const std::vector<int32_t> &records)
{
    OrderHash h;
    for (int32_t r : records)
        h.add(r);
    return h.h;
}

struct Launch {
    bool ok = false;
    double seconds = 0;
    QMap<QString, QString> values;
    QString error;
};

enum class Screen { Offscreen, Xvfb };

// Starts this program as a child in the given mode and times it until the
// window is filled and idle (the child says so on its output). Under Xvfb the
// time includes the X server's start and is not reported.
Launch launch(const QString &programDir, const QString &mode = QStringLiteral("--launch-child"),
              Screen screen = Screen::Offscreen)
{
    Launch out;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{mode, programDir};
    if (screen == Screen::Xvfb) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        arguments.prepend(program);
        arguments = QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24")}
            + arguments;
        program = QStringLiteral("xvfb-run");
    }
    child.setProcessEnvironment(environment);
    QElapsedTimer t;
    t.start();
    child.start(program, arguments);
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
    const GeneratedStore &g = *env.generated;
    const QString order = QString::number(orderHash(expectedLoadAllOrder(g)));
    const auto listedRight = [&](const Launch &l, const QString &what) {
        return report.check(what + QStringLiteral(": rows listed"),
                            l.values.value(QStringLiteral("rows")).toInt() == g.live(),
                            l.values.value(QStringLiteral("rows")))
            && report.check(what + QStringLiteral(": deleted tapes listed"),
                            l.values.value(QStringLiteral("deleted")).toInt() == g.deleted,
                            l.values.value(QStringLiteral("deleted")))
            && report.check(what + QStringLiteral(": order"), l.values.value(QStringLiteral("order")) == order);
    };
    // Warm: the store's pages in the cache, as at a second start.
    std::vector<double> warm, emptyRuns;
    double peak = 0, emptyPeak = 0;
    for (int run = 0; run < BenchRuns; ++run) {
        const Launch none = launch(empty);
        const Launch filled = launch(full);
        if (!report.check(QStringLiteral("launch: empty catalogue"), none.ok, none.error)
            || !report.check(QStringLiteral("launch"), filled.ok, filled.error)
            || !listedRight(filled, QStringLiteral("launch"))
            || !report.check(QStringLiteral("launch: empty lists nothing"),
                             none.values.value(QStringLiteral("rows")) == QLatin1String("0")))
            return;
        warm.push_back(filled.seconds);
        emptyRuns.push_back(none.seconds);
        peak = qMax(peak, filled.values.value(QStringLiteral("peak_mib")).toDouble());
        emptyPeak = qMax(emptyPeak, none.values.value(QStringLiteral("peak_mib")).toDouble());
    }
    // Each full launch less the empty one's median: one slow empty start
    // would otherwise turn a pair's difference negative.
    const double emptyMedian = median(emptyRuns);
    std::vector<double> differences(warm.size());
    for (size_t i = 0; i < warm.size(); ++i)
        differences[i] = warm[i] - emptyMedian;
    const double raw = report.rawRead(env);
    report.addRuns(QStringLiteral("launch"), differences, raw);
    report.addRuns(QStringLiteral("launch_full"), warm, raw);
    report.addRuns(QStringLiteral("launch_empty"), emptyRuns, raw);

    // Cold: the store's pages dropped before each launch, against a cold
    // read of the same files.
    std::vector<double> cold, coldReads;
    dropFromCache(env);
    const bool canDrop = droppedFromCache(env);
    report.value(QStringLiteral("launch_cold_measured"), canDrop ? 1 : 0);
    if (!canDrop)
        std::fprintf(stderr,
                     "bench: the cold launch is not measured: the store's file system keeps its pages in "
                     "memory; give --folder a store on a disk\n");
    for (int run = 0; run < BenchRuns && canDrop; ++run) {
        coldReads.push_back(report.coldRead(env));
        if (!report.check(QStringLiteral("launch: store dropped from the cache"), dropFromCache(env)))
            return;
        const Launch filled = launch(full);
        if (!report.check(QStringLiteral("cold launch"), filled.ok, filled.error)
            || !listedRight(filled, QStringLiteral("cold launch")))
            return;
        cold.push_back(filled.seconds);
    }
    if (canDrop) {
        report.addRuns(QStringLiteral("launch_cold"), cold, median(coldReads), QStringLiteral("cold raw"));
        report.addRuns(QStringLiteral("raw_read_cold"), coldReads, raw);
    }
    report.rawRead(env); // the cache warm again for the cases after

    report.value(QStringLiteral("launch_peak_mib"), peak);
    report.value(QStringLiteral("launch_empty_peak_mib"), emptyPeak);
    // The real program's memory: after start-up, and after three Load Alls,
    // a filter and the statistics; offscreen and on an X display.
    const Launch busy = launch(full, QStringLiteral("--busy-child"));
    if (report.check(QStringLiteral("busy launch"), busy.ok, busy.error)
        && listedRight(busy, QStringLiteral("busy launch"))) {
        report.value(QStringLiteral("busy_peak_mib"), busy.values.value(QStringLiteral("peak_mib")).toDouble());
        // Each Load All replaces the list: what stays in use after the
        // third is what stayed after the first.
        const auto resident = [&busy](const char *step) {
            return busy.values.value(QLatin1String(step)).section(QLatin1Char('/'), 0, 0).toDouble();
        };
        report.value(QStringLiteral("busy_resident_after_loadall1_mib"), resident("loadall1"));
        report.value(QStringLiteral("busy_resident_after_loadall3_mib"), resident("loadall3"));
        report.value(QStringLiteral("busy_resident_after_filter_cleared_mib"), resident("cleared"));
        // A sanitizer keeps freed memory back on purpose, so there the
        // figure says nothing about the program's own.
        report.check(QStringLiteral("memory: repeated Load All does not grow"),
                     SanitizedBuild
                         || (resident("loadall1") > 0 && resident("loadall3") <= resident("loadall1") + 2.0),
                     QStringLiteral("%1 MiB after the first, %2 MiB after the third")
                         .arg(resident("loadall1"))
                         .arg(resident("loadall3")));
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        report.check(QStringLiteral("launch under Xvfb: xvfb-run is missing"), false);
        return;
    }
    const Launch shown = launch(full, QStringLiteral("--launch-child"), Screen::Xvfb);
    if (report.check(QStringLiteral("launch under Xvfb"), shown.ok, shown.error)
        && listedRight(shown, QStringLiteral("launch under Xvfb")))
        report.value(QStringLiteral("xvfb_launch_peak_mib"), shown.values.value(QStringLiteral("peak_mib")).toDouble());
    const Launch shownBusy = launch(full, QStringLiteral("--busy-child"), Screen::Xvfb);
    if (report.check(QStringLiteral("busy launch under Xvfb"), shownBusy.ok, shownBusy.error)
        && listedRight(shownBusy, QStringLiteral("busy launch under Xvfb")))
        report.value(QStringLiteral("xvfb_busy_peak_mib"),
                     shownBusy.values.value(QStringLiteral("peak_mib")).toDouble());
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("launch"), 10, launchCase});

} // namespace

int runLaunchChild(const QString &programDir, bool busy)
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
    const auto idle = [&w] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        w.workspace().list->viewport()->repaint();
    };
    idle();
    // Resident memory now and at its peak after each step, to tell growth
    // from a passing peak.
    QString steps;
    const auto step = [&steps](const QString &name) {
        steps += QStringLiteral(" %1=%2/%3")
                     .arg(name, QString::number(residentMiB(), 'f', 1), QString::number(peakMiB(), 'f', 1));
    };
    step(QStringLiteral("started"));
    if (busy) {
        // What a session does to the list: Load All again and again, a
        // filter, the statistics (the list as the filter left it, cleared).
        for (int i = 0; i < 3; ++i) {
            w.findChild<QAction *>(QStringLiteral("loadAllAction"))->trigger();
            idle();
            step(QStringLiteral("loadall%1").arg(i + 1));
        }
        w.findChild<QAction *>(QStringLiteral("filterAction"))->trigger();
        w.quickFilter().edit()->setText(QStringLiteral("dropout"));
        w.quickFilter().finish();
        idle();
        step(QStringLiteral("filter"));
        w.findChild<QAction *>(QStringLiteral("statisticsAction"))->trigger();
        idle();
        step(QStringLiteral("statistics"));
        w.quickFilter().edit()->clear();
        idle();
        step(QStringLiteral("cleared"));
    }
    // Hashed without a copy of the list: the peak is the program's own.
    OrderHash order;
    for (int i = 0; i < w.workspace().list->count(); ++i)
        order.add(w.workspace().list->recordAt(i));
    const int deleted = w.tapeCommands().deletedWindow() ? w.tapeCommands().deletedWindow()->tapeList->count() : -1;
    std::printf("rows=%d deleted=%d order=%llu peak_mib=%.1f messages=%d now/peak_mib:%s\n",
                w.workspace().list->count(), deleted, static_cast<unsigned long long>(order.h), peakMiB(),
                int(prompter.shown.size()), qPrintable(steps));
    std::fflush(stdout);
    return prompter.shown.isEmpty() ? 0 : 4;
}
