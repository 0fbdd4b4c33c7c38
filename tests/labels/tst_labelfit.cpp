// SPDX-License-Identifier: GPL-3.0-or-later
// Texts fitted into labels: smaller down to the least size, then cut with an
// ellipsis; labels composed from a layout, every text inside its label.
#include "fakemeasure.h"
#include "labels/labellayout.h"
#include "prefs/options.h"
#include "testutil.h"

#include <QtTest>

// Checks the fitting of texts from single lines up to whole labels, with FakeMeasure in place of
// real fonts so that each expected size and position can be worked out by hand. fitLine, wrapText
// and fitBlock are tried alone first, then composeLabel, which has to share a label's width and
// height among several fields. The small helpers build fields, texts and layouts with fixed
// defaults. A sweep over label kinds and sizes then checks bounds instead of exact positions, and
// the last test covers the texts taken from a tape record.
class TestLabelFit : public QObject {
    Q_OBJECT
private slots:
    void fitLine_shrinksThenCuts_data();
    void fitLine_shrinksThenCuts();
    void wrapText_data();
    void wrapText();
    void fitBlock_shrinksThenCutsAfterTheLastLineThatFits();
    void spine_spreadAcrossAndCentred();
    void spine_widestTextShrinks();
    void spine_widestTextCutAtTheLeastSize();
    void line_longTextCutNoShorterThanItsShare();
    void lines_shrinkForHeightThenTheLastIsLeftOut();
    void frontCard_trackListTakesTheRoomLeft();
    void emptyFieldsTakeNoRoom();
    void roundLabel_textsInsideTheCircle();
    void everyTextInsideItsLabel_data();
    void everyTextInsideItsLabel();
    void tapeTexts();
};

namespace {
const LabelFont font10{QStringLiteral("Sans"), 10, false, false};

// With sameLine set, the field continues the line of the field before it instead of starting a new
// one.
LayoutField field(LabelField f, double size, bool sameLine = false, LabelAlign align = LabelAlign::Left)
{
    return {f, font10.withSize(size), sameLine, align};
}

// Fields not named in the list keep an empty text, which composeLabel skips.
LabelTexts texts(std::initializer_list<std::pair<LabelField, QString>> values)
{
    LabelTexts t;
    for (const auto &[f, s] : values)
        t[size_t(f)] = s;
    return t;
}

// No padding, so the expected positions follow from the label's rectangle alone, and a least size
// of 6 points unless a test changes it.
LabelLayout layout(LabelKind kind, QVector<LayoutField> fields, bool centre = false)
{
    LabelLayout l;
    l.name = QStringLiteral("test");
    l.kind = kind;
    l.fields = fields;
    l.padding = 0;
    l.minimumSize = 6;
    l.centreVertically = centre;
    return l;
}
} // namespace

// Each row gives a text, its font size and the width in millimetres, then the text, size and cut
// flag expected back.
void TestLabelFit::fitLine_shrinksThenCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<double>("fittedSize");
    QTest::addColumn<bool>("cut");
    // Ten characters are 2 mm each at 10 points.
    QTest::newRow("fits as it is") << "ABCDEFGHIJ" << 10.0 << 20.0 << "ABCDEFGHIJ" << 10.0 << false;
    // Ten characters at 8 points take 10 * 8 * 0.2 = 16 mm, just the width given.
    QTest::newRow("two points smaller") << "ABCDEFGHIJ" << 10.0 << 16.0 << "ABCDEFGHIJ" << 8.0 << false;
    // 7.5 points give exactly 15 mm. Steps of a whole point would end at 7.
    QTest::newRow("half points count") << "ABCDEFGHIJ" << 10.0 << 15.0 << "ABCDEFGHIJ" << 7.5 << false;
    // At 6 points a character is 1.2 mm: eight and the ellipsis are 10.8.
    QTest::newRow("cut at the least size") << "ABCDEFGHIJ" << 10.0 << 11.0 << "ABCDEFGH\u2026" << 6.0 << true;
    // Five characters of 1.2 mm fill the 6 mm: four of the text and the ellipsis. The fourth is
    // the space, which is dropped, leaving "ABC" and the ellipsis.
    QTest::newRow("no space before the ellipsis") << "ABC DEFGHIJ" << 10.0 << 6.0 << "ABC\u2026" << 6.0 << true;
    // The ellipsis alone needs 1.2 mm. The text comes back empty, but still marked as cut and at
    // the least size.
    QTest::newRow("not even the ellipsis") << "ABCDEFGHIJ" << 10.0 << 1.0 << "" << 6.0 << true;
    // A font already under the least size is not made larger, nor smaller.
    QTest::newRow("small font cut at its size") << "ABCDEFGHIJ" << 5.0 << 8.0 << "ABCDEFG\u2026" << 5.0 << true;
    // An empty text fits any width, so it keeps its size and is not marked as cut.
    QTest::newRow("empty") << "" << 10.0 << 5.0 << "" << 10.0 << false;
}

