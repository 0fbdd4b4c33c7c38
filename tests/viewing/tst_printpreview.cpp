// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview window over a printer with fixed metrics.
#include "support/fakeprinterdevice.h"
#include "viewing/printpreviewwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>

// Drives the print preview window through its members and through key, mouse and wheel events,
// then checks page, zoom, scroll bars, buttons and status text. Except for the test that measures
// the current printer, the tests give the window a FakePrinterDevice, so paper and margins are
// fixed numbers. Body text, font and hooks are set before show(), and the results are read after
// it. Scroll values and paper sizes are in twips, 1440 to the inch, while widget sizes are in
// pixels. QtTest runs the slots in the order declared here, and a slot ending in _data supplies
// rows to its namesake.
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
    void zoomKeysAndButtons_data();
    void zoomKeysAndButtons();
    void wheelScrollsCtrlWheelZooms();
    void pageKeysScroll();
    void fitWidth_followsTheWindow();
    void pageKeysAndWheel_goOnToTheNextPage();
    void ctrlWheel_keepsThePointUnderTheMouse();
    void pageIsWhitePaperWithAnEdge_data();
    void pageIsWhitePaperWithAnEdge();
};

namespace {
// The view is looked up by its object name, so renaming it in the window makes this return null.
// The window keeps ownership.
QWidget *pageView(PrintPreviewWindow &p)
{
    return p.findChild<QWidget *>(QStringLiteral("pageView"));
}

// Sends the event to the middle of the widget. One notch is 120 units of angle delta, and a
// positive count turns the wheel up or, with Ctrl, zooms in. sendEvent delivers before it returns,
// so callers can check the result at once.
void wheel(QWidget *w, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

// A step in multiplies the zoom by 1.25 and a step out divides by it, so one step out from 1 gives
// 0.8. Labels are rounded to whole percent: 1.25 * 1.25 = 1.5625 shows as 156%.
void TestPrintPreview::zoomKeysAndButtons_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("label");
    QTest::newRow("Ctrl++") << "Ctrl++" << 1.25 << "125%";
    QTest::newRow("Ctrl+=") << "Ctrl+=" << 1.25 << "125%";
    QTest::newRow("Ctrl+-") << "Ctrl+-" << 0.8 << "80%";
    QTest::newRow("Zoom In twice") << "in in" << 1.5625 << "156%";
    // Six steps out give 0.8^6 = 0.262, still above the least zoom. The seventh would give 0.210
    // and is held at 0.25.
    QTest::newRow("Zoom Out past the least") << "out out out out out out out" << 0.25 << "25%";
}

void TestPrintPreview::zoomKeysAndButtons()
{
    QFETCH(QString, how);
    QFETCH(double, zoom);
    QFETCH(QString, label);
    // The window gets a pointer to the device, so the device is declared first and is destroyed
    // last.
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    p.show();
    // Key sequences reach the window's shortcuts only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QCOMPARE(p.zoom(), 1.0);
    QCOMPARE(p.statusLine->findChild<QLabel *>(QStringLiteral("panelZoom"))->text(), QStringLiteral("100%"));
    // A row is either one key sequence or a list of button steps. The loop below does nothing for
    // a key row, since "Ctrl++" holds no space and matches neither step name.
    if (how.startsWith(QLatin1String("Ctrl")))
        QTest::keySequence(&p, QKeySequence(how));
    for (const QString &step : how.split(QLatin1Char(' ')))
        if (step == QLatin1String("in"))
            p.zoomInButton->click();
        else if (step == QLatin1String("out"))
            p.zoomOutButton->click();
    QCOMPARE(p.zoom(), zoom);
    QCOMPARE(p.statusLine->findChild<QLabel *>(QStringLiteral("panelZoom"))->text(), label);
    // Zoom Out goes off exactly at the least zoom, so the row that ends at 25% expects a disabled
    // button and the others an enabled one.
    QCOMPARE(p.zoomOutButton->isEnabled(), zoom > 0.25);
}

void TestPrintPreview::wheelScrollsCtrlWheelZooms()
{
    FakePrinterDevice dev; // 12240 x 15840 twips
    PrintPreviewWindow p(nullptr, &dev);
    p.show();
    p.resize(400, 300);
    // Lets the resize take effect, so that the scroll ranges belong to the new size before the
    // wheel moves them.
    QCoreApplication::processEvents();
    QWidget *view = pageView(p);
    wheel(view, -2, Qt::NoModifier);
    QCOMPARE(p.verticalScroll->value(), 720); // two notches of three 120-twip steps
    wheel(view, 1, Qt::NoModifier);
    QCOMPARE(p.verticalScroll->value(), 360);
    // Shift turns the same wheel movement sideways: one notch down is 360 twips to the right.
    wheel(view, -1, Qt::ShiftModifier);
    QCOMPARE(p.horizontalScroll->value(), 360);
    wheel(view, 1, Qt::ControlModifier);
    QCOMPARE(p.zoom(), 1.25);
    wheel(view, -2, Qt::ControlModifier);
    // Two notches in one event count as two steps: 1.25 / 1.25 / 1.25 = 0.8.
    QCOMPARE(p.zoom(), 0.8);
}

void TestPrintPreview::pageKeysScroll()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    p.show();
    p.resize(400, 300);
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    const int max = p.verticalScroll->maximum();
    // Without room to scroll, the End and Home checks below would pass without anything having
    // moved.
    QVERIFY(max > 0);
    QTest::keyClick(&p, Qt::Key_End);
    QCOMPARE(p.verticalScroll->value(), max);
    QTest::keyClick(&p, Qt::Key_Home);
    QCOMPARE(p.verticalScroll->value(), 0);
    QTest::keyClick(&p, Qt::Key_PageDown);
    const int step = p.verticalScroll->value();
    // Most of the view's height, in twips, and less than all of it.
    const double viewTwips = pageView(p)->height() * 1440.0 / pageView(p)->logicalDpiY();
    // The exact step is left open; it has to overlap the last screenful a little. At 96 dpi a view
    // 280 pixels high shows 280 * 1440 / 96 = 4200 twips, so a step between 2100 and 4200 passes.
    QVERIFY(step > viewTwips / 2 && step < viewTwips);
    QTest::keyClick(&p, Qt::Key_PageDown);
    // The second step may run into the page's end, where the value stops at the maximum.
    QCOMPARE(p.verticalScroll->value(), qMin(max, 2 * step));
    QTest::keyClick(&p, Qt::Key_PageUp);
    QTest::keyClick(&p, Qt::Key_PageUp);
    // Two steps up reach the top even if the second step down was cut short, because the value
    // also stops at 0.
    QCOMPARE(p.verticalScroll->value(), 0);
}

