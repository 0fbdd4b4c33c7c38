#pragma once
// The search engine: reads every live record of the store, tests it against
// the criteria and lists the matches in the main list.
#include "entry/searchcriteria.h"

#include <cstdint>

class RecordStore;
class Prompter;
class TapeList;
class frmPRINT_SEARCH;

struct SearchOutcome {
    int32_t Found = 0;
    bool Cancelled = false; // by the dialog's Cancel or by Cancel in the database error box
};

// Runs inside the progress dialog: sets its bar and running count, lets events
// run every few milliseconds and stops after the record at which Cancel arrives.
// Failed reads show the database error box (Retry repeats the read, Cancel ends
// the search keeping the rows found so far). The list is cleared, left unsorted
// and filled in record order.
SearchOutcome FillListFromStore(RecordStore &store, Prompter &prompter, const SearchCriteria &criteria,
                                TapeList &list, frmPRINT_SEARCH &dialog);

// The fields a list row shows, decoded from a record image (the comments are left out).
void DecodeRowFields(const char *image, TapeRecord &record);
