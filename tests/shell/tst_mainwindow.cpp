// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/mainwindow.h"
#include "shell/statuspanels.h"
#include "shell/tapecommands.h"
#include "shell/toolcommands.h"
#include "shell/workspace.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Gives a test a complete main window over a throwaway store. Member order matters: `conf` must
// exist before `settings` takes its path, and `w` is declared after the folders, the prompter and
// the settings it was built on, so it is destroyed before them.
struct Env {
    QTemporaryDir program;
    QTemporaryDir conf;
    ScriptedPrompter prompter;
    Settings settings{conf.filePath(QStringLiteral("vondle.ini"))};
    std::unique_ptr<MainWindow> w;

    // The tapes become records numbered from 1, and `deleted` names records by those numbers.
    // Failures are not raised here: a test has to check `error` and `started` itself, because the
    // constructor cannot end the test.
    explicit Env(const QList<TapeRecord> &tapes = {}, const QList<int32_t> &deleted = {}, bool purged = false,
                 bool autoSort = true)
    {
        // Both settings are written before the window is built. With startup loading off the list
        // begins empty, so the rows a test sees are those it put there through listRecords or a
        // command.
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), false);
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("AutoSortOnIndexAfterSearchOperation"), autoSort);
        // With no tapes, no store files are built and `error` stays empty, yet the window is still
        // started. The menu and layout tests run on such an Env.
        if (!tapes.isEmpty())
            error = buildTestStore(program.path(), tapes, deleted, purged);
        w = std::make_unique<MainWindow>(prompter, settings, AppFolder(program.path()), QStringList());
        started = w->startUp();
    }
    // Puts records 1..n in the list as a search would.
    void listRecords(int n)
    {
        // Keys start at 1 and n must not exceed the number of records built. A failing QVERIFY
        // leaves only this helper, so the calling test goes on with a short list, although the
        // failure is recorded.
        for (int32_t k = 1; k <= n; ++k) {
            TapeRecord t;
            QVERIFY(retrieveTape(w->store(), t, k).ok());
            addMainListRow(*mainList(*w), t, k);
        }
    }
    // The point is in viewport coordinates, so mouse events that use it must be sent to the list's
    // viewport and not to the list itself. `pos` counts from 0.
    QPoint rowCenter(int pos) const
    {
        return mainList(*w)->visualRect(mainList(*w)->tapeModel()->index(pos, 1)).center();
    }
    void clickRow(int pos) { QTest::mouseClick(mainList(*w)->viewport(), Qt::LeftButton, {}, rowCenter(pos)); }
    void clickHeader(int column)
    {
        // Aims at the middle of the section, since a press near a section's edge can start a
        // column resize instead of a sort. The section's viewport position takes horizontal
        // scrolling into account.
        QHeaderView *h = mainList(*w)->header();
        const QPoint p(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    }
    // Reads the cells from top to bottom as the list currently orders them, so comparing the
    // result with a literal list checks the sort order as well as the content.
    QStringList column(int c) const
    {
        QStringList out;
        for (int i = 0; i < mainList(*w)->count(); ++i)
            out << mainList(*w)->textAt(i, c);
        return out;
    }
    QString error;
    bool started = false;
};

// Hidden actions are skipped and a separator becomes "-", so one list comparison covers captions,
// order and grouping. Captions keep their "&" mnemonic marks.
QStringList visibleTexts(const QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        if (a->isVisible())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Closes every modal window that the code under test opens, noting its name.
class ModalCloser : public QObject {
public:
    // Object names in the order the dialogs were met. An empty list means that no dialog opened
    // while the closer was alive.
    QStringList seen;
    ModalCloser()
    {
        // A modal dialog keeps the triggering call blocked in its own event loop. The timer still
        // fires inside that loop, and rejecting the dialog there lets the blocked call return to
        // the test. The closer must therefore exist before the key press or click that opens the
        // dialog.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                seen << d->objectName();
                d->reject();
            }
        });
        // The timer repeats, so several dialogs opened one after another are each noted and
        // closed.
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};
} // namespace

