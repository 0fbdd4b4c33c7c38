// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/recordstore.h"
#include "store/storehelpers.h"
#include "store/storejournal.h"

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

// A descriptor that closes itself.
struct ReadFd {
    int fd = -1;
    ~ReadFd()
    {
        if (fd >= 0)
            fileio::closeFile(fd);
    }
};

DbResult examineError(const char *op, int code, const QString &path)
{
    return {int16_t(code),
            QStringLiteral("Error in ") + QString::fromLatin1(op) + QStringLiteral("() with file: ") + path};
}

bool isDeleted(int16_t flag)
{
    return flag != 0;
}

} // namespace

// Decides, before anything is written, whether the files are what an
// interrupted change can leave: the counters name T tapes; the index holds T
// entries, or T + 1 from an add cut short (its entry goes first, as a live
// one), and the data file as many records as the index or one fewer; every
// flag is 0 or -1; and the deleted marks of the T entries number what the
// counter says, or one off where the journal names that very change.
// Anything else is damage the user hears of before a repair.
DbResult assessStoreFiles(const char *op, int16_t recordLength, const QString &infoPath, const QString &indexPath,
                          const QString &dataPath, const QString &journalPath, StoreDamage &damage)
{
    StoreDamage d;
    off_t lengths[3] = {0, 0, 0};
    bool missing[3] = {false, false, false};
    ReadFd fds[3];
    const QString *paths[3] = {&infoPath, &indexPath, &dataPath};
    for (int i = 0; i < 3; ++i) {
        const QByteArray native = nativePath(*paths[i]);
        const int regular = fileio::pathIsRegular(native.constData());
        if (regular == 0)
            return examineError(op, DbErrNotRegular, *paths[i]);
        missing[i] = regular < 0;
        if (missing[i])
            continue;
        int r = fileio::openRead(native.constData(), fds[i].fd);
        if (r != 0)
            return examineError(op, r, *paths[i]);
        lengths[i] = fileio::fileLength(fds[i].fd);
        if (lengths[i] < 0)
            return examineError(op, errno, *paths[i]);
    }
    // An empty or missing information file counts nothing; a cut one cannot be read.
    qint64 t = 0, counterDeleted = 0;
    if (lengths[0] > 0) {
        unsigned char buf[8];
        const int r = fileio::preadAll(fds[0].fd, buf, sizeof buf, 0);
        if (r > 0)
            return examineError(op, r, infoPath);
        t = r < 0 ? -1 : getLe32(buf);
        counterDeleted = r < 0 ? -1 : getLe32(buf + 4);
    }
    const qint64 entries = lengths[1] / IndexEntryBytes;
    const qint64 records = lengths[2] / recordLength;
    d.counted = t < 0 ? -1 : int32_t(t);
    d.indexEntries = int32_t(qMin<qint64>(entries, INT32_MAX));
    d.dataRecords = int32_t(qMin<qint64>(records, INT32_MAX));
    d.infoMissing = missing[0];
    d.indexMissing = missing[1];
    d.dataMissing = missing[2];
    d.indexCut = lengths[1] % IndexEntryBytes != 0;
    d.dataCut = lengths[2] % recordLength != 0;
    bool explained = t >= 0 && entries >= t && records >= t && records <= entries
        && lengths[1] <= (t + 1) * IndexEntryBytes && lengths[2] <= (t + 1) * recordLength;
    if (t >= 0 && fds[1].fd >= 0) {
        // The flags of the counted entries and of an add's entry beyond them.
        const qint64 want = qMin<qint64>(entries, t + 1);
        std::vector<unsigned char> block(ReadAheadBytes);
        qint64 marked = 0;
        for (qint64 done = 0; done < want;) {
            const qint64 count = qMin<qint64>(want - done, qint64(block.size() / IndexEntryBytes));
            const int r = fileio::preadAll(fds[1].fd, block.data(), size_t(count * IndexEntryBytes),
                                           off_t(done * IndexEntryBytes));
            if (r != 0)
                return examineError(op, readCode(r), indexPath);
            for (qint64 i = 0; i < count; ++i) {
                const int16_t del = getLe16(block.data() + i * IndexEntryBytes);
                const int16_t mod = getLe16(block.data() + i * IndexEntryBytes + 2);
                if ((del != 0 && del != -1) || (mod != 0 && mod != -1))
                    ++d.strangeFlags;
                if (done + i < t)
                    marked += isDeleted(del);
                else if (isDeleted(del))
                    explained = false; // no add writes a deleted entry
            }
            done += count;
        }
        if (entries >= t) {
            // The journal's change may have reached the flags but not the
            // counter; one it takes back counts as it was.
            qint64 alternative = marked;
            if (!journalPath.isEmpty() && fileio::pathIsRegular(nativePath(journalPath).constData()) == 1) {
                ReadFd journal;
                int r = fileio::openRead(nativePath(journalPath).constData(), journal.fd);
                storejournal::Entry e;
                storejournal::State state = storejournal::State::None;
                if (r == 0)
                    r = storejournal::read(journal.fd, recordLength, e);
                if (r == 0)
                    r = storejournal::examine(e, recordLength, fds[1].fd, fds[2].fd, int32_t(t), state);
                if (r != 0)
                    return examineError(op, r, journalPath);
                char flags[IndexEntryBytes] = {};
                if (state == storejournal::State::Done || state == storejournal::State::Interrupted)
                    r = fileio::preadAll(fds[1].fd, flags, sizeof flags, off_t(e.record - 1) * IndexEntryBytes);
                if (r != 0)
                    return examineError(op, readCode(r), indexPath);
                const int now = isDeleted(getLe16(reinterpret_cast<const unsigned char *>(flags)));
                if (state == storejournal::State::Done)
                    // A first-version journal does not say whether the edit revived the record.
                    alternative = e.version == 1 ? marked + 1 : marked - now + isDeleted(e.oldDeleted);
                else if (state == storejournal::State::Interrupted && e.version == 2)
                    marked = alternative = marked - now + isDeleted(e.oldDeleted);
            }
            d.deletedMarked = int32_t(marked);
            d.deletedCounted = int32_t(counterDeleted);
            d.deletedCompared = true;
            if (counterDeleted == alternative)
                d.deletedMarked = int32_t(alternative);
        }
    }
    d.found = !explained || d.strangeFlags > 0 || d.deletedMismatch();
    damage = d;
    return {};
}

