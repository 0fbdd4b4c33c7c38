// SPDX-License-Identifier: GPL-3.0-or-later
// Saved searches in the windows: saved from the search window, run from the
// Tapes menu as the window would run them, loaded back, renamed and deleted.
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/savedsearchesdialog.h"
#include "entry/searchdialog.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "searches/savedsearches.h"
#include "shell/mainwindow.h"
#include "shell/tapecommands.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Six tapes of which only J1 and J4 meet the criteria of typeJazzCriteria(). J2 has speed 1, J3 is
// 2400 long, and C1 and X1 lack the word jazz, so each criterion has a tape that it alone or with
// another keeps out. "Jazz" and "JAZZ" in the labels check that letter case is ignored.
QList<TapeRecord> tapes()
{
    QList<TapeRecord> t;
    auto add = [&t](const char *index, const char *label, int16_t speed, const char *length) {
        TapeRecord r = testTape(QString::fromLatin1(index), QString::fromLatin1(label));
        r.speed = speed;
        r.length = QString::fromLatin1(length);
        t << r;
    };
    add("J1", "Jazz at the Blue Note", 2, "1200");
    add("J2", "Swing Jazz", 1, "1800");
    add("C1", "Chopin nocturnes", 2, "1200");
    add("J3", "jazz brunch", 2, "2400");
    add("X1", "Ellington swing", 2, "1300");
    add("J4", "Late JAZZ", 2, "1300");
    return t;
}

// Members are initialised in the order declared: settings and folder take their paths from dir, so
// dir comes first. main comes last and is therefore destroyed before the prompter, settings and
// folder it was built with.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;

    Env()
    {
        // An empty string from buildTestStore() means success. The store and the setting are
        // written before the window is created, so that startUp() finds both.
        QVERIFY(buildTestStore(dir.path(), tapes()).isEmpty());
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        settings.sync();
        main = std::make_unique<MainWindow>(prompter, settings, folder, QStringList());
        QVERIFY(main->startUp());
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    ~Env() { main->close(); }
    TapeList *list() const { return mainList(*main); }
    // Column 0 holds the tape's index. Rows come in the order the list shows them, so tests that
    // care only about which tapes were found sort the result first.
    QStringList shown() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->textAt(i, 0);
        return out;
    }
    SearchDialog *search() const { return main->tapeCommands().searchDialog(); }
    // Opens the Tapes > Saved Searches menu's items as the menu would show them.
    QMenu *savedMenu() const
    {
        QMenu *m = mainMenu(*main, "savedSearchesMenu");
        // The signal is emitted by hand because the menu is never popped up here; its handlers
        // bring the items up to date, and the findChild() lookups depend on that.
        emit m->aboutToShow();
        return m;
    }
    // i counts from 0 in the order of the saved file, matching the number at the end of the
    // action's object name.
    void runSaved(int i)
    {
        QAction *a = savedMenu()->findChild<QAction *>(QStringLiteral("savedSearchAction_%1").arg(i));
        QVERIFY(a);
        a->trigger();
        // Keeps the event loop turning until no modal window is left, then once more for events
        // still queued, so callers see the finished list.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(0);
    }
    QString file() const { return folder.savedSearchesPath(); }
};

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The QFile closes when the function returns, so the bytes are in the file before the caller
    // opens a menu or starts a window.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Types "jazz" into the label keywords, ticks 7 1/2 ips and an approximate length of 1250 feet.
void typeJazzCriteria(SearchDialog &d)
{
    // click() toggles, so the form must be cleared first: a criterion left ticked by earlier use
    // would be switched off instead of on.
    d.resetForm();
    d.labelCriterion->click();
    QTest::keyClicks(d.labelKeywordsEdit, QStringLiteral("jazz"));
    d.speedCriterion->click();
    // Position 2 corresponds to speed value 2 in tapes().
    d.speedChecks[2]->click();
    d.lengthCriterion->click();
    d.lengthModeOptions[0]->click();
    // 1250 lies 50 from both 1200 and 1300, so J1 and J4 pass on either side of it while J3 at
    // 2400 does not.
    d.lengthSearchCombo->setEditText(QStringLiteral("1250"));
}

} // namespace

// Eight lines, with Blanks at position 0 and Early at position 1. The tests rely on both the
// positions and the line count.
const QByteArray kTwoSearches = "Vondle saved searches 1\n"
                                "[search]\nname=Blanks\nticked=blank\n"
                                "[search]\nname=Early\nticked=index\nindex=J[1-2]\n";

