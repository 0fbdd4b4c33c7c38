// The quick filter through the main window: a refilter per keystroke over a
// list holding every live tape, and the comment search that follows it.
#include "benchcommon.h"

#include "catalogue/tapelist.h"
#include "filter/filterrun.h"
#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "shell/mainwindow.h"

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
    if (!window.startUp() || window.startUpFailed()) {
        std::fprintf(stderr, "bench filter: the window did not start\n");
        return;
    }
    window.show();
    QCoreApplication::processEvents();
    const int listed = window.tapeList->count();

    // Going to the box (Ctrl+F), which prepares the listed texts.
    QElapsedTimer focus;
    focus.start();
    window.filterAction->trigger();
    QCoreApplication::processEvents();
    const double focusSeconds = seconds(focus);
    report.add(QStringLiteral("filter_focus"), focusSeconds, report.rawRead(env));

    // Keystrokes: each one's refilter (Index# and Label) and the repaint.
    // An Index# typed digit by digit, then a word of the labels.
    std::vector<double> strokes;
    double first = 0;
    for (const QString &typed : {QStringLiteral("r12345"), QStringLiteral("coltrane")}) {
        for (int n = 1; n <= typed.size(); ++n) {
            QElapsedTimer t;
            t.start();
            window.filterEdit->setText(typed.left(n));
            window.tapeList->viewport()->repaint();
            strokes.push_back(seconds(t));
            if (strokes.size() == 1)
                first = strokes.back();
        }
        window.filterEdit->clear();
    }
    std::sort(strokes.begin(), strokes.end());
    const double raw = report.rawRead(env);
    report.add(QStringLiteral("filter_key_median"), strokes[strokes.size() / 2], raw);
    report.add(QStringLiteral("filter_key_max"), strokes.back(), raw);
    report.value(QStringLiteral("filter_key_max_ms"), strokes.back() * 1000);
    report.value(QStringLiteral("filter_key_first_ms"), first * 1000);
    report.value(QStringLiteral("filter_rows"), listed);

    // Comments: read from the event loop; the longest the window waits for
    // its next event while they are read, and the whole search.
    QElapsedTimer whole;
    whole.start();
    window.filterEdit->setText(QStringLiteral("dropout splice"));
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
    FilterRun *run = window.filterRun();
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
    if (!done)
        std::fprintf(stderr, "bench filter: the comment search did not finish\n");
    report.add(QStringLiteral("filter_comments"), comments, report.rawRead(env));
    report.value(QStringLiteral("filter_comments_gap_ms"), longestGap * 1000);
    report.value(QStringLiteral("filter_comments_rows"), window.tapeList->count());
    window.filterEdit->clear();
    window.close();
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("filter"), 35, filterCase});

} // namespace
