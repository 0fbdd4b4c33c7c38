// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/labelgeometry.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Room for rounding in sizes given to a hundredth of a millimetre.
constexpr double Slack = 0.005;

// Rejects NaN and infinity as well as lengths out of range. Zero passes, because margins and gaps
// may be zero; makeGrid refuses a label of zero size by itself.
bool sane(double v)
{
    return std::isfinite(v) && v >= 0 && v <= MaximumLabelLength;
}

QString mm(double v)
{
    return QString::number(v, 'g', 5);
}

// How many labels fit across a length with that margin on both sides.
int fitting(double length, double margin, double label, double gap, int maximum)
{
    // n labels have only n - 1 gaps between them, so one gap is added to the length and each label
    // then costs label + gap. With 210 mm, margins of 10, labels of 60 and gaps of 5 that is 195 /
    // 65 = 3; without the added gap it would come out as 2.
    const double n = std::floor((length - 2 * margin + gap + Slack) / (label + gap));
    // Limited while still a double, since a tiny label can give a count too large for an int.
    // Margins wider than the page give a negative count, taken as 0.
    return n < 0 ? 0 : int(std::min(n, double(maximum)));
}

// Fills g even when it returns false, so the caller must not use the grid of a failed try.
bool place(const SheetStock &stock, QSizeF label, QSizeF page, SheetGrid &g)
{
    g.paperKind = stock.paper;
    g.paper = page;
    g.label = label;
    g.left = stock.marginLeft;
    g.top = stock.marginTop;
    g.gapX = stock.gapX;
    g.gapY = stock.gapY;
    g.columns
        = stock.columns > 0 ? stock.columns : fitting(page.width(), g.left, label.width(), g.gapX, MaximumColumns);
    g.rows = stock.rows > 0 ? stock.rows : fitting(page.height(), g.top, label.height(), g.gapY, MaximumRows);
    if (g.columns < 1 || g.rows < 1)
        return false;
    // The far edge is held against the page, not against a right margin: fixed counts may run into
    // that margin but not off the paper. The 3 x 7 sheet ends at 7.2 + 3 x 63.5 + 2 x 2.5 = 202.7
    // mm of 210.
    const double right = g.left + g.columns * label.width() + (g.columns - 1) * g.gapX;
    const double bottom = g.top + g.rows * label.height() + (g.rows - 1) * g.gapY;
    return right <= page.width() + Slack && bottom <= page.height() + Slack;
}

} // namespace

// Always upright; makeGrid turns it when needed.
QSizeF paperSize(Paper paper)
{
    return paper == Paper::Letter ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
}

BoxLabelSizes BoxLabelSizes::defaults()
{
    // Outer boxes of about 133, 185 and 275 mm square, 16, 19 and 28 mm deep;
    // the strips and cards leave a little of the box showing round them. The
    // large box's card is cut to go on A4 and Letter.
    BoxLabelSizes b;
    // Each row follows the order of LabelKind: spine, front card, hub. The enum values are the
    // indexes, so reordering an enum would move the sizes to other labels.
    b.sizes[size_t(BoxSize::FiveInch)] = {QSizeF(125, 12), QSizeF(120, 120), QSizeF(30, 30)};
    b.sizes[size_t(BoxSize::SevenInch)] = {QSizeF(178, 15), QSizeF(172, 172), QSizeF(40, 40)};
    b.sizes[size_t(BoxSize::TenAndHalfInch)] = {QSizeF(260, 24), QSizeF(190, 255), QSizeF(60, 60)};
    return b;
}

