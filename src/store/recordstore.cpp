// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/recordstore.h"

#include "files/fileio.h"
#include "files/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

void putLe32(unsigned char *p, int32_t v)
{
    const uint32_t u = uint32_t(v);
    p[0] = u & 0xFF;
    p[1] = (u >> 8) & 0xFF;
    p[2] = (u >> 16) & 0xFF;
    p[3] = (u >> 24) & 0xFF;
}

int32_t getLe32(const unsigned char *p)
{
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

void putLe16(unsigned char *p, int16_t v)
{
    const uint16_t u = uint16_t(v);
    p[0] = u & 0xFF;
    p[1] = (u >> 8) & 0xFF;
}

int16_t getLe16(const unsigned char *p)
{
    return int16_t(uint16_t(p[0]) | (uint16_t(p[1]) << 8));
}

// Short reads become DbErrShortRead; everything else keeps its errno.
int16_t readCode(int r)
{
    return r < 0 ? DbErrShortRead : int16_t(r);
}

constexpr size_t ReadAheadBytes = size_t(1) << 18;

// Temporary names are all a purge marker may point at, so a damaged or
// crafted marker can never make open rename or remove another file.
bool isTempName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[a-z]{4}[0-9]{4}\\.tmp$"));
    return re.match(name).hasMatch();
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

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
    int r = fileio::openRw(nativePath(m_infoPath).constData(), true, m_infoFd);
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
    const DbResult j = rollForwardEdit("qDBOpen");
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
    for (auto [fd, path] : {std::pair<int *, const QString *>{&m_indexFd, &m_indexPath}, {&m_dataFd, &m_dataPath}}) {
        int r = fileio::openRw(nativePath(*path).constData(), true, *fd);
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
        for (qint64 i = 0; i < count; ++i)
            deleted += getLe16(block.data() + i * IndexEntryBytes) != 0;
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

// Decides, before anything is written, whether the files are what an
// interrupted operation can leave: the counters name T tapes, and the index
// and data files each hold T, or T + 1 from an add cut short (its data goes
// first). Anything else is damage the user hears of before a repair.
DbResult RecordStore::assessDamage(const char *op, bool infoExisted)
{
    StoreDamage d;
    off_t lengths[2] = {0, 0};
    bool missing[2] = {false, false};
    const QString *paths[2] = {&m_indexPath, &m_dataPath};
    for (int i = 0; i < 2; ++i) {
        const QByteArray native = nativePath(*paths[i]);
        const int regular = fileio::pathIsRegular(native.constData());
        if (regular == 0)
            return fileError(op, DbErrNotRegular, QString(), *paths[i]);
        missing[i] = regular < 0;
        lengths[i] = missing[i] ? 0 : fileio::pathLength(native.constData());
        if (lengths[i] < 0)
            return fileError(op, errno, QString(), *paths[i]);
    }
    const qint64 t = m_totalRecords;
    const qint64 entries = lengths[0] / IndexEntryBytes;
    const qint64 records = lengths[1] / m_recordLength;
    d.counted = m_totalRecords < 0 ? -1 : m_totalRecords;
    d.indexEntries = int32_t(qMin<qint64>(entries, INT32_MAX));
    d.dataRecords = int32_t(qMin<qint64>(records, INT32_MAX));
    d.infoMissing = !infoExisted;
    d.indexMissing = missing[0];
    d.dataMissing = missing[1];
    d.indexCut = lengths[0] % IndexEntryBytes != 0;
    d.dataCut = lengths[1] % m_recordLength != 0;
    const bool explained = t >= 0 && entries >= t && records >= t && entries <= records
        && lengths[0] <= (t + 1) * IndexEntryBytes && lengths[1] <= (t + 1) * m_recordLength;
    d.found = !explained;
    m_damage = d;
    if (d.found && !m_repairAllowed)
        return {DbErrDamaged,
                QString::fromLatin1(op)
                    + QCoreApplication::translate("RecordStore",
                                                  "() - The catalogue's files are damaged.  No action performed.")};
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

DbResult RecordStore::repairAndOpen()
{
    m_repairAllowed = true;
    const DbResult r = open();
    m_repairAllowed = false;
    return r;
}

// Each file as it was found, byte for byte and synced, under a name of its
// own beside it: "<file>.damaged", or "<file>.damaged-2" and on when taken.
DbResult RecordStore::keepDamagedCopies(const char *op)
{
    const struct {
        int fd;
        const QString *path;
        bool existed;
    } files[] = {{m_infoFd, &m_infoPath, !m_damage.infoMissing},
                 {m_indexFd, &m_indexPath, !m_damage.indexMissing},
                 {m_dataFd, &m_dataPath, !m_damage.dataMissing}};
    std::vector<char> block(ReadAheadBytes);
    for (const auto &f : files) {
        if (!f.existed)
            continue;
        QString copy = *f.path + QStringLiteral(".damaged");
        for (int i = 2; fileio::exists(nativePath(copy).constData()); ++i)
            copy = *f.path + QStringLiteral(".damaged-") + QString::number(i);
        int out = -1;
        int r = fileio::openRw(nativePath(copy).constData(), true, out);
        if (r != 0)
            return fileError(op, r, QString(), copy);
        for (off_t at = 0; r == 0;) {
            const ssize_t got = fileio::preadSome(f.fd, block.data(), block.size(), at);
            if (got < 0)
                r = int(-got);
            if (got <= 0)
                break;
            r = fileio::pwriteAll(out, block.data(), size_t(got), at);
            at += got;
        }
        if (r == 0)
            r = fileio::syncFile(out);
        fileio::closeFile(out);
        if (r == 0)
            r = fileio::syncFolder(nativePath(m_storeFolder).constData());
        if (r != 0) {
            fileio::removeFile(nativePath(copy).constData());
            return fileError(op, r, QString(), copy);
        }
        m_damage.copies << copy;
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
    DbResult c = check("qDBAddRecord", 0, false);
    if (!c.ok())
        return c;
    if (m_totalRecords == INT32_MAX)
        return fileError("qDBAddRecord", EFBIG, QString(), m_dataPath);
    const int32_t n = m_totalRecords + 1;
    // Data, then its entry, then the counters, each synced before the next:
    // whatever a power loss keeps, open finds at most one add's worth beyond
    // the counters, and a data record without its entry comes back live.
    c = writeRecord("qDBAddRecord", record, n);
    if (!c.ok())
        return c;
    int r = m_bulkLoad ? 0 : fileio::syncFile(m_dataFd);
    if (r != 0)
        return fileError("qDBAddRecord", r, QString(), m_dataPath);
    r = writeIndexEntry(n, 0, -1);
    if (r == 0 && !m_bulkLoad)
        r = fileio::syncFile(m_indexFd);
    if (r != 0)
        return fileError("qDBAddRecord", r, QString(), m_indexPath);
    m_totalRecords = n;
    newRecordNumber = n;
    r = writeInfoFile();
    if (r == 0 && !m_bulkLoad)
        r = fileio::syncFile(m_infoFd);
    if (r != 0)
        return fileError("qDBAddRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
}

// Storing a deleted record makes it live again, so the deleted count drops
// with it and keeps matching the index.
DbResult RecordStore::storeRecord(const QByteArray &record, int32_t n)
{
    DbResult c = check("qDBStoreRecord", n, true);
    if (!c.ok())
        return c;
    int16_t deleted = 0, modified = 0;
    int r = readIndexEntry(n, deleted, modified);
    if (r != 0)
        return fileError("qDBStoreRecord", r, QString(), m_indexPath);
    // The new image is in the synced journal before the record is touched,
    // and the record is synced before the journal may be overwritten.
    QByteArray image = record.left(m_recordLength);
    if (image.size() < m_recordLength)
        image.append(QByteArray(m_recordLength - image.size(), '\0'));
    r = writeEditJournal(n, image.constData());
    if (r != 0)
        return fileError("qDBStoreRecord", r, QString(), editJournalPath());
    c = writeRecord("qDBStoreRecord", image, n);
    if (!c.ok())
        return c;
    r = writeIndexEntry(n, 0, -1);
    if (r != 0)
        return fileError("qDBStoreRecord", r, QString(), m_indexPath);
    r = fileio::syncFile(m_dataFd);
    if (r != 0)
        return fileError("qDBStoreRecord", r, QString(), m_dataPath);
    r = fileio::syncFile(m_indexFd);
    if (r != 0)
        return fileError("qDBStoreRecord", r, QString(), m_indexPath);
    if (deleted != 0)
        m_deletedRecords -= 1;
    r = writeInfoFile();
    if (r != 0)
        return fileError("qDBStoreRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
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

DbResult RecordStore::retrieveDeletedFlags(int16_t *deleted, int32_t first, int32_t count) const
{
    DbResult c = check("qDBRetriveRecordStatus", first, true);
    if (c.ok() && count > 0 && qint64(first) + count - 1 > m_totalRecords)
        c = check("qDBRetriveRecordStatus", 0, true);
    if (!c.ok() || count <= 0)
        return c;
    std::vector<unsigned char> block(size_t(count) * IndexEntryBytes);
    const int r = fileio::preadAll(m_indexFd, block.data(), block.size(), off_t(first - 1) * IndexEntryBytes);
    if (r != 0)
        return {readCode(r), QStringLiteral("Error in qDBRetriveRecordStatus() with file: ") + m_indexPath};
    for (int32_t i = 0; i < count; ++i)
        deleted[i] = getLe16(block.data() + size_t(i) * IndexEntryBytes);
    return {};
}

// A second delete of the same record is refused: counting it twice would
// make DeletedRecords disagree with the index.
DbResult RecordStore::deleteRecord(int32_t n)
{
    DbResult c = check("qDBDeleteRecord", n, true);
    if (!c.ok())
        return c;
    int16_t deleted = 0, modified = 0;
    int r = readIndexEntry(n, deleted, modified);
    if (r != 0)
        return fileError("qDBDeleteRecord", r, QString(), m_indexPath);
    if (deleted != 0)
        return {DbErrRefused, QStringLiteral("qDBDeleteRecord() - The record has already been deleted.")};
    // A journal rolled forward later would bring the record back to life.
    if (n == m_journalRecord && (r = clearEditJournal()) != 0)
        return fileError("qDBDeleteRecord", r, QString(), editJournalPath());
    r = writeIndexEntry(n, -1, 0);
    if (r != 0)
        return fileError("qDBDeleteRecord", r, QString(), m_indexPath);
    m_deletedRecords += 1;
    r = writeInfoFile();
    if (r != 0)
        return fileError("qDBDeleteRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
}

DbResult RecordStore::undeleteRecord(int32_t n)
{
    DbResult c = check("qDBUnDeleteRecord", n, true);
    if (!c.ok())
        return c;
    int16_t deleted = 0, modified = 0;
    DbResult s = retrieveStatus(deleted, modified, n);
    if (!s.ok())
        return s;
    if (deleted == 0)
        return {DbErrRefused, QStringLiteral("qDBUnDeleteRecord() - The record has not been deleted.")};
    int r = n == m_journalRecord ? clearEditJournal() : 0;
    if (r != 0)
        return fileError("qDBUnDeleteRecord", r, QString(), editJournalPath());
    r = writeIndexEntry(n, 0, 0);
    if (r != 0)
        return fileError("qDBUnDeleteRecord", r, QString(), m_indexPath);
    m_deletedRecords -= 1;
    r = writeInfoFile();
    if (r != 0)
        return fileError("qDBUnDeleteRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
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

namespace {

constexpr char JournalMagic[4] = {'V', 'J', 'N', '1'};
constexpr int JournalHeaderBytes = 12; // magic, record number, record length
constexpr int JournalSumBytes = 8;

uint64_t fnv1a(const char *p, size_t n)
{
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ uint8_t(p[i])) * 1099511628211ull;
    return h;
}

} // namespace

// The journal: magic, record number, record length, the new image and a
// checksum over all of it, so a torn journal write is never taken for an edit.
int RecordStore::writeEditJournal(int32_t n, const char *image)
{
    if (m_journalFd < 0) {
        const QByteArray path = nativePath(editJournalPath());
        const bool made = !fileio::exists(path.constData());
        int r = fileio::openRw(path.constData(), true, m_journalFd);
        if (r == 0 && made)
            r = fileio::syncFolder(nativePath(m_storeFolder).constData());
        if (r != 0)
            return r;
    }
    std::vector<char> buf(size_t(JournalHeaderBytes + m_recordLength + JournalSumBytes));
    std::memcpy(buf.data(), JournalMagic, 4);
    putLe32(reinterpret_cast<unsigned char *>(buf.data()) + 4, n);
    putLe32(reinterpret_cast<unsigned char *>(buf.data()) + 8, m_recordLength);
    std::memcpy(buf.data() + JournalHeaderBytes, image, size_t(m_recordLength));
    const uint64_t sum = fnv1a(buf.data(), size_t(JournalHeaderBytes + m_recordLength));
    for (int i = 0; i < JournalSumBytes; ++i)
        buf[size_t(JournalHeaderBytes + m_recordLength + i)] = char((sum >> (8 * i)) & 0xFF);
    m_journalRecord = 0; // from here on the journal may be torn
    int r = fileio::pwriteAll(m_journalFd, buf.data(), buf.size(), 0);
    if (r == 0)
        r = fileio::syncFile(m_journalFd);
    if (r == 0)
        m_journalRecord = n;
    else
        fileio::truncateFile(m_journalFd, 0); // an edit reported as failed never comes back
    return r;
}

// Empties the journal for good: its record is synced in the data file, and
// what comes next may change that record in ways the journal does not know.
int RecordStore::clearEditJournal()
{
    if (m_journalRecord == 0 || m_journalFd < 0)
        return 0;
    int r = fileio::truncateFile(m_journalFd, 0);
    if (r == 0)
        r = fileio::syncFile(m_journalFd);
    if (r == 0)
        m_journalRecord = 0;
    return r;
}

// A whole journal entry is an edit that may not have reached the files:
// its image and (0, -1) flags go in again (a no-op when they did), and the
// journal is emptied. A torn or foreign journal names no edit.
DbResult RecordStore::rollForwardEdit(const char *op)
{
    const QByteArray path = nativePath(editJournalPath());
    const int regular = fileio::pathIsRegular(path.constData());
    if (regular < 0)
        return {};
    if (regular == 0)
        return fileError(op, DbErrNotRegular, QString(), editJournalPath());
    int r = fileio::openRw(path.constData(), false, m_journalFd);
    if (r != 0)
        return fileError(op, r, QString(), editJournalPath());
    const size_t want = size_t(JournalHeaderBytes + m_recordLength + JournalSumBytes);
    std::vector<char> buf(want);
    const ssize_t got = fileio::preadSome(m_journalFd, buf.data(), want, 0);
    if (got < 0)
        return fileError(op, int(-got), QString(), editJournalPath());
    const auto *u = reinterpret_cast<const unsigned char *>(buf.data());
    uint64_t sum = 0;
    for (int i = 0; i < JournalSumBytes; ++i)
        sum |= uint64_t(u[JournalHeaderBytes + m_recordLength + i]) << (8 * i);
    const int32_t n = got == ssize_t(want) ? getLe32(u + 4) : 0;
    const bool whole = got == ssize_t(want) && std::memcmp(buf.data(), JournalMagic, 4) == 0
        && getLe32(u + 8) == m_recordLength && fnv1a(buf.data(), want - JournalSumBytes) == sum;
    const off_t datLen = fileio::fileLength(m_dataFd);
    const off_t idxLen = fileio::fileLength(m_indexFd);
    if (whole && n >= 1 && qint64(n) * m_recordLength <= datLen) {
        const char *image = buf.data() + JournalHeaderBytes;
        std::vector<char> now(static_cast<size_t>(m_recordLength));
        r = fileio::preadAll(m_dataFd, now.data(), now.size(), off_t(n - 1) * m_recordLength);
        if (r != 0 || std::memcmp(now.data(), image, now.size()) != 0) {
            r = fileio::pwriteAll(m_dataFd, image, size_t(m_recordLength), off_t(n - 1) * m_recordLength);
            if (r == 0)
                r = fileio::syncFile(m_dataFd);
            if (r != 0)
                return fileError(op, r, QString(), m_dataPath);
        }
        // An entry beyond the index is made (0, -1) by the reconcile that follows.
        if (qint64(n) * IndexEntryBytes <= idxLen) {
            int16_t d = 0, m = 0;
            r = readIndexEntry(n, d, m);
            if (r != 0 || d != 0 || m != -1) {
                r = writeIndexEntry(n, 0, -1);
                if (r == 0)
                    r = fileio::syncFile(m_indexFd);
                if (r != 0)
                    return fileError(op, r, QString(), m_indexPath);
            }
        }
    }
    m_journalRecord = got > 0 ? -1 : 0; // anything there is emptied now
    r = clearEditJournal();
    if (r != 0)
        return fileError(op, r, QString(), editJournalPath());
    return {};
}

// The purge marker: a small text file, put in place by an atomic rename,
// naming the two temporary files and the new record count. Phase "copy"
// means the temporary files may be incomplete (open removes them); phase
// "swap" means they are complete and synced (open moves them in place).
int RecordStore::writePurgeMarker(const QString &phase, const QString &t1, const QString &t2, int32_t total)
{
    const QByteArray text = QByteArrayLiteral("phase=") + phase.toLatin1() + QByteArrayLiteral("\nindex=")
        + QFile::encodeName(fileNameOf(t1)) + QByteArrayLiteral("\ndata=") + QFile::encodeName(fileNameOf(t2))
        + QByteArrayLiteral("\ntotal=") + QByteArray::number(total) + '\n';
    const QByteArray staging = nativePath(purgeMarkerPath() + QStringLiteral(".new"));
    int fd = -1;
    int r = fileio::openRw(staging.constData(), true, fd);
    if (r != 0)
        return r;
    r = fileio::pwriteAll(fd, text.constData(), size_t(text.size()), 0);
    // Cut what a stale, longer staging file held after the text.
    if (r == 0)
        r = fileio::truncateFile(fd, text.size());
    if (r == 0)
        r = fileio::syncFile(fd);
    fileio::closeFile(fd);
    if (r == 0)
        r = fileio::renameOver(staging.constData(), nativePath(purgeMarkerPath()).constData());
    if (r == 0)
        r = fileio::syncFolder(nativePath(m_storeFolder).constData());
    if (r != 0)
        fileio::removeFile(staging.constData());
    return r;
}

void RecordStore::abandonPurge(const QString &t1, const QString &t2)
{
    for (const QString &t : {t1, t2})
        if (!t.isEmpty())
            fileio::removeFile(nativePath(t).constData());
    for (const QString &marker : {purgeMarkerPath(), purgeMarkerPath() + QStringLiteral(".new")})
        if (fileio::exists(nativePath(marker).constData()))
            fileio::removeFile(nativePath(marker).constData());
    fileio::syncFolder(nativePath(m_storeFolder).constData());
}

// Moves the complete temporary files over the index and data files, writes
// the counters and removes the marker. Every step can be repeated, so open
// runs the same steps after a crash at any point.
DbResult RecordStore::finishPurge(const char *op, const QString &t1, const QString &t2, int32_t total)
{
    const QByteArray folder = nativePath(m_storeFolder);
    for (auto [from, to] : {std::pair<const QString *, const QString *>{&t1, &m_indexPath}, {&t2, &m_dataPath}}) {
        if (!fileio::exists(nativePath(*from).constData()))
            continue; // moved before the interruption
        int r = fileio::renameOver(nativePath(*from).constData(), nativePath(*to).constData());
        if (r == 0)
            r = fileio::syncFolder(folder.constData());
        if (r != 0)
            return {int16_t(r),
                    QStringLiteral("Error in ") + QString::fromLatin1(op) + QStringLiteral("():Rename() renaming: ")
                        + *from + QStringLiteral(" to ") + *to};
    }
    m_totalRecords = total;
    m_deletedRecords = 0;
    int r = writeInfoFile();
    if (r == 0)
        r = fileio::syncFile(m_infoFd);
    if (r != 0)
        return fileError(op, r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    r = fileio::removeFile(nativePath(purgeMarkerPath()).constData());
    if (r == 0)
        r = fileio::syncFolder(folder.constData());
    if (r != 0 && r != ENOENT)
        return fileError(op, r, QStringLiteral(":kill()"), purgeMarkerPath());
    return {};
}

// Called by open with the information file locked and nothing else open.
DbResult RecordStore::resumePurge(const char *op)
{
    const QString marker = purgeMarkerPath();
    if (fileio::pathIsRegular(nativePath(marker).constData()) == 0)
        return fileError(op, DbErrNotRegular, QString(), marker);
    QByteArray text;
    switch (readRegularFile(marker, 4096, text)) {
    case ReadResult::Ok: break;
    case ReadResult::TooLarge: break; // not one of ours: its phase is unknown
    case ReadResult::NotRegular: return fileError(op, DbErrNotRegular, QString(), marker);
    case ReadResult::Missing:
    case ReadResult::Failed: return fileError(op, EIO, QString(), marker);
    }
    QString phase, index, data;
    int32_t total = -1;
    for (const QByteArray &line : text.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QFile::decodeName(line.mid(eq + 1));
        if (key == "phase")
            phase = value;
        else if (key == "index")
            index = value;
        else if (key == "data")
            data = value;
        else if (key == "total") {
            bool ok = false;
            total = value.toInt(&ok);
            if (!ok)
                total = -1;
        }
    }
    const bool namesOk = isTempName(index) && isTempName(data) && index != data;
    const QString t1 = namesOk ? m_storeFolder + index : QString();
    const QString t2 = namesOk ? m_storeFolder + data : QString();
    if (phase == QLatin1String("copy") || (phase.isEmpty() && text.isEmpty())) {
        // The copy never finished: the old files are whole; drop the rest.
        abandonPurge(t1, t2);
        return {};
    }
    if (phase != QLatin1String("swap") || !namesOk || total < 0)
        return fileError(op, DbErrPurgeDamaged, QString(), marker);
    // Each new file must be whole before anything is moved: where a
    // temporary file is gone it was already moved in place.
    const qint64 wantIdx = qint64(total) * IndexEntryBytes;
    const qint64 wantDat = qint64(total) * m_recordLength;
    const off_t idxLen
        = fileio::pathLength(nativePath(fileio::exists(nativePath(t1).constData()) ? t1 : m_indexPath).constData());
    const off_t datLen
        = fileio::pathLength(nativePath(fileio::exists(nativePath(t2).constData()) ? t2 : m_dataPath).constData());
    if (idxLen != wantIdx || datLen != wantDat)
        return fileError(op, DbErrPurgeDamaged, QString(), marker);
    return finishPurge(op, t1, t2, total);
}

// Crash safety: the new files are written under temporary names and synced;
// then the marker moves to phase "swap" and each new file replaces its old
// one with an atomic rename. Until the marker is in that phase the old files
// are untouched and open discards the copy; from then on open completes the
// purge. Either way the store opens with every live record.
DbResult RecordStore::purge()
{
    if (!m_initialized)
        return {DbErrRefused, QStringLiteral("qDBPurge() - Database has not been Initalized.  No action performed.")};
    if (!m_opened)
        return {DbErrRefused, QStringLiteral("qDBPurge() - Database has not been Opened.  No action performed.")};
    if (fileio::fileLength(m_dataFd) == 0 || fileio::fileLength(m_indexFd) == 0)
        return {DbErrRefused, QStringLiteral("qDBPurge() - Database is empty.  No action performed.")};
    // Record numbers change: a journal naming one must never be rolled forward.
    if (const int j = clearEditJournal())
        return fileError("qDBPurge", j, QString(), editJournalPath());

    int fd1 = -1, fd2 = -1;
    QString t1, t2;
    // A failure while copying leaves the old files and counters as they were
    // and removes the incomplete copy.
    auto failCopy = [&](int code, const QString &step, const QString &path) {
        if (fd1 >= 0)
            fileio::closeFile(fd1);
        if (fd2 >= 0)
            fileio::closeFile(fd2);
        abandonPurge(t1, t2);
        return fileError("qDBPurge", code, step, path);
    };
    // Both names are chosen and recorded before either file exists, so that
    // after a crash at any later point open knows what to remove.
    t1 = fileio::tempFileName(m_storeFolder, QStringLiteral(".tmp"));
    do
        t2 = fileio::tempFileName(m_storeFolder, QStringLiteral(".tmp"));
    while (t2 == t1);
    int r = writePurgeMarker(QStringLiteral("copy"), t1, t2, 0);
    if (r != 0) {
        t1.clear();
        t2.clear();
        return failCopy(r, QString(), purgeMarkerPath());
    }
    r = fileio::openRw(nativePath(t1).constData(), true, fd1);
    if (r != 0)
        return failCopy(r, QString(), t1);
    r = fileio::openRw(nativePath(t2).constData(), true, fd2);
    if (r != 0)
        return failCopy(r, QString(), t2);

    // The copies are written in large blocks; a failed block names its file.
    struct BlockWriter {
        int fd;
        std::vector<char> buf;
        off_t at = 0;
        int put(const char *p, size_t n)
        {
            buf.insert(buf.end(), p, p + n);
            return buf.size() >= ReadAheadBytes ? flush() : 0;
        }
        int flush()
        {
            const int r = buf.empty() ? 0 : fileio::pwriteAll(fd, buf.data(), buf.size(), at);
            at += off_t(buf.size());
            buf.clear();
            return r;
        }
    };
    BlockWriter newIndex{fd1, {}}, newData{fd2, {}};
    newIndex.buf.reserve(ReadAheadBytes + IndexEntryBytes);
    newData.buf.reserve(ReadAheadBytes + size_t(m_recordLength));
    std::vector<char> record(static_cast<size_t>(m_recordLength));
    int32_t c = 0;
    char entry[IndexEntryBytes] = {0, 0, 0, 0}; // (0, 0)
    for (int32_t i = 1; i <= m_totalRecords; ++i) {
        int16_t d = 0, m = 0;
        r = readIndexEntry(i, d, m);
        if (r != 0)
            return failCopy(r, QString(), m_indexPath);
        if (d != 0)
            continue;
        ++c;
        r = newIndex.put(entry, sizeof entry);
        if (r != 0)
            return failCopy(r, QString(), t1);
        const off_t offset = off_t(i - 1) * m_recordLength;
        const char *where = nullptr;
        r = fetch(m_dataCache, m_dataFd, record.size(), offset, where);
        if (r == 0 && !where) {
            r = fileio::preadAll(m_dataFd, record.data(), record.size(), offset);
            where = record.data();
        }
        if (r != 0)
            return failCopy(readCode(r), QString(), m_dataPath);
        r = newData.put(where, record.size());
        if (r != 0)
            return failCopy(r, QString(), t2);
    }
    r = newIndex.flush();
    if (r != 0)
        return failCopy(r, QString(), t1);
    r = newData.flush();
    if (r != 0)
        return failCopy(r, QString(), t2);
    r = fileio::syncFile(fd1);
    if (r != 0)
        return failCopy(r, QString(), t1);
    r = fileio::syncFile(fd2);
    if (r != 0)
        return failCopy(r, QString(), t2);
    r = writePurgeMarker(QStringLiteral("swap"), t1, t2, c);
    if (r != 0)
        return failCopy(r, QString(), purgeMarkerPath());

    // The new counters go out now as well; finishPurge writes them again, so
    // a failure here changes nothing.
    m_totalRecords = c;
    m_deletedRecords = 0;
    writeInfoFile();
    fileio::closeFile(fd1);
    fileio::closeFile(fd2);
    // The index and data files close; the information file stays open and
    // locked so that no other process slips in while the files are swapped.
    closeDataFiles();
    m_opened = false;
    const DbResult f = finishPurge("qDBPurge", t1, t2, c);
    if (!f.ok()) {
        closeFiles(); // the next open completes the purge
        return f;
    }
    // Reopen on the new files; the counters are read back from them. The
    // purge is done, but a store that cannot be reopened is no success.
    DbResult reopened = openIndexAndData("qDBPurge");
    if (reopened.ok()) {
        const int16_t i = readInfoFile();
        reopened = i != 0 ? fileError("qDBPurge", i, QStringLiteral(":ReadInfoFile()"), m_infoPath)
                          : reconcileCounters("qDBPurge");
    }
    if (!reopened.ok()) {
        closeFiles();
        return reopened;
    }
    m_opened = true;
    return {};
}
