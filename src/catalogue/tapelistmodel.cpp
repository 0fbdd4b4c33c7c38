// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tapelistmodel.h"

#include "catalogue/numbers.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <thread>

TapeListModel::TapeListModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent),
      m_headers(headers)
{
}

int TapeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_bulk ? 0 : count();
}

int TapeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 6;
}

QVariant TapeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() == 5))
        return text(index.row(), index.column());
    return {};
}

QVariant TapeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}

QString TapeListModel::text(int pos, int column) const
{
    const ListedTape &t = m_rows[at(pos)];
    return listedText(t, textsOf(t), column);
}

TapeRow TapeListModel::row(int pos) const
{
    TapeRow r;
    r.recordNumber = recordAt(pos);
    for (int c = 0; c < 6; ++c)
        r.texts[size_t(c)] = text(pos, c);
    return r;
}

ListedTape TapeListModel::makeTape(const TapeRecord &record, int32_t recordNumber, RowForm form)
{
    // The row shows what the store holds: the head as the record's file image.
    char image[TapeRecordLength];
    encodeTapeRecord(record, image);
    char texts[MaxListedTextBytes];
    ListedTape t = decodeListedTape(image, recordNumber, form, texts);
    t.textAt = keepTexts(t, texts);
    return t;
}

uint32_t TapeListModel::keepTexts(const ListedTape &t, const char *texts)
{
    m_textsInUse += size_t(t.textLength());
    return m_texts.add(QByteArrayView(texts, t.textLength()));
}

namespace {

// A column's value for sorting by value; false when the column shows "---".
bool sortValue(const ListedTape &t, int column, double &v)
{
    switch (column) {
    case 1:
        switch (t.reelDiameter) {
        case 0: v = 10; return true;
        case 1: v = 7; return true;
        case 2: v = 5; return true;
        default: return false;
        }
    case 2: v = t.lengthFeet; return !t.noLength();
    case 3: v = speedIps(t.speed); return v != 0.0;
    case 4: v = roundToInt32(t.runningTime); return t.runningTime != 0.0f;
    default: return false;
    }
}

bool textColumn(int column)
{
    return column == 0 || column == 5;
}

} // namespace

// Negative when a goes before b in the current sort (direction included).
int TapeListModel::compareRows(const ListedTape &a, const ListedTape &b) const
{
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    int c;
    if (textColumn(m_sortColumn)) {
        c = compareNatural(sortText(a), sortText(b));
    } else {
        double va = 0, vb = 0;
        const bool ha = sortValue(a, m_sortColumn, va), hb = sortValue(b, m_sortColumn, vb);
        if (ha != hb)
            return ha ? -1 : 1; // "---" last in either direction
        c = va < vb ? -1 : (va > vb ? 1 : 0);
    }
    return ascending ? c : -c;
}

int TapeListModel::insertSorted(const ListedTape &tape)
{
    const auto it
        = std::upper_bound(m_rows.begin(), m_rows.end(), tape,
                           [this](const ListedTape &a, const ListedTape &b) { return compareRows(a, b) < 0; });
    return int(it - m_rows.begin());
}

int TapeListModel::addRow(const TapeRecord &record, int32_t recordNumber, RowForm form)
{
    loseRuns();
    const ListedTape tape = makeTape(record, recordNumber, form);
    if (m_bulk) {
        m_rows.push_back(tape);
        if (m_filtered)
            m_visible.push_back(1);
        return int(m_rows.size()) - 1;
    }
    return placeRow(tape);
}

int TapeListModel::placeRow(const ListedTape &tape)
{
    const size_t place = m_sorted ? size_t(insertSorted(tape)) : m_rows.size();
    int pos = int(place);
    if (m_filtered)
        pos = int(std::lower_bound(m_shown.begin(), m_shown.end(), uint32_t(place)) - m_shown.begin());
    beginInsertRows({}, pos, pos);
    m_rows.insert(m_rows.begin() + qsizetype(place), tape);
    if (m_filtered) {
        m_visible.insert(m_visible.begin() + qsizetype(place), 1);
        for (uint32_t &s : m_shown)
            if (s >= place)
                ++s;
        m_shown.insert(m_shown.begin() + pos, uint32_t(place));
    }
    endInsertRows();
    return pos;
}

