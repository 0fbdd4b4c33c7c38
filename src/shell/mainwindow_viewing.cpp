// SPDX-License-Identifier: GPL-3.0-or-later
// View, Delete and Undelete, and the deleted-tapes window's lifetime.
#include "shell/mainwindow.h"

#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/printjob.h"
#include "entry/tapeeditor.h"
#include "shell/deletedtapeswindow.h"
#include "viewing/tapeviewer.h"

void MainWindow::onView()
{
    if (selectedKey == 0)
        return;
    TapeViewer viewer(m_context, tapeList, this);
    viewer.editTape = [this, &viewer](int32_t key) {
        TapeEditor editor(m_context, tapeList, &viewer);
        editor.mode = TapeEditorMode::Edit;
        editor.setRecordKey(key);
        editor.exec();
    };
    viewer.printDescription
        = [this, &viewer](const ViewerPrintRequest &request) { printDescription(m_prompter, &viewer, request); };
    viewer.showTape(selectedKey, selectedIndex, ViewerSource::Catalogue);
}

void MainWindow::onDelete()
{
    if (selectedKey == 0)
        return;
    const int32_t key = selectedKey;
    TapeRecord record;
    DbResult r = dbRetry(m_prompter, this, [&] { return retrieveTape(m_store, record, key); });
    if (r.ok())
        r = dbRetry(m_prompter, this, [&] { return m_store.deleteRecord(key); });
    if (!r.ok()) {
        updateStatusCounts();
        return;
    }
    // A window loaded now reads the store, which already marks the tape deleted.
    if (m_deleted)
        addDeletedListRow(*m_deleted->tapeList, record, key);
    else
        loadDeletedWindow();

    // The row is found by its record: a sort since the click may have moved it.
    TapeListModel *model = tapeList->tapeModel();
    model->removeAt(model->findRecord(key));
    // The row that takes its place is highlighted, and so current (or none is).
    onHighlightChanged();
    setExportEnabled(tapeList->count() > 0);
    updateStatusCounts();
    noteDeleted(key);
}

void MainWindow::onUndelete()
{
    if (!m_deleted)
        loadDeletedWindow();
    m_deleted->exec();
    updateStatusCounts();
    setExportEnabled(tapeList->count() > 0);
}

void MainWindow::loadDeletedWindow(bool fill)
{
    if (m_deleted)
        return;
    m_deleted = new DeletedTapesWindow(m_context, tapeList, this);
    connect(m_deleted, &DeletedTapesWindow::tapeUndeleted, this, &MainWindow::noteUndeleted);
    if (fill)
        m_deleted->load();
}

void MainWindow::unloadDeletedWindow()
{
    if (!m_deleted)
        return;
    m_deleted->hide();
    delete m_deleted;
    m_deleted = nullptr;
}
