// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/recordstore.h"
#include "store/storehelpers.h"
#include "store/storejournal.h"

#include "files/fileio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace storejournal {

namespace {

// Version 1 (still read): magic, record number, record length, the new image,
// checksum. Version 2 also holds the kind of change, the record's flags before
// and after and, for an edit, its image before; with them open tells the
// change still pending from a journal that belongs to another state.
constexpr char MagicV1[4] = {'V', 'J', 'N', '1'};
constexpr char MagicV2[4] = {'V', 'J', 'N', '2'};
constexpr size_t HeadV1 = 12, HeadV2 = 24, SumBytes = 8;

uint64_t fnv1a(const char *p, size_t n)
{
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ uint8_t(p[i])) * 1099511628211ull;
    return h;
}

size_t sizeOf(int version, int16_t kind, size_t length)
{
    if (version == 1)
        return HeadV1 + length + SumBytes;
    return HeadV2 + (kind == Edit ? 2 * length : 0) + SumBytes;
}

bool sumHolds(const char *p, size_t total)
{
    uint64_t sum = 0;
    for (size_t i = 0; i < SumBytes; ++i)
        sum |= uint64_t(uint8_t(p[total - SumBytes + i])) << (8 * i);
    return fnv1a(p, total - SumBytes) == sum;
}

int16_t le16(const char *p)
{
    return getLe16(reinterpret_cast<const unsigned char *>(p));
}

int32_t le32(const char *p)
{
    return getLe32(reinterpret_cast<const unsigned char *>(p));
}

} // namespace

std::vector<char> encode(const Entry &e, int16_t recordLength)
{
    const size_t length = size_t(std::max<int16_t>(recordLength, 0));
    const size_t total = sizeOf(2, e.kind, length);
    std::vector<char> buf(total, 0);
    auto *u = reinterpret_cast<unsigned char *>(buf.data());
    std::memcpy(buf.data(), MagicV2, 4);
    putLe32(u + 4, e.record);
    putLe32(u + 8, recordLength);
    putLe16(u + 12, e.kind);
    putLe16(u + 14, e.oldDeleted);
    putLe16(u + 16, e.oldModified);
    putLe16(u + 18, e.newDeleted);
    putLe16(u + 20, e.newModified);
    if (e.kind == Edit) {
        std::memcpy(buf.data() + HeadV2, e.oldImage.data(), length);
        std::memcpy(buf.data() + HeadV2 + length, e.newImage.data(), length);
    }
    const uint64_t sum = fnv1a(buf.data(), total - SumBytes);
    for (size_t i = 0; i < SumBytes; ++i)
        buf[total - SumBytes + i] = char((sum >> (8 * i)) & 0xFF);
    return buf;
}

int read(int fd, int16_t recordLength, Entry &e)
{
    e = Entry();
    const size_t length = size_t(std::max<int16_t>(recordLength, 0));
    std::vector<char> buf(sizeOf(2, Edit, length));
    const ssize_t got = fileio::preadSome(fd, buf.data(), buf.size(), 0);
    if (got < 0)
        return int(-got);
    const size_t have = size_t(got);
    if (have < HeadV1 || le32(buf.data() + 8) != recordLength)
        return 0;
    if (std::memcmp(buf.data(), MagicV1, 4) == 0) {
        const size_t total = sizeOf(1, Edit, length);
        if (have < total || !sumHolds(buf.data(), total))
            return 0;
        e.version = 1;
        e.record = le32(buf.data() + 4);
        e.kind = Edit;
        e.newDeleted = 0;
        e.newModified = -1;
        e.newImage.assign(buf.begin() + HeadV1, buf.begin() + ptrdiff_t(HeadV1 + length));
        return 0;
    }
    if (std::memcmp(buf.data(), MagicV2, 4) != 0 || have < HeadV2)
        return 0;
    const int16_t kind = le16(buf.data() + 12);
    if (kind != Edit && kind != Delete && kind != Undelete)
        return 0;
    const size_t total = sizeOf(2, kind, length);
    if (have < total || !sumHolds(buf.data(), total))
        return 0;
    e.version = 2;
    e.record = le32(buf.data() + 4);
    e.kind = kind;
    e.oldDeleted = le16(buf.data() + 14);
    e.oldModified = le16(buf.data() + 16);
    e.newDeleted = le16(buf.data() + 18);
    e.newModified = le16(buf.data() + 20);
    if (kind == Edit) {
        e.oldImage.assign(buf.begin() + HeadV2, buf.begin() + ptrdiff_t(HeadV2 + length));
        e.newImage.assign(buf.begin() + ptrdiff_t(HeadV2 + length), buf.begin() + ptrdiff_t(HeadV2 + 2 * length));
    }
    return 0;
}

