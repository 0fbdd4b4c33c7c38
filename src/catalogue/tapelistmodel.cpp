// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tapelistmodel.h"

#include "catalogue/numbers.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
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
    for (ListedTape &t : batch.tapes) {
        t.textAt = keepTexts(t, batch.textsOf(t));
        m_rows.push_back(t);
    }
    batch.clear();
}

void TapeListModel::appendBulk(const char *head, int32_t recordNumber, RowForm form)
{
    Q_ASSERT(m_bulk);
    char texts[MaxListedTextBytes];
    ListedTape &t = m_rows.emplace_back(decodeListedTape(head, recordNumber, form, texts));
    t.textAt = keepTexts(t, texts);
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
    applyFilter();
    endResetModel();
}

void TapeListModel::sortRows()
{
    const size_t n = m_rows.size();
    if (n < 2)
        return;
    std::vector<uint32_t> order;
    if (textColumn(m_sortColumn)) {
        // The chunks are sorted where they lie; only the merge needs an order of all rows.
        sortChunksByText();
        if (n > TextSortChunkRows)
            order = mergeTextChunks();
    } else {
        order.resize(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = uint32_t(i);
        std::stable_sort(order.begin(), order.end(),
                         [this](uint32_t a, uint32_t b) { return compareRows(m_rows[a], m_rows[b]) < 0; });
    }
    // After a bulk fill the flags are not made yet: the filter runs next.
    const bool flags = m_filtered && m_visible.size() == n;
    // Put each row (and its flag) in its place by following the cycles of
    // the permutation, so that no second copy of the list is needed.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        const ListedTape held = m_rows[start];
        const uint8_t heldFlag = flags ? m_visible[start] : 0;
        size_t pos = start;
        for (;;) {
            const size_t from = order[pos];
            order[pos] = uint32_t(pos);
            if (from == start) {
                m_rows[pos] = held;
                if (flags)
                    m_visible[pos] = heldFlag;
                break;
            }
            m_rows[pos] = m_rows[from];
            if (flags)
                m_visible[pos] = m_visible[from];
            pos = from;
        }
    }
    if (flags) {
        m_shown.clear();
        for (size_t i = 0; i < n; ++i)
            if (m_visible[i])
                m_shown.push_back(uint32_t(i));
    }
}

void TapeListModel::sortChunksByText()
{
    // Sorted a chunk at a time by keys that compare as plain bytes: a chunk's
    // keys are held only while it is sorted. A key keeps the six bytes from
    // where the chunk's keys first differ above the row's place in its chunk,
    // and the texts are compared only on a tie. Equal texts keep the rows'
    // order either way.
    static_assert(TextSortChunkRows <= 0x10000, "a row's place in its chunk is 16 bits of its key");
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    const size_t n = m_rows.size();
    const bool flags = m_filtered && m_visible.size() == n;
    using Key = uint64_t;
    const auto sortChunk = [&](size_t from, size_t to, std::vector<Key> &keys) {
        uint8_t first[2 * LabelWidth + 1], key[2 * LabelWidth + 1];
        const int firstLength = naturalSortKey(sortText(m_rows[from]), first);
        int common = firstLength;
        for (size_t i = from + 1; i < to && common > 0; ++i) {
            const int length = std::min(naturalSortKey(sortText(m_rows[i]), key), common);
            int same = 0;
            while (same < length && key[same] == first[same])
                ++same;
            common = same;
        }
        keys.clear();
        for (size_t i = from; i < to; ++i) {
            const int length = naturalSortKey(sortText(m_rows[i]), key);
            uint64_t head = 0;
            for (int b = common; b < common + 6; ++b)
                head = (head << 8) | (b < length ? key[b] : 0);
            keys.push_back(head << 16 | (i - from));
        }
        const auto place = [from](Key k) { return from + size_t(k & 0xffff); };
        std::sort(keys.begin(), keys.end(), [&](Key a, Key b) {
            if ((a ^ b) >> 16)
                return ascending ? a < b : a > b;
            const int c = compareNatural(sortText(m_rows[place(a)]), sortText(m_rows[place(b)]));
            if (c != 0)
                return ascending ? c < 0 : c > 0;
            return a < b;
        });
        // The chunk's rows (and flags) put in their places along the cycles
        // of its permutation; a place done is marked as its own.
        const auto markDone = [from](Key &k, size_t pos) { k = (k & ~Key(0xffff)) | Key(pos - from); };
        for (size_t start = from; start < to; ++start) {
            if (place(keys[start - from]) == start)
                continue;
            const ListedTape held = m_rows[start];
            const uint8_t heldFlag = flags ? m_visible[start] : 0;
            size_t pos = start;
            for (;;) {
                const size_t source = place(keys[pos - from]);
                markDone(keys[pos - from], pos);
                if (source == start) {
                    m_rows[pos] = held;
                    if (flags)
                        m_visible[pos] = heldFlag;
                    break;
                }
                m_rows[pos] = m_rows[source];
                if (flags)
                    m_visible[pos] = m_visible[source];
                pos = source;
            }
        }
    };
    // The chunks hold rows of their own: a few are sorted at once, each
    // thread with its own keys (512 KiB each).
    const size_t chunks = (n + TextSortChunkRows - 1) / TextSortChunkRows;
    std::atomic<size_t> next{0};
    const auto work = [&] {
        std::vector<Key> keys;
        keys.reserve(std::min(n, TextSortChunkRows));
        for (size_t k; (k = next++) < chunks;)
            sortChunk(k * TextSortChunkRows, std::min(n, (k + 1) * TextSortChunkRows), keys);
    };
    constexpr size_t SortThreads = 3;
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < std::min(chunks, SortThreads); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break; // fewer threads: the chunks left are sorted here
        }
    }
    work();
    for (std::thread &h : helpers)
        h.join();
}

