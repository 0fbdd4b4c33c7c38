// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/collectionstats.h"

#include "catalogue/numbers.h"
#include "prefs/options.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <vector>

namespace {

// Code c goes to slot c + 1, and a code outside 0..highest goes to slot 0, "no value". With
// highest 5, code 0 gives 1, 5 gives 6, and both -1 and 6 give 0. This also keeps the index inside
// the Slots entries of a row, whatever the record holds.
int slot(int16_t code, int highest)
{
    return code >= 0 && code <= highest ? code + 1 : 0;
}

} // namespace

void CollectionStats::add(const TapeFields &t, double lengthFeet)
{
    ++m_tapes;
    m_blank += t.blank ? 1 : 0;
    // One NaN or infinity would stay in the sum for good, so such a figure is left out while the
    // tape itself still counts.
    if (std::isfinite(lengthFeet))
        m_feet += lengthFeet;
    if (std::isfinite(t.runningTime))
        m_minutes += double(t.runningTime);
    // The breakdown's enum value picks the row of m_coded. The array has five rows, for Speed to
    // Quality; Source comes after them and is counted in m_sources. The limits given to slot()
    // here must match those in rows().
    ++m_coded[size_t(StatsBreakdown::Speed)][size_t(slot(t.speed, 5))];
    ++m_coded[size_t(StatsBreakdown::TrackFormat)][size_t(slot(t.trackFormat, 5))];
    ++m_coded[size_t(StatsBreakdown::ReelSize)][size_t(slot(t.reelDiameter, 2))];
    ++m_coded[size_t(StatsBreakdown::Condition)][size_t(slot(t.tapeCondition, 4))];
    ++m_coded[size_t(StatsBreakdown::Quality)][size_t(slot(t.audioQuality, 4))];
    // Bits beyond the known sources are dropped first, so a tape that has nothing but those counts
    // under "none".
    const uint16_t bits = t.recordingSources & ((1u << SourceCount) - 1);
    if (bits == 0)
        ++m_sources[SourceCount];
    for (int n = 0; n < SourceCount; ++n)
        if (bits & sourceBit(n))
            ++m_sources[size_t(n)];
}

// Reads the slots that add() filled and puts the display texts to them at the time of the call, so
// a change in the options' texts shows without counting again. Tapes whose code has no text of its
// own join those of slot 0 in one closing row.
QVector<StatsRow> CollectionStats::rows(StatsBreakdown b, const Options &options) const
{
    QVector<StatsRow> out;
    int none = 0;
    if (b == StatsBreakdown::Source) {
        for (int n = 0; n < SourceCount; ++n)
            out.append({sourceText(n), m_sources[size_t(n)]});
        none = m_sources[SourceCount];
    } else {
        const auto &counts = m_coded[size_t(b)];
        none = counts[0];
        const auto text = [&](int code) -> QString {
            switch (b) {
            case StatsBreakdown::Speed: return speedText(code);
            case StatsBreakdown::TrackFormat: return options.trackFormatText(code);
            case StatsBreakdown::ReelSize: return reelDiameterText(code).trimmed();
            default: return options.gradeText(code);
            }
        };
        // The highest code of each breakdown, as in add(). With a lower limit here, tapes counted
        // in the upper slots would be missing from the rows.
        const int highest = b == StatsBreakdown::ReelSize                      ? 2
            : (b == StatsBreakdown::Speed || b == StatsBreakdown::TrackFormat) ? 5
                                                                               : 4;
        // Speeds in the order of their values: code 5 (15/16 ips) is the slowest.
        std::vector<int> order;
        if (b == StatsBreakdown::Speed)
            order = {5, 0, 1, 2, 3, 4};
        for (int code = 0; code <= highest; ++code)
            if (b != StatsBreakdown::Speed)
                order.push_back(code);
        // A code with an empty text and no tapes gets no row, but one with tapes keeps its row, so
        // the tapes stay in the table.
        for (const int code : order) {
            const QString name = text(code);
            const int n = counts[size_t(code + 1)];
            // Codes without a text of their own show as no value, as the lists show them.
            if (name == QLatin1String("---") || (name.isEmpty() && n == 0))
                none += n;
            else
                out.append({name, n});
        }
    }
    if (none > 0)
        out.append({QStringLiteral("---"), none});
    return out;
}

QString breakdownTitle(StatsBreakdown b)
{
    switch (b) {
    case StatsBreakdown::Speed: return QCoreApplication::translate("CollectionStats", "Speed");
    case StatsBreakdown::TrackFormat: return QCoreApplication::translate("CollectionStats", "Track Format");
    case StatsBreakdown::ReelSize: return QCoreApplication::translate("CollectionStats", "Reel Size");
    case StatsBreakdown::Condition: return QCoreApplication::translate("CollectionStats", "Tape Condition");
    case StatsBreakdown::Quality: return QCoreApplication::translate("CollectionStats", "Audio Quality");
    case StatsBreakdown::Source: return QCoreApplication::translate("CollectionStats", "Recording Source");
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new breakdown has no title.
    return QString();
}

QString hoursMinutesText(double minutes)
{
    // NaN, infinity and negative sums count as 0, since llround has no defined result for the
    // first two. Rounding comes before the split, so the minutes never show as 60: 119.7 becomes
    // 120, which is 2 h 00 min.
    const qint64 whole = std::isfinite(minutes) && minutes > 0 ? qint64(std::llround(minutes)) : 0;
    return QCoreApplication::translate("CollectionStats", "%1 h %2 min")
        .arg(QLocale().toString(whole / 60))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// The totals come first, then a block for each breakdown: an empty line, its title and one line
// per row.
QString statsText(const CollectionStats &s, const Options &options, const QLocale &locale)
{
    QString out;
    const auto line = [&out](const QString &name, const QString &value) {
        out += name + QLatin1Char('\t') + value + QLatin1Char('\n');
    };
    line(QCoreApplication::translate("CollectionStats", "Tapes"), locale.toString(s.tapes()));
    line(QCoreApplication::translate("CollectionStats", "Blank tapes"), locale.toString(s.blankTapes()));
    line(QCoreApplication::translate("CollectionStats", "Total length (feet)"),
         locale.toString(qint64(std::llround(s.totalFeet()))));
    line(QCoreApplication::translate("CollectionStats", "Total running time"), hoursMinutesText(s.totalMinutes()));
    // The casts need the enumerators to run from 0 without gaps, and StatsBreakdownCount to be
    // raised with each new one.
    for (int b = 0; b < StatsBreakdownCount; ++b) {
        out += QLatin1Char('\n') + breakdownTitle(StatsBreakdown(b)) + QLatin1Char('\n');
        for (const StatsRow &r : s.rows(StatsBreakdown(b), options))
            line(r.value, locale.toString(r.tapes));
    }
    return out;
}
