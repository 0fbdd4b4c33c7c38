// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/cataloguebackup.h"
#include "catalogue/taperecord.h"
#include "files/filelayer.h"
#include "filesteps.h"
#include "store/recordbatch.h"
#include "testutil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Makes the parent folders first, so callers can name paths in folders that don't exist yet, and
// replaces what the file held. The QVERIFY returns from this helper only: a file that can't be
// opened marks the test as failed, but the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One catalogue in a folder of its own.
struct Catalogue {
    // Must stay declared before files, whose initialisers call dir.filePath(): members are
    // initialised in the order they are declared. The folder and all in it are removed with the
    // object, so nothing may use these paths after the Catalogue is gone.
    QTemporaryDir dir;
    // The values are matched to the fields of CatalogueFiles by position, so a field added in the
    // middle there shifts every path after it. The sixth is left empty; the pictures test sets
    // picturesFolder itself.
    CatalogueFiles files{dir.filePath(QStringLiteral("data")),
                         dir.filePath(QStringLiteral("HTMLPresets.dat")),
                         dir.filePath(QStringLiteral("AutoFillText.txt")),
                         dir.filePath(QStringLiteral("settings.ini")),
                         dir.filePath(QStringLiteral("LabelLayouts.json")),
                         {},
                         dir.filePath(QStringLiteral("SavedSearches.txt"))};

    // Gives three tapes with record 2 deleted, which is why the tests pass 2 tapes and 3 records
    // to write(). The tag goes into every file written here, so a catalogue filled with "S" can't
    // be mistaken for one filled with "T". A one-letter tag makes the presets file 12 bytes long,
    // a size that other tests rely on.
    void fill(const QString &tag)
    {
        QCOMPARE(buildTestStore(dir.path(), {testTape(tag + "-1"), testTape(tag + "-2"), testTape(tag + "-3")}, {2}),
                 QString());
        writeFile(files.presetsPath, "presets of " + tag.toUtf8());
        writeFile(files.autoFillPath, "auto-fill of " + tag.toUtf8());
        writeFile(files.settingsPath, "[Settings]\nTag=" + tag.toUtf8() + "\n");
        writeFile(files.labelLayoutsPath, "{\"layouts of\": \"" + tag.toUtf8() + "\"}");
        writeFile(files.savedSearchesPath, "Vondle saved searches 1\n# of " + tag.toUtf8() + "\n");
    }
    // Backs the catalogue up beside it (b.tar.gz, whose path archive gets).
    bool backUp(QString &archive) const
    {
        // The archive lies in the catalogue's own folder, so a snapshot() taken afterwards holds
        // it too; restoredState() leaves it out again. The counts given to write() below are those
        // of the store that fill() makes, so fill() has to run first.
        archive = dir.filePath(QStringLiteral("b.tar.gz"));
        FileLayer layer;
        return CatalogueBackup(layer).write(files, QStringLiteral("Vondle"), 2, 3, archive);
    }
    // Every file of the catalogue and every other file in its folders.
    std::map<QString, QByteArray> snapshot() const
    {
        // Keys are whole paths, so snapshots of two catalogues compare equal only after one's
        // folder is put in place of the other's. Only the files directly in the two folders are
        // taken: hidden files and the subfolders of a pictures folder are not, and the pictures
        // test walks its folder itself.
        std::map<QString, QByteArray> all;
        for (const QString &folder : {dir.path(), files.storeFolder})
            for (const QString &name : QDir(folder).entryList(QDir::Files))
                all[folder + QLatin1Char('/') + name] = readAll(folder + QLatin1Char('/') + name);
        return all;
    }
};

QString sha(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// A gzip tar archive made by hand, for archives our writer would never make.
void writeArchive(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    // The calls follow the order libarchive needs: filter and format before the open, then for
    // each entry its header before its data. Results inside the loop aren't checked; a test that
    // uses the archive shows by the refusal it expects whether the entries arrived.
    archive *a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    QVERIFY(archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK);
    for (const auto &[name, bytes] : entries) {
        archive_entry *e = archive_entry_new();
        // The name is stored as given, "../" included, which is how the tests get entries that
        // point outside the catalogue.
        archive_entry_set_pathname(e, name.toUtf8().constData());
        // The size has to be known before the header is written, since a tar header comes ahead of
        // its data and states how many bytes follow.
        archive_entry_set_size(e, bytes.size());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0600);
        archive_write_header(a, e);
        archive_write_data(a, bytes.constData(), size_t(bytes.size()));
        archive_entry_free(e);
    }
    // Closing writes the end of the tar and of the gzip stream. Without it the file would be a cut
    // archive, and each test would see that damage in place of its own.
    archive_write_close(a);
    archive_write_free(a);
}

// Fails the k-th step of any kind (opens included) with code, once.
struct FailAt : fileio::Hook {
    // The hook is in force for just as long as this object lives, so the tests put it in a block
    // of its own around the call under test. What they need from it, such as fired, has to be
    // copied out before the block ends.
    FailAt(int k, int code) : k(k), code(code) { fileio::setHook(this); }
    ~FailAt() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &) override
    {
        // Counts from 0 and moves on at every step, so k = 0 fails the first step and k = 5 lets
        // five through. Later steps no longer match k and go ahead, which lets the code under test
        // clean up after the one failure.
        if (seen++ != k)
            return 0;
        fired = true;
        return code;
    }
    int k, code, seen = 0;
    // Stays false when the run had k steps or fewer. The loops that raise k one by one take that
    // as the sign that every step has had its turn.
    bool fired = false;
};

// Cuts the file at a rename's source to half: storage that took the bytes
// but kept only some of them.
struct LoseHalfAtRename : fileio::Hook {
    LoseHalfAtRename() { fileio::setHook(this); }
    ~LoseHalfAtRename() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &s) override
    {
        // Zero lets the rename itself go ahead, so the code under test is told of no error and can
        // find the loss only by reading the file. The work sits in cut() because QVERIFY returns
        // without a value, which a function returning int can't do.
        cut(s);
        return 0;
    }
    void cut(const fileio::StepInfo &s)
    {
        // Only the first rename is hit; done is set before the cut, so any later rename moves its
        // file whole.
        if (s.step == fileio::Step::Rename && !done) {
            done = true;
            const QString path = QFile::decodeName(s.path);
            // Half is rounded down, so a file of 1001 bytes keeps 500. The hook runs before the
            // rename, so s.path still names the file to be cut.
            QVERIFY(::truncate(s.path, QFileInfo(path).size() / 2) == 0);
        }
    }
    bool done = false;
};

