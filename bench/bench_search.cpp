// SPDX-License-Identifier: GPL-3.0-or-later
// Load All and searches through the real search window, progress dialog and
// list, each the first run in a new window, as a user meets it.
#include "benchcommon.h"
#include "benchgen.h"
#include "benchrig.h"

#include "catalogue/listrows.h"
#include "catalogue/taperecord.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/searchdialog.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace {

void loadAllSetup(SearchDialog &s)
{
    s.indexCriterion->setChecked(true);
    s.indexPatternEdit->setText(QStringLiteral("*"));
}

std::vector<int32_t> listed(const TapeList &list)
{
    std::vector<int32_t> out(size_t(list.count()));
    for (int i = 0; i < list.count(); ++i)
        out[size_t(i)] = list.recordAt(i);
    return out;
}

QString countsText(const std::vector<int32_t> &got, const std::vector<int32_t> &want)
{
    return QStringLiteral("%1 rows listed, %2 expected").arg(got.size()).arg(want.size());
}

// Runs a search with only the given setup on, as the window's own Search
// would, then the sort by Index# the main window runs after it (on by
// default; made known to the list before the fill, as the window does, so
// the fill ends sorted) and the first picture of the list.
struct SearchTimes {
    double total = 0, fill = 0, sort = 0;
};
SearchTimes timedSearch(SearchRig &rig, const std::function<void(SearchDialog &)> &setup)
{
    rig.search->resetForm();
    setup(*rig.search);
    QElapsedTimer t;
    t.start();
    rig.list->tapeModel()->expectSorting(0, Qt::AscendingOrder);
    rig.search->customSearch();
    SearchTimes times;
    times.fill = double(t.nsecsElapsed()) / 1e9;
    rig.list->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
    rig.list->tapeModel()->clearExpectedSorting();
    times.sort = double(t.nsecsElapsed()) / 1e9 - times.fill;
    rig.list->viewport()->repaint();
    times.total = double(t.nsecsElapsed()) / 1e9;
    return times;
}

// The records the predicate picks in the order a sort by Index# lists them.
std::vector<int32_t> expectedSorted(const GeneratedStore &g, const std::function<bool(int32_t)> &pick)
{
    std::vector<int32_t> out = expectedRecords(g, pick);
    std::sort(out.begin(), out.end(),
              [&g](int32_t a, int32_t b) { return g.tapes[size_t(a - 1)].number < g.tapes[size_t(b - 1)].number; });
    return out;
}

void loadAllCase(BenchEnv &env, BenchReport &report)
{
    // The first fill into an empty list, sorted by Index# and shown: what the
    // start-up's Load All does (the sort made known to the list before the
    // fill, so the fill ends sorted); each run in a new window.
    std::vector<double> totals, fills, sorts, shows;
    const std::vector<int32_t> want = expectedLoadAllOrder(*env.generated);
    for (int run = 0; run < BenchRuns; ++run) {
        SearchRig rig(env);
        if (!report.check(QStringLiteral("loadall: store"), rig.ok))
            return;
        QElapsedTimer t;
        t.start();
        rig.search->resetForm();
        loadAllSetup(*rig.search);
        rig.list->tapeModel()->expectSorting(0, Qt::AscendingOrder);
        rig.search->customSearch();
        const double fill = double(t.nsecsElapsed()) / 1e9;
        rig.list->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
        rig.list->tapeModel()->clearExpectedSorting();
        const double sorted = double(t.nsecsElapsed()) / 1e9;
        rig.list->viewport()->repaint();
        QCoreApplication::processEvents();
        const double total = double(t.nsecsElapsed()) / 1e9;
        totals.push_back(total);
        fills.push_back(fill);
        sorts.push_back(sorted - fill);
        shows.push_back(total - sorted);
        const std::vector<int32_t> got = listed(*rig.list);
        if (!report.check(QStringLiteral("loadall: rows and order"), got == want, countsText(got, want)))
            return;
    }
    const double raw = report.rawRead(env);
    report.addRuns(QStringLiteral("loadall_first"), totals, raw);
    report.addRuns(QStringLiteral("loadall_first_fill"), fills, raw);
    report.addRuns(QStringLiteral("loadall_first_sort"), sorts, raw);
    report.addRuns(QStringLiteral("loadall_first_show"), shows, raw);
    report.value(QStringLiteral("loadall_rows"), double(want.size()));

    SearchRig rig(env);
    if (!rig.ok)
        return;
    // The longest stretch without events while a Load All or a search runs,
    // up to its first paint: the window's answer to Cancel and to the user.
    const auto longestGap = [&rig](const std::function<void(SearchDialog &)> &setup) {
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
        timedSearch(rig, setup);
        // The stretch from the last events in the fill to the paint ends here.
        QCoreApplication::processEvents();
        tick.stop();
        return double(longest) / 1e6;
    };
    report.value(QStringLiteral("loadall_longest_event_gap_ms"), longestGap(loadAllSetup));
    report.value(QStringLiteral("search_longest_event_gap_ms"), longestGap([](SearchDialog &s) {
                     s.commentsCriterion->setChecked(true);
                     s.commentsKeywordsEdit->setText(QStringLiteral("nothing-matches-this"));
                 }));
}

