/*
 * Holds the rows of a six-column list in a table model and shows them in a tree view that reports
 * clicks and keeps a single selection. The model stores rows in display order, so a row's position
 * is also its index in the vector, and sorting moves the rows themselves. Outside a bulk fill each
 * change is announced to the view; between beginBulk and endBulk the model reports no rows,
 * changes go unannounced, and endBulk drops spares, sorts and resets once. The view follows the
 * same switch: a selection made during a fill is held back until the closing reset.
 */
#include "catalogue/tapelist.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

TapeListModel::TapeListModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(headers)
{
}

int TapeListModel::rowCount(const QModelIndex &parent) const
{
    // Zero during a bulk fill, so that views never ask for rows that are changing without notice;
    // count() still gives the real number.
    return parent.isValid() || m_bulk ? 0 : count();
}

int TapeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 6;
}

QVariant TapeListModel::data(const QModelIndex &index, int role) const
{
    // Tested against count(), not the vector's size: the spares behind it still hold old texts.
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() == 5))
        return m_rows[size_t(index.row())].texts[size_t(index.column())];
    return {};
}

QVariant TapeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}

int TapeListModel::compareText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

bool TapeListModel::rowLess(const TapeRow &a, const TapeRow &b) const
{
    const int c = compareText(a.texts[size_t(m_sortColumn)], b.texts[size_t(m_sortColumn)]);
    // Descending swaps the test instead of negating it: equal rows must be "not less" both ways,
    // or the sort's ordering rule breaks.
    return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
}

int TapeListModel::sortedInsertPos(const TapeRow &row) const
{
    // The upper bound puts a new row behind those with an equal text. The rows must already be in
    // the current order, and no spares may lie at the end.
    auto it = std::upper_bound(m_rows.begin(), m_rows.end(), row,
                               [this](const TapeRow &a, const TapeRow &b) { return rowLess(a, b); });
    return int(it - m_rows.begin());
}

int TapeListModel::addRow(TapeRow row)
{
    if (m_bulk) {
        addBulkRow() = std::move(row);
        return count() - 1;
    }
    const int pos = m_sorted ? sortedInsertPos(row) : count();
    beginInsertRows({}, pos, pos);
    m_rows.insert(m_rows.begin() + pos, std::move(row));
    endInsertRows();
    return pos;
}

// Hands out the first spare, or grows the vector when there is none. After clear(true) on 10 rows,
// the first call lowers m_spare to 9 and returns row 0. The reference holds only until the vector
// next grows or is erased from, and a reused row still has its old number and texts.
TapeRow &TapeListModel::addBulkRow()
{
    Q_ASSERT(m_bulk);
    if (m_spare == 0)
        return m_rows.emplace_back();
    --m_spare;
    return m_rows[m_rows.size() - m_spare - 1];
}

int TapeListModel::updateRow(const TapeRow &row)
{
    const int pos = findRecord(row.recordNumber);
    if (pos < 0)
        return -1;
    m_rows[size_t(pos)] = row;
    // During a fill the row stays where it is; endBulk sorts.
    if (m_bulk)
        return pos;
    emit dataChanged(index(pos, 0), index(pos, 5));
    if (m_sorted) {
        // Keep the sorted order: move the row to where it now belongs.
        TapeRow moved = m_rows[size_t(pos)];
        // The changed row is taken out before its new place is searched, since the binary search
        // needs the remaining rows in order.
        beginRemoveRows({}, pos, pos);
        m_rows.erase(m_rows.begin() + pos);
        endRemoveRows();
        return addRow(std::move(moved));
    }
    return pos;
}

void TapeListModel::removeAt(int pos)
{
    if (pos < 0 || pos >= count())
        return;
    if (m_bulk) {
        m_rows.erase(m_rows.begin() + pos);
        return;
    }
    beginRemoveRows({}, pos, pos);
    m_rows.erase(m_rows.begin() + pos);
    endRemoveRows();
}

// A linear search over the rows in use, leaving spares out; the first match wins.
int TapeListModel::findRecord(int32_t recordNumber) const
{
    const size_t n = size_t(count());
    for (size_t i = 0; i < n; ++i)
        if (m_rows[i].recordNumber == recordNumber)
            return int(i);
    return -1;
}

void TapeListModel::clear(bool keepStorage)
{
    if (m_bulk) {
        // The rows stay as spares: the fill writes its rows over them.
        if (keepStorage) {
            // The vector's size is unchanged, but count() drops to 0.
            m_spare = m_rows.size();
        } else {
            m_rows.clear();
            m_spare = 0;
        }
        return;
    }
    beginResetModel();
    m_rows.clear();
    if (!keepStorage)
        m_rows.shrink_to_fit();
    endResetModel();
}

