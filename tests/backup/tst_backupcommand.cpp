// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/cataloguebackup.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "files/fileio.h"
#include "files/filelayer.h"
#include "filesteps.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/mainwindow.h"
#include "shellcontrols.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Drives backup and restore the way a user does, through the main window's actions with a scripted
// prompter giving the answers, and calls CatalogueBackup directly where a run must be cut short.
// Each test builds a small store in a temporary folder, makes or fakes an archive, then changes,
// damages or interrupts something and compares store files, settings and prompts. The two hook
// structs register themselves on construction and clear the hook on destruction, so their scope
// decides which file steps they see. Answers have to be given before an action is triggered,
// because its dialogs run inside trigger().
QByteArray storeBytes(const QString &program)
{
    QByteArray all;
    for (const char *ext : {".INF", ".IDX", ".DAT"}) {
        QFile f(program + QStringLiteral("/data/ReelData") + QLatin1String(ext));
        all += f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
        all += '|';
    }
    return all;
}

} // namespace

namespace {

// Ends the process before the k-th file step, as a crash would.
struct StopAt : fileio::Hook {
    // The hook is a single global pointer to this object, so the destructor has to clear it before
    // the object goes away.
    explicit StopAt(int k) : k(k) { fileio::setHook(this); }
    ~StopAt() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &) override
    {
        // Counting starts at 0, so k = 0 ends the process before its first file step. Exit code 86
        // stands apart from the 0 and 1 the child returns by itself, and _exit runs no destructors
        // that could tidy the folder.
        if (seen++ == k)
            ::_exit(86);
        return 0;
    }
    int k, seen = 0;
};

} // namespace

namespace {

// Fails the first folder sync after the restore's marker is removed: the
// last step of the tidying after the restored files are in place.
struct FailSyncAfterMarkerGoes : fileio::Hook {
    FailSyncAfterMarkerGoes() { fileio::setHook(this); }
    ~FailSyncAfterMarkerGoes() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &s) override
    {
        // The hook runs before the step, so this arms while the marker is about to be removed. The
        // path is tested for null before it is decoded.
        if (s.step == fileio::Step::Remove && s.path
            && QFile::decodeName(s.path).endsWith(QLatin1String("/Restore.step")))
            armed = true;
        else if (s.step == fileio::Step::SyncFolder && armed && !fired) {
            // Only one sync fails; later ones pass again. The flag also lets the test prove that
            // the fault was reached.
            fired = true;
            return EIO;
        }
        return 0;
    }
    // armed means the marker's removal has been seen, fired that the error has been handed out.
    bool armed = false, fired = false;
};

} // namespace

class TestBackupCommand : public QObject {
    Q_OBJECT

private slots:
    // The restore itself succeeds and only its last tidying step fails, so the message must report
    // both, as a warning rather than as a failed restore.
    void restore_tidyingAfterItFails_saysRestoredAndWhatIsLeft()
    {
        QTemporaryDir program, conf, out;
        ScriptedPrompter prompter;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        QCOMPARE(buildTestStore(program.path(), {testTape("A"), testTape("B"), testTape("C")}, {2}), QString());
        MainWindow w(prompter, settings, AppFolder(program.path()), {});
        QVERIFY(w.startUp());
        const QString archive = out.filePath(QStringLiteral("mine.tar.gz"));
        prompter.answerFile(archive);
        mainAction(w, "backUpAction")->trigger();
        int32_t n = 0;
        // The fourth record is added after the backup, so a total of 3 at the end shows that the
        // archive's store replaced this one.
        QVERIFY(addTape(w.store(), testTape("D"), n).ok());

        // Two answers for two prompts: the file to open, then the question whether to restore.
        prompter.answerFile(archive);
        prompter.answer(PromptAnswer::Yes);
        {
            // Installed after the backup and the added tape, so only the steps of the restore can
            // set it off.
            FailSyncAfterMarkerGoes disk;
            mainAction(w, "restoreAction")->trigger();
            QVERIFY(disk.fired);
        }
        QCOMPARE(
            prompter.last().text,
            QStringLiteral("The catalogue was restored (2 tapes).\r\n\r\nTidying up after the restore did not "
                           "finish: the folder %1 cannot be synced: Input/output error. The restored catalogue is "
                           "safe on the disk; the files the restore set aside are removed when Vondle next starts.")
                .arg(program.filePath(QStringLiteral("data"))));
        QCOMPARE(prompter.last().icon, PromptIcon::Warning);
        // All three records are back, the deleted one included, while the message counts only the
        // 2 tapes that are not deleted.
        QCOMPARE(w.store().recordCount(Total), 3);
    }

