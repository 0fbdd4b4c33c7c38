// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vondle --backup FILE and vondle --restore FILE: Back Up and Restore without
// a window, for scripts and cron. Both are the window's own: the backup is
// read back and checked before it counts, the restore goes through the same
// transaction and first saves the current catalogue in the backups folder.
#include <QString>

#include <cstdio>

class AppFolder;
class FileLayer;
class RecordStore;
class Settings;

// The store is open (its lock keeps other writers out while the copy is made).
int runBackupScript(const QString &file, RecordStore &store, const AppFolder &folder, Settings &settings,
                    FileLayer &files, FILE *out, FILE *err);
// Opens the store itself: a catalogue too damaged to open can still be
// restored, one in use elsewhere is not.
int runRestoreScript(const QString &file, const AppFolder &folder, Settings &settings, FileLayer &files, FILE *out,
                     FILE *err);
