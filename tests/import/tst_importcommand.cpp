// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "filesteps.h"
#include "import/importdialog.h"
#include "modaldriver.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/accessibility.h"
#include "shell/deletedtapeswindow.h"
#include "shell/mainwindow.h"
#include "shell/tapecommands.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

// Drives the main window's import commands on a temporary catalogue that starts with one tape,
// then checks the store, the list, the prompts and the actions. Where a dialog is expected, a test
// queues the file answer and a whenModal callback first and triggers importAction after, because
// the trigger returns only once the callback has closed the dialog. The callback copies what it
// sees into locals, which are compared when the dialog is gone. Env declares the window after the
// prompter, the settings and the folders, so the window is destroyed before them.
struct Env {
    QTemporaryDir program;
    QTemporaryDir conf;
    ScriptedPrompter prompter;
    Settings settings{conf.filePath(QStringLiteral("vondle.ini"))};
    std::unique_ptr<MainWindow> w;

    Env()
    {
        // Written before the window is built, so that start-up already finds it.
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        // Kept rather than checked here, since a failing check in a constructor would not end the
        // test; tests compare it with an empty string.
        error = buildTestStore(program.path(), {testTape("OLD-1", "Kept")});
        w = std::make_unique<MainWindow>(prompter, settings, AppFolder(program.path()), QStringList());
        w->startUp();
    }
    // The name is the same on each call, so a second call in one test replaces the first file.
    QString file(const QByteArray &bytes)
    {
        const QString path = conf.filePath(QStringLiteral("list.csv"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }
    QString error;
};

const QByteArray kList = "Index#,Reel Size,Speed,Label,Shelf\r\n"
                         "N-1,\" 7\"\"\",3 3/4 ips,First,A\r\n"
                         "N-2,10\",7 1/2 ips,Second,A\r\n"
                         "N-3,huge,7 1/2 ips,Odd reel,B\r\n"
                         "N-4,---,---,Fourth,B\r\n";

} // namespace

class TestImportCommand : public QObject {
    Q_OBJECT

private slots:
    // Imports four lines into a catalogue of one tape and takes them back from the menu, checking
    // that the store, both lists and the action agree after each step.
    void import_addsGoodLines_undoTakesExactlyThoseAway()
    {
        Env env;
        QCOMPARE(env.error, QString());
        QCOMPARE(mainList(*env.w)->count(), 1);
        env.prompter.answerFile(env.file(kList));
        QString before, after;
        QStringList problems, fields;
        // Starts as the opposite of what is expected, so the check fails if the callback never
        // ran.
        bool header = false;
        whenModal<ImportDialog>([&](ImportDialog *d) {
            header = d->headerCheck->isChecked();
            for (QComboBox *box : d->fieldOptions)
                fields << box->currentText();
            before = d->summaryLabel->text();
            for (int i = 0; i < d->problemList->count(); ++i)
                problems << d->problemList->item(i)->text();
            d->addButton->click();
            after = d->summaryLabel->text();
            // The import is already finished here, so Cancel only closes the dialog and the tapes
            // stay.
            d->cancelButton->click();
        });
        mainAction(*env.w, "importAction")->trigger();
        QVERIFY(header);
        // The first four headings are matched to fields by name; "Shelf" matches none and is
        // ignored.
        QCOMPARE(fields, (QStringList{"Index#", "Reel Size", "Speed", "Label", "ignore"}));
        QCOMPARE(before, QStringLiteral("4 tapes will be added; 0 lines will be skipped. 1 line has problems."));
        QCOMPARE(problems, QStringList{"Line 4, column 2 (\"huge\"): not a value of Reel Size"});
        QCOMPARE(after, QStringLiteral("4 tapes were added."));
        QCOMPARE(env.w->store().recordCount(NonDeleted), 5);
        QCOMPARE(mainList(*env.w)->count(), 5);
        TapeRecord t;
        // New tapes are appended in file order: OLD-1 is record 1, N-1 is 2, N-2 is 3.
        QVERIFY(retrieveTape(env.w->store(), t, 3).ok());
        QCOMPARE(t.indexNumber, QStringLiteral("N-2"));
        // The fields hold codes, not measurements: here 10" is stored as 0 and 7 1/2 ips as 2.
        QCOMPARE(t.reelDiameter, int16_t(0));
        QCOMPARE(t.speed, int16_t(2));
        QVERIFY(mainAction(*env.w, "undoImportAction")->isEnabled());

        mainAction(*env.w, "undoImportAction")->trigger();
        QCOMPARE(env.w->store().recordCount(NonDeleted), 1);
        // Undo marks the added records deleted and leaves them in the file: 1 live, 5 in total,
        // and so 4 in the deleted tapes window.
        QCOMPARE(env.w->store().recordCount(Total), 5);
        QCOMPARE(mainList(*env.w)->count(), 1);
        QCOMPARE(mainList(*env.w)->textAt(0, 5), QStringLiteral("Kept"));
        QCOMPARE(env.w->tapeCommands().deletedWindow()->tapeList->count(), 4);
        QVERIFY(!mainAction(*env.w, "undoImportAction")->isEnabled());
    }