class TestSavedSearchCommands : public QObject {
    Q_OBJECT
private slots:
    void savedSearch_runsTheRowsOfTheCriteriaTypedByHand()
    {
        Env env;
        SearchDialog &d = *env.search();
        typeJazzCriteria(d);
        const SearchForm typed = d.form();
        // Answers are queued before the click, because the prompt is answered while the click is
        // being handled. The blanks around the name must be gone in the file.
        env.prompter.answerInput(QStringLiteral("  Jazz at 7 1/2 "));
        d.saveSearchButton->click();
        QCOMPARE(env.prompter.last().kind, ShownPrompt::Input);
        // The criteria are written as label, length, speed, although they were clicked as label,
        // speed, length.
        QVERIFY(readFile(env.file()).contains("\nname=Jazz at 7 1/2\nticked=label length speed\n"));

        // By hand: the window's own Search button.
        QTimer::singleShot(0, &d, [&d] { d.searchButton->click(); });
        // The click on Search is queued beforehand, since search() runs the window modally and the
        // timer has to fire inside it.
        env.main->tapeCommands().search();
        QStringList byHand = env.shown();
        byHand.sort();
        QCOMPARE(byHand, (QStringList{"J1", "J4"}));

        // Another day: the whole list, a fresh window, the file read again.
        env.main->tapeCommands().loadAll();
        QCOMPARE(env.list()->count(), 6);
        env.main->tapeCommands().reloadSavedSearches();
        // A separate list object reads the file, so the check does not lean on what the window
        // holds in memory.
        SavedSearchList onDisk(env.file());
        onDisk.load();
        QCOMPARE(onDisk.searches().size(), 1);
        QCOMPARE(onDisk.searches()[0].name, QStringLiteral("Jazz at 7 1/2"));
        QCOMPARE(onDisk.searches()[0].form, typed);

        env.runSaved(0);
        QStringList run = env.shown();
        run.sort();
        QCOMPARE(run, byHand);
        QCOMPARE(mainPanel(*env.main, "search")->text(), QStringLiteral("2 tapes found"));
        // The window now holds what ran, for another try.
        QCOMPARE(env.search()->form(), typed);

        // And Load Search puts it back after a reset.
        env.search()->resetForm();
        emit env.search()->loadSearchMenu->aboutToShow();
        // The main window's menu uses the same object names; searching under loadSearchMenu picks
        // the right action.
        QAction *load = env.search()->loadSearchMenu->findChild<QAction *>(QStringLiteral("savedSearchAction_0"));
        QVERIFY(load);
        load->trigger();
        QCOMPARE(env.search()->form(), typed);
    }

    void savedSearch_withNoMatch_saysSo()
    {
        Env env;
        // No index in tapes() starts with Z, so the six rows loaded at start must give way to an
        // empty list.
        writeFile(env.file(), "Vondle saved searches 1\n[search]\nname=None\nticked=index\nindex=Z*\n");
        env.runSaved(0);
        QCOMPARE(env.list()->count(), 0);
        QCOMPARE(env.prompter.last().text, QStringLiteral("No tapes match the saved search \"None\"."));
    }

    void sameName_asksBeforeReplacing()
    {
        Env env;
        writeFile(env.file(), kTwoSearches);
        SearchDialog &d = *env.search();
        typeJazzCriteria(d);
        // Differs from the stored "Early" only in case, which already counts as the same name. The
        // question quotes the stored spelling.
        env.prompter.answerInput(QStringLiteral("EARLY"));
        env.prompter.answer(PromptAnswer::No);
        d.saveSearchButton->click();
        QCOMPARE(env.prompter.last().text, QStringLiteral("A search named \"Early\" is already saved. Replace it?"));
        QCOMPARE(readFile(env.file()), kTwoSearches);
        env.prompter.answerInput(QStringLiteral("EARLY"));
        env.prompter.answer(PromptAnswer::Yes);
        d.saveSearchButton->click();
        SavedSearchList onDisk(env.file());
        onDisk.load();
        QCOMPARE(onDisk.searches().size(), 2);
        // Replacing keeps the position and the count but takes the newly typed spelling.
        QCOMPARE(onDisk.searches()[1].name, QStringLiteral("EARLY"));
        QCOMPARE(onDisk.searches()[1].form, d.form());
    }

