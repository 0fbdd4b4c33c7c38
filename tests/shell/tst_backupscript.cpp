// SPDX-License-Identifier: GPL-3.0-or-later
// vondle --backup FILE and --restore FILE: the real program without a display
// for the statuses and messages, and the same commands in this process to fail
// their file steps (an import's too).
#include "backup/cataloguebackup.h"
#include "filesteps.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/commandline.h"
#include "shell/scriptcommands.h"
#include "shell/singleinstance.h"
#include "store/recordstore.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The program copied into a folder of the test's own, its catalogue beside it,
// its settings and its single-instance guard in that folder too.
class Program {
public:
    // The macro names the built program. The result of the copy is kept in m_ok for ok(), which
    // each test checks before it runs anything.
    Program() { m_ok = QFile::copy(QStringLiteral(VONDLE_PROGRAM), m_dir.filePath(QStringLiteral("vondle"))); }
    bool ok() const { return m_ok; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString dir() const { return m_dir.path(); }
    // Where a window of this program would listen.
    QString guardName() const
    {
        // Must come out the same as the socket path the program works out for itself, here from
        // its folder and the user's number; otherwise the claim in
        // refused_whileAWindowHasTheCatalogue() would go unnoticed.
        return m_dir.path() + QStringLiteral("/vondle-") + QString::number(::getuid()) + QStringLiteral(".sock");
    }
    ProgramRun run(const QStringList &arguments) const
    {
        return runProgram(m_dir.filePath(QStringLiteral("vondle")), m_dir.path(), arguments);
    }

private:
    // Deletes the folder, with the program, catalogue and backups in it, when the object ends.
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Joins the three files of the catalogue into one value, so a single comparison covers them all.
// The bar after each part and the marker for a file that cannot be opened keep an absent file from
// looking like an empty one.
QByteArray storeBytes(const QString &programDir)
{
    QByteArray all;
    for (const char *ext : {".INF", ".IDX", ".DAT"}) {
        QFile f(programDir + QStringLiteral("/data/ReelData") + QLatin1String(ext));
        all += f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
        all += '|';
    }
    return all;
}

// Counts the tapes that are not deleted; -1 means the catalogue did not open, which
// restore_overTheOldCataloguesPendingChange() expects while the marker is there.
int32_t liveTapes(const QString &programDir)
{
    RecordStore s;
    s.initialize(TapeRecordLength, programDir + QStringLiteral("/data"), QStringLiteral("ReelData"));
    return s.open().ok() ? s.recordCount(NonDeleted) : -1;
}

// A missing file gives a marker text, so a comparison with real contents fails instead of treating
// the file as empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// A recorded step as a pattern for FileSteps: the parts that change from run
// to run (scratch names, the time in a backup's name) left open.
QString stablePattern(const QString &step)
{
    // Everything after the matched part is cut and replaced by a star: "sync vondle.ini.x7" would
    // become "sync vondle.ini.*", while "sync ReelData.INF" has no varying part and stays exact.
    static const QRegularExpression varying(QStringLiteral("\\.ini\\.|before-restore-"));
    const QRegularExpressionMatch m = varying.match(step);
    return m.hasMatch() ? step.left(m.capturedEnd()) + QLatin1Char('*') : step;
}

// How many steps before the k-th one the pattern also matches.
int earlierMatches(const QStringList &steps, qsizetype k, const QString &pattern)
{
    // A trailing star asks for a match of the beginning only. For the steps a, b, a with k = 2 and
    // the pattern a the result is 1, so failOnce passes over the first a and fails the second.
    const bool open = pattern.endsWith(QLatin1Char('*'));
    int n = 0;
    for (qsizetype i = 0; i < k; ++i)
        n += open ? steps[i].startsWith(pattern.chopped(1)) : steps[i] == pattern;
    return n;
}

QString readAll(FILE *f)
{
    // The command leaves the position at the end of what it wrote. Rewinding also lets the stream
    // change from writing to reading.
    std::rewind(f);
    QByteArray bytes;
    char buf[512];
    size_t n;
    // A block may end in the middle of a character, so the bytes are gathered first and turned
    // into text once at the end.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, qsizetype(n));
    return QString::fromLocal8Bit(bytes);
}

} // namespace

// Tests with Program start the real executable and check its status and messages; those with
// runScriptCommand stay in this process, where FileSteps can reach the file steps, and take the
// output in temporary files. The statuses are 0 for done, 1 for refused or failed, 2 for wrong
// usage and 4 for an import that is kept but not finished. The two tests of each failed step
// record one clean run and then repeat it in a fresh folder for each step and error code.
class TestBackupScript : public QObject {
    Q_OBJECT

private slots:
    void backUpThenRestore_withoutADisplay()
    {
        Program program;
        QVERIFY(program.ok());
        // The list {3} marks the third tape as deleted, so the messages below speak of 2 tapes and
        // not 3.
        QCOMPARE(buildTestStore(program.dir(), {testTape("A"), testTape("B"), testTape("C")}, {3}), QString());
        // Taken before the backup, to show later that the restore brings back the files byte for
        // byte and not just the same tapes.
        const QByteArray before = storeBytes(program.dir());
        const QString archive = program.path(QStringLiteral("saved.tar.gz"));

        ProgramRun r = program.run({QStringLiteral("--backup"), archive});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out,
                 QStringLiteral("2 tapes backed up to %1; the archive was read back and checked.\n").arg(archive));
        QCOMPARE(r.exitCode, 0);

