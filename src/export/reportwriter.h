// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report writer: the main list's tapes as a comma-delimited, a
// tab-delimited or an HTML table file.
#include "export/exportformat.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;
class QWidget;
class Prompter;
class RecordStore;
class TapeListModel;
class ExportDialog;
struct Options;

// The tapes a report lists, in its order: every row of a list, or the records given (its selected rows).
class ReportRows {
public:
    ReportRows(const TapeListModel &rows) : m_model(&rows) { } // NOLINT: the whole list is the usual report
    explicit ReportRows(std::vector<int32_t> records) : m_records(std::move(records)) { }
    int count() const;
    int32_t recordAt(int pos) const;

private:
    const TapeListModel *m_model = nullptr;
    std::vector<int32_t> m_records;
};

// The platform's number and description of a failed file operation.
struct FileError {
    int number = 0;
    QString description;
};
// "Error opening export file." / "Error writing export file." + CR LF + "Error #" + number + ": " + description.
QString exportErrorText(const QString &sentence, const FileError &error);

class ReportWriter {
public:
    ReportWriter(RecordStore &store, const Options &options, const HtmlTableStyle &style, Prompter &prompter,
                 QWidget *parent = nullptr);

    ExportColumnTable exportColumns;
    // Used for the minutes; the user's locale unless a test sets it.
    QChar decimalSeparator;
    // A last column of an HTML table (the pictures): its header cell, and each
    // record's cell (an empty cell for a record without one). No column while
    // the header is empty.
    QByteArray extraHeaderCell;
    QHash<int32_t, QByteArray> extraCells;

    // The column table from the dialog's boxes: captions and check states.
    void loadExportColumns(const ExportDialog &dialog);
    QString head(ExportFileType fileType) const;
    QString tail(ExportFileType fileType) const;
    // Reads tape n (Retry/Cancel on failure) and builds its line; position is the
    // row's 0-based place in the list. False only when the user cancelled.
    bool exportRow(int32_t n, ExportFileType fileType, int position, QString &line);

    // The whole command: nothing happens for an empty list; else the columns come
    // from the dialog and the file is written.
    void exportReport(const QString &path, ExportFileType fileType, const ReportRows &rows, const ExportDialog &dialog);
    // Writes the file with the current exportColumns; reports its own failures.
    void writeReportFile(const QString &path, ExportFileType fileType, const ReportRows &rows);

    enum class Outcome { Done, WriteFailed, Cancelled };
    // Head, rows and tail onto an open device. A write failure shows the box.
    Outcome writeReport(QIODevice &device, ExportFileType fileType, const ReportRows &rows);

    // The report for the printer: the ticked columns' captions over one line
    // per tape, each column as wide as its widest text, lines ending in CR LF.
    // False when the user cancelled a failed read.
    bool reportText(const ReportRows &rows, QString &text);

private:
    bool styled(ExportFileType fileType) const;
    // Puts the record's extra cell before the end of the row just appended.
    void appendExtraCell(QByteArray &row, ExportFileType fileType, int32_t record) const;
    HtmlRowStyle rowStyle(ExportFileType fileType, int position) const;
    // Reads tape n (Retry/Cancel on failure) and renders exportColumns from it.
    bool readRow(int32_t n);
    // Queues the text's bytes; writes the queue once it holds FlushBytes.
    bool writeText(QIODevice &device, const QString &text, ExportFileType fileType);
    bool flush(QIODevice &device);
    void reportWriteError(QIODevice &device);

    RecordStore &m_store;
    const Options &m_options;
    const HtmlTableStyle &m_style;
    Prompter &m_prompter;
    QWidget *m_parent;
    std::unique_ptr<HtmlCellOpenings> m_openings;
    std::unique_ptr<ExportValueCache> m_cache;
    QChar m_cacheSeparator;
    QByteArray m_image; // one record, reused
    TapeRecord m_tape;  // reused between rows
    static constexpr qsizetype FlushBytes = 64 * 1024;
    QByteArray m_pending; // encoded lines not yet written
};
