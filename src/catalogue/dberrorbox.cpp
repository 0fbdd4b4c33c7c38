#include "catalogue/dberrorbox.h"

QString DbErrorText(const DbResult &result)
{
    return result.Message + QStringLiteral("\r\nError #") + QString::number(result.Number) + QStringLiteral(" = ")
        + DbErrorDescription(result.Number);
}

PromptAnswer ShowDbError(Prompter &prompter, QWidget *parent, const DbResult &result, PromptButtons buttons)
{
    return prompter.message(parent, QStringLiteral("Database Error"), DbErrorText(result), PromptIcon::Critical, buttons);
}

DbResult DbRetry(Prompter &prompter, QWidget *parent, const std::function<DbResult()> &op)
{
    for (;;) {
        DbResult r = op();
        if (r.ok())
            return r;
        if (ShowDbError(prompter, parent, r) != PromptAnswer::Retry)
            return r;
    }
}
