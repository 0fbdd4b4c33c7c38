// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named label layout (which fields, in what order, in which fonts) and how
// one label is composed from a tape's texts: lines fitted into the label,
// each text with the box it is drawn in. Lengths in millimetres.
#include "labels/labelfit.h"
#include "labels/labelgeometry.h"

#include <QRectF>
#include <QString>
#include <QVector>

#include <array>

struct Options;
struct TapeRecord;

enum class LabelField {
    IndexNumber,
    Label,
    ReelSize,
    Length,
    Speed,
    TrackFormat,
    RunningTime,
    Sources,
    Condition,
    Quality,
    Comments, // the track list: wrapped over as many lines as there is room for
};
constexpr int LabelFieldCount = 11;

enum class LabelAlign { Left, Centre, Right, Spread };

struct LayoutField {
    LabelField field = LabelField::Label;
    LabelFont font;
    bool sameLine = false;               // goes on the line of the field before it
    LabelAlign align = LabelAlign::Left; // of the line this field starts
    bool operator==(const LayoutField &) const = default;
};

struct LabelLayout {
    QString name;
    LabelKind kind = LabelKind::Spine;
    QVector<LayoutField> fields;
    double minimumSize = 6; // points: texts are not shrunk below it
    double padding = 1.5;   // inside the label's edge
    bool centreVertically = false;
    bool operator==(const LabelLayout &) const = default;
};

constexpr int MaximumLayoutFields = 40;
constexpr double MinimumPointSize = 2, MaximumPointSize = 200;
constexpr double PieceGap = 2.0; // between texts on one line

QString labelFieldName(LabelField field);
QString labelKindName(LabelKind kind);
QString boxSizeName(BoxSize box);
QString defaultLabelFontFamily();
// One built-in layout for each kind.
QVector<LabelLayout> defaultLayouts();

// The texts of one tape, by field; an unknown value is empty.
using LabelTexts = std::array<QString, LabelFieldCount>;
LabelTexts labelTexts(const TapeRecord &record, const Options &options);

struct PlacedText {
    QRectF box; // the text's line: its width as measured, the font's line height
    QString text;
    LabelFont font;
};

struct ComposedLabel {
    QRectF label; // the whole label
    QRectF area;  // where texts go: less the padding, the square inside a round label
    QVector<PlacedText> texts;
    bool cut = false; // some text was shortened or left out
};

// The area inside a label of that kind where texts may go.
QRectF labelTextArea(LabelKind kind, const QRectF &label, double padding);

ComposedLabel composeLabel(const LabelLayout &layout, const LabelTexts &texts, const QRectF &label,
                           const TextMeasure &measure);
