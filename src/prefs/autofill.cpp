// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/autofill.h"

#include "catalogue/cp1252.h"
#include "files/filelayer.h"
#include "files/safefile.h"
#include "platform/appfolder.h"
#include "platformwidgets/prompter.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {
// Content is never capped by the format, but a file larger than this is not
// an auto-fill text: refuse to load it whole.
constexpr qint64 MaxAutoFillFile = 64 * 1024 * 1024;
} // namespace

QString readAutoFillText(const AppFolder &folder, QString *problem)
{
    QByteArray bytes;
    const ReadResult read = readRegularFile(folder.autoFillPath(), MaxAutoFillFile, bytes);
    if (read != ReadResult::Ok) {
        if (problem && read != ReadResult::Missing)
            *problem = readProblemText(folder.autoFillPath(), read, errno);
        return QString();
    }
    return fromCp1252(bytes);
}

// The old text stays whole until the new one is complete on disk.
bool writeAutoFillText(const AppFolder &folder, const QString &text, Prompter &prompter, QWidget *parent)
{
    const QString opening = QCoreApplication::translate(
        "AutoFill", "Can't open file to save auto fill text for Comments field.\r\nError: ");
    const ReadResult there = checkRegularFile(folder.autoFillPath(), MaxAutoFillFile);
    if (there != ReadResult::Ok && there != ReadResult::Missing) {
        prompter.message(parent, QStringLiteral("Vondle"),
                         opening + readProblemText(folder.autoFillPath(), there, errno), PromptIcon::None,
                         PromptButtons::Ok);
        return false;
    }
    const ReplaceResult r = replaceFileAtomically(folder.autoFillPath(), toCp1252(text) + QByteArray("\r\n"));
    if (r.ok())
        return true;
    prompter.message(parent, QStringLiteral("Vondle"),
                     (r.opening ? opening
                                : QCoreApplication::translate(
                                    "AutoFill", "Can't save auto fill text for Comments field.\r\nError: "))
                         + QString::fromLocal8Bit(std::strerror(r.error)),
                     PromptIcon::None, PromptButtons::Ok);
    return false;
}
