// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Passes every prompt on, and opens each file dialog in the folder it was last
// left in (the home folder the first time, never the process's working folder).
#include "platformwidgets/prompter.h"

#include <QHash>

class LayoutStore;

class FolderPrompter : public Prompter {
public:
    explicit FolderPrompter(Prompter &inner) : m_inner(inner) { }
    // Where the folders are kept between runs; none keeps them for this run only.
    void setStore(LayoutStore *store) { m_store = store; }

    // A dialog is known by the files it offers.
    static QString dialogName(const SaveFileRequest &request);
    static QString dialogName(const OpenFileRequest &request);

    PromptAnswer message(QWidget *parent, const QString &title, const QString &text, PromptIcon icon,
                         PromptButtons buttons) override
    {
        return m_inner.message(parent, title, text, icon, buttons);
    }
    bool input(QWidget *parent, const QString &title, const QString &prompt, const QString &initial,
               QString &answer) override
    {
        return m_inner.input(parent, title, prompt, initial, answer);
    }
    void beep() override { m_inner.beep(); }
    QString saveFileName(QWidget *parent, const SaveFileRequest &request) override;
    QString openFileName(QWidget *parent, const OpenFileRequest &request) override;
    bool chooseColor(QWidget *parent, uint32_t &color) override { return m_inner.chooseColor(parent, color); }
    bool chooseFixedFont(QWidget *parent, QFont &font) override { return m_inner.chooseFixedFont(parent, font); }

private:
    QString folderFor(const QString &dialog) const;
    void remember(const QString &dialog, const QString &chosenFile);

    Prompter &m_inner;
    LayoutStore *m_store = nullptr;
    QHash<QString, QString> m_folders; // this run's, when no store is set
};
