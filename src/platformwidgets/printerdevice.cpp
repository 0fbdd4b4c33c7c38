// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/printerdevice.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

// Measures and draws on a QPrinter in twips, converting to and from the printer's pixels at its
// resolution, and picks the printer or PDF output to use. Measuring works without a document; the
// first drawing, page change or finish starts the painter, which takes over the font stored until
// then. From there two flags steer the device: a failure or an ended document makes later drawing
// do nothing. A document has to be closed with finish to be sent, as the destructor discards one
// that is still open.
float roundTwips(double v)
{
    return float(std::nearbyint(v)); // the default rounding mode ties to even
}

// The right and bottom strips are what remains of the paper after the offset and the printable
// length. At 600 dpi a pixel is 2.4 twips, so paper 5100 pixels wide with a printable width of
// 4800 starting at 150 gives 360 twips on the left and 2.4 * (5100 - 150 - 4800) = 360 on the
// right.
UnprintableMargins marginsFrom(double physicalWidth, double physicalHeight, double offsetX, double offsetY,
                               double printableWidth, double printableHeight, double tppX, double tppY)
{
    UnprintableMargins m;
    m.left = roundTwips(tppX * offsetX);
    m.top = roundTwips(tppY * offsetY);
    m.right = roundTwips(tppX * (physicalWidth - offsetX - printableWidth));
    m.bottom = roundTwips(tppY * (physicalHeight - offsetY - printableHeight));
    return m;
}

} // namespace

UnprintableMargins unprintableMargins(const PrinterDevice &device)
{
    const QSizeF paper = device.paperSize();
    const QPointF off = device.printableOffset();
    const QSizeF area = device.printableSize();
    // The device already reports twips, hence the factors of 1.
    return marginsFrom(paper.width(), paper.height(), off.x(), off.y(), area.width(), area.height(), 1.0, 1.0);
}

UnprintableMargins unprintableMargins(const QPrinter &printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double tpp = 1440.0 / double(printer.resolution());
    return marginsFrom(paper.width(), paper.height(), page.left() - paper.left(), page.top() - paper.top(),
                       page.width(), page.height(), tpp, tpp);
}

void unprintableMargins(const QPrinter &printer, float &left, float &right, float &top, float &bottom)
{
    const UnprintableMargins m = unprintableMargins(printer);
    left = m.left;
    right = m.right;
    top = m.top;
    bottom = m.bottom;
}

QtPrinterDevice::QtPrinterDevice(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) { }

QtPrinterDevice::~QtPrinterDevice()
{
    // A document neither finished nor aborted is discarded rather than half sent.
    if (m_painter && m_painter->isActive() && !m_done)
        abort();
}

double QtPrinterDevice::twipsPerPixelX() const
{
    // QPrinter has a single resolution for both axes, so the vertical factor is the same.
    return 1440.0 / double(m_printer->resolution());
}

double QtPrinterDevice::twipsPerPixelY() const
{
    return 1440.0 / double(m_printer->resolution());
}

void QtPrinterDevice::setFont(const QString &name, int pointSize, bool bold, bool italic)
{
    m_fontName = name;
    // QFont does not accept a point size of zero or less, so such sizes become 1.
    m_fontSize = pointSize > 0 ? pointSize : 1;
    m_bold = bold;
    m_italic = italic;
    // With a document open the painter has to be told at once; otherwise the stored values wait
    // for ensurePainter.
    if (m_painter && m_painter->isActive()) {
        QFont f(m_fontName);
        f.setPointSize(m_fontSize);
        f.setBold(m_bold);
        f.setItalic(m_italic);
        m_painter->setFont(f);
    }
}

