// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cell texts read into the catalogue's codes: the program's own texts (in
// every shipped language, custom descriptions included) and the ways people
// write speeds, times, reels, track formats, grades and yes/no.
#include <QHash>
#include <QString>

#include <cstdint>

struct Options;
class ShippedLanguages;

class TapeValueReader {
public:
    // ownExport: the file is one the program wrote, so an empty cell is the
    // text of a custom description left empty, not "no value".
    TapeValueReader(const Options &options, const ShippedLanguages &languages, bool ownExport = false);

    // Each gives false for a text it cannot read; code -1 (0 for minutes) is no value.
    bool reelSize(const QString &text, int16_t &code) const;
    bool speed(const QString &text, int16_t &code) const;
    bool trackFormat(const QString &text, int16_t &code) const;
    bool grade(const QString &text, int16_t &code) const;
    bool sources(const QString &text, uint16_t &bits) const;
    bool minutes(const QString &text, float &value) const;
    bool blank(const QString &text, bool &value) const;

    // A number as people write it: "7.5", "7,5", "7½", "7 1/2", "15/16",
    // "-5", "1.234568E+09". False when the whole text is not one.
    static bool number(QString text, double &value);

private:
    using Table = QHash<QString, int16_t>;
    static void add(Table &table, const QString &text, int code);
    static bool find(const Table &table, const QString &text, int16_t &code);

    bool m_ownExport;
    Table m_reels, m_speeds, m_tracks, m_grades, m_sources, m_yesNo;
    int16_t m_emptyTrack = -1, m_emptyGrade = -1; // codes whose custom text is empty
};
