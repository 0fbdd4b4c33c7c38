// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/backupschedule.h"

#include "backup/cataloguebackup.h"

#include <QDir>
#include <QRegularExpression>

// Decides when the closing backup is due, and writes it. backupSchedule() turns stored numbers
// into a schedule, newestBackupTime() reads the last backup's time from the file names, and due()
// compares that time with now; writeClosingBackup() makes the folder, writes the archive and thins
// out the older ones. No time is stored apart from the names.
bool BackupSchedule::due(const QDateTime &last, const QDateTime &now) const
{
    if (frequency == BackupFrequency::Never)
        return false;
    // A last backup "later" than now means the clock was set back: it says
    // nothing about how old the newest backup really is.
    if (!last.isValid() || last > now)
        return true;
    // Dates count, not hours: from 23:59 to 00:01 the next day is 1 day, so a daily backup is due
    // after two minutes.
    const qint64 days = last.date().daysTo(now.date());
    return frequency == BackupFrequency::Daily ? days >= 1 : days >= 7;
}

BackupSchedule backupSchedule(int frequency, int kept)
{
    BackupSchedule s;
    // The values run from 0 to 2 without a gap; 3 or -1 leaves the default, Weekly.
    if (frequency >= int(BackupFrequency::Never) && frequency <= int(BackupFrequency::Weekly))
        s.frequency = BackupFrequency(frequency);
    if (kept >= BackupSchedule::MinKept && kept <= BackupSchedule::MaxKept)
        s.kept = kept;
    return s;
}

QDateTime newestBackupTime(const QString &folder, const QString &prefix)
{
    // The names automaticBackupPath() gives: prefix-yyyyMMdd-HHmmss[-n].tar.gz
    static const QRegularExpression stamp(QStringLiteral("^-(\\d{8}-\\d{6})(?:-\\d+)?\\.tar\\.gz$"));
    QDateTime newest;
    const QStringList names = QDir(folder).entryList({prefix + QStringLiteral("-*.tar.gz")}, QDir::Files);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = stamp.match(QStringView(name).mid(prefix.size()));
        if (!m.hasMatch())
            continue;
        const QDateTime when = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
        // The pattern checks digits alone; a month 13 passes it and is dropped here as invalid.
        if (when.isValid() && (!newest.isValid() || when > newest))
            newest = when;
    }
    return newest;
}

bool writeClosingBackup(FileLayer &files, const CatalogueFiles &from, const QString &program, int32_t tapes,
                        int32_t records, const QString &folder, const BackupSchedule &schedule, const QDateTime &when,
                        QString &pathOrError)
{
    if (!makeBackupsFolder(folder, from, pathOrError))
        return false;
    const QString path = automaticBackupPath(files, folder, ClosingBackupPrefix, when);
    CatalogueBackup backup(files);
    if (!backup.write(from, program, tapes, records, path)) {
        pathOrError = backup.errorString();
        return false;
    }
    keepNewestBackups(files, folder, ClosingBackupPrefix, schedule.kept);
    pathOrError = path;
    return true;
}
