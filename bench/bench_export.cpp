// SPDX-License-Identifier: GPL-3.0-or-later
// The report writer over the rows Load All lists, in list order, in each format.
#include "benchcommon.h"
#include "benchgen.h"
#include "benchrig.h"

#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

bool isWordByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether every listed tape's index number appears in the file, in list
// order, as a whole word; lines gets the file's line count. The file is read
// a line at a time, so the check adds no report-sized memory to the run.
bool indexesInOrder(const QString &path, const GeneratedStore &g, const std::vector<int32_t> &order, qsizetype &lines,
                    QString &detail)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        detail = f.errorString();
        return false;
    }
    lines = 0;
    size_t next = 0;
    QByteArray index = next < order.size() ? g.tapes[size_t(order[next] - 1)].index().toLatin1() : QByteArray();
    QByteArray line;
    while (!f.atEnd()) {
        line = f.readLine();
        ++lines;
        qsizetype from = 0;
        while (next < order.size()) {
            const qsizetype at = line.indexOf(index, from);
            if (at < 0)
                break;
            from = at + index.size();
            if ((at == 0 || !isWordByte(line[at - 1])) && (from == line.size() || !isWordByte(line[from]))) {
                if (++next < order.size())
                    index = g.tapes[size_t(order[next] - 1)].index().toLatin1();
            }
        }
    }
    if (next < order.size()) {
        detail = QStringLiteral("row %1 (%2) missing or out of order").arg(next + 1).arg(QLatin1String(index));
        return false;
    }
    return true;
}

void exportCase(BenchEnv &env, BenchReport &report)
{
    SearchRig rig(env);
    if (!report.check(QStringLiteral("export: store"), rig.ok))
        return;
    rig.loadAll();
    const std::vector<int32_t> order = expectedLoadAllOrder(*env.generated);
    if (!report.check(QStringLiteral("export: listed rows"), rig.list->count() == int(order.size())))
        return;

    Options options;
    options.useCustomColorHtml = true;
    const HtmlTableStyle style = HtmlStylePresets::defaultStyle();
    ScriptedPrompter prompter;
    const QVector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    for (const ExportFileType type : {ExportFileType::Csv, ExportFileType::Text, ExportFileType::Html}) {
        const QString suffix = exportFileSuffix(type);
        const QString name = QStringLiteral("export_") + suffix;
        const QString path = QDir(env.scratch).filePath(QStringLiteral("report.") + suffix);
        ReportWriter writer(rig.store, options, style, prompter);
        writer.exportColumns = makeExportColumns(all);
        QElapsedTimer t;
        t.start();
        writer.writeReportFile(path, type, *rig.list->tapeModel());
        const double s = double(t.nsecsElapsed()) / 1e9;
        const qint64 bytes = QFileInfo(path).size();
        report.check(name + QStringLiteral(": no message"), prompter.shown.isEmpty(),
                     prompter.shown.isEmpty() ? QString() : prompter.last().text);
        const double raw = report.rawRead(env);
        report.add(name, s, raw);
        report.add(name + QStringLiteral("_vs_read_write"), s, raw + report.rawWrite(env, bytes),
                   QStringLiteral("raw+write"));
        report.value(name + QStringLiteral("_mib"), double(bytes) / (1 << 20));
        // A line per row, besides the header (and the HTML's frame).
        qsizetype lines = 0;
        QString detail;
        report.check(name + QStringLiteral(": rows in list order"),
                     indexesInOrder(path, *env.generated, order, lines, detail), detail);
        report.check(name + QStringLiteral(": lines"),
                     lines > qsizetype(order.size()) && lines < qsizetype(order.size()) + 40,
                     QStringLiteral("%1 lines for %2 rows").arg(lines).arg(order.size()));
        QFile::remove(path);
    }
    report.value(QStringLiteral("export_rows"), double(order.size()));
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("export"), 40, exportCase});

} // namespace
