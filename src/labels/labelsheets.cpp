// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/labelsheets.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPrinter>

namespace {

// Turns a run of labels into painted sheets. layOutSheets gives each tape a slot and composes its
// label in millimetres, and paintSheet scales the result to the dots of the device it draws on.
// sheetPictures and printSheets share those two steps, so preview and paper show the same layout.
// QtTextMeasure and paintSheet both take their fonts from qtFont, which keeps measured and drawn
// text in step. For printing, preparePrinter has to run before printSheets.
constexpr double MeasureDpi = 1200;

QRectF scaled(const QRectF &r, double s)
{
    return {r.x() * s, r.y() * s, r.width() * s, r.height() * s};
}

} // namespace

QtTextMeasure::QtTextMeasure() : m_device(1, 1, QImage::Format_RGB32)
{
    // QImage takes dots per metre: 1200 / 0.0254 rounds to 47244, which Qt reports back as a
    // logical 1200 dpi.
    m_device.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
    m_device.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
}

double QtTextMeasure::width(const QString &text, const LabelFont &font) const
{
    const QFontMetricsF fm(qtFont(font), &m_device);
    // Dots back to millimetres: an advance of 600 dots at 1200 dpi is half an inch, 12.7 mm.
    return fm.horizontalAdvance(text) * MillimetresPerInch / double(m_device.logicalDpiX());
}

double QtTextMeasure::lineHeight(const LabelFont &font) const
{
    const QFontMetricsF fm(qtFont(font), &m_device);
    return fm.height() * MillimetresPerInch / double(m_device.logicalDpiY());
}

QFont qtFont(const LabelFont &font)
{
    QFont f(font.family.isEmpty() ? defaultLabelFontFamily() : font.family);
    // Qt rejects a point size of zero or less, so such a font falls back to 1 point.
    f.setPointSizeF(font.pointSize > 0 ? font.pointSize : 1);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    // Hinting would make widths differ between the measure and the page.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QVector<QVector<PlacedLabel>> layOutSheets(const LabelRun &run, const TextMeasure &measure)
{
    QVector<QVector<PlacedLabel>> sheets;
    const int perSheet = run.grid.perSheet();
    const int count = int(run.tapes.size());
    sheets.resize(sheetCount(count, perSheet, run.startSlot));
    for (int i = 0; i < count; ++i) {
        const LabelPlace at = labelPlace(i, perSheet, run.startSlot);
        // at.sheet is used as an index without a check, so labelPlace and sheetCount must agree on
        // the same perSheet and startSlot.
        sheets[at.sheet].append({at.slot, composeLabel(run.layout, run.tapes[i], run.grid.slot(at.slot), measure)});
    }
    return sheets;
}

void paintSheet(QPainter &painter, double dotsPerMm, const LabelRun &run, const QVector<PlacedLabel> &labels)
{
    const bool round = run.layout.kind == LabelKind::ReelHub;
    for (const PlacedLabel &placed : labels) {
        const QRectF label = scaled(placed.label.label, dotsPerMm);
        // Saved and restored round each label, or this label's clip would cut away the next one.
        painter.save();
        if (run.outlines) {
            QPen pen(QColor(150, 150, 150));
            pen.setWidthF(0.2 * dotsPerMm);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (round)
                painter.drawEllipse(label);
            else
                painter.drawRect(label);
        }
        // Whatever a font draws past its measured box stays inside the label.
        QPainterPath clip;
        if (round)
            clip.addEllipse(label);
        else
            clip.addRect(label);
        // Set after the outline is drawn, so the outer half of the cutting line's width is not
        // clipped off.
        painter.setClipPath(clip);
        painter.setPen(Qt::black);
        for (const PlacedText &t : placed.label.texts) {
            const QFont font = qtFont(t.font);
            painter.setFont(font);
            const QFontMetricsF fm(font, painter.device());
            // drawText takes the baseline, while the box gives the top of the line, hence the
            // added ascent.
            painter.drawText(QPointF(t.box.x() * dotsPerMm, t.box.y() * dotsPerMm + fm.ascent()), t.text);
        }
        painter.restore();
    }
}

std::vector<std::unique_ptr<QPicture>> sheetPictures(const LabelRun &run, const TextMeasure &measure)
{
    std::vector<std::unique_ptr<QPicture>> pages;
    for (const QVector<PlacedLabel> &sheet : layOutSheets(run, measure)) {
        auto picture = std::make_unique<QPicture>();
        QPainter p(picture.get());
        paintSheet(p, double(picture->logicalDpiX()) / MillimetresPerInch, run, sheet);
        // Ends the recording before the picture is handed to the list.
        p.end();
        pages.push_back(std::move(picture));
    }
    return pages;
}

void preparePrinter(QPrinter &printer, const SheetGrid &grid)
{
    printer.setPageSize(QPageSize(grid.paperKind == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageOrientation(grid.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
}

bool printSheets(QPrinter &printer, const LabelRun &run, const TextMeasure &measure)
{
    const QVector<QVector<PlacedLabel>> sheets = layOutSheets(run, measure);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const double dotsPerMm = double(printer.resolution()) / MillimetresPerInch;
    bool ok = true;
    for (qsizetype i = 0; i < sheets.size() && ok; ++i) {
        // begin() has already opened the first page; a newPage() before sheet 0 would leave a
        // blank one in front.
        if (i > 0)
            ok = printer.newPage();
        if (ok)
            paintSheet(p, dotsPerMm, run, sheets[i]);
    }
    // end() stands first so that the job is closed even after a failed newPage().
    return p.end() && ok;
}
