// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backup the program makes by itself when it closes: whether one is due,
// and writing it as Back Up does (read back and checked before it counts),
// keeping only the newest few.
#include <QDateTime>
#include <QString>

#include <cstdint>

class FileLayer;
struct CatalogueFiles;

enum class BackupFrequency { Never = 0, Daily = 1, Weekly = 2 };

struct BackupSchedule {
    static constexpr int MinKept = 1;
    static constexpr int MaxKept = 99;

    BackupFrequency frequency = BackupFrequency::Weekly;
    int kept = 5;

    // Whether a backup is due at now, the last one having been made at last
    // (invalid when there is none). Days are calendar days of the local clock.
    bool due(const QDateTime &last, const QDateTime &now) const;
};

// What the stored numbers give, anything out of range as the defaults.
BackupSchedule backupSchedule(int frequency, int kept);

// The name the closing backups start with.
inline const QString ClosingBackupPrefix = QStringLiteral("on-close");

// When the newest backup of that prefix in the folder was made, by its name;
// invalid when there is none.
QDateTime newestBackupTime(const QString &folder, const QString &prefix);

// A new closing backup in the folder; the older ones beyond schedule.kept go
// only once it reads back. pathOrError is its path, or why it failed.
bool writeClosingBackup(FileLayer &files, const CatalogueFiles &from, const QString &program, int32_t tapes,
                        int32_t records, const QString &folder, const BackupSchedule &schedule, const QDateTime &when,
                        QString &pathOrError);
