// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/deletedtapeswindow.h"

#include "catalogue/cp1252.h"
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "filter/quickfilter.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/windowplacement.h"
#include "prefs/appcontext.h"
#include "store/recordstore.h"
#include "viewing/tapeviewer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The main list's rule: every word somewhere in the Index#, the Label or the comments.
bool filterMatches(const QuickFilter &filter, RecordStore &store, int32_t record, QByteArrayView index,
                   QByteArrayView label)
{
    if (filter.unmatchable())
        return false;
    // One mark for each word of the filter. The marks last through both passes, so one word may be
    // found in the Label and another in the comments: {1, 0} after the first pass can become {1,
    // 1} after the second.
    std::vector<char> found(size_t(filter.wordCount()), 0);
    auto allFound = [&] { return std::all_of(found.begin(), found.end(), [](char f) { return f != 0; }); };
    std::string text;
    QuickFilter::foldInto(text, index.data(), size_t(index.size()));
    // A word cannot run from the Index# on into the Label.
    text.push_back('\x01');
    QuickFilter::foldInto(text, label.data(), size_t(label.size()));
    filter.markFound(text, found);
    // The record is read from the store only if some word is still missing. This test runs for row
    // after row, so a match on Index# or Label saves that read.
    if (allFound())
        return true;
    const char *image = nullptr;
    // The length is checked first because the comments are read at a fixed offset in the record. A
    // record that is too short or cannot be read counts as no match, without a message, since this
    // runs while the user types.
    if (store.recordLength() < TapeRecordLength || !store.retrieveRecordView(image, record).ok())
        return false;
    // Only the text starts afresh for the comments; the marks from Index# and Label stay.
    text.clear();
    const char *comments = image + TapeOffsets::comments;
    QuickFilter::foldInto(text, comments, paddedLength(comments, CommentsWidth));
    filter.markFound(text, found);
    return allFound();
}

} // namespace

// Builds the window with an empty list; load() fills it. The widgets are children of the dialog
// and go with it. The main list is only borrowed and may be null, which onUndelete allows for.
DeletedTapesWindow::DeletedTapesWindow(AppContext &ctx, TapeList *mainList, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      m_ctx(ctx),
      m_mainList(mainList)
{
    setObjectName(QStringLiteral("deletedTapesWindow"));
    setWindowTitle(tr("Tapes Marked as Deleted"));

    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(tr("Filter:"), this);
    filterLabel->setObjectName(QStringLiteral("filterLabel"));
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setClearButtonEnabled(true);
    filterEdit->setPlaceholderText(tr("Filter by Index#, Label or comments"));
    filterLabel->setBuddy(filterEdit);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filterEdit, 1);
    layout->addLayout(filterRow);
    tapeList = new TapeList(deletedListHeaders(), this);
    tapeList->setObjectName(QStringLiteral("tapeList"));
    tapeList->setAccessibleName(tr("Tapes marked as deleted"));
    tapeList->allowManySelected();
    layout->addWidget(tapeList, 1);

    auto *row = new QHBoxLayout;
    auto button = [this, row](const char *name, const QString &caption) {
        return namedButton(this, QString::fromLatin1(name), caption, row);
    };
    viewButton = button("viewButton", tr("&View"));
    undeleteButton = button("undeleteButton", tr("&Undelete"));
    closeButton = button("closeButton", tr("Close"));
    helpButton = button("helpButton", tr("&Help"));
    row->addSpacing(12);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(statusLabel, 1);
    layout->addLayout(row);

    // No row is highlighted yet. From here on onHighlightChanged decides about View and Undelete.
    viewButton->setEnabled(false);
    undeleteButton->setEnabled(false);
    helpButton->setEnabled(false);

    // Both signals lead to the same slot because View depends on the highlighted row, while
    // Undelete also depends on the selected rows.
    connect(tapeList, &TapeList::highlightChanged, this, &DeletedTapesWindow::onHighlightChanged);
    connect(tapeList, &TapeList::selectedRowsChanged, this, &DeletedTapesWindow::onHighlightChanged);
    connect(tapeList, &TapeList::itemClicked, this, &DeletedTapesWindow::onItemClick);
    // The row is made current first, so that View opens the tape that was double-clicked. click()
    // does nothing while the button is disabled.
    connect(tapeList, &TapeList::itemDoubleClicked, this, [this](int pos) {
        onItemClick(pos);
        viewButton->click();
    });
    connect(tapeList, &TapeList::columnClicked, this, &DeletedTapesWindow::onColumnClick);
    connect(viewButton, &QPushButton::clicked, this, &DeletedTapesWindow::onView);
    connect(undeleteButton, &QPushButton::clicked, this, &DeletedTapesWindow::onUndelete);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(filterEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The row test holds a share of the filter, so the filter lives as long as the test does
        // and not just until this slot ends.
        auto filter = std::make_shared<QuickFilter>(text);
        if (filter->isEmpty()) {
            tapeList->clearRowFilter();
        } else {
            RecordStore *store = &m_ctx.store;
            tapeList->setRowFilter([filter, store](const ListedTape &tape, QByteArrayView index, QByteArrayView label) {
                return filterMatches(*filter, *store, tape.recordNumber, index, label);
            });
        }
        // The highlighted row may have changed with the filter, so the buttons and the status text
        // are worked out again.
        onHighlightChanged();
    });

    const QFontMetrics fm(font());
    setFixedSize(fm.horizontalAdvance(QLatin1Char('0')) * 80, fm.lineSpacing() * 22);
}

