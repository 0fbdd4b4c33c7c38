// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/importcommit.h"

#include "store/recordstore.h"

// Stages the lines of an import plan into one batch, and takes a finished import back or puts it
// in again as a batch of its own. The calls run begin(), stage() until allStaged(), then commit()
// or abandon(); store and plan are held by reference and must outlive the object. While staging,
// stageLine() collects in m_undo what undoImport() needs later, and m_recordOfLine and m_latest
// let a line build on a record that an earlier line has only staged.
ImportCommit::ImportCommit(RecordStore &store, const ImportPlan &plan, const ImportPlan::Choices &choices)
    : m_store(store),
      m_plan(plan),
      m_choices(choices),
      m_batch(store),
      m_image(TapeRecordLength, ' ')
{
    for (size_t i = 0; i < plan.lines.size(); ++i) {
        if (plan.action(i, choices) != ImportPlan::Action::Skip)
            ++m_total;
        // The 0 means that no record was added for that line yet; stageLine() fills in the number.
        if (plan.lines[i].earlier >= 0)
            m_recordOfLine.emplace(size_t(plan.lines[i].earlier), 0);
    }
}

DbResult ImportCommit::begin()
{
    return m_batch.begin();
}

DbResult ImportCommit::stageLine(size_t i)
{
    const ImportPlan::Action action = m_plan.action(i, m_choices);
    if (action == ImportPlan::Action::Skip)
        return {};
    const PlannedTape &p = m_plan.lines[i];
    if (action == ImportPlan::Action::Add) {
        const TapeRecord tape = m_plan.result(i, TapeRecord());
        encodeTapeRecord(tape, m_image.data());
        int32_t n = 0;
        DbResult r = m_batch.add(m_image.constData(), n);
        if (!r.ok())
            return r;
        m_undo.added.push_back(n);
        if (auto it = m_recordOfLine.find(i); it != m_recordOfLine.end()) {
            it->second = n;
            m_latest[n] = tape;
        }
        ++m_staged;
        return {};
    }
    // An update: of the catalogue's tape, or of the tape an earlier line of this file added.
    int32_t n = p.existing;
    if (n == 0) {
        size_t first = size_t(p.earlier);
        while (m_plan.lines[first].earlier >= 0)
            first = size_t(m_plan.lines[first].earlier);
        const auto it = m_recordOfLine.find(first);
        n = it != m_recordOfLine.end() ? it->second : 0;
        if (n == 0)
            return {}; // the first line was not imported: nothing to update
    }
    TapeRecord old;
    // The store does not hold staged changes yet, so a second update must start from m_latest or
    // it would lose the first. It also leaves m_undo alone, which keeps one image per record, the
    // one from before the import.
    if (const auto it = m_latest.find(n); it != m_latest.end()) {
        old = it->second;
    } else {
        QByteArray before(TapeRecordLength, ' ');
        DbResult r = m_store.retrieveRecord(before, n);
        if (!r.ok())
            return r;
        old = decodeTapeRecord(before);
        m_undo.replaced.emplace_back(n, before);
    }
    const TapeRecord tape = m_plan.result(i, old);
    m_latest[n] = tape;
    encodeTapeRecord(tape, m_image.data());
    DbResult r = m_batch.replace(n, m_image.constData());
    if (r.ok())
        ++m_staged;
    return r;
}

DbResult ImportCommit::stage(int count)
{
    // Skipped lines use up count too, so a call may stage fewer tapes than count.
    for (; count > 0 && m_next < m_plan.lines.size(); --count) {
        DbResult r = stageLine(m_next);
        if (!r.ok())
            return r;
        ++m_next;
    }
    return {};
}

DbResult ImportCommit::commit()
{
    return m_batch.commit();
}

DbResult ImportCommit::abandon()
{
    m_undo = ImportUndo();
    return m_batch.abandon();
}

std::vector<int32_t> ImportCommit::updatedRecords() const
{
    std::vector<int32_t> out;
    out.reserve(m_undo.replaced.size());
    for (const auto &r : m_undo.replaced)
        out.push_back(r.first);
    return out;
}

DbResult undoImport(RecordStore &store, ImportUndo &undo, ImportRedo *redo)
{
    // Filled on the side and handed over only after the commit, so a failed undo leaves both undo
    // and redo as they were.
    ImportRedo again;
    RecordBatch batch(store);
    DbResult r = batch.begin();
    QByteArray now;
    for (const auto &[n, image] : undo.replaced) {
        if (!r.ok())
            break;
        if (redo) {
            r = store.retrieveRecord(now, n);
            if (r.ok())
                again.imported.emplace_back(n, now);
        }
        if (r.ok())
            r = batch.replace(n, image.constData());
    }
    for (int32_t n : undo.added) {
        if (!r.ok())
            break;
        // A tape the user deleted since is gone already.
        int16_t deleted = 0, modified = 0;
        r = store.retrieveStatus(deleted, modified, n);
        // A tape already deleted stays out of again.removed as well, so a redo does not bring it
        // back.
        if (r.ok() && deleted == 0) {
            r = batch.remove(n);
            again.removed.push_back(n);
        }
    }
    if (r.ok())
        r = batch.commit();
    else if (batch.abandon().closed)
        r.closed = true;
    if (r.ok()) {
        undo = ImportUndo();
        if (redo)
            *redo = std::move(again);
    }
    return r;
}

DbResult redoImport(RecordStore &store, const ImportRedo &redo)
{
    RecordBatch batch(store);
    DbResult r = batch.begin();
    QByteArray image;
    // A deleted record keeps its bytes until a purge; replacing it makes it live.
    for (int32_t n : redo.removed) {
        if (!r.ok())
            break;
        r = store.retrieveRecord(image, n);
        if (r.ok())
            r = batch.replace(n, image.constData());
    }
    for (const auto &[n, bytes] : redo.imported)
        if (r.ok())
            r = batch.replace(n, bytes.constData());
    if (r.ok())
        r = batch.commit();
    else if (batch.abandon().closed)
        r.closed = true;
    return r;
}
