// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainwindow.h"

#include "catalogue/listrows.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/searchengine.h"
#include "export/htmlstylepresets.h"
#include "files/filelayer.h"
#include "layout/folderprompter.h"
#include "platform/settings.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"
#include "shell/aboutbox.h"
#include "shell/dailyuse.h"
#include "shell/deletedtapeswindow.h"
#include "shell/purge.h"
#include "shell/singleinstance.h"
#include "shell/storedamage.h"
#include "stats/statisticswindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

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

QString countPanelText(int32_t live, int32_t total)
{
    return QString::number(live) + QLatin1Char('/') + QString::number(total);
}

QString fragPanelText(int32_t live, int32_t total)
{
    if (total <= 0)
        return QCoreApplication::translate("MainWindow", "0% Fragmented");
    // In double the quotient of these integers is exact at every half, so a
    // half really rounds up instead of falling either side by float error.
    const double percent = 100.0 * (double(total) - double(live)) / double(total);
    return QString::number(std::llround(percent)) + QCoreApplication::translate("MainWindow", "% Fragmented");
}

QString sizePanelText(qint64 bytes, const QLocale &locale)
{
    // Tenths of a thousand bytes, worked in integers so large stores keep their
    // last digit; halves round up. A size that could not be read shows as 0.
    const qint64 tenths = bytes > 0 ? (bytes + 50) / 100 : 0;
    const QString digits = QString::number(tenths / 10);
    const QString group = locale.groupSeparator();
    QString whole;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            whole += group;
        whole += digits.at(i);
    }
    whole += locale.decimalPoint();
    if (tenths % 10 != 0)
        whole += QString::number(tenths % 10);
    return QCoreApplication::translate("MainWindow", "%1K").arg(whole);
}

QString searchPanelText(int found)
{
    return QString::number(found)
        + (found == 1 ? QCoreApplication::translate("MainWindow", " tape ")
                      : QCoreApplication::translate("MainWindow", " tapes "))
        + QCoreApplication::translate("MainWindow", "found");
}

