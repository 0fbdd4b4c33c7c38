// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/recordstore.h"

#include "store/storehelpers.h"

#include "files/fileio.h"
#include "files/safefile.h"
#include "store/recordbatch.h"
#include "store/storejournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

QString dbErrorDescription(int number)
{
    switch (number) {
    case 0: return QString();
    case DbErrRefused:
        return QCoreApplication::translate("RecordStore", "The operation was refused in the store's current state");
    case DbErrOutOfRange: return QCoreApplication::translate("RecordStore", "The record number is out of range");
    case DbErrShortRead:
        return QCoreApplication::translate("RecordStore", "The file ends before the record that was asked for");
    case DbErrLocked: return QCoreApplication::translate("RecordStore", "The catalogue is in use by another program");
    case DbErrPurgeDamaged:
        return QCoreApplication::translate("RecordStore",
                                           "An interrupted purge left files that do not match; nothing was changed");
    case DbErrNotRegular:
        return QCoreApplication::translate(
            "RecordStore", "The file is not a regular file (a folder, device or pipe); nothing was changed");
    case DbErrDamaged:
        return QCoreApplication::translate("RecordStore", "The catalogue's files are damaged; nothing was changed");
    default: break;
    }
    return QString::fromLocal8Bit(std::strerror(number));
}

RecordStore::~RecordStore()
{
    closeFiles();
}

void RecordStore::closeDataFiles()
{
    for (int *fd : {&m_indexFd, &m_dataFd, &m_journalFd}) {
        if (*fd >= 0) {
            fileio::closeFile(*fd);
            *fd = -1;
        }
    }
    m_indexCache.clear();
    m_dataCache.clear();
    m_journalRecord = 0;
}

void RecordStore::closeFiles()
{
    closeDataFiles();
    if (m_infoFd >= 0) {
        fileio::closeFile(m_infoFd);
        m_infoFd = -1;
    }
}

DbResult RecordStore::keepForNextOpen(DbResult failure)
{
    failure = closeForNextOpen(failure);
    failure.kept = true;
    return failure;
}

DbResult RecordStore::closeForNextOpen(DbResult failure)
{
    closeFiles();
    m_opened = false;
    failure.closed = true;
    return failure;
}

// Where n bytes at offset are in the read-ahead block (filling it on a
// forward walk); where stays null when the bytes should be read directly.
int RecordStore::fetch(ReadAhead &cache, int fd, size_t n, off_t offset, const char *&where)
{
    where = nullptr;
    if (cache.length > 0 && offset >= cache.start && offset + off_t(n) <= cache.start + off_t(cache.length)) {
        where = cache.block.data() + (offset - cache.start);
        cache.lastEnd = offset + off_t(n);
        return 0;
    }
    // Only a forward walk reads ahead; a random read costs just its bytes.
    const bool forward
        = cache.lastEnd >= 0 && offset >= cache.lastEnd && offset - cache.lastEnd <= off_t(ReadAheadBytes);
    cache.lastEnd = offset + off_t(n);
    if (!forward || n >= ReadAheadBytes)
        return 0;
    if (cache.block.size() < ReadAheadBytes)
        cache.block.resize(ReadAheadBytes);
    cache.length = 0;
    const ssize_t got = fileio::preadSome(fd, cache.block.data(), ReadAheadBytes, offset);
    if (got < 0)
        return int(-got);
    cache.start = offset;
    cache.length = size_t(got);
    if (size_t(got) < n)
        return -1;
    where = cache.block.data();
    return 0;
}

int RecordStore::readAt(ReadAhead &cache, int fd, void *buf, size_t n, off_t offset)
{
    const char *where = nullptr;
    const int r = fetch(cache, fd, n, offset, where);
    if (r != 0)
        return r;
    if (!where)
        return fileio::preadAll(fd, buf, n, offset);
    std::memcpy(buf, where, n);
    return 0;
}

int RecordStore::writeAt(ReadAhead &cache, int fd, const void *buf, size_t n, off_t offset)
{
    const int r = fileio::pwriteAll(fd, buf, n, offset);
    if (cache.length == 0)
        return r;
    if (r != 0) {
        cache.clear(); // what reached the file is unknown
        return r;
    }
    const off_t from = qMax(offset, cache.start);
    const off_t to = qMin(offset + off_t(n), cache.start + off_t(cache.length));
    if (from < to)
        std::memcpy(cache.block.data() + (from - cache.start), static_cast<const char *>(buf) + (from - offset),
                    size_t(to - from));
    return 0;
}

