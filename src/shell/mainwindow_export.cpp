// SPDX-License-Identifier: GPL-3.0-or-later
// Export Report and the table style presets.
#include "shell/mainwindow.h"

#include "cataloguewidgets/tapelist.h"
#include "export/exportdialog.h"
#include "export/exportsupport.h"
#include "export/htmlstylepresets.h"
#include "platformwidgets/prompter.h"

#include <QGuiApplication>

// Asks for the report's type, then for a file name, and writes the listed tapes there in the
// current style preset; cancelling either question writes nothing.
void MainWindow::onExport()
{
    // Created on first use and kept hidden: its boxes outlive each showing.
    if (!m_export)
        m_export = new ExportDialog(m_settings, this);
    if (m_export->exec() != QDialog::Accepted)
        return;

    const QString type = m_export->filetype;
    SaveFileRequest request;
    // A filetype of "csv" proposes "Reel Report.csv" and the pattern "*.csv".
    request.initialName = tr("Reel Report.") + type;
    request.filterDescription = tr("Export File (") + type + QLatin1Char(')');
    request.filterPattern = QStringLiteral("*.") + type;
    request.confirmOverwrite = true;
    const QString path = m_prompter.saveFileName(this, request);
    if (path.isEmpty())
        return;

    // Set only once both dialogs are over. Override cursors stack, so this one needs its matching
    // restore below.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    ExportSupport writer(m_store, m_options, presets().currentStyle, m_prompter, this);
    writer.exportReport(path, type, *tapeList->tapeModel(), *m_export);
    QGuiApplication::restoreOverrideCursor();
}

void MainWindow::unloadExportDialog()
{
    // Deleting null does nothing, so this also works when no export was ever asked for.
    delete m_export;
    m_export = nullptr;
}

void MainWindow::loadPresetsAtStartUp()
{
    presets().loadPresets();
}
