// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store's journal of the one change in progress (ReelData.JNL): what it
// holds and how that stands against the files. Shared by open and by the
// damage check, which reads it without changing anything.
#include <cstdint>
#include <vector>

namespace storejournal {

enum Kind : int16_t { Edit = 1, Delete = 2, Undelete = 3 };

struct Entry {
    int version = 0; // 0: nothing whole; 1: an edit's new image only
    int32_t record = 0;
    int16_t kind = Edit;
    int16_t oldDeleted = 0, oldModified = 0, newDeleted = 0, newModified = 0;
    std::vector<char> oldImage, newImage; // edits only
};

enum class State {
    None,        // no whole entry
    Done,        // the files hold the change (the counters may not yet)
    NotBegun,    // the files hold the record as it was
    Interrupted, // part of the change is there: open puts the record back
    Stale,       // the record is neither: the entry is not this change's
};

// The bytes of an entry, checksum included.
std::vector<char> encode(const Entry &e, int16_t recordLength);
// Reads the entry fd holds. Returns 0 or an errno code.
int read(int fd, int16_t recordLength, Entry &e);
// Compares the entry with record e.record in the files; counted is the
// number of records the counters name. Returns 0 or an errno code.
int examine(const Entry &e, int16_t recordLength, int indexFd, int dataFd, int32_t counted, State &state);

} // namespace storejournal
