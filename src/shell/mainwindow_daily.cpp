// SPDX-License-Identifier: GPL-3.0-or-later
// What daily use asks beside the menus' commands: the quick filter, the keys
// people expect, undo of delete and undelete, the help, the first-start hint
// and the layout kept between runs.
#include "shell/mainwindow.h"

#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "filter/filterrun.h"
#include "help/userguide.h"
#include "layout/folderprompter.h"
#include "layout/layoutstore.h"
#include "layout/windowkeeper.h"
#include "shell/dailyuse.h"
#include "shell/deletedtapeswindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// The filter box's keys. The main window's keys win over a text box's
// habits there (Ctrl+A stays Add, not select-all), and Down goes on to the
// list, as from a search box.
class FilterBoxKeys : public QObject {
public:
    FilterBoxKeys(std::function<void()> down, QObject *parent) : QObject(parent), m_down(std::move(down)) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->modifiers() == Qt::ControlModifier
                && (k->key() == Qt::Key_A || k->key() == Qt::Key_V || k->key() == Qt::Key_E || k->key() == Qt::Key_S
                    || k->key() == Qt::Key_L)) {
                event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Down && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_down();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_down;
};

// Runs a step when the widget gets the focus.
class FocusWatcher : public QObject {
public:
    FocusWatcher(std::function<void()> onFocus, QObject *parent) : QObject(parent), m_onFocus(std::move(onFocus)) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_onFocus();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onFocus;
};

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

