// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/recordbatch.h"

#include "files/fileio.h"
#include "store/storehelpers.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The journal: a head written when the batch begins (the counts to go back
// to), a commit record written last, and the entries between them and the
// end. Each of the two records carries its own checksum, so a torn write is
// never taken for a commit.
constexpr char HeadMagic[4] = {'V', 'B', 'H', '1'};
constexpr char CommitMagic[4] = {'V', 'B', 'C', '1'};
constexpr int SlotBytes = 64;
constexpr int64_t EntriesStart = 2 * SlotBytes;
constexpr int32_t ReplaceEntry = 1, DeleteEntry = 2;
constexpr size_t FlushBytes = size_t(1) << 20;

uint64_t fnv1a(const char *p, size_t n, uint64_t h = 14695981039346656037ull)
{
    for (size_t i = 0; i < n; ++i)
        h = (h ^ uint8_t(p[i])) * 1099511628211ull;
    return h;
}

void put32(char *p, int32_t v)
{
    qToLittleEndian<qint32>(v, p);
}

void put64(char *p, int64_t v)
{
    qToLittleEndian<qint64>(v, p);
}

int32_t get32(const char *p)
{
    return qFromLittleEndian<qint32>(p);
}

int64_t get64(const char *p)
{
    return qFromLittleEndian<qint64>(p);
}

void sealSlot(char *slot)
{
    put64(slot + SlotBytes - 8, int64_t(fnv1a(slot, SlotBytes - 8)));
}

bool slotSealed(const char *slot, const char magic[4])
{
    return std::memcmp(slot, magic, 4) == 0 && uint64_t(get64(slot + SlotBytes - 8)) == fnv1a(slot, SlotBytes - 8);
}

void indexEntry(char *p, int16_t deleted, int16_t modified)
{
    qToLittleEndian<qint16>(deleted, p);
    qToLittleEndian<qint16>(modified, p + 2);
}

} // namespace

RecordBatch::RecordBatch(RecordStore &store) : m_store(store) { }

RecordBatch::~RecordBatch()
{
    if (m_active)
        abandon();
}

QString RecordBatch::journalPath(const RecordStore &store)
{
    return store.m_storeFolder + store.m_baseName + QStringLiteral(".BAT");
}

DbResult RecordBatch::fail(const char *op, int code, const QString &path)
{
    return m_store.fileError(op, code, QString(), path);
}

DbResult RecordBatch::begin()
{
    static const char op[] = "qDBBeginBatch";
    DbResult c = m_store.check(op, 0, false);
    if (!c.ok())
        return c;
    if (m_active)
        return {DbErrRefused, QStringLiteral("qDBBeginBatch() - A batch is already open.  No action performed.")};
    // A journal rolled forward after the batch would undo its replacements.
    int r = m_store.clearEditJournal();
    if (r != 0)
        return fail(op, r, m_store.editJournalPath());
    const QString path = journalPath(m_store);
    fileio::removeFile(nativePath(path).constData());
    r = fileio::openRw(nativePath(path).constData(), true, m_fd, m_store.newFileMode());
    if (r != 0)
        return fail(op, r, path);
    m_oldTotal = m_newTotal = m_store.m_totalRecords;
    m_oldDeleted = m_newDeleted = m_store.m_deletedRecords;
    char head[SlotBytes] = {};
    std::memcpy(head, HeadMagic, 4);
    put32(head + 4, m_store.m_recordLength);
    put32(head + 8, m_oldTotal);
    put32(head + 12, m_oldDeleted);
    sealSlot(head);
    r = fileio::pwriteAll(m_fd, head, SlotBytes, 0);
    if (r == 0)
        r = fileio::syncFile(m_fd);
    if (r == 0)
        r = fileio::syncFolder(nativePath(m_store.m_storeFolder).constData());
    if (r != 0) {
        fileio::closeFile(m_fd);
        m_fd = -1;
        // A head left on the disk makes the next open cut the store back to
        // the records counted now, whatever is added after.
        int gone = fileio::removeFile(nativePath(path).constData());
        if (gone == 0 || gone == ENOENT)
            gone = fileio::syncFolder(nativePath(m_store.m_storeFolder).constData());
        if (gone != 0)
            return m_store.closeForNextOpen(fail(op, r, path));
        return fail(op, r, path);
    }
    m_entries = 0;
    m_journalEnd = EntriesStart;
    m_sum = fnv1a(nullptr, 0);
    m_data.clear();
    m_index.clear();
    m_journal.clear();
    m_deleted.clear();
    m_dataFirst = m_oldTotal + 1;
    m_active = true;
    return {};
}

