// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/searchcriteria.h"

#include "catalogue/listrows.h"
#include "entry/searchengine.h"
#include "entryfixture.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The usual live tape, from the entry tests' fixture.
TapeRecord tape(const QString &index = QStringLiteral("A1"))
{
    return sampleTape(index);
}

// A tape with nothing recorded on it. Speed and quality are -1, a code that no tick box can
// select, and there are no sources.
TapeRecord blankTape()
{
    TapeRecord r = tape();
    r.blank = true;
    r.label = QStringLiteral("* BLANK *");
    r.recordingSources = 0;
    r.speed = -1;
    r.audioQuality = -1;
    r.trackFormat = 4;
    r.runningTime = 0;
    return r;
}

} // namespace

// Most checks fill a SearchCriteria, build a SearchMatcher from it and ask about one tape held in
// memory, so neither a store nor a form is involved. The pattern, keyword and trimming helpers are
// also called directly.
class TestSearchCriteria : public QObject {
    Q_OBJECT
private slots:
    void indexPattern_data();
    void indexPattern();
    void indexPattern_hashIsOneDigit_data();
    void indexPattern_hashIsOneDigit();
    void indexPattern_pathologicalStarsFinish();
    void indexCriterion_emptyStoredIndexNeverMatches();
    void splitKeywords_keepsEmptyPieces();
    void keywords_data();
    void keywords();
    void keywordCriterion_offWhenTextEmpty();
    void keywords_foundAtEveryPositionOfLongComments();
    void trimmedField_spacesOnlyAtEitherEnd();
    void length_data();
    void length();
    void runningTime_data();
    void runningTime();
    void source_data();
    void source();
    void masks_data();
    void masks();
    void globalLogic_data();
    void globalLogic();
};

// In a pattern, ? is one character, # one digit, * a run that may be empty, [..] one character
// from the list and [!..] one that is not in it. The pattern has to cover the whole text, and case
// counts.
void TestSearchCriteria::indexPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    QTest::newRow("? one char") << "A?"
                                << "AB" << true;
    QTest::newRow("? case counts") << "A?"
                                   << "ab" << false;
    // A and ? use up AB, and the C left over makes it fail.
    QTest::newRow("? whole string") << "A?"
                                    << "ABC" << false;
    QTest::newRow("#* digit first") << "#*"
                                    << "1A" << true;
    QTest::newRow("#* letter first") << "#*"
                                     << "A1" << false;
    QTest::newRow("# not a letter") << "##"
                                    << "1O" << false;
    QTest::newRow("* alone, any") << "*"
                                  << "XYZ" << true;
    QTest::newRow("* matches none") << "A*"
                                    << "A" << true;
    // The first star takes X and the second has to take YA. Stopping at an earlier point leaves Y
    // or A where the pattern wants B.
    QTest::newRow("stars backtrack") << "*A*B"
                                     << "XAYAB" << true;
    // B is found, but the C behind it is covered by nothing in the pattern.
    QTest::newRow("stars need end") << "*A*B"
                                    << "XAYBC" << false;
    QTest::newRow("literal case") << "ab"
                                  << "AB" << false;
    QTest::newRow("range in") << "[A-C]1"
                              << "B1" << true;
    QTest::newRow("range out") << "[A-C]1"
                               << "D1" << false;
    QTest::newRow("negated range in") << "[!A-C]1"
                                      << "B1" << false;
    QTest::newRow("negated range out") << "[!A-C]1"
                                       << "D1" << true;
    QTest::newRow("list and range") << "[XA-C]"
                                    << "X" << true;
    // However many characters a list names, it stands for exactly one, so AB is one too long.
    QTest::newRow("list one char only") << "[AB]"
                                        << "AB" << false;
    QTest::newRow("wildcards literal in list") << "[*?#]"
                                               << "#" << true;
    // Inside brackets the star is an ordinary character, so code that looks for stars must not
    // pick this one up as a run.
    QTest::newRow("star in list is not a run") << "[*]"
                                               << "AB" << false;
    // A hyphen at either edge of the list has no partner to form a range with, so it stands for
    // itself.
    QTest::newRow("hyphen at start literal") << "[-A]"
                                             << "-" << true;
    QTest::newRow("hyphen at end literal") << "[A-]"
                                           << "-" << true;
    // M lies between A and Z, so it would match if the two ends were swapped. A range written
    // backwards holds no character instead.
    QTest::newRow("reversed range empty") << "[Z-A]"
                                          << "M" << false;
    QTest::newRow("empty list matches nothing") << "A[]"
                                                << "AB" << false;
    // The opposite of the empty list above: nothing is excluded, so one character of any kind
    // fits. It still has to be there.
    QTest::newRow("empty negated list any") << "A[!]"
                                            << "AB" << true;
    // Without a closing bracket the [ and everything behind it are plain text, so this pattern
    // matches just itself.
    QTest::newRow("unclosed [ is literal") << "A[1"
                                           << "A[1" << true;
    QTest::newRow("unclosed [ not a list") << "A[1"
                                           << "A1" << false;
    QTest::newRow("unclosed [ rest literal") << "[*"
                                             << "[*" << true;
    // The star behind an unclosed bracket has lost its meaning too. As a wildcard it would have
    // accepted AB here.
    QTest::newRow("unclosed [ rest literal 2") << "[*"
                                               << "[AB" << false;
    QTest::newRow("] alone literal") << "A]"
                                     << "A]" << true;
}

