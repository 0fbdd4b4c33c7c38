// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting a set of tapes: how many, how many blank, their feet and running
// time, and how they fall by speed, track format, reel size, condition,
// audio quality and recording source.
#include "catalogue/taperecord.h"

#include <QLocale>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

struct Options;

// What the counts read of one tape.
struct TapeFigures : TapeFields {
    double lengthFeet = 0; // the leading number of the length, rounded
};

enum class StatsBreakdown { Speed, TrackFormat, ReelSize, Condition, Quality, Source };
constexpr int StatsBreakdownCount = 6;

struct StatsRow {
    QString value; // the display text of the value ("---" for none)
    int tapes = 0;
};

class CollectionStats {
public:
    // lengthFeet: the leading number of the tape's length, rounded.
    void add(const TapeFields &tape, double lengthFeet);
    void add(const TapeFigures &tape) { add(tape, tape.lengthFeet); }
    template <class Range> void addAll(const Range &tapes)
    {
        for (const TapeFigures &t : tapes)
            add(t);
    }

    int tapes() const { return m_tapes; }
    int blankTapes() const { return m_blank; }
    double totalFeet() const { return m_feet; }
    double totalMinutes() const { return m_minutes; }
    // Tapes per value, in the order of the value lists; "---" (no value, or
    // one the lists do not know) last and only when some tape has it. A tape
    // counts once for each of its recording sources.
    QVector<StatsRow> rows(StatsBreakdown breakdown, const Options &options) const;

private:
    // Slot 0 holds "no value"; code c sits in slot c + 1.
    static constexpr int Slots = 8;
    std::array<std::array<int, Slots>, 5> m_coded{};
    std::array<int, SourceCount + 1> m_sources{}; // last slot: none
    int m_tapes = 0, m_blank = 0;
    double m_feet = 0, m_minutes = 0;
};

QString breakdownTitle(StatsBreakdown breakdown);
// "12 h 05 min" from minutes, rounded to the whole minute.
QString hoursMinutesText(double minutes);
// The counts as plain text, one "name<TAB>value" line each, for the clipboard.
QString statsText(const CollectionStats &stats, const Options &options, const QLocale &locale);
