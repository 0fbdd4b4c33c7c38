// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: what it asks for, read before any window opens.
#include <QString>
#include <QStringList>

// --import FILE, --export FILE, --backup FILE or --restore FILE, run without a window.
struct ScriptCommand {
    enum class Kind { None, Import, Export, Backup, Restore };
    Kind kind = Kind::None;
    QString file;
    QChar delimiter;               // null: found from the file
    int encoding = -1;             // -1 found from the file, 0 UTF-8, 1 Windows-1252
    int duplicates = 0;            // 0 skip, 1 update, 2 add anyway
    int sheet = 0;                 // 0-based
    bool skipProblemLines = false; // else imported with the unreadable fields empty
};

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse, Script };
    Action action = Action::Run;
    int exitCode = 0;   // for Refuse: 2, the usual status of a usage error
    QString message;    // for Refuse: what to write to standard error
    bool purge = false; // the whole command line is the purge switch
    ScriptCommand script;
    bool scriptOptions = false; // some option of the script commands was given
};

// Reads the arguments after the program's name. -h/--help, -v/--version,
// --purge (any letter case), /PURGE (any letter case), --import FILE or
// --export FILE with their options, --backup FILE and --restore FILE are the program's; Qt's own (-style, -reverse,
// -platform NAME, ...) are left to Qt; any other option is refused.
CommandLine readCommandLine(const QStringList &arguments);
QString commandLineHelp();

// The status with which a start that cannot reach a display ends.
constexpr int NoDisplayExitCode = 3;
// Whether the windows have a display to open on: a display server named in
// the environment, or a platform chosen for Qt. Checked before Qt would abort.
bool displayNamed(const QStringList &arguments);
// The message for a start without a display.
QString noDisplayMessage(bool purge);
