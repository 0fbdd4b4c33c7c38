// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record store: fixed-length records in an information (.INF), an index
// (.IDX) and a data (.DAT) file sharing one folder and base name.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <sys/types.h>
#include <vector>

struct DbResult {
    int16_t number = 0;
    QString message;
    // Failed after the change became durable (a batch's commit record, a
    // purge's swap marker): the change is kept, the store has closed so that
    // nothing is written over it, and the next open finishes it.
    bool kept = false;
    // The store has closed on the failure, so that nothing is written before
    // its next open finishes or undoes the change (always so when kept).
    bool closed = false;
    bool ok() const { return number == 0; }
};

constexpr int16_t DbErrRefused = 20001;
constexpr int16_t DbErrOutOfRange = 20002;
// A file that ends before the record asked for (never silent garbage).
constexpr int16_t DbErrShortRead = 20003;
// Another process holds the store's files.
constexpr int16_t DbErrLocked = 20004;
// An interrupted purge left files that do not match what it recorded.
constexpr int16_t DbErrPurgeDamaged = 20005;

// A store file that is a folder, device or pipe: refused, never read or written.
constexpr int16_t DbErrNotRegular = 20006;
// Open found damage that no interrupted operation leaves behind; nothing was
// written (see RecordStore::damage and repairAndOpen).
constexpr int16_t DbErrDamaged = 20007;

// What open found: the lengths of the three files against what they should
// hold, and what a repair does about it.
struct StoreDamage {
    bool found = false;
    int32_t counted = 0;      // tapes the counters name (-1: counters unreadable)
    int32_t indexEntries = 0; // whole entries in the index
    int32_t dataRecords = 0;  // whole records in the data file
    bool infoMissing = false, indexMissing = false, dataMissing = false;
    bool indexCut = false, dataCut = false; // ends part-way through an entry/record
    // The counter of deleted tapes against the deleted marks of the counted
    // entries (compared only when the counters and those entries are there).
    int32_t deletedCounted = 0, deletedMarked = 0;
    bool deletedCompared = false; // both known
    // Entries whose flags are neither 0 nor -1, which no version writes; the
    // repair reads a deleted flag that is not 0 as deleted.
    int32_t strangeFlags = 0;
    bool deletedMismatch() const { return deletedCompared && deletedCounted != deletedMarked; }
    // The repair keeps every whole data record: those without an index entry
    // come back as live tapes; index entries without data are dropped.
    int32_t restored() const { return dataRecords > indexEntries ? dataRecords - indexEntries : 0; }
    int32_t dropped() const { return indexEntries > dataRecords ? indexEntries - dataRecords : 0; }
    // Tapes the counters name that neither file holds.
    int32_t missing() const
    {
        const int32_t held = qMax(indexEntries, dataRecords);
        return counted > held ? counted - held : 0;
    }
    QStringList copies; // where the files were kept as found (after a repair)
};

enum RecordCountKind : int16_t { NonDeleted = 0, Deleted = 1, Total = 2 };

constexpr int IndexEntryBytes = 4;

// The description shown after " = " in the database error box.
QString dbErrorDescription(int number);

// The check open makes before it writes anything, on three files anywhere (a
// restore checks its unpacked copies with it): what they hold against the
// counters, and whether that is what an interrupted change leaves behind.
// journalPath may be empty. Fails (with op's name) only when a file cannot be
// examined or is not a regular file.
DbResult assessStoreFiles(const char *op, int16_t recordLength, const QString &infoPath, const QString &indexPath,
                          const QString &dataPath, const QString &journalPath, StoreDamage &damage);
// What is wrong, in a few words for a message ("" when nothing is).
QString storeDamageSummary(const StoreDamage &damage);

class RecordStore {
public:
    RecordStore() = default;
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    DbResult initialize(int16_t recordLength, const QString &folder, const QString &baseName);
    DbResult open();
    DbResult close();
    // After open gave DbErrDamaged: keeps a copy of each file as found beside
    // it, repairs what can be rebuilt without guessing and opens.
    DbResult repairAndOpen();
    const StoreDamage &damage() const { return m_damage; }
    // For programs that build a whole store at once (no user waits on each
    // add): while on, adds are not synced one by one; turning it off, and
    // close, sync the three files once.
    DbResult setBulkLoad(bool on);

