// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/workspace.h"

#include "cataloguewidgets/tapelist.h"
#include "prefs/appcontext.h"
#include "shell/statuspanels.h"
#include "store/recordstore.h"

#include <QFileInfo>
#include <QLabel>
#include <QLocale>

Workspace::Workspace(AppContext &ctx, HtmlStylePresets &presets, QWidget *window, TapeList *list, StatusPanels &panels,
                     QLabel *emptyHint)
    : QObject(window),
      ctx(ctx),
      presets(presets),
      window(window),
      list(list),
      panels(panels),
      m_emptyHint(emptyHint)
{
    connect(list, &TapeList::highlightChanged, this, &Workspace::currentTapeChanged);
    // Once a search has shown its count, the count follows the list's rows.
    const auto recount = [this] {
        if (!this->panels.search->text().isEmpty())
            this->panels.search->setText(searchPanelText(this->list->count()));
    };
    connect(list->tapeModel(), &QAbstractItemModel::rowsInserted, this, recount);
    connect(list->tapeModel(), &QAbstractItemModel::rowsRemoved, this, recount);
    // Many rows leave at once through a reset.
    connect(list->tapeModel(), &QAbstractItemModel::modelReset, this, recount);
}

int32_t Workspace::currentKey() const
{
    const int pos = list->selectedRow();
    return pos < 0 || pos >= list->count() ? 0 : list->recordAt(pos);
}

int Workspace::currentIndex() const
{
    return currentKey() == 0 ? 0 : list->selectedRow() + 1;
}

void Workspace::makeCurrent(int pos)
{
    if (pos < 0 || pos >= list->count())
        return;
    if (list->selectedRow() != pos)
        list->selectRow(pos);
    currentTapeChanged();
}

void Workspace::currentTapeChanged()
{
    const int32_t key = currentKey();
    if (key == 0) {
        emit hasCurrentTape(false);
        panels.item->setText(itemPanelText(false, 0, 0));
        return;
    }
    emit hasCurrentTape(true);
    int16_t deleted = 0, modified = 0;
    if (!ctx.store.retrieveStatus(deleted, modified, key).ok())
        modified = 0;
    panels.item->setText(itemPanelText(modified == -1, currentIndex(), key));
}

void Workspace::updateStatusCounts()
{
    RecordStore &store = ctx.store;
    const int32_t live = store.recordCount(NonDeleted);
    const int32_t total = store.recordCount(Total);
    panels.count->setText(countPanelText(live, total));
    panels.fragmentation->setText(fragmentationPanelText(live, total));
    // The store's own 32-bit figure stops at 2 GiB; the panel adds up the files itself.
    qint64 bytes = 0;
    for (const QString &path : {store.infoPath(), store.indexPath(), store.dataPath()})
        bytes += QFileInfo(path).size();
    panels.size->setText(sizePanelText(bytes, QLocale()));
    updateEmptyHint();
}

void Workspace::showSearchResult()
{
    const int n = list->count();
    panels.search->setText(searchPanelText(n));
    // A refill leaves no current tape, so no row stays highlighted either.
    list->selectRow(-1);
    // ...and the new list is shown from its first row, not where the fill ended.
    list->scrollToTop();
    currentTapeChanged();
    emit exportable(n > 0);
}

void Workspace::updateExportable()
{
    emit exportable(list->count() > 0);
}

void Workspace::updateEmptyHint()
{
    m_emptyHint->setGeometry(list->viewport()->rect());
    m_emptyHint->setVisible(ctx.store.opened() && ctx.store.recordCount(NonDeleted) == 0 && list->count() == 0);
}