int RecordBatch::flushAdds()
{
    const int16_t length = m_store.m_recordLength;
    int r = 0;
    if (!m_data.empty())
        r = fileio::pwriteAll(m_store.m_dataFd, m_data.data(), m_data.size(), off_t(m_dataFirst - 1) * length);
    if (r == 0 && !m_index.empty())
        r = fileio::pwriteAll(m_store.m_indexFd, m_index.data(), m_index.size(),
                              off_t(m_dataFirst - 1) * IndexEntryBytes);
    if (r != 0)
        return r;
    m_dataFirst += int32_t(m_index.size() / IndexEntryBytes);
    m_data.clear();
    m_index.clear();
    return 0;
}

int RecordBatch::flushJournal()
{
    if (m_journal.empty())
        return 0;
    const int r = fileio::pwriteAll(m_fd, m_journal.data(), m_journal.size(), off_t(m_journalEnd));
    if (r != 0)
        return r;
    m_journalEnd += int64_t(m_journal.size());
    m_journal.clear();
    return 0;
}

DbResult RecordBatch::add(const char *image, int32_t &newRecordNumber)
{
    if (!m_active)
        return {DbErrRefused, QStringLiteral("qDBBatchAdd() - No batch is open.  No action performed.")};
    if (m_newTotal == INT32_MAX)
        return fail("qDBBatchAdd", EFBIG, m_store.m_dataPath);
    m_data.insert(m_data.end(), image, image + m_store.m_recordLength);
    char entry[IndexEntryBytes];
    indexEntry(entry, 0, -1); // as an add writes it
    m_index.insert(m_index.end(), entry, entry + IndexEntryBytes);
    newRecordNumber = ++m_newTotal;
    if (m_data.size() >= FlushBytes) {
        const int r = flushAdds();
        if (r != 0)
            return fail("qDBBatchAdd", r, m_store.m_dataPath);
    }
    return {};
}

// Where record n stands as the batch has left it so far: whether it is
// deleted, or why op refuses it.
DbResult RecordBatch::flagSoFar(const char *op, int32_t n, bool &deleted)
{
    const QString name = QString::fromLatin1(op);
    if (!m_active)
        return {DbErrRefused, name + QStringLiteral("() - No batch is open.  No action performed.")};
    if (n < 1 || n > m_newTotal)
        return {DbErrOutOfRange, name + QStringLiteral("() - The record number is out of range.")};
    deleted = false;
    if (const auto it = m_deleted.find(n); it != m_deleted.end()) {
        deleted = it->second;
    } else if (n <= m_oldTotal) {
        int16_t d = 0, m = 0;
        const DbResult s = m_store.retrieveStatus(d, m, n);
        if (!s.ok())
            return s;
        deleted = d != 0;
    }
    return {};
}

DbResult RecordBatch::appendEntry(const char *op, int32_t kind, int32_t n, const char *image)
{
    char head[8];
    put32(head, kind);
    put32(head + 4, n);
    m_journal.insert(m_journal.end(), head, head + 8);
    m_sum = fnv1a(head, 8, m_sum);
    if (image) {
        m_journal.insert(m_journal.end(), image, image + m_store.m_recordLength);
        m_sum = fnv1a(image, size_t(m_store.m_recordLength), m_sum);
    }
    ++m_entries;
    if (m_journal.size() >= FlushBytes) {
        const int r = flushJournal();
        if (r != 0)
            return fail(op, r, journalPath(m_store));
    }
    return {};
}

