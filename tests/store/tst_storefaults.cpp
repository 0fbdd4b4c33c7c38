// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of the store failed at each of its file steps (a full disk,
// an I/O error; that step alone, or it and every later one like it), then
// the store opened again: a change reported failed left the state before it,
// one reported done or kept (past the point after which open finishes it)
// the state after; nothing else. Damaged stores either open unchanged or go to
// the damage box. And the files the store makes are no more open than its own.
#include "filesteps.h"
#include "store/recordbatch.h"
#include "store/recordstore.h"

#include "testutil.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace {

// Checks a store on disk against a small in-memory picture of it. A Model lists the records
// expected, bytesOf() turns it into the three store files and writeStore() puts them into a
// temporary folder. The tests drive a RecordStore over that folder while FileSteps records or
// fails its file steps, or ModeWatch logs file modes, and reopen() reads the outcome back through
// another store as a Seen. The files must be written before open(), and FileSteps is set up only
// after it, so that the steps of opening are not counted as the change's.
constexpr int16_t RecordLen = 8;

// One record as the tests expect it: the letter that fills it and its two flags, 0 or -1 as in the
// .IDX file. The defaulted comparison lets whole Models be compared with ==.
struct Slot {
    char content;
    int16_t deleted;
    int16_t modified;
    bool operator==(const Slot &) const = default;
};
using Model = std::vector<Slot>;

// Five tapes a..e, 2 and 4 deleted.
const Model Start = {{'a', 0, -1}, {'b', -1, 0}, {'c', 0, 0}, {'d', -1, 0}, {'e', 0, -1}};

// Goes through uint16_t so that negative flags keep their bit pattern: -1 gives FF FF, and 0x0707
// gives 07 07.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(uint16_t(v) & 0xFF);
    b[1] = char(uint16_t(v) >> 8);
    return b;
}

// Low half first, then the high half, so 5 gives 05 00 00 00.
QByteArray le32(int32_t v)
{
    return le16(int16_t(v & 0xFFFF)) + le16(int16_t(uint32_t(v) >> 16));
}

// A record is one letter repeated over its whole length, so reopen() can tell a half-written one
// by its mixed bytes.
QByteArray rec(char c)
{
    return QByteArray(RecordLen, c);
}

// An index entry is 4 bytes, the deleted flag before the modified flag; withIndexEntry() below
// counts on that size.
QByteArray entry(int d, int m)
{
    return le16(d) + le16(m);
}

struct StoreBytes {
    QByteArray inf, idx, dat;
};

// For Start this gives counters 5 and 2, a 20-byte index and 40 bytes of records. Any non-zero
// deleted flag counts as deleted.
StoreBytes bytesOf(const Model &m)
{
    StoreBytes b;
    int deleted = 0;
    for (const Slot &s : m) {
        b.idx += entry(s.deleted, s.modified);
        b.dat += rec(s.content);
        deleted += s.deleted != 0;
    }
    b.inf = le32(int32_t(m.size())) + le32(deleted);
    return b;
}

// The base name must be the one the tests pass to initialize(), or the store would look for other
// files than those written here.
QString storePath(const QString &folder, const char *ext)
{
    return folder + QStringLiteral("/ReelData") + QLatin1String(ext);
}

void writeStore(const QString &folder, const StoreBytes &b)
{
    writeTestFile(storePath(folder, ".INF"), b.inf);
    writeTestFile(storePath(folder, ".IDX"), b.idx);
    writeTestFile(storePath(folder, ".DAT"), b.dat);
}

// A journal entry as the store writes it: a 24-byte head, for an edit both
// images, and an FNV-1a checksum (64 bits) over everything before it.
QByteArray sealed(QByteArray b)
{
    // The cast to quint8 in the loop matters where char is signed: a byte such as FF would
    // otherwise be sign-extended and flip the upper bits of the hash too.
    quint64 h = 14695981039346656037ull;
    for (const char c : b)
        h = (h ^ quint8(c)) * 1099511628211ull;
    // The checksum is appended low byte first, like the other numbers in the files.
    for (int i = 0; i < 8; ++i)
        b += char((h >> (8 * i)) & 0xFF);
    return b;
}