void TapeListModel::takeRow(int pos, size_t place)
{
    m_rows.erase(m_rows.begin() + qsizetype(place));
    if (m_filtered) {
        m_visible.erase(m_visible.begin() + qsizetype(place));
        m_shown.erase(m_shown.begin() + pos);
        for (uint32_t &s : m_shown)
            if (s > place)
                --s;
    }
}

int TapeListModel::updateRow(const TapeRecord &record, int32_t recordNumber, RowForm form)
{
    const int pos = findRecord(recordNumber);
    if (pos < 0)
        return -1;
    loseRuns();
    const size_t place = at(pos);
    m_textsInUse -= size_t(m_rows[place].textLength());
    m_rows[place] = makeTape(record, recordNumber, form);
    compactTexts();
    if (m_bulk)
        return pos;
    emit dataChanged(index(pos, 0), index(pos, 5));
    if (m_sorted) {
        // Keep the sorted order: move the row to where it now belongs.
        const ListedTape moved = m_rows[place];
        beginRemoveRows({}, pos, pos);
        takeRow(pos, place);
        endRemoveRows();
        return placeRow(moved);
    }
    return pos;
}

void TapeListModel::removeAt(int pos)
{
    if (pos < 0 || pos >= count())
        return;
    loseRuns();
    const size_t place = at(pos);
    if (!m_bulk)
        beginRemoveRows({}, pos, pos);
    m_textsInUse -= size_t(m_rows[place].textLength());
    takeRow(pos, place);
    if (!m_bulk)
        endRemoveRows();
    compactTexts();
}

void TapeListModel::removeRecords(const std::function<bool(int32_t)> &pick)
{
    loseRuns();
    if (!m_bulk)
        beginResetModel();
    size_t kept = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (pick(m_rows[i].recordNumber)) {
            m_textsInUse -= size_t(m_rows[i].textLength());
            continue;
        }
        if (m_filtered)
            m_visible[kept] = m_visible[i];
        m_rows[kept++] = m_rows[i];
    }
    m_rows.resize(kept);
    if (m_filtered) {
        m_visible.resize(kept);
        m_shown.clear();
        for (size_t i = 0; i < kept; ++i)
            if (m_visible[i])
                m_shown.push_back(uint32_t(i));
    }
    if (!m_bulk)
        endResetModel();
    compactTexts();
}

int TapeListModel::findRecord(int32_t recordNumber) const
{
    const int n = count();
    for (int i = 0; i < n; ++i)
        if (m_rows[at(i)].recordNumber == recordNumber)
            return i;
    return -1;
}

void TapeListModel::clear()
{
    if (!m_bulk)
        beginResetModel();
    m_rows.clear();
    m_texts.clear();
    m_textsInUse = 0;
    loseRuns();
    std::vector<uint8_t>().swap(m_visible);
    std::vector<uint32_t>().swap(m_shown);
    if (!m_bulk) {
        m_rows.shrink_to_fit();
        endResetModel();
    }
}

void TapeListModel::compactTexts()
{
    // Rewritten and removed rows leave their old text bytes behind; once
    // they are most of the store, it is rebuilt from the rows.
    if (m_texts.bytes() < (size_t(1) << 20) || m_texts.bytes() < 4 * m_textsInUse)
        return;
    TextStore kept;
    for (ListedTape &t : m_rows)
        t.textAt = kept.add(QByteArrayView(textsOf(t), t.textLength()));
    m_texts = std::move(kept);
}

void TapeListModel::beginBulk()
{
    if (m_bulk)
        return;
    beginResetModel();
    m_bulk = true;
    endResetModel();
}

void TapeListModel::appendBulk(ListedTapeBatch &&batch)
{
    Q_ASSERT(m_bulk);
    // Rows sorted for the list's sort go in as a sorted run, in that order.
    const bool sorted = m_sorted && textColumn(m_sortColumn) && batch.orderColumn == m_sortColumn
        && batch.orderAscending == (m_sortOrder == Qt::AscendingOrder) && batch.order.size() == batch.tapes.size();
    const size_t start = m_rows.size();
    const auto append = [&](ListedTape &t) {
        t.textAt = keepTexts(t, batch.textsOf(t));
        m_rows.push_back(t);
    };
    if (sorted)
        for (uint16_t place : batch.order)
            append(batch.tapes[place]);
    else
        for (ListedTape &t : batch.tapes)
            append(t);
    noteRun(start, sorted);
    batch.clear();
}

