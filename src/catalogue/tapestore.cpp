#include "catalogue/tapestore.h"

DbResult RetrieveTape(RecordStore &store, TapeRecord &record, int32_t n)
{
    thread_local QByteArray buffer;
    DbResult r = store.qDBRetriveRecord(buffer, n);
    if (r.ok())
        DecodeTapeRecord(buffer.constData(), record);
    return r;
}

DbResult AddTape(RecordStore &store, const TapeRecord &record, int32_t &n)
{
    return store.qDBAddRecord(EncodeTapeRecord(record), n);
}

DbResult StoreTape(RecordStore &store, const TapeRecord &record, int32_t n)
{
    return store.qDBStoreRecord(EncodeTapeRecord(record), n);
}