namespace {
// Makes n pictures with nothing painted on them. They are held by unique_ptr, so the caller moves
// their ownership into the window.
std::vector<std::unique_ptr<QPicture>> blankPages(int n)
{
    std::vector<std::unique_ptr<QPicture>> pages;
    for (int i = 0; i < n; ++i)
        pages.push_back(std::make_unique<QPicture>());
    return pages;
}
} // namespace

void TestPrintPreview::pageKeysAndWheel_goOnToTheNextPage()
{
    FakePrinterDevice dev;
    PrintPreviewWindow p(nullptr, &dev);
    // Pages handed over directly bypass the text layout, so the test controls their number and
    // size. All three have the same size, which is why one maximum serves for each of them below.
    p.setPages(blankPages(3), QSizeF(12240, 15840));
    p.show();
    p.resize(400, 300);
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    const int max = p.verticalScroll->maximum();
    QVERIFY(max > 0);
    QTest::keyClick(&p, Qt::Key_End);
    // End goes to the foot of the current page and not to the last page.
    QCOMPARE(p.currentPage(), 0);
    // At a page's end PgDn goes on to the next page's top...
    QTest::keyClick(&p, Qt::Key_PageDown);
    QCOMPARE(p.currentPage(), 1);
    QCOMPARE(p.verticalScroll->value(), 0);
    // ...and at its top PgUp back to the end of the page before.
    QTest::keyClick(&p, Qt::Key_PageUp);
    QCOMPARE(p.currentPage(), 0);
    QCOMPARE(p.verticalScroll->value(), max);
    // The wheel goes on in the same way.
    wheel(pageView(p), -1, Qt::NoModifier);
    QCOMPARE(p.currentPage(), 1);
    QCOMPARE(p.verticalScroll->value(), 0);
    wheel(pageView(p), 1, Qt::NoModifier);
    QCOMPARE(p.currentPage(), 0);
    // The last page's end stays the end.
    p.setPage(2);
    QTest::keyClick(&p, Qt::Key_End);
    QTest::keyClick(&p, Qt::Key_PageDown);
    QCOMPARE(p.currentPage(), 2);
    QCOMPARE(p.verticalScroll->value(), max);
}