void TapeListModel::appendBulk(const char *head, int32_t recordNumber, RowForm form)
{
    Q_ASSERT(m_bulk);
    char texts[MaxListedTextBytes];
    ListedTape &t = m_rows.emplace_back(decodeListedTape(head, recordNumber, form, texts));
    t.textAt = keepTexts(t, texts);
    noteRun(m_rows.size() - 1, false);
}

void TapeListModel::endBulk()
{
    if (!m_bulk)
        return;
    beginResetModel();
    m_bulk = false;
    // Storage grown for a fill that found far fewer rows is given back.
    if (m_rows.capacity() > 2 * m_rows.size() + 1024)
        m_rows.shrink_to_fit();
    if (m_sorted)
        sortRows();
    loseRuns();
    applyFilter();
    endResetModel();
}

namespace {

// Puts each row of from .. to - 1 (and its shown flag) in the place a
// permutation wants it by following the permutation's cycles, so that no
// second copy of the rows is needed. source(pos) is the row that goes to pos;
// done(pos) marks pos placed, after which source(pos) is pos.
template <typename Source, typename Done>
void permuteRows(std::vector<ListedTape> &rows, std::vector<uint8_t> *flags, size_t from, size_t to,
                 const Source &source, const Done &done)
{
    for (size_t start = from; start < to; ++start) {
        if (source(start) == start)
            continue;
        const ListedTape held = rows[start];
        const uint8_t heldFlag = flags ? (*flags)[start] : 0;
        size_t pos = start;
        for (;;) {
            const size_t next = source(pos);
            done(pos);
            if (next == start) {
                rows[pos] = held;
                if (flags)
                    (*flags)[pos] = heldFlag;
                break;
            }
            rows[pos] = rows[next];
            if (flags)
                (*flags)[pos] = (*flags)[next];
            pos = next;
        }
    }
}

using SortKey = uint64_t;
// Room for a natural key of the longest sort text (a lone digit takes three bytes).
constexpr int SortKeyBytes = 2 * LabelWidth + 1;
constexpr size_t MaxSortPlaces = 0x10000; // a place is 16 bits of its key

// Sorts places 0 .. n - 1 (1 <= n <= MaxSortPlaces) by their texts, text(i),
// in natural order, equal texts in place order either way, into keys, which
// has room for n already. A key keeps the six bytes from where the places'
// natural keys first differ above the place; the texts are compared only on
// a tie.
template <typename Text> void sortPlaces(size_t n, const Text &text, bool ascending, std::vector<SortKey> &keys)
{
    uint8_t first[SortKeyBytes], key[SortKeyBytes];
    int common = naturalSortKey(text(0), first);
    for (size_t i = 1; i < n && common > 0; ++i) {
        const int length = std::min(naturalSortKey(text(i), key), common);
        int same = 0;
        while (same < length && key[same] == first[same])
            ++same;
        common = same;
    }
    keys.clear();
    for (size_t i = 0; i < n; ++i) {
        const int length = naturalSortKey(text(i), key);
        uint64_t head = 0;
        for (int b = common; b < common + 6; ++b)
            head = (head << 8) | (b < length ? key[b] : 0);
        keys.push_back(head << 16 | i);
    }
    std::sort(keys.begin(), keys.end(), [&](SortKey a, SortKey b) {
        if ((a ^ b) >> 16)
            return ascending ? a < b : a > b;
        const int c = compareNatural(text(size_t(a & 0xffff)), text(size_t(b & 0xffff)));
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        return a < b;
    });
}

QByteArrayView sortTextOf(const ListedTape &t, const char *texts, int column)
{
    return column == 0 ? t.indexBytes(texts) : t.labelBytes(texts);
}

} // namespace

void TapeListModel::sortBatch(ListedTapeBatch &batch, int column, Qt::SortOrder order)
{
    batch.order.clear();
    batch.orderColumn = -1;
    const size_t n = batch.tapes.size();
    if (!textColumn(column) || n == 0 || n > MaxSortPlaces)
        return;
    try {
        std::vector<SortKey> keys;
        keys.reserve(n);
        batch.order.reserve(n);
        const auto text = [&](size_t i) {
            const ListedTape &t = batch.tapes[i];
            return sortTextOf(t, batch.textsOf(t), column);
        };
        sortPlaces(n, text, order == Qt::AscendingOrder, keys);
        for (SortKey k : keys)
            batch.order.push_back(uint16_t(k & 0xffff));
        batch.orderColumn = int8_t(column);
        batch.orderAscending = order == Qt::AscendingOrder;
    } catch (const std::bad_alloc &) {
        // The list sorts these rows itself.
        batch.order.clear();
    }
}

