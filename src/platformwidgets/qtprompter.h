// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platformwidgets/prompter.h"

#include <QString>

// A file dialog's filter: the description without a trailing "(...)" of its
// own (the dialog shows the patterns there), then the patterns in brackets.
// "*.*" stands for every file: "*" where names need no dot.
QString fileDialogFilter(const QString &description, const QString &pattern);

class QtPrompter : public Prompter {
public:
    PromptAnswer message(QWidget *parent, const QString &title, const QString &text, PromptIcon icon,
                         PromptButtons buttons) override;
    bool input(QWidget *parent, const QString &title, const QString &prompt, const QString &initial,
               QString &answer) override;
    void beep() override;
    QString saveFileName(QWidget *parent, const SaveFileRequest &request) override;
    QString openFileName(QWidget *parent, const OpenFileRequest &request) override;
    bool chooseColor(QWidget *parent, uint32_t &color) override;
    bool chooseFixedFont(QWidget *parent, QFont &font) override;
};
