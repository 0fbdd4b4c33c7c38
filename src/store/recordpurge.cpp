// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/recordstore.h"
#include "store/storehelpers.h"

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

// The purge marker: a small text file, put in place by an atomic rename,
// naming the two temporary files and the new record count. Phase "copy"
// means the temporary files may be incomplete (open removes them); phase
// "swap" means they are complete and synced (open moves them in place).
int RecordStore::writePurgeMarker(const QString &phase, const QString &newIndexPath, const QString &newDataPath, int32_t total)
{
    const QByteArray text = QByteArrayLiteral("phase=") + phase.toLatin1() + QByteArrayLiteral("\nindex=")
        + QFile::encodeName(fileNameOf(newIndexPath)) + QByteArrayLiteral("\ndata=") + QFile::encodeName(fileNameOf(newDataPath))
        + QByteArrayLiteral("\ntotal=") + QByteArray::number(total) + '\n';
    const QByteArray staging = nativePath(purgeMarkerPath() + QStringLiteral(".new"));
    int fd = -1;
    int r = fileio::openRw(staging.constData(), true, fd, newFileMode());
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

void RecordStore::abandonPurge(const QString &newIndexPath, const QString &newDataPath)
{
    for (const QString &t : {newIndexPath, newDataPath})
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
DbResult RecordStore::finishPurge(const char *op, const QString &newIndexPath, const QString &newDataPath, int32_t total)
{
    const QByteArray folder = nativePath(m_storeFolder);
    for (auto [from, to] : {std::pair<const QString *, const QString *>{&newIndexPath, &m_indexPath}, {&newDataPath, &m_dataPath}}) {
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

QStringList RecordStore::pendingFiles(const QString &folder, const QString &baseName)
{
    const QString base = (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + baseName;
    QStringList found;
    for (const QString &suffix :
         {QStringLiteral(".BAT"), QStringLiteral(".PURGE"), QStringLiteral(".PURGE.new"), QStringLiteral(".JNL")})
        if (fileio::exists(nativePath(base + suffix).constData()))
            found << base + suffix;
    // A purge's copies go with its marker, or they would be left behind.
    QByteArray text;
    if (readRegularFile(base + QStringLiteral(".PURGE"), 4096, text) == ReadResult::Ok) {
        const QString dir = QFileInfo(base).path() + QLatin1Char('/');
        for (const QByteArray &line : text.split('\n')) {
            const QString name = QFile::decodeName(line.mid(line.indexOf('=') + 1));
            if ((line.startsWith("index=") || line.startsWith("data=")) && isTempName(name)
                && fileio::exists(nativePath(dir + name).constData()) && !found.contains(dir + name))
                found << dir + name;
        }
    }
    return found;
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
    const QString newIndexPath = namesOk ? m_storeFolder + index : QString();
    const QString newDataPath = namesOk ? m_storeFolder + data : QString();
    if (phase == QLatin1String("copy") || (phase.isEmpty() && text.isEmpty())) {
        // The copy never finished: the old files are whole; drop the rest.
        abandonPurge(newIndexPath, newDataPath);
        return {};
    }
    if (phase != QLatin1String("swap") || !namesOk || total < 0)
        return fileError(op, DbErrPurgeDamaged, QString(), marker);
    // Each new file must be whole before anything is moved: where a
    // temporary file is gone it was already moved in place.
    const qint64 wantIdx = qint64(total) * IndexEntryBytes;
    const qint64 wantDat = qint64(total) * m_recordLength;
    const off_t idxLen
        = fileio::pathLength(nativePath(fileio::exists(nativePath(newIndexPath).constData()) ? newIndexPath : m_indexPath).constData());
    const off_t datLen
        = fileio::pathLength(nativePath(fileio::exists(nativePath(newDataPath).constData()) ? newDataPath : m_dataPath).constData());
    if (idxLen != wantIdx || datLen != wantDat)
        return fileError(op, DbErrPurgeDamaged, QString(), marker);
    return finishPurge(op, newIndexPath, newDataPath, total);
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

    int newIndexFd = -1, newDataFd = -1;
    QString newIndexPath, newDataPath;
    // A failure while copying leaves the old files and counters as they were
    // and removes the incomplete copy.
    auto failCopy = [&](int code, const QString &step, const QString &path) {
        if (newIndexFd >= 0)
            fileio::closeFile(newIndexFd);
        if (newDataFd >= 0)
            fileio::closeFile(newDataFd);
        abandonPurge(newIndexPath, newDataPath);
        return fileError("qDBPurge", code, step, path);
    };
    // Both names are chosen and recorded before either file exists, so that
    // after a crash at any later point open knows what to remove.
    newIndexPath = fileio::tempFileName(m_storeFolder, QStringLiteral(".tmp"));
    do
        newDataPath = fileio::tempFileName(m_storeFolder, QStringLiteral(".tmp"));
    while (newDataPath == newIndexPath);
    int r = writePurgeMarker(QStringLiteral("copy"), newIndexPath, newDataPath, 0);
    if (r != 0) {
        newIndexPath.clear();
        newDataPath.clear();
        return failCopy(r, QString(), purgeMarkerPath());
    }
    r = fileio::openRw(nativePath(newIndexPath).constData(), true, newIndexFd, newFileMode());
    if (r != 0)
        return failCopy(r, QString(), newIndexPath);
    r = fileio::openRw(nativePath(newDataPath).constData(), true, newDataFd, newFileMode());
    if (r != 0)
        return failCopy(r, QString(), newDataPath);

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
    BlockWriter newIndex{newIndexFd, {}}, newData{newDataFd, {}};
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
            return failCopy(r, QString(), newIndexPath);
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
            return failCopy(r, QString(), newDataPath);
    }
    r = newIndex.flush();
    if (r != 0)
        return failCopy(r, QString(), newIndexPath);
    r = newData.flush();
    if (r != 0)
        return failCopy(r, QString(), newDataPath);
    r = fileio::syncFile(newIndexFd);
    if (r != 0)
        return failCopy(r, QString(), newIndexPath);
    r = fileio::syncFile(newDataFd);
    if (r != 0)
        return failCopy(r, QString(), newDataPath);
    r = writePurgeMarker(QStringLiteral("swap"), newIndexPath, newDataPath, c);
    if (r != 0)
        return failCopy(r, QString(), purgeMarkerPath());

    // The new counters go out now as well; finishPurge writes them again, so
    // a failure here changes nothing.
    m_totalRecords = c;
    m_deletedRecords = 0;
    writeInfoFile();
    fileio::closeFile(newIndexFd);
    fileio::closeFile(newDataFd);
    // The index and data files close; the information file stays open and
    // locked so that no other process slips in while the files are swapped.
    closeDataFiles();
    m_opened = false;
    // Every step of the finish can be repeated: a failure is tried once more
    // before the purge is left for the next open to complete.
    DbResult f = finishPurge("qDBPurge", newIndexPath, newDataPath, c);
    if (!f.ok())
        f = finishPurge("qDBPurge", newIndexPath, newDataPath, c);
    if (!f.ok())
        return keepForNextOpen(f);
    // Reopen on the new files; the counters are read back from them. The
    // purge is done, but a store that cannot be reopened is no success.
    DbResult reopened = openIndexAndData("qDBPurge");
    if (reopened.ok()) {
        const int16_t i = readInfoFile();
        reopened = i != 0 ? fileError("qDBPurge", i, QStringLiteral(":ReadInfoFile()"), m_infoPath)
                          : reconcileCounters("qDBPurge");
    }
    // The files are the purged ones already: the next open shows them.
    if (!reopened.ok())
        return keepForNextOpen(reopened);
    m_opened = true;
    return {};
}
