// SPDX-License-Identifier: GPL-3.0-or-later
// Delete from the main window, the deleted-tapes window and undelete.
#include "catalogue/listrows.h"
#include "cataloguewidgets/tapelist.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/deletedtapeswindow.h"
#include "shell/mainwindow.h"
#include "shell/tapecommands.h"
#include "shell/workspace.h"
#include "shellcontrols.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/tapeviewer.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Drives the main window with mouse clicks and action triggers on a small store on disk, and
// follows tapes from the main list to the deleted-tapes list and back. Env writes the store and
// the setting first, then creates and starts the main window on them, and gives access to both
// lists. Undelete... opens a modal window, so whileUndeleteShows queues its step beforehand and
// the step runs while trigger() is still waiting. The tests compare the rows with the workspace's
// current key, because commands act on that tape and not on a row number.
struct Env {
    // The order of the members matters. The settings and the folder take their paths from dir, and
    // main is destroyed first, before the prompter, settings and folder it was given.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;

    // deleted holds record keys counted from 1, so {2} marks the second tape. A failed check
    // returns from the constructor early.
    Env(const QList<TapeRecord> &tapes, const QList<int32_t> &deleted = {}, bool loadAll = true)
    {
        QVERIFY(buildTestStore(dir.path(), tapes, deleted).isEmpty());
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), loadAll);
        settings.sync();
        main = std::make_unique<MainWindow>(prompter, settings, folder, QStringList());
        main->startUp();
        main->show();
        // The clicks need a window that is on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    ~Env()
    {
        // Empty if the constructor returned before making the window.
        if (main)
            main->close();
    }
    TapeList *list() const { return mainList(*main); }
    TapeList *deletedList() const
    {
        // Null while the window is unloaded; column0 reads that as an empty list.
        return main->tapeCommands().deletedWindow() ? main->tapeCommands().deletedWindow()->tapeList : nullptr;
    }
    QStringList column0(const TapeList *l) const
    {
        QStringList out;
        for (int i = 0; l && i < l->count(); ++i)
            out << l->textAt(i, 0);
        return out;
    }
};

// pos is the row as shown, from 0, and not a key. The click goes to the viewport, so selection
// takes the same path as a user's click.
void clickRow(TapeList *list, int pos, bool twice = false)
{
    const QRect r = list->visualRect(list->tapeModel()->index(pos, 0));
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Runs step on the deleted-tapes window while Undelete... shows it modally; the
// window is closed afterwards unless step did.
void whileUndeleteShows(Env &env, const std::function<void(DeletedTapesWindow &)> &step)
{
    // trigger() returns only when the modal window closes, so the step is queued first and runs in
    // that window's event loop. A failed check inside the lambda leaves only the lambda, which is
    // why ran is checked outside it.
    bool ran = false;
    QTimer::singleShot(0, env.main.get(), [&] {
        auto *w = qobject_cast<DeletedTapesWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        ran = true;
        step(*w);
        // Reached even when a check in step fails, since that returns only from step. Left open,
        // the window would keep trigger() from returning.
        if (w->isVisible())
            w->closeButton->click();
    });
    mainAction(*env.main, "undeleteAction")->trigger();
    QVERIFY(ran);
}

// tapes(3) gives 101 to 103, titled Tape 1 to Tape 3. In a fresh store their keys are 1 to 3, so
// tape 102 is key 2.
QList<TapeRecord> tapes(int n)
{
    QList<TapeRecord> out;
    for (int i = 1; i <= n; ++i)
        out << testTape(QString::number(100 + i), QStringLiteral("Tape %1").arg(i));
    return out;
}

} // namespace

