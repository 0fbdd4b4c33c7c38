// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/options.h"
#include "stats/collectionstats.h"

#include <QLocale>
#include <QtTest>

// A fixed set of seven tapes is run through the statistics, and totals, rows, custom row names and
// clipboard text are compared with values worked out by hand. fixture() supplies the tapes; flat()
// turns rows into "name=count" strings, so that a whole table, with its order and its zero rows,
// is compared in one go. Tapes whose code has no text are gathered in a last row named ---, which
// appears only when it counts something. No window is involved, so the tests run without a GUI
// application.
Q_DECLARE_METATYPE(StatsBreakdown)

namespace {

// Takes plain ints and narrows them here, so that the table below needs no casts. The last four
// numbers are the codes for speed, track format, condition and quality.
TapeFigures tape(bool blank, int reel, double feet, float minutes, uint16_t sources, int speed, int track,
                 int condition, int quality)
{
    TapeFigures t;
    t.blank = blank;
    t.reelDiameter = int16_t(reel);
    t.lengthFeet = feet;
    t.runningTime = minutes;
    t.recordingSources = sources;
    t.speed = int16_t(speed);
    t.trackFormat = int16_t(track);
    t.tapeCondition = int16_t(condition);
    t.audioQuality = int16_t(quality);
    return t;
}

// Seven tapes, counted by hand in the table below.
const std::vector<TapeFigures> &fixture()
{
    // Sources are a set of bits, so 0x1 | 0x4 puts the second tape under two of them; the other
    // codes are single numbers.
    static const std::vector<TapeFigures> tapes{
        tape(true, 1, 1800, 0, 0, -1, 3, 1, -1),         tape(false, 0, 2400, 90.5f, 0x1 | 0x4, 2, 3, 0, 0),
        tape(false, 1, 1200, 45, 0x4, 1, 1, 1, 1),       tape(false, 2, 600, 30.25f, 0x1, 1, 0, 2, 1),
        tape(false, 1, 1800, 60, 0x2 | 0x8, 5, 5, 4, 3), tape(false, -1, 0, 0, 0, 4, 4, -1, -1), // codes without a text
        tape(true, 0, 3600, 0, 0, -1, 2, 3, -1),
    };
    return tapes;
}

QStringList flat(const QVector<StatsRow> &rows)
{
    QStringList out;
    for (const StatsRow &r : rows)
        out << r.value + QLatin1Char('=') + QString::number(r.tapes);
    return out;
}

} // namespace

class TestCollectionStats : public QObject {
    Q_OBJECT

private slots:
    void totals_matchHandCount()
    {
        CollectionStats s;
        s.addAll(fixture());
        QCOMPARE(s.tapes(), 7);
        QCOMPARE(s.blankTapes(), 2);
        // 1800 + 2400 + 1200 + 600 + 1800 + 0 + 3600: the length of blank tapes counts too.
        QCOMPARE(s.totalFeet(), 11400.0);
        QCOMPARE(s.totalMinutes(), 225.75);
        // 90.5 + 45 + 30.25 + 60 is 225.75 minutes, three hours and 45.75 minutes, rounded to 46.
        QCOMPARE(hoursMinutesText(s.totalMinutes()), QStringLiteral("3 h 46 min"));
    }

    void breakdowns_matchHandCount_data()
    {
        QTest::addColumn<StatsBreakdown>("breakdown");
        QTest::addColumn<QStringList>("rows");
        // The rows follow the speed, not the code: the tape with code 4 is counted in the first
        // one. Two tapes with -1 and one with 5 make the three under ---.
        QTest::newRow("speed") << StatsBreakdown::Speed << QStringList{"15/16 ips=1", "1 7/8 ips=0", "3 3/4 ips=2",
                                                                       "7 1/2 ips=1", "15 ips=0",    "---=3"};
        QTest::newRow("track format") << StatsBreakdown::TrackFormat
                                      << QStringList{"Half Track Mono=1",    "Half Track Stereo=1",
                                                     "Quarter Track Mono=1", "Quarter Track Stereo=2",
                                                     "Quarter Track Quad=1", "---=1"};
        QTest::newRow("reel size") << StatsBreakdown::ReelSize << QStringList{"10\"=2", "7\"=3", "5\"=1", "---=1"};
        QTest::newRow("condition") << StatsBreakdown::Condition
                                   << QStringList{"Excellent=1", "Good=2", "Average=1", "Poor=1", "Bad=1", "---=1"};
        QTest::newRow("quality") << StatsBreakdown::Quality
                                 << QStringList{"Excellent=1", "Good=2", "Average=0", "Poor=1", "Bad=0", "---=3"};
        // These counts add up to 9 for seven tapes, because a tape is counted under each source it
        // has; the three without a source go under ---.
        QTest::newRow("source") << StatsBreakdown::Source
                                << QStringList{"Radio=2",     "Tape=1",      "LP=2",         "CD=1",    "Live=0",
                                               "Original=0",  "Comp: WAV=0", "Comp: MIDI=0", "?\?\?=0", "Other=0",
                                               "Satellite=0", "Internet=0",  "---=3"};
    }
    void breakdowns_matchHandCount()
    {
        QFETCH(StatsBreakdown, breakdown);
        QFETCH(QStringList, rows);
        CollectionStats s;
        s.addAll(fixture());
        QCOMPARE(flat(s.rows(breakdown, Options())), rows);
    }

