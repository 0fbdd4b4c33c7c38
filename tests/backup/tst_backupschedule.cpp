// SPDX-License-Identifier: GPL-3.0-or-later
// The closing backup's schedule: when one is due, which is the newest, and
// how many are kept.
#include "backup/backupschedule.h"
#include "backup/cataloguebackup.h"
#include "files/filelayer.h"
#include "filesteps.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {
// Checks the rules for the backup made on closing, first as plain logic in tables and then on real
// folders. Times are passed in as fixed values, so apart from the files written nothing depends on
// the clock. The folder tests go through writeClosingBackup, which writes a new archive and then
// removes closing backups beyond the number kept; its last argument receives the path on success
// and the error text on failure. FileSteps makes chosen file steps fail while it is in scope.
QDateTime at(const char *text)
{
    // Text without an offset is read as local time; text that does not parse gives an invalid
    // QDateTime.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

void touch(const QString &path)
{
    // Leaves an empty file, as only names matter to the search. A failing QVERIFY here returns
    // from this helper alone, so the calling test runs on but is marked as failed.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class TestBackupSchedule : public QObject {
    Q_OBJECT

private slots:
    void due_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("due");
        const int never = 0, daily = 1, weekly = 2;
        // An invalid QDateTime stands for "no backup yet".
        const QDateTime none;
        const QDateTime mon = at("2026-03-02T10:00:00");
        QTest::newRow("never, none yet") << never << none << mon << false;
        QTest::newRow("never, a year on") << never << at("2025-03-02T10:00:00") << mon << false;
        QTest::newRow("daily, none yet") << daily << none << mon << true;
        // Almost 24 hours apart but on one calendar day, so not due.
        QTest::newRow("daily, same day") << daily << at("2026-03-02T00:00:01") << at("2026-03-02T23:59:59") << false;
        // Only eight and a half hours apart, yet due: days are counted by date, not by elapsed
        // time.
        QTest::newRow("daily, late then early next day")
            << daily << at("2026-03-01T23:30:00") << at("2026-03-02T08:00:00") << true;
        // A last backup later than now, as after the clock was set back, counts as due; otherwise
        // none would be made until that date had passed.
        QTest::newRow("daily, last from the future") << daily << at("2026-03-05T10:00:00") << mon << true;
        QTest::newRow("weekly, none yet") << weekly << none << mon << true;
        QTest::newRow("weekly, six days") << weekly << at("2026-02-24T09:00:00") << mon << false;
        // From 23 February to 2 March is seven dates on, although only six days and eleven hours
        // have passed.
        QTest::newRow("weekly, seven days, earlier hour") << weekly << at("2026-02-23T23:00:00") << mon << true;
        QTest::newRow("weekly, over a year end")
            << weekly << at("2025-12-28T12:00:00") << at("2026-01-04T08:00:00") << true;
        QTest::newRow("weekly, last from the future") << weekly << at("2026-03-03T10:00:00") << mon << true;
    }
    void due()
    {
        QFETCH(int, frequency);
        QFETCH(QDateTime, last);
        QFETCH(QDateTime, now);
        QFETCH(bool, due);
        BackupSchedule s;
        s.frequency = BackupFrequency(frequency);
        QCOMPARE(s.due(last, now), due);
    }

    void storedValues_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("wantFrequency");
        QTest::addColumn<int>("wantKept");
        QTest::newRow("as stored") << 1 << 12 << 1 << 12;
        QTest::newRow("never, one kept") << 0 << 1 << 0 << 1;
        // A frequency outside 0 to 2 becomes 2, weekly, and does not disturb the number kept: 99
        // is still accepted.
        QTest::newRow("unknown frequency") << 3 << 99 << 2 << 99;
        // Both values are out of range here, and each falls back to its own default, 2 and 5.
        QTest::newRow("negative frequency, none kept") << -1 << 0 << 2 << 5;
        // 100 is not cut down to 99 but replaced by the default 5, like 0 above.
        QTest::newRow("too many kept") << 2 << 100 << 2 << 5;
    }
    void storedValues()
    {
        QFETCH(int, frequency);
        QFETCH(int, kept);
        QFETCH(int, wantFrequency);
        QFETCH(int, wantKept);
        const BackupSchedule s = backupSchedule(frequency, kept);
        QCOMPARE(int(s.frequency), wantFrequency);
        QCOMPARE(s.kept, wantKept);
    }

    // Only names of the closing backups count, the newest by its stamp.
    void newest_byName()
    {
        QTemporaryDir dir;
        // An empty folder gives an invalid time, which due() takes as no backup yet.
        QCOMPARE(newestBackupTime(dir.path(), ClosingBackupPrefix), QDateTime());
        // Two names could mislead by looking newer: the before-purge one has another prefix, and
        // the .part one is not a finished archive. Month 13 and "latest" are no valid stamps. Of
        // the rest, 080000-2 on 2 March wins, so a number after the stamp is accepted.
        for (const char *name :
             {"on-close-20260301-120000.tar.gz", "on-close-20260302-080000-2.tar.gz", "on-close-20260302-070000.tar.gz",
              "before-purge-20260309-000000.tar.gz", "on-close-20261399-000000.tar.gz",
              "on-close-20260310-000000.tar.gz.part", "on-close-latest.tar.gz"})
            touch(dir.filePath(QString::fromLatin1(name)));
        QCOMPARE(newestBackupTime(dir.path(), ClosingBackupPrefix), at("2026-03-02T08:00:00"));
    }

    void write_keepsTheNewest_data()
    {
        QTest::addColumn<int>("kept");
        QTest::newRow("one") << 1;
        QTest::newRow("five") << 5;
    }
    void write_keepsTheNewest()
    {
        QFETCH(int, kept);
        QTemporaryDir program;
        QCOMPARE(buildTestStore(program.path(), {testTape("A"), testTape("B")}), QString());
        const AppFolder folder(program.path());
        Settings settings(program.filePath(QStringLiteral("vondle.ini")));
        const CatalogueFiles from = catalogueFiles(folder, settings);
        const QString backups = program.filePath(QStringLiteral("backups"));
        FileLayer files;
        BackupSchedule s;
        s.kept = kept;
        QDateTime when = at("2026-03-01T10:00:00");
        // Seven daily backups, 1 to 7 March. With five kept, those of 3 to 7 March remain; with
        // one kept, only that of 7 March.
        for (int i = 0; i < 7; ++i, when = when.addDays(1)) {
            QString path;
            // On failure path holds the error text, which is why it serves as the message.
            QVERIFY2(writeClosingBackup(files, from, QStringLiteral("Vondle"), 2, 2, backups, s, when, path),
                     qPrintable(path));
        }
        // Another kind of backup is not the closing one's to remove.
        QStringList names = QDir(backups).entryList({QStringLiteral("*.tar.gz")}, QDir::Files, QDir::Name);
        QCOMPARE(names.size(), kept);
        QCOMPARE(names.last(), QStringLiteral("on-close-20260307-100000.tar.gz"));
        BackupManifest manifest;
        CatalogueBackup check(files);
        // The newest archive is also read back, so keeping the right name is not enough.
        QVERIFY2(check.verify(QDir(backups).filePath(names.last()), manifest), qPrintable(check.errorString()));
        QCOMPARE(manifest.tapes, 2);
    }

    // A backup that cannot be written costs none of the older ones.
    void write_failure_keepsOlder_data()
    {
        // Each row breaks a different stage of writing: filling the file, syncing it, and giving
        // it its final name.
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("write, disk full") << QStringLiteral("write *") << ENOSPC;
        QTest::newRow("sync, I/O error") << QStringLiteral("sync *") << EIO;
        QTest::newRow("rename refused") << QStringLiteral("rename *") << EIO;
    }
    void write_failure_keepsOlder()
    {
        QFETCH(QString, step);
        QFETCH(int, code);
        QTemporaryDir program;
        QCOMPARE(buildTestStore(program.path(), {testTape("A")}), QString());
        Settings settings(program.filePath(QStringLiteral("vondle.ini")));
        const CatalogueFiles from = catalogueFiles(AppFolder(program.path()), settings);
        const QString backups = program.filePath(QStringLiteral("backups"));
        FileLayer files;
        BackupSchedule s;
        // Two are kept and two are written first, so a third would push out the oldest. If old
        // backups were removed before the new one is in place, the comparison at the end would
        // show it.
        s.kept = 2;
        QString path;
        QVERIFY(writeClosingBackup(files, from, QStringLiteral("Vondle"), 1, 1, backups, s, at("2026-03-01T10:00:00"),
                                   path));
        QVERIFY(writeClosingBackup(files, from, QStringLiteral("Vondle"), 1, 1, backups, s, at("2026-03-02T10:00:00"),
                                   path));
        // No name filter here, so a partly written file left behind would be noticed too.
        const QStringList before = QDir(backups).entryList(QDir::Files, QDir::Name);
        {
            // The scope ends the faults before the folder is listed again.
            FileSteps steps;
            steps.fail(step, code);
            QString error;
            QVERIFY(!writeClosingBackup(files, from, QStringLiteral("Vondle"), 1, 1, backups, s,
                                        at("2026-03-03T10:00:00"), error));
            QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(code))), qPrintable(error));
        }
        QCOMPARE(QDir(backups).entryList(QDir::Files, QDir::Name), before);
    }
};

// No windows are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestBackupSchedule)
#include "tst_backupschedule.moc"
