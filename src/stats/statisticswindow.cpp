// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/statisticswindow.h"

#include "platformwidgets/controls.h"
#include "stats/barchart.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

// The options are kept by reference and must outlive the window. The timer has to exist before the
// first recount(), which stops it, and the widgets before that too, because recount() writes into
// them.
StatisticsWindow::StatisticsWindow(const Options &options, std::function<CollectionStats()> count,
                                   QAbstractItemModel *list, QWidget *parent)
    : QDialog(parent),
      m_options(options),
      m_count(std::move(count))
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("Statistics"));
    buildUi();
    m_pending = new QTimer(this);
    m_pending->setSingleShot(true);
    // With an interval of 0 the timer fires once control is back in the event loop. Starting it
    // again while it waits only restarts it, so 500 rowsInserted signals in one go end in a single
    // count.
    m_pending->setInterval(0);
    connect(m_pending, &QTimer::timeout, this, &StatisticsWindow::recount);
    // Without a list the window still counts, but only once here and whenever recount() is called.
    if (list) {
        connect(list, &QAbstractItemModel::modelReset, this, &StatisticsWindow::scheduleRecount);
        connect(list, &QAbstractItemModel::rowsInserted, this, &StatisticsWindow::scheduleRecount);
        connect(list, &QAbstractItemModel::rowsRemoved, this, &StatisticsWindow::scheduleRecount);
        connect(list, &QAbstractItemModel::dataChanged, this, &StatisticsWindow::scheduleRecount);
        connect(list, &QAbstractItemModel::layoutChanged, this, &StatisticsWindow::scheduleRecount);
    }
    recount();
}

// Every breakdown gets its tab, but only the current one gets its table and chart. They are still
// empty at the end of this; the constructor's recount() fills them.
void StatisticsWindow::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *summary = new QFormLayout;
    const auto value = [this, summary](const char *name, const QString &caption) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        summary->addRow(caption, l);
        return l;
    };
    tapesValue = value("tapesValue", tr("Tapes:"));
    blankValue = value("blankValue", tr("Blank tapes:"));
    feetValue = value("feetValue", tr("Total length:"));
    timeValue = value("timeValue", tr("Total running time:"));
    layout->addLayout(summary);

    breakdownTabs = new QTabWidget(this);
    // Every tab in sight: the window is as wide as the captions need, in any language.
    breakdownTabs->setUsesScrollButtons(false);
    breakdownTabs->setObjectName(QStringLiteral("breakdownTabs"));
    breakdownTabs->setAccessibleName(tr("Breakdowns"));
    for (int b = 0; b < StatsBreakdownCount; ++b) {
        auto *page = new QWidget(breakdownTabs);
        // The layout installs itself on the page, where buildBreakdown() picks it up again.
        new QHBoxLayout(page);
        breakdownTabs->addTab(page, breakdownTitle(StatsBreakdown(b)));
        // The null entries make both vectors as long as the tab row, so a tab's index is valid in
        // them before its widgets exist.
        breakdownTables.append(nullptr);
        breakdownCharts.append(nullptr);
    }
    buildBreakdown(breakdownTabs->currentIndex());
    // Connected only after the loop: adding the first page already makes it current, at a time
    // when breakdownTables has no entry for it.
    connect(breakdownTabs, &QTabWidget::currentChanged, this, [this](int b) {
        if (b < 0 || breakdownTables[b])
            return;
        // A new tab is filled from the figures last counted; opening it does not count the tapes
        // again.
        buildBreakdown(b);
        fillBreakdown(b);
    });
    layout->addWidget(breakdownTabs, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    copyButton = namedButton(this, QStringLiteral("copyButton"), tr("&Copy as Text"), buttons);
    closeButton = namedButton(this, QStringLiteral("closeButton"), tr("Close"), buttons);
    closeButton->setDefault(true);
    layout->addLayout(buttons);
    connect(copyButton, &QPushButton::clicked, this, &StatisticsWindow::copyAsText);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    const QFontMetrics fm = fontMetrics();
    resize(fm.averageCharWidth() * 110, fm.height() * 30);
}

