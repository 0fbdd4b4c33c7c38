// SPDX-License-Identifier: GPL-3.0-or-later
// The report writer over the rows Load All lists, in list order, in each format.
#include "benchcommon.h"
#include "benchgen.h"
#include "benchrig.h"

#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"

#include "catalogue/taperecord.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// The column texts of the report written again from the documented tables,
// so a fault in the product's own texts shows.
QString reelText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("10\"");
    case 1: return QStringLiteral(" 7\"");
    case 2: return QStringLiteral(" 5\"");
    default: return QStringLiteral("---");
    }
}

QString speedName(int code)
{
    static const char *const names[] = {"1 7/8 ips", "3 3/4 ips", "7 1/2 ips", "15 ips", nullptr, "15/16 ips"};
    return code >= 0 && code < 6 && names[code] ? QString::fromLatin1(names[code]) : QStringLiteral("---");
}

QString trackName(int code)
{
    static const char *const names[]
        = {"Half Track Mono", "Half Track Stereo", "Quarter Track Mono", "Quarter Track Stereo",
           nullptr,           "Quarter Track Quad"};
    return code >= 0 && code < 6 && names[code] ? QString::fromLatin1(names[code]) : QStringLiteral("---");
}

QString gradeName(int code)
{
    static const char *const names[] = {"Excellent", "Good", "Average", "Poor", "Bad"};
    return code >= 0 && code < 5 ? QString::fromLatin1(names[code]) : QStringLiteral("---");
}

QString sourcesText(uint16_t bits)
{
    static const char *const names[] = {"Radio",     "Tape",       "LP",  "CD",    "Live",      "Original",
                                        "Comp: WAV", "Comp: MIDI", "???", "Other", "Satellite", "Internet"};
    QStringList parts;
    for (int n = 0; n < 12; ++n)
        if (bits & (1u << n))
            parts << QString::fromLatin1(names[n]);
    return parts.isEmpty() ? QStringLiteral("---") : parts.join(QStringLiteral(", "));
}

QString minutesText(float minutes, QChar point)
{
    if (minutes == 0.0f)
        return QStringLiteral("---");
    // The generator writes quarters of a minute: at most two places.
    QString s = QString::number(double(minutes), 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    s.replace(QLatin1Char('.'), point);
    return s + QStringLiteral(" min");
}

QString csvQuoted(const QString &text)
{
    bool quote = false;
    for (QChar c : text)
        quote = quote || c == QLatin1Char('"') || c == QLatin1Char(',') || c.unicode() < 32 || c.unicode() > 127;
    if (!quote)
        return text;
    QString out = text;
    out.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// A report line of every column, CR LF included, as the file should hold it.
QByteArray expectedLine(const TapeRecord &t, bool csv, QChar point)
{
    const QStringList values{t.indexNumber,
                             reelText(t.reelDiameter),
                             t.length.trimmed(),
                             speedName(t.speed),
                             minutesText(t.runningTime, point),
                             trackName(t.trackFormat),
                             sourcesText(t.recordingSources),
                             gradeName(t.audioQuality),
                             gradeName(t.tapeCondition),
                             t.label};
    QStringList fields;
    for (const QString &v : values)
        fields << (csv ? csvQuoted(v) : v);
    // Labels hold only Latin-1 letters, which Windows-1252 writes alike.
    return (fields.join(csv ? QLatin1Char(',') : QLatin1Char('\t')) + QStringLiteral("\r\n")).toLatin1();
}

uint64_t lineHash(const QByteArray &line)
{
    uint64_t h = 1469598103934665603ull;
    for (char c : line) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Every data line of a CSV or text report against the generator's tapes in
// list order: each field of each row. Only a hash per record is held.
bool rowsMatch(const QString &path, const GeneratedStore &g, const std::vector<int32_t> &order, bool csv,
               QString &detail)
{
    const QChar point = QLocale::system().decimalPoint().at(0);
    std::vector<uint64_t> want(size_t(g.total) + 1, 0);
    replayTapes(g, [&](int32_t n, const TapeRecord &t) { want[size_t(n)] = lineHash(expectedLine(t, csv, point)); });
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        detail = f.errorString();
        return false;
    }
    f.readLine(); // the captions
    for (size_t i = 0; i < order.size(); ++i) {
        const QByteArray line = f.readLine();
        if (lineHash(line) == want[size_t(order[i])])
            continue;
        QByteArray expected;
        replayTapes(g, [&](int32_t n, const TapeRecord &t) {
            if (n == order[i])
                expected = expectedLine(t, csv, point);
        });
        detail = QStringLiteral("row %1: \"%2\", expected \"%3\"")
                     .arg(i + 1)
                     .arg(QString::fromLatin1(line.trimmed()), QString::fromLatin1(expected.trimmed()));
        return false;
    }
    if (!f.readLine().isEmpty()) {
        detail = QStringLiteral("lines after the last row");
        return false;
    }
    return true;
}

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
        // The file of the first run is checked; every run is timed.
        std::vector<double> runs, againstWrite;
        qint64 bytes = 0;
        QString detail;
        qsizetype lines = 0;
        for (int run = 0; run < BenchRuns; ++run) {
            ReportWriter writer(rig.store, options, style, prompter);
            writer.exportColumns = makeExportColumns(all);
            QElapsedTimer t;
            t.start();
            writer.writeReportFile(path, type, *rig.list->tapeModel());
            runs.push_back(double(t.nsecsElapsed()) / 1e9);
            bytes = QFileInfo(path).size();
            againstWrite.push_back(report.rawWrite(env, bytes));
            if (run > 0)
                continue;
            report.check(name + QStringLiteral(": no message"), prompter.shown.isEmpty(),
                         prompter.shown.isEmpty() ? QString() : prompter.last().text);
            report.check(name + QStringLiteral(": rows in list order"),
                         indexesInOrder(path, *env.generated, order, lines, detail), detail);
            if (type != ExportFileType::Html)
                report.check(name + QStringLiteral(": every field of every row"),
                             rowsMatch(path, *env.generated, order, type == ExportFileType::Csv, detail), detail);
        }
        const double raw = report.rawRead(env);
        report.addRuns(name, runs, raw);
        report.addRuns(name + QStringLiteral("_vs_read_write"), runs, raw + median(againstWrite),
                       QStringLiteral("raw+write"));
        report.value(name + QStringLiteral("_mib"), double(bytes) / (1 << 20));
        // A line per row, besides the header (and the HTML's frame).
        report.check(name + QStringLiteral(": lines"),
                     lines > qsizetype(order.size()) && lines < qsizetype(order.size()) + 40,
                     QStringLiteral("%1 lines for %2 rows").arg(lines).arg(order.size()));
        QFile::remove(path);
    }
    report.value(QStringLiteral("export_rows"), double(order.size()));
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("export"), 40, exportCase});

} // namespace