void TapeListModel::expectSorting(int column, Qt::SortOrder order)
{
    m_expectColumn = column;
    m_expectOrder = order;
}

void TapeListModel::clearExpectedSorting()
{
    m_expectColumn = -1;
}

void TapeListModel::loseRuns()
{
    // An empty list has nothing to lose: a fill's runs may follow.
    m_runsLost = !m_rows.empty();
    std::vector<uint32_t>().swap(m_runEnds);
}

void TapeListModel::noteRun(size_t start, bool sorted)
{
    // A run's end has its top bit set when its rows are not sorted yet; such
    // a run grows up to a chunk of a text sort.
    constexpr uint32_t Unsorted = 0x80000000u;
    const size_t end = m_rows.size();
    if (m_runsLost || end == start)
        return;
    if (end >= Unsorted) {
        loseRuns();
        return;
    }
    const size_t last = m_runEnds.empty() ? 0 : m_runEnds.back() & ~Unsorted;
    if (last != start) {
        loseRuns();
        return;
    }
    if (!sorted && !m_runEnds.empty() && (m_runEnds.back() & Unsorted)) {
        const size_t runBegin = m_runEnds.size() > 1 ? m_runEnds[m_runEnds.size() - 2] & ~Unsorted : 0;
        if (end - runBegin <= TextSortChunkRows) {
            m_runEnds.back() = uint32_t(end) | Unsorted;
            return;
        }
    }
    if (!sorted && end - start > TextSortChunkRows) {
        loseRuns();
        return;
    }
    m_runEnds.push_back(uint32_t(end) | (sorted ? 0 : Unsorted));
}

void TapeListModel::sortRows()
{
    const size_t n = m_rows.size();
    if (n < 2) {
        loseRuns();
        return;
    }
    std::vector<uint32_t> order;
    try {
        if (textColumn(m_sortColumn)) {
            // The runs of a bulk fill (batches that came sorted, and the
            // rest), else chunks; those not sorted yet are sorted where they
            // lie, then all are merged. Only the merge needs an order of all rows.
            constexpr uint32_t Unsorted = 0x80000000u;
            std::vector<SortRun> runs, unsorted;
            if (!m_runsLost && !m_runEnds.empty() && (m_runEnds.back() & ~Unsorted) == n) {
                runs.reserve(m_runEnds.size());
                size_t begin = 0;
                for (uint32_t end : m_runEnds) {
                    runs.push_back({begin, end & ~Unsorted});
                    if (end & Unsorted)
                        unsorted.push_back(runs.back());
                    begin = end & ~Unsorted;
                }
            } else {
                runs.reserve((n + TextSortChunkRows - 1) / TextSortChunkRows);
                for (size_t begin = 0; begin < n; begin += TextSortChunkRows)
                    runs.push_back({begin, std::min(n, begin + TextSortChunkRows)});
                unsorted = runs;
            }
            if (!unsorted.empty())
                sortChunksByText(unsorted);
            if (runs.size() > 1)
                order = mergeRuns(runs);
        } else {
            order.resize(n);
            for (size_t i = 0; i < n; ++i)
                order[i] = uint32_t(i);
            std::stable_sort(order.begin(), order.end(),
                             [this](uint32_t a, uint32_t b) { return compareRows(m_rows[a], m_rows[b]) < 0; });
        }
    } catch (const std::bad_alloc &) {
        loseRuns();
        sortRowsInPlace();
        return;
    }
    loseRuns();
    // After a bulk fill the flags are not made yet: the filter runs next.
    const bool flags = m_filtered && m_visible.size() == n;
    permuteRows(
        m_rows, flags ? &m_visible : nullptr, 0, order.size(), [&](size_t pos) { return size_t(order[pos]); },
        [&](size_t pos) { order[pos] = uint32_t(pos); });
    if (flags)
        makeShown();
}

