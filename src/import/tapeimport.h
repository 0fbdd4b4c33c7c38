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
#include <deque>
#include <memory>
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

// One line of the file as the plan keeps it: the values read, and the
// texts in the code page (kept once, in the plan's text store).
struct PlannedTape {
    int line = 0;
    uint16_t fields = 0;      // bit per ImportField the line sets (for an update)
    bool problem = false;     // a cell could not be read (that field is left empty)
    bool substituted = false; // some characters were replaced by their nearest form
    bool unstorable = false;  // some character has no storable form at all
    int32_t existing = 0;     // the catalogue's tape with the same Index#, 0 when none
    int earlier = -1;         // the earlier line of the file with the same Index#
    TapeFields values;
    uint64_t text = 0; // where the texts start in the text store
    uint8_t indexBytes = 0, labelBytes = 0, lengthBytes = 0;
    uint16_t commentsBytes = 0;
};

// Texts stored end to end in blocks that never move, so a long file costs
// about its own size and no reallocation doubles it.
class PlanTexts {
public:
    uint64_t append(const QByteArray &a, const QByteArray &b, const QByteArray &c, const QByteArray &d);
    const char *at(uint64_t offset) const;

private:
    static constexpr size_t BlockBytes = size_t(1) << 20;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = 0; // in the last block
};

// Live tapes' Index# to their record numbers (the first when several share one).
DbResult catalogueIndexNumbers(RecordStore &store, QHash<QString, int32_t> &out);

class ImportPlan {
public:
    std::deque<PlannedTape> lines; // every line read, in file order
    PlanTexts texts;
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
    // The values line i read, as a tape.
    TapeRecord tape(size_t i) const;
    // The tape line i adds, or the new values for the tape it updates (of old).
    TapeRecord result(size_t i, const TapeRecord &old) const;
};

class ImportPlanner {
public:
    // mapping: a field per column; index: the catalogue's Index# numbers.
    ImportPlanner(const Options &options, const ShippedLanguages &languages, const QVector<ImportField> &mapping,
                  bool ownExport, const QHash<QString, int32_t> &index);
    void add(const DelimitedRecord &record);
    // Finds the Index# numbers that come twice in the file; call after the last add.
    void finish();
    ImportPlan &plan() { return m_plan; }

private:
    void problem(int line, int column, const QString &value, const QString &reason);

    TapeValueReader m_read;
    QVector<ImportField> m_mapping;
    const QHash<QString, int32_t> &m_index;
    std::vector<std::pair<size_t, int>> m_indexHashes; // each line's Index# hashed, with the line's place
    ImportPlan m_plan;
    QSet<QString> m_examples;
};

// True when either Index# or Label is mapped (a tape needs one of them).
bool mappingNamesTapes(const QVector<ImportField> &mapping);

// Deletes the records the user has not deleted since, all at once; emptied on success.
DbResult undoImport(RecordStore &store, std::vector<int32_t> &records);
