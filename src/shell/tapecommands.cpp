// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tapecommands.h"

#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/printjob.h"
#include "entry/searchdialog.h"
#include "entry/searchengine.h"
#include "entry/tapeeditor.h"
#include "platformwidgets/controls.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "shell/deletedtapeswindow.h"
#include "shell/workspace.h"
#include "viewing/tapeviewer.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace {
constexpr size_t UndoDepth = 100;
}

TapeCommands::TapeCommands(Workspace &space, QMenu *tapesMenu, QWidget *buttonsParent, QHBoxLayout *buttonsRow)
    : QObject(space.window),
      m_space(space),
      m_tapesMenu(tapesMenu)
{
    auto action = [tapesMenu](const char *name, const QString &caption, const QKeySequence &key = {}) {
        QAction *a = tapesMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    m_add = action("addAction", tr("&Add..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    m_view = action("viewAction", tr("&View..."), QKeySequence(Qt::CTRL | Qt::Key_V));
    m_edit = action("editAction", tr("&Edit..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    tapesMenu->addSeparator();
    m_delete = action("deleteAction", tr("&Delete"));
    m_undelete = action("undeleteAction", tr("&Undelete..."));
    m_rule = tapesMenu->addSeparator();
    m_rule->setObjectName(QStringLiteral("tapesSeparator"));
    m_search = action("searchAction", tr("&Search..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_loadAll = action("loadAllAction", tr("&Load All Records"), QKeySequence(Qt::CTRL | Qt::Key_L));

    auto button = [buttonsParent, buttonsRow](const char *name, const QString &caption) {
        // Enter on a focused button presses that button; elsewhere it runs View.
        return namedButton(buttonsParent, QString::fromLatin1(name), caption, buttonsRow, true);
    };
    m_addButton = button("addButton", tr("&Add"));
    m_viewButton = button("viewButton", tr("&View"));
    m_editButton = button("editButton", tr("&Edit"));
    m_searchButton = button("searchButton", tr("&Search"));
    m_loadAllButton = button("loadAllButton", tr("&Load All"));
    m_viewButton->setDefault(true);
    int width = 0;
    for (QPushButton *b : {m_addButton, m_viewButton, m_editButton, m_searchButton, m_loadAllButton})
        width = qMax(width, b->sizeHint().width());
    for (QPushButton *b : {m_addButton, m_viewButton, m_editButton, m_searchButton, m_loadAllButton})
        b->setMinimumWidth(width);
    buttonsRow->addStretch(1);

    connect(m_add, &QAction::triggered, this, &TapeCommands::add);
    connect(m_addButton, &QPushButton::clicked, this, &TapeCommands::add);
    connect(m_view, &QAction::triggered, this, &TapeCommands::view);
    connect(m_viewButton, &QPushButton::clicked, this, &TapeCommands::view);
    connect(m_edit, &QAction::triggered, this, &TapeCommands::edit);
    connect(m_editButton, &QPushButton::clicked, this, &TapeCommands::edit);
    connect(m_search, &QAction::triggered, this, &TapeCommands::search);
    connect(m_searchButton, &QPushButton::clicked, this, &TapeCommands::search);
    connect(m_loadAll, &QAction::triggered, this, [this] { loadAll(); });
    connect(m_loadAllButton, &QPushButton::clicked, this, [this] { loadAll(); });
    connect(m_delete, &QAction::triggered, this, &TapeCommands::deleteCurrent);
    connect(m_undelete, &QAction::triggered, this, &TapeCommands::undelete);
    connect(&space, &Workspace::hasCurrentTape, this, &TapeCommands::setTapeCommandsEnabled);

    TapeList *list = space.list;
    connect(list, &TapeList::itemClicked, &space, &Workspace::makeCurrent);
    connect(list, &TapeList::itemDoubleClicked, this, [this] {
        QCoreApplication::processEvents();
        view();
    });
    connect(list, &TapeList::columnClicked, this, [list](int column) {
        TapeListModel *m = list->tapeModel();
        if (column == m->sortColumn())
            m->setSorting(column, m->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder,
                          true);
        else
            m->setSorting(column, Qt::AscendingOrder, true);
    });
    connect(list, &TapeList::rightReleased, this, &TapeCommands::showListPopup);

    // Shown in the menu, but only the list takes the key: in the filter box it deletes a character.
    m_delete->setShortcut(QKeySequence(Qt::Key_Delete));
    m_delete->setShortcutContext(Qt::WidgetShortcut);
    auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), list, nullptr, nullptr, Qt::WidgetShortcut);
    deleteKey->setObjectName(QStringLiteral("deleteShortcut"));
    connect(deleteKey, &QShortcut::activated, this, [this] {
        // The highlighted row is the one meant; reading it again brings its status up to date.
        const int row = m_space.list->selectedRow();
        if (row < 0)
            return;
        m_space.makeCurrent(row);
        if (m_delete->isEnabled())
            m_delete->trigger();
    });
    m_undo = new QAction(tr("Undo Delete"), space.window);
    m_undo->setObjectName(QStringLiteral("undoAction"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_undo->setEnabled(false);
    space.window->addAction(m_undo);
    connect(m_undo, &QAction::triggered, this, &TapeCommands::undo);
    for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto *popup = new QShortcut(key, list, nullptr, nullptr, Qt::WidgetShortcut);
        connect(popup, &QShortcut::activated, this, [this, list] {
            const int row = list->selectedRow();
            QPoint at = list->viewport()->rect().topLeft();
            if (row >= 0)
                at = list->visualRect(list->tapeModel()->index(row, 0)).bottomLeft();
            showListPopup(list->viewport()->mapToGlobal(at));
        });
    }
}

TapeCommands::~TapeCommands() = default;

void TapeCommands::takeImportUndo(QAction *importAction, QAction *undoImportAction)
{
    m_undoImport = undoImportAction;
    // One Ctrl+Z for the window takes back whichever came last, an import or
    // a delete or undelete; the import's menu entry still shows the key.
    undoImportAction->setShortcutContext(Qt::WidgetShortcut);
    // Connected after the import's own handler, so it runs once the import is done.
    connect(importAction, &QAction::triggered, this, [this] {
        if (m_undoImport->isEnabled())
            noteChange(ChangeKind::Import, 0);
    });
    connect(undoImportAction, &QAction::enabledChanged, this, [this](bool on) {
        // Taken back from its menu entry, or given up by a restore.
        if (!on)
            forgetImportChanges();
    });
}

void TapeCommands::setTapeCommandsEnabled(bool on)
{
    m_view->setEnabled(on);
    m_viewButton->setEnabled(on);
    m_edit->setEnabled(on);
    m_editButton->setEnabled(on);
    m_delete->setEnabled(on);
}

void TapeCommands::setCatalogueUsable(bool on)
{
    for (QAction *a : {m_add, m_search, m_undelete})
        a->setEnabled(on);
    for (QPushButton *b : {m_addButton, m_searchButton})
        b->setEnabled(on);
    if (!on) {
        m_view->setEnabled(false);
        m_viewButton->setEnabled(false);
    }
}

void TapeCommands::runDefault()
{
    if (m_viewButton->isEnabled())
        m_viewButton->click();
}

void TapeCommands::showListPopup(const QPoint &globalPos)
{
    const QList<QAction *> hidden{m_add, m_rule, m_search, m_undelete};
    for (QAction *a : hidden)
        a->setVisible(false);
    m_tapesMenu->exec(globalPos);
    for (QAction *a : hidden)
        a->setVisible(true);
}

void TapeCommands::add()
{
    TapeEditor form(m_space.ctx, m_space.list, m_space.window);
    form.mode = TapeEditorMode::Add;
    form.exec();
    m_space.updateStatusCounts();
    m_space.updateExportable();
}

void TapeCommands::edit()
{
    const int32_t key = m_space.currentKey();
    if (key == 0)
        return;
    TapeEditor form(m_space.ctx, m_space.list, m_space.window);
    form.mode = TapeEditorMode::Edit;
    form.setRecordKey(key);
    form.exec();
}

void TapeCommands::view()
{
    const int32_t key = m_space.currentKey();
    if (key == 0)
        return;
    AppContext &ctx = m_space.ctx;
    TapeViewer viewer(ctx, m_space.list, m_space.window);
    viewer.editTape = [this, &viewer](int32_t tape) {
        TapeEditor editor(m_space.ctx, m_space.list, &viewer);
        editor.mode = TapeEditorMode::Edit;
        editor.setRecordKey(tape);
        editor.exec();
    };
    viewer.printDescription
        = [&ctx, &viewer](const ViewerPrintRequest &request) { printDescription(ctx.prompter, &viewer, request); };
    viewer.showTape(key, m_space.currentIndex(), ViewerSource::Catalogue);
}

void TapeCommands::deleteCurrent()
{
    const int32_t key = m_space.currentKey();
    if (key == 0)
        return;
    RecordStore &store = m_space.ctx.store;
    Prompter &prompter = m_space.ctx.prompter;
    TapeRecord record;
    DbResult r = dbRetry(prompter, m_space.window, [&] { return retrieveTape(store, record, key); });
    if (r.ok())
        r = dbRetry(prompter, m_space.window, [&] { return store.deleteRecord(key); });
    if (!r.ok()) {
        m_space.updateStatusCounts();
        return;
    }
    // A window loaded now reads the store, which already marks the tape deleted.
    if (m_deleted)
        addDeletedListRow(*m_deleted->tapeList, record, key);
    else
        loadDeletedWindow();

    // The row is found by its record: a sort since the click may have moved it.
    TapeListModel *model = m_space.list->tapeModel();
    model->removeAt(model->findRecord(key));
    // The row that takes its place is highlighted, and so current (or none is).
    m_space.currentTapeChanged();
    m_space.updateExportable();
    m_space.updateStatusCounts();
    noteChange(ChangeKind::Delete, key);
}

void TapeCommands::undelete()
{
    if (!m_deleted)
        loadDeletedWindow();
    m_deleted->exec();
    m_space.updateStatusCounts();
    m_space.updateExportable();
}

void TapeCommands::search()
{
    if (!m_searchDialog)
        m_searchDialog = new SearchDialog(m_space.ctx, m_space.list, m_space.window);
    m_searchDialog->exec();
    sortAfterSearch();
    m_space.showSearchResult();
}

void TapeCommands::loadAll(DeletedRowsSink *deletedRows)
{
    if (!m_searchDialog)
        m_searchDialog = new SearchDialog(m_space.ctx, m_space.list, m_space.window);
    m_searchDialog->resetForm();
    m_searchDialog->indexCriterion->setChecked(true);
    m_searchDialog->indexPatternEdit->setText(QStringLiteral("*"));
    m_searchDialog->customSearch(deletedRows);
    sortAfterLoadAll();
    m_space.showSearchResult();
}

void TapeCommands::sortAfterSearch()
{
    TapeListModel *m = m_space.list->tapeModel();
    if (m_space.ctx.options.autoSortOnIndexAfterSearchOperation)
        m->setSorting(0, Qt::AscendingOrder, true);
    else
        m->setSorting(0, Qt::DescendingOrder, m->sorted());
}

void TapeCommands::sortAfterLoadAll()
{
    if (m_space.ctx.options.autoSortOnIndexAfterSearchOperation)
        m_space.list->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
}

void TapeCommands::unloadSearch()
{
    if (!m_searchDialog)
        return;
    m_searchDialog->closeForUnload();
    delete m_searchDialog;
    m_searchDialog = nullptr;
}

void TapeCommands::loadDeletedWindow(bool fill)
{
    if (m_deleted)
        return;
    m_deleted = new DeletedTapesWindow(m_space.ctx, m_space.list, m_space.window);
    connect(m_deleted, &DeletedTapesWindow::tapeUndeleted, this,
            [this](int32_t key) { noteChange(ChangeKind::Undelete, key); });
    if (fill)
        m_deleted->load();
}

void TapeCommands::unloadDeletedWindow()
{
    if (!m_deleted)
        return;
    m_deleted->hide();
    delete m_deleted;
    m_deleted = nullptr;
}

void TapeCommands::forgetImportChanges()
{
    m_changes.erase(std::remove_if(m_changes.begin(), m_changes.end(),
                                   [](const Change &c) { return c.kind == ChangeKind::Import; }),
                    m_changes.end());
    m_undo->setEnabled(!m_changes.empty());
}

void TapeCommands::noteChange(ChangeKind kind, int32_t key)
{
    // The import's own undo takes back the last one only.
    if (kind == ChangeKind::Import)
        m_changes.erase(std::remove_if(m_changes.begin(), m_changes.end(),
                                       [](const Change &c) { return c.kind == ChangeKind::Import; }),
                        m_changes.end());
    m_changes.push_back({kind, key});
    if (m_changes.size() > UndoDepth)
        m_changes.erase(m_changes.begin());
    m_undo->setEnabled(true);
}

void TapeCommands::undo()
{
    if (m_changes.empty())
        return;
    const Change change = m_changes.back();
    if (change.kind == ChangeKind::Import) {
        m_changes.pop_back();
        m_undoImport->trigger();
        // Tapes it could not take away stay for another try.
        if (m_undoImport->isEnabled())
            noteChange(ChangeKind::Import, 0);
        m_undo->setEnabled(!m_changes.empty());
        return;
    }
    const bool wasDelete = change.kind == ChangeKind::Delete;
    const int32_t key = change.key;
    RecordStore &store = m_space.ctx.store;
    TapeRecord record;
    DbResult r = dbRetry(m_space.ctx.prompter, m_space.window, [&] { return retrieveTape(store, record, key); });
    if (r.ok())
        r = dbRetry(m_space.ctx.prompter, m_space.window,
                    [&] { return wasDelete ? store.undeleteRecord(key) : store.deleteRecord(key); });
    if (!r.ok()) {
        m_space.updateStatusCounts();
        return;
    }
    m_changes.pop_back();
    m_undo->setEnabled(!m_changes.empty());
    if (wasDelete) {
        // Back as an undelete brings it: the list's selected row.
        addMainListRow(*m_space.list, record, key);
        if (m_deleted) {
            TapeListModel *gone = m_deleted->tapeList->tapeModel();
            const int at = gone->findRecord(key);
            if (at >= 0)
                gone->removeAt(at);
        }
    } else {
        if (m_deleted)
            addDeletedListRow(*m_deleted->tapeList, record, key);
        else
            loadDeletedWindow();
        TapeListModel *model = m_space.list->tapeModel();
        const int at = model->findRecord(key);
        if (at >= 0)
            model->removeAt(at);
    }
    m_space.updateExportable();
    m_space.updateStatusCounts();
}
