// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tape-typed front of the record store.
#include "catalogue/taperecord.h"
#include "store/recordstore.h"

DbResult retrieveTape(RecordStore &store, TapeRecord &record, int32_t n);
DbResult addTape(RecordStore &store, const TapeRecord &record, int32_t &n);
DbResult storeTape(RecordStore &store, const TapeRecord &record, int32_t n);
