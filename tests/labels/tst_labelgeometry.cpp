// SPDX-License-Identifier: GPL-3.0-or-later
// Label grids on sheets and the pages a run of labels takes.
#include "labels/labelgeometry.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Checks how labels are laid out on a sheet, in millimetres, and how a run of them spreads over
// sheets. makeGrid turns a stock and a label size into a grid whose slots are numbered along each
// row from the top left; ready-cut stock brings its own counts, while plain paper has them worked
// out from the label. labelPlace and sheetCount need no grid, just integers, here with the 21
// slots of a 3 x 7 sheet. Each _data slot supplies the rows that the slot of the same name is run
// with.
class TestLabelGeometry : public QObject {
    Q_OBJECT
private slots:
    void readyCutSheet_slotsFromItsMargins();
    void plainPaper_asManyAsFit_data();
    void plainPaper_asManyAsFit();
    void everyDefaultSizeFitsEveryPlainPaper();
    void refused_data();
    void refused();
    void labelPlace_halfUsedSheet_data();
    void labelPlace_halfUsedSheet();
    void sheetCount_data();
    void sheetCount();
};

namespace {
SheetStock cut3x7()
{
    // Valid with little to spare: 7.2 + 3 x 63.5 + 2 x 2.5 = 202.7 of 210 mm across, 15.15 + 7 x
    // 38.1 = 281.85 of 297 mm down.
    return {QStringLiteral("3x7"), Paper::A4, 3, 7, 63.5, 38.1, 7.2, 15.15, 2.5, 0};
}
SheetStock plain(Paper paper)
{
    // Zero columns and rows leave the counts to makeGrid, which takes them from the label it is
    // given. The 6.35 mm margin applies on both sides, hence the 12.7 in the sums below.
    return {QStringLiteral("plain"), paper, 0, 0, 0, 0, 6.35, 6.35, 0, 0};
}
} // namespace

void TestLabelGeometry::readyCutSheet_slotsFromItsMargins()
{
    // The box's label size does not matter on a sheet of ready-cut labels.
    const GridResult r = makeGrid(cut3x7(), QSizeF(178, 15));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.grid.perSheet(), 21);
    QCOMPARE(r.grid.landscape, false);
    QCOMPARE(r.grid.paper, QSizeF(210, 297));
    QCOMPARE(r.grid.slot(0), QRectF(7.2, 15.15, 63.5, 38.1));
    QCOMPARE(r.grid.slot(4), QRectF(73.2, 53.25, 63.5, 38.1)); // row 2, column 2
    // Slot 20 is column 20 % 3 = 2 and row 20 / 3 = 6, so 7.2 + 2 x 66 = 139.2 and 15.15 + 6 x
    // 38.1 = 243.75.
    QCOMPARE(r.grid.slot(20), QRectF(139.2, 243.75, 63.5, 38.1));
}

void TestLabelGeometry::plainPaper_asManyAsFit_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QSizeF>("label");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("landscape");
    // (210 - 12.7) / 178 = 1.1 across, (297 - 12.7) / 15 = 18.95 down.
    QTest::newRow("7in spine on A4") << int(Paper::A4) << QSizeF(178, 15) << 1 << 18 << false;
    // 260 mm is wider than A4 upright (197.3 inside); turned: 284.3 / 260 and 197.3 / 24.
    QTest::newRow("10.5in spine on A4 turns") << int(Paper::A4) << QSizeF(260, 24) << 1 << 8 << true;
    // Letter turned: (279.4 - 12.7) / 260 = 1.03, (215.9 - 12.7) / 24 = 8.47.
    QTest::newRow("10.5in spine on Letter turns") << int(Paper::Letter) << QSizeF(260, 24) << 1 << 8 << true;
    // Turned, Letter would hold 2 x 16 = 32 of these, yet 1 x 22 upright is expected: the sheet
    // stays upright as long as a label fits that way.
    QTest::newRow("5in spine on Letter") << int(Paper::Letter) << QSizeF(125, 12) << 1 << 22 << false;
    QTest::newRow("hub 40mm on A4") << int(Paper::A4) << QSizeF(40, 40) << 4 << 7 << false;
    QTest::newRow("10.5in card on Letter") << int(Paper::Letter) << QSizeF(190, 255) << 1 << 1 << false;
    // Exactly the room inside the margins still fits.
    QTest::newRow("exact fit") << int(Paper::A4) << QSizeF(197.3, 284.3) << 1 << 1 << false;
}

void TestLabelGeometry::plainPaper_asManyAsFit()
{
    QFETCH(int, paper);
    QFETCH(QSizeF, label);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, landscape);
    const GridResult r = makeGrid(plain(Paper(paper)), label);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.grid.columns, columns);
    QCOMPARE(r.grid.rows, rows);
    QCOMPARE(r.grid.landscape, landscape);
    QCOMPARE(r.grid.slot(0).topLeft(), QPointF(6.35, 6.35));
    const QRectF last = r.grid.slot(r.grid.perSheet() - 1);
    // The paper size has to be that of the turned sheet when landscape: a 260 mm label ends at
    // 266.35, past the 210 of upright A4.
    QVERIFY(last.right() <= r.grid.paper.width() && last.bottom() <= r.grid.paper.height());
}