void TestLabelFit::fitLine_shrinksThenCuts()
{
    QFETCH(QString, text);
    QFETCH(double, size);
    QFETCH(double, width);
    QFETCH(QString, fitted);
    QFETCH(double, fittedSize);
    QFETCH(bool, cut);
    const FittedText r = fitLine(text, font10.withSize(size), width, 6, FakeMeasure());
    QCOMPARE(r.text, fitted);
    QCOMPARE(r.pointSize, fittedSize);
    QCOMPARE(r.cut, cut);
}

void TestLabelFit::wrapText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Ten characters to the line.
    QTest::newRow("words") << "one two three four" << QStringList{"one two", "three four"};
    // A carriage return with a line feed after it ends one line, not two; each of the others ends
    // a line by itself.
    QTest::newRow("line ends of every kind") << "A\r\nB\nC\fD\rE" << QStringList{"A", "B", "C", "D", "E"};
    QTest::newRow("blank line kept, last dropped") << "A\n\nB\n\n" << QStringList{"A", "", "B"};
    // Tabs and runs of spaces become single spaces before the width is measured. "1. Intro 2."
    // would be eleven characters, one too many, so the second entry goes to the next line.
    QTest::newRow("tabs and runs of spaces") << "1.\tIntro   2.\tSong" << QStringList{"1. Intro", "2. Song"};
    // A word too wide for a line of its own is not split over two lines: nine characters and the
    // ellipsis fill the ten places, and the rest is lost.
    QTest::newRow("word wider than the line") << "ABCDEFGHIJKLMNOP xy" << QStringList{"ABCDEFGHI\u2026", "xy"};
}

void TestLabelFit::wrapText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // The leading colons reach the function under test; without them the name would mean this test
    // method.
    QCOMPARE(::wrapText(text, font10, 20.0, FakeMeasure()), lines);
}

