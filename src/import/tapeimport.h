// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning delimited records into tapes: which column holds which field, each
// cell read into the record, the cells that cannot be, the Index# numbers
// that are there already, and the characters the catalogue cannot store.
#include "catalogue/taperecord.h"
#include "import/delimitedreader.h"
#include "import/importfield.h"
#include "import/importvocabulary.h"
#include "import/valuereader.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

struct Options;
class RecordStore;
struct DbResult;

// One field per column: from the captions when there is a header row, else
// in the export's column order.
QVector<ImportField> guessMapping(const HeaderVocabulary &vocabulary, const QStringList &firstRow, bool header);

// The text with each character the code page has no byte for replaced by its
// nearest storable form ("ř" -> "r", "ł" -> "l", "″" -> '"'); a character
// without one is left as it is and counted in unmapped.
QString nearestStorable(const QString &text, int *unmapped = nullptr);

struct ImportProblem {
    int line = 0;   // 1-based line of the file
    int column = 0; // 1-based column, 0 for the whole line
    QString value;
    QString reason;
};

enum class DuplicateChoice { Skip, Update, AddAnyway };

struct PlannedTape {
    TapeRecord tape;
    int line = 0;
    uint16_t fields = 0;      // bit per ImportField the line sets (for an update)
    bool problem = false;     // a cell could not be read (that field is left empty)
    bool substituted = false; // some characters were replaced by their nearest form
    bool unstorable = false;  // some character has no storable form at all
    int32_t existing = 0;     // the catalogue's tape with the same Index#, 0 when none
    int earlier = -1;         // the earlier line of the file with the same Index#
};

// Live tapes' Index# to their record numbers (the first when several share one).
DbResult catalogueIndexNumbers(RecordStore &store, QHash<QString, int32_t> &out);

class ImportPlan {
public:
    std::vector<PlannedTape> lines;  // every line read, in file order
    QVector<ImportProblem> problems; // the first MaxProblems
    int problemCount = 0;
    int problemLines = 0;
    int duplicatesInCatalogue = 0, duplicatesInFile = 0;
    int substitutedLines = 0;
    int unstorableLines = 0;
    QStringList substitutionExamples; // "ř -> r"
    static constexpr int MaxProblems = 10000;

    // What the import does with each line under the user's choices.
    enum class Action { Add, Update, Skip };
    struct Choices {
        DuplicateChoice duplicates = DuplicateChoice::Skip;
        bool problemLines = true; // import them with the unreadable fields empty
        bool substitute = true;   // take the nearest storable form
    };
    Action action(size_t i, const Choices &choices) const;
    // The tape line i adds, or the new values for the tape it updates (of old).
    TapeRecord result(size_t i, const TapeRecord &old) const;
};

class ImportPlanner {
public:
    // mapping: a field per column; index: the catalogue's Index# numbers.
    ImportPlanner(const Options &options, const ShippedLanguages &languages, const QVector<ImportField> &mapping,
                  bool ownExport, const QHash<QString, int32_t> &index);
    void add(const DelimitedRecord &record);
    ImportPlan &plan() { return m_plan; }

private:
    void problem(int line, int column, const QString &value, const QString &reason);

    TapeValueReader m_read;
    QVector<ImportField> m_mapping;
    const QHash<QString, int32_t> &m_index;
    QHash<QString, int> m_seen; // Index# of this file to its first line's place
    ImportPlan m_plan;
    QSet<QString> m_examples;
};

// True when either Index# or Label is mapped (a tape needs one of them).
bool mappingNamesTapes(const QVector<ImportField> &mapping);

// Adds the planned tapes through the store, one at a time, and takes them away again.
class TapeImportRun {
public:
    TapeImportRun(RecordStore &store, const ImportPlan &plan, const ImportPlan::Choices &choices);

    bool done() const { return m_next >= m_plan.lines.size(); }
    int total() const { return m_total; }
    int added() const { return int(m_added.size()); }
    // The record numbers added so far, in the order of the file.
    const std::vector<int32_t> &addedRecords() const { return m_added; }
    const std::vector<TapeRecord> &addedTapes() const { return m_addedTapes; }
    // Adds the next tape; a failed add may be tried again.
    DbResult addNext();

private:
    RecordStore &m_store;
    const ImportPlan &m_plan;
    ImportPlan::Choices m_choices;
    size_t m_next = 0;
    int m_total = 0;
    std::vector<int32_t> m_added;
    std::vector<TapeRecord> m_addedTapes;
    QByteArray m_image;
};

// Deletes the records, last first. On a failure, records holds what is still to be undone.
DbResult undoImport(RecordStore &store, std::vector<int32_t> &records);
