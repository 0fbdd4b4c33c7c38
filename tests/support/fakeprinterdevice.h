// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platformwidgets/printerdevice.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

// A printer with exact fixed metrics for tests: every character is charWidth
// wide (a space too), every line lineHeight high, whatever the font.
class FakePrinterDevice : public PrinterDevice {
public:
    struct Drawn {
        int page;
        double x, y;
        QString text;
    };

    double charWidth = 100;
    double lineHeight = 200;
    QSizeF paper{12240, 15840};     // Letter
    QPointF offset{360, 360};       // unprintable left and top
    QSizeF printable{11520, 15120}; // paper less 360 on every side

    QVector<Drawn> drawn;
    int page = 0;
    bool finished = false, aborted = false;
    QString fontName;
    int fontSize = 0;
    bool fontBold = false, fontItalic = false;

    void setFont(const QString &name, int pointSize, bool bold, bool italic) override;
    double textWidth(const QString &text) override { return charWidth * double(text.size()); }
    double textHeight(const QString &) override { return lineHeight; }
    void drawText(double x, double y, const QString &text) override { drawn.append({page, x, y, text}); }
    void newPage() override { ++page; }
    QSizeF printableSize() const override { return printable; }
    QPointF printableOffset() const override { return offset; }
    QSizeF paperSize() const override { return paper; }
    bool finish() override
    {
        finished = true;
        return true;
    }
    void abort() override { aborted = true; }

    // Texts drawn on one page, in drawing order.
    QVector<Drawn> onPage(int p) const;
};
