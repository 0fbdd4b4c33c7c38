// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OpenDocument (.ods) and Office Open XML (.xlsx) spreadsheets read
// directly: the zip through libarchive, the XML through QXmlStreamReader,
// each streamed. A sheet is written out as comma-delimited text (UTF-8 with
// its mark) for the import to read like any other list; cells as the sheet
// shows them (an .ods cell's text, an .xlsx cell's shared or inline string,
// or its number).
#include <QIODevice>
#include <QString>
#include <QStringList>

struct SheetLimits {
    qint64 maxEntryBytes = qint64(512) << 20; // one file unpacked from the zip
    qint64 maxOutputBytes = qint64(512) << 20;
    int maxColumns = 300;
    int maxCellChars = 64 * 1024;
    int maxSharedStrings = 4 << 20;
};

class Spreadsheet {
public:
    enum class Kind { None, Ods, Xlsx };

    // By the file's first bytes (a zip) and what the zip holds.
    static Kind kindOf(const QString &path);
    // The file starts as a zip does.
    static bool isZip(const QString &path);

    explicit Spreadsheet(const SheetLimits &limits = {});
    // Reads the list of sheets. False with errorString() when the file is not
    // a spreadsheet that can be read.
    bool open(const QString &path);
    QStringList sheetNames() const { return m_names; }
    // Writes the sheet's rows as CSV to out.
    bool writeCsv(int sheet, QIODevice &out);
    QString errorString() const { return m_error; }

private:
    bool readSharedStrings();
    bool readXlsxSheets();

    SheetLimits m_limits;
    QString m_path, m_error;
    Kind m_kind = Kind::None;
    QStringList m_names;
    QStringList m_entries;       // the zip entry holding each sheet (xlsx)
    QStringList m_sharedStrings; // xlsx
};