QByteArray journal(int kind, int n, Slot before, Slot after)
{
    // The head adds up to 4 + 4 + 4 + 2 + 4 + 4 + 2 = 24 bytes, the last two being zero.
    QByteArray b = QByteArray("VJN2") + le32(n) + le32(RecordLen) + le16(kind) + entry(before.deleted, before.modified)
        + entry(after.deleted, after.modified) + le16(0);
    // Kind 1, an edit, carries the old and the new record, which makes 24 + 16 + 8 = 48 bytes with
    // the checksum. Other kinds change flags only and come to 32.
    if (kind == 1)
        b += rec(before.content) + rec(after.content);
    return sealed(b);
}

enum class Op { Add, Edit, EditDeleted, Delete, Undelete, Batch, Purge };

// Makes one change to a store that holds Start. Record numbers count from 1, so 3 is the live 'c'
// and 2 the deleted 'b'. The numbers and letters here must agree with the models in
// everyFailedStepLeavesBeforeOrAfter_data(), which spell out the result of each change.
DbResult run(RecordStore &s, Op op)
{
    int32_t n = 0;
    switch (op) {
    case Op::Add: return s.addRecord(rec('f'), n);
    case Op::Edit: return s.storeRecord(rec('x'), 3);
    case Op::EditDeleted: return s.storeRecord(rec('x'), 2);
    case Op::Delete: return s.deleteRecord(3);
    case Op::Undelete: return s.undeleteRecord(2);
    case Op::Purge: return s.purge();
    case Op::Batch: {
        RecordBatch batch(s);
        DbResult r = batch.begin();
        for (const char c : {'f', 'g'})
            if (r.ok())
                r = batch.add(rec(c).constData(), n);
        // Each further call is made only if those before it went well, so the first error is the
        // one returned and a batch with a failed call is never committed.
        if (r.ok())
            r = batch.replace(1, rec('x').constData());
        if (r.ok())
            r = batch.remove(5);
        return r.ok() ? batch.commit() : r;
    }
    }
    return {};
}

// What a new open finds in a folder. The other fields mean something only when error is empty.
struct Seen {
    QString error;
    Model records;
    QByteArray inf;
    QStringList leftovers;
};

// Opens the folder with a new RecordStore, so any recovery that open() does has run before a
// record is read. The records come through the store's own calls, but the .INF file is read
// straight from disk, so that its counters can be checked byte for byte.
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
    // The .INF file and the journal are looked at before close(), so they show what open() left
    // and not what closing might still write.
    QByteArray image;
    for (int32_t i = 1; i <= s.recordCount(Total); ++i) {
        int16_t d = 0, m = 0;
        if (!s.retrieveStatus(d, m, i).ok() || !s.retrieveRecord(image, i).ok()) {
            seen.error = QStringLiteral("record %1 unreadable").arg(i);
            return seen;
        }
        // A record of mixed bytes becomes '?', which no expected model contains, so a torn record
        // fails the comparison.
        const char c = image.count(image.at(0)) == image.size() ? image.at(0) : '?';
        seen.records.push_back({c, d, m});
    }
    seen.inf = readTestFile(storePath(folder, ".INF"));
    // An empty journal file may stay; only one with bytes in it counts as left over.
    if (!readTestFile(storePath(folder, ".JNL")).isEmpty() && QFile::exists(storePath(folder, ".JNL")))
        seen.leftovers << QStringLiteral("a journal not emptied");
    s.close();
    // Work files must be gone once a change is finished or undone, and no *.damaged* copy may
    // appear, since these stores need no repair.
    seen.leftovers += QDir(folder).entryList(
        {QStringLiteral("*.tmp"), QStringLiteral("*.PURGE*"), QStringLiteral("*.BAT"), QStringLiteral("*.damaged*")});
    return seen;
}

// Start begins "a(0,-1) b(-1,0) ", which makes a failed comparison readable.
QString text(const Model &m)
{
    QString t;
    for (const Slot &s : m)
        t += QStringLiteral("%1(%2,%3) ").arg(QLatin1Char(s.content)).arg(s.deleted).arg(s.modified);
    return t;
}

