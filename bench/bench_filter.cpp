// SPDX-License-Identifier: GPL-3.0-or-later
// The quick filter through the main window: a refilter per keystroke over a
// list holding every live tape, and the comment search that follows it.
#include "benchcommon.h"
#include "benchgen.h"

#include "catalogue/taperecord.h"
#include "cataloguewidgets/tapelist.h"
#include "filter/filterrun.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/mainwindow.h"
#include "shell/quickfiltercontroller.h"
#include "shell/workspace.h"
#include "support/scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// For each query, the live tapes holding every one of its words in Index#,
// Label or comments, from the generator's own tapes with Qt's text search,
// in record order.
std::vector<std::vector<int32_t>> expectedMatches(const GeneratedStore &g, const std::vector<QStringList> &queries)
{
    std::vector<std::vector<int32_t>> out(queries.size());
    replayTapes(g, [&](int32_t n, const TapeRecord &t) {
        if (g.tapes[size_t(n - 1)].deleted)
            return;
        for (size_t q = 0; q < queries.size(); ++q) {
            const bool all = std::all_of(queries[q].begin(), queries[q].end(), [&t](const QString &w) {
                return t.indexNumber.contains(w, Qt::CaseInsensitive) || t.label.contains(w, Qt::CaseInsensitive)
                    || t.comments.contains(w, Qt::CaseInsensitive);
            });
            if (all)
                out[q].push_back(n);
        }
    });
    return out;
}

std::vector<int32_t> listedRecords(const TapeList &list)
{
    std::vector<int32_t> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.recordAt(i));
    std::sort(out.begin(), out.end());
    return out;
}

QString countsText(const std::vector<int32_t> &got, const std::vector<int32_t> &want)
{
    return QStringLiteral("%1 listed, %2 expected").arg(got.size()).arg(want.size());
}

// Runs the event loop until the filter's comment pass is over and no event
// is left, noting the longest stretch the window went without one.
bool untilIdle(MainWindow &window, double &longestGap)
{
    FilterRun &run = window.quickFilter().run();
    QEventLoop loop;
    QTimer beat;
    beat.setInterval(0);
    QElapsedTimer sinceBeat;
    sinceBeat.start();
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        longestGap = std::max(longestGap, seconds(sinceBeat));
        sinceBeat.restart();
        if (run.complete())
            loop.quit();
    });
    beat.start();
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    beat.stop();
    QCoreApplication::processEvents();
    window.workspace().list->viewport()->repaint();
    return run.complete();
}

void filterCase(BenchEnv &env, BenchReport &report)
{
    // The window finds its store in "data" below the program's folder.
    QString programDir = QFileInfo(env.folder).absolutePath();
    if (QFileInfo(env.folder).fileName() != QLatin1String("data")) {
        programDir = QDir(env.scratch).filePath(QStringLiteral("filterprogram"));
        QDir().mkpath(programDir);
        QFile::link(QFileInfo(env.folder).absoluteFilePath(), QDir(programDir).filePath(QStringLiteral("data")));
    }
    Settings settings(QDir(env.scratch).filePath(QStringLiteral("filter.ini")));
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
    ScriptedPrompter prompter;
    MainWindow window(prompter, settings, AppFolder(programDir), QStringList());
    if (!report.check(QStringLiteral("filter: window"), window.startUp() && !window.startUpFailed()))
        return;
    window.show();
    QCoreApplication::processEvents();
    const int listed = window.workspace().list->count();
    report.check(QStringLiteral("filter: every live tape listed"), listed == env.generated->live());

    // A listed tape's Index# typed character by character, in lower case; a
    // word of the labels; two words found mostly in the comments.
    const QString someIndex
        = listed > 0 ? window.workspace().list->textAt(listed / 2, 0).toLower() : QStringLiteral("r1");
    const std::vector<QStringList> queries{
        {someIndex}, {QStringLiteral("coltrane")}, {QStringLiteral("dropout"), QStringLiteral("splice")}};
    const std::vector<std::vector<int32_t>> want = expectedMatches(*env.generated, queries);

    std::vector<double> focusRuns, strokes, firstStrokes, wholeWords;
    double longestGap = 0;
    for (int run = 0; run < BenchRuns; ++run) {
        // Going to the box (Ctrl+F), which prepares the listed texts.
        window.workspace().list->setFocus();
        QCoreApplication::processEvents();
        QElapsedTimer focus;
        focus.start();
        window.findChild<QAction *>(QStringLiteral("filterAction"))->trigger();
        QCoreApplication::processEvents();
        focusRuns.push_back(seconds(focus));
        for (size_t q = 0; q < queries.size(); ++q) {
            // Each keystroke to the idle window: Index#, Label and the comment pass.
            const QString typed = queries[q].join(QLatin1Char(' '));
            for (int n = 1; n <= typed.size(); ++n) {
                QElapsedTimer t;
                t.start();
                window.quickFilter().edit()->setText(typed.left(n));
                const bool done = untilIdle(window, longestGap);
                strokes.push_back(seconds(t));
                if (n == 1)
                    firstStrokes.push_back(strokes.back());
                if (!report.check(QStringLiteral("filter: comment pass finished"), done))
                    return;
            }
            // The whole text at once, as pasted.
            window.quickFilter().edit()->clear();
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            window.quickFilter().edit()->setText(typed);
            untilIdle(window, longestGap);
            wholeWords.push_back(seconds(t));
            if (run == 0) {
                const std::vector<int32_t> got = listedRecords(*window.workspace().list);
                report.check(QStringLiteral("filter: ") + typed, got == want[q] && !want[q].empty(),
                             countsText(got, want[q]));
            }
            window.quickFilter().edit()->clear();
            QCoreApplication::processEvents();
        }
        if (run == 0)
            report.check(QStringLiteral("filter: cleared lists every live tape"),
                         window.workspace().list->count() == listed);
    }
    const double raw = report.rawRead(env);
    report.addRuns(QStringLiteral("filter_focus"), focusRuns, raw);
    report.addRuns(QStringLiteral("filter_key_to_idle"), strokes, raw);
    report.addRuns(QStringLiteral("filter_first_key_to_idle"), firstStrokes, raw);
    report.addRuns(QStringLiteral("filter_pasted_to_idle"), wholeWords, raw);
    report.value(QStringLiteral("filter_key_max_ms"), *std::max_element(strokes.begin(), strokes.end()) * 1000);
    report.value(QStringLiteral("filter_longest_gap_ms"), longestGap * 1000);
    report.value(QStringLiteral("filter_rows"), listed);
    report.value(QStringLiteral("filter_comments_rows"), double(want.back().size()));
    window.close();
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("filter"), 35, filterCase});

} // namespace
