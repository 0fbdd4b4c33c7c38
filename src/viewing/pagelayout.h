#pragma once
// Lays a text out on pages: words wrapped at a right limit, line feeds, tab
// stops, form-feed page breaks and a "Page n" label on every page. The preview
// and the print job share this engine; their few differing rules are options.
#include "platform/printerdevice.h"

#include <QString>

#include <functional>

struct PageLayoutRules {
    // Pen position at the top of every page, and the limits, in the device's
    // drawing coordinates.
    double Left = 0, Top = 0;
    double RightLimit = 0, BottomLimit = 0;
    // After a new line: true starts a new page when y >= BottomLimit,
    // false only when y > BottomLimit.
    bool BreakAtBottomLimit = false;
    // The text whose height is one line.
    QString LineHeightText = QStringLiteral("QWERTY ");
    // The page label ends LabelRightGap left of LabelRight and its bottom
    // touches LabelBottom.
    double LabelRight = 0, LabelRightGap = 0, LabelBottom = 0;
    // The font, set on the device before laying out.
    QString FontName;
    int FontSize = 10;
    bool FontBold = false, FontItalic = false;
};

struct PageLayoutHooks {
    // Called before each word with the 1-based position of its first character;
    // returning false stops the layout (cancelled).
    std::function<bool(int position)> beforeWord;
    // Called after a page has been started and labelled (page from 0).
    std::function<void(int page, const QString &label)> pageStarted;
};

struct PageLayoutResult {
    int Pages = 0;          // number of pages started
    bool Cancelled = false;
};

// The rules of the print preview: margins measured from the paper's edges.
PageLayoutRules PreviewLayoutRules(const PrinterDevice &device, double marginLeft, double marginTop,
                                   double marginRight, double marginBottom);
// The rules of the print job: margins of 1, 1/2, 1 and 1 inch from the
// paper's edges, in coordinates of the printable area.
PageLayoutRules PrintJobLayoutRules(const PrinterDevice &device);

PageLayoutResult LayOutPages(PrinterDevice &device, const QString &text, const PageLayoutRules &rules,
                             const PageLayoutHooks &hooks = {});
