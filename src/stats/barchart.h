// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Horizontal bars, one per value, longest for the largest count.
#include "stats/collectionstats.h"

#include <QWidget>

class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget *parent = nullptr);
    void setRows(const QVector<StatsRow> &rows);
    const QVector<StatsRow> &rows() const { return m_rows; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<StatsRow> m_rows;
};
