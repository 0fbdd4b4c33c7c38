// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search engine: reads every live record of the store, tests it against
// the criteria and lists the matches in the main list.
#include "cataloguewidgets/tapelist.h"
#include "entry/searchcriteria.h"

#include <cstdint>
#include <vector>

class RecordStore;
class Prompter;
class TapeList;
class JobProgressDialog;

struct SearchOutcome {
    int32_t found = 0;
    bool cancelled = false; // by the dialog's Cancel or by Cancel in the database error box
};

// Runs inside the progress dialog: sets its bar and running count, lets events
// run every few milliseconds and stops after the record at which Cancel arrives.
// Failed reads show the database error box (Retry repeats the read, Cancel ends
// the search keeping the rows found so far). The list is cleared, left unsorted
// and filled in record order; when its model expects a sort to follow
// (TapeListModel::expectSorting), it ends sorted so instead, as that sort
// would leave it (the same row selected, scrolled to the same place).
//
// deletedRows, when given, is filled in the same pass with the deleted tapes
// (as the deleted-tapes window lists them, in record order); complete tells
// whether the pass reached the end.
struct DeletedRowsSink {
    TapeList *list = nullptr;
    bool complete = false;
};
SearchOutcome fillListFromStore(RecordStore &store, Prompter &prompter, const SearchCriteria &criteria, TapeList &list,
                                JobProgressDialog &dialog, DeletedRowsSink *deletedRows = nullptr);
