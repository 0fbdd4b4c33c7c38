// The record store's own cases: full scan, add, purge.
#include "benchcommon.h"
#include "benchgen.h"

#include "catalogue/taperecord.h"
#include "store/recordstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

bool openStore(RecordStore &store, const QString &folder)
{
    DbResult r = store.qDBInitialize(TapeRecordLength, folder, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.qDBOpen();
    if (!r.ok())
        std::fprintf(stderr, "bench: %s\n", qPrintable(r.Message));
    return r.ok();
}

// What the search engine does per record: flags, then the record when live.
void scanCase(BenchEnv &env, BenchReport &report)
{
    RecordStore store;
    if (!openStore(store, env.folder))
        return;
    const double raw = report.rawRead(env);
    std::vector<char> image(TapeRecordLength);
    TapeRecord tape;
    qint64 labelBytes = 0;
    QElapsedTimer t;
    t.start();
    const int32_t total = store.qDBRecordCount(Total);
    for (int32_t i = 1; i <= total; ++i) {
        int16_t deleted = 0, modified = 0;
        if (!store.qDBRetriveRecordStatus(deleted, modified, i).ok())
            return;
        // Deleted records are read too: the deleted-tapes window does that.
        if (!store.qDBRetriveRecord(image.data(), i).ok())
            return;
        DecodeTapeRecord(image.data(), tape);
        labelBytes += tape.Label.size() + tape.Comments.size();
    }
    const double s = double(t.nsecsElapsed()) / 1e9;
    report.add(QStringLiteral("scan"), s, raw);
    report.value(QStringLiteral("scan_chars"), double(labelBytes));
}

void addCase(BenchEnv &env, BenchReport &report)
{
    const QString folder = QDir(env.scratch).filePath(QStringLiteral("add"));
    QDir().mkpath(folder);
    RecordStore store;
    if (!openStore(store, folder))
        return;
    // A small pool of varied images keeps generation out of the timing.
    constexpr int Pool = 256;
    TapeGenerator gen(4711);
    std::vector<QByteArray> pool(Pool, QByteArray(TapeRecordLength, ' '));
    for (QByteArray &img : pool)
        gen.next(img.data());
    const double raw = report.rawRead(env);
    QElapsedTimer t;
    t.start();
    for (int32_t i = 0; i < env.tapes; ++i) {
        int32_t n = 0;
        if (!store.qDBAddRecord(pool[size_t(i % Pool)], n).ok())
            return;
    }
    const double s = double(t.nsecsElapsed()) / 1e9;
    store.qDBClose();
    report.add(QStringLiteral("add"), s, raw);
    for (const char *ext : {".INF", ".IDX", ".DAT"})
        QFile::remove(folder + QStringLiteral("/ReelData") + QString::fromLatin1(ext));
}

void purgeCase(BenchEnv &env, BenchReport &report)
{
    // Purge a copy so that the measured store stays as it was.
    const QString folder = QDir(env.scratch).filePath(QStringLiteral("purge"));
    QDir().mkpath(folder);
    for (const char *ext : {".INF", ".IDX", ".DAT"}) {
        const QString name = QStringLiteral("ReelData") + QString::fromLatin1(ext);
        QFile::remove(folder + QLatin1Char('/') + name);
        if (!QFile::copy(QDir(env.folder).filePath(name), folder + QLatin1Char('/') + name))
            return;
    }
    RecordStore store;
    if (!openStore(store, folder))
        return;
    const double raw = report.rawRead(env);
    QElapsedTimer t;
    t.start();
    const DbResult r = store.qDBPurge();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (!r.ok()) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(r.Message));
        return;
    }
    report.add(QStringLiteral("purge"), s, raw);
    store.qDBClose();
    for (const char *ext : {".INF", ".IDX", ".DAT"})
        QFile::remove(folder + QStringLiteral("/ReelData") + QString::fromLatin1(ext));
}

[[maybe_unused]] const int regScan = RegisterBench({QStringLiteral("scan"), 10, scanCase});
[[maybe_unused]] const int regAdd = RegisterBench({QStringLiteral("add"), 80, addCase});
[[maybe_unused]] const int regPurge = RegisterBench({QStringLiteral("purge"), 90, purgeCase});

} // namespace
