// SPDX-License-Identifier: GPL-3.0-or-later
// Page layout over a printer with fixed metrics: every character 100 twips
// wide, every line 200 high, Letter paper with 360-twip unprintable strips.
#include "support/fakeprinterdevice.h"
#include "viewing/pagelayout.h"

#include <QPrinter>
#include <QtTest>

namespace {

// "page x y text" for every drawing that is not a page label; spaces as [ ].
QStringList bodyDrawings(const FakePrinterDevice &dev, const PageLayoutRules &rules)
{
    // A label is recognised by its text and its line together, so body text that begins with "Page
    // " anywhere else is still reported. The drawn text is filled in last, so a percent sign in it
    // cannot be taken for a place marker.
    QStringList out;
    for (const FakePrinterDevice::Drawn &d : dev.drawn) {
        if (d.text.startsWith(QLatin1String("Page ")) && d.y == rules.labelBottom - dev.lineHeight)
            continue;
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(d.page)
                   .arg(d.x)
                   .arg(d.y)
                   .arg(d.text == QLatin1String(" ") ? QStringLiteral("[ ]") : d.text);
    }
    return out;
}

// The preview gets its paper margins here, left and top 1440, right 720, bottom 1440;
// printJobLayoutRules() needs none. Any output name other than "preview" selects the job.
PageLayoutRules rulesFor(const QString &output, const PrinterDevice &dev)
{
    return output == QLatin1String("preview") ? previewLayoutRules(dev, 1440, 1440, 720, 1440)
                                              : printJobLayoutRules(dev);
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for the slot of the same name without it. Each test makes its own device, so none depends
// on another. Preview positions count from the paper's corner and job positions from the printable
// area's, 360 twips further in, which is why the same text is expected at 1440 in one and 1080 in
// the other.
class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void limits();
    void layout_data();
    void layout();
    void pageLabels_data();
    void pageLabels();
    void bottomLimit_data();
    void bottomLimit();
    void wordEndingOnTheLimitStays_data();
    void wordEndingOnTheLimitStays();
    void tabRoundsToTheNearestColumn();
    void cancelStopsBeforeTheNextWord();
    void unprintableMarginsRoundHalfToEven();
    void unprintableMarginsOfAQtPrinter();
};

void TestPageLayout::limits()
{
    FakePrinterDevice dev;
    const PageLayoutRules preview = previewLayoutRules(dev, 1440, 1440, 720, 1440);
    QCOMPARE(preview.left, 1440.0);
    QCOMPARE(preview.top, 1440.0);
    QCOMPARE(preview.rightLimit, 12240.0 - 720);   // paper width less the right margin
    QCOMPARE(preview.bottomLimit, 15840.0 - 1440); // paper height less the bottom margin
    // Both outputs leave the same text area: 11520 - 1440 and 11160 - 1080 are each 10080 wide,
    // and 14400 - 1440 and 14040 - 1080 are each 12960 high.
    const PageLayoutRules job = printJobLayoutRules(dev);
    // Printable-area coordinates: the same paper margins less the unprintable strips.
    QCOMPARE(job.left, 1080.0);
    QCOMPARE(job.top, 1080.0);
    QCOMPARE(job.rightLimit, 11520.0 - 360);
    QCOMPARE(job.bottomLimit, 15120.0 - 1080);
}

void TestPageLayout::layout_data()
{
    // The column names and types must match the QFETCH calls in layout(). Pages in the drawn
    // strings count from 0, while the pages column is a total.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("drawn");

    // 120 characters need 12000 twips and cannot fit the 10080-twip line; the 100 of fullLine need
    // 10000 and leave 80 over, less than one more character.
    const QString longWord(120, QLatin1Char('W'));
    const QString fullLine(100, QLatin1Char('F'));

    // Even an empty text yields one page.
    QTest::newRow("empty") << "job"
                           << "" << 1 << QStringList{};
    QTest::newRow("preview empty") << "preview"
                                   << "" << 1 << QStringList{};
    // The job drops trailing spaces first; the preview draws them.
    QTest::newRow("spaces only") << "job"
                                 << "   " << 1 << QStringList{};
    QTest::newRow("preview spaces only") << "preview"
                                         << "   " << 1
                                         << QStringList{"0 1440 1440 [ ]", "0 1540 1440 [ ]", "0 1640 1440 [ ]"};
    QTest::newRow("leading spaces kept") << "job"
                                         << "  A" << 1
                                         << QStringList{"0 1080 1080 [ ]", "0 1180 1080 [ ]", "0 1280 1080 A"};
    QTest::newRow("words and spaces") << "job"
                                      << "AB CD" << 1
                                      << QStringList{"0 1080 1080 AB", "0 1280 1080 [ ]", "0 1380 1080 CD"};
    // Each form feed starts a page whether or not anything was drawn before it, so page 0 stays
    // empty here and a trailing form feed still adds a page.
    QTest::newRow("leading form feed") << "job"
                                       << "\fAB" << 2 << QStringList{"1 1080 1080 AB"};
    QTest::newRow("two form feeds") << "job"
                                    << "A\f\fB" << 3 << QStringList{"0 1080 1080 A", "2 1080 1080 B"};
    QTest::newRow("trailing form feed") << "preview"
                                        << "A\f" << 2 << QStringList{"0 1440 1440 A"};
    // A lone CR moves nothing, but it ends the word: A and B are drawn separately, B directly
    // after A at 1180.
    QTest::newRow("lone CR") << "job"
                             << "A\rB" << 1 << QStringList{"0 1080 1080 A", "0 1180 1080 B"};
    QTest::newRow("preview lone CR") << "preview"
                                     << "A\rB" << 1 << QStringList{"0 1440 1440 A", "0 1540 1440 B"};
    QTest::newRow("CR LF") << "job"
                           << "A\r\nB" << 1 << QStringList{"0 1080 1080 A", "0 1080 1280 B"};
    // Control characters split words as a lone CR does. The literal is in two pieces because B is
    // a hex digit and would otherwise be read as part of the \x1f escape.
    QTest::newRow("other control characters") << "job"
                                              << "A\x01\x1f"
                                                 "B"
                                              << 1 << QStringList{"0 1080 1080 A", "0 1180 1080 B"};
    // Tab stops are ten columns of 100 twips apart, counted from the left margin: 1080 + 1000 =
    // 2080.
    QTest::newRow("tab at margin") << "job"
                                   << "\tA" << 1 << QStringList{"0 2080 1080 A"};
    QTest::newRow("preview tab at margin") << "preview"
                                           << "\tA" << 1 << QStringList{"0 2440 1440 A"};
    // Ten characters end exactly on the stop at 2080, and the tab goes on to the next one at 3080
    // instead of staying.
    QTest::newRow("tab at a stop") << "job"
                                   << "0123456789\tA" << 1 << QStringList{"0 1080 1080 0123456789", "0 3080 1080 A"};
    QTest::newRow("tab inside a stop") << "job"
                                       << "ABC\tD" << 1 << QStringList{"0 1080 1080 ABC", "0 2080 1080 D"};
    // The tab itself never wraps; the word after it does.
    QTest::newRow("tab past the limit") << "job" << fullLine + "\tA" << 1
                                        << QStringList{"0 1080 1080 " + fullLine, "0 1080 1280 A"};
    // A word longer than a line is broken at the line's end, not lost off the paper.
    QTest::newRow("over-long word first")
        << "job" << longWord << 1
        << QStringList{"0 1080 1080 " + QString(100, QLatin1Char('W')), "0 1080 1280 " + QString(20, QLatin1Char('W'))};
    // A word too long for any line is not moved down first but fills the rest of the current one:
    // from 1280 to the limit 11160 there are 9880 twips, room for 98 characters, and 22 go below.
    QTest::newRow("over-long word after text")
        << "job"
        << "A " + longWord << 1
        << QStringList{"0 1080 1080 A", "0 1180 1080 [ ]", "0 1280 1080 " + QString(98, QLatin1Char('W')),
                       "0 1080 1280 " + QString(22, QLatin1Char('W'))};
    QTest::newRow("preview over-long word")
        << "preview" << QString(250, QLatin1Char('W')) << 1
        << QStringList{"0 1440 1440 " + QString(100, QLatin1Char('W')), "0 1440 1640 " + QString(100, QLatin1Char('W')),
                       "0 1440 1840 " + QString(50, QLatin1Char('W'))};
    // The clef is two UTF-16 units, each counted as 100 twips by the device. A break after 100
    // units would fall between them, so the line ends after the 99 letters.
    QTest::newRow("over-long word keeps a surrogate pair whole")
        << "job" << QString(99, QLatin1Char('W')) + QString::fromUtf8("\U0001D11E") + "WW" << 1
        << QStringList{"0 1080 1080 " + QString(99, QLatin1Char('W')),
                       "0 1080 1280 " + QString::fromUtf8("\U0001D11E") + "WW"};
    // Spaces do not wrap: the first ends at 11180, past the limit 11160, and the second starts
    // there, yet both are drawn on the line. The word after them moves down.
    QTest::newRow("spaces past the limit")
        << "job" << fullLine + "  B" << 1
        << QStringList{"0 1080 1080 " + fullLine, "0 11080 1080 [ ]", "0 11180 1080 [ ]", "0 1080 1280 B"};
    // In contrast to the over-long words, 99 characters do fit a line of their own. From 1640 they
    // would reach 11540, past 11520, so the whole word moves down.
    QTest::newRow("preview wrap") << "preview"
                                  << "A " + QString(99, QLatin1Char('F')) << 1
                                  << QStringList{"0 1440 1440 A", "0 1540 1440 [ ]",
                                                 "0 1440 1640 " + QString(99, QLatin1Char('F'))};
}

void TestPageLayout::layout()
{
    QFETCH(QString, output);
    QFETCH(QString, text);
    QFETCH(int, pages);
    QFETCH(QStringList, drawn);

    FakePrinterDevice dev;
    const PageLayoutRules rules = rulesFor(output, dev);
    QString laid = text;
    // The trimming happens in the test, before layOutPages() sees the text. Only spaces at the
    // very end go; a form feed there would stop the loop and still make its page.
    if (output == QLatin1String("job")) {
        while (laid.endsWith(QLatin1Char(' ')))
            laid.chop(1);
    }
    const PageLayoutResult r = layOutPages(dev, laid, rules);
    QCOMPARE(r.pages, pages);
    // The device counts pages from 0, so it must have been left on the last page the result
    // reports.
    QCOMPARE(dev.page, pages - 1);
    QCOMPARE(bodyDrawings(dev, rules), drawn);
}

void TestPageLayout::pageLabels_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("x");
    // "Page 1" is 600 twips wide, so x is 10560 in both rows, though measured from different
    // corners. The .0 in the expressions keeps them double; Qt Test rejects an int for a double
    // column.
    QTest::addColumn<double>("y");
    // Preview: 720 left of the printable area's right edge, on its bottom edge (paper coordinates).
    QTest::newRow("preview") << "preview" << 360.0 + 11520 - (600 + 720) << 360.0 + 15120 - 200;
    // Job: the right margin left of the printable width, on the last printable line.
    QTest::newRow("job") << "job" << 11520.0 - (600 + 360) << 15120.0 - 200;
}

