// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of labels laid out on sheets, and drawn: on a printer, into a PDF file
// or onto the preview's page surfaces.
#include "labels/labelfit.h"
#include "labels/labelgeometry.h"
#include "labels/labellayout.h"

#include <QFont>
#include <QImage>
#include <QVector>

#include <memory>
#include <vector>

class QPainter;
class QPicture;
class QPrinter;

// Measures as the printer does: at 1200 dots an inch, without hinting, so that
// widths scale with the size and match the printed text.
class QtTextMeasure : public TextMeasure {
public:
    QtTextMeasure();
    double width(const QString &text, const LabelFont &font) const override;
    double lineHeight(const LabelFont &font) const override;

private:
    QImage m_device;
};

QFont qtFont(const LabelFont &font);

struct LabelRun {
    LabelLayout layout;
    SheetGrid grid;
    QVector<LabelTexts> tapes;
    int startSlot = 0;     // first label used on the first sheet
    bool outlines = false; // cutting lines round each label
};

struct PlacedLabel {
    int slot = 0;
    ComposedLabel label;
};

// The labels of each sheet in order, composed for their slots.
QVector<QVector<PlacedLabel>> layOutSheets(const LabelRun &run, const TextMeasure &measure);

// Draws one sheet; the painter's device is the paper, dotsPerMm its resolution.
void paintSheet(QPainter &painter, double dotsPerMm, const LabelRun &run, const QVector<PlacedLabel> &labels);

// The sheets as pictures for the preview.
std::vector<std::unique_ptr<QPicture>> sheetPictures(const LabelRun &run, const TextMeasure &measure);

// Sets the printer to the run's paper, turned as the grid wants, coordinates
// from the paper's edge.
void preparePrinter(QPrinter &printer, const SheetGrid &grid);
// Prints every sheet; false when the printer failed.
bool printSheets(QPrinter &printer, const LabelRun &run, const TextMeasure &measure);
