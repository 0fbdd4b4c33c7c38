// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainwindow.h"

#include "backup/cataloguebackup.h"
#include "catalogue/listrows.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/searchengine.h"
#include "export/htmlstylepresets.h"
#include "files/filelayer.h"
#include "files/safefile.h"
#include "layout/folderprompter.h"
#include "layout/layoutstore.h"
#include "layout/windowkeeper.h"
#include "pictures/picturestore.h"
#include "platform/settings.h"
#include "platformwidgets/prompter.h"
#include "shell/aboutbox.h"
#include "shell/collectioncommands.h"
#include "shell/deletedtapeswindow.h"
#include "shell/helpcommands.h"
#include "shell/labelcommands.h"
#include "shell/purge.h"
#include "shell/quickfiltercontroller.h"
#include "shell/singleinstance.h"
#include "shell/statuspanels.h"
#include "shell/storedamage.h"
#include "shell/tapecommands.h"
#include "shell/toolcommands.h"
#include "shell/workspace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const QString MainListName = QStringLiteral("mainList");

// Keeps the hint over the whole list area.
class HintPlacer : public QObject {
public:
    HintPlacer(QLabel *hint, QObject *parent) : QObject(parent), m_hint(hint) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_hint->setGeometry(static_cast<QWidget *>(watched)->rect());
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_hint;
};
} // namespace

// Passes every prompt on, and while watching remembers whether a database
// error box was given up (any answer but Retry).
class StoreFailureWatch : public Prompter {
public:
    explicit StoreFailureWatch(Prompter &inner) : m_inner(inner) { }

    void begin()
    {
        m_watching = true;
        m_gaveUp = false;
    }
    // Stops watching; true when a store failure was given up meanwhile.
    bool end()
    {
        m_watching = false;
        return m_gaveUp;
    }

    PromptAnswer message(QWidget *parent, const QString &title, const QString &text, PromptIcon icon,
                         PromptButtons buttons) override
    {
        const PromptAnswer a = m_inner.message(parent, title, text, icon, buttons);
        if (m_watching && title == QCoreApplication::translate("DbErrorBox", "Database Error")
            && a != PromptAnswer::Retry)
            m_gaveUp = true;
        return a;
    }
    bool input(QWidget *parent, const QString &title, const QString &prompt, const QString &initial,
               QString &answer) override
    {
        return m_inner.input(parent, title, prompt, initial, answer);
    }
    void beep() override { m_inner.beep(); }
    QString saveFileName(QWidget *parent, const SaveFileRequest &request) override
    {
        return m_inner.saveFileName(parent, request);
    }
    QString openFileName(QWidget *parent, const OpenFileRequest &request) override
    {
        return m_inner.openFileName(parent, request);
    }
    bool chooseColor(QWidget *parent, uint32_t &color) override { return m_inner.chooseColor(parent, color); }
    bool chooseFixedFont(QWidget *parent, QFont &font) override { return m_inner.chooseFixedFont(parent, font); }

private:
    Prompter &m_inner;
    bool m_watching = false;
    bool m_gaveUp = false;
};

