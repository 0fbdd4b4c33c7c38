// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in daily use: the quick filter, the standard keys, undo,
// the first-start hint, help and the layout kept between runs.
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/searchdialog.h"
#include "import/importdialog.h"
#include "layout/layoutstore.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/deletedtapeswindow.h"
#include "shell/mainwindow.h"
#include "shell/quickfiltercontroller.h"
#include "shell/tapecommands.h"
#include "shell/workspace.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// One test's program: a temporary folder holding the store and settings.ini, a scripted prompter
// that answers in the user's place, and a main window that exists only after start(). Members are
// destroyed in reverse order, so the window goes before the layout store it holds a pointer to,
// and the folder on the disk goes last. Keep that order when adding a member.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<LayoutStore> layout;
    std::unique_ptr<MainWindow> main;

    // Prepares the folder but opens no window, so that a test can still put something there before
    // start(), as storedPlaceOffTheScreen_opensWithin() does with a layout file. An empty list of
    // tapes builds no store at all, which is how emptyCatalogue_showsTheHint() gets a first start.
    // The numbers in deleted are record numbers, counted from 1 in the order of tapes.
    explicit Env(const QList<TapeRecord> &tapes, const QList<int32_t> &deleted = {})
    {
        if (!tapes.isEmpty())
            QVERIFY(buildTestStore(dir.path(), tapes, deleted).isEmpty());
        // With this set, startUp() fills the list by itself, so the tests find their rows without
        // calling loadAll().
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        settings.sync();
    }
    ~Env()
    {
        // There is no window when a test ends before start() made one.
        if (main)
            main->close();
    }
    // Starts (or restarts) the program; with kept set, its layout lives in the temporary folder.
    void start(bool kept = false)
    {
        // On a restart the old window is closed before it is destroyed, so that what it keeps on
        // closing is written while its layout store still exists.
        if (main)
            main->close();
        // The window goes before the layout store because it was given a bare pointer to it.
        // Resetting the store as well makes the next run read the layout from the file instead of
        // finding it in memory.
        main.reset();
        layout.reset();
        if (kept)
            layout = std::make_unique<LayoutStore>(dir.filePath(QStringLiteral("state/Vondle/layout.ini")));
        main = std::make_unique<MainWindow>(prompter, settings, folder, QStringList());
        // Handed over before startUp(), so that the start-up's fill of the list can already follow
        // the stored sort and column widths.
        if (layout)
            main->setLayoutStore(layout.get());
        QVERIFY(main->startUp());
        main->show();
        // Shortcuts and focus need an active window, and showing and activating are asynchronous.
        // Without both waits the first key press of a test could come too early.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    TapeList *list() const { return mainList(*main); }
    // Index# of the rows the list shows, in order.
    QStringList shown() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->textAt(i, 0);
        return out;
    }
    // Gives -1 when the list has no such row, which is also the case for a tape that is deleted or
    // hidden by the filter.
    int rowOf(const QString &index) const
    {
        for (int i = 0; i < list()->count(); ++i)
            if (list()->textAt(i, 0) == index)
                return i;
        return -1;
    }
    // Clicks the middle of the tape's Index# cell with a real mouse event, so that the tape
    // becomes current as it does for a user; selectRow() alone just highlights. The row must be
    // shown and in view: nothing here scrolls to it, and rowOf()'s -1 gives no cell to click.
    void clickRow(const QString &index)
    {
        const QRect r = list()->visualRect(list()->tapeModel()->index(rowOf(index), 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Reads the deletion mark of record n from the store, not from the list: 0 for a tape in the
    // catalogue, -1 for a deleted one. The modified mark is fetched along with it and dropped.
    int32_t status(int32_t n)
    {
        int16_t deleted = 0, modified = 0;
        main->store().retrieveStatus(deleted, modified, n);
        return deleted;
    }
};

// Adds comments to a testTape() record, since the filter looks through them as well as through the
// Index# and label.
TapeRecord tape(const QString &index, const QString &label, const QString &comments = {})
{
    TapeRecord t = testTape(index, label);
    t.comments = comments;
    return t;
}

// The records are numbered from 1 in this order, so R1 is 1, R2 is 2, R3 is 3 and X9 is 4; the
// tests use these numbers directly. "Müller" in a label and "MULLER" in a comment let one search
// check accents, case and comments together, and "Édith" gives a word that has to be typed with an
// accent.
const QList<TapeRecord> Tapes{
    tape("R1", "Beethoven Symphonies", "FM broadcast"),
    tape("R2", "Müller: Lieder", ""),
    tape("R3", "BBC Proms", "encore by MULLER"),
    tape("X9", "Chansons", "Édith Piaf"),
};

// Types each character as a key press, letters beyond ASCII included.
void typeText(QWidget *w, const QString &text)
{
    // The character travels as the event's text, which is what a line edit inserts, so no key code
    // is needed for letters such as "é".
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Names the modal window the code under test opens and closes it.
QString modalOpenedBy(const std::function<void()> &action)
{
    // The action may block in the window's own event loop until that window closes. The timer
    // therefore has to run before the action is called: its ticks arrive inside that loop, note
    // the object name and close the window, and only then does the action return. An empty result
    // means that nothing with a name opened, and the caller's comparison fails.
    QString seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // A context menu is a pop-up and not a modal window, so it is looked for separately;
        // popupKeys() relies on that branch.
        if (QWidget *w = QApplication::activeModalWidget()) {
            seen = w->objectName();
            w->close();
        } else if (QWidget *p = QApplication::activePopupWidget()) {
            seen = p->objectName();
            p->close();
        }
    });
    timer.start(10);
    action();
    // An action that returned at once may still have its window to come, so the event loop runs
    // for up to two seconds more. When the name is already known, this ends immediately.
    if (!QTest::qWaitFor([&] { return !seen.isEmpty(); }, 2000))
        qWarning("no modal window or pop-up opened");
    return seen;
}
} // namespace

