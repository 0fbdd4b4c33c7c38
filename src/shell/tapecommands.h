// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Tapes menu and the buttons above the list: Add, View, Edit, Delete,
// Undelete, Search and Load All, the list's own keys and pop-up menu, and the
// undo of the last deletes and undeletes. Keeps the search dialog and the
// deleted-tapes window loaded between uses.
#include <QCoreApplication>
#include <QObject>

#include <cstdint>
#include <vector>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QWidget;
class DeletedTapesWindow;
class SearchDialog;
class Workspace;
struct DeletedRowsSink;

class TapeCommands : public QObject {
    // Its texts are the main window's, for the translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // Adds its items to the Tapes menu and its buttons to a row of the window.
    TapeCommands(Workspace &space, QMenu *tapesMenu, QWidget *buttonsParent, QHBoxLayout *buttonsRow);
    ~TapeCommands() override;

    // The window's Ctrl+Z also takes back the last import, through its menu entry.
    void takeImportUndo(QAction *importAction, QAction *undoImportAction);

    void add();
    void view();
    void edit();
    void deleteCurrent();
    void undelete();
    void search();
    // Load All; with deletedRows, the deleted-tapes list is filled in the same pass.
    void loadAll(DeletedRowsSink *deletedRows = nullptr);
    // Takes back the last delete, undelete or import.
    void undo();
    // The order of the list after a search and after Load All.
    void sortAfterSearch();
    void sortAfterLoadAll();

    // Enables View, Edit and Delete together.
    void setTapeCommandsEnabled(bool on);
    // Off while the catalogue cannot be used; on again (View follows the current tape).
    void setCatalogueUsable(bool on);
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
    enum class ChangeKind { Delete, Undelete, Import };
    void noteChange(ChangeKind kind, int32_t key);
    void forgetImportChanges();

    Workspace &m_space;
    QMenu *m_tapesMenu;
    QAction *m_add, *m_view, *m_edit, *m_delete, *m_undelete, *m_rule, *m_search, *m_loadAll, *m_undo;
    QPushButton *m_addButton, *m_viewButton, *m_editButton, *m_searchButton, *m_loadAllButton;
    QAction *m_undoImport = nullptr;
    struct Change {
        ChangeKind kind;
        int32_t key; // the tape deleted or undeleted
    };
    std::vector<Change> m_changes;
    // Kept loaded and hidden between uses (null while unloaded).
    SearchDialog *m_searchDialog = nullptr;
    DeletedTapesWindow *m_deleted = nullptr;
};