    // Follows one import that changes OLD-1 in place (record 1) and adds NEW-1 (record 2) through
    // undo, redo, the separate undo entry and redo again.
    void updateImport_ctrlZPutsBackTheOldValues()
    {
        Env env;
        env.prompter.answerFile(env.file("Index#,Label\r\nOLD-1,Changed\r\nNEW-1,Added\r\n"));
        QString summary;
        whenModal<ImportDialog>([&](ImportDialog *d) {
            d->duplicateOptions->setCurrentIndex(1); // update the tape already there
            // Read after the duplicate choice is set, because the counts depend on it: one line
            // adds and one updates.
            summary = d->summaryLabel->text();
            d->addButton->click();
            d->cancelButton->click();
        });
        mainAction(*env.w, "importAction")->trigger();
        QVERIFY2(summary.startsWith(QStringLiteral("1 tape will be added; 1 tape will be updated; 0 lines will be "
                                                   "skipped.")),
                 qPrintable(summary));
        // An update makes no new record, so two lines bring the count from 1 to 2, not 3.
        QCOMPARE(env.w->store().recordCount(NonDeleted), 2);
        QCOMPARE(mainList(*env.w)->count(), 2);
        QStringList labels;
        for (int i = 0; i < mainList(*env.w)->count(); ++i)
            labels << mainList(*env.w)->textAt(i, 5);
        // Sorted because the order of the rows is not what is tested.
        labels.sort();
        QCOMPARE(labels, (QStringList{"Added", "Changed"}));

        // The window's one Ctrl+Z takes the import back whole.
        mainAction(*env.w, "undoAction")->trigger();
        QCOMPARE(env.w->store().recordCount(NonDeleted), 1);
        TapeRecord t;
        QVERIFY(retrieveTape(env.w->store(), t, 1).ok());
        QCOMPARE(t.label, QStringLiteral("Kept"));
        QCOMPARE(t.reelDiameter, int16_t(1)); // never imported, never changed
        QCOMPARE(mainList(*env.w)->count(), 1);
        QCOMPARE(mainList(*env.w)->textAt(0, 5), QStringLiteral("Kept"));
        QVERIFY(!mainAction(*env.w, "undoImportAction")->isEnabled());

        // Redo puts the same tapes in again under the same record numbers.
        QCOMPARE(mainAction(*env.w, "redoAction")->text(), QStringLiteral("Redo Import"));
        mainAction(*env.w, "redoAction")->trigger();
        QCOMPARE(env.w->store().recordCount(NonDeleted), 2);
        // The total stays at 2: redo revives record 2 instead of appending a third.
        QCOMPARE(env.w->store().recordCount(Total), 2);
        QVERIFY(retrieveTape(env.w->store(), t, 1).ok());
        QCOMPARE(t.label, QStringLiteral("Changed"));
        QVERIFY(retrieveTape(env.w->store(), t, 2).ok());
        QCOMPARE(t.indexNumber, QStringLiteral("NEW-1"));
        QCOMPARE(t.label, QStringLiteral("Added"));
        labels.clear();
        for (int i = 0; i < mainList(*env.w)->count(); ++i)
            labels << mainList(*env.w)->textAt(i, 5);
        labels.sort();
        QCOMPARE(labels, (QStringList{"Added", "Changed"}));
        // The added tape lay here while the import was undone and must leave again with the redo.
        QCOMPARE(env.w->tapeCommands().deletedWindow()->tapeList->count(), 0);
        QVERIFY(mainAction(*env.w, "undoImportAction")->isEnabled());

        // Taken back from its own menu entry, the history's step still puts it in again.
        mainAction(*env.w, "undoImportAction")->trigger();
        QCOMPARE(env.w->store().recordCount(NonDeleted), 1);
        // The import is already out, so this step must leave the count at 1; the redo after it
        // must still bring the import back.
        mainAction(*env.w, "undoAction")->trigger();
        QCOMPARE(env.w->store().recordCount(NonDeleted), 1);
        mainAction(*env.w, "redoAction")->trigger();
        QCOMPARE(env.w->store().recordCount(NonDeleted), 2);
        QCOMPARE(mainList(*env.w)->count(), 2);
    }

