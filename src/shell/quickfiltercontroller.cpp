// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/quickfiltercontroller.h"

#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "prefs/appcontext.h"
#include "shell/statuspanels.h"
#include "shell/workspace.h"
#include "store/recordstore.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// The filter box's keys. Its editing keys (select all, copy, cut, paste,
// undo) are its own, as in any text box; the menus' other keys (Ctrl+E, Ctrl+S,
// Ctrl+L) still reach the window. Down goes on to the list, as from a search box.
class FilterBoxKeys : public QObject {
public:
    FilterBoxKeys(std::function<void()> down, QObject *parent) : QObject(parent), m_down(std::move(down)) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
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

// Keeps a label over the whole of a widget.
class CoverPlacer : public QObject {
public:
    CoverPlacer(QWidget *cover, QObject *parent) : QObject(parent), m_cover(cover) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_cover->setGeometry(static_cast<QWidget *>(watched)->rect());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_cover;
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
} // namespace

QuickFilterController::QuickFilterController(Workspace &space, QWidget *parent)
    : QObject(space.window),
      m_space(space),
      m_row(new QHBoxLayout),
      m_edit(new QLineEdit(parent)),
      m_noMatch(new QLabel(tr("No tapes match the filter."), space.list->viewport()))
{
    TapeList *list = space.list;
    m_noMatch->setObjectName(QStringLiteral("noMatchLabel"));
    m_noMatch->setAlignment(Qt::AlignCenter);
    m_noMatch->setWordWrap(true);
    m_noMatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noMatch->hide();
    list->viewport()->installEventFilter(new CoverPlacer(m_noMatch, m_noMatch));
    m_edit->setObjectName(QStringLiteral("filterEdit"));
    m_edit->setClearButtonEnabled(true);
    m_edit->setPlaceholderText(tr("Filter by Index#, Label or comments (Ctrl+F)"));
    m_edit->installEventFilter(new FilterBoxKeys(
        [this, list] {
            list->setFocus(Qt::TabFocusReason);
            if (list->count() > 0 && list->selectedRow() < 0)
                m_space.makeCurrent(0);
        },
        m_edit));
    // Going to the box folds the listed texts, so that the first keystroke
    // only searches them.
    m_edit->installEventFilter(new FocusWatcher([this] { m_run.prepare(); }, m_edit));
    // No mnemonic: Alt+F opens the File menu.
    auto *label = new QLabel(tr("Filter:"), parent);
    label->setObjectName(QStringLiteral("filterLabel"));
    label->setBuddy(m_edit);
    m_row->addWidget(label);
    m_row->addWidget(m_edit, 1);

    QWidget *window = space.window;
    auto *focus = new QAction(tr("Filter"), window);
    focus->setObjectName(QStringLiteral("filterAction"));
    focus->setShortcut(QKeySequence::Find);
    window->addAction(focus);
    connect(focus, &QAction::triggered, this, [this] {
        m_edit->setFocus(Qt::ShortcutFocusReason);
        m_edit->selectAll();
    });
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    clear->setObjectName(QStringLiteral("clearFilterShortcut"));
    connect(clear, &QShortcut::activated, m_edit, &QLineEdit::clear);
    connect(m_edit, &QLineEdit::textChanged, this, &QuickFilterController::startPass);
    RecordStore &store = space.ctx.store;
    // Each worker reads through descriptors of its own, opened here on the
    // window's thread, and only the comment fields.
    m_run.setCommentReaders([&store]() -> FilterRun::CommentReader {
        if (store.recordLength() < TapeRecordLength)
            return {};
        auto files = std::make_shared<RecordStore::ScanFiles>();
        store.openScanFiles(*files);
        const size_t length = size_t(store.recordLength());
        return [files, length](int32_t first, int32_t count, size_t lastBytes, std::string &buffer, size_t &stride) {
            const size_t bytes = size_t(count - 1) * length + std::min(lastBytes, size_t(CommentsWidth));
            if (buffer.size() < bytes)
                buffer.resize(bytes);
            stride = length;
            return files->readRecords(buffer.data(), bytes, first, TapeOffsets::comments) == 0;
        };
    });
    connect(&m_run, &FilterRun::resultReady, this, &QuickFilterController::apply);
    const TapeListModel *rows = list->tapeModel();
    m_run.setRowSource([rows](size_t from, size_t count, FoldedTexts &texts) {
        // Records are numbered past the listed count (deleted tapes hold numbers too):
        // the table sized once to the highest is not copied over at the first keystroke.
        if (from == 0 && count == 0) {
            int32_t highest = 0;
            rows->forEachRow(0, size_t(rows->allCount()),
                             [&highest](const ListedTape &t, QByteArrayView, QByteArrayView) {
                                 highest = std::max(highest, t.recordNumber);
                             });
            texts.reserve(highest);
        }
        rows->forEachRow(from, count, [&texts, rows](const ListedTape &t, QByteArrayView, QByteArrayView) {
            texts.add(t.recordNumber, t, rows->texts());
        });
        return size_t(rows->allCount());
    });
    // Texts the filter folded are made again once rows change.
    TapeListModel *model = list->tapeModel();
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { m_run.forgetTexts(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        m_run.forgetTexts();
        updateNoMatch();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_run.rowsMoved();
        updateNoMatch();
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { m_run.rowsMoved(); });
    // A refill is filtered afresh, comments and all.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_applying)
            return;
        m_run.forgetTexts();
        if (!m_run.active())
            return;
        m_keptKey = 0; // a refill clears the current tape
        m_refilling = true;
        m_refilled = true;
        startPass(m_edit->text());
    });
}