int modeOf(const QString &path)
{
    // Only the nine permission bits are compared. A path that can't be looked up gives -1, which
    // no mode can equal, so a missing file fails the comparison instead of passing as one with no
    // permissions.
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

bool verifies(const QString &archive)
{
    // Uses a file layer and a manifest of its own and drops the manifest: callers want only the
    // yes or no. Call it after a failing hook has gone out of scope, or the check itself could be
    // made to fail.
    FileLayer files;
    BackupManifest m;
    return CatalogueBackup(files).verify(archive, m);
}

// Ends the process at the k-th step, as a power cut or a kill would.
struct ExitAt : fileio::Hook {
    explicit ExitAt(int k) : k(k) { fileio::setHook(this); }
    ~ExitAt() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &) override
    {
        // Stops before step k is carried out, so exactly k steps have been done. _exit runs no
        // destructors and no exit handlers, so nothing gets to tidy up. The status 86 lets the
        // parent tell this stop from the child's own 0 and 1. To be used only in a forked child.
        if (seen++ == k)
            ::_exit(86);
        return 0;
    }
    int k, seen = 0;
};

// The target catalogue as it is after a whole restore of source.
std::map<QString, QByteArray> restoredState(const std::map<QString, QByteArray> &source, const QString &from,
                                            const QString &to)
{
    // The backup file stands in the source's folder but is no part of the catalogue, so it is
    // dropped. Nothing of the target's old state is added either: a test that compares with this
    // map also fails over any stray file the restore left behind.
    std::map<QString, QByteArray> out;
    for (const auto &[path, bytes] : source)
        if (!path.endsWith(QLatin1String(".tar.gz")))
            out[QString(path).replace(from, to)] = bytes;
    return out;
}

// Ends the process at the step after the rename of a file whose name ends so.
struct ExitAfterRename : fileio::Hook {
    explicit ExitAfterRename(const QString &ending) : ending(ending) { fileio::setHook(this); }
    ~ExitAfterRename() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &s) override
    {
        // before() runs ahead of its step, so at the rename itself the hook only arms, and the
        // exit comes at the next step, when the rename has been done. If no further step followed,
        // the process would run on to its normal end.
        if (armed)
            ::_exit(86);
        // Looks at the path the file is moved from, so it reacts to a file leaving its own name
        // and not to one arriving there.
        armed = s.step == fileio::Step::Rename && QFile::decodeName(s.path).endsWith(ending);
        return 0;
    }
    QString ending;
    bool armed = false;
};

// The catalogue's store with a change its writes failed on past the commit:
// the store closed, and the next open finishes it.
void leaveKeptChange(const Catalogue &c, const QString &change)
{
    // The store is opened before any failure is armed, so the failure can strike only the change
    // made below. Being local, the store is gone on return, and the files are as a stopped program
    // would leave them for the next open.
    RecordStore s;
    QVERIFY(s.initialize(TapeRecordLength, c.files.storeFolder, QStringLiteral("ReelData")).ok());
    QVERIFY(s.open().ok());
    FileSteps disk;
    DbResult r;
    if (change == QLatin1String("batch")) {
        // Record 1 replaced, a fourth tape added; the counters never written.
        disk.fail(QStringLiteral("write ReelData.INF"), EIO);
        // Both edits go into one batch, so they are kept or lost together: the next open must show
        // the replaced record and the added one, never just one of them.
        RecordBatch batch(s);
        QVERIFY(batch.begin().ok());
        int32_t n = 0;
        QVERIFY(batch.replace(1, encodeTapeRecord(testTape(QStringLiteral("T-1 again"))).constData()).ok());
        QVERIFY(batch.add(encodeTapeRecord(testTape(QStringLiteral("T-4"))).constData(), n).ok());
        r = batch.commit();
    } else {
        // The deleted record 2 purged; the copies not yet moved in place.
        disk.fail(QStringLiteral("rename tmp ReelData.IDX"), EIO);
        r = s.purge();
    }
    // The result must say kept, not simply fail: the change counts as made though its files aren't
    // finished. Were it dropped instead, the tests would have no pending files to move aside and
    // would prove nothing.
    QVERIFY2(r.kept, qPrintable(r.message));
}

// The files beside the store's own three, temporary names read "tmp".
QStringList pendingNames(const Catalogue &c)
{
    // Sorted by the real names before the temporary ones are replaced. The random part of those
    // names can't be written into a test, but their number can, so a purge reads as its marker
    // followed by two "tmp".
    QStringList names = QDir(c.files.storeFolder).entryList(QDir::Files, QDir::Name);
    for (const char *own : {"ReelData.INF", "ReelData.IDX", "ReelData.DAT"})
        names.removeOne(QLatin1String(own));
    for (QString &n : names)
        if (n.endsWith(QLatin1String(".tmp")))
            n = QStringLiteral("tmp");
    return names;
}

QByteArray storeBytes(const Catalogue &c)
{
    QByteArray all;
    for (const char *suffix : {"INF", "IDX", "DAT"})
        all += readAll(c.files.storeFolder + QStringLiteral("/ReelData.") + QLatin1String(suffix)) + '|';
    return all;
}

} // namespace

