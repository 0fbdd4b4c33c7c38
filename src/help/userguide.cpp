// SPDX-License-Identifier: GPL-3.0-or-later
#include "userguide.h"

#include "platformwidgets/prompter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

// Finds guide.html on disk and hands it to the desktop to open, with a message to the user, and
// false to the caller, when either step fails.
QString findUserGuide(const QString &programDir)
{
    const QDir dir(programDir);
    // Installed (bin/ beside share/), then the build tree and a portable copy.
    for (const QString &candidate :
         {dir.filePath(QStringLiteral("../share/vondle/guide.html")), dir.filePath(QStringLiteral("guide.html"))}) {
        const QFileInfo f(candidate);
        // The test follows symbolic links, and the canonical path resolves them and the "..": from
        // /opt/v/bin the first candidate becomes /opt/v/share/vondle/guide.html.
        if (f.isFile() && f.isReadable())
            return f.canonicalFilePath();
    }
    return {};
}

QString findUserGuide()
{
    return findUserGuide(QCoreApplication::applicationDirPath());
}

bool openUserGuide(Prompter &prompter, QWidget *parent)
{
    const QString guide = findUserGuide();
    // True means only that the desktop took the request. An empty path skips the call, and the
    // same test then picks the message.
    if (!guide.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        return true;
    const QString text = guide.isEmpty()
        ? QCoreApplication::translate("UserGuide",
                                      "The user's guide (guide.html) is not installed with this copy of Vondle.")
        : QCoreApplication::translate("UserGuide", "No program to show the user's guide was found. It is in %1")
              .arg(guide);
    prompter.message(parent, QString(), text, PromptIcon::Information, PromptButtons::Ok);
    return false;
}