void TestLabelGeometry::everyDefaultSizeFitsEveryPlainPaper()
{
    const BoxLabelSizes sizes = BoxLabelSizes::defaults();
    for (Paper paper : {Paper::A4, Paper::Letter})
        for (int b = 0; b < BoxSizeCount; ++b)
            for (int k = 0; k < LabelKindCount; ++k) {
                const GridResult r = makeGrid(plain(paper), sizes.size(BoxSize(b), LabelKind(k)));
                QVERIFY2(r.ok(), qPrintable(QStringLiteral("box %1 kind %2: %3").arg(b).arg(k).arg(r.error)));
            }
}

void TestLabelGeometry::refused_data()
{
    QTest::addColumn<SheetStock>("stock");
    QTest::addColumn<QSizeF>("label");
    SheetStock wide = cut3x7();
    wide.labelWidth = 70; // 7.2 + 3 x 70 + 2 x 2.5 = 222.2 on 210
    QTest::newRow("ready-cut labels past the edge") << wide << QSizeF();
    SheetStock tall = cut3x7();
    // 15.15 + 8 x 38.1 = 319.95 on 297.
    tall.rows = 8;
    QTest::newRow("one row too many") << tall << QSizeF();
    QTest::newRow("larger than the paper either way") << plain(Paper::A4) << QSizeF(300, 300);
    QTest::newRow("no label size") << plain(Paper::A4) << QSizeF(0, 10);
    SheetStock negative = cut3x7();
    // The labels would still end at 195.7 of 210 mm, so a check against the paper's edge alone
    // would let this through.
    negative.gapX = -1;
    QTest::newRow("negative gap") << negative << QSizeF();
    SheetStock notANumber = cut3x7();
    // Comparisons with NaN are false, so a plain "past the edge" test would not catch it.
    notANumber.marginTop = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("margin not a number") << notANumber << QSizeF();
    SheetStock many = cut3x7();
    many.columns = 100000;
    QTest::newRow("columns without bound") << many << QSizeF();
    QTest::newRow("infinite label") << plain(Paper::A4) << QSizeF(std::numeric_limits<double>::infinity(), 10);
}

void TestLabelGeometry::refused()
{
    QFETCH(SheetStock, stock);
    QFETCH(QSizeF, label);
    const GridResult r = makeGrid(stock, label);
    QVERIFY(!r.ok());
    // A refused grid has no slots, so a loop over perSheet() does nothing.
    QCOMPARE(r.grid.perSheet(), 0);
}

void TestLabelGeometry::labelPlace_halfUsedSheet_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("slot");
    QTest::newRow("first, fresh sheet") << 0 << 0 << 0 << 0;
    QTest::newRow("last on the first sheet") << 20 << 0 << 0 << 20;
    QTest::newRow("first on the second sheet") << 21 << 0 << 1 << 0;
    QTest::newRow("first on a half-used sheet") << 0 << 5 << 0 << 5;
    // 15 + 5 = 20 is still on sheet 0; the next label makes 21, which is sheet 1, slot 0.
    QTest::newRow("fills the half-used sheet") << 15 << 5 << 0 << 20;
    QTest::newRow("then a fresh one from the top") << 16 << 5 << 1 << 0;
    // The start is held to 0..20 before the label number is added: 30 becomes 20, and -4 becomes
    // 0.
    QTest::newRow("start past the sheet is its last label") << 0 << 30 << 0 << 20;
    QTest::newRow("negative start is the first") << 1 << -4 << 0 << 1;
}

void TestLabelGeometry::labelPlace_halfUsedSheet()
{
    QFETCH(int, n);
    QFETCH(int, start);
    QFETCH(int, sheet);
    QFETCH(int, slot);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(labelPlace(n, 21, start), (LabelPlace{sheet, slot}));
}

void TestLabelGeometry::sheetCount_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("sheets");
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("one") << 1 << 0 << 1;
    QTest::newRow("a full sheet") << 21 << 0 << 1;
    QTest::newRow("one over") << 22 << 0 << 2;
    QTest::newRow("last slot of a used sheet") << 1 << 20 << 1;
    // 2 labels after 20 used slots need 22 places, one more than a sheet has.
    QTest::newRow("spills from a used sheet") << 2 << 20 << 2;
    QTest::newRow("rest of a used sheet") << 16 << 5 << 1;
}

void TestLabelGeometry::sheetCount()
{
    QFETCH(int, labels);
    QFETCH(int, start);
    QFETCH(int, sheets);
    // The test slot of the same name hides the free function, so the call needs the leading
    // colons.
    QCOMPARE(::sheetCount(labels, 21, start), sheets);
}

QTEST_APPLESS_MAIN(TestLabelGeometry)
#include "tst_labelgeometry.moc"
