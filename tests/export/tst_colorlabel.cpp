// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/colorlabel.h"
#include "platformwidgets/colors.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

// Checks the geometry, painting, saved state and mouse signals of ColorLabel. The arithmetic of
// captionOffset is tested first on plain twip values, then the same placement is read back in
// pixels through a real widget's captionRect. Painting tests grab the widget into an image and
// probe single pixels, with captionRect marking where text may appear. State tests compare what
// saveState returns with what loadState restores. Each test builds its own widget, so no state
// passes between them.
class TestColorLabel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot whose name ends in _data before the slot it is named after, then runs
    // that slot once per row. The two names must stay in step.
    void captionOffset_data();
    void captionOffset();
    void placesCaptionInCell_data();
    void placesCaptionInCell();
    void colourAndSelectionChanges_doNotMoveCaption();
    void paintsBorderFillCaptionAndSelection();
    void selection_leavesACaptionAtTheEdgeReadable();
    void cellPadding_readsPixelsStoresTwips_data();
    void cellPadding_readsPixelsStoresTwips();
    void state_storesOnlyNonDefaults();
    void state_roundTripsAndFallsBackToDefaults();
    void clickAndDoubleClick();
};

// Twips throughout: 15 per pixel, so a 41-px cell is 615 and padding 1 is 15.
void TestColorLabel::captionOffset_data()
{
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("caption");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expected");

    // Padding counts on both sides when deciding whether a caption fits: 585 + 2 * 15 = 615 still
    // fits, so the offset is the padding.
    QTest::newRow("left, fits exactly at padding 1") << 615 << 39 * 15 << 15 << 1 << 15;
    QTest::newRow("left, small caption") << 615 << 10 * 15 << 15 << 1 << 15;
    // 600 + 30 exceeds 615, so the alignment gives way to centring: (615 - 600) / 2 = 7.
    QTest::newRow("left, 1 px too wide -> centred") << 615 << 40 * 15 << 15 << 1 << 7;
    QTest::newRow("left, padding 10, 21 px fits") << 615 << 21 * 15 << 150 << 1 << 150;
    QTest::newRow("left, padding 10, 22 px -> centred") << 615 << 22 * 15 << 150 << 1 << 142;
    // Code 2 measures from the far edge: 615 - 450 - 0 = 165. With padding 2 in the next row, 615
    // - 300 - 30 = 285.
    QTest::newRow("right, padding 0: right edge on cell edge") << 615 << 30 * 15 << 0 << 2 << 165;
    QTest::newRow("right, padding 2") << 615 << 20 * 15 << 30 << 2 << 285;
    QTest::newRow("right, too wide -> centred") << 615 << 40 * 15 << 15 << 2 << 7;
    QTest::newRow("centre drops the remainder") << 615 << 20 * 15 << 15 << 0 << 157;
    QTest::newRow("centre ignores padding") << 615 << 20 * 15 << 150 << 0 << 157;
    // A caption wider than its cell gets a negative offset and overhangs both sides. (300 - 615) /
    // 2 is -157 because integer division cuts toward zero.
    QTest::newRow("centre, caption wider than cell") << 300 << 615 << 0 << 0 << -157;
    // Codes other than 0, 1 and 2 put the caption at offset 0 and ignore the padding.
    QTest::newRow("code 5 -> edge") << 615 << 20 * 15 << 150 << 5 << 0;
    QTest::newRow("code -1 -> edge") << 615 << 20 * 15 << 150 << -1 << 0;
    QTest::newRow("top, 25-px cell") << 375 << 14 * 15 << 15 << 1 << 15;
    QTest::newRow("bottom, 25-px cell") << 375 << 14 * 15 << 15 << 2 << 150;
    QTest::newRow("middle, 25-px cell") << 375 << 14 * 15 << 15 << 0 << 82;
    // 210 + 2 * 150 = 510 does not fit in 375, so bottom alignment falls back to (375 - 210) / 2 =
    // 82.
    QTest::newRow("bottom, padding 10 too much -> centred") << 375 << 14 * 15 << 150 << 2 << 82;
}

void TestColorLabel::captionOffset()
{
    QFETCH(int, extent);
    QFETCH(int, caption);
    QFETCH(int, padding);
    QFETCH(int, code);
    QFETCH(int, expected);
    // The leading :: is needed because this test slot has the same name and would hide the free
    // function.
    QCOMPARE(::captionOffset(extent, caption, padding, code), expected);
}

