// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmark program's shared pieces. Every heavy path registers one case;
// each case's time is reported as a ratio to a raw read of the same store
// files measured in the same run.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

struct GeneratedStore;

struct BenchEnv {
    QString folder;                            // the store folder holding ReelData.INF/.IDX/.DAT
    QString scratch;                           // a writable folder for a case's own files
    int tapes = 0;                             // tapes in the store (live and deleted)
    bool quick = false;                        // a small run that only proves the program works
    const GeneratedStore *generated = nullptr; // what the store holds, for the checks
};

// The record numbers of the live tapes in the order Load All lists them
// (natural order of the index numbers), worked out from the generator alone.
std::vector<int32_t> expectedLoadAllOrder(const GeneratedStore &g);
// The live tapes the predicate picks, in record order.
std::vector<int32_t> expectedRecords(const GeneratedStore &g, const std::function<bool(int32_t n)> &pick);

class BenchReport {
public:
    // Seconds of a sequential read, in 1 MiB blocks, of the store's data and
    // index files on one thread (warm cache): the best of three reads now and
    // of every earlier call in the run.
    double rawRead(const BenchEnv &env);
    // Seconds of the same read with the files' pages dropped from the cache
    // first (one read, not the best of several).
    double coldRead(const BenchEnv &env);
    // Seconds to write the given number of bytes to a file in env.scratch.
    double rawWrite(const BenchEnv &env, qint64 bytes);
    // Records a figure: its time and its ratio to base (both in seconds).
    void add(const QString &name, double seconds, double baseSeconds, const QString &baseName = QStringLiteral("raw"));
    // Records a figure from repeated runs: their median, with the fastest
    // and slowest as its spread.
    void addRuns(const QString &name, std::vector<double> seconds, double baseSeconds,
                 const QString &baseName = QStringLiteral("raw"));
    // Records a plain value (peak MiB, counts).
    void value(const QString &name, double v);
    // A case's result against what the generator wrote; a wrong one fails the run.
    bool check(const QString &what, bool ok, const QString &detail = QString());
    const QStringList &failures() const { return m_failures; }

    struct Figure {
        QString name;
        double seconds = 0;
        double base = 0;
        QString baseName;
        bool plain = false;
        int runs = 1;
        double fastest = 0, slowest = 0;
    };
    const std::vector<Figure> &figures() const { return m_figures; }

private:
    std::vector<Figure> m_figures;
    QStringList m_failures;
    double m_bestRaw = 0;
};

struct BenchCase {
    QString name;
    int order = 0; // cases run in ascending order
    std::function<void(BenchEnv &, BenchReport &)> run;
};

// Drops the store files' pages from the page cache; false when it cannot.
bool dropFromCache(const BenchEnv &env);
// After dropFromCache: false when the data file's first page is still in
// memory, as on a file system that keeps every page there (tmpfs).
bool droppedFromCache(const BenchEnv &env);

// Times a case is run for its median.
constexpr int BenchRuns = 5;
double median(std::vector<double> values);

// Registers a case at static-initialisation time; returns a dummy for the macro.
int registerBench(BenchCase c);
std::vector<BenchCase> &registeredBenches();
// Peak resident memory of this process so far, in MiB.
double peakMiB();
// Resident memory of this process now, in MiB.
double residentMiB();
// Peak memory of the child processes run so far (the launch cases), in MiB.
double &childPeakMiB();