// Every test builds an Env of its own, so none depends on what another left in the store.
class TestDeletedTapesWindow : public QObject {
    Q_OBJECT
private slots:
    void deleteOnlyTape();
    void deleteMakesTheNextRowCurrent();
    void deleteAfterSortRemovesTheClickedTape();
    void deleteLoadsAnUnloadedWindowOnce();
    void emptyWindow();
    void undeleteRoundTrip();
    void undeletedTapeIsTheOneCommandsActOn();
    void reopenKeepsRowsAndSelection();
    void doubleClickOpensTheDeletedView();
    void columnClickReversesEveryTime();
    void closeBoxHidesProgramCloseUnloads();
    void storeFailureLeavesTheListsAlone();
};

void TestDeletedTapesWindow::deleteOnlyTape()
{
    Env env(tapes(1));
    QCOMPARE(env.list()->count(), 1);
    // Listed tapes over records in the store. A deleted tape is only marked, so after the delete
    // the panel reads 0/1 and not 0/0.
    QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("1/1"));
    clickRow(env.list(), 0);
    QCOMPARE(env.main->workspace().currentKey(), 1);
    QVERIFY(mainAction(*env.main, "deleteAction")->isEnabled());

    mainAction(*env.main, "deleteAction")->trigger();
    QCOMPARE(env.prompter.count(ShownPrompt::Message), 0); // no confirmation
    QCOMPARE(env.list()->count(), 0);
    // With no row left to take over, the current key falls to 0.
    QCOMPARE(env.main->workspace().currentKey(), 0);
    QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("0/1"));
    // One deleted record out of one.
    QCOMPARE(mainPanel(*env.main, "frag")->text(), QStringLiteral("100% Fragmented"));
    for (QAction *a : {mainAction(*env.main, "viewAction"), mainAction(*env.main, "editAction"),
                       mainAction(*env.main, "deleteAction"), mainAction(*env.main, "exportAction")})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!mainButton(*env.main, "viewButton")->isEnabled());
    QVERIFY(!mainButton(*env.main, "editButton")->isEnabled());
    // Shown in the deleted-tapes list at once, and marked in the store.
    QCOMPARE(env.column0(env.deletedList()), QStringList{"101"});
    QCOMPARE(env.main->store().recordCount(Deleted), 1);
}

void TestDeletedTapesWindow::deleteMakesTheNextRowCurrent()
{
    Env env(tapes(3));
    clickRow(env.list(), 1);
    QCOMPARE(env.main->workspace().currentKey(), 2);
    mainAction(*env.main, "deleteAction")->trigger();
    // Tape 103 moves up into row 1, the place of the deleted tape, and becomes current with key 3.
    QCOMPARE(env.column0(env.list()), (QStringList{"101", "103"}));
    QCOMPARE(env.main->workspace().currentKey(), 3);
    // currentIndex counts from 1 and selectedRow from 0, so 2 and 1 both mean tape 103, as does
    // Item 2 in the panel.
    QCOMPARE(env.main->workspace().currentIndex(), 2);
    QCOMPARE(env.list()->selectedRow(), 1);
    QCOMPARE(mainPanel(*env.main, "item")->text(), QStringLiteral("*  Item 2, Key 3"));
    QVERIFY(mainAction(*env.main, "deleteAction")->isEnabled());
    QVERIFY(mainAction(*env.main, "exportAction")->isEnabled());
    QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("2/3"));
    QCOMPARE(env.column0(env.deletedList()), QStringList{"102"});
    // recordAt gives the key, here 2, for row 0.
    QCOMPARE(env.deletedList()->recordAt(0), 2);

    // Deleting the new current tape, the last row: the one before takes its place.
    mainAction(*env.main, "deleteAction")->trigger();
    QCOMPARE(env.column0(env.list()), QStringList{"101"});
    QCOMPARE(env.main->workspace().currentKey(), 1);
    QCOMPARE(env.column0(env.deletedList()), (QStringList{"102", "103"}));
}

