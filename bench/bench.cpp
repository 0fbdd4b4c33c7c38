// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program: builds (or takes) a tape store and times every
// registered heavy path against a raw read of the same files.
#include "benchcommon.h"
#include "benchgen.h"

// bench_launch.cpp: one launch of the main window, run as a process of its own
// (busy: then three Load Alls, a filter and the statistics).
int runLaunchChild(const QString &programDir, bool busy);

#include "catalogue/taperecord.h"
#include "platform/heapsettings.h"
#include "store/recordstore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char Usage[] = "Usage: vondle_bench [options]\n"
                     "  --tapes N           tapes to generate (default 100000; 2000 with --quick)\n"
                     "  --seed S            generator seed (default 1)\n"
                     "  --deleted-share F   share of generated tapes marked deleted (default 0.1)\n"
                     "  --generate DIR      only generate the store into DIR, then end\n"
                     "  --folder DIR        measure the existing store in DIR (not changed), made by\n"
                     "                      --generate with the same --tapes, --seed and --deleted-share\n"
                     "  --quick             small store in a temporary folder; proves the program works\n"
                     "  --only A,B          run only the named cases (launch, loadall, search, filter, export, add, "
                     "import, stats, pictures, purge)\n"
                     "  --help              this text\n";

int fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "vondle_bench: %s%s%s\n", what, detail.isEmpty() ? "" : ": ", qPrintable(detail));
    return 2;
}

// Counts of an existing store, read through the store itself.
bool storeTotal(const QString &folder, int &total)
{
    // Opening creates missing files; a folder without a store is a mistake.
    for (const char *ext : {".INF", ".IDX", ".DAT"}) {
        if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("ReelData") + QLatin1String(ext)))) {
            fail("no store in", folder);
            return false;
        }
    }
    RecordStore store;
    DbResult r = store.initialize(TapeRecordLength, folder, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (!r.ok()) {
        fail("cannot open the store", r.message);
        return false;
    }
    total = store.recordCount(Total);
    store.close();
    return true;
}

QString format(double v)
{
    return QString::number(v, 'f', v >= 100 ? 1 : 3);
}

} // namespace