MainWindow::MainWindow(Prompter &prompter, Settings &settings, const AppFolder &folder, const QStringList &arguments,
                       QWidget *parent)
    : QMainWindow(parent),
      m_folders(std::make_unique<FolderPrompter>(prompter)),
      m_watch(std::make_unique<StoreFailureWatch>(*m_folders)),
      m_prompter(*m_watch),
      m_settings(settings),
      m_folder(folder),
      m_arguments(arguments),
      m_context{m_store, m_options, m_prompter, m_settings, m_folder},
      m_presets(std::make_unique<HtmlStylePresets>(folder.presetsPath()))
{
    setObjectName(QStringLiteral("mainWindow"));
    m_pictures = std::make_unique<PictureStore>(m_folder.picturesDir());
    m_context.pictures = m_pictures.get();
    buildWindow();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWindow()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    QMenu *tapesMenu = menuBar()->addMenu(tr("&Tapes"));
    tapesMenu->setObjectName(QStringLiteral("tapesMenu"));
    QMenu *toolsMenu = menuBar()->addMenu(tr("T&ools"));
    toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    // The list keeps its left offset on the right and below it as well.
    const int gap = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Two lines under the menu bar, the pair drawing one etched rule.
    auto line = [central](const char *name, QPalette::ColorRole role) {
        auto *f = new QFrame(central);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Plain);
        f->setForegroundRole(role);
        f->setLineWidth(1);
        f->setFixedHeight(1);
        return f;
    };
    layout->addWidget(line("upperRule", QPalette::Dark));
    layout->addWidget(line("lowerRule", QPalette::Light));

    m_list = new TapeList(mainListHeaders(), central);
    m_list->setObjectName(QStringLiteral("tapeList"));
    m_list->setAccessibleName(tr("Tapes"));
    // The first start says what to do.
    auto *emptyHint
        = new QLabel(tr("No tapes yet. Press Add (Ctrl+A) to catalogue the first one."), m_list->viewport());
    emptyHint->setObjectName(QStringLiteral("emptyHint"));
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setWordWrap(true);
    emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    emptyHint->setForegroundRole(QPalette::PlaceholderText);
    emptyHint->hide();
    m_list->viewport()->installEventFilter(new HintPlacer(emptyHint, emptyHint));

    statusBar()->setObjectName(QStringLiteral("statusLine"));
    statusBar()->setSizeGripEnabled(true);
    m_panels = std::make_unique<StatusPanels>(statusBar());
    m_space = new Workspace(m_context, *m_presets, this, m_list, *m_panels, emptyHint);

    // The menus in their order: each command adds its own items.
    m_tools = new ToolCommands(*m_space, fileMenu, toolsMenu);
    fileMenu->addSeparator();
    auto *buttons = new QHBoxLayout;
    m_tapes = new TapeCommands(*m_space, tapesMenu, central, buttons);
    m_collection = new CollectionCommands(*m_space, *m_tapes, fileMenu, tapesMenu);
    m_labels = new LabelCommands(*m_space, tapesMenu);
    fileMenu->addSeparator();
    QAction *exitAction = fileMenu->addAction(tr("E&xit"));
    exitAction->setObjectName(QStringLiteral("exitAction"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    m_help = new HelpCommands(m_prompter, this, helpMenu);
    m_filter = new QuickFilterController(*m_space, central);

    m_collection->settingsReloaded = [this] { m_tools->rebuildToolsMenu(); };
    m_collection->catalogueClosed = [this] { disableAfterFailedStartUp(); };
    m_collection->catalogueReopened = [this] {
        if (!m_startUpFailed)
            return;
        m_startUpFailed = false;
        m_tapes->setCatalogueUsable(true);
        m_collection->setCatalogueUsable(true);
        m_labels->setCatalogueUsable(true);
        m_tools->setSettingsUsable(true);
    };

    auto *body = new QVBoxLayout;
    body->setContentsMargins(gap, gap, gap, gap);
    body->setSpacing(gap);
    body->addLayout(buttons);
    body->addLayout(m_filter->row());
    body->addWidget(m_list, 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);
    setTabOrder(m_filter->edit(), m_list);

    const QFontMetrics fm = fontMetrics();
    resize(fm.averageCharWidth() * 125, fm.height() * 34);
}

void MainWindow::setLayoutStore(LayoutStore *store)
{
    m_layout = store;
    m_folders->setStore(store);
    if (store) {
        m_keeper = std::make_unique<WindowKeeper>(
            *store,
            QStringList{objectName(), QStringLiteral("tapeEditor"), QStringLiteral("searchDialog"),
                        QStringLiteral("tapeViewer"), QStringLiteral("printPreviewWindow")});
        QCoreApplication::instance()->installEventFilter(m_keeper.get());
    } else {
        m_keeper.reset();
    }
}

DbResult MainWindow::initializeAndOpenStore()
{
    const QString data = m_folder.dataDir();
    DbResult r = dbRetry(m_prompter, this, [this, &data] {
        return m_store.initialize(TapeRecordLength, data, QStringLiteral("ReelData"));
    });
    if (r.ok())
        r = dbRetry(m_prompter, this, [this] { return openStoreAfterDamageCheck(m_store, m_prompter, this); });
    return r;
}

bool MainWindow::claimInstance()
{
    if (!m_guard)
        return true;
    m_guard->setWindow(this);
    switch (m_guard->claim()) {
    case SingleInstance::Claim::Ours: return true;
    case SingleInstance::Claim::Elsewhere:
        // A plain second start just brings the first forward; a purge asked for
        // here would not happen, and that must not pass for done.
        if (!isPurgeSwitch(m_arguments))
            return false;
        m_refusal = tr("The catalogue is open in a window of Vondle, so it was not purged.\r\n"
                       "Close that window, then purge again.");
        break;
    case SingleInstance::Claim::Unsafe:
        m_refusal = tr("Vondle cannot make sure that it runs only once: %1").arg(m_guard->problem())
            + QStringLiteral("\r\n\r\n") + tr("It ends, so that two copies never change the catalogue at once.");
        break;
    }
    m_exitStatus = 1;
    m_prompter.message(nullptr, tr("Vondle"), m_refusal, PromptIcon::Critical, PromptButtons::Ok);
    return false;
}

bool MainWindow::startUp()
{
    if (!claimInstance())
        return false;
    setWindowTitle(tr("Vondle - ") + VersionInfo::productName);

    // A folder that cannot be made is reported by the open that follows.
    const QString data = m_folder.dataDir();
    if (!QFileInfo::exists(data))
        QDir().mkpath(data);

    m_tapes->setTapeCommandsEnabled(false);
    m_collection->setExportEnabled(false);

    // A restore that stopped half way is finished or undone before the store
    // is opened: its files may be set aside, and an open would start afresh.
    FileLayer files;
    QString recoveryError;
    switch (recoverRestore(files, data, recoveryError)) {
    case RestoreRecovery::None: break;
    case RestoreRecovery::Finished:
        // The settings file was read before the restore was finished (or undone).
        m_settings.reload();
        m_prompter.message(this, QString(), tr("A restore of the catalogue was interrupted; it has now been finished."),
                           PromptIcon::Information, PromptButtons::Ok);
        break;
    case RestoreRecovery::Undone:
        m_settings.reload();
        m_prompter.message(this, QString(),
                           tr("A restore of the catalogue was interrupted; the catalogue is as it was before it."),
                           PromptIcon::Information, PromptButtons::Ok);
        break;
    case RestoreRecovery::Failed:
        m_prompter.message(
            this, QString(),
            tr("A restore of the catalogue was interrupted and cannot be finished: %1").arg(recoveryError)
                + QStringLiteral("\r\n\r\n") + tr("The catalogue is not opened, so that none of its files is lost."),
            PromptIcon::Critical, PromptButtons::Ok);
        disableAfterFailedStartUp();
        return true;
    }

    if (!initializeAndOpenStore().ok()) {
        disableAfterFailedStartUp();
        return true;
    }

    // The guard is ours and a restore or a purge cut short is settled: no
    // save is under way in the program's folders, and what killed saves left
    // there is removed.
    for (const QString &folder : {m_folder.dir(), m_folder.dataDir(), backupsFolder(m_folder)})
        removeStaleScratch(folder, fileio::tempFilePattern());
    m_settings.removeStaleScratch();
    if (m_layout)
        m_layout->removeStaleScratch();

    // The pictures' list settles a purge the program stopped in before it is used.
    QString picturesProblem;
    if (!m_pictures->load(m_store.recordCount(Total), picturesProblem))
        m_prompter.message(this, QString(), picturesProblem, PromptIcon::Warning, PromptButtons::Ok);

    if (isPurgeSwitch(m_arguments)) {
        runPurgeMode(
            m_store, m_prompter, nullptr,
            [this](QString &pathOrError) {
                return m_collection->automaticBackup(QStringLiteral("before-purge"), pathOrError);
            },
            m_pictures.get());
        return false;
    }

    m_watch->begin();
    // Filled below: by the start-up Load All's own pass when there is one.
    m_tapes->loadDeletedWindow(false);
    m_space->updateStatusCounts();
    m_panels->item->setText(itemPanelText(false, 0, 0));

    loadTools(m_options, m_settings);
    m_tools->rebuildToolsMenu();
    loadReportViewSettings(m_options, m_settings);
    loadGeneralSettings(m_options, m_settings, m_folder);
    presets().loadPresets();
    reportUnreadFiles();

    DeletedTapesWindow *deleted = m_tapes->deletedWindow();
    if (m_options.loadAllRecordsOnStartup) {
        DeletedRowsSink deletedRows{deleted->tapeList};
        m_tapes->loadAll(&deletedRows);
        if (!deletedRows.complete) {
            deleted->tapeList->tapeModel()->clear();
            deleted->load();
        }
    } else {
        deleted->load();
    }
    restoreListLayout();
    if (m_watch->end())
        disableAfterFailedStartUp();
    return true;
}

void MainWindow::disableAfterFailedStartUp()
{
    m_startUpFailed = true;
    m_tapes->setCatalogueUsable(false);
    m_collection->setCatalogueUsable(false);
    m_labels->setCatalogueUsable(false);
    m_tools->setSettingsUsable(false);
}

void MainWindow::reportUnreadFiles()
{
    QStringList problems;
    for (const QString &p : {m_settings.readProblem(), m_layout ? m_layout->readProblem() : QString(),
                             presets().readProblem(), m_options.autoFillReadProblem})
        if (!p.isEmpty())
            problems << p;
    if (problems.isEmpty())
        return;
    m_prompter.message(this, QString(),
                       tr("These files could not be read:\r\n%1\r\n\r\nThe defaults are used in their place, and "
                          "the files are left as they are.")
                           .arg(problems.join(QStringLiteral("\r\n"))),
                       PromptIcon::Warning, PromptButtons::Ok);
}

void MainWindow::restoreListLayout()
{
    m_listLayoutRestored = true;
    TapeListModel *model = m_list->tapeModel();
    QHeaderView *header = m_list->header();
    const QList<int> widths = m_layout ? m_layout->columnWidths(MainListName, model->columnCount()) : QList<int>();
    if (!widths.isEmpty()) {
        for (int c = 0; c < widths.size(); ++c)
            m_list->setColumnWidth(c, widths[c]);
    } else {
        // Wide enough for the widest text each column can show, and for its
        // header with the sort arrow beside it.
        const QFontMetrics fm = m_list->fontMetrics();
        const QFontMetrics hm = header->fontMetrics();
        const int pad = 2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 12;
        const int arrow = m_list->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 16;
        const QStringList widest{QStringLiteral("WW00000000"), QStringLiteral("10\""), QStringLiteral("00000000"),
                                 QStringLiteral("15/16 ips"), QStringLiteral("0000 min")};
        for (int c = 0; c < widest.size(); ++c) {
            const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            m_list->setColumnWidth(c, qMax(fm.horizontalAdvance(widest[c]) + pad, hm.horizontalAdvance(title) + arrow));
        }
    }
    // The list the start-up filled is shown as it was last sorted.
    if (m_layout) {
        if (const auto sort = m_layout->listSort(MainListName); sort && sort->column < model->columnCount())
            model->setSorting(sort->column, sort->order, sort->on);
    }
    m_space->updateEmptyHint();
}

void MainWindow::saveLayout()
{
    if (!m_layout)
        return;
    // After a failed start-up the list never had its kept layout: keep it as it is.
    if (m_listLayoutRestored) {
        QList<int> widths;
        for (int c = 0; c < m_list->tapeModel()->columnCount(); ++c)
            widths << m_list->columnWidth(c);
        m_layout->setColumnWidths(MainListName, widths);
        const TapeListModel *model = m_list->tapeModel();
        m_layout->setListSort(MainListName, ListSort{model->sortColumn(), model->sortOrder(), model->sorted()});
    }
    if (m_keeper)
        m_keeper->save(this);
    // Only the layout is lost, and the next start uses the one before: no box for that.
    if (!m_layout->sync())
        qWarning("Vondle: the window layout could not be saved to %s", qPrintable(m_layout->fileName()));
}

bool MainWindow::confirmClose()
{
    for (;;) {
        const DbResult r = m_store.close();
        if (r.ok())
            return true;
        switch (showDbError(m_prompter, this, r, PromptButtons::AbortRetryIgnore)) {
        case PromptAnswer::Retry: continue;
        case PromptAnswer::Ignore: return true;
        default: return false;
        }
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While the store is still open: its lock keeps the copy whole.
    if (!m_startUpFailed)
        m_collection->backUpOnClose();
    const bool closing = confirmClose();
    if (closing)
        saveLayout();
    // The kept windows go even when the close is called off; they load afresh.
    m_tapes->unloadDeletedWindow();
    m_tapes->unloadSearch();
    m_collection->unloadExportDialog();
    if (closing)
        event->accept();
    else
        event->ignore();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // View is the default command: Enter that no control took runs it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_tapes->runDefault();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