// Takes one block of four lines through three heights: enough at the least size, enough for some
// lines, and too low for a single one.
void TestLabelFit::fitBlock_shrinksThenCutsAfterTheLastLineThatFits()
{
    const QString four = QStringLiteral("A\nB\nC\nD");
    // 12 mm hold two lines of 5 mm at 10 points, four of 3 mm at 6.
    FittedBlock b = fitBlock(four, font10, 20, 12, 6, FakeMeasure());
    QCOMPARE(b.lines, (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(b.pointSize, 6.0);
    QVERIFY(!b.cut);
    // 8 mm hold two lines even at 6 points.
    b = fitBlock(four, font10, 20, 8, 6, FakeMeasure());
    // Two lines of 3 mm fit, a third would need 9 mm. "B" is whole, yet it carries the ellipsis to
    // show that more text followed.
    QCOMPARE(b.lines, (QStringList{"A", "B\u2026"}));
    QCOMPARE(b.pointSize, 6.0);
    QVERIFY(b.cut);
    // Not one line fits.
    b = fitBlock(four, font10, 20, 2, 6, FakeMeasure());
    // At 6 points a line is 3 mm high and the room only 2. An empty result is still marked as cut.
    QVERIFY(b.lines.isEmpty());
    QVERIFY(b.cut);
}

// The second and third fields join the line of the first, whose Spread alignment pushes the texts
// out to both ends of the label.
void TestLabelFit::spine_spreadAcrossAndCentred()
{
    const LabelLayout l = layout(LabelKind::Spine,
                                 {field(LabelField::IndexNumber, 10, false, LabelAlign::Spread),
                                  field(LabelField::Label, 10, true), field(LabelField::RunningTime, 10, true)},
                                 true);
    const ComposedLabel c = composeLabel(
        l, texts({{LabelField::IndexNumber, "A1"}, {LabelField::Label, "Song"}, {LabelField::RunningTime, "45"}}),
        QRectF(10, 20, 100, 10), FakeMeasure());
    QCOMPARE(c.texts.size(), 3);
    // Widths 4, 8 and 4; the 84 mm left over shared between the two gaps; 5 mm line centred in 10.
    QCOMPARE(c.texts[0].box, QRectF(10, 22.5, 4, 5));
    // Each gap is 42 mm: 10 + 4 + 42 = 56, then 56 + 8 + 42 = 106. The last text ends at 110, the
    // right edge of the label.
    QCOMPARE(c.texts[1].box, QRectF(56, 22.5, 8, 5));
    QCOMPARE(c.texts[2].box, QRectF(106, 22.5, 4, 5));
    QVERIFY(!c.cut);
}

void TestLabelFit::spine_widestTextShrinks()
{
    const LabelLayout l
        = layout(LabelKind::Spine, {field(LabelField::IndexNumber, 10), field(LabelField::Label, 10, true)});
    // 4 mm of Index#, a gap of 2 and 60 characters of 0.2 mm a point in 100 mm:
    // the label at 7.5 points, the Index# as it was.
    const ComposedLabel c
        = composeLabel(l, texts({{LabelField::IndexNumber, "A1"}, {LabelField::Label, QString(60, QLatin1Char('x'))}}),
                       QRectF(0, 0, 100, 10), FakeMeasure());
    QCOMPARE(c.texts.size(), 2);
    QCOMPARE(c.texts[0].font.pointSize, 10.0);
    // The label's text takes 12 mm a point and has 100 - 4 - 2 = 94 mm. At 8 points it needs 96,
    // at 7.5 only 90.
    QCOMPARE(c.texts[1].font.pointSize, 7.5);
    QCOMPARE(c.texts[1].box.left(), 6.0);
    QCOMPARE(c.texts[1].text.size(), 60);
    QVERIFY(!c.cut);
}

void TestLabelFit::spine_widestTextCutAtTheLeastSize()
{
    const LabelLayout l
        = layout(LabelKind::Spine, {field(LabelField::IndexNumber, 10), field(LabelField::Label, 10, true)});
    // The label down to 6 points, then the Index#: 2.4 + 2 + 120 mm on 100; the
    // label keeps 78 characters and the ellipsis (94.8 mm).
    const ComposedLabel c
        = composeLabel(l, texts({{LabelField::IndexNumber, "A1"}, {LabelField::Label, QString(100, QLatin1Char('x'))}}),
                       QRectF(0, 0, 100, 10), FakeMeasure());
    QCOMPARE(c.texts.size(), 2);
    QCOMPARE(c.texts[0].text, QStringLiteral("A1"));
    // 100 - 2.4 - 2 leaves 95.6 mm, room for 79 characters of 1.2 mm, one of them the ellipsis.
    QCOMPARE(c.texts[1].text, QString(78, QLatin1Char('x')) + QChar(0x2026));
    QCOMPARE(c.texts[0].font.pointSize, 6.0);
    QCOMPARE(c.texts[1].font.pointSize, 6.0);
    QVERIFY(c.cut);
}

// Two long texts on a short line. With the speed left whole at 12 mm, the label would get only 6
// mm; its share is half of the 18 mm beside the gap, so it is cut to 9 and the speed has to give
// way too.
void TestLabelFit::line_longTextCutNoShorterThanItsShare()
{
    const LabelLayout l = layout(LabelKind::Spine, {field(LabelField::Label, 10), field(LabelField::Speed, 10, true)});
    // Both at 6 points: 120 and 12 mm with a gap of 2 on 20. The label is cut
    // to its share of 9 mm (6 characters and the ellipsis), then the speed to
    // what is left, 9.6 mm.
    const ComposedLabel c = composeLabel(
        l, texts({{LabelField::Label, QString(100, QLatin1Char('x'))}, {LabelField::Speed, "ABCDEFGHIJ"}}),
        QRectF(0, 0, 20, 10), FakeMeasure());
    QCOMPARE(c.texts.size(), 2);
    QCOMPARE(c.texts[0].text, QStringLiteral("xxxxxx\u2026"));
    QCOMPARE(c.texts[1].text, QStringLiteral("ABCDEFG\u2026"));
    // The label uses 7 * 1.2 = 8.4 mm of its share. With the gap the speed starts at 10.4, and its
    // eight characters of 9.6 mm end exactly at the right edge.
    QCOMPARE(c.texts[1].box.right(), 20.0);
    QVERIFY(c.cut);
}

// Composes the same two lines twice, changing only the least size: first both can shrink into the
// height, then they cannot.
void TestLabelFit::lines_shrinkForHeightThenTheLastIsLeftOut()
{
    const LabelTexts t = texts({{LabelField::Label, "Title"}, {LabelField::Speed, "7 ips"}});
    LabelLayout l = layout(LabelKind::FrontCard, {field(LabelField::Label, 10), field(LabelField::Speed, 10)});
    // Two lines of 5 mm in 8: both at 8 points (4 mm each).
    ComposedLabel c = composeLabel(l, t, QRectF(0, 0, 50, 8), FakeMeasure());
    QCOMPARE(c.texts.size(), 2);
    QCOMPARE(c.texts[0].font.pointSize, 8.0);
    QCOMPARE(c.texts[1].box, QRectF(0, 4, 5 * 1.6, 4));
    QVERIFY(!c.cut);
    // Not below 9 points: the second line is left out.
    l.minimumSize = 9;
    c = composeLabel(l, t, QRectF(0, 0, 50, 8), FakeMeasure());
    QCOMPARE(c.texts.size(), 1);
    QCOMPARE(c.texts[0].text, QStringLiteral("Title"));
    // Two lines at 9 points need 9 mm, so the second goes. The first stays at 9 although alone it
    // would fit at 10: sizes do not grow back once a line is left out.
    QCOMPARE(c.texts[0].font.pointSize, 9.0);
    QVERIFY(c.cut);
}

// Comments are fitted as a block into the height left by the other lines, so the title keeps its
// 10 points while the tracks shrink. Each track becomes a placed text of its own, making five in
// all.
void TestLabelFit::frontCard_trackListTakesTheRoomLeft()
{
    const LabelLayout l
        = layout(LabelKind::FrontCard,
                 {field(LabelField::Label, 10, false, LabelAlign::Centre), field(LabelField::Comments, 10)});
    const LabelTexts t = texts({{LabelField::Label, "Title"}, {LabelField::Comments, "1 a\n2 b\n3 c\n4 d"}});
    // 20 mm: the title's 5 mm line, then 15 mm for the four tracks: lines of
    // 3.75 mm at 7.5 points.
    const ComposedLabel c = composeLabel(l, t, QRectF(0, 0, 40, 20), FakeMeasure());
    QCOMPARE(c.texts.size(), 5);
    // The title is 10 mm wide, and centring it in 40 leaves 15 on each side.
    QCOMPARE(c.texts[0].box, QRectF(15, 0, 10, 5));
    QCOMPARE(c.texts[1].font.pointSize, 7.5);
    QCOMPARE(c.texts[1].box.top(), 5.0);
    QCOMPARE(c.texts[4].text, QStringLiteral("4 d"));
    QCOMPARE(c.texts[4].box.bottom(), 20.0);
    QVERIFY(!c.cut);
}

void TestLabelFit::emptyFieldsTakeNoRoom()
{
    const LabelLayout l
        = layout(LabelKind::FrontCard,
                 {field(LabelField::Label, 10), field(LabelField::Speed, 10), field(LabelField::RunningTime, 10)});
    const ComposedLabel c = composeLabel(l, texts({{LabelField::Label, "T"}, {LabelField::RunningTime, "45"}}),
                                         QRectF(0, 0, 50, 50), FakeMeasure());
    QCOMPARE(c.texts.size(), 2);
    QCOMPARE(c.texts[1].text, QStringLiteral("45"));
    // Directly below the title's 5 mm line. A line kept for the empty speed would have pushed this
    // one down to 10.
    QCOMPARE(c.texts[1].box.top(), 5.0);
}

void TestLabelFit::roundLabel_textsInsideTheCircle()
{
    // The square inside a circle of 40 mm has sides of 40 / sqrt(2).
    const QRectF area = labelTextArea(LabelKind::ReelHub, QRectF(0, 0, 40, 40), 0);
    QVERIFY(qAbs(area.width() - 28.2843) < 1e-3);
    QVERIFY(qAbs(area.left() - 5.8579) < 1e-3);
    QCOMPARE(area.center(), QPointF(20, 20));
    const LabelLayout l = layout(LabelKind::ReelHub, {field(LabelField::IndexNumber, 18, false, LabelAlign::Centre)});
    const ComposedLabel c
        = composeLabel(l, texts({{LabelField::IndexNumber, "R-0042"}}), QRectF(0, 0, 40, 40), FakeMeasure());
    QCOMPARE(c.texts.size(), 1);
    QVERIFY(area.contains(c.texts[0].box));
}

// Each label kind is paired with four sizes. The labels start at 5, 5 and not at the origin, so
// positions that forget the label's own offset fail as well. The sliver is too low for even one
// line at 6 points.
void TestLabelFit::everyTextInsideItsLabel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("label");
    for (int k = 0; k < LabelKindCount; ++k) {
        const QString kind = labelKindName(LabelKind(k));
        QTest::addRow("%s, roomy", qPrintable(kind)) << k << QRectF(5, 5, 180, 180);
        QTest::addRow("%s, strip", qPrintable(kind)) << k << QRectF(5, 5, 125, 12);
        QTest::addRow("%s, stamp", qPrintable(kind)) << k << QRectF(5, 5, 20, 20);
        QTest::addRow("%s, sliver", qPrintable(kind)) << k << QRectF(5, 5, 3, 1);
    }
}

void TestLabelFit::everyTextInsideItsLabel()
{
    QFETCH(int, kind);
    QFETCH(QRectF, label);
    LabelTexts t;
    for (int f = 0; f < LabelFieldCount; ++f)
        t[size_t(f)] = QStringLiteral("Some rather long text for field %1 that goes on and on").arg(f);
    // Replaces the text set by the loop with 200 lines. At 6 points they would need 600 mm, far
    // more than the tallest label has.
    t[size_t(LabelField::Comments)] = QString(QStringLiteral("Side A: a track with a long name\n")).repeated(200);
    for (const LabelLayout &l : defaultLayouts()) {
        // Each built-in layout is forced to the row's kind, so layouts are also tried on labels
        // they were not made for.
        LabelLayout any = l;
        any.kind = LabelKind(kind);
        const ComposedLabel c = composeLabel(any, t, label, FakeMeasure());
        // The tiny margin absorbs rounding in the sums of widths and heights, nothing more.
        const QRectF room = c.area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
        // A text area outside the label is accepted only if no text was placed in it.
        QVERIFY(label.contains(c.area) || c.texts.isEmpty());
        for (const PlacedText &p : c.texts) {
            QVERIFY2(room.contains(p.box), qPrintable(p.text));
            QVERIFY(!p.text.isEmpty());
            // Shrinking stops at the layout's least size, or at 6 points where that size is
            // larger, so a font that starts below the least size is allowed.
            QVERIFY(p.font.pointSize >= std::min(any.minimumSize, 6.0));
        }
    }
}

// Covers the step before fitting: labelTexts turns a record into one text per field, trimming the
// ends but keeping line breaks inside. A value that is not set has to give an empty text, since
// that is what makes composeLabel leave the field out.
void TestLabelFit::tapeTexts()
{
    TapeRecord r = testTape(QStringLiteral("  A-12  "), QStringLiteral("Abbey Road  "));
    r.comments = QStringLiteral("  Side A\r\n1. Come Together  ");
    r.recordingSources = 0;
    Options o;
    LabelTexts t = labelTexts(r, o);
    QCOMPARE(t[size_t(LabelField::IndexNumber)], QStringLiteral("A-12"));
    QCOMPARE(t[size_t(LabelField::Label)], QStringLiteral("Abbey Road"));
    QCOMPARE(t[size_t(LabelField::ReelSize)], QStringLiteral("7\""));
    QCOMPARE(t[size_t(LabelField::Length)], QStringLiteral("1800 ft"));
    QCOMPARE(t[size_t(LabelField::Speed)], QStringLiteral("3 3/4 ips"));
    QCOMPARE(t[size_t(LabelField::TrackFormat)], QStringLiteral("Quarter Track Stereo"));
    QCOMPARE(t[size_t(LabelField::RunningTime)], QStringLiteral("45 min"));
    QCOMPARE(t[size_t(LabelField::Sources)], QString()); // none set: no "---" on a label
    QCOMPARE(t[size_t(LabelField::Comments)], QStringLiteral("Side A\r\n1. Come Together"));
    o.useCustomTrackFormats = true;
    // Entry 3 is the one the record uses: its standard name above was "Quarter Track Stereo", and
    // the custom name takes its place.
    o.customTrackFormats[3] = QStringLiteral("4-track");
    r.runningTime = 0;
    // No speed chosen. Like the running time of 0, it has to give an empty text and not a
    // placeholder or "0 min".
    r.speed = -1;
    t = labelTexts(r, o);
    QCOMPARE(t[size_t(LabelField::TrackFormat)], QStringLiteral("4-track"));
    QCOMPARE(t[size_t(LabelField::RunningTime)], QString());
    QCOMPARE(t[size_t(LabelField::Speed)], QString());
}

QTEST_MAIN(TestLabelFit)
#include "tst_labelfit.moc"
