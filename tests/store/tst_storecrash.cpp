// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process that changes the store at every changing file operation
// in turn, reopens the store and checks that nothing acknowledged was lost.
#include "store/recordstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int16_t RecordLen = 1024; // above the size at which the hook tears writes
constexpr int CrashExit = 86;

// One letter stands for a whole record, since writeStore fills all RecordLen bytes with it. The
// flags are -1 for set and 0 for clear. Adding or rewriting a record leaves modified at -1, while
// delete, undelete and purge leave it at 0.
struct Slot {
    char content;
    int16_t deleted;
    int16_t modified;
    bool operator==(const Slot &) const = default;
};
using Model = std::vector<Slot>;

// Replays one script step on the model, giving the state the store should reach. Record numbers
// count from 1, and a step with an unlisted letter changes nothing.
void apply(Model &m, const QString &step)
{
    const QChar op = step.at(0);
    // "s:3:C" gives 3. "a:f" gives 0, which the add branch ignores, and the bare "p" has no number
    // to read.
    const int n = step.size() > 2 ? step.mid(2).section(QLatin1Char(':'), 0, 0).toInt() : 0;
    if (op == QLatin1Char('a'))
        m.push_back({step.at(2).toLatin1(), 0, -1});
    else if (op == QLatin1Char('s'))
        m[size_t(n - 1)] = {step.back().toLatin1(), 0, -1};
    else if (op == QLatin1Char('d'))
        m[size_t(n - 1)] = {m[size_t(n - 1)].content, -1, 0};
    else if (op == QLatin1Char('u'))
        m[size_t(n - 1)] = {m[size_t(n - 1)].content, 0, 0};
    else if (op == QLatin1Char('b')) {
        // Two changes in one step: record n takes the new letter, and a deleted entry with that
        // same letter goes on the end.
        m[size_t(n - 1)] = {step.back().toLatin1(), 0, -1};
        m.push_back({step.back().toLatin1(), -1, 0});
    } else if (op == QLatin1Char('p')) {
        // Survivors keep their order but close up, so later steps use new numbers: if record 1
        // goes, the old record 2 becomes 1.
        Model kept;
        for (const Slot &s : m)
            if (s.deleted == 0)
                kept.push_back({s.content, 0, 0});
        m = kept;
    }
}

// Low byte first whatever the host's byte order. Going through uint16_t keeps the shift free of
// sign bits, so -1 becomes FF FF.
QByteArray le16(int16_t v)
{
    QByteArray b(2, '\0');
    b[0] = char(uint16_t(v) & 0xFF);
    b[1] = char(uint16_t(v) >> 8);
    return b;
}

QByteArray le32(int32_t v)
{
    return le16(int16_t(v & 0xFFFF)) + le16(int16_t(uint32_t(v) >> 16));
}

// Builds the store files by hand, so the starting state doesn't depend on the code under test.
// Five slots with two deleted give an 8-byte .INF holding 5 and 2, a 20-byte .IDX and a 5120-byte
// .DAT.
void writeStore(const QString &folder, const Model &m)
{
    QByteArray inf, idx, dat;
    int deleted = 0;
    for (const Slot &s : m) {
        idx += le16(s.deleted) + le16(s.modified);
        dat += QByteArray(RecordLen, s.content);
        deleted += s.deleted != 0;
    }
    inf = le32(int32_t(m.size())) + le32(deleted);
    for (auto [ext, bytes] : {std::pair<const char *, QByteArray *>{".INF", &inf}, {".IDX", &idx}, {".DAT", &dat}}) {
        QFile f(folder + QStringLiteral("/ReelData") + QLatin1String(ext));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(*bytes);
    }
}

struct Run {
    // Stays -1 after a timeout or an abnormal end, so neither can pass for a clean finish or a
    // planned crash.
    int exitCode = -1;
    QStringList acked;
    QString inflight; // the step begun but not acknowledged, if any
};

Run runChild(const QString &folder, const QStringList &script, int crashAt, bool tear)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VONDLE_STORE_CRASH_AT"), QString::number(crashAt));
    if (tear)
        env.insert(QStringLiteral("VONDLE_STORE_CRASH_TEAR"), QStringLiteral("1"));
    else
        env.remove(QStringLiteral("VONDLE_STORE_CRASH_TEAR"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CRASH_CHILD), QStringList{folder, QString::number(RecordLen)} + script);
    Run run;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    QString begun;
    const QStringList lines
        = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // "B step" opens a step and "A" acknowledges it. Output of "B a:f", "A", "B a:g" gives acked =
    // [a:f] and inflight = a:g.
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("B "))) {
            begun = line.mid(2);
        } else if (line == QLatin1String("A")) {
            run.acked << begun;
            begun.clear();
        }
    }
    run.inflight = begun;
    if (run.exitCode != 0 && run.exitCode != CrashExit)
        qWarning("child: %s", p.readAllStandardError().constData());
    return run;
}

struct Seen {
    QString error;
    Model records;
    int32_t total = 0, deleted = 0;
    QStringList leftovers;
};

