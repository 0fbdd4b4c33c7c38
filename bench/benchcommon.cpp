// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchcommon.h"
#include "benchgen.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Measures raw reads and writes of the store files as the base for ratios, collects figures and
// failed checks in a BenchReport, keeps the list of registered cases and works out expected record
// lists from the generator's tapes. BenchReport::rawRead keeps its best time in m_bestRaw, so a
// later call can return a smaller base than an earlier one. A cold measurement needs dropFromCache
// before the read, and droppedFromCache tells whether the drop took effect.
qint64 readWhole(const QString &path, char *block, qint64 blockSize)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    qint64 total = 0;
    for (;;) {
        // The same block is overwritten each time, since only the transfer matters and not the
        // bytes.
        const ssize_t r = ::read(fd, block, size_t(blockSize));
        if (r <= 0)
            break;
        total += r;
    }
    ::close(fd);
    return total;
}

} // namespace

// Each pass times both files together, opening included. With passes of 0.30, 0.25 and 0.28 s the
// result is 0.25, and a later call whose best is 0.27 still returns 0.25.
double BenchReport::rawRead(const BenchEnv &env)
{
    // The best of three runs: the figure every ratio divides by should not
    // carry a neighbour's burst of load.
    constexpr qint64 block = 1 << 20;
    QByteArray buf(block, '\0');
    const QDir dir(env.folder);
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        for (const char *name : {"ReelData.DAT", "ReelData.IDX"})
            readWhole(dir.filePath(QString::fromLatin1(name)), buf.data(), block);
        const double s = double(t.nsecsElapsed()) / 1e9;
        if (run == 0 || s < best)
            best = s;
    }
    // The best of the run so far: a case's figure should not carry a
    // neighbour's burst of load, nor a cache a large report just pushed out.
    if (m_bestRaw == 0 || best < m_bestRaw)
        m_bestRaw = best;
    return m_bestRaw;
}

// A file that will not open makes the result false but does not stop the loop, so the remaining
// files are still dropped.
bool dropFromCache(const BenchEnv &env)
{
    const QDir dir(env.folder);
    bool ok = true;
    for (const char *name : {"ReelData.DAT", "ReelData.IDX", "ReelData.INF"}) {
        const int fd
            = ::open(QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            ok = false;
            continue;
        }
        // Only clean pages go: written ones are synced first.
        ::fdatasync(fd);
        // The call stands left of && so that it runs even when ok is already false. Offset 0 with
        // length 0 covers the whole file.
        ok = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0 && ok;
        ::close(fd);
    }
    return ok;
}

bool droppedFromCache(const BenchEnv &env)
{
    const QString path = QDir(env.folder).filePath(QStringLiteral("ReelData.DAT"));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char byte = 0;
    iovec piece{&byte, 1};
    // RWF_NOWAIT makes the read fail with EAGAIN when the byte would have to come from the disk.
    // Any other outcome, a byte read or another error, counts as not dropped. errno is read before
    // close can change it.
    const bool waits = ::preadv2(fd, &piece, 1, 0, RWF_NOWAIT) < 0 && errno == EAGAIN;
    ::close(fd);
    return waits;
}

double BenchReport::coldRead(const BenchEnv &env)
{
    constexpr qint64 block = 1 << 20;
    QByteArray buf(block, '\0');
    const QDir dir(env.folder);
    // Dropping comes before the timer starts, so the syncing it does is not counted as reading.
    dropFromCache(env);
    QElapsedTimer t;
    t.start();
    for (const char *name : {"ReelData.DAT", "ReelData.IDX"})
        readWhole(dir.filePath(QString::fromLatin1(name)), buf.data(), block);
    return double(t.nsecsElapsed()) / 1e9;
}