void DeletedTapesWindow::load()
{
    RecordStore &store = m_ctx.store;
    // Spares the walk through the whole store when there is nothing to list.
    if (store.recordCount(Deleted) == 0)
        return;
    const int32_t total = store.recordCount(Total);
    // The rows go in as one bulk fill, each from its record's head alone.
    TapeListModel &model = *tapeList->tapeModel();
    model.beginBulk();
    // One buffer serves all the records and is overwritten by the next deleted one.
    std::vector<char> head(size_t(TapeHeadBytes), '\0');
    // Record numbers start at 1, so the last one equals the total.
    for (int32_t i = 1; i <= total; ++i) {
        int16_t deleted = 0, modified = 0;
        // The status is read on its own first, so a live tape costs no read of its head. If the
        // read still fails after dbRetry, the loop stops and the rows found so far stay listed.
        DbResult r = dbRetry(m_ctx.prompter, this, [&] { return store.retrieveStatus(deleted, modified, i); });
        if (!r.ok())
            break;
        // A deleted record has -1 here. The modified mark is not used; the call just gives both.
        if (deleted != -1)
            continue;
        r = dbRetry(m_ctx.prompter, this, [&] { return store.retrieveRecordPart(head.data(), head.size(), i); });
        if (!r.ok())
            break;
        model.appendBulk(head.data(), i, RowForm::Updated);
    }
    // Has to follow beginBulk in each case, which is why the failures above break out of the loop
    // and do not return.
    model.endBulk();
    // Each row added made itself the selected one: the last one is.
    if (model.count() > 0)
        tapeList->selectRow(model.count() - 1);
}

void DeletedTapesWindow::onItemClick(int pos)
{
    if (pos < 0 || pos >= tapeList->count())
        return;
    // A row that is already the highlighted one is not selected again, so the buttons and the
    // status are refreshed by the direct call below.
    if (tapeList->selectedRow() != pos)
        tapeList->selectRow(pos);
    onHighlightChanged();
}

int32_t DeletedTapesWindow::currentKey() const
{
    // 0 can stand for no tape because record numbers start at 1.
    const int pos = tapeList->selectedRow();
    return pos < 0 || pos >= tapeList->count() ? 0 : tapeList->recordAt(pos);
}

int DeletedTapesWindow::currentIndex() const
{
    return currentKey() == 0 ? 0 : tapeList->selectedRow() + 1;
}

void DeletedTapesWindow::onHighlightChanged()
{
    const int pos = tapeList->selectedRow();
    // Undelete works on the selected rows or the highlighted one, so either is enough; View needs
    // the highlighted one. The status counts rows from 1: row 4 holding record 37 reads Item 5,
    // Key 37.
    undeleteButton->setEnabled(pos >= 0 || tapeList->selectedCount() > 0);
    viewButton->setEnabled(pos >= 0);
    statusLabel->setText(pos < 0 ? QString()
                                 : tr("Item ") + QString::number(currentIndex()) + tr(", Key ")
                                 + QString::number(currentKey()));
}

void DeletedTapesWindow::onColumnClick(int column)
{
    TapeListModel *m = tapeList->tapeModel();
    // The order flips with each click whichever column it is on: after an ascending sort by one
    // column, a click on another sorts that one descending.
    const Qt::SortOrder reversed = m->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The highlighted row stays the current one wherever the sort moves it.
    m->setSorting(column, reversed, true);
}

void DeletedTapesWindow::onView()
{
    if (currentKey() == 0)
        return;
    TapeViewer viewer(m_ctx, tapeList, this);
    viewer.showTape(currentKey(), currentIndex(), ViewerSource::Deleted);
}

void DeletedTapesWindow::onUndelete()
{
    // With undeleteTapes set, the whole selection goes to it, or the highlighted tape if nothing
    // is selected. This window then neither removes rows nor emits tapeUndeleted; that is left to
    // the function.
    if (undeleteTapes) {
        std::vector<int32_t> keys = tapeList->selectedRecords();
        if (keys.empty() && currentKey() != 0)
            keys.push_back(currentKey());
        if (!keys.empty())
            undeleteTapes(keys);
        return;
    }
    // Without the function only the current tape is brought back, even if several are selected.
    const int32_t key = currentKey();
    if (key == 0)
        return;
    RecordStore &store = m_ctx.store;
    TapeRecord record;
    // The tape is read before the store is changed: the main list's row is made from it, and if
    // the read fails nothing has been altered yet.
    DbResult r = dbRetry(m_ctx.prompter, this, [&] { return retrieveTape(store, record, key); });
    if (!r.ok())
        return;
    r = dbRetry(m_ctx.prompter, this, [&] { return store.undeleteRecord(key); });
    if (!r.ok())
        return;
    if (m_mainList)
        addMainListRow(*m_mainList, record, key);
    // The row goes only after the store has accepted the change, and is looked up by its record
    // number. The signal comes last, when the store and the lists already agree.
    tapeList->tapeModel()->removeAt(tapeList->tapeModel()->findRecord(key));
    onHighlightChanged();
    emit tapeUndeleted(key);
}

void DeletedTapesWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when the window is restored
    // after being minimised; it should not move the window then.
    if (!event->spontaneous())
        fitIntoAvailableScreen(this);
}

void DeletedTapesWindow::closeEvent(QCloseEvent *event)
{
    // The close box only hides the window; the program's own close (shutdown) unloads it.
    if (event->spontaneous()) {
        event->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(event);
}
