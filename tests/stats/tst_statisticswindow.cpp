// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/collectioncommands.h"
#include "shell/mainwindow.h"
#include "shellcontrols.h"
#include "stats/barchart.h"
#include "stats/statisticswindow.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// One test follows the statistics window through its life: opened from the main window over a
// loaded list, it has to show the counts of the listed tapes, follow a removal, stop counting
// while it is closed and catch up when it is shown again. After the start the tapes change only
// through the list's model, never through the store. The steps build on one another, with two
// tapes at first, then one, then none, so their order matters.
class TestStatisticsWindow : public QObject {
    Q_OBJECT

private slots:
    void window_countsTheListedTapes_andFollowsTheList()
    {
        QTemporaryDir program, conf;
        ScriptedPrompter prompter;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        // The window counts what the list holds, so the list has to be filled at start-up.
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        TapeRecord a = testTape("A", "first"), b = testTape("B", "second"), c = testTape("C", "deleted");
        b.speed = 2;
        b.length = QStringLiteral("2400");
        b.runningTime = 90;
        // Record 3 is built as deleted, so the list holds two of the three.
        QCOMPARE(buildTestStore(program.path(), {a, b, c}, {3}), QString());
        MainWindow w(prompter, settings, AppFolder(program.path()), {});
        QVERIFY(w.startUp());
        QCOMPARE(mainList(w)->count(), 2);

        mainAction(w, "statisticsAction")->trigger();
        StatisticsWindow *stats = w.collectionCommands().statisticsWindow();
        QVERIFY(stats && stats->isVisible());
        QCOMPARE(stats->tapesValue->text(), QStringLiteral("2"));
        QCOMPARE(stats->blankValue->text(), QStringLiteral("0"));
        // 45 minutes of tape a plus the 90 set on b.
        QCOMPARE(stats->timeValue->text(), QStringLiteral("2 h 15 min"));
        QTableWidget *speed = stats->breakdownTables[0];
        // Five speeds and no --- row, since both tapes have a known speed.
        QCOMPARE(speed->rowCount(), 5);
        QCOMPARE(speed->item(0, 0)->text(), QStringLiteral("15/16 ips")); // in the order of the speeds
        QCOMPARE(speed->item(2, 0)->text(), QStringLiteral("3 3/4 ips"));
        QCOMPARE(speed->item(2, 1)->text(), QStringLiteral("1"));
        QCOMPARE(speed->item(3, 1)->text(), QStringLiteral("1"));
        QCOMPARE(stats->breakdownCharts[0]->rows().size(), 5);

        // A tab first shown now shows the counts as the first one does, and
        // Tab goes from its table on to the buttons.
        stats->breakdownTabs->setCurrentIndex(2); // reel size: both tapes 7"
        QTableWidget *reels = stats->breakdownTables[2];
        QVERIFY(reels && reels->isVisible());
        QCOMPARE(reels->rowCount(), 3);
        QCOMPARE(reels->item(1, 1)->text(), QStringLiteral("2"));
        QCOMPARE(reels->item(1, 2)->text(), QStringLiteral("100.0%"));
        QCOMPARE(reels->item(0, 1)->text(), QStringLiteral("0"));
        QCOMPARE(stats->breakdownCharts[2]->rows().size(), 3);
        QWidget *next = reels->nextInFocusChain();
        // Passes over hidden widgets and those Tab does not stop at. Coming back round to the
        // table ends the loop, and the check after it then fails.
        while (next != reels && !(next->isVisible() && (next->focusPolicy() & Qt::TabFocus)))
            next = next->nextInFocusChain();
        QCOMPARE(next, stats->copyButton);

        // A row leaving the list leaves the counts.
        TapeListModel *model = mainList(w)->tapeModel();
        model->removeAt(model->findRecord(2));
        // The recount may follow the change with a delay, so the test waits for it.
        QTRY_COMPARE(stats->tapesValue->text(), QStringLiteral("1"));
        QCOMPARE(stats->timeValue->text(), QStringLiteral("0 h 45 min"));
        QCOMPARE(reels->item(1, 1)->text(), QStringLiteral("1"));

        stats->copyButton->click();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Tapes\t1\nBlank tapes\t0\n")));

        // A closed window counts nothing while the list changes, and counts
        // again when it is shown.
        stats->close();
        model->removeAt(model->findRecord(1));
        // Gives a delayed recount its chance to run, so that the unchanged 1 below means
        // something.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(stats->tapesValue->text(), QStringLiteral("1"));
        stats->show();
        // Read straight after show(), without waiting: the recount has to be done by the time it
        // returns.
        QCOMPARE(stats->tapesValue->text(), QStringLiteral("0"));
        QCOMPARE(reels->item(1, 1)->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