    // Walks the preview by keyboard alone, noting which widget has the focus after each step, and
    // reads the names a screen reader would be given.
    void preview_isOneStopAndOpensTheColumnsField()
    {
        Env env;
        env.prompter.answerFile(env.file(kList));
        QStringList focus;
        bool popupShown = false;
        QString chosen, cellName, cellField;
        QStringList boxNames;
        installAccessibility(); // as the program does at start-up
        whenModal<ImportDialog>([&](ImportDialog *d) {
            auto focusName
                = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
            d->activateWindow();
            if (!QTest::qWaitForWindowActive(d))
                return;
            // A fixed starting point, from which a single Tab must reach the preview.
            d->headerCheck->setFocus();
            // Sends a key to whatever has the focus and records where the focus is afterwards, so
            // each press adds one entry to the list compared at the end.
            auto press = [&](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
                focus << focusName();
            };
            press(Qt::Key_Tab);
            // Inside, the arrows walk the columns' field boxes; Space opens one.
            press(Qt::Key_Right);
            press(Qt::Key_Right);
            press(Qt::Key_Right);
            // Sent without press, as are the two keys for the popup, so none of them adds an
            // entry; the focus is noted once the popup has closed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            popupShown = d->fieldOptions[3]->view()->isVisible();
            // Three Rights led from the first column to index 3, "Label"; Down picks the field
            // after it, "Comments", and Return accepts it.
            QTest::keyClick(d->fieldOptions[3]->view(), Qt::Key_Down);
            QTest::keyClick(d->fieldOptions[3]->view(), Qt::Key_Return);
            chosen = d->fieldOptions[3]->currentText();
            QAccessibleInterface *table = QAccessible::queryAccessibleInterface(d->previewTable);
            // Row 0 holds the field boxes. Index 3 is spoken as column 4, since the names count
            // from 1.
            QAccessibleInterface *cell = table->tableInterface()->cellAt(0, 3);
            cellName = cell->text(QAccessible::Name);
            boxNames << QAccessible::queryAccessibleInterface(d->encodingOptions)->text(QAccessible::Name)
                     << QAccessible::queryAccessibleInterface(d->delimiterOptions)->text(QAccessible::Name);
            cellField = cell->text(QAccessible::Description);
            focus << focusName();
            press(Qt::Key_Tab);
            press(Qt::Key_Tab, Qt::ShiftModifier);
            d->cancelButton->click();
        });
        mainAction(*env.w, "importAction")->trigger();
        // One Tab in, arrows inside, one Tab out to the next control, Shift+Tab back.
        QCOMPARE(focus,
                 (QStringList{"previewTable", "previewTable", "previewTable", "previewTable", "previewTable",
                              "problemList", "previewTable"}));
        QVERIFY(popupShown);
        QCOMPARE(chosen, QStringLiteral("Comments"));
        QCOMPARE(cellName, QStringLiteral("Field of column 4, \"Label\""));
        QCOMPARE(cellField, QStringLiteral("Comments"));
        // The choices above the preview are named by their captions, not their values.
        QCOMPARE(boxNames, (QStringList{"Encoding", "Delimiter"}));
    }

