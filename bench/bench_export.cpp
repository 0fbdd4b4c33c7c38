// The report writer over the rows Load All lists, in list order, in each format.
#include "benchcommon.h"
#include "benchgen.h"
#include "benchrig.h"

#include "export/exportsupport.h"
#include "export/htmlstylepresets.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

bool isWordByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether every listed tape's index number appears in the file, in list
// order, as a whole word; and the file's line count.
bool indexesInOrder(const QByteArray &file, const GeneratedStore &g, const std::vector<int32_t> &order, QString &detail)
{
    qsizetype from = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const QByteArray index = g.tapes[size_t(order[i] - 1)].index().toLatin1();
        for (;;) {
            const qsizetype at = file.indexOf(index, from);
            if (at < 0) {
                detail = QStringLiteral("row %1 (%2) missing or out of order").arg(i + 1).arg(QLatin1String(index));
                return false;
            }
            from = at + index.size();
            if ((at == 0 || !isWordByte(file[at - 1])) && (from == file.size() || !isWordByte(file[from])))
                break;
        }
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

    for (const char *type : {"csv", "txt", "html"}) {
        const QString fileType = QString::fromLatin1(type);
        const QString name = QStringLiteral("export_") + fileType;
        const QString path = QDir(env.scratch).filePath(QStringLiteral("report.") + fileType);
        ExportSupport writer(rig.store, options, style, prompter);
        writer.exportColumns = makeExportColumns(all);
        QElapsedTimer t;
        t.start();
        writer.writeReportFile(path, fileType, *rig.list->tapeModel());
        const double s = double(t.nsecsElapsed()) / 1e9;
        const qint64 bytes = QFileInfo(path).size();
        report.check(name + QStringLiteral(": no message"), prompter.shown.isEmpty(),
                     prompter.shown.isEmpty() ? QString() : prompter.last().text);
        const double raw = report.rawRead(env);
        report.add(name, s, raw);
        report.add(name + QStringLiteral("_vs_read_write"), s, raw + report.rawWrite(env, bytes), QStringLiteral("raw+write"));
        report.value(name + QStringLiteral("_mib"), double(bytes) / (1 << 20));
        QFile f(path);
        QByteArray content;
        if (f.open(QIODevice::ReadOnly))
            content = f.readAll();
        f.close();
        QFile::remove(path);
        // A line per row, besides the header (and the HTML's frame).
        const qsizetype lines = content.count('\n');
        report.check(name + QStringLiteral(": lines"), lines > qsizetype(order.size()) && lines < qsizetype(order.size()) + 40,
                     QStringLiteral("%1 lines for %2 rows").arg(lines).arg(order.size()));
        QString detail;
        report.check(name + QStringLiteral(": rows in list order"), indexesInOrder(content, *env.generated, order, detail),
                     detail);
    }
    report.value(QStringLiteral("export_rows"), double(order.size()));
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("export"), 40, exportCase});

} // namespace
