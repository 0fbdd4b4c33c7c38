// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/cataloguebackup.h"
#include "catalogue/listrows.h"
#include "cataloguewidgets/tapelist.h"
#include "export/htmlstylepresets.h"
#include "filesteps.h"
#include "layout/layoutstore.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/aboutbox.h"
#include "shell/collectioncommands.h"
#include "shell/deletedtapeswindow.h"
#include "shell/helpcommands.h"
#include "shell/mainwindow.h"
#include "shell/singleinstance.h"
#include "shell/tapecommands.h"
#include "shell/toolcommands.h"
#include "shellcontrols.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// purge() compares the box's whole text with this, line ends included, so a reworded question has
// to be changed here too.
const QString purgeQuestion = QStringLiteral("You have selected to purge the database of all\r\n"
                                             "tapes that were marked as being deleted.\r\n\r\n"
                                             "Are you sure you want to do this?\r\n\r\n"
                                             "A backup of the catalogue is saved first, in the backups folder "
                                             "beside the data (the last three are kept).");

// A program folder, a settings file and a scripted prompter for one window.
struct Env {
    // The order of the members matters: settings takes its path from conf, and since members are
    // destroyed in reverse, it is gone before the folder under it is removed. The tests declare
    // Env before the window, so the window goes first of all.
    QTemporaryDir program;
    QTemporaryDir conf;
    ScriptedPrompter prompter;
    Settings settings{conf.filePath(QStringLiteral("vondle.ini"))};

    // With Load All off, a start leaves the list empty. Tests that want it filled switch the value
    // back on before they call startUp(). No sync is needed, as the window is given this same
    // Settings object.
    Env() { settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), false); }
    // Gives the path and creates nothing, so a test can put a file, a damaged store or nothing at
    // all there before the start.
    QString data() const { return program.filePath(QStringLiteral("data")); }
    // Makes the window without starting it, which leaves the caller time to set a layout store or
    // an instance guard before startUp(). The arguments stand for the command line.
    std::unique_ptr<MainWindow> window(const QStringList &args = {})
    {
        return std::make_unique<MainWindow>(prompter, settings, AppFolder(program.path()), args);
    }
    QByteArray storeBytes() const
    {
        QByteArray all;
        for (const char *ext : {".INF", ".IDX", ".DAT"}) {
            QFile f(data() + QStringLiteral("/ReelData") + QLatin1String(ext));
            all += f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
            all += '|';
        }
        return all;
    }
};

// Bytes this process has read through system calls so far.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The label has six characters, so mid(6) of "rchar: 5120" leaves " 5120", which is trimmed
    // and read as 5120. The kernel counts what read calls return even when it comes from the page
    // cache, so a warm cache does not lower the figure.
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Opens the store afresh and reads one counter. The open fails while another RecordStore holds the
// files, giving -1, so callers must have destroyed their window first. Opening also finishes a
// purge that was kept half done, which one purge test relies on.
int32_t countIn(const QString &data, int16_t kind)
{
    RecordStore s;
    s.initialize(TapeRecordLength, data, QStringLiteral("ReelData"));
    if (!s.open().ok())
        return -1;
    return s.recordCount(kind);
}

// Closes the store's files behind its back, so that its own close fails.
int breakStoreFiles(const QString &data)
{
    int closed = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // The entries are links named after descriptor numbers. The whole list is read before the
    // first close, so closing does not disturb the loop.
    for (const QString &name : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(name));
        // Both conditions keep the other descriptors of the process open: a link to
        // data/ReelData.DAT below the test's folder matches, while the settings file or a socket
        // does not. The entry "7" then means descriptor 7.
        if (target.startsWith(data + QLatin1Char('/')) && target.contains(QStringLiteral("ReelData"))) {
            ::close(name.toInt());
            ++closed;
        }
    }
    // The caller compares this with the number of store files, so that a close failure is known to
    // come from here.
    return closed;
}
} // namespace

