// The print preview window over a printer with fixed metrics.
#include "platform/printerdevice.h"
#include "viewing/printpreviewwindow.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

class TestPrintPreview : public QObject {
    Q_OBJECT
private slots:
    void emptyTextGivesOneLabelledPage();
    void pagesAndButtons();
    void scrollBars();
    void printRunsTheHookThenCloses();
    void printNotOfferedWhereNotAllowed();
    void fontHandedToTheLayout();
    void currentPrinterMetrics();
};

void TestPrintPreview::emptyTextGivesOneLabelledPage()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    p.show();
    QCOMPARE(p.windowTitle(), QStringLiteral("Print Preview"));
    QCOMPARE(p.pageCount(), 1);
    QCOMPARE(p.statusText(), QStringLiteral("Page 1 of 1"));
    QVERIFY(!p.nextPageButton->isEnabled());
    QVERIFY(!p.previousPageButton->isEnabled());
    QVERIFY(!p.helpButton->isEnabled());
    QVERIFY(!p.page(0).isNull()); // the label is on it
    QCOMPARE(p.marginLeft, 1440.0f);
    QCOMPARE(p.marginRight, 720.0f);
}

void TestPrintPreview::pagesAndButtons()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    p.previewBodyText = QStringLiteral("side A\r\n\fside B\f");
    p.show();
    QCOMPARE(p.pageCount(), 3);
    QCOMPARE(p.statusText(), QStringLiteral("Page 1 of 3"));
    QVERIFY(p.nextPageButton->isEnabled());
    QVERIFY(!p.previousPageButton->isEnabled());

    p.verticalScroll->setValue(p.verticalScroll->maximum());
    QTest::mouseClick(p.nextPageButton, Qt::LeftButton);
    QCOMPARE(p.currentPage(), 1);
    QCOMPARE(p.statusText(), QStringLiteral("Page 2 of 3"));
    QCOMPARE(p.verticalScroll->value(), 0); // a new page starts at its top-left corner
    QVERIFY(p.previousPageButton->isEnabled());

    QTest::mouseClick(p.nextPageButton, Qt::LeftButton);
    QCOMPARE(p.statusText(), QStringLiteral("Page 3 of 3"));
    QVERIFY(!p.nextPageButton->isEnabled());
    p.setPage(7);
    QCOMPARE(p.currentPage(), 2);
    QTest::mouseClick(p.previousPageButton, Qt::LeftButton);
    QTest::mouseClick(p.previousPageButton, Qt::LeftButton);
    QCOMPARE(p.currentPage(), 0);
    QVERIFY(!p.previousPageButton->isEnabled());
}

void TestPrintPreview::scrollBars()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    p.show();
    for (QScrollBar *s : {p.horizontalScroll, p.verticalScroll}) {
        QCOMPARE(s->singleStep(), 120);
        QCOMPARE(s->pageStep(), 1000);
    }
    // A window smaller than the page scrolls over the rest of it, in twips.
    p.resize(400, 300);
    QCoreApplication::processEvents();
    QVERIFY(p.verticalScroll->isEnabled());
    QVERIFY(p.horizontalScroll->isEnabled());
    QVERIFY(p.verticalScroll->maximum() > 0 && p.verticalScroll->maximum() < 15840);
    QVERIFY(p.horizontalScroll->maximum() > 0 && p.horizontalScroll->maximum() < 12240);
    // A window larger than the page has nothing to scroll.
    const QRect screen = p.screen()->availableGeometry();
    dev.paper = {1440, 1440};
    dev.printable = {1440 - 720, 1440 - 720};
    PrintPreviewWindow small(nullptr, &dev);
    small.show();
    small.resize(qMin(600, screen.width()), qMin(500, screen.height()));
    QCoreApplication::processEvents();
    QVERIFY(!small.horizontalScroll->isEnabled());
    QVERIFY(!small.verticalScroll->isEnabled());
    QVERIFY(small.width() <= screen.width());
}

void TestPrintPreview::printRunsTheHookThenCloses()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    int printed = 0;
    p.print = [&] {
        QVERIFY(p.isVisible()); // printed while the preview is still open
        ++printed;
    };
    p.show();
    QTest::mouseClick(p.printButton, Qt::LeftButton);
    QCOMPARE(printed, 1);
    QVERIFY(!p.isVisible());
}

void TestPrintPreview::printNotOfferedWhereNotAllowed()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    p.printAllowed = false;
    p.show();
    QVERIFY(!p.printButton->isEnabled());
}

void TestPrintPreview::fontHandedToTheLayout()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    p.previewFontName = QStringLiteral("Fixedsys");
    p.previewFontSize = 12;
    p.previewFontItalic = true;
    p.show();
    QCOMPARE(dev.fontName, QStringLiteral("Fixedsys"));
    QCOMPARE(dev.fontSize, 12);
    QVERIFY(!dev.fontBold);
    QVERIFY(dev.fontItalic);
}

void TestPrintPreview::currentPrinterMetrics()
{
    // With no metrics given the preview measures the current printer (or the
    // default paper where none is installed).
    PrintPreviewWindow p;
    p.previewFontName = QStringLiteral("DejaVu Sans Mono");
    p.previewBodyText = QStringLiteral("one\ftwo");
    p.show();
    QCOMPARE(p.pageCount(), 2);
    QVERIFY(p.paperSize().width() > 10000 && p.paperSize().height() > 14000); // A4 or Letter, in twips
    const UnprintableMargins m = p.unprintableMargins();
    QVERIFY(m.Left >= 0 && m.Right >= 0 && m.Top >= 0 && m.Bottom >= 0);
}

QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