DbResult RecordStore::check(const char *op, int32_t n, bool needsNumber) const
{
    if (!m_opened)
        return {DbErrRefused,
                QString::fromLatin1(op) + QStringLiteral("() - Database has not been Opened.  No action performed.")};
    if (needsNumber && (n < 1 || n > m_totalRecords))
        return {DbErrOutOfRange, QString::fromLatin1(op) + QStringLiteral("() - The record number is out of range.")};
    return {};
}

DbResult RecordStore::fileError(const char *op, int code, const QString &step, const QString &path) const
{
    return {int16_t(code),
            QStringLiteral("Error in ") + QString::fromLatin1(op) + QStringLiteral("()") + step
                + QStringLiteral(" with file: ") + path};
}

DbResult RecordStore::initialize(int16_t recordLength, const QString &folder, const QString &baseName)
{
    if (m_initialized)
        return {DbErrRefused,
                QStringLiteral("qDBInitialize() - Database has already been Initalized.  No action performed.")};
    if (recordLength < 2)
        return {DbErrRefused, QStringLiteral("qDBInitialize() - Record Size must be larger that 1 byte.")};
    m_recordLength = recordLength;
    m_storeFolder = folder;
    if (!m_storeFolder.endsWith(QLatin1Char('/')))
        m_storeFolder += QLatin1Char('/');
    m_baseName = baseName;
    m_indexPath = m_storeFolder + baseName + QStringLiteral(".IDX");
    m_dataPath = m_storeFolder + baseName + QStringLiteral(".DAT");
    m_infoPath = m_storeFolder + baseName + QStringLiteral(".INF");
    m_initialized = true;
    return {};
}

// Opening also repairs what a crash can leave behind: a purge between its
// start and its end (see purge), and counters that a crash kept from
// reaching the information file. The index and data files are the truth;
// the information file only caches their counts.
DbResult RecordStore::open()
{
    if (m_opened)
        return {DbErrRefused, QStringLiteral("qDBOpen() - Database has already been Opened.  No action performed.")};
    auto fail = [this](const DbResult &r) {
        closeFiles();
        m_opened = false;
        return r;
    };
    m_damage = StoreDamage();
    const bool infoExisted = fileio::exists(nativePath(m_infoPath).constData());
    int r = fileio::openRw(nativePath(m_infoPath).constData(), true, m_infoFd, newFileMode());
    if (r != 0)
        return fail(fileError("qDBOpen", r, QString(), m_infoPath));
    // The lock on the information file guards the whole store, purge included.
    r = fileio::lockExclusive(m_infoFd);
    if (r == EWOULDBLOCK)
        return fail(fileError("qDBOpen", DbErrLocked, QString(), m_infoPath));
    if (m_initialized && fileio::exists(nativePath(purgeMarkerPath()).constData())) {
        const DbResult p = resumePurge("qDBOpen");
        if (!p.ok())
            return fail(p);
    } else if (m_initialized) {
        // A marker that never got in place: nothing else was touched yet.
        const QByteArray stale = nativePath(purgeMarkerPath() + QStringLiteral(".new"));
        if (fileio::exists(stale.constData()))
            fileio::removeFile(stale.constData());
    }
    // A batch a crash interrupted is finished or undone before anything is counted.
    if (m_initialized) {
        const DbResult b = RecordBatch::recover(*this, "qDBOpen");
        if (!b.ok())
            return fail(b);
    }
    r = readInfoFile();
    // A cut-off information file is rebuilt from the other two below.
    if (r != 0 && r != DbErrShortRead)
        return fail(fileError("qDBOpen", r, QStringLiteral(":ReadInfoFile()"), m_infoPath));
    if (r == DbErrShortRead)
        m_totalRecords = m_deletedRecords = -1;
    const DbResult d = assessDamage("qDBOpen", infoExisted);
    if (!d.ok()) {
        // Nothing is left behind by a refused open, not even the empty
        // information file it made.
        if (!infoExisted)
            fileio::removeFile(nativePath(m_infoPath).constData());
        return fail(d);
    }
    const DbResult o = openIndexAndData("qDBOpen");
    if (!o.ok())
        return fail(o);
    if (m_damage.found) {
        const DbResult k = keepDamagedCopies("qDBOpen");
        if (!k.ok())
            return fail(k);
    }
    const DbResult j = resolveJournal("qDBOpen");
    if (!j.ok())
        return fail(j);
    const DbResult c = reconcileCounters("qDBOpen");
    if (!c.ok())
        return fail(c);
    m_opened = true;
    return {};
}