int examine(const Entry &e, int16_t recordLength, int indexFd, int dataFd, int32_t counted, State &state)
{
    state = State::None;
    if (e.version == 0)
        return 0;
    state = State::Stale;
    const int32_t n = e.record;
    if (n < 1 || n > counted || indexFd < 0)
        return 0;
    char flags[IndexEntryBytes];
    int r = fileio::preadAll(indexFd, flags, sizeof flags, off_t(n - 1) * IndexEntryBytes);
    if (r < 0)
        return 0; // the entry is not in the file
    if (r != 0)
        return r;
    const int16_t d = le16(flags), m = le16(flags + 2);
    const bool isOld = e.version == 2 && d == e.oldDeleted && m == e.oldModified;
    const bool isNew = d == e.newDeleted && m == e.newModified;
    if (e.kind != Edit) {
        state = isNew ? State::Done : isOld ? State::NotBegun : State::Stale;
        return 0;
    }
    const size_t length = size_t(std::max<int16_t>(recordLength, 0));
    std::vector<char> now(length);
    r = dataFd < 0 ? -1 : fileio::preadAll(dataFd, now.data(), length, off_t(n - 1) * recordLength);
    if (r < 0)
        return 0;
    if (r != 0)
        return r;
    const bool hasNew = std::equal(now.begin(), now.end(), e.newImage.begin());
    if (e.version == 1) {
        // Without the image before, any live record may be this edit's,
        // torn; a deleted one never is (a delete emptied the journal).
        state = d != 0 ? State::Stale : hasNew && isNew ? State::Done : State::Interrupted;
        return 0;
    }
    const bool hasOld = std::equal(now.begin(), now.end(), e.oldImage.begin());
    bool mixed = true; // every byte from one of the two images: a torn write
    for (size_t i = 0; mixed && i < length; ++i)
        mixed = now[i] == e.oldImage[i] || now[i] == e.newImage[i];
    if (hasNew && isNew)
        state = State::Done;
    else if (hasOld && isOld)
        state = State::NotBegun;
    else if (mixed && (isOld || isNew))
        state = State::Interrupted;
    return 0;
}

} // namespace storejournal

using namespace storejournal;

// The journal goes to the disk, synced, before the record changes, and stays
// until the next change replaces it; the files themselves are synced before
// that, so a whole journal always names the last change.
int RecordStore::writeJournal(int32_t n, int16_t kind, int16_t oldDeleted, int16_t oldModified, const char *oldImage,
                              const char *newImage)
{
    if (m_journalFd < 0) {
        const QByteArray path = nativePath(editJournalPath());
        const bool made = !fileio::exists(path.constData());
        int r = fileio::openRw(path.constData(), true, m_journalFd, newFileMode());
        if (r == 0 && !made)
            r = tightenMode(m_journalFd);
        if (r == 0 && made)
            r = fileio::syncFolder(nativePath(m_storeFolder).constData());
        if (r != 0)
            return r;
    }
    Entry e;
    e.record = n;
    e.kind = kind;
    e.oldDeleted = oldDeleted;
    e.oldModified = oldModified;
    e.newDeleted = kind == Delete ? -1 : 0;
    e.newModified = kind == Edit ? -1 : 0;
    if (kind == Edit) {
        e.oldImage.assign(oldImage, oldImage + m_recordLength);
        e.newImage.assign(newImage, newImage + m_recordLength);
    }
    const std::vector<char> buf = encode(e, m_recordLength);
    m_journalRecord = 0; // from here on the journal may be torn
    int r = fileio::pwriteAll(m_journalFd, buf.data(), buf.size(), 0);
    if (r == 0)
        r = fileio::syncFile(m_journalFd);
    if (r == 0)
        m_journalRecord = n;
    else
        fileio::truncateFile(m_journalFd, 0); // a change reported as failed never comes back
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

// A change the journal names and the files hold only in part is taken back:
// the record gets its image and flags from before (a journal of the first
// version holds only the new image, which goes in instead). A change done,
// not begun, or not this journal's (stale) is left as the files hold it.
// Either way the journal is emptied.
DbResult RecordStore::resolveJournal(const char *op)
{
    const QByteArray path = nativePath(editJournalPath());
    const int regular = fileio::pathIsRegular(path.constData());
    if (regular < 0)
        return {};
    if (regular == 0)
        return fileError(op, DbErrNotRegular, QString(), editJournalPath());
    int r = fileio::openRw(path.constData(), false, m_journalFd);
    if (r == 0)
        r = tightenMode(m_journalFd);
    if (r != 0)
        return fileError(op, r, QString(), editJournalPath());
    Entry e;
    State state = State::None;
    r = read(m_journalFd, m_recordLength, e);
    if (r == 0)
        r = examine(e, m_recordLength, m_indexFd, m_dataFd, m_totalRecords, state);
    if (r != 0)
        return fileError(op, r, QString(), editJournalPath());
    if (state == State::Interrupted) {
        const bool back = e.version == 2;
        const std::vector<char> &image = back ? e.oldImage : e.newImage;
        const int32_t n = e.record;
        r = fileio::pwriteAll(m_dataFd, image.data(), image.size(), off_t(n - 1) * m_recordLength);
        if (r == 0)
            r = fileio::syncFile(m_dataFd);
        if (r != 0)
            return fileError(op, r, QString(), m_dataPath);
        r = back ? writeIndexEntry(n, e.oldDeleted, e.oldModified) : writeIndexEntry(n, 0, -1);
        if (r == 0)
            r = fileio::syncFile(m_indexFd);
        if (r != 0)
            return fileError(op, r, QString(), m_indexPath);
    }
    m_journalRecord = fileio::fileLength(m_journalFd) != 0 ? -1 : 0; // anything there is emptied now
    r = clearEditJournal();
    if (r != 0)
        return fileError(op, r, QString(), editJournalPath());
    return {};
}
