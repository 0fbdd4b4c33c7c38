// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translations.h"
#include "layout/layoutstore.h"
#include "platform/appfolder.h"
#include "platform/heapsettings.h"
#include "platform/settings.h"
#include "platformwidgets/colorscheme.h"
#include "platformwidgets/qtprompter.h"
#include "prefs/settingstable.h"
#include "shell/aboutbox.h"
#include "shell/accessibility.h"
#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/scriptcommands.h"
#include "shell/singleinstance.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {
// Starts the program: reads the command line, answers help, version, scripts and errors that need
// no window, and otherwise builds the application and runs the main window. main() reads the
// options twice, first raw, so that the paths without a display return before QApplication exists,
// then again from the list Qt has shortened. Names and translations are set before Settings is
// made on both paths. The objects the window uses are locals of main() and live until the event
// loop has ended.
QString versionLine()
{
    return VersionInfo::productName + QLatin1Char(' ') + QString::number(VersionInfo::MajorVersion) + QLatin1Char('.')
        + QString::number(VersionInfo::MinorVersion) + QLatin1Char('.') + QString::number(VersionInfo::RevisionNumber)
        + QStringLiteral("f");
}

} // namespace

int main(int argc, char *argv[])
{
    keepLargeBlocksReturnable();
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    // Help and version need no display. Qt's own options (-platform, -style)
    // are only known once the application has taken them off the list.
    const CommandLine early = readCommandLine(raw);
    if (early.action == CommandLine::Action::ShowHelp) {
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return 0;
    }
    if (early.action == CommandLine::Action::ShowVersion) {
        std::printf("%s\n", qPrintable(versionLine()));
        return 0;
    }
    if (early.action == CommandLine::Action::Script) {
        // No window: a script may run where there is no display.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Vondle"));
        QCoreApplication::setOrganizationName(QStringLiteral("Vondle"));
        installTranslations(app, QLocale(), translationFolders(QCoreApplication::applicationDirPath()));
        Settings settings;
        SingleInstance guard;
        return runScriptCommand(early.script, AppFolder::detect(), settings, stdout, stderr, &guard);
    }
    // A script's usage error is told where there is no display as well.
    if (early.action == CommandLine::Action::Refuse && early.scriptOptions) {
        std::fputs(qPrintable(early.message), stderr);
        return early.exitCode;
    }
    // This has to come before QApplication, whose constructor ends the process itself when it
    // cannot reach a display, leaving no chance for this message and exit code.
    if (!displayNamed(raw)) {
        std::fputs(qPrintable(noDisplayMessage(early.purge)), stderr);
        return NoDisplayExitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vondle"));
    QApplication::setOrganizationName(QStringLiteral("Vondle"));
    QApplication::setApplicationVersion(versionLine());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vondle-256.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vondle.vondle"));
    installTranslations(app, QLocale(), translationFolders(QCoreApplication::applicationDirPath()));
    installAccessibility();
    const CommandLine line = readCommandLine(QApplication::arguments().mid(1));
    // A refusal in the first reading was acted on just for script options, because the raw list
    // may still hold options meant for Qt. Here those are gone, so a refusal now is a real usage
    // error.
    if (line.action == CommandLine::Action::Refuse) {
        std::fputs(qPrintable(line.message), stderr);
        return line.exitCode;
    }

    QtPrompter prompter;
    Settings settings;
    // The handler keeps references to both locals. prompter is declared before settings and so is
    // destroyed after it.
    settings.setSaveFailedHandler([&prompter, &settings](const QString &) {
        prompter.message(QApplication::activeWindow(), QString(), settings.saveFailedText(), PromptIcon::Warning,
                         PromptButtons::Ok);
    });
    // Before the first window, so that it opens in its colours.
    useColorScheme(colorSchemeNamed(readSetting(settings, Setting::ColorScheme)));
    const AppFolder folder = AppFolder::detect();
    // guard and layout are declared before window because it gets their addresses: locals go in
    // reverse order, so the window is gone first.
    SingleInstance guard;
    LayoutStore layout;
    MainWindow window(prompter, settings, folder, QApplication::arguments().mid(1));
    window.setInstanceGuard(&guard);
    window.setLayoutStore(&layout);
    if (!window.startUp()) {
        // An empty refusal ends the program without a word, with the window's exit status alone.
        if (!window.refusal().isEmpty())
            std::fputs(qPrintable(QStringLiteral("vondle: ")
                                  + window.refusal().replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                  + QLatin1Char('\n')),
                       stderr);
        return window.exitStatus();
    }
    window.show();
    return app.exec();
}
