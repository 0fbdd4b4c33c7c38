// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting a plan into the catalogue as one batch: every add and update
// reaches the store at the commit, or none of them. What is needed to take
// the import back is kept: the records added and the old images of the
// records updated.
#include "import/tapeimport.h"
#include "store/recordbatch.h"

#include <QByteArray>

#include <cstdint>
#include <unordered_map>
#include <vector>

// Enough to take an import back: the tapes it added and the tapes it changed as they were.
struct ImportUndo {
    std::vector<int32_t> added;
    std::vector<std::pair<int32_t, QByteArray>> replaced; // record number, old image
    bool empty() const { return added.empty() && replaced.empty(); }
};

class ImportCommit {
public:
    ImportCommit(RecordStore &store, const ImportPlan &plan, const ImportPlan::Choices &choices);

    // Lines that add or update a tape.
    int total() const { return m_total; }
    int staged() const { return m_staged; }
    bool allStaged() const { return m_next >= m_plan.lines.size(); }
    DbResult begin();
    // Stages up to count more lines.
    DbResult stage(int count);
    // Makes the staged lines part of the catalogue, all at once.
    DbResult commit();
    // Drops everything staged; the catalogue stays as it was.
    DbResult abandon();

    const ImportUndo &undo() const { return m_undo; }
    // Records updated (not added), for the lists that show them.
    std::vector<int32_t> updatedRecords() const;

private:
    DbResult stageLine(size_t i);

    RecordStore &m_store;
    const ImportPlan &m_plan;
    ImportPlan::Choices m_choices;
    RecordBatch m_batch;
    size_t m_next = 0;
    int m_total = 0, m_staged = 0;
    ImportUndo m_undo;
    // Records changed by more than one line (a repeated Index#): their latest image.
    std::unordered_map<int32_t, TapeRecord> m_latest;
    std::unordered_map<size_t, int32_t> m_recordOfLine; // lines whose Index# comes again later
    QByteArray m_image;
};

// What puts a taken-back import in again: the added records its undo
// deleted, and the images the updated records had before the undo.
struct ImportRedo {
    std::vector<int32_t> removed;
    std::vector<std::pair<int32_t, QByteArray>> imported;
};

// Takes an import back as one batch: its added records deleted (unless the
// user deleted them since), its updated records given their old images.
// On success undo is emptied and, when given, redo says how to put it back.
DbResult undoImport(RecordStore &store, ImportUndo &undo, ImportRedo *redo = nullptr);
// Puts a taken-back import in again as one batch, with the same record
// numbers: the removed records live again as they were, the updated ones
// given their imported images.
DbResult redoImport(RecordStore &store, const ImportRedo &redo);
