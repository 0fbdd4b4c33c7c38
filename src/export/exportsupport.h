// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report writer: the main list's tapes as a comma-delimited, a
// tab-delimited or an HTML table file.
#include "catalogue/taperecord.h"
#include "export/htmlstylepresets.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>

class QIODevice;
class QWidget;
class Prompter;
class RecordStore;
class TapeListModel;
class ExportDialog;
struct Options;

constexpr int ExportColumnCount = 10;

struct ExportColumn {
    QString columnCaption;
    QString columnValue;  // the row being written
    int16_t Included = 0; // 1: written
};
using ExportColumnTable = QVector<ExportColumn>;

// "Index#", "Reel Size", … "Label": the captions of the column boxes, in file order.
const QStringList &exportColumnCaptions();
// A table with the standard captions and the given columns ticked.
ExportColumnTable makeExportColumns(const QVector<int> &included);

// Row styles of an HTML line.
enum ExportRowStyle : int { PlainCell = -1, HeaderRow = 0, Row1 = 1, Row2 = 2 };

QString csvField(const QString &text);
void appendCsvField(QString &out, const QString &text);
QString hAlignText(int code);
QString vAlignText(int code);
QString htmlColor(uint32_t color);
QString htmlCell(int column, const QString &text, int rowStyle, const HtmlTableStyle &style);
// "<TD>" for a plain cell, else the tag with the row style's attributes for that column.
QString htmlCellOpen(int column, int rowStyle, const HtmlTableStyle &style);
void appendHtmlEscaped(QString &out, const QString &text);

// The opening tags of every column in the three row styles, made once per export.
class HtmlCellOpenings {
public:
    explicit HtmlCellOpenings(const HtmlTableStyle &style);
    const QString &at(int column, int rowStyle) const;
    const QByteArray &bytesAt(int column, int rowStyle) const;

private:
    std::array<QString, 3 * ExportColumnCount> m_open;
    std::array<QByteArray, 3 * ExportColumnCount> m_bytes;
};

// "---" for 0, else the general number with the given separator and " min".
QString runningTimeText(float minutes, QChar decimalSeparator);
// Texts that repeat from tape to tape, made once per export.
class ExportValueCache {
public:
    const QString &sources(uint16_t bits);
    const QString &minutes(float value, QChar decimalSeparator);

private:
    std::array<QString, 4096> m_sources;
    QHash<uint32_t, QString> m_minutes;
};

// Every column's columnValue from the tape, ticked or not.
void renderColumnValues(const TapeRecord &tape, const Options &options, QChar decimalSeparator,
                        ExportColumnTable &columns, ExportValueCache *cache = nullptr);
// One file line of the ticked columns, CR LF included. fileType "csv", "txt" or "html".
QString exportLine(const ExportColumnTable &columns, const QString &fileType, int rowStyle,
                   const HtmlTableStyle &style);
// Part 1: the head before the first row; part 2: the tail after the last one.
QString exportHeaderFooter(int part, const QString &fileType, const ExportColumnTable &columns, bool styled,
                           const HtmlTableStyle &style);
// The file's bytes for a text: UTF-8 for "html", Windows-1252 otherwise.
QByteArray encodeExportText(const QString &text, const QString &fileType);
void appendExportText(QByteArray &out, const QString &text, const QString &fileType);

// The platform's number and description of a failed file operation.
struct FileError {
    int number = 0;
    QString description;
};
// "Error opening export file." / "Error writing export file." + CR LF + "Error #" + number + ": " + description.
QString exportErrorText(const QString &sentence, const FileError &error);

class ExportSupport {
public:
    ExportSupport(RecordStore &store, const Options &options, const HtmlTableStyle &style, Prompter &prompter,
                  QWidget *parent = nullptr);

    ExportColumnTable exportColumns;
    // Used for the minutes; the user's locale unless a test sets it.
    QChar decimalSeparator;

    // The column table from the dialog's boxes: captions and check states.
    void loadExportColumns(const ExportDialog &dialog);
    QString exportHeaderFooter(int part, const QString &fileType) const;
    // Reads tape n (Retry/Cancel on failure) and builds its line; position is the
    // row's 0-based place in the list. False only when the user cancelled.
    bool exportRow(int32_t n, const QString &fileType, int position, QString &line);

    // The whole command: nothing happens for an empty list; else the columns come
    // from the dialog and the file is written.
    void exportReport(const QString &path, const QString &fileType, const TapeListModel &rows,
                      const ExportDialog &dialog);
    // Writes the file with the current exportColumns; reports its own failures.
    void writeReportFile(const QString &path, const QString &fileType, const TapeListModel &rows);

    enum class Outcome { Done, WriteFailed, Cancelled };
    // Head, rows and tail onto an open device. A write failure shows the box.
    Outcome writeReport(QIODevice &device, const QString &fileType, const TapeListModel &rows);

private:
    bool styled(const QString &fileType) const;
    int rowStyle(const QString &fileType, int position) const;
    // Reads tape n (Retry/Cancel on failure) and renders exportColumns from it.
    bool readRow(int32_t n);
    // Queues the text's bytes; writes the queue once it holds FlushBytes.
    bool writeText(QIODevice &device, const QString &text, const QString &fileType);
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
