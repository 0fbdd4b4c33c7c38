#pragma once
// Tape-typed front of the record store.
#include "catalogue/taperecord.h"
#include "store/recordstore.h"

DbResult RetrieveTape(RecordStore &store, TapeRecord &record, int32_t n);
DbResult AddTape(RecordStore &store, const TapeRecord &record, int32_t &n);
DbResult StoreTape(RecordStore &store, const TapeRecord &record, int32_t n);
