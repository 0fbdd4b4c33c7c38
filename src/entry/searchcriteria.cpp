// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/searchcriteria.h"

#include "catalogue/cp1252.h"
#include "catalogue/numbers.h"
#include "catalogue/paddedfield.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Numbered as the matcher lists the ticked criteria.
enum class Criterion {
    Blank,
    ReelSize,
    Speed,
    Quality,
    Condition,
    TrackFormat,
    Source,
    Length,
    RunningTime,
    Index,
    LabelKeywords,
    CommentsKeywords
};

// Bit n of the mask stands for code n: mask 9 (binary 1001) accepts codes 0 and 3. The range check
// comes before the shift, so a negative code or one of 16 and above matches no mask and the shift
// count stays valid.
bool inMask(uint16_t mask, int16_t code)
{
    return code >= 0 && code < 16 && ((mask >> code) & 1u) != 0;
}

// Windows-1252 byte to its case-folded character, for keyword matching.
const std::array<char16_t, 256> &foldTable()
{
    // Built once, on the first call, and shared from then on. Both cases of a letter get the same
    // entry ('A' and 'a' both give 'a'), so comparing entries ignores case without decoding the
    // text first.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = QChar(cp1252ToUnicode(static_cast<unsigned char>(b))).toCaseFolded().unicode();
        return t;
    }();
    return table;
}

// Decodes a short trimmed field into a stack buffer (no allocation).
qsizetype decodeShort(const char *field, int width, char16_t *out)
{
    // out must have room for width characters, since a field without padding fills it completely.
    // The return value is the number of characters written, and no terminator is added.
    const char *b = nullptr;
    qsizetype n = 0;
    trimmedField(field, width, b, n);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = cp1252ToUnicode(static_cast<unsigned char>(b[i]));
    return n;
}

} // namespace

void trimmedField(const char *field, int width, const char *&begin, qsizetype &length)
{
    // The leading :: and the two arguments pick the overload that returns a view. A view owns no
    // bytes, so begin is usable only as long as the record image it was taken from.
    const QByteArrayView bytes = ::trimmedField(field, width);
    begin = bytes.data();
    length = bytes.size();
}

// Tries a digits-only reading first and hands anything else to leadingNumber. "1800" goes through
// 1, 18, 180 and 1800 and returns at once, while "1800 ft" stops at the space, fails the length
// test and is read the general way. An empty field also takes the general way.
double fieldNumber(const char *bytes, qsizetype length, char16_t *scratch)
{
    // Plain digits, the usual length, need no general reading.
    if (length > 0 && length <= 9) {
        // Nine digits give at most 999999999, which neither overflows v nor loses precision as a
        // double.
        int64_t v = 0;
        qsizetype i = 0;
        for (; i < length && bytes[i] >= '0' && bytes[i] <= '9'; ++i)
            v = v * 10 + (bytes[i] - '0');
        if (i == length)
            return double(v);
    }
    for (qsizetype i = 0; i < length; ++i)
        scratch[i] = cp1252ToUnicode(static_cast<unsigned char>(bytes[i]));
    // fromRawData wraps scratch without copying it, so the string is good only while scratch is
    // alive, which covers this call.
    return leadingNumber(QString::fromRawData(reinterpret_cast<const QChar *>(scratch), length));
}

// ---- index patterns ------------------------------------------------------

