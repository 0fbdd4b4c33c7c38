// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection as a whole: Export Report, Import and its undo, Back Up,
// Restore and Statistics. Keeps the export dialog and the statistics window
// loaded between uses.
#include "import/importcommit.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class AppFolder;
class CollectionStats;
class ExportDialog;
class FileLayer;
class QAction;
class QMenu;
class ReportRows;
struct ViewerPrintRequest;
class StatisticsWindow;
class TapeCommands;
class Workspace;

class CollectionCommands : public QObject {
    // Its texts are the main window's, for the translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // Adds its items to the file menu (from Export Report to Restore) and Statistics to the Tapes menu.
    CollectionCommands(Workspace &space, TapeCommands &tapes, QMenu *fileMenu, QMenu *tapesMenu);
    ~CollectionCommands() override;

    // Run by Restore once the restored settings are read, and when a catalogue
    // that could not be opened is usable again.
    std::function<void()> settingsReloaded;
    std::function<void()> catalogueReopened;
    // Run when a change was kept for the next open and the store has closed.
    std::function<void()> catalogueClosed;

    void exportReport();
    // The export and the printed report of the selected tapes only.
    void exportSelected();
    void printSelected();
    // Shows the printed report before it is printed (tests replace it).
    std::function<void(const ViewerPrintRequest &)> previewReport;
    void import();
    void undoImport();
    void backUp();
    void restore();
    void statistics();

    void setExportEnabled(bool on);
    // Export Selected and Print Selected follow the selection.
    void updateSelectedEnabled();
    // Off while the catalogue cannot be used.
    void setCatalogueUsable(bool on);

    // Backs the catalogue up into the backups folder, keeping the newest three
    // of that kind. Gives the archive's path, or the reason it failed.
    bool automaticBackup(const QString &prefix, QString &pathOrError);
    // The backup the preferences ask for when the program closes, if one is
    // due; a failure is told and does not keep the program open.
    void backUpOnClose();
    // The counts of the tapes in the list now.
    CollectionStats listedTapeStats() const;
    // Tests put a failing file layer here.
    void setFileLayer(std::unique_ptr<FileLayer> files);
    FileLayer &fileLayer();

    ExportDialog *exportDialog() const { return m_exportDialog; }
    StatisticsWindow *statisticsWindow() const { return m_statisticsWindow; }
    void unloadExportDialog();

private:
    // After a change kept for the next open, or one it takes back: the store
    // is closed, so the windows show no tapes and nothing that would write is
    // offered.
    void closeForNextOpen(bool kept);
    void exportRows(const ReportRows &rows, const QString &fileName);

    Workspace &m_space;
    TapeCommands &m_tapes;
    QAction *m_exportAction, *m_exportSelectedAction, *m_printSelectedAction, *m_printAction, *m_importAction,
        *m_undoImportAction, *m_backUpAction, *m_restoreAction, *m_statisticsAction;
    ExportDialog *m_exportDialog = nullptr;
    StatisticsWindow *m_statisticsWindow = nullptr;
    // An import on the history: what takes it back, what puts it in again,
    // and which of the two it needs now.
    struct ImportStep {
        ImportUndo undo;
        ImportRedo redo;
        bool applied = true;
    };
    bool takeBack(ImportStep &step);
    bool putBack(ImportStep &step);
    void importChanged();
    // The last import, for its menu entry.
    std::shared_ptr<ImportStep> m_lastImport;
    std::unique_ptr<FileLayer> m_fileLayer;
    bool m_usable = true;
};