void TapeListModel::makeShown()
{
    // As many rows are shown as before: m_shown keeps its room.
    m_shown.clear();
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_visible[i])
            m_shown.push_back(uint32_t(i));
}

void TapeListModel::sortRowsInPlace()
{
    // The sort left when no memory is to be had: it needs none of its own
    // (a stable sort without room of its own merges in place). A row's flag
    // rides in its record number's sign bit, which no record number uses.
    const size_t n = m_rows.size();
    const bool flags = m_filtered && m_visible.size() == n;
    if (flags)
        for (size_t i = 0; i < n; ++i)
            if (m_visible[i])
                m_rows[i].recordNumber = int32_t(uint32_t(m_rows[i].recordNumber) | 0x80000000u);
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this](const ListedTape &a, const ListedTape &b) { return compareRows(a, b) < 0; });
    if (flags) {
        for (size_t i = 0; i < n; ++i) {
            m_visible[i] = m_rows[i].recordNumber < 0 ? 1 : 0;
            m_rows[i].recordNumber &= INT32_MAX;
        }
        makeShown();
    }
}

void TapeListModel::sortChunksByText(const std::vector<SortRun> &chunks)
{
    // Each chunk sorted where it lies by keys that compare as plain bytes
    // (sortPlaces); the chunks hold rows of their own, so a few are sorted at
    // once, each thread with its own keys (512 KiB each), all made here
    // before any thread starts.
    static_assert(TextSortChunkRows <= MaxSortPlaces, "a row's place in its chunk is 16 bits of its key");
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    const size_t n = m_rows.size();
    const bool flags = m_filtered && m_visible.size() == n;
    const auto sortChunk = [&](const SortRun &chunk, std::vector<SortKey> &keys) {
        const size_t from = chunk.begin, to = chunk.end;
        sortPlaces(
            to - from, [&](size_t i) { return sortText(m_rows[from + i]); }, ascending, keys);
        // The chunk's rows (and flags) put in their places along the cycles
        // of its permutation; a place done is marked as its own.
        const auto place = [from](SortKey k) { return from + size_t(k & 0xffff); };
        const auto markDone = [from](SortKey &k, size_t pos) { k = (k & ~SortKey(0xffff)) | SortKey(pos - from); };
        permuteRows(
            m_rows, flags ? &m_visible : nullptr, from, to, [&](size_t pos) { return place(keys[pos - from]); },
            [&](size_t pos) { markDone(keys[pos - from], pos); });
    };
    constexpr size_t SortThreads = 3;
    const size_t threads = std::min(chunks.size(), SortThreads);
    std::vector<std::vector<SortKey>> keys(threads);
    for (std::vector<SortKey> &k : keys)
        k.reserve(std::min(n, TextSortChunkRows));
    std::atomic<size_t> next{0};
    const auto work = [&](std::vector<SortKey> &own) {
        for (size_t k; (k = next++) < chunks.size();)
            sortChunk(chunks[k], own);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads);
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work, std::ref(keys[t]));
        } catch (const std::exception &) {
            break; // fewer threads: the chunks left are sorted here
        }
    }
    work(keys[0]);
    for (std::thread &h : helpers)
        h.join();
}

namespace {

// A row's natural key as a merge compares it: its first sixteen bytes as two
// numbers, big end first and zeros past its end, which agree with the keys
// wherever they differ; then its length.
struct MergeKey {
    uint64_t high = 0, low = 0;
    uint32_t place = 0;
    int32_t length = -1; // -1: no row, the run is used up
};

// key: zeros past its length up to sixteen bytes.
MergeKey mergeKey(const uint8_t *key, int length, size_t place)
{
    MergeKey k;
    std::memcpy(&k.high, key, 8);
    std::memcpy(&k.low, key + 8, 8);
    if constexpr (std::endian::native == std::endian::little) {
        k.high = __builtin_bswap64(k.high);
        k.low = __builtin_bswap64(k.low);
    }
    k.place = uint32_t(place);
    k.length = length;
    return k;
}

// Keys made a few at a time for a run's next rows: their rows and texts lie
// one after another.
constexpr size_t FrontRows = 16;
struct MergeFront {
    size_t at = 0, end = 0; // the run's rows still to come
    size_t next = 0, made = 0;
    MergeKey keys[FrontRows];
};

} // namespace

