// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguewidgets/tapelist.h"

#include "catalogue/listrows.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Cells as a tree view's row draws them: the focus frame is the row's, not
// the cell's, and each cell knows where it sits in the row.
class RowCellDelegate : public QStyledItemDelegate {
public:
    RowCellDelegate(QHeaderView *header, QObject *parent) : QStyledItemDelegate(parent), m_header(header) { }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills in the whole option, so the focus flag and the position can only be
        // changed after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
        // The position follows the order on screen, not the column number, because the user can
        // drag columns: a column dragged to the right end becomes End.
        const int visual = m_header->visualIndex(index.column()), last = m_header->count() - 1;
        if (last == 0)
            option->viewItemPosition = QStyleOptionViewItem::OnlyOne;
        else if (visual == 0)
            option->viewItemPosition = QStyleOptionViewItem::Beginning;
        else if (visual == last)
            option->viewItemPosition = QStyleOptionViewItem::End;
        else
            option->viewItemPosition = QStyleOptionViewItem::Middle;
    }

private:
    QHeaderView *m_header;
};

} // namespace

// Each model change is bracketed: beginRowChange() when it is about to happen, endRowChange() when
// it is done. While a bracket is open noteHighlight() stays silent, so a change that moves the
// selection several times gives at most one highlightChanged, judged on the final state. The order
// of the connections below matters, since Qt calls slots in the order they were connected.
TapeList::TapeList(const QStringList &headers, QWidget *parent)
    : QTableView(parent),
      m_model(new TapeListModel(headers, this))
{
    // These run ahead of the selection model's own handlers (connected in
    // setModel()), which move the selection in the middle of a change; the
    // handlers of the finished change run after them.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, &TapeList::beginRowChange);
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, &TapeList::beginRowChange);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &TapeList::beginRowChange);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        beginRowChange();
        // Read now, while the row still exists; after the removal the selection has already moved.
        const int sel = selectedRow();
        // The first removed row is where the next surviving row will land: with row 4 selected and
        // rows 3 to 5 removed, row 3 is selected afterwards. -1 means the selected row is not
        // among those removed.
        m_reselect = (sel >= first && sel <= last) ? first : -1;
    });
    // This also creates the selection model, so the connections to selectionModel() further down
    // must come after it.
    setModel(m_model);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TapeList::endRowChange);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        // Closed first, so that the test below finds zero unless a caller such as setRowFilter()
        // still holds a change open and will place the selection itself.
        endRowChange();
        // A sort moves the current row: it stays in sight.
        if (const int r = selectedRow(); r >= 0 && m_rowChange == 0)
            scrollTo(m_model->index(r, 0));
    });
    // Removing the selected row selects the one that takes its place, as a list view does.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        // If the end of the list was removed, the new last row is taken: removing row 9 of ten
        // leaves nine rows, and qMin(9, 8) selects row 8. An emptied list has its selection
        // cleared instead.
        if (m_reselect >= 0 && count() > 0)
            selectRow(qMin(m_reselect, count() - 1));
        else if (m_reselect >= 0)
            selectRow(-1);
        m_reselect = -1;
        // Closed only after the new selection is made, so the highlight is reported once, with the
        // row that finally holds it.
        endRowChange();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A row chosen while the model was in bulk is selected here, at the first reset after the
        // bulk has ended. Resets during the bulk leave it waiting.
        if (!m_model->inBulk() && m_pendingSelection >= 0) {
            const int p = m_pendingSelection;
            m_pendingSelection = -1;
            // An empty list makes this -1, which selectRow() treats as no selection.
            selectRow(qMin(p, count() - 1));
        }
        endRowChange();
    });

    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Keeps the style's minimum section size from holding the rows taller than updateRowHeight()
    // asks for.
    verticalHeader()->setMinimumSectionSize(1);
    updateRowHeight();
    setItemDelegate(new RowCellDelegate(header(), this));
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setHighlightSections(false);
    header()->setSectionsMovable(true);
    header()->setFirstSectionMovable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does no sorting of its own: a header click goes to columnClicked, and the arrow is
    // set from the model's state in updateSortIndicator().
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(true);
    const int w[6] = {90, 45, 55, 75, 60, 200};
    for (int c = 0; c < 6; ++c)
        setColumnWidth(c, w[c]);
    connect(header(), &QHeaderView::sectionClicked, this, &TapeList::columnClicked);
    connect(m_model, &TapeListModel::sortingChanged, this, &TapeList::updateSortIndicator);
    // Clicks, keys and the program's own selections all move the highlight.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TapeList::noteHighlight);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TapeList::selectedRowsChanged);
    // selectedRow() depends on the current index as well as the selection, and either can change
    // alone. When both signals arrive for one move, noteHighlight() drops the repeat.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TapeList::noteHighlight);
}

// Closes one bracket and reports the highlight if it was the last one open. The test keeps an
// unmatched call from taking the count below zero.
void TapeList::endRowChange()
{
    if (m_rowChange > 0)
        --m_rowChange;
    noteHighlight();
}

