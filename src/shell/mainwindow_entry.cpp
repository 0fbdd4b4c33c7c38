// SPDX-License-Identifier: GPL-3.0-or-later
// Add, Edit, Search and Load All.
#include "shell/mainwindow.h"

#include "catalogue/tapelistmodel.h"
#include "entry/searchdialog.h"
#include "entry/searchengine.h"
#include "entry/tapeeditor.h"

#include <QCheckBox>
#include <QLineEdit>

// Runs the commands that add, edit and find tapes, each working on the one tape list. Search and
// Load All share a single search dialog, built by whichever runs first and kept until unloadSearch
// deletes it. Load All is itself a search, run without showing the dialog.
void MainWindow::onAdd()
{
    TapeEditor form(m_context, tapeList, this);
    form.mode = TapeEditorMode::Add;
    form.exec();
    updateStatusCounts();
    setExportEnabled(tapeList && tapeList->count() > 0);
}

void MainWindow::onEdit()
{
    // Key 0 stands for no current tape, so there is nothing to edit.
    if (selectedKey == 0)
        return;
    TapeEditor form(m_context, tapeList, this);
    form.mode = TapeEditorMode::Edit;
    form.setRecordKey(selectedKey);
    form.exec();
}

void MainWindow::onSearch()
{
    if (!m_search)
        m_search = new SearchDialog(m_context, tapeList, this);
    m_search->exec();
    sortAfterSearch();
    showSearchResult();
}

void MainWindow::onLoadAll()
{
    loadAll(nullptr);
}

void MainWindow::loadAll(DeletedRowsSink *deletedRows)
{
    if (!m_search)
        m_search = new SearchDialog(m_context, tapeList, this);
    // Search uses the same form, so its old criteria must go first or they would narrow Load All.
    m_search->resetForm();
    m_search->indexCriterion->setChecked(true);
    m_search->indexPatternEdit->setText(QStringLiteral("*"));
    m_search->customSearch(deletedRows);
    sortAfterLoadAll();
    showSearchResult();
}

void MainWindow::unloadSearch()
{
    if (!m_search)
        return;
    m_search->closeForUnload();
    // Clearing the pointer lets the next Search or Load All build a new dialog.
    delete m_search;
    m_search = nullptr;
}
