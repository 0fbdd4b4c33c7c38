// Tapes > Statistics through the real main window: from the command to the
// window shown, over a list holding every live tape of the store.
#include "benchcommon.h"

#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "shell/mainwindow.h"
#include "stats/statisticswindow.h"
#include "catalogue/tapelist.h"
#include "stats/collectionstats.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

#include <cstdio>

namespace {

void statsCase(BenchEnv &env, BenchReport &report)
{
    // A program folder whose data folder is the measured store.
    const QString program = QDir(env.scratch).filePath(QStringLiteral("stats-program"));
    QDir().mkpath(program);
    QFile::remove(program + QStringLiteral("/data"));
    if (!QFile::link(QDir(env.folder).absolutePath(), program + QStringLiteral("/data"))) {
        std::fprintf(stderr, "bench stats: cannot link the store folder\n");
        return;
    }
    ScriptedPrompter prompter;
    Settings settings(QDir(env.scratch).filePath(QStringLiteral("bench-stats.ini")));
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
    double seconds = -1;
    int listed = 0;
    {
        MainWindow w(prompter, settings, AppFolder(program), {});
        if (!w.startUp() || w.startUpFailed()) {
            std::fprintf(stderr, "bench stats: the window did not start\n");
            return;
        }
        listed = w.tapeList->count();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        w.statisticsAction->trigger();
        QCoreApplication::processEvents();
        if (w.m_statistics)
            w.m_statistics->repaint(); // the first picture of it, charts included
        seconds = double(t.nsecsElapsed()) / 1e9;
        if (!w.m_statistics || w.m_statistics->stats().tapes() != listed) {
            std::fprintf(stderr, "bench stats: the window counted %d of %d tapes\n",
                         w.m_statistics ? w.m_statistics->stats().tapes() : -1, listed);
            return;
        }
        // Counting again, as after every change of the list.
        QElapsedTimer c;
        c.start();
        const CollectionStats counted = w.listedTapeStats();
        const double countOnly = double(c.nsecsElapsed()) / 1e9;
        if (counted.tapes() != listed)
            return;
        report.add(QStringLiteral("stats_count_only"), countOnly, report.rawRead(env));
        t.start();
        w.m_statistics->recount();
        w.m_statistics->repaint();
        const double recount = double(t.nsecsElapsed()) / 1e9;
        report.add(QStringLiteral("stats_recount"), recount, report.rawRead(env));
    }
    QFile::remove(program + QStringLiteral("/data"));
    report.add(QStringLiteral("stats_open"), seconds, report.rawRead(env));
    report.value(QStringLiteral("stats_listed"), listed);
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("stats"), 86, statsCase});

} // namespace
