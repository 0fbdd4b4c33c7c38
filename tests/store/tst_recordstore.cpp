// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"
#include "filesteps.h"
#include "store/recordstore.h"

#include "testutil.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests drive RecordStore against real files in a temporary folder and compare bytes, messages
// and error numbers exactly. A store is an information file with two counters (total, deleted), an
// index with four bytes of flags per record and a data file of fixed-length records; le32(),
// entry() and rec() build those bytes by hand, so the store is not measured by its own output.
// init() empties the folder before each case. FileSteps records or fails single file operations,
// while damaged, torn or half-purged files are laid down directly to see what the next open makes
// of them.
constexpr int16_t RecordLen = 6; // small records keep the byte fixtures readable

// Shifts the value as unsigned, so negative counters have defined bytes too: le32(5) is 05 00 00
// 00 and le32(-1) is four ff bytes.
QByteArray le32(int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}

// One index entry: the deleted flag, then the modified flag, both with the low byte first. A set
// flag is -1, so entry(-1, 0) is ff ff 00 00, deleted and not modified.
QByteArray entry(int16_t deleted, int16_t modified)
{
    QByteArray b(4, '\0');
    b[0] = char(uint16_t(deleted) & 0xFF);
    b[1] = char(uint16_t(deleted) >> 8);
    b[2] = char(uint16_t(modified) & 0xFF);
    b[3] = char(uint16_t(modified) >> 8);
    return b;
}

// A record filled with one letter, so that a wrong or shifted record shows at once in a compare:
// rec('c') is "cccccc".
QByteArray rec(char c)
{
    return QByteArray(RecordLen, c);
}

// Reads the process's own descriptor list, so it needs /proc. Listing the folder takes a
// descriptor itself, so only the difference between two calls means anything. QDir::System brings
// in links whose target is no ordinary file, such as pipes.
int openFdCount()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

// Names an operation in a data row, so that one test body can check the same rule for several
// calls.
enum class Op { Add, Store, Retrieve, Status, Delete, Undelete, Purge };

// Add and Purge have no use for n. What a call reads is dropped, since the callers look at the
// result and, where it matters, at the files.
DbResult run(RecordStore &s, Op op, int32_t n)
{
    int32_t out = 0;
    int16_t d = 0, m = 0;
    QByteArray r;
    switch (op) {
    case Op::Add: return s.addRecord(rec('x'), out);
    case Op::Store: return s.storeRecord(rec('x'), n);
    case Op::Retrieve: return s.retrieveRecord(r, n);
    case Op::Status: return s.retrieveStatus(d, m, n);
    case Op::Delete: return s.deleteRecord(n);
    case Op::Undelete: return s.undeleteRecord(n);
    case Op::Purge: return s.purge();
    }
    // No operation gets here; the switch covers them all, but the function still needs a value to
    // return at its end.
    return {};
}

} // namespace

// addColumn and QFETCH carry the operation as a registered type, which needs this declaration, and
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Op)

class TestRecordStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder() const { return m_dir.path(); }
    // Takes the extension with its dot: path(".IDX") is the index the store makes for the name
    // ReelData.
    QString path(const char *ext) const { return m_dir.path() + QStringLiteral("/ReelData") + QLatin1String(ext); }

    // Writes the bytes as given and does not check that counters, entries and records agree, which
    // is what lets a test lay down a damaged store.
    void fixture(const QByteArray &inf, const QByteArray &idx, const QByteArray &dat)
    {
        writeTestFile(path(".INF"), inf);
        writeTestFile(path(".IDX"), idx);
        writeTestFile(path(".DAT"), dat);
    }

    // Five records a..e, 2 and 4 deleted.
    void fiveWithTwoDeleted()
    {
        // The counters 5 and 2 agree with the two deleted marks. Records 1 and 5 also carry the
        // modified mark, so a change to that flag can be seen.
        fixture(le32(5) + le32(2), entry(0, -1) + entry(-1, 0) + entry(0, 0) + entry(-1, 0) + entry(0, -1),
                rec('a') + rec('b') + rec('c') + rec('d') + rec('e'));
    }

    // For tests that expect the open to succeed; those about a failing open call initialize() and
    // open() themselves and look at the result.
    void open(RecordStore &s)
    {
        QCOMPARE(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).number, int16_t(0));
        const DbResult r = s.open();
        QVERIFY2(r.ok(), qPrintable(r.message));
    }

    // The purge's copies and its marker, staged or final. An empty list shows that a purge has
    // cleared up after itself.
    QStringList tmpFiles() const
    {
        return QDir(folder()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.PURGE*")});
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so all cases can
    // share one folder. System entries must be listed too, or a FIFO left by one case would meet
    // the next. A link is removed as a link; going through it would empty the folder it points to.
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString &f :
             QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFileInfo fi(QDir(folder()).filePath(f));
            if (fi.isDir() && !fi.isSymLink())
                QDir(fi.filePath()).removeRecursively();
            else
                QFile::remove(fi.filePath());
        }
    }

    void initializeBuildsPaths_data()
    {
        QTest::addColumn<QString>("suffix");
        // Both spellings of the folder must give the same paths, with exactly one separator before
        // the file name.
        QTest::newRow("without separator") << QString();
        QTest::newRow("with separator") << QStringLiteral("/");
    }
    void initializeBuildsPaths()
    {
        QFETCH(QString, suffix);
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, folder() + suffix, QStringLiteral("ReelData")).ok());
        QCOMPARE(s.storeFolder(), folder() + QLatin1Char('/'));
        QCOMPARE(s.indexPath(), path(".IDX"));
        QCOMPARE(s.dataPath(), path(".DAT"));
        QCOMPARE(s.infoPath(), path(".INF"));
        QVERIFY(QDir(folder()).isEmpty()); // no file touched

        // The second call changes nothing: the index path checked below is still the one from the
        // first call.
        const DbResult again = s.initialize(RecordLen, QStringLiteral("/elsewhere"), QStringLiteral("X"));
        QCOMPARE(again.number, DbErrRefused);
        QCOMPARE(again.message,
                 QStringLiteral("qDBInitialize() - Database has already been Initalized.  No action performed."));
        QCOMPARE(s.indexPath(), path(".IDX"));
    }

    void initializeRefusesTinyRecords_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("1") << 1;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -8;
    }
    void initializeRefusesTinyRecords()
    {
        QFETCH(int, length);
        RecordStore s;
        const DbResult r = s.initialize(int16_t(length), folder(), QStringLiteral("ReelData"));
        QCOMPARE(r.number, DbErrRefused);
        QCOMPARE(r.message, QStringLiteral("qDBInitialize() - Record Size must be larger that 1 byte."));
        QVERIFY(!s.initialized());
        // -1 says that there is no store to measure; an open but empty one gives 0.
        QCOMPARE(s.fileSize(), -1);
        // The refusal leaves the store as new, so the same object then accepts 2, the least length
        // allowed.
        QVERIFY(s.initialize(2, folder(), QStringLiteral("ReelData")).ok());
    }

    void firstOpenOnEmptyFolder()
    {
        RecordStore s;
        QCOMPARE(s.close().number, int16_t(0)); // never opened
        open(s);
        for (const char *ext : {".INF", ".IDX", ".DAT"})
            QCOMPARE(readTestFile(path(ext)), QByteArray());
        // Opening makes the three files but writes no counters; an empty information file counts
        // as no records.
        QCOMPARE(s.recordCount(Total), 0);
        QCOMPARE(s.fileSize(), 0);
        // A second open is refused and leaves the first one working.
        const DbResult again = s.open();
        QCOMPARE(again.number, DbErrRefused);
        QCOMPARE(again.message, QStringLiteral("qDBOpen() - Database has already been Opened.  No action performed."));
        QVERIFY(s.opened());
    }

    void failedOpenClosesEverything_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("error");
        // For the information file the system's own EISDIR comes back, for the other two the
        // store's number for something that is not a regular file.
        QTest::newRow("information") << QStringLiteral(".INF") << int(EISDIR);
        QTest::newRow("index") << QStringLiteral(".IDX") << int(DbErrNotRegular);
        QTest::newRow("data") << QStringLiteral(".DAT") << int(DbErrNotRegular);
    }
    void failedOpenClosesEverything()
    {
        QFETCH(QString, ext);
        QFETCH(int, error);
        const QString bad = folder() + QStringLiteral("/ReelData") + ext;
        QVERIFY(QDir().mkdir(bad)); // a folder cannot be opened for writing
        // Counted before the store exists, so that a descriptor left behind by the failed open
        // shows as a higher number below.
        const int fds = openFdCount();
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        const DbResult r = s.open();
        QCOMPARE(int(r.number), error);
        QCOMPARE(r.message, QStringLiteral("Error in qDBOpen() with file: ") + bad);
        QVERIFY(!s.opened());
        QCOMPARE(openFdCount(), fds);
        // Nothing stays locked either: another store opens once the folder is gone.
        QVERIFY(QDir().rmdir(bad));
        RecordStore other;
        open(other);
    }

    void openBeforeInitializeFails()
    {
        RecordStore s;
        const DbResult r = s.open();
        QVERIFY(r.number != 0);
        // No path has been built yet, so the message ends right after the colon.
        QCOMPARE(r.message, QStringLiteral("Error in qDBOpen() with file: "));
        QCOMPARE(s.fileSize(), -1);
    }

    void secondStoreIsLockedOut()
    {
        RecordStore first;
        open(first);
        RecordStore second;
        QVERIFY(second.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        // The lock holds against a second store in the same process too, and it is reported on the
        // information file.
        const DbResult r = second.open();
        QCOMPARE(r.number, DbErrLocked);
        QCOMPARE(r.message, QStringLiteral("Error in qDBOpen() with file: ") + path(".INF"));
        QVERIFY(!second.opened());
        QVERIFY(!dbErrorDescription(DbErrLocked).isEmpty());
        QVERIFY(first.close().ok());
        // The refused store keeps its paths and can try again without a new initialize().
        QVERIFY(second.open().ok());
    }

    void refusedWhenNotOpen_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("afterClose");
        // The names are those in the store's messages, spelling included, and must match letter
        // for letter.
        const struct {
            Op op;
            const char *name;
        } ops[] = {{Op::Add, "qDBAddRecord"},
                   {Op::Store, "qDBStoreRecord"},
                   {Op::Retrieve, "qDBRetriveRecord"},
                   {Op::Status, "qDBRetriveRecordStatus"},
                   {Op::Delete, "qDBDeleteRecord"},
                   {Op::Undelete, "qDBUnDeleteRecord"},
                   {Op::Purge, "qDBPurge"}};
        // Two rows for each of the seven operations, fourteen in all: a store never opened and one
        // closed again must refuse with the same words.
        for (const auto &o : ops) {
            const QString msg
                = QLatin1String(o.name) + QStringLiteral("() - Database has not been Opened.  No action performed.");
            QTest::addRow("%s before open", o.name) << o.op << msg << false;
            QTest::addRow("%s after close", o.name) << o.op << msg << true;
        }
    }
    void refusedWhenNotOpen()
    {
        QFETCH(Op, op);
        QFETCH(QString, message);
        QFETCH(bool, afterClose);
        fiveWithTwoDeleted();
        // Taken before the store exists, so that a write by the open or the close counts as a
        // change as well.
        const QByteArray before = readTestFile(path(".IDX")) + readTestFile(path(".DAT")) + readTestFile(path(".INF"));
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        if (afterClose) {
            QVERIFY(s.open().ok());
            QVERIFY(s.close().ok());
        }
        // Record 1 is in range, so a range error cannot be what turns the call down.
        const DbResult r = run(s, op, 1);
        QCOMPARE(r.number, DbErrRefused);
        QCOMPARE(r.message, message);
        QCOMPARE(readTestFile(path(".IDX")) + readTestFile(path(".DAT")) + readTestFile(path(".INF")), before);
    }

    void purgeBeforeInitialize()
    {
        RecordStore s;
        // The missing initialize() is reported ahead of the missing open.
        const DbResult r = s.purge();
        QCOMPARE(r.number, DbErrRefused);
        QCOMPARE(r.message, QStringLiteral("qDBPurge() - Database has not been Initalized.  No action performed."));
    }

    void numbersOutOfRange_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("n");
        const struct {
            Op op;
            const char *name;
        } ops[] = {{Op::Store, "qDBStoreRecord"},
                   {Op::Retrieve, "qDBRetriveRecord"},
                   {Op::Status, "qDBRetriveRecordStatus"},
                   {Op::Delete, "qDBDeleteRecord"},
                   {Op::Undelete, "qDBUnDeleteRecord"}};
        // With five records, 0 and -1 lie below the range and 6 is the first number above it.
        for (const auto &o : ops)
            for (int n : {0, -1, 6})
                QTest::addRow("%s %d", o.name, n) << o.op << QString::fromLatin1(o.name) << n;
    }
    void numbersOutOfRange()
    {
        QFETCH(Op, op);
        QFETCH(QString, name);
        QFETCH(int, n);
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        const DbResult r = run(s, op, n);
        QCOMPARE(r.number, DbErrOutOfRange);
        QCOMPARE(r.message, name + QStringLiteral("() - The record number is out of range."));
        // The last record is in range (undelete needs a deleted one to succeed).
        if (op == Op::Undelete)
            QVERIFY(s.deleteRecord(5).ok());
        const DbResult last = run(s, op, 5);
        QVERIFY2(last.ok(), qPrintable(last.message));
    }

    void addToEmptyStoreWritesExactBytes()
    {
        RecordStore s;
        open(s);
        int32_t n = 0;
        QVERIFY(s.addRecord(QByteArray("abcdef"), n).ok());
        // Record numbers start at 1, and the add hands back the one it gave.
        QCOMPARE(n, 1);
        QVERIFY(s.addRecord(QByteArray("xy"), n).ok()); // short images are padded
        QCOMPARE(n, 2);
        QCOMPARE(readTestFile(path(".INF")), le32(2) + le32(0));
        // Both records are live, and the add has set their modified flag.
        QCOMPARE(readTestFile(path(".IDX")), entry(0, -1) + entry(0, -1));
        QCOMPARE(readTestFile(path(".DAT")), QByteArray("abcdef") + QByteArray("xy\0\0\0\0", 6));
        // 8 bytes of counters, two entries of 4 and two records of 6: 28 in all.
        QCOMPARE(s.fileSize(), 8 + 8 + 12);
        QVERIFY(s.close().ok());
        QCOMPARE(s.fileSize(), 8 + 8 + 12);
    }

    void flagsThroughDeleteUndeleteStore()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        // Starts from 7 and answers (99, 99) on failure, values no flag takes here, so neither an
        // untouched argument nor a failed call can pass for a real status.
        auto status = [&](int32_t n) {
            int16_t d = 7, m = 7;
            const DbResult r = s.retrieveStatus(d, m, n);
            return r.ok() ? QPair<int, int>(d, m) : QPair<int, int>(99, 99);
        };
        QVERIFY(s.deleteRecord(1).ok());
        // Record 1 began as live and modified; the delete sets the one flag and clears the other.
        QCOMPARE(status(1), (QPair<int, int>(-1, 0)));
        QByteArray r;
        QVERIFY(s.retrieveRecord(r, 1).ok()); // a deleted record still reads
        QCOMPARE(r, rec('a'));
        QCOMPARE(s.recordCount(Deleted), 3);

        QVERIFY(s.undeleteRecord(1).ok());
        // The undelete does not bring the modified flag back.
        QCOMPARE(status(1), (QPair<int, int>(0, 0)));
        QCOMPARE(s.recordCount(Deleted), 2);

        const QByteArray before = readTestFile(path(".IDX")) + readTestFile(path(".INF"));
        const DbResult live = s.undeleteRecord(1);
        QCOMPARE(live.number, DbErrRefused);
        QCOMPARE(live.message, QStringLiteral("qDBUnDeleteRecord() - The record has not been deleted."));
        QCOMPARE(readTestFile(path(".IDX")) + readTestFile(path(".INF")), before);

        // Deleting twice would count the record twice: refused, nothing written.
        const QByteArray before2 = readTestFile(path(".IDX")) + readTestFile(path(".INF"));
        const DbResult twice = s.deleteRecord(2);
        QCOMPARE(twice.number, DbErrRefused);
        QCOMPARE(twice.message, QStringLiteral("qDBDeleteRecord() - The record has already been deleted."));
        QCOMPARE(readTestFile(path(".IDX")) + readTestFile(path(".INF")), before2);

        // Storing a deleted record makes it live and the count follows.
        QVERIFY(s.storeRecord(rec('B'), 2).ok());
        QCOMPARE(status(2), (QPair<int, int>(0, -1)));
        // Record 4 is the one deleted record left.
        QCOMPARE(s.recordCount(Deleted), 1);
        QCOMPARE(readTestFile(path(".INF")), le32(5) + le32(1));
        QVERIFY(s.retrieveRecord(r, 2).ok());
        QCOMPARE(r, rec('B'));
    }

    void recordCounts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        // 0, 1 and 2 select the count, here of ten records with three deleted. The kinds 5 and -1
        // give 0, not an error.
        QTest::newRow("non-deleted") << 0 << 7;
        QTest::newRow("deleted") << 1 << 3;
        QTest::newRow("total") << 2 << 10;
        QTest::newRow("unknown") << 5 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void recordCounts()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        RecordStore s;
        QCOMPARE(s.recordCount(int16_t(kind)), 0); // works before open
        open(s);
        for (int i = 0; i < 10; ++i) {
            int32_t n = 0;
            QVERIFY(s.addRecord(rec(char('0' + i)), n).ok());
        }
        for (int n : {2, 5, 9})
            QVERIFY(s.deleteRecord(n).ok());
        QCOMPARE(s.recordCount(int16_t(kind)), count);
    }

    // Reads come from a read-ahead block; every kind of write must show in it.
    void readsSeeEveryWrite()
    {
        RecordStore s;
        open(s);
        // 300000 / 6 gives 50000 records. They are written as files directly, since adding them
        // one by one would sync the disk several times for each.
        const int count = 300000 / RecordLen; // more than one read-ahead block
        QByteArray all;
        for (int i = 0; i < count; ++i) {
            // Record n holds the number n - 1, padded on the left to six bytes: record 13 is
            // "....12".
            QByteArray img = QByteArray::number(i).rightJustified(RecordLen, '.');
            all += img;
        }
        writeTestFile(path(".DAT"), all);
        QByteArray idx;
        for (int i = 0; i < count; ++i)
            idx += entry(0, 0);
        writeTestFile(path(".IDX"), idx);
        writeTestFile(path(".INF"), le32(count) + le32(0));
        // The store was opened on an empty folder; a new open is needed to read the counters just
        // written.
        QVERIFY(s.close().ok());
        QVERIFY(s.open().ok());
        QCOMPARE(s.recordCount(Total), count);

        QByteArray r;
        // Reading in a row fills the block beyond record 10, so the store below changes bytes that
        // are already held in memory.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(s.retrieveRecord(r, i).ok());
        QVERIFY(s.storeRecord(rec('S'), 11).ok()); // inside the block just read
        QVERIFY(s.retrieveRecord(r, 11).ok());
        QCOMPARE(r, rec('S'));
        QVERIFY(s.deleteRecord(12).ok());
        int16_t d = 0, m = 0;
        // Goes forward to record 12, so d ends up with the flag of the record just deleted.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(s.retrieveStatus(d, m, i).ok());
        QCOMPARE(d, int16_t(-1));
        int32_t n = 0;
        QVERIFY(s.addRecord(rec('N'), n).ok());
        // Walks on across the block borders up to the new record, 50001, which holds no number and
        // is checked after the loop.
        for (int i = 13; i <= n; ++i) {
            QVERIFY(s.retrieveRecord(r, i).ok());
            if (i < n)
                QCOMPARE(r, QByteArray::number(i - 1).rightJustified(RecordLen, '.'));
        }
        QCOMPARE(r, rec('N'));
        // The entry of the new record must show as well: live and modified.
        QVERIFY(s.retrieveStatus(d, m, n).ok());
        QCOMPARE(d, int16_t(0));
        QCOMPARE(m, int16_t(-1));
    }

    // The copy-free view gives the same bytes as the copying retrieve, in
    // forward and in random order, and follows writes.
    void viewMatchesCopy()
    {
        RecordStore s;
        open(s);
        // 100000 / 6 rounds down to 16666 records.
        const int count = 100000 / RecordLen;
        QByteArray all, idx;
        for (int i = 0; i < count; ++i) {
            all += QByteArray::number(i).rightJustified(RecordLen, '.');
            idx += entry(0, 0);
        }
        writeTestFile(path(".DAT"), all);
        writeTestFile(path(".IDX"), idx);
        writeTestFile(path(".INF"), le32(count) + le32(0));
        QVERIFY(s.close().ok());
        QVERIFY(s.open().ok());
        QByteArray copy;
        const char *view = nullptr;
        // Neighbours first, then jumps to the end, back to 7, to the middle and back again, so
        // that reads near the last one and far from it both occur.
        for (int n : {1, 2, 3, count, 7, count / 2, count / 2 + 1, 4}) {
            QVERIFY(s.retrieveRecordView(view, n).ok());
            // Copied before the next call on the store, because the view points into memory that
            // is not the test's own.
            const QByteArray viewed(view, RecordLen);
            QVERIFY(s.retrieveRecord(copy, n).ok());
            QCOMPARE(viewed, copy);
            QCOMPARE(viewed, QByteArray::number(n - 1).rightJustified(RecordLen, '.'));
        }
        // Changes a record close to those just viewed, so a view of old bytes would show.
        QVERIFY(s.storeRecord(rec('V'), 5).ok());
        QVERIFY(s.retrieveRecordView(view, 5).ok());
        QCOMPARE(QByteArray(view, RecordLen), rec('V'));
        // The view reports its errors under the name of the copying retrieve.
        const DbResult out = s.retrieveRecordView(view, count + 1);
        QCOMPARE(out.number, DbErrOutOfRange);
        QCOMPARE(out.message, QStringLiteral("qDBRetriveRecord() - The record number is out of range."));
    }

    // The reads for scans on several threads: a record's first bytes and a
    // run of deleted flags, straight from the files.
    void partAndFlagReads()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        QVERIFY(s.storeRecord(QByteArray("wxyz12"), 3).ok());
        // Four bytes longer than a record and zeroed, so that anything written past the end of the
        // answer shows.
        char buf[RecordLen + 4] = {};
        // The arguments are the buffer, the number of bytes and the record: four bytes of record 3
        // and nothing after them.
        QVERIFY(s.retrieveRecordPart(buf, 4, 3).ok());
        QCOMPARE(QByteArray(buf, RecordLen + 4), QByteArray("wxyz\0\0\0\0\0\0", RecordLen + 4));
        QVERIFY(s.retrieveRecordPart(buf, RecordLen + 4, 5).ok()); // no more than a record
        QCOMPARE(QByteArray(buf, RecordLen + 4), QByteArray("eeeeee\0\0\0\0", RecordLen + 4));
        QCOMPARE(s.retrieveRecordPart(buf, 2, 6).number, DbErrOutOfRange);
        QCOMPARE(s.retrieveRecordPart(buf, 2, 0).number, DbErrOutOfRange);

        int16_t flags[5] = {7, 7, 7, 7, 7};
        QVERIFY(s.retrieveDeletedFlags(flags, 1, 5).ok());
        QCOMPARE(QList<int16_t>(flags, flags + 5), (QList<int16_t>{0, -1, 0, -1, 0}));
        // The middle number is the first record and the last one the count: records 4 and 5. Three
        // from record 4 would need a sixth record, and the call below is refused.
        QVERIFY(s.retrieveDeletedFlags(flags, 4, 2).ok());
        QCOMPARE(QList<int16_t>(flags, flags + 2), (QList<int16_t>{-1, 0}));
        QCOMPARE(s.retrieveDeletedFlags(flags, 4, 3).number, DbErrOutOfRange);

        // Files cut by another program: a short read, never garbage.
        QCOMPARE(::truncate(QFile::encodeName(path(".DAT")).constData(), 3 * RecordLen + 2), 0);
        // The data now ends two bytes into record 4, and the index halfway through its first
        // entry, right after the deleted flag.
        QCOMPARE(::truncate(QFile::encodeName(path(".IDX")).constData(), 2), 0);
        QCOMPARE(s.retrieveRecordPart(buf, RecordLen, 4).number, DbErrShortRead);
        QVERIFY(s.retrieveRecordPart(buf, 2, 4).ok()); // the two bytes that are there
        // The flag of record 1 is still there, that of record 2 is not; one missing flag fails the
        // whole run.
        QCOMPARE(s.retrieveDeletedFlags(flags, 1, 2).number, DbErrShortRead);
    }

    // A scanning thread's own files: the records and flags as the store's
    // reads give them, within the layout taken when they were opened, and
    // still readable once the store has closed.
    void scanFilesReads()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        RecordStore::ScanFiles files;
        // The layout is taken here, with five records; an add made later does not reach this
        // object.
        s.openScanFiles(files);
        QCOMPARE(files.records(), 5);
        char buf[2 * RecordLen + 4] = {};
        QCOMPARE(files.readRecordPart(buf, RecordLen + 4, 5), 0); // no more than a record
        QCOMPARE(QByteArray(buf, RecordLen + 1), QByteArray("eeeeee\0", RecordLen + 1));
        // The arguments are buffer, bytes, record and offset. Eleven bytes from offset 1 of record
        // 2 are the five b's left there and the six c's of record 3.
        QCOMPARE(files.readRecords(buf, 2 * RecordLen - 1, 2, 1), 0); // runs on into the next record
        QCOMPARE(QByteArray(buf, 2 * RecordLen - 1), QByteArray("bbbbbcccccc"));
        // Seven bytes from the start of the last record would pass the end of the layout. ERANGE
        // marks such a request, while -1 further down marks a file that ends too soon.
        QCOMPARE(files.readRecords(buf, RecordLen + 1, 5, 0), ERANGE);
        // Record 0 is refused too; numbers start at 1 here as in the store.
        QVERIFY(files.readRecordPart(buf, 2, 0) != 0);
        int16_t flags[5] = {7, 7, 7, 7, 7};
        QCOMPARE(files.readDeletedFlags(flags, 1, 5), 0);
        QCOMPARE(QList<int16_t>(flags, flags + 5), (QList<int16_t>{0, -1, 0, -1, 0}));
        QCOMPARE(files.readDeletedFlags(flags, 4, 3), ERANGE);

        int32_t added = 0;
        QVERIFY(s.addRecord(rec('f'), added).ok());
        QCOMPARE(added, 6);
        // The sixth record is in the file by now, but not in the layout these files were opened
        // with. Scan files opened after the add do read it.
        QVERIFY(files.readRecordPart(buf, 2, 6) != 0);
        RecordStore::ScanFiles later;
        s.openScanFiles(later);
        QCOMPARE(later.readRecordPart(buf, RecordLen, 6), 0);
        QCOMPARE(QByteArray(buf, RecordLen), rec('f'));

        QVERIFY(s.close().ok());
        // The scan files do not depend on the store's own open files, so its close does not end
        // them.
        QCOMPARE(files.readRecordPart(buf, RecordLen, 3), 0);
        QCOMPARE(QByteArray(buf, RecordLen), rec('c'));
        // Files cut by another program: the file ends first, never garbage.
        QCOMPARE(::truncate(QFile::encodeName(path(".DAT")).constData(), 3 * RecordLen + 2), 0);
        QCOMPARE(::truncate(QFile::encodeName(path(".IDX")).constData(), 2), 0);
        // Record 4 has two of its six bytes left.
        QCOMPARE(files.readRecordPart(buf, RecordLen, 4), -1);
        QCOMPARE(files.readDeletedFlags(flags, 1, 2), -1);
    }

    // The heads of a run of records, the bytes between them left out.
    void scanFilesReadHeads_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("cutTo"); // the data file's length, -1 uncut
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("heads");
        // The records are ABCDEF, GHIJKL and so on, so two bytes each of records 2, 3 and 4 are
        // GH, MN and ST.
        QTest::newRow("three heads") << 2 << 3 << 2 << -1 << 0 << QByteArray("GHMNST");
        QTest::newRow("one head") << 5 << 1 << 4 << -1 << 0 << QByteArray("YZab");
        QTest::newRow("whole records") << 1 << 2 << 6 << -1 << 0 << QByteArray("ABCDEFGHIJKL");
        // Nine bytes asked of a six-byte record are held to six, and the heads then lie six apart
        // in the buffer, not nine.
        QTest::newRow("no more than a record") << 4 << 2 << 9 << -1 << 0 << QByteArray("STUVWXYZabcd");
        // A count of 0 succeeds and reads nothing.
        QTest::newRow("none") << 2 << 0 << 2 << -1 << 0 << QByteArray();
        // Records 4 to 6 are asked for and there are five: refused, although two of them could be
        // read.
        QTest::newRow("past the last record") << 4 << 3 << 2 << -1 << ERANGE << QByteArray();
        // The file is cut to 20 bytes and record 4 starts at byte 18. A three-byte head would end
        // at 21 and lacks a byte; the two-byte head of the next row ends at 20 and is whole.
        QTest::newRow("cut inside the last head") << 2 << 3 << 3 << 3 * RecordLen + 2 << -1 << QByteArray();
        QTest::newRow("cut after the last head") << 2 << 3 << 2 << 3 * RecordLen + 2 << 0 << QByteArray("GHMNST");
    }

    void scanFilesReadHeads()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, bytes);
        QFETCH(int, cutTo);
        QFETCH(int, result);
        QFETCH(QByteArray, heads);
        // Thirty different letters make the five records, so a head taken from a wrong place
        // cannot match.
        fixture(le32(5) + le32(0), entry(0, 0).repeated(5), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
        RecordStore s;
        open(s);
        RecordStore::ScanFiles files;
        s.openScanFiles(files);
        // Cut after the scan files were opened, so their layout still has five records.
        if (cutTo >= 0)
            QCOMPARE(::truncate(QFile::encodeName(path(".DAT")).constData(), cutTo), 0);
        QByteArray buf(64, '#');
        QCOMPARE(files.readHeads(buf.data(), size_t(bytes), first, count), result);
        // After a failed read the test expects nothing of the buffer.
        if (result == 0)
            QCOMPARE(buf.left(heads.size()), heads);
    }

    // More heads than one system call takes: every one in its place.
    void scanFilesReadManyHeads()
    {
        constexpr int Records = 700;
        QByteArray data;
        for (int n = 1; n <= Records; ++n)
            data += QByteArray::number(n).rightJustified(RecordLen, '.');
        fixture(le32(Records) + le32(0), entry(0, 0).repeated(Records), data);
        RecordStore s;
        open(s);
        RecordStore::ScanFiles files;
        s.openScanFiles(files);
        // Room for 699 heads of four bytes, from record 2 on.
        QByteArray buf(4 * (Records - 1), '#');
        QCOMPARE(files.readHeads(buf.data(), 4, 2, Records - 1), 0);
        // The head of record n lies at 4 * (n - 2): record 345, "...345", is found at byte 1372 as
        // "...3".
        for (int n = 2; n <= Records; ++n)
            QCOMPARE(buf.mid(4 * (n - 2), 4), QByteArray::number(n).rightJustified(RecordLen, '.').left(4));
    }

    void shortReadIsAnError()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        // Another program cuts the files while the store is open.
        QCOMPARE(::truncate(QFile::encodeName(path(".DAT")).constData(), 3 * RecordLen + 2), 0);
        QCOMPARE(::truncate(QFile::encodeName(path(".IDX")).constData(), 2), 0);
        QByteArray r;
        // Record 4 would take the bytes from 18 up to 24, but the file ends at 20.
        DbResult res = s.retrieveRecord(r, 4);
        QCOMPARE(res.number, DbErrShortRead);
        QCOMPARE(res.message, QStringLiteral("Error in qDBRetriveRecord() with file: ") + path(".DAT"));
        int16_t d = 5, m = 5;
        // Two of the entry's four bytes are left, and this read wants both flags.
        res = s.retrieveStatus(d, m, 1);
        QCOMPARE(res.number, DbErrShortRead);
        QCOMPARE(res.message, QStringLiteral("Error in qDBRetriveRecordStatus() with file: ") + path(".IDX"));
        QCOMPARE(d, int16_t(5)); // out arguments untouched
        QVERIFY(!dbErrorDescription(DbErrShortRead).isEmpty());
    }

    // What open makes of the three files. What an interrupted add or a lost
    // counter write leaves is mended silently; anything else is damage: the
    // open writes nothing and says what it found, and only the repair the
    // user agrees to rebuilds the files, keeping every whole data record.
    void openChecksTheFiles_data()
    {
        QTest::addColumn<QByteArray>("inf"); // "-" for no file
        QTest::addColumn<int>("entries");    // -1 for no file
        QTest::addColumn<int>("indexTail");  // bytes of a cut entry after them
        // One character for each entry: 1 is deleted, 0 is live.
        QTest::addColumn<QByteArray>("deletedMask");
        QTest::addColumn<int>("dataBytes"); // -1 for no file
        QTest::addColumn<bool>("damaged");
        // Whole data records without an index entry, which the repair brings back.
        QTest::addColumn<int>("restored");
        // Index entries without a whole data record behind them.
        QTest::addColumn<int>("dropped");
        // Records the counter promises beyond what the index or the data holds.
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("deleted");
        const int L = RecordLen;
        QTest::newRow("consistent") << (le32(3) + le32(1)) << 3 << 0 << QByteArray("010") << 3 * L << false << 0 << 0
                                    << 0 << 3 << 1;
        // No files at all is a new store, not damage.
        QTest::newRow("new store") << QByteArray("-") << -1 << 0 << QByteArray() << -1 << false << 0 << 0 << 0 << 0
                                   << 0;
        // Entry and data of record 3 are both there and just the counter is behind, so the add is
        // completed and the total becomes 3.
        QTest::newRow("add not counted") << (le32(2) + le32(0)) << 3 << 0 << QByteArray("000") << 3 * L << false << 0
                                         << 0 << 0 << 3 << 0;
        // An add writes its entry first: a record appended without one is no add.
        QTest::newRow("record appended without entry")
            << (le32(2) + le32(0)) << 2 << 0 << QByteArray("00") << 3 * L << true << 1 << 0 << 0 << 3 << 0;
        // The entry was written and the record was not: the add is dropped and the index goes back
        // to two entries.
        QTest::newRow("add cut before its data")
            << (le32(2) + le32(0)) << 3 << 0 << QByteArray("000") << 2 * L << false << 0 << 0 << 0 << 2 << 0;
        // An add writes a live entry, so a deleted mark past the counter cannot come from one.
        QTest::newRow("entry beyond the counters marked deleted")
            << (le32(2) + le32(0)) << 3 << 0 << QByteArray("001") << 3 * L << true << 0 << 0 << 0 << 3 << 1;
        // Half a record past the counted ones is no damage and stays in the data file; the next
        // add writes over it.
        QTest::newRow("add cut in its data")
            << (le32(2) + le32(0)) << 2 << 0 << QByteArray("00") << 2 * L + 3 << false << 0 << 0 << 0 << 2 << 0;
        // Without a journal naming the change, marks and counter must agree.
        QTest::newRow("deleted mark not counted")
            << (le32(3) + le32(0)) << 3 << 0 << QByteArray("001") << 3 * L << true << 0 << 0 << 0 << 3 << 1;
        // The marks win over the counter: one is found, so one deleted record is counted after the
        // repair.
        QTest::newRow("deleted counted but not marked")
            << (le32(3) + le32(2)) << 3 << 0 << QByteArray("010") << 3 * L << true << 0 << 0 << 0 << 3 << 1;
        // A counter below zero can agree with no number of marks.
        QTest::newRow("deleted counter negative")
            << (le32(3) + le32(-1)) << 3 << 0 << QByteArray("000") << 3 * L << true << 0 << 0 << 0 << 3 << 0;
        // 'g' is an entry of garbage: flags no version writes.
        QTest::newRow("garbage flags, same count")
            << (le32(3) + le32(1)) << 3 << 0 << QByteArray("0g0") << 3 * L << true << 0 << 0 << 0 << 3 << 1;
        // Garbage counts as deleted, which makes two against the counter's one.
        QTest::newRow("garbage flags hide a tape")
            << (le32(3) + le32(1)) << 3 << 0 << QByteArray("1g0") << 3 * L << true << 0 << 0 << 0 << 3 << 2;
        // One entry and one record without counters is what a first add leaves before it writes
        // them.
        QTest::newRow("first add, no information file")
            << QByteArray("-") << 1 << 0 << QByteArray("0") << L << false << 0 << 0 << 0 << 1 << 0;
        // The data is two records ahead of the counter, and one interrupted add leaves it ahead by
        // one at most.
        QTest::newRow("data two past the counters")
            << (le32(2) + le32(0)) << 3 << 0 << QByteArray("000") << 4 * L << true << 1 << 0 << 0 << 4 << 0;
        // Index and data agree with each other here, but they are still two adds ahead of the
        // counter.
        QTest::newRow("index and data two past the counters")
            << (le32(2) + le32(0)) << 4 << 0 << QByteArray("0000") << 4 * L << true << 0 << 0 << 0 << 4 << 0;
        // Records 3 to 5 have no entry; the repair gives each a live one.
        QTest::newRow("index short") << (le32(5) + le32(0)) << 2 << 0 << QByteArray("00") << 5 * L << true << 3 << 0
                                     << 0 << 5 << 0;
        // The index file exists but holds nothing, so the records are restored without damage()
        // calling the index missing.
        QTest::newRow("index empty") << (le32(3) + le32(0)) << 0 << 0 << QByteArray() << 3 * L << true << 3 << 0 << 0
                                     << 3 << 0;
        // The one deleted mark is lost with the index, so all three records come back live.
        QTest::newRow("index missing") << (le32(3) + le32(1)) << -1 << 0 << QByteArray() << 3 * L << true << 3 << 0 << 0
                                       << 3 << 0;
        // Two whole entries and two stray bytes: record 3 counts as having no entry.
        QTest::newRow("index cut mid-entry")
            << (le32(3) + le32(1)) << 2 << 2 << QByteArray("10") << 3 * L << true << 1 << 0 << 0 << 3 << 1;
        // The deleted mark sits on entry 4, which is dropped with the two after it, so the
        // repaired store has no deleted record.
        QTest::newRow("index long") << (le32(3) + le32(0)) << 6 << 0 << QByteArray("000100") << 3 * L << true << 0 << 3
                                    << 0 << 3 << 0;
        QTest::newRow("data short") << (le32(4) + le32(1)) << 4 << 0 << QByteArray("0001") << 2 * L << true << 0 << 2
                                    << 0 << 2 << 0;
        // Without data no entry has a record, so all three are dropped and the repaired store is
        // empty.
        QTest::newRow("data empty") << (le32(3) + le32(0)) << 3 << 0 << QByteArray("000") << 0 << true << 0 << 3 << 0
                                    << 0 << 0;
        QTest::newRow("data missing") << (le32(3) + le32(0)) << 3 << 0 << QByteArray("000") << -1 << true << 0 << 3 << 0
                                      << 0 << 0;
        // Two whole records and two bytes more: entry 3 is dropped, and the deleted mark on entry
        // 2 stays.
        QTest::newRow("data cut mid-record")
            << (le32(3) + le32(0)) << 3 << 0 << QByteArray("010") << 2 * L + 2 << true << 0 << 1 << 0 << 2 << 1;
        // Nine are counted and three exist in both files, so six are missing.
        QTest::newRow("counters too high")
            << (le32(9) + le32(4)) << 3 << 0 << QByteArray("100") << 3 * L << true << 0 << 0 << 6 << 3 << 1;
        // The counter is two behind, more than one interrupted add explains; all three records are
        // kept.
        QTest::newRow("counters too low")
            << (le32(1) + le32(0)) << 3 << 0 << QByteArray("000") << 3 * L << true << 0 << 0 << 0 << 3 << 0;
        // Negative counters promise nothing, so nothing is reported missing; both records are
        // found, and both are marked deleted.
        QTest::newRow("negative counters")
            << (le32(-4) + le32(-1)) << 2 << 0 << QByteArray("11") << 2 * L << true << 0 << 0 << 0 << 2 << 2;
        // Three bytes of the eight are there, so both counters are worked out anew from the other
        // files.
        QTest::newRow("cut information file")
            << QByteArray("\x03\0\0", 3) << 3 << 0 << QByteArray("010") << 3 * L << true << 0 << 0 << 0 << 3 << 1;
        // Two records without counters are more than one interrupted first add can leave, unlike
        // the single one further up.
        QTest::newRow("no information file")
            << QByteArray("-") << 2 << 0 << QByteArray("01") << 2 * L << true << 0 << 0 << 0 << 2 << 1;
    }
    void openChecksTheFiles()
    {
        QFETCH(QByteArray, inf);
        QFETCH(int, entries);
        QFETCH(int, indexTail);
        QFETCH(QByteArray, deletedMask);
        QFETCH(int, dataBytes);
        QFETCH(bool, damaged);
        QFETCH(int, restored);
        QFETCH(int, dropped);
        QFETCH(int, missing);
        QFETCH(int, total);
        QFETCH(int, deleted);
        QByteArray idx;
        const QByteArray garbage("\x41\x42\x43\x44", 4);
        for (int i = 0; i < entries; ++i)
            idx += deletedMask[i] == '1' ? entry(-1, 0) : deletedMask[i] == 'g' ? garbage : entry(0, 0);
        idx += QByteArray(indexTail, '\x7f');
        QByteArray dat;
        // Each byte is the letter of its record: record 1 is all a, record 2 all b, and a cut tail
        // is the start of the next letter.
        for (int i = 0; i < dataBytes; ++i)
            dat += char('a' + i / RecordLen);
        // Stands for a file that is not there, both when the files are laid down and when the
        // result of readTestFile() is compared with it.
        const QByteArray absent("<missing>");
        const QByteArray found[3]
            = {inf == "-" ? absent : inf, entries < 0 ? absent : idx, dataBytes < 0 ? absent : dat};
        const char *exts[3] = {".INF", ".IDX", ".DAT"};
        for (int i = 0; i < 3; ++i)
            if (found[i] != absent)
                writeTestFile(path(exts[i]), found[i]);

        RecordStore s;
        QVERIFY(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        DbResult r = s.open();
        QCOMPARE(s.damage().found, damaged);
        if (damaged) {
            QCOMPARE(r.number, DbErrDamaged);
            QCOMPARE(r.message, QStringLiteral("qDBOpen() - The catalogue's files are damaged.  No action performed."));
            QVERIFY(!s.opened());
            for (int i = 0; i < 3; ++i)
                QCOMPARE(readTestFile(path(exts[i])), found[i]); // not a byte written, nothing made
            QCOMPARE(s.damage().restored(), restored);
            QCOMPARE(s.damage().dropped(), dropped);
            QCOMPARE(s.damage().missing(), missing);
            QCOMPARE(s.damage().indexMissing, entries < 0);
            QCOMPARE(s.damage().dataMissing, dataBytes < 0);
            QCOMPARE(s.damage().indexCut, indexTail > 0);
            // Goes on from the refused open on the same object, without a second initialize().
            r = s.repairAndOpen();
            QVERIFY2(r.ok(), qPrintable(r.message));
            // Each file that was there is kept beside it exactly as found.
            QStringList copies;
            for (int i = 0; i < 3; ++i) {
                if (found[i] == absent)
                    continue;
                // The copies are listed in the order information, index, data, and a file that was
                // absent has none.
                copies << path(exts[i]) + QStringLiteral(".damaged");
                QCOMPARE(readTestFile(copies.last()), found[i]);
            }
            QCOMPARE(s.damage().copies, copies);
        } else {
            QVERIFY2(r.ok(), qPrintable(r.message));
        }
        QCOMPARE(s.recordCount(Total), total);
        QCOMPARE(s.recordCount(Deleted), deleted);
        // A new store keeps its information file empty until the first record; in the other cases
        // the counters on disk must follow what was found.
        QCOMPARE(readTestFile(path(".INF")), total == 0 && inf == "-" ? QByteArray() : le32(total) + le32(deleted));
        // The data file is never cut or written; the index keeps its whole
        // entries up to the data's end, and restored tapes are live.
        QCOMPARE(readTestFile(path(".DAT")), dataBytes < 0 ? QByteArray() : dat);
        // A repair reads garbage flags as what they count as: deleted when not 0.
        QByteArray wantIdx = idx.left(qMin(entries, total) * 4).replace(garbage, entry(-1, -1));
        // Entries the index lacked are written as live and modified: for "index short" three of
        // them follow the two that were kept.
        while (wantIdx.size() < total * 4)
            wantIdx += entry(0, -1);
        QCOMPARE(readTestFile(path(".IDX")), wantIdx);
        QByteArray got;
        // Each record still holds its own letter, which shows that the repair neither moved nor
        // renumbered one.
        for (int i = 1; i <= total; ++i) {
            QVERIFY(s.retrieveRecord(got, i).ok());
            QCOMPARE(got, rec(char('a' + i - 1)));
        }
        // The next add takes a number no data record holds.
        int32_t n = 0;
        QVERIFY(s.addRecord(rec('z'), n).ok());
        QCOMPARE(n, total + 1);
        // For "add cut in its data" the file had 15 bytes and two whole records: the new one
        // starts at byte 12 and covers the three left over.
        QCOMPARE(readTestFile(path(".DAT")), dat.left(total * RecordLen) + rec('z'));
    }

    // A store file that is not a regular file is refused before anything is
    // read or written: no open blocks on a pipe, no add goes into a device.
    void nonRegularFilesAreRefused_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("kind");
        QTest::newRow("index is a FIFO") << QStringLiteral(".IDX") << QStringLiteral("fifo");
        QTest::newRow("data links to a null device") << QStringLiteral(".DAT") << QStringLiteral("null");
        QTest::newRow("information is a FIFO") << QStringLiteral(".INF") << QStringLiteral("fifo");
        // Reads from a zero device succeed without end, so its bytes could pass for two counters
        // of 0.
        QTest::newRow("information links to a zero device") << QStringLiteral(".INF") << QStringLiteral("zero");
    }
    void nonRegularFilesAreRefused()
    {
        QFETCH(QString, ext);
        QFETCH(QString, kind);
        fiveWithTwoDeleted();
        const QString target = path(ext.toLatin1().constData());
        QVERIFY(QFile::remove(target));
        const QString node = folder() + QStringLiteral("/node");
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        } else {
            // The test's own node: a faulty open never reaches the system's.
            QVERIFY(makeDeviceNode(node, kind == QLatin1String("zero")));
            QVERIFY(QFile::link(node, target));
        }
        // Listed with system entries, so that the FIFO or the link itself is among the names that
        // must be the same afterwards.
        const QStringList before = QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        const DbResult r = s.open();
        QCOMPARE(r.number, DbErrNotRegular);
        QCOMPARE(r.message, QStringLiteral("Error in qDBOpen() with file: ") + target);
        QVERIFY(!s.opened());
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        // The repair refuses as well and with the same number, as it must not write into such a
        // file either.
        QCOMPARE(s.repairAndOpen().number, DbErrNotRegular);
    }

    // Each copy of a second damage gets a name of its own.
    void secondDamageKeepsBothCopies()
    {
        // One entry and one record under a counter of 7, then of 8: both rounds are damaged, but
        // their information files differ.
        for (const QByteArray &counters : {le32(7) + le32(0), le32(8) + le32(0)}) {
            fixture(counters, entry(0, 0), rec('a'));
            // A new store in each round; the one before has gone by then, and its lock with it.
            RecordStore s;
            QVERIFY(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
            QCOMPARE(s.open().number, DbErrDamaged);
            QVERIFY(s.repairAndOpen().ok());
        }
        QCOMPARE(readTestFile(path(".INF.damaged")), le32(7) + le32(0));
        QCOMPARE(readTestFile(path(".INF.damaged-2")), le32(8) + le32(0));
    }

    // A file that takes no more bytes (a full disk) fails the write; never
    // success, and the add is taken back from every file it reached.
    void fullDiskIsAnError_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("step");
        QTest::newRow("data") << QStringLiteral(".DAT") << QString();
        QTest::newRow("index") << QStringLiteral(".IDX") << QString();
        // The counters are written by a step of their own, which the message names after the call.
        QTest::newRow("information") << QStringLiteral(".INF") << QStringLiteral(":WriteInfoFile()");
    }
    void fullDiskIsAnError()
    {
        QFETCH(QString, ext);
        QFETCH(QString, step);
        const QString target = folder() + QStringLiteral("/ReelData") + ext;
        RecordStore s;
        open(s);
        // Put in place after the open, so that the failure meets the add and not the opening of
        // the files.
        FileSteps disk;
        disk.fail(QStringLiteral("write ReelData") + ext, ENOSPC);
        // A failed add must not hand out a number, so the -5 has to stay.
        int32_t n = -5;
        const DbResult r = s.addRecord(rec('a'), n);
        QCOMPARE(r.number, int16_t(ENOSPC));
        QCOMPARE(r.message, QStringLiteral("Error in qDBAddRecord()") + step + QStringLiteral(" with file: ") + target);
        QCOMPARE(s.recordCount(Total), 0);
        QCOMPARE(n, -5);
        QVERIFY(!dbErrorDescription(ENOSPC).isEmpty());
        // An add writes the index, then the data, then the counters. When the counters fail, both
        // earlier writes have to be undone.
        QCOMPARE(readTestFile(path(".DAT")), QByteArray());
        QCOMPARE(readTestFile(path(".IDX")), QByteArray());
    }

    // An edit that fails reports which file failed and leaves the record as
    // it was, in this run and after a restart.
    void editFailure_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<char>("afterReopen");
        // The rows follow the order in which the edit takes its steps: journal first, then the
        // record, then the counters.
        QTest::newRow("journal write") << QStringLiteral("write ReelData.JNL") << int(ENOSPC) << QStringLiteral(".JNL")
                                       << 'b';
        QTest::newRow("journal sync") << QStringLiteral("sync ReelData.JNL") << int(EIO) << QStringLiteral(".JNL")
                                      << 'b';
        // The journal is on disk by now, so the cases from here on also show that the next open
        // does not carry out the failed edit from it.
        QTest::newRow("record write") << QStringLiteral("write ReelData.DAT") << int(ENOSPC) << QStringLiteral(".DAT")
                                      << 'b';
        QTest::newRow("record sync") << QStringLiteral("sync ReelData.DAT") << int(EIO) << QStringLiteral(".DAT")
                                     << 'b';
        QTest::newRow("counter write") << QStringLiteral("write ReelData.INF") << int(ENOSPC) << QStringLiteral(".INF")
                                       << 'b';
    }
    void editFailure()
    {
        QFETCH(QString, step);
        QFETCH(int, code);
        QFETCH(QString, file);
        QFETCH(char, afterReopen);
        fiveWithTwoDeleted();
        {
            RecordStore s;
            open(s);
            FileSteps disk;
            disk.fail(step, code);
            // Record 2 is deleted, so storing it would also lower the deleted count; that is why
            // the counter write takes part.
            const DbResult r = s.storeRecord(rec('x'), 2);
            QCOMPARE(int(r.number), code);
            // From here to the end of the block, step means a part of the message and no longer
            // the failing file operation of the data row.
            const QString step = file == QLatin1String(".INF") ? QStringLiteral(":WriteInfoFile()") : QString();
            QCOMPARE(r.message,
                     QStringLiteral("Error in qDBStoreRecord()") + step + QStringLiteral(" with file: ") + folder()
                         + QStringLiteral("/ReelData") + file);
            // The second six bytes of the data file are record 2 as it was.
            QCOMPARE(readTestFile(path(".DAT")).mid(RecordLen, RecordLen), rec('b'));
            QCOMPARE(s.recordCount(Deleted), 2);
        } // the store ends unclosed, as when the program is stopped
        RecordStore again;
        open(again);
        QByteArray got;
        QVERIFY(again.retrieveRecord(got, 2).ok());
        QCOMPARE(got, rec(afterReopen));
        int16_t d = 0, m = 0;
        QVERIFY(again.retrieveStatus(d, m, 2).ok());
        QCOMPARE(d, int16_t(-1));
        QCOMPARE(again.recordCount(Deleted), 2);
    }

    void purgeRenumbersSurvivors()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        const DbResult r = s.purge();
        QVERIFY2(r.ok(), qPrintable(r.message));
        QVERIFY(s.opened());
        QCOMPARE(s.recordCount(Total), 3);
        QCOMPARE(s.recordCount(Deleted), 0);
        QCOMPARE(readTestFile(path(".INF")), le32(3) + le32(0));
        // The kept records lose their modified mark, which a and e had before.
        QCOMPARE(readTestFile(path(".IDX")), entry(0, 0) + entry(0, 0) + entry(0, 0));
        QCOMPARE(readTestFile(path(".DAT")), rec('a') + rec('c') + rec('e'));
        QByteArray rr;
        // Record 3 has become record 2, so a number held from before the purge may now mean
        // another record or none.
        QVERIFY(s.retrieveRecord(rr, 2).ok());
        QCOMPARE(rr, rec('c'));
        QCOMPARE(tmpFiles(), QStringList());
        // Still locked after the purge reopened it.
        RecordStore other;
        QVERIFY(other.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        QCOMPARE(other.open().number, DbErrLocked);
    }

    void purgeOfAllDeletedThenEmpty()
    {
        fixture(le32(2) + le32(2), entry(-1, 0) + entry(-1, 0), rec('a') + rec('b'));
        RecordStore s;
        open(s);
        QVERIFY(s.purge().ok());
        QCOMPARE(readTestFile(path(".IDX")), QByteArray());
        QCOMPARE(readTestFile(path(".DAT")), QByteArray());
        // A purged store has its counters written as zeros, unlike a new one, whose information
        // file is empty. A purge of either is refused with the same words.
        QCOMPARE(readTestFile(path(".INF")), le32(0) + le32(0));
        const DbResult again = s.purge();
        QCOMPARE(again.number, DbErrRefused);
        QCOMPARE(again.message, QStringLiteral("qDBPurge() - Database is empty.  No action performed."));
        QCOMPARE(tmpFiles(), QStringList());
    }

    void purgeOfNewStoreIsRefused()
    {
        RecordStore s;
        open(s);
        const DbResult r = s.purge();
        QCOMPARE(r.number, DbErrRefused);
        QCOMPARE(r.message, QStringLiteral("qDBPurge() - Database is empty.  No action performed."));
        QCOMPARE(tmpFiles(), QStringList());
    }

    void purgeFailureKeepsOldFiles()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        // The marker cannot be staged: the purge stops before copying anything.
        FileSteps disk;
        // The marker is first written under a .new name and then renamed; the message names the
        // final marker all the same.
        disk.fail(QStringLiteral("write ReelData.PURGE.new"), ENOSPC);
        const DbResult r = s.purge();
        QCOMPARE(r.number, int16_t(ENOSPC));
        QCOMPARE(r.message, QStringLiteral("Error in qDBPurge() with file: ") + s.purgeMarkerPath());
        // Stopped this early, the purge leaves the store open on its old files.
        QVERIFY(s.opened());
        QCOMPARE(s.recordCount(Total), 5);
        QCOMPARE(readTestFile(path(".DAT")), rec('a') + rec('b') + rec('c') + rec('d') + rec('e'));
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.tmp")}), QStringList());
    }

    // A rename that fails leaves the store closed; once the cause is gone the
    // next open completes the purge with every live record.
    void failedRenameIsCompletedByNextOpen()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        // The open index file stays readable; its name now leads to a folder.
        QVERIFY(QFile::remove(path(".IDX")));
        // A folder with something in it cannot be replaced by renaming a file to its name, so
        // moving the new index into place must fail.
        QVERIFY(QDir().mkpath(path(".IDX") + QStringLiteral("/in-the-way")));
        const DbResult r = s.purge();
        QVERIFY(r.number != 0);
        // The random part of the temporary name is matched by its form, four letters and four
        // digits; folder and target have to match exactly.
        const QRegularExpression msg(QStringLiteral("^Error in qDBPurge\\(\\):Rename\\(\\) renaming: ")
                                     + QRegularExpression::escape(folder())
                                     + QStringLiteral("/[a-z]{4}[0-9]{4}\\.tmp to ")
                                     + QRegularExpression::escape(path(".IDX")) + QLatin1Char('$'));
        QVERIFY2(msg.match(r.message).hasMatch(), qPrintable(r.message));
        QVERIFY(!s.opened());
        // New index and new data: neither has been moved, as the index goes first.
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.tmp")}).size(), 2); // kept for the next open

        QVERIFY(QDir(path(".IDX")).removeRecursively());
        const DbResult again = s.open();
        QVERIFY2(again.ok(), qPrintable(again.message));
        QCOMPARE(s.recordCount(Total), 3);
        QCOMPARE(readTestFile(path(".IDX")), entry(0, 0) + entry(0, 0) + entry(0, 0));
        QCOMPARE(readTestFile(path(".DAT")), rec('a') + rec('c') + rec('e'));
        QCOMPARE(readTestFile(path(".INF")), le32(3) + le32(0));
        QCOMPARE(tmpFiles(), QStringList());
    }

    // What a purge leaves when the process dies, and what the next open makes of it.
    void openFinishesOrUndoesPurge_data()
    {
        QTest::addColumn<QByteArray>("marker");
        // Whether the new index had already replaced the old one when the process died.
        QTest::addColumn<bool>("indexMoved");
        QTest::addColumn<int>("expectedError");
        QTest::addColumn<bool>("purged");
        // In the copy phase the new files may be incomplete, so the old ones stand and the copies
        // are removed.
        QTest::newRow("copy phase") << QByteArray("phase=copy\nindex=aaaa0001.tmp\ndata=aaaa0002.tmp\ntotal=0\n")
                                    << false << 0 << false;
        // From the swap phase on the copies are complete, and open carries the purge through to
        // its end.
        QTest::newRow("swap, nothing moved")
            << QByteArray("phase=swap\nindex=aaaa0001.tmp\ndata=aaaa0002.tmp\ntotal=3\n") << false << 0 << true;
        // The first temporary name is gone because the index already has its final place; open has
        // to go on from the data file.
        QTest::newRow("swap, index moved")
            << QByteArray("phase=swap\nindex=aaaa0001.tmp\ndata=aaaa0002.tmp\ntotal=3\n") << true << 0 << true;
        // The marker says 4 where the new files hold 3, and nothing is moved on the word of such a
        // marker.
        QTest::newRow("swap, wrong count") << QByteArray("phase=swap\nindex=aaaa0001.tmp\ndata=aaaa0002.tmp\ntotal=4\n")
                                           << false << int(DbErrPurgeDamaged) << false;
        // The first name has not the form of a temporary file and leads out of the folder, which
        // makes the whole marker invalid.
        QTest::newRow("names outside the pattern")
            << QByteArray("phase=swap\nindex=../ReelData.INF\ndata=aaaa0002.tmp\ntotal=3\n") << false
            << int(DbErrPurgeDamaged) << false;
        QTest::newRow("unknown phase") << QByteArray("garbage") << false << int(DbErrPurgeDamaged) << false;
    }
    void openFinishesOrUndoesPurge()
    {
        QFETCH(QByteArray, marker);
        QFETCH(bool, indexMoved);
        QFETCH(int, expectedError);
        QFETCH(bool, purged);
        fiveWithTwoDeleted();
        const QByteArray newIdx = entry(0, 0) + entry(0, 0) + entry(0, 0);
        const QByteArray newDat = rec('a') + rec('c') + rec('e');
        const QString t1 = folder() + QStringLiteral("/aaaa0001.tmp");
        const QString t2 = folder() + QStringLiteral("/aaaa0002.tmp");
        if (indexMoved)
            writeTestFile(path(".IDX"), newIdx);
        else
            writeTestFile(t1, newIdx);
        writeTestFile(t2, newDat);
        writeTestFile(path(".PURGE"), marker);
        const QByteArray oldFiles = readTestFile(path(".IDX")) + readTestFile(path(".DAT"));

        RecordStore s;
        QVERIFY(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        const DbResult r = s.open();
        QCOMPARE(int(r.number), expectedError);
        if (expectedError != 0) {
            QCOMPARE(r.message, QStringLiteral("Error in qDBOpen() with file: ") + path(".PURGE"));
            QVERIFY(!s.opened());
            QCOMPARE(readTestFile(path(".IDX")) + readTestFile(path(".DAT")), oldFiles); // nothing moved
            // The marker stays, so the purge is still known to be unresolved at the next open.
            QVERIFY(QFile::exists(path(".PURGE")));
            return;
        }
        QVERIFY(s.opened());
        if (purged) {
            QCOMPARE(readTestFile(path(".IDX")), newIdx);
            QCOMPARE(readTestFile(path(".DAT")), newDat);
            QCOMPARE(readTestFile(path(".INF")), le32(3) + le32(0));
        } else {
            // The old files stand whole, with the deleted records still in them.
            QCOMPARE(readTestFile(path(".DAT")), rec('a') + rec('b') + rec('c') + rec('d') + rec('e'));
            QCOMPARE(s.recordCount(Total), 5);
            QCOMPARE(s.recordCount(Deleted), 2);
        }
        QCOMPARE(tmpFiles(), QStringList());
    }

    // The order in which each change reaches the disk: whatever a power loss
    // keeps, open finds a state it can explain. A dropped or moved sync
    // shows here, where killing a process never would.
    void durableStepsInOrder_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("steps");
        // The entry is on disk before the data, and the data before the counters. A crash can
        // leave an entry or a record too many at the end, but no counted record without its bytes.
        QTest::newRow("add") << Op::Add << 0
                             << QStringList{"write ReelData.IDX", "sync ReelData.IDX",  "write ReelData.DAT",
                                            "sync ReelData.DAT",  "write ReelData.INF", "sync ReelData.INF"};
        // The journal has to be on disk before the record is overwritten in place: after that
        // nothing else could say what the record was.
        const QStringList journal{"create ReelData.JNL", "syncdir", "write ReelData.JNL", "sync ReelData.JNL"};
        // Record 2 is deleted: the edit makes it live, so the counter changes.
        QTest::newRow("edit") << Op::Store << 2
                              << journal + QStringList{"write ReelData.DAT", "write ReelData.IDX", "sync ReelData.DAT",
                                                       "sync ReelData.IDX",  "write ReelData.INF", "sync ReelData.INF"};
        // The number of deleted records does not change, so the information file is left alone.
        QTest::newRow("edit of a live record") << Op::Store << 3
                                               << journal
                + QStringList{"write ReelData.DAT", "write ReelData.IDX", "sync ReelData.DAT", "sync ReelData.IDX"};
        // A delete or undelete changes one index entry and the counter; the data file is not
        // written.
        const QStringList flag{"write ReelData.IDX", "sync ReelData.IDX", "write ReelData.INF", "sync ReelData.INF"};
        QTest::newRow("delete") << Op::Delete << 3 << journal + flag;
        QTest::newRow("undelete") << Op::Undelete << 2 << journal + flag;
        // The marker is written twice, each time through .new and a rename: before the copies are
        // made, and again once both are synced, from which point open completes the purge. The
        // folder is synced after each rename, so the new index is in place for good before the
        // data follows. The marker goes last, after the new counters are synced.
        QTest::newRow("purge") << Op::Purge << 0
                               << QStringList{"create ReelData.PURGE.new",
                                              "write ReelData.PURGE.new",
                                              "truncate ReelData.PURGE.new",
                                              "sync ReelData.PURGE.new",
                                              "rename ReelData.PURGE.new ReelData.PURGE",
                                              "syncdir",
                                              "create tmp",
                                              "create tmp",
                                              "write tmp",
                                              "write tmp",
                                              "sync tmp",
                                              "sync tmp",
                                              "create ReelData.PURGE.new",
                                              "write ReelData.PURGE.new",
                                              "truncate ReelData.PURGE.new",
                                              "sync ReelData.PURGE.new",
                                              "rename ReelData.PURGE.new ReelData.PURGE",
                                              "syncdir",
                                              "write ReelData.INF",
                                              "rename tmp ReelData.IDX",
                                              "syncdir",
                                              "rename tmp ReelData.DAT",
                                              "syncdir",
                                              "write ReelData.INF",
                                              "sync ReelData.INF",
                                              "remove ReelData.PURGE",
                                              "syncdir"};
    }
    void durableStepsInOrder()
    {
        QFETCH(Op, op);
        QFETCH(int, n);
        QFETCH(QStringList, steps);
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        // Created after the open, so the list holds the operation's own file work and nothing of
        // the opening.
        FileSteps files;
        const DbResult r = run(s, op, n);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(files.steps, steps);
    }

    // A store built whole is synced once, at the end.
    void bulkLoadSyncsOnceAtTheEnd()
    {
        RecordStore s;
        open(s);
        FileSteps files;
        // Until the close, the adds and the delete only write: there is no sync in between and no
        // journal for the delete.
        QVERIFY(s.setBulkLoad(true).ok());
        int32_t n = 0;
        QVERIFY(s.addRecord(rec('a'), n).ok());
        QVERIFY(s.addRecord(rec('b'), n).ok());
        QVERIFY(s.deleteRecord(1).ok());
        // The close syncs data and index before the counters that describe them.
        QVERIFY(s.close().ok());
        QCOMPARE(files.steps,
                 (QStringList{"write ReelData.IDX", "write ReelData.DAT", "write ReelData.INF", "write ReelData.IDX",
                              "write ReelData.DAT", "write ReelData.INF", "write ReelData.IDX", "write ReelData.INF",
                              "sync ReelData.DAT", "sync ReelData.IDX", "sync ReelData.INF"}));
    }

    // What open makes of the journal an edit of record 2 (deleted, 'b', to
    // 'Z') left beside the files a crash left. Part of the edit on disk is
    // taken back; an edit done stays; a journal torn or not about the
    // record as it is (stale) changes nothing. Either way it is emptied.
    void openResolvesTheJournal_data()
    {
        QTest::addColumn<QByteArray>("dataAfterCrash");
        QTest::addColumn<QByteArray>("flagsAfterCrash");
        QTest::addColumn<int>("journalBytes"); // how much of the journal reached the disk
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QByteArray>("flags");
        // ZZZbbb: the first half of the new image over the old one.
        const QByteArray mixed = QByteArray("ZZZ") + QByteArray(RecordLen - 3, 'b');
        const QByteArray was = entry(-1, 0), edited = entry(0, -1);
        // 24 + 12 + 8 = 44 bytes: the head, the old and the new image, the checksum.
        const int whole = 24 + 2 * RecordLen + 8;
        QTest::newRow("record torn") << mixed << was << whole << rec('b') << was;
        // Even with the new flags on disk the record is still half old, so record and flags both
        // go back.
        QTest::newRow("record torn, flags written") << mixed << edited << whole << rec('b') << was;
        // The new image is complete but the record is still marked deleted: an edit half done,
        // which is taken back.
        QTest::newRow("record written, flags not") << rec('Z') << was << whole << rec('b') << was;
        QTest::newRow("record untouched") << rec('b') << was << whole << rec('b') << was;
        // The counter of deleted tapes has not followed: it is put right.
        QTest::newRow("edit done, counter not") << rec('Z') << edited << whole << rec('Z') << edited;
        // One byte short, the checksum is incomplete and the journal is passed over; the record
        // was still untouched.
        QTest::newRow("journal torn") << rec('b') << was << whole - 1 << rec('b') << was;
        // A record that is neither the old image nor the new one, nor a mix of the two, was
        // changed later, and the journal no longer speaks for it.
        QTest::newRow("stale: record changed since") << rec('q') << was << whole << rec('q') << was;
        QTest::newRow("stale: torn record changed since")
            << (QByteArray("ZZZ") + QByteArray(RecordLen - 3, 'q')) << was << whole
            << (QByteArray("ZZZ") + QByteArray(RecordLen - 3, 'q')) << was;
    }
    void openResolvesTheJournal()
    {
        QFETCH(QByteArray, dataAfterCrash);
        QFETCH(QByteArray, flagsAfterCrash);
        QFETCH(int, journalBytes);
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, flags);
        fiveWithTwoDeleted();
        QByteArray journal;
        {
            // A real edit makes the journal, whose bytes are then kept. The store is gone before
            // the files are put back to their state from before the edit.
            RecordStore s;
            open(s);
            QVERIFY(s.storeRecord(rec('Z'), 2).ok());
            journal = readTestFile(s.editJournalPath());
        }
        // A 24-byte head (record 2, its flags before and after), both images, a checksum.
        QCOMPARE(journal.size(), 24 + 2 * RecordLen + 8);
        // The fields are a four-byte mark, the record number, the record length, the bytes 01 00,
        // the flags before and after, and two zero bytes: 4 + 4 + 4 + 2 + 4 + 4 + 2 = 24.
        QCOMPARE(journal.left(24),
                 QByteArray("VJN2") + le32(2) + le32(RecordLen) + QByteArray("\x01\0", 2) + entry(-1, 0) + entry(0, -1)
                     + QByteArray(2, '\0'));
        QCOMPARE(journal.mid(24, 2 * RecordLen), rec('b') + rec('Z'));
        fiveWithTwoDeleted();
        QByteArray dat = readTestFile(path(".DAT"));
        // Record 2 takes bytes 6 to 11 of the data file, and its entry bytes 4 to 7 of the index.
        dat.replace(RecordLen, RecordLen, dataAfterCrash);
        writeTestFile(path(".DAT"), dat);
        QByteArray idx = readTestFile(path(".IDX"));
        idx.replace(4, 4, flagsAfterCrash);
        writeTestFile(path(".IDX"), idx);
        writeTestFile(folder() + QStringLiteral("/ReelData.JNL"), journal.left(journalBytes));
        RecordStore s;
        open(s);
        QByteArray got;
        QVERIFY(s.retrieveRecord(got, 2).ok());
        QCOMPARE(got, expected);
        QCOMPARE(readTestFile(path(".IDX")).mid(4, 4), flags);
        // One deleted record is left if the edit stood, two if it was taken back.
        QCOMPARE(s.recordCount(Deleted), flags == entry(0, -1) ? 1 : 2);
        QCOMPARE(readTestFile(path(".INF")), le32(5) + le32(flags == entry(0, -1) ? 1 : 2));
        // The journal is emptied, not removed: the file stays with no bytes in it.
        QCOMPARE(readTestFile(s.editJournalPath()), QByteArray());
        QCOMPARE(readTestFile(path(".DAT")).left(RecordLen), rec('a')); // no other record touched
    }

    // A journal of the first version (the new image only) is still read: a
    // live record gets the image, a deleted one is never revived by it.
    void firstVersionJournal_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QByteArray>("flags");
        // The record begins as YYaaaa; the journal completes it to YYYYYY, and its flags stay as
        // they were.
        QTest::newRow("live record, torn") << 1 << rec('Y') << entry(0, -1);
        QTest::newRow("deleted record") << 2 << rec('b') << entry(-1, 0);
    }
    void firstVersionJournal()
    {
        QFETCH(int, record);
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, flags);
        fiveWithTwoDeleted();
        QByteArray dat = readTestFile(path(".DAT"));
        // Tears record 1 in both cases; in the second one the journal is about record 2, and that
        // is the record looked at.
        dat.replace(0, 2, "YY");
        writeTestFile(path(".DAT"), dat);
        // The checksum is FNV-1a (64 bits) over everything before it.
        QByteArray journal = QByteArray("VJN1") + le32(record) + le32(RecordLen) + rec('Y');
        // Worked out here step by step, so that the test does not lean on the store's own checksum
        // code.
        quint64 h = 14695981039346656037ull;
        for (const char c : journal)
            h = (h ^ quint8(c)) * 1099511628211ull;
        // The checksum is stored low byte first, like the counters.
        for (int i = 0; i < 8; ++i)
            journal += char((h >> (8 * i)) & 0xFF);
        writeTestFile(folder() + QStringLiteral("/ReelData.JNL"), journal);
        RecordStore s;
        open(s);
        QByteArray got;
        QVERIFY(s.retrieveRecord(got, record).ok());
        QCOMPARE(got, record == 1 ? expected : rec('b'));
        QCOMPARE(readTestFile(path(".IDX")).mid((record - 1) * 4, 4), flags);
        QCOMPARE(s.recordCount(Deleted), 2);
        QCOMPARE(readTestFile(s.editJournalPath()), QByteArray());
    }

    // A journal that still names a record never undoes a later change to it:
    // the delete's own entry replaces the edit's, the purge empties it.
    void laterChangeOutlivesTheJournal_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QByteArray>("flags");
        QTest::newRow("delete") << Op::Delete << entry(-1, 0);
        QTest::newRow("purge") << Op::Purge << entry(0, 0);
    }
    void laterChangeOutlivesTheJournal()
    {
        QFETCH(Op, op);
        QFETCH(QByteArray, flags);
        fiveWithTwoDeleted();
        {
            RecordStore s;
            open(s);
            // Leaves a journal about record 1. The purge takes no notice of the number passed to
            // run(), but record 1 is live and keeps its place.
            QVERIFY(s.storeRecord(rec('Z'), 1).ok());
            QVERIFY(run(s, op, 1).ok());
        } // not closed: the journal stays as a crash leaves it
        RecordStore s;
        open(s);
        QByteArray got;
        QVERIFY(s.retrieveRecord(got, 1).ok());
        QCOMPARE(got, rec('Z'));
        // Neither the delete's mark nor the flags cleared by the purge may go back to what the
        // edit had written.
        QCOMPARE(readTestFile(path(".IDX")).left(4), flags);
    }

    // The purge itself finished, but the store cannot be opened again.
    void purgeThatCannotReopenFails()
    {
        fiveWithTwoDeleted();
        RecordStore s;
        open(s);
        FileSteps files;
        // Set after the first open, so it meets the one the purge makes at its end.
        files.fail(QStringLiteral("open ReelData.IDX"), EMFILE);
        const DbResult r = s.purge();
        QCOMPARE(r.number, int16_t(EMFILE));
        QCOMPARE(r.message, QStringLiteral("Error in qDBPurge() with file: ") + path(".IDX"));
        QVERIFY(!s.opened());
        // The data is already the purged one; what failed is the reopening alone.
        QCOMPARE(readTestFile(path(".DAT")), rec('a') + rec('c') + rec('e'));
    }

    void purgeMarkerThatIsAFolder()
    {
        fiveWithTwoDeleted();
        // A folder under the marker's name cannot say how far a purge got, so the open stops
        // instead of going on without it.
        QVERIFY(QDir().mkdir(path(".PURGE")));
        RecordStore s;
        QVERIFY(s.initialize(RecordLen, folder(), QStringLiteral("ReelData")).ok());
        const DbResult r = s.open();
        QCOMPARE(r.number, DbErrNotRegular);
        QCOMPARE(r.message, QStringLiteral("Error in qDBOpen() with file: ") + path(".PURGE"));
        QCOMPARE(dbErrorDescription(r.number),
                 QStringLiteral("The file is not a regular file (a folder, device or pipe); nothing was changed"));
    }

    // The crash points of the crash test live in its own child program; a
    // store in any other program ignores the variables.
    void crashVariablesAreIgnored()
    {
        qputenv("VONDLE_STORE_CRASH_AT", "1");
        RecordStore s;
        open(s);
        int32_t n = 0;
        const DbResult r = s.addRecord(rec('a'), n);
        // Unset before the result is checked: a failing check returns at once and would leave the
        // variable to the tests that follow.
        qunsetenv("VONDLE_STORE_CRASH_AT");
        QVERIFY(r.ok());
        QCOMPARE(n, 1);
    }

    void tempFileNames_data()
    {
        QTest::addColumn<QString>("folderArg");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("pattern");
        const QString f = QDir::tempPath();
        QTest::newRow("extension without dot")
            << f << QStringLiteral("tmp") << QRegularExpression::escape(f) + QStringLiteral("/[a-z]{4}[0-9]{4}\\.tmp");
        QTest::newRow("extension with dot")
            << f + QLatin1Char('/') << QStringLiteral(".tmp")
            << QRegularExpression::escape(f) + QStringLiteral("/[a-z]{4}[0-9]{4}\\.tmp");
        QTest::newRow("no extension") << f << QString()
                                      << QRegularExpression::escape(f) + QStringLiteral("/[a-z]{4}[0-9]{4}");
        // Without a folder the name stands alone, with no separator in front.
        QTest::newRow("no folder") << QString() << QStringLiteral("tmp") << QStringLiteral("[a-z]{4}[0-9]{4}\\.tmp");
    }
    void tempFileNames()
    {
        QFETCH(QString, folderArg);
        QFETCH(QString, ext);
        QFETCH(QString, pattern);
        // The pattern is anchored below, so the whole path has to fit and a doubled separator
        // would fail.
        const QString name = fileio::tempFileName(folderArg, ext);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(name).hasMatch(),
                 qPrintable(name));
        // The function gives a free name and does not make the file.
        QVERIFY(!QFileInfo::exists(name));
    }

    void tempFileNameDrawsAgainWhenTaken_data()
    {
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void tempFileNameDrawsAgainWhenTaken()
    {
        QFETCH(bool, asFolder);
        const QString taken = folder() + QStringLiteral("/aaaa0000.tmp");
        // A folder blocks a name just as a file does.
        if (asFolder)
            QVERIFY(QDir().mkdir(taken));
        else
            writeTestFile(taken, "x");
        int calls = 0;
        // First draw all zeros ("aaaa0000"), then 0.5 each ("nnnn5555").
        const QString name
            = fileio::tempFileName(folder(), QStringLiteral("tmp"), [&] { return calls++ < 8 ? 0.0 : 0.5; });
        // 0.5 falls in the middle of each range: n is letter 13 of the 26, counted from 0, and 5
        // is the digit.
        QCOMPARE(name, folder() + QStringLiteral("/nnnn5555.tmp"));
        // Eight draws make a name, four letters and four digits, so a second name means sixteen.
        QCOMPARE(calls, 16);
    }
};

QTEST_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
