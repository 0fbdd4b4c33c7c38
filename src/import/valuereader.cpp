// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/valuereader.h"

#include "catalogue/taperecord.h"
#include "import/importvocabulary.h"
#include "prefs/options.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>

namespace {

// Turns the text of one import cell into a code, a set of bits, a number of minutes or a yes/no.
// The constructor fills tables from folded word to code, and the first entry for a word wins, so
// the order of its steps decides what a shared word means. The readers change no member: each
// starts from the no-value result, looks the tidied text up if it has a table for it, and may then
// try numbers, units or word patterns. A false return means the text was not understood, while an
// empty cell or "---" normally gives true with no value.
bool noValue(const QString &t)
{
    return t.isEmpty() || t == QLatin1String("---");
}

// Spaces of any kind around a value do not count; inside, one space.
QString tidy(const QString &text)
{
    return text.simplified().toCaseFolded();
}

// The text without a trailing unit (the longest that matches), trimmed.
QString withoutUnit(const QString &t, std::initializer_list<const char *> units)
{
    // The first match ends the search, so callers list longer units before their own endings: with
    // "m" ahead of "min", a longer unit would have to be tried too late. Units are lower case
    // because the text has been case-folded.
    for (const char *u : units) {
        const QLatin1String unit(u);
        // A text that is nothing but the unit is kept whole, so the result is not empty for it.
        if (t.size() > unit.size() && t.endsWith(unit))
            return t.chopped(unit.size()).trimmed();
    }
    return t;
}

} // namespace

// Keeps an existing entry, so earlier calls take precedence over later ones. Empty texts and "---"
// are left out, which is why empty custom descriptions need m_emptyTrack and m_emptyGrade.
void TapeValueReader::add(Table &table, const QString &text, int code)
{
    const QString t = text.trimmed();
    if (noValue(t))
        return;
    const QString key = foldedWord(t);
    if (!table.contains(key))
        table.insert(key, int16_t(code));
}

// Folds the text just as add does, so the two must stay in step. On a miss code is left untouched,
// and the readers rely on that to keep their -1.
bool TapeValueReader::find(const Table &table, const QString &text, int16_t &code)
{
    const auto it = table.constFind(foldedWord(text));
    if (it == table.constEnd())
        return false;
    code = *it;
    return true;
}

