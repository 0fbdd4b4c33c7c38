// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's state for the quick filter, undo and the kept layout
// (mainwindow_daily.cpp).
#include "filter/filterrun.h"
#include "layout/windowkeeper.h"

#include <QString>

#include <memory>
#include <vector>

class LayoutStore;

struct DailyUse {
    LayoutStore *layout = nullptr;
    std::unique_ptr<WindowKeeper> keeper;
    FilterRun filter;
    struct Change {
        enum Kind { Delete, Undelete, Import } kind;
        int32_t key; // the tape deleted or undeleted
    };
    std::vector<Change> changes;
    // The "search" panel and the current tape from before the filter.
    QString searchPanel;
    int32_t currentKey = 0; // the current tape, kept while the filter hides it
    bool filtering = false;
    bool refilled = false;  // the list was filled anew while filtering
    bool refilling = false; // the refilter that follows a refill
    bool applying = false;
};