    // The full round trip: back up, change the catalogue and a setting, restore, then compare the
    // store files byte for byte with what they were before the backup.
    void backUpThenRestore_bringsTheCatalogueBack()
    {
        QTemporaryDir program, conf, out;
        ScriptedPrompter prompter;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        // Written before the window is built, so the start-up already runs with it.
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        QCOMPARE(buildTestStore(program.path(), {testTape("A"), testTape("B"), testTape("C")}, {2}), QString());
        MainWindow w(prompter, settings, AppFolder(program.path()), {});
        QVERIFY(w.startUp());
        // The reference for the comparison at the end, taken after start-up so that anything the
        // opening writes is already in it.
        const QByteArray saved = storeBytes(program.path());

        const QString archive = out.filePath(QStringLiteral("mine.tar.gz"));
        prompter.answerFile(archive);
        mainAction(w, "backUpAction")->trigger();
        QCOMPARE(prompter.last().text, QStringLiteral("The catalogue was backed up to %1.").arg(archive));

        // The catalogue moves on, and a setting changes.
        int32_t n = 0;
        QVERIFY(addTape(w.store(), testTape("D"), n).ok());
        // This key is not in the backup. It must be gone after the restore, which shows that the
        // settings are replaced and not merged.
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("AutoFillComments"), true);
        settings.sync();

        prompter.answerFile(archive);
        prompter.answer(PromptAnswer::Yes);
        mainAction(w, "restoreAction")->trigger();
        QCOMPARE(prompter.shown.size(), 5); // save dialog, done, open dialog, question, done
        // Prompts are kept in the order shown, so index 3 is the question, after the save dialog,
        // its done message and the open dialog.
        QCOMPARE(prompter.shown[3].title, QStringLiteral("Restore Catalogue"));
        QVERIFY(prompter.shown[3].text.contains(QStringLiteral("(2 tapes)?")));
        QCOMPARE(prompter.last().text, QStringLiteral("The catalogue was restored (2 tapes)."));
        // Total counts the deleted record too: A, B and C make 3, while the list below shows only
        // A and C.
        QCOMPARE(w.store().recordCount(Total), 3);
        QCOMPARE(mainList(w)->count(), 2);
        // Asked of the same Settings object the window was given, so the restore must have
        // refreshed it as well as the file.
        QVERIFY(!settings.contains(QStringLiteral("Settings"), QStringLiteral("AutoFillComments")));
        // Closed first, so the files are compared when the store no longer has them in use.
        w.store().close();
        QCOMPARE(storeBytes(program.path()), saved);

