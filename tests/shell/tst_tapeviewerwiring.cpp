// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's View: the viewer over the main list, with Edit reaching
// the add/edit window and Print reaching the print job.
#include "cataloguewidgets/tapelist.h"
#include "entry/tapeeditor.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "platformwidgets/printerdevice.h"
#include "shell/mainwindow.h"
#include "shell/tapecommands.h"
#include "shell/workspace.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/tapeviewer.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs the main window over a store of two tapes and checks what the View command opens and where
// the viewer's Edit and Print buttons lead. A test that expects a window first queues a step with
// onNextModal and only then triggers the command. The command blocks while the modal window is
// open, so the queued step runs inside that window's event loop and has to close it again. Results
// travel back through locals that the step captures by reference and the test checks once the
// command has returned.
struct Env {
    QTemporaryDir dir;
    // Settings and folder are built from dir, so dir has to stay declared before them. The window
    // is declared last and is therefore destroyed before the prompter, settings and folder it was
    // given.
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;

    Env()
    {
        QVERIFY(buildTestStore(dir.path(),
                               {testTape(QStringLiteral("101"), QStringLiteral("One")),
                                testTape(QStringLiteral("102"), QStringLiteral("Two"))})
                    .isEmpty());
        main = std::make_unique<MainWindow>(prompter, settings, folder, QStringList());
        main->startUp();
        main->show();
        // clickRow takes its click position from the laid-out rows, so the window has to be on
        // screen before a test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    ~Env()
    {
        // A QVERIFY that fails in the constructor returns before the window is made, which leaves
        // main null here.
        if (main)
            main->close();
    }
    void clickRow(int pos)
    {
        TapeList *l = mainList(*main);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->tapeModel()->index(pos, 0)).center());
    }
};

// Runs step on the modal window of type W that appears next.
template <typename W> void onNextModal(QObject *context, const std::function<void(W &)> &step, bool *ran)
{
    // A zero timer fires when an event loop next runs, which is the modal window's own. The lambda
    // copies step and the ran pointer, so the caller may pass a temporary function, but the flag
    // must outlive the timer.
    QTimer::singleShot(0, context, [=] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        // A failure here leaves only this lambda. The flag then stays false, and the caller's
        // check of it fails as well.
        QVERIFY(w);
        *ran = true;
        step(*w);
    });
}

} // namespace

class TestViewerWiring : public QObject {
    Q_OBJECT
private slots:
    void viewOpensTheCurrentTape();
    void viewWithoutCurrentTapeDoesNothing();
    void editFromTheViewer();
    void printFromTheViewerWithoutPrinterAsksForAFile();
};

void TestViewerWiring::viewOpensTheCurrentTape()
{
    Env env;
    env.clickRow(1);
    bool ran = false;
    QString caption, status;
    onNextModal<TapeViewer>(
        env.main.get(),
        [&](TapeViewer &v) {
            caption = v.windowTitle();
            status = v.statusText();
            QVERIFY(v.editButton->isVisible());
            v.cancelButton->click();
        },
        &ran);
    QTest::mouseClick(mainButton(*env.main, "viewButton"), Qt::LeftButton);
    QVERIFY(ran);
    QCOMPARE(caption, QStringLiteral("View - 102 : Two"));
    // Rows count from 0 and items from 1, so the click on row 1 shows as item 2.
    QCOMPARE(status, QStringLiteral("  Item 2, Key 2"));
}

void TestViewerWiring::viewWithoutCurrentTapeDoesNothing()
{
    Env env;
    // Key 0 means that no tape is current; nothing was clicked after start-up.
    QCOMPARE(env.main->workspace().currentKey(), 0);
    env.main->tapeCommands().view();
    QVERIFY(!QApplication::activeModalWidget());
}

void TestViewerWiring::editFromTheViewer()
{
    Env env;
    env.clickRow(0);
    bool viewerRan = false, editorRan = false;
    // Starts as the other mode, so the final check can hold only if the editor step stored Edit.
    TapeEditorMode mode = TapeEditorMode::Add;
    onNextModal<TapeViewer>(
        env.main.get(),
        [&](TapeViewer &v) {
            // Queued before the Edit click, because that click does not return until the editor is
            // closed. The viewer is cancelled afterwards, which lets view() return.
            onNextModal<TapeEditor>(
                &v,
                [&](TapeEditor &e) {
                    mode = e.mode;
                    e.exitButton->click();
                },
                &editorRan);
            v.editButton->click();
            v.cancelButton->click();
        },
        &viewerRan);
    env.main->tapeCommands().view();
    QVERIFY(viewerRan);
    QVERIFY(editorRan);
    QVERIFY(mode == TapeEditorMode::Edit);
}

void TestViewerWiring::printFromTheViewerWithoutPrinterAsksForAFile()
{
    // The save dialog is expected only when no printer is installed.
    if (printerInstalled())
        QSKIP("a printer is installed");
    Env env;
    env.clickRow(0);
    bool ran = false;
    onNextModal<TapeViewer>(
        env.main.get(),
        [&](TapeViewer &v) {
            v.printButton->click(); // the save dialog is cancelled: nothing printed
            v.cancelButton->click();
        },
        &ran);
    env.main->tapeCommands().view();
    QVERIFY(ran);
    QCOMPARE(env.prompter.count(ShownPrompt::SaveFile), 1);
    QCOMPARE(env.prompter.last().save.filterPattern, QStringLiteral("*.pdf"));
}

QTEST_MAIN(TestViewerWiring)
#include "tst_tapeviewerwiring.moc"