// The box layout that holds the widget, searched below root.
QBoxLayout *layoutHolding(QLayout *root, QWidget *widget)
{
    if (!root)
        return nullptr;
    if (auto *box = qobject_cast<QBoxLayout *>(root); box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < root->count(); ++i)
        if (QBoxLayout *found = layoutHolding(root->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

const QString MainListName = QStringLiteral("mainList");
constexpr size_t UndoDepth = 100;
} // namespace

void MainWindow::setLayoutStore(LayoutStore *store)
{
    m_daily->layout = store;
    m_folders->setStore(store);
    if (store) {
        m_daily->keeper = std::make_unique<WindowKeeper>(
            *store,
            QStringList{objectName(), QStringLiteral("tapeEditor"), QStringLiteral("searchDialog"),
                        QStringLiteral("tapeViewer"), QStringLiteral("printPreviewWindow")});
        QCoreApplication::instance()->installEventFilter(m_daily->keeper.get());
    } else {
        m_daily->keeper.reset();
    }
}

void MainWindow::buildDailyUse()
{
    m_daily = std::make_unique<DailyUse>();

    // The filter box, above the list.
    filterEdit = new QLineEdit(centralWidget());
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setClearButtonEnabled(true);
    filterEdit->setPlaceholderText(tr("Filter by Index#, Label or comments (Ctrl+F)"));
    filterEdit->installEventFilter(new FilterBoxKeys(
        [this] {
            tapeList->setFocus(Qt::TabFocusReason);
            if (tapeList->count() > 0 && tapeList->selectedRow() < 0)
                onItemClick(0);
        },
        filterEdit));
    // Going to the box folds the listed texts, so that the first keystroke
    // only searches them.
    filterEdit->installEventFilter(new FocusWatcher([this] { prepareFilter(); }, filterEdit));
    // No mnemonic: Alt+F opens the File menu.
    auto *filterLabel = new QLabel(tr("Filter:"), centralWidget());
    filterLabel->setObjectName(QStringLiteral("filterLabel"));
    filterLabel->setBuddy(filterEdit);
    auto *row = new QHBoxLayout;
    row->addWidget(filterLabel);
    row->addWidget(filterEdit, 1);
    if (QBoxLayout *body = layoutHolding(centralWidget()->layout(), tapeList))
        body->insertLayout(body->indexOf(tapeList), row);
    setTabOrder(filterEdit, tapeList);

    filterAction = new QAction(tr("Filter"), this);
    filterAction->setObjectName(QStringLiteral("filterAction"));
    filterAction->setShortcut(QKeySequence::Find);
    QWidget::addAction(filterAction);
    connect(filterAction, &QAction::triggered, this, [this] {
        filterEdit->setFocus(Qt::ShortcutFocusReason);
        filterEdit->selectAll();
    });
    auto *clearFilter = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    clearFilter->setObjectName(QStringLiteral("clearFilterShortcut"));
    connect(clearFilter, &QShortcut::activated, this, [this] { filterEdit->clear(); });
    connect(filterEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_daily->filter.setText(text);
        applyFilterRows(true);
    });
    m_daily->filter.setCommentReader([this](int32_t record, std::string_view &text) {
        const char *image = nullptr;
        if (m_store.recordLength() < TapeRecordLength || !m_store.retrieveRecordView(image, record).ok())
            return false;
        text = std::string_view(image + TapeOffsets::comments, CommentsWidth);
        return true;
    });
    connect(&m_daily->filter, &FilterRun::matchesGrew, this, [this] { applyFilterRows(false); });
    // Texts the filter folded are made again once rows change.
    TapeListModel *model = tapeList->tapeModel();
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { m_daily->filter.forgetTexts(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { m_daily->filter.forgetTexts(); });
    // A refill is filtered afresh, comments and all.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_daily->applying)
            return;
        m_daily->filter.forgetTexts();
        if (!m_daily->filter.active())
            return;
        m_daily->currentKey = 0; // a refill clears the current tape
        m_daily->refilling = true;
        m_daily->refilled = true;
        m_daily->filter.setText(filterEdit->text());
        applyFilterRows(true);
    });

    // The first start says what to do.
    emptyHint = new QLabel(tr("No tapes yet. Press Add (Ctrl+A) to catalogue the first one."), tapeList->viewport());
    emptyHint->setObjectName(QStringLiteral("emptyHint"));
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setWordWrap(true);
    emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    emptyHint->setForegroundRole(QPalette::PlaceholderText);
    emptyHint->hide();
    tapeList->viewport()->installEventFilter(new HintPlacer(emptyHint, emptyHint));

    // Standard keys; those of the menus stay as they are.
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Shown in the menu, but only the list takes the key: in the filter box it deletes a character.
    deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), tapeList, nullptr, nullptr, Qt::WidgetShortcut);
    deleteKey->setObjectName(QStringLiteral("deleteShortcut"));
    connect(deleteKey, &QShortcut::activated, this, [this] {
        // The highlighted row is the one meant, also where the list selected
        // it itself (a tape just added or undeleted).
        const int row = tapeList->selectedRow();
        if (row < 0)
            return;
        if (tapeList->recordAt(row) != selectedKey)
            onItemClick(row);
        if (deleteAction->isEnabled())
            deleteAction->trigger();
    });
    undoAction = new QAction(tr("Undo Delete"), this);
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction->setEnabled(false);
    QWidget::addAction(undoAction);
    connect(undoAction, &QAction::triggered, this, &MainWindow::onUndo);
    for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto *popup = new QShortcut(key, tapeList, nullptr, nullptr, Qt::WidgetShortcut);
        connect(popup, &QShortcut::activated, this, [this] {
            const int row = tapeList->selectedRow();
            QPoint at = tapeList->viewport()->rect().topLeft();
            if (row >= 0)
                at = tapeList->visualRect(tapeList->tapeModel()->index(row, 0)).bottomLeft();
            showListPopup(tapeList->viewport()->mapToGlobal(at));
        });
    }
    helpAction->setEnabled(true);
    connect(helpAction, &QAction::triggered, this, &MainWindow::onHelp);

    // One Ctrl+Z for the window takes back whichever came last, an import or
    // a delete or undelete; the import's menu entry still shows the key.
    undoImportAction->setShortcutContext(Qt::WidgetShortcut);
    // Connected after the import's own handler, so it runs once the import is done.
    connect(importAction, &QAction::triggered, this, [this] {
        if (undoImportAction->isEnabled())
            noteChange(DailyUse::Change::Import, 0);
    });
    connect(undoImportAction, &QAction::enabledChanged, this, [this](bool on) {
        if (on)
            return;
        // Taken back from its menu entry, or given up by a restore.
        auto &changes = m_daily->changes;
        changes.erase(std::remove_if(changes.begin(), changes.end(),
                                     [](const DailyUse::Change &c) { return c.kind == DailyUse::Change::Import; }),
                      changes.end());
        undoAction->setEnabled(!changes.empty());
    });
}

