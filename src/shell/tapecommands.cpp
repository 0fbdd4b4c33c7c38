// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tapecommands.h"

#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/bulkeditdialog.h"
#include "entry/printjob.h"
#include "entry/savedsearchesdialog.h"
#include "entry/searchdialog.h"
#include "entry/searchengine.h"
#include "entry/tapeeditor.h"
#include "platform/appfolder.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "searches/savedsearches.h"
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
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {
// Once the history holds more entries than this, the oldest are dropped and can no longer be
// undone.
constexpr int UndoDepth = 100;

// One change on the history, made before it is pushed: the push does not
// run it again. A step the store refuses leaves the history behind the
// catalogue, so the history is given up.
class TapeChange : public QUndoCommand {
public:
    TapeChange(const QString &text, std::function<bool()> undo, std::function<bool()> redo, QUndoStack *stack)
        : QUndoCommand(text),
          m_undo(std::move(undo)),
          m_redo(std::move(redo)),
          m_stack(stack)
    {
    }
    void undo() override { check(m_undo()); }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once. The change is already in the catalogue by then,
        // so this first call only clears the flag; later calls really redo.
        if (m_made) {
            m_made = false;
            return;
        }
        // Without a way back, the step is gone once taken back.
        check(m_redo && m_redo());
    }

private:
    // Runs after each real step. An entry without a redo function is marked obsolete, which makes
    // the stack delete it once it has been undone. For the others, a failed step empties the whole
    // history.
    void check(bool ok)
    {
        if (!m_redo)
            setObsolete(true);
        else if (!ok)
            QTimer::singleShot(0, m_stack, &QUndoStack::clear);
    }
    std::function<bool()> m_undo, m_redo;
    QUndoStack *m_stack;
    bool m_made = true;
};

// The singular text is used as it stands; only the plural one needs a %1 for the number. The same
// helper serves history entries and questions.
QString countedText(int n, const QString &one, const QString &many)
{
    return n == 1 ? one : many.arg(n);
}
// The sort by Index# that follows a search when the option is on, made known
// to the list before it fills: the rows then come sorted a chunk at a time.
class SortAfterSearch {
public:
    // The object must be made before the search starts to fill the list, and must live until the
    // sort that follows it. Its destructor withdraws the announcement on every way out of the
    // scope, so a later fill does not inherit it.
    SortAfterSearch(TapeListModel &model, bool on) : m_model(model)
    {
        if (on)
            model.expectSorting(0, Qt::AscendingOrder);
    }
    ~SortAfterSearch() { m_model.clearExpectedSorting(); }
    SortAfterSearch(const SortAfterSearch &) = delete;
    SortAfterSearch &operator=(const SortAfterSearch &) = delete;

private:
    TapeListModel &m_model;
};

} // namespace

