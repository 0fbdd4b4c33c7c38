// SPDX-License-Identifier: GPL-3.0-or-later
// Tapes > Statistics through the real main window: from the command to the
// window shown, over a list holding every live tape of the store.
#include "benchcommon.h"
#include "benchgen.h"

#include "cataloguewidgets/tapelist.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/collectioncommands.h"
#include "shell/mainwindow.h"
#include "shell/workspace.h"
#include "stats/collectionstats.h"
#include "stats/statisticswindow.h"
#include "support/scriptedprompter.h"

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
    if (!report.check(QStringLiteral("stats: store folder linked"),
                      QFile::link(QDir(env.folder).absolutePath(), program + QStringLiteral("/data"))))
        return;
    ScriptedPrompter prompter;
    Settings settings(QDir(env.scratch).filePath(QStringLiteral("bench-stats.ini")));
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
    double seconds = -1;
    int listed = 0;
    {
        MainWindow w(prompter, settings, AppFolder(program), {});
        if (!report.check(QStringLiteral("stats: window started"), w.startUp() && !w.startUpFailed()))
            return;
        listed = w.workspace().list->count();
        // Load All lists every live tape the generator wrote.
        if (env.generated
            && !report.check(QStringLiteral("stats: every live tape listed"), listed == env.generated->live()))
            return;
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        w.findChild<QAction *>(QStringLiteral("statisticsAction"))->trigger();
        QCoreApplication::processEvents();
        if (w.collectionCommands().statisticsWindow())
            w.collectionCommands().statisticsWindow()->repaint(); // the first picture of it, charts included
        seconds = double(t.nsecsElapsed()) / 1e9;
        if (!report.check(QStringLiteral("stats: every listed tape counted"),
                          w.collectionCommands().statisticsWindow()
                              && w.collectionCommands().statisticsWindow()->stats().tapes() == listed,
                          QStringLiteral("%1 of %2")
                              .arg(w.collectionCommands().statisticsWindow()
                                       ? w.collectionCommands().statisticsWindow()->stats().tapes()
                                       : -1)
                              .arg(listed)))
            return;
        // Counting again, as after every change of the list.
        QElapsedTimer c;
        c.start();
        const CollectionStats counted = w.collectionCommands().listedTapeStats();
        const double countOnly = double(c.nsecsElapsed()) / 1e9;
        if (!report.check(QStringLiteral("stats: count"), counted.tapes() == listed))
            return;
        report.add(QStringLiteral("stats_count_only"), countOnly, report.rawRead(env));
        t.start();
        w.collectionCommands().statisticsWindow()->recount();
        w.collectionCommands().statisticsWindow()->repaint();
        const double recount = double(t.nsecsElapsed()) / 1e9;
        report.add(QStringLiteral("stats_recount"), recount, report.rawRead(env));
    }
    QFile::remove(program + QStringLiteral("/data"));
    report.add(QStringLiteral("stats_open"), seconds, report.rawRead(env));
    report.value(QStringLiteral("stats_listed"), listed);
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("stats"), 86, statsCase});

} // namespace
