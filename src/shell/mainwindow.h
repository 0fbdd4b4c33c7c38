// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the list of tapes, the status bar, the menus and buttons,
// and the owner of the record store and the program-wide values.
#include "platform/appfolder.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "prefs/preferencesdialog.h"
#include "store/recordstore.h"

#include <QMainWindow>
#include <QStringList>
#include <QVector>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QFrame;
class Prompter;
class Settings;
class TapeList;
class HtmlStylePresets;
class SearchDialog;
class ExportDialog;
class DeletedTapesWindow;
class SingleInstance;
class StoreFailureWatch;
class StatisticsWindow;
class FileLayer;
class CollectionStats;
class QLocale;
struct DeletedRowsSink;
class QLineEdit;
class LayoutStore;
class FolderPrompter;
struct DailyUse;
class FilterRun;

// Status-bar texts.
QString countPanelText(int32_t live, int32_t total);
// Share of deleted records, whole percent (halves round up).
QString fragPanelText(int32_t live, int32_t total);
// Bytes in thousands as "#,##0.#" with the locale's separators, then "K".
QString sizePanelText(qint64 bytes, const QLocale &locale);
QString searchPanelText(int found);
QString itemPanelText(bool modified, int index, int32_t key);

class MainWindow : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString appDate READ appDate CONSTANT)
    Q_PROPERTY(QString versionMod READ versionMod CONSTANT)