TapeCommands::TapeCommands(Workspace &space, QMenu *tapesMenu, QWidget *buttonsParent, QHBoxLayout *buttonsRow)
    : QObject(space.window),
      m_space(space),
      m_tapesMenu(tapesMenu)
{
    // Entries are appended as they are made, so the order of the calls below is the order of the
    // menu. The object names let other code find an action without its translated caption.
    auto action = [tapesMenu](const char *name, const QString &caption, const QKeySequence &key = {}) {
        QAction *a = tapesMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    m_history = new QUndoStack(this);
    // Qt accepts an undo limit only while the stack is empty, so it is set before anything can be
    // pushed.
    m_history->setUndoLimit(UndoDepth);
    // The entries name the change they take back ("Undo Delete of 12 tapes").
    m_undo = m_history->createUndoAction(tapesMenu, tr("Undo"));
    m_undo->setObjectName(QStringLiteral("undoAction"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = m_history->createRedoAction(tapesMenu, tr("Redo"));
    m_redo->setObjectName(QStringLiteral("redoAction"));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    tapesMenu->addActions({m_undo, m_redo});
    m_historyRule = tapesMenu->addSeparator();
    m_add = action("addAction", tr("&Add..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    m_view = action("viewAction", tr("&View..."), QKeySequence(Qt::CTRL | Qt::Key_V));
    m_edit = action("editAction", tr("&Edit..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    tapesMenu->addSeparator();
    m_delete = action("deleteAction", tr("&Delete"));
    m_undelete = action("undeleteAction", tr("&Undelete..."));
    m_bulkEdit = action("bulkEditAction", tr("Bul&k Edit..."));
    m_rule = tapesMenu->addSeparator();
    m_rule->setObjectName(QStringLiteral("tapesSeparator"));
    m_search = action("searchAction", tr("&Search..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_loadAll = action("loadAllAction", tr("&Load All Records"), QKeySequence(Qt::CTRL | Qt::Key_L));
    m_savedSearches = std::make_unique<SavedSearchList>(space.ctx.folder.savedSearchesPath());
    m_savedMenu = tapesMenu->addMenu(tr("Saved Sea&rches"));
    m_savedMenu->setObjectName(QStringLiteral("savedSearchesMenu"));
    m_savedMenu->menuAction()->setObjectName(QStringLiteral("savedSearchesMenuAction"));
    // Filled as it opens, so the file is read only once the user asks for it.
    connect(m_savedMenu, &QMenu::aboutToShow, this, &TapeCommands::fillSavedSearchesMenu);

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
    // All five buttons get the width of the widest size hint, so the row stays even whatever the
    // length of the translated captions.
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
    // The lambda drops the checked flag that triggered() carries, and calls loadAll() with its
    // default argument; the same goes for the button below.
    connect(m_loadAll, &QAction::triggered, this, [this] { loadAll(); });
    connect(m_loadAllButton, &QPushButton::clicked, this, [this] { loadAll(); });
    connect(m_delete, &QAction::triggered, this, &TapeCommands::deleteCurrent);
    connect(m_undelete, &QAction::triggered, this, &TapeCommands::undelete);
    connect(m_bulkEdit, &QAction::triggered, this, &TapeCommands::bulkEdit);
    connect(&space, &Workspace::hasCurrentTape, this, &TapeCommands::setTapeCommandsEnabled);

    TapeList *list = space.list;
    list->allowManySelected();
    // Delete and Bulk Edit take the selected rows, with or without a current one.
    connect(list, &TapeList::selectedRowsChanged, this, [this] { setTapeCommandsEnabled(m_space.currentKey() != 0); });
    connect(list, &TapeList::itemClicked, &space, &Workspace::makeCurrent);
    connect(list, &TapeList::itemDoubleClicked, this, [this] {
        // Events already waiting are handled before the viewer opens, and view() reads the current
        // tape only afterwards.
        QCoreApplication::processEvents();
        view();
    });
    // A click on the column already sorted turns its order round; a click on another column starts
    // it in ascending order.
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
    // With the widget context the menu action does not react to the key from elsewhere in the
    // window. The separate shortcut on the list is what makes Delete work there.
    m_delete->setShortcutContext(Qt::WidgetShortcut);
    auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), list, nullptr, nullptr, Qt::WidgetShortcut);
    deleteKey->setObjectName(QStringLiteral("deleteShortcut"));
    connect(deleteKey, &QShortcut::activated, this, [this] {
        // The highlighted row is the one meant; reading it again brings its status up to date.
        const int row = m_space.list->selectedRow();
        // Selected rows are enough to go on, even when no single row is highlighted; with neither
        // there is nothing to delete.
        if (row < 0 && m_space.list->selectedCount() == 0)
            return;
        if (row >= 0)
            m_space.makeCurrent(row);
        if (m_delete->isEnabled())
            m_delete->trigger();
    });
    // The keyboard's way to the popup. It opens under the highlighted row, or at the top left
    // corner of the list when no row is highlighted. The position is turned into a global one, as
    // showListPopup() expects.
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

// Defined here and not in the header, because destroying the saved search list through its smart
// pointer needs the complete type.
TapeCommands::~TapeCommands() = default;

// The import must already have been made, as with every change passed to noteChange(). An empty
// redo is allowed: the entry then disappears once it has been undone.
void TapeCommands::noteImport(std::function<bool()> undo, std::function<bool()> redo)
{
    noteChange(tr("Import"), std::move(undo), std::move(redo));
}

void TapeCommands::setTapeCommandsEnabled(bool on)
{
    m_view->setEnabled(on);
    m_viewButton->setEnabled(on);
    m_edit->setEnabled(on);
    m_editButton->setEnabled(on);
    // Delete and Bulk Edit work on a selection too, so they stay enabled without a current tape as
    // long as at least one row is selected. View and Edit need the current tape.
    const bool some = on || m_space.list->selectedCount() > 0;
    m_delete->setEnabled(some);
    m_bulkEdit->setEnabled(some);
}

void TapeCommands::setCatalogueUsable(bool on)
{
    // Kept for later as well: a search dialog made after this call takes its saving permission
    // from it, and a saved search waiting to run checks it.
    m_usable = on;
    m_savedMenu->menuAction()->setEnabled(on);
    if (m_searchDialog)
        m_searchDialog->setSavingAllowed(on);
    for (QAction *a : {m_add, m_search, m_undelete})
        a->setEnabled(on);
    for (QPushButton *b : {m_addButton, m_searchButton})
        b->setEnabled(on);
    // View is only switched off here. Switching it on again is left to setTapeCommandsEnabled(),
    // because it also depends on there being a current tape.
    if (!on) {
        m_view->setEnabled(false);
        m_viewButton->setEnabled(false);
    }
}

// Goes through the button, so the default action does nothing while View is disabled.
void TapeCommands::runDefault()
{
    if (m_viewButton->isEnabled())
        m_viewButton->click();
}

// The list's popup is the Tapes menu itself, cut down for the moment: some entries are hidden, the
// extra actions are added at the end, and everything is put back afterwards. An entry added to the
// Tapes menu also shows up here unless it is put in the hidden list.
void TapeCommands::showListPopup(const QPoint &globalPos)
{
    const QList<QAction *> hidden{m_undo, m_redo,   m_historyRule, m_add,
                                  m_rule, m_search, m_undelete,    m_savedMenu->menuAction()};
    for (QAction *a : hidden)
        a->setVisible(false);
    QAction *rule = m_popupActions.isEmpty() ? nullptr : m_tapesMenu->addSeparator();
    m_tapesMenu->addActions(m_popupActions);
    // This call returns only when the popup has closed, so the clean-up below cannot take entries
    // away while the user is choosing.
    m_tapesMenu->exec(globalPos);
    // Removing an action from the menu does not delete it, so the extra actions can be added again
    // next time. The separator was made for this one popup and is deleted.
    for (QAction *a : std::as_const(m_popupActions))
        m_tapesMenu->removeAction(a);
    if (rule)
        m_tapesMenu->removeAction(rule);
    delete rule;
    for (QAction *a : hidden)
        a->setVisible(true);
}

// Gives the editor a callback that makes one history entry for each saved tape. The entry holds
// whole copies of the record before and after, since the editor and its references are gone by the
// time it is undone.
void TapeCommands::watchEditor(TapeEditor &editor)
{
    editor.tapeSaved = [this](int32_t key, const TapeRecord &before, const TapeRecord &after) {
        noteChange(
            tr("Edit of %1").arg(after.indexNumber),
            [this, key, before] {
                return writeTapes({{key, before}});
            },
            [this, key, after] {
                return writeTapes({{key, after}});
            });
    };
}

void TapeCommands::add()
{
    TapeEditor form(m_space.ctx, m_space.list, m_space.window);
    form.mode = TapeEditorMode::Add;
    std::vector<int32_t> added;
    form.tapeAdded = [&added](int32_t key) { added.push_back(key); };
    // The keys collect while the window is open. Undoing the add marks those tapes deleted, and
    // redoing it undeletes them under the same keys; no record is written a second time.
    form.exec();
    // One entry for every tape the window added.
    if (!added.empty())
        noteChange(
            countedText(int(added.size()), tr("Add of 1 tape"), tr("Add of %1 tapes")),
            [this, added] { return markTapes(added, true); }, [this, added] { return markTapes(added, false); });
    m_space.updateStatusCounts();
    m_space.updateExportable();
}

void TapeCommands::edit()
{
    // Key 0 means that there is no current tape.
    const int32_t key = m_space.currentKey();
    if (key == 0)
        return;
    TapeEditor form(m_space.ctx, m_space.list, m_space.window);
    form.mode = TapeEditorMode::Edit;
    form.setRecordKey(key);
    watchEditor(form);
    form.exec();
}

void TapeCommands::view()
{
    const int32_t key = m_space.currentKey();
    if (key == 0)
        return;
    AppContext &ctx = m_space.ctx;
    TapeViewer viewer(ctx, m_space.list, m_space.window);
    // The editor opens over the viewer, not over the main window, and is watched like any other,
    // so edits made from the viewer enter the same history.
    viewer.editTape = [this, &viewer](int32_t tape) {
        TapeEditor editor(m_space.ctx, m_space.list, &viewer);
        editor.mode = TapeEditorMode::Edit;
        editor.setRecordKey(tape);
        watchEditor(editor);
        editor.exec();
    };
    viewer.printDescription
        = [&ctx, &viewer](const ViewerPrintRequest &request) { printDescription(ctx.prompter, &viewer, request); };
    // Both callbacks refer to the local viewer, so they are set before it is shown and are not
    // used after this method ends.
    viewer.showTape(key, m_space.currentIndex(), ViewerSource::Catalogue);
}

void TapeCommands::deleteCurrent()
{
    // The selected rows come first; the current tape is used only when nothing is selected.
    std::vector<int32_t> keys = m_space.list->selectedRecords();
    if (keys.empty())
        if (const int32_t key = m_space.currentKey(); key != 0)
            keys.push_back(key);
    if (keys.empty())
        return;
    // What the store took is deleted, and can be undone, even when it refused one.
    const std::vector<int32_t> done = [&] {
        // Receives the keys that were really marked. With five tapes chosen and the third refused,
        // it holds the first two; the entry then reads "Delete of 2 tapes" and its undo touches
        // only those.
        std::vector<int32_t> d;
        markTapes(keys, true, &d);
        return d;
    }();
    if (!done.empty())
        noteChange(
            countedText(int(done.size()), tr("Delete of 1 tape"), tr("Delete of %1 tapes")),
            [this, done] { return markTapes(done, false); }, [this, done] { return markTapes(done, true); });
}

void TapeCommands::undelete()
{
    if (!m_deleted)
        loadDeletedWindow();
    // While this window is visible, markTapes() leaves the main window's counts alone, so they are
    // brought up to date below once it has closed.
    m_deleted->exec();
    m_space.updateStatusCounts();
    m_space.updateExportable();
}

void TapeCommands::bulkEdit()
{
    std::vector<int32_t> keys = m_space.list->selectedRecords();
    if (keys.empty())
        if (const int32_t key = m_space.currentKey(); key != 0)
            keys.push_back(key);
    if (keys.empty())
        return;
    AppContext &ctx = m_space.ctx;
    const int n = int(keys.size());
    BulkEditDialog form(ctx.prompter, n, m_space.window);
    if (form.exec() != QDialog::Accepted)
        return;
    const BulkEdit change = form.edit();
    // With no field checked there is nothing to write, so the question is not asked.
    if (change.empty())
        return;
    if (ctx.prompter.message(
            m_space.window, tr("Bulk Edit"),
            countedText(n, tr("Change the checked fields of 1 tape?"), tr("Change the checked fields of %1 tapes?")),
            PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    // Kept small: the fields and the comments' length before, not whole records.
    auto before = std::make_shared<std::vector<BulkEditBefore>>();
    // Entry i belongs to key i, because changeTapes() calls the function below in key order. If
    // keys 10, 20, 30 are given and the store refuses to write 20, this holds two entries and done
    // holds one; undo walks done, so the extra entry at the end is never read.
    before->reserve(keys.size());
    int cut = 0;
    std::vector<int32_t> done;
    changeTapes(
        keys,
        [&](size_t, TapeRecord &record) {
            before->push_back(BulkEditBefore::of(record));
            if (!change.applyTo(record))
                ++cut;
        },
        &done);
    // Undo and redo both read each tape afresh and change only what the bulk edit covers, so they
    // do not put a whole old record back. The shared pointer lets copies of the undo function use
    // one set of earlier values.
    if (!done.empty())
        noteChange(
            countedText(int(done.size()), tr("Bulk Edit of 1 tape"), tr("Bulk Edit of %1 tapes")),
            [this, done, before] {
                return changeTapes(done, [&](size_t i, TapeRecord &record) { (*before)[i].restore(record); });
            },
            [this, done, change] {
                return changeTapes(done, [&](size_t, TapeRecord &record) { change.applyTo(record); });
            });
    if (cut > 0)
        ctx.prompter.message(m_space.window, tr("Bulk Edit"),
                             countedText(cut, tr("The comments of 1 tape had no room for all of the text; it was cut."),
                                         tr("The comments of %1 tapes had no room for all of the text; it was cut.")),
                             PromptIcon::Warning, PromptButtons::Ok);
}

// Reads, changes and writes one tape after another. It stops at the first tape that cannot be read
// or written and returns false; the tapes before it stay changed. The change function receives the
// position in keys, which the bulk edit's undo uses to find the earlier values.
bool TapeCommands::changeTapes(const std::vector<int32_t> &keys,
                               const std::function<void(size_t, TapeRecord &)> &change, std::vector<int32_t> *done)
{
    RecordStore &store = m_space.ctx.store;
    Prompter &prompter = m_space.ctx.prompter;
    TapeListModel *main = m_space.list->tapeModel();
    TapeRecord record;
    bool ok = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int32_t key = keys[i];
        DbResult r = dbRetry(prompter, m_space.window, [&] { return retrieveTape(store, record, key); });
        if (r.ok()) {
            change(i, record);
            r = dbRetry(prompter, m_space.window, [&] { return storeTape(store, record, key); });
        }
        if (!r.ok()) {
            ok = false;
            break;
        }
        // A key is reported only after its write succeeded, so the caller's history entry never
        // names a tape that was left unchanged.
        if (done)
            done->push_back(key);
        // A tape may be absent from the list, for instance after a search that did not match it.
        // Only a row that is there is redrawn; the stored record has changed either way.
        if (main->findRecord(key) >= 0)
            updateMainListRow(*m_space.list, record, key);
        if (m_deleted && m_deleted->tapeList->tapeModel()->findRecord(key) >= 0)
            m_deleted->tapeList->tapeModel()->updateRow(record, key, RowForm::Updated);
    }
    // Also reached after a failure, because tapes earlier in the list may have changed.
    m_space.currentTapeChanged();
    m_space.updateStatusCounts();
    return ok;
}

bool TapeCommands::markTapes(const std::vector<int32_t> &keys, bool deleted)
{
    return markTapes(keys, deleted, nullptr);
}

// Works in three steps: mark the tapes in the store, move their rows between the main list and the
// deleted list, then refresh the panels. Only tapes the store accepted reach the second step, so
// the lists follow the store even when the run stops halfway.
bool TapeCommands::markTapes(const std::vector<int32_t> &keys, bool deleted, std::vector<int32_t> *done)
{
    RecordStore &store = m_space.ctx.store;
    Prompter &prompter = m_space.ctx.prompter;
    // Error boxes belong to the window the user is working in, which is the deleted tapes window
    // while it is visible.
    QWidget *parent = m_deleted && m_deleted->isVisible() ? static_cast<QWidget *>(m_deleted) : m_space.window;
    std::vector<std::pair<int32_t, TapeRecord>> moved;
    moved.reserve(keys.size());
    bool ok = true;
    for (const int32_t key : keys) {
        // The record is read before its mark is changed, because its fields are needed later to
        // build the row in the other list.
        TapeRecord record;
        DbResult r = dbRetry(prompter, parent, [&] { return retrieveTape(store, record, key); });
        if (r.ok())
            r = dbRetry(prompter, parent,
                        [&] { return deleted ? store.deleteRecord(key) : store.undeleteRecord(key); });
        if (!r.ok()) {
            ok = false;
            break;
        }
        moved.emplace_back(key, std::move(record));
    }
    if (done)
        for (const auto &m : moved)
            done->push_back(m.first);

    std::unordered_set<int32_t> gone;
    for (const auto &m : moved)
        gone.insert(m.first);
    // Rows go from the main list to the deleted list, or the other way for an undelete. The
    // pointer for the deleted list is null while that window has not been loaded, so both are
    // tested before use.
    TapeList *to = deleted ? (m_deleted ? m_deleted->tapeList : nullptr) : m_space.list;
    TapeList *from = deleted ? m_space.list : (m_deleted ? m_deleted->tapeList : nullptr);
    if (from) {
        TapeListModel *model = from->tapeModel();
        if (moved.size() == 1) {
            // The row that takes its place is highlighted, and so current (or none is).
            model->removeAt(model->findRecord(moved.front().first));
        } else if (!moved.empty()) {
            // The place of the first row to go is noted before the removal. Taking rows 3, 4 and 7
            // out of ten selects row 3 afterwards, which was row 5. Taking out 8 and 9 leaves
            // eight rows, so the choice is held to row 7, the last one.
            int first = -1;
            for (int i = 0; i < from->count() && first < 0; ++i)
                if (gone.count(from->recordAt(i)))
                    first = i;
            model->removeRecords([&gone](int32_t n) { return gone.count(n) != 0; });
            if (first >= 0)
                from->selectRow(qMin(first, from->count() - 1));
        }
    }
    // Loading the window and adding rows exclude each other: doing both would list the newly
    // deleted tapes twice.
    if (deleted && !m_deleted) {
        // A window loaded now reads the store, which already marks them deleted.
        loadDeletedWindow();
    } else if (to) {
        for (const auto &m : moved)
            (deleted ? addDeletedListRow : addMainListRow)(*to, m.second, m.first);
    }
    m_space.currentTapeChanged();
    if (m_deleted && m_deleted->isVisible()) {
        // The count panels wait for the window to close.
        m_deleted->onHighlightChanged();
    } else {
        m_space.updateExportable();
        m_space.updateStatusCounts();
    }
    return ok;
}

// Writes whole records over the stored ones, which is how an edit is undone and redone. It stops
// at the first refusal and returns false, which makes the history give itself up; records already
// written stay so.
bool TapeCommands::writeTapes(const std::vector<std::pair<int32_t, TapeRecord>> &tapes)
{
    RecordStore &store = m_space.ctx.store;
    for (const auto &[key, record] : tapes) {
        const DbResult r = dbRetry(m_space.ctx.prompter, m_space.window, [&] { return storeTape(store, record, key); });
        if (!r.ok()) {
            m_space.updateStatusCounts();
            return false;
        }
        if (m_space.list->tapeModel()->findRecord(key) >= 0)
            updateMainListRow(*m_space.list, record, key);
        if (m_deleted && m_deleted->tapeList->tapeModel()->findRecord(key) >= 0)
            m_deleted->tapeList->tapeModel()->updateRow(record, key, RowForm::Updated);
    }
    m_space.currentTapeChanged();
    return true;
}

// Call this only after the change is in the catalogue, since the first redo is skipped. The stack
// owns the new entry, and pushing it discards entries that were undone and not redone.
void TapeCommands::noteChange(const QString &text, std::function<bool()> undo, std::function<bool()> redo)
{
    m_history->push(new TapeChange(text, std::move(undo), std::move(redo), m_history));
}

void TapeCommands::undo()
{
    m_history->undo();
}

void TapeCommands::redo()
{
    m_history->redo();
}

// Entries find their tapes by record key, so the history is only of use while each key still
// belongs to the same tape.
void TapeCommands::forgetHistory()
{
    m_history->clear();
}

void TapeCommands::addPopupActions(const QList<QAction *> &actions)
{
    m_popupActions += actions;
}

// Makes the dialog on first use and keeps it, so its form lasts from one search to the next. A new
// dialog is given the present saving permission, which setCatalogueUsable() could not pass on
// before it existed.
SearchDialog &TapeCommands::loadSearchDialog()
{
    if (!m_searchDialog) {
        m_searchDialog = new SearchDialog(m_space.ctx, m_space.list, m_space.window);
        m_searchDialog->setSavedSearches(m_savedSearches.get());
        m_searchDialog->setSavingAllowed(m_usable);
    }
    return *m_searchDialog;
}

SavedSearchList &TapeCommands::savedSearches()
{
    return *m_savedSearches;
}

void TapeCommands::reloadSavedSearches()
{
    // This assignment destroys the list whose address the dialog was given, so an existing dialog
    // must get the new address before anything else uses it.
    m_savedSearches = std::make_unique<SavedSearchList>(m_space.ctx.folder.savedSearchesPath());
    if (m_searchDialog)
        m_searchDialog->setSavedSearches(m_savedSearches.get());
}

void TapeCommands::fillSavedSearchesMenu()
{
    // The menu is rebuilt at every opening, so entries from the previous time have to go first or
    // they would appear twice.
    m_savedMenu->clear();
    loadSavedSearches(*m_savedSearches, m_space.ctx.prompter, m_space.window);
    addSavedSearchActions(m_savedMenu, *m_savedSearches, [this](const SavedSearch &s) {
        // Run once the menu has closed.
        QTimer::singleShot(0, this, [this, s] { runSavedSearch(s); });
    });
    m_savedMenu->addSeparator();
    QAction *manage = m_savedMenu->addAction(tr("&Manage Saved Searches..."));
    manage->setObjectName(QStringLiteral("manageSavedSearchesAction"));
    manage->setEnabled(!m_savedSearches->searches().isEmpty());
    // The queued connection lets the menu close before the modal window opens.
    connect(manage, &QAction::triggered, this, &TapeCommands::manageSavedSearches, Qt::QueuedConnection);
}

void TapeCommands::runSavedSearch(const SavedSearch &search)
{
    // The run was put off by a timer, so the catalogue may have become unusable since the menu
    // entry was chosen.
    if (!m_usable)
        return;
    SearchDialog &dialog = loadSearchDialog();
    dialog.setForm(search.form);
    {
        // The inner block ends the announced sorting before the result and the message are shown.
        const SortAfterSearch expected(*m_space.list->tapeModel(),
                                       m_space.ctx.options.autoSortOnIndexAfterSearchOperation);
        dialog.customSearch();
        sortAfterSearch();
    }
    m_space.showSearchResult();
    if (dialog.outcome == SearchWindowOutcome::NoneFound)
        m_space.ctx.prompter.message(m_space.window, QString(),
                                     tr("No tapes match the saved search \"%1\".").arg(search.name),
                                     PromptIcon::Information, PromptButtons::Ok);
}

void TapeCommands::manageSavedSearches()
{
    // The file is read again first, so the window starts from what is stored now.
    loadSavedSearches(*m_savedSearches, m_space.ctx.prompter, m_space.window);
    SavedSearchesDialog dialog(*m_savedSearches, m_space.ctx.prompter, m_space.window);
    dialog.exec();
}

void TapeCommands::search()
{
    // Announced before the dialog runs, because the list may fill while exec() is still active.
    const SortAfterSearch expected(*m_space.list->tapeModel(), m_space.ctx.options.autoSortOnIndexAfterSearchOperation);
    loadSearchDialog().exec();
    sortAfterSearch();
    m_space.showSearchResult();
}

// Loads everything by way of an ordinary search for the index pattern "*". The form is reset
// first, so that no criterion from an earlier search narrows the result, and whatever the user had
// entered there is lost.
void TapeCommands::loadAll(DeletedRowsSink *deletedRows)
{
    loadSearchDialog();
    m_searchDialog->resetForm();
    m_searchDialog->indexCriterion->setChecked(true);
    m_searchDialog->indexPatternEdit->setText(QStringLiteral("*"));
    const SortAfterSearch expected(*m_space.list->tapeModel(), m_space.ctx.options.autoSortOnIndexAfterSearchOperation);
    m_searchDialog->customSearch(deletedRows);
    sortAfterLoadAll();
    m_space.showSearchResult();
}

// With the option on, the list is sorted by column 0 ascending. With it off, column 0 is set to
// descending while the sorted state is passed back unchanged; the next click on that header then
// finds descending order and asks for ascending.
void TapeCommands::sortAfterSearch()
{
    TapeListModel *m = m_space.list->tapeModel();
    if (m_space.ctx.options.autoSortOnIndexAfterSearchOperation)
        m->setSorting(0, Qt::AscendingOrder, true);
    else
        m->setSorting(0, Qt::DescendingOrder, m->sorted());
}

// Unlike after a search, the list's sort settings are left as they are when the option is off.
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
    // The null pointer makes loadSearchDialog() build a fresh dialog next time, and keeps the
    // other methods from touching the deleted one.
    m_searchDialog = nullptr;
}

// Does nothing when the window is already there. With fill off, the window is made without reading
// the deleted tapes, and its rows have to come from elsewhere.
void TapeCommands::loadDeletedWindow(bool fill)
{
    if (m_deleted)
        return;
    m_deleted = new DeletedTapesWindow(m_space.ctx, m_space.list, m_space.window);
    // The window hands its undelete back to this class, so that markTapes() moves the rows in both
    // lists and the step enters the common history. As with a delete, only the tapes the store
    // accepted are noted.
    m_deleted->undeleteTapes = [this](const std::vector<int32_t> &keys) {
        std::vector<int32_t> done;
        markTapes(keys, false, &done);
        if (!done.empty())
            noteChange(
                countedText(int(done.size()), tr("Undelete of 1 tape"), tr("Undelete of %1 tapes")),
                [this, done] { return markTapes(done, true); }, [this, done] { return markTapes(done, false); });
    };
    if (fill)
        m_deleted->load();
}

void TapeCommands::unloadDeletedWindow()
{
    if (!m_deleted)
        return;
    m_deleted->hide();
    delete m_deleted;
    // Other methods take a null pointer to mean that the window is not loaded, and undelete() then
    // makes a new one. History entries hold keys and not this pointer, so they still work.
    m_deleted = nullptr;
}
