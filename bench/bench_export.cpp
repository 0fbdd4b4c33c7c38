// The report writer over a list holding every record of the store, in each format.
#include "benchcommon.h"

#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "catalogue/taperecord.h"
#include "export/exportsupport.h"
#include "export/htmlstylepresets.h"
#include "platform/scriptedprompter.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

void exportCase(BenchEnv &env, BenchReport &report)
{
    RecordStore store;
    DbResult r = store.initialize(TapeRecordLength, env.folder, QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (!r.ok()) {
        std::fprintf(stderr, "bench export: %s\n", qPrintable(r.message));
        return;
    }
    TapeListModel rows(mainListHeaders());
    rows.beginBulk();
    const int32_t total = store.recordCount(Total);
    for (int32_t n = 1; n <= total; ++n) {
        rows.addRow(TapeRecord(), n, RowForm::Added);
    }
    rows.endBulk();

    Options options;
    options.useCustomColorHtml = true;
    const HtmlTableStyle style = HtmlStylePresets::defaultStyle();
    ScriptedPrompter prompter;
    const QVector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    for (const char *type : {"csv", "txt", "html"}) {
        const QString fileType = QString::fromLatin1(type);
        const QString path = QDir(env.scratch).filePath(QStringLiteral("report.") + fileType);
        ExportSupport writer(store, options, style, prompter);
        writer.exportColumns = makeExportColumns(all);
        QElapsedTimer t;
        t.start();
        writer.writeReportFile(path, fileType, rows);
        const double s = double(t.nsecsElapsed()) / 1e9;
        const qint64 bytes = QFileInfo(path).size();
        if (!prompter.shown.isEmpty()) {
            std::fprintf(stderr, "bench export: %s\n", qPrintable(prompter.last().text));
            return;
        }
        QFile::remove(path);
        // The floor: reading the store's files and writing as many bytes.
        const double base = report.rawRead(env) + report.rawWrite(env, bytes);
        report.add(QStringLiteral("export_") + fileType, s, base, QStringLiteral("raw+write"));
        report.value(QStringLiteral("export_") + fileType + QStringLiteral("_mib"), double(bytes) / (1 << 20));
    }
    report.value(QStringLiteral("export_rows"), total);
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("export"), 40, exportCase});

} // namespace
