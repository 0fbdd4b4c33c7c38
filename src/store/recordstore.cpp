#include "store/recordstore.h"

#include "store/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

} // namespace

QString DbErrorDescription(int number)
{
    switch (number) {
    case 0: return QString();
    case DbErrRefused: return QStringLiteral("The operation was refused in the store's current state");
    case DbErrOutOfRange: return QStringLiteral("The record number is out of range");
    case DbErrShortRead: return QStringLiteral("The file ends before the record that was asked for");
    case DbErrLocked: return QStringLiteral("The catalogue is in use by another program");
    default: break;
    }
    return QString::fromLocal8Bit(std::strerror(number));
}

RecordStore::~RecordStore()
{
    closeFiles();
}

void RecordStore::closeFiles()
{
    for (int *fd : {&m_infoFd, &m_indexFd, &m_dataFd}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}

DbResult RecordStore::check(const char *op, int32_t n, bool needsNumber) const
{
    if (!m_opened)
        return {DbErrRefused, QString::fromLatin1(op) + QStringLiteral("() - Database has not been Opened.  No action performed.")};
    if (needsNumber && (n < 1 || n > m_totalRecords))
        return {DbErrOutOfRange, QString::fromLatin1(op) + QStringLiteral("() - The record number is out of range.")};
    return {};
}

DbResult RecordStore::fileError(const char *op, int code, const QString &step, const QString &path) const
{
    return {int16_t(code), QStringLiteral("Error in ") + QString::fromLatin1(op) + QStringLiteral("()") + step
                               + QStringLiteral(" with file: ") + path};
}

DbResult RecordStore::qDBInitialize(int16_t recordLength, const QString &folder, const QString &baseName)
{
    if (m_initialized)
        return {DbErrRefused, QStringLiteral("qDBInitialize() - Database has already been Initalized.  No action performed.")};
    if (recordLength < 2)
        return {DbErrRefused, QStringLiteral("qDBInitialize() - Record Size must be larger that 1 byte.")};
    m_recordLength = recordLength;
    m_storeFolder = folder;
    if (!m_storeFolder.endsWith(QLatin1Char('/')))
        m_storeFolder += QLatin1Char('/');
    m_indexPath = m_storeFolder + baseName + QStringLiteral(".IDX");
    m_dataPath = m_storeFolder + baseName + QStringLiteral(".DAT");
    m_infoPath = m_storeFolder + baseName + QStringLiteral(".INF");
    m_initialized = true;
    return {};
}

DbResult RecordStore::qDBOpen()
{
    if (m_opened)
        return {DbErrRefused, QStringLiteral("qDBOpen() - Database has already been Opened.  No action performed.")};
    auto fail = [this](int code, const QString &step, const QString &path) {
        closeFiles();
        m_opened = false;
        return fileError("qDBOpen", code, step, path);
    };
    int r = fileio::openRw(nativePath(m_infoPath).constData(), true, m_infoFd);
    if (r != 0)
        return fail(r, QString(), m_infoPath);
    r = ReadInfoFile();
    if (r != 0)
        return fail(r, QStringLiteral(":ReadInfoFile()"), m_infoPath);
    m_indexEntryLength = IndexEntryBytes;
    r = fileio::openRw(nativePath(m_indexPath).constData(), true, m_indexFd);
    if (r != 0)
        return fail(r, QString(), m_indexPath);
    r = fileio::openRw(nativePath(m_dataPath).constData(), true, m_dataFd);
    if (r != 0)
        return fail(r, QString(), m_dataPath);
    m_opened = true;
    return {};
}

DbResult RecordStore::qDBClose()
{
    int err = 0;
    for (int *fd : {&m_infoFd, &m_indexFd, &m_dataFd}) {
        if (*fd >= 0) {
            if (::close(*fd) != 0 && err == 0)
                err = errno;
            *fd = -1;
        }
    }
    if (err != 0)
        return {int16_t(err), QStringLiteral("Error in qDBClose()")};
    m_opened = false;
    return {};
}

int16_t RecordStore::ReadInfoFile()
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

int16_t RecordStore::WriteInfoFile()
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
    return fileio::pwriteAll(m_indexFd, buf, sizeof buf, off_t(n - 1) * IndexEntryBytes);
}

int RecordStore::readIndexEntry(int32_t n, int16_t &deleted, int16_t &modified)
{
    unsigned char buf[IndexEntryBytes];
    const int r = fileio::preadAll(m_indexFd, buf, sizeof buf, off_t(n - 1) * IndexEntryBytes);
    if (r != 0)
        return readCode(r);
    deleted = getLe16(buf);
    modified = getLe16(buf + 2);
    return 0;
}

