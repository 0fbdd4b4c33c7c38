// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view of the tape list: the highlighted row (the focused one, which the
// windows call current), the other selected rows where many may be selected,
// and the clicks the windows answer.
//
// A table view drawn as a flat tree list (one focus frame over the whole row,
// left-aligned header, no grid): a tree view keeps an item for every row,
// megabytes for a long list, where a table keeps only its fixed row height.
#include "catalogue/tapelistmodel.h"
#include "catalogue/taperecord.h"

#include <QTableView>

#include <vector>

class TapeList : public QTableView {
    Q_OBJECT
public:
    explicit TapeList(const QStringList &headers, QWidget *parent = nullptr);

    TapeListModel *tapeModel() const { return m_model; }
    QHeaderView *header() const { return horizontalHeader(); }
    int count() const { return m_model->count(); }
    // Shift, Ctrl and Ctrl+A select many rows; the focused one stays the highlighted row.
    void allowManySelected();
    // Highlighted row, 0-based, or -1.
    int selectedRow() const;
    // The records of every selected row, in list order; read from the
    // selection's ranges, so a whole list selected costs nothing until asked.
    std::vector<int32_t> selectedRecords() const;
    int selectedCount() const;
    // Selects and highlights a row (-1 clears); scrolls it into view.
    void selectRow(int pos);
    int32_t recordAt(int pos) const { return m_model->recordAt(pos); }
    QString itemKeyAt(int pos) const;
    QString textAt(int pos, int column) const { return m_model->text(pos, column); }
    // The model's row filter (with what is already judged by record, as the
    // model takes it), keeping the selected tape selected where it stays shown.
    void setRowFilter(TapeListModel::RowFilter filter, std::span<const uint8_t> judged = {});
    void clearRowFilter();

signals:
    // The highlighted row (selectedRow()) is another one now, or none: sent
    // once a change of the rows has settled, never from the middle of it.
    void highlightChanged();
    void itemClicked(int pos);
    void itemDoubleClicked(int pos);
    void columnClicked(int column);
    void rightReleased(const QPoint &globalPos);
    // The set of selected rows changed.
    void selectedRowsChanged();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void updateSortIndicator();
    // Every row is as high as one line of text in a cell.
    void updateRowHeight();
    void reselectRecord(int32_t recordNumber);
    // Sends highlightChanged() when the highlighted row or its record moved.
    void noteHighlight();
    void beginRowChange() { ++m_rowChange; }
    void endRowChange();

    TapeListModel *m_model;
    int m_pendingSelection = -1;
    int m_reselect = -1;
    int m_rowChange = 0; // model changes under way
    int m_shownRow = -1; // the highlight last reported
    int32_t m_shownRecord = 0;
};

// Row changes that move the highlight as the windows want it.
void addMainListRow(TapeList &list, const TapeRecord &record, int32_t n);
void updateMainListRow(TapeList &list, const TapeRecord &record, int32_t n);
void addDeletedListRow(TapeList &list, const TapeRecord &record, int32_t n);
// 1-based position of the selected row, -1 with none.
int selectedRowIndex(const TapeList &list);