    void manage_renamesAndDeletes()
    {
        Env env;
        writeFile(env.file(), kTwoSearches);
        QMenu *menu = env.savedMenu();
        QAction *manage = menu->findChild<QAction *>(QStringLiteral("manageSavedSearchesAction"));
        QVERIFY(manage && manage->isEnabled());
        bool seen = false;
        manage->trigger(); // opens the window once the menu has closed
        // Queued after trigger(), so the window's own delayed opening runs first and this code
        // runs inside its modal loop.
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<SavedSearchesDialog *>(QApplication::activeModalWidget());
            QVERIFY(w);
            // Proves that the steps below were reached; a QVERIFY failing in the lambda only
            // leaves the lambda.
            seen = true;
            QCOMPARE(w->searchList->count(), 2);
            // A name that is taken is refused, and the list stays.
            w->searchList->setCurrentRow(1);
            // Taken by "Blanks", again regardless of case.
            env.prompter.answerInput(QStringLiteral("blanks"));
            w->renameButton->click();
            QVERIFY(env.prompter.last().text.startsWith(QStringLiteral("The search could not be renamed")));
            env.prompter.answerInput(QStringLiteral("Early tapes"));
            w->renameButton->click();
            QCOMPARE(w->searchList->item(1)->text(), QStringLiteral("Early tapes"));
            w->searchList->setCurrentRow(0);
            env.prompter.answer(PromptAnswer::No);
            w->deleteButton->click();
            QCOMPARE(w->searchList->count(), 2);
            env.prompter.answer(PromptAnswer::Yes);
            w->deleteButton->click();
            QCOMPARE(env.prompter.last().text, QStringLiteral("Delete the saved search \"Blanks\"?"));
            QCOMPARE(w->searchList->count(), 1);
            w->closeButton->click();
        });
        // Waiting here runs the event loop that opens the window, and keeps the locals captured by
        // reference alive meanwhile.
        QTRY_VERIFY(seen);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        SavedSearchList onDisk(env.file());
        onDisk.load();
        QCOMPARE(onDisk.searches().size(), 1);
        QCOMPARE(onDisk.searches()[0].name, QStringLiteral("Early tapes"));
        // Renaming must leave the criteria alone. With Blanks deleted, the renamed search moves
        // from position 1 to 0, in the file and in the menu.
        QCOMPARE(onDisk.searches()[0].form.indexPattern, QStringLiteral("J[1-2]"));
        QCOMPARE(env.savedMenu()->findChild<QAction *>(QStringLiteral("savedSearchAction_0"))->text(),
                 QStringLiteral("Early tapes"));
    }

    void damagedFile_isToldOnce_andKept()
    {
        Env env;
        const QByteArray damaged = kTwoSearches + "[search]\nname=Broken\nreel=x\n";
        writeFile(env.file(), damaged);
        env.savedMenu();
        QCOMPARE(env.prompter.count(ShownPrompt::Message), 1);
        QCOMPARE(env.prompter.last().icon, PromptIcon::Warning);
        QVERIFY2(env.prompter.last().text.contains(QStringLiteral("damaged at line 11")),
                 qPrintable(env.prompter.last().text));
        // Opening the menu a second time must not repeat the warning, and the whole searches ahead
        // of the damage are still offered.
        QMenu *menu = env.savedMenu();
        QCOMPARE(env.prompter.count(ShownPrompt::Message), 1);
        QCOMPARE(menu->findChild<QAction *>(QStringLiteral("savedSearchAction_1"))->text(), QStringLiteral("Early"));
        QCOMPARE(readFile(env.file()), damaged);
    }

    void unusableCatalogue_savesNoSearch()
    {
        Env env;
        SearchDialog &d = *env.search();
        // Ticking a criterion first enables the button, so its later disabling can only come from
        // setCatalogueUsable().
        d.blankCriterion->setChecked(true);
        QVERIFY(d.saveSearchButton->isEnabled());
        env.main->tapeCommands().setCatalogueUsable(false);
        QVERIFY(!d.saveSearchButton->isEnabled());
        QVERIFY(!mainAction(*env.main, "savedSearchesMenuAction")->isEnabled());
        env.main->tapeCommands().setCatalogueUsable(true);
        QVERIFY(d.saveSearchButton->isEnabled());
    }

    void failedStartUp_savesNoSearch()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.ini")));
        AppFolder folder(dir.path());
        // A plain file occupies the data folder's path, so the store cannot be opened there. It
        // has to exist before the window starts, which is why Env, with its working store, is not
        // used.
        writeFile(folder.dataDir(), "a file where the data folder goes");
        ScriptedPrompter prompter;
        prompter.answer(PromptAnswer::Cancel);
        MainWindow w(prompter, settings, folder, QStringList());
        // startUp() returns true even here; startUpFailed() is what tells the two outcomes apart.
        QVERIFY(w.startUp());
        QVERIFY(w.startUpFailed());
        QVERIFY(!mainAction(w, "savedSearchesMenuAction")->isEnabled());
        QVERIFY(!QFile::exists(folder.savedSearchesPath()));
        w.close();
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output must be included after it or the
// program will not link.
QTEST_MAIN(TestSavedSearchCommands)
#include "tst_savedsearchcommands.moc"