// Each test fills catalogues in temporary folders of its own, so the tests don't depend on their
// order. The usual course is: back up a source tagged S, then stage() and install() over a target
// tagged T. stage() checks the archive and fills the manifest that install() needs, so it must
// succeed first. A slot ending in _data supplies the rows for the slot of the same name.
class TestCatalogueBackup : public QObject {
    Q_OBJECT

private slots:
    void pictures_backedUpWithChecksumsAndRestoredInPlaceOfTheOthers()
    {
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        target.fill(QStringLiteral("T"));
        // Set after fill(), because a Catalogue starts with this path empty and so without
        // pictures. Source and target both need it: one says where the pictures are read, the
        // other where they go.
        source.files.picturesFolder = source.dir.filePath(QStringLiteral("pictures"));
        target.files.picturesFolder = target.dir.filePath(QStringLiteral("pictures"));
        const QString key = QStringLiteral("0123456789abcdef");
        writeFile(source.files.picturesFolder + QStringLiteral("/pictures.json"), "{\"version\": 1}");
        writeFile(source.files.picturesFolder + QLatin1Char('/') + key + QStringLiteral("/box.jpg"), "jpeg bytes");
        // The thumbnails are made again, not kept.
        writeFile(source.files.picturesFolder + QLatin1Char('/') + key + QStringLiteral("/.thumbs/box.jpg.png"), "t");
        writeFile(target.files.picturesFolder + QStringLiteral("/fedcba9876543210/old.png"), "the target's own");
        FileLayer files;
        CatalogueBackup backup(files);
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        QVERIFY2(backup.write(source.files, QStringLiteral("Vondle"), 2, 3, archive), qPrintable(backup.errorString()));
        BackupManifest manifest;
        QVERIFY2(backup.stage(archive, target.files, manifest), qPrintable(backup.errorString()));
        const BackupManifest::File *box = manifest.find(QStringLiteral("pictures/") + key + QStringLiteral("/box.jpg"));
        QVERIFY(box);
        QCOMPARE(QString::fromLatin1(box->sha256), sha("jpeg bytes"));
        QVERIFY(manifest.find(QStringLiteral("pictures/pictures.json")));
        // Asks for the thumbnail by the exact name it would have if it were stored, next to a
        // find() of box.jpg that succeeds, so a mistake in how names are built would not pass as
        // "left out".
        QVERIFY(!manifest.find(QStringLiteral("pictures/") + key + QStringLiteral("/.thumbs/box.jpg.png")));
        QVERIFY2(backup.install(target.files, manifest), qPrintable(backup.errorString()));
        QCOMPARE(readAll(target.files.picturesFolder + QLatin1Char('/') + key + QStringLiteral("/box.jpg")),
                 QByteArray("jpeg bytes"));
        QVERIFY(!QFileInfo::exists(target.files.picturesFolder + QStringLiteral("/fedcba9876543210/old.png")));
        QStringList left;
        // Hidden entries are asked for because .thumbs starts with a dot; without the flag a
        // restored thumbnail would go unseen. The list is sorted because the iterator promises no
        // order, and the key's digits sort before "pictures.json".
        QDirIterator it(target.files.picturesFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            left << QDir(target.files.picturesFolder).relativeFilePath(it.next());
        left.sort();
        QCOMPARE(left, (QStringList{key + QStringLiteral("/box.jpg"), QStringLiteral("pictures.json")}));
    }

    void pictureNameOutsideTheFolder_refused()
    {
        Catalogue target;
        target.fill(QStringLiteral("T"));
        target.files.picturesFolder = target.dir.filePath(QStringLiteral("pictures"));
        const QString archive = target.dir.filePath(QStringLiteral("bad.tar.gz"));
        // The name starts with the right folder, so a check of the prefix alone would let it in.
        // The first ".." leads back to the catalogue's folder and the second out of it, to the
        // place tested at the end. The archive has no manifest either, and yet the refusal must be
        // about the name.
        writeArchive(archive, {{QStringLiteral("pictures/../../escape.png"), "x"}});
        FileLayer files;
        CatalogueBackup backup(files);
        BackupManifest manifest;
        QVERIFY(!backup.stage(archive, target.files, manifest));
        QVERIFY2(backup.errorString().contains(QStringLiteral("not part of a catalogue")),
                 qPrintable(backup.errorString()));
        QVERIFY(!QFileInfo::exists(target.dir.filePath(QStringLiteral("../escape.png"))));
    }

    void backupAndRestore_bringBackEveryFileByteForByte()
    {
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        target.fill(QStringLiteral("T"));
        // Taken before the backup is written, so the archive isn't among the wanted files. That
        // matters for the size comparison below, as the target has no such file.
        const auto wanted = source.snapshot();
        FileLayer files;
        CatalogueBackup backup(files);
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        QVERIFY2(backup.write(source.files, QStringLiteral("Vondle 0.9.29"), 2, 3, archive),
                 qPrintable(backup.errorString()));

        BackupManifest manifest;
        QVERIFY2(backup.stage(archive, target.files, manifest), qPrintable(backup.errorString()));
        QCOMPARE(manifest.program, QStringLiteral("Vondle 0.9.29"));
        QCOMPARE(manifest.tapes, 2);
        QCOMPARE(manifest.records, 3);
        // Three files of the store plus presets, auto-fill, settings, label layouts and saved
        // searches make 8. The manifest is not counted among them.
        QCOMPARE(manifest.files.size(), 8);
        QVERIFY(manifest.find(QStringLiteral("LabelLayouts.json")));
        QVERIFY(manifest.find(QStringLiteral("SavedSearches.txt")));
        const BackupManifest::File *presets = manifest.find(QStringLiteral("HTMLPresets.dat"));
        QVERIFY(presets);
        QCOMPARE(presets->size, qint64(12));
        QCOMPARE(QString::fromLatin1(presets->sha256), sha("presets of S"));
        QVERIFY(backup.install(target.files, manifest));

        const auto got = target.snapshot();
        // Equal sizes first, then each wanted file looked up under the target's folder: together
        // they rule out missing, changed and extra files. at() throws for a missing path instead
        // of adding an empty entry.
        QCOMPARE(got.size(), wanted.size());
        for (const auto &[path, bytes] : wanted) {
            const QString there = QString(path).replace(source.dir.path(), target.dir.path());
            QCOMPARE(got.at(there), bytes);
        }
    }

    void restore_removesFileTheBackupDoesNotHold()
    {
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        // Removed from the source only, so the target still has an auto-fill file of its own. A
        // restore brings back the whole state, and a file that was absent then has to be absent
        // after; keeping it would mix two catalogues.
        QFile::remove(source.files.autoFillPath);
        target.fill(QStringLiteral("T"));
        FileLayer files;
        CatalogueBackup backup(files);
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        QVERIFY(backup.write(source.files, QStringLiteral("Vondle"), 2, 3, archive));
        BackupManifest manifest;
        QVERIFY(backup.stage(archive, target.files, manifest));
        QVERIFY(backup.install(target.files, manifest));
        QVERIFY(!QFile::exists(target.files.autoFillPath));
        QCOMPARE(readAll(target.files.presetsPath), QByteArray("presets of S"));
    }

    void backupFromBeforeSavedSearches_restores()
    {
        // An older program knew no saved searches file: its backups hold none.
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        target.fill(QStringLiteral("T"));
        // Only the copy loses the path, and an empty path keeps the file out of the backup: 7
        // files instead of 8. target.files still names its saved searches, which is how the
        // restore knows which file to take away.
        CatalogueFiles older = source.files;
        older.savedSearchesPath.clear();
        FileLayer files;
        CatalogueBackup backup(files);
        const QString archive = source.dir.filePath(QStringLiteral("old.tar.gz"));
        QVERIFY(backup.write(older, QStringLiteral("Vondle"), 2, 3, archive));
        BackupManifest manifest;
        QVERIFY2(backup.stage(archive, target.files, manifest), qPrintable(backup.errorString()));
        QCOMPARE(manifest.files.size(), 7);
        QVERIFY(backup.install(target.files, manifest));
        QCOMPARE(readAll(target.files.presetsPath), QByteArray("presets of S"));
        // As with any file the backup does not hold, the catalogue is as it was then.
        QVERIFY(!QFile::exists(target.files.savedSearchesPath));
    }

    void damagedArchive_refusedBeforeAnythingChanges_data()
    {
        // damage selects the branch taken in the test, and reason is a piece of text the refusal
        // must contain. The row "flip" has an empty reason, which every text contains: the changed
        // byte can fall anywhere in the compressed data, so which check notices it isn't fixed.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut in half") << "cut"
                                     << "the archive is damaged";
        QTest::newRow("a byte changed") << "flip"
                                        << "";
        // The files' bytes are whole; only the stream's own check can tell.
        QTest::newRow("the stream's check changed") << "trailer"
                                                    << "its compressed data does not check";
        // A few bytes after the one stream (even a whole second stream).
        QTest::newRow("bytes after the stream") << "junk"
                                                << "its compressed data does not check";
        // A CSV renamed .tar.gz was never a backup: not called a damaged one.
        QTest::newRow("not an archive") << "text"
                                        << "is not a Vondle backup";
        QTest::newRow("no manifest") << "nomanifest"
                                     << "the archive has no manifest";
        QTest::newRow("checksum wrong") << "checksum"
                                        << "\"HTMLPresets.dat\" does not match its checksum";
        QTest::newRow("file outside a catalogue") << "foreign"
                                                  << "which is not part of a catalogue";
        // The store is checked as opening it would, and must hold exactly what it counts.
        QTest::newRow("counters disagree with the index")
            << "counters"
            << "the store's files are damaged: 2 tapes are counted as deleted but 1 are marked";
        QTest::newRow("index longer than the counters")
            << "longindex"
            << "the store's files are damaged: the index holds 4 entries for 3 counted tapes";
        QTest::newRow("ten records more than the index")
            << "tenmore"
            << "the store's files are damaged: the data file holds 13 tapes for 3 counted tapes";
        QTest::newRow("index flags of garbage")
            << "garbageflags"
            << "the store's files are damaged: 1 index entries hold flags no version writes";
        QTest::newRow("manifest counts wrong") << "counts"
                                               << "the store's counts do not agree with the manifest";
    }
    void damagedArchive_refusedBeforeAnythingChanges()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        target.fill(QStringLiteral("T"));
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        FileLayer files;
        CatalogueBackup backup(files);
        const QString inf = source.files.storeFolder + QStringLiteral("/ReelData.INF");
        if (damage == QLatin1String("counters")) {
            // Three records, but two of them counted deleted.
            QByteArray counters = readAll(inf);
            // fill() deletes one record and the index marks that one, so a count of 2 gives the "2
            // tapes are counted as deleted but 1 are marked" of the row.
            counters[4] = 2;
            writeFile(inf, counters);
        }
        const QString idx = source.files.storeFolder + QStringLiteral("/ReelData.IDX");
        const QString dat = source.files.storeFolder + QStringLiteral("/ReelData.DAT");
        if (damage == QLatin1String("longindex")) {
            // One index entry takes four bytes, so this makes 4 entries for 3 counted tapes. The
            // length is given because the bytes start with zeros: read as a C string they would
            // end at once and nothing would be added.
            writeFile(idx, readAll(idx) + QByteArray("\0\0\xff\xff", 4));
        } else if (damage == QLatin1String("tenmore")) {
            const QByteArray records = readAll(dat);
            // A third of the file is one record, so ten records' worth of 'x' is added: 3 + 10
            // gives the 13 tapes in the expected message.
            writeFile(dat, records + QByteArray(records.size() / 3 * 10, 'x'));
        } else if (damage == QLatin1String("garbageflags")) {
            QByteArray flags = readAll(idx);
            flags[2] = 0x33; // a modified flag neither 0 nor -1
            writeFile(idx, flags);
        }
        // The store's files were altered before this, so the archive is sound and its checksums
        // match the altered bytes; only the check of the store itself can refuse them. For
        // "counts" the store is untouched, and the 3 live tapes claimed here disagree with the 2
        // it has.
        QVERIFY(backup.write(source.files, QStringLiteral("Vondle"), damage == QLatin1String("counts") ? 3 : 2, 3,
                             archive));
        QByteArray bytes = readAll(archive);
        const QByteArray presets = "presets of S";
        const QByteArray manifestHead = "Vondle catalogue backup\nformat: 1\n";
        if (damage == QLatin1String("cut")) {
            writeFile(archive, bytes.left(bytes.size() / 2));
        } else if (damage == QLatin1String("flip")) {
            // The exclusive or with a value other than zero is sure to change the byte, whatever
            // it was; writing a fixed value might not.
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
            writeFile(archive, bytes);
        } else if (damage == QLatin1String("trailer")) {
            // A gzip stream ends with a four-byte CRC and then a four-byte length. The sixth byte
            // from the end lies in the CRC, so the compressed data still unpacks to the right
            // bytes.
            bytes[bytes.size() - 6] = char(bytes[bytes.size() - 6] ^ 0x55);
            writeFile(archive, bytes);
        } else if (damage == QLatin1String("junk")) {
            writeFile(archive, bytes + QByteArray(4, '\0'));
        } else if (damage == QLatin1String("text")) {
            writeFile(archive, "Index#,Label\r\nA,B\r\n");
        } else if (damage == QLatin1String("nomanifest")) {
            writeArchive(archive, {{QStringLiteral("HTMLPresets.dat"), presets}});
        } else if (damage == QLatin1String("checksum")) {
            // The size 12 is right and the 64 letters 'a' have the form of a SHA-256 in hex, so
            // the entry can be read and only the comparison of the checksum is left to fail.
            writeArchive(archive,
                         {{QStringLiteral("HTMLPresets.dat"), presets},
                          {QStringLiteral("manifest.txt"),
                           manifestHead + "file: HTMLPresets.dat 12 " + QByteArray(64, 'a') + "\n"}});
        } else if (damage == QLatin1String("foreign")) {
            writeArchive(archive, {{QStringLiteral("../outside.txt"), presets}});
        }
        // Taken after the damage is done and just before stage(), so any difference later comes
        // from the refused restore. The snapshot would also show staged files left in the
        // catalogue's folders.
        const auto before = target.snapshot();
        BackupManifest manifest;
        QVERIFY(!backup.stage(archive, target.files, manifest));
        QVERIFY2(backup.errorString().contains(reason), qPrintable(backup.errorString()));
        // A damaged archive must not look like a restore the user called off.
        QVERIFY(!backup.cancelled());
        QCOMPARE(target.snapshot(), before);
        QVERIFY(!QFile::exists(target.dir.filePath(QStringLiteral("../outside.txt"))));
    }