        // The catalogue it replaced was saved first.
        const QDir backups(program.filePath(QStringLiteral("backups")));
        const QStringList kept = backups.entryList({QStringLiteral("before-restore-*.tar.gz")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QTemporaryDir unpacked;
        FileLayer files;
        CatalogueBackup check(files);
        BackupManifest manifest;
        // Staging unpacks into a scratch folder and fills in the manifest without installing
        // anything over the program's own data.
        QVERIFY(check.stage(backups.filePath(kept.first()),
                            {unpacked.filePath(QStringLiteral("data")), QString(), QString(), QString()}, manifest));
        // Four records and three tapes, B being deleted, can only be the state after D was added,
        // so the copy was made from the catalogue just before it was replaced.
        QCOMPARE(manifest.records, 4);
        QCOMPARE(manifest.tapes, 3);
    }

    // A restore puts the settings file itself in place, not the copy the
    // program works on: stopped right after it, before any save, the file
    // holds the restored settings.
    void restore_installsTheSettingsFileItself()
    {
        QTemporaryDir program, conf, out;
        const QString ini = conf.filePath(QStringLiteral("vondle.ini"));
        QCOMPARE(buildTestStore(program.path(), {testTape("A")}), QString());
        const QString archive = out.filePath(QStringLiteral("b.tar.gz"));
        {
            // This scope closes the settings and the store before the fork, so the child starts
            // from what is on the disk alone.
            Settings settings(ini);
            settings.write(QStringLiteral("Settings"), QStringLiteral("Kept"), QStringLiteral("old"));
            QVERIFY(settings.sync());
            RecordStore store;
            QVERIFY(
                store.initialize(TapeRecordLength, program.filePath(QStringLiteral("data")), QStringLiteral("ReelData"))
                    .ok());
            QVERIFY(store.open().ok());
            FileLayer files;
            QVERIFY(CatalogueBackup(files).write(catalogueFiles(AppFolder(program.path()), settings),
                                                 QStringLiteral("Vondle"), 1, 1, archive));
            // The archive holds "old" and the file now holds "new", so the final content tells
            // which of the two is in place.
            settings.write(QStringLiteral("Settings"), QStringLiteral("Kept"), QStringLiteral("new"));
            QVERIFY(settings.sync());
        }
        // The restore runs in a child process so that it can end with _exit: no destructor of the
        // child's Settings object gets a chance to write its own copy over the installed file.
        // Exit code 0 means that both staging and installing succeeded.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            Settings settings(ini);
            FileLayer files;
            CatalogueBackup backup(files);
            BackupManifest manifest;
            const CatalogueFiles to = catalogueFiles(AppFolder(program.path()), settings);
            ::_exit(backup.stage(archive, to, manifest) && backup.install(to, manifest) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The whole file is compared, so a stray key or a leftover of "new" would fail as well.
        QCOMPARE(f.readAll(), QByteArray("[Settings]\nKept=old\n"));
    }

    // A restore stopped at each step, then the program started: the settings
    // it uses are the ones in the file once the restore is finished or undone.
    void interruptedRestore_startUpUsesTheSettingsInPlace()
    {
        // One archive, with Kept set to "backed", serves every round; each round restores it over
        // a fresh program folder whose settings say "current".
        QTemporaryDir source, out;
        const QString archive = out.filePath(QStringLiteral("b.tar.gz"));
        QCOMPARE(buildTestStore(source.path(), {testTape("A")}), QString());
        {
            Settings settings(source.filePath(QStringLiteral("vondle.ini")));
            settings.write(QStringLiteral("Settings"), QStringLiteral("Kept"), QStringLiteral("backed"));
            QVERIFY(settings.sync());
            RecordStore store;
            QVERIFY(
                store.initialize(TapeRecordLength, source.filePath(QStringLiteral("data")), QStringLiteral("ReelData"))
                    .ok());
            QVERIFY(store.open().ok());
            FileLayer files;
            QVERIFY(CatalogueBackup(files).write(catalogueFiles(AppFolder(source.path()), settings),
                                                 QStringLiteral("Vondle"), 1, 1, archive));
        }
        int k = 0, backed = 0, current = 0;
        // Each round stops the restore one file step later than the round before. The limit of 300
        // ends the loop if the restore never runs to its end.
        for (; k < 300; ++k) {
            // New folders for each round, so nothing left by an earlier stop can influence this
            // one.
            QTemporaryDir program, conf;
            const QString ini = conf.filePath(QStringLiteral("vondle.ini"));
            QCOMPARE(buildTestStore(program.path(), {testTape("B"), testTape("C")}), QString());
            {
                Settings settings(ini);
                settings.write(QStringLiteral("Settings"), QStringLiteral("Kept"), QStringLiteral("current"));
                QVERIFY(settings.sync());
            }
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                Settings settings(ini);
                // Installed after the settings are loaded, so step 0 is the first file step of the
                // restore and not one of reading the settings.
                StopAt stop(k);
                FileLayer files;
                CatalogueBackup backup(files);
                BackupManifest manifest;
                const CatalogueFiles to = catalogueFiles(AppFolder(program.path()), settings);
                ::_exit(backup.stage(archive, to, manifest) && backup.install(to, manifest) ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            // Both the planned stop and a normal end are exits; a child killed by a signal fails
            // here.
            QVERIFY(WIFEXITED(status));
            // Read before the start-up finishes the restore, as the program does.
            Settings settings(ini);
            ScriptedPrompter prompter;
            {
                MainWindow w(prompter, settings, AppFolder(program.path()), {});
                // Start-up meets whatever the stopped restore left behind and has to finish or
                // undo it without reporting a failure.
                QVERIFY(w.startUp());
                QVERIFY(!w.startUpFailed());
            }
            // A new Settings object reads the file afresh, while the one below was loaded before
            // the start-up ran. The two disagree if the start-up changes the file without
            // reloading the object.
            const QString onDisk = Settings(ini).read(QStringLiteral("Settings"), QStringLiteral("Kept"), {});
            const QString used = settings.read(QStringLiteral("Settings"), QStringLiteral("Kept"), {});
            // Only the two complete states are allowed. A lost settings file would give the empty
            // default and fail here, with the step number in the message.
            QVERIFY2(onDisk == QLatin1String("backed") || onDisk == QLatin1String("current"),
                     qPrintable(QStringLiteral("step %1: %2").arg(k).arg(onDisk)));
            QCOMPARE(used, onDisk);
            (onDisk == QLatin1String("backed") ? backed : current)++;
            // Any code but 86 means the child got past its last step before the count reached k.
            // That run must have succeeded, and k is then the number of steps: with ten steps,
            // rounds 0 to 9 are stopped and round 10 completes.
            if (WEXITSTATUS(status) != 86) {
                QCOMPARE(WEXITSTATUS(status), 0);
                break;
            }
        }
        // The completed last round is counted in backed too, so one is taken off to leave only the
        // stopped ones.
        qInfo("restore stopped at each of %d steps: settings current %d, backed up %d", k, current, backed - 1);
        // Both outcomes must have occurred among the stopped rounds: at least one undone, and at
        // least one finished besides the complete run. Otherwise the loop never crossed the point
        // where the new settings take over.
        QVERIFY(k < 300 && current > 0 && backed > 1);
    }

    void damagedBackup_saysSo_catalogueStaysOpenAndUnchanged()
    {
        QTemporaryDir program, conf, out;
        ScriptedPrompter prompter;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        QCOMPARE(buildTestStore(program.path(), {testTape("A")}), QString());
        MainWindow w(prompter, settings, AppFolder(program.path()), {});
        QVERIFY(w.startUp());
        const QString archive = out.filePath(QStringLiteral("bad.tar.gz"));
        QFile f(archive);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes begin like a gzip header, so the damage shows only when the content is
        // unpacked. The length is given because the zero byte would end a C string after three
        // characters.
        f.write("\x1F\x8B\x08\x00 not really gzip", 20);
        f.close();
        // The folder has to exist for the file dialog to be expected to open in it.
        QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("backups"))));
        prompter.answerFile(archive);
        mainAction(w, "restoreAction")->trigger();
        // Just the file dialog and the error message: the damage is found before the user is asked
        // to confirm anything.
        QCOMPARE(prompter.shown.size(), 2);
        // The file dialog opens where the backups are.
        QCOMPARE(prompter.shown.first().open.initialFolder, program.filePath(QStringLiteral("backups")));
        QVERIFY(
            prompter.last().text.startsWith(QStringLiteral("The backup cannot be restored: the archive is damaged")));
        QVERIFY(prompter.last().text.endsWith(QStringLiteral("\r\n\r\nThe catalogue was not changed.")));
        int32_t n = 0;
        // Adding a tape works only if the store is still open, and the number 2 follows directly
        // on the one record that was there.
        QVERIFY(addTape(w.store(), testTape("B"), n).ok());
        QCOMPARE(n, 2);
    }