void TestPageLayout::pageLabels()
{
    QFETCH(QString, output);
    QFETCH(double, x);
    QFETCH(double, y);
    FakePrinterDevice dev;
    const PageLayoutRules rules = rulesFor(output, dev);
    QStringList labels;
    PageLayoutHooks hooks;
    // The hook gets the page number from 0 and the finished label text, which counts from 1.
    hooks.pageStarted
        = [&](int page, const QString &label) { labels << QString::number(page) + QLatin1Char(':') + label; };
    layOutPages(dev, QStringLiteral("A\fB"), rules, hooks);
    QCOMPARE(labels, (QStringList{"0:Page 1", "1:Page 2"}));
    const QVector<FakePrinterDevice::Drawn> first = dev.onPage(0);
    const QVector<FakePrinterDevice::Drawn> second = dev.onPage(1);
    // The label is the first thing drawn on a page, before any body text; other tests rely on this
    // when they drop the first drawing.
    QCOMPARE(first.front().text, QStringLiteral("Page 1"));
    QCOMPARE(first.front().x, x);
    QCOMPARE(first.front().y, y);
    QCOMPARE(second.front().text, QStringLiteral("Page 2"));
    QCOMPARE(second.front().x, x);
}

void TestPageLayout::bottomLimit_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("linesOnFirstPage");
    QTest::addColumn<double>("lastY");
    // With 240-twip lines a line lands exactly on the bottom limit after 54 line feeds.
    // The preview breaks there (y >= limit); the job still prints that line (y > limit).
    QTest::newRow("preview") << "preview" << 54 << 1440.0 + 53 * 240;
    QTest::newRow("job") << "job" << 55 << 1080.0 + 54 * 240;
}