void TestSearchCriteria::indexPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, match);
    QCOMPARE(matchIndexPattern(text, pattern), match);

    // Through the whole criterion too: the stored, trimmed index.
    SearchCriteria c;
    // The texts in the table are neither empty nor padded with spaces, so trimming leaves them as
    // they are and both routes have to give the same answer.
    c.setIndex(true, pattern);
    QCOMPARE(SearchMatcher(c).matches(tape(text)), match);
}

void TestSearchCriteria::indexPattern_hashIsOneDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    for (const char *digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        QTest::newRow(digit) << QString::fromLatin1(digit) << true;
    // Neighbours of the digit range and look-alikes.
    QTest::newRow("slash") << "/" << false;
    // The colon comes right after 9 in the character table, as the slash comes right before 0, so
    // a range that is one too wide at either end shows up here.
    QTest::newRow("colon") << ":" << false;
    QTest::newRow("letter O") << "O" << false;
    QTest::newRow("space") << " " << false;
    QTest::newRow("superscript two") << QStringLiteral("\u00B2") << false;
    // Unicode classes this character and the fullwidth nine as decimal digits, so a test by
    // character class would let them through. Just 0 to 9 may match.
    QTest::newRow("Arabic-Indic one") << QStringLiteral("\u0661") << false;
    QTest::newRow("fullwidth nine") << QStringLiteral("\uFF19") << false;
    QTest::newRow("two digits") << "19" << false;
}

void TestSearchCriteria::indexPattern_hashIsOneDigit()
{
    QFETCH(QString, text);
    QFETCH(bool, match);
    QCOMPARE(matchIndexPattern(text, QStringLiteral("#")), match);
    // Repeats the check between two fixed letters, where # is neither first nor last. For 19 the
    // text becomes A19Z, which is one character too long.
    QCOMPARE(matchIndexPattern(QStringLiteral("A") + text + QStringLiteral("Z"), QStringLiteral("A#Z")), match);
}

void TestSearchCriteria::indexPattern_pathologicalStarsFinish()
{
    // Would take exponential time with naive backtracking.
    const QString text(64, QLatin1Char('A'));
    // The text holds no B, so the match must fail, and a matcher that tries each way of sharing
    // out the A's among the stars would have to go through them all first. A mistake here shows as
    // a test that does not end.
    QVERIFY(!matchIndexPattern(text, QStringLiteral("*A*A*A*A*A*A*A*A*A*A*A*A*B")));
    // Nearly the same pattern, but the closing star accepts whatever is left, so this one
    // succeeds.
    QVERIFY(matchIndexPattern(text, QStringLiteral("*A*A*A*A*A*A*A*A*A*A*A*A*")));
}