DbResult RecordBatch::replace(int32_t n, const char *image)
{
    static const char op[] = "qDBBatchReplace";
    bool deleted = false;
    const DbResult s = flagSoFar(op, n, deleted);
    if (!s.ok())
        return s;
    if (deleted)
        --m_newDeleted;
    m_deleted[n] = false;
    return appendEntry(op, ReplaceEntry, n, image);
}

DbResult RecordBatch::remove(int32_t n)
{
    static const char op[] = "qDBBatchDelete";
    bool deleted = false;
    const DbResult s = flagSoFar(op, n, deleted);
    if (!s.ok())
        return s;
    if (deleted)
        return {DbErrRefused, QStringLiteral("qDBBatchDelete() - The record has already been deleted.")};
    ++m_newDeleted;
    m_deleted[n] = true;
    return appendEntry(op, DeleteEntry, n, nullptr);
}

// The entries in the order they were made: a record both replaced and
// deleted ends as the last entry left it. Repeating this is harmless, so
// open does it again after a crash.
int RecordBatch::applyJournal()
{
    const int16_t length = m_store.m_recordLength;
    std::vector<char> buf(FlushBytes + size_t(length) + 8);
    int64_t at = EntriesStart, left = m_entries;
    size_t have = 0, pos = 0;
    const auto need = [&](size_t n) -> int {
        if (have - pos >= n)
            return 0;
        std::memmove(buf.data(), buf.data() + pos, have - pos);
        have -= pos;
        pos = 0;
        const ssize_t got = fileio::preadSome(m_fd, buf.data() + have, buf.size() - have, off_t(at));
        if (got < 0)
            return int(-got);
        at += got;
        have += size_t(got);
        return have >= n ? 0 : -1;
    };
    // Index entries go in afterwards in runs of neighbours (an undo deletes
    // thousands of consecutive records); the last entry for a record wins.
    std::vector<std::pair<int32_t, int32_t>> flags; // record, (deleted, modified) packed
    while (left-- > 0) {
        int r = need(8);
        if (r != 0)
            return r;
        const int32_t kind = get32(buf.data() + pos);
        const int32_t n = get32(buf.data() + pos + 4);
        pos += 8;
        if (kind == ReplaceEntry) {
            if ((r = need(size_t(length))) != 0)
                return r;
            r = fileio::pwriteAll(m_store.m_dataFd, buf.data() + pos, size_t(length), off_t(n - 1) * length);
            pos += size_t(length);
            if (r != 0)
                return r;
            flags.emplace_back(n, 0);
        } else {
            flags.emplace_back(n, 1);
        }
    }
    std::stable_sort(flags.begin(), flags.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<char> run;
    for (size_t i = 0; i < flags.size();) {
        const int32_t first = flags[i].first;
        int32_t next = first;
        run.clear();
        while (i < flags.size() && flags[i].first == next) {
            // Of several entries for one record the last one counts.
            size_t last = i;
            while (last + 1 < flags.size() && flags[last + 1].first == flags[i].first)
                ++last;
            char entry[IndexEntryBytes];
            if (flags[last].second == 1)
                indexEntry(entry, -1, 0);
            else
                indexEntry(entry, 0, -1);
            run.insert(run.end(), entry, entry + IndexEntryBytes);
            next = flags[i].first + 1;
            i = last + 1;
        }
        const int r = fileio::pwriteAll(m_store.m_indexFd, run.data(), run.size(), off_t(first - 1) * IndexEntryBytes);
        if (r != 0)
            return r;
    }
    return 0;
}

DbResult RecordBatch::commit()
{
    static const char op[] = "qDBCommitBatch";
    if (!m_active)
        return {DbErrRefused, QStringLiteral("qDBCommitBatch() - No batch is open.  No action performed.")};
    int r = flushAdds();
    if (r == 0)
        r = flushJournal();
    for (int fd : {m_store.m_dataFd, m_store.m_indexFd, m_fd})
        if (r == 0)
            r = fileio::syncFile(fd);
    if (r != 0) {
        const bool closed = abandon().closed;
        DbResult f = fail(op, r, m_store.m_dataPath);
        f.closed = closed;
        return f;
    }
    char slot[SlotBytes] = {};
    std::memcpy(slot, CommitMagic, 4);
    put32(slot + 4, m_newTotal);
    put32(slot + 8, m_newDeleted);
    put64(slot + 12, m_entries);
    put64(slot + 20, m_journalEnd);
    put64(slot + 28, int64_t(m_sum));
    sealSlot(slot);
    // From this write on the batch is done; the rest is what open repeats.
    r = fileio::pwriteAll(m_fd, slot, SlotBytes, SlotBytes);
    if (r == 0)
        r = fileio::syncFile(m_fd);
    if (r != 0) {
        const bool closed = abandon().closed;
        DbResult f = fail(op, r, journalPath(m_store));
        f.closed = closed;
        return f;
    }
    m_active = false;
    m_store.m_totalRecords = m_newTotal;
    m_store.m_deletedRecords = m_newDeleted;
    // What follows is done again by the next open if it fails, so a batch
    // reported failed would come back: a failure is tried once more here,
    // every byte written again before the sync that follows.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_store.m_indexCache.clear();
        m_store.m_dataCache.clear();
        r = applyJournal();
        if (r == 0)
            r = m_store.writeInfoFile();
        for (int fd : {m_store.m_dataFd, m_store.m_indexFd, m_store.m_infoFd})
            if (r == 0)
                r = fileio::syncFile(fd);
        m_store.m_indexCache.clear();
        m_store.m_dataCache.clear();
        if (r == 0)
            break;
    }
    fileio::closeFile(m_fd);
    m_fd = -1;
    // The journal stays: the next open finishes the batch.
    if (r != 0)
        return m_store.keepForNextOpen(fail(op, r, m_store.m_dataPath));
    const QByteArray name = nativePath(journalPath(m_store));
    for (int attempt = 0; attempt < 2; ++attempt) {
        r = fileio::removeFile(name.constData());
        if (r == 0 || r == ENOENT)
            r = fileio::syncFolder(nativePath(m_store.m_storeFolder).constData());
        if (r == 0)
            break;
    }
    // A journal that may still be there is applied again by the next open,
    // which would undo any change made after it.
    if (r != 0)
        return m_store.keepForNextOpen(fail(op, r, journalPath(m_store)));
    return {};
}

