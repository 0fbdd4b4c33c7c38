// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/labellayout.h"

#include "catalogue/numbers.h"
#include "catalogue/taperecord.h"
#include "prefs/options.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A value the tables show as "---" is none on a label.
QString known(const QString &text)
{
    // Empty is how composeLabel recognises a field to leave out, so the placeholder must not get
    // through.
    const QString t = text.trimmed();
    return t == QLatin1String("---") ? QString() : t;
}

// One text of a line. width belongs to the present text and font, so it must be measured again
// whenever either changes.
struct Piece {
    QString text;
    LabelFont font;
    double width = 0, height = 0;
};

// fields and texts run in parallel: texts[i] is the text of fields[i]. A block line holds one
// field, to be wrapped over several printed lines.
struct Line {
    QVector<LayoutField> fields;
    QStringList texts;
    LabelAlign align = LabelAlign::Left;
    bool block = false;
};

// May hold fewer pieces than the line has fields, as fitSingle removes those that find no room.
// The height is that of the tallest piece.
struct FittedLine {
    QVector<Piece> pieces;
    double width = 0, height = 0;
    bool cut = false;
    bool shrinkable = false; // a piece could still get smaller
};

// A field set below the minimum keeps its own size as its floor: 6 points with a minimum of 7
// stays at 6.
double smallestSize(const LayoutField &f, double minimum)
{
    return std::min(minimum, f.font.pointSize);
}

// Gaps stand only between pieces, so one piece has none and an empty line is 0 wide.
double total(const QVector<Piece> &pieces)
{
    double w = 0;
    for (const Piece &p : pieces)
        w += p.width;
    return w + PieceGap * double(std::max<qsizetype>(pieces.size() - 1, 0));
}

// One line of texts side by side. The widest text that can still get
// smaller does, step by step, so a long label shrinks before the Index# beside
// it; at the least sizes the widest is cut, though not below an even share of
// the line, so that one long text does not push the others out.
// shrink steps come off every size first (to make room in height).
FittedLine fitSingle(const Line &line, int shrink, double minimum, double width, const TextMeasure &measure)
{
    FittedLine out;
    QVector<double> smallest;
    QVector<Piece> pieces(line.fields.size());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LayoutField &f = line.fields[i];
        smallest.append(smallestSize(f, minimum));
        pieces[i].text = line.texts[i];
        // With shrink at 3, 10 points become 8.5, while 8 points with a minimum of 7 stop at 7.
        pieces[i].font = f.font.withSize(std::max(smallest[i], f.font.pointSize - shrink * FitStep));
        pieces[i].width = measure.width(pieces[i].text, pieces[i].font);
        // Noted before the width is dealt with: it tells composeLabel whether a larger shrink
        // could still change this line.
        out.shrinkable = out.shrinkable || pieces[i].font.pointSize > smallest[i];
    }
    // Index of the widest eligible piece, the leftmost among equals, or -1 when none is eligible.
    auto widest = [&pieces](const std::function<bool(qsizetype)> &eligible) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < pieces.size(); ++i)
            if (eligible(i) && (found < 0 || pieces[i].width > pieces[found].width))
                found = i;
        return found;
    };
    // Each pass takes one step off one piece and looks for the widest again, so the reduction
    // moves between long texts as their widths draw level. It ends when the line fits or each
    // piece is at its floor.
    while (total(pieces) > width + 1e-9) {
        const qsizetype i = widest([&](qsizetype j) { return pieces[j].font.pointSize > smallest[j]; });
        if (i < 0)
            break;
        pieces[i].font.pointSize = std::max(smallest[i], pieces[i].font.pointSize - FitStep);
        pieces[i].width = measure.width(pieces[i].text, pieces[i].font);
    }
    while (!pieces.isEmpty() && total(pieces) > width + 1e-9) {
        out.cut = true;
        const double share = (width - PieceGap * double(pieces.size() - 1)) / double(pieces.size());
        const qsizetype i = widest([](qsizetype) { return true; });
        const double room = std::max(pieces[i].width - (total(pieces) - width), share);
        const QString cut = room > 0 ? cutToWidth(pieces[i].text, pieces[i].font, room, measure) : QString();
        // Each pass has to shorten or remove a piece, or the loop would not end. A text already
        // cut can come back unchanged, its ellipsis included.
        if (cut.isEmpty() || cut == pieces[i].text) {
            // Nothing of it fits (or it cannot get shorter): it makes way.
            pieces.remove(i);
            continue;
        }
        pieces[i].text = cut;
        pieces[i].width = measure.width(cut, pieces[i].font);
    }
    // Heights are taken last, once the font sizes are final.
    for (Piece &p : pieces) {
        p.height = measure.lineHeight(p.font);
        out.height = std::max(out.height, p.height);
    }
    out.pieces = pieces;
    out.width = total(pieces);
    return out;
}