    // The counters' sync fails from the batch's commit on: the import (or
    // taking it back) is kept. Or the data's sync fails before the commit and
    // the import stops, and so does undoing what it wrote: the next open
    // takes it back. Either way the window lets go of the closed catalogue
    // and the next open holds what it said.
    void closedForTheNextOpen_saidSo_finishedByTheNextOpen_data()
    {
        // A row names the file step that fails, whether it fails during the import or its undo,
        // the texts expected, and the live and total counts the next open must find.
        QTest::addColumn<bool>("takeBack");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("boxEnd");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<int>("liveAfter");
        QTest::addColumn<int>("totalAfter");
        const QString kept
            = QStringLiteral("\r\n\r\nThe change is kept: it is finished when the catalogue is next opened.");
        const QString keptClosing = QStringLiteral("The catalogue was closed, so that nothing is written over the "
                                                   "change before it is finished. Close Vondle and start it again.");
        // Starting from one tape, a kept import gives 5 live of 5. A kept undo gives 1 of 5, as
        // the four stay as deleted records. A stopped import gives 1 of 1, as its records are
        // taken out altogether.
        QTest::newRow("import")
            << false << QStringLiteral("sync ReelData.INF")
            << QStringLiteral(
                   "The import is kept and is finished when the catalogue is next opened: 4 tapes were added.")
            << kept << keptClosing << 5 << 5;
        QTest::newRow("undo of the import") << true << QStringLiteral("sync ReelData.INF")
                                            << QStringLiteral("4 tapes were added.") << kept << keptClosing << 1 << 5;
        QTest::newRow("stopped import not undone")
            << false << QStringLiteral("sync ReelData.DAT")
            << QStringLiteral("The import was stopped: 0 tapes were added.")
            << QStringLiteral("\r\n\r\nThe change was not made: it is taken back when the catalogue is next opened.")
            << QStringLiteral("The catalogue was closed, so that nothing is written before the stopped change is "
                              "taken back. Close Vondle and start it again.")
            << 1 << 1;
    }
    void closedForTheNextOpen_saidSo_finishedByTheNextOpen()
    {
        QFETCH(bool, takeBack);
        QFETCH(QString, failing);
        QFETCH(QString, summary);
        QFETCH(QString, boxEnd);
        QFETCH(QString, closing);
        QFETCH(int, liveAfter);
        QFETCH(int, totalAfter);
        Env env;
        QCOMPARE(env.error, QString());
        env.prompter.answerFile(env.file(kList));
        // Held by pointer so that the failing steps can be removed before the catalogue is opened
        // again.
        auto disk = std::make_unique<FileSteps>();
        // For the undo row the import itself has to succeed, so the failure is set only after the
        // dialog has closed.
        if (!takeBack)
            disk->fail(failing, EIO);
        QString said;
        bool undoOffered = true;
        whenModal<ImportDialog>([&](ImportDialog *d) {
            d->addButton->click();
            said = d->summaryLabel->text();
            undoOffered = d->undoButton->isVisible();
            d->cancelButton->click();
        });
        mainAction(*env.w, "importAction")->trigger();
        QCOMPARE(said, summary);
        if (takeBack) {
            disk->fail(failing, EIO);
            mainAction(*env.w, "undoImportAction")->trigger();
            QCoreApplication::processEvents(); // the window closes the catalogue once the undo is through
        } else {
            QVERIFY(!undoOffered);
        }
        // From here on file operations work again, as they would at the next start.
        disk.reset();
        const QList<ShownPrompt> shown = env.prompter.messages();
        // The last two messages are the error box and, after it, the notice that the catalogue was
        // closed; earlier ones are not looked at.
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown[shown.size() - 2].title, QStringLiteral("Database Error"));
        QVERIFY2(shown[shown.size() - 2].text.endsWith(boxEnd), qPrintable(shown[shown.size() - 2].text));
        QCOMPARE(shown[shown.size() - 2].buttons, PromptButtons::Ok);
        QCOMPARE(shown.last().text, closing);
        // Nothing shown or offered that the closed catalogue does not hold.
        QVERIFY(!env.w->store().opened());
        QCOMPARE(mainList(*env.w)->count(), 0);
        for (const char *name : {"importAction", "undoImportAction", "restoreAction", "backUpAction"})
            QVERIFY2(!mainAction(*env.w, name)->isEnabled(), name);
        // The window and its store go first, so the store below opens the folder alone, as a new
        // start would.
        env.w.reset();