QString storeDamageSummary(const StoreDamage &d)
{
    QStringList parts;
    if (d.counted < 0)
        parts << QCoreApplication::translate("RecordStore", "the tape counts cannot be read");
    if (d.indexMissing)
        parts << QCoreApplication::translate("RecordStore", "the index is missing");
    else if (d.counted >= 0 && d.indexEntries != d.counted)
        parts << QCoreApplication::translate("RecordStore", "the index holds %1 entries for %2 counted tapes")
                     .arg(d.indexEntries)
                     .arg(d.counted);
    if (d.indexCut)
        parts << QCoreApplication::translate("RecordStore", "the index ends part-way through an entry");
    if (d.dataMissing)
        parts << QCoreApplication::translate("RecordStore", "the data file is missing");
    else if (d.counted >= 0 && d.dataRecords != d.counted)
        parts << QCoreApplication::translate("RecordStore", "the data file holds %1 tapes for %2 counted tapes")
                     .arg(d.dataRecords)
                     .arg(d.counted);
    if (d.dataCut)
        parts << QCoreApplication::translate("RecordStore", "the data file ends part-way through a tape");
    if (d.deletedMismatch())
        parts << QCoreApplication::translate("RecordStore", "%1 tapes are counted as deleted but %2 are marked")
                     .arg(d.deletedCounted)
                     .arg(d.deletedMarked);
    if (d.strangeFlags > 0)
        parts << QCoreApplication::translate("RecordStore", "%1 index entries hold flags no version writes")
                     .arg(d.strangeFlags);
    return parts.join(QStringLiteral("; "));
}

DbResult RecordStore::assessDamage(const char *op, bool infoExisted)
{
    StoreDamage d;
    const DbResult r = assessStoreFiles(op, m_recordLength, m_infoPath, m_indexPath, m_dataPath, editJournalPath(), d);
    if (!r.ok())
        return r;
    d.infoMissing = !infoExisted;
    m_damage = d;
    if (d.found && !m_repairAllowed)
        return {DbErrDamaged,
                QString::fromLatin1(op)
                    + QCoreApplication::translate("RecordStore",
                                                  "() - The catalogue's files are damaged.  No action performed.")};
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
    for (const auto &f : files) {
        if (!f.existed)
            continue;
        const SetAsideResult kept = keepDamagedCopy(f.fd, *f.path, newFileMode());
        if (!kept.ok())
            return fileError(op, kept.error, QString(), kept.copy);
        m_damage.copies << kept.copy;
    }
    return {};
}