// Tapes without an index are kept out of an index search by a rule of the criterion, not by the
// pattern, since a star by itself accepts an empty text.
void TestSearchCriteria::indexCriterion_emptyStoredIndexNeverMatches()
{
    SearchCriteria c;
    c.setIndex(true, QStringLiteral("*"));
    const SearchMatcher m(c);
    QVERIFY(m.matches(tape(QStringLiteral("X"))));
    QVERIFY(!m.matches(tape(QString())));
    QVERIFY(!m.matches(tape(QStringLiteral("   ")))); // stored trimmed
    // The last two patterns need at least one character and would refuse an empty index anyway.
    // The double star would accept it, so that one depends on the rule.
    for (const QString &pattern : {QStringLiteral("**"), QStringLiteral("*?"), QStringLiteral("?*")}) {
        c.setIndex(true, pattern);
        const SearchMatcher other(c);
        QVERIFY2(other.matches(tape(QStringLiteral("X"))), qPrintable(pattern));
        QVERIFY2(!other.matches(tape(QString())), qPrintable(pattern));
    }

    c.setIndex(true, QString()); // an empty pattern switches the criterion off
    QVERIFY(!c.index);
}

// Each single space separates, so two in a row give an empty piece between them, and a space at
// either edge gives one there. These pieces must be kept, because an empty keyword matches any
// text that is not empty.
void TestSearchCriteria::splitKeywords_keepsEmptyPieces()
{
    QCOMPARE(splitKeywords(QStringLiteral("rock jazz")), QStringList({"rock", "jazz"}));
    QCOMPARE(splitKeywords(QStringLiteral("rock  jazz")), QStringList({"rock", "", "jazz"}));
    QCOMPARE(splitKeywords(QStringLiteral(" rock ")), QStringList({"", "rock", ""}));
}

// One keyword found anywhere in the text is enough, even in the middle of a word, and case is
// ignored.
void TestSearchCriteria::keywords_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    QTest::newRow("case ignored") << "rock jazz"
                                  << "Classic ROCK Hour" << true;
    QTest::newRow("second word") << "rock jazz"
                                 << "jazz" << true;
    QTest::newRow("no word") << "rock jazz"
                             << "Blues" << false;
    QTest::newRow("inside a word") << "ock"
                                   << "Rocking" << true;
    // The pieces are rock, an empty one and jazz. Neither word occurs in Blues, but the empty
    // piece does.
    QTest::newRow("two spaces match all") << "rock  jazz"
                                          << "Blues" << true;
    QTest::newRow("leading space matches all") << " rock"
                                               << "Blues" << true;
    // The same empty piece does not match when the text itself is empty.
    QTest::newRow("empty text never") << "rock  jazz"
                                      << "" << false;
    // A keyword longer than the text has to fail without reading past its end.
    QTest::newRow("longer than text") << "rockandroll"
                                      << "rock" << false;
    // Ignoring case extends to accented letters, while the next row shows that a letter with an
    // accent is still not the same as one without.
    QTest::newRow("accented case") << QStringLiteral("caf\u00e9") << QStringLiteral("CAF\u00c9 music") << true;
    QTest::newRow("accent differs") << QStringLiteral("caf\u00e9") << "CAFE" << false;
    // The match ends on the very last character. The row after it wants one more character than
    // there is.
    QTest::newRow("at the very end") << "end"
                                     << "the END" << true;
    QTest::newRow("partial at end") << "ends"
                                    << "the END" << false;
}

void TestSearchCriteria::keywords()
{
    QFETCH(QString, keywords);
    QFETCH(QString, text);
    QFETCH(bool, match);
    QCOMPARE(matchAnyKeyword(splitKeywords(keywords), text), match);

    // The engine matches on the stored bytes; it must agree for labels and comments.
    TapeRecord r = tape();
    r.label = text;
    // The field not under test holds text without any of the words. If the matcher looked there by
    // mistake, the row with an empty text would wrongly match through its empty keyword.
    r.comments = QStringLiteral("zzz");
    SearchCriteria label;
    label.setLabel(true, keywords);
    QCOMPARE(SearchMatcher(label).matches(r), match);

    r.label = QStringLiteral("zzz");
    // The text goes behind a first line, so the word has to be found past a line break. An empty
    // text is left empty, as the added line would otherwise make the empty keyword match.
    r.comments = text.isEmpty() ? QString() : QStringLiteral("first line\r\n") + text;
    SearchCriteria comments;
    comments.setComments(true, keywords);
    QCOMPARE(SearchMatcher(comments).matches(r), match);
}