DbResult RecordBatch::abandon()
{
    static const char op[] = "qDBAbandonBatch";
    if (!m_active)
        return {};
    m_active = false;
    m_data.clear();
    m_index.clear();
    m_journal.clear();
    m_store.m_indexCache.clear();
    m_store.m_dataCache.clear();
    int r = fileio::truncateFile(m_store.m_dataFd, off_t(m_oldTotal) * m_store.m_recordLength);
    if (r == 0)
        r = fileio::truncateFile(m_store.m_indexFd, off_t(m_oldTotal) * IndexEntryBytes);
    for (int fd : {m_store.m_dataFd, m_store.m_indexFd})
        if (r == 0)
            r = fileio::syncFile(fd);
    fileio::closeFile(m_fd);
    m_fd = -1;
    // The journal stays, and the next open undoes the batch by cutting the
    // store back to the records it counted before: a tape added meanwhile
    // would go with it, so the store closes.
    if (r != 0)
        return m_store.closeForNextOpen(fail(op, r, m_store.m_dataPath));
    r = fileio::removeFile(nativePath(journalPath(m_store)).constData());
    if (r == 0)
        r = fileio::syncFolder(nativePath(m_store.m_storeFolder).constData());
    if (r != 0)
        return m_store.closeForNextOpen(fail(op, r, journalPath(m_store)));
    return {};
}