// The widget measures its real caption; expectations are relative to that size.
void TestColorLabel::placesCaptionInCell_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("valign");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QString>("expectX"); // "pad", "right", "centre", "zero"
    QTest::addColumn<QString>("expectY");

    QTest::newRow("left top pad 1") << "Ab" << 1 << 1 << 1 << "pad"
                                    << "pad";
    // The expectation words serve both axes, so "right" in the expectY column means the bottom
    // edge.
    QTest::newRow("right pad 0") << "Ab" << 2 << 0 << 0 << "right"
                                 << "centre";
    QTest::newRow("right pad 3") << "Ab" << 2 << 2 << 3 << "right"
                                 << "right";
    // Padding 10 leaves 41 - 20 = 21 pixels, too few for this caption, so left alignment turns
    // into centring.
    QTest::newRow("wide caption, pad 10 -> centred") << "Quarter Track" << 1 << 0 << 10 << "centre"
                                                     << "centre";
    QTest::newRow("code 5 -> left/top edge") << "Ab" << 5 << 5 << 4 << "zero"
                                             << "zero";
}

// Places a caption in a 41 by 40 cell and compares captionRect with positions worked out from the
// measured text size. No pixel width is hard-coded, so the rows hold whichever font the system
// puts in place of Arial.
void TestColorLabel::placesCaptionInCell()
{
    QFETCH(QString, caption);
    QFETCH(int, align);
    QFETCH(int, valign);
    QFETCH(int, padding);
    QFETCH(QString, expectX);
    QFETCH(QString, expectY);

    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(6.75);

    ColorLabel cell(QStringLiteral("headerCells_0"));
    cell.resize(41, 40);
    cell.setLabelFont(f);
    cell.setCaption(caption);
    cell.setAlignment(align);
    cell.setVerticalAlignment(valign);
    cell.setCellPadding(int16_t(padding));

    const QRect r = cell.captionRect();
    const QFontMetrics fm(f);
    QCOMPARE(r.width(), fm.horizontalAdvance(caption));
    QCOMPARE(r.height(), fm.height());
    if (expectX == "centre")
        QVERIFY(r.width() > 41 - 2 * padding); // the case really is "does not fit"

    auto expected = [&](const QString &how, int extent, int size) {
        if (how == "pad")
            return padding;
        if (how == "right")
            return extent - size - padding;
        if (how == "zero")
            return 0;
        // Centring is done in twips and then rounded to pixels, and the order matters for odd
        // gaps. A gap of 29 pixels gives 435 / 2 = 217 twips, or 14.47 pixels, which rounds to 14;
        // halving in pixels would give 14.5 and round to 15.
        return qRound(double((extent - size) * 15 / 2) / 15);
    };
    QCOMPARE(r.x(), expected(expectX, 41, r.width()));
    QCOMPARE(r.y(), expected(expectY, 40, r.height()));
    if (expectX == "right")
        QCOMPARE(r.x() + r.width(), 41 - padding);

    // A new size lays the caption out again.
    if (expectX == "right") {
        // With the same caption and padding, the right edge must follow the new width, from 41 -
        // padding to 60 - padding.
        cell.resize(60, 40);
        QCOMPARE(cell.captionRect().x() + cell.captionRect().width(), 60 - padding);
    }
}

// Colours and selection affect painting only, so the rectangle taken before the setters must equal
// the one after them. The getters then confirm that the setters took effect, since otherwise an
// unmoved caption would prove nothing.
void TestColorLabel::colourAndSelectionChanges_doNotMoveCaption()
{
    ColorLabel cell(QStringLiteral("oddRowCells_3"));
    cell.resize(49, 25);
    cell.setCaption(QStringLiteral("7 1/2 ips"));
    cell.setAlignment(2);
    cell.setVerticalAlignment(1);
    cell.setCellPadding(2);
    const QRect before = cell.captionRect();

    cell.setBackgroundColor(0x0000FF);
    cell.setTextColor(0x00FF00);
    cell.setBorderColor(0xFF0000);
    cell.setSelection(true);
    QCOMPARE(cell.captionRect(), before);
    QVERIFY(cell.selection());
    QCOMPARE(cell.backgroundColor(), 0x0000FFu);
    QCOMPARE(cell.textColor(), 0x00FF00u);
    QCOMPARE(cell.borderColor(), 0xFF0000u);
}

