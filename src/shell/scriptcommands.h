// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vondle --import FILE, --export FILE, --backup FILE and --restore FILE: the
// import, the export, Back Up and Restore without a window, for scripts. What
// happened goes to standard output, what went wrong to standard error; the
// status is 0 only when the catalogue was changed (or the report or backup
// written and checked) as asked.
#include "shell/commandline.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

class AppFolder;
class FileLayer;
class Settings;
class SingleInstance;

constexpr int ScriptRefusedExitCode = 1;
// An import that failed past its commit: the next open of the catalogue finishes it.
constexpr int ScriptKeptExitCode = 4;

// The one translation context of the script commands' texts.
struct ScriptTexts {
    Q_DECLARE_TR_FUNCTIONS(ScriptCommands)
};

// One line for the script's reader, in the locale's encoding.
void sayLine(FILE *to, const QString &text);

// With a guard, refused while a window has the catalogue open, and the guard
// is held meanwhile (a window started during the run does not open it).
// files: the file layer for the backup and restore (tests fail its steps).
int runScriptCommand(const ScriptCommand &command, const AppFolder &folder, Settings &settings, FILE *out, FILE *err,
                     SingleInstance *guard = nullptr, FileLayer *files = nullptr);
