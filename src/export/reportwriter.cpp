// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/reportwriter.h"

#include "catalogue/listedtape.h"

#include "catalogue/numbers.h"
#include "catalogue/tapelistmodel.h"
#include "cataloguewidgets/dberrorbox.h"
#include "export/exportdialog.h"
#include "export/exportfile.h"
#include "parallel/orderedpool.h"
#include "platformwidgets/prompter.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QIODevice>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

FileError errorOf(QIODevice &device)
{
    if (auto *f = qobject_cast<ExportFile *>(&device); f && f->lastErrno() != 0)
        return {f->lastErrno(), QString::fromLocal8Bit(std::strerror(f->lastErrno()))};
    const QString text = device.errorString();
    return {EIO,
            text.isEmpty() || text == QLatin1String("Unknown error") ? QString::fromLocal8Bit(std::strerror(EIO))
                                                                     : text};
}

} // namespace

int ReportRows::count() const
{
    return m_model ? m_model->count() : int(m_records.size());
}

int32_t ReportRows::recordAt(int pos) const
{
    return m_model ? m_model->recordAt(pos) : m_records[size_t(pos)];
}

QString exportErrorText(const QString &sentence, const FileError &error)
{
    return sentence + kLineBreak + QCoreApplication::translate("ExportSupport", "Error #")
        + QString::number(error.number) + QStringLiteral(": ") + error.description;
}

ReportWriter::ReportWriter(RecordStore &store, const Options &options, const HtmlTableStyle &style, Prompter &prompter,
                           QWidget *parent)
    : exportColumns(makeExportColumns({})),
      decimalSeparator(localeDecimalSeparator()),
      m_store(store),
      m_options(options),
      m_style(style),
      m_prompter(prompter),
      m_parent(parent)
{
}

void ReportWriter::loadExportColumns(const ExportDialog &dialog)
{
    exportColumns.resize(dialog.columns);
    for (int i = 0; i < dialog.columns; ++i) {
        const QCheckBox *box = dialog.columnChecks[size_t(i)];
        exportColumns[i].columnCaption = box->text();
        exportColumns[i].included = box->isChecked();
    }
}

bool ReportWriter::styled(ExportFileType fileType) const
{
    return fileType == ExportFileType::Html && m_options.useCustomColorHtml;
}

QString ReportWriter::head(ExportFileType fileType) const
{
    QString h = exportHead(fileType, exportColumns, styled(fileType), m_style);
    const qsizetype end = h.lastIndexOf(QLatin1String("</TR>"));
    if (fileType == ExportFileType::Html && !extraHeaderCell.isEmpty() && end >= 0)
        h.insert(end, QString::fromUtf8(extraHeaderCell));
    return h;
}

void ReportWriter::appendExtraCell(QByteArray &row, ExportFileType fileType, int32_t record) const
{
    static const QByteArray rowEnd("</TR>\r\n");
    if (fileType != ExportFileType::Html || extraHeaderCell.isEmpty() || !row.endsWith(rowEnd))
        return;
    row.chop(rowEnd.size());
    row += extraCells.value(record, QByteArrayLiteral("<TD></TD>"));
    row += rowEnd;
}

QString ReportWriter::tail(ExportFileType fileType) const
{
    return exportTail(fileType, styled(fileType));
}

bool ReportWriter::readRow(int32_t n)
{
    // A report shows no comments: the record's head is all it reads. The
    // rest of the image stays zero (a store with shorter records reads less).
    if (m_image.size() < TapeRecordLength)
        m_image = QByteArray(TapeRecordLength, '\0');
    for (;;) {
        const DbResult r = m_store.retrieveRecordPart(m_image.data(), size_t(TapeHeadBytes), n);
        if (r.ok())
            break;
        if (showDbError(m_prompter, m_parent, r) != PromptAnswer::Retry)
            return false;
    }
    decodeTapeRecordWithoutComments(m_image.constData(), m_tape);
    if (!m_cache || m_cacheSeparator != decimalSeparator) {
        m_cache = std::make_unique<ExportValueCache>();
        m_cacheSeparator = decimalSeparator;
    }
    renderColumnValues(m_tape, m_options, decimalSeparator, exportColumns, m_cache.get());
    if (!m_openings)
        m_openings = std::make_unique<HtmlCellOpenings>(m_style);
    return true;
}

