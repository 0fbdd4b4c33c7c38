// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search window over the bench store with the main list it fills.
#include "benchcommon.h"

#include "catalogue/listrows.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/searchdialog.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QWidget>

#include <cstdio>

// Opens the bench store and puts a search dialog and its result list into a shown window, so that
// a case can run searches as a user would. The order of the members matters: ctx is built from the
// five before it, and list and search are given window, so all of those must be constructed first.
// ok turns true only after the store has opened and the window is shown, and a case has to test it
// before calling loadAll.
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
        : settings(QDir(env.scratch).filePath(QStringLiteral("bench-search.ini"))),
          folder(env.scratch),
          ctx{store, options, prompter, settings, folder},
          list(new TapeList(mainListHeaders(), &window)),
          search(new SearchDialog(ctx, list, &window))
    {
        DbResult r = store.initialize(TapeRecordLength, env.folder, QStringLiteral("ReelData"));
        if (r.ok())
            r = store.open();
        if (!r.ok()) {
            std::fprintf(stderr, "bench: %s\n", qPrintable(r.message));
            return;
        }
        window.resize(800, 600);
        list->resize(800, 600);
        window.show();
        ok = true;
    }

    // Load All sorted by Index#, as the main window lists it.
    void loadAll()
    {
        search->resetForm();
        search->indexCriterion->setChecked(true);
        search->indexPatternEdit->setText(QStringLiteral("*"));
        // The order is announced before the search fills the list and withdrawn only after the
        // sort has been applied.
        list->tapeModel()->expectSorting(0, Qt::AscendingOrder);
        search->customSearch();
        list->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
        list->tapeModel()->clearExpectedSorting();
    }
};