double BenchReport::rawWrite(const BenchEnv &env, qint64 bytes)
{
    constexpr qint64 block = 1 << 20;
    QByteArray buf(block, 'x');
    const QString path = QDir(env.scratch).filePath(QStringLiteral("rawwrite.bin"));
    QElapsedTimer t;
    t.start();
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        for (qint64 left = bytes; left > 0;) {
            // The last write is shorter: 2.5 MiB goes out as 1, 1 and 0.5 MiB when each write is
            // taken whole. There is no sync, so the time is that of handing the data to the
            // system.
            const ssize_t w = ::write(fd, buf.constData(), size_t(qMin(left, block)));
            if (w <= 0)
                break;
            left -= w;
        }
        ::close(fd);
    }
    const double s = double(t.nsecsElapsed()) / 1e9;
    QFile::remove(path);
    return s;
}

void BenchReport::add(const QString &name, double seconds, double baseSeconds, const QString &baseName)
{
    m_figures.push_back({name, seconds, baseSeconds, baseName, false, 1, seconds, seconds});
}

void BenchReport::addRuns(const QString &name, std::vector<double> seconds, double baseSeconds, const QString &baseName)
{
    if (seconds.empty())
        return;
    // Sorting puts the fastest run at the front and the slowest at the back, which the figure
    // takes as its spread.
    std::sort(seconds.begin(), seconds.end());
    m_figures.push_back(
        {name, median(seconds), baseSeconds, baseName, false, int(seconds.size()), seconds.front(), seconds.back()});
}

// Takes a copy, so the caller's order survives the sort. An even count averages the middle two: 4,
// 1, 3, 2 gives 2.5. No values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BenchReport::value(const QString &name, double v)
{
    m_figures.push_back({name, v, 0, QString(), true, 1, v, v});
}

// The list is built on the first call, so cases registered by static initialisers of other source
// files find it ready whatever order those run in.
std::vector<BenchCase> &registeredBenches()
{
    static std::vector<BenchCase> cases;
    return cases;
}

int registerBench(BenchCase c)
{
    registeredBenches().push_back(std::move(c));
    return int(registeredBenches().size());
}

namespace {

// A figure of /proc/self/status given in kB, in MiB.
double statusMiB(const char *key)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    const size_t keyLength = std::strlen(key);
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLength) == 0) {
            // atof skips the blanks after the key and stops at the unit: "VmRSS:   2048 kB" gives
            // 2048, returned as 2 MiB.
            kb = std::atof(line + keyLength);
            break;
        }
    }
    std::fclose(f);
    return kb / 1024.0;
}

} // namespace

double peakMiB()
{
    return statusMiB("VmHWM:"); // the resident high-water mark
}

double residentMiB()
{
    return statusMiB("VmRSS:");
}

double &childPeakMiB()
{
    static double peak = 0;
    return peak;
}

// Hands ok back so that a case can return at once on a failure.
bool BenchReport::check(const QString &what, bool ok, const QString &detail)
{
    if (!ok)
        m_failures << what + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail);
    return ok;
}

// Records 1, 2 and 3 with numbers 7, 3 and 5, the third deleted, give 2, 1.
std::vector<int32_t> expectedLoadAllOrder(const GeneratedStore &g)
{
    // Index numbers are "R<number><suffix>" with every number once: the
    // natural order is the order of the numbers.
    std::vector<int32_t> order;
    for (size_t i = 0; i < g.tapes.size(); ++i)
        if (!g.tapes[i].deleted)
            order.push_back(int32_t(i + 1));
    std::sort(order.begin(), order.end(),
              [&g](int32_t a, int32_t b) { return g.tapes[size_t(a - 1)].number < g.tapes[size_t(b - 1)].number; });
    return order;
}

// The predicate is asked about live tapes only and gets the record number, which starts at 1.
std::vector<int32_t> expectedRecords(const GeneratedStore &g, const std::function<bool(int32_t n)> &pick)
{
    std::vector<int32_t> out;
    for (size_t i = 0; i < g.tapes.size(); ++i)
        if (!g.tapes[i].deleted && pick(int32_t(i + 1)))
            out.push_back(int32_t(i + 1));
    return out;
}
