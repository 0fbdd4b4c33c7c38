// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every window shows a failed store result, and the retry loop around it.
#include "platformwidgets/prompter.h"
#include "store/recordstore.h"

#include <functional>

// Message, CR LF, "Error #", number, " = ", description.
QString dbErrorText(const DbResult &result);
// Shows the box titled "Database Error" with Retry/Cancel (or the buttons given);
// for a kept change, or one the closed store takes back at its next open,
// it says so, with OK alone.
PromptAnswer showDbError(Prompter &prompter, QWidget *parent, const DbResult &result,
                         PromptButtons buttons = PromptButtons::RetryCancel);
// Runs op until it succeeds, closes the store or the user answers Cancel; returns the last result.
DbResult dbRetry(Prompter &prompter, QWidget *parent, const std::function<DbResult()> &op);