void TapeList::noteHighlight()
{
    if (m_rowChange > 0)
        return;
    const int pos = selectedRow();
    // 0 stands for no record, here and in reselectRecord().
    const int32_t record = pos >= 0 && pos < count() ? recordAt(pos) : 0;
    // Row and record are both compared. When row 3 is removed and its successor moves up, the row
    // is still 3 but the record differs, and that counts as a change; so does the same record on
    // another row after a sort.
    if (pos == m_shownRow && record == m_shownRecord)
        return;
    // Stored before the signal, so a handler that changes the selection again is compared with the
    // new state.
    m_shownRow = pos;
    m_shownRecord = record;
    emit highlightChanged();
}

void TapeList::updateSortIndicator()
{
    header()->setSortIndicatorShown(m_model->sorted());
    header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

int TapeList::selectedRow() const
{
    // During a bulk change the answer is the row that selectRow() has put aside, not what the view
    // shows.
    if (m_model->inBulk())
        return m_pendingSelection;
    const QModelIndex cur = selectionModel()->currentIndex();
    // The current row need not be selected: with many rows allowed, a Ctrl click can deselect it
    // and leave it current. That counts as no selected row.
    if (!cur.isValid() || !selectionModel()->isSelected(cur.siblingAtColumn(0)))
        return -1;
    return cur.row();
}

void TapeList::selectRow(int pos)
{
    if (m_model->inBulk()) {
        // Only the last request of a bulk change survives; the modelReset handler carries it out.
        m_pendingSelection = pos;
        return;
    }
    // Moving the current index can fire both currentChanged and selectionChanged; inside the
    // bracket they end in a single report.
    beginRowChange();
    if (pos < 0 || pos >= count()) {
        // Clears the current index too, along with the selection.
        selectionModel()->clear();
    } else {
        const QModelIndex idx = m_model->index(pos, 0);
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(idx);
    }
    endRowChange();
}

// From then on selectedRow() still gives just the current row, while selectedRecords() and
// selectedCount() cover the whole selection.
void TapeList::allowManySelected()
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

std::vector<int32_t> TapeList::selectedRecords() const
{
    std::vector<int32_t> out;
    if (m_model->inBulk())
        return out;
    QItemSelection ranges = selectionModel()->selection();
    // Sorting by top row puts the result in list order and lets a single marker, next, skip rows
    // already taken.
    std::sort(ranges.begin(), ranges.end(),
              [](const QItemSelectionRange &a, const QItemSelectionRange &b) { return a.top() < b.top(); });
    int next = 0; // ranges of several columns may overlap
    for (const QItemSelectionRange &r : ranges) {
        // Ranges 2 to 5 and 4 to 7 give rows 2 to 5, then only 6 and 7.
        for (int row = qMax(r.top(), next); row <= r.bottom() && row < count(); ++row)
            out.push_back(recordAt(row));
        // qMax keeps the marker from moving back when a short range lies inside a longer one.
        next = qMax(next, r.bottom() + 1);
    }
    return out;
}

// Walks the ranges as selectedRecords() does, but adds up their lengths instead of collecting
// records. Ranges 2 to 5 and 4 to 7 count 4 + 2 = 6.
int TapeList::selectedCount() const
{
    if (m_model->inBulk())
        return 0;
    QItemSelection ranges = selectionModel()->selection();
    std::sort(ranges.begin(), ranges.end(),
              [](const QItemSelectionRange &a, const QItemSelectionRange &b) { return a.top() < b.top(); });
    int n = 0, next = 0;
    for (const QItemSelectionRange &r : ranges) {
        const int from = qMax(r.top(), next), to = qMin(r.bottom(), count() - 1);
        // A range wholly covered by earlier ones has from above to and adds nothing.
        if (to >= from)
            n += to - from + 1;
        next = qMax(next, r.bottom() + 1);
    }
    return n;
}

bool TapeList::event(QEvent *event)
{
    // With the list focused, Ctrl+A selects every row (the menu's key is Add elsewhere).
    if (event->type() == QEvent::ShortcutOverride && selectionMode() == QAbstractItemView::ExtendedSelection
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
        // Accepting the override makes Qt deliver the keys to the list as a normal key press
        // instead of firing the menu's shortcut; the base class then selects all rows.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void TapeList::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // The row height is measured from font and style, and the fixed sections do not follow either
    // by themselves.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateRowHeight();
}

void TapeList::updateRowHeight()
{
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    // Without this flag the style would leave the text out of the measured size.
    opt.features |= QStyleOptionViewItem::HasDisplay;
    opt.text = QStringLiteral("0");
    const int h = style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), this).height();
    verticalHeader()->setDefaultSectionSize(qMax(1, h));
}