    void restoreAfterFailedStartUp_makesTheCatalogueUsable()
    {
        QTemporaryDir program, conf, out;
        ScriptedPrompter prompter;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        QCOMPARE(buildTestStore(program.path(), {testTape("A"), testTape("B")}), QString());
        const QString archive = out.filePath(QStringLiteral("good.tar.gz"));
        FileLayer files;
        // The counts are supplied by the caller and stored in the manifest; the "(2 tapes)" in the
        // message at the end comes from there.
        QVERIFY(CatalogueBackup(files).write(catalogueFiles(AppFolder(program.path()), settings),
                                             QStringLiteral("Vondle"), 2, 2, archive));
        // Another holder keeps the store: the start-up gives up on it.
        auto holder = std::make_unique<RecordStore>();
        QVERIFY(
            holder->initialize(TapeRecordLength, program.filePath(QStringLiteral("data")), QStringLiteral("ReelData"))
                .ok());
        QVERIFY(holder->open().ok());
        MainWindow w(prompter, settings, AppFolder(program.path()), {});
        // startUp() returns true even though the catalogue could not be opened; startUpFailed()
        // tells the two cases apart. The window stays usable enough to offer a restore.
        QVERIFY(w.startUp());
        QVERIFY(w.startUpFailed());
        QVERIFY(!mainAction(w, "importAction")->isEnabled() && !mainAction(w, "backUpAction")->isEnabled()
                && !mainAction(w, "addAction")->isEnabled());
        // The store is let go here, since the restore has to replace its files and open it again.
        holder.reset();

        prompter.clear();
        prompter.answerFile(archive);
        prompter.answer(PromptAnswer::Yes);
        mainAction(w, "restoreAction")->trigger();
        QCOMPARE(prompter.last().text, QStringLiteral("The catalogue was restored (2 tapes)."));
        QVERIFY(!w.startUpFailed());
        const QDir backups(program.filePath(QStringLiteral("backups")));
        // The catalogue on the disk was intact although this window never opened it, so it is
        // still saved before being replaced.
        QCOMPARE(backups.entryList({QStringLiteral("before-restore-*.tar.gz")}, QDir::Files).size(), 1);
        QVERIFY(mainAction(w, "importAction")->isEnabled() && mainAction(w, "backUpAction")->isEnabled()
                && mainAction(w, "addAction")->isEnabled());
        QCOMPARE(w.store().recordCount(NonDeleted), 2);
    }