std::vector<uint32_t> TapeListModel::mergeTextChunks() const
{
    // The sorted chunks merged: each chunk's front row holds its key, made
    // once, and a heap picks the first of them; on equal texts the earlier
    // chunk's row goes first. Rows are thus ordered by text, then by where
    // they lie, so the merged list can be cut at a few rows (splitters) and
    // the pieces merged at once, each by a thread of its own.
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    const size_t n = m_rows.size();
    struct Front {
        size_t at, end;
        int length;
        uint8_t key[2 * LabelWidth + 1];
    };
    // True when row a (key ka) goes before row b (key kb).
    const auto goesBefore = [ascending](size_t a, const uint8_t *ka, int la, size_t b, const uint8_t *kb, int lb) {
        int c = std::memcmp(ka, kb, size_t(std::min(la, lb)));
        if (c == 0)
            c = la == lb ? 0 : (la < lb ? -1 : 1);
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        return a < b;
    };
    // Each front walks its chunk in order; the texts it meets next are
    // fetched ahead.
    const auto load = [&](Front &f) {
        if (f.at + 8 < f.end)
            __builtin_prefetch(textsOf(m_rows[f.at + 8]));
        f.length = naturalSortKey(sortText(m_rows[f.at]), f.key);
    };
    std::vector<uint32_t> merged(n);
    // Merges rows [first[k], last[k]) of every chunk k into merged from out on.
    const auto mergePiece = [&](const std::vector<size_t> &first, const std::vector<size_t> &last, size_t out) {
        std::vector<Front> fronts;
        for (size_t k = 0; k < first.size(); ++k)
            if (first[k] < last[k])
                fronts.push_back({first[k], last[k], 0, {}});
        // True when front b goes before front a: the heap's top is the first.
        const auto after = [&](size_t a, size_t b) {
            const Front &fa = fronts[a], &fb = fronts[b];
            return goesBefore(fb.at, fb.key, fb.length, fa.at, fa.key, fa.length);
        };
        std::vector<size_t> heap;
        for (size_t k = 0; k < fronts.size(); ++k) {
            load(fronts[k]);
            heap.push_back(k);
        }
        std::make_heap(heap.begin(), heap.end(), after);
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end(), after);
            Front &f = fronts[heap.back()];
            merged[out++] = uint32_t(f.at);
            if (++f.at < f.end) {
                load(f);
                std::push_heap(heap.begin(), heap.end(), after);
            } else {
                heap.pop_back();
            }
        }
    };
    // Splitters taken evenly from the first chunk (a full one); in every
    // chunk, a piece ends where its rows stop going before the splitter.
    constexpr size_t Pieces = 3;
    const size_t chunks = (n + TextSortChunkRows - 1) / TextSortChunkRows;
    std::vector<std::vector<size_t>> cuts(Pieces + 1, std::vector<size_t>(chunks));
    for (size_t k = 0; k < chunks; ++k) {
        cuts[0][k] = k * TextSortChunkRows;
        cuts[Pieces][k] = std::min(n, (k + 1) * TextSortChunkRows);
    }
    uint8_t splitterKey[2 * LabelWidth + 1], key[2 * LabelWidth + 1];
    for (size_t p = 1; p < Pieces; ++p) {
        const size_t splitter = TextSortChunkRows * p / Pieces;
        const int splitterLength = naturalSortKey(sortText(m_rows[splitter]), splitterKey);
        for (size_t k = 0; k < chunks; ++k) {
            size_t low = cuts[p - 1][k], high = cuts[Pieces][k];
            while (low < high) {
                const size_t mid = low + (high - low) / 2;
                const int length = naturalSortKey(sortText(m_rows[mid]), key);
                if (goesBefore(mid, key, length, splitter, splitterKey, splitterLength))
                    low = mid + 1;
                else
                    high = mid;
            }
            cuts[p][k] = low;
        }
    }
    std::vector<size_t> outs(Pieces, 0);
    for (size_t p = 1; p < Pieces; ++p) {
        outs[p] = outs[p - 1];
        for (size_t k = 0; k < chunks; ++k)
            outs[p] += cuts[p][k] - cuts[p - 1][k];
    }
    std::vector<std::thread> helpers;
    size_t here = 1; // pieces from here on without a thread are merged on this one
    for (; here < Pieces; ++here) {
        try {
            helpers.emplace_back([&, here] { mergePiece(cuts[here], cuts[here + 1], outs[here]); });
        } catch (const std::system_error &) {
            break;
        }
    }
    mergePiece(cuts[0], cuts[1], outs[0]);
    for (size_t p = here; p < Pieces; ++p)
        mergePiece(cuts[p], cuts[p + 1], outs[p]);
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
    m_sortColumn = qBound(0, column, 5);
    m_sortOrder = order;
    m_sorted = on;
    if (on && !m_bulk) {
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
