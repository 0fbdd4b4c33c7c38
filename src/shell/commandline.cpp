// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include "shell/purge.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}
} // namespace

QString commandLineHelp()
{
    return tr("Usage: vondle [/PURGE | --purge | -h | --help | -v | --version]\n"
              "\n"
              "A catalogue for a private collection of open-reel audio tapes.\n"
              "\n"
              "  /PURGE, --purge  remove the tapes marked as deleted from the catalogue, then end\n"
              "                   (any letter case; only when it is the sole argument)\n"
              "  -h, --help       show this text and end\n"
              "  -v, --version    show the version and end\n");
}

CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine out;
    QStringList args{QStringLiteral("vondle")};
    for (const QString &a : arguments)
        args << (a.compare(QLatin1String("--purge"), Qt::CaseInsensitive) == 0 ? QStringLiteral("--purge") : a);

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption purge(QStringLiteral("purge"));
    parser.addOptions({help, version, purge});
    const bool parsed = parser.parse(args);
    if (parser.isSet(help)) {
        out.action = CommandLine::Action::ShowHelp;
    } else if (parser.isSet(version)) {
        out.action = CommandLine::Action::ShowVersion;
    } else if (!parsed) {
        out.action = CommandLine::Action::Refuse;
        out.exitCode = 2;
        out.message = QStringLiteral("vondle: ") + parser.errorText() + QLatin1Char('\n')
            + tr("Try 'vondle --help' for more information.") + QLatin1Char('\n');
    }
    out.purge = isPurgeSwitch(arguments);
    return out;
}

bool displayNamed(const QStringList &arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QLatin1String("-platform")))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(arguments);
    return true;
#endif
}

QString noDisplayMessage(bool purge)
{
    return purge ? tr("vondle: the purge asks before it removes anything, so it needs a display;\n"
                      "neither DISPLAY nor WAYLAND_DISPLAY is set.\n")
                 : tr("vondle: there is no display to open the window on;\n"
                      "neither DISPLAY nor WAYLAND_DISPLAY is set.\n");
}
