// The main window's View: the viewer over the main list, with Edit reaching
// the add/edit window and Print reaching the print job.
#include "catalogue/tapelist.h"
#include "entry/add.h"
#include "platform/appfolder.h"
#include "platform/printerdevice.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "shell/mainform.h"
#include "testutil.h"
#include "viewing/viewer.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The tests click through the main window of a two-tape store and check what its viewer shows and
// starts. Env builds the store on disk first and the window over it afterwards; the window is
// declared last, so it is destroyed before the prompter, settings and folder handed to it. A modal
// window blocks the call that opens it, so onNextModal() has to be armed before the click: its
// zero timer fires in the event loop of the modal window, where the step runs and has to close
// that window again.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<Mainform> main;

    Env()
    {
        QVERIFY(BuildTestStore(dir.path(), {TestTape(QStringLiteral("101"), QStringLiteral("One")),
                                            TestTape(QStringLiteral("102"), QStringLiteral("Two"))})
                    .isEmpty());
        main = std::make_unique<Mainform>(prompter, settings, folder, QStringList());
        main->StartUp();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    ~Env()
    {
        if (main)
            main->close();
    }
    void clickRow(int pos)
    {
        TapeList *l = main->ListView;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->tapeModel()->index(pos, 0)).center());
    }
};

// Runs step on the modal window of type W that appears next.
template <typename W>
void onNextModal(QObject *context, const std::function<void(W &)> &step, bool *ran)
{
    // The step and the flag's address are copied into the timer's lambda, because this function
    // returns before the timer fires.
    QTimer::singleShot(0, context, [=] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        // A window of another type fails here and leaves ran false, which the caller's own check
        // then reports.
        QVERIFY(w);
        *ran = true;
        step(*w);
    });
}

} // namespace

class tst_ViewerWiring : public QObject {
    Q_OBJECT
private slots:
    void viewOpensTheCurrentTape();
    void viewWithoutCurrentTapeDoesNothing();
    void editFromTheViewer();
    void printFromTheViewerWithoutPrinterAsksForAFile();
};

void tst_ViewerWiring::viewOpensTheCurrentTape()
{
    Env env;
    env.clickRow(1);
    bool ran = false;
    QString caption, status;
    onNextModal<Viewer>(env.main.get(), [&](Viewer &v) {
        caption = v.windowTitle();
        status = v.statusText();
        QVERIFY(v.cmdEDIT->isVisible());
        v.cmdCANCEL->click();
    }, &ran);
    QTest::mouseClick(env.main->cmdVIEW, Qt::LeftButton);
    QVERIFY(ran);
    // Row 1 is the second tape, number 102, so item and key both read 2.
    QCOMPARE(caption, QStringLiteral("View - 102 : Two"));
    QCOMPARE(status, QStringLiteral("  Item 2, Key 2"));
}

void tst_ViewerWiring::viewWithoutCurrentTapeDoesNothing()
{
    Env env;
    // 0 stands for no current tape: no row has been clicked yet.
    QCOMPARE(env.main->SelectedKey, 0);
    env.main->onView();
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_ViewerWiring::editFromTheViewer()
{
    Env env;
    env.clickRow(0);
    bool viewerRan = false, editorRan = false;
    QString mode;
    onNextModal<Viewer>(env.main.get(), [&](Viewer &v) {
        // Armed before the Edit click, which does not return until the editor is closed. The
        // viewer is still open then and needs its own Cancel.
        onNextModal<ADD>(&v, [&](ADD &e) {
            mode = e.Mode;
            e.cmdEXIT->click();
        }, &editorRan);
        v.cmdEDIT->click();
        v.cmdCANCEL->click();
    }, &viewerRan);
    env.main->onView();
    QVERIFY(viewerRan);
    QVERIFY(editorRan);
    QCOMPARE(mode, QStringLiteral("EDIT"));
}

void tst_ViewerWiring::printFromTheViewerWithoutPrinterAsksForAFile()
{
    if (PrinterInstalled())
        QSKIP("a printer is installed");
    Env env;
    env.clickRow(0);
    bool ran = false;
    onNextModal<Viewer>(env.main.get(), [&](Viewer &v) {
        v.cmdPRINT->click(); // the save dialog is cancelled: nothing printed
        v.cmdCANCEL->click();
    }, &ran);
    env.main->onView();
    QVERIFY(ran);
    QCOMPARE(env.prompter.count(ShownPrompt::SaveFile), 1);
    QCOMPARE(env.prompter.last().save.filterPattern, QStringLiteral("*.pdf"));
}

QTEST_MAIN(tst_ViewerWiring)
#include "tst_viewerwiring.moc"
