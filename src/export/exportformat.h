// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's texts: column values, CSV fields, HTML cells, lines, head and
// tail, and their bytes. Nothing here touches a file, a window or the store.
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

struct Options;

// The order is the export dialog's and its setting's.
enum class ExportFileType { Csv, Text, Html };
// "csv", "txt" or "html".
QString exportFileSuffix(ExportFileType fileType);

constexpr int ExportColumnCount = 10;

struct ExportColumn {
    QString columnCaption;
    QString columnValue;  // the row being written
    bool included = false; // written
};
using ExportColumnTable = QVector<ExportColumn>;

// "Index#", "Reel Size", … "Label": the captions of the column boxes, in file order.
const QStringList &exportColumnCaptions();
// A table with the standard captions and the given columns ticked.
ExportColumnTable makeExportColumns(const QVector<int> &included);

// The style of an HTML line: plain cells, or the style's header or row colours.
// OddRow and EvenRow alternate from the first listed row, which is odd.
enum class HtmlRowStyle { Plain = -1, Header = 0, OddRow = 1, EvenRow = 2 };

QString csvField(const QString &text);
void appendCsvField(QString &out, const QString &text);
QString htmlHorizontalAlign(int code);
QString htmlVerticalAlign(int code);
QString htmlColor(uint32_t color);
QString htmlCell(int column, const QString &text, HtmlRowStyle rowStyle, const HtmlTableStyle &style);
// "<TD>" for a plain cell, else the tag with the row style's attributes for that column.
QString htmlCellOpen(int column, HtmlRowStyle rowStyle, const HtmlTableStyle &style);
void appendHtmlEscaped(QString &out, const QString &text);

// The opening tags of every column in the three row styles, made once per export.
class HtmlCellOpenings {
public:
    explicit HtmlCellOpenings(const HtmlTableStyle &style);
    const QString &at(int column, HtmlRowStyle rowStyle) const;
    const QByteArray &bytesAt(int column, HtmlRowStyle rowStyle) const;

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
// One file line of the ticked columns, CR LF included.
QString exportLine(const ExportColumnTable &columns, ExportFileType fileType, HtmlRowStyle rowStyle,
                   const HtmlTableStyle &style);
// What comes before the first row: the captions' line, for HTML after the page's head.
QString exportHead(ExportFileType fileType, const ExportColumnTable &columns, bool styled, const HtmlTableStyle &style);
// What comes after the last row (only HTML has one).
QString exportTail(ExportFileType fileType, bool styled);
// The file's bytes for a text: UTF-8 for HTML, Windows-1252 otherwise.
QByteArray encodeExportText(const QString &text, ExportFileType fileType);
void appendExportText(QByteArray &out, const QString &text, ExportFileType fileType);
// Appends the ticked columns' texts (values or captions) as one line.
void appendLine(QString &line, const ExportColumnTable &columns, ExportFileType fileType, HtmlRowStyle rowStyle,
                const HtmlCellOpenings &open, bool captions);
// The file's bytes of one data line, the same as the line exportLine gives, encoded.
void appendRowBytes(QByteArray &out, const ExportColumnTable &columns, ExportFileType fileType, HtmlRowStyle rowStyle,
                    const HtmlCellOpenings &open);
