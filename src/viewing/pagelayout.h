// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lays a text out on pages: words wrapped at a right limit, line feeds, tab
// stops, form-feed page breaks and a "Page n" label on every page. The preview
// and the print job share this engine; their few differing rules are options.
#include "platformwidgets/printerdevice.h"

#include <QString>

#include <functional>

// The font of a printed or previewed text.
struct PrintFont {
    QString name;
    int size = 10;
    bool bold = false;
    bool italic = false;
};

struct PageLayoutRules {
    // Pen position at the top of every page, and the limits, in the device's
    // drawing coordinates.
    double left = 0, top = 0;
    double rightLimit = 0, bottomLimit = 0;
    // After a new line: true starts a new page when y >= bottomLimit,
    // false only when y > bottomLimit.
    bool breakAtBottomLimit = false;
    // The text whose height is one line.
    QString lineHeightText = QStringLiteral("QWERTY ");
    // The page label ends labelRightGap left of labelRight and its bottom
    // touches labelBottom.
    double labelRight = 0, labelRightGap = 0, labelBottom = 0;
    // The font, set on the device before laying out.
    PrintFont font;
};

struct PageLayoutHooks {
    // Called before each word with the 1-based position of its first character;
    // returning false stops the layout (cancelled).
    std::function<bool(int position)> beforeWord;
    // Called after a page has been started and labelled (page from 0).
    std::function<void(int page, const QString &label)> pageStarted;
};

struct PageLayoutResult {
    int pages = 0; // number of pages started
    bool cancelled = false;
};

// The rules of the print preview: margins measured from the paper's edges.
PageLayoutRules previewLayoutRules(const PrinterDevice &device, double marginLeft, double marginTop, double marginRight,
                                   double marginBottom);
// The rules of the print job: margins of 1, 1/2, 1 and 1 inch from the
// paper's edges, in coordinates of the printable area.
PageLayoutRules printJobLayoutRules(const PrinterDevice &device);

PageLayoutResult layOutPages(PrinterDevice &device, const QString &text, const PageLayoutRules &rules,
                             const PageLayoutHooks &hooks = {});
