// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer as the page layout sees it: fonts, text metrics, drawing at a
// position and page control, every length in twips (1440 to the inch).
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <memory>

class QPrinter;
class QPainter;

struct UnprintableMargins {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    virtual void setFont(const QString &name, int pointSize, bool bold, bool italic) = 0;
    // Width and height of a one-line text in the current font.
    virtual double textWidth(const QString &text) = 0;
    virtual double textHeight(const QString &text) = 0;
    // (x, y) is the top-left corner of the text, in the device's drawing coordinates.
    virtual void drawText(double x, double y, const QString &text) = 0;
    virtual void newPage() = 0;

    // Drawing area, where it begins on the paper, and the paper itself.
    virtual QSizeF printableSize() const = 0;
    virtual QPointF printableOffset() const = 0;
    virtual QSizeF paperSize() const = 0;

    // Sends the document to the printer; false when the device failed.
    virtual bool finish() { return true; }
    // Discards the document so nothing of it is printed.
    virtual void abort() { }
};

// The unprintable strips around the printable area, rounded to whole twips
// (a half to the even neighbour).
UnprintableMargins unprintableMargins(const PrinterDevice &device);
UnprintableMargins unprintableMargins(const QPrinter &printer);
void unprintableMargins(const QPrinter &printer, float &left, float &right, float &top, float &bottom);

// A real printer (or PDF file) behind QPrinter. Measuring needs no document;
// the document starts with the first drawing.
class QtPrinterDevice : public PrinterDevice {
public:
    explicit QtPrinterDevice(std::unique_ptr<QPrinter> printer);
    ~QtPrinterDevice() override;

    void setFont(const QString &name, int pointSize, bool bold, bool italic) override;
    double textWidth(const QString &text) override;
    double textHeight(const QString &text) override;
    void drawText(double x, double y, const QString &text) override;
    void newPage() override;
    QSizeF printableSize() const override;
    QPointF printableOffset() const override;
    QSizeF paperSize() const override;
    bool finish() override;
    void abort() override;

    QPrinter &printer() { return *m_printer; }
    // False when the document could not be started (printer or file not available).
    bool ok() const { return !m_failed; }

private:
    bool ensurePainter();
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_fontName;
    int m_fontSize = 10;
    bool m_bold = false, m_italic = false;
    bool m_failed = false;
    bool m_done = false;
};

// True when the system has at least one printer installed.
bool printerInstalled();
// The default paper where no printer says otherwise: Letter for US-style
// locales, else A4.
int defaultPaperSizeId();
// The current printer: the system's default one, or, with none installed, a PDF
// printer on the default paper (for metrics, or writing to pdfPath when given).
std::unique_ptr<QPrinter> currentPrinter(const QString &pdfPath = QString());
