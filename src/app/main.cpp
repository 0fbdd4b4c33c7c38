#include "platform/appfolder.h"
#include "platform/qtprompter.h"
#include "platform/settings.h"
#include "shell/mainform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vondle"));
    QApplication::setOrganizationName(QStringLiteral("Vondle"));
    QApplication::setApplicationVersion(QStringLiteral("0.9.29"));

    QtPrompter prompter;
    Settings settings;
    const AppFolder folder = AppFolder::detect();
    Mainform window(prompter, settings, folder, QApplication::arguments().mid(1));
    if (!window.StartUp())
        return 0;
    window.show();
    return app.exec();
}