void TestDeletedTapesWindow::deleteAfterSortRemovesTheClickedTape()
{
    Env env(tapes(3));
    clickRow(env.list(), 0); // 101
    // Reversing the order moves the clicked row to the end.
    QTest::mouseClick(env.list()->header()->viewport(), Qt::LeftButton, {},
                      QPoint(env.list()->header()->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(env.column0(env.list()), (QStringList{"103", "102", "101"}));
    // The selection must have followed 101 from row 0 to row 2. A delete by the old row number
    // would take 103.
    mainAction(*env.main, "deleteAction")->trigger();
    QCOMPARE(env.column0(env.list()), (QStringList{"103", "102"}));
    QCOMPARE(env.column0(env.deletedList()), QStringList{"101"});
}

void TestDeletedTapesWindow::deleteLoadsAnUnloadedWindowOnce()
{
    Env env(tapes(2), {2});
    QCOMPARE(env.column0(env.deletedList()), QStringList{"102"});
    // Startup had loaded the window; dropping it makes the next delete load it again.
    env.main->tapeCommands().unloadDeletedWindow();
    QVERIFY(!env.main->tapeCommands().deletedWindow());
    clickRow(env.list(), 0);
    mainAction(*env.main, "deleteAction")->trigger();
    // Loaded from the store, which already lists the tape: no second row.
    QCOMPARE(env.column0(env.deletedList()), (QStringList{"101", "102"}));
}

void TestDeletedTapesWindow::emptyWindow()
{
    Env env(tapes(2));
    // The window opens even with nothing to list. View and undelete need a current tape, so they
    // stay off.
    whileUndeleteShows(env, [](DeletedTapesWindow &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Tapes Marked as Deleted"));
        QCOMPARE(w.tapeList->count(), 0);
        QVERIFY(!w.viewButton->isEnabled());
        QVERIFY(!w.undeleteButton->isEnabled());
        QVERIFY(w.closeButton->isEnabled());
        QVERIFY(!w.helpButton->isEnabled());
        QCOMPARE(w.tapeList->tapeModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Index #"));
    });
}

void TestDeletedTapesWindow::undeleteRoundTrip()
{
    // Tape 3 was deleted before this run, so no search listed it.
    Env env(tapes(3), {3});
    QCOMPARE(env.column0(env.list()), (QStringList{"101", "102"}));
    QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("2/3"));
    clickRow(env.list(), 0);
    mainAction(*env.main, "deleteAction")->trigger(); // 101 joins 103

    whileUndeleteShows(env, [&](DeletedTapesWindow &w) {
        // 103 was listed at startup and 101 was added after it, so the rows stand in order of
        // arrival and not by number.
        QCOMPARE(env.column0(w.tapeList), (QStringList{"103", "101"}));
        clickRow(w.tapeList, 0);
        QCOMPARE(w.currentKey(), 3);
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Item 1, Key 3"));
        QVERIFY(w.viewButton->isEnabled() && w.undeleteButton->isEnabled());
        w.undeleteButton->click();
        // The row below takes over: 101 moves up to row 0 and is selected, so a second click on
        // the button undeletes it without another choice.
        QCOMPARE(env.column0(w.tapeList), QStringList{"101"});
        QCOMPARE(w.tapeList->selectedRow(), 0);
        QCOMPARE(w.currentKey(), 1);
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Item 1, Key 1"));
        // Back in the main list, highlighted there and the current tape.
        QCOMPARE(env.list()->count(), 2);
        // The selected row is translated to its key because the row depends on where the tape was
        // put back.
        QCOMPARE(env.list()->recordAt(env.list()->selectedRow()), 3);
        QCOMPARE(env.main->workspace().currentKey(), 3);
        QVERIFY(mainAction(*env.main, "viewAction")->isEnabled());
        w.undeleteButton->click();
        QCOMPARE(w.tapeList->count(), 0);
        QVERIFY(!w.viewButton->isEnabled() && !w.undeleteButton->isEnabled());
        // The count panels wait for the window to close.
        QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("1/3"));
    });
    // Both tapes are back in their places by number, although 103 returned before 101.
    QCOMPARE(env.column0(env.list()), (QStringList{"101", "102", "103"}));
    QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("3/3"));
    QCOMPARE(mainPanel(*env.main, "frag")->text(), QStringLiteral("0% Fragmented"));
    QVERIFY(mainAction(*env.main, "exportAction")->isEnabled());
    QCOMPARE(env.main->store().recordCount(Deleted), 0);
}

