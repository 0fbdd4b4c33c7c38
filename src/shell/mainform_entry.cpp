// Add, Edit, Search and Load All.
#include "shell/mainform.h"

#include "catalogue/tapelist.h"
#include "entry/add.h"
#include "entry/search.h"

#include <QCheckBox>
#include <QLineEdit>

void Mainform::onAdd()
{
    ADD form(m_context, ListView, this);
    form.Mode = QStringLiteral("ADD");
    form.exec();
    UpdateStatusCounts();
    setExportEnabled(ListView && ListView->count() > 0);
}

void Mainform::onEdit()
{
    if (SelectedKey == 0)
        return;
    ADD form(m_context, ListView, this);
    form.Mode = QStringLiteral("EDIT");
    form.setCurRecKey(SelectedKey);
    form.exec();
}

void Mainform::onSearch()
{
    if (!m_search)
        m_search = new Search(m_context, ListView, this);
    m_search->exec();
    SortAfterSearch();
    ShowSearchResult();
}

void Mainform::onLoadAll()
{
    if (!m_search)
        m_search = new Search(m_context, ListView, this);
    m_search->ResetForm();
    m_search->chkINDEX->setChecked(true);
    m_search->txtINDEXsrch->setText(QStringLiteral("*"));
    m_search->CustomSearch();
    SortAfterLoadAll();
    ShowSearchResult();
}

void Mainform::unloadSearch()
{
    if (!m_search)
        return;
    m_search->closeForUnload();
    delete m_search;
    m_search = nullptr;
}
