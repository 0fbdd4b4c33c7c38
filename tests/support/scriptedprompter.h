// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Prompter for tests: answers come from a script, every prompt is recorded.
#include "platformwidgets/prompter.h"

#include <QList>
#include <deque>
#include <functional>

struct ShownPrompt {
    enum Kind { Message, Input, Beep, SaveFile, OpenFile, Color, Font } kind = Message;
    QString title;
    QString text; // message text or input prompt
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    QString initial; // input box initial text, save dialog initial name
    SaveFileRequest save;
    OpenFileRequest open;
};

class ScriptedPrompter : public Prompter {
public:
    // Answers are used in order. When the script runs dry a message box gets its
    // "safe" answer (Ok, No, Cancel or Abort), an input box and a dialog are cancelled.
    void answer(PromptAnswer a) { m_answers.push_back(a); }
    void answerInput(const QString &text, bool ok = true) { m_inputs.push_back({text, ok}); }
    void answerFile(const QString &path) { m_files.push_back(path); }
    void answerColor(uint32_t color, bool ok = true) { m_colors.push_back({color, ok}); }
    void answerFont(const QFont &font, bool ok = true) { m_fonts.push_back({font, ok}); }
    // Called when a message box is shown, before it answers (to look at the state then).
    std::function<void(const ShownPrompt &)> onShow;

    QList<ShownPrompt> shown;
    int count(ShownPrompt::Kind k) const;
    QList<ShownPrompt> messages() const;
    const ShownPrompt &last() const { return shown.back(); }
    void clear();

    PromptAnswer message(QWidget *parent, const QString &title, const QString &text, PromptIcon icon,
                         PromptButtons buttons) override;
    bool input(QWidget *parent, const QString &title, const QString &prompt, const QString &initial,
               QString &answer) override;
    void beep() override;
    QString saveFileName(QWidget *parent, const SaveFileRequest &request) override;
    QString openFileName(QWidget *parent, const OpenFileRequest &request) override;
    bool chooseColor(QWidget *parent, uint32_t &color) override;
    bool chooseFixedFont(QWidget *parent, QFont &font) override;

private:
    std::deque<PromptAnswer> m_answers;
    std::deque<std::pair<QString, bool>> m_inputs;
    std::deque<QString> m_files;
    std::deque<std::pair<uint32_t, bool>> m_colors;
    std::deque<std::pair<QFont, bool>> m_fonts;
};
