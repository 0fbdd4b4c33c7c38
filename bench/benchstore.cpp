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
    DbResult r = store.initialize(TapeRecordLength, folder, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (!r.ok())
        std::fprintf(stderr, "bench: %s\n", qPrintable(r.message));
    return r.ok();
}

// What the search engine does per record: flags, then the record when live.
void scanCase(BenchEnv &env, BenchReport &report)
{
    RecordStore store;
    if (!openStore(store, env.folder))
        return;
    const double raw = report.rawRead(env);
    TapeRecord tape;
    std::vector<char> copy(TapeRecordLength);
    qint64 chars = 0;
    // One pass as the search engine makes it; view = without the record copy.
    auto pass = [&](bool view) {
        chars = 0;
        QElapsedTimer t;
        t.start();
        const int32_t total = store.recordCount(Total);
        for (int32_t i = 1; i <= total; ++i) {
            int16_t deleted = 0, modified = 0;
            if (!store.retrieveStatus(deleted, modified, i).ok())
                return -1.0;
            // Deleted records are read too: the deleted-tapes window does that.
            const char *image = copy.data();
            if (!(view ? store.retrieveRecordView(image, i) : store.retrieveRecord(copy.data(), i)).ok())
                return -1.0;
            decodeTapeRecord(image, tape);
            chars += tape.label.size() + tape.comments.size();
        }
        return double(t.nsecsElapsed()) / 1e9;
    };
    // Best of three, like the raw read they are compared with.
    for (bool view : {true, false}) {
        double best = 0;
        for (int run = 0; run < 3; ++run) {
            const double one = pass(view);
            if (one < 0)
                return;
            if (run == 0 || one < best)
                best = one;
        }
        report.add(view ? QStringLiteral("scan") : QStringLiteral("scan_copy"), best, raw);
    }
    report.value(QStringLiteral("scan_chars"), double(chars));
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
        if (!store.addRecord(pool[size_t(i % Pool)], n).ok())
            return;
    }
    const double s = double(t.nsecsElapsed()) / 1e9;
    store.close();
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
    const DbResult r = store.purge();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (!r.ok()) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(r.message));
        return;
    }
    report.add(QStringLiteral("purge"), s, raw);
    store.close();
    for (const char *ext : {".INF", ".IDX", ".DAT"})
        QFile::remove(folder + QStringLiteral("/ReelData") + QString::fromLatin1(ext));
}

[[maybe_unused]] const int regScan = registerBench({QStringLiteral("scan"), 10, scanCase});
[[maybe_unused]] const int regAdd = registerBench({QStringLiteral("add"), 80, addCase});
[[maybe_unused]] const int regPurge = registerBench({QStringLiteral("purge"), 90, purgeCase});

} // namespace
