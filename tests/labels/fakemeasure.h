// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text metrics that make expected positions easy to work out by hand: every
// character (the ellipsis too) is a fifth of the point size wide, in
// millimetres, and a line half the point size high.
#include "labels/labelfit.h"

class FakeMeasure : public TextMeasure {
public:
    double width(const QString &text, const LabelFont &font) const override
    {
        return double(text.size()) * font.pointSize * 0.2;
    }
    double lineHeight(const LabelFont &font) const override { return font.pointSize * 0.5; }
};