// Spread starts at the left like Left; composeLabel then widens the gaps.
double alignedX(LabelAlign align, const QRectF &area, double width)
{
    switch (align) {
    case LabelAlign::Centre: return area.left() + (area.width() - width) / 2;
    case LabelAlign::Right: return area.right() - width;
    default: return area.left();
    }
}

} // namespace

QString labelFieldName(LabelField field)
{
    switch (field) {
    case LabelField::IndexNumber: return QCoreApplication::translate("LabelLayout", "Index#");
    case LabelField::Label: return QCoreApplication::translate("LabelLayout", "Label");
    case LabelField::ReelSize: return QCoreApplication::translate("LabelLayout", "Reel Size");
    case LabelField::Length: return QCoreApplication::translate("LabelLayout", "Length");
    case LabelField::Speed: return QCoreApplication::translate("LabelLayout", "Speed");
    case LabelField::TrackFormat: return QCoreApplication::translate("LabelLayout", "Track Format");
    case LabelField::RunningTime: return QCoreApplication::translate("LabelLayout", "Time");
    case LabelField::Sources: return QCoreApplication::translate("LabelLayout", "Source");
    case LabelField::Condition: return QCoreApplication::translate("LabelLayout", "Tape Condition");
    case LabelField::Quality: return QCoreApplication::translate("LabelLayout", "Audio Quality");
    case LabelField::Comments: return QCoreApplication::translate("LabelLayout", "Comments (track list)");
    }
    // Reached only by a value not listed above.
    return {};
}

QString labelKindName(LabelKind kind)
{
    switch (kind) {
    case LabelKind::Spine: return QCoreApplication::translate("LabelLayout", "Spine strip");
    case LabelKind::FrontCard: return QCoreApplication::translate("LabelLayout", "Front card");
    case LabelKind::ReelHub: return QCoreApplication::translate("LabelLayout", "Reel hub label");
    }
    return {};
}

QString boxSizeName(BoxSize box)
{
    switch (box) {
    case BoxSize::FiveInch: return QCoreApplication::translate("LabelLayout", "5\" box");
    case BoxSize::SevenInch: return QCoreApplication::translate("LabelLayout", "7\" box");
    case BoxSize::TenAndHalfInch: return QCoreApplication::translate("LabelLayout", "10\u00bd\" box");
    }
    return {};
}

QString defaultLabelFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

QVector<LabelLayout> defaultLayouts()
{
    // sameLine puts the field on the line of the field before it. The alignment of a line comes
    // from the field that opens it.
    auto field = [](LabelField f, double size, bool bold, bool sameLine, LabelAlign align) {
        LayoutField l;
        l.field = f;
        l.font = {defaultLabelFontFamily(), size, bold, false};
        l.sameLine = sameLine;
        l.align = align;
        return l;
    };
    const auto spread = LabelAlign::Spread, centre = LabelAlign::Centre, left = LabelAlign::Left;
    LabelLayout spine;
    spine.name = QCoreApplication::translate("LabelLayout", "Spine");
    spine.kind = LabelKind::Spine;
    spine.centreVertically = true;
    // One line: only the first field opens a line, the others join it.
    spine.fields
        = {field(LabelField::IndexNumber, 10, true, false, spread), field(LabelField::Label, 10, false, true, spread),
           field(LabelField::Speed, 8, false, true, spread), field(LabelField::TrackFormat, 8, false, true, spread),
           field(LabelField::RunningTime, 8, false, true, spread)};
    LabelLayout front;
    front.name = QCoreApplication::translate("LabelLayout", "Front card");
    front.kind = LabelKind::FrontCard;
    front.padding = 5;
    // Four lines: the label, then five short facts side by side, then the sources, then the
    // comments as a wrapped block in the height left over.
    front.fields = {
        field(LabelField::Label, 16, true, false, centre),    field(LabelField::IndexNumber, 10, true, false, spread),
        field(LabelField::Speed, 10, false, true, spread),    field(LabelField::TrackFormat, 10, false, true, spread),
        field(LabelField::ReelSize, 10, false, true, spread), field(LabelField::RunningTime, 10, false, true, spread),
        field(LabelField::Sources, 9, false, false, centre),  field(LabelField::Comments, 10, false, false, left)};
    LabelLayout hub;
    hub.name = QCoreApplication::translate("LabelLayout", "Reel hub");
    hub.kind = LabelKind::ReelHub;
    hub.centreVertically = true;
    hub.padding = 0.5;
    hub.fields = {field(LabelField::IndexNumber, 18, true, false, centre)};
    return {spine, front, hub};
}

