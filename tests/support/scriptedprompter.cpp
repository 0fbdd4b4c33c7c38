// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scriptedprompter.h"

// Answers dialogs from a script: each request is logged in shown, then answered from the front of
// a queue, or with a default when that is empty. Saving and opening share m_files, so those
// answers are used in call order. Where onShow is called, it runs after logging and before the
// queue is read, so it can still queue the answer.
int ScriptedPrompter::count(ShownPrompt::Kind k) const
{
    int n = 0;
    for (const ShownPrompt &p : shown)
        n += p.kind == k ? 1 : 0;
    return n;
}

QList<ShownPrompt> ScriptedPrompter::messages() const
{
    QList<ShownPrompt> out;
    for (const ShownPrompt &p : shown)
        if (p.kind == ShownPrompt::Message)
            out << p;
    return out;
}

// Drops unused answers too, so none reaches a later dialog; onShow stays set.
void ScriptedPrompter::clear()
{
    shown.clear();
    m_answers.clear();
    m_inputs.clear();
    m_files.clear();
    m_colors.clear();
    m_fonts.clear();
}

PromptAnswer ScriptedPrompter::message(QWidget *, const QString &title, const QString &text, PromptIcon icon,
                                       PromptButtons buttons)
{
    ShownPrompt p;
    p.kind = ShownPrompt::Message;
    p.title = title.isEmpty() ? QStringLiteral("Vondle") : title;
    p.text = text;
    p.icon = icon;
    p.buttons = buttons;
    shown << p;
    if (onShow)
        onShow(p);
    // A queued answer is returned as it is, without checking that the box has such a button.
    if (!m_answers.empty()) {
        const PromptAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    // With nothing queued, a question is declined: No, Abort or Cancel, and Ok only where it is
    // the sole button.
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::YesNo: return PromptAnswer::No;
    case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
    default: return PromptAnswer::Cancel;
    }
}

bool ScriptedPrompter::input(QWidget *, const QString &title, const QString &prompt, const QString &initial,
                             QString &answer)
{
    ShownPrompt p;
    p.kind = ShownPrompt::Input;
    p.title = title;
    p.text = prompt;
    p.initial = initial;
    shown << p;
    if (onShow)
        onShow(p);
    if (m_inputs.empty()) {
        answer.clear();
        return false;
    }
    // Copied, not referenced, since pop_front() destroys the front element.
    auto [text, ok] = m_inputs.front();
    m_inputs.pop_front();
    answer = ok ? text : QString();
    return ok;
}

void ScriptedPrompter::beep()
{
    ShownPrompt p;
    p.kind = ShownPrompt::Beep;
    shown << p;
}

QString ScriptedPrompter::saveFileName(QWidget *, const SaveFileRequest &request)
{
    ShownPrompt p;
    p.kind = ShownPrompt::SaveFile;
    p.save = request;
    p.initial = request.initialName;
    shown << p;
    if (onShow)
        onShow(p);
    // An empty name stands for a cancelled dialog.
    if (m_files.empty())
        return QString();
    const QString f = m_files.front();
    m_files.pop_front();
    return f;
}

QString ScriptedPrompter::openFileName(QWidget *, const OpenFileRequest &request)
{
    ShownPrompt p;
    p.kind = ShownPrompt::OpenFile;
    p.open = request;
    shown << p;
    if (onShow)
        onShow(p);
    if (m_files.empty())
        return QString();
    const QString f = m_files.front();
    m_files.pop_front();
    return f;
}

bool ScriptedPrompter::chooseColor(QWidget *, uint32_t &color)
{
    ShownPrompt p;
    p.kind = ShownPrompt::Color;
    // Logs the colour offered, in decimal, before any change.
    p.text = QString::number(color);
    shown << p;
    if (m_colors.empty())
        return false;
    auto [c, ok] = m_colors.front();
    m_colors.pop_front();
    // On a cancel the caller's colour stays untouched, though the queued entry is used up.
    if (ok)
        color = c;
    return ok;
}

bool ScriptedPrompter::chooseFixedFont(QWidget *, QFont &font)
{
    ShownPrompt p;
    p.kind = ShownPrompt::Font;
    p.text = font.family();
    shown << p;
    if (m_fonts.empty())
        return false;
    auto [f, ok] = m_fonts.front();
    m_fonts.pop_front();
    if (ok)
        font = f;
    return ok;
}
