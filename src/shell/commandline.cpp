// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include "shell/purge.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// A class for lupdate to find the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The options QGuiApplication and QApplication take for themselves, with one
// or two dashes; these are Qt's to read, not ours to refuse.
bool isQtOption(const QString &name, bool &takesValue)
{
    // Each of these is followed by a value, joined with '=' or as the next argument;
    // withoutQtOptions relies on that to know whether to drop a second argument.
    static const QStringList withValue{QStringLiteral("platform"),
                                       QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"),
                                       QStringLiteral("plugin"),
                                       QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("qwindowicon"),
                                       QStringLiteral("qwindowtitle"),
                                       QStringLiteral("style"),
                                       QStringLiteral("stylesheet"),
                                       QStringLiteral("session"),
                                       QStringLiteral("display"),
                                       QStringLiteral("geometry"),
                                       QStringLiteral("name"),
                                       QStringLiteral("title"),
                                       QStringLiteral("visual")};
    static const QStringList alone{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                   QStringLiteral("sync"),    QStringLiteral("testability")};
    // Written for each name, known or not, so the caller can read it whatever the function
    // returns.
    takesValue = withValue.contains(name);
    return takesValue || alone.contains(name) || name == QLatin1String("qmljsdebugger");
}

// Gives the arguments without Qt's options and their values, in the same order, so the parser and
// the purge test see only words the program must answer for. For example, -style fusion --purge
// becomes --purge alone.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // A word without a dash (a file name, /PURGE) and a bare - or -- name no option, so they
        // pass through as they are.
        if (!a.startsWith(u'-') || a == QLatin1String("-") || a == QLatin1String("--")) {
            out << a;
            continue;
        }
        // Cuts the word down to the bare name for the lookup: --style=fusion loses two dashes,
        // then everything from the '=' on, and leaves style.
        QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        if (equals >= 0)
            name.truncate(equals);
        bool takesValue = false;
        // An option that is not Qt's is kept in its full spelling, dashes and =value included,
        // because the parser still has to read or refuse it.
        if (!isQtOption(name, takesValue)) {
            out << a;
            continue;
        }
        // With -style fusion the value is the next argument and is skipped too; with -style=fusion
        // it has already gone with the option. If the value is missing at the end of the list, the
        // step just ends the loop.
        if (takesValue && equals < 0)
            ++i; // its value
    }
    return out;
}
} // namespace

QString commandLineHelp()
{
    // The words, defaults and ranges named here repeat what readCommandLine accepts, so a change
    // to one needs the same change in the other.
    return Texts::tr("Usage: vondle [/PURGE | --purge | -h | --help | -v | --version]\n"
                     "       vondle --import FILE [--delimiter D] [--encoding E] [--duplicates S] [--sheet N]\n"
                     "                            [--skip-problem-lines]\n"
                     "       vondle --export FILE\n"
                     "       vondle --backup FILE | --restore FILE\n"
                     "\n"
                     "A catalogue for a private collection of open-reel audio tapes.\n"
                     "\n"
                     "  /PURGE, --purge  remove the tapes marked as deleted from the catalogue, then end\n"
                     "                   (any letter case; only when it is the sole argument)\n"
                     "  -h, --help       show this text and end\n"
                     "  -v, --version    show the version and end\n"
                     "\n"
                     "Without a window, for scripts (the counts go to standard output, the status is\n"
                     "not 0 when the catalogue was not changed as asked):\n"
                     "  --import FILE    add the tapes of a tape list (.csv, .txt, .ods, .xlsx), its\n"
                     "                   columns taken by their names, as one whole\n"
                     "  --delimiter D    comma, semicolon, tab or pipe (else found from the file)\n"
                     "  --encoding E     utf-8 or windows-1252 (else found from the file)\n"
                     "  --duplicates S   for an Index# already there: skip (the default), update or add\n"
                     "  --sheet N        the sheet of a spreadsheet, from 1 (the first by default)\n"
                     "  --skip-problem-lines  leave out lines with a cell that cannot be read\n"
                     "                   (else they are imported with that field empty)\n"
                     "  --export FILE    write the live tapes in Index# order with the columns last\n"
                     "                   chosen for Export Report; .csv, .txt or .html by the name\n"
                     "  --backup FILE    back the catalogue up into FILE (a .tar.gz archive); the\n"
                     "                   status is 0 only when the archive was read back and checked\n"
                     "  --restore FILE   replace the catalogue with the backup in FILE, the current\n"
                     "                   one first saved in the backups folder; refused while the\n"
                     "                   catalogue is open in a window\n");
}