LabelTexts labelTexts(const TapeRecord &record, const Options &options)
{
    LabelTexts t;
    auto set = [&t](LabelField f, const QString &s) { t[size_t(f)] = s; };
    set(LabelField::IndexNumber, trimSpaces(record.indexNumber));
    set(LabelField::Label, trimSpaces(record.label));
    set(LabelField::ReelSize, known(reelDiameterText(record.reelDiameter)));
    // The unit is added only to a length that is there; otherwise a lone " ft" would be printed
    // and the field would no longer count as empty.
    const QString length = trimSpaces(record.length);
    set(LabelField::Length, length.isEmpty() ? QString() : length + QCoreApplication::translate("LabelLayout", " ft"));
    set(LabelField::Speed, known(speedText(record.speed)));
    set(LabelField::TrackFormat, known(options.trackFormatText(record.trackFormat)));
    // A time of zero, NaN or infinity counts as not given and leaves the field empty.
    if (record.runningTime != 0.0f && std::isfinite(record.runningTime))
        set(LabelField::RunningTime,
            generalNumber(double(record.runningTime), localeDecimalSeparator())
                + QCoreApplication::translate("LabelLayout", " min"));
    set(LabelField::Sources, known(sourceListText(record.recordingSources)));
    set(LabelField::Condition, known(options.gradeText(record.tapeCondition)));
    set(LabelField::Quality, known(options.gradeText(record.audioQuality)));
    set(LabelField::Comments, trimSpaces(record.comments));
    return t;
}

QRectF labelTextArea(LabelKind kind, const QRectF &label, double padding)
{
    QRectF r = label;
    // Text is laid out in rectangles, so a round label offers only its inner square: 30 mm across
    // gives 30 / 1.414 = 21.2 mm, and 20.2 mm after a padding of 0.5 on each side.
    if (kind == LabelKind::ReelHub) {
        // The largest square inside the round label.
        const double side = std::min(label.width(), label.height()) / std::sqrt(2.0);
        r = QRectF(label.center().x() - side / 2, label.center().y() - side / 2, side, side);
    }
    r.adjust(padding, padding, -padding, -padding);
    // Padding of more than half the label would turn the area inside out. An area of zero size
    // makes the texts drop out instead.
    if (r.width() < 0 || r.height() < 0)
        r = QRectF(r.topLeft(), QSizeF(0, 0));
    return r;
}

