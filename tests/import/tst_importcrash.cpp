// SPDX-License-Identifier: GPL-3.0-or-later
// Kills an import of 1,000 lines at every changing file operation in turn,
// then opens the catalogue as the next start does: it holds none of the
// import or all of it, and says nothing of damage.
#include "catalogue/tapestore.h"
#include "store/recordstore.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the import in a child process that ends itself at its k-th changing file operation, for k =
// 1, 2, 3 and so on until the child gets through. Each round builds a new store, lets runChild
// start the child and collect its exit code and messages, and has judge open the store and name
// its state. The test then holds that state against what the child had acknowledged. The exit code
// 86 must stay the one the child's crash hook uses.
constexpr int CrashExit = 86;
constexpr int OldTapes = 10;

// Ten tapes A-1 .. A-10 labelled "old"; the file updates all ten ("new")
// and adds 990 more.
QByteArray importFile()
{
    QByteArray csv = "Index#,Label,Speed\r\n";
    for (int i = 1; i <= OldTapes; ++i)
        csv += "A-" + QByteArray::number(i) + ",new,7.5\r\n";
    // 990 lines follow the ten, so the last is labelled "added 990", which judge looks for in the
    // last record.
    for (int i = 1; i <= 1000 - OldTapes; ++i)
        csv += "B-" + QByteArray::number(i) + ",added " + QByteArray::number(i) + ",15 ips\r\n";
    return csv;
}

struct Outcome {
    // Stays -1 when the child hung or was ended by a signal, which the test rejects.
    int exitCode = -1;
    bool committed = false, undone = false;
};

// Passes the step to crash at through the environment and reads back how far the child got.
Outcome runChild(const QString &folder, const QString &file, const QString &mode, int crashAt, bool tear)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VONDLE_STORE_CRASH_AT"), QString::number(crashAt));
    if (tear)
        env.insert(QStringLiteral("VONDLE_STORE_CRASH_TEAR"), QStringLiteral("1"));
    else
        env.remove(QStringLiteral("VONDLE_STORE_CRASH_TEAR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(IMPORT_CHILD), {folder, file, mode});
    Outcome o;
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed child to be gone before the QProcess is destroyed.
        p.waitForFinished();
        return o;
    }
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const QByteArray out = p.readAllStandardOutput();
    // The child writes these straight to the descriptor, so they arrive even when it ends with
    // _exit soon afterwards.
    o.committed = out.contains("COMMITTED");
    o.undone = out.contains("UNDONE");
    if (o.exitCode != 0 && o.exitCode != CrashExit)
        qWarning("child: %s", p.readAllStandardError().constData());
    return o;
}

// "none", "all", or what is wrong.
QString judge(const QString &programDir, bool updated)
{
    RecordStore s;
    s.initialize(TapeRecordLength, programDir + QStringLiteral("/data"), QStringLiteral("ReelData"));
    const DbResult r = s.open();
    if (!r.ok())
        return QStringLiteral("open failed: ") + r.message;
    if (s.damage().found)
        return QStringLiteral("open reported damage");
    const int live = s.recordCount(NonDeleted);
    int newLabels = 0;
    // The old tapes keep records 1 to 10, so an update shows as "new" labels there.
    for (int32_t n = 1; n <= OldTapes; ++n) {
        TapeRecord t;
        if (!retrieveTape(s, t, n).ok())
            return QStringLiteral("tape %1 unreadable").arg(n);
        newLabels += t.label == QLatin1String("new");
    }
    TapeRecord last;
    // Without added records, last stays as constructed and cannot pass for the import's last line.
    if (s.recordCount(Total) > OldTapes && !retrieveTape(s, last, s.recordCount(Total)).ok())
        return QStringLiteral("last tape unreadable");
    s.close();
    const QStringList leftovers
        = QDir(programDir + QStringLiteral("/data")).entryList({QStringLiteral("*.BAT"), QStringLiteral("*.damaged*")});
    if (!leftovers.isEmpty())
        return QStringLiteral("left behind: ") + leftovers.join(QLatin1Char(' '));
    // With updates, "all" means 10 + 990 = 1000 live tapes and ten new labels. With plain adds all
    // 1000 lines become tapes: 1010 live, and the first ten still labelled "old".
    const int addedLive = updated ? 990 : 1000;
    if (live == OldTapes && newLabels == 0)
        return QStringLiteral("none");
    if (live == OldTapes + addedLive && newLabels == (updated ? OldTapes : 0)
        && last.label == QLatin1String("added 990"))
        return QStringLiteral("all");
    return QStringLiteral("%1 live tapes, %2 new labels").arg(live).arg(newLabels);
}

} // namespace

