// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many adds, replacements and deletes that reach the store together: all of
// them at commit(), or none (abandon(), or a crash before the commit). The
// new records are written beyond the counted ones and the replacements and
// deletes into a journal beside the store; the commit is one small synced
// write to the journal, and the next open finishes or undoes what a crash
// interrupted.
#include "store/recordstore.h"

#include <unordered_map>
#include <vector>

class RecordBatch {
public:
    explicit RecordBatch(RecordStore &store);
    // Abandons a batch that was not committed.
    ~RecordBatch();
    RecordBatch(const RecordBatch &) = delete;
    RecordBatch &operator=(const RecordBatch &) = delete;

    DbResult begin();
    // image holds the store's RecordLength bytes. The record number is the
    // one the record has once the batch is committed.
    DbResult add(const char *image, int32_t &newRecordNumber);
    // n is a counted record or one added in this batch; a deleted record comes back live.
    DbResult replace(int32_t n, const char *image);
    DbResult remove(int32_t n);
    DbResult commit();
    DbResult abandon();
    bool active() const { return m_active; }
    int32_t addedCount() const { return m_newTotal - m_oldTotal; }

    // The journal's name beside the store's files.
    static QString journalPath(const RecordStore &store);
    // For open, before anything else reads the files: a committed batch is
    // finished, any other undone, and the journal removed.
    static DbResult recover(RecordStore &store, const char *op);

private:
    DbResult fail(const char *op, int code, const QString &path);
    DbResult flagSoFar(const char *op, int32_t n, bool &deleted);
    DbResult appendEntry(const char *op, int32_t kind, int32_t n, const char *image);
    int flushAdds();
    int flushJournal();
    int applyJournal();

    RecordStore &m_store;
    bool m_active = false;
    int m_fd = -1;
    int32_t m_oldTotal = 0, m_oldDeleted = 0, m_newTotal = 0, m_newDeleted = 0;
    int64_t m_entries = 0;
    int64_t m_journalEnd = 0;
    uint64_t m_sum = 0;
    std::vector<char> m_data, m_index, m_journal; // written in large pieces
    int32_t m_dataFirst = 0;                      // the record the buffered data starts at
    // The deleted flag of each record the batch has changed so far.
    std::unordered_map<int32_t, bool> m_deleted;
};