WildcardPattern::WildcardPattern(const QString &pattern)
{
    // Turns the pattern into tokens once, so that testing many texts needs no parsing. Sets keep
    // their ranges in the shared m_ranges, and each Set token remembers its own slice of it.
    const auto *p = reinterpret_cast<const char16_t *>(pattern.constData());
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        Token t;
        if (c == u'?') {
            t.kind = Token::Any;
        } else if (c == u'*') {
            // Runs of "*" collapse into one token. They would match the same texts anyway, but
            // matchesEverything relies on "**" giving exactly one Star.
            if (!m_tokens.empty() && m_tokens.back().kind == Token::Star)
                continue;
            t.kind = Token::Star;
        } else if (c == u'#') {
            t.kind = Token::Digit;
        } else if (c == u'[') {
            qsizetype j = i + 1;
            const bool negated = j < n && p[j] == u'!';
            if (negated)
                ++j;
            // The search for "]" starts after any "!", so "[!]" is a complete, empty negated list
            // that accepts any one character, and "[]" is an empty list that accepts none.
            qsizetype close = j;
            while (close < n && p[close] != u']')
                ++close;
            if (close >= n) {
                // Unclosed list: the rest of the pattern is plain text.
                for (qsizetype k = i; k < n; ++k) {
                    Token lit;
                    lit.ch = p[k];
                    m_tokens.push_back(lit);
                }
                // The rest has been stored as literals, so leaving the loop here also skips the
                // push of the unfinished token t.
                break;
            }
            t.kind = Token::Set;
            t.negated = negated;
            t.first = uint32_t(m_ranges.size());
            for (qsizetype m = j; m < close;) {
                // A "-" makes a range only with a character on both sides inside the list.
                // "[a-cx]" gives the ranges a-c and x-x, while in "[a-]" the "-" has nothing after
                // it and becomes an entry of its own.
                if (m + 2 < close && p[m + 1] == u'-') {
                    if (p[m] <= p[m + 2])
                        m_ranges.emplace_back(p[m], p[m + 2]);
                    m += 3;
                } else {
                    m_ranges.emplace_back(p[m], p[m]);
                    ++m;
                }
            }
            t.last = uint32_t(m_ranges.size());
            // Leaves i on the "]", which the loop's own increment then steps over.
            i = close;
        } else {
            t.ch = c;
        }
        m_tokens.push_back(t);
    }
}

// Tests a token that takes exactly one character. Star does not, so it falls through to false here
// and is dealt with by matches.
bool WildcardPattern::tokenMatches(const Token &t, char16_t c) const
{
    switch (t.kind) {
    case Token::Literal: return c == t.ch;
    case Token::Any: return true;
    case Token::Digit: return c >= u'0' && c <= u'9';
    case Token::Set: {
        bool in = false;
        for (uint32_t r = t.first; r < t.last && !in; ++r)
            in = c >= m_ranges[r].first && c <= m_ranges[r].second;
        // For a negated set the result flips. With an empty slice, in stays false, so the plain
        // set rejects and the negated one accepts.
        return in != t.negated;
    }
    case Token::Star: break;
    }
    return false;
}