class TestMainWindowUse : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the typed text, the tapes left, the panel's words and the record that is
    // current at the end. For "r2" the current R3 is hidden and Down moves to R2, so 2 is
    // expected. For "zzz" no row is left to move to, so R3 stays current and 3 is expected. "bbc
    // encore" finds R3 with one word in its label and the other in its comments.
    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("current"); // after the filter is cleared
        // R3 (record 3) is current before; where the filter hides it, Down makes the first shown one current.
        QTest::newRow("index") << "r2" << QStringList{"R2"} << "1 tape found" << 2;
        QTest::newRow("accent folded, comments too") << "MULLER" << QStringList{"R2", "R3"} << "2 tapes found" << 3;
        QTest::newRow("every word") << "bbc encore" << QStringList{"R3"} << "1 tape found" << 3;
        QTest::newRow("accented typing") << "édith" << QStringList{"X9"} << "1 tape found" << 4;
        QTest::newRow("nothing") << "zzz" << QStringList{} << "0 tapes found" << 3;
    }
    // Walks one filter from start to end: R3 is made current, the text is typed, the list and the
    // panel are compared, Down is tried where R3 is hidden, and Escape brings everything back.
    // With "édith" the list shrinks to X9, Down makes record 4 current, and after Escape it is
    // still current, now in row 3.
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(QString, panel);
        QFETCH(int, current);
        Env env(Tapes);
        env.start();
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3", "X9"}));
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("4 tapes found"));
        env.clickRow(QStringLiteral("R3"));
        QCOMPARE(env.main->workspace().currentKey(), 3);

        // Sent to the window and not to the box, because it is the shortcut that has to bring the
        // focus there.
        QTest::keyClick(env.main.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(mainControl<QLineEdit>(*env.main, "filterEdit")->hasFocus());
        typeText(mainControl<QLineEdit>(*env.main, "filterEdit"), text);
        // Applies the typed text now, so that the comparisons below do not depend on when the
        // filter would have acted by itself.
        env.main->quickFilter().finish();
        QCOMPARE(env.shown(), shown);
        QCOMPARE(mainPanel(*env.main, "search")->text(), panel);
        const bool hidden = !shown.contains(QStringLiteral("R3"));
        // Hidden, the current tape is nothing to view or delete.
        QCOMPARE(mainAction(*env.main, "viewAction")->isEnabled(), !hidden);
        // Skipped for "zzz", where Down has no tape to go to.
        if (hidden && !shown.isEmpty()) {
            // Down goes on to the list and makes its first tape current.
            QTest::keyClick(mainControl<QLineEdit>(*env.main, "filterEdit"), Qt::Key_Down);
            QVERIFY(env.list()->hasFocus());
            QCOMPARE(env.main->workspace().currentKey(), current);
            QVERIFY(mainAction(*env.main, "viewAction")->isEnabled());
            mainControl<QLineEdit>(*env.main, "filterEdit")->setFocus();
        }

        // No finish() follows here: clearing the filter is expected to bring the rows back at
        // once.
        QTest::keyClick(mainControl<QLineEdit>(*env.main, "filterEdit"), Qt::Key_Escape);
        QCOMPARE(mainControl<QLineEdit>(*env.main, "filterEdit")->text(), QString());
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3", "X9"}));
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("4 tapes found"));
        QCOMPARE(env.main->workspace().currentKey(), current);
        QCOMPARE(env.list()->selectedRow(), current - 1); // records 1-4 are rows 0-3
        QVERIFY(mainAction(*env.main, "viewAction")->isEnabled());
    }

    // A standing filter has to judge rows that arrive later. "lieder" shows R2; R4, "Schubert
    // Lieder", is added and joins it. Then R2's label becomes "Opera", and the next text leaves R4
    // alone.
    void filter_followsAddedTapes()
    {
        Env env(Tapes);
        env.start();
        env.main->quickFilter().setText(QStringLiteral("lieder"));
        env.main->quickFilter().finish();
        QCOMPARE(env.shown(), (QStringList{"R2"}));
        TapeRecord added = tape("R4", "Schubert Lieder");
        int32_t n = 0;
        // The store and the list are filled in two steps, as the list does not watch the store.
        // addTape() sets n to the new record's number, which the row needs to point back to its
        // record.
        QVERIFY(addTape(env.main->store(), added, n).ok());
        addMainListRow(*env.list(), added, n);
        env.main->quickFilter().finish();
        QCOMPARE(env.shown(), (QStringList{"R2", "R4"}));
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("2 tapes found"));
        // An edited label counts from the next keystroke on.
        TapeRecord edited = tape("R2", "Opera");
        QVERIFY(storeTape(env.main->store(), edited, 2).ok());
        updateMainListRow(*env.list(), edited, 2);
        // One letter shorter than before, so that the text really changes and the rows are judged
        // again: "Opera" no longer matches and "Schubert Lieder" still does.
        env.main->quickFilter().setText(QStringLiteral("liede"));
        env.main->quickFilter().finish();
        QCOMPARE(env.shown(), (QStringList{"R4"}));
    }

    void filter_withNoMatch_saysSo()
    {
        Env env(Tapes);
        env.start();
        // The label lies on the list's viewport and exists from the start, hidden, so the pointer
        // found here stays good for the whole test.
        auto *word = env.list()->viewport()->findChild<QLabel *>(QStringLiteral("noMatchLabel"));
        QVERIFY(word);
        QVERIFY(!word->isVisible());
        env.main->quickFilter().setText(QStringLiteral("zzz"));
        env.main->quickFilter().finish();
        QCOMPARE(env.list()->count(), 0);
        QVERIFY(word->isVisible());
        QCOMPARE(word->text(), QStringLiteral("No tapes match the filter."));
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("0 tapes found"));
        env.main->quickFilter().setText(QStringLiteral("r1"));
        env.main->quickFilter().finish();
        QVERIFY(!word->isVisible());
        // Clearing the text, too, must not bring the words back, and it has to hold without
        // finish().
        env.main->quickFilter().setText(QString());
        QVERIFY(!word->isVisible());
    }

    // With no filter set, the found count is the number of tapes not deleted: 4, then 3 after
    // Delete, then 4 again after Ctrl+Z. The panel must follow without a new search or refill.
    void foundCount_followsDelete()
    {
        Env env(Tapes);
        env.start();
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("4 tapes found"));
        env.clickRow(QStringLiteral("R2"));
        env.list()->setFocus();
        QTest::keyClick(env.list(), Qt::Key_Delete);
        QCOMPARE(env.status(2), int16_t(-1));
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("3 tapes found"));
        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("4 tapes found"));
    }

    // 300 tapes are more than the window can show, so sorting has to scroll. T002 is record 3
    // because numbering starts at T000 with 1; turning the order round moves it from row 2 to row
    // 297, and it must still be current and in view there.
    void sort_keepsTheCurrentTapeInSight()
    {
        QList<TapeRecord> many;
        for (int i = 0; i < 300; ++i)
            many << tape(QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("L"));
        Env env(many);
        env.start();
        env.list()->selectRow(env.rowOf(QStringLiteral("T002")));
        // selectRow() only moves the highlight, so the workspace is told to take the highlighted
        // tape as its current one.
        env.main->workspace().currentTapeChanged();
        env.list()->tapeModel()->setSorting(0, Qt::DescendingOrder, true);
        QCOMPARE(env.main->workspace().currentKey(), 3);
        const QRect row = env.list()->visualRect(env.list()->tapeModel()->index(env.list()->selectedRow(), 0));
        // visualRect() is in viewport coordinates, so a row scrolled out of sight would lie
        // outside this rectangle.
        QVERIFY(env.list()->viewport()->rect().contains(row));
    }

    // loadAll() throws the rows away and builds them again while "muller" is still in the box. The
    // new rows must pass through the filter as the old ones did, and clearing it afterwards must
    // show all four.
    void filter_appliesToARefill()
    {
        Env env(Tapes);
        env.start();
        env.main->quickFilter().setText(QStringLiteral("muller"));
        env.main->quickFilter().finish();
        env.clickRow(QStringLiteral("R2"));
        QCOMPARE(env.main->workspace().currentKey(), 2);
        env.main->tapeCommands().loadAll();
        env.main->quickFilter().finish();
        QCOMPARE(env.shown(), (QStringList{"R2", "R3"})); // R3 through its comments again
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("2 tapes found"));
        QCOMPARE(env.main->workspace().currentKey(), 0); // a refill leaves no current tape
        QVERIFY(!mainAction(*env.main, "viewAction")->isEnabled());
        env.main->quickFilter().setText(QString());
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3", "X9"}));
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("4 tapes found"));
    }

    // The main window has menu shortcuts on several keys that a text box uses for editing. While
    // the box has the focus, those keys must work on its text and leave the tapes alone. R2 is
    // deleted first so that a Ctrl+Z reaching the menu would show: its status would go back to 0.
    void filterBox_keepsItsEditingKeys()
    {
        Env env(Tapes);
        env.start();
        auto *box = mainControl<QLineEdit>(*env.main, "filterEdit");
        env.clickRow(QStringLiteral("R2"));
        env.list()->setFocus();
        QTest::keyClick(env.list(), Qt::Key_Delete);
        QCOMPARE(env.status(2), int16_t(-1));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("r1"));
        // Ctrl+A selects the text (it does not open Add)...
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(box->selectedText(), QStringLiteral("r1"));
        // ...Ctrl+C, Ctrl+X and Ctrl+V move it through the clipboard (Ctrl+V does not open View)...
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Pasted twice, so that undo has a single step to take back: "r1r1" becomes "r1" again.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(box->text(), QStringLiteral("r1r1"));
        // ...and Ctrl+Z takes back the box's last edit, not the tape's delete.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("r1"));
        QCOMPARE(env.status(2), int16_t(-1));
    }

    void filterBox_leavesOtherMenuKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("Ctrl+S searches") << int(Qt::Key_S) << "searchDialog";
        QTest::newRow("Ctrl+E edits") << int(Qt::Key_E) << "tapeEditor";
    }
    // The counterpart of filterBox_keepsItsEditingKeys(): a key that means nothing to a text box
    // must still reach the menu from there. R1 is made current first because Ctrl+E needs a tape
    // to edit, and the typed "r" matches R1, so the filter does not hide it.
    void filterBox_leavesOtherMenuKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, window);
        Env env(Tapes);
        env.start();
        env.clickRow(QStringLiteral("R1"));
        auto *box = mainControl<QLineEdit>(*env.main, "filterEdit");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("r"));
        QCOMPARE(modalOpenedBy([&] { QTest::keyClick(box, Qt::Key(key), Qt::ControlModifier); }), window);
    }

    // Delete belongs to the list alone, and Ctrl+Z must restore everything the delete touched: the
    // store's mark, the main list, the deleted window's list, the count panel and the undo entry
    // itself.
    void deleteKey_onlyInTheList_andUndo()
    {
        Env env(Tapes);
        env.start();
        env.clickRow(QStringLiteral("R2"));
        mainControl<QLineEdit>(*env.main, "filterEdit")->setFocus();
        QTest::keyClick(mainControl<QLineEdit>(*env.main, "filterEdit"), Qt::Key_Delete);
        QCOMPARE(env.status(2), int16_t(0)); // a text box's Delete key deletes text

        env.list()->setFocus();
        QTest::keyClick(env.list(), Qt::Key_Delete);
        QCOMPARE(env.status(2), int16_t(-1));
        QCOMPARE(env.shown(), (QStringList{"R1", "R3", "X9"}));
        QCOMPARE(env.main->tapeCommands().deletedWindow()->tapeList->count(), 1);
        // Tapes not deleted, then records in total: one of four is deleted here, so 3/4.
        QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("3/4"));
        QVERIFY(mainAction(*env.main, "undoAction")->isEnabled());

        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(env.status(2), int16_t(0));
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3", "X9"}));
        QCOMPARE(env.main->tapeCommands().deletedWindow()->tapeList->count(), 0);
        QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("4/4"));
        QVERIFY(!mainAction(*env.main, "undoAction")->isEnabled());
        // Nothing new was written: the record keeps its place.
        QCOMPARE(env.main->store().recordCount(Total), 4);

        // The undone tape came back highlighted, not current: Delete takes the highlighted one.
        QCOMPARE(env.list()->selectedRow(), env.rowOf(QStringLiteral("R2")));
        // Makes X9 current by a click and then merely highlights R3, so that the two differ.
        // Delete must mark record 3 and leave record 4 as it was.
        env.clickRow(QStringLiteral("X9"));
        env.list()->selectRow(env.rowOf(QStringLiteral("R3")));
        QTest::keyClick(env.list(), Qt::Key_Delete);
        QCOMPARE(env.status(3), int16_t(-1));
        QCOMPARE(env.status(4), int16_t(0));
    }

    // X9, record 4, starts out deleted. It is undeleted in the deleted tapes window, and Ctrl+Z
    // must then delete it again, in the store as well as in both lists.
    void undo_ofAnUndelete()
    {
        Env env(Tapes, {4});
        env.start();
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3"}));
        // Queued before the action is triggered, because trigger() does not return until the modal
        // window closes. The step runs inside that window's event loop and ends by closing it.
        QTimer::singleShot(0, env.main.get(), [&] {
            auto *w = qobject_cast<DeletedTapesWindow *>(QApplication::activeModalWidget());
            QVERIFY(w);
            w->tapeList->selectRow(0);
            // selectRow() only highlights, so the click handler is called as well, as a mouse
            // click on the row would do.
            w->onItemClick(0);
            w->undeleteButton->click();
            w->closeButton->click();
        });
        mainAction(*env.main, "undeleteAction")->trigger();
        env.main->activateWindow();
        // Shortcuts go to the active window, so Ctrl+Z has to wait until the main window is active
        // again after the modal one.
        QTRY_COMPARE(QApplication::activeWindow(), env.main.get());
        QCOMPARE(env.status(4), int16_t(0));
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3", "X9"}));

        QVERIFY(mainAction(*env.main, "undoAction")->isEnabled());
        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(env.status(4), int16_t(-1));
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3"}));
        QCOMPARE(env.main->tapeCommands().deletedWindow()->tapeList->count(), 1);
        QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("3/4"));
    }

    // Undo and Undo Import both show Ctrl+Z, and the key must take back whichever step came last.
    // The tapes not deleted go from 4 to 6 by the import and to 5 by the delete; the first Ctrl+Z
    // gives 6 again and the second 4.
    void ctrlZ_takesBackTheLastOfImportAndDelete()
    {
        Env env(Tapes);
        env.start();
        const QString list = env.dir.filePath(QStringLiteral("list.csv"));
        QFile f(list);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A heading line and two tapes, hence the two added to the count below.
        f.write("Index#,Label\r\nN-1,First\r\nN-2,Second\r\n");
        f.close();
        // The import asks for its file through the prompter, so the answer has to be ready before
        // the action runs.
        env.prompter.answerFile(list);
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<ImportDialog *>(QApplication::activeModalWidget())) {
                // Stopped before the clicks, so that a tick arriving while the import runs cannot
                // click a second time.
                driver.stop();
                d->addButton->click();
                d->cancelButton->click();
            }
        });
        driver.start(10);
        mainAction(*env.main, "importAction")->trigger();
        QCOMPARE(env.main->store().recordCount(NonDeleted), 6);

        env.main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), env.main.get());
        env.clickRow(QStringLiteral("R1"));
        env.list()->setFocus();
        QTest::keyClick(env.list(), Qt::Key_Delete);
        QCOMPARE(env.main->store().recordCount(NonDeleted), 5);

        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier); // the delete
        QCOMPARE(env.status(1), int16_t(0));
        QCOMPARE(env.main->store().recordCount(NonDeleted), 6);
        QVERIFY(mainAction(*env.main, "undoImportAction")->isEnabled());
        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier); // then the import
        QCOMPARE(env.main->store().recordCount(NonDeleted), 4);
        QVERIFY(!mainAction(*env.main, "undoImportAction")->isEnabled());
        QVERIFY(!mainAction(*env.main, "undoAction")->isEnabled());
        QCOMPARE(mainAction(*env.main, "undoImportAction")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Z"))); // still shown
    }

    void popupKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    // Both keys open the list's context menu without the mouse. The menu is a pop-up, so
    // modalOpenedBy() finds it in its second branch, under its object name.
    void popupKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Env env(Tapes);
        env.start();
        env.clickRow(QStringLiteral("R1"));
        env.list()->setFocus();
        QCOMPARE(modalOpenedBy([&] { QTest::keyClick(env.list(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)); }),
                 QStringLiteral("tapesMenu"));
    }

    // Help stays enabled even where the guide is absent; F1 then ends in one message that names
    // the file instead of doing nothing.
    void f1_opensTheGuide_ctrlQ_quits()
    {
        Env env(Tapes);
        env.start();
        QVERIFY(mainAction(*env.main, "helpAction")->isEnabled());
        QTest::keyClick(env.main.get(), Qt::Key_F1);
        // The test program has no guide beside it: it says so.
        QCOMPARE(env.prompter.count(ShownPrompt::Message), 1);
        QVERIFY(env.prompter.last().text.contains(QStringLiteral("guide.html")));
        QTest::keyClick(env.main.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!env.main->isVisible());
    }

    void emptyCatalogue_showsTheHint()
    {
        // No tapes, so no store is built and the program starts in a folder without a catalogue.
        Env env({});
        env.start();
        QVERIFY(mainControl<QLabel>(*env.main, "emptyHint")->isVisible());
        QCOMPARE(mainControl<QLabel>(*env.main, "emptyHint")->text(),
                 QStringLiteral("No tapes yet. Press Add (Ctrl+A) to catalogue the first one."));
        TapeRecord t = tape("R1", "First");
        int32_t n = 0;
        QVERIFY(addTape(env.main->store(), t, n).ok());
        addMainListRow(*env.list(), t, n);
        // The tape went straight into the store and the list, past the commands, so the counts are
        // refreshed by hand. The hint is shown or hidden along with them.
        env.main->workspace().updateStatusCounts();
        QVERIFY(!mainControl<QLabel>(*env.main, "emptyHint")->isVisible());

        Env some(Tapes);
        some.start();
        QVERIFY(!mainControl<QLabel>(*some.main, "emptyHint")->isVisible());
    }

    // Without a stored layout, the first widths must leave room for long texts of the columns. The
    // comparisons are strict because a cell as wide as its bare text would have no margin.
    void columns_atFirstFitTheirTexts()
    {
        Env env(Tapes);
        env.start();
        const QFontMetrics fm = env.list()->fontMetrics();
        // The header may use another font than the rows, so its heading is measured with the
        // header's own metrics.
        const QFontMetrics hm = env.list()->header()->fontMetrics();
        QVERIFY(env.list()->columnWidth(4) > fm.horizontalAdvance(QStringLiteral("1000 min")));
        QVERIFY(env.list()->columnWidth(3) > fm.horizontalAdvance(QStringLiteral("15/16 ips")));
        // "Length" and the sort arrow beside it.
        QVERIFY(env.list()->columnWidth(2) > hm.horizontalAdvance(QStringLiteral("Length")) + 16);
    }

    void windows_keepTheirPlaceAcrossARestart_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("add/edit") << "tapeEditor";
        QTest::newRow("viewer") << "tapeViewer";
        QTest::newRow("print preview") << "printPreviewWindow";
    }
    // Runs the program twice in one folder. The first run moves the window to place and closes it;
    // the second opens it again and only notes where it appears. Both runs use the same Env
    // because layout.ini lives in its folder.
    void windows_keepTheirPlaceAcrossARestart()
    {
        QFETCH(QString, window);
        const QRect place(20, 40, 760, 500); // within the test screen's 800x600
        Env env(Tapes);
        QRect seen;
        for (int run = 0; run < 2; ++run) {
            env.start(true);
            env.clickRow(QStringLiteral("R1"));
            // Opens the window as a user would, then places it (first run) or notes its place.
            QTimer timer;
            // The timer repeats because the print preview lies two windows deep: one tick finds
            // the viewer and presses its button, and a later one finds the preview. A window not
            // yet visible is left for the next tick.
            connect(&timer, &QTimer::timeout, [&] {
                QWidget *w = QApplication::activeModalWidget();
                if (!w || !w->isVisible())
                    return;
                if (w->objectName() == QLatin1String("tapeViewer") && window == QLatin1String("printPreviewWindow")) {
                    // Queued, so that this slot returns before the preview opens its own event
                    // loop. The timer has to go on ticking inside that loop to find the preview.
                    if (auto *button = w->findChild<QPushButton *>(QStringLiteral("printPreviewButton")))
                        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
                    return;
                }
                if (w->objectName() != window)
                    return;
                if (run == 0)
                    w->setGeometry(place);
                else
                    seen = w->geometry();
                w->close();
                // The preview was opened from the viewer, which is still open beneath it. It must
                // be closed as well, or view() would not return.
                if (QWidget *viewer = QApplication::activeModalWidget(); viewer && viewer != w)
                    QTimer::singleShot(0, viewer, &QWidget::close);
            });
            timer.start(20);
            if (window == QLatin1String("tapeEditor"))
                env.main->tapeCommands().add();
            else
                env.main->tapeCommands().view();
            timer.stop();
        }
        QCOMPARE(seen.topLeft(), place.topLeft());
        if (window != QLatin1String("tapeEditor")) // the editor's size is its own
            QCOMPARE(seen.size(), place.size());
    }

    void storedPlaceOffTheScreen_opensWithin()
    {
        Env env(Tapes);
        {
            // The inner block destroys this store before start() opens another one on the same
            // file, so that the place written here is what the program reads.
            LayoutStore store(env.dir.filePath(QStringLiteral("state/Vondle/layout.ini")));
            // Left there by a run on a larger second screen that is gone now.
            store.setWindowPlace(QStringLiteral("mainWindow"), {QRect(2500, 1400, 700, 500), false});
        }
        env.start(true);
        const QRect screen = env.main->screen()->availableGeometry();
        QVERIFY(screen.contains(env.main->geometry()));
        // The stored 700x500 fits the screen, so only the position may be corrected and the size
        // must survive.
        QCOMPARE(env.main->size(), QSize(700, 500));
    }

    // Changes place, widths and sort in a first run, then restarts and compares each of them. The
    // second half also checks that none of this goes into settings.ini, which is kept apart from
    // the layout file.
    void layout_keptAcrossARestart()
    {
        Env env(Tapes);
        env.start(true);
        env.main->setGeometry(QRect(60, 70, 640, 420)); // within the test screen's 800x600
        env.list()->setColumnWidth(0, 123);
        env.list()->setColumnWidth(4, 77);
        // The search window keeps its own place (and sorts the list on Index# when it closes).
        QTimer::singleShot(0, env.main.get(), [&] {
            QWidget *w = QApplication::activeModalWidget();
            QVERIFY(w);
            w->setGeometry(QRect(100, 90, 560, 470));
            qobject_cast<SearchDialog *>(w)->cancelButton->click();
        });
        // Comes before the header clicks on purpose: closing the search window sorts on Index#,
        // which would replace the sort set below.
        env.main->tapeCommands().search();
        // The first click on column 5 sorts it ascending and the second turns it to descending.
        // The point lies 10 pixels inside the section, clear of the edge where a drag would change
        // the width.
        QTest::mouseClick(env.list()->header()->viewport(), Qt::LeftButton, {},
                          QPoint(env.list()->header()->sectionViewportPosition(5) + 10, 5));
        QTest::mouseClick(env.list()->header()->viewport(), Qt::LeftButton, {},
                          QPoint(env.list()->header()->sectionViewportPosition(5) + 10, 5));
        QCOMPARE(env.list()->tapeModel()->sortColumn(), 5);
        QCOMPARE(env.list()->tapeModel()->sortOrder(), Qt::DescendingOrder);
        // Read back from the window instead of repeating the rectangle set above, as the
        // comparison should be with where it really stood.
        const QRect mainPlace = env.main->geometry();

        // The start-up's Load All is shown in the sort last used.
        env.start(true);
        QCOMPARE(env.main->geometry(), mainPlace);
        QCOMPARE(env.list()->columnWidth(0), 123);
        QCOMPARE(env.list()->columnWidth(4), 77);
        QCOMPARE(env.list()->tapeModel()->sortColumn(), 5);
        QCOMPARE(env.list()->tapeModel()->sortOrder(), Qt::DescendingOrder);
        QVERIFY(env.list()->header()->isSortIndicatorShown());
        QRect searchPlace;
        QTimer::singleShot(0, env.main.get(), [&] {
            QWidget *w = QApplication::activeModalWidget();
            QVERIFY(w);
            searchPlace = w->geometry();
            qobject_cast<SearchDialog *>(w)->cancelButton->click();
        });
        env.main->tapeCommands().search();
        QCOMPARE(searchPlace.topLeft(), QPoint(100, 90)); // its size is its own
        // The settings file keeps only its own keys.
        QVERIFY(!QFile(env.settings.fileName()).readAll().contains("Width"));
        QFile s(env.settings.fileName());
        QVERIFY(s.open(QIODevice::ReadOnly));
        const QByteArray ini = s.readAll();
        QVERIFY(!ini.contains("Window") && !ini.contains("ColumnWidths"));
    }
};

QTEST_MAIN(TestMainWindowUse)
#include "tst_mainwindowuse.moc"
