// SPDX-License-Identifier: GPL-3.0-or-later
// Saves killed part way leave their scratch files; the next start removes
// them (only those, only ours, never through a link) and the files they were
// saving are whole.
#include "files/fileio.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "searches/savedsearches.h"
#include "shell/mainwindow.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Ends the process, as a crash would, when a save is about to rename its
// scratch file over the file.
struct KillAtRename : fileio::Hook {
    // Construction installs the hook and destruction clears it, so the hook is in force just as
    // long as the object lives. setHook(nullptr) drops whatever hook is set, so two of these must
    // not overlap.
    KillAtRename() { fileio::setHook(this); }
    ~KillAtRename() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &s) override
    {
        // _exit runs no destructors and no exit handlers, so the scratch file stays on disk as a
        // crash would leave it. Status 86 tells this end apart from the 0 of a save that ran
        // through.
        if (s.step == fileio::Step::Rename)
            ::_exit(86);
        return 0;
    }
};

// The child gets a copy of this process's memory but shares the disk, so the hook and the death
// stay in the child while its leftover files are seen here. A save that never reaches the rename
// ends with 0 and gives false.
bool killedInChild(const std::function<void()> &save)
{
    const pid_t child = ::fork();
    if (child == 0) {
        KillAtRename kill;
        save();
        ::_exit(0);
    }
    int status = 0;
    // A failed fork returns -1, and waitpid(-1) would wait for any child, so the sign is tested
    // first.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 86;
}

// Hidden is needed for the scratch names that begin with a dot, and System for links whose target
// is gone.
QStringList names(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// lstat looks at the link itself where stat would follow it. A path that cannot be examined gives
// 0, which is no file type.
mode_t typeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

} // namespace

class TestStaleScratch : public QObject {
    Q_OBJECT

private slots:
    void killedSaves_scratchRemovedAtTheNextStart()
    {
        QTemporaryDir program, conf;
        const QString ini = conf.filePath(QStringLiteral("vondle.ini"));
        const QString searches = AppFolder(program.path()).savedSearchesPath();
        {
            Settings s(ini);
            s.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), false);
            QVERIFY(s.sync());
        }
        {
            SavedSearchList list(searches);
            list.load();
            QString error;
            QVERIFY2(list.put(SavedSearch{QStringLiteral("Jazz"), {}}, error), qPrintable(error));
        }
        // Taken after the good saves and before the killed ones, so the comparison at the end
        // shows that a killed save changed neither file.
        const QByteArray iniBefore = readTestFile(ini), searchesBefore = readTestFile(searches);

        // Settings is constructed inside the child, so its destructor does not run when the hook
        // ends the process.
        QVERIFY(killedInChild([&] {
            Settings s(ini);
            s.write(QStringLiteral("Settings"), QStringLiteral("New"), QStringLiteral("value"));
            s.sync();
        }));
        QVERIFY(killedInChild([&] {
            SavedSearchList list(searches);
            list.load();
            QString error;
            list.put(SavedSearch{QStringLiteral("Swing"), {}}, error);
        }));
        const QStringList confLeft = names(conf.path()), programLeft = names(program.path());
        // These three checks prove that there is something to remove; without them the later
        // comparison could pass with nothing left behind.
        QVERIFY2(confLeft.filter(QRegularExpression(QStringLiteral("^\\.vondle\\.ini\\.\\w{6}$"))).size() >= 1,
                 qPrintable(confLeft.join(QLatin1Char(' '))));
        QVERIFY2(confLeft.filter(QRegularExpression(QStringLiteral("^[a-z]{4}[0-9]{4}\\.tmp$"))).size() == 1,
                 qPrintable(confLeft.join(QLatin1Char(' '))));
        QVERIFY2(programLeft.filter(QRegularExpression(QStringLiteral("^[a-z]{4}[0-9]{4}\\.tmp$"))).size() == 1,
                 qPrintable(programLeft.join(QLatin1Char(' '))));

        // Look-alikes that are not a scratch file of ours stay.
        writeTestFile(program.filePath(QStringLiteral("notes.tmp")), "mine");
        writeTestFile(program.filePath(QStringLiteral("target")), "kept");
        // The link's name fits the scratch pattern of four letters and four digits, so its type
        // alone must save it and the file it points to.
        QVERIFY(
            QFile::link(program.filePath(QStringLiteral("target")), program.filePath(QStringLiteral("wxyz0000.tmp"))));
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("abcd1234.tmp")));
        // The suffix "old" has three characters where the scratch name has six.
        writeTestFile(conf.filePath(QStringLiteral(".vondle.ini.old")), "mine");
        QStringList kept = {QStringLiteral("notes.tmp"), QStringLiteral("target"), QStringLiteral("wxyz0000.tmp"),
                            QStringLiteral("abcd1234.tmp")};
        // Giving a file to another user needs root, so the case of a foreign owner is tried in
        // such runs alone.
        if (runningAsRoot()) {
            const QString theirs = program.filePath(QStringLiteral("qrst1111.tmp"));
            writeTestFile(theirs, "another user's");
            QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
            kept << QStringLiteral("qrst1111.tmp");
        }

        ScriptedPrompter prompter;
        Settings settings(ini);
        auto window = std::make_unique<MainWindow>(prompter, settings, AppFolder(program.path()), QStringList());
        QVERIFY(window->startUp());
        QVERIFY(!window->startUpFailed());

        // The settings' own working copy stays; every killed save's scratch is gone.
        QStringList confNow = names(conf.path()),
                    confKept = {QStringLiteral(".vondle.ini.old"), QFileInfo(settings.fileName()).fileName(),
                                QStringLiteral("vondle.ini")};
        // QCOMPARE minds the order, and the order of QDir::Name need not be that of
        // QStringList::sort, so both lists are sorted by the same rule.
        confNow.sort();
        confKept.sort();
        QCOMPARE(confNow, confKept);
        kept << QStringLiteral("SavedSearches.txt") << QStringLiteral("data") << QStringLiteral("HTMLPresets.dat");
        QStringList programNow = names(program.path());
        // Taken out whether or not it exists, so the result does not depend on the start having
        // made a backup.
        programNow.removeAll(QStringLiteral("backups"));
        programNow.sort();
        kept.sort();
        QCOMPARE(programNow, kept);
        QCOMPARE(typeOf(program.filePath(QStringLiteral("wxyz0000.tmp"))), mode_t(S_IFLNK));
        QCOMPARE(readTestFile(program.filePath(QStringLiteral("target"))), QByteArray("kept"));
        QCOMPARE(readTestFile(ini), iniBefore);
        QCOMPARE(readTestFile(searches), searchesBefore);
        // And the settings still save.
        settings.write(QStringLiteral("Settings"), QStringLiteral("Later"), QStringLiteral("saved"));
        // This is the object constructed before the start, so its save shows that the removal
        // spared what that object still uses.
        QVERIFY(settings.sync());
        QVERIFY(readTestFile(ini).contains("Later=saved"));
    }
};

QTEST_MAIN(TestStaleScratch)
#include "tst_stalescratch.moc"
