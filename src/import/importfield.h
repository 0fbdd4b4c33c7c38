// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue fields a column of an imported file can fill.
#include <QString>

enum class ImportField {
    Ignore,
    IndexNumber,
    ReelSize,
    Length,
    Speed,
    Time,
    TrackFormat,
    Sources,
    Quality,
    Condition,
    Label,
    Comments,
    Blank,
};
constexpr int ImportFieldCount = 13;

// The name of a field in the mapping boxes ("ignore" for Ignore).
QString importFieldName(ImportField field);