TapeValueReader::TapeValueReader(const Options &options, const ShippedLanguages &languages, bool ownExport)
    : m_ownExport(ownExport)
{
    // Custom descriptions first: the export writes them, so they win over a
    // built-in text of another code.
    if (options.useCustomTrackFormats)
        for (int c = 0; c <= 5; ++c) {
            add(m_tracks, options.trackFormatText(c), c);
            // When several descriptions are empty, the lowest code stands for all of them.
            if (options.trackFormatText(c).trimmed().isEmpty() && m_emptyTrack < 0)
                m_emptyTrack = int16_t(c);
        }
    if (options.useCustomGrades)
        for (int c = 0; c <= 4; ++c) {
            add(m_grades, options.gradeText(c), c);
            if (options.gradeText(c).trimmed().isEmpty() && m_emptyGrade < 0)
                m_emptyGrade = int16_t(c);
        }
    static const char *const tracks[]
        = {"Half Track Mono", "Half Track Stereo", "Quarter Track Mono", "Quarter Track Stereo",
           nullptr,           "Quarter Track Quad"};
    // Code 4 has no built-in text here; trackFormat reaches it through the words "full" and
    // "other", or through a custom description.
    for (int c = 0; c <= 5; ++c)
        if (tracks[c])
            for (const QString &t : languages.texts("TapeRecord", tracks[c]))
                add(m_tracks, t, c);
    static const char *const grades[] = {"Excellent", "Good", "Average", "Poor", "Bad"};
    for (int c = 0; c <= 4; ++c)
        for (const QString &t : languages.texts("TapeRecord", grades[c]))
            add(m_grades, t, c);
    // These words come after the custom and shipped texts, so they only fill gaps: a custom
    // description "Mint" for code 3 makes "mint" read as 3, not 0.
    static const struct {
        const char *word;
        int code;
    } gradeWords[] = {{"mint", 0}, {"perfect", 0}, {"new", 0},    {"very good", 1}, {"fine", 1},      {"fair", 2},
                      {"ok", 2},   {"okay", 2},    {"medium", 2}, {"worn", 3},      {"very poor", 4}, {"unusable", 4}};
    for (const auto &w : gradeWords)
        add(m_grades, QString::fromLatin1(w.word), w.code);
    // The position in this array is the number later handed to sourceBit, so reordering it would
    // change which bit a word sets.
    static const char *const sources[SourceCount]
        = {"Radio",     "Tape",       "LP",  "CD",    "Live",      "Original",
           "Comp: WAV", "Comp: MIDI", "???", "Other", "Satellite", "Internet"};
    for (int n = 0; n < SourceCount; ++n)
        for (const QString &t : languages.texts("TapeRecord", sources[n]))
            add(m_sources, t, n);
    static const struct {
        const char *word;
        int source;
    } sourceWords[] = {{"fm", 0},     {"am", 0},      {"broadcast", 0},  {"cassette", 1}, {"reel", 1}, {"vinyl", 2},
                       {"record", 2}, {"concert", 4}, {"master", 5},     {"wav", 6},      {"midi", 7}, {"sat", 10},
                       {"web", 11},   {"stream", 11}, {"streaming", 11}, {"download", 11}};
    for (const auto &w : sourceWords)
        add(m_sources, QString::fromLatin1(w.word), w.source);
    for (int c = 0; c <= 2; ++c)
        add(m_reels, reelDiameterText(c), c);
    for (int c = 0; c <= 5; ++c)
        add(m_speeds, speedText(c), c);
    for (const char *yes : {"yes", "y", "true", "x", "1", "-1", "blank", "* BLANK *", "on"})
        add(m_yesNo, QString::fromLatin1(yes), 1);
    for (const char *no : {"no", "n", "false", "0", "off"})
        add(m_yesNo, QString::fromLatin1(no), 0);
}

