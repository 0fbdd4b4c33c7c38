// SPDX-License-Identifier: GPL-3.0-or-later
// Export Report and the table style presets.
#include "shell/mainwindow.h"

#include "cataloguewidgets/tapelist.h"
#include "export/exportdialog.h"
#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"
#include "platformwidgets/prompter.h"

#include <QGuiApplication>

void MainWindow::onExport()
{
    // Created on first use and kept hidden: its boxes outlive each showing.
    if (!m_export)
        m_export = new ExportDialog(m_settings, this);
    if (m_export->exec() != QDialog::Accepted)
        return;

    const ExportFileType type = m_export->fileType;
    const QString suffix = exportFileSuffix(type);
    SaveFileRequest request;
    request.initialName = tr("Reel Report.") + suffix;
    request.filterDescription = tr("Export File (") + suffix + QLatin1Char(')');
    request.filterPattern = QStringLiteral("*.") + suffix;
    request.confirmOverwrite = true;
    const QString path = m_prompter.saveFileName(this, request);
    if (path.isEmpty())
        return;

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    ReportWriter writer(m_store, m_options, presets().currentStyle, m_prompter, this);
    writer.exportReport(path, type, *tapeList->tapeModel(), *m_export);
    QGuiApplication::restoreOverrideCursor();
}

void MainWindow::unloadExportDialog()
{
    delete m_export;
    m_export = nullptr;
}

void MainWindow::loadPresetsAtStartUp()
{
    presets().loadPresets();
}
