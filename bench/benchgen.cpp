// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchgen.h"

#include "catalogue/taperecord.h"
#include "store/recordstore.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace {

// Builds a repeatable tape catalogue from a seed and notes what searches over it should find.
// TapeGenerator draws the fields of each tape from one number stream, encodes them into an image
// and leaves the facts the checks need in its last... members. generateStore shuffles the index
// numbers, takes n tapes, writes them if asked and then picks the deletions from a second stream.
// replayTapes walks through the same steps again, so both must make the same calls in the same
// order. Adding, removing or moving a draw changes the tapes that follow, and a store written
// earlier then no longer matches.
const char *const WordList[] = {
    "Beethoven", "Symphony", "No.",       "Live",       "at",      "the",      "Albert",       "Hall",   "BBC",
    "Radio",     "3",        "broadcast", "jazz",       "session", "Coltrane", "Quartet",      "Mono",   "dub",
    "from",      "LP",       "side",      "A",          "B",       "reel",     "splice",       "leader", "hiss",
    "dropout",   "near",     "end",       "Dolby",      "off",     "recorded", "1968",         "1974",   "1981",
    "Christmas", "party",    "family",    "voices",     "organ",   "recital",  "church",       "Bach",   "Toccata",
    "Fugue",     "in",       "D",         "minor",      "Top",     "40",       "countdown",    "Kasem",  "mix",
    "tape",      "Grateful", "Dead",      "soundboard", "FM",      "stereo",   "Überspielung", "café",   "concert",
    "Nr.",       "Mahler",   "Brahms",    "piano",      "trio",    "edited",   "copy",
};
constexpr int WordCount = int(sizeof WordList / sizeof WordList[0]);

const char *const lengths[] = {"300", "450", "600", "900", "1200", "1700", "1800", "2400", "2500", "3600", "", "1250"};

} // namespace

// The record is allocated once and overwritten by each next(), so a reference from lastTape()
// shows the newest tape.
TapeGenerator::TapeGenerator(uint32_t seed)
    : m_state(0x9E3779B97F4A7C15ull ^ seed),
      m_last(std::make_shared<TapeRecord>())
{
}

uint32_t TapeGenerator::draw(uint32_t bound)
{
    // splitmix64: fixed, platform-independent sequence for a seed
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The state moves on by one step per call whatever the bound, including bound 0, which gives
    // the low 32 bits.
    return bound ? uint32_t(z % bound) : uint32_t(z);
}

// A fraction from 0 up to but not including 1, in steps of 2^-30.
double TapeGenerator::unit()
{
    return double(draw(1u << 30)) / double(1u << 30);
}

void TapeGenerator::next(char *image)
{
    ++m_count;
    TapeRecord &t = *m_last;
    t = TapeRecord();
    t.blank = draw(20) == 0;
    // Draws of 0 to 4 become -1 to 3.
    t.reelDiameter = int16_t(int(draw(5)) - 1);
    // Without shuffleNumbers the index number is the running count. With it, the list starts over
    // after its last entry, so numbers repeat once more tapes are drawn than were shuffled.
    const uint32_t number = m_numbers.empty() ? uint32_t(m_count) : m_numbers[size_t(m_count - 1) % m_numbers.size()];
    t.indexNumber = QStringLiteral("R%1").arg(number);
    lastNumber = number;
    lastSuffix = 0;
    // About a quarter of the tapes get a suffix, a letter from A to F.
    if (draw(4) == 0) {
        lastSuffix = char('A' + draw(6));
        t.indexNumber += QLatin1Char(lastSuffix);
    }
    if (t.blank) {
        t.label = QStringLiteral("* BLANK *");
    } else {
        QStringList words;
        const int n = 1 + int(draw(12));
        for (int i = 0; i < n; ++i)
            words << QString::fromUtf8(WordList[draw(WordCount)]);
        // What the field holds: cut at its width, without the padding.
        t.label = words.join(QLatin1Char(' ')).left(LabelWidth);
        while (t.label.endsWith(QLatin1Char(' ')))
            t.label.chop(1);
    }
    t.length = QString::fromLatin1(lengths[draw(sizeof lengths / sizeof lengths[0])]);
    // A blank tape gets -1 without a draw, so how far the stream moves on per tape depends on the
    // tape itself.
    t.speed = t.blank ? int16_t(-1) : int16_t(draw(6));
    // One tape in five has no running time; the others get 15 to 374.75 in quarter steps.
    t.runningTime = draw(5) == 0 ? 0.0f : float(15 + draw(360)) + float(draw(4)) * 0.25f;
    if (!t.blank) {
        // Up to three draws are combined with OR, so the same source drawn twice sets one bit.
        const int sources = int(draw(4));
        for (int i = 0; i < sources; ++i)
            t.recordingSources |= sourceBit(int(draw(SourceCount)));
    }
    t.trackFormat = int16_t(int(draw(7)) - 1);
    t.tapeCondition = int16_t(int(draw(6)) - 1);
    t.audioQuality = t.blank ? int16_t(-1) : int16_t(int(draw(6)) - 1);

    // Comments: many empty or short, some long, a few full.
    const double u = unit();
    // The length to reach: a quarter of the tapes get no comments, 45% get 20 to 299 characters,
    // 20% get 300 to 1999, 8% get 2000 to 7999 and 2% overfill the field.
    int target = 0;
    if (u < 0.25)
        target = 0;
    else if (u < 0.70)
        target = 20 + int(draw(280));
    else if (u < 0.90)
        target = 300 + int(draw(1700));
    else if (u < 0.98)
        target = 2000 + int(draw(6000));
    else
        target = CommentsWidth + 100; // cut at the field width
    QString c;
    c.reserve(target + 16);
    // Whole words are added until the target is reached, so the text can run past it. One
    // separator in twelve is a line break and one in twelve a form feed, which puts control
    // characters into the comments.
    while (c.size() < target) {
        c += QString::fromUtf8(WordList[draw(WordCount)]);
        const uint32_t sep = draw(12);
        if (sep == 0)
            c += QStringLiteral("\r\n");
        else if (sep == 1)
            c += QLatin1Char('\f');
        else
            c += QLatin1Char(' ');
    }
    // Trimming takes off the separator that follows the last word.
    t.comments = c.left(CommentsWidth).trimmed();
    encodeTapeRecord(t, image);
    // The hits are read from the cut text, so a word lost at the field's end does not count.
    lastCommentsHit = t.comments.contains(QLatin1String("dropout"), Qt::CaseInsensitive)
        || t.comments.contains(QStringLiteral("caf\u00e9"), Qt::CaseInsensitive);
    lastScanHit = t.comments.contains(QLatin1String("kasem"), Qt::CaseInsensitive);
    lastLabelHit = t.label.contains(QLatin1String("jazz"), Qt::CaseInsensitive)
        || t.label.contains(QLatin1String("bach"), Qt::CaseInsensitive);
}