// Walks text and pattern together, letting the last "*" take as little as possible at first. For
// "A*1" on "A121" the star first takes nothing and "1" matches too early. With text left over, the
// star grows to "1", then to "12", and the final "1" ends both.
bool WildcardPattern::matches(const char16_t *text, qsizetype length) const
{
    const qsizetype m = qsizetype(m_tokens.size());
    qsizetype ti = 0, pi = 0, starP = -1, starT = 0;
    // Every token but "*" takes one character, so remembering the last "*"
    // is enough to backtrack.
    while (ti < length) {
        if (pi < m && m_tokens[size_t(pi)].kind == Token::Star) {
            starP = pi++;
            starT = ti;
        } else if (pi < m && tokenMatches(m_tokens[size_t(pi)], text[ti])) {
            ++ti;
            ++pi;
        } else if (starP >= 0) {
            // The last "*" takes one more character, and matching resumes with the token after it.
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern must be able to match nothing, which
    // only "*" can.
    while (pi < m && m_tokens[size_t(pi)].kind == Token::Star)
        ++pi;
    return pi == m;
}

bool matchIndexPattern(const QString &text, const QString &pattern)
{
    return WildcardPattern(pattern).matches(text);
}

// ---- keywords ------------------------------------------------------------

QStringList splitKeywords(const QString &text)
{
    // Two spaces in a row, or one at either end, give an empty keyword, and that makes the list
    // match any non-empty text. An empty input gives a list of one empty piece, not an empty list.
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

bool matchAnyKeyword(const QStringList &keywords, const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QString &k : keywords)
        if (k.isEmpty() || text.contains(k, Qt::CaseInsensitive))
            return true;
    return false;
}

KeywordMatcher::KeywordMatcher(const QStringList &keywords)
{
    m_none = keywords.isEmpty();
    // Needles are folded character by character, just as foldTable folds bytes, so the two can be
    // compared directly.
    const auto &fold = foldTable();
    for (const QString &k : keywords) {
        if (k.isEmpty()) {
            m_empty = true;
            continue;
        }
        Needle n;
        n.folded.reserve(size_t(k.size()));
        for (QChar c : k)
            n.folded.push_back(c.toCaseFolded().unicode());
        // A keyword given twice (in any case) is looked for once.
        if (std::any_of(m_needles.begin(), m_needles.end(), [&n](const Needle &o) { return o.folded == n.folded; }))
            continue;
        // The bytes that can start and end a match, for a fast scan.
        for (int b = 0; b < 256; ++b) {
            if (fold[size_t(b)] == n.folded.front()) {
                if (n.firstCount < int(n.first.size()))
                    n.first[size_t(n.firstCount)] = char(b);
                // Counting goes on past the four slots on purpose. A count above the array size
                // tells find that the list of bytes is incomplete and the vector scan must not be
                // used.
                ++n.firstCount;
            }
            if (fold[size_t(b)] == n.folded.back()) {
                if (n.lastCount < int(n.last.size()))
                    n.last[size_t(n.lastCount)] = char(b);
                ++n.lastCount;
            }
        }
        m_needles.push_back(std::move(n));
    }
}

bool KeywordMatcher::matchesAt(const Needle &n, const unsigned char *b)
{
    const auto &fold = foldTable();
    const qsizetype k = qsizetype(n.folded.size());
    // Starts at 1 because both callers have already matched the first character. They also
    // guarantee that the needle's full length is available from b on.
    for (qsizetype j = 1; j < k; ++j)
        if (fold[b[j]] != n.folded[size_t(j)])
            return false;
    return true;
}

bool KeywordMatcher::find(const Needle &n, const unsigned char *b, qsizetype length)
{
    const qsizetype k = qsizetype(n.folded.size());
    // A character no byte folds to can never be matched.
    if (k > length || n.firstCount == 0 || n.lastCount == 0)
        return false;
    // Empty keywords never become needles, so k is at least 1. With length 40 and k 5, the starts
    // to try are 0 to 35.
    const qsizetype last = length - k; // the last position a match can start at
    qsizetype i = 0;
#ifdef __SSE2__
    if (n.firstCount <= int(n.first.size()) && n.lastCount <= int(n.last.size())) {
        // Candidates are where both the first and the last character fit,
        // which rules out nearly every position before a byte-wise check.
        auto anyOf = [](__m128i x, const std::array<char, 4> &bytes, int count) {
            __m128i eq = _mm_cmpeq_epi8(x, _mm_set1_epi8(bytes[0]));
            for (int v = 1; v < count; ++v)
                eq = _mm_or_si128(eq, _mm_cmpeq_epi8(x, _mm_set1_epi8(bytes[size_t(v)])));
            return eq;
        };
        // Tests 16 starting positions at a time. The bound keeps the tail load inside the text:
        // its last byte is i + k + 14, and i + 15 <= last makes that at most length - 1. With
        // length 40 and k 5, blocks start at 0 and 16, and positions 32 to 35 are left for the
        // loop below.
        for (; i + 15 <= last; i += 16) {
            const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
            const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i + k - 1));
            const __m128i eq = _mm_and_si128(anyOf(head, n.first, n.firstCount), anyOf(tail, n.last, n.lastCount));
            unsigned mask = unsigned(_mm_movemask_epi8(eq));
            // Bit n of mask stands for position i + n. The lowest set bit is checked first, then
            // cleared by mask & (mask - 1).
            while (mask) {
                const int bit = __builtin_ctz(mask);
                if (matchesAt(n, b + i + bit))
                    return true;
                mask &= mask - 1;
            }
        }
    }
#endif
    // Takes the positions the vector loop left over, or all of them when that loop was not used.
    const auto &fold = foldTable();
    for (; i <= last; ++i)
        if (fold[b[i]] == n.folded[0] && matchesAt(n, b + i))
            return true;
    return false;
}

bool KeywordMatcher::matches(const char *bytes, qsizetype length) const
{
    // The order matters: an empty text fails before an empty keyword gets the chance to accept it.
    if (length == 0 || m_none)
        return false;
    if (m_empty)
        return true;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    for (const Needle &n : m_needles)
        if (find(n, b, length))
            return true;
    return false;
}

