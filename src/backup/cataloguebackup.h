// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A catalogue backup: one gzip-compressed tar archive holding the store's
// three files, the style presets, the auto-fill text, the settings file and
// the label layouts, the saved searches and the tapes' pictures,
// with a manifest (program, counts, a SHA-256 per file) as its last entry.
#include "files/filelayer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class AppFolder;
class Settings;

// The files of one catalogue, by their names inside the archive.
struct CatalogueFiles {
    QString storeFolder; // holds ReelData.INF, .IDX and .DAT
    QString presetsPath;
    QString autoFillPath;
    QString settingsPath;
    QString labelLayoutsPath = {}; // empty where there is none
    // The tapes' pictures and their list, under "pictures/" in the archive (not
    // the thumbnails, which are made again).
    QString picturesFolder = {};
    QString savedSearchesPath = {}; // empty where there is none

    struct Entry {
        QString name; // inside the archive
        QString path; // on the disk
    };
    QVector<Entry> entries() const;
    // Where a name under "pictures/" goes; empty for a name that may not be there.
    QString picturePath(const QString &name) const;
};
// The settings are taken from the user's own file, never from the copy the
// program works on: a restore puts the file itself in place.
CatalogueFiles catalogueFiles(const AppFolder &folder, const Settings &settings);
// The folder beside the data that keeps the automatic backups.
QString backupsFolder(const AppFolder &folder);

struct BackupManifest {
    QString program;
    QString created;     // ISO date and time, UTC
    int32_t tapes = 0;   // live tapes
    int32_t records = 0; // records, deleted ones included
    struct File {
        QString name;
        qint64 size = 0;
        QByteArray sha256; // lower-case hex
    };
    QVector<File> files;

    QByteArray toText() const;
    // False with a reason when the text is not a manifest of ours.
    static bool fromText(const QByteArray &text, BackupManifest &manifest, QString &error);
    const File *find(const QString &name) const;
};

// Called with the bytes done and the bytes in all; false asks to stop.
using BackupProgress = std::function<bool(qint64 done, qint64 total)>;

class CatalogueBackup {
public:
    explicit CatalogueBackup(FileLayer &files) : m_files(files) { }

    // Writes the archive. The store must be open: its lock keeps every other
    // writer out while the copy is made. On a failure the archive path keeps
    // what it held before.
    bool write(const CatalogueFiles &from, const QString &program, int32_t tapes, int32_t records,
               const QString &archivePath, const BackupProgress &progress = {});

    // Reads the whole archive back and checks every file against the manifest,
    // writing nothing. write() does this before it says the backup is made.
    bool verify(const QString &archivePath, BackupManifest &manifest);

    // Reads the whole archive and checks its manifest, every checksum and the
    // store's own counts; the files wait beside their targets (".restore-new")
    // until install(). On a failure nothing is left behind.
    bool stage(const QString &archivePath, const CatalogueFiles &to, BackupManifest &manifest,
               const BackupProgress &progress = {});
    // Puts the staged files in place of the current ones (a current file the
    // backup does not hold goes too). On a failure every file is put back.
    bool install(const CatalogueFiles &to, const BackupManifest &manifest);
    // After an install that succeeded: why the tidying after it (the files
    // set aside, the marker) did not finish, with the system's reason; the
    // next start-up finishes it. Empty when it did.
    QString tidyUpProblem() const { return m_tidyUpProblem; }
    // Removes staged files that were not installed.
    void discardStaged(const CatalogueFiles &to);

    QString errorString() const { return m_error; }
    bool cancelled() const { return m_cancelled; }

private:
    bool fail(const QString &error);
    // The files named are the ones of the restore's start: a file set aside no
    // longer counts as one of the catalogue.
    bool writeMarker(const CatalogueFiles &to, const QVector<CatalogueFiles::Entry> &entries, const QString &step,
                     const std::vector<std::pair<bool, bool>> &flags);
    bool checkStore(const CatalogueFiles &to, const BackupManifest &manifest);
    bool writeArchive(const CatalogueFiles &from, const QString &program, int32_t tapes, int32_t records,
                      const QString &tempPath, const QString &archivePath, BackupManifest &manifest,
                      const BackupProgress &progress);
    // Checks the archive against its manifest; with to, unpacks each file
    // beside its target, no larger than declared says.
    bool readArchive(const QString &archivePath, const CatalogueFiles *to, const BackupManifest *declared,
                     BackupManifest &manifest, const BackupProgress &progress);

    FileLayer &m_files;
    QString m_error;
    QString m_tidyUpProblem;
    bool m_cancelled = false;
};

constexpr const char *StagedSuffix = ".restore-new";
constexpr const char *ReplacedSuffix = ".restore-old";
// In the store's folder while a restore is under way: the step it reached.
constexpr const char *RestoreMarkerName = "Restore.step";

enum class RestoreRecovery { None, Finished, Undone, Failed };
// Finishes a restore that stopped once its files were all in place, or undoes
// one that stopped before (the current files come back). Run before the store
// is opened; Failed with error when a file cannot be moved (the marker stays,
// and the next start tries again).
RestoreRecovery recoverRestore(FileLayer &files, const QString &storeFolder, QString &error);
bool syncFoldersOf(FileLayer &files, const QVector<CatalogueFiles::Entry> &entries, QString &error);

// The permission bits of the store's files (-1 when there are none).
int catalogueMode(const CatalogueFiles &files);
// Makes the backups folder, or tightens one, so that it is no more open than
// the catalogue's own files allow (0600 files, a 0700 folder).
bool makeBackupsFolder(const QString &folder, const CatalogueFiles &from, QString &error);

// "<folder>/<prefix>-yyyyMMdd-HHmmss.tar.gz", with "-2", "-3"… when that name is taken.
QString automaticBackupPath(FileLayer &files, const QString &folder, const QString &prefix, const QDateTime &when);
// Removes all but the newest keep backups of that prefix in the folder.
void keepNewestBackups(FileLayer &files, const QString &folder, const QString &prefix, int keep);

// The backup the program makes by itself (before a purge or a restore): a new
// archive of that prefix in the folder, of which the newest three are kept.
// pathOrError is the archive's path, or why it failed.
bool writeAutomaticBackup(FileLayer &files, const CatalogueFiles &from, const QString &program, int32_t tapes,
                          int32_t records, const QString &folder, const QString &prefix, const QDateTime &when,
                          QString &pathOrError);