public:
    MainWindow(Prompter &prompter, Settings &settings, const AppFolder &folder, const QStringList &arguments,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // The single-instance guard run first by startUp(); none by default, so that
    // windows made by tests do not meet each other.
    void setInstanceGuard(SingleInstance *guard) { m_guard = guard; }
    // Where window places, column widths, the sort and file dialog folders are
    // kept between runs; none by default, so that tests start from a clean layout.
    void setLayoutStore(LayoutStore *store);

    // Runs the start-up sequence. Returns false when the program ends without
    // showing the window (purge mode, or another copy is already running).
    bool startUp();
    // True when start-up gave up on the store (the Add/Search/View... commands are off).
    bool startUpFailed() const { return m_startUpFailed; }

    QString appDate() const { return QStringLiteral("4/07/2012"); }
    QString versionMod() const { return QStringLiteral("f"); }

    AppContext &context() { return m_context; }
    RecordStore &store() { return m_store; }
    Options &options() { return m_options; }
    Prompter &prompter() { return m_prompter; }
    Settings &settings() { return m_settings; }
    const AppFolder &folder() const { return m_folder; }
    HtmlStylePresets &presets() { return *m_presets; }

    // Refreshes the "count", "frag" and "size" panels.
    void updateStatusCounts();
    // Refreshes the "search" panel and resets the current tape after a refill.
    void showSearchResult();
    void sortAfterSearch();
    void sortAfterLoadAll();
    void buildToolsMenu();
    // Enables View, Edit and Delete together.
    void setTapeCommandsEnabled(bool on);
    void setExportEnabled(bool on);
    // Shows the Tapes menu as the list's pop-up menu (without Add, Search, Undelete).
    void showListPopup(const QPoint &globalPos);

    // Window state.
    int32_t selectedKey = 0;
    int32_t selectedIndex = 0;
    // The tab the next preferences dialog opens on.
    PreferencesTab preferencesOpeningTab = PreferencesTab::General;

    // Controls.
    TapeList *tapeList = nullptr;
    QFrame *upperRule = nullptr;
    QFrame *lowerRule = nullptr;
    QLabel *panelItem = nullptr, *panelCount = nullptr, *panelSize = nullptr, *panelFrag = nullptr,
           *panelSearch = nullptr;
    QPushButton *addButton = nullptr, *viewButton = nullptr, *editButton = nullptr, *searchButton = nullptr,
                *loadAllButton = nullptr;
    QMenu *fileMenu = nullptr, *tapesMenu = nullptr, *toolsMenu = nullptr, *helpMenu = nullptr;
    QAction *preferencesAction = nullptr, *exportAction = nullptr, *printAction = nullptr, *exitAction = nullptr;
    QAction *addAction = nullptr, *viewAction = nullptr, *editAction = nullptr, *deleteAction = nullptr,
            *undeleteAction = nullptr, *tapesSeparator = nullptr, *searchAction = nullptr, *loadAllAction = nullptr;
    QVector<QAction *> toolActions;
    QAction *toolsSeparator = nullptr, *toolOptionsAction = nullptr;
    QAction *helpAction = nullptr, *aboutAction = nullptr;
    // Beside the menus' own commands (mainwindow_daily.cpp).
    QLineEdit *filterEdit = nullptr;
    QLabel *emptyHint = nullptr;
    QAction *filterAction = nullptr, *undoAction = nullptr;

    // Windows kept loaded and hidden between uses (null while unloaded).
    SearchDialog *m_search = nullptr;
    ExportDialog *m_export = nullptr;
    DeletedTapesWindow *m_deleted = nullptr;

public slots:
    // Commands. Each subsystem's commands live in the mainform_<subsystem>.cpp file.
    void onAdd();              // mainwindow_entry.cpp
    void onEdit();             // mainwindow_entry.cpp
    void onSearch();           // mainwindow_entry.cpp
    void onLoadAll();          // mainwindow_entry.cpp
    void onView();             // mainwindow_viewing.cpp
    void onDelete();           // mainwindow_viewing.cpp
    void onUndelete();         // mainwindow_viewing.cpp
    void onExport();           // mainwindow_export.cpp
    void onOptions();          // mainwindow_prefs.cpp
    void onToolOptions();      // mainwindow_prefs.cpp
    void onTool(int k);        // mainwindow_prefs.cpp: tool item k (0-based)
    void onAbout();            // mainwindow.cpp
    void onImport();           // mainwindow_collection.cpp
    void onUndoImport();       // mainwindow_collection.cpp
    void onBackUp();           // mainwindow_collection.cpp
    void onRestore();          // mainwindow_collection.cpp
    void onStatistics();       // mainwindow_collection.cpp
    void onItemClick(int pos); // list row clicked, 0-based
    // The highlighted row is the current tape: the commands and the item panel follow it.
    void onHighlightChanged();
    void onItemDoubleClick(int pos);
    void onColumnClick(int column);
    void onUndo(); // mainwindow_daily.cpp: takes back the last delete or undelete
    void onHelp(); // mainwindow_daily.cpp

public:
    // Loaded-window lifetimes, one per subsystem file.
    void unloadSearch(); // mainwindow_entry.cpp
    // mainwindow_viewing.cpp: builds DeletedTapesWindow hidden, filled unless the caller fills it.
    void loadDeletedWindow(bool fill = true);
    void unloadDeletedWindow();  // mainwindow_viewing.cpp
    void unloadExportDialog();   // mainwindow_export.cpp
    void loadPresetsAtStartUp(); // mainwindow_export.cpp: loadPresets
    // The quick filter's text (mainwindow_daily.cpp); empty lists every row.
    void setFilterText(const QString &text);
    // The filter's comment search run to its end (tests).
    void finishFilter();
    FilterRun *filterRun();
    void updateEmptyHint(); // mainwindow_daily.cpp

    // Import, backup, restore and statistics (mainwindow_collection.cpp).
    QAction *importAction = nullptr, *undoImportAction = nullptr, *backUpAction = nullptr, *restoreAction = nullptr,
            *statisticsAction = nullptr;
    StatisticsWindow *m_statistics = nullptr;
    // The records the last import added, for its undo.
    std::vector<int32_t> m_lastImport;
    void buildCollectionMenus();
    // Backs the catalogue up into the backups folder, keeping the newest three
    // of that kind. Gives the archive's path, or the reason it failed.
    bool automaticBackup(const QString &prefix, QString &pathOrError);
    // The counts of the tapes in the list now.
    CollectionStats listedTapeStats();
    // Tests put a failing file layer here.
    void setFileLayer(std::unique_ptr<FileLayer> files);
    FileLayer &fileLayer();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    // Load All; with deletedRows, the deleted-tapes list is filled in the same pass.
    void loadAll(DeletedRowsSink *deletedRows);
    void disableAfterFailedStartUp();
    DbResult initializeAndOpenStore();
    bool confirmClose();
    // mainwindow_daily.cpp
    void buildDailyUse();
    void startDailyUse();
    void saveDailyUse();
    void noteChange(int kind, int32_t key);
    void noteDeleted(int32_t key);
    void noteUndeleted(int32_t key);
    void applyFilterRows(bool firstPass);
    void prepareFilter();

    // Opens file dialogs in the folder each was last left in.
    std::unique_ptr<FolderPrompter> m_folders;
    // Forwards every prompt to the given prompter and notices store failures
    // given up with Cancel (start-up's last step needs to know).
    std::unique_ptr<StoreFailureWatch> m_watch;
    Prompter &m_prompter;
    Settings &m_settings;
    AppFolder m_folder;
    QStringList m_arguments;
    RecordStore m_store;
    Options m_options;
    AppContext m_context;
    std::unique_ptr<HtmlStylePresets> m_presets;
    SingleInstance *m_guard = nullptr;
    bool m_startUpFailed = false;
    std::unique_ptr<FileLayer> m_fileLayer;
    std::unique_ptr<DailyUse> m_daily;
};