int main(int argc, char **argv)
{
    // As the program itself does.
    keepLargeBlocksReturnable();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--launch-child"))
        return runLaunchChild(args[1], false);
    if (args.size() == 2 && args[0] == QLatin1String("--busy-child"))
        return runLaunchChild(args[1], true);

    int tapes = -1;
    uint32_t seed = 1;
    double share = 0.1;
    QString generateDir, folderDir;
    bool quick = false;
    QStringList only;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&](QString &out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        QString v;
        bool ok = true;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(Usage, stdout);
            return 0;
        } else if (a == QLatin1String("--quick")) {
            quick = true;
        } else if (a == QLatin1String("--tapes") && value(v)) {
            tapes = v.toInt(&ok);
            ok = ok && tapes >= 0;
        } else if (a == QLatin1String("--seed") && value(v)) {
            seed = v.toUInt(&ok);
        } else if (a == QLatin1String("--deleted-share") && value(v)) {
            share = v.toDouble(&ok);
            ok = ok && share >= 0 && share <= 1;
        } else if (a == QLatin1String("--generate") && value(v)) {
            generateDir = v;
        } else if (a == QLatin1String("--folder") && value(v)) {
            folderDir = v;
        } else if (a == QLatin1String("--only") && value(v)) {
            only = v.split(QLatin1Char(','));
        } else {
            std::fputs(Usage, stderr);
            return fail("bad argument", a);
        }
        if (!ok)
            return fail("bad value for", a);
    }
    if (tapes < 0)
        tapes = quick ? 2000 : 100000;

    if (!generateDir.isEmpty()) {
        if (!QDir().mkpath(generateDir))
            return fail("cannot create", generateDir);
        QElapsedTimer t;
        t.start();
        const GeneratedStore g = generateStore(generateDir, tapes, seed, share);
        if (!g.ok)
            return fail("generation failed", g.error);
        std::printf("generated %d tapes (%d deleted) in %s, %.3f s\n", g.total, g.deleted, qPrintable(generateDir),
                    double(t.nsecsElapsed()) / 1e9);
        return 0;
    }

    QTemporaryDir temp;
    if (!temp.isValid())
        return fail("cannot create a temporary folder");
    BenchEnv env;
    env.quick = quick;
    env.scratch = temp.filePath(QStringLiteral("scratch"));
    QDir().mkpath(env.scratch);
    BenchReport report;
    GeneratedStore generated;
    if (!folderDir.isEmpty()) {
        env.folder = QFileInfo(folderDir).absoluteFilePath();
        if (!storeTotal(folderDir, env.tapes))
            return 2;
        // What the store should hold, worked out again without writing.
        generated = generateStore(QString(), tapes, seed, share, false);
        if (generated.total != env.tapes)
            return fail("the store was not generated with these --tapes/--seed/--deleted-share");
    } else {
        env.folder = temp.filePath(QStringLiteral("data"));
        QDir().mkpath(env.folder);
        QElapsedTimer t;
        t.start();
        generated = generateStore(env.folder, tapes, seed, share);
        if (!generated.ok)
            return fail("generation failed", generated.error);
        env.tapes = generated.total;
        report.value(QStringLiteral("generate_s"), double(t.nsecsElapsed()) / 1e9);
    }
    env.generated = &generated;
    report.value(QStringLiteral("tapes"), env.tapes);
    // Warm the cache, then take the figure every ratio refers to.
    report.rawRead(env);
    const double raw = report.rawRead(env);
    report.add(QStringLiteral("raw_read"), raw, raw);

    std::vector<BenchCase> cases = registeredBenches();
    std::stable_sort(cases.begin(), cases.end(),
                     [](const BenchCase &a, const BenchCase &b) { return a.order < b.order; });
    for (BenchCase &c : cases) {
        if (!only.isEmpty() && !only.contains(c.name))
            continue;
        c.run(env, report);
        // The high-water mark so far: never reset, so the last one is the whole run's.
        report.value(QStringLiteral("peak_mib_after_") + c.name, peakMiB());
    }
    report.value(QStringLiteral("peak_mib"), qMax(peakMiB(), childPeakMiB()));

    std::printf("%-28s %12s %10s  %-22s %s\n", "figure", "seconds", "ratio", "base", "spread (runs)");
    QStringList pairs;
    for (const BenchReport::Figure &f : report.figures()) {
        if (f.plain) {
            std::printf("%-28s %12s\n", qPrintable(f.name), qPrintable(format(f.seconds)));
            pairs << f.name + QLatin1Char('=') + format(f.seconds);
        } else {
            const double ratio = f.base > 0 ? f.seconds / f.base : 0;
            const QString base = f.baseName + QStringLiteral(" %1 s").arg(f.base, 0, 'f', 4);
            if (f.runs > 1)
                std::printf("%-28s %12.4f %10.3f  %-22s %.4f-%.4f s (%d), ratio %.3f-%.3f\n", qPrintable(f.name),
                            f.seconds, ratio, qPrintable(base), f.fastest, f.slowest, f.runs,
                            f.base > 0 ? f.fastest / f.base : 0, f.base > 0 ? f.slowest / f.base : 0);
            else
                std::printf("%-28s %12.4f %10.3f  %s\n", qPrintable(f.name), f.seconds, ratio, qPrintable(base));
            pairs << f.name + QStringLiteral("_s=") + QString::number(f.seconds, 'f', 4)
                  << f.name + QStringLiteral("_ratio=") + QString::number(ratio, 'f', 3);
        }
    }
    std::printf("%s\n", qPrintable(pairs.join(QLatin1Char(' '))));
    // A case that did no work or the wrong work fails the run.
    for (const QString &f : report.failures())
        std::fprintf(stderr, "vondle_bench: FAILED %s\n", qPrintable(f));
    return report.failures().isEmpty() ? 0 : 1;
}
