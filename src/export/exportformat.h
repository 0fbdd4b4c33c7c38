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
// Appends the ticked columns' texts (values or captions) as one line.
void appendLine(QString &line, const ExportColumnTable &columns, const QString &fileType, int rowStyle,
                const HtmlCellOpenings &open, bool captions);
// The file's bytes of one data line, the same as the line exportLine gives, encoded.
void appendRowBytes(QByteArray &out, const ExportColumnTable &columns, const QString &fileType, int rowStyle,
                    const HtmlCellOpenings &open);