std::vector<uint32_t> TapeListModel::mergeRuns(const std::vector<SortRun> &runs) const
{
    // The sorted runs merged by a tree of losers over their front rows. On
    // equal texts the row that lies first goes first (runs lie in list order
    // and keep equal rows in the order they lay). Rows are thus ordered by
    // text, then by where they lie, so the merged list can be cut at a few
    // rows (splitters) and the pieces merged at once, each by a thread of its
    // own. Everything a thread uses is made here before any starts.
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    const size_t n = m_rows.size();
    const auto keyAt = [this](size_t place) {
        uint8_t key[SortKeyBytes];
        std::memset(key, 0, 16);
        return mergeKey(key, naturalSortKey(sortText(m_rows[place]), key), place);
    };
    // True when a goes before b.
    const auto before = [&](const MergeKey &a, const MergeKey &b) {
        if (a.length < 0 || b.length < 0)
            return b.length < 0 && a.length >= 0;
        int c = 0;
        if (a.high != b.high)
            c = a.high < b.high ? -1 : 1;
        else if (a.low != b.low)
            c = a.low < b.low ? -1 : 1;
        else if (a.length <= 16 && b.length <= 16)
            c = a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
        else
            c = compareNatural(sortText(m_rows[a.place]), sortText(m_rows[b.place]));
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        return a.place < b.place;
    };
    std::vector<uint32_t> merged(n);
    size_t leaves = 1;
    while (leaves < runs.size())
        leaves *= 2;
    struct Piece {
        std::vector<MergeFront> fronts;
        std::vector<MergeKey> front; // each leaf's first row
        std::vector<uint32_t> losers, winners;
    };
    const size_t Pieces = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 6);
    std::vector<Piece> pieces(Pieces);
    for (Piece &p : pieces) {
        p.fronts.resize(leaves);
        p.front.resize(leaves);
        p.losers.resize(leaves);
        p.winners.resize(2 * leaves);
    }
    // Splitters taken evenly from the longest run; in every run, a piece
    // ends where its rows stop going before the splitter.
    std::vector<std::vector<size_t>> cuts(Pieces + 1, std::vector<size_t>(runs.size()));
    size_t longest = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        cuts[0][r] = runs[r].begin;
        cuts[Pieces][r] = runs[r].end;
        if (runs[r].end - runs[r].begin > runs[longest].end - runs[longest].begin)
            longest = r;
    }
    for (size_t p = 1; p < Pieces; ++p) {
        const SortRun &l = runs[longest];
        const MergeKey splitter = keyAt(l.begin + (l.end - l.begin) * p / Pieces);
        for (size_t r = 0; r < runs.size(); ++r) {
            size_t low = cuts[p - 1][r], high = cuts[Pieces][r];
            while (low < high) {
                const size_t mid = low + (high - low) / 2;
                if (before(keyAt(mid), splitter))
                    low = mid + 1;
                else
                    high = mid;
            }
            cuts[p][r] = low;
        }
    }
    std::vector<size_t> outs(Pieces, 0);
    for (size_t p = 1; p < Pieces; ++p) {
        outs[p] = outs[p - 1];
        for (size_t r = 0; r < runs.size(); ++r)
            outs[p] += cuts[p][r] - cuts[p - 1][r];
    }
    const auto mergePiece = [&](size_t p) {
        Piece &piece = pieces[p];
        const auto advance = [&](size_t leaf) {
            MergeFront &f = piece.fronts[leaf];
            if (f.next == f.made) {
                f.next = f.made = 0;
                for (; f.made < FrontRows && f.at < f.end; ++f.made)
                    f.keys[f.made] = keyAt(f.at++);
                if (f.at < f.end) {
                    __builtin_prefetch(&m_rows[std::min(f.end - 1, f.at + FrontRows)]);
                    __builtin_prefetch(textsOf(m_rows[f.at]) + 64);
                }
            }
            piece.front[leaf] = f.next < f.made ? f.keys[f.next++] : MergeKey();
        };
        size_t used = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            if (cuts[p][r] < cuts[p + 1][r]) {
                MergeFront &f = piece.fronts[used];
                f.at = cuts[p][r];
                f.end = cuts[p + 1][r];
                f.next = f.made = 0;
                advance(used++);
            }
        }
        for (size_t i = used; i < leaves; ++i)
            piece.front[i] = MergeKey();
        const auto leafBefore = [&](uint32_t a, uint32_t b) { return before(piece.front[a], piece.front[b]); };
        std::vector<uint32_t> &losers = piece.losers, &winners = piece.winners;
        for (size_t i = 0; i < leaves; ++i)
            winners[leaves + i] = uint32_t(i);
        for (size_t i = leaves - 1; i >= 1; --i) {
            const uint32_t a = winners[2 * i], b = winners[2 * i + 1];
            const bool aFirst = leafBefore(a, b);
            winners[i] = aFirst ? a : b;
            losers[i] = aFirst ? b : a;
        }
        uint32_t winner = leaves > 1 ? winners[1] : 0;
        size_t out = outs[p];
        while (piece.front[winner].length >= 0) {
            merged[out++] = piece.front[winner].place;
            advance(winner);
            for (size_t node = (winner + leaves) / 2; node >= 1; node /= 2)
                if (leafBefore(losers[node], winner))
                    std::swap(losers[node], winner);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(Pieces);
    size_t here = 1; // pieces from here on without a thread are merged on this one
    for (; here < Pieces; ++here) {
        try {
            helpers.emplace_back(mergePiece, here);
        } catch (const std::exception &) {
            break;
        }
    }
    mergePiece(0);
    for (size_t p = here; p < Pieces; ++p)
        mergePiece(p);
    for (std::thread &h : helpers)
        h.join();
    return merged;
}