void MainWindow::startDailyUse()
{
    TapeListModel *model = tapeList->tapeModel();
    QHeaderView *header = tapeList->header();
    const QList<int> widths
        = m_daily->layout ? m_daily->layout->columnWidths(MainListName, model->columnCount()) : QList<int>();
    if (!widths.isEmpty()) {
        for (int c = 0; c < widths.size(); ++c)
            tapeList->setColumnWidth(c, widths[c]);
    } else {
        // Wide enough for the widest text each column can show, and for its
        // header with the sort arrow beside it.
        const QFontMetrics fm = tapeList->fontMetrics();
        const QFontMetrics hm = header->fontMetrics();
        const int pad = 2 * tapeList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tapeList) + 12;
        const int arrow = tapeList->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 16;
        const QStringList widest{QStringLiteral("WW00000000"), QStringLiteral("10\""), QStringLiteral("00000000"),
                                 QStringLiteral("15/16 ips"), QStringLiteral("0000 min")};
        for (int c = 0; c < widest.size(); ++c) {
            const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            tapeList->setColumnWidth(c,
                                     qMax(fm.horizontalAdvance(widest[c]) + pad, hm.horizontalAdvance(title) + arrow));
        }
    }
    // The list the start-up filled is shown as it was last sorted.
    if (m_daily->layout) {
        if (const auto sort = m_daily->layout->listSort(MainListName); sort && sort->column < model->columnCount())
            model->setSorting(sort->column, sort->order, sort->on);
    }
    updateEmptyHint();
}

void MainWindow::saveDailyUse()
{
    LayoutStore *layout = m_daily->layout;
    if (!layout)
        return;
    QList<int> widths;
    for (int c = 0; c < tapeList->tapeModel()->columnCount(); ++c)
        widths << tapeList->columnWidth(c);
    layout->setColumnWidths(MainListName, widths);
    const TapeListModel *model = tapeList->tapeModel();
    layout->setListSort(MainListName, ListSort{model->sortColumn(), model->sortOrder(), model->sorted()});
    if (m_daily->keeper)
        m_daily->keeper->save(this);
    // Only the layout is lost, and the next start uses the one before: no box for that.
    if (!layout->sync())
        qWarning("Vondle: the window layout could not be saved to %s", qPrintable(layout->fileName()));
}

void MainWindow::updateEmptyHint()
{
    if (!emptyHint)
        return;
    emptyHint->setGeometry(tapeList->viewport()->rect());
    emptyHint->setVisible(m_store.opened() && m_store.recordCount(NonDeleted) == 0 && tapeList->count() == 0);
}

void MainWindow::onHelp()
{
    openUserGuide(m_prompter, this);
}

void MainWindow::noteChange(int kind, int32_t key)
{
    auto &changes = m_daily->changes;
    // The import's own undo takes back the last one only.
    if (kind == DailyUse::Change::Import)
        changes.erase(std::remove_if(changes.begin(), changes.end(),
                                     [](const DailyUse::Change &c) { return c.kind == DailyUse::Change::Import; }),
                      changes.end());
    changes.push_back({DailyUse::Change::Kind(kind), key});
    if (changes.size() > UndoDepth)
        changes.erase(changes.begin());
    undoAction->setEnabled(true);
}

void MainWindow::noteDeleted(int32_t key)
{
    noteChange(DailyUse::Change::Delete, key);
}

void MainWindow::noteUndeleted(int32_t key)
{
    noteChange(DailyUse::Change::Undelete, key);
}