// ---- criteria ------------------------------------------------------------

bool roundToInt16(double v, int16_t &out)
{
    const double r = roundHalfEven(v);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The check follows the rounding, so 32767.5, which rounds to 32768, is also refused. out is
    // left alone on failure.
    if (!(r >= -32768.0 && r <= 32767.0))
        return false;
    out = int16_t(r);
    return true;
}

void SearchCriteria::setIndex(bool ticked, const QString &pattern)
{
    // A ticked box with no pattern counts as switched off, so it neither fails an AND search nor
    // takes part in an OR search. setLabel and setComments do the same with their keywords.
    index = ticked && !pattern.isEmpty();
    indexPattern = pattern;
}

void SearchCriteria::setLabel(bool ticked, const QString &keywordText)
{
    labelKeywords = ticked && !keywordText.isEmpty();
    labelWords = splitKeywords(keywordText);
}

void SearchCriteria::setComments(bool ticked, const QString &keywordText)
{
    commentsKeywords = ticked && !keywordText.isEmpty();
    commentsWords = splitKeywords(keywordText);
}

void SearchCriteria::setLength(bool ticked, bool exact, const QString &text)
{
    length = ticked;
    lengthExact = exact;
    lengthInRange = roundToInt16(leadingNumber(text), lengthValue);
    // An approximate length allows 20 percent either way: 1800 gives 1440 to 2160. For 30000 the
    // upper bound would be 36000, which does not fit, so the criterion can match no tape. An exact
    // search leaves both bounds unused.
    if (lengthInRange && !exact) {
        const double u = lengthValue;
        lengthInRange = roundToInt16(u - u * 0.2, lengthLow) && roundToInt16(u + u * 0.2, lengthHigh);
    }
}

void SearchCriteria::setRunningTime(bool ticked, bool exact, const QString &text)
{
    runningTime = ticked;
    timeExact = exact;
    // Kept as a float because the record stores one. An exact comparison then sees both numbers at
    // the same precision. 90 minutes gives bounds of 72 and 108.
    timeValue = float(leadingNumber(text));
    const double b = timeValue;
    timeLow = float(b - b * 0.2);
    timeHigh = float(b + b * 0.2);
}

// Masks and flags are copied as they are. Index, label, comments, length and running time go
// through setters, which derive further values from the texts.
SearchCriteria searchCriteriaOf(const SearchForm &f)
{
    SearchCriteria c;
    c.blank = f.blank;
    c.setIndex(f.index, f.indexPattern);
    c.setLabel(f.label, f.labelKeywords);
    c.setComments(f.comments, f.commentsKeywords);
    c.reelSize = f.reelSize;
    c.reelMask = f.reelMask;
    c.setLength(f.length, f.lengthExact, f.lengthText);
    c.setRunningTime(f.runningTime, f.timeExact, f.timeText);
    c.speed = f.speed;
    c.speedMask = f.speedMask;
    c.quality = f.quality;
    c.qualityMask = f.qualityMask;
    c.condition = f.condition;
    c.conditionMask = f.conditionMask;
    c.trackFormat = f.trackFormat;
    c.trackMask = f.trackMask;
    c.source = f.source;
    c.sourceLogic = f.sourceLogic;
    c.sourceMask = f.sourceMask;
    c.globalAnd = f.globalAnd;
    return c;
}

SearchMatcher::SearchMatcher(const SearchCriteria &criteria)
    : m_c(criteria),
      m_pattern(criteria.indexPattern),
      m_label(criteria.labelWords),
      m_comments(criteria.commentsWords)
{
    m_anyIndex = m_pattern.matchesEverything();
    // The positions here must follow the order of Criterion, because satisfied casts the stored
    // position back to it. With just speed and label keywords on, m_on begins 2, 10 and m_onCount
    // is 2.
    const bool on[12]
        = {m_c.blank,  m_c.reelSize, m_c.speed,       m_c.quality, m_c.condition,     m_c.trackFormat,
           m_c.source, m_c.length,   m_c.runningTime, m_c.index,   m_c.labelKeywords, m_c.commentsKeywords};
    for (int i = 0; i < 12; ++i)
        if (on[i])
            m_on[size_t(m_onCount++)] = i;
}