    void customDescriptions_nameTheRows()
    {
        Options o;
        o.useCustomTrackFormats = true;
        o.customTrackFormats = {"Full", "Two", "Four", "Four St", "Odd", "Quad"};
        o.useCustomGrades = true;
        o.customGrades = {"Mint", "Fine", "Fair", "Worn", "Ruined"};
        CollectionStats s;
        s.addAll(fixture());
        // Code 5 has no text by default but is the sixth custom name here, so no --- row is left.
        QCOMPARE(flat(s.rows(StatsBreakdown::TrackFormat, o)),
                 (QStringList{"Full=1", "Two=1", "Four=1", "Four St=2", "Odd=1", "Quad=1"}));
        QCOMPARE(flat(s.rows(StatsBreakdown::Condition, o)),
                 (QStringList{"Mint=1", "Fine=2", "Fair=1", "Worn=1", "Ruined=1", "---=1"}));
    }

    void noTapes_countsNothing()
    {
        const CollectionStats s;
        QCOMPARE(s.tapes(), 0);
        QCOMPARE(flat(s.rows(StatsBreakdown::ReelSize, Options())), (QStringList{"10\"=0", "7\"=0", "5\"=0"}));
        QCOMPARE(hoursMinutesText(0), QStringLiteral("0 h 00 min"));
        // Hours are grouped as the other totals are.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The comma comes from the default locale, which is why that is fixed first and put back
        // afterwards.
        QCOMPARE(hoursMinutesText(234013 * 60 + 39), QStringLiteral("234,013 h 39 min"));
        QLocale::setDefault(QLocale::system());
    }

    void text_forTheClipboard()
    {
        CollectionStats s;
        // 90.5 minutes round up to 1 h 31 min, and the blank tape adds none. Both tapes have a
        // known track format, reel size and condition, so those three blocks end without a ---
        // line.
        s.addAll(std::vector<TapeFigures>{fixture()[1], fixture()[6]});
        QCOMPARE(statsText(s, Options(), QLocale::c()),
                 QStringLiteral("Tapes\t2\nBlank tapes\t1\nTotal length (feet)\t6000\nTotal running time\t1 h 31 min\n"
                                "\nSpeed\n15/16 ips\t0\n1 7/8 ips\t0\n3 3/4 ips\t0\n7 1/2 ips\t1\n15 ips\t0\n---\t1\n"
                                "\nTrack Format\nHalf Track Mono\t0\nHalf Track Stereo\t0\nQuarter Track Mono\t1\n"
                                "Quarter Track Stereo\t1\nQuarter Track Quad\t0\n"
                                "\nReel Size\n10\"\t2\n7\"\t0\n5\"\t0\n"
                                "\nTape Condition\nExcellent\t1\nGood\t0\nAverage\t0\nPoor\t1\nBad\t0\n"
                                "\nAudio Quality\nExcellent\t1\nGood\t0\nAverage\t0\nPoor\t0\nBad\t0\n---\t1\n"
                                "\nRecording Source\nRadio\t1\nTape\t0\nLP\t1\nCD\t0\nLive\t0\nOriginal\t0\n"
                                "Comp: WAV\t0\nComp: MIDI\t0\n???\t0\nOther\t0\nSatellite\t0\nInternet\t0\n---\t1\n"));
    }
};

QTEST_GUILESS_MAIN(TestCollectionStats)
#include "tst_collectionstats.moc"