// Drives the main window mostly through real mouse and key events and then compares the list, the
// workspace's current tape, the status panels and the action states. Tests that need a window
// build a fresh one, so they don't depend on the order in which they run.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // The figure is bytes divided by 1000, rounded to one decimal. A zero decimal is dropped but
    // the decimal sign stays: 3000 gives "3.K", while 2500 gives "2.5K".
    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty store") << qint64(0) << "C"
                                     << "0.K";
        QTest::newRow("2500 bytes") << qint64(2500) << "C"
                                    << "2.5K";
        QTest::newRow("whole thousands keep the point") << qint64(3000) << "C"
                                                        << "3.K";
        QTest::newRow("below a tenth") << qint64(40) << "C"
                                       << "0.K";
        // 2550 / 1000 is 2.55, which must become 2.6. This pins halves to round up.
        QTest::newRow("half a tenth rounds up") << qint64(2550) << "C"
                                                << "2.6K";
        QTest::newRow("grouped") << qint64(1234567) << "C"
                                 << "1,234.6K";
        // Rounding has to come before grouping: 999950 / 1000 is 999.95, which rounds to 1000.0
        // and so gains a thousands separator and loses its zero decimal.
        QTest::newRow("rounds into a new group") << qint64(999950) << "C"
                                                 << "1,000.K";
        QTest::newRow("largest store") << qint64(2147483647) << "C"
                                       << "2,147,483.6K";
        // A negative size is shown like an empty store, not as a negative number.
        QTest::newRow("size unreadable") << qint64(-1) << "C"
                                         << "0.K";
        // Both the decimal sign and the group separator come from the locale, so German swaps the
        // comma and the point.
        QTest::newRow("german empty") << qint64(0) << "de_DE"
                                      << "0,K";
        QTest::newRow("german grouped") << qint64(1234567) << "de_DE"
                                        << "1.234,6K";
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(sizePanelText(bytes, QLocale(locale)), text);
    }

    // The percentage is the deleted share, (total - live) / total. For 7 live of 10 that is 3 /
    // 10, or 30%.
    void fragText_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        // A total of zero must give 0% and not a division by zero.
        QTest::newRow("no records") << 0 << 0 << "0% Fragmented";
        QTest::newRow("none deleted") << 5 << 5 << "0% Fragmented";
        QTest::newRow("3 of 10") << 7 << 10 << "30% Fragmented";
        QTest::newRow("all deleted") << 0 << 1 << "100% Fragmented";
        // 1 deleted of 8 is 12.5% and 1 of 200 is 0.5%. Rounding halves to the nearest even number
        // would give 12 and 0, so these two rows pin rounding up.
        QTest::newRow("12.5 rounds up") << 7 << 8 << "13% Fragmented";
        QTest::newRow("0.5 rounds up") << 199 << 200 << "1% Fragmented";
        QTest::newRow("a third") << 2 << 3 << "33% Fragmented";
    }
    void fragText()
    {
        QFETCH(int, live);
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(fragmentationPanelText(live, total), text);
    }

    void statusPanels_showStoreFigures()
    {
        QList<TapeRecord> tapes;
        for (int i = 1; i <= 10; ++i)
            tapes << testTape(QString::number(i));
        // Three of the ten records are deleted, which is where "7/10" and "30% Fragmented" below
        // come from.
        Env env(tapes, {2, 5, 9});
        QCOMPARE(env.error, QString());
        QVERIFY(env.started);
        QCOMPARE(mainPanel(*env.w, "count")->text(), QStringLiteral("7/10"));
        QCOMPARE(mainPanel(*env.w, "frag")->text(), QStringLiteral("30% Fragmented"));
        // The expected size is the sum of the three store files on disk, passed through the same
        // formatter and default locale as the panel. The check therefore holds whatever the
        // machine's locale is.
        qint64 bytes = 0;
        for (const char *ext : {".INF", ".IDX", ".DAT"})
            bytes += QFileInfo(env.program.filePath(QStringLiteral("data/ReelData") + QLatin1String(ext))).size();
        QCOMPARE(mainPanel(*env.w, "size")->text(), sizePanelText(bytes, QLocale()));

        // Panels in order, each with its tool tip.
        const QStringList tips{"Item Info ( * = modified since last purge)", "Record Count (Non Deleted / Total)",
                               "Database Size in KBytes", "Database Fragmentation", "Search Status"};
        const QList<QLabel *> panels{mainPanel(*env.w, "item"), mainPanel(*env.w, "count"), mainPanel(*env.w, "size"),
                                     mainPanel(*env.w, "frag"), mainPanel(*env.w, "search")};
        // The panels get their final positions when the window is shown and laid out, and the
        // comparison of x coordinates below needs them.
        env.w->show();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(panels[i]->toolTip(), tips[i]);
            if (i > 0)
                QVERIFY(panels[i]->x() > panels[i - 1]->x());
        }
        QCOMPARE(env.w->statusBar()->objectName(), QStringLiteral("statusLine"));
    }

    void sizePanel_showsStoresPast2GiB()
    {
        // The expected text is a literal with commas and a point, so the default locale is fixed
        // for this test and set back to the system's at the end.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("data")));
        // A consistent store of 358,000 live tapes, sparse: the files claim the
        // space without using it. 8 + 358000 * 4 + 358000 * 8362 bytes.
        constexpr qint64 tapes = 358000;
        QFile info(program.filePath(QStringLiteral("data/ReelData.INF")));
        QVERIFY(info.open(QIODevice::WriteOnly));
        // Writes the tape count in little-endian order: 358000 is 0x057670, so the first bytes are
        // 0x70, 0x76 and 0x05. The other five bytes are zero. Three bytes are enough only while
        // the count stays below 2^24.
        const char counters[8]
            = {char(tapes & 0xFF), char((tapes >> 8) & 0xFF), char((tapes >> 16) & 0xFF), 0, 0, 0, 0, 0};
        QCOMPARE(info.write(counters, 8), qint64(8));
        info.close();
        QFile index(program.filePath(QStringLiteral("data/ReelData.IDX")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The index and data sizes must agree with the counter above, at 4 and 8362 bytes for each
        // tape. Changing the count means changing the expected panel text too.
        QVERIFY(index.resize(tapes * 4));
        index.close();
        QFile data(program.filePath(QStringLiteral("data/ReelData.DAT")));
        QVERIFY(data.open(QIODevice::WriteOnly));
        QVERIFY(data.resize(tapes * 8362));
        data.close();
        QTemporaryDir conf;
        ScriptedPrompter prompter;
        Settings settings{conf.filePath(QStringLiteral("vondle.ini"))};
        // Loading at startup has to be off here, or the window would go through 358,000
        // zero-filled records.
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), false);
        MainWindow w(prompter, settings, AppFolder(program.path()), QStringList());
        QVERIFY(w.startUp());
        // The files add up to 2,995,028,008 bytes, above the 2,147,483,648 where a signed 32-bit
        // size overflows. Divided by 1000 and rounded this is 2,995,028.0, shown without the zero.
        QCOMPARE(mainPanel(w, "size")->text(), QStringLiteral("2,995,028.K"));
        QLocale::setDefault(QLocale::system());
    }

    void searchResult_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0 tapes found";
        QTest::newRow("one") << 1 << "1 tape found";
        QTest::newRow("two") << 2 << "2 tapes found";
    }
    void searchResult()
    {
        QFETCH(int, rows);
        QFETCH(QString, text);
        Env env({testTape("1"), testTape("2")});
        env.listRecords(rows);
        env.w->show();
        // Makes a tape current first, so that the checks below prove showSearchResult drops it.
        // With no rows there is nothing to click.
        if (rows > 0)
            env.clickRow(0);
        env.w->workspace().showSearchResult();
        QCOMPARE(mainPanel(*env.w, "search")->text(), text);
        // Key 0 stands for no current tape, since records are numbered from 1. View, Edit and
        // Delete follow that state, while export depends on the list having rows.
        QCOMPARE(env.w->workspace().currentKey(), 0);
        QCOMPARE(mainAction(*env.w, "exportAction")->isEnabled(), rows > 0);
        for (QAction *a :
             {mainAction(*env.w, "viewAction"), mainAction(*env.w, "editAction"), mainAction(*env.w, "deleteAction")})
            QVERIFY(!a->isEnabled());
        QVERIFY(!mainButton(*env.w, "viewButton")->isEnabled() && !mainButton(*env.w, "editButton")->isEnabled());
    }

    // The item panel starts with a three-character mark, "*  " for a tape changed since the last
    // purge and three spaces otherwise, so the text after it starts at the same position.
    void itemClick_makesTapeCurrent_data()
    {
        QTest::addColumn<bool>("purged");
        QTest::addColumn<QString>("mark");
        QTest::newRow("changed since purge") << false << "*  ";
        QTest::newRow("unchanged since purge") << true << "   ";
    }
    void itemClick_makesTapeCurrent()
    {
        QFETCH(bool, purged);
        QFETCH(QString, mark);
        Env env({testTape("A"), testTape("B"), testTape("C")}, {}, purged);
        QCOMPARE(env.error, QString());
        env.listRecords(3);
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));

        // Row 1 counts from 0, while currentIndex and the panel's item number count from 1, hence
        // "Item 2". The key is also 2 because the rows were listed in key order.
        env.clickRow(1);
        QCOMPARE(env.w->workspace().currentKey(), 2);
        QCOMPARE(env.w->workspace().currentIndex(), 2);
        QCOMPARE(mainPanel(*env.w, "item")->text(), mark + QStringLiteral("Item 2, Key 2"));
        for (QAction *a :
             {mainAction(*env.w, "viewAction"), mainAction(*env.w, "editAction"), mainAction(*env.w, "deleteAction")})
            QVERIFY(a->isEnabled());
        QVERIFY(mainButton(*env.w, "viewButton")->isEnabled() && mainButton(*env.w, "editButton")->isEnabled());
        QVERIFY(!mainAction(*env.w, "exportAction")->isEnabled()); // not the click's business

        // Moving with the keyboard counts as a click.
        mainList(*env.w)->setFocus();
        QTest::keyClick(mainList(*env.w), Qt::Key_Down);
        QCOMPARE(env.w->workspace().currentKey(), 3);
        QCOMPARE(mainPanel(*env.w, "item")->text(), mark + QStringLiteral("Item 3, Key 3"));
    }

    // Whatever put the highlight where it is, the highlighted row is the tape
    // that View, Edit, Delete and Enter act on, and the item panel names it.
    void highlight_isTheCurrentTape_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("panel");
        // Nothing is clicked in this case. Listing three records leaves the highlight on the last
        // one added, which is row 2 with key 3.
        QTest::newRow("a row added by the program") << "add" << 2 << 3 << "*  Item 3, Key 3";
        QTest::newRow("load all") << "loadAll" << -1 << 0 << "   Item 0, Key 0";
        // Key 1 is clicked in row 0, then a click on the first header reverses the list to keys 3,
        // 2, 1. The highlight follows the tape to row 2, so the item number changes to 3 while the
        // key stays 1.
        QTest::newRow("a sort moves the clicked row") << "sort" << 2 << 1 << "*  Item 3, Key 1";
        QTest::newRow("selection cleared") << "clear" << -1 << 0 << "   Item 0, Key 0";
        QTest::newRow("keyboard") << "down" << 1 << 2 << "*  Item 2, Key 2";
    }
    // Uses 200 tapes so that the list is longer than the window and could end up scrolled. Both
    // the scroll bar and the row under the top left corner are checked.
    void loadAll_showsTheListFromItsFirstRow()
    {
        QList<TapeRecord> tapes;
        for (int i = 1; i <= 200; ++i)
            tapes << testTape(QString::number(i));
        Env env(tapes);
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        mainButton(*env.w, "loadAllButton")->click();
        QCOMPARE(mainList(*env.w)->count(), 200);
        QCOMPARE(mainList(*env.w)->verticalScrollBar()->value(), 0);
        QCOMPARE(mainList(*env.w)->indexAt(QPoint(5, 5)).row(), 0);
    }

    void highlight_isTheCurrentTape()
    {
        QFETCH(QString, step);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(QString, panel);
        Env env({testTape("1"), testTape("2"), testTape("3")});
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        env.listRecords(3);
        // The "add" case must not click, or the highlight would come from the mouse and not from
        // the program adding rows.
        if (step != QLatin1String("add"))
            env.clickRow(0);
        if (step == QLatin1String("loadAll"))
            mainButton(*env.w, "loadAllButton")->click();
        else if (step == QLatin1String("sort"))
            env.clickHeader(0);
        else if (step == QLatin1String("clear"))
            mainList(*env.w)->selectionModel()->clearSelection();
        else if (step == QLatin1String("down"))
            QTest::keyClick(mainList(*env.w), Qt::Key_Down);

        QCOMPARE(mainList(*env.w)->selectedRow(), row);
        QCOMPARE(env.w->workspace().currentKey(), key);
        // The index is the row counted from 1, so row -1 correctly gives 0 when nothing is
        // highlighted.
        QCOMPARE(env.w->workspace().currentIndex(), row + 1);
        QCOMPARE(mainPanel(*env.w, "item")->text(), panel);
        for (QAction *a :
             {mainAction(*env.w, "viewAction"), mainAction(*env.w, "editAction"), mainAction(*env.w, "deleteAction")})
            QCOMPARE(a->isEnabled(), row >= 0);
        QCOMPARE(mainButton(*env.w, "viewButton")->isEnabled(), row >= 0);
        // Created before the key press, because Enter on a current tape blocks in the viewer until
        // something closes it. With no highlighted row, Enter must open nothing and the list of
        // names stays empty.
        ModalCloser closer;
        mainList(*env.w)->setFocus();
        QTest::keyClick(mainList(*env.w), Qt::Key_Return);
        QCOMPARE(closer.seen, row >= 0 ? QStringList{"tapeViewer"} : QStringList());
    }

    void columnClicks_sortAsTheMainList()
    {
        QList<TapeRecord> tapes{testTape("9", "beta"), testTape("10", "alpha"), testTape("2", "gamma")};
        Env env(tapes);
        env.listRecords(3);
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        // Sorts by the first column, ascending, as auto sort is on in this Env. The order 2, 9, 10
        // shows that the column compares as numbers; as text, "10" would come first.
        env.w->tapeCommands().sortAfterLoadAll();
        QHeaderView *header = mainList(*env.w)->header();
        QCOMPARE(env.column(0), (QStringList{"2", "9", "10"}));
        // The list is already sorted ascending on this column, so the first click turns it to
        // descending.
        env.clickHeader(0);
        QCOMPARE(env.column(0), (QStringList{"10", "9", "2"}));
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        env.clickHeader(5);
        QCOMPARE(env.column(5), (QStringList{"alpha", "beta", "gamma"}));
        QCOMPARE(header->sortIndicatorSection(), 5);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        env.clickHeader(5);
        QCOMPARE(env.column(5), (QStringList{"gamma", "beta", "alpha"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // A new column always starts ascending.
        env.clickHeader(0);
        QCOMPARE(env.column(0), (QStringList{"2", "9", "10"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    // With auto sort on, a search ends in ascending index order. With it off, the outcome depends
    // on whether the list was sorted beforehand: an unsorted one keeps its fill order, and a
    // sorted one ends up on the index column in descending order.
    void sortAfterSearch_data()
    {
        QTest::addColumn<bool>("autoSort");
        QTest::addColumn<bool>("sortedBefore");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("sortedAfter");
        QTest::newRow("auto sort") << true << false << QStringList{"2", "9", "10"} << true;
        QTest::newRow("no auto sort, unsorted list keeps fill order")
            << false << false << QStringList{"9", "10", "2"} << false;
        QTest::newRow("no auto sort, sorted list goes descending")
            << false << true << QStringList{"10", "9", "2"} << true;
    }
    void sortAfterSearch()
    {
        QFETCH(bool, autoSort);
        QFETCH(bool, sortedBefore);
        QFETCH(QStringList, order);
        QFETCH(bool, sortedAfter);
        Env env({testTape("9", "b"), testTape("10", "c"), testTape("2", "a")}, {}, false, autoSort);
        TapeListModel *m = mainList(*env.w)->tapeModel();
        // Sorting by column 5 is set before the rows arrive, so the test shows that
        // sortAfterSearch moves the sort to column 0 and doesn't just flip the column in use.
        if (sortedBefore)
            m->setSorting(5, Qt::AscendingOrder, true);
        env.listRecords(3);
        env.w->tapeCommands().sortAfterSearch();
        QCOMPARE(env.column(0), order);
        QCOMPARE(m->sorted(), sortedAfter);
        QCOMPARE(m->sortColumn(), 0);
    }

    void sortAfterLoadAll_withoutAutoSort_changesNothing()
    {
        Env env({testTape("9", "b"), testTape("10", "c"), testTape("2", "a")}, {}, false, false);
        TapeListModel *m = mainList(*env.w)->tapeModel();
        // The rows are filled as b, c, a, so finding c, b, a afterwards proves that the descending
        // sort on column 5 was in force and that sortAfterLoadAll left it alone.
        m->setSorting(5, Qt::DescendingOrder, true);
        env.listRecords(3);
        env.w->tapeCommands().sortAfterLoadAll();
        QCOMPARE(env.column(5), (QStringList{"c", "b", "a"}));
        QCOMPARE(m->sortColumn(), 5);
    }

    void rightClick_popupOffersTapeCommands()
    {
        Env env({testTape("1")});
        env.listRecords(1);
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        env.clickRow(0);
        // Taken before the popup opens, to compare with the menu bar's own menu after the popup
        // has closed.
        const QStringList full = visibleTexts(mainMenu(*env.w, "tapesMenu"));
        QStringList offered;
        bool enabled = false;
        // The popup keeps control inside the mouse click below until it closes. The callback is
        // therefore queued first and runs in the popup's event loop, where it reads the entries
        // and closes the popup; otherwise the test would hang.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            offered = visibleTexts(menu);
            enabled = mainAction(*env.w, "viewAction")->isEnabled() && mainAction(*env.w, "editAction")->isEnabled()
                && mainAction(*env.w, "deleteAction")->isEnabled();
            menu->close();
        });
        QTest::mouseClick(mainList(*env.w)->viewport(), Qt::RightButton, {}, env.rowCenter(0));
        QCOMPARE(offered,
                 (QStringList{"&View...", "&Edit...", "-", "&Delete", "Bul&k Edit...", "&Load All Records", "-",
                              "S&tatistics...", "Print La&bels...", "-", "Export S&elected...", "Print Se&lected..."}));
        QVERIFY(enabled);
        // The popup offers a different selection from the Tapes menu, leaving out Undo, Add and
        // Search, for example, and adding export and print. Showing it must leave the Tapes menu
        // as it was.
        QCOMPARE(visibleTexts(mainMenu(*env.w, "tapesMenu")), full);
        QCOMPARE(full,
                 (QStringList{"Undo", "Redo", "-", "&Add...", "&View...", "&Edit...", "-", "&Delete", "&Undelete...",
                              "Bul&k Edit...", "-", "&Search...", "&Load All Records", "Saved Sea&rches", "-",
                              "S&tatistics...", "Print La&bels..."}));
    }

    void menus_haveCaptionsAndKeys()
    {
        Env env;
        QCOMPARE(visibleTexts(mainMenu(*env.w, "fileMenu")),
                 (QStringList{"&Options...", "-", "Export &Report...", "Export S&elected...", "Print Se&lected...", "-",
                              "&Import...", "&Undo Import", "-", "&Back Up Catalogue...", "Re&store Catalogue...", "-",
                              "E&xit"}));
        QCOMPARE(mainAction(*env.w, "undoImportAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        // The print action exists but must be both hidden and disabled: hiding keeps it out of the
        // menu texts, and disabling keeps it from being triggered.
        QVERIFY(!mainAction(*env.w, "printAction")->isVisible() && !mainAction(*env.w, "printAction")->isEnabled());
        QCOMPARE(mainAction(*env.w, "addAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(mainAction(*env.w, "viewAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
        QCOMPARE(mainAction(*env.w, "editAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(mainAction(*env.w, "searchAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(mainAction(*env.w, "loadAllAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(visibleTexts(mainMenu(*env.w, "helpMenu")),
                 (QStringList{"Help on Vondle...", "-", "&About Vondle..."}));
        QCOMPARE(mainAction(*env.w, "helpAction")->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(mainAction(*env.w, "helpAction")->isEnabled()); // opens the user's guide
        const QStringList buttons{"&Add", "&View", "&Edit", "&Search", "&Load All"};
        const QList<QPushButton *> b{mainButton(*env.w, "addButton"), mainButton(*env.w, "viewButton"),
                                     mainButton(*env.w, "editButton"), mainButton(*env.w, "searchButton"),
                                     mainButton(*env.w, "loadAllButton")};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(b[i]->text(), buttons[i]);
        QVERIFY(mainButton(*env.w, "viewButton")->isDefault());
        QCOMPARE(mainList(*env.w)->tapeModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Index#"));
    }

    void enter_runsView_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("with a current tape") << true << QStringList{"tapeViewer"};
        QTest::newRow("without one nothing happens") << false << QStringList();
    }
    void enter_runsView()
    {
        QFETCH(bool, current);
        QFETCH(QStringList, opened);
        Env env({testTape("1")});
        env.listRecords(1);
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        if (current)
            env.clickRow(0);
        else
            mainList(*env.w)->selectRow(-1);
        ModalCloser closer;
        mainList(*env.w)->setFocus();
        QTest::keyClick(mainList(*env.w), Qt::Key_Return);
        QCOMPARE(closer.seen, opened);
    }

    void shortcuts_reachTheWindowFromTheList_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Ctrl+V views") << QKeySequence(QStringLiteral("Ctrl+V")) << "tapeViewer";
        QTest::newRow("Ctrl+E edits") << QKeySequence(QStringLiteral("Ctrl+E")) << "tapeEditor";
    }
    void shortcuts_reachTheWindowFromTheList()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, opened);
        Env env({testTape("1")});
        env.listRecords(1);
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        env.clickRow(0);
        // The keys go to the list while it has focus, so the test fails if the list keeps Ctrl+V
        // or Ctrl+E for itself instead of letting the window's shortcuts run.
        mainList(*env.w)->setFocus();
        ModalCloser closer;
        QTest::keySequence(mainList(*env.w), key);
        QCOMPARE(closer.seen, QStringList{opened});
    }

    void doubleClick_runsView()
    {
        Env env({testTape("1")});
        env.listRecords(1);
        env.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        // Started before the first click, so a viewer opened by a single click would be noted too.
        // The exact comparison below then demands one viewer for the whole gesture.
        ModalCloser closer;
        env.clickRow(0); // a real double click begins with a click
        QTest::mouseDClick(mainList(*env.w)->viewport(), Qt::LeftButton, {}, env.rowCenter(0));
        QCOMPARE(closer.seen, QStringList{"tapeViewer"});
        QCOMPARE(env.w->workspace().currentKey(), 1);
    }

    // Takes the tool count from 0 to 3, then to 1 and back to 0, to show that a rebuild removes
    // old entries as well as adding new ones.
    void toolsMenu_followsToolList()
    {
        Env env;
        QCOMPARE(visibleTexts(mainMenu(*env.w, "toolsMenu")), (QStringList{"-", "Tool &Options..."}));
        // Even without tools one tool item is kept, but it doesn't show in the menu. Code that
        // uses toolItems must not take its size for the number of tools.
        QCOMPARE(env.w->toolCommands().toolItems().size(), 1);

        // This is a reference to the window's own options. The tool list and `toolCount` are
        // changed together, and the menu is then rebuilt by an explicit call.
        Options &o = env.w->options();
        o.tools = {{"Deck", "/bin/deck"}, {"Scan", "/bin/scan"}, {"Third", "/bin/third"}};
        o.toolCount = 3;
        env.w->toolCommands().rebuildToolsMenu();
        QCOMPARE(visibleTexts(mainMenu(*env.w, "toolsMenu")),
                 (QStringList{"&A -  Deck", "&B -  Scan", "&C -  Third", "-", "Tool &Options..."}));
        QCOMPARE(env.w->toolCommands().toolItems()[2]->objectName(), QStringLiteral("toolActions_2"));
        // Item k starts tool k + 1 (a missing program: its path shows in the error box).
        o.tools[1].path = QStringLiteral("/nonexistent/vondle-scan");
        env.w->toolCommands().toolItems()[1]->trigger();
        QCOMPARE(env.prompter.shown.size(), 1);
        QCOMPARE(env.prompter.last().title, QStringLiteral("Tool Error"));
        // Picks the second line of the message, counting sections from 0 with "\r\n" as the
        // separator.
        QCOMPARE(env.prompter.last().text.section(QStringLiteral("\r\n"), 1, 1),
                 QStringLiteral("/nonexistent/vondle-scan"));

        o.tools = {{"Only", "/bin/only"}};
        o.toolCount = 1;
        env.w->toolCommands().rebuildToolsMenu();
        QCOMPARE(visibleTexts(mainMenu(*env.w, "toolsMenu")), (QStringList{"&A -  Only", "-", "Tool &Options..."}));
        QCOMPARE(env.w->toolCommands().toolItems().size(), 1);

        o.tools.clear();
        o.toolCount = 0;
        env.w->toolCommands().rebuildToolsMenu();
        QCOMPARE(visibleTexts(mainMenu(*env.w, "toolsMenu")), (QStringList{"-", "Tool &Options..."}));
        QCOMPARE(env.w->toolCommands().toolItems().size(), 1);
        QCOMPARE(env.w->toolCommands().toolItems()[0]->objectName(), QStringLiteral("toolActions_0"));
    }

    void resize_listKeepsItsOffsets()
    {
        Env env;
        env.w->show();
        env.w->resize(900, 640);
        QVERIFY(QTest::qWaitForWindowExposed(env.w.get()));
        // The window system may apply the new size later, so the width is polled before the
        // geometry is read.
        QTRY_COMPARE(env.w->width(), 900);
        QWidget *inner = env.w->centralWidget();
        const QRect list = mainList(*env.w)->geometry();
        const int left = list.left();
        QVERIFY(left >= 0);
        // QRect::right() is left + width - 1, hence the extra 1. For example, a list 884 wide at
        // left 8 has right 891, and in a 900 wide parent the gap is 900 - 891 - 1 = 8, equal to
        // the left one.
        QCOMPARE(inner->width() - list.right() - 1, left);
        QCOMPARE(inner->height() - list.bottom() - 1, left);
        QVERIFY(list.top() > mainButton(*env.w, "addButton")->geometry().bottom());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
