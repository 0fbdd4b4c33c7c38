// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Tapes menu and the buttons above the list: Add, View, Edit, Delete,
// Undelete, Bulk Edit, Search and Load All, the list's own keys and pop-up
// menu, and the history of changes to tapes that Undo and Redo walk. Keeps the
// search dialog and the deleted-tapes window loaded between uses.
#include <QCoreApplication>
#include <QObject>

#include "catalogue/taperecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QUndoStack;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QWidget;
class DeletedTapesWindow;
class SavedSearchList;
class SearchDialog;
class Workspace;
struct SavedSearch;
struct DeletedRowsSink;

class TapeCommands : public QObject {
    // Its texts are the main window's, for the translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // Adds its items to the Tapes menu and its buttons to a row of the window.
    TapeCommands(Workspace &space, QMenu *tapesMenu, QWidget *buttonsParent, QHBoxLayout *buttonsRow);
    ~TapeCommands() override;

    // Puts an import on the history (it is done already).
    void noteImport(std::function<bool()> undo, std::function<bool()> redo);

    void add();
    void view();
    void edit();
    // Deletes every selected tape (the current one when none is selected).
    void deleteCurrent();
    void undelete();
    // Sets chosen fields of every selected tape.
    void bulkEdit();
    void search();
    // Runs a saved search as the search window would, the window taking its criteria.
    void runSavedSearch(const SavedSearch &search);
    // Renames and deletes the saved searches.
    void manageSavedSearches();
    SavedSearchList &savedSearches();
    // After a restore the file on disk is another one.
    void reloadSavedSearches();
    // Load All; with deletedRows, the deleted-tapes list is filled in the same pass.
    void loadAll(DeletedRowsSink *deletedRows = nullptr);
    // Takes back the last change (add, edit, bulk edit, delete, undelete, import).
    void undo();
    void redo();
    QUndoStack *history() const { return m_history; }
    // After a restore the history describes another catalogue.
    void forgetHistory();

    // Marks the tapes deleted or not and moves their rows between the lists;
    // false when the store refused one (those before it stay done).
    bool markTapes(const std::vector<int32_t> &keys, bool deleted);
    // done: the keys the store took.
    bool markTapes(const std::vector<int32_t> &keys, bool deleted, std::vector<int32_t> *done);
    // Writes the records and updates their rows.
    bool writeTapes(const std::vector<std::pair<int32_t, TapeRecord>> &tapes);
    // Reads, changes (with the key's place in keys) and writes each tape.
    bool changeTapes(const std::vector<int32_t> &keys, const std::function<void(size_t, TapeRecord &)> &change,
                     std::vector<int32_t> *done = nullptr);
    // The order of the list after a search and after Load All.
    void sortAfterSearch();
    void sortAfterLoadAll();

    // Enables View, Edit and Delete together.
    void setTapeCommandsEnabled(bool on);
    // Off while the catalogue cannot be used; on again (View follows the current tape).
    void setCatalogueUsable(bool on);
    // Extra entries of the list's pop-up menu (Export Selected, Print Selected).
    void addPopupActions(const QList<QAction *> &actions);
    // Enter that no control took.
    void runDefault();
    // Shows the Tapes menu as the list's pop-up menu (without Add, Search, Undelete).
    void showListPopup(const QPoint &globalPos);

    // The deleted-tapes window: built hidden, filled unless the caller fills it.
    void loadDeletedWindow(bool fill = true);
    void unloadDeletedWindow();
    DeletedTapesWindow *deletedWindow() const { return m_deleted; }
    SearchDialog *searchDialog() const { return m_searchDialog; }
    void unloadSearch();

private:
    // The edits of one tape editor, kept for the history.
    void watchEditor(class TapeEditor &editor);
    SearchDialog &loadSearchDialog();
    void fillSavedSearchesMenu();
    // Puts a change already made on the history.
    void noteChange(const QString &text, std::function<bool()> undo, std::function<bool()> redo);

    Workspace &m_space;
    QMenu *m_tapesMenu;
    QAction *m_add, *m_view, *m_edit, *m_delete, *m_undelete, *m_bulkEdit, *m_rule, *m_search, *m_loadAll;
    QAction *m_undo, *m_redo, *m_historyRule;
    QPushButton *m_addButton, *m_viewButton, *m_editButton, *m_searchButton, *m_loadAllButton;
    QMenu *m_savedMenu;
    QList<QAction *> m_popupActions;
    std::unique_ptr<SavedSearchList> m_savedSearches;
    bool m_usable = true;
    QUndoStack *m_history;
    // Kept loaded and hidden between uses (null while unloaded).
    SearchDialog *m_searchDialog = nullptr;
    DeletedTapesWindow *m_deleted = nullptr;
};