// An empty text would split into one empty keyword, which matches nearly anything, so the
// criterion is switched off instead, even though it was asked for.
void TestSearchCriteria::keywordCriterion_offWhenTextEmpty()
{
    SearchCriteria c;
    c.setLabel(true, QString());
    c.setComments(true, QString());
    QVERIFY(!c.labelKeywords);
    QVERIFY(!c.commentsKeywords);
    // A list with no keywords matches nothing, unlike a list holding one empty keyword.
    QVERIFY(matchAnyKeyword({}, QStringLiteral("x")) == false);
}

// Moves a short word through a comment one place at a time, so that a search comparing several
// bytes at once meets it at each offset, including flush with the end.
void TestSearchCriteria::keywords_foundAtEveryPositionOfLongComments()
{
    SearchCriteria found, missing, middle, accented;
    found.setComments(true, QStringLiteral("dAT"));
    // Fits as far as the stored word goes and then wants an x. In the last position that x would
    // lie beyond the comment.
    missing.setComments(true, QStringLiteral("daTx"));
    middle.setComments(true, QStringLiteral("dOt"));         // first and last fit, the middle does not
    accented.setComments(true, QStringLiteral("\u0161kol")); // s with caron, a Windows-1252 letter
    const int width = 70;
    // The starts run from 0 to 67, where the three letters fill places 67 to 69, the end of the
    // text.
    for (int p = 0; p + 3 <= width; ++p) {
        TapeRecord r = tape();
        QString c(width, QLatin1Char('D')); // many starts of the word that go nowhere
        c.replace(p, 3, QStringLiteral("Dat"));
        r.comments = c;
        QVERIFY2(SearchMatcher(found).matches(r), qPrintable(QString::number(p)));
        QVERIFY2(!SearchMatcher(missing).matches(r), qPrintable(QString::number(p)));
        QVERIFY2(!SearchMatcher(middle).matches(r), qPrintable(QString::number(p)));
        c.replace(p, 3, QStringLiteral("\u0160KO"));
        r.comments = c + QStringLiteral("L");
        // The L is added at place 70, so the four letters stand together just when the other three
        // end there, at p = 67. Elsewhere a D follows them.
        QCOMPARE(SearchMatcher(accented).matches(r), p + 3 == width);
    }
}

void TestSearchCriteria::trimmedField_spacesOnlyAtEitherEnd()
{
    // Texts ending at every offset near the ends of the wide steps, with
    // spaces and other blanks inside and at the edges.
    std::vector<char> field(CommentsWidth);
    // Most of these ends lie on, just before or just after a multiple of 16 or 64, near the front
    // and near the back of the field. The largest means that CommentsWidth must be at least 8192.
    for (int end : {0, 1, 15, 16, 17, 63, 64, 65, 100, 127, 128, 129, 4000, 8127, 8128, 8129, 8175, 8176, 8191, 8192}) {
        // Where start equals end, as with 0 and 0 or 17 and 17, no text is written and the field
        // stays all spaces, for which the length has to be 0.
        for (int start : {0, 1, 17}) {
            if (start > end)
                continue;
            // Wipes the text of the previous round, which would otherwise lengthen this one.
            std::fill(field.begin(), field.end(), ' ');
            // Scatters spaces and tabs through the text, for example a space at 3 and a tab at 5,
            // to show that blanks inside do not end it.
            for (int i = start; i < end; ++i)
                field[size_t(i)] = (i % 7 == 3) ? ' ' : (i % 5 == 0 ? '\t' : char('a' + i % 26));
            if (end > start) {
                // Written after the pattern, which may have put a blank at an edge. For 0 to 1
                // both letters go into the same byte and the E stays.
                field[size_t(start)] = 'S';
                field[size_t(end - 1)] = 'E';
            }
            const char *b = nullptr;
            // Starts with a length that is never expected, so a call that leaves it unset fails.
            qsizetype n = -1;
            trimmedField(field.data(), CommentsWidth, b, n);
            const QString where = QStringLiteral("%1..%2").arg(start).arg(end);
            QVERIFY2(n == (end > start ? end - start : 0), qPrintable(where));
            // The result points into the field itself and not at a copy. For an empty text just
            // the length is checked, so nothing may be relied on about the pointer.
            if (n > 0)
                QVERIFY2(b == field.data() + start, qPrintable(where));
        }
    }
}

