// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/numbers.h"

#include <QLocale>

#include <cmath>
#include <limits>

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QByteArray num;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        num.append(char(text[i++].unicode()));
    bool digits = false, point = false;
    while (i < n) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            num.append(char(c.unicode()));
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            num.append('.');
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return 0.0;
    // The exponent is gathered apart and joined only if it has a digit, so "5em" still reads 5.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        QByteArray exp("e");
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            exp.append(char(text[j++].unicode()));
        bool expDigits = false;
        while (j < n && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9') && exp.size() < 8) {
            exp.append(char(text[j++].unicode()));
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0.0;
    return v;
}

double roundHalfEven(double v)
{
    return std::nearbyint(v); // the default rounding mode ties to even
}

int32_t roundToInt32(double v)
{
    const double r = roundHalfEven(v);
    // Both tests are negated so that NaN, which fails every ordered comparison, leaves here;
    // casting it or an out-of-range value would be undefined.
    if (!(r > double(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (!(r < double(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    return int32_t(r);
}

QString generalNumber(double v, QChar decimalSeparator)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    // Seven significant digits; a number that needs more places before or
    // after the point takes the exponent form "1.234568E+07", "1E-11".
    QString s = QString::number(v, 'g', 7);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    QString exponent;
    // The exponent is set aside before zeros are trimmed, or "1.5e+10" would shrink to "1.5e+1".
    if (e >= 0) {
        exponent = s.mid(e);
        exponent[0] = QLatin1Char('E');
        s.truncate(e);
    }
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    if (decimalSeparator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), decimalSeparator);
    return s + exponent;
}

QChar localeDecimalSeparator()
{
    const QString d = QLocale().decimalPoint();
    return d.isEmpty() ? QLatin1Char('.') : d.at(0);
}
