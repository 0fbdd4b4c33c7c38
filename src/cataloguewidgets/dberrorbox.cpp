// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguewidgets/dberrorbox.h"

#include <QCoreApplication>

QString dbErrorText(const DbResult &result)
{
    return result.message + QCoreApplication::translate("DbErrorBox", "\r\nError #") + QString::number(result.number)
        + QCoreApplication::translate("DbErrorBox", " = ") + dbErrorDescription(result.number);
}

PromptAnswer showDbError(Prompter &prompter, QWidget *parent, const DbResult &result, PromptButtons buttons)
{
    return prompter.message(parent, QCoreApplication::translate("DbErrorBox", "Database Error"), dbErrorText(result),
                            PromptIcon::Critical, buttons);
}

DbResult dbRetry(Prompter &prompter, QWidget *parent, const std::function<DbResult()> &op)
{
    for (;;) {
        DbResult r = op();
        if (r.ok())
            return r;
        if (showDbError(prompter, parent, r) != PromptAnswer::Retry)
            return r;
    }
}