// Opening may itself repair the store, so leftovers are listed only after open and close. On an
// error the records read so far are incomplete, and judge looks at the error first.
Seen reopen(const QString &folder)
{
    Seen seen;
    RecordStore s;
    s.initialize(RecordLen, folder, QStringLiteral("ReelData"));
    const DbResult r = s.open();
    if (!r.ok()) {
        seen.error = r.message;
        return seen;
    }
    seen.total = s.recordCount(Total);
    seen.deleted = s.recordCount(Deleted);
    QByteArray rec;
    for (int32_t i = 1; i <= seen.total; ++i) {
        int16_t d = 0, m = 0;
        if (!s.retrieveStatus(d, m, i).ok() || !s.retrieveRecord(rec, i).ok()) {
            seen.error = QStringLiteral("record %1 unreadable").arg(i);
            return seen;
        }
        // A record whose bytes are not all one letter is marked '?'.
        char c = rec.at(0);
        // No script step writes '?', so a mixed record can match neither state that judge accepts.
        if (rec.count(c) != rec.size())
            c = '?';
        seen.records.push_back({c, d, m});
    }
    s.close();
    seen.leftovers
        = QDir(folder).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.PURGE*"), QStringLiteral("*.damaged*")});
    return seen;
}

// Matches the store after a crash against the two states it may be in: before
// and after the step that was running. No step, an edit included, may leave
// a record half old and half new.
QString judge(const Seen &seen, Model before, const QString &inflight)
{
    if (!seen.error.isEmpty())
        return QStringLiteral("reopen failed: ") + seen.error;
    if (!seen.leftovers.isEmpty())
        return QStringLiteral("left behind: ") + seen.leftovers.join(QLatin1Char(' '));
    int deletedEntries = 0;
    for (const Slot &s : seen.records)
        deletedEntries += s.deleted != 0;
    // Compares the count the store reports with the flags actually read, which catches a header
    // and index that disagree even if the records look right.
    if (seen.deleted != deletedEntries)
        return QStringLiteral("DeletedRecords %1 but %2 deleted entries").arg(seen.deleted).arg(deletedEntries);
    Model after = before;
    if (!inflight.isEmpty())
        apply(after, inflight);
    // Whole models are compared, flags and length included. With a(0,-1) before and "d:1" running,
    // a(0,-1) and a(-1,0) pass but a(-1,-1) fails.
    if (seen.records == before || seen.records == after)
        return QString();
    auto text = [](const Model &m) {
        QString t;
        for (const Slot &s : m)
            t += QStringLiteral("%1(%2,%3) ").arg(QLatin1Char(s.content)).arg(s.deleted).arg(s.modified);
        return t;
    };
    return QStringLiteral("got %1; expected %2or %3").arg(text(seen.records), text(before), text(after));
}

} // namespace

class TestStoreCrash : public QObject {
    Q_OBJECT

private slots:
    void everyCrashPointKeepsAcknowledgedRecords_data()
    {
        QTest::addColumn<bool>("tear");
        QTest::newRow("clean stops") << false;
        QTest::newRow("torn writes") << true;
    }
    void everyCrashPointKeepsAcknowledgedRecords()
    {
        QFETCH(bool, tear);
        const Model start = {{'a', 0, -1}, {'b', -1, 0}, {'c', 0, 0}, {'d', -1, 0}, {'e', 0, -1}};
        // Numbers refer to the records at that moment. The first purge reduces seven records to b,
        // C, e, g; the second leaves A, e, g, h; the last step gives A, J, g, h, i and a deleted
        // J.
        const QStringList script
            = {QStringLiteral("a:f"),   QStringLiteral("a:g"),   QStringLiteral("d:1"), QStringLiteral("u:2"),
               QStringLiteral("s:3:C"), QStringLiteral("d:6"),   QStringLiteral("p"),   QStringLiteral("a:h"),
               QStringLiteral("d:2"),   QStringLiteral("s:1:A"), QStringLiteral("p"),   QStringLiteral("a:i"),
               QStringLiteral("b:2:J")};
        int points = 0, recoveryPoints = 0;
        bool crashedInPurge = false;
        // Each k starts from a fresh store and stops one operation later. Exit code 0 means k lies
        // past the last operation, which ends the series.
        for (int k = 1;; ++k) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            writeStore(dir.path(), start);
            const Run run = runChild(dir.path(), script, k, tear);
            QVERIFY2(run.exitCode == 0 || run.exitCode == CrashExit,
                     qPrintable(QStringLiteral("k=%1 exit %2").arg(k).arg(run.exitCode)));
            Model acked = start;
            for (const QString &step : run.acked)
                apply(acked, step);
            if (run.exitCode == 0) {
                // A full run acknowledges one step more than the script holds.
                QCOMPARE(run.acked.size(), script.size() + 1);
                const QString verdict = judge(reopen(dir.path()), acked, QString());
                QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
                break;
            }
            ++points;
            // A crash inside a purge leaves work for the next open: crash that
            // open too, at each of its own points, before the final check.
            if (run.inflight == QLatin1String("p")) {
                crashedInPurge = true;
                // The folder is not rebuilt here, so each open continues from what the previous
                // one left behind. An exit code of 0 means recovery completed.
                for (int j = 1;; ++j) {
                    const Run again = runChild(dir.path(), {}, j, tear);
                    if (again.exitCode == 0)
                        break;
                    QCOMPARE(again.exitCode, CrashExit);
                    ++recoveryPoints;
                    QVERIFY2(j < 100, "recovery never finishes");
                }
            }
            // For a crash in the first purge, both the seven old records and the four kept ones
            // are accepted.
            const QString verdict = judge(reopen(dir.path()), acked, run.inflight);
            QVERIFY2(verdict.isEmpty(),
                     qPrintable(QStringLiteral("crash point %1 in \"%2\": %3").arg(k).arg(run.inflight, verdict)));
        }
        qInfo("%d crash points in the series, %d more inside recovering opens", points, recoveryPoints);
        // If the hook never fired, k = 1 would exit with 0 and the loop would end after a single
        // clean comparison.
        QVERIFY(crashedInPurge); // the hook really stops the child inside the store
    }
};

QTEST_MAIN(TestStoreCrash)
#include "tst_storecrash.moc"