QString GeneratedTape::index() const
{
    QString s = QStringLiteral("R") + QString::number(number);
    if (suffix)
        s += QLatin1Char(suffix);
    return s;
}

// Draws n - 1 numbers from the same stream as the tapes, so it has to run before the first next(),
// here and in a replay alike.
void TapeGenerator::shuffleNumbers(int32_t n)
{
    m_numbers.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i)
        m_numbers[size_t(i)] = uint32_t(i + 1);
    // The bound i + 1 lets an entry stay where it is, which a fair shuffle needs.
    for (int32_t i = n - 1; i > 0; --i)
        std::swap(m_numbers[size_t(i)], m_numbers[draw(uint32_t(i + 1))]);
}

// A store error returns at once with ok still false and the message in error.
GeneratedStore generateStore(const QString &folder, int32_t n, uint32_t seed, double deletedShare, bool write)
{
    GeneratedStore out;
    out.seed = seed;
    RecordStore store;
    if (write) {
        DbResult r = store.initialize(TapeRecordLength, folder, QStringLiteral("ReelData"));
        if (r.ok())
            r = store.open();
        if (r.ok())
            r = store.setBulkLoad(true); // synced once, at close
        if (!r.ok()) {
            out.error = r.message;
            return out;
        }
    }
    TapeGenerator gen(seed);
    gen.shuffleNumbers(n);
    out.tapes.resize(size_t(n));
    QByteArray image(TapeRecordLength, ' ');
    for (int32_t i = 0; i < n; ++i) {
        gen.next(image.data());
        GeneratedTape &t = out.tapes[size_t(i)];
        t.number = gen.lastNumber;
        t.suffix = gen.lastSuffix;
        t.commentsHit = gen.lastCommentsHit;
        t.labelHit = gen.lastLabelHit;
        t.scanHit = gen.lastScanHit;
        if (write) {
            int32_t num = 0;
            const DbResult r = store.addRecord(image, num);
            if (!r.ok()) {
                out.error = r.message;
                return out;
            }
        }
        ++out.total;
    }
    // A separate stream for the deletions keeps the records the same for any share.
    TapeGenerator pick(seed ^ 0xDE1E7Eu);
    std::vector<char> chosen(size_t(n), 0);
    // Rounded to the nearest whole: 25 tapes with a share of 0.1 give 3. The clamp to n matters,
    // because with every tape chosen the search for a free one below would never end.
    const auto target = qBound(0, int32_t(double(n) * deletedShare + 0.5), n);
    while (out.deleted < target) {
        // A tape already chosen passes the draw on to the next free one, wrapping at the end: with
        // 5 tapes and 4 and 0 taken, a draw of 4 lands on 1.
        int32_t idx = int32_t(pick.draw(uint32_t(n)));
        while (chosen[size_t(idx)])
            idx = (idx + 1) % n;
        chosen[size_t(idx)] = 1;
        out.tapes[size_t(idx)].deleted = true;
        if (write) {
            // Record numbers start at 1 and follow the order of adding, hence idx + 1.
            const DbResult r = store.deleteRecord(idx + 1);
            if (!r.ok()) {
                out.error = r.message;
                return out;
            }
        }
        ++out.deleted;
    }
    if (write) {
        // The bulk load is synced here, so ok may be set only after the close has succeeded.
        const DbResult r = store.close();
        if (!r.ok()) {
            out.error = r.message;
            return out;
        }
    }
    out.ok = true;
    return out;
}

// Visits deleted tapes too. The visitor must copy what it wants to keep, as the next tape
// overwrites the record.
void replayTapes(const GeneratedStore &g, const std::function<void(int32_t record, const TapeRecord &tape)> &visit)
{
    TapeGenerator gen(g.seed);
    gen.shuffleNumbers(g.total);
    QByteArray image(TapeRecordLength, ' ');
    for (int32_t i = 0; i < g.total; ++i) {
        gen.next(image.data());
        visit(i + 1, gen.lastTape());
    }
}