class TestImportCrash : public QObject {
    Q_OBJECT

private slots:
    void importKilledAtEveryStep_noneOrAll_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("tear");
        QTest::newRow("adds") << "add" << false;
        QTest::newRow("updates, clean stops") << "update" << false;
        QTest::newRow("updates, torn writes") << "update" << true;
        QTest::newRow("undo of an update import") << "undo" << true;
    }
    void importKilledAtEveryStep_noneOrAll()
    {
        QFETCH(QString, mode);
        QFETCH(bool, tear);
        QTemporaryDir work;
        const QString file = work.filePath(QStringLiteral("list.csv"));
        writeTestFile(file, importFile());
        QList<TapeRecord> old;
        for (int i = 1; i <= OldTapes; ++i)
            old << testTape(QStringLiteral("A-%1").arg(i), QStringLiteral("old"));
        // "undo" counts as updating too, because the child imports with the update choice before
        // it undoes.
        const bool updated = mode != QLatin1String("add");
        int crashes = 0;
        for (int k = 1;; ++k) {
            QTemporaryDir program;
            // A store left by an earlier crash would blur the result, so each step starts from a
            // new one.
            QCOMPARE(buildTestStore(program.path(), old), QString());
            const Outcome o = runChild(program.path() + QStringLiteral("/data"), file, mode, k, tear);
            QVERIFY2(o.exitCode == 0 || o.exitCode == CrashExit, qPrintable(QStringLiteral("step %1").arg(k)));
            const QString seen = judge(program.path(), updated);
            const QString where = QStringLiteral("crash at step %1: %2").arg(k).arg(seen);
            if (mode == QLatin1String("undo")) {
                // The import was acknowledged; the undo takes it all back or none of it.
                QVERIFY2(o.committed, qPrintable(where));
                // The child arms its crash only after COMMITTED in this mode. Killed before the
                // undo is committed, it leaves all of the import; afterwards, none.
                QVERIFY2(seen == QLatin1String("all") || seen == QLatin1String("none"), qPrintable(where));
                if (o.undone)
                    QVERIFY2(seen == QLatin1String("none"), qPrintable(where));
            } else {
                // "all" is allowed without COMMITTED, since the child can be killed after the
                // commit took hold but before it could say so.
                QVERIFY2(seen == QLatin1String("all") || seen == QLatin1String("none"), qPrintable(where));
                if (o.committed)
                    QVERIFY2(seen == QLatin1String("all"), qPrintable(where));
            }
            // Exit code 0 means k lies beyond the last step, so nothing was interrupted and the
            // full result must be there.
            if (o.exitCode == 0) {
                QCOMPARE(seen, mode == QLatin1String("undo") ? QStringLiteral("none") : QStringLiteral("all"));
                break;
            }
            ++crashes;
            // Ends the test if the child never gets through, as the loop has no other bound.
            QVERIFY(k < 500);
        }
        // The import has more than a handful of steps to be killed at.
        QVERIFY(crashes > 10);
    }
};

QTEST_GUILESS_MAIN(TestImportCrash)
#include "tst_importcrash.moc"
