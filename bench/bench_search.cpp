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

// Runs a search in a new window with only the given setup on, as the window's own Search would.
double timedSearch(SearchRig &rig, const std::function<void(SearchDialog &)> &setup)
{
    rig.search->resetForm();
    setup(*rig.search);
    QElapsedTimer t;
    t.start();
    rig.search->customSearch();
    return double(t.nsecsElapsed()) / 1e9;
}

void loadAllCase(BenchEnv &env, BenchReport &report)
{
    SearchRig rig(env);
    if (!report.check(QStringLiteral("loadall: store"), rig.ok))
        return;
    // The first fill into an empty list, sorted by Index# and shown: what the
    // start-up's Load All does.
    QElapsedTimer t;
    t.start();
    rig.search->resetForm();
    loadAllSetup(*rig.search);
    rig.search->customSearch();
    const double fill = double(t.nsecsElapsed()) / 1e9;
    rig.list->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
    const double sorted = double(t.nsecsElapsed()) / 1e9;
    rig.list->viewport()->repaint();
    QCoreApplication::processEvents();
    const double total = double(t.nsecsElapsed()) / 1e9;
    const double raw = report.rawRead(env);
    report.add(QStringLiteral("loadall_first"), total, raw);
    report.add(QStringLiteral("loadall_first_fill"), fill, raw);
    report.add(QStringLiteral("loadall_first_sort"), sorted - fill, raw);
    report.add(QStringLiteral("loadall_first_show"), total - sorted, raw);
    report.value(QStringLiteral("loadall_rows"), rig.list->count());
    const std::vector<int32_t> got = listed(*rig.list), want = expectedLoadAllOrder(*env.generated);
    report.check(QStringLiteral("loadall: rows and order"), got == want, countsText(got, want));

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
    timedSearch(rig, [](SearchDialog &s) {
        s.commentsCriterion->setChecked(true);
        s.commentsKeywordsEdit->setText(QStringLiteral("nothing-matches-this"));
    });
    tick.stop();
    report.value(QStringLiteral("search_longest_event_gap_ms"), double(longest) / 1e6);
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
        SearchRig rig(env); // a new window: the first search, as a user gets it
        const QString name = QString::fromLatin1(s.name);
        if (!report.check(name + QStringLiteral(": store"), rig.ok))
            return;
        const double seconds = timedSearch(rig, s.setup);
        report.add(name, seconds, report.rawRead(env));
        const std::vector<int32_t> got = listed(*rig.list), want = expectedRecords(g, s.expected);
        report.value(name + QStringLiteral("_found"), double(got.size()));
        report.check(name + QStringLiteral(": tapes found"), got == want && !want.empty(), countsText(got, want));
    }
}

[[maybe_unused]] const int regLoadAll = registerBench({QStringLiteral("loadall"), 20, loadAllCase});
[[maybe_unused]] const int regSearch = registerBench({QStringLiteral("search"), 30, searchCase});

} // namespace
