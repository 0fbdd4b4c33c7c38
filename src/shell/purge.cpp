// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/purge.h"

#include "cataloguewidgets/dberrorbox.h"
#include "platformwidgets/prompter.h"
#include "store/recordstore.h"

#include <QCoreApplication>

bool isPurgeSwitch(const QStringList &arguments)
{
    const QString text = arguments.join(QLatin1Char(' '));
    return text.compare(QLatin1String("/PURGE"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("--purge"), Qt::CaseInsensitive) == 0;
}

bool runPurgeMode(RecordStore &store, Prompter &prompter, QWidget *parent,
                  const std::function<bool(QString &pathOrError)> &backUp)
{
    QString question = QCoreApplication::translate("Purge",
                                                   "You have selected to purge the database of all\r\n"
                                                   "tapes that were marked as being deleted.\r\n\r\n"
                                                   "Are you sure you want to do this?");
    if (backUp)
        question += QStringLiteral("\r\n\r\n")
            + QCoreApplication::translate("Purge",
                                          "A backup of the catalogue is saved first, in the backups folder "
                                          "beside the data (the last three are kept).");
    const PromptAnswer a = prompter.message(parent, QCoreApplication::translate("Purge", "Purge Database"), question,
                                            PromptIcon::Warning, PromptButtons::YesNo);
    if (a != PromptAnswer::Yes)
        return false;
    if (backUp) {
        QString pathOrError;
        if (!backUp(pathOrError)) {
            prompter.message(
                parent, QCoreApplication::translate("Purge", "Purge Error"),
                QCoreApplication::translate("Purge", "The backup before the purge failed: %1").arg(pathOrError)
                    + QStringLiteral("\r\n\r\n") + QCoreApplication::translate("Purge", "The database was not purged."),
                PromptIcon::Critical, PromptButtons::Ok);
            return false;
        }
    }
    const DbResult r = dbRetry(prompter, parent, [&store] { return store.purge(); });
    if (!r.ok()) {
        prompter.message(parent, QCoreApplication::translate("Purge", "Purge Error"),
                         QCoreApplication::translate("Purge", "Database was unsuccessfully purged"),
                         PromptIcon::Critical, PromptButtons::Ok);
        return false;
    }
    prompter.message(parent, QCoreApplication::translate("Purge", "Vondle"),
                     QCoreApplication::translate("Purge", "Database was successfully purged"), PromptIcon::None,
                     PromptButtons::Ok);
    return true;
}
