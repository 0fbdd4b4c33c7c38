#include "catalogue/listrows.h"

#include "catalogue/numbers.h"

#include <limits>

QStringList MainListHeaders()
{
    return {QStringLiteral("Index#"), QStringLiteral("Reel"), QStringLiteral("Length"),
            QStringLiteral("Speed"),  QStringLiteral("Time"), QStringLiteral("Label")};
}

QStringList DeletedListHeaders()
{
    return {QStringLiteral("Index #"), QStringLiteral("Reel"), QStringLiteral("Length"),
            QStringLiteral("Speed"),   QStringLiteral("Time"), QStringLiteral("Label")};
}

QString RightJustifyNum(int32_t width, int32_t value)
{
    QString s = QString::number(value);
    if (width > s.size())
        s = QString(width - s.size(), QLatin1Char(' ')) + s;
    return s;
}

QString RowKey(int32_t recordNumber)
{
    return QString::number(recordNumber) + QLatin1Char('q');
}

int32_t RecordNumberFromKey(const QString &key)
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

TapeRow AddedRow(const TapeRecord &record, int32_t n)
{
    TapeRow row;
    row.RecordNumber = n;
    const int32_t length = RoundToInt32(LeadingNumber(TrimSpaces(record.Length)));
    row.Text[0] = TrimSpaces(record.IndexNumber);
    row.Text[1] = ReelDiameterText(record.ReelDiameter);
    row.Text[2] = length != 0 ? RightJustifyNum(4, length) : QStringLiteral("---");
    row.Text[3] = SpeedText(record.Speed);
    row.Text[4] = record.RunningTime != 0.0f
        ? RightJustifyNum(3, RoundToInt32(record.RunningTime)) + QStringLiteral(" min")
        : QStringLiteral("---");
    row.Text[5] = TrimSpaces(record.Label);
    return row;
}

TapeRow UpdatedRow(const TapeRecord &record, int32_t n)
{
    TapeRow row;
    row.RecordNumber = n;
    const QString length = TrimSpaces(record.Length);
    row.Text[0] = TrimSpaces(record.IndexNumber);
    row.Text[1] = ReelDiameterText(record.ReelDiameter);
    row.Text[2] = length.isEmpty() ? QStringLiteral("---") : length;
    row.Text[3] = SpeedText(record.Speed);
    row.Text[4] = record.RunningTime != 0.0f
        ? QString::number(RoundToInt32(record.RunningTime)) + QStringLiteral(" min")
        : QStringLiteral("---");
    row.Text[5] = TrimSpaces(record.Label);
    return row;
}

void AddMainListRow(TapeList &list, const TapeRecord &record, int32_t n)
{
    const int pos = list.tapeModel()->addRow(AddedRow(record, n));
    list.selectRow(pos);
}

void UpdateMainListRow(TapeList &list, const TapeRecord &record, int32_t n)
{
    const int selected = list.selectedRow();
    const bool wasSelected = selected >= 0 && list.recordAt(selected) == n;
    const int pos = list.tapeModel()->updateRow(UpdatedRow(record, n));
    if (pos >= 0 && wasSelected)
        list.selectRow(pos);
}

void AddDeletedListRow(TapeList &list, const TapeRecord &record, int32_t n)
{
    const int pos = list.tapeModel()->addRow(UpdatedRow(record, n));
    list.selectRow(pos);
}

int SelectedRowIndex(const TapeList &list)
{
    const int r = list.selectedRow();
    return r < 0 ? -1 : r + 1;
}