// Each test prepares the folders in an Env, queues the answers to the boxes it expects, calls
// startUp() and then checks boxes, commands and files. Two results must be kept apart: startUp()
// is false when the program should end, as after a purge or for a second copy, while a store that
// was given up returns true with startUpFailed() set, and the window stays.
class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // A missing data folder is no error: the start makes it, with three files of no length, and
    // shows no box.
    void freshFolder_createsEmptyStore()
    {
        Env env;
        auto w = env.window();
        QVERIFY(w->startUp());
        QCOMPARE(w->windowTitle(), QStringLiteral("Vondle - Vondle"));
        QVERIFY(QFileInfo(env.data()).isDir());
        for (const char *ext : {".INF", ".IDX", ".DAT"}) {
            const QFileInfo f(env.data() + QStringLiteral("/ReelData") + QLatin1String(ext));
            QVERIFY2(f.isFile(), ext);
            QCOMPARE(f.size(), 0);
        }
        QVERIFY(env.prompter.shown.isEmpty());
        QCOMPARE(mainPanel(*w, "count")->text(), QStringLiteral("0/0"));
        QCOMPARE(mainPanel(*w, "frag")->text(), QStringLiteral("0% Fragmented"));
        // The panel has no digit after the point, so an English locale shows "0.K". The point is
        // taken from the locale because the panel's text follows it.
        QCOMPARE(mainPanel(*w, "size")->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("K"));
        QCOMPARE(mainPanel(*w, "item")->text(), QStringLiteral("   Item 0, Key 0"));
        QVERIFY(!w->startUpFailed());
        // These work on a current row or on listed tapes, and there are none yet; the ones checked
        // further down must work on an empty catalogue.
        for (QAction *a : {mainAction(*w, "viewAction"), mainAction(*w, "editAction"), mainAction(*w, "deleteAction"),
                           mainAction(*w, "exportAction")})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (QPushButton *b : {mainButton(*w, "viewButton"), mainButton(*w, "editButton")})
            QVERIFY(!b->isEnabled());
        for (QAction *a :
             {mainAction(*w, "addAction"), mainAction(*w, "searchAction"), mainAction(*w, "loadAllAction"),
              mainAction(*w, "undeleteAction"), mainAction(*w, "preferencesAction"), mainAction(*w, "exitAction")})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(mainButton(*w, "addButton")->isEnabled() && mainButton(*w, "searchButton")->isEnabled()
                && mainButton(*w, "loadAllButton")->isEnabled());
    }

    void storeUnavailable_cancelDisablesCommands_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("args");
        // The damage "inf" has no branch of its own in the test and is handled by its last else.
        QTest::newRow("data folder is a file") << "file" << QStringList();
        QTest::newRow("counter file is a folder") << "inf" << QStringList();
        QTest::newRow("store held by another copy (20004)") << "locked" << QStringList();
        // The same damage as the first row, with the switch added: the open fails before the purge
        // is reached, so the boxes stay the same two.
        QTest::newRow("purge switch does not run") << "file" << QStringList{QStringLiteral("/PURGE")};
    }
    void storeUnavailable_cancelDisablesCommands()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, args);
        Env env;
        // Declared outside the branch so that the "locked" row keeps the store held through the
        // whole test. Inside it, the holder would be gone before the window tried to open.
        std::unique_ptr<RecordStore> holder;
        if (damage == QLatin1String("file")) {
            // An empty file now has the folder's name, so the data folder cannot be made.
            QFile f(env.data());
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (damage == QLatin1String("locked")) {
            QCOMPARE(buildTestStore(env.program.path(), {testTape("A")}), QString());
            holder = std::make_unique<RecordStore>();
            QVERIFY(holder->initialize(TapeRecordLength, env.data(), QStringLiteral("ReelData")).ok());
            QVERIFY(holder->open().ok());
        } else {
            // mkpath makes a folder with the counter file's name, which cannot be opened as a
            // file.
            QVERIFY(QDir().mkpath(env.data() + QStringLiteral("/ReelData.INF")));
        }
        // Tools stored for the user must not be loaded after giving up.
        env.settings.write(QStringLiteral("Settings"), QStringLiteral("ToolCount"), QStringLiteral("1"));
        env.settings.write(QStringLiteral("Tools"), QStringLiteral("Name1"), QStringLiteral("Deck"));
        // The list's kept widths and sort were never shown: the close keeps them.
        const QString layoutFile = env.conf.filePath(QStringLiteral("layout.ini"));
        {
            // Written and synced in a block of its own, so the values are on disk before the
            // window's LayoutStore is constructed on the same file.
            LayoutStore kept(layoutFile);
            kept.setColumnWidths(QStringLiteral("mainList"), {11, 12, 13, 14, 15});
            kept.setListSort(QStringLiteral("mainList"), {3, Qt::DescendingOrder, true});
            QVERIFY(kept.sync());
        }
        LayoutStore layout(layoutFile);
        // The damage stays, so the retry fails like the first try, and Cancel then gives up.
        env.prompter.answer(PromptAnswer::Retry);
        env.prompter.answer(PromptAnswer::Cancel);
        auto w = env.window(args);
        w->setLayoutStore(&layout);

        // Giving up still returns true: the window stays open with most commands off, and
        // startUpFailed() carries the failure.
        QVERIFY(w->startUp());
        QVERIFY(w->startUpFailed());
        QCOMPARE(env.prompter.shown.size(), 2); // the first try and the retry; no purge question
        for (const ShownPrompt &p : env.prompter.shown) {
            QCOMPARE(p.title, QStringLiteral("Database Error"));
            QCOMPARE(p.buttons, PromptButtons::RetryCancel);
            QVERIFY2(p.text.startsWith(QStringLiteral("Error in qDBOpen() with file: ")), qPrintable(p.text));
            QVERIFY(p.text.contains(QStringLiteral("\r\nError #")));
        }
        for (QAction *a : {mainAction(*w, "addAction"), mainAction(*w, "searchAction"), mainAction(*w, "viewAction"),
                           mainAction(*w, "undeleteAction"), mainAction(*w, "exportAction"),
                           mainAction(*w, "editAction"), mainAction(*w, "deleteAction"),
                           // Nothing was loaded: an OK would save defaults over the user's preferences.
                           mainAction(*w, "preferencesAction"), mainAction(*w, "toolOptionsAction"),
                           mainAction(*w, "savedSearchesMenuAction")})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (QPushButton *b :
             {mainButton(*w, "addButton"), mainButton(*w, "searchButton"), mainButton(*w, "viewButton")})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        // Load All stays on, unlike the other commands that use the store, and so do the commands
        // that need no store.
        for (QAction *a :
             {mainAction(*w, "loadAllAction"), mainAction(*w, "aboutAction"), mainAction(*w, "exitAction")})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(mainButton(*w, "loadAllButton")->isEnabled());
        // The settings say 1 tool, so a count of 0 shows that the preferences were not read after
        // the failure.
        QCOMPARE(w->options().toolCount, 0);
        QVERIFY(!w->toolCommands().toolItems()[0]->isVisible());
        // The close is where the window could write its list's widths and sort, so the file is
        // examined after both the close and the destruction.
        w->close();
        w.reset();
        // A new LayoutStore is constructed on the file, so the check does not rest on what the
        // window's own one holds in memory.
        const LayoutStore after(layoutFile);
        QCOMPARE(after.columnWidths(QStringLiteral("mainList"), 5), (QList<int>{11, 12, 13, 14, 15}));
        const auto sort = after.listSort(QStringLiteral("mainList"));
        QVERIFY(sort && sort->column == 3 && sort->order == Qt::DescendingOrder && sort->on);
    }

    // Preferences that cannot be read are named at start-up, the defaults
    // used, and none of the files replaced by a later save.
    void unreadablePreferences_toldAndKept()
    {
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1")}), QString());
        const AppFolder folder(env.program.path());
        // The three preference files stand for three kinds that are not regular: the presets are a
        // link to a device, the auto-fill text is a folder and the settings are a pipe.
        const QString zero = env.program.filePath(QStringLiteral("zero"));
        QVERIFY(makeDeviceNode(zero, true));
        QVERIFY(QFile::link(zero, folder.presetsPath()));
        QVERIFY(QDir().mkdir(folder.autoFillPath()));
        const QString ini = env.conf.filePath(QStringLiteral("other.ini"));
        // An ordinary open of a pipe for reading waits until something writes to it, so a start
        // that did not look at the type first would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        Settings settings(ini);
        auto w = std::make_unique<MainWindow>(env.prompter, settings, folder, QStringList());
        QVERIFY(w->startUp());
        QVERIFY(!w->startUpFailed());
        // One box names the three files together, in the order settings, presets, auto-fill; the
        // catalogue itself opens normally.
        QCOMPARE(env.prompter.shown.size(), 1);
        QCOMPARE(
            env.prompter.shown.first().text,
            QStringLiteral("These files could not be read:\r\n") + ini
                + QStringLiteral(" is not a regular file (a folder, a pipe or a device)\r\n") + folder.presetsPath()
                + QStringLiteral(" is not a regular file (a folder, a pipe or a device)\r\n") + folder.autoFillPath()
                + QStringLiteral(" is not a regular file (a folder, a pipe or a device)\r\n\r\nThe defaults are "
                                 "used in their place, and the files are left as they are."));
        // Both saves must refuse. Writing a new file over these names would replace something that
        // was never read.
        QVERIFY(!w->presets().savePresets());
        QVERIFY(!settings.sync());
        // Destroyed first, so that a write made while the window goes away would be seen by the
        // checks below.
        w.reset();
        QVERIFY(QFileInfo(folder.presetsPath()).isSymLink() && QFileInfo(folder.autoFillPath()).isDir());
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(ini).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        // stat follows a link and lstat does not: the pipe is examined under its own name, and the
        // node behind the presets link must still be a character device.
        QVERIFY(::stat(QFile::encodeName(zero).constData(), &st) == 0 && S_ISCHR(st.st_mode));
    }

    void openRetry_afterRepair_startsNormally()
    {
        Env env;
        {
            QFile f(env.data());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The repair happens while the box is up, so the first open fails on the file and the
        // retry finds a folder.
        env.prompter.onShow = [&env](const ShownPrompt &) {
            QFile::remove(env.data());
            QDir().mkdir(env.data());
        };
        env.prompter.answer(PromptAnswer::Retry);
        auto w = env.window();
        QVERIFY(w->startUp());
        QCOMPARE(env.prompter.shown.size(), 1);
        // A failure that a retry overcame leaves no trace: the flag is clear and the commands are
        // on.
        QVERIFY(!w->startUpFailed());
        QVERIFY(w->store().opened());
        QVERIFY(mainAction(*w, "addAction")->isEnabled());
        QCOMPARE(mainPanel(*w, "count")->text(), QStringLiteral("0/0"));
    }

    // A store whose index was cut to 10 of its 20 entries: the user hears
    // what was found before anything is written, and only an OK repairs.
    void damagedStore_toldBeforeRepair_data()
    {
        QTest::addColumn<bool>("repair");
        QTest::newRow("OK repairs") << true;
        QTest::newRow("Cancel leaves the files") << false;
    }
    void damagedStore_toldBeforeRepair()
    {
        QFETCH(bool, repair);
        Env env;
        QList<TapeRecord> tapes;
        for (int i = 1; i <= 20; ++i)
            tapes << testTape(QStringLiteral("T-%1").arg(i));
        QCOMPARE(buildTestStore(env.program.path(), tapes), QString());
        const QString idx = env.data() + QStringLiteral("/ReelData.IDX");
        // An index entry takes 4 bytes, so 20 entries make 80 bytes and the first 40 are kept. The
        // counter and data files still hold 20 tapes.
        QCOMPARE(::truncate(QFile::encodeName(idx).constData(), 10 * 4), 0);
        const QByteArray found = env.storeBytes();
        QByteArray seenAtBox;
        // Runs at every box, so after a Cancel it holds the bytes seen at the second box; both
        // must equal what was found.
        env.prompter.onShow = [&](const ShownPrompt &) { seenAtBox = env.storeBytes(); };
        env.prompter.answer(repair ? PromptAnswer::Ok : PromptAnswer::Cancel);
        // Meant for the error box that follows a refused repair. When the repair runs, this answer
        // is left over.
        env.prompter.answer(PromptAnswer::Cancel);
        auto w = env.window();
        QVERIFY(w->startUp());
        const ShownPrompt box = env.prompter.shown.at(0);
        QCOMPARE(box.title, QStringLiteral("Damaged Catalogue"));
        QCOMPARE(box.buttons, PromptButtons::OkCancel);
        const QString d = env.data();
        // The figures follow from the cut: 20 tapes in the data file less 10 index entries leave
        // 10 to bring back, which makes 20 again.
        QCOMPARE(
            box.text,
            QStringLiteral("The catalogue's files are damaged. Nothing has been changed yet.\r\n\r\n") + d
                + QStringLiteral("/ReelData.INF: tapes counted: 20\r\n") + d
                + QStringLiteral("/ReelData.IDX: index entries: 10\r\n") + d
                + QStringLiteral(
                    "/ReelData.DAT: tapes: 20\r\n\r\n"
                    "Tapes without an index entry, which the repair brings back: 10\r\n"
                    "Tapes in the repaired catalogue: 20\r\n\r\n"
                    "Before the repair each file is copied, as found, beside it (its name ending in \".damaged\").\r\n"
                    "Choose OK to repair now, or Cancel to leave the files as they are."));
        QCOMPARE(seenAtBox, found); // told before a byte changed
        if (!repair) {
            // Refusing the repair counts as a failed open, so the ordinary error box comes next,
            // and Cancel there gives the store up.
            QCOMPARE(env.prompter.shown.size(), 2);
            QCOMPARE(env.prompter.shown.at(1).title, QStringLiteral("Database Error"));
            QVERIFY(w->startUpFailed());
            QCOMPARE(env.storeBytes(), found);
            // The copies belong to the repair, so a refusal must not leave one either.
            QVERIFY(!QFileInfo::exists(idx + QStringLiteral(".damaged")));
            return;
        }
        QCOMPARE(env.prompter.shown.size(), 1);
        QVERIFY(!w->startUpFailed());
        QCOMPARE(mainPanel(*w, "count")->text(), QStringLiteral("20/20"));
        QFile copy(idx + QStringLiteral(".damaged"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy has the 40 bytes of the cut index, so it was taken before the repair lengthened
        // the file.
        QCOMPARE(copy.size(), 40);
        // The next add is tape 21: nothing of the 20 is overwritten.
        w.reset();
        // A second RecordStore can open the files now that the window has let go of them.
        RecordStore s;
        QVERIFY(s.initialize(TapeRecordLength, d, QStringLiteral("ReelData")).ok());
        QVERIFY(s.open().ok());
        QCOMPARE(s.recordCount(NonDeleted), 20);
        int32_t n = 0;
        QVERIFY(s.addRecord(QByteArray(TapeRecordLength, 'x'), n).ok());
        // A number taken from the cut index would have been 11, and the new tape would have landed
        // on an existing one.
        QCOMPARE(n, 21);
    }

    // Flags and the deleted counter are part of the check: the box names
    // what disagrees, and the repair counts what the index marks.
    void damagedStore_flagsAndDeletedCountTold()
    {
        Env env;
        QList<TapeRecord> tapes;
        for (int i = 1; i <= 4; ++i)
            tapes << testTape(QStringLiteral("T-%1").arg(i));
        QCOMPARE(buildTestStore(env.program.path(), tapes), QString());
        const QString d = env.data();
        QFile inf(d + QStringLiteral("/ReelData.INF")), idx(d + QStringLiteral("/ReelData.IDX"));
        // The deleted counter is the four bytes from offset 4, lowest byte first. It is set to 3
        // though no tape is deleted. The length is given because the value contains zero bytes, at
        // which a plain string would end.
        QVERIFY(inf.open(QIODevice::ReadWrite) && inf.seek(4) && inf.write(QByteArray("\x03\0\0\0", 4)) == 4);
        // With 4 bytes to an entry, offset 6 is the second half of tape 2's entry. This makes one
        // entry with odd flags, yet does not mark the tape deleted: the box still finds 0 deleted,
        // and the panel ends at 4/4.
        QVERIFY(idx.open(QIODevice::ReadWrite) && idx.seek(6) && idx.write(QByteArray("\x07\x07", 2)) == 2);
        // QFile buffers its writes, so both files are closed before the window reads them.
        inf.close();
        idx.close();
        env.prompter.answer(PromptAnswer::Ok);
        auto w = env.window();
        QVERIFY(w->startUp());
        const QString text = env.prompter.shown.at(0).text;
        QVERIFY2(text.contains(QStringLiteral(
                     "Tapes counted as deleted: 3, but marked deleted in the index: 0, which the repair counts\r\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Index entries with flags no version writes, which the repair reads as "
                                              "deleted where the flag is not 0: 1\r\n")),
                 qPrintable(text));
        QVERIFY(!w->startUpFailed());
        // The counter's 3 is dropped in favour of what the index marks, so all four tapes count as
        // present.
        QCOMPARE(mainPanel(*w, "count")->text(), QStringLiteral("4/4"));
    }

    void preferences_loadedInOrder()
    {
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("9"), testTape("10"), testTape("2")}), QString());
        env.settings.write(QStringLiteral("Settings"), QStringLiteral("ToolCount"), QStringLiteral("2"));
        env.settings.write(QStringLiteral("Tools"), QStringLiteral("Name1"), QStringLiteral("Deck"));
        env.settings.write(QStringLiteral("Tools"), QStringLiteral("Path1"), QStringLiteral("/bin/deck"));
        // The second tool has a name and no path, and it still gets its menu entry.
        env.settings.write(QStringLiteral("Tools"), QStringLiteral("Name2"), QStringLiteral("Scan"));
        // Switches are stored as text here; "True" must be read as on.
        env.settings.write(QStringLiteral("Report View"), QStringLiteral("UseCustQualDesc"), QStringLiteral("True"));
        env.settings.write(QStringLiteral("Settings"), QStringLiteral("AutoFillComments"), QStringLiteral("True"));
        // The auto-fill text lives in a file of its own in the program folder, while its switch is
        // in the settings.
        QFile fill(AppFolder(env.program.path()).autoFillPath());
        QVERIFY(fill.open(QIODevice::WriteOnly));
        fill.write("Dubbed\r\n");
        fill.close();

        auto w = env.window();
        QVERIFY(w->startUp());
        QCOMPARE(w->options().toolCount, 2);
        QCOMPARE(w->toolCommands().toolItems().size(), 2);
        // The letter comes from the position, &A for the first tool and &B for the second, and
        // gives the entry its keyboard shortcut.
        QCOMPARE(w->toolCommands().toolItems()[0]->text(), QStringLiteral("&A -  Deck"));
        QCOMPARE(w->toolCommands().toolItems()[1]->text(), QStringLiteral("&B -  Scan"));
        QVERIFY(w->toolCommands().toolItems()[0]->isVisible());
        QVERIFY(w->options().useCustomGrades);
        QVERIFY(w->options().autoFillComments);
        // The text is taken whole, with its line end.
        QCOMPARE(w->options().autoFillText, QStringLiteral("Dubbed\r\n"));
        QCOMPARE(mainPanel(*w, "count")->text(), QStringLiteral("3/3"));
        // Load All is off: the list stays empty.
        QCOMPARE(mainList(*w)->count(), 0);
    }

    void loadAllAtStartUp_listsTapesSorted()
    {
        Env env;
        // The 4 is a record number, not an index number: it deletes the fourth tape, "5", which
        // leaves 9, 10 and 2.
        QCOMPARE(buildTestStore(env.program.path(), {testTape("9"), testTape("10"), testTape("2"), testTape("5")}, {4}),
                 QString());
        env.settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        auto w = env.window();
        QVERIFY(w->startUp());
        QVERIFY(!w->startUpFailed());
        QCOMPARE(mainList(*w)->count(), 3);
        // Compared as plain text "10" would come before "2", so this order shows that digits are
        // compared as numbers.
        QCOMPARE(mainList(*w)->textAt(0, 0), QStringLiteral("2"));
        QCOMPARE(mainList(*w)->textAt(1, 0), QStringLiteral("9"));
        QCOMPARE(mainList(*w)->textAt(2, 0), QStringLiteral("10"));
        QCOMPARE(mainPanel(*w, "search")->text(), QStringLiteral("3 tapes found"));
        // The panel shows tapes not deleted, then all records: 3 of 4. The one deleted record in
        // four is the 25% of the next panel.
        QCOMPARE(mainPanel(*w, "count")->text(), QStringLiteral("3/4"));
        QCOMPARE(mainPanel(*w, "frag")->text(), QStringLiteral("25% Fragmented"));
        QVERIFY(mainAction(*w, "exportAction")->isEnabled());
        // Rows in the list are enough for an export, but viewing stays off after the load.
        QVERIFY(!mainAction(*w, "viewAction")->isEnabled());
    }

    void largeCatalogue_onePassAndBulkFills()
    {
        // 10,000 tapes, every fifth deleted; index numbers count down.
        Env env;
        QVERIFY(QDir().mkpath(env.data()));
        {
            RecordStore store;
            QVERIFY(store.initialize(TapeRecordLength, env.data(), QStringLiteral("ReelData")).ok());
            QVERIFY(store.open().ok());
            QVERIFY(store.setBulkLoad(true).ok()); // synced once, at close
            TapeRecord t = testTape(QString());
            for (int i = 1; i <= 10000; ++i) {
                // Record 1 becomes R10000 and record 10000 becomes R1, so the sorted list is the
                // reverse of the store's order and the sort has real work to do.
                t.indexNumber = QStringLiteral("R%1").arg(10001 - i);
                int32_t n = 0;
                QVERIFY(store.addRecord(encodeTapeRecord(t), n).ok());
            }
            // Deletes the records 5, 10 and so on up to 10000: 2000 of them, leaving 8000. Record
            // 5 is R9996 and record 10000 is R1.
            for (int i = 5; i <= 10000; i += 5)
                QVERIFY(store.deleteRecord(i).ok());
            // The store is closed before the window is started, which has to open the same files.
            QVERIFY(store.close().ok());
        }
        env.settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        auto w = env.window();
        w->tapeCommands().loadDeletedWindow(false); // made now so that its list can be watched; start-up fills it
        // Counts the signals that make a view lay itself out again or move its current row.
        // Filling row by row would give thousands of them.
        struct Watch {
            QSignalSpy resets, inserts, layouts, current;
            explicit Watch(TapeList *l)
                : resets(l->tapeModel(), &QAbstractItemModel::modelReset),
                  inserts(l->tapeModel(), &QAbstractItemModel::rowsInserted),
                  layouts(l->tapeModel(), &QAbstractItemModel::layoutChanged),
                  current(l->selectionModel(), &QItemSelectionModel::currentChanged)
            {
            }
        };
        // The spies have to be connected before startUp(), since the lists are filled inside it.
        Watch mainRows(mainList(*w)), deletedList(w->tapeCommands().deletedWindow()->tapeList);
        // The difference of two readings leaves out what building the store and the window has
        // read.
        const qint64 before = bytesReadSoFar();
        QVERIFY(w->startUp());
        const qint64 read = bytesReadSoFar() - before;

        QCOMPARE(mainList(*w)->count(), 8000);
        QCOMPARE(mainList(*w)->textAt(0, 0), QStringLiteral("R2")); // sorted in natural order; R1 is deleted
        QCOMPARE(mainList(*w)->textAt(7999, 0), QStringLiteral("R10000"));
        QCOMPARE(w->tapeCommands().deletedWindow()->tapeList->count(), 2000);
        // R9996 is record 5, the first one deleted: this list keeps the store's order. Sorted by
        // number it would begin with R1.
        QCOMPARE(w->tapeCommands().deletedWindow()->tapeList->textAt(0, 0), QStringLiteral("R9996"));
        // However many rows, each list is laid out and made current a few times only.
        for (Watch *watch : {&mainRows, &deletedList}) {
            // The three ways a model can announce new rows are added up, so the limit holds
            // whichever of them the fill uses.
            const qsizetype notes = watch->resets.count() + watch->inserts.count() + watch->layouts.count();
            QVERIFY2(notes <= 6, qPrintable(QString::number(notes)));
            QVERIFY2(watch->current.count() <= 3, qPrintable(QString::number(watch->current.count())));
        }
        // Both lists together cost less than one read of the store's files.
        const qint64 storeBytes = QFileInfo(env.data() + QStringLiteral("/ReelData.DAT")).size()
            + QFileInfo(env.data() + QStringLiteral("/ReelData.IDX")).size();
        // A separate pass over the files for each list would read about twice this size and fail.
        QVERIFY2(read < storeBytes, qPrintable(QStringLiteral("%1 of %2").arg(read).arg(storeBytes)));
    }

    void storeFailureGivenUpDuringLoadAll_disablesCommands()
    {
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1"), testTape("2"), testTape("3")}), QString());
        env.settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        // The data file loses its records once Load All lets events run.
        const QString dat = env.data() + QStringLiteral("/ReelData.DAT");
        // A zero timer fires when events are next processed, not at once. It is set before the
        // window is made, so it is already waiting when Load All first lets events run.
        QTimer::singleShot(0, this, [dat] { QFile::resize(dat, 0); });
        auto w = env.window();
        QVERIFY(w->startUp());
        QVERIFY(!env.prompter.shown.isEmpty());
        // The number of boxes is not fixed here, so the last one is examined.
        QCOMPARE(env.prompter.shown.last().title, QStringLiteral("Database Error"));
        // The open itself succeeded; the flag must also be set by a failure that comes later,
        // while the list is being filled.
        QVERIFY(w->startUpFailed());
        for (QAction *a : {mainAction(*w, "addAction"), mainAction(*w, "searchAction"), mainAction(*w, "viewAction"),
                           mainAction(*w, "undeleteAction"), mainAction(*w, "exportAction")})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(!mainButton(*w, "addButton")->isEnabled() && !mainButton(*w, "searchButton")->isEnabled());
        // Load All is left on, so the user has a way to try the store again.
        QVERIFY(mainAction(*w, "loadAllAction")->isEnabled());
    }

    void purge_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("upper case") << QStringList{QStringLiteral("/PURGE")};
        QTest::newRow("lower case") << QStringList{QStringLiteral("/purge")};
        QTest::newRow("mixed case") << QStringList{QStringLiteral("/Purge")};
        // Besides the slash form in any case, the switch is accepted with two dashes.
        QTest::newRow("long switch") << QStringList{QStringLiteral("--purge")};
    }
    void purge()
    {
        QFETCH(QStringList, args);
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1"), testTape("2"), testTape("3")}, {2}), QString());
        env.prompter.answer(PromptAnswer::Yes);
        {
            // The block destroys the window before countIn() opens the store, which could not be
            // done while the window held it.
            auto w = env.window(args);
            // False tells the caller to end: a purge run asks, purges, reports and shows no main
            // window.
            QVERIFY(!w->startUp());
            QVERIFY(!w->isVisible());
        }
        QCOMPARE(env.prompter.shown.size(), 2);
        const ShownPrompt &ask = env.prompter.shown[0];
        QCOMPARE(ask.title, QStringLiteral("Purge Database"));
        QCOMPARE(ask.text, purgeQuestion);
        QCOMPARE(ask.icon, PromptIcon::Warning);
        QCOMPARE(ask.buttons, PromptButtons::YesNo);
        const ShownPrompt &done = env.prompter.shown[1];
        QCOMPARE(done.text, QStringLiteral("Database was successfully purged"));
        QCOMPARE(done.title, QStringLiteral("Vondle"));
        QCOMPARE(done.buttons, PromptButtons::Ok);
        // Three records with number 2 deleted: the purge drops that one, so the total goes from 3
        // to 2 and the deleted count from 1 to 0.
        QCOMPARE(countIn(env.data(), Total), 2);
        QCOMPARE(countIn(env.data(), Deleted), 0);
    }

    void purge_savesBackupOfStoreBeforeIt()
    {
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1"), testTape("2"), testTape("3")}, {2}), QString());
        const QByteArray before = env.storeBytes();
        env.prompter.answer(PromptAnswer::Yes);
        {
            auto w = env.window({QStringLiteral("/PURGE")});
            QVERIFY(!w->startUp());
        }
        const QDir backups(env.program.filePath(QStringLiteral("backups")));
        // The pattern stands in for the changing middle of the name; exactly one archive must
        // match.
        const QStringList archives = backups.entryList({QStringLiteral("before-purge-*.tar.gz")}, QDir::Files);
        QCOMPARE(archives.size(), 1);
        // The archive holds the store as it was before the purge.
        QTemporaryDir unpacked;
        // Unpacks into a temporary folder, so the live store is not touched by the check.
        CatalogueFiles into{unpacked.filePath(QStringLiteral("data")), QString(), QString(), QString()};
        FileLayer files;
        CatalogueBackup backup(files);
        BackupManifest manifest;
        QVERIFY2(backup.stage(backups.filePath(archives.first()), into, manifest), qPrintable(backup.errorString()));
        // The counts are those from before the purge: 3 records with the deleted one, 2 tapes
        // without it.
        QCOMPARE(manifest.records, 3);
        QCOMPARE(manifest.tapes, 2);
        QByteArray staged;
        for (const char *ext : {".INF", ".IDX", ".DAT"}) {
            // Staging writes the files with a suffix behind their names, so each must be looked
            // for under its staged name.
            QFile f(into.storeFolder + QStringLiteral("/ReelData") + QLatin1String(ext) + QLatin1String(StagedSuffix));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Builds the same form as storeBytes(), the content and then '|', file by file in the
            // same order, so the two can be compared directly.
            staged += f.readAll() + '|';
        }
        QCOMPARE(staged, before);
        QCOMPARE(countIn(env.data(), Total), 2);
    }

    void purge_backupFails_storeUntouched()
    {
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1"), testTape("2")}, {1}), QString());
        const QByteArray before = env.storeBytes();
        // A file where the backups folder belongs: the folder cannot be made.
        QFile blocker(env.program.filePath(QStringLiteral("backups")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        env.prompter.answer(PromptAnswer::Yes);
        {
            auto w = env.window({QStringLiteral("/PURGE")});
            QVERIFY(!w->startUp());
        }
        // The question and then the error: no box claims success.
        QCOMPARE(env.prompter.shown.size(), 2);
        QCOMPARE(env.prompter.shown[1].title, QStringLiteral("Purge Error"));
        QVERIFY(env.prompter.shown[1].text.startsWith(QStringLiteral("The backup before the purge failed: ")));
        QVERIFY(env.prompter.shown[1].text.endsWith(QStringLiteral("\r\n\r\nThe database was not purged.")));
        // The backup comes before the purge and must succeed first, so a failure there leaves
        // every byte of the store as it was.
        QCOMPARE(env.storeBytes(), before);
    }

    void purge_answerNo_touchesNothing()
    {
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1"), testTape("2")}, {1}), QString());
        const QByteArray before = env.storeBytes();
        // The names are compared as well as the contents, which would show a working file left in
        // the data folder.
        const QStringList entries = QDir(env.data()).entryList(QDir::Files);
        env.prompter.answer(PromptAnswer::No);
        {
            auto w = env.window({QStringLiteral("/PURGE")});
            // Answering No also ends the program: the switch asks for a purge and nothing else.
            QVERIFY(!w->startUp());
        }
        QCOMPARE(env.prompter.shown.size(), 1);
        QCOMPARE(env.storeBytes(), before);
        QCOMPARE(QDir(env.data()).entryList(QDir::Files), entries);
    }

    // Every swap of the new files fails once the marker says they are whole:
    // the purge is kept, offered no Retry, and the next open finishes it.
    void purge_keptPastItsSwap_saysSoAndTheNextOpenFinishes()
    {
        Env env;
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1"), testTape("2"), testTape("3")}, {2}), QString());
        env.prompter.answer(PromptAnswer::Yes);
        {
            // Declared inside the block so that it is gone, and the failure with it, when
            // countIn() opens the store below.
            FileSteps disk;
            disk.fail(QStringLiteral("rename tmp ReelData.IDX"), EIO);
            auto w = env.window({QStringLiteral("/PURGE")});
            QVERIFY(!w->startUp());
        }
        // The question, the error and the closing notice. The error box has OK alone, since the
        // change is already decided and a retry has nothing to choose.
        QCOMPARE(env.prompter.shown.size(), 3);
        QCOMPARE(env.prompter.shown[1].title, QStringLiteral("Database Error"));
        QCOMPARE(env.prompter.shown[1].buttons, PromptButtons::Ok);
        QVERIFY(env.prompter.shown[1].text.endsWith(
            QStringLiteral("\r\n\r\nThe change is kept: it is finished when the catalogue is next opened.")));
        const ShownPrompt &last = env.prompter.shown[2];
        QCOMPARE(last.text, QStringLiteral("The purge is kept and is finished when the catalogue is next opened."));
        QCOMPARE(last.icon, PromptIcon::Warning);
        // countIn() is the next open: it completes the purge, so the store has 2 records instead
        // of 3.
        QCOMPARE(countIn(env.data(), Total), 2);
        QCOMPARE(countIn(env.data(), Deleted), 0);
    }

    void purge_failure_reportsUnsuccessful()
    {
        Env env; // an empty store: the purge is refused
        env.prompter.answer(PromptAnswer::Yes);
        // Retry runs the purge again and it is refused again, so four boxes come: the question,
        // two errors and the final report.
        env.prompter.answer(PromptAnswer::Retry);
        env.prompter.answer(PromptAnswer::Cancel);
        auto w = env.window({QStringLiteral("/purge")});
        QVERIFY(!w->startUp());
        QCOMPARE(env.prompter.shown.size(), 4);
        QCOMPARE(env.prompter.shown[1].title, QStringLiteral("Database Error"));
        QCOMPARE(env.prompter.shown[1].buttons, PromptButtons::RetryCancel);
        QVERIFY(env.prompter.shown[1].text.startsWith(QStringLiteral("qDBPurge()")));
        QCOMPARE(env.prompter.shown[2].title, QStringLiteral("Database Error"));
        const ShownPrompt &last = env.prompter.shown[3];
        QCOMPARE(last.text, QStringLiteral("Database was unsuccessfully purged"));
        QCOMPARE(last.title, QStringLiteral("Purge Error"));
        // A purge that did not happen is reported as critical, while one that is kept for the next
        // open is a warning.
        QCOMPARE(last.icon, PromptIcon::Critical);
    }

    void switchWithMoreArguments_isNotPurge_data()
    {
        QTest::addColumn<QStringList>("args");
        // The switch counts just when it is the sole argument and matches in full; anything else
        // is an ordinary start.
        QTest::newRow("switch and another") << QStringList{QStringLiteral("/PURGE"), QStringLiteral("now")};
        QTest::newRow("switch twice") << QStringList{QStringLiteral("/PURGE"), QStringLiteral("/PURGE")};
        QTest::newRow("other text") << QStringList{QStringLiteral("/PURGED")};
    }
    void switchWithMoreArguments_isNotPurge()
    {
        QFETCH(QStringList, args);
        Env env;
        // The one tape is deleted, so a purge run by mistake would show as a deleted count of 0 at
        // the end.
        QCOMPARE(buildTestStore(env.program.path(), {testTape("1")}, {1}), QString());
        {
            auto w = env.window(args);
            QVERIFY(w->startUp());
        }
        QVERIFY(env.prompter.shown.isEmpty());
        QCOMPARE(countIn(env.data(), Deleted), 1);
    }

    // A second start brings the first forward and ends; one that was asked to
    // purge says that it did not and ends with a failure status.
    void secondCopy_endsBeforeTouchingTheStore_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("plain start") << QStringList() << 0;
        QTest::newRow("purge") << QStringList{QStringLiteral("/PURGE")} << 1;
        QTest::newRow("purge, long switch") << QStringList{QStringLiteral("--purge")} << 1;
    }
    void secondCopy_endsBeforeTouchingTheStore()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        // The guard's name lies in a temporary folder, so the test cannot meet a copy of the
        // program that is really running.
        QTemporaryDir sockets;
        const QString name = sockets.filePath(QStringLiteral("guard"));
        // The two copies have separate folders and share just the guard's name. The second is
        // therefore stopped by the guard and not by a store that is held.
        Env first, second;
        QCOMPARE(buildTestStore(second.program.path(), {testTape("1"), testTape("2")}, {1}), QString());
        const QByteArray before = second.storeBytes();
        SingleInstance guard1(name), guard2(name);
        QSignalSpy raised(&guard1, &SingleInstance::raiseRequested);
        auto w1 = first.window();
        w1->setInstanceGuard(&guard1);
        // The first start takes the guard, so it has to come before the second window's start.
        QVERIFY(w1->startUp());
        // Minimized so that being brought forward can be seen at the end.
        w1->showMinimized();

        // If the purge question did come, this Yes would let the purge run, and the byte
        // comparison would catch it.
        second.prompter.answer(PromptAnswer::Yes);
        auto w2 = second.window(args);
        w2->setInstanceGuard(&guard2);
        QVERIFY(!w2->startUp());
        QCOMPARE(w2->exitStatus(), status);
        // The store was not even initialized, so the guard is asked before anything else can reach
        // the files.
        QVERIFY(!w2->store().initialized());
        QCOMPARE(second.storeBytes(), before);
        if (status == 0) {
            QVERIFY(second.prompter.shown.isEmpty());
            QCOMPARE(w2->refusal(), QString());
        } else {
            const QString said = QStringLiteral("The catalogue is open in a window of Vondle, so it was not purged.\r\n"
                                                "Close that window, then purge again.");
            // The same text is kept in refusal() and shown in a box; a plain second start has
            // neither.
            QCOMPARE(w2->refusal(), said);
            QCOMPARE(second.prompter.shown.size(), 1);
            QCOMPARE(second.prompter.shown[0].text, said);
            QCOMPARE(second.prompter.shown[0].icon, PromptIcon::Critical);
        }
        // The request reaches the first copy through the event loop, so the check waits for it
        // instead of reading the count at once.
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!w1->isMinimized());
    }

    // A guard with no safe place to listen stops the start instead of running unguarded.
    void unsafeGuard_refusesStart()
    {
        Env env;
        SingleInstance guard{QString()};
        auto w = env.window();
        w->setInstanceGuard(&guard);
        QVERIFY(!w->startUp());
        // A refused start reports failure, unlike a plain second start, which ends with 0 because
        // the first copy was brought forward.
        QCOMPARE(w->exitStatus(), 1);
        // As with a second copy, the refusal comes before the store is set up.
        QVERIFY(!w->store().initialized());
        QCOMPARE(env.prompter.shown.size(), 1);
        QVERIFY2(
            env.prompter.shown[0].text.startsWith(QStringLiteral("Vondle cannot make sure that it runs only once: ")),
            qPrintable(env.prompter.shown[0].text));
        QVERIFY(env.prompter.shown[0].text.endsWith(
            QStringLiteral("\r\n\r\nIt ends, so that two copies never change the catalogue at once.")));
    }

    void shutdown_closeFailure_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("boxes");
        QTest::newRow("Abort keeps the window") << int(PromptAnswer::Abort) << false << 1;
        QTest::newRow("Ignore closes") << int(PromptAnswer::Ignore) << true << 1;
        // One box is enough for Retry: the failed attempt has already let go of the files, so the
        // second finds nothing left to fail on.
        QTest::newRow("Retry closes again") << int(PromptAnswer::Retry) << true << 1;
    }
    void shutdown_closeFailure()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, boxes);
        Env env;
        auto w = env.window();
        QVERIFY(w->startUp());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // One descriptor for each of the three store files. Fewer would mean that the close might
        // not fail as the test needs.
        QCOMPARE(breakStoreFiles(env.data()), 3);
        env.prompter.answer(PromptAnswer(answer));

        // close() returns whether the window accepted it, so Abort gives false and the window
        // stays visible.
        QCOMPARE(w->close(), closes);
        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(env.prompter.shown.size(), boxes);
        const ShownPrompt &box = env.prompter.shown.first();
        QCOMPARE(box.title, QStringLiteral("Database Error"));
        QCOMPARE(box.buttons, PromptButtons::AbortRetryIgnore);
        QVERIFY(box.text.startsWith(QStringLiteral("Error in qDBClose()\r\nError #")));
        // The kept windows are unloaded either way.
        QVERIFY(w->tapeCommands().deletedWindow() == nullptr);
        QVERIFY(w->tapeCommands().searchDialog() == nullptr);
        QVERIFY(w->collectionCommands().exportDialog() == nullptr);
        if (!closes) {
            QVERIFY(w->close()); // the files are gone now: the next close succeeds
            QCOMPARE(env.prompter.shown.size(), boxes);
        }
    }

    void shutdown_closesStore()
    {
        Env env;
        auto w = env.window();
        QVERIFY(w->startUp());
        w->show();
        // The counterpart to the failing close: with the files intact the store is closed and no
        // box appears.
        QVERIFY(w->close());
        QVERIFY(!w->store().opened());
        QVERIFY(env.prompter.shown.isEmpty());
    }

    void aboutBox_texts()
    {
        Env env;
        auto w = env.window();
        QVERIFY(w->startUp());
        w->show();
        QString title, version, other, name, licence;
        bool ok = false;
        // Set before the action is triggered, because the box is modal and trigger() does not
        // return until it closes. The timer fires inside the box's own event loop, copies the
        // texts out and clicks OK.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
            // Without an About box the strings stay empty and ok stays false, so the comparisons
            // below fail.
            if (!box)
                return;
            title = box->windowTitle();
            name = box->titleLabel->text();
            version = box->versionLabel->text();
            other = box->otherLabel->text();
            licence = box->licenceLabel->text();
            ok = box->okButton->isDefault() && !box->descriptionLabel->text().isEmpty()
                && !box->disclaimerLabel->text().isEmpty();
            QTest::mouseClick(box->okButton, Qt::LeftButton);
        });
        mainAction(*w, "aboutAction")->trigger();
        QCOMPARE(title, QStringLiteral("About Vondle"));
        QCOMPARE(name, QStringLiteral("Vondle"));
        QCOMPARE(version, QStringLiteral("Version 0.9.29f     4/07/2012"));
        QCOMPARE(other, QStringLiteral("Quarn's Database API       Version 1.2       2/27/2000"));
        QCOMPARE(licence,
                 QStringLiteral("Vondle is free software: you may share and change it under the terms of the GNU "
                                "General Public License, version 3 or any later version (GPL-3.0-or-later)."));
        QVERIFY(ok);
        // The date and letter also appear inside the version line checked above, "0.9.29f" and
        // "4/07/2012", so a new release has to change them together.
        QCOMPARE(HelpCommands::releaseDate(), QStringLiteral("4/07/2012"));
        QCOMPARE(HelpCommands::releaseLetter(), QStringLiteral("f"));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
