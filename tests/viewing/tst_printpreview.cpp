// The print preview window over a printer with fixed metrics.
#include "platform/printerdevice.h"
#include "viewing/frmprintpreview.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

class tst_PrintPreview : public QObject {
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

void tst_PrintPreview::emptyTextGivesOneLabelledPage()
{
    FakePrinterDevice dev;
    frmPRINTPREVIEW p(nullptr, &dev);
    p.show();
    QCOMPARE(p.windowTitle(), QStringLiteral("Print Preview"));
    QCOMPARE(p.pageCount(), 1);
    QCOMPARE(p.statusText(), QStringLiteral("Page 1 of 1"));
    QVERIFY(!p.cmdNEXTPAGE->isEnabled());
    QVERIFY(!p.cmdPREVPAGE->isEnabled());
    QVERIFY(!p.cmdHELP->isEnabled());
    QVERIFY(!p.page(0).isNull()); // the label is on it
    QCOMPARE(p.MarginLeft, 1440.0f);
    QCOMPARE(p.MarginRight, 720.0f);
}

void tst_PrintPreview::pagesAndButtons()
{
    FakePrinterDevice dev;
    frmPRINTPREVIEW p(nullptr, &dev);
    p.PreviewBodyText = QStringLiteral("side A\r\n\fside B\f");
    p.show();
    QCOMPARE(p.pageCount(), 3);
    QCOMPARE(p.statusText(), QStringLiteral("Page 1 of 3"));
    QVERIFY(p.cmdNEXTPAGE->isEnabled());
    QVERIFY(!p.cmdPREVPAGE->isEnabled());

    p.VScroll1->setValue(p.VScroll1->maximum());
    QTest::mouseClick(p.cmdNEXTPAGE, Qt::LeftButton);
    QCOMPARE(p.currentPage(), 1);
    QCOMPARE(p.statusText(), QStringLiteral("Page 2 of 3"));
    QCOMPARE(p.VScroll1->value(), 0); // a new page starts at its top-left corner
    QVERIFY(p.cmdPREVPAGE->isEnabled());

    QTest::mouseClick(p.cmdNEXTPAGE, Qt::LeftButton);
    QCOMPARE(p.statusText(), QStringLiteral("Page 3 of 3"));
    QVERIFY(!p.cmdNEXTPAGE->isEnabled());
    p.setPage(7);
    QCOMPARE(p.currentPage(), 2);
    QTest::mouseClick(p.cmdPREVPAGE, Qt::LeftButton);
    QTest::mouseClick(p.cmdPREVPAGE, Qt::LeftButton);
    QCOMPARE(p.currentPage(), 0);
    QVERIFY(!p.cmdPREVPAGE->isEnabled());
}

void tst_PrintPreview::scrollBars()
{
    FakePrinterDevice dev;
    frmPRINTPREVIEW p(nullptr, &dev);
    p.show();
    for (QScrollBar *s : {p.HScroll1, p.VScroll1}) {
        QCOMPARE(s->singleStep(), 120);
        QCOMPARE(s->pageStep(), 1000);
    }
    // A window smaller than the page scrolls over the rest of it, in twips.
    p.resize(400, 300);
    QCoreApplication::processEvents();
    QVERIFY(p.VScroll1->isEnabled());
    QVERIFY(p.HScroll1->isEnabled());
    QVERIFY(p.VScroll1->maximum() > 0 && p.VScroll1->maximum() < 15840);
    QVERIFY(p.HScroll1->maximum() > 0 && p.HScroll1->maximum() < 12240);
    // A window larger than the page has nothing to scroll.
    const QRect screen = p.screen()->availableGeometry();
    dev.paper = {1440, 1440};
    dev.printable = {1440 - 720, 1440 - 720};
    frmPRINTPREVIEW small(nullptr, &dev);
    small.show();
    small.resize(qMin(600, screen.width()), qMin(500, screen.height()));
    QCoreApplication::processEvents();
    QVERIFY(!small.HScroll1->isEnabled());
    QVERIFY(!small.VScroll1->isEnabled());
    QVERIFY(small.width() <= screen.width());
}

void tst_PrintPreview::printRunsTheHookThenCloses()
{
    FakePrinterDevice dev;
    frmPRINTPREVIEW p(nullptr, &dev);
    int printed = 0;
    p.print = [&] {
        QVERIFY(p.isVisible()); // printed while the preview is still open
        ++printed;
    };
    p.show();
    QTest::mouseClick(p.cmdPRINT, Qt::LeftButton);
    QCOMPARE(printed, 1);
    QVERIFY(!p.isVisible());
}

void tst_PrintPreview::printNotOfferedWhereNotAllowed()
{
    FakePrinterDevice dev;
    frmPRINTPREVIEW p(nullptr, &dev);
    p.PrintAllowed = false;
    p.show();
    QVERIFY(!p.cmdPRINT->isEnabled());
}

void tst_PrintPreview::fontHandedToTheLayout()
{
    FakePrinterDevice dev;
    frmPRINTPREVIEW p(nullptr, &dev);
    p.PreviewFontName = QStringLiteral("Fixedsys");
    p.PreviewFontSize = 12;
    p.PreviewFontitalic = true;
    p.show();
    QCOMPARE(dev.fontName, QStringLiteral("Fixedsys"));
    QCOMPARE(dev.fontSize, 12);
    QVERIFY(!dev.fontBold);
    QVERIFY(dev.fontItalic);
}

void tst_PrintPreview::currentPrinterMetrics()
{
    // With no metrics given the preview measures the current printer (or the
    // default paper where none is installed).
    frmPRINTPREVIEW p;
    p.PreviewFontName = QStringLiteral("DejaVu Sans Mono");
    p.PreviewBodyText = QStringLiteral("one\ftwo");
    p.show();
    QCOMPARE(p.pageCount(), 2);
    QVERIFY(p.paperSize().width() > 10000 && p.paperSize().height() > 14000); // A4 or Letter, in twips
    const UnprintableMargins m = p.unprintableMargins();
    QVERIFY(m.Left >= 0 && m.Right >= 0 && m.Top >= 0 && m.Bottom >= 0);
}

QTEST_MAIN(tst_PrintPreview)
#include "tst_printpreview.moc"
