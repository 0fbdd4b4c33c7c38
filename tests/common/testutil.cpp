#include "testutil.h"

#include "catalogue/tapestore.h"
#include "store/recordstore.h"

#include <QDir>

#include <unistd.h>

TapeRecord testTape(const QString &indexNumber, const QString &label)
{
    TapeRecord t;
    t.indexNumber = indexNumber;
    t.label = label;
    t.reelDiameter = 1;
    t.length = QStringLiteral("1800");
    t.runningTime = 45.0f;
    t.speed = 1;
    t.trackFormat = 3;
    t.tapeCondition = 1;
    t.audioQuality = 1;
    return t;
}

QString buildTestStore(const QString &programDir, const QList<TapeRecord> &tapes, const QList<int32_t> &deleted,
                       bool purged)
{
    const QString data = programDir + QStringLiteral("/data");
    QDir().mkpath(data);
    RecordStore store;
    DbResult r = store.initialize(TapeRecordLength, data, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    for (qsizetype i = 0; r.ok() && i < tapes.size(); ++i) {
        int32_t n = 0;
        r = addTape(store, tapes[i], n);
    }
    for (qsizetype i = 0; r.ok() && i < deleted.size(); ++i)
        r = store.deleteRecord(deleted[i]);
    if (r.ok() && purged)
        r = store.purge();
    const DbResult c = store.close();
    if (r.ok())
        r = c;
    return r.ok() ? QString() : r.message;
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}
