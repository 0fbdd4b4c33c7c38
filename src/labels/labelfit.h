// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting texts into a label: a text too wide or too tall is drawn smaller,
// down to a smallest size, and what still does not fit is cut and ends in an
// ellipsis. Nothing is ever placed outside the label. Lengths in millimetres.
#include <QString>
#include <QStringList>

struct LabelFont {
    QString family;
    double pointSize = 10;
    bool bold = false, italic = false;

    LabelFont withSize(double size) const
    {
        LabelFont f = *this;
        f.pointSize = size;
        return f;
    }
    bool operator==(const LabelFont &) const = default;
};

// How wide and how tall texts come out on the device that prints them.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(const QString &text, const LabelFont &font) const = 0;
    virtual double lineHeight(const LabelFont &font) const = 0;
};

// Sizes go down in half points.
constexpr double FitStep = 0.5;
inline const QChar Ellipsis(0x2026);

struct FittedText {
    QString text;
    double pointSize = 0;
    bool cut = false; // shortened, ending in the ellipsis (or nothing left)
};

// The text at the largest size from font's down to minimumSize that fits the
// width; at minimumSize, cut to the longest start that fits with an ellipsis.
// A text of which not even the ellipsis fits comes back empty.
FittedText fitLine(const QString &text, const LabelFont &font, double width, double minimumSize,
                   const TextMeasure &measure);

// The longest start of text (trailing spaces dropped) that fits the width
// with the ellipsis after it; empty when not even the ellipsis fits.
QString cutToWidth(const QString &text, const LabelFont &font, double width, const TextMeasure &measure);

// Word wrap: line breaks in the text end lines (a form feed too); tabs count
// as spaces; a word wider than the line is cut with the ellipsis. With
// maxLines at 0 or more, stops once it has more lines than that.
QStringList wrapText(const QString &text, const LabelFont &font, double width, const TextMeasure &measure,
                     int maxLines = -1);

struct FittedBlock {
    QStringList lines;
    double pointSize = 0;
    bool cut = false;
};

// A wrapped text at the largest size that fits width and height (or at the
// smallest size, cut after the last line that fits, that line ending in the
// ellipsis).
FittedBlock fitBlock(const QString &text, const LabelFont &font, double width, double height, double minimumSize,
                     const TextMeasure &measure);