QVector<SheetStock> defaultStocks()
{
    QVector<SheetStock> s;
    // The values go by position in SheetStock: name, paper, columns, rows, label width and height,
    // left and top margin, gaps across and down.
    s.append({QCoreApplication::translate("LabelGeometry", "A4 plain paper"), Paper::A4, 0, 0, 0, 0, PlainPaperMargin,
              PlainPaperMargin, 0, 0});
    s.append({QCoreApplication::translate("LabelGeometry", "Letter plain paper"), Paper::Letter, 0, 0, 0, 0,
              PlainPaperMargin, PlainPaperMargin, 0, 0});
    s.append({QCoreApplication::translate("LabelGeometry", "A4, 3 x 7 labels of 63.5 x 38.1 mm"), Paper::A4, 3, 7, 63.5,
              38.1, 7.2, 15.15, 2.5, 0});
    s.append({QCoreApplication::translate("LabelGeometry", "A4, 2 x 7 labels of 99.1 x 38.1 mm"), Paper::A4, 2, 7, 99.1,
              38.1, 4.65, 15.15, 2.5, 0});
    s.append({QCoreApplication::translate("LabelGeometry", "A4, 4 x 5 round labels of 40 mm"), Paper::A4, 4, 5, 40, 40,
              13, 32.5, 8, 8});
    // Inch sizes in millimetres. Two margins of 4.7625, three labels of 66.675 and two gaps of
    // 3.175 make the full 215.9 mm, so rounding these numbers would shift the labels on the sheet.
    s.append({QCoreApplication::translate("LabelGeometry", "Letter, 3 x 10 labels of 2 5/8 x 1 in"), Paper::Letter, 3,
              10, 66.675, 25.4, 4.7625, 12.7, 3.175, 0});
    s.append({QCoreApplication::translate("LabelGeometry", "Letter, 2 x 5 labels of 4 x 2 in"), Paper::Letter, 2, 5,
              101.6, 50.8, 3.96875, 12.7, 4.7625, 0});
    return s;
}

// On a grid of 3 columns, index 4 is column 1 of row 1. The index is not checked against
// perSheet(), and a grid without columns gives the first place instead of dividing by zero.
QRectF SheetGrid::slot(int index) const
{
    const int c = columns > 0 ? index % columns : 0;
    const int r = columns > 0 ? index / columns : 0;
    return {left + c * (label.width() + gapX), top + r * (label.height() + gapY), label.width(), label.height()};
}

GridResult makeGrid(const SheetStock &stock, QSizeF boxLabel)
{
    GridResult r;
    const QSizeF label = stock.plainPaper() ? boxLabel : QSizeF(stock.labelWidth, stock.labelHeight);
    for (double v : {label.width(), label.height(), stock.marginLeft, stock.marginTop, stock.gapX, stock.gapY}) {
        if (!sane(v)) {
            r.error
                = QCoreApplication::translate("LabelGeometry", "A size of the labels or the sheet is out of range.");
            return r;
        }
    }
    // A count of 0 passes here and means as many as fit.
    if (stock.columns < 0 || stock.rows < 0 || stock.columns > MaximumColumns || stock.rows > MaximumRows) {
        r.error = QCoreApplication::translate("LabelGeometry", "A sheet holds 1 to %1 labels across and 1 to %2 down.")
                      .arg(MaximumColumns)
                      .arg(MaximumRows);
        return r;
    }
    if (label.width() <= 0 || label.height() <= 0) {
        r.error = QCoreApplication::translate("LabelGeometry", "The label has no size.");
        return r;
    }
    const QSizeF page = paperSize(stock.paper);
    // Upright is tried first and wins whenever it works.
    if (place(stock, label, page, r.grid))
        return r;
    // Only plain paper may turn, as ready-cut labels have fixed places. The 260 mm spine does not
    // fit across A4's 210 mm, but does across 297 mm.
    if (stock.plainPaper() && place(stock, label, page.transposed(), r.grid)) {
        r.grid.landscape = true;
        return r;
    }
    // Clears what the failed tries left, so perSheet() is 0 beside the error.
    r.grid = {};
    r.error = QCoreApplication::translate(
                  "LabelGeometry", "The labels do not fit on the sheet: labels of %1 x %2 mm, paper of %3 x %4 mm.")
                  .arg(mm(label.width()), mm(label.height()), mm(page.width()), mm(page.height()));
    return r;
}

LabelPlace labelPlace(int n, int perSheet, int startSlot)
{
    if (perSheet <= 0)
        return {};
    // A start beyond the sheet becomes its last slot.
    const int start = std::clamp(startSlot, 0, perSheet - 1);
    // Added in long long so that a large n cannot overflow. With 21 labels a sheet and start 5,
    // label 16 is at 21: sheet 1, slot 0.
    const long long at = (long long)start + n;
    return {int(at / perSheet), int(at % perSheet)};
}

int sheetCount(int labels, int perSheet, int startSlot)
{
    if (labels <= 0 || perSheet <= 0)
        return 0;
    // The sheet of the last label, counted from 1. Slots skipped on the first sheet count too: 17
    // labels from slot 5 on sheets of 21 take 2 sheets.
    return labelPlace(labels - 1, perSheet, startSlot).sheet + 1;
}
