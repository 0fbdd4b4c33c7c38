#include "i18n/translations.h"
#include "platform/appfolder.h"
#include "platform/qtprompter.h"
#include "platform/settings.h"
#include "shell/aboutbox.h"
#include "shell/accessibility.h"
#include "shell/mainwindow.h"
#include "shell/singleinstance.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {
QString versionLine()
{
    return VersionInfo::productName + QLatin1Char(' ') + QString::number(VersionInfo::MajorVersion) + QLatin1Char('.')
        + QString::number(VersionInfo::MinorVersion) + QLatin1Char('.') + QString::number(VersionInfo::RevisionNumber)
        + QStringLiteral("f");
}

// Answered before anything else starts (no display needed).
bool printInfo(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", qPrintable(versionLine()));
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: vondle [/PURGE | --purge | --help | --version]\n"
                        "\n"
                        "A catalogue for a private collection of open-reel audio tapes.\n"
                        "\n"
                        "  /PURGE, --purge  remove the tapes marked as deleted from the catalogue, then end\n"
                        "                   (any letter case; only when it is the sole argument)\n"
                        "  --help           show this text and end\n"
                        "  --version        show the version and end\n");
            return true;
        }
    }
    return false;
}
}

int main(int argc, char *argv[])
{
    if (printInfo(argc, argv))
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vondle"));
    QApplication::setOrganizationName(QStringLiteral("Vondle"));
    QApplication::setApplicationVersion(versionLine());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vondle-256.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vondle.vondle"));
    installTranslations(app, QLocale(), translationFolders(QCoreApplication::applicationDirPath()));
    installAccessibility();

    QtPrompter prompter;
    Settings settings;
    settings.setSaveFailedHandler([&prompter](const QString &file) {
        prompter.message(QApplication::activeWindow(), QString(),
                         QCoreApplication::translate("Settings", "Your preferences could not be saved to %1.\r\n"
                                                                 "The file keeps what it held; they are saved again with the next change.")
                             .arg(file),
                         PromptIcon::Warning, PromptButtons::Ok);
    });
    const AppFolder folder = AppFolder::detect();
    SingleInstance guard;
    MainWindow window(prompter, settings, folder, QApplication::arguments().mid(1));
    window.setInstanceGuard(&guard);
    if (!window.startUp())
        return 0;
    window.show();
    return app.exec();
}