void TapeList::paintEvent(QPaintEvent *event)
{
    // The cells are drawn first, without focus frames because RowCellDelegate removes the flag;
    // one frame around the whole row then goes on top.
    QTableView::paintEvent(event);
    const QModelIndex cur = currentIndex();
    if (!hasFocus() || !cur.isValid())
        return;
    const int y = rowViewportPosition(cur.row()), h = rowHeight(cur.row());
    if (y + h < 0 || y > viewport()->height())
        return;
    QStyleOptionViewItem view;
    initViewItemOption(&view);
    QStyleOptionFocusRect o;
    // Copies only the common part (palette, direction, state and so on), as the two option types
    // share no more than that base.
    o.QStyleOption::operator=(view);
    // Some styles draw the focus frame only when the keyboard flag is set.
    o.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    const QPalette::ColorGroup cg = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    const bool selected = selectionModel()->isSelected(cur.siblingAtColumn(0));
    o.backgroundColor = palette().color(cg, selected ? QPalette::Highlight : QPalette::Window);
    // The row starts left of the viewport when scrolled: with the six starting widths (525 in all)
    // and an offset of 30, it runs from x = -30 for 525 pixels.
    const QRect row(-header()->offset(), y, header()->length(), h);
    // Mirrors the rectangle in right-to-left layouts.
    o.rect = style()->visualRect(layoutDirection(), viewport()->rect(), row);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &painter, this);
}

QModelIndex TapeList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cur = currentIndex();
    // Home and End keep the current column.
    const int column = cur.isValid() ? cur.column() : 0;
    switch (cursorAction) {
    // Whole rows are selected: Left and Right scroll, Home and End go to
    // the first and last row, as in a list.
    case MoveLeft:
    case MoveRight:
        horizontalScrollBar()->triggerAction(cursorAction == MoveLeft ? QAbstractSlider::SliderSingleStepSub
                                                                      : QAbstractSlider::SliderSingleStepAdd);
        // Returning the current index leaves the selection where it is; only the view scrolls.
        return cur;
    case MoveHome: return count() > 0 ? m_model->index(0, column) : cur;
    case MoveEnd: return count() > 0 ? m_model->index(count() - 1, column) : cur;
    default: return QTableView::moveCursor(cursorAction, modifiers);
    }
}

QString TapeList::itemKeyAt(int pos) const
{
    return listItemKey(recordAt(pos));
}

void TapeList::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first, so its handling of the release is done before the signals go out.
    QTableView::mouseReleaseEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    // Shift and Ctrl clicks only change which rows are selected.
    const bool extends = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (event->button() == Qt::LeftButton && idx.isValid() && !extends)
        emit itemClicked(idx.row());
    else if (event->button() == Qt::RightButton)
        emit rightReleased(event->globalPosition().toPoint());
}

void TapeList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && idx.isValid())
        emit itemDoubleClicked(idx.row());
}

void TapeList::reselectRecord(int32_t recordNumber)
{
    // A record that is not found, for instance one hidden by the filter, leaves the selection
    // untouched.
    const int pos = recordNumber != 0 ? m_model->findRecord(recordNumber) : -1;
    if (pos >= 0)
        selectRow(pos);
}

void TapeList::setRowFilter(TapeListModel::RowFilter filter, std::span<const uint8_t> judged)
{
    // Remembered by record number before the filter is set, since the same tape may sit on another
    // row afterwards.
    const int sel = selectedRow();
    const int32_t record = sel >= 0 && sel < count() ? recordAt(sel) : 0;
    // One report of the highlight, once the tape is selected again (or is hidden).
    beginRowChange();
    m_model->setRowFilter(std::move(filter), judged);
    reselectRecord(record);
    endRowChange();
    // Laid out now, not at the next turn of the event loop: a repaint asked
    // for by the reset may come first there, and the layout asks for another.
    executeDelayedItemsLayout();
}

void TapeList::clearRowFilter()
{
    // An empty filter takes the same path, so the selected tape is selected again here too.
    setRowFilter({});
}

void addMainListRow(TapeList &list, const TapeRecord &record, int32_t n)
{
    // The model decides where the row goes, so the position it returns is selected rather than the
    // last row.
    const int pos = list.tapeModel()->addRow(record, n, RowForm::Added);
    list.selectRow(pos);
}

void updateMainListRow(TapeList &list, const TapeRecord &record, int32_t n)
{
    // Read before the update, which may move the row. Only if this tape was the selected one does
    // the selection follow it; updating another tape leaves the user's choice alone.
    const int selected = list.selectedRow();
    const bool wasSelected = selected >= 0 && list.recordAt(selected) == n;
    const int pos = list.tapeModel()->updateRow(record, n, RowForm::Updated);
    if (pos >= 0 && wasSelected)
        list.selectRow(pos);
}

void addDeletedListRow(TapeList &list, const TapeRecord &record, int32_t n)
{
    // Differs from addMainListRow() only in the row form passed to the model.
    const int pos = list.tapeModel()->addRow(record, n, RowForm::Updated);
    list.selectRow(pos);
}

int selectedRowIndex(const TapeList &list)
{
    const int r = list.selectedRow();
    // Counts from one: the first row gives 1 and no selection gives -1, so 0 is never returned.
    return r < 0 ? -1 : r + 1;
}