    // Closing the window makes the backup the preferences ask for when one is due.
    void closing_makesTheBackupWhenDue_data()
    {
        // -1 stands for a setting that is not written at all, so the first row tests the default.
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("lastDaysAgo"); // -1: none yet
        QTest::addColumn<bool>("made");
        QTest::newRow("weekly by default, none yet") << -1 << -1 << true;
        QTest::newRow("weekly, three days ago") << 2 << 3 << false;
        QTest::newRow("weekly, eight days ago") << 2 << 8 << true;
        QTest::newRow("daily, today") << 1 << 0 << false;
        QTest::newRow("daily, yesterday") << 1 << 1 << true;
        QTest::newRow("never") << 0 << -1 << false;
    }
    void closing_makesTheBackupWhenDue()
    {
        QFETCH(int, frequency);
        QFETCH(int, lastDaysAgo);
        QFETCH(bool, made);
        QTemporaryDir program, conf;
        ScriptedPrompter prompter;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        // A negative value leaves the key out of the settings instead of storing -1.
        if (frequency >= 0)
            settings.writeInt(QStringLiteral("Settings"), QStringLiteral("AutoBackupOnClose"), frequency);
        QCOMPARE(buildTestStore(program.path(), {testTape("A"), testTape("B")}, {2}), QString());
        const QString backups = program.filePath(QStringLiteral("backups"));
        QStringList before;
        if (lastDaysAgo >= 0) {
            QVERIFY(QDir().mkpath(backups));
            // The file is created now and is empty; only the stamp in its name makes it old. For
            // lastDaysAgo = 8 the name carries the time of eight days ago, and that is what the
            // schedule must go by.
            const QString name = QStringLiteral("on-close-%1.tar.gz")
                                     .arg(QDateTime::currentDateTime()
                                              .addDays(-lastDaysAgo)
                                              .toString(QStringLiteral("yyyyMMdd-HHmmss")));
            QFile old(QDir(backups).filePath(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            before << name;
        }
        {
            MainWindow w(prompter, settings, AppFolder(program.path()), {});
            QVERIFY(w.startUp());
            w.show();
            // The backup is made inside close(), and the scope then destroys the window before the
            // folder is read.
            QVERIFY(w.close());
        }
        // A close that makes its backup, or has none due, shows no prompt. The message checks for
        // emptiness again because last() needs a prompt to return.
        QVERIFY2(prompter.shown.isEmpty(), qPrintable(prompter.shown.isEmpty() ? QString() : prompter.last().text));
        const QStringList now = QDir(backups).entryList({QStringLiteral("on-close-*.tar.gz")}, QDir::Files);
        // With a backup eight days old one more is expected, 1 + 1 = 2; with one three days old
        // the count stays 1.
        QCOMPARE(now.size(), before.size() + (made ? 1 : 0));
        if (made) {
            QString fresh;
            // The one name that was not there before is the backup this close made.
            for (const QString &n : now)
                if (!before.contains(n))
                    fresh = n;
            FileLayer files;
            CatalogueBackup check(files);
            BackupManifest manifest;
            QVERIFY2(check.verify(QDir(backups).filePath(fresh), manifest), qPrintable(check.errorString()));
            QCOMPARE(manifest.tapes, 1);
            QCOMPARE(manifest.records, 2);
        }
    }

    // Only the newest as many as kept stay; a failed backup is told, the window
    // closes all the same, and no older backup is lost.
    void closing_keepsTheNewest_andAFailureDoesNotHoldTheClose()
    {
        QTemporaryDir program, conf;
        ScriptedPrompter prompter;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        // 1 is daily, so the backups from 2020 below are long overdue.
        settings.writeInt(QStringLiteral("Settings"), QStringLiteral("AutoBackupOnClose"), 1);
        settings.writeInt(QStringLiteral("Settings"), QStringLiteral("AutoBackupsKept"), 2);
        QCOMPARE(buildTestStore(program.path(), {testTape("A")}), QString());
        const QString backups = program.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(backups));
        // Empty files are enough, since these are told apart by name. The before-purge file must
        // survive although it is as old as the oldest closing backup.
        for (const char *name : {"on-close-20200101-090000.tar.gz", "on-close-20200102-090000.tar.gz",
                                 "before-purge-20200101-090000.tar.gz"}) {
            QFile f(QDir(backups).filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        {
            MainWindow w(prompter, settings, AppFolder(program.path()), {});
            QVERIFY(w.startUp());
            w.show();
            QVERIFY(w.close());
        }
        QStringList names = QDir(backups).entryList({QStringLiteral("*.tar.gz")}, QDir::Files, QDir::Name);
        // The close makes a third closing backup and two are kept, so the one of 20200101 goes.
        // With the before-purge file that leaves three, which sorts first by name.
        QCOMPARE(names.size(), 3);
        QCOMPARE(names[0], QStringLiteral("before-purge-20200101-090000.tar.gz"));
        QCOMPARE(names[1], QStringLiteral("on-close-20200102-090000.tar.gz"));
        QVERIFY(names[2].startsWith(QStringLiteral("on-close-")));
        // The newest one goes to make the next due again.
        QVERIFY(QFile::remove(QDir(backups).filePath(names[2])));
        // What remains in the list is what the folder must still hold after the failed backup.
        names.removeLast();

        {
            MainWindow w(prompter, settings, AppFolder(program.path()), {});
            QVERIFY(w.startUp());
            w.show();
            // Set up after the start-up, so only writes made from here on, during the close, run
            // into the full disk.
            FileSteps steps;
            steps.fail(QStringLiteral("write *"), ENOSPC);
            QVERIFY(w.close());
            QVERIFY(!w.isVisible());
        }
        // The prompter served both windows, so a single prompt also shows that the first close was
        // silent.
        QCOMPARE(prompter.shown.size(), 1);
        const ShownPrompt &told = prompter.last();
        QCOMPARE(told.icon, PromptIcon::Warning);
        QCOMPARE(told.buttons, PromptButtons::Ok);
        QVERIFY2(told.text.startsWith(QStringLiteral("The automatic backup into %1 failed: ").arg(backups)),
                 qPrintable(told.text));
        // The reason is compared with the C library's own text, so the check does not depend on
        // its wording.
        QVERIFY2(told.text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(told.text));
        QVERIFY(told.text.endsWith(QStringLiteral("\r\n\r\nVondle closes all the same; the catalogue itself is not "
                                                  "changed, and the next close tries again.")));
        // The older backups are untouched, and the failed one has left no file with an archive's
        // name.
        QCOMPARE(QDir(backups).entryList({QStringLiteral("*.tar.gz")}, QDir::Files, QDir::Name), names);
    }
};

// These tests show real windows, so they need the full application object that QTEST_MAIN creates.
QTEST_MAIN(TestBackupCommand)
#include "tst_backupcommand.moc"
