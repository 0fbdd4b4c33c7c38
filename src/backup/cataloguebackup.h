// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A catalogue backup: one gzip-compressed tar archive holding the store's
// three files, the style presets, the auto-fill text, the settings file and
// the label layouts and the tapes' pictures,
// with a manifest (program, counts, a SHA-256 per file) as its last entry.
#include "files/filelayer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class AppFolder;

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

    struct Entry {
        QString name; // inside the archive
        QString path; // on the disk
    };
    QVector<Entry> entries() const;
    // Where a name under "pictures/" goes; empty for a name that may not be there.
    QString picturePath(const QString &name) const;
};
CatalogueFiles catalogueFiles(const AppFolder &folder, const QString &settingsPath);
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

    // Reads the whole archive and checks its manifest, every checksum and the
    // store's own counts; the files wait beside their targets (".restore-new")
    // until install(). On a failure nothing is left behind.
    bool stage(const QString &archivePath, const CatalogueFiles &to, BackupManifest &manifest,
               const BackupProgress &progress = {});
    // Puts the staged files in place of the current ones (a current file the
    // backup does not hold goes too). On a failure every file is put back.
    bool install(const CatalogueFiles &to, const BackupManifest &manifest);
    // Removes staged files that were not installed.
    void discardStaged(const CatalogueFiles &to);

    QString errorString() const { return m_error; }
    bool cancelled() const { return m_cancelled; }

private:
    bool fail(const QString &error);
    bool checkStore(const CatalogueFiles &to, const BackupManifest &manifest);

    FileLayer &m_files;
    QString m_error;
    bool m_cancelled = false;
};

constexpr const char *StagedSuffix = ".restore-new";
constexpr const char *ReplacedSuffix = ".restore-old";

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
