// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import on a long tape list, through its window: the file read,
// checked and put into the catalogue as one batch, beside writing and
// syncing the resulting data file once (a copy and an fsync) in the same run.
// Its peak memory is measured in a child process that does the same import.
#include "benchcommon.h"
#include "benchgen.h"

#include "catalogue/taperecord.h"
#include "export/reportwriter.h"
#include "import/importcommit.h"
#include "import/importdialog.h"
#include "import/importsession.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool freshStore(RecordStore &store, const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    DbResult r = store.initialize(TapeRecordLength, folder, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (!r.ok())
        std::fprintf(stderr, "bench import: %s\n", qPrintable(r.message));
    return r.ok();
}

// Seconds to copy a file in 1 MiB blocks and sync the copy.
double copyAndSync(const QString &from, const QString &to)
{
    QElapsedTimer t;
    t.start();
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (in < 0 || out < 0) {
        if (in >= 0)
            ::close(in);
        if (out >= 0)
            ::close(out);
        return -1;
    }
    std::vector<char> buf(size_t(1) << 20);
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buf.data(), buf.size());
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (::write(out, buf.data(), size_t(got)) != got) {
            ok = false;
            break;
        }
    }
    ok = ok && ::fsync(out) == 0;
    ::close(in);
    ::close(out);
    const double s = double(t.nsecsElapsed()) / 1e9;
    QFile::remove(to);
    return ok ? s : -1;
}

double statusMiB(const char *key)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    double kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) {
            kb = std::atof(line + n);
            break;
        }
    std::fclose(f);
    return kb / 1024.0;
}

// The import's peak resident memory above what the process held before it,
// in a child of its own; -1 when it cannot be measured.
double importPeakMiB(const QString &list, const QString &folder, int lines)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        ::close(pipeFds[0]);
        RecordStore store;
        const Options options;
        const ShippedLanguages languages;
        double result = -1;
        if (freshStore(store, folder)) {
            // Memory the parent freed goes back first, so the import cannot
            // reuse it unseen; then the kernel resets the high-water mark on "5".
            ::malloc_trim(0);
            if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
                std::fputs("5", f);
                std::fclose(f);
            }
            const double before = statusMiB("VmRSS:");
            ImportSession session(store, options, nullptr, languages);
            if (session.open(list)) {
                ImportCommit commit(store, session.plan(), {});
                if (commit.begin().ok() && commit.stage(int(session.plan().lines.size())).ok() && commit.commit().ok()
                    && store.recordCount(NonDeleted) == lines)
                    result = statusMiB("VmHWM:") - before;
            }
        }
        [[maybe_unused]] const ssize_t w = ::write(pipeFds[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    double result = -1;
    if (::read(pipeFds[0], &result, sizeof result) != ssize_t(sizeof result))
        result = -1;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

void importCase(BenchEnv &env, BenchReport &report)
{
    const int lines = env.tapes;
    // The list as the export writes it, every column, one line per generated tape.
    const Options options;
    ExportColumnTable columns = makeExportColumns({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const HtmlTableStyle style{};
    QByteArray csv = encodeExportText(exportHead(ExportFileType::Csv, columns, false, style), ExportFileType::Csv);
    TapeGenerator gen(99);
    QByteArray image(TapeRecordLength, ' ');
    TapeRecord tape;
    for (int i = 0; i < lines; ++i) {
        gen.next(image.data());
        decodeTapeRecord(image.constData(), tape);
        renderColumnValues(tape, options, QLatin1Char('.'), columns);
        appendExportText(csv, exportLine(columns, ExportFileType::Csv, HtmlRowStyle::Plain, style),
                         ExportFileType::Csv);
    }
    const QString path = QDir(env.scratch).filePath(QStringLiteral("import.csv"));
    const double csvMiB = double(csv.size()) / (1 << 20);
    {
        QFile f(path);
        if (!report.check(QStringLiteral("import: list written"),
                          f.open(QIODevice::WriteOnly) && f.write(csv) == csv.size()))
            return;
    }
    csv.clear();
    csv.squeeze();

    // The import through its window: from opening the file to the committed batch.
    const QString folder = QDir(env.scratch).filePath(QStringLiteral("import-store"));
    RecordStore store;
    if (!report.check(QStringLiteral("import: store for the import"), freshStore(store, folder)))
        return;
    Options dialogOptions;
    ScriptedPrompter prompter;
    Settings settings(QDir(env.scratch).filePath(QStringLiteral("bench-import.ini")));
    const AppFolder appFolder(env.scratch);
    AppContext ctx{store, dialogOptions, prompter, settings, appFolder};
    const ShippedLanguages languages;
    QElapsedTimer t;
    t.start();
    int added = 0;
    {
        ImportDialog dialog(ctx, languages);
        QString error;
        if (!report.check(QStringLiteral("import: list read"), dialog.load(path, error), error))
            return;
        const double readSeconds = double(t.nsecsElapsed()) / 1e9;
        report.check(QStringLiteral("import: lines read"),
                     int(dialog.session().plan().lines.size()) == lines && dialog.session().plan().problemCount == 0,
                     QStringLiteral("%1 of %2 lines, %3 problems")
                         .arg(dialog.session().plan().lines.size())
                         .arg(lines)
                         .arg(dialog.session().plan().problemCount));
        dialog.addTapes();
        added = int(dialog.addedRecords().size());
        const double importSeconds = double(t.nsecsElapsed()) / 1e9;
        const bool ok = report.check(QStringLiteral("import: tapes added"),
                                     added == lines && store.recordCount(NonDeleted) == lines);
        if (!ok)
            return;
        const double copySeconds
            = copyAndSync(store.dataPath(), QDir(env.scratch).filePath(QStringLiteral("copy.DAT")));
        if (!report.check(QStringLiteral("import: data file copied"), copySeconds > 0))
            return;
        report.add(QStringLiteral("import"), importSeconds, copySeconds, QStringLiteral("copy_and_sync"));
        report.add(QStringLiteral("import_read_and_check"), readSeconds, copySeconds, QStringLiteral("copy_and_sync"));
        report.add(QStringLiteral("import_copy_and_sync"), copySeconds, report.rawRead(env));
    }
    store.close();
    QDir(folder).removeRecursively();

    const double peak = importPeakMiB(path, folder, lines);
    report.check(QStringLiteral("import: peak memory measured"), peak >= 0);
    report.value(QStringLiteral("import_lines"), lines);
    report.value(QStringLiteral("import_csv_MiB"), csvMiB);
    report.value(QStringLiteral("import_peak_MiB_above_start"), peak);
    report.value(QStringLiteral("import_peak_per_csv_size"), csvMiB > 0 ? peak / csvMiB : 0);
    QDir(folder).removeRecursively();
    QFile::remove(path);
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("import"), 85, importCase});

} // namespace
