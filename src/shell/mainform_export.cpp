// Export Report and the table style presets.
#include "shell/mainform.h"

#include "catalogue/tapelist.h"
#include "export/exportsupport.h"
#include "export/frmexport.h"
#include "export/htmlcolorpresets.h"
#include "platform/prompter.h"

#include <QGuiApplication>

void Mainform::onExport()
{
    // Created on first use and kept hidden: its boxes outlive each showing.
    if (!m_export)
        m_export = new frmEXPORT(m_settings, this);
    m_export->Tag.clear();
    m_export->exec();
    if (m_export->Tag != QLatin1String("OK"))
        return;

    const QString type = m_export->filetype;
    SaveFileRequest request;
    request.initialName = QStringLiteral("Reel Report.") + type;
    request.filterDescription = QStringLiteral("Export File (") + type + QLatin1Char(')');
    request.filterPattern = QStringLiteral("*.") + type;
    request.confirmOverwrite = true;
    const QString path = m_prompter.saveFileName(this, request);
    if (path.isEmpty())
        return;

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    ExportSupport writer(m_store, m_options, presets().CurrentStyle, m_prompter, this);
    writer.ExportReport(path, type, *ListView->tapeModel(), *m_export);
    QGuiApplication::restoreOverrideCursor();
}

void Mainform::unloadExportDialog()
{
    delete m_export;
    m_export = nullptr;
}

void Mainform::loadPresetsAtStartUp()
{
    presets().LoadPresets();
}