namespace {

// Case-folded copies of one column's texts in one buffer. compareText folds
// each UTF-16 unit on its own (simple folding) except a surrogate pair, which
// it folds as one character; texts without surrogates therefore order exactly
// as their folded units compared plainly. Folding once per row instead of in
// every comparison is what makes sorting a long list cheap.
class FoldedKeys {
public:
    // False when some text holds a surrogate: the caller sorts the slow way.
    bool build(const std::vector<TapeRow> &rows, size_t column)
    {
        static const std::array<char16_t, 256> latin1 = [] {
            std::array<char16_t, 256> t{};
            for (int c = 0; c < 256; ++c)
                t[size_t(c)] = QChar(char16_t(c)).toCaseFolded().unicode();
            return t;
        }();
        m_spans.resize(rows.size());
        m_units.clear();
        m_units.reserve(rows.size() * 16);
        for (size_t i = 0; i < rows.size(); ++i) {
            // The texts lie all over the heap: ask for one a few rows ahead.
            if (i + 8 < rows.size())
                __builtin_prefetch(rows[i + 8].texts[column].constData());
            const QString &text = rows[i].texts[column];
            const auto *in = reinterpret_cast<const char16_t *>(text.constData());
            const qsizetype n = text.size();
            const size_t at = m_units.size();
            // Spans keep 32-bit offsets; a column too long for them also goes the slow way.
            if (at + size_t(n) > std::numeric_limits<uint32_t>::max())
                return false;
            m_units.resize(at + size_t(n));
            // Taken after the resize, which may have moved the buffer. The spans hold offsets
            // rather than pointers for the same reason.
            char16_t *out = m_units.data() + at;
            for (qsizetype k = 0; k < n; ++k) {
                const char16_t c = in[k];
                if (c < 256)
                    out[k] = latin1[c];
                else if (QChar::isSurrogate(c))
                    return false;
                else
                    out[k] = QChar(c).toCaseFolded().unicode();
            }
            m_spans[i] = {uint32_t(at), uint32_t(n)};
        }
        return true;
    }

    // Plain comparison of folded units; when one text is the beginning of the other, the shorter
    // goes first.
    int compare(uint32_t a, uint32_t b) const
    {
        const Span sa = m_spans[a], sb = m_spans[b];
        const char16_t *pa = m_units.data() + sa.offset;
        const char16_t *pb = m_units.data() + sb.offset;
        const uint32_t n = std::min(sa.length, sb.length);
        for (uint32_t i = 0; i < n; ++i)
            if (pa[i] != pb[i])
                return pa[i] < pb[i] ? -1 : 1;
        return sa.length < sb.length ? -1 : (sa.length > sb.length ? 1 : 0);
    }

private:
    struct Span {
        uint32_t offset, length;
    };
    std::vector<char16_t> m_units;
    std::vector<Span> m_spans;
};

} // namespace

