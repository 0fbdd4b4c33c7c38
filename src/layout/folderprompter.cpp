// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderprompter.h"

#include "layoutstore.h"

#include <QDir>
#include <QFileInfo>

// Wraps another prompter so that a file dialog opens where it was last left. dialogName turns a
// request into a key, folderFor looks that key up, the inner prompter asks, and remember keeps the
// folder of the answer under the same key. Folders go to the layout store when one is set,
// otherwise to a table in memory.
QString FolderPrompter::dialogName(const SaveFileRequest &request)
{
    return QStringLiteral("Save ") + request.filterPattern;
}

QString FolderPrompter::dialogName(const OpenFileRequest &request)
{
    QStringList patterns;
    // Only the part after the last bar counts: "Pictures|*.png" and "All Files|*" give "Open *.png
    // *", so translating the shown names does not change the key.
    for (const QString &f : request.filters)
        patterns << f.section(QLatin1Char('|'), -1);
    return QStringLiteral("Open ") + patterns.join(QLatin1Char(' '));
}

QString FolderPrompter::folderFor(const QString &dialog) const
{
    if (m_store)
        return m_store->lastFolder(dialog);
    const QString f = m_folders.value(dialog);
    return !f.isEmpty() && QFileInfo(f).isDir() ? f : QDir::homePath();
}

void FolderPrompter::remember(const QString &dialog, const QString &chosenFile)
{
    // An empty answer names no folder, so the one kept before stands.
    if (chosenFile.isEmpty())
        return;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (m_store)
        m_store->setLastFolder(dialog, folder);
    else
        m_folders.insert(dialog, folder);
}

QString FolderPrompter::saveFileName(QWidget *parent, const SaveFileRequest &request)
{
    const QString dialog = dialogName(request);
    SaveFileRequest placed = request;
    if (QDir::isRelativePath(request.initialName))
        placed.initialName = QDir(folderFor(dialog)).filePath(request.initialName);
    const QString chosen = m_inner.saveFileName(parent, placed);
    remember(dialog, chosen);
    return chosen;
}

QString FolderPrompter::openFileName(QWidget *parent, const OpenFileRequest &request)
{
    const QString dialog = dialogName(request);
    OpenFileRequest placed = request;
    if (placed.initialFolder.isEmpty())
        placed.initialFolder = folderFor(dialog);
    const QString chosen = m_inner.openFileName(parent, placed);
    remember(dialog, chosen);
    return chosen;
}
