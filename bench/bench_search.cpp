// Load All and searches through the real search window, progress dialog and list.
#include "benchcommon.h"

#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "catalogue/taperecord.h"
#include "entry/searchdialog.h"
#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {

struct SearchRig {
    RecordStore store;
    Options options;
    ScriptedPrompter prompter;
    Settings settings;
    AppFolder folder;
    AppContext ctx;
    QWidget window;
    TapeList *list;
    SearchDialog *search;
    bool ok = false;

    explicit SearchRig(const BenchEnv &env)
        : settings(QDir(env.scratch).filePath(QStringLiteral("bench-search.ini"))), folder(env.scratch),
          ctx{store, options, prompter, settings, folder}, list(new TapeList(mainListHeaders(), &window)),
          search(new SearchDialog(ctx, list, &window))
    {
        DbResult r = store.initialize(TapeRecordLength, env.folder, QStringLiteral("ReelData"));
        if (r.ok())
            r = store.open();
        if (!r.ok()) {
            std::fprintf(stderr, "bench search: %s\n", qPrintable(r.message));
            return;
        }
        window.resize(800, 600);
        list->resize(800, 600);
        window.show();
        ok = true;
    }

    // Runs a search with only the given setup on, as the window's own Search would.
    double run(const std::function<void(SearchDialog &)> &setup)
    {
        search->resetForm();
        setup(*search);
        QElapsedTimer t;
        t.start();
        search->customSearch();
        return double(t.nsecsElapsed()) / 1e9;
    }
};

void loadAllCase(BenchEnv &env, BenchReport &report)
{
    SearchRig rig(env);
    if (!rig.ok)
        return;
    auto loadAll = [](SearchDialog &s) {
        s.indexCriterion->setChecked(true);
        s.indexPatternEdit->setText(QStringLiteral("*"));
    };
    // The first fill goes into an empty list (as at start-up); the second
    // refills a full one (a later Load All), which reuses the rows' storage.
    const double firstFill = rig.run(loadAll);
    const double fill = rig.run(loadAll);
    QElapsedTimer t;
    t.start();
    rig.list->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
    QCoreApplication::processEvents();
    const double sort = double(t.nsecsElapsed()) / 1e9;
    const double raw = report.rawRead(env);
    report.add(QStringLiteral("loadall_first_fill"), firstFill, raw);
    report.add(QStringLiteral("loadall_fill"), fill, raw);
    report.add(QStringLiteral("loadall_sort"), sort, raw);
    report.add(QStringLiteral("loadall_total"), fill + sort, raw);
    report.value(QStringLiteral("loadall_rows"), rig.list->count());
    report.value(QStringLiteral("loadall_peak_mib"), peakMiB());

    // Cancel: the longest stretch without events while a search runs.
    qint64 longest = 0;
    QElapsedTimer gap;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (gap.isValid())
            longest = qMax(longest, gap.nsecsElapsed());
        gap.start();
    });
    tick.start();
    rig.run([](SearchDialog &s) {
        s.commentsCriterion->setChecked(true);
        s.commentsKeywordsEdit->setText(QStringLiteral("nothing-matches-this"));
    });
    tick.stop();
    report.value(QStringLiteral("search_longest_event_gap_ms"), double(longest) / 1e6);
}

void keywordCase(BenchEnv &env, BenchReport &report)
{
    SearchRig rig(env);
    if (!rig.ok)
        return;
    auto keywords = [](SearchDialog &s) {
        s.commentsCriterion->setChecked(true);
        s.commentsKeywordsEdit->setText(QStringLiteral("dropout caf\u00e9"));
    };
    rig.run(keywords);
    const double kw = rig.run(keywords);
    const int found = rig.list->count();
    auto none = [](SearchDialog &s) {
        s.commentsCriterion->setChecked(true);
        s.commentsKeywordsEdit->setText(QStringLiteral("zzqx"));
    };
    const double miss = rig.run(none);
    auto label = [](SearchDialog &s) {
        s.labelCriterion->setChecked(true);
        s.labelKeywordsEdit->setText(QStringLiteral("jazz Bach"));
        s.indexCriterion->setChecked(true);
        s.indexPatternEdit->setText(QStringLiteral("R#[0-4]*"));
        s.globalLogicOptions[1]->setChecked(true);
    };
    const double mixed = rig.run(label);
    const double raw = report.rawRead(env);
    report.add(QStringLiteral("search_comments_keywords"), kw, raw);
    report.value(QStringLiteral("search_comments_found"), found);
    report.add(QStringLiteral("search_comments_nomatch"), miss, raw);
    report.add(QStringLiteral("search_label_or_index"), mixed, raw);
}

[[maybe_unused]] const int regLoadAll = registerBench({QStringLiteral("loadall"), 20, loadAllCase});
[[maybe_unused]] const int regKeyword = registerBench({QStringLiteral("search"), 30, keywordCase});

} // namespace