    int32_t recordCount(int16_t kind) const;
    DbResult addRecord(const QByteArray &record, int32_t &newRecordNumber);
    DbResult storeRecord(const QByteArray &record, int32_t n);
    // Fills record with RecordLength bytes (resized only when needed, so a reused
    // buffer costs no allocation).
    DbResult retrieveRecord(QByteArray &record, int32_t n);
    // Same into a caller buffer of at least RecordLength bytes.
    DbResult retrieveRecord(char *record, int32_t n);
    // Same without a copy: points image at the record's RecordLength bytes,
    // valid until the next call on the store. For scans over many records.
    DbResult retrieveRecordView(const char *&image, int32_t n);
    DbResult retrieveStatus(int16_t &deleted, int16_t &modified, int32_t n);
    // Straight from the files, with no read-ahead block: for scans that read
    // each record once.
    // The first `bytes` bytes of record n (at most RecordLength).
    DbResult retrieveRecordPart(char *buf, size_t bytes, int32_t n) const;
    // The deleted flags of records first .. first + count - 1.
    DbResult retrieveDeletedFlags(int16_t *deleted, int32_t first, int32_t count) const;
    // What one scanning thread reads through: descriptors of its own
    // (threads that share a descriptor contend in the kernel for it on every
    // read) and the store's layout as it was when opened. Opened on the
    // store's thread and handed over, it touches nothing of the store, so
    // any one thread may read through it while the store's thread goes on;
    // only while nothing writes: the store has one writer, the thread that
    // owns it, and it does not write while such a scan runs.
    class ScanFiles {
    public:
        ScanFiles() = default;
        ScanFiles(const ScanFiles &) = delete;
        ScanFiles &operator=(const ScanFiles &) = delete;
        ~ScanFiles();
        // Every read below gives 0 or an errno code (-1: the file ends first).
        // bytes bytes from byte `from` of record n on, running on into the
        // records after it.
        int readRecords(char *buf, size_t bytes, int32_t n, size_t from) const;
        // The first `bytes` bytes of record n (at most a record).
        int readRecordPart(char *buf, size_t bytes, int32_t n) const;
        // The first `bytes` bytes (at most a record) of each of records n ..
        // n + count - 1, one after another in buf: a call for many records,
        // and the bytes between them are not kept.
        int readHeads(char *buf, size_t bytes, int32_t n, int32_t count) const;
        // The deleted flags of records first .. first + count - 1.
        int readDeletedFlags(int16_t *deleted, int32_t first, int32_t count) const;
        // False when record n's first byte is not in the system's cache, so
        // that reading it would wait for the disk.
        bool inCache(int32_t n) const;
        int32_t records() const { return m_records; }
        int16_t recordLength() const { return m_recordLength; }

    private:
        friend class RecordStore;
        int m_index = -1, m_data = -1;
        mutable std::vector<char> m_skipped; // where readHeads drops the bytes between heads
        int32_t m_records = 0;
        int16_t m_recordLength = 0;
    };
    // Opens the store's index and data files again for one thread (the same
    // files, even if renamed meanwhile); where that fails, a duplicate of the
    // store's own descriptor. Call it on the store's thread.
    void openScanFiles(ScanFiles &files) const;
    DbResult deleteRecord(int32_t n);
    DbResult undeleteRecord(int32_t n);
    DbResult purge();
    int32_t fileSize() const;

    bool initialized() const { return m_initialized; }
    bool opened() const { return m_opened; }
    int16_t recordLength() const { return m_recordLength; }
    QString storeFolder() const { return m_storeFolder; }
    QString indexPath() const { return m_indexPath; }
    QString dataPath() const { return m_dataPath; }
    QString infoPath() const { return m_infoPath; }

    // Internal steps, public for tests.
    int16_t readInfoFile();
    int16_t writeInfoFile();

