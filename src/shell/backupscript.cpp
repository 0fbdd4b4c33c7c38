// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/backupscript.h"

#include "backup/cataloguebackup.h"
#include "catalogue/taperecord.h"
#include "files/filelayer.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/aboutbox.h"
#include "shell/scriptcommands.h"
#include "store/recordstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
QString programVersion()
{
    return VersionInfo::productName + QLatin1Char(' ') + QString::number(VersionInfo::MajorVersion) + QLatin1Char('.')
        + QString::number(VersionInfo::MinorVersion) + QLatin1Char('.') + QString::number(VersionInfo::RevisionNumber);
}

// Only for showing a path in a message; the file work itself goes on with the form that has
// forward slashes.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

int runBackupScript(const QString &file, RecordStore &store, const AppFolder &folder, Settings &settings,
                    FileLayer &files, FILE *out, FILE *err)
{
    // Made absolute against the working directory, so the message names the full path even when
    // the script passed a bare file name.
    const QString path = QFileInfo(file).absoluteFilePath();
    // Preferences still held in memory are written out first, so that the files listed by
    // catalogueFiles are up to date when they are copied.
    settings.sync();
    CatalogueBackup backup(files);
    // Read once and used twice, so the number put in the archive and the number told to the user
    // cannot differ.
    const int32_t tapes = store.recordCount(NonDeleted);
    if (!backup.write(catalogueFiles(folder, settings), programVersion(), tapes, store.recordCount(Total),
                      path)) {
        sayLine(err, ScriptTexts::tr("vondle: the backup failed: %1").arg(backup.errorString()));
        return ScriptRefusedExitCode;
    }
    sayLine(out,
            ScriptTexts::tr("%1 tapes backed up to %2; the archive was read back and checked.")
                .arg(tapes)
                .arg(native(path)));
    return 0;
}

// Goes step by step: stage the archive, save the present catalogue, close the store, install, then
// read the settings and the store again. Until the install has succeeded each refusal adds the
// "not changed" line; after it that line is left out, because the files have been replaced by
// then.
int runRestoreScript(const QString &file, const AppFolder &folder, Settings &settings, FileLayer &files, FILE *out,
                     FILE *err)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    const QString unchanged = ScriptTexts::tr("vondle: the catalogue was not changed.");
    RecordStore store;
    // open is tried only after initialize succeeded, so r carries the first error of the two.
    DbResult r = store.initialize(TapeRecordLength, folder.dataDir(), QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    // Only the lock error ends the run here. Any other failure in r falls through to the staging,
    // and the unopened store is still asked for its counts and closed below.
    if (r.number == DbErrLocked) {
        sayLine(err,
                QStringLiteral("vondle: ") + r.message + QStringLiteral(" (") + dbErrorDescription(r.number)
                    + QLatin1Char(')'));
        sayLine(err, unchanged);
        return ScriptRefusedExitCode;
    }
    settings.sync();
    const CatalogueFiles targets = catalogueFiles(folder, settings);
    CatalogueBackup backup(files);
    BackupManifest manifest;
    // Staging comes before anything is saved or closed, so an archive that is refused costs
    // nothing. It also fills manifest, which the install and the last message need.
    if (!backup.stage(path, targets, manifest)) {
        sayLine(err, ScriptTexts::tr("vondle: the backup cannot be restored: %1").arg(backup.errorString()));
        sayLine(err, unchanged);
        return ScriptRefusedExitCode;
    }
    // As the window does: the catalogue as it is now goes to the backups folder
    // first, also when it could not be opened.
    QString saved;
    // saved has two meanings: the path of the new backup on success, the reason on failure. Both
    // are printed further down.
    if (!writeAutomaticBackup(files, targets, programVersion(), store.recordCount(NonDeleted), store.recordCount(Total),
                              backupsFolder(folder), QStringLiteral("before-restore"), QDateTime::currentDateTime(),
                              saved)) {
        // The staged files are of no use once the restore is given up, so they are dropped before
        // leaving.
        backup.discardStaged(targets);
        sayLine(err, ScriptTexts::tr("vondle: the current catalogue cannot be saved first: %1").arg(saved));
        sayLine(err, unchanged);
        return ScriptRefusedExitCode;
    }
    // The store must let go of its files before install replaces them.
    store.close();
    if (!backup.install(targets, manifest)) {
        sayLine(err, ScriptTexts::tr("vondle: the backup cannot be restored: %1").arg(backup.errorString()));
        sayLine(err, unchanged);
        return ScriptRefusedExitCode;
    }
    // The restored file is read afresh: what is held must not be saved over it.
    if (!settings.reload()) {
        sayLine(err,
                ScriptTexts::tr("vondle: the catalogue was restored, but the restored preferences cannot be read: %1")
                    .arg(settings.readProblem()));
        return ScriptRefusedExitCode;
    }
    // Restored is said of a catalogue that opens.
    RecordStore check;
    // A second store object opens the new files from scratch. A failure here still gives the
    // refused exit code, though the restore itself went through.
    r = check.initialize(TapeRecordLength, folder.dataDir(), QStringLiteral("ReelData"));
    if (r.ok())
        r = check.open();
    if (!r.ok()) {
        sayLine(err,
                QStringLiteral("vondle: ") + r.message + QStringLiteral(" (") + dbErrorDescription(r.number)
                    + QLatin1Char(')'));
        return ScriptRefusedExitCode;
    }
    check.close();
    // Leftover files are only a warning: it goes to err, while the success line still goes to out
    // and the exit code stays 0.
    if (!backup.tidyUpProblem().isEmpty())
        sayLine(err,
                ScriptTexts::tr("vondle: tidying up after the restore did not finish: %1; the files it set aside are "
                                "removed at the next start.")
                    .arg(backup.tidyUpProblem()));
    sayLine(out,
            ScriptTexts::tr("The catalogue was restored from %1 (%2 tapes); the one before it is saved as %3.")
                .arg(native(path))
                .arg(manifest.tapes)
                .arg(native(saved)));
    return 0;
}
