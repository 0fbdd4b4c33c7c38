// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved searches in the windows: their menu entries, and the window that
// renames and deletes them.
#include "searches/savedsearches.h"

#include <QDialog>

#include <functional>

class Prompter;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;

// Reads the file on first use; a file that was not read whole is told once.
void loadSavedSearches(SavedSearchList &searches, Prompter &prompter, QWidget *parent);
// One entry per search, or a disabled "No saved searches"; chosen runs with the search.
void addSavedSearchActions(QMenu *menu, const SavedSearchList &searches,
                           const std::function<void(const SavedSearch &)> &chosen);

class SavedSearchesDialog : public QDialog {
    Q_OBJECT
public:
    SavedSearchesDialog(SavedSearchList &searches, Prompter &prompter, QWidget *parent = nullptr);

    QListWidget *searchList = nullptr;
    QPushButton *renameButton = nullptr, *deleteButton = nullptr, *closeButton = nullptr;

    void renameCurrent();
    void deleteCurrent();

private:
    void fill(int current);
    void updateButtons();

    SavedSearchList &m_searches;
    Prompter &m_prompter;
};
