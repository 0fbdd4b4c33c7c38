// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/editorinputs.h"

#include "catalogue/numbers.h"

TapeRecord recordFromEditor(const EditorInputs &in)
{
    TapeRecord r;
    r.blank = in.blank;
    r.indexNumber = trimSpaces(in.indexNumber);
    r.label = trimSpaces(in.label);
    r.length = trimSpaces(in.length);
    r.comments = trimSpaces(in.comments);
    r.runningTime = float(leadingNumber(in.runningTime));
    uint16_t sources = 0;
    if (!in.blank)
        for (int n = 0; n < SourceCount; ++n)
            if (in.sources[size_t(n)])
                sources |= sourceBit(n);
    r.recordingSources = sources;
    r.reelDiameter = int16_t(in.reelSize);
    r.trackFormat = int16_t(in.trackFormat);
    r.tapeCondition = int16_t(in.condition);
    r.speed = in.blank ? int16_t(-1) : int16_t(in.speed);
    r.audioQuality = in.blank ? int16_t(-1) : int16_t(in.quality);
    return r;
}
