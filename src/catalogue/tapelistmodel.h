// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six-column list of tapes shown by the main window and the deleted-tapes
// window, as a model (the view is cataloguewidgets/tapelist.h).
//
// The model keeps per row only a ListedTape (record number, the decoded fixed
// fields of the record head) and the Index#, Length and Label bytes in a
// shared text store; a row's texts are made when a view asks for them. Rows are kept in display
// order; sorting reorders them in place.
//
// Positions (0-based) always count the shown rows. A row filter
// (setRowFilter) shows only the rows it accepts, applied to every row in one
// reset and again after each bulk fill; a row added or rewritten singly stays
// shown until the filter is next applied. Everything that works by position
// (count, listedTape, text, findRecord, removeAt, the view's selection, the
// viewer's stepping, the export order) works on the shown rows. Other code
// reads a row through listedTape(pos), indexBytes(pos) and labelBytes(pos).
#include "catalogue/listedtape.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <functional>
#include <span>
#include <vector>

// The texts of one row: column 0 (Index#) and the five sub-items.
struct TapeRow {
    int32_t recordNumber = 0;
    std::array<QString, 6> texts;
};

class TapeListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TapeListModel(const QStringList &headers, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Shown rows.
    int count() const { return int(m_filtered ? m_shown.size() : m_rows.size()); }
    const ListedTape &listedTape(int pos) const { return m_rows[at(pos)]; }
    QByteArrayView indexBytes(int pos) const
    {
        const ListedTape &t = m_rows[at(pos)];
        return t.indexBytes(textsOf(t));
    }
    QByteArrayView labelBytes(int pos) const
    {
        const ListedTape &t = m_rows[at(pos)];
        return t.labelBytes(textsOf(t));
    }
    int32_t recordAt(int pos) const { return m_rows[at(pos)].recordNumber; }
    QString text(int pos, int column) const;
    // All six texts of a row, made now.
    TapeRow row(int pos) const;

    // Adds a tape: at its sorted place while sorting is on, else at the end.
    // Returns its position.
    int addRow(const TapeRecord &record, int32_t recordNumber, RowForm form);
    // Rewrites the row of that record; returns its (possibly new) position or -1.
    int updateRow(const TapeRecord &record, int32_t recordNumber, RowForm form);
    void removeAt(int pos);
    // Removes every row, shown or not, whose record pick names, in one reset;
    // the rows that stay keep their order and their shown state.
    void removeRecords(const std::function<bool(int32_t recordNumber)> &pick);
    int findRecord(int32_t recordNumber) const;
    void clear();

    // A bulk fill: rows are appended without notifications and views see an
    // empty list until endBulk, which sorts (when sorting is on), applies the
    // row filter and resets the views once.
    void beginBulk();
    // Room for that many rows, so that a long fill does not grow the list step by step.
    void reserveBulk(size_t rows) { m_rows.reserve(rows); }
    void appendBulk(ListedTapeBatch &&batch);
    void appendBulk(const char *head, int32_t recordNumber, RowForm form);
    void endBulk();
    bool inBulk() const { return m_bulk; }

    // Sorting state: column 0-5, direction, and the sorted switch. Index# and
    // Label sort in natural order, Reel, Length, Speed and Time by value with
    // "---" last either way; equal rows keep their order.
    void setSorting(int column, Qt::SortOrder order, bool on);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool sorted() const { return m_sorted; }

    // The sort wanted after the fills from now on, until cleared: a fill that
    // asks (fillListFromStore) turns it on before it fills, its batches then
    // come with their rows' order for it (sortBatch), and the sort at
    // endBulk merges them instead of sorting every row.
    void expectSorting(int column, Qt::SortOrder order);
    void clearExpectedSorting();
    bool expectsSorting(int &column, Qt::SortOrder &order) const
    {
        column = m_expectColumn;
        order = m_expectOrder;
        return m_expectColumn >= 0;
    }
    // Puts into batch.order its tapes' order as this list sorts them by
    // column (Index# and Label only; else and when memory runs out the order
    // stays empty). Touches no list: for any thread.
    static void sortBatch(ListedTapeBatch &batch, int column, Qt::SortOrder order);

    using RowFilter = std::function<bool(const ListedTape &tape, QByteArrayView index, QByteArrayView label)>;
    // judged holds, by record number, what is already known of a row: 1
    // hidden, 2 shown; 0 (or a record past its end) leaves the row to the
    // filter. It is read only during this call: a later refill asks the filter.
    void setRowFilter(RowFilter filter, std::span<const uint8_t> judged = {});
    void clearRowFilter();
    bool filtered() const { return m_filtered; }
    // Rows held, shown or not.
    int allCount() const { return int(m_rows.size()); }
    // Where the rows' texts are (ListedTape::textAt).
    const TextStore &texts() const { return m_texts; }
    // Rows from .. from + count - 1 held, shown or not, in list order.
    void forEachRow(
        size_t from, size_t count,
        const std::function<void(const ListedTape &tape, QByteArrayView index, QByteArrayView label)> &visit) const;

signals:
    void sortingChanged();

private:
    // Puts a row where the order wants it, as one inserted shown row.
    int placeRow(const ListedTape &tape);
    // Takes out the row shown at pos, which sits at place in m_rows.
    void takeRow(int pos, size_t place);
    size_t at(int pos) const { return m_filtered ? m_shown[size_t(pos)] : size_t(pos); }
    const char *textsOf(const ListedTape &t) const { return m_texts.at(t.textAt); }
    QByteArrayView sortText(const ListedTape &t) const
    {
        return m_sortColumn == 0 ? t.indexBytes(textsOf(t)) : t.labelBytes(textsOf(t));
    }
    uint32_t keepTexts(const ListedTape &t, const char *texts);
    ListedTape makeTape(const TapeRecord &record, int32_t recordNumber, RowForm form);
    int compareRows(const ListedTape &a, const ListedTape &b) const;
    void sortRows();
    // Needs no memory of its own: for when none is to be had.
    void sortRowsInPlace();
    void makeShown();
    // Text sorts merge sorted runs of rows: a bulk fill's batches that came
    // sorted, else chunks sorted in place first.
    struct SortRun {
        size_t begin, end;
    };
    static constexpr size_t TextSortChunkRows = size_t(1) << 16;
    void sortChunksByText(const std::vector<SortRun> &chunks);
    std::vector<uint32_t> mergeRuns(const std::vector<SortRun> &runs) const;
    // Rows from start on appended by a bulk fill, sorted or not.
    void noteRun(size_t start, bool sorted);
    void loseRuns();
    void applyFilter(std::span<const uint8_t> judged = {});
    void compactTexts();
    int insertSorted(const ListedTape &tape);

    QStringList m_headers;
    std::vector<ListedTape> m_rows;
    TextStore m_texts;
    size_t m_textsInUse = 0; // bytes of m_texts that rows still point at
    // With a filter on: each row's shown flag and the shown rows' places.
    std::vector<uint8_t> m_visible;
    std::vector<uint32_t> m_shown;
    RowFilter m_filter;
    bool m_filtered = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_sorted = false;
    bool m_bulk = false;
    int m_expectColumn = -1;
    Qt::SortOrder m_expectOrder = Qt::AscendingOrder;
    // While a bulk fill's rows are all in runs: where each ends (noteRun).
    std::vector<uint32_t> m_runEnds;
    bool m_runsLost = false;
};