    void failedWriteDuringBackup_keepsTheOldArchive_data()
    {
        // step is a pattern for the steps to fail, with temporary names written "tmp", and skip is
        // the number of matching steps let through first. The rename row shows the course of a
        // backup: it is written under a temporary name and takes its real name only at the end.
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing fits") << "write tmp" << 0 << int(ENOSPC) << "No space left on device";
        QTest::newRow("the final sync fails") << "sync tmp" << 0 << int(EIO) << "Input/output error";
        QTest::newRow("the rename is refused") << "rename tmp b.tar.gz" << 0 << int(EPERM) << "Operation not permitted";
    }
    void failedWriteDuringBackup_keepsTheOldArchive()
    {
        QFETCH(QString, step);
        QFETCH(int, skip);
        QFETCH(int, code);
        QFETCH(QString, reason);
        Catalogue source;
        source.fill(QStringLiteral("S"));
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        // The older archive is put there before the snapshot, so the comparison at the end covers
        // two things: its bytes are unchanged, and no temporary file is left beside it.
        writeFile(archive, "an older backup");
        const auto before = source.snapshot();
        FileSteps steps;
        steps.fail(step, code, skip);
        FileLayer files;
        CatalogueBackup backup(files);
        QVERIFY(!backup.write(source.files, QStringLiteral("Vondle"), 2, 3, archive));
        QVERIFY2(backup.errorString().contains(reason), qPrintable(backup.errorString()));
        QCOMPARE(source.snapshot(), before);
    }