static QFont makeFont(const QString &name, int size, bool bold, bool italic)
{
    QFont f(name);
    f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

double QtPrinterDevice::textWidth(const QString &text)
{
    // Metrics taken against the printer come out in its pixels, not the screen's, and need no
    // active painter.
    const QFontMetricsF fm(makeFont(m_fontName, m_fontSize, m_bold, m_italic), m_printer.get());
    return fm.horizontalAdvance(text) * twipsPerPixelX();
}

double QtPrinterDevice::textHeight(const QString &)
{
    const QFontMetricsF fm(makeFont(m_fontName, m_fontSize, m_bold, m_italic), m_printer.get());
    return fm.height() * twipsPerPixelY();
}

bool QtPrinterDevice::ensurePainter()
{
    // This test has to come before the one for an existing painter: after a failed begin the
    // painter object exists but is not active.
    if (m_failed || m_done)
        return false;
    if (m_painter)
        return true;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_failed = true;
        return false;
    }
    m_painter->setFont(makeFont(m_fontName, m_fontSize, m_bold, m_italic));
    return true;
}

void QtPrinterDevice::drawText(double x, double y, const QString &text)
{
    if (!ensurePainter())
        return;
    const QFontMetricsF fm(m_painter->font(), m_printer.get());
    // QPainter places text by its baseline, while y means the top edge, so the ascent is added in
    // pixels after the conversion. At 600 dpi a y of 720 twips is pixel 300, and the baseline lies
    // one ascent below it.
    m_painter->drawText(QPointF(x / twipsPerPixelX(), y / twipsPerPixelY() + fm.ascent()), text);
}

void QtPrinterDevice::newPage()
{
    if (!ensurePainter())
        return;
    if (!m_printer->newPage())
        m_failed = true;
}

QSizeF QtPrinterDevice::printableSize() const
{
    const QRectF page = m_printer->pageRect(QPrinter::DevicePixel);
    return {page.width() * twipsPerPixelX(), page.height() * twipsPerPixelY()};
}

QPointF QtPrinterDevice::printableOffset() const
{
    const QRectF paper = m_printer->paperRect(QPrinter::DevicePixel);
    const QRectF page = m_printer->pageRect(QPrinter::DevicePixel);
    return {(page.left() - paper.left()) * twipsPerPixelX(), (page.top() - paper.top()) * twipsPerPixelY()};
}

QSizeF QtPrinterDevice::paperSize() const
{
    const QRectF paper = m_printer->paperRect(QPrinter::DevicePixel);
    return {paper.width() * twipsPerPixelX(), paper.height() * twipsPerPixelY()};
}

bool QtPrinterDevice::finish()
{
    if (m_done)
        return !m_failed;
    // A document on which nothing was drawn is started here. After an earlier failure this returns
    // with m_done still unset, so the destructor can still discard an open document.
    if (!ensurePainter())
        return false;
    m_done = true;
    if (!m_painter->end())
        m_failed = true;
    return !m_failed;
}

void QtPrinterDevice::abort()
{
    if (m_done)
        return;
    // Set even when no document was started, so that later drawing cannot begin one.
    m_done = true;
    if (!m_painter)
        return;
    // This precedes end(), because ending the painter closes the document.
    if (m_printer->outputFormat() == QPrinter::NativeFormat)
        m_printer->abort();
    if (m_painter->isActive())
        m_painter->end();
    // A file output cannot be taken back from a spooler, but it can be removed.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        QFile::remove(m_printer->outputFileName());
}

bool printerInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

int defaultPaperSizeId()
{
    switch (QLocale::system().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines: return QPageSize::Letter;
    default: return QPageSize::A4;
    }
}

std::unique_ptr<QPrinter> currentPrinter(const QString &pdfPath)
{
    std::unique_ptr<QPrinter> p;
    if (pdfPath.isEmpty() && printerInstalled()) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // Printers may be installed without one being marked as default; the first in the list is
        // taken then. The list is not empty here, as printerInstalled() was just checked.
        if (info.isNull())
            info = QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().constFirst());
        p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        return p;
    }
    p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageSize(QPageSize(QPageSize::PageSizeId(defaultPaperSizeId())));
    // A file has no unprintable strip; give it the quarter inch of a typical
    // printer so the page label, which sits on the printable area's last line,
    // does not touch the paper's edge.
    p->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    // Setting an empty file name would turn printing to a file off, so the name is set only when
    // there is one.
    if (!pdfPath.isEmpty())
        p->setOutputFileName(pdfPath);
    return p;
}