void TestSearchCriteria::length_data()
{
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("match");
    // The ~ rows are approximate searches: 1800 allows 20 per cent either way, 1440 to 2160, and
    // both bounds still match.
    QTest::newRow("1800~ 1439") << false << "1800"
                                << "1439" << false;
    QTest::newRow("1800~ 1440") << false << "1800"
                                << "1440" << true;
    QTest::newRow("1800~ 2160") << false << "1800"
                                << "2160" << true;
    QTest::newRow("1800~ 2161") << false << "1800"
                                << "2161" << false;
    // The bounds are rounded to whole numbers: 0.8 and 1.2 both become 1, so neither 0 nor 2
    // matches.
    QTest::newRow("1~ 1") << false << "1"
                          << "1" << true;
    QTest::newRow("1~ 0 (empty)") << false << "1"
                                  << "" << false;
    QTest::newRow("1~ 2") << false << "1"
                          << "2" << false;
    // Here 2.4 and 3.6 round to 2 and 4, which lets in 2 to 4 and keeps out 1 and 5.
    QTest::newRow("3~ 1") << false << "3"
                          << "1" << false;
    QTest::newRow("3~ 2") << false << "3"
                          << "2" << true;
    QTest::newRow("3~ 4") << false << "3"
                          << "4" << true;
    QTest::newRow("3~ 5") << false << "3"
                          << "5" << false;
    QTest::newRow("= 1800") << true << "1800"
                            << "1800" << true;
    QTest::newRow("= 1800 vs 1801") << true << "1800"
                                    << "1801" << false;
    // The stored length is not rounded first, so 1800.4 does not count as 1800.
    QTest::newRow("= fraction stored") << true << "1800"
                                       << "1800.4" << false;
    // Just the leading number of a stored length counts, and the letters behind it are ignored.
    QTest::newRow("= leading number stored") << true << "1800"
                                             << "1800ft" << true;
    // A typed half goes to the even neighbour: 2.5 becomes 2, and 3.5 in the next row becomes 4.
    QTest::newRow("= typed half to even down") << true << "2.5"
                                               << "2" << true;
    QTest::newRow("= typed half to even up") << true << "3.5"
                                             << "4" << true;
    // Empty text counts as 0 on both sides, so a tape without a length is found by an exact search
    // with an empty box.
    QTest::newRow("= empty typed is 0") << true << ""
                                        << "" << true;
    // 67336 is 65536 + 1800, so cutting it down to 16 bits would give 1800 and a false match.
    QTest::newRow("= too big, no wrap") << true << "67336"
                                        << "1800" << false;
    // Above 32767 the criterion matches nothing, not even a tape that stores the very same number.
    QTest::newRow("= too big, not itself") << true << "40000"
                                           << "40000" << false;
    // The typed number fits, but its upper bound of 36000 does not, and that is enough for the
    // criterion to match nothing.
    QTest::newRow("~ bound too big") << false << "30000"
                                     << "30000" << false;
    QTest::newRow("= largest 16-bit") << true << "32767"
                                      << "32767" << true;
}

void TestSearchCriteria::length()
{
    QFETCH(bool, exact);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, match);
    SearchCriteria c;
    c.setLength(true, exact, typed);
    TapeRecord r = tape();
    r.length = stored;
    QCOMPARE(SearchMatcher(c).matches(r), match);
}

