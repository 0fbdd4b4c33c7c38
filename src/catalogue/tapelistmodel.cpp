// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tapelistmodel.h"

#include "catalogue/numbers.h"

#include <algorithm>
#include <cstring>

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
    return listedText(t, labelOf(t), column);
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
    QByteArrayView label;
    ListedTape t = decodeListedTape(image, recordNumber, form, label);
    t.labelAt = m_labels.add(label);
    m_labelsInUse += t.labelLength;
    return t;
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
        c = m_sortColumn == 0 ? compareNatural(a.indexBytes(), b.indexBytes()) : compareNatural(labelOf(a), labelOf(b));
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
    m_labelsInUse -= m_rows[place].labelLength;
    m_rows[place] = makeTape(record, recordNumber, form);
    compactLabels();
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
    m_labelsInUse -= m_rows[place].labelLength;
    takeRow(pos, place);
    if (!m_bulk)
        endRemoveRows();
    compactLabels();
}

void TapeListModel::removeRecords(const std::function<bool(int32_t)> &pick)
{
    if (!m_bulk)
        beginResetModel();
    size_t kept = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (pick(m_rows[i].recordNumber)) {
            m_labelsInUse -= m_rows[i].labelLength;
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
    compactLabels();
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
    m_labels.clear();
    m_labelsInUse = 0;
    m_visible.clear();
    m_shown.clear();
    if (!m_bulk) {
        m_rows.shrink_to_fit();
        endResetModel();
    }
}

void TapeListModel::compactLabels()
{
    // Rewritten and removed rows leave their old label bytes behind; once
    // they are most of the store, it is rebuilt from the rows.
    if (m_labels.bytes() < (size_t(1) << 20) || m_labels.bytes() < 4 * m_labelsInUse)
        return;
    LabelStore kept;
    for (ListedTape &t : m_rows)
        t.labelAt = kept.add(labelOf(t));
    m_labels = std::move(kept);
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
        const QByteArrayView label = batch.labelBytes(t);
        t.labelAt = m_labels.add(label);
        m_labelsInUse += t.labelLength;
        m_rows.push_back(t);
    }
    batch.clear();
}

void TapeListModel::appendBulk(const char *head, int32_t recordNumber, RowForm form)
{
    Q_ASSERT(m_bulk);
    QByteArrayView label;
    ListedTape &t = m_rows.emplace_back(decodeListedTape(head, recordNumber, form, label));
    t.labelAt = m_labels.add(label);
    m_labelsInUse += t.labelLength;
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
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    std::vector<uint32_t> order(n);
    if (m_sortColumn == 0) {
        // Keys that compare as plain bytes; the sort moves only their first
        // sixteen bytes and the row's place (an index number rarely needs
        // more), and compares the rows' texts only on a tie. Equal keys keep
        // the rows' order either way.
        struct Key {
            uint64_t head[2]; // the key's first bytes, most significant first
            uint32_t pos;
        };
        std::vector<Key> keys(n);
        uint8_t k[2 * IndexNumberWidth];
        for (size_t i = 0; i < n; ++i) {
            const int length = naturalSortKey(m_rows[i].indexBytes(), k);
            Key &key = keys[i];
            for (int half = 0; half < 2; ++half) {
                uint64_t head = 0;
                for (int b = half * 8; b < half * 8 + 8; ++b)
                    head = (head << 8) | (b < length ? k[b] : 0);
                key.head[half] = head;
            }
            key.pos = uint32_t(i);
        }
        auto compareKeys = [this](const Key &a, const Key &b) {
            for (int half = 0; half < 2; ++half)
                if (a.head[half] != b.head[half])
                    return a.head[half] < b.head[half] ? -1 : 1;
            return compareNatural(m_rows[a.pos].indexBytes(), m_rows[b.pos].indexBytes());
        };
        std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
            const int c = compareKeys(a, b);
            if (c != 0)
                return ascending ? c < 0 : c > 0;
            return a.pos < b.pos;
        });
        for (size_t i = 0; i < n; ++i)
            order[i] = keys[i].pos;
    } else {
        for (size_t i = 0; i < n; ++i)
            order[i] = uint32_t(i);
        std::stable_sort(order.begin(), order.end(),
                         [this](uint32_t a, uint32_t b) { return compareRows(m_rows[a], m_rows[b]) < 0; });
    }
    // After a bulk fill the flags are not made yet: the filter runs next.
    if (m_filtered && m_visible.size() == n) {
        std::vector<uint8_t> visible(n);
        for (size_t i = 0; i < n; ++i)
            visible[i] = m_visible[order[i]];
        m_visible.swap(visible);
        m_shown.clear();
        for (size_t i = 0; i < n; ++i)
            if (m_visible[i])
                m_shown.push_back(uint32_t(i));
    }
    // Put each row in its place by following the cycles of the permutation,
    // so that no second copy of the list is needed.
    for (size_t start = 0; start < n; ++start) {
        if (order[start] == start)
            continue;
        const ListedTape held = m_rows[start];
        size_t pos = start;
        for (;;) {
            const size_t from = order[pos];
            order[pos] = uint32_t(pos);
            if (from == start) {
                m_rows[pos] = held;
                break;
            }
            m_rows[pos] = m_rows[from];
            pos = from;
        }
    }
}

void TapeListModel::applyFilter()
{
    m_shown.clear();
    if (!m_filtered) {
        m_visible.clear();
        return;
    }
    m_visible.resize(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_visible[i] = m_filter(m_rows[i], labelOf(m_rows[i])) ? 1 : 0;
        if (m_visible[i])
            m_shown.push_back(uint32_t(i));
    }
}

void TapeListModel::setRowFilter(RowFilter filter)
{
    if (!m_bulk)
        beginResetModel();
    m_filter = std::move(filter);
    m_filtered = bool(m_filter);
    applyFilter();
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
