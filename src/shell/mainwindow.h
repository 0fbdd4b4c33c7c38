// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: builds the window (menus, buttons, the quick filter's row,
// the list of tapes, the status bar), owns the record store and the
// program-wide values, and connects the commands that do the work.
#include "platform/appfolder.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class CollectionCommands;
class FolderPrompter;
class HelpCommands;
class HtmlStylePresets;
class LabelCommands;
class PictureStore;
class LayoutStore;
class Prompter;
class QuickFilterController;
class Settings;
class SingleInstance;
class StoreFailureWatch;
class TapeCommands;
class TapeList;
class ToolCommands;
class WindowKeeper;
class Workspace;
struct StatusPanels;

class MainWindow : public QMainWindow {
    Q_OBJECT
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
    // After startUp() gave false: the program's exit status, and for a start
    // that was refused, why (for standard error).
    int exitStatus() const { return m_exitStatus; }
    QString refusal() const { return m_refusal; }

    AppContext &context() { return m_context; }
    RecordStore &store() { return m_store; }
    Options &options() { return m_options; }
    Prompter &prompter() { return m_prompter; }
    Settings &settings() { return m_settings; }
    const AppFolder &folder() const { return m_folder; }
    HtmlStylePresets &presets() { return *m_presets; }

    // The commands, each with its part of the window.
    Workspace &workspace() { return *m_space; }
    TapeCommands &tapeCommands() { return *m_tapes; }
    CollectionCommands &collectionCommands() { return *m_collection; }
    ToolCommands &toolCommands() { return *m_tools; }
    HelpCommands &helpCommands() { return *m_help; }
    LabelCommands &labelCommands() { return *m_labels; }
    QuickFilterController &quickFilter() { return *m_filter; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildWindow();
    DbResult initializeAndOpenStore();
    void disableAfterFailedStartUp();
    bool confirmClose();
    // Whether this copy may go on: false when another one runs or the guard cannot be kept.
    bool claimInstance();
    // The column widths and the sort kept between runs.
    void restoreListLayout();
    void saveLayout();
    // Tells of the files of preferences that could not be read.
    void reportUnreadFiles();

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
    std::unique_ptr<PictureStore> m_pictures;
    Options m_options;
    AppContext m_context;
    std::unique_ptr<HtmlStylePresets> m_presets;
    SingleInstance *m_guard = nullptr;
    bool m_startUpFailed = false;
    // The list's widths and sort were read from the layout: only then are they saved.
    bool m_listLayoutRestored = false;
    int m_exitStatus = 0;
    QString m_refusal;
    LayoutStore *m_layout = nullptr;
    std::unique_ptr<WindowKeeper> m_keeper;

    std::unique_ptr<StatusPanels> m_panels;
    TapeList *m_list = nullptr;
    Workspace *m_space = nullptr;
    TapeCommands *m_tapes = nullptr;
    CollectionCommands *m_collection = nullptr;
    ToolCommands *m_tools = nullptr;
    HelpCommands *m_help = nullptr;
    LabelCommands *m_labels = nullptr;
    QuickFilterController *m_filter = nullptr;
};
