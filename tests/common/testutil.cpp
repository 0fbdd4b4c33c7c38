#include "testutil.h"

#include "catalogue/tapestore.h"
#include "store/recordstore.h"

#include <QDir>

#include <unistd.h>

TapeRecord TestTape(const QString &indexNumber, const QString &label)
{
    TapeRecord t;
    t.IndexNumber = indexNumber;
    t.Label = label;
    t.ReelDiameter = 1;
    t.Length = QStringLiteral("1800");
    t.RunningTime = 45.0f;
    t.Speed = 1;
    t.TrackFormat = 3;
    t.TapeCondition = 1;
    t.AudioQuality = 1;
    return t;
}

QString BuildTestStore(const QString &programDir, const QList<TapeRecord> &tapes, const QList<int32_t> &deleted,
                       bool purged)
{
    const QString data = programDir + QStringLiteral("/data");
    QDir().mkpath(data);
    RecordStore store;
    DbResult r = store.qDBInitialize(TapeRecordLength, data, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.qDBOpen();
    for (qsizetype i = 0; r.ok() && i < tapes.size(); ++i) {
        int32_t n = 0;
        r = AddTape(store, tapes[i], n);
    }
    for (qsizetype i = 0; r.ok() && i < deleted.size(); ++i)
        r = store.qDBDeleteRecord(deleted[i]);
    if (r.ok() && purged)
        r = store.qDBPurge();
    const DbResult c = store.qDBClose();
    if (r.ok())
        r = c;
    return r.ok() ? QString() : r.Message;
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}