// Paints one cell and checks it from the outside in: a one-pixel border, the fill, ink confined to
// the caption box, then the selection frame appearing and going away again.
void TestColorLabel::paintsBorderFillCaptionAndSelection()
{
    ColorLabel cell(QStringLiteral("evenRowCells_9"));
    cell.resize(81, 25);
    cell.setCaption(QStringLiteral("MMM"));
    cell.setAlignment(1);
    cell.setCellPadding(10);
    // Colour values keep red in the low byte, so 0x00FFFF is red plus green, not cyan.
    cell.setBackgroundColor(0x00FFFF); // yellow
    cell.setBorderColor(0x0000FF);     // red
    cell.setTextColor(0xFF0000);       // blue

    const QColor bg = colorFromRef(0x00FFFF);
    const QColor border = colorFromRef(0x0000FF);
    QImage img = cell.grab().toImage();
    img.setDevicePixelRatio(1);
    // Pixel coordinates below assume one image pixel per widget pixel; this stops the test early
    // if the grab came out scaled.
    QCOMPARE(img.width(), 81);
    QCOMPARE(QColor(img.pixel(0, 0)), border);
    QCOMPARE(QColor(img.pixel(80, 24)), border);
    QCOMPARE(QColor(img.pixel(40, 0)), border);
    QCOMPARE(QColor(img.pixel(1, 1)), bg);
    QCOMPARE(QColor(img.pixel(79, 23)), bg);

    // Text only inside the caption box, and something is drawn there.
    const QRect cap = cell.captionRect();
    // Left alignment with padding 10 holds only if the text fits in 81 - 20 = 61 pixels; otherwise
    // the caption would be centred.
    QCOMPARE(cap.x(), 10);
    bool inked = false;
    // The loops skip the outermost pixel on each side, which belongs to the border and would count
    // as ink.
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 80; ++x) {
            const bool differs = QColor(img.pixel(x, y)) != bg;
            if (cap.contains(x, y))
                inked = inked || differs;
            else
                QVERIFY2(!differs, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    QVERIFY(inked);

    cell.setSelection(true);
    img = cell.grab().toImage();
    const QColor hl = cell.palette().color(QPalette::Active, QPalette::Highlight);
    // The selection frame is three pixels thick and replaces the border: diagonal steps 0 to 2
    // from two opposite corners are highlight, and (3, 3) is background again.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(QColor(img.pixel(i, i)), hl);
        QCOMPARE(QColor(img.pixel(80 - i, 24 - i)), hl);
    }
    QCOMPARE(QColor(img.pixel(3, 3)), bg);
    QCOMPARE(cell.captionRect(), cap);

    cell.setSelection(false);
    img = cell.grab().toImage();
    QCOMPARE(QColor(img.pixel(2, 2)), bg);
}

// The caption starts at x = 1, so columns 1 and 2 belong to both the text and the selection frame.
// Dark pixels there show that the text is still visible over the frame.
void TestColorLabel::selection_leavesACaptionAtTheEdgeReadable()
{
    ColorLabel cell(QStringLiteral("headerCells_0"));
    cell.resize(41, 25);
    cell.setCaption(QStringLiteral("Index"));
    cell.setAlignment(1); // left, 1 pixel in: the "I" lies on the 3-pixel frame
    cell.setCellPadding(1);
    cell.setTextColor(0x000000);
    cell.setBackgroundColor(0xFFFFFF);
    cell.setSelection(true);
    QImage img = cell.grab().toImage();
    img.setDevicePixelRatio(1);
    const QRect cap = cell.captionRect();
    QCOMPARE(cap.x(), 1);
    bool ink = false;
    for (int y = cap.top(); y <= cap.bottom(); ++y)
        for (int x = 0; x < 3; ++x)
            ink = ink || QColor(img.pixel(x, y)).lightness() < 60;
    QVERIFY(ink);
}

