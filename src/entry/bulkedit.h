// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One change for many tapes: the fields chosen get one value each, and a text
// may be added to the end of the comments.
#include "catalogue/taperecord.h"

#include <optional>

struct BulkEdit {
    std::optional<int16_t> speed, reelDiameter, trackFormat, tapeCondition, audioQuality;
    std::optional<uint16_t> recordingSources;
    std::optional<bool> blank;
    QString appendedComment; // on a line of its own after any comments

    bool empty() const;
    // Changes the record; false when the comments had no room for all of the text (it is cut).
    bool applyTo(TapeRecord &record) const;
};

// What a bulk edit changed in one tape, enough to take it back: the fields
// before, and the comments' length before (the edit only adds to their end).
struct BulkEditBefore {
    TapeFields fields;
    qsizetype commentsLength = 0;

    static BulkEditBefore of(const TapeRecord &record);
    void restore(TapeRecord &record) const;
};
