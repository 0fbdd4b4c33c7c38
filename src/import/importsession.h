// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file being imported, without a window: its encoding, delimiter and
// header, the field of each column, the first lines for a preview and the
// plan of what each line does. The import window and the command line drive it.
#include "import/tapeimport.h"
#include "prefs/options.h"

#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

struct Options;
class RecordStore;
class Settings;

class ImportSession {
public:
    ImportSession(RecordStore &store, const Options &options, Settings *settings, const ShippedLanguages &languages);

    // Opens and looks at the file, then reads it with what it found. False
    // with errorString() when the file cannot be imported at all. A
    // spreadsheet (.ods, .xlsx) is read from the sheet given (the first by default).
    bool open(const QString &path, int sheet = 0);
    // A spreadsheet's sheets; empty for a text file.
    const QStringList &sheetNames() const { return m_sheets; }
    int sheet() const { return m_sheet; }
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    TextEncoding encoding() const { return m_encoding; }
    QChar delimiter() const { return m_delimiter; }
    bool header() const { return m_header; }
    bool ownExport() const { return m_ownExport; }
    const QVector<ImportField> &mapping() const { return m_mapping; }
    int columnCount() const { return int(m_mapping.size()); }
    // The header row (when there is one) and the first records after it.
    const QStringList &headerRow() const { return m_headerRow; }
    const QVector<DelimitedRecord> &preview() const { return m_preview; }
    static constexpr int PreviewRows = 8;

    // Each reads the file again; false with errorString() when a limit stopped it.
    bool setEncoding(TextEncoding encoding);
    bool setDelimiter(QChar delimiter);
    bool setHeader(bool on);
    // Builds the plan again for another field of a column (no new reading).
    bool setField(int column, ImportField field);

    const ImportPlan &plan() const { return m_plan; }
    // Why the mapping cannot import (neither Index# nor Label mapped), empty when it can.
    QString mappingRefusal() const;
    // Keeps the mapping for the next file with the same header.
    void rememberMapping();

    // Writes the lines the choices leave out, with the header, as CSV.
    bool saveNotImported(const QString &path, const ImportPlan::Choices &choices, QString &error) const;

private:
    bool read(bool guessMapping);
    bool replan();
    QString mappingKey() const;

    RecordStore &m_store;
    const Options m_options; // a copy: the session outlives a caller's temporary
    Settings *m_settings;
    const ShippedLanguages &m_languages;
    HeaderVocabulary m_vocabulary;
    QString m_path, m_error;
    QString m_source; // what is read: the file, or a spreadsheet's sheet as text
    QStringList m_sheets;
    int m_sheet = 0;
    std::unique_ptr<QTemporaryDir> m_sheetFolder;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QChar m_delimiter = QLatin1Char(',');
    bool m_header = false, m_ownExport = false, m_crlf = false;
    QStringList m_headerRow;
    QVector<DelimitedRecord> m_preview;
    QVector<ImportField> m_mapping;
    QHash<QString, int32_t> m_index;
    ImportPlan m_plan;
    ReaderLimits m_limits;
};