// Logs the permissions of every file the store writes, syncs or renames.
class ModeWatch : public fileio::Hook {
public:
    ModeWatch() { fileio::setHook(this); }
    // Sets the hook to null and not back to an earlier one, so a watch must not be nested inside
    // another hook.
    ~ModeWatch() override { fileio::setHook(nullptr); }
    QStringList tooOpen; // "name mode"
    // Counts the regular files looked at, so a test can tell an empty tooOpen list from a watch
    // that saw nothing.
    int seen = 0;
    // Looks at a file's mode at the step itself, so a file that is too open for a moment and
    // tightened later is still caught. Returns 0 whatever it finds; the findings are left in
    // tooOpen for the test.
    int before(const fileio::StepInfo &step) override
    {
        struct stat st;
        bool got = false;
        QString name;
        // Writes and syncs are checked through the descriptor, which holds whatever the file is
        // called by then; the /proc link only supplies a name for the report.
        if ((step.step == fileio::Step::Write || step.step == fileio::Step::Sync) && step.fd >= 0) {
            got = ::fstat(step.fd, &st) == 0;
            name = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(step.fd)).symLinkTarget();
        } else if (step.step == fileio::Step::Rename && step.path) {
            got = ::stat(step.path, &st) == 0;
            name = QFile::decodeName(step.path);
        }
        // The check of got comes first because st is not filled in when the stat call failed or
        // was not made. Directories are left out, as their modes need execute bits.
        if (got && S_ISREG(st.st_mode)) {
            ++seen;
            // 0177 covers owner execute and everything for group and others: 0600 passes, while
            // 0640 leaves 040 and is reported.
            if ((st.st_mode & 0177) != 0)
                tooOpen << QStringLiteral("%1 %2").arg(QFileInfo(name).fileName()).arg(st.st_mode & 0777, 0, 8);
        }
        return 0;
    }
};

} // namespace

// QFETCH and addColumn need these types known to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Model)
Q_DECLARE_METATYPE(StoreBytes)

