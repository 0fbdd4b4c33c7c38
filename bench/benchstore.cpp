// SPDX-License-Identifier: GPL-3.0-or-later
// The record store's own cases: add and purge.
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

// Times adding tapes to a new store and purging a copy of the bench store, each set against a raw
// read of the bench store's files. Both cases work in a folder of their own under env.scratch,
// open their store through openStore and remove its files at the end. A failed step is recorded by
// the report's check and ends the case before it adds a figure.
bool openStore(RecordStore &store, const QString &folder)
{
    DbResult r = store.initialize(TapeRecordLength, folder, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (!r.ok())
        std::fprintf(stderr, "bench: %s\n", qPrintable(r.message));
    return r.ok();
}

void addCase(BenchEnv &env, BenchReport &report)
{
    const QString folder = QDir(env.scratch).filePath(QStringLiteral("add"));
    QDir().mkpath(folder);
    RecordStore store;
    if (!report.check(QStringLiteral("add: open"), openStore(store, folder)))
        return;
    // A small pool of varied images keeps generation out of the timing.
    constexpr int Pool = 256;
    // The fixed seed gives the same images in every run.
    TapeGenerator gen(4711);
    std::vector<QByteArray> pool(Pool, QByteArray(TapeRecordLength, ' '));
    for (QByteArray &img : pool)
        gen.next(img.data());
    // Every add reaches the disk before it returns, so a few thousand show
    // the cost of one; the ratio is to the raw read of the bench store.
    const int32_t adds = qMin(env.tapes, 5000);
    // The base is read before the timer starts, so it does not count towards the adds.
    const double raw = report.rawRead(env);
    QElapsedTimer t;
    t.start();
    // The pool is used in turn: add number 257 takes the first image again, so index numbers
    // repeat in this store.
    for (int32_t i = 0; i < adds; ++i) {
        int32_t n = 0;
        if (!report.check(QStringLiteral("add"), store.addRecord(pool[size_t(i % Pool)], n).ok()))
            return;
    }
    // The time is taken before the count is checked and the store closed, so neither is part of
    // the figure.
    const double s = double(t.nsecsElapsed()) / 1e9;
    report.check(QStringLiteral("add: tapes"), store.recordCount(Total) == adds);
    store.close();
    report.add(QStringLiteral("add"), s, raw);
    report.value(QStringLiteral("add_count"), adds);
    // 5000 adds in 2 s give 0.4 ms each. The test avoids a division by zero when the bench store
    // holds no tapes.
    report.value(QStringLiteral("add_ms_each"), adds > 0 ? 1000.0 * s / adds : 0.0);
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
        // QFile::copy does not overwrite, so a file left by an interrupted run has to go first.
        QFile::remove(folder + QLatin1Char('/') + name);
        if (!report.check(QStringLiteral("purge: copy"),
                          QFile::copy(QDir(env.folder).filePath(name), folder + QLatin1Char('/') + name)))
            return;
    }
    RecordStore store;
    if (!report.check(QStringLiteral("purge: open"), openStore(store, folder)))
        return;
    // The base is read from the bench store itself, not from the copy.
    const double raw = report.rawRead(env);
    QElapsedTimer t;
    t.start();
    const DbResult r = store.purge();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (!report.check(QStringLiteral("purge"), r.ok(), r.message))
        return;
    report.add(QStringLiteral("purge"), s, raw);
    // A purge must leave just the live tapes: 1000 with 100 deleted leave 900. The figure is
    // already recorded, so a wrong count fails the run but still shows the time.
    report.check(QStringLiteral("purge: tapes left"),
                 store.recordCount(Total) == env.generated->live() && store.recordCount(Deleted) == 0,
                 QStringLiteral("%1 left of %2 live").arg(store.recordCount(Total)).arg(env.generated->live()));
    store.close();
    for (const char *ext : {".INF", ".IDX", ".DAT"})
        QFile::remove(folder + QStringLiteral("/ReelData") + QString::fromLatin1(ext));
}

// The constants exist only so that their initialisers register the cases before main. The order
// numbers 80 and 90 put add ahead of purge.
[[maybe_unused]] const int regAdd = registerBench({QStringLiteral("add"), 80, addCase});
[[maybe_unused]] const int regPurge = registerBench({QStringLiteral("purge"), 90, purgeCase});

} // namespace
