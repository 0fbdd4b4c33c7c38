// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import's work on a long tape list: the file read, decoded, parsed,
// checked and added tape by tape, beside as many plain adds to the store.
// Every add reaches the disk before the next, so both sides are mostly syncs.
#include "benchcommon.h"
#include "benchgen.h"

#include "catalogue/taperecord.h"
#include "export/reportwriter.h"
#include "import/importsession.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

bool freshStore(RecordStore &store, const QString &folder)
{
    QDir().mkpath(folder);
    for (const char *ext : {".INF", ".IDX", ".DAT"})
        QFile::remove(folder + QStringLiteral("/ReelData") + QString::fromLatin1(ext));
    DbResult r = store.initialize(TapeRecordLength, folder, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (!r.ok())
        std::fprintf(stderr, "bench import: %s\n", qPrintable(r.message));
    return r.ok();
}

void removeStore(RecordStore &store, const QString &folder)
{
    store.close();
    for (const char *ext : {".INF", ".IDX", ".DAT"})
        QFile::remove(folder + QStringLiteral("/ReelData") + QString::fromLatin1(ext));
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
    {
        QFile f(path);
        if (!report.check(QStringLiteral("import: list written"),
                          f.open(QIODevice::WriteOnly) && f.write(csv) == csv.size()))
            return;
    }
    csv.clear();

    // As many adds of ready record images.
    const QString addFolder = QDir(env.scratch).filePath(QStringLiteral("import-adds"));
    RecordStore adds;
    if (!report.check(QStringLiteral("import: store for the adds"), freshStore(adds, addFolder)))
        return;
    constexpr int Pool = 256;
    std::vector<QByteArray> pool(Pool, QByteArray(TapeRecordLength, ' '));
    TapeGenerator poolGen(4711);
    for (QByteArray &img : pool)
        poolGen.next(img.data());
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < lines; ++i) {
        int32_t n = 0;
        if (!report.check(QStringLiteral("import: plain add"), adds.addRecord(pool[size_t(i % Pool)], n).ok()))
            return;
    }
    const double addSeconds = double(t.nsecsElapsed()) / 1e9;
    removeStore(adds, addFolder);

    // The import: everything from the file's bytes to the last add.
    const QString importFolder = QDir(env.scratch).filePath(QStringLiteral("import-store"));
    RecordStore store;
    if (!report.check(QStringLiteral("import: store for the import"), freshStore(store, importFolder)))
        return;
    t.start();
    const ShippedLanguages languages;
    ImportSession session(store, options, nullptr, languages);
    if (!report.check(QStringLiteral("import: list read"), session.open(path), session.errorString()))
        return;
    const ImportPlan &plan = session.plan();
    const double planSeconds = double(t.nsecsElapsed()) / 1e9;
    TapeImportRun run(store, plan, {});
    while (!run.done())
        if (!report.check(QStringLiteral("import: add"), run.addNext().ok()))
            return;
    const double importSeconds = double(t.nsecsElapsed()) / 1e9;
    const bool read = report.check(
        QStringLiteral("import: lines read"), int(plan.lines.size()) == lines && plan.problemLines == 0,
        QStringLiteral("%1 of %2 lines, %3 with problems").arg(plan.lines.size()).arg(lines).arg(plan.problemLines));
    const bool added = report.check(QStringLiteral("import: tapes added"), store.recordCount(NonDeleted) == lines);
    removeStore(store, importFolder);
    if (!read || !added)
        return;
    QFile::remove(path);

    report.add(QStringLiteral("import"), importSeconds, addSeconds, QStringLiteral("adds"));
    report.add(QStringLiteral("import_read_and_check"), planSeconds, addSeconds, QStringLiteral("adds"));
    report.add(QStringLiteral("import_adds"), addSeconds, report.rawRead(env));
    report.value(QStringLiteral("import_lines"), lines);
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("import"), 85, importCase});

} // namespace