void TestDeletedTapesWindow::undeletedTapeIsTheOneCommandsActOn()
{
    Env env({testTape("B-1", "first"), testTape("b-2", "second")}, {1});
    QCOMPARE(env.column0(env.list()), QStringList{"b-2"});
    clickRow(env.list(), 0);
    whileUndeleteShows(env, [&](DeletedTapesWindow &w) {
        QCOMPARE(w.tapeList->selectedRow(), 0); // the only row, highlighted when listed
        QCOMPARE(w.currentKey(), 1);
        QVERIFY(w.undeleteButton->isEnabled());
        w.undeleteButton->click();
    });
    // B-1 goes in above b-2, so row 0 now holds another tape than the one clicked before. Commands
    // still tied to the earlier choice would act on b-2.
    QCOMPARE(env.column0(env.list()), (QStringList{"B-1", "b-2"}));
    QCOMPARE(env.list()->selectedRow(), 0);

    QString caption;
    // The viewer is modal as well, so its closing is queued before the key is pressed. If no
    // viewer comes up, caption stays empty and the comparison fails.
    QTimer::singleShot(0, env.main.get(), [&] {
        if (auto *v = qobject_cast<TapeViewer *>(QApplication::activeModalWidget())) {
            caption = v->windowTitle();
            v->cancelButton->click();
        }
    });
    env.list()->setFocus();
    QTest::keyClick(env.list(), Qt::Key_Return);
    QCOMPARE(caption, QStringLiteral("View - B-1 : first"));

    // Delete, too, must take B-1 with no further click.
    mainAction(*env.main, "deleteAction")->trigger();
    QCOMPARE(env.column0(env.list()), QStringList{"b-2"});
    QCOMPARE(env.column0(env.deletedList()), QStringList{"B-1"});
}

void TestDeletedTapesWindow::reopenKeepsRowsAndSelection()
{
    Env env(tapes(4), {2, 3, 4});
    whileUndeleteShows(env, [&](DeletedTapesWindow &w) {
        clickRow(w.tapeList, 1);
        QCOMPARE(w.currentKey(), 3);
        // Closes through the window handle, as the window system would, and not through the Close
        // button. The window is hidden by then, so whileUndeleteShows does not click that button.
        w.windowHandle()->close(); // the close box
        QVERIFY(!w.isVisible());
    });
    QVERIFY(env.main->tapeCommands().deletedWindow());
    whileUndeleteShows(env, [&](DeletedTapesWindow &w) {
        // The same object comes back, so its rows and selection were kept and not loaded anew.
        QCOMPARE(&w, env.main->tapeCommands().deletedWindow());
        QCOMPARE(env.column0(w.tapeList), (QStringList{"102", "103", "104"}));
        QCOMPARE(w.tapeList->selectedRow(), 1);
        QCOMPARE(w.currentKey(), 3);
        QCOMPARE(w.currentIndex(), 2);
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Item 2, Key 3"));
        QVERIFY(w.undeleteButton->isEnabled());
    });
}

void TestDeletedTapesWindow::doubleClickOpensTheDeletedView()
{
    Env env(tapes(3), {2, 3});
    QString caption;
    // Each flag starts opposite to what is expected, so the checks fail if the viewer never opens.
    bool editVisible = true, printVisible = true, previewVisible = false;
    whileUndeleteShows(env, [&](DeletedTapesWindow &w) {
        // A third level of nesting: the viewer opens from the double-click inside the modal
        // window, so its step must be queued before that click.
        QTimer::singleShot(0, &w, [&] {
            auto *v = qobject_cast<TapeViewer *>(QApplication::activeModalWidget());
            QVERIFY(v);
            caption = v->windowTitle();
            editVisible = v->editButton->isVisible();
            printVisible = v->printButton->isVisible();
            previewVisible = v->printPreviewButton->isVisible();
            v->cancelButton->click();
        });
        // Keys 2 and 3 are listed, so row 1 is tape 103.
        clickRow(w.tapeList, 1, true);
    });
    QCOMPARE(caption, QStringLiteral("View Deleted - 103 : Tape 3"));
    QVERIFY(!editVisible);
    QVERIFY(!printVisible);
    QVERIFY(previewVisible);
}