void QuickFilterController::setText(const QString &text)
{
    m_edit->setText(text);
}

void QuickFilterController::startPass(const QString &text)
{
    m_run.setText(text);
    // Cleared, or no tape can match: nothing to wait for.
    if (m_run.complete())
        apply();
}

void QuickFilterController::apply()
{
    TapeList *list = m_space.list;
    TapeListModel *model = list->tapeModel();
    QLabel *searchPanel = m_space.panels.search;
    // Our own refilter resets the model too.
    if (m_applying)
        return;
    const QScopedValueRollback<bool> applying(m_applying, true);
    if (m_run.active() && !m_filtering) {
        m_filtering = true;
        m_refilled = false;
        m_searchPanel = searchPanel->text();
        m_keptKey = 0;
    }
    // Taken before the rows change: hiding the current row takes the highlight
    // away. After a refill there is none to keep.
    if (const int32_t current = m_space.currentKey(); current != 0 && !m_refilling)
        m_keptKey = current;
    m_refilling = false;
    if (!m_run.active()) {
        if (!m_filtering)
            return;
        m_filtering = false;
        list->clearRowFilter();
        searchPanel->setText(m_searchPanel.isEmpty() && !m_refilled ? QString() : searchPanelText(list->count()));
    } else {
        const FilterRun *run = &m_run;
        // The pass's own results spare the window's thread a call per row.
        list->setRowFilter(
            [run](const ListedTape &tape, QByteArrayView index, QByteArrayView label) {
                return run->accepts(tape.recordNumber, std::string_view(index.data(), size_t(index.size())),
                                    std::string_view(label.data(), size_t(label.size())));
            },
            m_run.results());
        searchPanel->setText(searchPanelText(list->count()));
    }
    // A tape the user made current stays so while it is shown, and is again
    // when the filter lets it back.
    const int at = m_keptKey != 0 ? model->findRecord(m_keptKey) : -1;
    if (at >= 0)
        list->selectRow(at);
    updateNoMatch();
}

void QuickFilterController::updateNoMatch()
{
    const bool none = m_filtering && m_space.list->count() == 0;
    if (none)
        m_noMatch->setGeometry(m_space.list->viewport()->rect());
    m_noMatch->setVisible(none);
}