ComposedLabel composeLabel(const LabelLayout &layout, const LabelTexts &texts, const QRectF &label,
                           const TextMeasure &measure)
{
    ComposedLabel out;
    out.label = label;
    out.area = labelTextArea(layout.kind, label, layout.padding);
    const QRectF area = out.area;

    QVector<Line> lines;
    // Fields beyond the maximum are ignored.
    for (qsizetype i = 0; i < std::min<qsizetype>(layout.fields.size(), MaximumLayoutFields); ++i) {
        const LayoutField &f = layout.fields[i];
        const bool block = f.field == LabelField::Comments;
        // The line is opened before the text is looked at, so an empty field still starts its line
        // and sets its alignment. On the front card with no Index#, Speed then begins the second
        // line instead of joining the label above. A block stands alone: nothing joins it and it
        // joins nothing.
        if (block || !f.sameLine || lines.isEmpty() || lines.constLast().block) {
            Line l;
            l.align = f.align;
            l.block = block;
            lines.append(l);
        }
        const QString &text = texts[size_t(f.field)];
        if (text.isEmpty())
            continue;
        lines.last().fields.append(f);
        lines.last().texts.append(text);
    }
    // Lines whose fields were all empty go, so they leave no gap in the label.
    lines.removeIf([](const Line &l) { return l.fields.isEmpty(); });
    if (lines.isEmpty())
        return out;

    // The one-line texts, smaller together while they are too tall for the label.
    QVector<FittedLine> fitted(lines.size());
    // All one-line texts lose the same number of steps, which keeps their sizes in proportion
    // until some reach their floor. Blocks are passed over and keep a height of 0 in fitted. The
    // loop ends because shrink grows until no line is shrinkable.
    for (int shrink = 0;; ++shrink) {
        double height = 0;
        bool more = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].block)
                continue;
            fitted[i] = fitSingle(lines[i], shrink, layout.minimumSize, area.width(), measure);
            height += fitted[i].height;
            more = more || fitted[i].shrinkable;
        }
        if (height <= area.height() + 1e-9 || !more)
            break;
    }
    // Lines that still do not fit are left out from the bottom up.
    QVector<bool> shown(lines.size(), true);
    // Height of the one-line texts still shown, worked out afresh because the loop below hides
    // lines as it goes.
    auto singleHeight = [&] {
        double h = 0;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (shown[i] && !lines[i].block)
                h += fitted[i].height;
        return h;
    };
    // Going from the end keeps the first lines of the layout longest. Blocks are skipped, as they
    // have not been given any height yet.
    for (qsizetype i = lines.size() - 1; i >= 0 && singleHeight() > area.height() + 1e-9; --i) {
        if (!lines[i].block) {
            shown[i] = false;
            out.cut = true;
        }
    }
    // Blocks get only what the one-line texts leave: in an area 110 mm high with 30 mm of single
    // lines, 80 mm.
    double room = area.height() - singleHeight();
    QVector<FittedBlock> blocks(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].block)
            continue;
        const LayoutField &f = lines[i].fields.constFirst();
        // Fitted in layout order, each block into the room left by those before it. A negative
        // remainder counts as no room.
        blocks[i] = fitBlock(lines[i].texts.constFirst(), f.font, area.width(), std::max(room, 0.0),
                             std::min(layout.minimumSize, f.font.pointSize), measure);
        // Measured at the size fitBlock settled on, which may be smaller than the field's own.
        const double lh = measure.lineHeight(f.font.withSize(blocks[i].pointSize));
        room -= lh * double(blocks[i].lines.size());
        out.cut = out.cut || blocks[i].cut;
        // A block with no line left must not be drawn.
        shown[i] = !blocks[i].lines.isEmpty();
    }
    for (const FittedLine &l : fitted)
        out.cut = out.cut || l.cut;

    // Whatever room remains after the blocks is unused height. With centring, 12 mm used of 20
    // start 4 mm down.
    double used = area.height() - std::max(room, 0.0);
    double y = layout.centreVertically ? area.top() + (area.height() - used) / 2 : area.top();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!shown[i])
            continue;
        const Line &line = lines[i];
        if (line.block) {
            const LabelFont font = line.fields.constFirst().font.withSize(blocks[i].pointSize);
            const double lh = measure.lineHeight(font);
            for (const QString &text : blocks[i].lines) {
                const double w = measure.width(text, font);
                // Each wrapped line is placed by its own width, so centred or right-aligned
                // comments line up line by line.
                out.texts.append({QRectF(alignedX(line.align, area, w), y, w, lh), text, font});
                y += lh;
            }
            continue;
        }
        const FittedLine &f = fitted[i];
        double gap = PieceGap;
        double x = alignedX(line.align, area, f.width);
        if (line.align == LabelAlign::Spread && f.pieces.size() > 1)
            gap = PieceGap + (area.width() - f.width) / double(f.pieces.size() - 1);
        for (const Piece &p : f.pieces) {
            // Pieces stand on a common bottom edge: one 4 mm high in a line of 5 mm is moved down
            // by 1 mm.
            out.texts.append({QRectF(x, y + f.height - p.height, p.width, p.height), p.text, p.font});
            x += p.width + gap;
        }
        y += f.height;
    }
    return out;
}
