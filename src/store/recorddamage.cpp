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
