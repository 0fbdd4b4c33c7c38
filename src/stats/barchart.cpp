// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/barchart.h"

#include <QPainter>

BarChart::BarChart(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void BarChart::setRows(const QVector<StatsRow> &rows)
{
    m_rows = rows;
    updateGeometry(); // the minimum follows the longest label
    update();
}

QSize BarChart::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    // Each row gets 1.6 line heights, with room for at least four rows, and the extra line covers
    // the half-line margins above and below. With a line height of 20 and 10 rows this gives 320 +
    // 20 = 340.
    return {fm.averageCharWidth() * 60, int(fm.height() * 1.6 * qMax<qsizetype>(m_rows.size(), 4)) + fm.height()};
}

QSize BarChart::minimumSizeHint() const
{
    // Room for the longest label and count beside a short bar, so no label is cut.
    const QFontMetrics fm = fontMetrics();
    int labelWidth = 0, countWidth = fm.horizontalAdvance(QStringLiteral("0"));
    for (const StatsRow &r : m_rows) {
        labelWidth = qMax(labelWidth, fm.horizontalAdvance(r.value));
        countWidth = qMax(countWidth, fm.horizontalAdvance(locale().toString(r.tapes)));
    }
    const int margin = fm.height() / 2;
    // The four margins are the ones paintEvent leaves: before the label, before the bar, and
    // around the count. The eight characters are the short bar.
    return {qMax(fm.averageCharWidth() * 30, labelWidth + countWidth + fm.averageCharWidth() * 8 + 4 * margin),
            fm.height() * 4};
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int margin = fm.height() / 2;
    int labelWidth = 0, countWidth = fm.horizontalAdvance(QStringLiteral("0"));
    int largest = 0;
    for (const StatsRow &r : m_rows) {
        labelWidth = qMax(labelWidth, fm.horizontalAdvance(r.value));
        countWidth = qMax(countWidth, fm.horizontalAdvance(locale().toString(r.tapes)));
        largest = qMax(largest, r.tapes);
    }
    // The label gives way so that the count and an eight-character bar still fit, but it may
    // always take a third of the width. A longer text is elided below.
    labelWidth = qMin(labelWidth, qMax(width() / 3, width() - 4 * margin - countWidth - fm.averageCharWidth() * 8));
    const int n = int(m_rows.size());
    if (n == 0)
        return;
    // Rows share the height but stand at most 1.8 line heights apart, so a few rows stay together
    // at the top. With height 400, line height 20 and 4 rows, 380 / 4 = 95 is cut to 36.
    const double pitch = qMin(double(height() - 2 * margin) / n, fm.height() * 1.8);
    const int barLeft = margin + labelWidth + margin;
    const int barSpace = qMax(1, width() - barLeft - margin - countWidth - margin);
    const QColor bar = palette().color(QPalette::Highlight);
    for (int i = 0; i < n; ++i) {
        const StatsRow &r = m_rows[i];
        const int top = margin + int(i * pitch);
        const int h = qMax(2, int(pitch * 0.7));
        const QRect label(margin, top, labelWidth, h);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, fm.elidedText(r.value, Qt::ElideRight, labelWidth));
        // Lengths are in proportion to the largest count: 10 tapes of a largest 40 in 200 pixels
        // give 50. When every count is 0 there is no division, and a bar that rounds down to 0
        // pixels leaves just its number.
        const int w = largest > 0 ? int(double(barSpace) * r.tapes / largest) : 0;
        if (w > 0)
            p.fillRect(QRect(barLeft, top, w, h), bar);
        p.drawText(QRect(barLeft + w + margin / 2, top, countWidth + margin, h), Qt::AlignLeft | Qt::AlignVCenter,
                   locale().toString(r.tapes));
    }
}
