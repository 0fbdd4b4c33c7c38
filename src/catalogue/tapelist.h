#pragma once
// The six-column list of tapes shown by the main window and the deleted-tapes
// window. Rows are kept in display order; sorting reorders them in place.
#include <QAbstractTableModel>
#include <QStringList>
#include <QTreeView>

#include <array>
#include <vector>

struct TapeRow {
    int32_t recordNumber = 0;
    std::array<QString, 6> texts; // row text (column 0) and the five sub-items
};

class TapeListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TapeListModel(const QStringList &headers, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int count() const { return int(m_rows.size() - m_spare); }
    const TapeRow &row(int pos) const { return m_rows[size_t(pos)]; }
    // Adds a row: at its sorted place while sorting is on, else at the end.
    // Returns its position (0-based).
    int addRow(TapeRow row);
    // While a bulk fill runs: appends a row for the caller to write. After
    // clear(true) it is one of the rows replaced, whose texts' storage the
    // caller may overwrite instead of allocating anew.
    TapeRow &addBulkRow();
    // Rewrites the row of that record; returns its (possibly new) position or -1.
    int updateRow(const TapeRow &row);
    void removeAt(int pos);
    int findRecord(int32_t recordNumber) const;
    // keepStorage: a refill follows, which then reuses the list's storage
    // instead of growing it anew; in a bulk fill the cleared rows are kept as
    // spares for addBulkRow (endBulk gives back what the fill leaves unused).
    void clear(bool keepStorage = false);

    // Sorting state: column 0-5, direction, and the sorted switch.
    void setSorting(int column, Qt::SortOrder order, bool on);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool sorted() const { return m_sorted; }

    // While a bulk fill runs, rows are appended without per-row notifications.
    void beginBulk();
    void endBulk();
    bool inBulk() const { return m_bulk; }

    // Case-insensitive text order used for sorting.
    static int compareText(const QString &a, const QString &b);

signals:
    void sortingChanged();

private:
    void sortRows();
    int sortedInsertPos(const TapeRow &row) const;
    bool rowLess(const TapeRow &a, const TapeRow &b) const;

    QStringList m_headers;
    std::vector<TapeRow> m_rows;
    size_t m_spare = 0; // rows at the end of m_rows kept for reuse, in a bulk fill only
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_sorted = false;
    bool m_bulk = false;
};

class TapeList : public QTreeView {
    Q_OBJECT
public:
    explicit TapeList(const QStringList &headers, QWidget *parent = nullptr);

    TapeListModel *tapeModel() const { return m_model; }
    int count() const { return m_model->count(); }
    // Selected row, 0-based, or -1.
    int selectedRow() const;
    // Selects a row without it counting as the user's click (-1 clears).
    void selectRow(int pos);
    int32_t recordAt(int pos) const { return m_model->row(pos).recordNumber; }
    QString keyAt(int pos) const;
    QString textAt(int pos, int column) const { return m_model->row(pos).texts[size_t(column)]; }

signals:
    void itemClicked(int pos);
    void itemDoubleClicked(int pos);
    void columnClicked(int column);
    void rightReleased(const QPoint &globalPos);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void updateSortIndicator();

    TapeListModel *m_model;
    bool m_programmatic = false;
    int m_pendingSelection = -1;
    int m_reselect = -1;
};