        // The catalogue moves on, then the backup brings it back.
        QVERIFY(QDir(program.path(QStringLiteral("data"))).removeRecursively());
        QCOMPARE(buildTestStore(program.dir(), {testTape("X")}), QString());
        QCOMPARE(liveTapes(program.dir()), 1);
        r = program.run({QStringLiteral("--restore"), archive});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        // Only the start is compared because the name of the saved catalogue goes on with the
        // time.
        QVERIFY2(r.out.startsWith(QStringLiteral("The catalogue was restored from %1 (2 tapes); the one before it is "
                                                 "saved as %2/backups/before-restore-")
                                      .arg(archive, program.dir())),
                 qPrintable(r.out));
        QCOMPARE(storeBytes(program.dir()), before);
        // The step file belongs to a restore under way and must be gone once the restore is done.
        QVERIFY(!QFile::exists(program.path(QStringLiteral("data/Restore.step"))));
        QCOMPARE(QDir(program.path(QStringLiteral("backups"))).entryList({QStringLiteral("before-restore-*")}).size(),
                 1);
    }

    // The catalogue cannot be opened for a purge marker it cannot read: the
    // restore sets the marker aside with that catalogue, and the restored
    // one opens as it was backed up.
    void restore_overTheOldCataloguesPendingChange()
    {
        Program program;
        QVERIFY(program.ok());
        QCOMPARE(buildTestStore(program.dir(), {testTape("A"), testTape("B"), testTape("C")}, {3}), QString());
        const QByteArray backedUp = storeBytes(program.dir());
        const QString archive = program.path(QStringLiteral("saved.tar.gz"));
        QCOMPARE(program.run({QStringLiteral("--backup"), archive}).exitCode, 0);
        QVERIFY(QDir(program.path(QStringLiteral("data"))).removeRecursively());
        QCOMPARE(buildTestStore(program.dir(), {testTape("X")}), QString());
        QFile marker(program.path(QStringLiteral("data/ReelData.PURGE")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("phase=half\n");
        marker.close();
        // Shows that the marker really keeps the catalogue from opening; without this the test
        // would prove nothing about it.
        QCOMPARE(liveTapes(program.dir()), -1);

        const ProgramRun r = program.run({QStringLiteral("--restore"), archive});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(storeBytes(program.dir()), backedUp);
        // The exact list of files matters: a marker left in the folder would block the restored
        // catalogue just as it did the old one.
        QCOMPARE(QDir(program.path(QStringLiteral("data"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("ReelData.DAT"), QStringLiteral("ReelData.IDX"),
                              QStringLiteral("ReelData.INF")}));
        QCOMPARE(liveTapes(program.dir()), 2);
    }

    // A backup that does not check out changes nothing, and says why.
    void restore_refusesDamagedBackup_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("cut short") << QStringLiteral("cut")
                                   << QStringLiteral("vondle: the backup cannot be restored: ");
        QTest::newRow("a byte changed") << QStringLiteral("flip")
                                        << QStringLiteral("vondle: the backup cannot be restored: ");
        QTest::newRow("no such file") << QStringLiteral("missing")
                                      << QStringLiteral("vondle: the backup cannot be restored: ");
    }
    void restore_refusesDamagedBackup()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        Program program;
        QVERIFY(program.ok());
        QCOMPARE(buildTestStore(program.dir(), {testTape("A"), testTape("B")}), QString());
        const QString archive = program.path(QStringLiteral("saved.tar.gz"));
        QCOMPARE(program.run({QStringLiteral("--backup"), archive}).exitCode, 0);
        // A different catalogue takes the place of the one backed up, so a restore that went
        // through would show in the bytes.
        QVERIFY(QDir(program.path(QStringLiteral("data"))).removeRecursively());
        QCOMPARE(buildTestStore(program.dir(), {testTape("X")}), QString());
        const QByteArray current = storeBytes(program.dir());

        // Cutting keeps the first half; flipping XORs the middle byte with a value other than 0,
        // so it is sure to differ. For the missing row the bytes go unused and the file is
        // removed.
        QByteArray bytes = fileBytes(archive);
        if (damage == QLatin1String("cut"))
            bytes.truncate(bytes.size() / 2);
        else if (damage == QLatin1String("flip"))
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5a);
        QFile f(archive);
        if (damage == QLatin1String("missing")) {
            QVERIFY(f.remove());
        } else {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), bytes.size());
            f.close();
        }

        const ProgramRun r = program.run({QStringLiteral("--restore"), archive});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QString());
        // The reason comes first and the word on the catalogue last; the text between depends on
        // the damage and is left open.
        QVERIFY2(r.err.startsWith(said), qPrintable(r.err));
        QVERIFY2(r.err.endsWith(QStringLiteral("\nvondle: the catalogue was not changed.\n")), qPrintable(r.err));
        QCOMPARE(storeBytes(program.dir()), current);
        // A refusal must leave no sign of a restore under way.
        QVERIFY(!QFile::exists(program.path(QStringLiteral("data/Restore.step"))));
    }

    // A window of this user has the catalogue: the script leaves it alone.
    void refused_whileAWindowHasTheCatalogue_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("restore") << QStringLiteral("--restore");
        QTest::newRow("backup") << QStringLiteral("--backup");
    }
    void refused_whileAWindowHasTheCatalogue()
    {
        QFETCH(QString, option);
        Program program;
        QVERIFY(program.ok());
        QCOMPARE(buildTestStore(program.dir(), {testTape("A")}), QString());
        const QString archive = program.path(QStringLiteral("saved.tar.gz"));
        // The archive is made while no window holds the catalogue, so both options have a file to
        // work on.
        QCOMPARE(program.run({QStringLiteral("--backup"), archive}).exitCode, 0);
        const QByteArray saved = fileBytes(archive), current = storeBytes(program.dir());

        // Plays the window from this process; it must live until the program has ended, so that
        // the claim still stands when the program looks for it.
        SingleInstance window(program.guardName());
        QCOMPARE(window.claim(false), SingleInstance::Claim::Ours);
        const ProgramRun r = program.run({option, archive});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QStringLiteral("vondle: the catalogue is open in a window of Vondle; close it first.\n"));
        // Matters for --backup, which could have overwritten the archive; the store bytes below
        // matter for --restore.
        QCOMPARE(fileBytes(archive), saved);
        QCOMPARE(storeBytes(program.dir()), current);
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("both") << QStringList{"--backup", "a.tar.gz", "--restore", "b.tar.gz"}
                              << "vondle: only one of --import, --export, --backup and --restore can be asked for at "
                                 "once.\nTry 'vondle --help' for more information.\n";
        QTest::newRow("with an import") << QStringList{"--restore", "b.tar.gz", "--import", "c.csv"}
                                        << "vondle: only one of --import, --export, --backup and --restore can be "
                                           "asked for at once.\nTry 'vondle --help' for more information.\n";
        QTest::newRow("with the purge") << QStringList{"--backup", "a.tar.gz", "--purge"}
                                        << "vondle: --backup and --restore take no other arguments.\nTry 'vondle "
                                           "--help' for more information.\n";
        QTest::newRow("with an import option") << QStringList{"--backup", "a.tar.gz", "--sheet", "2"}
                                               << "vondle: --backup and --restore take no options of the import.\nTry "
                                                  "'vondle --help' for more information.\n";
        QTest::newRow("no file") << QStringList{"--restore"}
                                 << "vondle: Missing value after '--restore'.\nTry 'vondle --help' for more "
                                    "information.\n";
        // An empty name is a value, so it gets a message of its own and not the one for a missing
        // value.
        QTest::newRow("an empty name") << QStringList{"--backup", ""}
                                       << "vondle: --backup and --restore need the name of a file.\nTry 'vondle "
                                          "--help' for more information.\n";
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        Program program;
        QVERIFY(program.ok());
        const ProgramRun r = program.run(args);
        QCOMPARE(r.err, said);
        QCOMPARE(r.exitCode, 2);
        // No catalogue was built here, and wrong arguments must be turned down before the program
        // creates a folder for one.
        QVERIFY(!QFile::exists(program.path(QStringLiteral("data"))));
    }

    // An import whose counters cannot be synced once its batch is committed
    // has a status of its own, so that a script does not import it twice; the
    // next open holds the tapes.
    void import_keptPastItsCommit_hasItsOwnStatus()
    {
        QTemporaryDir program;
        QCOMPARE(buildTestStore(program.path(), {testTape("A")}), QString());
        QFile list(program.filePath(QStringLiteral("list.csv")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Two new tapes join the one in the store, so 3 are expected at the end.
        list.write("Index#,Label\r\nB,Second\r\nC,Third\r\n");
        list.close();
        QTemporaryDir conf;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        ScriptCommand command;
        command.kind = ScriptCommand::Kind::Import;
        command.file = list.fileName();
        FILE *out = std::tmpfile(), *err = std::tmpfile();
        int status;
        {
            // The block limits the failure to the command, so the store opened afterwards does not
            // meet it.
            FileSteps disk;
            disk.fail(QStringLiteral("sync ReelData.INF"), EIO);
            status = runScriptCommand(command, AppFolder(program.path()), settings, out, err);
        }
        const QString said = readAll(err), told = readAll(out);
        std::fclose(out);
        std::fclose(err);
        QCOMPARE(status, 4);
        QCOMPARE(told, QString());
        QVERIFY2(said.endsWith(QStringLiteral("\nvondle: the import is kept and is finished when the catalogue is "
                                              "next opened; do not import the file again.\n")),
                 qPrintable(said));
        // This open completes what the failed sync left undone, so the two imported tapes count
        // without a second import.
        RecordStore store;
        QVERIFY(store.initialize(TapeRecordLength, program.filePath(QStringLiteral("data")), QStringLiteral("ReelData"))
                    .ok());
        QVERIFY(store.open().ok());
        QCOMPARE(store.recordCount(NonDeleted), 3);
    }

    // Each step of a backup failed in turn, with a full disk and an I/O error:
    // never a success said, and the path holds nothing or an archive that checks.
    void backup_eachFailedStep_isNoSuccess()
    {
        // Runs one backup with the failure already set up by the caller and leaves the messages in
        // said. Standard output is added only for status 0, where a false success is what the
        // report should show.
        const auto attempt = [](const QString &programDir, Settings &settings, FileSteps &steps, QString &said) {
            ScriptCommand command;
            command.kind = ScriptCommand::Kind::Backup;
            command.file = programDir + QStringLiteral("/saved.tar.gz");
            FILE *out = std::tmpfile(), *err = std::tmpfile();
            const int status = runScriptCommand(command, AppFolder(programDir), settings, out, err);
            steps.clear();
            said = readAll(err);
            if (status == 0)
                said += readAll(out);
            std::fclose(out);
            std::fclose(err);
            return status;
        };
        // The settings live outside the program folders and are shared by all runs of this test,
        // so each backup works from the same preferences.
        QTemporaryDir conf;
        Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("AutoFillComments"), true);
        QVERIFY(settings.sync()); // only the backup's own steps are counted below
        QStringList all;
        {
            QTemporaryDir program;
            QCOMPARE(buildTestStore(program.path(), {testTape("A"), testTape("B")}), QString());
            // Nothing is set to fail here, so it just lists the steps of a clean backup, in order,
            // as the plan for the loop.
            FileSteps record;
            ScriptCommand command;
            command.kind = ScriptCommand::Kind::Backup;
            command.file = program.filePath(QStringLiteral("saved.tar.gz"));
            FILE *out = std::tmpfile(), *err = std::tmpfile();
            QCOMPARE(runScriptCommand(command, AppFolder(program.path()), settings, out, err), 0);
            std::fclose(out);
            std::fclose(err);
            // Copied out because record ends with the block.
            all = record.steps;
        }
        // Guards the loop below, which would pass without testing anything if the list were empty.
        QVERIFY(all.size() > 5);
        for (int code : {ENOSPC, EIO})
            for (qsizetype k = 0; k < all.size(); ++k) {
                // A fresh folder for each run, since a failed one may leave scratch files or an
                // archive behind.
                QTemporaryDir program;
                QCOMPARE(buildTestStore(program.path(), {testTape("A"), testTape("B")}), QString());
                const QString pattern = stablePattern(all[k]);
                FileSteps steps;
                // Failing the pattern alone would hit its first match; skipping the earlier ones
                // makes the k-th step of the recorded run the one that fails.
                steps.failOnce(pattern, code, earlierMatches(all, k, pattern));
                QString said;
                const int status = attempt(program.path(), settings, steps, said);
                const QString at = all[k] + QLatin1Char(' ') + QString::number(code) + QStringLiteral(": ") + said;
                QVERIFY2(status == 1, qPrintable(at));
                QVERIFY2(said.startsWith(QStringLiteral("vondle: the backup failed: ")), qPrintable(at));
                // A failure after the checked archive is in place may leave it there, whole.
                const QString path = program.filePath(QStringLiteral("saved.tar.gz"));
                // No file at all is accepted too; what may not be there is an archive that fails
                // its check.
                if (QFile::exists(path)) {
                    FileLayer files;
                    CatalogueBackup check(files);
                    BackupManifest manifest;
                    QVERIFY2(check.verify(path, manifest), qPrintable(at + check.errorString()));
                    QCOMPARE(manifest.tapes, 2);
                }
            }
        qInfo("%lld steps, each failed with ENOSPC and EIO: every one told as a failure", qlonglong(all.size()));
    }

    // Each step of a restore failed in turn: the old catalogue whole and "not
    // changed", or the new one whole; "restored" only for the new one.
    void restore_eachFailedStep_oldOrNew()
    {
        QTemporaryDir conf, elsewhere;
        QCOMPARE(buildTestStore(elsewhere.path(), {testTape("A"), testTape("B"), testTape("C")}), QString());
        // The bytes that count as the new catalogue in the comparisons below.
        const QByteArray restored = storeBytes(elsewhere.path());
        const QString archive = elsewhere.filePath(QStringLiteral("saved.tar.gz"));
        {
            Settings source(conf.filePath(QStringLiteral("source.ini")));
            // This preference goes into the backup, while the runs below start with an ini file of
            // their own that lacks it, so finding it there shows that the restore brought it.
            source.writeBool(QStringLiteral("Settings"), QStringLiteral("AutoFillComments"), true);
            ScriptCommand command;
            command.kind = ScriptCommand::Kind::Backup;
            command.file = archive;
            FILE *out = std::tmpfile(), *err = std::tmpfile();
            QCOMPARE(runScriptCommand(command, AppFolder(elsewhere.path()), source, out, err), 0);
            std::fclose(out);
            std::fclose(err);
        }
        const auto attempt = [&](const QString &programDir, const QString &ini, FileSteps *steps, QString &said) {
            // Made anew for each run, so no run sees preferences held in memory from the one
            // before.
            Settings settings(ini);
            ScriptCommand command;
            command.kind = ScriptCommand::Kind::Restore;
            command.file = archive;
            FILE *out = std::tmpfile(), *err = std::tmpfile();
            const int status = runScriptCommand(command, AppFolder(programDir), settings, out, err);
            // steps is null in the recording run, whose list the caller still needs after this
            // returns.
            if (steps)
                steps->clear();
            // Standard error goes first: the checks below look for the tidying message at the
            // start of the text and for the restored line after it.
            said = readAll(err) + readAll(out);
            std::fclose(out);
            std::fclose(err);
            return status;
        };
        QStringList all;
        {
            QTemporaryDir program;
            QCOMPARE(buildTestStore(program.path(), {testTape("X")}), QString());
            FileSteps record;
            QString said;
            QCOMPARE(attempt(program.path(), program.filePath(QStringLiteral("vondle.ini")), nullptr, said), 0);
            all = record.steps;
            QCOMPARE(storeBytes(program.path()), restored);
        }
        QVERIFY(all.size() > 10);
        int refused = 0, restoredOk = 0, failedButNew = 0, untidied = 0;
        for (int code : {ENOSPC, EIO})
            for (qsizetype k = 0; k < all.size(); ++k) {
                QTemporaryDir program;
                QCOMPARE(buildTestStore(program.path(), {testTape("X")}), QString());
                const QByteArray old = storeBytes(program.path());
                const QString pattern = stablePattern(all[k]);
                QString said;
                // Declared outside the block because FileSteps has to end before the recovery,
                // which must not meet the failure.
                int status;
                {
                    FileSteps steps;
                    steps.failOnce(pattern, code, earlierMatches(all, k, pattern));
                    status = attempt(program.path(), program.filePath(QStringLiteral("vondle.ini")), &steps, said);
                }
                const QString at = all[k] + QLatin1Char(' ') + QString::number(code) + QStringLiteral(": ") + said;
                // What the next start finds, once it has settled a marker left behind.
                FileLayer files;
                QString why;
                // The recovery may still change the files, so the outcome is judged after it and
                // not straight after the command.
                QVERIFY2(recoverRestore(files, program.filePath(QStringLiteral("data")), why)
                             != RestoreRecovery::Failed,
                         qPrintable(at + why));
                const QByteArray now = storeBytes(program.path());
                // A mixture of old and new files matches neither value, so this one line rules out
                // a half-done restore.
                QVERIFY2(now == old || now == restored, qPrintable(at));
                if (status == 0) {
                    QCOMPARE(now, restored);
                    // A failed tidying after the install is named first, on standard error, with its reason.
                    const QString untidy = QStringLiteral("vondle: tidying up after the restore did not finish: ");
                    if (said.startsWith(untidy)) {
                        // The reason is either the system's text for the injected code or a file
                        // that cannot be removed; both wordings promise removal at the next start
                        // and then report the restore.
                        QVERIFY2(said.contains(QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code))
                                               + QStringLiteral("; the files it set aside are removed at the next "
                                                                "start.\nThe catalogue was restored from "))
                                     || said.contains(QStringLiteral(" cannot be removed; the files it set aside are "
                                                                     "removed at the next start.\nThe catalogue was "
                                                                     "restored from ")),
                                 qPrintable(at));
                        ++untidied;
                    } else {
                        QVERIFY2(said.startsWith(QStringLiteral("The catalogue was restored from ")), qPrintable(at));
                    }
                    // The restored preferences came with it.
                    QVERIFY2(
                        fileBytes(program.filePath(QStringLiteral("vondle.ini"))).contains("AutoFillComments=True"),
                        qPrintable(at));
                    ++restoredOk;
                } else {
                    QCOMPARE(status, 1);
                    // With status 1 the files decide which message is right: the old catalogue
                    // calls for the words "not changed", the new one forbids them.
                    if (now == old) {
                        ++refused;
                        QVERIFY2(said.endsWith(QStringLiteral("vondle: the catalogue was not changed.\n")),
                                 qPrintable(at));
                    } else {
                        ++failedButNew;
                        QVERIFY2(!said.contains(QStringLiteral("not changed")), qPrintable(at));
                    }
                }
            }
        // At least one failure must have stopped a restore; with none, the injected errors would
        // not have taken hold.
        QVERIFY(refused > 0);
        qInfo("%lld steps, each failed with ENOSPC and EIO: %d refused with the old catalogue whole, %d restored "
              "(%d of them told that the tidying after it is left to the next start), %d failed with the new one in "
              "place",
              qlonglong(all.size()), refused, restoredOk, untidied, failedButNew);
    }
};

QTEST_GUILESS_MAIN(TestBackupScript)
#include "tst_backupscript.moc"