void TestPageLayout::bottomLimit()
{
    QFETCH(QString, output);
    QFETCH(int, linesOnFirstPage);
    QFETCH(double, lastY);
    FakePrinterDevice dev;
    dev.lineHeight = 240;
    const PageLayoutRules rules = rulesFor(output, dev);
    QStringList lines;
    // Sixty lines are more than either first page holds and few enough for the rest to fit on the
    // second.
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("L%1").arg(i);
    const PageLayoutResult r = layOutPages(dev, lines.join(QLatin1Char('\n')), rules);
    QCOMPARE(r.pages, 2);
    QVector<FakePrinterDevice::Drawn> first = dev.onPage(0);
    first.removeFirst(); // the label
    QCOMPARE(first.size(), linesOnFirstPage);
    QCOMPARE(first.back().y, lastY);
    QVERIFY(first.back().y <= rules.bottomLimit);
    QVector<FakePrinterDevice::Drawn> second = dev.onPage(1);
    second.removeFirst();
    // Lines are numbered from 0, so the count on the first page is also the number of the first
    // line on the next. This shows that no line is lost or printed twice at the break.
    QCOMPARE(second.front().text, QStringLiteral("L%1").arg(linesOnFirstPage));
    QCOMPARE(second.front().x, rules.left);
    QCOMPARE(second.front().y, rules.top);
}

