// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the user's tools: a command line run as a separate process that
// is neither waited for nor watched.
#include <QString>

struct LaunchResult {
    int number = 0;      // errno-style code; 0 = started
    QString description; // the standard description of Number
    bool ok() const { return number == 0; }
};

// A command line that names an existing file runs that file, without arguments
// (a path picked with Browse may hold blanks). Any other command line is split the way a shell would split it (QProcess::splitCommand:
// blanks separate words, double quotes group them, tripled quotes stand for one
// literal quote). The first word is the program: a word holding "/" names a file,
// any other word is looked up in PATH. Missing or unusable programs are found
// before the start so the failure carries a real errno (ENOENT, EACCES, ENOEXEC).
LaunchResult launchDetached(const QString &commandLine);