void MainWindow::onUndo()
{
    if (m_daily->changes.empty())
        return;
    const DailyUse::Change change = m_daily->changes.back();
    if (change.kind == DailyUse::Change::Import) {
        m_daily->changes.pop_back();
        undoImportAction->trigger();
        // Tapes it could not take away stay for another try.
        if (undoImportAction->isEnabled())
            noteChange(DailyUse::Change::Import, 0);
        undoAction->setEnabled(!m_daily->changes.empty());
        return;
    }
    const bool wasDelete = change.kind == DailyUse::Change::Delete;
    const int32_t key = change.key;
    TapeRecord record;
    DbResult r = dbRetry(m_prompter, this, [&] { return retrieveTape(m_store, record, key); });
    if (r.ok())
        r = dbRetry(m_prompter, this,
                    [&] { return wasDelete ? m_store.undeleteRecord(key) : m_store.deleteRecord(key); });
    if (!r.ok()) {
        updateStatusCounts();
        return;
    }
    m_daily->changes.pop_back();
    undoAction->setEnabled(!m_daily->changes.empty());
    if (wasDelete) {
        // Back as an undelete brings it: the list's selected row, not the current tape.
        addMainListRow(*tapeList, record, key);
        if (m_deleted) {
            TapeListModel *gone = m_deleted->tapeList->tapeModel();
            const int at = gone->findRecord(key);
            if (at >= 0)
                gone->removeAt(at);
            m_deleted->selectedKey = 0;
            m_deleted->selectedIndex = 0;
        }
    } else {
        if (m_deleted)
            addDeletedListRow(*m_deleted->tapeList, record, key);
        else
            loadDeletedWindow();
        TapeListModel *model = tapeList->tapeModel();
        const int at = model->findRecord(key);
        if (at >= 0)
            model->removeAt(at);
        if (selectedKey == key) {
            selectedKey = 0;
            setTapeCommandsEnabled(false);
        }
    }
    setExportEnabled(tapeList->count() > 0);
    updateStatusCounts();
}

void MainWindow::prepareFilter()
{
    FilterRun &run = m_daily->filter;
    const TapeListModel *model = tapeList->tapeModel();
    if (run.hasTexts() || model->filtered())
        return;
    const int n = model->count();
    int32_t highest = 0;
    for (int i = 0; i < n; ++i)
        highest = qMax(highest, model->recordAt(i));
    run.reserveTexts(size_t(n), highest);
    for (int i = 0; i < n; ++i) {
        const ListedTape &t = model->listedTape(i);
        const QByteArrayView label = model->labelBytes(i);
        run.foldAhead(t.recordNumber, std::string_view(t.index, t.indexLength),
                      std::string_view(label.data(), size_t(label.size())));
    }
}

void MainWindow::setFilterText(const QString &text)
{
    filterEdit->setText(text);
}

void MainWindow::finishFilter()
{
    m_daily->filter.finish();
}

FilterRun *MainWindow::filterRun()
{
    return &m_daily->filter;
}

void MainWindow::applyFilterRows(bool firstPass)
{
    TapeListModel *model = tapeList->tapeModel();
    DailyUse &d = *m_daily;
    // Our own refilter resets the model too, and making a row current lets
    // events run, among them the comment search's next slice.
    if (d.applying)
        return;
    const QScopedValueRollback<bool> applying(d.applying, true);
    if (d.filter.active() && !d.filtering) {
        d.filtering = true;
        d.refilled = false;
        d.searchPanel = panelSearch->text();
        d.currentKey = 0;
    }
    // Taken before the rows change: hiding the current row takes the highlight
    // away. After a refill there is none to keep.
    if (selectedKey != 0 && !d.refilling)
        d.currentKey = selectedKey;
    d.refilling = false;
    if (!d.filter.active()) {
        if (!d.filtering)
            return;
        d.filtering = false;
        tapeList->clearRowFilter();
        panelSearch->setText(d.searchPanel.isEmpty() && !d.refilled ? QString() : searchPanelText(tapeList->count()));
    } else {
        FilterRun *run = &d.filter;
        tapeList->setRowFilter([run](const ListedTape &tape, QByteArrayView label) {
            return run->accepts(tape.recordNumber, std::string_view(tape.index, tape.indexLength),
                                std::string_view(label.data(), size_t(label.size())));
        });
        if (firstPass)
            d.filter.startComments();
        panelSearch->setText(searchPanelText(tapeList->count()));
    }
    // A tape the user made current stays so while it is shown, and is again
    // when the filter lets it back.
    const int at = d.currentKey != 0 ? model->findRecord(d.currentKey) : -1;
    if (at >= 0) {
        tapeList->selectRow(at);
        if (selectedKey != d.currentKey || selectedIndex != at + 1)
            onItemClick(at);
    } else if (selectedKey != 0) {
        // Hidden, the current tape is nothing to view or edit.
        selectedKey = 0;
        setTapeCommandsEnabled(false);
    }
}