void TestPageLayout::wordEndingOnTheLimitStays_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("preview") << "preview";
    QTest::newRow("job") << "job";
}

void TestPageLayout::wordEndingOnTheLimitStays()
{
    // 126 characters of 80 twips fill the 10080-twip line exactly; one more wraps.
    QFETCH(QString, output);
    FakePrinterDevice dev;
    dev.charWidth = 80;
    const PageLayoutRules rules = rulesFor(output, dev);
    layOutPages(dev, QString(126, QLatin1Char('F')) + QStringLiteral("\n") + QString(127, QLatin1Char('G')), rules);
    const QVector<FakePrinterDevice::Drawn> d = dev.onPage(0);
    // The label, the 126 F, the first 126 G and the one G left over. QCOMPARE leaves the test on a
    // mismatch, so the indexes below are within range.
    QCOMPARE(d.size(), 4);
    QCOMPARE(d[1].y, rules.top);
    QCOMPARE(d[2].text, QString(126, QLatin1Char('G'))); // longer than a line: broken at its end
    QCOMPARE(d[2].y, rules.top + dev.lineHeight);
    QCOMPARE(d[3].x, rules.left);
    QCOMPARE(d[3].y, rules.top + 2 * dev.lineHeight);
}

void TestPageLayout::tabRoundsToTheNearestColumn()
{
    // "0" twice as wide as the other characters: 19 letters stand at 9.5 columns,
    // which round to 10, so the tab goes on to column 20.
    struct WideZero : FakePrinterDevice {
        // Only a lone "0" is wide. The layout takes its column width from that character, so a
        // column is 200 twips while each letter advances 100.
        double textWidth(const QString &t) override { return t == QLatin1String("0") ? 200 : 100.0 * double(t.size()); }
    } dev;
    const PageLayoutRules rules = printJobLayoutRules(dev);
    const QString word(19, QLatin1Char('A'));
    layOutPages(dev, word + QStringLiteral("\tB"), rules);
    // Column 20 lies at 1080 + 20 * 200 = 5080. Rounding 9.5 down to 9 would have sent the tab to
    // column 10, at 3080.
    QCOMPARE(bodyDrawings(dev, rules), (QStringList{"0 1080 1080 " + word, "0 5080 1080 B"}));
}

