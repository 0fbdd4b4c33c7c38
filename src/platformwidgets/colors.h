// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours travel as 0x00BBGGRR values: red in the low byte.
#include <QColor>
#include <cstdint>

inline QColor colorFromRef(uint32_t ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

inline uint32_t colorToRef(const QColor &c)
{
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}