DbResult RecordStore::openIndexAndData(const char *op)
{
    m_indexEntryLength = IndexEntryBytes;
    const unsigned mode = newFileMode();
    for (auto [fd, path] : {std::pair<int *, const QString *>{&m_indexFd, &m_indexPath}, {&m_dataFd, &m_dataPath}}) {
        int r = fileio::openRw(nativePath(*path).constData(), true, *fd, mode);
        if (r != 0)
            return fileError(op, r, QString(), *path);
        r = fileio::lockExclusive(*fd);
        if (r == EWOULDBLOCK)
            return fileError(op, DbErrLocked, QString(), *path);
    }
    m_indexCache.clear();
    m_dataCache.clear();
    return {};
}

// The data file says how many tapes there are: TotalRecords becomes the
// number of whole data records, and the index is made to match, so that no
// add can ever overwrite a record whose data exists. A data record without
// its index entry (an add cut short, or a damaged index) comes back as a
// live tape; entries beyond the data are dropped. DeletedRecords is
// recounted from the index. The information file only caches the counts.
DbResult RecordStore::reconcileCounters(const char *op)
{
    const off_t idxLen = fileio::fileLength(m_indexFd);
    const off_t datLen = fileio::fileLength(m_dataFd);
    if (idxLen < 0)
        return fileError(op, errno, QString(), m_indexPath);
    if (datLen < 0)
        return fileError(op, errno, QString(), m_dataPath);
    const auto total = int32_t(qMin<qint64>(datLen / m_recordLength, INT32_MAX));
    const qint64 entries = qMin<qint64>(idxLen / IndexEntryBytes, total);
    const qint64 wantIdx = qint64(total) * IndexEntryBytes;
    bool indexChanged = false;
    if (idxLen != wantIdx) {
        int r = 0;
        if (idxLen > wantIdx)
            r = fileio::truncateFile(m_indexFd, off_t(wantIdx));
        std::vector<unsigned char> fresh;
        for (qint64 i = entries; r == 0 && i < total;) {
            const qint64 count = qMin<qint64>(total - i, qint64(ReadAheadBytes / IndexEntryBytes));
            fresh.assign(size_t(count * IndexEntryBytes), 0);
            for (qint64 k = 0; k < count; ++k)
                putLe16(fresh.data() + k * IndexEntryBytes + 2, -1); // (0, -1), as an add writes it
            r = fileio::pwriteAll(m_indexFd, fresh.data(), fresh.size(), off_t(i * IndexEntryBytes));
            i += count;
        }
        if (r == 0)
            r = fileio::syncFile(m_indexFd);
        m_indexCache.clear();
        if (r != 0)
            return fileError(op, r, QString(), m_indexPath);
        indexChanged = true;
    }
    int32_t deleted = 0;
    std::vector<unsigned char> block(ReadAheadBytes);
    for (qint64 done = 0; done < total;) {
        const qint64 count = qMin<qint64>(total - done, qint64(ReadAheadBytes / IndexEntryBytes));
        const int r
            = fileio::preadAll(m_indexFd, block.data(), size_t(count * IndexEntryBytes), off_t(done * IndexEntryBytes));
        if (r != 0)
            return fileError(op, readCode(r), QString(), m_indexPath);
        bool strange = false;
        for (qint64 i = 0; i < count; ++i) {
            unsigned char *e = block.data() + i * IndexEntryBytes;
            const int16_t d = getLe16(e), m = getLe16(e + 2);
            deleted += d != 0;
            if ((d != 0 && d != -1) || (m != 0 && m != -1)) {
                // Only a repair the user agreed to gets here with such flags.
                putLe16(e, d != 0 ? -1 : 0);
                putLe16(e + 2, m != 0 ? -1 : 0);
                strange = true;
            }
        }
        if (strange) {
            int w = fileio::pwriteAll(m_indexFd, block.data(), size_t(count * IndexEntryBytes),
                                      off_t(done * IndexEntryBytes));
            if (w == 0)
                w = fileio::syncFile(m_indexFd);
            m_indexCache.clear();
            if (w != 0)
                return fileError(op, w, QString(), m_indexPath);
            indexChanged = true;
        }
        done += count;
    }
    if (!indexChanged && total == m_totalRecords && deleted == m_deletedRecords)
        return {};
    m_totalRecords = total;
    m_deletedRecords = deleted;
    int r = writeInfoFile();
    if (r == 0)
        r = fileio::syncFile(m_infoFd);
    if (r != 0)
        return fileError(op, r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
}

DbResult RecordStore::setBulkLoad(bool on)
{
    const bool was = m_bulkLoad;
    m_bulkLoad = on;
    if (!was || on || !m_opened)
        return {};
    for (auto [fd, path] :
         {std::pair<int, const QString *>{m_dataFd, &m_dataPath}, {m_indexFd, &m_indexPath}, {m_infoFd, &m_infoPath}}) {
        const int r = fileio::syncFile(fd);
        if (r != 0)
            return fileError("qDBAddRecord", r, QString(), *path);
    }
    return {};
}

DbResult RecordStore::close()
{
    // A journal left in place would be rolled forward by the next open.
    int err = m_opened ? clearEditJournal() : 0;
    if (m_bulkLoad && err == 0)
        err = setBulkLoad(false).number;
    m_journalRecord = 0;
    for (int *fd : {&m_infoFd, &m_indexFd, &m_dataFd, &m_journalFd}) {
        if (*fd >= 0) {
            const int closed = fileio::closeFile(*fd);
            if (closed != 0 && err == 0)
                err = closed;
            *fd = -1;
        }
    }
    m_indexCache.clear();
    m_dataCache.clear();
    if (err != 0)
        return {int16_t(err), QStringLiteral("Error in qDBClose()")};
    m_opened = false;
    return {};
}

int16_t RecordStore::readInfoFile()
{
    unsigned char buf[8];
    const off_t len = fileio::fileLength(m_infoFd);
    if (len < 0)
        return int16_t(errno);
    if (len == 0) {
        m_totalRecords = 0;
        m_deletedRecords = 0;
        return 0;
    }
    const int r = fileio::preadAll(m_infoFd, buf, sizeof buf, 0);
    if (r != 0)
        return readCode(r);
    m_totalRecords = getLe32(buf);
    m_deletedRecords = getLe32(buf + 4);
    return 0;
}

int16_t RecordStore::writeInfoFile()
{
    unsigned char buf[8];
    putLe32(buf, m_totalRecords);
    putLe32(buf + 4, m_deletedRecords);
    return int16_t(fileio::pwriteAll(m_infoFd, buf, sizeof buf, 0));
}

int RecordStore::writeIndexEntry(int32_t n, int16_t deleted, int16_t modified)
{
    unsigned char buf[IndexEntryBytes];
    putLe16(buf, deleted);
    putLe16(buf + 2, modified);
    return writeAt(m_indexCache, m_indexFd, buf, sizeof buf, off_t(n - 1) * IndexEntryBytes);
}

int RecordStore::readIndexEntry(int32_t n, int16_t &deleted, int16_t &modified)
{
    unsigned char buf[IndexEntryBytes];
    const int r = readAt(m_indexCache, m_indexFd, buf, sizeof buf, off_t(n - 1) * IndexEntryBytes);
    if (r != 0)
        return readCode(r);
    deleted = getLe16(buf);
    modified = getLe16(buf + 2);
    return 0;
}

int32_t RecordStore::recordCount(int16_t kind) const
{
    switch (kind) {
    case NonDeleted: return m_totalRecords - m_deletedRecords;
    case Deleted: return m_deletedRecords;
    case Total: return m_totalRecords;
    default: return 0;
    }
}

DbResult RecordStore::writeRecord(const char *op, const QByteArray &record, int32_t n)
{
    int r;
    if (record.size() >= m_recordLength) {
        r = writeAt(m_dataCache, m_dataFd, record.constData(), size_t(m_recordLength), off_t(n - 1) * m_recordLength);
    } else {
        QByteArray image = record;
        image.append(QByteArray(m_recordLength - image.size(), '\0'));
        r = writeAt(m_dataCache, m_dataFd, image.constData(), size_t(m_recordLength), off_t(n - 1) * m_recordLength);
    }
    if (r != 0)
        return fileError(op, r, QString(), m_dataPath);
    return {};
}

DbResult RecordStore::addRecord(const QByteArray &record, int32_t &newRecordNumber)
{
    static const char op[] = "qDBAddRecord";
    DbResult c = check(op, 0, false);
    if (!c.ok())
        return c;
    if (m_totalRecords == INT32_MAX)
        return fileError(op, EFBIG, QString(), m_dataPath);
    const int32_t n = m_totalRecords + 1;
    // Entry, then data, then the counters, each synced before the next:
    // whatever a power loss keeps, open finds at most one add's worth beyond
    // the counters, and never a data record without its entry (that is
    // damage). An add that fails is taken back, so it never returns later.
    bool infoWritten = false;
    auto undo = [&](const DbResult &failure) {
        m_totalRecords = n - 1;
        if (infoWritten && writeInfoFile() == 0 && !m_bulkLoad)
            fileio::syncFile(m_infoFd);
        m_dataCache.clear();
        m_indexCache.clear();
        if (fileio::truncateFile(m_dataFd, off_t(n - 1) * m_recordLength) == 0 && !m_bulkLoad)
            fileio::syncFile(m_dataFd);
        if (fileio::truncateFile(m_indexFd, off_t(n - 1) * IndexEntryBytes) == 0 && !m_bulkLoad)
            fileio::syncFile(m_indexFd);
        return failure;
    };
    int r = writeIndexEntry(n, 0, -1);
    if (r == 0 && !m_bulkLoad)
        r = fileio::syncFile(m_indexFd);
    if (r != 0)
        return undo(fileError(op, r, QString(), m_indexPath));
    c = writeRecord(op, record, n);
    if (!c.ok())
        return undo(c);
    r = m_bulkLoad ? 0 : fileio::syncFile(m_dataFd);
    if (r != 0)
        return undo(fileError(op, r, QString(), m_dataPath));
    m_totalRecords = n;
    infoWritten = true;
    r = writeInfoFile();
    if (r == 0 && !m_bulkLoad)
        r = fileio::syncFile(m_infoFd);
    if (r != 0)
        return undo(fileError(op, r, QStringLiteral(":WriteInfoFile()"), m_infoPath));
    newRecordNumber = n;
    return {};
}

// Storing a deleted record makes it live again, so the deleted count drops
// with it and keeps matching the index.
DbResult RecordStore::storeRecord(const QByteArray &record, int32_t n)
{
    static const char op[] = "qDBStoreRecord";
    DbResult c = check(op, n, true);
    if (!c.ok())
        return c;
    int16_t deleted = 0, modified = 0;
    int r = readIndexEntry(n, deleted, modified);
    if (r != 0)
        return fileError(op, r, QString(), m_indexPath);
    std::vector<char> before(static_cast<size_t>(m_recordLength));
    r = readAt(m_dataCache, m_dataFd, before.data(), before.size(), off_t(n - 1) * m_recordLength);
    if (r != 0)
        return fileError(op, readCode(r), QString(), m_dataPath);
    // Both images are in the synced journal before the record is touched,
    // and the record is synced before the journal may be overwritten.
    QByteArray image = record.left(m_recordLength);
    if (image.size() < m_recordLength)
        image.append(QByteArray(m_recordLength - image.size(), '\0'));
    r = writeJournal(n, storejournal::Edit, deleted, modified, before.data(), image.constData());
    if (r != 0)
        return fileError(op, r, QString(), editJournalPath());
    const bool revived = deleted != 0;
    bool infoWritten = false;
    // A failure puts the record back as it was (counters first, as open
    // expects them), so the edit does not appear after a restart either.
    auto undo = [&](const DbResult &failure) {
        if (infoWritten) {
            m_deletedRecords += 1;
            if (writeInfoFile() == 0)
                fileio::syncFile(m_infoFd);
        }
        if (writeAt(m_dataCache, m_dataFd, before.data(), before.size(), off_t(n - 1) * m_recordLength) == 0)
            fileio::syncFile(m_dataFd);
        if (writeIndexEntry(n, deleted, modified) == 0)
            fileio::syncFile(m_indexFd);
        return failure;
    };
    c = writeRecord(op, image, n);
    if (!c.ok())
        return undo(c);
    r = writeIndexEntry(n, 0, -1);
    if (r != 0)
        return undo(fileError(op, r, QString(), m_indexPath));
    r = fileio::syncFile(m_dataFd);
    if (r != 0)
        return undo(fileError(op, r, QString(), m_dataPath));
    r = fileio::syncFile(m_indexFd);
    if (r != 0)
        return undo(fileError(op, r, QString(), m_indexPath));
    if (revived) {
        m_deletedRecords -= 1;
        infoWritten = true;
        r = writeInfoFile();
        if (r == 0)
            r = fileio::syncFile(m_infoFd);
        if (r != 0)
            return undo(fileError(op, r, QStringLiteral(":WriteInfoFile()"), m_infoPath));
    }
    return {};
}

DbResult RecordStore::retrieveRecord(QByteArray &record, int32_t n)
{
    DbResult c = check("qDBRetriveRecord", n, true);
    if (!c.ok())
        return c;
    if (record.size() != m_recordLength)
        record.resize(m_recordLength);
    return retrieveRecord(record.data(), n);
}

DbResult RecordStore::retrieveRecord(char *record, int32_t n)
{
    DbResult c = check("qDBRetriveRecord", n, true);
    if (!c.ok())
        return c;
    const int r = readAt(m_dataCache, m_dataFd, record, size_t(m_recordLength), off_t(n - 1) * m_recordLength);
    if (r != 0)
        return {readCode(r), QStringLiteral("Error in qDBRetriveRecord() with file: ") + m_dataPath};
    return {};
}

DbResult RecordStore::retrieveRecordView(const char *&image, int32_t n)
{
    DbResult c = check("qDBRetriveRecord", n, true);
    if (!c.ok())
        return c;
    const off_t offset = off_t(n - 1) * m_recordLength;
    const char *where = nullptr;
    int r = fetch(m_dataCache, m_dataFd, size_t(m_recordLength), offset, where);
    if (r == 0 && !where) {
        m_viewRecord.resize(size_t(m_recordLength));
        r = fileio::preadAll(m_dataFd, m_viewRecord.data(), m_viewRecord.size(), offset);
        where = m_viewRecord.data();
    }
    if (r != 0)
        return {readCode(r), QStringLiteral("Error in qDBRetriveRecord() with file: ") + m_dataPath};
    image = where;
    return {};
}

DbResult RecordStore::retrieveStatus(int16_t &deleted, int16_t &modified, int32_t n)
{
    DbResult c = check("qDBRetriveRecordStatus", n, true);
    if (!c.ok())
        return c;
    int16_t d = 0, m = 0;
    const int r = readIndexEntry(n, d, m);
    if (r != 0)
        return {int16_t(r), QStringLiteral("Error in qDBRetriveRecordStatus() with file: ") + m_indexPath};
    deleted = d;
    modified = m;
    return {};
}

DbResult RecordStore::retrieveRecordPart(char *buf, size_t bytes, int32_t n) const
{
    DbResult c = check("qDBRetriveRecord", n, true);
    if (!c.ok())
        return c;
    const int r = fileio::preadAll(m_dataFd, buf, qMin(bytes, size_t(m_recordLength)), off_t(n - 1) * m_recordLength);
    if (r != 0)
        return {readCode(r), QStringLiteral("Error in qDBRetriveRecord() with file: ") + m_dataPath};
    return {};
}

namespace {
// count index entries from entry `first` on, their deleted flags kept.
int readFlags(int fd, int16_t *deleted, int32_t first, int32_t count)
{
    std::vector<unsigned char> block(size_t(count) * IndexEntryBytes);
    const int r = fileio::preadAll(fd, block.data(), block.size(), off_t(first - 1) * IndexEntryBytes);
    if (r != 0)
        return r;
    for (int32_t i = 0; i < count; ++i)
        deleted[i] = getLe16(block.data() + size_t(i) * IndexEntryBytes);
    return 0;
}
} // namespace

DbResult RecordStore::retrieveDeletedFlags(int16_t *deleted, int32_t first, int32_t count) const
{
    DbResult c = check("qDBRetriveRecordStatus", first, true);
    if (c.ok() && count > 0 && qint64(first) + count - 1 > m_totalRecords)
        c = check("qDBRetriveRecordStatus", 0, true);
    if (!c.ok() || count <= 0)
        return c;
    const int r = readFlags(m_indexFd, deleted, first, count);
    if (r != 0)
        return {readCode(r), QStringLiteral("Error in qDBRetriveRecordStatus() with file: ") + m_indexPath};
    return {};
}

RecordStore::ScanFiles::~ScanFiles()
{
    for (int fd : {m_index, m_data})
        if (fd >= 0)
            ::close(fd);
}

namespace {
// A new open file of the same file as fd; -1 when there is none.
int reopen(int fd)
{
    if (fd < 0)
        return -1;
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
    const int own = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (own < 0)
        return -1;
    // Only the very file: a link that led elsewhere is not used.
    struct stat a, b;
    if (::fstat(fd, &a) != 0 || ::fstat(own, &b) != 0 || a.st_dev != b.st_dev || a.st_ino != b.st_ino
        || !S_ISREG(b.st_mode)) {
        ::close(own);
        return -1;
    }
    return own;
}
} // namespace

void RecordStore::openScanFiles(ScanFiles &files) const
{
    // Failing a file of its own, a thread shares the store's (a duplicate,
    // which stays valid should the store close).
    const auto own = [](int fd) {
        const int r = reopen(fd);
        // A scan reads front to back: a larger read-ahead for it alone.
        if (r >= 0)
            ::posix_fadvise(r, 0, 0, POSIX_FADV_SEQUENTIAL);
        return r >= 0 || fd < 0 ? r : ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    };
    if (files.m_index < 0)
        files.m_index = own(m_indexFd);
    if (files.m_data < 0)
        files.m_data = own(m_dataFd);
    files.m_records = m_opened ? m_totalRecords : 0;
    files.m_recordLength = m_recordLength;
}

bool RecordStore::ScanFiles::inCache(int32_t n) const
{
    if (m_data < 0 || n < 1 || n > m_records || m_recordLength <= 0)
        return true;
    char byte = 0;
    iovec piece{&byte, 1};
    ssize_t got;
    do
        got = ::preadv2(m_data, &piece, 1, off_t(n - 1) * m_recordLength, RWF_NOWAIT);
    while (got < 0 && errno == EINTR);
    // Only "not without waiting" tells: a system without the flag reads as cached.
    return !(got < 0 && errno == EAGAIN);
}

int RecordStore::ScanFiles::readRecords(char *buf, size_t bytes, int32_t n, size_t from) const
{
    if (m_data < 0 || n < 1 || n > m_records || m_recordLength <= 0)
        return EBADF;
    const off_t start = off_t(n - 1) * m_recordLength + off_t(from);
    if (start + off_t(bytes) > off_t(m_records) * m_recordLength)
        return ERANGE;
    return fileio::preadAll(m_data, buf, bytes, start);
}

int RecordStore::ScanFiles::readRecordPart(char *buf, size_t bytes, int32_t n) const
{
    return readRecords(buf, qMin(bytes, size_t(qMax<int16_t>(m_recordLength, 0))), n, 0);
}

int RecordStore::ScanFiles::readHeads(char *buf, size_t bytes, int32_t n, int32_t count) const
{
    if (m_data < 0 || n < 1 || count < 0 || m_recordLength <= 0)
        return EBADF;
    if (qint64(n) + count - 1 > m_records)
        return ERANGE;
    bytes = qMin(bytes, size_t(m_recordLength));
    const size_t gap = size_t(m_recordLength) - bytes;
    if (gap == 0 || count <= 1)
        return count == 0 ? 0 : readRecords(buf, size_t(count) * bytes, n, 0);
    // The bytes between the heads are copied too, but each time into the
    // same small buffer, which stays in the processor's cache.
    if (m_skipped.size() < gap)
        m_skipped.resize(gap);
    constexpr int32_t PerCall = 256; // two pieces a record, within any system's IOV_MAX
    iovec pieces[2 * PerCall];
    for (int32_t done = 0; done < count;) {
        const int32_t now = qMin(PerCall, count - done);
        int used = 0;
        size_t total = 0;
        for (int32_t k = 0; k < now; ++k) {
            pieces[used++] = {buf + size_t(done + k) * bytes, bytes};
            total += bytes;
            if (k + 1 < now) {
                pieces[used++] = {m_skipped.data(), gap};
                total += gap;
            }
        }
        const off_t at = off_t(n - 1 + done) * m_recordLength;
        ssize_t got;
        do
            got = ::preadv(m_data, pieces, used, at);
        while (got < 0 && errno == EINTR);
        if (got < 0)
            return errno;
        if (size_t(got) < total) {
            // A short read: the records are read one by one, which tells
            // where the file ends.
            for (int32_t k = 0; k < now; ++k)
                if (const int r = readRecordPart(buf + size_t(done + k) * bytes, bytes, n + done + k))
                    return r;
        }
        done += now;
    }
    return 0;
}

int RecordStore::ScanFiles::readDeletedFlags(int16_t *deleted, int32_t first, int32_t count) const
{
    if (m_index < 0)
        return EBADF;
    if (count <= 0)
        return 0;
    if (first < 1 || qint64(first) + count - 1 > m_records)
        return ERANGE;
    return readFlags(m_index, deleted, first, count);
}

// A second delete of the same record is refused: counting it twice would
// make DeletedRecords disagree with the index.
DbResult RecordStore::deleteRecord(int32_t n)
{
    return flagChange("qDBDeleteRecord", n, storejournal::Delete, -1, 0);
}

DbResult RecordStore::undeleteRecord(int32_t n)
{
    return flagChange("qDBUnDeleteRecord", n, storejournal::Undelete, 0, 0);
}

// The journal names the change, then the flag and then the counter are
// synced before it is reported: open explains a counter one off only by the
// journal's record. A failure puts both back, counter first. A bulk load
// (a store built whole) is synced once at its end instead.
DbResult RecordStore::flagChange(const char *op, int32_t n, int16_t kind, int16_t deleted, int16_t modified)
{
    DbResult c = check(op, n, true);
    if (!c.ok())
        return c;
    int16_t wasDeleted = 0, wasModified = 0;
    int r = readIndexEntry(n, wasDeleted, wasModified);
    if (r != 0)
        return kind == storejournal::Delete
            ? fileError(op, r, QString(), m_indexPath)
            : DbResult{int16_t(r), QStringLiteral("Error in qDBRetriveRecordStatus() with file: ") + m_indexPath};
    if (kind == storejournal::Delete && wasDeleted != 0)
        return {DbErrRefused, QStringLiteral("qDBDeleteRecord() - The record has already been deleted.")};
    if (kind == storejournal::Undelete && wasDeleted == 0)
        return {DbErrRefused, QStringLiteral("qDBUnDeleteRecord() - The record has not been deleted.")};
    r = m_bulkLoad ? clearEditJournal() : writeJournal(n, kind, wasDeleted, wasModified, nullptr, nullptr);
    if (r != 0)
        return fileError(op, r, QString(), editJournalPath());
    const int32_t counted = m_deletedRecords;
    bool infoWritten = false;
    auto undo = [&](const DbResult &failure) {
        m_deletedRecords = counted;
        if (infoWritten && writeInfoFile() == 0 && !m_bulkLoad)
            fileio::syncFile(m_infoFd);
        if (writeIndexEntry(n, wasDeleted, wasModified) == 0 && !m_bulkLoad)
            fileio::syncFile(m_indexFd);
        return failure;
    };
    r = writeIndexEntry(n, deleted, modified);
    if (r == 0 && !m_bulkLoad)
        r = fileio::syncFile(m_indexFd);
    if (r != 0)
        return undo(fileError(op, r, QString(), m_indexPath));
    m_deletedRecords += deleted != 0 ? 1 : -1;
    infoWritten = true;
    r = writeInfoFile();
    if (r == 0 && !m_bulkLoad)
        r = fileio::syncFile(m_infoFd);
    if (r != 0)
        return undo(fileError(op, r, QStringLiteral(":WriteInfoFile()"), m_infoPath));
    return {};
}

unsigned RecordStore::newFileMode() const
{
    unsigned mode = 0666;
    bool any = false;
    for (const QString *p : {&m_infoPath, &m_indexPath, &m_dataPath}) {
        struct stat st;
        if (::stat(nativePath(*p).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            mode &= unsigned(st.st_mode) & 0666;
            any = true;
        }
    }
    return any ? mode : 0644;
}

int RecordStore::tightenMode(int fd) const
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    const mode_t mode = st.st_mode & 07777;
    const mode_t tight = mode & mode_t(newFileMode());
    return tight == mode || ::fchmod(fd, tight) == 0 ? 0 : errno;
}

int32_t RecordStore::fileSize() const
{
    if (!m_initialized)
        return -1;
    qint64 total = 0;
    if (m_opened) {
        for (int fd : {m_infoFd, m_indexFd, m_dataFd}) {
            const off_t len = fileio::fileLength(fd);
            if (len > 0)
                total += len;
        }
    } else {
        for (const QString &p : {m_infoPath, m_indexPath, m_dataPath})
            total += QFileInfo(p).size(); // a missing file counts as 0
    }
    return int32_t(qMin<qint64>(total, INT32_MAX));
}