// Reorders m_rows without telling anyone, so callers wrap it in a layout change or a model reset.
// Both ways of sorting are stable: rows with equal texts keep their present order in either
// direction.
void TapeListModel::sortRows()
{
    if (m_rows.size() < 2)
        return;
    FoldedKeys keys;
    if (!keys.build(m_rows, size_t(m_sortColumn))) {
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [this](const TapeRow &a, const TapeRow &b) { return rowLess(a, b); });
        return;
    }
    // Sort positions rather than the rows themselves: moving a 4-byte number
    // is cheaper than moving six strings at every merge step.
    std::vector<uint32_t> order(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint32_t(i);
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    std::stable_sort(order.begin(), order.end(), [&keys, ascending](uint32_t a, uint32_t b) {
        const int c = keys.compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
    // Put each row in its place by following the cycles of the permutation,
    // so that no second copy of the list is needed.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        // order[at] names the row that belongs at position at. With rows A B C and order 2 0 1, A
        // is held, C goes to 0, B to 2, and A to 1, giving C A B. Each filled position is marked
        // as its own source, so later starts skip it.
        TapeRow held = std::move(m_rows[start]);
        size_t at = start;
        for (;;) {
            const size_t from = order[at];
            order[at] = uint32_t(at);
            if (from == start) {
                m_rows[at] = std::move(held);
                break;
            }
            m_rows[at] = std::move(m_rows[from]);
            at = from;
        }
    }
}

void TapeListModel::setSorting(int column, Qt::SortOrder order, bool on)
{
    m_sortColumn = qBound(0, column, 5);
    m_sortOrder = order;
    m_sorted = on;
    // During a fill only the settings are stored, and endBulk sorts by them. Switching sorting off
    // leaves the rows as they lie.
    if (on && !m_bulk) {
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        std::vector<int32_t> keys;
        keys.reserve(size_t(before.size()));
        // Persistent indexes are followed by record number across the sort, since positions
        // change; this needs record numbers to be unique.
        for (const QModelIndex &i : before)
            keys.push_back(m_rows[size_t(i.row())].recordNumber);
        sortRows();
        if (!before.isEmpty()) {
            QModelIndexList after;
            for (qsizetype k = 0; k < before.size(); ++k)
                after << index(findRecord(keys[size_t(k)]), before[k].column());
            changePersistentIndexList(before, after);
        }
        emit layoutChanged();
    }
    emit sortingChanged();
}

void TapeListModel::beginBulk()
{
    if (m_bulk)
        return;
    beginResetModel();
    // Set inside the reset, so that views reread the model and find it empty.
    m_bulk = true;
    endResetModel();
}

void TapeListModel::endBulk()
{
    if (!m_bulk)
        return;
    beginResetModel();
    m_bulk = false;
    // The spares go before the sort, which works on the whole vector and would mix old rows in.
    m_rows.erase(m_rows.end() - qsizetype(m_spare), m_rows.end());
    m_spare = 0;
    // Storage kept for a refill that found far fewer rows is given back.
    if (m_rows.capacity() > 2 * m_rows.size() + 1024)
        m_rows.shrink_to_fit();
    // Sorted within the reset, so views see only the final order.
    if (m_sorted)
        sortRows();
    endResetModel();
}

TapeList::TapeList(const QStringList &headers, QWidget *parent)
    : QTreeView(parent), m_model(new TapeListModel(headers, this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting would call the model's sort(), which is not overridden. A header
    // click is passed on as columnClicked instead, and the order changes only through setSorting.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(true);
    const int w[6] = {90, 45, 55, 75, 60, 200};
    for (int c = 0; c < 6; ++c)
        setColumnWidth(c, w[c]);
    connect(header(), &QHeaderView::sectionClicked, this, &TapeList::columnClicked);
    connect(m_model, &TapeListModel::sortingChanged, this, &TapeList::updateSortIndicator);
    // Removing the selected row selects the one that takes its place, as a list view does.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        const int sel = selectedRow();
        m_reselect = (sel >= first && sel <= last) ? first : -1;
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_reselect >= 0 && count() > 0)
            selectRow(qMin(m_reselect, count() - 1));
        else if (m_reselect >= 0)
            selectRow(-1);
        m_reselect = -1;
    });
    // Connected after setModel, so the view's own reset, which drops the selection, runs first.
    // The reset from beginBulk is passed over because inBulk() is already true. A position past
    // the end becomes the last row, and an empty list gives -1, which clears.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_model->inBulk() && m_pendingSelection >= 0) {
            const int p = m_pendingSelection;
            m_pendingSelection = -1;
            selectRow(qMin(p, count() - 1));
        }
    });
}

void TapeList::updateSortIndicator()
{
    header()->setSortIndicatorShown(m_model->sorted());
    header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

int TapeList::selectedRow() const
{
    if (m_model->inBulk())
        return m_pendingSelection;
    const QModelIndex cur = selectionModel()->currentIndex();
    // Qt keeps the current index apart from the selection; a current row that is not selected does
    // not count.
    if (!cur.isValid() || !selectionModel()->isSelected(cur.siblingAtColumn(0)))
        return -1;
    return cur.row();
}

void TapeList::selectRow(int pos)
{
    if (m_model->inBulk()) {
        m_pendingSelection = pos;
        return;
    }
    // Setting the current index runs currentChanged, which must not report this as a click.
    m_programmatic = true;
    if (pos < 0 || pos >= count()) {
        selectionModel()->clear();
    } else {
        const QModelIndex idx = m_model->index(pos, 0);
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(idx);
    }
    m_programmatic = false;
}

// Record 12 gives "12q". The position must be valid, as recordAt does not check it.
QString TapeList::keyAt(int pos) const
{
    return QString::number(recordAt(pos)) + QLatin1Char('q');
}

void TapeList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    // Keyboard moves count as clicks, as in a list view.
    if (!m_programmatic && current.isValid() && current.row() != previous.row() && hasFocus()
        && !(QApplication::mouseButtons() & Qt::LeftButton))
        emit itemClicked(current.row());
}

void TapeList::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    // The row under the pointer at release counts, not the one pressed. A right release is
    // reported over empty space too.
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && idx.isValid())
        emit itemClicked(idx.row());
    else if (event->button() == Qt::RightButton)
        emit rightReleased(event->globalPosition().toPoint());
}

void TapeList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press, so itemClicked normally comes both before and
    // after itemDoubleClicked.
    QTreeView::mouseDoubleClickEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && idx.isValid())
        emit itemDoubleClicked(idx.row());
}