void TestDeletedTapesWindow::columnClickReversesEveryTime()
{
    Env env(tapes(3), {1, 2, 3});
    whileUndeleteShows(env, [&](DeletedTapesWindow &w) {
        // Clicks 5 pixels inside the column's left edge, as seen at the current scroll position.
        auto clickHeader = [&](int column) {
            QHeaderView *h = w.tapeList->header();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 5, 5));
        };
        clickHeader(5); // starts reversed: descending
        QCOMPARE(env.column0(w.tapeList), (QStringList{"103", "102", "101"}));
        // The direction belongs to the list and not to a column, so three clicks give descending,
        // ascending, descending, whichever column is hit.
        clickHeader(0); // a new column does not start ascending: it reverses again
        QCOMPARE(env.column0(w.tapeList), (QStringList{"101", "102", "103"}));
        clickHeader(0);
        QCOMPARE(env.column0(w.tapeList), (QStringList{"103", "102", "101"}));
        QVERIFY(w.tapeList->tapeModel()->sorted());
        QCOMPARE(w.tapeList->tapeModel()->sortColumn(), 0);
    });
}

void TestDeletedTapesWindow::closeBoxHidesProgramCloseUnloads()
{
    Env env(tapes(2), {1});
    // QPointer turns null when the object is destroyed, which tells a real unload from a window
    // that is merely hidden.
    QPointer<DeletedTapesWindow> w = env.main->tapeCommands().deletedWindow();
    QVERIFY(w);
    env.main->close();
    QVERIFY(!env.main->tapeCommands().deletedWindow());
    QVERIFY(w.isNull());
}

void TestDeletedTapesWindow::storeFailureLeavesTheListsAlone()
{
    Env env(tapes(2), {2});
    clickRow(env.list(), 0);
    QVERIFY(env.main->store().close().ok()); // every record call is now refused
    // The answers are used in order: Retry repeats the refused call and brings a second message,
    // then Cancel gives up. That makes the two messages counted below.
    env.prompter.answer(PromptAnswer::Retry);
    env.prompter.answer(PromptAnswer::Cancel);
    mainAction(*env.main, "deleteAction")->trigger();
    QCOMPARE(env.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(env.prompter.last().title, QStringLiteral("Database Error"));
    // No row may move before the store has accepted the change, so the lists and the current tape
    // are as they were.
    QCOMPARE(env.column0(env.list()), QStringList{"101"});
    QCOMPARE(env.main->workspace().currentKey(), 1);
    QCOMPARE(env.column0(env.deletedList()), QStringList{"102"});

    whileUndeleteShows(env, [&](DeletedTapesWindow &w) {
        clickRow(w.tapeList, 0);
        env.prompter.answer(PromptAnswer::Cancel);
        w.undeleteButton->click();
        QCOMPARE(env.column0(w.tapeList), QStringList{"102"});
        // 102 is still listed and current, so the undelete can be tried again.
        QVERIFY(w.undeleteButton->isEnabled());
    });
    // The two from the delete and one from the undelete, which was cancelled at its first message.
    QCOMPARE(env.prompter.count(ShownPrompt::Message), 3);
    QCOMPARE(env.column0(env.list()), QStringList{"101"});
}

// Widgets need a full QApplication.
QTEST_MAIN(TestDeletedTapesWindow)
#include "tst_deletedtapeswindow.moc"