DbResult RecordBatch::recover(RecordStore &store, const char *op)
{
    const QString path = journalPath(store);
    const QByteArray name = nativePath(path);
    const int regular = fileio::pathIsRegular(name.constData());
    if (regular < 0)
        return {};
    if (regular == 0)
        return store.fileError(op, DbErrNotRegular, QString(), path);
    RecordBatch batch(store);
    int r = fileio::openRead(name.constData(), batch.m_fd);
    if (r != 0)
        return store.fileError(op, r, QString(), path);
    char twoSlots[2 * SlotBytes] = {};
    const ssize_t got = fileio::preadSome(batch.m_fd, twoSlots, sizeof twoSlots, 0);
    if (got < 0) {
        fileio::closeFile(batch.m_fd);
        return store.fileError(op, int(-got), QString(), path);
    }
    const char *head = twoSlots, *done = twoSlots + SlotBytes;
    const bool headOk = got >= SlotBytes && slotSealed(head, HeadMagic) && get32(head + 4) == store.m_recordLength;
    bool committed = headOk && got >= 2 * SlotBytes && slotSealed(done, CommitMagic);
    if (committed) {
        // The entries must be whole as well, or the commit never happened.
        batch.m_newTotal = get32(done + 4);
        batch.m_newDeleted = get32(done + 8);
        batch.m_entries = get64(done + 12);
        batch.m_journalEnd = get64(done + 20);
        uint64_t sum = fnv1a(nullptr, 0);
        std::vector<char> buf(FlushBytes);
        for (int64_t at = EntriesStart; committed && at < batch.m_journalEnd;) {
            const size_t n = size_t(qMin<int64_t>(int64_t(buf.size()), batch.m_journalEnd - at));
            if (fileio::preadAll(batch.m_fd, buf.data(), n, off_t(at)) != 0)
                committed = false;
            sum = fnv1a(buf.data(), n, sum);
            at += int64_t(n);
        }
        committed = committed && sum == uint64_t(get64(done + 28));
    }
    // Data and index opened here by path: open has not opened them yet.
    int dataFd = -1, indexFd = -1;
    r = fileio::openRw(nativePath(store.m_dataPath).constData(), true, dataFd, store.newFileMode());
    if (r == 0)
        r = fileio::openRw(nativePath(store.m_indexPath).constData(), true, indexFd, store.newFileMode());
    const int savedData = store.m_dataFd, savedIndex = store.m_indexFd;
    store.m_dataFd = dataFd;
    store.m_indexFd = indexFd;
    if (r == 0 && committed) {
        r = batch.applyJournal();
        store.m_totalRecords = batch.m_newTotal;
        store.m_deletedRecords = batch.m_newDeleted;
    } else if (r == 0 && headOk) {
        store.m_totalRecords = get32(head + 8);
        store.m_deletedRecords = get32(head + 12);
        r = fileio::truncateFile(dataFd, off_t(store.m_totalRecords) * store.m_recordLength);
        if (r == 0)
            r = fileio::truncateFile(indexFd, off_t(store.m_totalRecords) * IndexEntryBytes);
    }
    // Without a whole head nothing beyond the counted records was written.
    if (r == 0 && headOk)
        r = store.writeInfoFile();
    for (int fd : {dataFd, indexFd, store.m_infoFd})
        if (r == 0 && fd >= 0)
            r = fileio::syncFile(fd);
    for (int fd : {dataFd, indexFd})
        if (fd >= 0)
            fileio::closeFile(fd);
    store.m_dataFd = savedData;
    store.m_indexFd = savedIndex;
    store.m_indexCache.clear();
    store.m_dataCache.clear();
    fileio::closeFile(batch.m_fd);
    batch.m_fd = -1;
    if (r == 0)
        r = fileio::removeFile(name.constData());
    if (r == 0)
        r = fileio::syncFolder(nativePath(store.m_storeFolder).constData());
    if (r != 0)
        return store.fileError(op, r, QString(), path);
    return {};
}
