// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where labels sit: the label sizes of the boxes, the sheet stocks they are
// printed on, the grid of labels on a sheet and the pages a run of labels
// takes. Every length is in millimetres.
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <QVector>

#include <array>

enum class LabelKind { Spine, FrontCard, ReelHub };
enum class BoxSize { FiveInch, SevenInch, TenAndHalfInch };
enum class Paper { A4, Letter };

constexpr int LabelKindCount = 3;
constexpr int BoxSizeCount = 3;

// Sizes a sheet may not exceed and counts it may not pass: a typing slip in a
// file or a box must not make a grid of millions of labels.
constexpr double MaximumLabelLength = 1000.0;
constexpr int MaximumColumns = 20, MaximumRows = 50;

QSizeF paperSize(Paper paper);

// A quarter inch: what most printers cannot print at the paper's edges.
constexpr double PlainPaperMargin = 6.35;

// The label of one kind for each box size; hub labels are round (width = height).
struct BoxLabelSizes {
    std::array<std::array<QSizeF, LabelKindCount>, BoxSizeCount> sizes;

    static BoxLabelSizes defaults();
    QSizeF size(BoxSize box, LabelKind kind) const { return sizes[size_t(box)][size_t(kind)]; }
    void setSize(BoxSize box, LabelKind kind, QSizeF s) { sizes[size_t(box)][size_t(kind)] = s; }
    bool operator==(const BoxLabelSizes &) const = default;
};

// A sheet: plain paper with as many labels as fit (counts and label size 0),
// or a sheet of ready-cut labels with its own counts, label size, margins and gaps.
struct SheetStock {
    QString name;
    Paper paper = Paper::A4;
    int columns = 0, rows = 0;              // 0: as many as fit
    double labelWidth = 0, labelHeight = 0; // 0: the box's label
    double marginLeft = PlainPaperMargin, marginTop = PlainPaperMargin;
    double gapX = 0, gapY = 0;

    bool plainPaper() const { return labelWidth <= 0 || labelHeight <= 0; }
    bool operator==(const SheetStock &) const = default;
};

QVector<SheetStock> defaultStocks();

// The labels' places on one sheet, row by row from the top left.
struct SheetGrid {
    Paper paperKind = Paper::A4;
    QSizeF paper; // as the sheet lies: turned when landscape
    bool landscape = false;
    QSizeF label;
    int columns = 0, rows = 0;
    double left = 0, top = 0, gapX = 0, gapY = 0;

    int perSheet() const { return columns * rows; }
    // Slot 0 is the top-left label.
    QRectF slot(int index) const;
};

struct GridResult {
    SheetGrid grid;
    QString error; // empty when the labels fit the sheet
    bool ok() const { return error.isEmpty(); }
};

// The grid of a stock for labels of that size (used where the stock has none).
// Plain paper is turned to landscape when the labels fit only that way.
GridResult makeGrid(const SheetStock &stock, QSizeF boxLabel);

// Where the n-th label (from 0) of a run goes when the first sheet is used
// from startSlot (0-based) on.
struct LabelPlace {
    int sheet = 0, slot = 0;
    bool operator==(const LabelPlace &) const = default;
};
LabelPlace labelPlace(int n, int perSheet, int startSlot);
int sheetCount(int labels, int perSheet, int startSlot);

constexpr double MillimetresPerInch = 25.4;
constexpr double twipsFromMm(double mm)
{
    return mm * 1440.0 / MillimetresPerInch;
}