void TestPrintPreview::ctrlWheel_keepsThePointUnderTheMouse()
{
    FakePrinterDevice dev; // 12240 x 15840 twips, wider and taller than the view at 100%
    PrintPreviewWindow p(nullptr, &dev);
    p.show();
    p.resize(400, 300);
    QCoreApplication::processEvents();
    QWidget *view = pageView(p);
    p.horizontalScroll->setValue(2000);
    p.verticalScroll->setValue(3000);
    // Off the view's centre, so that a zoom which held the centre still would move this point and
    // fail.
    const QPointF at(60, 40);
    // The page's point under the mouse, in twips from its corner.
    const auto under = [&] {
        // Twips per screen pixel at the current zoom. At 96 dpi and 100% that is 15, so the point
        // starts at 2000 + 60 * 15 = 2900 across. At 125% it is 12, and the scroll bar has to
        // stand at 2900 - 720 = 2180 to keep it there.
        const double t = 1440.0 / (view->logicalDpiX() * p.zoom());
        return QPointF(p.horizontalScroll->value() + at.x() * t, p.verticalScroll->value() + at.y() * t);
    };
    const QPointF before = under();
    for (int i = 0; i < 6; ++i) {
        QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &e);
    }
    // Six notches give 1.25^6 = 3.81, which shows that no upper limit cut the zoom short on the
    // way.
    QVERIFY(p.zoom() > 3.5);
    const QPointF after = under();
    // Scroll bars hold whole twips, so every zoom step can round a little. The tolerance of 30
    // twips is two pixels at 96 dpi and 100%.
    QVERIFY2(
        qAbs(after.x() - before.x()) < 30 && qAbs(after.y() - before.y()) < 30,
        qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
}

void TestPrintPreview::fitWidth_followsTheWindow()
{
    FakePrinterDevice dev; // 8.5 inches wide
    PrintPreviewWindow p(nullptr, &dev);
    p.show();
    p.resize(500, 400);
    QCoreApplication::processEvents();
    QTest::mouseClick(p.fitWidthButton, Qt::LeftButton);
    QWidget *view = pageView(p);
    const double pageAtFull = 8.5 * view->logicalDpiX();
    // Fitting leaves 16 pixels of the view's width beside the page. At 96 dpi the page is 816
    // pixels wide at 100%, so a view of 480 pixels needs a zoom of 464 / 816 = 0.57.
    QCOMPARE(qRound(p.zoom() * pageAtFull), view->width() - 16);
    QVERIFY(!p.horizontalScroll->isEnabled()); // nothing left to scroll across
    p.resize(450, 400);
    QCoreApplication::processEvents();
    // Fitting is a lasting state: the resize alone works out a new zoom, with no second click.
    QCOMPARE(qRound(p.zoom() * pageAtFull), view->width() - 16);
    p.zoomInButton->click(); // a zoom of one's own ends fitting
    QVERIFY(!p.fitsWidth());
}

void TestPrintPreview::pageIsWhitePaperWithAnEdge_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("light theme") << QColor(240, 240, 240);
    QTest::newRow("dark theme") << QColor(40, 40, 40);
}