void TapeListModel::forEachRow(
    size_t from, size_t count,
    const std::function<void(const ListedTape &tape, QByteArrayView index, QByteArrayView label)> &visit) const
{
    for (size_t i = from; i < m_rows.size() && i - from < count; ++i) {
        const ListedTape &t = m_rows[i];
        const char *texts = textsOf(t);
        visit(t, t.indexBytes(texts), t.labelBytes(texts));
    }
}

void TapeListModel::applyFilter(std::span<const uint8_t> judged)
{
    // Held to the rows shown, and let go of with the filter: at hundreds of
    // thousands of rows they are megabytes.
    std::vector<uint32_t>().swap(m_shown);
    if (!m_filtered) {
        std::vector<uint8_t>().swap(m_visible);
        return;
    }
    m_visible.resize(m_rows.size());
    size_t shown = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ListedTape &t = m_rows[i];
        // A judged row costs no call and no look at its texts, which lie
        // all over the text store.
        const uint8_t known
            = t.recordNumber > 0 && size_t(t.recordNumber) < judged.size() ? judged[size_t(t.recordNumber)] : 0;
        if (known != 0) {
            m_visible[i] = known == 2 ? 1 : 0;
        } else {
            const char *texts = textsOf(t);
            m_visible[i] = m_filter(t, t.indexBytes(texts), t.labelBytes(texts)) ? 1 : 0;
        }
        shown += m_visible[i];
    }
    m_shown.reserve(shown);
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_visible[i])
            m_shown.push_back(uint32_t(i));
}

void TapeListModel::setRowFilter(RowFilter filter, std::span<const uint8_t> judged)
{
    if (!m_bulk)
        beginResetModel();
    m_filter = std::move(filter);
    m_filtered = bool(m_filter);
    applyFilter(judged);
    if (!m_bulk)
        endResetModel();
}

void TapeListModel::clearRowFilter()
{
    setRowFilter({});
}

void TapeListModel::setSorting(int column, Qt::SortOrder order, bool on)
{
    column = qBound(0, column, 5);
    // While sorting is on the rows are kept in its order: the same sort again finds nothing to move.
    const bool inOrder = m_sorted && column == m_sortColumn && order == m_sortOrder;
    if (!inOrder)
        loseRuns();
    m_sortColumn = column;
    m_sortOrder = order;
    m_sorted = on;
    if (on && !m_bulk && inOrder) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    } else if (on && !m_bulk) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        std::vector<int32_t> keys;
        keys.reserve(size_t(before.size()));
        for (const QModelIndex &i : before)
            keys.push_back(recordAt(i.row()));
        sortRows();
        if (!before.isEmpty()) {
            QModelIndexList after;
            for (qsizetype k = 0; k < before.size(); ++k)
                after << index(findRecord(keys[size_t(k)]), before[k].column());
            changePersistentIndexList(before, after);
        }
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    emit sortingChanged();
}