void searchCase(BenchEnv &env, BenchReport &report)
{
    const GeneratedStore &g = *env.generated;
    struct Search {
        const char *name;
        std::function<void(SearchDialog &)> setup;
        std::function<bool(int32_t)> expected;
    };
    const std::vector<Search> searches{
        {"search_comments_keywords",
         [](SearchDialog &s) {
             s.commentsCriterion->setChecked(true);
             s.commentsKeywordsEdit->setText(QStringLiteral("dropout caf\u00e9"));
         },
         [&g](int32_t n) { return g.tapes[size_t(n - 1)].commentsHit; }},
        {"search_label_keywords",
         [](SearchDialog &s) {
             s.labelCriterion->setChecked(true);
             s.labelKeywordsEdit->setText(QStringLiteral("jazz Bach"));
         },
         [&g](int32_t n) { return g.tapes[size_t(n - 1)].labelHit; }},
        // Every record read whole and tested: the full scan a user can start.
        {"scan",
         [](SearchDialog &s) {
             s.commentsCriterion->setChecked(true);
             s.commentsKeywordsEdit->setText(QStringLiteral("KASEM"));
         },
         [&g](int32_t n) { return g.tapes[size_t(n - 1)].scanHit; }},
    };
    for (const Search &s : searches) {
        const QString name = QString::fromLatin1(s.name);
        const std::vector<int32_t> want = expectedSorted(g, s.expected);
        std::vector<double> runs, fills, sorts;
        for (int run = 0; run < BenchRuns; ++run) {
            SearchRig rig(env); // a new window: the first search, as a user gets it
            if (!report.check(name + QStringLiteral(": store"), rig.ok))
                return;
            const SearchTimes times = timedSearch(rig, s.setup);
            runs.push_back(times.total);
            fills.push_back(times.fill);
            sorts.push_back(times.sort);
            const std::vector<int32_t> got = listed(*rig.list);
            if (!report.check(name + QStringLiteral(": tapes found, in Index# order"), got == want && !want.empty(),
                              countsText(got, want)))
                return;
        }
        const double raw = report.rawRead(env);
        report.addRuns(name, runs, raw);
        report.addRuns(name + QStringLiteral("_fill"), fills, raw);
        report.addRuns(name + QStringLiteral("_sort"), sorts, raw);
        report.value(name + QStringLiteral("_found"), double(want.size()));
    }
}

[[maybe_unused]] const int regLoadAll = registerBench({QStringLiteral("loadall"), 20, loadAllCase});
[[maybe_unused]] const int regSearch = registerBench({QStringLiteral("search"), 30, searchCase});

} // namespace