void TestSearchCriteria::runningTime_data()
{
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("stored");
    QTest::addColumn<bool>("match");
    // The bounds for 90 are 72 and 108, both included. Unlike lengths they are compared with their
    // fractions, so 71.9 and 108.01 fall outside.
    QTest::newRow("90~ 71.9") << false << "90" << 71.9f << false;
    QTest::newRow("90~ 72") << false << "90" << 72.0f << true;
    QTest::newRow("90~ 108") << false << "90" << 108.0f << true;
    QTest::newRow("90~ 108.01") << false << "90" << 108.01f << false;
    QTest::newRow("= 90") << true << "90" << 90.0f << true;
    QTest::newRow("= 90 rejects 90.5") << true << "90" << 90.5f << false;
    // A float holds 133.3333 just approximately, so the typed number has to be brought to the same
    // precision before the two can be equal.
    QTest::newRow("= 133.3333") << true << "133.3333" << 133.3333f << true;
    QTest::newRow("= leading number") << true << "45 min" << 45.0f << true;
}

void TestSearchCriteria::runningTime()
{
    QFETCH(bool, exact);
    QFETCH(QString, typed);
    QFETCH(float, stored);
    QFETCH(bool, match);
    SearchCriteria c;
    c.setRunningTime(true, exact, typed);
    TapeRecord r = tape();
    r.runningTime = stored;
    QCOMPARE(SearchMatcher(c).matches(r), match);
}

// Logic 0 wants each ticked source on the tape, 1 wants at least one of them, and 2 wants exactly
// the ticked ones. The mask and the tape's sources hold one bit for each source.
void TestSearchCriteria::source_data()
{
    QTest::addColumn<int>("logic");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("sources");
    QTest::addColumn<bool>("match");
    // With nothing ticked, AND asks for nothing and so any tape fits, while OR in the next row has
    // no source it could find.
    QTest::newRow("AND none ticked, any") << 0 << 0 << 0x15 << true;
    QTest::newRow("OR none ticked, never") << 1 << 0 << 0x15 << false;
    // Under logic 2 the two sets have to be equal, so an empty mask finds just the tapes without a
    // source.
    QTest::newRow("Only none ticked, sourceless") << 2 << 0 << 0 << true;
    QTest::newRow("Only none ticked, with source") << 2 << 0 << 1 << false;
    QTest::newRow("AND all present") << 0 << (1 | 8) << (1 | 8 | 16) << true;
    // The mask is 9 and the tape has 1, so bit 8 is not there and AND fails.
    QTest::newRow("AND one missing") << 0 << (1 | 8) << 1 << false;
    QTest::newRow("OR one present") << 1 << (1 | 8) << 8 << true;
    QTest::newRow("OR none present") << 1 << (1 | 8) << 16 << false;
    QTest::newRow("Only exact") << 2 << (1 | 8) << (1 | 8) << true;
    // The ticked sources are both present, but the extra 2048 makes the sets unequal.
    QTest::newRow("Only extra source") << 2 << (1 | 8) << (1 | 8 | 2048) << false;
}

void TestSearchCriteria::source()
{
    QFETCH(int, logic);
    QFETCH(int, mask);
    QFETCH(int, sources);
    QFETCH(bool, match);
    SearchCriteria c;
    c.source = true;
    c.sourceLogic = logic;
    c.sourceMask = uint16_t(mask);
    TapeRecord r = tape();
    r.recordingSources = uint16_t(sources);
    QCOMPARE(SearchMatcher(c).matches(r), match);
}

