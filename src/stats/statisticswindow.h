// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tapes > Statistics...: the counts of the listed tapes as tables and bar
// charts. The window follows the list: whatever changes the list counts again.
#include "stats/collectionstats.h"

#include <QDialog>

#include <functional>

class BarChart;
class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
struct Options;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // count gives the figures of the listed tapes; list is watched for changes.
    StatisticsWindow(const Options &options, std::function<CollectionStats()> count, QAbstractItemModel *list,
                     QWidget *parent = nullptr);

    QLabel *tapesValue = nullptr, *blankValue = nullptr, *feetValue = nullptr, *timeValue = nullptr;
    QTabWidget *breakdownTabs = nullptr;
    // A tab's table and chart are made when the tab is first shown (null
    // before): each table is tens of kilobytes that most sessions never see.
    QVector<QTableWidget *> breakdownTables;
    QVector<BarChart *> breakdownCharts;
    QPushButton *copyButton = nullptr, *closeButton = nullptr;

    const CollectionStats &stats() const { return m_stats; }
    // Counts again now (the list calls for it through a queued refresh).
    void recount();
    void copyAsText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void buildBreakdown(int breakdown);
    void fillBreakdown(int breakdown);
    void scheduleRecount();

    const Options &m_options;
    std::function<CollectionStats()> m_count;
    CollectionStats m_stats;
    QTimer *m_pending = nullptr;
    bool m_stale = false; // the list changed while the window was closed
};
