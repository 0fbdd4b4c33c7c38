// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguewidgets/dberrorbox.h"

#include <QCoreApplication>

// Turns a failed store result into an error box and lets the user repeat the failed operation.
// dbRetry() runs the operation and hands a failure to showDbError(), which takes its text from
// dbErrorText() and adds what becomes of a kept or taken-back change. The operation runs again
// only on the answer Retry and while the store is still open.
QString dbErrorText(const DbResult &result)
{
    return result.message + QCoreApplication::translate("DbErrorBox", "\r\nError #") + QString::number(result.number)
        + QCoreApplication::translate("DbErrorBox", " = ") + dbErrorDescription(result.number);
}

PromptAnswer showDbError(Prompter &prompter, QWidget *parent, const DbResult &result, PromptButtons buttons)
{
    QString text = dbErrorText(result);
    // A kept change is not to be tried again: that would make it twice.
    if (result.kept) {
        text += QStringLiteral("\r\n\r\n")
            + QCoreApplication::translate("DbErrorBox",
                                          "The change is kept: it is finished when the catalogue is "
                                          "next opened.");
        // Overrides the caller's buttons, so even the default Retry/Cancel box does not offer
        // Retry here.
        buttons = PromptButtons::Ok;
    } else if (result.closed) {
        // Nothing can be tried again on a store that has closed.
        text += QStringLiteral("\r\n\r\n")
            + QCoreApplication::translate("DbErrorBox",
                                          "The change was not made: it is taken back when the catalogue is "
                                          "next opened.");
        buttons = PromptButtons::Ok;
    }
    return prompter.message(parent, QCoreApplication::translate("DbErrorBox", "Database Error"), text,
                            PromptIcon::Critical, buttons);
}

DbResult dbRetry(Prompter &prompter, QWidget *parent, const std::function<DbResult()> &op)
{
    for (;;) {
        DbResult r = op();
        if (r.ok())
            return r;
        // The box comes before the test of closed, so the user sees the error even when no further
        // try can follow.
        if (showDbError(prompter, parent, r) != PromptAnswer::Retry || r.closed)
            return r;
    }
}