// Bit n of a mask stands for code n, so mask 2 selects code 1 and mask 32 code 5. A mask of 0
// matches nothing.
void TestSearchCriteria::masks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("match");
    QTest::newRow("reel none ticked") << "reel" << 0 << 1 << false;
    QTest::newRow("reel 7in ticked") << "reel" << 2 << 1 << true;
    QTest::newRow("reel other ticked") << "reel" << 8 << 3 << true;
    // A code of -1 has no bit, so the tape is refused even with the four reel boxes ticked.
    QTest::newRow("reel -1 never") << "reel" << 0xF << -1 << false;
    QTest::newRow("speed 15/16") << "speed" << 32 << 5 << true;
    QTest::newRow("speed -1 never") << "speed" << 0x3F << -1 << false;
    // 0x2F has the bits for codes 0 to 3 and 5, and the one for code 4 is off.
    QTest::newRow("speed other code") << "speed" << 0x2F << 4 << false;
    QTest::newRow("quality bad") << "quality" << 16 << 4 << true;
    QTest::newRow("condition excellent not good") << "condition" << 1 << 1 << false;
    QTest::newRow("track quad") << "track" << 32 << 5 << true;
    // Code 40 lies beyond the 16 bits of the mask. A shift count that wraps round at 32 would turn
    // it into 8 and find that bit set.
    QTest::newRow("track out of table") << "track" << 0xFFFF << 40 << false;
}

void TestSearchCriteria::masks()
{
    QFETCH(QString, field);
    QFETCH(int, mask);
    QFETCH(int, code);
    QFETCH(bool, match);
    SearchCriteria c;
    TapeRecord r = tape();
    const auto m = uint16_t(mask);
    const auto v = int16_t(code);
    // Turns on one criterion and sets its mask and the matching field of the tape. The last branch
    // takes any other name, so a misspelt field in the table would end up testing the track
    // format.
    if (field == QLatin1String("reel")) {
        c.reelSize = true, c.reelMask = m, r.reelDiameter = v;
    } else if (field == QLatin1String("speed")) {
        c.speed = true, c.speedMask = m, r.speed = v;
    } else if (field == QLatin1String("quality")) {
        c.quality = true, c.qualityMask = m, r.audioQuality = v;
    } else if (field == QLatin1String("condition")) {
        c.condition = true, c.conditionMask = m, r.tapeCondition = v;
    } else {
        c.trackFormat = true, c.trackMask = m, r.trackFormat = v;
    }
    QCOMPARE(SearchMatcher(c).matches(r), match);
}

void TestSearchCriteria::globalLogic_data()
{
    QTest::addColumn<bool>("globalAnd");
    QTest::addColumn<QString>("criteria"); // B blank, S speed 15 ips, R reel with no box
    QTest::addColumn<QString>("expected"); // per tape: recorded 3 3/4, recorded 15 ips, blank
    // With no criterion on, AND has nothing that could refuse a tape and OR nothing that could
    // accept one.
    QTest::newRow("AND nothing on: all") << true << ""
                                         << "111";
    QTest::newRow("OR nothing on: none") << false << ""
                                         << "000";
    QTest::newRow("OR blank or 15 ips") << false << "BS"
                                        << "011";
    // No tape fits both, because the blank one has a speed of -1.
    QTest::newRow("AND blank and 15 ips") << true << "BS"
                                          << "000";
    // A reel criterion without a ticked box matches no tape, so under AND it blocks all three.
    // Under OR, two rows on, it merely adds nothing and the blank tape is still found.
    QTest::newRow("AND reel, no box") << true << "R"
                                      << "000";
    QTest::newRow("OR reel no box adds nothing") << false << "RB"
                                                 << "001";
}

void TestSearchCriteria::globalLogic()
{
    QFETCH(bool, globalAnd);
    QFETCH(QString, criteria);
    QFETCH(QString, expected);
    SearchCriteria c;
    c.globalAnd = globalAnd;
    c.blank = criteria.contains(QLatin1Char('B'));
    if (criteria.contains(QLatin1Char('S')))
        c.speed = true, c.speedMask = 8;
    if (criteria.contains(QLatin1Char('R')))
        c.reelSize = true, c.reelMask = 0;
    TapeRecord fast = tape();
    // Speed code 3 belongs to bit 8, the mask set for the letter S above.
    fast.speed = 3;
    // The order matters: the digits of the expected text are read against it, so 011 means the
    // second and third tapes match.
    const TapeRecord tapes[3] = {tape(), fast, blankTape()};
    const SearchMatcher m(c);
    QString got;
    for (const TapeRecord &t : tapes)
        got += m.matches(t) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, expected);
}

QTEST_MAIN(TestSearchCriteria)
#include "tst_searchcriteria.moc"
