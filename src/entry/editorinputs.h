// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "catalogue/taperecord.h"

#include <QString>

#include <array>

// The add/edit window's inputs, as plain values.
struct EditorInputs {
    bool blank = false;
    QString indexNumber, label, length, runningTime, comments;
    std::array<bool, SourceCount> sources{};
    int reelSize = 1; // option chosen, -1 none
    int speed = 1;
    int trackFormat = 3;
    int condition = 1;
    int quality = 1;
};

TapeRecord recordFromEditor(const EditorInputs &in);
