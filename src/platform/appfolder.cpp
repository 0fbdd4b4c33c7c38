// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

// Settles on one folder, the executable's own or a per-user one that it tries to create, and keeps
// it without trailing slashes: "/opt/x//" becomes "/opt/x", so the getters can append "/name". A
// lone "/" stays.
AppFolder::AppFolder(const QString &dir) : m_dir(dir)
{
    while (m_dir.size() > 1 && m_dir.endsWith(QLatin1Char('/')))
        m_dir.chop(1);
}

AppFolder AppFolder::detect()
{
    return detect(QCoreApplication::applicationDirPath());
}

AppFolder AppFolder::detect(const QString &exeDir)
{
    // Relative to exeDir: for /usr/bin this looks in /usr/share/applications.
    const bool installed
        = QFileInfo::exists(exeDir + QStringLiteral("/../share/applications/org.vondle.vondle.desktop"));
    if (!exeDir.isEmpty() && !installed && ::access(QFile::encodeName(exeDir).constData(), W_OK) == 0)
        return AppFolder(exeDir);
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (user.isEmpty())
        user = QDir::homePath() + QStringLiteral("/.local/share/Vondle");
    QDir().mkpath(user);
    return AppFolder(user);
}