void TestPageLayout::cancelStopsBeforeTheNextWord()
{
    FakePrinterDevice dev;
    const PageLayoutRules rules = printJobLayoutRules(dev);
    QList<int> positions;
    PageLayoutHooks hooks;
    hooks.beforeWord = [&](int p) {
        // Returning false cancels. The first two words are let through and the third call, for
        // "three", refuses.
        positions << p;
        return positions.size() < 3;
    };
    const PageLayoutResult r = layOutPages(dev, QStringLiteral("one two\tthree four"), rules, hooks);
    QVERIFY(r.cancelled);
    // Positions are those of the words' first characters, counted from 1, and spaces and tabs are
    // passed without a call. There is no entry for "four", so the layout does not ask again after
    // a refusal.
    QCOMPARE(positions, (QList<int>{1, 5, 9}));
    QCOMPARE(bodyDrawings(dev, rules), (QStringList{"0 1080 1080 one", "0 1380 1080 [ ]", "0 1480 1080 two"}));
}

void TestPageLayout::unprintableMarginsRoundHalfToEven()
{
    FakePrinterDevice dev;
    dev.offset = {120.5, 99.5};
    dev.paper = {12240, 15840};
    // Chosen so that the right margin comes out as 300.5 and the bottom as 10.5. Halves are exact
    // in binary, so these are true ties.
    dev.printable = {12240 - 120.5 - 300.5, 15840 - 99.5 - 10.5};
    const UnprintableMargins m = unprintableMargins(dev);
    // Each tie goes to the even neighbour: 120.5 to 120, 99.5 to 100, 300.5 to 300, 10.5 to 10.
    // Rounding halves up would give 121, 301 and 11, and agree only on the top.
    QCOMPARE(m.left, 120.0f);
    QCOMPARE(m.top, 100.0f);
    QCOMPARE(m.right, 300.0f);
    QCOMPARE(m.bottom, 10.0f);
}

void TestPageLayout::unprintableMarginsOfAQtPrinter()
{
    // 1 inch, 1/2 inch, 1/4 inch and 2 inches around the printable area.
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the test run without an installed printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(1, 0.5, 0.25, 2), QPageLayout::Inch);
    const UnprintableMargins m = unprintableMargins(printer);
    QCOMPARE(m.left, 1440.0f);
    QCOMPARE(m.top, 720.0f);
    QCOMPARE(m.right, 360.0f);
    QCOMPARE(m.bottom, 2880.0f);
    float left = 0, right = 0, top = 0, bottom = 0;
    // This overload returns the margins as left, right, top, bottom, with right ahead of top. All
    // four differ, so a swapped pair would show.
    unprintableMargins(printer, left, right, top, bottom);
    QCOMPARE(QList<float>({left, right, top, bottom}), QList<float>({1440, 360, 720, 2880}));
    // The device takes ownership of the printer, so it is set up afterwards through dev.printer().
    QtPrinterDevice dev(std::make_unique<QPrinter>(QPrinter::HighResolution));
    dev.printer().setOutputFormat(QPrinter::PdfFormat);
    dev.printer().setPageSize(QPageSize(QPageSize::Letter));
    dev.printer().setPageMargins(QMarginsF(1, 0.5, 0.25, 2), QPageLayout::Inch);
    // The paper size stays that of the whole sheet whatever the margins are; they show only in the
    // offset and the printable size, here 10440 by 12240.
    QCOMPARE(dev.paperSize(), QSizeF(12240, 15840));
    QCOMPARE(dev.printableOffset(), QPointF(1440, 720));
    QCOMPARE(dev.printableSize(), QSizeF(12240 - 1440 - 360, 15840 - 720 - 2880));
}

// As the test class is declared in a .cpp file, its meta-object code has to be included at the
// end, after the class is complete; without it the Q_OBJECT class does not link.
QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
