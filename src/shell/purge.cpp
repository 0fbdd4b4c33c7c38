// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/purge.h"

#include "cataloguewidgets/dberrorbox.h"
#include "pictures/picturestore.h"
#include "platformwidgets/prompter.h"
#include "store/recordstore.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

// Recognises the purge switch and carries out the purge it asks for. After a Yes the steps run in
// a fixed order: the backup, the plan for the pictures, the store's purge, then the pictures' own
// finish. The backup and the plan can each stop the run while the store is still unpurged. The
// outcome is told in a message box and returned as a bool.
bool isPurgeSwitch(const QStringList &arguments)
{
    // Joining makes any further argument count: "--PURGE" matches, "--purge now" does not.
    const QString text = arguments.join(QLatin1Char(' '));
    return text.compare(QLatin1String("/PURGE"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("--purge"), Qt::CaseInsensitive) == 0;
}

namespace {

// Writes down where each record's pictures go, before the store renumbers.
bool planPictures(RecordStore &store, PictureStore &pictures, QString &error)
{
    const int32_t total = store.recordCount(Total);
    // A negative count is taken as 0; cast straight to size_t it would ask for an enormous vector.
    std::vector<int16_t> deleted(size_t(std::max(total, 0)));
    if (total > 0) {
        const DbResult r = store.retrieveDeletedFlags(deleted.data(), 1, total);
        if (!r.ok()) {
            error = r.message;
            return false;
        }
    }
    // Indexed by record number, which starts at 1, so slot 0 stays unused and holds 0.
    std::vector<int32_t> after(deleted.size() + 1, 0);
    int32_t next = 0;
    // Flags 0, 1, 0 give after = 0, 1, 0, 2: record 1 keeps its number, record 2 goes, and record
    // 3 becomes 2. next ends at 2, the number of tapes left.
    for (size_t i = 0; i < deleted.size(); ++i)
        after[i + 1] = deleted[i] ? 0 : ++next;
    // The lookup answers 0, meaning no new number, for a deleted record and for a number outside 1
    // to total. It refers to a local vector, so it is valid only until this function returns.
    return pictures.planPurge(total, next,
                              [&after](int32_t n) { return n > 0 && size_t(n) < after.size() ? after[size_t(n)] : 0; },
                              error);
}

} // namespace

bool runPurgeMode(RecordStore &store, Prompter &prompter, QWidget *parent,
                  const std::function<bool(QString &pathOrError)> &backUp, PictureStore *pictures)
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
    // Closing the box or any answer other than Yes counts as No.
    if (a != PromptAnswer::Yes)
        return false;
    // Nothing has been changed yet, so a failed backup can simply end the run. On failure
    // pathOrError holds the reason, not a path.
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
    QString why;
    // The plan has to come before the purge, because it reads the deleted flags under the old
    // record numbers.
    if (pictures && !planPictures(store, *pictures, why)) {
        prompter.message(parent, QCoreApplication::translate("Purge", "Purge Error"),
                         why + QStringLiteral("\r\n\r\n")
                             + QCoreApplication::translate("Purge", "The database was not purged."),
                         PromptIcon::Critical, PromptButtons::Ok);
        return false;
    }
    // The result is kept and judged only after the pictures are finished, since they must match
    // the store whether the purge worked or not.
    const DbResult r = dbRetry(prompter, parent, [&store] { return store.purge(); });
    // The list follows what the store now holds: renumbered, or as it was.
    if (pictures && !pictures->finishPurge(store.recordCount(Total), why))
        prompter.message(parent, QCoreApplication::translate("Purge", "Purge Error"), why, PromptIcon::Warning,
                         PromptButtons::Ok);
    // Tested ahead of ok(), so that a kept purge gets its own message and returns true instead of
    // being reported as failed or as done.
    if (r.kept) {
        prompter.message(parent, QCoreApplication::translate("Purge", "Vondle"),
                         QCoreApplication::translate("Purge",
                                                     "The purge is kept and is finished when the catalogue "
                                                     "is next opened."),
                         PromptIcon::Warning, PromptButtons::Ok);
        return true;
    }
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
