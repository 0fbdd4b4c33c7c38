// SPDX-License-Identifier: GPL-3.0-or-later
// Tapes > Statistics through the real main window: from the command to the
// window shown, over a list holding every live tape of the store.
#include "benchcommon.h"
#include "benchgen.h"

#include "catalogue/taperecord.h"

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
#include <QMap>

#include <cmath>

#include <cstdio>

namespace {

// Measures the statistics command over the whole store and checks the figures it shows. The
// expected sums are first built by replaying the generator's tapes, without the program's own
// counting. Each run then starts a main window on a link to the store and times three things in
// turn: the command up to the painted window, the bare count without a window, and a recount with
// its repaint. The first two results are compared with the expected sums, and a failed check ends
// the case before its times are reported.
void statsCase(BenchEnv &env, BenchReport &report)
{
    // A program folder whose data folder is the measured store.
    const QString program = QDir(env.scratch).filePath(QStringLiteral("stats-program"));
    QDir().mkpath(program);
    // A link left by a run that stopped early would make the new one fail, as QFile::link doesn't
    // overwrite.
    QFile::remove(program + QStringLiteral("/data"));
    if (!report.check(QStringLiteral("stats: store folder linked"),
                      QFile::link(QDir(env.folder).absolutePath(), program + QStringLiteral("/data"))))
        return;
    Settings settings(QDir(env.scratch).filePath(QStringLiteral("bench-stats.ini")));
    // Has to be on before the window starts: the statistics cover the listed tapes, and the check
    // against g.live() needs the list filled.
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);

    // The sums from the generator's own tapes, the live ones.
    int tapes = 0, blank = 0;
    double feet = 0, minutes = 0;
    QMap<QString, int> bySpeed, byReel;
    const GeneratedStore &g = *env.generated;
    replayTapes(g, [&](int32_t n, const TapeRecord &t) {
        // Tape numbers count from 1 and the vector from 0, so tape 1 is found at index 0.
        if (g.tapes[size_t(n - 1)].deleted)
            return;
        ++tapes;
        blank += t.blank ? 1 : 0;
        feet += t.length.toDouble(); // the generator writes whole feet or nothing
        minutes += double(t.runningTime);
        // The position in each table is the stored code: speed 2 counts under "7 1/2 ips" and reel
        // 1 under 7". A code outside the table, such as speed 9, joins speed 4 under "---".
        static const char *const speeds[] = {"1 7/8 ips", "3 3/4 ips", "7 1/2 ips", "15 ips", "---", "15/16 ips"};
        static const char *const reels[] = {"10\"", "7\"", "5\""};
        ++bySpeed[QString::fromLatin1(t.speed >= 0 && t.speed < 6 ? speeds[t.speed] : "---")];
        ++byReel[QString::fromLatin1(t.reelDiameter >= 0 && t.reelDiameter < 3 ? reels[t.reelDiameter] : "---")];
    });
    // Rows without tapes are dropped because the expected maps hold only values that occurred; a
    // zero entry would make equal counts compare as different. Rows with the same text are added
    // together.
    const auto counted = [](const QVector<StatsRow> &rows) {
        QMap<QString, int> out;
        for (const StatsRow &r : rows)
            if (r.tapes > 0)
                out[r.value] += r.tapes;
        return out;
    };
    const auto sumsRight = [&](const CollectionStats &s, const Options &options, QString &detail) {
        detail = QStringLiteral("%1 tapes, %2 blank, %3 ft, %4 min; expected %5, %6, %7, %8")
                     .arg(s.tapes())
                     .arg(s.blankTapes())
                     .arg(s.totalFeet(), 0, 'f', 0)
                     .arg(s.totalMinutes(), 0, 'f', 2)
                     .arg(tapes)
                     .arg(blank)
                     .arg(feet, 0, 'f', 0)
                     .arg(minutes, 0, 'f', 2);
        // Feet are sums of whole numbers, which a double holds exactly, so they are compared with
        // ==. Minutes may carry fractions that round differently with the order of adding, hence
        // the tolerance of 0.01.
        return s.tapes() == tapes && s.blankTapes() == blank && s.totalFeet() == feet
            && std::abs(s.totalMinutes() - minutes) < 0.01 && counted(s.rows(StatsBreakdown::Speed, options)) == bySpeed
            && counted(s.rows(StatsBreakdown::ReelSize, options)) == byReel;
    };

    std::vector<double> opens, counts, recounts;
    int listed = 0;
    for (int run = 0; run < BenchRuns; ++run) {
        // Made anew for each run and declared before the window, so it is destroyed after it.
        ScriptedPrompter prompter;
        MainWindow w(prompter, settings, AppFolder(program), {});
        if (!report.check(QStringLiteral("stats: window started"), w.startUp() && !w.startUpFailed()))
            return;
        listed = w.workspace().list->count();
        // Load All lists every live tape the generator wrote.
        if (!report.check(QStringLiteral("stats: every live tape listed"), listed == g.live()))
            return;
        // Events left over from the start-up run here, before the clock starts, so they don't
        // count towards opening the statistics.
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        w.findChild<QAction *>(QStringLiteral("statisticsAction"))->trigger();
        QCoreApplication::processEvents();
        StatisticsWindow *window = w.collectionCommands().statisticsWindow();
        if (!report.check(QStringLiteral("stats: window shown"), window))
            return;
        window->repaint(); // the first picture of it, charts included
        opens.push_back(double(t.nsecsElapsed()) / 1e9);
        QString detail;
        if (!report.check(QStringLiteral("stats: sums of the shown window"),
                          sumsRight(window->stats(), w.options(), detail), detail))
            return;
        // Counting again, as after every change of the list.
        QElapsedTimer c;
        c.start();
        // Only the counting is timed here, with no painting, so it can be told apart from the
        // recount below.
        const CollectionStats again = w.collectionCommands().listedTapeStats();
        counts.push_back(double(c.nsecsElapsed()) / 1e9);
        if (!report.check(QStringLiteral("stats: sums counted again"), sumsRight(again, w.options(), detail), detail))
            return;
        // Starting the timer again resets it, so the checks and the count above stay out of this
        // figure.
        t.start();
        window->recount();
        window->repaint();
        recounts.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    QFile::remove(program + QStringLiteral("/data"));
    const double raw = report.rawRead(env);
    report.addRuns(QStringLiteral("stats_open"), opens, raw);
    report.addRuns(QStringLiteral("stats_count_only"), counts, raw);
    report.addRuns(QStringLiteral("stats_recount"), recounts, raw);
    // The count of the last run, which the check in the loop has already matched with the live
    // tapes.
    report.value(QStringLiteral("stats_listed"), listed);
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("stats"), 86, statsCase});

} // namespace