int32_t RecordStore::qDBRecordCount(int16_t kind) const
{
    switch (kind) {
    case NonDeleted: return m_totalRecords - m_deletedRecords;
    case Deleted: return m_deletedRecords;
    case Total: return m_totalRecords;
    default: return 0;
    }
}

DbResult RecordStore::qDBAddRecord(const QByteArray &record, int32_t &newRecordNumber)
{
    DbResult c = check("qDBAddRecord", 0, false);
    if (!c.ok())
        return c;
    QByteArray image = record.left(m_recordLength);
    if (image.size() < m_recordLength)
        image.append(QByteArray(m_recordLength - image.size(), '\0'));
    const int32_t n = m_totalRecords + 1;
    int r = fileio::pwriteAll(m_dataFd, image.constData(), size_t(m_recordLength), off_t(n - 1) * m_recordLength);
    if (r != 0)
        return fileError("qDBAddRecord", r, QString(), m_dataPath);
    r = writeIndexEntry(n, 0, -1);
    if (r != 0)
        return fileError("qDBAddRecord", r, QString(), m_indexPath);
    m_totalRecords = n;
    newRecordNumber = n;
    r = WriteInfoFile();
    if (r != 0)
        return fileError("qDBAddRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
}

DbResult RecordStore::qDBStoreRecord(const QByteArray &record, int32_t n)
{
    DbResult c = check("qDBStoreRecord", n, true);
    if (!c.ok())
        return c;
    QByteArray image = record.left(m_recordLength);
    if (image.size() < m_recordLength)
        image.append(QByteArray(m_recordLength - image.size(), '\0'));
    int r = fileio::pwriteAll(m_dataFd, image.constData(), size_t(m_recordLength), off_t(n - 1) * m_recordLength);
    if (r != 0)
        return fileError("qDBStoreRecord", r, QString(), m_dataPath);
    r = writeIndexEntry(n, 0, -1);
    if (r != 0)
        return fileError("qDBStoreRecord", r, QString(), m_indexPath);
    r = WriteInfoFile();
    if (r != 0)
        return fileError("qDBStoreRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
}

DbResult RecordStore::qDBRetriveRecord(QByteArray &record, int32_t n)
{
    DbResult c = check("qDBRetriveRecord", n, true);
    if (!c.ok())
        return c;
    if (record.size() != m_recordLength)
        record.resize(m_recordLength);
    return qDBRetriveRecord(record.data(), n);
}

DbResult RecordStore::qDBRetriveRecord(char *record, int32_t n)
{
    DbResult c = check("qDBRetriveRecord", n, true);
    if (!c.ok())
        return c;
    const int r = fileio::preadAll(m_dataFd, record, size_t(m_recordLength), off_t(n - 1) * m_recordLength);
    if (r != 0)
        return {readCode(r), QStringLiteral("Error in qDBRetriveRecord() with file: ") + m_dataPath};
    return {};
}

DbResult RecordStore::qDBRetriveRecordStatus(int16_t &deleted, int16_t &modified, int32_t n)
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

DbResult RecordStore::qDBDeleteRecord(int32_t n)
{
    DbResult c = check("qDBDeleteRecord", n, true);
    if (!c.ok())
        return c;
    int r = writeIndexEntry(n, -1, 0);
    if (r != 0)
        return fileError("qDBDeleteRecord", r, QString(), m_indexPath);
    m_deletedRecords += 1;
    r = WriteInfoFile();
    if (r != 0)
        return fileError("qDBDeleteRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
}

DbResult RecordStore::qDBUnDeleteRecord(int32_t n)
{
    DbResult c = check("qDBUnDeleteRecord", n, true);
    if (!c.ok())
        return c;
    int16_t deleted = 0, modified = 0;
    DbResult s = qDBRetriveRecordStatus(deleted, modified, n);
    if (!s.ok())
        return s;
    if (deleted == 0)
        return {DbErrRefused, QStringLiteral("qDBUnDeleteRecord() - The record has not been deleted.")};
    int r = writeIndexEntry(n, 0, 0);
    if (r != 0)
        return fileError("qDBUnDeleteRecord", r, QString(), m_indexPath);
    m_deletedRecords -= 1;
    r = WriteInfoFile();
    if (r != 0)
        return fileError("qDBUnDeleteRecord", r, QStringLiteral(":WriteInfoFile()"), m_infoPath);
    return {};
}

int32_t RecordStore::qDBFileSize() const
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

QString RecordStore::qDBTempFileName(const QString &folder, const QString &extension)
{
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QString ext = extension;
    if (!ext.isEmpty() && !ext.startsWith(QLatin1Char('.')))
        ext.prepend(QLatin1Char('.'));
    QRandomGenerator *rng = QRandomGenerator::global();
    for (;;) {
        QString name;
        name.reserve(8);
        for (int i = 0; i < 4; ++i)
            name += QChar(char16_t(97 + int(26 * rng->generateDouble())));
        for (int i = 0; i < 4; ++i)
            name += QChar(char16_t(48 + int(10 * rng->generateDouble())));
        const QString candidate = dir + name + ext;
        struct stat st;
        if (::lstat(nativePath(candidate).constData(), &st) != 0 && errno == ENOENT)
            return candidate;
    }
}

DbResult RecordStore::qDBPurge()
{
    if (!m_initialized)
        return {DbErrRefused, QStringLiteral("qDBPurge() - Database has not been Initalized.  No action performed.")};
    if (!m_opened)
        return {DbErrRefused, QStringLiteral("qDBPurge() - Database has not been Opened.  No action performed.")};
    if (fileio::fileLength(m_dataFd) == 0 || fileio::fileLength(m_indexFd) == 0)
        return {DbErrRefused, QStringLiteral("qDBPurge() - Database is empty.  No action performed.")};

    const QString t1 = qDBTempFileName(m_storeFolder, QStringLiteral(".tmp"));
    int fd1 = -1;
    int r = fileio::openRw(nativePath(t1).constData(), true, fd1);
    if (r != 0)
        return fileError("qDBPurge", r, QString(), t1);
    const QString t2 = qDBTempFileName(m_storeFolder, QStringLiteral(".tmp"));
    int fd2 = -1;
    r = fileio::openRw(nativePath(t2).constData(), true, fd2);
    if (r != 0) {
        ::close(fd1);
        return fileError("qDBPurge", r, QString(), t2);
    }
    auto failOpen = [&](int code, const QString &path) {
        ::close(fd1);
        ::close(fd2);
        return fileError("qDBPurge", code, QString(), path);
    };
    QByteArray buf(m_recordLength, '\0');
    int32_t c = 0;
    unsigned char entry[IndexEntryBytes];
    putLe16(entry, 0);
    putLe16(entry + 2, 0);
    for (int32_t i = 1; i <= m_totalRecords; ++i) {
        int16_t d = 0, m = 0;
        r = readIndexEntry(i, d, m);
        if (r != 0)
            return failOpen(r, m_indexPath);
        if (d != 0)
            continue;
        ++c;
        r = fileio::pwriteAll(fd1, entry, sizeof entry, off_t(c - 1) * IndexEntryBytes);
        if (r != 0)
            return failOpen(r, t1);
        r = fileio::preadAll(m_dataFd, buf.data(), size_t(m_recordLength), off_t(i - 1) * m_recordLength);
        if (r != 0)
            return failOpen(readCode(r), m_dataPath);
        r = fileio::pwriteAll(fd2, buf.constData(), size_t(m_recordLength), off_t(c - 1) * m_recordLength);
        if (r != 0)
            return failOpen(r, t2);
    }
    m_totalRecords = c;
    m_deletedRecords = 0;
    WriteInfoFile();
    ::close(fd1);
    ::close(fd2);
    qDBClose();
    if (::unlink(nativePath(m_indexPath).constData()) != 0)
        return fileError("qDBPurge", errno, QStringLiteral(":kill()"), m_indexPath);
    if (::unlink(nativePath(m_dataPath).constData()) != 0)
        return fileError("qDBPurge", errno, QStringLiteral(":kill()"), m_dataPath);
    if (::rename(nativePath(t1).constData(), nativePath(m_indexPath).constData()) != 0)
        return {int16_t(errno), QStringLiteral("Error in qDBPurge():Rename() renaming: ") + t1 + QStringLiteral(" to ") + m_indexPath};
    if (::rename(nativePath(t2).constData(), nativePath(m_dataPath).constData()) != 0)
        return {int16_t(errno), QStringLiteral("Error in qDBPurge():Rename() renaming: ") + t2 + QStringLiteral(" to ") + m_dataPath};
    qDBOpen();
    return {};
}
