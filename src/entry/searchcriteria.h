// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The criteria of one search, and how a tape is tested against them.
#include "catalogue/taperecord.h"
#include "searches/savedsearches.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// An index pattern: "?" any one character, "*" any run, "#" one digit,
// "[...]" one character of a list (ranges "a-z"), "[!...]" one not in it;
// anything else matches itself, by character code. The whole text must match.
// A "[" without its closing "]" is an ordinary character, and so is everything
// after it (so "A[1" matches exactly the text "A[1"); a reversed range such as
// "[z-a]" holds no character. Matching costs at most text × pattern steps.
class WildcardPattern {
public:
    explicit WildcardPattern(const QString &pattern = {});
    bool matches(const char16_t *text, qsizetype length) const;
    bool matches(const QString &text) const
    {
        return matches(reinterpret_cast<const char16_t *>(text.constData()), text.size());
    }
    // True for "*" (or "**"...), which every text matches.
    bool matchesEverything() const { return m_tokens.size() == 1 && m_tokens[0].kind == Token::Star; }

private:
    struct Token {
        enum Kind : uint8_t { Literal, Any, Star, Digit, Set } kind = Literal;
        bool negated = false;
        char16_t ch = 0;
        uint32_t first = 0, last = 0; // range slice of a set
    };
    bool tokenMatches(const Token &t, char16_t c) const;

    std::vector<Token> m_tokens;
    std::vector<std::pair<char16_t, char16_t>> m_ranges;
};

bool matchIndexPattern(const QString &text, const QString &pattern);

// The keyword list of a text: split at every single space, empty pieces kept.
QStringList splitKeywords(const QString &text);
// True when the text is not empty and holds at least one keyword, ignoring case
// (an empty keyword is in every non-empty text).
bool matchAnyKeyword(const QStringList &keywords, const QString &text);

// matchAnyKeyword over raw Windows-1252 bytes with case-folded needles made once,
// so a search pays neither a decode nor an allocation per record.
class KeywordMatcher {
public:
    explicit KeywordMatcher(const QStringList &keywords = {});
    bool matches(const char *bytes, qsizetype length) const;

private:
    struct Needle {
        std::u16string folded;
        // The bytes whose folded character is the needle's first, and its last.
        std::array<char, 4> first{}, last{};
        int firstCount = 0, lastCount = 0;
    };
    static bool matchesAt(const Needle &n, const unsigned char *b);
    static bool find(const Needle &n, const unsigned char *b, qsizetype length);

    std::vector<Needle> m_needles; // empty keywords dropped
    bool m_empty = false;          // an empty keyword is in the list
    bool m_none = true;            // the list is empty
};

struct SearchCriteria {
    bool blank = false;

    bool index = false;
    QString indexPattern;

    bool labelKeywords = false;
    QStringList labelWords;

    bool commentsKeywords = false;
    QStringList commentsWords;

    bool reelSize = false;
    uint16_t reelMask = 0;

    // Lengths are whole feet in 16 bits. A value, or approximate bound, outside
    // that range makes the criterion unsatisfiable rather than wrap around.
    bool length = false;
    bool lengthExact = true;
    bool lengthInRange = true;
    int16_t lengthValue = 0, lengthLow = 0, lengthHigh = 0;

    bool runningTime = false;
    bool timeExact = false;
    float timeValue = 0, timeLow = 0, timeHigh = 0;

    bool speed = false;
    uint16_t speedMask = 0;
    bool quality = false;
    uint16_t qualityMask = 0;
    bool condition = false;
    uint16_t conditionMask = 0;
    bool trackFormat = false;
    uint16_t trackMask = 0;

    bool source = false;
    int sourceLogic = 0; // 0 AND, 1 OR, 2 Only
    uint16_t sourceMask = 0;

    bool globalAnd = true;

    // Setters that derive the captured values from the window's texts.
    void setIndex(bool ticked, const QString &pattern);
    void setLabel(bool ticked, const QString &keywordText);
    void setComments(bool ticked, const QString &keywordText);
    void setLength(bool ticked, bool exact, const QString &text);
    void setRunningTime(bool ticked, bool exact, const QString &text);
};

// The criteria the search window's fields stand for.
SearchCriteria searchCriteriaOf(const SearchForm &form);

// Rounds ties to even into 16 bits; false when the value does not fit.
bool roundToInt16(double v, int16_t &out);

// The criteria prepared for testing many records.
class SearchMatcher {
public:
    explicit SearchMatcher(const SearchCriteria &criteria);
    // image: a record's file image of TapeRecordLength bytes.
    bool matchesImage(const char *image) const;
    bool matches(const TapeRecord &record) const;
    // False when matching needs no byte past the record head.
    bool readsComments() const { return m_c.commentsKeywords; }

private:
    bool satisfied(int which, const char *image) const;

    SearchCriteria m_c;
    WildcardPattern m_pattern;
    bool m_anyIndex = false; // Load All: only whether there is an index matters
    KeywordMatcher m_label, m_comments;
    std::array<int, 12> m_on{}; // the criteria that are on, cheapest first
    int m_onCount = 0;
};

// The leading number of a short Windows-1252 field (scratch holds length characters).
double fieldNumber(const char *bytes, qsizetype length, char16_t *scratch);
// The trimmed (spaces only) byte range of a padded field.
void trimmedField(const char *field, int width, const char *&begin, qsizetype &length);
