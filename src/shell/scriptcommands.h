// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vondle --import FILE and vondle --export FILE: the import and the export
// without a window, for scripts. What happened goes to standard output, what
// went wrong to standard error; the status is 0 only when the catalogue was
// changed (or the report written) as asked.
#include "shell/commandline.h"

#include <cstdio>

class AppFolder;
class Settings;

constexpr int ScriptRefusedExitCode = 1;

int runScriptCommand(const ScriptCommand &command, const AppFolder &folder, Settings &settings, FILE *out, FILE *err);
