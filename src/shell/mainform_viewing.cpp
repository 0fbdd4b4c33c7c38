// View, Delete and Undelete, and the deleted-tapes window's lifetime.
#include "shell/mainform.h"

#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "catalogue/tapestore.h"
#include "entry/add.h"
#include "entry/printjob.h"
#include "shell/frmdeleted.h"
#include "viewing/viewer.h"

void Mainform::onView()
{
    if (SelectedKey == 0)
        return;
    Viewer viewer(m_context, ListView, this);
    viewer.setCurRecKey(SelectedKey);
    viewer.setCurRecIdx(SelectedIndex);
    viewer.setDisplayType(0);
    viewer.editTape = [this, &viewer](int32_t key) {
        ADD editor(m_context, ListView, &viewer);
        editor.Mode = QStringLiteral("EDIT");
        editor.setCurRecKey(key);
        editor.exec();
    };
    viewer.printDescription = [this, &viewer](const ViewerPrintRequest &request) {
        PrintDescription(m_prompter, &viewer, request);
    };
    viewer.exec();
}

void Mainform::onDelete()
{
    if (SelectedKey == 0)
        return;
    const int32_t key = SelectedKey;
    TapeRecord record;
    DbResult r = DbRetry(m_prompter, this, [&] { return RetrieveTape(m_store, record, key); });
    if (r.ok())
        r = DbRetry(m_prompter, this, [&] { return m_store.qDBDeleteRecord(key); });
    if (!r.ok()) {
        UpdateStatusCounts();
        return;
    }
    // A window loaded now reads the store, which already marks the tape deleted.
    if (m_deleted)
        AddDeletedListRow(*m_deleted->ListView, record, key);
    else
        loadDeletedWindow();

    // The row is found by its record: a sort since the click may have moved it.
    TapeListModel *model = ListView->tapeModel();
    model->removeAt(model->findRecord(key));

    const int k = SelectedRowIndex(*ListView);
    SelectedKey = k == -1 ? 0 : ListView->recordAt(k - 1);
    SelectedIndex = k;
    if (ListView->count() == 0 || k == -1)
        setTapeCommandsEnabled(false);
    setExportEnabled(ListView->count() > 0);
    UpdateStatusCounts();
}

void Mainform::onUndelete()
{
    if (!m_deleted)
        loadDeletedWindow();
    m_deleted->exec();
    UpdateStatusCounts();
    setExportEnabled(ListView->count() > 0);
}

void Mainform::loadDeletedWindow()
{
    if (m_deleted)
        return;
    m_deleted = new frmDELETED(m_context, ListView, this);
    m_deleted->load();
}

void Mainform::unloadDeletedWindow()
{
    if (!m_deleted)
        return;
    m_deleted->hide();
    delete m_deleted;
    m_deleted = nullptr;
}
