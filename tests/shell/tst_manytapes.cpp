// SPDX-License-Identifier: GPL-3.0-or-later
// Many tapes at once in the main window: selecting them, deleting, undeleting
// and editing them together, and the history that Undo and Redo walk.
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/bulkeditdialog.h"
#include "entry/limitededits.h"
#include "entry/tapeeditor.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/deletedtapeswindow.h"
#include "shell/mainwindow.h"
#include "shell/tapecommands.h"
#include "shell/workspace.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// One test's running program, with its store, settings and prompter in a temporary folder. The
// constructor goes all the way to an active window, and there is no restart and no layout store
// here. The window is declared last and so destroyed first, while the prompter, settings and
// folder given to it still exist.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;

    // The order matters: store and settings have to be on the disk before startUp() reads them,
    // and the window has to be active before keys can be sent. The list gets the focus at the end
    // because Delete and Ctrl+A mean the tapes only there.
    explicit Env(const QList<TapeRecord> &tapes, const QList<int32_t> &deleted = {})
    {
        QVERIFY(buildTestStore(dir.path(), tapes, deleted).isEmpty());
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        settings.sync();
        main = std::make_unique<MainWindow>(prompter, settings, folder, QStringList());
        QVERIFY(main->startUp());
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        list()->setFocus();
    }
    ~Env() { main->close(); }
    TapeList *list() const { return mainList(*main); }
    QStringList shown() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->textAt(i, 0);
        return out;
    }
    // Clicks the tape's Index# cell, with Shift to extend the selection or Ctrl to add or remove
    // one row. A tape that is not shown fails the test here and nothing is clicked.
    void click(const QString &index, Qt::KeyboardModifiers mods = {})
    {
        int row = -1;
        for (int i = 0; i < list()->count(); ++i)
            if (list()->textAt(i, 0) == index)
                row = i;
        QVERIFY(row >= 0);
        const QRect r = list()->visualRect(list()->tapeModel()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, mods, r.center());
    }
    // The store's deletion mark for record n: 0 for a tape in the catalogue, -1 for a deleted one.
    int16_t deleted(int32_t n) const
    {
        int16_t d = 0, m = 0;
        main->store().retrieveStatus(d, m, n);
        return d;
    }
    // Reads the whole record back from the store, so that a test can compare it with its original:
    // record n was built from Tapes[n - 1].
    TapeRecord record(int32_t n) const
    {
        TapeRecord r;
        retrieveTape(main->store(), r, n);
        return r;
    }
    QString undoText() const { return mainAction(*main, "undoAction")->text(); }
    QString redoText() const { return mainAction(*main, "redoAction")->text(); }
};

// The speed is a code, not a number of inches: bulk editing to "15 ips" stores 3. The reel
// diameter is set to 1 so that a test can see a field left unchecked keep its value.
TapeRecord tape(const QString &index, int16_t speed, const QString &comments = {})
{
    TapeRecord t = testTape(index, QStringLiteral("Label ") + index);
    t.speed = speed;
    t.reelDiameter = 1;
    t.comments = comments;
    return t;
}

// Records 1 to 4 in this order. No speed here is 3, so a bulk edit to "15 ips" is a real change,
// and only R1 has comments, so that text can be added both to filled and to empty ones.
const QList<TapeRecord> Tapes{tape("R1", 0, "FM"), tape("R2", 1), tape("R3", 2), tape("X9", 2)};

// Runs step on the modal window the action opens.
template <class Window> void onModal(const std::function<void(Window *)> &step)
{
    QTimer::singleShot(0, [step] {
        auto *w = qobject_cast<Window *>(QApplication::activeModalWidget());
        QVERIFY(w);
        step(w);
    });
}
} // namespace

