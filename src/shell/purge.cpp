#include "shell/purge.h"

#include "catalogue/dberrorbox.h"
#include "platform/prompter.h"
#include "store/recordstore.h"

#include <QCoreApplication>

bool isPurgeSwitch(const QStringList &arguments)
{
    const QString text = arguments.join(QLatin1Char(' '));
    return text.compare(QLatin1String("/PURGE"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("--purge"), Qt::CaseInsensitive) == 0;
}

bool runPurgeMode(RecordStore &store, Prompter &prompter, QWidget *parent)
{
    const PromptAnswer a = prompter.message(
        parent, QCoreApplication::translate("Purge", "Purge Database"),
        QCoreApplication::translate("Purge", "You have selected to purge the database of all\r\n"
                       "tapes that were marked as being deleted.\r\n\r\n"
                       "Are you sure you want to do this?"),
        PromptIcon::Warning, PromptButtons::YesNo);
    if (a != PromptAnswer::Yes)
        return false;
    const DbResult r = dbRetry(prompter, parent, [&store] { return store.purge(); });
    if (!r.ok()) {
        prompter.message(parent, QCoreApplication::translate("Purge", "Purge Error"), QCoreApplication::translate("Purge", "Database was unsuccessfully purged"),
                         PromptIcon::Critical, PromptButtons::Ok);
        return false;
    }
    prompter.message(parent, QCoreApplication::translate("Purge", "Vondle"), QCoreApplication::translate("Purge", "Database was successfully purged"),
                     PromptIcon::None, PromptButtons::Ok);
    return true;
}
