// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listrows.h"

#include "catalogue/numbers.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

QStringList mainListHeaders()
{
    return {QCoreApplication::translate("ListRows", "Index#"), QCoreApplication::translate("ListRows", "Reel"),
            QCoreApplication::translate("ListRows", "Length"), QCoreApplication::translate("ListRows", "Speed"),
            QCoreApplication::translate("ListRows", "Time"),   QCoreApplication::translate("ListRows", "Label")};
}

QStringList deletedListHeaders()
{
    return {QCoreApplication::translate("ListRows", "Index #"), QCoreApplication::translate("ListRows", "Reel"),
            QCoreApplication::translate("ListRows", "Length"),  QCoreApplication::translate("ListRows", "Speed"),
            QCoreApplication::translate("ListRows", "Time"),    QCoreApplication::translate("ListRows", "Label")};
}

QString rightAlignedNumber(int32_t width, int32_t value)
{
    QString s = QString::number(value);
    if (width > s.size())
        s = QString(width - s.size(), QLatin1Char(' ')) + s;
    return s;
}

QString listTimeText(float minutes, int32_t width)
{
    if (minutes == 0.0f)
        return QStringLiteral("---");
    const double whole = roundHalfEven(double(minutes));
    if (!(std::fabs(whole) < 1e7)) // NaN too
        return generalNumber(whole, localeDecimalSeparator()) + QStringLiteral(" min");
    return rightAlignedNumber(width, int32_t(whole)) + QStringLiteral(" min");
}

QString listItemKey(int32_t recordNumber)
{
    return QString::number(recordNumber) + QLatin1Char('q');
}

int32_t recordNumberOfItemKey(const QString &key)
{
    int64_t v = 0;
    for (QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        v = v * 10 + (c.unicode() - '0');
        if (v > std::numeric_limits<int32_t>::max())
            return 0;
    }
    return int32_t(v);
}

TapeRow addedRow(const TapeRecord &record, int32_t n)
{
    TapeRow row;
    row.recordNumber = n;
    const int32_t length = roundToInt32(leadingNumber(trimSpaces(record.length)));
    row.texts[0] = trimSpaces(record.indexNumber);
    row.texts[1] = reelDiameterText(record.reelDiameter);
    row.texts[2] = length != 0 ? rightAlignedNumber(4, length) : QStringLiteral("---");
    row.texts[3] = speedText(record.speed);
    row.texts[4] = listTimeText(record.runningTime, 3);
    row.texts[5] = trimSpaces(record.label);
    return row;
}

TapeRow updatedRow(const TapeRecord &record, int32_t n)
{
    TapeRow row;
    row.recordNumber = n;
    const QString length = trimSpaces(record.length);
    row.texts[0] = trimSpaces(record.indexNumber);
    row.texts[1] = reelDiameterText(record.reelDiameter);
    row.texts[2] = length.isEmpty() ? QStringLiteral("---") : length;
    row.texts[3] = speedText(record.speed);
    row.texts[4] = listTimeText(record.runningTime, 0);
    row.texts[5] = trimSpaces(record.label);
    return row;
}