    // The file that stands for a purge between its start and its end; the
    // next open finishes or undoes the purge it names.
    QString purgeMarkerPath() const { return m_storeFolder + m_baseName + QStringLiteral(".PURGE"); }
    // The last edit's new record image, synced before the record is
    // overwritten; open rolls it forward, so an edit is never half done.
    QString editJournalPath() const { return m_storeFolder + m_baseName + QStringLiteral(".JNL"); }
    // The files of a change in progress that are there in folder: the batch
    // journal, the purge marker and the files it names, the edit journal. The
    // next open applies them to whatever store files it finds, so a restore
    // sets them aside with the files of the catalogue they belong to.
    static QStringList pendingFiles(const QString &folder, const QString &baseName);

private:
    friend class RecordBatch;

    // Sequential reads come from one large block read; every write through
    // the store patches the block, so a later read never sees stale bytes.
    struct ReadAhead {
        std::vector<char> block;
        off_t start = 0;
        size_t length = 0;
        off_t lastEnd = -1;
        void clear()
        {
            length = 0;
            lastEnd = -1;
        }
    };
    int fetch(ReadAhead &cache, int fd, size_t n, off_t offset, const char *&where);
    int readAt(ReadAhead &cache, int fd, void *buf, size_t n, off_t offset);
    int writeAt(ReadAhead &cache, int fd, const void *buf, size_t n, off_t offset);

    DbResult check(const char *op, int32_t n, bool needsNumber) const;
    DbResult fileError(const char *op, int code, const QString &step, const QString &path) const;
    int writeIndexEntry(int32_t n, int16_t deleted, int16_t modified);
    int readIndexEntry(int32_t n, int16_t &deleted, int16_t &modified);
    DbResult writeRecord(const char *op, const QByteArray &record, int32_t n);
    void closeFiles();
    void closeDataFiles();
    // Closes the store after a failure past the point the next open finishes.
    DbResult keepForNextOpen(DbResult failure);
    // Closes the store on a failure that leaves a change for the next open to
    // undo: a change written meanwhile would be undone with it.
    DbResult closeForNextOpen(DbResult failure);
    DbResult openIndexAndData(const char *op);
    DbResult reconcileCounters(const char *op);
    DbResult resumePurge(const char *op);
    DbResult finishPurge(const char *op, const QString &newIndexPath, const QString &newDataPath, int32_t total);
    int writePurgeMarker(const QString &phase, const QString &newIndexPath, const QString &newDataPath, int32_t total);
    void abandonPurge(const QString &newIndexPath, const QString &newDataPath);
    DbResult assessDamage(const char *op, bool infoExisted);
    DbResult keepDamagedCopies(const char *op);
    // Permissions for a file the store makes: never more open than the
    // store's own files.
    unsigned newFileMode() const;
    // A file of ours made by an older version, more open than that, is
    // brought down to it. 0 or the errno code.
    int tightenMode(int fd) const;
    int writeJournal(int32_t n, int16_t kind, int16_t oldDeleted, int16_t oldModified, const char *oldImage,
                     const char *newImage);
    DbResult resolveJournal(const char *op);
    int clearEditJournal();
    DbResult flagChange(const char *op, int32_t n, int16_t kind, int16_t deleted, int16_t modified);

    bool m_initialized = false;
    bool m_opened = false;
    int16_t m_recordLength = 0;
    int16_t m_indexEntryLength = IndexEntryBytes;
    QString m_storeFolder, m_baseName, m_indexPath, m_dataPath, m_infoPath;
    int m_infoFd = -1, m_indexFd = -1, m_dataFd = -1;
    ReadAhead m_indexCache, m_dataCache;
    std::vector<char> m_viewRecord;
    int32_t m_totalRecords = 0;
    int32_t m_deletedRecords = 0;
    StoreDamage m_damage;
    bool m_repairAllowed = false;
    bool m_bulkLoad = false;
    int m_journalFd = -1;
    int32_t m_journalRecord = 0; // the record the journal holds, 0 when none
};