    void failedWriteDuringRestore_leavesTheCatalogueAsItWas_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("first file") << "write tmp" << 0 << int(ENOSPC) << "No space left on device";
        // With a skip of 2 the third matching write fails, when part of the restore has already
        // been written; those pieces must be gone again too, as the snapshot shows.
        QTest::newRow("a later file") << "write tmp" << 2 << int(ENOSPC) << "No space left on device";
        QTest::newRow("a sync") << "sync tmp" << 1 << int(EIO) << "Input/output error";
    }
    void failedWriteDuringRestore_leavesTheCatalogueAsItWas()
    {
        QFETCH(QString, step);
        QFETCH(int, skip);
        QFETCH(int, code);
        QFETCH(QString, reason);
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        target.fill(QStringLiteral("T"));
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        FileLayer files;
        // Written before the failure is armed, so the archive is good and the failure can only
        // strike the restore.
        QVERIFY(CatalogueBackup(files).write(source.files, QStringLiteral("Vondle"), 2, 3, archive));
        const auto before = target.snapshot();
        FileSteps steps;
        steps.fail(step, code, skip);
        CatalogueBackup backup(files);
        BackupManifest manifest;
        QVERIFY(!backup.stage(archive, target.files, manifest));
        QVERIFY2(backup.errorString().contains(reason), qPrintable(backup.errorString()));
        QCOMPARE(target.snapshot(), before);
    }

    void refusedRename_putsEveryFileBack_data()
    {
        QTest::addColumn<int>("failRename");
        // Six files move aside, then six staged ones take their places.
        for (int k : {1, 4, 6, 7, 9, 12})
            QTest::addRow("rename %d", k) << k;
    }
    void refusedRename_putsEveryFileBack()
    {
        QFETCH(int, failRename);
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        target.fill(QStringLiteral("T"));
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        const auto before = target.snapshot();
        FileLayer files;
        CatalogueBackup backup(files);
        QVERIFY(backup.write(source.files, QStringLiteral("Vondle"), 2, 3, archive));
        BackupManifest manifest;
        QVERIFY(backup.stage(archive, target.files, manifest));
        FileSteps steps;
        // Rename number n is reached by letting n - 1 pass: for 7 six go through and the seventh
        // fails. It has to fail just once, since putting the files back takes renames as well, and
        // these must be able to succeed.
        steps.failOnce(QStringLiteral("rename *"), EPERM, failRename - 1);
        QVERIFY(!backup.install(target.files, manifest));
        QVERIFY(backup.errorString().contains(QStringLiteral("Operation not permitted")));
        QCOMPARE(target.snapshot(), before);
    }

    // What the storage lost after the write said it was done is found by
    // reading the archive back: no "backed up", and the older one stays.
    void backupThatDoesNotReadBack_isNotMade()
    {
        Catalogue source;
        source.fill(QStringLiteral("S"));
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        writeFile(archive, "an older backup");
        const auto before = source.snapshot();
        FileLayer files;
        CatalogueBackup backup(files);
        {
            // The block ends the hook before the checks. The cut comes as the finished file is
            // being renamed, when all writes have been reported as done, so no error from the
            // system can give it away.
            LoseHalfAtRename lose;
            QVERIFY(!backup.write(source.files, QStringLiteral("Vondle"), 2, 3, archive));
        }
        QVERIFY2(backup.errorString().contains(archive), qPrintable(backup.errorString()));
        QCOMPARE(source.snapshot(), before);
    }

    // Every step of a backup failed in turn: either it says it failed and
    // the path keeps the older archive (nothing else left about), or the
    // archive it made reads back whole.
    void backupFailedAtEachStep_neverFalseSuccess_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("ENOSPC") << int(ENOSPC);
        QTest::newRow("EIO") << int(EIO);
    }
    void backupFailedAtEachStep_neverFalseSuccess()
    {
        QFETCH(int, code);
        Catalogue source;
        source.fill(QStringLiteral("S"));
        const QString archive = source.dir.filePath(QStringLiteral("b.tar.gz"));
        writeFile(archive, "an older backup");
        const auto before = source.snapshot();
        FileLayer files;
        int failures = 0;
        // Each round fails one step further on, and the loop ends at the first round in which no
        // step was left to fail. The limit of 1000 only keeps a run that never gets there from
        // going on for ever.
        for (int k = 0; k < 1000; ++k) {
            CatalogueBackup backup(files);
            bool ok, fired;
            {
                FailAt fail(k, code);
                ok = backup.write(source.files, QStringLiteral("Vondle"), 2, 3, archive);
                fired = fail.fired;
            }
            // No failure was injected in this round, so the backup has no excuse and must succeed.
            if (!fired) {
                QVERIFY(ok);
                break;
            }
            // A success in spite of a failed step is allowed, as long as the archive holds; only a
            // reported failure must give the system's reason.
            if (!ok) {
                ++failures;
                QVERIFY2(backup.errorString().contains(QString::fromLocal8Bit(std::strerror(code))),
                         qPrintable(backup.errorString()));
            }
            // Failed or not, the path holds the older archive or one that reads back.
            if (readAll(archive) != "an older backup") {
                QVERIFY2(verifies(archive), qPrintable(QStringLiteral("step %1").arg(k)));
                // Puts the older archive back, so that the snapshot below can match and the next
                // round starts from the same state as this one.
                writeFile(archive, "an older backup");
            }
            QVERIFY2(source.snapshot() == before, qPrintable(QStringLiteral("step %1").arg(k)));
        }
        // Guards the test itself: if the hook never fired, the first round would end the loop and
        // all checks inside it would be skipped.
        QVERIFY(failures > 10);
    }

    // The program's own backups under a failing disk: the three good ones
    // go only once a new one has been read back.
    void automaticBackupFailedAtEachStep_keepsEveryGoodBackup()
    {
        Catalogue source;
        source.fill(QStringLiteral("S"));
        // The three good backups are made once and copied into a new folder for each round,
        // because a round that succeeds removes one of them. They have to be real archives here,
        // since verifies() counts them.
        QTemporaryDir pristine;
        FileLayer files;
        const QStringList old{"before-purge-20261201-120000.tar.gz", "before-purge-20261202-120000.tar.gz",
                              "before-purge-20261203-120000.tar.gz"};
        for (const QString &n : old)
            QVERIFY(CatalogueBackup(files).write(source.files, QStringLiteral("Vondle"), 2, 3, pristine.filePath(n)));
        for (int code : {ENOSPC, EIO}) {
            for (int k = 0; k < 1000; ++k) {
                QTemporaryDir dir;
                for (const QString &n : old)
                    QVERIFY(QFile::copy(pristine.filePath(n), dir.filePath(n)));
                QString path;
                bool ok, fired;
                {
                    FailAt fail(k, code);
                    // The time is fixed, so the new archive's name is known beforehand and the
                    // folder's list can be compared with it.
                    ok = writeAutomaticBackup(files, source.files, QStringLiteral("Vondle"), 2, 3, dir.path(),
                                              QStringLiteral("before-purge"),
                                              QDateTime(QDate(2026, 12, 4), QTime(8, 0, 0)), path);
                    fired = fail.fired;
                }
                const QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
                int good = 0;
                for (const QString &n : left)
                    good += verifies(dir.filePath(n)) ? 1 : 0;
                const QString at = QStringLiteral("errno %1, step %2: %3").arg(code).arg(k).arg(left.join(' '));
                // Holds whether the call succeeded or not: old ones may go only when the new one
                // already counts.
                QVERIFY2(good >= 3, qPrintable(at));
                // A failure after the new archive took its name (its folder's
                // sync) leaves the state after, never a mix.
                const QStringList after = QStringList(old) << "before-purge-20261204-080000.tar.gz";
                if (ok)
                    QVERIFY2(verifies(path) && left.contains(QFileInfo(path).fileName()), qPrintable(at));
                else
                    QVERIFY2(left == old || (left == after && good == 4), qPrintable(at));
                if (!fired) {
                    QVERIFY(ok);
                    // Leaves only the loop over the steps; the outer loop goes on with the next
                    // error code.
                    break;
                }
            }
        }
    }

    // A member far larger than its manifest says is refused before a byte
    // of it is unpacked.
    void bomb_refusedBeforeAnythingIsWritten()
    {
        Catalogue target;
        target.fill(QStringLiteral("T"));
        const QString archive = target.dir.filePath(QStringLiteral("bomb.tar.gz"));
        // 64 MiB of zeros shrink to a small archive, while the manifest claims 3 bytes and the
        // matching checksum of "abc". The manifest stands after the big entry, so a restore that
        // unpacked in the order of reading would have written before it saw the claim.
        const QByteArray zeros(64 * 1024 * 1024, '\0');
        writeArchive(archive,
                     {{QStringLiteral("AutoFillText.txt"), zeros},
                      {QStringLiteral("manifest.txt"),
                       "Vondle catalogue backup\nformat: 1\nfile: AutoFillText.txt 3 "
                           + QCryptographicHash::hash("abc", QCryptographicHash::Sha256).toHex() + "\n"}});
        const auto before = target.snapshot();
        // No failure is set here: the object serves only as a record of the steps taken, searched
        // below for any write.
        FileSteps steps;
        FileLayer files;
        CatalogueBackup backup(files);
        BackupManifest manifest;
        QVERIFY(!backup.stage(archive, target.files, manifest));
        QVERIFY2(backup.errorString().contains(QStringLiteral("AutoFillText.txt")), qPrintable(backup.errorString()));
        QVERIFY2(steps.steps.filter(QStringLiteral("write")).isEmpty(), qPrintable(steps.steps.join(", ")));
        QCOMPARE(target.snapshot(), before);
    }

    // 0600 files give 0600 backups in a 0700 folder, and a restore leaves
    // them 0600; an older, more open folder is tightened.
    void privateCatalogue_staysPrivate()
    {
        Catalogue source, target;
        source.fill(QStringLiteral("S"));
        target.fill(QStringLiteral("T"));
        for (Catalogue *c : {&source, &target})
            for (const auto &e : c->files.entries())
                QVERIFY(QFile::exists(e.path) && ::chmod(QFile::encodeName(e.path).constData(), 0600) == 0);
        const QString folder = source.dir.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(folder));
        // Set explicitly because the mode mkpath() gives depends on the umask; the folder must
        // start out open for the tightening to 0700 to show.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        FileLayer files;
        QString path;
        QVERIFY2(writeAutomaticBackup(files, source.files, QStringLiteral("Vondle"), 2, 3, folder,
                                      QStringLiteral("before-purge"), QDateTime(QDate(2026, 12, 4), QTime(8, 0, 0)),
                                      path),
                 qPrintable(path));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(path), 0600);

        CatalogueBackup backup(files);
        BackupManifest manifest;
        QVERIFY(backup.stage(path, target.files, manifest));
        QVERIFY(backup.install(target.files, manifest));
        // Looks at every entry, not at one sample, since each file is put in place on its own and
        // could get a mode of its own.
        for (const auto &e : target.files.entries())
            QCOMPARE(modeOf(e.path), 0600);
    }

    // A restore stopped at every one of its steps, then the program started
    // again: the catalogue is the old one or the new one, whole, and nothing
    // of the restore is left about.
    void restoreKilledAtEachStep_oldOrNewAfterStartUp_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing pending") << QString();
        // Its journal is part of the old catalogue, never of the new one.
        QTest::newRow("a kept batch") << QStringLiteral("batch");
    }
    void restoreKilledAtEachStep_oldOrNewAfterStartUp()
    {
        QFETCH(QString, change);
        Catalogue source;
        source.fill(QStringLiteral("S"));
        QString archive;
        QVERIFY(source.backUp(archive));
        FileLayer files;
        int olds = 0, news = 0, k = 0;
        for (; k < 1000; ++k) {
            // A new target for each step, as the round before has left its own either restored or
            // rolled back.
            Catalogue target;
            target.fill(QStringLiteral("T"));
            if (!change.isEmpty())
                leaveKeptChange(target, change);
            const auto before = target.snapshot();
            const auto after = restoredState(source.snapshot(), source.dir.path(), target.dir.path());
            // The child is a copy of the process with the same temporary folders. It must leave
            // through _exit in every case: an ordinary return would run the destructors and delete
            // the folders the parent is still to examine.
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ExitAt stop(k);
                CatalogueBackup backup(files);
                BackupManifest manifest;
                ::_exit(backup.stage(archive, target.files, manifest) && backup.install(target.files, manifest) ? 0
                                                                                                                : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QString error;
            // Plays the part of the next start of the program, in the parent, where no hook is
            // set. It may finish the restore or undo it, but has to settle on one.
            const RestoreRecovery r = recoverRestore(files, target.files.storeFolder, error);
            QVERIFY2(r != RestoreRecovery::Failed, qPrintable(error));
            // A killed atomic replace leaves its new file under a temporary
            // name beside the target; that is no part of the catalogue.
            auto now = target.snapshot();
            std::erase_if(now, [](const auto &f) { return QFileInfo(f.first).fileName().endsWith(".tmp"); });
            const QString at = QStringLiteral("step %1").arg(k);
            QVERIFY2(now == before || now == after, qPrintable(at));
            (now == before ? olds : news)++;
            // Any status but 86 means the child ran past its last step. That run must have
            // restored everything, and k is then the number of steps a whole restore takes.
            if (WEXITSTATUS(status) != 86) {
                QCOMPARE(WEXITSTATUS(status), 0);
                QVERIFY(now == after);
                break;
            }
        }
        // The last round wasn't stopped and always ends in the new state, so it is taken off the
        // count of killed restores. For the same reason the check below asks for more than one.
        qInfo("restore killed at each of %d steps: %d old, %d new", k, olds, news - 1);
        QVERIFY(olds > 10 && news > 1);
    }

    // Every step of a restore failed in turn: "restored" only with the new
    // catalogue whole, and a failure leaves the old one. A failure in the
    // tidying after the install is named, with the system's reason, and the
    // next start-up finishes what it left; without one nothing is left to it.
    void restoreFailedAtEachStep_oldOrNew_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("change");
        QTest::newRow("ENOSPC") << int(ENOSPC) << QString();
        QTest::newRow("EIO") << int(EIO) << QString();
        QTest::newRow("EIO, over a kept batch") << int(EIO) << QStringLiteral("batch");
    }
    void restoreFailedAtEachStep_oldOrNew()
    {
        QFETCH(int, code);
        QFETCH(QString, change);
        Catalogue source;
        source.fill(QStringLiteral("S"));
        QString archive;
        QVERIFY(source.backUp(archive));
        FileLayer files;
        int untidied = 0;
        for (int k = 0; k < 1000; ++k) {
            Catalogue target;
            target.fill(QStringLiteral("T"));
            if (!change.isEmpty())
                leaveKeptChange(target, change);
            const auto before = target.snapshot();
            const auto after = restoredState(source.snapshot(), source.dir.path(), target.dir.path());
            bool ok, fired;
            QString untidy;
            {
                FailAt fail(k, code);
                CatalogueBackup backup(files);
                BackupManifest manifest;
                // install() runs only if stage() succeeded, so a failed step in either gives ok =
                // false and the old catalogue is expected.
                ok = backup.stage(archive, target.files, manifest) && backup.install(target.files, manifest);
                fired = fail.fired;
                // Read while backup still exists. It is separate from ok: the restore can be
                // complete and yet have left something behind that it couldn't remove.
                untidy = backup.tidyUpProblem();
            }
            QString error;
            const RestoreRecovery next = recoverRestore(files, target.files.storeFolder, error);
            QVERIFY(next != RestoreRecovery::Failed);
            const QString at = QStringLiteral("step %1: ").arg(k) + untidy;
            // Compared after the recovery and, unlike in the killed runs, without setting
            // temporary files aside: this process lived on after the failure and could remove its
            // own.
            QVERIFY2(target.snapshot() == (ok ? after : before), qPrintable(at));
            if (ok) {
                if (untidy.isEmpty()) {
                    // With no problem reported there must be nothing to recover. Otherwise the
                    // program would have called the restore finished while the next start still
                    // had work to do on it.
                    QVERIFY2(next == RestoreRecovery::None, qPrintable(at));
                } else {
                    // Nothing left, or left for the start-up to finish (never to undo).
                    QVERIFY2(next != RestoreRecovery::Undone, qPrintable(at));
                    const QString reason = QString::fromLocal8Bit(std::strerror(code));
                    QVERIFY2(untidy.endsWith(QStringLiteral(": ") + reason)
                                 || untidy.startsWith(QStringLiteral("the files a restore left in ")),
                             qPrintable(at));
                    ++untidied;
                }
            }
            if (!fired)
                break;
        }
        qInfo("%d restores told that the tidying after them is left to the next start-up", untidied);
        // Makes sure the branch for unfinished tidying was reached at least once; the loop would
        // pass without it.
        QVERIFY(untidied > 0);
    }

    // What a change in progress left beside the store belongs to the
    // catalogue a restore replaces: it goes aside and comes back with it,
    // and is never applied to the restored store.
    void keptChange_goesAsideWithTheCatalogueItBelongsTo_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("live");
        // fill() gives 3 records of which 2 are live. The batch replaces one and adds one, so 4
        // and 3. The purge below drops the deleted record, so 2 and 2.
        QTest::newRow("batch") << QStringLiteral("batch") << QStringList{QStringLiteral("ReelData.BAT")} << 4 << 3;
        // The marker and the two copies it names.
        const QStringList purge{QStringLiteral("ReelData.PURGE"), QStringLiteral("tmp"), QStringLiteral("tmp")};
        QTest::newRow("purge") << QStringLiteral("purge") << purge << 2 << 2;
    }
    void keptChange_goesAsideWithTheCatalogueItBelongsTo()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, pending);
        QFETCH(int, total);
        QFETCH(int, live);
        Catalogue source;
        source.fill(QStringLiteral("S"));
        QString archive;
        QVERIFY(source.backUp(archive));
        FileLayer files;
        // Opening also finishes a pending change, so these counts are those after the change was
        // applied. The store closes when the lambda ends, and the files can then be read. A failed
        // check returns from the lambda only, not from the test.
        const auto openStore = [](const Catalogue &c, int wantTotal, int wantLive) {
            RecordStore s;
            QVERIFY(s.initialize(TapeRecordLength, c.files.storeFolder, QStringLiteral("ReelData")).ok());
            const DbResult r = s.open();
            QVERIFY2(r.ok(), qPrintable(r.message));
            QCOMPARE(s.recordCount(Total), wantTotal);
            QCOMPARE(s.recordCount(NonDeleted), wantLive);
        };

        // Restored: the store opens as it was backed up, byte for byte.
        {
            Catalogue target;
            target.fill(QStringLiteral("T"));
            leaveKeptChange(target, change);
            // Confirms that the change really left its files; without them the restore would have
            // nothing to put aside.
            QCOMPARE(pendingNames(target), pending);
            CatalogueBackup backup(files);
            BackupManifest manifest;
            QVERIFY(backup.stage(archive, target.files, manifest));
            QVERIFY2(backup.install(target.files, manifest), qPrintable(backup.errorString()));
            QString error;
            QCOMPARE(recoverRestore(files, target.files.storeFolder, error), RestoreRecovery::None);
            const auto restored = restoredState(source.snapshot(), source.dir.path(), target.dir.path());
            QVERIFY(target.snapshot() == restored);
            openStore(target, 3, 2);
            // The same comparison as before the open: a store restored whole has nothing to
            // finish, so opening it must not change a byte. A journal left from the old catalogue
            // would show here or in the counts.
            QVERIFY(target.snapshot() == restored);
        }

        // Killed once the change's first file is aside, then started: it is
        // all back, and the open finishes the change as it would have.
        Catalogue target, untouched;
        // Both get the same contents and the same kept change, but untouched never sees a restore.
        // It shows what the open makes of the change by itself, and the target's store must end up
        // with the same bytes.
        for (Catalogue *c : {&target, &untouched}) {
            c->fill(QStringLiteral("T"));
            leaveKeptChange(*c, change);
        }
        const auto before = target.snapshot();
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            CatalogueBackup backup(files);
            BackupManifest manifest;
            if (!backup.stage(archive, target.files, manifest))
                ::_exit(1);
            // Set only after stage(), so just the renames of install() can trigger it. The first
            // pending name is the journal or the purge marker, a fixed name and never "tmp", so it
            // can be matched. If install() never moved that file, the child would end with 0 and
            // the check for 86 would fail.
            ExitAfterRename stop(pending.constFirst());
            backup.install(target.files, manifest);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 86);
        // Shows that the stop came in the middle of the exchange. With nothing changed yet, the
        // recovery below would have nothing to undo.
        QVERIFY(target.snapshot() != before);
        QString error;
        QCOMPARE(recoverRestore(files, target.files.storeFolder, error), RestoreRecovery::Undone);
        QVERIFY(target.snapshot() == before);
        openStore(target, total, live);
        openStore(untouched, total, live);
        QCOMPARE(storeBytes(target), storeBytes(untouched));
        QCOMPARE(pendingNames(target), QStringList());
    }

    void rotation_keepsTheNewestThreeOfItsKind()
    {
        QTemporaryDir dir;
        // Five names are of the kind "before-purge" with a time, so the two oldest must go. The
        // other two look similar but must stay: one is of another kind, the other has no time in
        // its name. The order here is mixed on purpose for the test, so the result can't come from
        // the order of creation.
        const QStringList names{"before-purge-20261201-120000.tar.gz",
                                "before-purge-20261203-090000.tar.gz",
                                "before-purge-20261203-090000-2.tar.gz",
                                "before-purge-20261130-235959.tar.gz",
                                "before-purge-20261202-080000.tar.gz",
                                "before-restore-20261101-000000.tar.gz",
                                "before-purge-notes.txt"};
        for (const QString &n : names)
            writeFile(dir.filePath(n), "x");
        FileLayer files;
        keepNewestBackups(files, dir.path(), QStringLiteral("before-purge"), 3);
        // entryList() sorts by character, and '-' comes before '.', so the name with "-2" is
        // listed ahead of the plain one of the same second.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"before-purge-20261202-080000.tar.gz", "before-purge-20261203-090000-2.tar.gz",
                              "before-purge-20261203-090000.tar.gz", "before-purge-notes.txt",
                              "before-restore-20261101-000000.tar.gz"}));
        // The same second as two files that are still there, the plain name and the one with "-2",
        // so the next free name ends in "-3".
        const QDateTime when(QDate(2026, 12, 3), QTime(9, 0, 0));
        QCOMPARE(automaticBackupPath(files, dir.path(), QStringLiteral("before-purge"), when),
                 dir.filePath(QStringLiteral("before-purge-20261203-090000-3.tar.gz")));
    }

    // The program's own backups before a purge: older ones of the kind go
    // once three are there, others stay.
    void automaticBackup_keepsTheNewestThree()
    {
        Catalogue source;
        source.fill(QStringLiteral("S"));
        QTemporaryDir dir;
        // Contents of "x" will do, since these files are chosen by name. With the new archive
        // there are four of the kind, so only the oldest goes.
        for (const char *n : {"before-purge-20261201-120000.tar.gz", "before-purge-20261202-120000.tar.gz",
                              "before-purge-20261203-120000.tar.gz", "before-restore-20261101-000000.tar.gz"})
            writeFile(dir.filePath(QLatin1String(n)), "x");
        FileLayer files;
        QString path;
        QVERIFY(writeAutomaticBackup(files, source.files, QStringLiteral("Vondle"), 2, 3, dir.path(),
                                     QStringLiteral("before-purge"), QDateTime(QDate(2026, 12, 4), QTime(8, 0, 0)),
                                     path));
        QCOMPARE(path, dir.filePath(QStringLiteral("before-purge-20261204-080000.tar.gz")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"before-purge-20261202-120000.tar.gz", "before-purge-20261203-120000.tar.gz",
                              "before-purge-20261204-080000.tar.gz", "before-restore-20261101-000000.tar.gz"}));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which has to be compiled here because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestCatalogueBackup)
#include "tst_cataloguebackup.moc"
