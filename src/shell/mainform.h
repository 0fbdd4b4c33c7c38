#pragma once
// The main window: the list of tapes, the status bar, the menus and buttons,
// and the owner of the record store and the program-wide values.
#include "platform/appfolder.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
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
class HTMLColorPresets;
class Search;
class frmEXPORT;
class frmDELETED;
class SingleInstance;
class StoreFailureWatch;
class QLocale;

// Status-bar texts.
QString CountPanelText(int32_t live, int32_t total);
// Share of deleted records, whole percent (halves round up).
QString FragPanelText(int32_t live, int32_t total);
// Bytes in thousands as "#,##0.#" with the locale's separators, then "K".
QString SizePanelText(qint64 bytes, const QLocale &locale);
QString SearchPanelText(int found);
QString ItemPanelText(bool modified, int index, int32_t key);

class Mainform : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString AppDate READ AppDate CONSTANT)
    Q_PROPERTY(QString VersionMod READ VersionMod CONSTANT)
public:
    Mainform(Prompter &prompter, Settings &settings, const AppFolder &folder, const QStringList &arguments,
             QWidget *parent = nullptr);
    ~Mainform() override;

    // The single-instance guard run first by StartUp(); none by default, so that
    // windows made by tests do not meet each other.
    void setInstanceGuard(SingleInstance *guard) { m_guard = guard; }

    // Runs the start-up sequence. Returns false when the program ends without
    // showing the window (purge mode, or another copy is already running).
    bool StartUp();
    // True when start-up gave up on the store (the Add/Search/View... commands are off).
    bool startUpFailed() const { return m_startUpFailed; }

    QString AppDate() const { return QStringLiteral("4/07/2012"); }
    QString VersionMod() const { return QStringLiteral("f"); }

    AppContext &context() { return m_context; }
    RecordStore &store() { return m_store; }
    Options &options() { return m_options; }
    Prompter &prompter() { return m_prompter; }
    Settings &settings() { return m_settings; }
    const AppFolder &folder() const { return m_folder; }
    HTMLColorPresets &presets() { return *m_presets; }

    // Refreshes the "count", "frag" and "size" panels.
    void UpdateStatusCounts();
    // Refreshes the "search" panel and resets the current tape after a refill.
    void ShowSearchResult();
    void SortAfterSearch();
    void SortAfterLoadAll();
    void BuildToolsMenu();
    // Enables View, Edit and Delete together.
    void setTapeCommandsEnabled(bool on);
    void setExportEnabled(bool on);
    // Shows the Tapes menu as the list's pop-up menu (without Add, Search, Undelete).
    void showListPopup(const QPoint &globalPos);

    // Window state.
    int32_t SelectedKey = 0;
    int32_t SelectedIndex = 0;
    // "TOOLS" opens the preferences on the Tools tab.
    QString OptionsOpeningMode;

    // Controls.
    TapeList *ListView = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QLabel *panelItem = nullptr, *panelCount = nullptr, *panelSize = nullptr, *panelFrag = nullptr,
           *panelSearch = nullptr;
    QPushButton *cmdADD = nullptr, *cmdVIEW = nullptr, *cmdEDIT = nullptr, *cmdSEARCH = nullptr,
                *cmdLOADALL = nullptr;
    QMenu *BarFILE = nullptr, *barTAPES = nullptr, *barTOOLS = nullptr, *barHELP = nullptr;
    QAction *menOPTIONS = nullptr, *menEXPORT = nullptr, *menPRINT = nullptr, *menEXIT = nullptr;
    QAction *menADD = nullptr, *menVIEW = nullptr, *menEDIT = nullptr, *menDEL = nullptr, *menUNDEL = nullptr,
            *sp7 = nullptr, *menSEARCH = nullptr, *menLOADALL = nullptr;
    QVector<QAction *> menTOOL;
    QAction *sp = nullptr, *menTOOLOPTIONS = nullptr;
    QAction *menHELP = nullptr, *menABOUT = nullptr;

    // Windows kept loaded and hidden between uses (null while unloaded).
    Search *m_search = nullptr;
    frmEXPORT *m_export = nullptr;
    frmDELETED *m_deleted = nullptr;

public slots:
    // Commands. Each subsystem's commands live in the mainform_<subsystem>.cpp file.
    void onAdd();        // mainform_entry.cpp
    void onEdit();       // mainform_entry.cpp
    void onSearch();     // mainform_entry.cpp
    void onLoadAll();    // mainform_entry.cpp
    void onView();       // mainform_viewing.cpp
    void onDelete();     // mainform_viewing.cpp
    void onUndelete();   // mainform_viewing.cpp
    void onExport();     // mainform_export.cpp
    void onOptions();    // mainform_prefs.cpp
    void onToolOptions();// mainform_prefs.cpp
    void onTool(int k);  // mainform_prefs.cpp: tool item k (0-based)
    void onAbout();      // mainform.cpp
    void onItemClick(int pos);        // list row made current (click or keyboard), 0-based
    void onItemDoubleClick(int pos);
    void onColumnClick(int column);

public:
    // Loaded-window lifetimes, one per subsystem file.
    void unloadSearch();          // mainform_entry.cpp
    void loadDeletedWindow();     // mainform_viewing.cpp: builds frmDELETED hidden
    void unloadDeletedWindow();   // mainform_viewing.cpp
    void unloadExportDialog();    // mainform_export.cpp
    void loadPresetsAtStartUp();  // mainform_export.cpp: LoadPresets

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void disableAfterFailedStartUp();
    DbResult initializeAndOpenStore();
    bool confirmClose();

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
    std::unique_ptr<HTMLColorPresets> m_presets;
    SingleInstance *m_guard = nullptr;
    bool m_startUpFailed = false;
};