// Tests one criterion straight on the record image, reading fields at their offsets without
// decoding the whole record.
bool SearchMatcher::satisfied(int which, const char *image) const
{
    switch (Criterion(which)) {
    case Criterion::Blank: return qFromLittleEndian<int16_t>(image + TapeOffsets::blank) == -1;
    case Criterion::ReelSize:
        return inMask(m_c.reelMask, qFromLittleEndian<int16_t>(image + TapeOffsets::reelDiameter));
    case Criterion::Speed: return inMask(m_c.speedMask, qFromLittleEndian<int16_t>(image + TapeOffsets::speed));
    case Criterion::Quality:
        return inMask(m_c.qualityMask, qFromLittleEndian<int16_t>(image + TapeOffsets::audioQuality));
    case Criterion::Condition:
        return inMask(m_c.conditionMask, qFromLittleEndian<int16_t>(image + TapeOffsets::tapeCondition));
    case Criterion::TrackFormat:
        return inMask(m_c.trackMask, qFromLittleEndian<int16_t>(image + TapeOffsets::trackFormat));
    case Criterion::Source: {
        const uint16_t s = uint16_t(qFromLittleEndian<int16_t>(image + TapeOffsets::recordingSources));
        const uint16_t m = m_c.sourceMask;
        switch (m_c.sourceLogic) {
        // With sources 0011 in the record and 0001 ticked, OR and AND accept and Only refuses.
        // With nothing ticked, OR accepts no record, AND accepts each one, and Only accepts
        // records without a source.
        case 1: return (s & m) != 0;
        case 2: return s == m;
        default: return (s & m) == m;
        }
    }
    case Criterion::Length: {
        if (!m_c.lengthInRange)
            return false;
        char16_t buf[LengthWidth];
        const char *b = nullptr;
        qsizetype n = 0;
        trimmedField(image + TapeOffsets::length, LengthWidth, b, n);
        const double l = fieldNumber(b, n, buf);
        if (m_c.lengthExact)
            return l == double(m_c.lengthValue);
        return double(m_c.lengthLow) <= l && l <= double(m_c.lengthHigh);
    }
    case Criterion::RunningTime: {
        float t;
        // Copied rather than read through a float pointer, since the offset into the image need
        // not be aligned for a float.
        std::memcpy(&t, image + TapeOffsets::runningTime, 4);
        if (m_c.timeExact)
            return t == m_c.timeValue;
        return m_c.timeLow <= t && t <= m_c.timeHigh;
    }
    case Criterion::Index: {
        // A lone "*" needs no decoding, but a record with a blank index number still fails, as it
        // does for other patterns.
        if (m_anyIndex) {
            const char *b = nullptr;
            qsizetype n = 0;
            trimmedField(image + TapeOffsets::indexNumber, IndexNumberWidth, b, n);
            return n > 0;
        }
        char16_t buf[IndexNumberWidth];
        const qsizetype n = decodeShort(image + TapeOffsets::indexNumber, IndexNumberWidth, buf);
        return n > 0 && m_pattern.matches(buf, n);
    }
    case Criterion::LabelKeywords: {
        const char *b = nullptr;
        qsizetype n = 0;
        trimmedField(image + TapeOffsets::label, LabelWidth, b, n);
        return m_label.matches(b, n);
    }
    case Criterion::CommentsKeywords: {
        const char *b = nullptr;
        qsizetype n = 0;
        trimmedField(image + TapeOffsets::comments, CommentsWidth, b, n);
        return m_comments.matches(b, n);
    }
    }
    return false;
}

// Stops at the first criterion that settles the answer. With none on, AND accepts the record and
// OR refuses it.
bool SearchMatcher::matchesImage(const char *image) const
{
    if (m_c.globalAnd) {
        for (int i = 0; i < m_onCount; ++i)
            if (!satisfied(m_on[size_t(i)], image))
                return false;
        return true;
    }
    for (int i = 0; i < m_onCount; ++i)
        if (satisfied(m_on[size_t(i)], image))
            return true;
    return false;
}

bool SearchMatcher::matches(const TapeRecord &record) const
{
    // Encodes the record first so that it runs through the same tests as an image read from a
    // file.
    const QByteArray image = encodeTapeRecord(record);
    return matchesImage(image.constData());
}