class TestStoreFaults : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name without _data. Each row gives the change
    // and the full model after it; an index here is one less than the record number in run().
    void everyFailedStepLeavesBeforeOrAfter_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<Model>("after");
        // Past its commit (the batch's sealed record, the purge's swap
        // marker) a change that fails is kept, and open finishes it.
        QTest::addColumn<bool>("mayKeep");
        Model m = Start;
        m.push_back({'f', 0, -1});
        QTest::newRow("add") << Op::Add << m << false;
        m = Start;
        m[2] = {'x', 0, -1};
        QTest::newRow("edit") << Op::Edit << m << false;
        m = Start;
        // Storing into a deleted record also brings it back, so the deleted counter has to fall
        // from 2 to 1.
        m[1] = {'x', 0, -1};
        QTest::newRow("edit of a deleted tape") << Op::EditDeleted << m << false;
        m = Start;
        // Only the flags change and the content stays; the deleted counter goes from 2 to 3.
        m[2] = {'c', -1, 0};
        QTest::newRow("delete") << Op::Delete << m << false;
        m = Start;
        m[1] = {'b', 0, 0};
        QTest::newRow("undelete") << Op::Undelete << m << false;
        m = Start;
        // The batch as a whole: record 1 replaced, record 5 deleted and two added, which makes
        // seven records with three deleted.
        m[0] = {'x', 0, -1};
        m[4] = {'e', -1, 0};
        m.push_back({'f', 0, -1});
        m.push_back({'g', 0, -1});
        QTest::newRow("import batch") << Op::Batch << m << true;
        // The deleted b and d are gone, the rest move up to numbers 1 to 3, and their modified
        // flags are cleared.
        QTest::newRow("purge") << Op::Purge << Model{{'a', 0, 0}, {'c', 0, 0}, {'e', 0, 0}} << true;
    }
    // Runs the change once without faults to learn its file steps, then repeats it on a fresh
    // store for each step, with both error codes and with the fault striking once or from then on.
    // Ten steps would give 10 x 2 x 2 = 40 cases. Each is judged by what the change reported and
    // what a new open finds.
    void everyFailedStepLeavesBeforeOrAfter()
    {
        QFETCH(Op, op);
        QFETCH(Model, after);
        QFETCH(bool, mayKeep);
        QStringList steps;
        {
            QTemporaryDir dir;
            writeStore(dir.path(), bytesOf(Start));
            RecordStore s;
            QVERIFY(s.initialize(RecordLen, dir.path(), QStringLiteral("ReelData")).ok());
            QVERIFY(s.open().ok());
            // Created after open(), so the list holds the steps of the change alone.
            FileSteps record;
            QVERIFY(run(s, op).ok());
            steps = record.steps;
        }
        // With no steps the loops below would not run, and the test would pass without testing
        // anything.
        QVERIFY(!steps.isEmpty());
        int cases = 0, done = 0, before = 0, kept = 0;
        for (const int code : {ENOSPC, EIO}) {
            for (const bool once : {true, false}) {
                for (int k = 0; k < steps.size(); ++k) {
                    // Steps are failed by name, and a name can occur more than once. The count of
                    // equal names before k picks the right one: for write, sync, write and k = 2
                    // it is 1, so the second write fails.
                    const int skip = int(std::count(steps.begin(), steps.begin() + k, steps[k]));
                    QTemporaryDir dir;
                    QVERIFY(dir.isValid());
                    writeStore(dir.path(), bytesOf(Start));
                    DbResult r;
                    bool openAfter = false;
                    {
                        RecordStore s;
                        QVERIFY(s.initialize(RecordLen, dir.path(), QStringLiteral("ReelData")).ok());
                        QVERIFY(s.open().ok());
                        // Declared after the store and so destroyed before it.
                        FileSteps disk;
                        if (once)
                            disk.failOnce(steps[k], code, skip);
                        else
                            disk.fail(steps[k], code, skip);
                        r = run(s, op);
                        // Read inside the block, because the store is gone once it ends.
                        openAfter = s.opened();
                    } // not closed: the program ends after the error
                    const Seen seen = reopen(dir.path());
                    const QString where = QStringLiteral("%1 at step %2 \"%3\"%4: ")
                                              .arg(QString::fromLocal8Bit(std::strerror(code)))
                                              .arg(k)
                                              .arg(steps[k], once ? QString() : QStringLiteral(" and later"));
                    QVERIFY2(seen.error.isEmpty(), qPrintable(where + seen.error));
                    QVERIFY2(seen.leftovers.isEmpty(), qPrintable(where + seen.leftovers.join(QLatin1Char(' '))));
                    const bool isBefore = seen.records == Start, isAfter = seen.records == after;
                    // Start here can only mean isBefore, as the next check stops the test if
                    // neither holds.
                    const Model &got = isAfter ? after : Start;
                    QVERIFY2(isBefore || isAfter, qPrintable(where + QStringLiteral("got ") + text(seen.records)));
                    // Records that look right are not enough: the counters on disk must fit them
                    // too, such as 5 and 3 after the delete.
                    QCOMPARE(seen.inf, bytesOf(got).inf);
                    ++cases;
                    if (r.ok()) {
                        // A step that failed without harm, or that was tried again.
                        QVERIFY2(isAfter, qPrintable(where + QStringLiteral("reported done, but not done")));
                        QVERIFY(openAfter);
                        ++done;
                    } else if (r.kept) {
                        // Only the import batch and the purge set mayKeep; for the other changes a
                        // failure has to mean that nothing was done.
                        QVERIFY2(mayKeep, qPrintable(where + QStringLiteral("kept by a change that has no commit")));
                        QVERIFY2(isAfter, qPrintable(where + QStringLiteral("reported kept, but not finished")));
                        // Closed, so that nothing is written over what the next open finishes.
                        QVERIFY(!openAfter);
                        ++kept;
                    } else {
                        QVERIFY2(isBefore, qPrintable(where + QStringLiteral("reported failed, but done")));
                        ++before;
                    }
                }
            }
        }
        qInfo("%d steps; %d failed cases: %d reported failed and left the store as before, %d reported done, %d "
              "reported kept and finished by the next open",
              int(steps.size()), cases, before, done, kept);
    }

    // Abandoning a batch that has written its adds, failed at each of its
    // steps: its journal stays, and the next open undoes the batch by cutting
    // the store back to the records counted before it. So the store closes:
    // a tape added meanwhile would be cut off with it.
    void failedAbandon_closesTheStore_nextOpenAsBefore()
    {
        // Enough adds that the batch writes them before the commit.
        const int adds = (1 << 20) / RecordLen;
        // Starts a batch and fills it with 131072 adds of 8 bytes, 1 MiB in all. The last check
        // makes sure that the .DAT file has already grown past its 40 bytes; otherwise abandoning
        // would have nothing on disk to undo.
        const auto begun = [&](RecordStore &s, RecordBatch &batch) {
            QVERIFY(batch.begin().ok());
            int32_t n = 0;
            for (int i = 0; i < adds; ++i)
                QVERIFY(batch.add(rec('f').constData(), n).ok());
            QVERIFY(QFileInfo(storePath(s.storeFolder(), ".DAT")).size() > qint64(Start.size()) * RecordLen);
        };
        const auto openStart = [](RecordStore &s, const QString &dir) {
            writeStore(dir, bytesOf(Start));
            QVERIFY(s.initialize(RecordLen, dir, QStringLiteral("ReelData")).ok());
            QVERIFY(s.open().ok());
        };
        QStringList steps;
        {
            QTemporaryDir dir;
            RecordStore s;
            openStart(s, dir.path());
            RecordBatch batch(s);
            begun(s, batch);
            // Set up only after the adds, so that just the steps of abandon() are listed.
            FileSteps record;
            QVERIFY(batch.abandon().ok());
            steps = record.steps;
        }
        QVERIFY(steps.size() >= 4);
        int closed = 0;
        for (const int code : {ENOSPC, EIO}) {
            for (int k = 0; k < steps.size(); ++k) {
                const QString where = QStringLiteral("%1 at \"%2\"").arg(code).arg(steps[k]);
                QTemporaryDir dir;
                {
                    RecordStore s;
                    openStart(s, dir.path());
                    RecordBatch batch(s);
                    begun(s, batch);
                    DbResult r;
                    {
                        // The fault ends with this block, so the refused add further down is due
                        // to the closed store and not to a failing disk.
                        FileSteps disk;
                        disk.fail(steps[k], code);
                        r = batch.abandon();
                    }
                    // The result must say closed but not kept: the batch will be undone by the
                    // next open, not finished.
                    QVERIFY2(!r.ok() && r.closed && !r.kept, qPrintable(where));
                    QVERIFY2(!s.opened(), qPrintable(where));
                    int32_t n = 0;
                    QCOMPARE(s.addRecord(rec('z'), n).number, DbErrRefused);
                    ++closed;
                }
                // By now the batch and its store are destroyed, so the new open has only the files
                // to go by.
                const Seen seen = reopen(dir.path());
                QVERIFY2(seen.error.isEmpty(), qPrintable(where + seen.error));
                QVERIFY2(seen.records == Start, qPrintable(where + QStringLiteral(" got ") + text(seen.records)));
                QCOMPARE(seen.inf, bytesOf(Start).inf);
                QVERIFY2(seen.leftovers.isEmpty(), qPrintable(where + seen.leftovers.join(QLatin1Char(' '))));
            }
        }
        qInfo("abandon failed at each of %d steps: %d closed the store", int(steps.size()), closed);
    }

    // What a stray write, a lost counter or a journal from another state
    // makes of the store: a damage box, or the tapes exactly as they were.
    void damagedStoreNeverChangesSilently_data()
    {
        QTest::addColumn<StoreBytes>("files");
        QTest::addColumn<QByteArray>("journalBytes"); // empty: none
        QTest::addColumn<bool>("damageBox");
        const StoreBytes clean = bytesOf(Start);
        // Returns a copy of the clean store with entry n overwritten, counting from 1: n = 3
        // replaces bytes 8 to 11 of the index.
        const auto withIndexEntry = [&](int n, const QByteArray &e) {
            StoreBytes b = clean;
            b.idx.replace((n - 1) * 4, 4, e);
            return b;
        };
        StoreBytes b = clean;
        // The index has two deleted flags, so a counter of 3 contradicts it.
        b.inf = le32(5) + le32(3);
        QTest::newRow("deleted counter one too high") << b << QByteArray() << true;
        b.inf = le32(5) + le32(1);
        QTest::newRow("deleted counter one too low") << b << QByteArray() << true;
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        QTest::newRow("garbage flag hides a tape")
            << withIndexEntry(1, QByteArray("\x41\x41\0\0", 4)) << QByteArray() << true;
        QTest::newRow("a tape marked deleted") << withIndexEntry(3, entry(-1, 0)) << QByteArray() << true;
        QTest::newRow("a deleted tape revived") << withIndexEntry(2, entry(0, 0)) << QByteArray() << true;
        // The flag stays non-zero, so a count of two deleted records would still fit; what gives
        // it away is a value that is neither 0 nor -1.
        QTest::newRow("garbage in place of a deleted flag")
            << withIndexEntry(4, QByteArray("\x01\x01\0\0", 4)) << QByteArray() << true;
        // The counters say nothing about modified flags, so here only the value itself can show
        // the damage.
        QTest::newRow("garbage modified flag") << withIndexEntry(3, entry(0, 0x0707)) << QByteArray() << true;
        b = clean;
        // Six whole records now stand against five index entries and a counter of 5.
        b.dat += QByteArray(RecordLen, 'Q');
        QTest::newRow("garbage record appended") << b << QByteArray() << true;
        // Builds on the row before: the sixth record is still there, and the index grows to 22
        // bytes, which is no whole number of entries.
        b.idx += QByteArray(2, '\x55');
        QTest::newRow("garbage record and half an entry appended") << b << QByteArray() << true;
        b = clean;
        // Three bytes are less than a record, so the five counted ones are complete and the store
        // must open with them unchanged.
        b.dat += "QQQ";
        QTest::newRow("part of a record appended (an add cut short)") << b << QByteArray() << false;
        b = clean;
        // Index and records agree on six, but the counter says 5. That the extra record is marked
        // deleted must not let it pass unnoticed.
        b.idx += entry(-1, 0);
        b.dat += rec('Q');
        QTest::newRow("a deleted record appended") << b << QByteArray() << true;
        // Journals that are not the last change's: nothing is taken from them.
        QTest::newRow("stale journal: edit of record 2 from another state")
            << clean << journal(1, 2, {'q', 0, 0}, {'Z', 0, -1}) << false;
        // The old image matches the stored 'd', but the journal has it live while the index has it
        // deleted, so content alone must not be enough to apply it.
        QTest::newRow("stale journal: edit of record 4 before its delete")
            << clean << journal(1, 4, {'d', 0, 0}, {'Z', 0, -1}) << false;
        QTest::newRow("stale journal: its new image there, the record deleted")
            << clean << journal(1, 4, {'q', 0, 0}, {'d', 0, -1}) << false;
        // The index has 0 and -1 for record 1, which is neither the state before nor the one after
        // in this journal.
        QTest::newRow("stale journal: a delete of a tape now live")
            << clean << journal(2, 1, {'a', 0, 0}, {'a', -1, 0}) << false;
        QTest::newRow("stale journal: a record beyond the counters")
            << clean << journal(1, 6, {'q', 0, 0}, {'Z', 0, -1}) << false;
        // The old image and flags fit record 2 exactly, so only the missing last byte of the
        // checksum tells that this journal must not be used.
        QTest::newRow("torn journal") << clean << journal(1, 2, {'b', -1, 0}, {'Z', 0, -1}).chopped(1) << false;
        // The journal explains one counter off only for its own record.
        b = clean;
        b.inf = le32(5) + le32(3);
        QTest::newRow("counter one off, the journal about another record")
            << b << journal(2, 1, {'a', 0, -1}, {'a', -1, 0}) << true;
    }
    // Where damage is expected, open() must report it and leave all files as they were, byte for
    // byte, since the user has not yet agreed to a repair. Otherwise the store must open, and a
    // second open must still find exactly Start.
    void damagedStoreNeverChangesSilently()
    {
        QFETCH(StoreBytes, files);
        QFETCH(QByteArray, journalBytes);
        QFETCH(bool, damageBox);
        QTemporaryDir dir;
        writeStore(dir.path(), files);
        if (!journalBytes.isEmpty())
            writeTestFile(storePath(dir.path(), ".JNL"), journalBytes);
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, dir.path(), QStringLiteral("ReelData")).ok());
        const DbResult r = s.open();
        if (damageBox) {
            QCOMPARE(r.number, DbErrDamaged);
            QVERIFY(s.damage().found);
            QCOMPARE(readTestFile(storePath(dir.path(), ".INF")), files.inf);
            QCOMPARE(readTestFile(storePath(dir.path(), ".IDX")), files.idx);
            QCOMPARE(readTestFile(storePath(dir.path(), ".DAT")), files.dat);
            if (!journalBytes.isEmpty())
                QCOMPARE(readTestFile(storePath(dir.path(), ".JNL")), journalBytes);
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.message));
        // Closed first, so that the second open sees everything the first one wrote to disk.
        s.close();
        const Seen seen = reopen(dir.path());
        QVERIFY2(seen.error.isEmpty(), qPrintable(seen.error));
        QCOMPARE(text(seen.records), text(Start));
        QCOMPARE(seen.inf, bytesOf(Start).inf);
    }

    // A catalogue kept private (0600) stays private: nothing the store makes
    // (journals, the batch's, the purge's and the repair's files, a missing
    // store file) is more open at any step it is written.
    void filesItMakesAreNoMoreOpenThanItsOwn()
    {
        QTemporaryDir dir;
        StoreBytes b = bytesOf(Start);
        b.inf = le32(5) + le32(3); // damage, so that the repair makes its copies
        writeStore(dir.path(), b);
        // Set explicitly, because the mode of a newly written file depends on the umask of whoever
        // runs the tests.
        for (const char *ext : {".INF", ".IDX", ".DAT"})
            QVERIFY(QFile::setPermissions(storePath(dir.path(), ext), QFile::ReadOwner | QFile::WriteOwner));
        // In place before the first open(), so the files made by the repair are watched as well.
        ModeWatch watch;
        {
            RecordStore s;
            QVERIFY(s.initialize(RecordLen, dir.path(), QStringLiteral("ReelData")).ok());
            QCOMPARE(s.open().number, DbErrDamaged);
            QVERIFY(s.repairAndOpen().ok());
            // These run one after another on the same store, so each starts from what the last one
            // left. Only success and file modes matter here, not the contents.
            for (const Op op : {Op::Add, Op::Edit, Op::Delete, Op::Batch, Op::Purge})
                QVERIFY(run(s, op).ok());
            QVERIFY(s.close().ok());
        }
        // A store whose information file is gone gets a new one like the others.
        QVERIFY(QFile::remove(storePath(dir.path(), ".INF")));
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, dir.path(), QStringLiteral("ReelData")).ok());
        QCOMPARE(s.open().number, DbErrDamaged);
        QVERIFY(s.repairAndOpen().ok());
        int32_t n = 0;
        QVERIFY(s.addRecord(rec('h'), n).ok());
        QVERIFY(s.close().ok());
        // Shows that the hook really ran; without it an empty tooOpen list would prove nothing.
        QVERIFY(watch.seen > 20);
        QCOMPARE(watch.tooOpen, QStringList());
        const QStringList all = QDir(dir.path()).entryList(QDir::Files);
        // Proves that the repair made its copies, so that the loop below checks them too.
        QVERIFY(all.contains(QStringLiteral("ReelData.INF.damaged")));
        // Qt reports the current user's rights next to the owner's, so both are masked out. What
        // is left must be nothing: a file of mode 0640 would still show ReadGroup.
        for (const QString &f : all)
            QCOMPARE(QFileInfo(dir.filePath(f)).permissions()
                         & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                     QFileDevice::Permissions());
    }

    // A journal an older version left more open than the catalogue's files
    // is brought down to their mode when the store opens; one already
    // tighter is never opened up.
    void oldJournalIsTightenedToTheCatalogue_data()
    {
        // The expected mode has only the bits that both files share, as in 0640 and 0666 giving
        // 0640.
        QTest::addColumn<int>("catalogueMode");
        QTest::addColumn<int>("journalMode");
        QTest::addColumn<int>("expected");
        QTest::newRow("private catalogue, open journal") << 0600 << 0644 << 0600;
        QTest::newRow("group catalogue, world journal") << 0640 << 0666 << 0640;
        QTest::newRow("open catalogue, private journal") << 0644 << 0600 << 0600;
    }
    void oldJournalIsTightenedToTheCatalogue()
    {
        QFETCH(int, catalogueMode);
        QFETCH(int, journalMode);
        QFETCH(int, expected);
        QTemporaryDir dir;
        writeStore(dir.path(), bytesOf(Start));
        const QString journal = storePath(dir.path(), ".JNL");
        {
            // The journal is left empty, so open() has nothing to recover and only its mode is in
            // question.
            QFile f(journal);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (const char *ext : {".INF", ".IDX", ".DAT"})
            QCOMPARE(::chmod(QFile::encodeName(storePath(dir.path(), ext)).constData(), mode_t(catalogueMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(journal).constData(), mode_t(journalMode)), 0);
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, dir.path(), QStringLiteral("ReelData")).ok());
        const DbResult r = s.open();
        QVERIFY2(r.ok(), qPrintable(r.message));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(journal).constData(), &st), 0);
        // 07777 takes in the setuid, setgid and sticky bits, so none of those may appear either.
        QCOMPARE(int(st.st_mode & 07777), expected);
        QVERIFY(s.close().ok());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
