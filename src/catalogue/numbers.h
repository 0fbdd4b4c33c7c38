// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number readings and formats shared by windows, lists and reports.
#include <QChar>
#include <QString>

#include <cstdint>

// The value of the leading number of a text ("90 min" reads 90, "abc" reads 0):
// optional blanks, an optional sign, digits with at most one point, an optional exponent.
double leadingNumber(const QString &text);
// Rounds to the nearest whole number, a half to the even neighbour.
double roundHalfEven(double v);
// roundHalfEven, saturated to the 32-bit range (NaN gives the lowest value).
int32_t roundToInt32(double v);
// General number format: up to 7 significant digits, no trailing zeros, no grouping;
// the exponent form ("1.234568E+07") where seven digits do not reach.
QString generalNumber(double v, QChar decimalSeparator = QLatin1Char('.'));
// The user's locale decimal separator.
QChar localeDecimalSeparator();
