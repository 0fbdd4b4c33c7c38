// SPDX-License-Identifier: GPL-3.0-or-later
// Windows put back where they were: whole on the screen, never smaller than
// they need, and at the same place after a round trip.
#include "layout/layoutstore.h"
#include "layout/windowkeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

// Saves and restores the places of real widgets through a WindowKeeper backed by a LayoutStore in
// a temporary folder. The keeper is given a list of window names, and each widget carries a
// matching object name, which ties it to its stored place. restore() plants a place in the store
// and checks where the widget lands; the second test lets save() write the place and hands it to a
// new widget.
class TestWindowKeeper : public QObject {
    Q_OBJECT
private slots:
    void restore_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        // The offscreen screen is 800 x 800.
        QTest::newRow("kept as it was") << QRect(30, 40, 300, 200) << QSize(100, 100) << QRect(30, 40, 300, 200);
        QTest::newRow("sized on a smaller screen grows to its minimum")
            << QRect(10, 20, 200, 100) << QSize(400, 300) << QRect(10, 20, 400, 300);
        // The right edge allows 800 - 300 = 500 and the bottom edge 800 - 200 = 600, so the window
        // moves without losing size.
        QTest::newRow("past the right and bottom edges comes back")
            << QRect(700, 700, 300, 200) << QSize(100, 100) << QRect(500, 600, 300, 200);
        QTest::newRow("above and left of the screen comes back")
            << QRect(-5000, -300, 300, 200) << QSize(100, 100) << QRect(0, 0, 300, 200);
        QTest::newRow("larger than the screen fits it")
            << QRect(0, 0, 1600, 1000) << QSize(100, 100) << QRect(0, 0, 800, 800);
    }
    void restore()
    {
        QFETCH(QRect, saved);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        // The expected numbers hold only for this screen, so a different one fails here and not in
        // a puzzling comparison below.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        QTemporaryDir dir;
        LayoutStore store(dir.filePath(QStringLiteral("layout.ini")));
        store.setWindowPlace(QStringLiteral("someWindow"), {saved, false});
        WindowKeeper keeper(store, {QStringLiteral("someWindow")});
        QWidget w;
        w.setObjectName(QStringLiteral("someWindow"));
        w.setMinimumSize(minimum);
        keeper.restore(&w);
        QCOMPARE(QRect(w.pos(), w.size()), expected);
    }

    void saveThenRestore_samePlace()
    {
        QTemporaryDir dir;
        LayoutStore store(dir.filePath(QStringLiteral("layout.ini")));
        WindowKeeper keeper(store, {QStringLiteral("someWindow")});
        {
            // This widget is gone before the next is made, so the place can reach the second one
            // only through the keeper and its store.
            QWidget w;
            w.setObjectName(QStringLiteral("someWindow"));
            w.move(60, 70);
            w.resize(320, 240);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            keeper.save(&w);
        }
        QWidget again;
        again.setObjectName(QStringLiteral("someWindow"));
        keeper.restore(&again);
        QCOMPARE(again.pos(), QPoint(60, 70));
        QCOMPARE(again.size(), QSize(320, 240));
    }
};

QTEST_MAIN(TestWindowKeeper)
#include "tst_windowkeeper.moc"
