// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/folderprompter.h"
#include "layout/layoutstore.h"
#include "layout/windowkeeper.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// Checks that window places, column widths, list sorting and last folders survive being written to
// an ini file and read back, and that values which make no sense are treated as if nothing had
// been stored. To prove that data reached the disk, a test writes through one LayoutStore and
// reads through another on the same path. Methods ending in _data supply the rows for the method
// named before that suffix. Two tests put a FolderPrompter around a ScriptedPrompter and look at
// the request the inner one received. placedWithin() is arithmetic on rectangles and touches no
// file.
class TestLayoutStore : public QObject {
    Q_OBJECT
private slots:
    // An empty xdg stands for the variable not being set at all. A relative value has to end in
    // the home folder just as an unset one does, as the XDG base directory rules ask.
    void defaultFileName_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_STATE_HOME set") << QByteArray("/srv/state") << "/srv/state/Vondle/layout.ini";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/Vondle/layout.ini";
        QTest::newRow("relative is ignored")
            << QByteArray("state") << QDir::homePath() + "/.local/state/Vondle/layout.ini";
    }
    void defaultFileName()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        const QByteArray old = qgetenv("XDG_STATE_HOME");
        if (xdg.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", xdg);
        const QString got = LayoutStore::defaultFileName();
        qputenv("XDG_STATE_HOME", old);
        // Compared last, because a failing QCOMPARE leaves the method at once and would skip the
        // qputenv above.
        QCOMPARE(got, expected);
    }

    // No sync() is called: the closing brace destroys the first store, and the file has to exist
    // after that. The state/Vondle folders are not there beforehand, so writing must create them.
    void roundTrip_acrossInstances_folderMadeOnWrite()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("state/Vondle/layout.ini"));
        {
            LayoutStore store(file);
            store.setWindowPlace(QStringLiteral("mainWindow"), {QRect(10, 20, 800, 600), true});
            store.setColumnWidths(QStringLiteral("mainList"), {90, 40, 70, 80, 70, 300});
            store.setListSort(QStringLiteral("mainList"), {5, Qt::DescendingOrder, true});
            store.setLastFolder(QStringLiteral("Save *.csv"), dir.path());
        }
        QVERIFY(QFile::exists(file));
        LayoutStore store(file);
        const auto place = store.windowPlace(QStringLiteral("mainWindow"));
        QVERIFY(place.has_value());
        QCOMPARE(place->geometry, QRect(10, 20, 800, 600));
        QVERIFY(place->maximized);
        // The 6 is the number of columns the caller has. Six widths were stored, so the list comes
        // back whole; the damaged rows further down expect an empty list when only two were.
        QCOMPARE(store.columnWidths(QStringLiteral("mainList"), 6), (QList<int>{90, 40, 70, 80, 70, 300}));
        const auto sort = store.listSort(QStringLiteral("mainList"));
        QVERIFY(sort.has_value());
        QCOMPARE(sort->column, 5);
        QCOMPARE(sort->order, Qt::DescendingOrder);
        QVERIFY(sort->on);
        QCOMPARE(store.lastFolder(QStringLiteral("Save *.csv")), dir.path());
        // A name that was never stored gives an empty optional, so a caller can tell "nothing
        // known" from a real place.
        QVERIFY(!store.windowPlace(QStringLiteral("tapeViewer")).has_value());
    }

    // The file's bytes, as earlier versions wrote and read them.
    void file_keepsItsFormat()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("layout.ini"));
        {
            LayoutStore store(file);
            store.setWindowPlace(QStringLiteral("mainWindow"), {QRect(-10, 20, 800, 600), false});
            // A slash in a list's name becomes an underscore in the section's name: main/List is
            // expected under [List-main_List], apart from mainList.
            store.setColumnWidths(QStringLiteral("main/List"), {90, 40});
            store.setListSort(QStringLiteral("mainList"), {5, Qt::AscendingOrder, true});
            store.setLastFolder(QStringLiteral("Save *.csv"), QStringLiteral("/home/a b,c"));
            QVERIFY(store.sync());
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a change in order, quoting or line ends fails here. Sections
        // and keys stand in byte order and not in the order of the calls: the folder was set last
        // but comes first. The space and the star are percent-encoded in the section name, and the
        // folder with a comma stands in quotes.
        QCOMPARE(f.readAll(),
                 QByteArray("[FileDialog-Save%20%2A.csv]\nFolder=\"/home/a b,c\"\n\n"
                            "[List-mainList]\nSortColumn=5\nSortOrder=ascending\nSorted=true\n\n"
                            "[List-main_List]\nColumnWidths=90 40\n\n"
                            "[Window-mainWindow]\nHeight=600\nMaximized=false\nWidth=800\nX=-10\nY=20\n"));
        LayoutStore again(file);
        QCOMPARE(again.lastFolder(QStringLiteral("Save *.csv")), QDir::homePath()); // no such folder here
    }

    void damagedValues_areIgnored_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("words for numbers") << QByteArray(
            "[Window-mainWindow]\nX=a\nY=0\nWidth=100\nHeight=100\n[List-mainList]\nColumnWidths=1 2 x 4 5 6\n"
            "SortColumn=two\nSortOrder=ascending\n[FileDialog-Save%20*.csv]\nFolder=relative/path\n");
        // These values parse as numbers but cannot be used: a width of 0, a height of -5, one
        // negative column among five good ones. One bad width must discard the whole list, not
        // just its own entry.
        QTest::newRow("sizes out of range") << QByteArray(
            "[Window-mainWindow]\nX=0\nY=0\nWidth=0\nHeight=-5\n[List-mainList]\nColumnWidths=1 2 3 4 5 -6\n"
            "SortColumn=1\nSortOrder=sideways\n[FileDialog-Save%20*.csv]\nFolder=/no/such/folder\n");
        QTest::newRow("too few widths") << QByteArray("[List-mainList]\nColumnWidths=10 20\n");
        // The length is passed because the first byte is zero; without it the array would end
        // before it began.
        QTest::newRow("not an ini file at all") << QByteArray("\x00\x01\x02garbage\xff", 12);
    }
    void damagedValues_areIgnored()
    {
        QFETCH(QByteArray, ini);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("layout.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        LayoutStore store(file);
        QVERIFY(!store.windowPlace(QStringLiteral("mainWindow")).has_value());
        QCOMPARE(store.columnWidths(QStringLiteral("mainList"), 6), QList<int>());
        QVERIFY(!store.listSort(QStringLiteral("mainList")).has_value());
        QCOMPARE(store.lastFolder(QStringLiteral("Save *.csv")), QDir::homePath());
    }

    // The folder and the file are made unwritable, and a child process without root's rights then
    // tries to save. sync() must report the failure, and the old widths 1, 2, 3 must still be in
    // the file.
    void readOnlyFolder_syncFailsKeepsTheOldFile()
    {
        // Root writes anywhere: the store is used by an unprivileged child.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/layout.ini");
        {
            LayoutStore before(file);
            before.setColumnWidths(QStringLiteral("mainList"), {1, 2, 3});
            QVERIFY(before.sync());
        }
        // A temporary folder is open to its owner alone, so others need read and enter rights here
        // before the child can reach the file below it.
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeOther | QFileDevice::ReadOther));
        QVERIFY(QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group any more.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(10);
            LayoutStore store(file);
            if (store.columnWidths(QStringLiteral("mainList"), 3) != QList<int>{1, 2, 3})
                _exit(11);
            store.setColumnWidths(QStringLiteral("mainList"), {4, 5, 6});
            // The child reports through its exit status: 10 for rights not given up, 11 for wrong
            // widths read, 12 for a sync() that claimed success, 0 for the expected failure.
            // _exit() skips destructors and exit handlers, so the child does not delete the
            // temporary folder the parent still uses.
            _exit(store.sync() ? 12 : 0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Removing a file needs write permission on its folder, which the clean-up of the
        // temporary folder depends on.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        LayoutStore after(file);
        QCOMPARE(after.columnWidths(QStringLiteral("mainList"), 3), (QList<int>{1, 2, 3}));
    }

    void placedWithin_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("placed");
        // The available area is (0,30) 1280x994.
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        // The area ends at 1280 across and 30 + 994 = 1024 down. A window 400 wide can start no
        // further right than 1280 - 400 = 880, and one 300 high no lower than 1024 - 300 = 724.
        QTest::newRow("off the right") << QRect(1200, 100, 400, 300) << QRect(880, 100, 400, 300);
        QTest::newRow("above the top bar") << QRect(100, 0, 400, 300) << QRect(100, 30, 400, 300);
        QTest::newRow("on a screen that is gone") << QRect(3000, 2000, 400, 300) << QRect(880, 724, 400, 300);
        // Size is cut to the area first; a rectangle as large as the area then fits only at its
        // corner, (0,30).
        QTest::newRow("larger than the screen") << QRect(-50, -50, 2000, 1500) << QRect(0, 30, 1280, 994);
        QTest::newRow("off the left and bottom") << QRect(-300, 900, 400, 300) << QRect(0, 724, 400, 300);
    }
    void placedWithin()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, placed);
        // The leading colons pick the free function, which the test method of the same name would
        // otherwise hide.
        QCOMPARE(::placedWithin(wanted, QRect(0, 30, 1280, 994)), placed);
    }

    void folderPrompter_homeFirstThenLastFolder()
    {
        QTemporaryDir dir;
        LayoutStore store(dir.filePath(QStringLiteral("layout.ini")));
        ScriptedPrompter inner;
        FolderPrompter prompter(inner);
        prompter.setStore(&store);
        SaveFileRequest csv;
        csv.initialName = QStringLiteral("Reel Report.csv");
        csv.filterPattern = QStringLiteral("*.csv");
        SaveFileRequest pdf;
        pdf.initialName = QStringLiteral("Tape Description.pdf");
        pdf.filterPattern = QStringLiteral("*.pdf");
        OpenFileRequest program;
        program.filters = {QStringLiteral("All Files|*.*"), QStringLiteral("Program Files (EXE)|*.exe")};

        const QString home = QDir::homePath();
        const QString reports = dir.filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkpath(reports));
        // The answer is queued before the call that uses it up. That call is still offered the
        // home folder, and only its result makes reports the folder for the next one.
        inner.answerFile(reports + QStringLiteral("/mine.csv"));
        QCOMPARE(prompter.saveFileName(nullptr, csv), reports + QStringLiteral("/mine.csv"));
        QCOMPARE(inner.last().save.initialName, home + QStringLiteral("/Reel Report.csv"));

        prompter.saveFileName(nullptr, csv); // cancelled: the folder stays
        QCOMPARE(inner.last().save.initialName, reports + QStringLiteral("/Reel Report.csv"));
        prompter.saveFileName(nullptr, pdf); // another dialog has its own
        QCOMPARE(inner.last().save.initialName, home + QStringLiteral("/Tape Description.pdf"));

        // The chosen file need not exist: only its folder is remembered. An open request carries
        // that in initialFolder, while a save request has it put in front of initialName.
        inner.answerFile(dir.filePath(QStringLiteral("tool")));
        prompter.openFileName(nullptr, program);
        QCOMPARE(inner.last().open.initialFolder, home);
        prompter.openFileName(nullptr, program);
        QCOMPARE(inner.last().open.initialFolder, dir.path());

        // Kept for the next run.
        store.sync();
        LayoutStore again(dir.filePath(QStringLiteral("layout.ini")));
        // dialogName() gives the key the prompter stored the folder under, so the second store is
        // asked for exactly that dialog.
        QCOMPARE(again.lastFolder(FolderPrompter::dialogName(csv)), reports);
    }

    // setStore() is not called, so the folder can only come from the prompter's own memory: home
    // at first, then the folder of a.csv.
    void folderPrompter_withoutStore_keepsForTheRun()
    {
        QTemporaryDir dir;
        ScriptedPrompter inner;
        FolderPrompter prompter(inner);
        SaveFileRequest csv;
        csv.initialName = QStringLiteral("Reel Report.csv");
        csv.filterPattern = QStringLiteral("*.csv");
        inner.answerFile(dir.filePath(QStringLiteral("a.csv")));
        prompter.saveFileName(nullptr, csv);
        QCOMPARE(inner.last().save.initialName, QDir::homePath() + QStringLiteral("/Reel Report.csv"));
        prompter.saveFileName(nullptr, csv);
        QCOMPARE(inner.last().save.initialName, dir.filePath(QStringLiteral("Reel Report.csv")));
    }
};

QTEST_MAIN(TestLayoutStore)
#include "tst_layoutstore.moc"