// Normalises the text, then tries a fraction and after that a decimal. value may have been written
// even when the result is false, so check the result first.
bool TapeValueReader::number(QString t, double &value)
{
    t = t.trimmed();
    // Vulgar fractions as written by hand or by a font: "7½" is "7 1/2".
    static const struct {
        char16_t c;
        const char *text;
    } fractions[] = {{u'½', " 1/2"}, {u'¼', " 1/4"}, {u'¾', " 3/4"}, {u'⅛', " 1/8"},
                     {u'⅜', " 3/8"}, {u'⅝', " 5/8"}, {u'⅞', " 7/8"}};
    // The replacement starts with a space to part it from a whole number: "7½" becomes "7 1/2",
    // and simplified() below drops the space from a lone "½".
    for (const auto &f : fractions)
        t.replace(QChar(f.c), QLatin1String(f.text));
    t.replace(QChar(0x2044), QLatin1Char('/')); // fraction slash
    t.replace(QChar(0x2212), QLatin1Char('-')); // minus sign
    t = t.simplified();
    if (t.isEmpty())
        return false;
    // The whole part is optional and no sign is accepted: "7 1/2" gives 7 + 1/2 = 7.5 and "15/16"
    // gives 0.9375, but "-1/2" is refused.
    static const QRegularExpression fraction(QStringLiteral("^(?:(\\d+) )?(\\d+)/(\\d+)$"));
    if (const auto m = fraction.match(t); m.hasMatch()) {
        const double whole = m.captured(1).isEmpty() ? 0 : m.captured(1).toDouble();
        const double den = m.captured(3).toDouble();
        if (den == 0)
            return false;
        value = whole + m.captured(2).toDouble() / den;
        return true;
    }
    // A single comma without a point is the decimal sign, so "7,5" is 7.5 and "1,234" is 1.234.
    // Otherwise commas stay, and the pattern below refuses them.
    if (!t.contains(QLatin1Char('.')) && t.count(QLatin1Char(',')) == 1)
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression decimal(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (!decimal.match(t).hasMatch())
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

bool TapeValueReader::reelSize(const QString &text, int16_t &code) const
{
    code = -1;
    const QString t = tidy(text);
    if (noValue(t) || find(m_reels, t, code))
        return true;
    double v = 0;
    const QString bare = withoutUnit(t, {"inches", "inch", "in.", "in", "\"", "''", "\u201D", "\u2033"});
    if (number(bare, v)) {
        // Exact comparison works because 10.5 is held exactly in binary, whether written "10.5",
        // "10,5" or "10 1/2".
        if (v == 10 || v == 10.5)
            code = 0;
        else if (v == 7)
            code = 1;
        else if (v == 5)
            code = 2;
        else if (v > 0 && v < 100)
            code = 3; // another size
        else
            return false;
        return true;
    }
    if (bare == QLatin1String("other"))
        return code = 3, true;
    return false;
}

bool TapeValueReader::speed(const QString &text, int16_t &code) const
{
    code = -1;
    const QString t = tidy(text);
    if (noValue(t) || find(m_speeds, t, code))
        return true;
    const QString bare = withoutUnit(t, {"inches per second", "in/s", "i.p.s.", "ips.", "ips", "\"/s"});
    const QString metric = withoutUnit(t, {"cm/s", "cm/sec"});
    double v = 0;
    // A changed text means a metric unit was removed. Such a number is matched only against the
    // metric table, so "19 cm/s" gives code 2 and is not tried as inches per second.
    if (metric != t) {
        if (!number(metric, v))
            return false;
        static const struct {
            double cm;
            int code;
        } metricSpeeds[] = {{2.4, 5}, {2.38, 5}, {4.75, 0}, {4.76, 0}, {9.5, 1}, {19, 2}, {38, 3}};
        // The tolerance is narrower than the steps between listed spellings, so 4.75 and 4.76 each
        // need their own row.
        for (const auto &s : metricSpeeds)
            if (std::abs(v - s.cm) < 0.005)
                return code = int16_t(s.code), true;
        return false;
    }
    if (!number(bare, v))
        return false;
    // Code 4 is not compared by number; it can come only from the table lookup above.
    for (int c : {0, 1, 2, 3, 5})
        if (std::abs(v - speedIps(c)) < 0.0001)
            return code = int16_t(c), true;
    return false;
}

bool TapeValueReader::trackFormat(const QString &text, int16_t &code) const
{
    code = -1;
    // Must come before the noValue test, which would turn the empty cell into -1.
    if (m_ownExport && text.trimmed().isEmpty() && m_emptyTrack >= 0)
        return code = m_emptyTrack, true;
    const QString t = tidy(text);
    if (noValue(t) || find(m_tracks, t, code))
        return true;
    // In words: "1/4 track stereo", "quarter track", "half-track mono", "full track".
    QString w = t;
    w.replace(QChar(u'½'), QLatin1String("1/2")).replace(QChar(u'¼'), QLatin1String("1/4"));
    // Lets "half-track" split into the same words as "half track". One unknown word then refuses
    // the whole text.
    w.replace(QLatin1Char('-'), QLatin1Char(' '));
    const QStringList words = w.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool quarter = false, half = false, full = false, mono = false, stereo = false, quad = false, other = false;
    for (const QString &word : words) {
        if (word == QLatin1String("quarter") || word == QLatin1String("1/4") || word == QLatin1String("4")
            || word == QLatin1String("four"))
            quarter = true;
        else if (word == QLatin1String("half") || word == QLatin1String("1/2") || word == QLatin1String("2")
                 || word == QLatin1String("two"))
            half = true;
        else if (word == QLatin1String("full") || word == QLatin1String("1") || word == QLatin1String("one"))
            full = true;
        else if (word == QLatin1String("mono") || word == QLatin1String("monaural") || word == QLatin1String("mono."))
            mono = true;
        else if (word == QLatin1String("stereo") || word == QLatin1String("stereophonic"))
            stereo = true;
        else if (word == QLatin1String("quad") || word == QLatin1String("quadraphonic")
                 || word == QLatin1String("quadrophonic"))
            quad = true;
        else if (word == QLatin1String("track") || word == QLatin1String("tracks"))
            ;
        else if (word == QLatin1String("other"))
            other = true;
        else
            return false;
    }
    // The order settles mixed descriptions: full or other beats quad, and quad beats the track
    // width. Without "mono" a width counts as stereo, so "quarter track" gives 3 and "half-track
    // mono" gives 0. The word "track" alone is refused.
    if (other || full)
        code = 4;
    else if (quad)
        code = 5;
    else if (quarter)
        code = mono ? 2 : 3;
    else if (half)
        code = mono ? 0 : 1;
    else if (mono)
        code = 0;
    else if (stereo)
        code = 3;
    else
        return false;
    return true;
}

bool TapeValueReader::grade(const QString &text, int16_t &code) const
{
    code = -1;
    if (m_ownExport && text.trimmed().isEmpty() && m_emptyGrade >= 0)
        return code = m_emptyGrade, true;
    const QString t = tidy(text);
    if (noValue(t) || find(m_grades, t, code))
        return true;
    // A number of stars out of five, 5 the best.
    double v = 0;
    // The "/5" is removed before number() sees it, since "4/5" would otherwise be the fraction
    // 0.8. Here it becomes 4 stars and code 5 - 4 = 1; halves and 0 are refused.
    if (number(withoutUnit(t, {"/5", "/ 5", "stars", "star"}), v) && v == std::floor(v) && v >= 1 && v <= 5)
        return code = int16_t(5 - int(v)), true;
    return false;
}

bool TapeValueReader::sources(const QString &text, uint16_t &bits) const
{
    bits = 0;
    const QString t = tidy(text);
    if (noValue(t))
        return true;
    static const QRegularExpression separators(QStringLiteral("[,;/+&]"));
    // Empty parts are skipped, so "LP, , CD" reads as two sources and a lone comma as none.
    for (const QString &part : t.split(separators, Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        if (p.isEmpty())
            continue;
        int16_t n = -1;
        // One unknown part refuses the cell, but bits then still holds the parts before it, so use
        // bits only on true.
        if (!find(m_sources, p, n))
            return false;
        bits |= sourceBit(n);
    }
    return true;
}

bool TapeValueReader::minutes(const QString &text, float &value) const
{
    value = 0.0f;
    const QString t = tidy(text);
    if (noValue(t))
        return true;
    double v = 0;
    // The first group is hours, not minutes: "1:30" gives 90 and "1:30:30" gives 90.5. The sign is
    // captured apart so that it applies to the whole time.
    static const QRegularExpression clock(QStringLiteral("^(-?)(\\d+):([0-5]\\d)(?::([0-5]\\d))?$"));
    // "1h30" gives 60 + 30 = 90 and "1,5 h" also gives 90. The loose digit group lets "1.2.3 h"
    // match, and number() then refuses it.
    static const QRegularExpression hours(
        QStringLiteral("^([\\d.,]+) ?(?:h|hr|hrs|hour|hours|std)\\.?(?: ?(\\d+) ?(?:m|min|mins|minutes|')?\\.?)?$"));
    if (const auto m = clock.match(t); m.hasMatch()) {
        v = m.captured(2).toDouble() * 60 + m.captured(3).toDouble() + m.captured(4).toDouble() / 60;
        if (!m.captured(1).isEmpty())
            v = -v;
    } else if (const auto h = hours.match(t); h.hasMatch()) {
        double whole = 0;
        if (!number(h.captured(1), whole))
            return false;
        v = whole * 60 + h.captured(2).toDouble();
    } else if (!number(withoutUnit(t, {"minutes", "minute", "mins", "min.", "min", "m", "'"}), v)) {
        return false;
    }
    // The clock pattern takes any number of digits and skips number()'s finite check, so overflow
    // can arrive here. Converting a double beyond float's range would be undefined behaviour.
    if (!std::isfinite(v) || std::abs(v) > double(FLT_MAX))
        return false;
    value = float(v);
    return true;
}

bool TapeValueReader::blank(const QString &text, bool &value) const
{
    value = false;
    const QString t = tidy(text);
    if (noValue(t))
        return true;
    int16_t yes = 0;
    // Codes in this table are 1 for yes and 0 for no. An unknown word returns false with value
    // already false, so only the result tells it from a real "no".
    if (!find(m_yesNo, t, yes))
        return false;
    value = yes == 1;
    return true;
}