void TestPrintPreview::pageIsWhitePaperWithAnEdge()
{
    QFETCH(QColor, window);
    QPalette pal;
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, window.lightness() > 128 ? Qt::black : Qt::white);
    pal.setColor(QPalette::Dark, window.darker(150));
    // The palette belongs to the whole application, so it is kept here to be put back for the
    // tests that follow.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(pal);
    FakePrinterDevice dev;
    dev.paper = {5040, 5040}; // 3.5 inches square, small enough to lie inside the view
    dev.printable = {5040 - 720, 5040 - 720};
    PrintPreviewWindow p(nullptr, &dev);
    p.previewBodyText = QStringLiteral("WWW WWW");
    p.show();
    p.resize(500, 500);
    QCoreApplication::processEvents();
    QWidget *view = pageView(p);
    const QImage shot = view->grab().toImage();
    // Put back before the first check, because a failing QCOMPARE returns from the function at
    // once.
    QApplication::setPalette(saved);
    const int side = qRound(3.5 * view->logicalDpiX());
    // The page lies centred in the view when it is smaller than the view. Its side is 336 pixels
    // at 96 dpi.
    const QPoint corner((view->width() - side) / 2, (view->height() - side) / 2);
    QCOMPARE(shot.pixel(corner + QPoint(side - 4, side - 4)), QColor(Qt::white).rgb());
    QCOMPARE(shot.pixel(corner - QPoint(1, 1)), QColor(96, 96, 96).rgb()); // the edge
    QCOMPARE(shot.pixel(2, 2), pal.color(QPalette::Dark).rgb());
    // The text is ink on the paper, not the theme's text colour.
    bool ink = false;
    // The scan stays inside the paper because the edge, at grey 96, is itself darker than 128 and
    // would pass for ink. In the dark theme WindowText is white, so text in that colour would
    // leave nothing dark to find.
    for (int x = corner.x(); x < corner.x() + side && !ink; ++x)
        for (int y = corner.y(); y < corner.y() + side && !ink; ++y)
            ink = shot.pixelColor(x, y).lightness() < 128;
    QVERIFY(ink);
}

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
    // Each form feed starts a new page, even the one at the very end, so the two of them give
    // three pages with the last one empty.
    p.previewBodyText = QStringLiteral("side A\r\n\fside B\f");
    p.show();
    QCOMPARE(p.pageCount(), 3);
    QCOMPARE(p.statusText(), QStringLiteral("Page 1 of 3"));
    QVERIFY(p.nextPageButton->isEnabled());
    QVERIFY(!p.previousPageButton->isEnabled());

    // Scrolled to the end first, so that the return to 0 on the next page can be seen.
    p.verticalScroll->setValue(p.verticalScroll->maximum());
    QTest::mouseClick(p.nextPageButton, Qt::LeftButton);
    QCOMPARE(p.currentPage(), 1);
    QCOMPARE(p.statusText(), QStringLiteral("Page 2 of 3"));
    QCOMPARE(p.verticalScroll->value(), 0); // a new page starts at its top-left corner
    QVERIFY(p.previousPageButton->isEnabled());

    QTest::mouseClick(p.nextPageButton, Qt::LeftButton);
    QCOMPARE(p.statusText(), QStringLiteral("Page 3 of 3"));
    QVERIFY(!p.nextPageButton->isEnabled());
    // Page numbers count from 0 and one past the end is held at the last page, here 2.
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
    // The device is changed before the second window is built on it. One inch of paper is 96
    // pixels at 96 dpi, far smaller than the window.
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
        // A failing QVERIFY leaves just this lambda, before the count goes up, so the check on
        // printed fails as well.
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
    p.previewFont.name = QStringLiteral("Fixedsys");
    p.previewFont.size = 12;
    p.previewFont.italic = true;
    p.show();
    QCOMPARE(dev.fontName, QStringLiteral("Fixedsys"));
    // The fake device records the font the layout asked for, so these checks cover the way from
    // previewFont to the device.
    QCOMPARE(dev.fontSize, 12);
    QVERIFY(!dev.fontBold);
    QVERIFY(dev.fontItalic);
}

void TestPrintPreview::currentPrinterMetrics()
{
    // With no metrics given the preview measures the current printer (or the
    // default paper where none is installed).
    PrintPreviewWindow p;
    p.previewFont.name = QStringLiteral("DejaVu Sans Mono");
    p.previewBodyText = QStringLiteral("one\ftwo");
    p.show();
    QCOMPARE(p.pageCount(), 2);
    // The bounds are loose enough for both sizes: A4 is about 11906 x 16838 twips and Letter 12240
    // x 15840.
    QVERIFY(p.paperSize().width() > 10000 && p.paperSize().height() > 14000); // A4 or Letter, in twips
    const UnprintableMargins m = p.unprintableMargins();
    QVERIFY(m.left >= 0 && m.right >= 0 && m.top >= 0 && m.bottom >= 0);
}

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
