/*
 * Shows the tapes marked deleted and puts a chosen one back. load() fills the list from the store;
 * a click then records the tape's record number and its position counted from 1, and View and
 * Undelete work from those two fields, with key 0 meaning that nothing is selected. Undelete
 * changes the store before either list, so the screen never runs ahead of it. Store calls that can
 * fail go through DbRetry, and a failure that remains ends the operation.
 */
#include "shell/frmdeleted.h"

#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "catalogue/tapestore.h"
#include "platform/controls.h"
#include "prefs/appcontext.h"
#include "store/recordstore.h"
#include "viewing/viewer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmDELETED::frmDELETED(AppContext &ctx, TapeList *mainList, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_ctx(ctx), m_mainList(mainList)
{
    setObjectName(QStringLiteral("frmDELETED"));
    setWindowTitle(QStringLiteral("Tapes Marked as Deleted"));

    auto *layout = new QVBoxLayout(this);
    ListView = new TapeList(DeletedListHeaders(), this);
    ListView->setObjectName(QStringLiteral("ListView"));
    layout->addWidget(ListView, 1);

    auto *row = new QHBoxLayout;
    auto button = [this, row](const char *name, const QString &caption) {
        return NamedButton(this, QString::fromLatin1(name), caption, row);
    };
    cmdVIEW = button("cmdVIEW", QStringLiteral("&View"));
    cmdUNDELETE = button("cmdUNDELETE", QStringLiteral("&Undelete"));
    cmdCLOSE = button("cmdCLOSE", QStringLiteral("Close"));
    cmdHELP = button("cmdHELP", QStringLiteral("&Help"));
    row->addSpacing(12);
    lblSTATUS = new QLabel(this);
    lblSTATUS->setObjectName(QStringLiteral("lblSTATUS"));
    lblSTATUS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(lblSTATUS, 1);
    layout->addLayout(row);

    // View and Undelete need a selected row, so they stay disabled until onItemClick sees one.
    cmdVIEW->setEnabled(false);
    cmdUNDELETE->setEnabled(false);
    cmdHELP->setEnabled(false);

    connect(ListView, &TapeList::itemClicked, this, &frmDELETED::onItemClick);
    // The row is selected first because click() does nothing on a disabled button, and cmdVIEW is
    // disabled until a selection exists.
    connect(ListView, &TapeList::itemDoubleClicked, this, [this](int pos) {
        onItemClick(pos);
        cmdVIEW->click();
    });
    connect(ListView, &TapeList::columnClicked, this, &frmDELETED::onColumnClick);
    connect(cmdVIEW, &QPushButton::clicked, this, &frmDELETED::onView);
    connect(cmdUNDELETE, &QPushButton::clicked, this, &frmDELETED::onUndelete);
    connect(cmdCLOSE, &QPushButton::clicked, this, &QWidget::hide);

    // The fixed size follows the font: 80 digits wide and 22 text lines high.
    const QFontMetrics fm(font());
    setFixedSize(fm.horizontalAdvance(QLatin1Char('0')) * 80, fm.lineSpacing() * 22);
}

// Record numbers run from 1 to the total, deleted ones included. The status is read first, so only
// deleted tapes are fetched in full. Nothing empties the list beforehand, so it is expected to be
// empty; a failure part way leaves the rows added so far.
void frmDELETED::load()
{
    RecordStore &store = m_ctx.store;
    if (store.qDBRecordCount(Deleted) == 0)
        return;
    const int32_t total = store.qDBRecordCount(Total);
    TapeRecord record;
    for (int32_t i = 1; i <= total; ++i) {
        int16_t deleted = 0, modified = 0;
        DbResult r = DbRetry(m_ctx.prompter, this, [&] { return store.qDBRetriveRecordStatus(deleted, modified, i); });
        if (!r.ok())
            return;
        // The mark counts as set only when it is -1.
        if (deleted != -1)
            continue;
        r = DbRetry(m_ctx.prompter, this, [&] { return RetrieveTape(store, record, i); });
        if (!r.ok())
            return;
        AddDeletedListRow(*ListView, record, i);
    }
}

void frmDELETED::onItemClick(int pos)
{
    if (pos < 0 || pos >= ListView->count())
        return;
    // The record number identifies the tape in the store; the position is only where it stands in
    // the list, so the first row (pos 0) reads "Item 1".
    SelectedKey = ListView->recordAt(pos);
    SelectedIndex = pos + 1;
    cmdUNDELETE->setEnabled(true);
    cmdVIEW->setEnabled(true);
    lblSTATUS->setText(QStringLiteral("Item ") + QString::number(SelectedIndex) + QStringLiteral(", Key ")
                       + QString::number(SelectedKey));
}

// Each click reverses the current order, even on another column: with column 0 ascending, a click
// on column 2 sorts that one descending.
void frmDELETED::onColumnClick(int column)
{
    TapeListModel *m = ListView->tapeModel();
    const Qt::SortOrder reversed = m->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The clicked row stays the current one wherever the sort moves it.
    m->setSorting(column, reversed, true);
    if (SelectedKey != 0) {
        const int pos = m->findRecord(SelectedKey);
        if (pos >= 0)
            SelectedIndex = pos + 1;
    }
}

void frmDELETED::onView()
{
    if (SelectedKey == 0)
        return;
    Viewer viewer(m_ctx, ListView, this);
    viewer.setCurRecKey(SelectedKey);
    viewer.setCurRecIdx(SelectedIndex);
    viewer.setDisplayType(1);
    viewer.exec();
}

void frmDELETED::onUndelete()
{
    if (SelectedKey == 0)
        return;
    RecordStore &store = m_ctx.store;
    TapeRecord record;
    const int32_t key = SelectedKey;
    // The tape is read before its mark is cleared, so a failed read leaves the store and both
    // lists as they were.
    DbResult r = DbRetry(m_ctx.prompter, this, [&] { return RetrieveTape(store, record, key); });
    if (!r.ok())
        return;
    r = DbRetry(m_ctx.prompter, this, [&] { return store.qDBUnDeleteRecord(key); });
    if (!r.ok())
        return;
    if (m_mainList)
        AddMainListRow(*m_mainList, record, key);
    // The row is found by its record, as the list may have been re-sorted since the click.
    ListView->tapeModel()->removeAt(ListView->tapeModel()->findRecord(key));
    // The removal may leave another row selected, so the selection is taken again from the list.
    // The index counts from 1, so 3 means recordAt(2); -1 means no row, which resets the key to 0.
    const int k = SelectedRowIndex(*ListView);
    SelectedKey = k == -1 ? 0 : ListView->recordAt(k - 1);
    SelectedIndex = k;
    if (ListView->count() == 0 || k == -1) {
        cmdVIEW->setEnabled(false);
        cmdUNDELETE->setEnabled(false);
    }
    lblSTATUS->setText(QString());
}

void frmDELETED::closeEvent(QCloseEvent *event)
{
    // The close box only hides the window; the program's own close (shutdown) unloads it.
    if (event->spontaneous()) {
        event->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(event);
}
