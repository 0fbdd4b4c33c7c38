// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tapestore.h"

// Moves tapes between the record store and TapeRecord, encoding on the way in and decoding on the
// way out.
DbResult retrieveTape(RecordStore &store, TapeRecord &record, int32_t n)
{
    // Kept for the thread's next read, so its memory can be reused.
    thread_local QByteArray buffer;
    DbResult r = store.retrieveRecord(buffer, n);
    // After a failed read the caller's record stays as it was.
    if (r.ok())
        decodeTapeRecord(buffer.constData(), record);
    return r;
}

DbResult addTape(RecordStore &store, const TapeRecord &record, int32_t &n)
{
    return store.addRecord(encodeTapeRecord(record), n);
}

DbResult storeTape(RecordStore &store, const TapeRecord &record, int32_t n)
{
    return store.storeRecord(encodeTapeRecord(record), n);
}