        RecordStore store;
        QVERIFY(
            store.initialize(TapeRecordLength, env.program.filePath(QStringLiteral("data")), QStringLiteral("ReelData"))
                .ok());
        // Opening is what finishes the kept change or takes back the stopped one; the counts after
        // it show which happened.
        QVERIFY(store.open().ok());
        QCOMPARE(store.recordCount(NonDeleted), liveAfter);
        QCOMPARE(store.recordCount(Total), totalAfter);
    }

    // Stops an import of 200 tapes after it has begun and checks that none of them stays, neither
    // live in the store nor in the list.
    void cancel_addsNothing()
    {
        Env env;
        QByteArray lines;
        for (int i = 0; i < 200; ++i)
            lines += "T-" + QByteArray::number(i) + ",10\"\n"; // no header: columns in the export's order
        env.prompter.answerFile(env.file(lines));
        QString stopped;
        bool undoShown = false, header = true;
        int32_t liveAfterCancel = 0;
        whenModal<ImportDialog>([&](ImportDialog *d) {
            header = d->headerCheck->isChecked();
            // Cancel is pressed while the first tape goes in.
            QTimer::singleShot(0, d->cancelButton, &QPushButton::click);
            // The import runs inside this click. The timer set before it fires when the import
            // first lets events through, and the summary is read once the import has ended.
            d->addButton->click();
            stopped = d->summaryLabel->text();
            undoShown = d->undoButton->isVisible();
            liveAfterCancel = env.w->store().recordCount(NonDeleted);
            // The first press of Cancel stopped the import and left the dialog open; this one
            // closes it.
            d->cancelButton->click();
        });
        mainAction(*env.w, "importAction")->trigger();
        QVERIFY(!header);
        QCOMPARE(stopped, QStringLiteral("The import was stopped: 0 tapes were added."));
        QVERIFY(!undoShown);
        QCOMPARE(liveAfterCancel, 1);
        QCOMPARE(env.w->store().recordCount(NonDeleted), 1);
        QCOMPARE(mainList(*env.w)->count(), 1);
        QVERIFY(!mainAction(*env.w, "undoImportAction")->isEnabled());
    }

    void fileNotTaken_saysWhyAndAddsNothing_data()
    {
        QTest::addColumn<qint64>("size"); // -1: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << qint64(-1) << "cannot be read: ";
        // 512 << 20 is 536,870,912 bytes, so this file is a single byte over the limit.
        QTest::newRow("too large") << (qint64(512) << 20) + 1 << "The file is larger than 512 MB.";
    }
    // No dialog callback is set, because the file must be refused with one message before an
    // import dialog opens.
    void fileNotTaken_saysWhyAndAddsNothing()
    {
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        Env env;
        const QString path = env.conf.filePath(QStringLiteral("list.csv"));
        // With -1 the path is handed over without a file behind it.
        if (size >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(size)); // sparse: nothing to write
        }
        env.prompter.answerFile(path);
        mainAction(*env.w, "importAction")->trigger();
        QCOMPARE(env.prompter.count(ShownPrompt::Message), 1);
        // Only part of the text is compared, since the missing file's message goes on with a
        // reason after the colon.
        QVERIFY2(env.prompter.last().text.contains(reason), qPrintable(env.prompter.last().text));
        // The total also counts deleted records, so 1 shows that nothing was added and then
        // removed.
        QCOMPARE(env.w->store().recordCount(Total), 1);
    }
};

// The tests use widgets, so they need a full QApplication.
QTEST_MAIN(TestImportCommand)
#include "tst_importcommand.moc"