// Works by elimination. Backup and restore are settled first, then import and export, then import
// options given without an import; each of these returns at once. What is left is help, version, a
// parse error, the purge switch or a plain start, for which the action stays Run.
CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine out;
    // QCommandLineParser takes the first entry for the program's name and skips it, so one has to
    // be put in front of the arguments.
    QStringList args{QStringLiteral("vondle")};
    // The parser compares option names by exact case, so --Purge is rewritten to --purge before it
    // gets there. Other arguments keep their case, since file names depend on it.
    for (const QString &a : withoutQtOptions(arguments))
        args << (a.compare(QLatin1String("--purge"), Qt::CaseInsensitive) == 0 ? QStringLiteral("--purge") : a);

    QCommandLineParser parser;
    // "-reverse" is one unknown word, not -r -e -v -e -r -s -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption purge(QStringLiteral("purge"));
    // A value name as the third argument is what makes an option require a value; those declared
    // without one are plain switches. The descriptions stay empty because the help text comes from
    // commandLineHelp.
    const QCommandLineOption import(QStringLiteral("import"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption exportFile(QStringLiteral("export"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption delimiter(QStringLiteral("delimiter"), QString(), QStringLiteral("D"));
    const QCommandLineOption encoding(QStringLiteral("encoding"), QString(), QStringLiteral("E"));
    const QCommandLineOption duplicates(QStringLiteral("duplicates"), QString(), QStringLiteral("S"));
    const QCommandLineOption sheet(QStringLiteral("sheet"), QString(), QStringLiteral("N"));
    const QCommandLineOption skipProblems(QStringLiteral("skip-problem-lines"));
    const QCommandLineOption backUp(QStringLiteral("backup"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption restore(QStringLiteral("restore"), QString(), QStringLiteral("FILE"));
    parser.addOptions({help, version, purge, import, exportFile, delimiter, encoding, duplicates, sheet, skipProblems,
                       backUp, restore});
    // parse() only reports a failure, where process() would print a message and end the program
    // itself. It gives false for an unknown option or a missing value, yet the options it did
    // recognise can still be asked for.
    bool parsed = parser.parse(args);
    // Done before any return and even after a failed parse: --import a.csv --bogus is refused
    // further down, but still has scriptOptions set.
    for (const QCommandLineOption *o :
         {&import, &exportFile, &delimiter, &encoding, &duplicates, &sheet, &skipProblems, &backUp, &restore})
        out.scriptOptions = out.scriptOptions || parser.isSet(*o);
    // Only fills in the result and does not leave the function, so each use has to be followed by
    // a return. The script part may already be filled in by then; the action decides whether it
    // counts.
    const auto refuse = [&](const QString &why) {
        out.action = CommandLine::Action::Refuse;
        out.exitCode = 2;
        out.message = QStringLiteral("vondle: ") + why + QLatin1Char('\n')
            + Texts::tr("Try 'vondle --help' for more information.") + QLatin1Char('\n');
    };
    const bool safety = parser.isSet(backUp) || parser.isSet(restore);
    if (parsed && !parser.isSet(help) && !parser.isSet(version) && safety) {
        ScriptCommand &c = out.script;
        // With both options given this says Backup, which does no harm because the first check
        // below refuses the pair.
        c.kind = parser.isSet(backUp) ? ScriptCommand::Kind::Backup : ScriptCommand::Kind::Restore;
        c.file = parser.value(c.kind == ScriptCommand::Kind::Backup ? backUp : restore);
        // The first check that fails gives the message, so the mix of commands is reported before
        // stray arguments, and those before import options. An empty name, as in --backup=, passes
        // the parser and is caught by the last check.
        if ((parser.isSet(backUp) && parser.isSet(restore)) || parser.isSet(import) || parser.isSet(exportFile))
            refuse(Texts::tr("only one of --import, --export, --backup and --restore can be asked for at once."));
        else if (!parser.positionalArguments().isEmpty() || parser.isSet(purge))
            refuse(Texts::tr("--backup and --restore take no other arguments."));
        else if (parser.isSet(delimiter) || parser.isSet(encoding) || parser.isSet(duplicates) || parser.isSet(sheet)
                 || parser.isSet(skipProblems))
            refuse(Texts::tr("--backup and --restore take no options of the import."));
        else if (c.file.isEmpty())
            refuse(Texts::tr("--backup and --restore need the name of a file."));
        else
            out.action = CommandLine::Action::Script;
        // Returns for a refusal and for an accepted command alike, so purge stays false in both
        // cases.
        return out;
    }
    if (parsed && !parser.isSet(help) && !parser.isSet(version) && (parser.isSet(import) || parser.isSet(exportFile))) {
        ScriptCommand &c = out.script;
        const bool both = parser.isSet(import) && parser.isSet(exportFile);
        c.kind = parser.isSet(import) ? ScriptCommand::Kind::Import : ScriptCommand::Kind::Export;
        c.file = parser.value(c.kind == ScriptCommand::Kind::Import ? import : exportFile);
        // Lower case makes --delimiter TAB as good as tab. An option that was not given yields an
        // empty string, which the code below takes as the default.
        const QString d = parser.value(delimiter).toLower(), e = parser.value(encoding).toLower(),
                      s = parser.value(duplicates).toLower();
        // Without --sheet this stays true and the number is 1. With --sheet two, toInt clears it
        // and gives 0, and the range check refuses the command.
        bool sheetOk = true;
        const int n = parser.isSet(sheet) ? parser.value(sheet).toInt(&sheetOk) : 1;
        if (both)
            refuse(Texts::tr("--import and --export cannot be asked for at once."));
        else if (!parser.positionalArguments().isEmpty() || parser.isSet(purge))
            refuse(Texts::tr("--import and --export take no other arguments."));
        else if (c.kind == ScriptCommand::Kind::Export
                 && (parser.isSet(delimiter) || parser.isSet(encoding) || parser.isSet(duplicates)
                     || parser.isSet(sheet) || parser.isSet(skipProblems)))
            refuse(Texts::tr("--export takes no options of the import."));
        else if (parser.isSet(delimiter) && d != QLatin1String("comma") && d != QLatin1String("semicolon")
                 && d != QLatin1String("tab") && d != QLatin1String("pipe"))
            refuse(Texts::tr("--delimiter must be comma, semicolon, tab or pipe."));
        else if (parser.isSet(encoding) && e != QLatin1String("utf-8") && e != QLatin1String("windows-1252"))
            refuse(Texts::tr("--encoding must be utf-8 or windows-1252."));
        else if (parser.isSet(duplicates) && s != QLatin1String("skip") && s != QLatin1String("update")
                 && s != QLatin1String("add"))
            refuse(Texts::tr("--duplicates must be skip, update or add."));
        else if (!sheetOk || n < 1)
            refuse(Texts::tr("--sheet must be a number from 1."));
        // One test serves the whole chain above, as refuse itself does not return. Past this point
        // each option given is known to hold an accepted value.
        if (out.action == CommandLine::Action::Refuse)
            return out;
        out.action = CommandLine::Action::Script;
        // The two tables are read by the same index: tab is entry 2 in both and gives a tab
        // character. If no delimiter was asked for, nothing matches and c.delimiter stays null,
        // which means it is found from the file.
        static const char *const delimiters[] = {"comma", "semicolon", "tab", "pipe"};
        static const char marks[] = {',', ';', '\t', '|'};
        for (int i = 0; i < 4; ++i)
            if (d == QLatin1String(delimiters[i]))
                c.delimiter = QLatin1Char(marks[i]);
        // The last case can only be windows-1252, because other words were refused above.
        c.encoding = e.isEmpty() ? -1 : (e == QLatin1String("utf-8") ? 0 : 1);
        // Both skip and no option at all give 0.
        c.duplicates = s == QLatin1String("update") ? 1 : (s == QLatin1String("add") ? 2 : 0);
        // Sheets count from 1 on the command line and from 0 here: --sheet 3 becomes 2. The check
        // for n < 1 keeps this from going negative.
        c.sheet = n - 1;
        c.skipProblemLines = parser.isSet(skipProblems);
        return out;
    }
    // Without this check, --delimiter tab on its own would parse well and then open the program as
    // a plain start, the option silently lost.
    if (parsed
        && (parser.isSet(delimiter) || parser.isSet(encoding) || parser.isSet(duplicates) || parser.isSet(sheet)
            || parser.isSet(skipProblems))) {
        refuse(Texts::tr("the import's options need --import FILE."));
        return out;
    }
    // Help is asked about before version, and both before the parse error, so --help --bogus still
    // shows the help.
    if (parser.isSet(help)) {
        out.action = CommandLine::Action::ShowHelp;
    } else if (parser.isSet(version)) {
        out.action = CommandLine::Action::ShowVersion;
    } else if (!parsed) {
        // The same form and status as refuse, but the reason is the parser's own text for the
        // unknown option or missing value.
        out.action = CommandLine::Action::Refuse;
        out.exitCode = 2;
        out.message = QStringLiteral("vondle: ") + parser.errorText() + QLatin1Char('\n')
            + Texts::tr("Try 'vondle --help' for more information.") + QLatin1Char('\n');
    }
    // Tested on the words themselves because /PURGE is no option to the parser. Qt's options are
    // taken out first, so -style fusion /PURGE still counts as the purge switch alone. The action
    // stays Run for a purge; purge has to be looked at as well.
    out.purge = isPurgeSwitch(withoutQtOptions(arguments));
    return out;
}

bool displayNamed(const QStringList &arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A platform chosen for Qt may need no display server at all, offscreen for instance, so the
    // choice is left to Qt and the variables below are not consulted.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QLatin1String("-platform")))
        return true;
    // Either server is enough, X11 or Wayland. A variable that is set but empty counts as not set.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    // Windows and macOS do not announce their display in these variables, so there is nothing to
    // test.
    Q_UNUSED(arguments);
    return true;
#endif
}

QString noDisplayMessage(bool purge)
{
    // Both texts name the two variables displayNamed tests, so they have to change along with it.
    return purge ? Texts::tr("vondle: the purge asks before it removes anything, so it needs a display;\n"
                             "neither DISPLAY nor WAYLAND_DISPLAY is set.\n")
                 : Texts::tr("vondle: there is no display to open the window on;\n"
                             "neither DISPLAY nor WAYLAND_DISPLAY is set.\n");
}
