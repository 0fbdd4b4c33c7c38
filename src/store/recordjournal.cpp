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

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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
    // The record length is never negative; saying so once keeps every size below unsigned.
    const size_t recordBytes = size_t(std::max<int32_t>(m_recordLength, 0));
    std::vector<char> buf(size_t(JournalHeaderBytes) + recordBytes + size_t(JournalSumBytes));
    std::memcpy(buf.data(), JournalMagic, 4);
    putLe32(reinterpret_cast<unsigned char *>(buf.data()) + 4, n);
    putLe32(reinterpret_cast<unsigned char *>(buf.data()) + 8, m_recordLength);
    std::memcpy(buf.data() + JournalHeaderBytes, image, recordBytes);
    const uint64_t sum = fnv1a(buf.data(), size_t(JournalHeaderBytes) + recordBytes);
    for (int i = 0; i < JournalSumBytes; ++i)
        buf[size_t(JournalHeaderBytes) + recordBytes + size_t(i)] = char((sum >> (8 * i)) & 0xFF);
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