HtmlRowStyle ReportWriter::rowStyle(ExportFileType fileType, int position) const
{
    return styled(fileType) ? (position % 2 == 0 ? HtmlRowStyle::OddRow : HtmlRowStyle::EvenRow) : HtmlRowStyle::Plain;
}

bool ReportWriter::exportRow(int32_t n, ExportFileType fileType, int position, QString &line)
{
    if (!readRow(n))
        return false;
    line.truncate(0); // keeps the capacity for the next row
    appendLine(line, exportColumns, fileType, rowStyle(fileType, position), *m_openings, false);
    if (fileType == ExportFileType::Html && !extraHeaderCell.isEmpty() && line.endsWith(QLatin1String("</TR>")))
        line.insert(line.size() - 5, QString::fromUtf8(extraCells.value(n, QByteArrayLiteral("<TD></TD>"))));
    return true;
}

bool ReportWriter::writeText(QIODevice &device, const QString &text, ExportFileType fileType)
{
    if (text.isEmpty())
        return true;
    appendExportText(m_pending, text, fileType);
    return m_pending.size() < FlushBytes || flush(device);
}

bool ReportWriter::flush(QIODevice &device)
{
    if (m_pending.isEmpty())
        return true;
    // A short write is not yet a failure (a filling disk takes what it can);
    // the next attempt then fails with the reason.
    const char *p = m_pending.constData();
    qint64 left = m_pending.size();
    while (left > 0) {
        const qint64 n = device.write(p, left);
        if (n <= 0)
            break;
        p += n;
        left -= n;
    }
    m_pending.truncate(0);
    return left == 0;
}

void ReportWriter::reportWriteError(QIODevice &device)
{
    m_prompter.message(
        m_parent, QString(),
        exportErrorText(QCoreApplication::translate("ExportSupport", "Error writing export file."), errorOf(device)),
        PromptIcon::Critical, PromptButtons::Ok);
}

namespace {

// A block of rows whose lines a worker makes; the caller writes the blocks in list order.
struct LineBlock {
    int first = 0, end = 0;
    int failedAt = -1; // the row whose read failed (end stops there)
    QByteArray bytes;
};
constexpr int BlockRows = 1024;

} // namespace