// Stored padding is in twips, 15 to the pixel, and is cut toward zero on reading: 59 / 15 gives 3
// and -59 / 15 gives -3.
void TestColorLabel::cellPadding_readsPixelsStoresTwips_data()
{
    QTest::addColumn<QVariant>("storedTwips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("exact") << QVariant(45) << 3;
    QTest::newRow("toward zero") << QVariant(59) << 3;
    QTest::newRow("negative toward zero") << QVariant(-59) << -3;
    QTest::newRow("below one pixel") << QVariant(14) << 0;
    QTest::newRow("not a number -> default") << QVariant(QStringLiteral("wide")) << 0;
    // 2^40 has only zeros in its low 32 bits, so narrowing it before the clamp would yield 0
    // instead of the int16_t maximum, 32767.
    QTest::newRow("huge is clamped") << QVariant(qlonglong(1) << 40) << 32767;
}

// The setter and getter work in pixels while the saved value is in twips, so 3 is saved as 45.
// Each row then loads a raw stored value over that 3 and reads it back in pixels.
void TestColorLabel::cellPadding_readsPixelsStoresTwips()
{
    QFETCH(QVariant, storedTwips);
    QFETCH(int, pixels);

    ColorLabel cell(QStringLiteral("c"));
    cell.setCellPadding(3);
    QCOMPARE(cell.cellPadding(), int16_t(3));
    QCOMPARE(cell.saveState().value(QStringLiteral("CellPadding")).toInt(), 45);

    cell.loadState({{QStringLiteral("CellPadding"), storedTwips}});
    QCOMPARE(int(cell.cellPadding()), pixels);
}

// A fresh label takes its caption from the constructor's name and its fill and text colours from
// the palette, and saves nothing. Only properties that differ from their defaults get an entry.
void TestColorLabel::state_storesOnlyNonDefaults()
{
    ColorLabel cell(QStringLiteral("headerCells_4"));
    QCOMPARE(cell.caption(), QStringLiteral("headerCells_4"));
    QCOMPARE(cell.borderColor(), 5592405u);
    QCOMPARE(cell.backgroundColor(), colorToRef(cell.palette().color(QPalette::Base)));
    QCOMPARE(cell.textColor(), colorToRef(cell.palette().color(QPalette::Text)));
    QCOMPARE(cell.labelFont(), cell.font());
    QCOMPARE(cell.alignment(), 0);
    QCOMPARE(cell.verticalAlignment(), 0);
    QCOMPARE(cell.cellPadding(), int16_t(0));
    QVERIFY(!cell.selection());
    QVERIFY(cell.saveState().isEmpty());

    cell.setCaption(QStringLiteral("Time"));
    cell.setBorderColor(0x123456);
    cell.setVerticalAlignment(2);
    const QVariantMap s = cell.saveState();
    // QVariantMap keeps its keys sorted, so the expected list is alphabetical, not in the order of
    // the setter calls.
    QCOMPARE(s.keys(), (QStringList{"BorderColor", "Caption", "VerticalAlignment"}));
    QCOMPARE(s.value("BorderColor").toUInt(), 0x123456u);

    // Writing a default value back removes it from the stored state.
    cell.setBorderColor(5592405);
    QVERIFY(!cell.saveState().contains("BorderColor"));
}

// Saves a label with its properties changed, loads that state into a second one and compares both.
void TestColorLabel::state_roundTripsAndFallsBackToDefaults()
{
    ColorLabel a(QStringLiteral("oddRowCells_5"));
    QFont f = a.font();
    f.setBold(true);
    a.setLabelFont(f);
    a.setCaption(QStringLiteral("Quarter Track Stereo"));
    a.setAlignment(2);
    a.setVerticalAlignment(1);
    a.setBackgroundColor(0x010203);
    a.setTextColor(0x040506);
    a.setBorderColor(0x070809);
    a.setCellPadding(7);
    a.setSelection(true);
    const QVariantMap s = a.saveState();
    // One entry for each of the nine setters above. A value equal to its default would be left out
    // and lower the count.
    QCOMPARE(s.size(), 9);

    // The same name is used because the default caption depends on it.
    ColorLabel b(QStringLiteral("oddRowCells_5"));
    b.loadState(s);
    QCOMPARE(b.labelFont(), f);
    QCOMPARE(b.caption(), a.caption());
    QCOMPARE(b.alignment(), 2);
    QCOMPARE(b.verticalAlignment(), 1);
    QCOMPARE(b.backgroundColor(), 0x010203u);
    QCOMPARE(b.textColor(), 0x040506u);
    QCOMPARE(b.borderColor(), 0x070809u);
    QCOMPARE(b.cellPadding(), int16_t(7));
    QVERIFY(b.selection());
    QCOMPARE(b.saveState(), s);

    // Loading an empty state resets everything to the defaults.
    b.loadState({});
    QVERIFY(b.saveState().isEmpty());
    QCOMPARE(b.caption(), QStringLiteral("oddRowCells_5"));
}

// Drives the label with synthetic mouse events and counts its signals. A left click counts on the
// caption and beside it alike, and a right click does not.
void TestColorLabel::clickAndDoubleClick()
{
    ColorLabel cell(QStringLiteral("headerCells_0"));
    cell.setCaption(QStringLiteral("Index"));
    cell.resize(41, 25);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QSignalSpy click(&cell, &ColorLabel::clicked);
    QSignalSpy dbl(&cell, &ColorLabel::doubleClicked);

    QTest::mouseClick(&cell, Qt::LeftButton, {}, cell.captionRect().center());
    QCOMPARE(click.count(), 1);
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(1, 1)); // outside the caption
    QCOMPARE(click.count(), 2);
    QTest::mouseClick(&cell, Qt::RightButton, {}, QPoint(1, 1));
    QCOMPARE(click.count(), 2);

    click.clear();
    QTest::mouseDClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    // This spy is not cleared before, so a count of 1 also shows that the single clicks above
    // raised no doubleClicked.
    QCOMPARE(dbl.count(), 1);
    QVERIFY(click.count() <= 1); // the first half of the double-click may be a click
    // A drag that ends outside the control is no click.
    click.clear();
    QTest::mousePress(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 100 lies beyond the 41-pixel width, so the release falls outside although the press was
    // inside.
    QTest::mouseRelease(&cell, Qt::LeftButton, {}, QPoint(100, 5));
    QCOMPARE(click.count(), 0);
    QCOMPARE(cell.focusPolicy(), Qt::NoFocus);
}

// Supplies main with the application object that widgets and fonts need. The .moc include follows
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestColorLabel)
#include "tst_colorlabel.moc"