class TestManyTapes : public QObject {
    Q_OBJECT
private slots:
    // The selection and the current tape are two things: a selection may hold many rows, while the
    // current tape is the one last focused. Clicking R1 and then R3 with Shift selects records 1,
    // 2 and 3 and makes 3 current; Ctrl on R2 takes 2 out, and Ctrl on X9 brings the selection to
    // 1, 3 and 4.
    void selection_shiftCtrlAndCtrlA_currentStaysTheFocusedRow()
    {
        Env env(Tapes);
        env.click(QStringLiteral("R1"));
        env.click(QStringLiteral("R3"), Qt::ShiftModifier);
        QCOMPARE(env.list()->selectedRecords(), (std::vector<int32_t>{1, 2, 3}));
        QCOMPARE(env.main->workspace().currentKey(), 3); // View and Edit take the focused row
        env.click(QStringLiteral("R2"), Qt::ControlModifier);
        QCOMPARE(env.list()->selectedRecords(), (std::vector<int32_t>{1, 3}));
        env.click(QStringLiteral("X9"), Qt::ControlModifier);
        QCOMPARE(env.list()->selectedCount(), 3);
        QCOMPARE(env.main->workspace().currentKey(), 4);
        // Ctrl+A in the list selects every row; it does not open Add there.
        QTest::keyClick(env.list(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(env.list()->selectedCount(), 4);
        // A plain click selects one row again.
        env.click(QStringLiteral("R2"));
        QCOMPARE(env.list()->selectedRecords(), (std::vector<int32_t>{2}));
        QCOMPARE(env.main->workspace().currentKey(), 2);
        // Extends from R2, the row of the last plain click, to the next one, and the focus moves
        // along to R3.
        QTest::keyClick(env.list(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(env.list()->selectedRecords(), (std::vector<int32_t>{2, 3}));
        QCOMPARE(env.main->workspace().currentKey(), 3);
    }

    // Three tapes deleted together make one step of the history, so a single Ctrl+Z brings them
    // all back and a single redo deletes them again. The menu entry carries the count, and the
    // panels follow: one of four is left, hence 1/4.
    void deleteSelection_undoRedo_namedInTheMenu()
    {
        Env env(Tapes);
        QVERIFY(!mainAction(*env.main, "undoAction")->isEnabled());
        env.click(QStringLiteral("R2"));
        env.click(QStringLiteral("X9"), Qt::ShiftModifier);
        QTest::keyClick(env.list(), Qt::Key_Delete);
        QCOMPARE(env.shown(), (QStringList{"R1"}));
        QCOMPARE(env.deleted(2), int16_t(-1));
        QCOMPARE(env.deleted(4), int16_t(-1));
        QCOMPARE(env.main->tapeCommands().deletedWindow()->tapeList->count(), 3);
        QCOMPARE(mainPanel(*env.main, "count")->text(), QStringLiteral("1/4"));
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("1 tape found"));
        QCOMPARE(env.undoText(), QStringLiteral("Undo Delete of 3 tapes"));
        // The entries are in the Tapes menu, where they can be seen.
        QVERIFY(mainAction(*env.main, "undoAction")->associatedObjects().size() > 0);

        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3", "X9"}));
        QCOMPARE(env.deleted(3), int16_t(0));
        QCOMPARE(env.main->tapeCommands().deletedWindow()->tapeList->count(), 0);
        QCOMPARE(env.redoText(), QStringLiteral("Redo Delete of 3 tapes"));
        // The delete was the one step taken so far, so after undoing it nothing is left to undo.
        QVERIFY(!mainAction(*env.main, "undoAction")->isEnabled());

        QTest::keyClick(env.list(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(env.shown(), (QStringList{"R1"}));
        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Shift+Z is a second key for Redo beside Ctrl+Y, so the list ends with R1 alone
        // again.
        QTest::keyClick(env.list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(env.shown(), (QStringList{"R1"}));
        QCOMPARE(env.deleted(2), int16_t(-1));
        // Through the store: a restart finds what the last step left.
        QCOMPARE(env.main->store().recordCount(NonDeleted), 1);
    }

    void deleteKey_worksAfterLoadAll()
    {
        Env env(Tapes);
        env.click(QStringLiteral("R2"));
        // Load All's progress window comes and goes; the list keeps its keys.
        env.main->tapeCommands().loadAll();
        // Delete is a key of the active window, so the test waits until the progress window has
        // given way to the main one.
        QTRY_COMPARE(QApplication::activeWindow(), env.main.get());
        env.click(QStringLiteral("R3"));
        QTest::keyClick(env.list(), Qt::Key_Delete);
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "X9"}));
        QCOMPARE(env.deleted(3), int16_t(-1));
    }

    // Records 1 to 3 start out deleted. Two of them are undeleted in one go, which leaves one in
    // the window and puts three in the main list, and one undo sends both back.
    void undeleteSeveral_inTheDeletedWindow()
    {
        Env env(Tapes, {1, 2, 3});
        QCOMPARE(env.shown(), (QStringList{"X9"}));
        onModal<DeletedTapesWindow>([](DeletedTapesWindow *w) {
            // The window's filter box cuts the list down as the main window's does.
            w->filterEdit->setText(QStringLiteral("label r"));
            QCOMPARE(w->tapeList->count(), 3);
            w->filterEdit->setText(QStringLiteral("R2"));
            QCOMPARE(w->tapeList->count(), 1);
            QCOMPARE(w->tapeList->textAt(0, 0), QStringLiteral("R2"));
            // Comments count too, one word there and another in the Index#.
            w->filterEdit->setText(QStringLiteral("r1 FM"));
            QCOMPARE(w->tapeList->count(), 1);
            QCOMPARE(w->tapeList->textAt(0, 0), QStringLiteral("R1"));
            w->filterEdit->clear();
            QCOMPARE(w->tapeList->count(), 3);
            w->tapeList->setFocus();
            w->tapeList->selectRow(0);
            // Row 0 was selected before, so this adds row 1 and the button works on two tapes.
            QTest::keyClick(w->tapeList, Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(w->tapeList->selectedCount(), 2);
            w->undeleteButton->click();
            QCOMPARE(w->tapeList->count(), 1);
            w->closeButton->click();
        });
        mainAction(*env.main, "undeleteAction")->trigger();
        QCOMPARE(env.list()->count(), 3);
        QCOMPARE(env.main->store().recordCount(NonDeleted), 3);
        QCOMPARE(env.undoText(), QStringLiteral("Undo Undelete of 2 tapes"));
        env.main->tapeCommands().undo();
        QCOMPARE(env.shown(), (QStringList{"X9"}));
        QCOMPARE(env.main->tapeCommands().deletedWindow()->tapeList->count(), 3);
    }

    // R1 and R2 get a new speed and an added comment in one step. The test follows that step
    // through the store, the list, undo and redo, and checks that an unselected tape and an
    // unchecked field stay as they were.
    void bulkEdit_setsTheCheckedFields_afterAConfirmationNamingTheCount()
    {
        Env env(Tapes);
        env.click(QStringLiteral("R1"));
        env.click(QStringLiteral("R2"), Qt::ControlModifier);
        // The confirmation comes up while the action below is still running, so its answer is laid
        // ready beforehand.
        env.prompter.answer(PromptAnswer::Yes);
        onModal<BulkEditDialog>([](BulkEditDialog *w) {
            QCOMPARE(w->countLabel->text(), QStringLiteral("The fields checked are set for the 2 selected tapes."));
            QVERIFY(!w->okButton->isEnabled()); // nothing chosen yet
            w->speedCheck->setChecked(true);
            w->speedBox->setCurrentIndex(w->speedBox->findText(QStringLiteral("15 ips")));
            // Comment text is added to what is there, on a new line: "FM" becomes "FM", a line
            // break and "box 2". Where the comments were empty, as for R2, no line break is put in
            // front.
            w->commentEdit->setText(QStringLiteral("box 2"));
            w->okButton->click();
        });
        mainAction(*env.main, "bulkEditAction")->trigger();
        QCOMPARE(env.prompter.messages().size(), 1);
        QCOMPARE(env.prompter.messages().first().text, QStringLiteral("Change the checked fields of 2 tapes?"));
        QCOMPARE(env.record(1).speed, int16_t(3));
        QCOMPARE(env.record(2).speed, int16_t(3));
        QCOMPARE(env.record(1).comments, QStringLiteral("FM\r\nbox 2"));
        QCOMPARE(env.record(2).comments, QStringLiteral("box 2"));
        QCOMPARE(env.record(1).reelDiameter, int16_t(1)); // unchecked fields stay
        QCOMPARE(env.record(3).speed, int16_t(2));        // not selected
        QCOMPARE(env.list()->textAt(0, 3), QStringLiteral("15 ips"));

        QCOMPARE(env.undoText(), QStringLiteral("Undo Bulk Edit of 2 tapes"));
        env.main->tapeCommands().undo();
        // Whole records are compared, so undo must restore each field and not just the two that
        // were edited.
        QCOMPARE(env.record(1), Tapes[0]);
        QCOMPARE(env.record(2), Tapes[1]);
        env.main->tapeCommands().redo();
        QCOMPARE(env.record(1).comments, QStringLiteral("FM\r\nbox 2"));
        QCOMPARE(env.record(2).speed, int16_t(3));
    }

    // Answering No after OK must leave the four records as they were and add no step to the
    // history, so Undo stays disabled.
    void bulkEdit_refusedConfirmation_changesNothing()
    {
        Env env(Tapes);
        QTest::keyClick(env.list(), Qt::Key_A, Qt::ControlModifier);
        env.prompter.answer(PromptAnswer::No);
        onModal<BulkEditDialog>([](BulkEditDialog *w) {
            w->blankCheck->setChecked(true);
            w->okButton->click();
        });
        env.main->tapeCommands().bulkEdit();
        QCOMPARE(env.prompter.last().text, QStringLiteral("Change the checked fields of 4 tapes?"));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(env.record(n), Tapes[n - 1]);
        QVERIFY(!mainAction(*env.main, "undoAction")->isEnabled());
    }

    // Undo and redo over two steps of different kinds. Two tapes added, then R3 edited; undo takes
    // back the edit first and then both added tapes, and two redos bring the steps back in their
    // first order.
    void addAndEdit_severalLevels()
    {
        Env env(Tapes);
        onModal<TapeEditor>([](TapeEditor *w) {
            w->indexEdit->setText(QStringLiteral("N1"));
            // The editor stays open after each Add, and the tapes added until it is closed count
            // as one step: "Undo Add of 2 tapes".
            w->addButton->click();
            w->indexEdit->setText(QStringLiteral("N2"));
            w->addButton->click();
            w->exitButton->click();
        });
        env.main->tapeCommands().add();
        QCOMPARE(env.list()->count(), 6);
        QCOMPARE(env.undoText(), QStringLiteral("Undo Add of 2 tapes"));

        env.click(QStringLiteral("R3"));
        onModal<TapeEditor>([](TapeEditor *w) {
            w->labelEdit->setText(QStringLiteral("Changed"));
            w->saveButton->click();
            w->exitButton->click();
        });
        env.main->tapeCommands().edit();
        QCOMPARE(env.record(3).label, QStringLiteral("Changed"));
        QCOMPARE(env.undoText(), QStringLiteral("Undo Edit of R3"));

        env.main->tapeCommands().undo();
        QCOMPARE(env.record(3), Tapes[2]);
        QCOMPARE(env.undoText(), QStringLiteral("Undo Add of 2 tapes"));
        env.main->tapeCommands().undo();
        QCOMPARE(env.shown(), (QStringList{"R1", "R2", "R3", "X9"}));
        QCOMPARE(env.main->store().recordCount(NonDeleted), 4);
        // The first redo adds the two tapes again, giving six rows, and the second repeats the
        // edit of R3.
        env.main->tapeCommands().redo();
        env.main->tapeCommands().redo();
        QCOMPARE(env.list()->count(), 6);
        QCOMPARE(env.record(3).label, QStringLiteral("Changed"));
    }
};

QTEST_MAIN(TestManyTapes)
#include "tst_manytapes.moc"
