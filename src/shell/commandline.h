// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: what it asks for, read before any window opens.
#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    int exitCode = 0;   // for Refuse: 2, the usual status of a usage error
    QString message;    // for Refuse: what to write to standard error
    bool purge = false; // the whole command line is the purge switch
};

// Reads the arguments after the program's name. -h/--help, -v/--version,
// --purge (any letter case) and /PURGE (any letter case) are the program's;
// any other option is refused.
CommandLine readCommandLine(const QStringList &arguments);
QString commandLineHelp();

// The status with which a start that cannot reach a display ends.
constexpr int NoDisplayExitCode = 3;
// Whether the windows have a display to open on: a display server named in
// the environment, or a platform chosen for Qt. Checked before Qt would abort.
bool displayNamed(const QStringList &arguments);
// The message for a start without a display.
QString noDisplayMessage(bool purge);