// Makes the widgets of tab b without any rows, and must run once per tab: a second call would add
// another table and chart to the same page. Filling them is left to fillBreakdown().
void StatisticsWindow::buildBreakdown(int b)
{
    QWidget *page = breakdownTabs->widget(b);
    auto *table = new QTableWidget(0, 3, page);
    table->setObjectName(QStringLiteral("breakdownTables_") + QString::number(b));
    table->setAccessibleName(tr("Tapes by %1").arg(breakdownTitle(StatsBreakdown(b))));
    table->setHorizontalHeaderLabels({breakdownTitle(StatsBreakdown(b)), tr("Tapes"), tr("Share")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    auto *chart = new BarChart(page);
    chart->setObjectName(QStringLiteral("breakdownCharts_") + QString::number(b));
    chart->setAccessibleName(tr("Bar chart of tapes by %1").arg(breakdownTitle(StatsBreakdown(b))));
    // The cast holds because buildUi() gives every page a QHBoxLayout.
    auto *row = static_cast<QHBoxLayout *>(page->layout());
    row->addWidget(table, 2);
    row->addWidget(chart, 3);
    // On a page already in sight the layout would show them only after the next events.
    if (page->isVisible()) {
        table->show();
        chart->show();
    }
    breakdownTables[b] = table;
    breakdownCharts[b] = chart;
    // Made after the buttons, the new ones would come after them in the Tab order.
    if (copyButton) {
        // The first tab is built while copyButton is still null and needs no such step, as its
        // widgets come before the buttons anyway.
        setTabOrder(table, copyButton);
        setTabOrder(copyButton, closeButton);
    }
}

// Signals come here rather than to recount(), so that a burst of changes costs one count and a
// hidden window none.
void StatisticsWindow::scheduleRecount()
{
    // A closed window counts nothing: it counts again when it is next shown.
    if (isVisible())
        m_pending->start();
    else
        m_stale = true;
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    // Done before the base class handles the event, so the window does not come up with the old
    // figures. recount() clears the mark.
    if (m_stale)
        recount();
    QDialog::showEvent(event);
}

void StatisticsWindow::recount()
{
    // A recount still waiting is covered by this one, so it is dropped.
    m_pending->stop();
    m_stale = false;
    // Calling an empty std::function would throw; without one all figures are zero.
    m_stats = m_count ? m_count() : CollectionStats();
    // One repaint after the refill, not one per cell.
    setUpdatesEnabled(false);
    const QLocale locale;
    tapesValue->setText(locale.toString(m_stats.tapes()));
    blankValue->setText(locale.toString(m_stats.blankTapes()));
    feetValue->setText(tr("%1 ft").arg(locale.toString(qint64(std::llround(m_stats.totalFeet())))));
    timeValue->setText(hoursMinutesText(m_stats.totalMinutes()));
    // Tabs not opened yet have no table and are skipped. They take their rows from m_stats when
    // they are first shown.
    for (int b = 0; b < StatsBreakdownCount; ++b)
        if (breakdownTables[b])
            fillBreakdown(b);
    setUpdatesEnabled(true);
}

// Needs the table and chart of tab b to exist already. Both get the same rows, so they agree in
// order and in counts.
void StatisticsWindow::fillBreakdown(int b)
{
    const QLocale locale;
    const QVector<StatsRow> rows = m_stats.rows(StatsBreakdown(b), m_options);
    QTableWidget *table = breakdownTables[b];
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const StatsRow &r = rows[i];
        // The share is of all tapes, not of the sum of the rows. As a tape counts under each of
        // its sources, those shares can pass 100% together: of 10 tapes, 6 with one source and 7
        // with another give 60.0% and 70.0%. With no tapes the share is 0, not a division by zero.
        const double share = m_stats.tapes() > 0 ? 100.0 * r.tapes / m_stats.tapes() : 0.0;
        auto *count = new QTableWidgetItem(locale.toString(r.tapes));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *percent = new QTableWidgetItem(locale.toString(share, 'f', 1) + QLatin1Char('%'));
        percent->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table owns its items: setItem deletes the one it replaces, and setRowCount above
        // deletes those of the rows it cuts off.
        table->setItem(i, 0, new QTableWidgetItem(r.value));
        table->setItem(i, 1, count);
        table->setItem(i, 2, percent);
    }
    breakdownCharts[b]->setRows(rows);
}

void StatisticsWindow::copyAsText()
{
    // The text is made from m_stats and not from the tables, so it also holds the breakdowns whose
    // tabs were never opened.
    QGuiApplication::clipboard()->setText(statsText(m_stats, m_options, QLocale()));
}