QString itemPanelText(bool modified, int index, int32_t key)
{
    return (modified ? QStringLiteral("*  ") : QStringLiteral("   "))
        + QCoreApplication::translate("MainWindow", "Item ") + QString::number(index)
        + QCoreApplication::translate("MainWindow", ", Key ") + QString::number(key);
}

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
    buildUi();
    buildDailyUse();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildUi()
{
    auto action = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    preferencesAction = action(fileMenu, "preferencesAction", tr("&Options..."));
    fileMenu->addSeparator();
    exportAction = action(fileMenu, "exportAction", tr("Export &Report..."));
    printAction = action(fileMenu, "printAction", tr("&Print Report..."));
    printAction->setVisible(false);
    printAction->setEnabled(false);
    fileMenu->addSeparator();
    exitAction = action(fileMenu, "exitAction", tr("E&xit"));

    tapesMenu = menuBar()->addMenu(tr("&Tapes"));
    tapesMenu->setObjectName(QStringLiteral("tapesMenu"));
    addAction = action(tapesMenu, "addAction", tr("&Add..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    viewAction = action(tapesMenu, "viewAction", tr("&View..."), QKeySequence(Qt::CTRL | Qt::Key_V));
    editAction = action(tapesMenu, "editAction", tr("&Edit..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    tapesMenu->addSeparator();
    deleteAction = action(tapesMenu, "deleteAction", tr("&Delete"));
    undeleteAction = action(tapesMenu, "undeleteAction", tr("&Undelete..."));
    tapesSeparator = tapesMenu->addSeparator();
    tapesSeparator->setObjectName(QStringLiteral("tapesSeparator"));
    searchAction = action(tapesMenu, "searchAction", tr("&Search..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    loadAllAction = action(tapesMenu, "loadAllAction", tr("&Load All Records"), QKeySequence(Qt::CTRL | Qt::Key_L));

    toolsMenu = menuBar()->addMenu(tr("T&ools"));
    toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    QAction *tool0 = action(toolsMenu, "toolActions_0", QStringLiteral("0"));
    tool0->setVisible(false);
    toolActions.append(tool0);
    connect(tool0, &QAction::triggered, this, [this] { onTool(0); });
    toolsSeparator = toolsMenu->addSeparator();
    toolsSeparator->setObjectName(QStringLiteral("toolsSeparator"));
    toolOptionsAction = action(toolsMenu, "toolOptionsAction", tr("Tool &Options..."));

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpAction = action(helpMenu, "helpAction", tr("Help on Vondle..."), QKeySequence(Qt::Key_F1));
    helpAction->setEnabled(false);
    helpMenu->addSeparator();
    aboutAction = action(helpMenu, "aboutAction", tr("&About Vondle..."));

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
    upperRule = line("upperRule", QPalette::Dark);
    lowerRule = line("lowerRule", QPalette::Light);
    layout->addWidget(upperRule);
    layout->addWidget(lowerRule);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(gap, gap, gap, gap);
    body->setSpacing(gap);
    auto *buttons = new QHBoxLayout;
    auto button = [central, buttons](const char *name, const QString &caption) {
        // Enter on a focused button presses that button; elsewhere it runs View.
        return namedButton(central, QString::fromLatin1(name), caption, buttons, true);
    };
    addButton = button("addButton", tr("&Add"));
    viewButton = button("viewButton", tr("&View"));
    editButton = button("editButton", tr("&Edit"));
    searchButton = button("searchButton", tr("&Search"));
    loadAllButton = button("loadAllButton", tr("&Load All"));
    viewButton->setDefault(true);
    int width = 0;
    for (QPushButton *b : {addButton, viewButton, editButton, searchButton, loadAllButton})
        width = qMax(width, b->sizeHint().width());
    for (QPushButton *b : {addButton, viewButton, editButton, searchButton, loadAllButton})
        b->setMinimumWidth(width);
    buttons->addStretch(1);
    body->addLayout(buttons);
    tapeList = new TapeList(mainListHeaders(), central);
    tapeList->setObjectName(QStringLiteral("tapeList"));
    tapeList->setAccessibleName(tr("Tapes"));
    body->addWidget(tapeList, 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);

    auto panel = [this](const char *key, const QString &tip, int stretch) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("panel_") + QString::fromLatin1(key));
        l->setToolTip(tip);
        l->setTextFormat(Qt::PlainText);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMargin(1);
        statusBar()->addPermanentWidget(l, stretch);
        return l;
    };
    statusBar()->setObjectName(QStringLiteral("statusLine"));
    statusBar()->setSizeGripEnabled(true);
    panelItem = panel("item", tr("Item Info ( * = modified since last purge)"), 3);
    panelCount = panel("count", tr("Record Count (Non Deleted / Total)"), 2);
    panelSize = panel("size", tr("Database Size in KBytes"), 2);
    panelFrag = panel("frag", tr("Database Fragmentation"), 2);
    panelSearch = panel("search", tr("Search Status"), 3);

    connect(addAction, &QAction::triggered, this, &MainWindow::onAdd);
    connect(addButton, &QPushButton::clicked, this, &MainWindow::onAdd);
    connect(viewAction, &QAction::triggered, this, &MainWindow::onView);
    connect(viewButton, &QPushButton::clicked, this, &MainWindow::onView);
    connect(editAction, &QAction::triggered, this, &MainWindow::onEdit);
    connect(editButton, &QPushButton::clicked, this, &MainWindow::onEdit);
    connect(searchAction, &QAction::triggered, this, &MainWindow::onSearch);
    connect(searchButton, &QPushButton::clicked, this, &MainWindow::onSearch);
    connect(loadAllAction, &QAction::triggered, this, &MainWindow::onLoadAll);
    connect(loadAllButton, &QPushButton::clicked, this, &MainWindow::onLoadAll);
    connect(deleteAction, &QAction::triggered, this, &MainWindow::onDelete);
    connect(undeleteAction, &QAction::triggered, this, &MainWindow::onUndelete);
    connect(exportAction, &QAction::triggered, this, &MainWindow::onExport);
    connect(preferencesAction, &QAction::triggered, this, &MainWindow::onOptions);
    connect(toolOptionsAction, &QAction::triggered, this, &MainWindow::onToolOptions);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::onAbout);

    connect(tapeList, &TapeList::highlightChanged, this, &MainWindow::onHighlightChanged);
    connect(tapeList, &TapeList::itemClicked, this, &MainWindow::onItemClick);
    connect(tapeList, &TapeList::itemDoubleClicked, this, &MainWindow::onItemDoubleClick);
    connect(tapeList, &TapeList::columnClicked, this, &MainWindow::onColumnClick);
    connect(tapeList, &TapeList::rightReleased, this, &MainWindow::showListPopup);

    buildCollectionMenus();

    const QFontMetrics fm = fontMetrics();
    resize(fm.averageCharWidth() * 125, fm.height() * 34);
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

bool MainWindow::startUp()
{
    if (m_guard) {
        m_guard->setWindow(this);
        if (m_guard->preventNewInstance())
            return false;
    }
    setWindowTitle(tr("Vondle - ") + VersionInfo::productName);

    // A folder that cannot be made is reported by the open that follows.
    const QString data = m_folder.dataDir();
    if (!QFileInfo::exists(data))
        QDir().mkpath(data);

    setTapeCommandsEnabled(false);
    setExportEnabled(false);

    if (!initializeAndOpenStore().ok()) {
        disableAfterFailedStartUp();
        return true;
    }

    if (isPurgeSwitch(m_arguments)) {
        runPurgeMode(m_store, m_prompter, nullptr, [this](QString &pathOrError) {
            return automaticBackup(QStringLiteral("before-purge"), pathOrError);
        });
        return false;
    }

    m_watch->begin();
    // Filled below: by the start-up Load All's own pass when there is one.
    loadDeletedWindow(false);
    updateStatusCounts();
    panelItem->setText(itemPanelText(false, 0, 0));

    loadTools(m_options, m_settings);
    buildToolsMenu();
    loadReportViewSettings(m_options, m_settings);
    loadGeneralSettings(m_options, m_settings, m_folder);
    loadPresetsAtStartUp();

    if (m_options.loadAllRecordsOnStartup) {
        DeletedRowsSink deletedRows{m_deleted->tapeList};
        loadAll(&deletedRows);
        if (!deletedRows.complete) {
            m_deleted->tapeList->tapeModel()->clear();
            m_deleted->load();
        }
    } else {
        m_deleted->load();
    }
    startDailyUse();
    if (m_watch->end())
        disableAfterFailedStartUp();
    return true;
}

void MainWindow::disableAfterFailedStartUp()
{
    m_startUpFailed = true;
    for (QAction *a : {addAction, exportAction, searchAction, undeleteAction, viewAction, importAction, backUpAction})
        a->setEnabled(false);
    for (QPushButton *b : {addButton, searchButton, viewButton})
        b->setEnabled(false);
}

void MainWindow::updateStatusCounts()
{
    const int32_t live = m_store.recordCount(NonDeleted);
    const int32_t total = m_store.recordCount(Total);
    panelCount->setText(countPanelText(live, total));
    panelFrag->setText(fragPanelText(live, total));
    // The store's own 32-bit figure stops at 2 GiB; the panel adds up the files itself.
    qint64 bytes = 0;
    for (const QString &path : {m_store.infoPath(), m_store.indexPath(), m_store.dataPath()})
        bytes += QFileInfo(path).size();
    panelSize->setText(sizePanelText(bytes, QLocale()));
    updateEmptyHint();
}

void MainWindow::showSearchResult()
{
    const int n = tapeList->count();
    panelSearch->setText(searchPanelText(n));
    // A refill leaves no current tape, so no row stays highlighted either.
    tapeList->selectRow(-1);
    // ...and the new list is shown from its first row, not where the fill ended.
    tapeList->scrollToTop();
    onHighlightChanged();
    setExportEnabled(n > 0);
}

void MainWindow::sortAfterSearch()
{
    TapeListModel *m = tapeList->tapeModel();
    if (m_options.autoSortOnIndexAfterSearchOperation)
        m->setSorting(0, Qt::AscendingOrder, true);
    else
        m->setSorting(0, Qt::DescendingOrder, m->sorted());
}

void MainWindow::sortAfterLoadAll()
{
    if (m_options.autoSortOnIndexAfterSearchOperation)
        tapeList->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
}

void MainWindow::buildToolsMenu()
{
    const int n = qBound(0, m_options.toolCount, int(m_options.tools.size()));
    while (toolActions.size() > qMax(n, 1))
        delete toolActions.takeLast();
    if (n == 0) {
        toolActions[0]->setVisible(false);
        return;
    }
    while (toolActions.size() < n) {
        const int k = int(toolActions.size());
        auto *a = new QAction(toolsMenu);
        a->setObjectName(QStringLiteral("toolActions_") + QString::number(k));
        toolsMenu->insertAction(toolsSeparator, a);
        connect(a, &QAction::triggered, this, [this, k] { onTool(k); });
        toolActions.append(a);
    }
    for (int i = 1; i <= n; ++i) {
        toolActions[i - 1]->setText(toolMenuCaption(i, m_options.tools[i - 1].name));
        toolActions[i - 1]->setVisible(true);
    }
}

void MainWindow::setTapeCommandsEnabled(bool on)
{
    viewAction->setEnabled(on);
    viewButton->setEnabled(on);
    editAction->setEnabled(on);
    editButton->setEnabled(on);
    deleteAction->setEnabled(on);
}

void MainWindow::setExportEnabled(bool on)
{
    exportAction->setEnabled(on);
}

void MainWindow::onItemClick(int pos)
{
    if (pos < 0 || pos >= tapeList->count())
        return;
    if (tapeList->selectedRow() != pos)
        tapeList->selectRow(pos);
    // A click on the row already current reads its status afresh.
    onHighlightChanged();
}

void MainWindow::onHighlightChanged()
{
    const int pos = tapeList->selectedRow();
    if (pos < 0) {
        selectedKey = 0;
        selectedIndex = 0;
        setTapeCommandsEnabled(false);
        panelItem->setText(itemPanelText(false, 0, 0));
        return;
    }
    selectedKey = tapeList->recordAt(pos);
    selectedIndex = pos + 1;
    setTapeCommandsEnabled(true);
    int16_t deleted = 0, modified = 0;
    if (!m_store.retrieveStatus(deleted, modified, selectedKey).ok())
        modified = 0;
    panelItem->setText(itemPanelText(modified == -1, selectedIndex, selectedKey));
}

void MainWindow::onItemDoubleClick(int)
{
    QCoreApplication::processEvents();
    onView();
}

void MainWindow::onColumnClick(int column)
{
    TapeListModel *m = tapeList->tapeModel();
    if (column == m->sortColumn())
        m->setSorting(column, m->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder, true);
    else
        m->setSorting(column, Qt::AscendingOrder, true);
}

void MainWindow::showListPopup(const QPoint &globalPos)
{
    const QList<QAction *> hidden{addAction, tapesSeparator, searchAction, undeleteAction};
    for (QAction *a : hidden)
        a->setVisible(false);
    tapesMenu->exec(globalPos);
    for (QAction *a : hidden)
        a->setVisible(true);
}

void MainWindow::onAbout()
{
    AboutBox about(versionMod(), appDate(), this);
    about.exec();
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
    const bool closing = confirmClose();
    if (closing)
        saveDailyUse();
    // The kept windows go even when the close is called off; they load afresh.
    unloadDeletedWindow();
    unloadSearch();
    unloadExportDialog();
    if (closing)
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The layout keeps the list at its offsets; nothing to place by hand.
    QMainWindow::resizeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // View is the default command: Enter that no control took runs it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (viewButton->isEnabled())
            viewButton->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
