// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the real windows over a small catalogue: the screenshots of the
// metainfo. With VONDLE_SCREENSHOT_DIR set they are written there (the
// "screenshots" build target writes packaging/screenshots), otherwise into a
// scratch folder.
#include "windowset.h"

#include <QImage>
#include <QtTest>

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void window_data();
    void window();

private:
    QTemporaryDir m_scratch;
};

void TestScreenshots::window_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size"); // empty: the window's own size
    // The names are the metainfo's file names.
    QTest::newRow("main") << "main" << QSize(760, 420);
    QTest::newRow("editTape") << "editTape" << QSize();
    QTest::newRow("search") << "search" << QSize();
    QTest::newRow("viewer") << "viewer" << QSize(640, 420);
    QTest::newRow("htmlStyle") << "htmlStyle" << QSize();
    QTest::newRow("savedSearches") << "savedSearches" << QSize();
}

void TestScreenshots::window()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    const QString folder = qEnvironmentVariableIsSet("VONDLE_SCREENSHOT_DIR")
        ? qEnvironmentVariable("VONDLE_SCREENSHOT_DIR")
        : m_scratch.path();
    WindowSet set;
    QVERIFY(set.started);
    QWidget *w = set.open(window);
    QVERIFY(w);
    if (size.isValid())
        w->resize(size);
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    QCOMPARE(shot.size(), w->size() * w->devicePixelRatio());

    // A picture, not an empty surface: the window's text draws in many pixels
    // that differ from its background.
    const QRgb background = shot.pixel(shot.width() - 2, shot.height() / 2);
    int differing = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            differing += shot.pixel(x, y) != background;
    QVERIFY2(differing > shot.width() * shot.height() / 400, qPrintable(QString::number(differing)));

    const QString file = folder + QLatin1Char('/') + window + QLatin1String(".png");
    QVERIFY(shot.save(file, "PNG"));
    QCOMPARE(QImage(file).size(), shot.size());
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
