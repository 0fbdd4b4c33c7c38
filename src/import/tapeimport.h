// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning delimited records into tapes: which column holds which field, the
// display texts read back into codes, and the lines that cannot be added.
#include "catalogue/taperecord.h"
#include "import/delimitedtext.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

struct Options;
class RecordStore;
struct DbResult;

enum class ImportField {
    Ignore,
    IndexNumber,
    ReelSize,
    Length,
    Speed,
    Time,
    TrackFormat,
    Sources,
    Quality,
    Condition,
    Label,
    Comments,
    Blank,
};
constexpr int ImportFieldCount = 13;

// The name of a field in the mapping boxes ("ignore" for Ignore).
QString importFieldName(ImportField field);
// The field a column caption stands for: the export's own captions, the field
// names, "Comments" and "Blank", in any letter case; Ignore for anything else.
ImportField fieldForCaption(const QString &caption);
// True when most of the row's non-empty cells are field captions.
bool looksLikeHeader(const QStringList &row);
// One field per column: from the captions when there is a header row, else in
// the export's column order.
QVector<ImportField> guessMapping(const QStringList &firstRow, bool header);

struct ImportProblem {
    int line = 0;   // 1-based line of the file
    int column = 0; // 1-based column, 0 for the whole line
    QString reason;
};

struct ImportPlan {
    std::vector<TapeRecord> tapes; // the good lines, in file order
    QVector<ImportProblem> problems;
    int problemLines = 0;
};

// Reads the value texts as the export writes them (custom descriptions when
// those are on), the standard texts too, "---" and an empty cell as no value.
class TapeValueReader {
public:
    TapeValueReader(const Options &options, QChar decimalSeparator);

    bool reelSize(const QString &text, int16_t &code) const;
    bool speed(const QString &text, int16_t &code) const;
    bool trackFormat(const QString &text, int16_t &code) const;
    bool grade(const QString &text, int16_t &code) const;
    bool sources(const QString &text, uint16_t &bits) const;
    bool minutes(const QString &text, float &value) const;
    bool blank(const QString &text, bool &value) const;

private:
    // Each kind's texts, as written and folded, to their codes.
    using Table = QHash<QString, int16_t>;
    static bool lookUp(const Table &table, const QString &text, int16_t &code);

    QChar m_decimalSeparator;
    Table m_reels, m_speeds, m_tracks, m_grades, m_sources;
    QHash<QString, uint16_t> m_sourceLists; // every list as the export writes it
};

ImportPlan planImport(const QVector<DelimitedRecord> &records, const QVector<ImportField> &mapping, bool header,
                      const Options &options, QChar decimalSeparator);

// Adds the planned tapes through the store, one at a time, and takes them away again.
class TapeImportRun {
public:
    TapeImportRun(RecordStore &store, const std::vector<TapeRecord> &tapes);

    bool done() const { return m_next >= m_tapes.size(); }
    int total() const { return int(m_tapes.size()); }
    int added() const { return int(m_added.size()); }
    // The record numbers added so far, in the order of the file.
    const std::vector<int32_t> &addedRecords() const { return m_added; }
    const TapeRecord &tape(int i) const { return m_tapes[size_t(i)]; }
    // Adds the next tape; a failed add may be tried again.
    DbResult addNext();

private:
    RecordStore &m_store;
    const std::vector<TapeRecord> &m_tapes;
    size_t m_next = 0;
    std::vector<int32_t> m_added;
    QByteArray m_image;
};

// Deletes the records, last first. On a failure, records holds what is still to be undone.
DbResult undoImport(RecordStore &store, std::vector<int32_t> &records);