ReportWriter::Outcome ReportWriter::writeReport(QIODevice &device, ExportFileType fileType, const ReportRows &rows)
{
    m_pending.truncate(0);
    m_pending.reserve(FlushBytes + 4096);
    m_openings = std::make_unique<HtmlCellOpenings>(m_style); // the style may have changed since the last export
    // Lines are collected and written in blocks; every block write is checked.
    const auto failed = [&] {
        m_pending.clear();
        reportWriteError(device);
        return Outcome::WriteFailed;
    };
    if (!writeText(device, head(fileType), fileType))
        return failed();
    const int count = rows.count();

    // The rows' lines are made on worker threads and written here in list
    // order. A record that cannot be read ends that part: the rows from it on
    // are made here, where the database error box offers Retry.
    int serialFrom = count;
    {
        // Each worker has its own tape, column values and caches. They only
        // read the store and the list: nothing changes either while a report
        // is written.
        std::vector<LineBlock> blocks;
        for (int first = 0; first < count; first += BlockRows)
            blocks.push_back({first, qMin(count, first + BlockRows), -1, {}});
        const HtmlCellOpenings &openings = *m_openings;
        auto makeWorker = [&]() -> OrderedPool::Worker {
            struct State {
                std::vector<char> image = std::vector<char>(size_t(TapeRecordLength), '\0');
                TapeRecord tape;
                ExportValueCache cache;
                ExportColumnTable columns;
                RecordStore::ScanFiles files;
            };
            auto state = std::make_shared<State>();
            state->columns = exportColumns;
            // Here on the writer's thread: a worker reads through these alone.
            m_store.openScanFiles(state->files);
            return [this, state, &blocks, &rows, &fileType, &openings](size_t k, const std::atomic<bool> &) {
                LineBlock &b = blocks[k];
                QByteArray bytes;
                bytes.reserve(qsizetype(b.end - b.first) * 128);
                for (int pos = b.first; pos < b.end; ++pos) {
                    if (state->files.readRecordPart(state->image.data(), size_t(TapeHeadBytes), rows.recordAt(pos))
                        != 0) {
                        b.failedAt = b.end = pos;
                        break;
                    }
                    decodeTapeRecordWithoutComments(state->image.data(), state->tape);
                    renderColumnValues(state->tape, m_options, decimalSeparator, state->columns, &state->cache);
                    appendRowBytes(bytes, state->columns, fileType, rowStyle(fileType, pos), openings);
                    appendExtraCell(bytes, fileType, rows.recordAt(pos));
                }
                b.bytes = std::move(bytes);
            };
        };
        // A bounded number of blocks ahead, so a long report is never held whole.
        OrderedPool pool(blocks.size(), OrderedPool::defaultThreads(), 32, makeWorker);
        for (size_t k = 0; k < blocks.size(); ++k) {
            pool.wait(k);
            LineBlock &b = blocks[k];
            m_pending += b.bytes;
            b.bytes = QByteArray();
            pool.release(k);
            if (m_pending.size() >= FlushBytes && !flush(device))
                return failed();
            if (b.failedAt >= 0) {
                serialFrom = b.failedAt;
                break;
            }
        }
    }
    for (int pos = serialFrom; pos < count; ++pos) {
        if (!readRow(rows.recordAt(pos))) {
            // What was written so far stays in the file.
            return flush(device) ? Outcome::Cancelled : failed();
        }
        // The line goes straight into the output as bytes: the same line exportRow gives.
        appendRowBytes(m_pending, exportColumns, fileType, rowStyle(fileType, pos), *m_openings);
        appendExtraCell(m_pending, fileType, rows.recordAt(pos));
        if (m_pending.size() >= FlushBytes && !flush(device))
            return failed();
    }
    // A missing tail is a damaged file too, so its failure is reported like any other.
    if (!writeText(device, tail(fileType), fileType) || !flush(device))
        return failed();
    return Outcome::Done;
}

void ReportWriter::exportReport(const QString &path, ExportFileType fileType, const ReportRows &rows,
                                const ExportDialog &dialog)
{
    if (rows.count() == 0)
        return;
    loadExportColumns(dialog);
    writeReportFile(path, fileType, rows);
}

void ReportWriter::writeReportFile(const QString &path, ExportFileType fileType, const ReportRows &rows)
{
    if (rows.count() == 0)
        return;
    ExportFile file;
    if (!file.openTruncated(path)) {
        m_prompter.message(
            m_parent, QString(),
            exportErrorText(QCoreApplication::translate("ExportSupport", "Error opening export file."), errorOf(file)),
            PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    const Outcome outcome = writeReport(file, fileType, rows);
    if (!file.closeChecked() && outcome == Outcome::Done)
        reportWriteError(file);
}

bool ReportWriter::reportText(const ReportRows &rows, QString &text)
{
    QVector<int> shown;
    for (int c = 0; c < exportColumns.size(); ++c)
        if (exportColumns[c].included)
            shown << c;
    std::vector<QStringList> lines;
    lines.reserve(size_t(rows.count()) + 1);
    QStringList captions;
    for (int c : std::as_const(shown))
        captions << exportColumns[c].columnCaption;
    lines.push_back(captions);
    for (int pos = 0; pos < rows.count(); ++pos) {
        if (!readRow(rows.recordAt(pos)))
            return false;
        QStringList values;
        for (int c : std::as_const(shown))
            values << exportColumns[c].columnValue;
        lines.push_back(values);
    }
    QVector<qsizetype> widths(shown.size(), 0);
    for (const QStringList &l : lines)
        for (int i = 0; i < l.size(); ++i)
            widths[i] = qMax(widths[i], l[i].size());
    text.clear();
    for (const QStringList &l : lines) {
        QString line;
        for (int i = 0; i < l.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            line += i + 1 < l.size() ? l[i].leftJustified(widths[i]) : l[i];
        }
        // A line of spaces at its end would only push the next word onto a new line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + kLineBreak;
    }
    return true;
}
