// SPDX-License-Identifier: GPL-3.0-or-later
// The quick filter through the main window: a refilter per keystroke over a
// list holding every live tape, and the comment search that follows it.
#include "benchcommon.h"

#include "catalogue/tapestore.h"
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

// The live tapes holding every word in Index#, Label or comments, worked out
// from the records themselves with Qt's own text search (the words have no
// accents), in record order.
std::vector<int32_t> expectedMatches(RecordStore &store, const QStringList &words)
{
    std::vector<int32_t> out;
    const int32_t total = store.recordCount(Total);
    for (int32_t n = 1; n <= total; ++n) {
        int16_t deleted = 0, modified = 0;
        TapeRecord t;
        if (!store.retrieveStatus(deleted, modified, n).ok() || deleted == -1 || !retrieveTape(store, t, n).ok())
            continue;
        const bool all = std::all_of(words.begin(), words.end(), [&t](const QString &w) {
            return t.indexNumber.contains(w, Qt::CaseInsensitive) || t.label.contains(w, Qt::CaseInsensitive)
                || t.comments.contains(w, Qt::CaseInsensitive);
        });
        if (all)
            out.push_back(n);
    }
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

    // Going to the box (Ctrl+F), which prepares the listed texts.
    QElapsedTimer focus;
    focus.start();
    window.findChild<QAction *>(QStringLiteral("filterAction"))->trigger();
    QCoreApplication::processEvents();
    const double focusSeconds = seconds(focus);
    report.add(QStringLiteral("filter_focus"), focusSeconds, report.rawRead(env));

    // Keystrokes: each one's refilter (Index# and Label) and the repaint.
    // A listed tape's Index# typed character by character, in lower case,
    // then a word of the labels.
    const QString someIndex
        = listed > 0 ? window.workspace().list->textAt(listed / 2, 0).toLower() : QStringLiteral("r1");
    std::vector<double> strokes;
    double first = 0;
    for (const QString &typed : {someIndex, QStringLiteral("coltrane")}) {
        for (int n = 1; n <= typed.size(); ++n) {
            QElapsedTimer t;
            t.start();
            window.quickFilter().edit()->setText(typed.left(n));
            window.workspace().list->viewport()->repaint();
            strokes.push_back(seconds(t));
            if (strokes.size() == 1)
                first = strokes.back();
        }
        window.quickFilter().finish();
        const std::vector<int32_t> got = listedRecords(*window.workspace().list);
        const std::vector<int32_t> want = expectedMatches(window.store(), {typed});
        report.check(QStringLiteral("filter: ") + typed, got == want && !want.empty(), countsText(got, want));
        window.quickFilter().edit()->clear();
    }
    std::sort(strokes.begin(), strokes.end());
    const double raw = report.rawRead(env);
    report.add(QStringLiteral("filter_key_median"), strokes[strokes.size() / 2], raw);
    report.add(QStringLiteral("filter_key_max"), strokes.back(), raw);
    report.value(QStringLiteral("filter_key_max_ms"), strokes.back() * 1000);
    report.value(QStringLiteral("filter_key_first_ms"), first * 1000);
    report.value(QStringLiteral("filter_rows"), listed);
    report.check(QStringLiteral("filter: every live tape listed"), listed == window.store().recordCount(NonDeleted));

    // Comments: read from the event loop; the longest the window waits for
    // its next event while they are read, and the whole search.
    QElapsedTimer whole;
    whole.start();
    window.quickFilter().edit()->setText(QStringLiteral("dropout splice"));
    QEventLoop loop;
    QTimer beat;
    beat.setInterval(0);
    QElapsedTimer sinceBeat;
    sinceBeat.start();
    double longestGap = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, seconds(sinceBeat));
        sinceBeat.restart();
    });
    beat.start();
    FilterRun *run = &window.quickFilter().run();
    bool done = false;
    QTimer::singleShot(0, [&] {
        // The run may already be over when the loop starts.
        if (!run || run->complete()) {
            done = true;
            loop.quit();
        }
    });
    if (run)
        QObject::connect(run, &FilterRun::finished, &loop, [&] {
            done = true;
            loop.quit();
        });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    beat.stop();
    const double comments = seconds(whole);
    report.check(QStringLiteral("filter: comment search finished"), done);
    const std::vector<int32_t> got = listedRecords(*window.workspace().list);
    const std::vector<int32_t> want
        = expectedMatches(window.store(), {QStringLiteral("dropout"), QStringLiteral("splice")});
    report.check(QStringLiteral("filter: dropout splice"), got == want && !want.empty(), countsText(got, want));
    report.add(QStringLiteral("filter_comments"), comments, report.rawRead(env));
    report.value(QStringLiteral("filter_comments_gap_ms"), longestGap * 1000);
    report.value(QStringLiteral("filter_comments_rows"), window.workspace().list->count());
    window.quickFilter().edit()->clear();
    window.close();
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("filter"), 35, filterCase});

} // namespace
