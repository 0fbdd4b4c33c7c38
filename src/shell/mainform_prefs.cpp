// Options, Tool Options and the tool items.
#include "shell/mainform.h"

#include "export/frmcusthtmlcolors.h"
#include "platform/processlaunch.h"
#include "platform/prompter.h"
#include "prefs/frmoptions.h"

#include <QCheckBox>

void Mainform::onOptions()
{
    // Leaving the command discards the preferences dialog and the Customize
    // dialogs it kept (declared first, the style host outlives the dialog
    // that parents its window).
    HtmlStyleDialogHost htmlStyle(presets(), m_prompter);
    frmOPTIONS dialog(m_context, this);
    dialog.Mode = OptionsOpeningMode;
    dialog.showHtmlStyleDialog = [&htmlStyle](QWidget *parent) { return htmlStyle.show(parent); };
    FillToolList(dialog, m_options);
    dialog.exec();
    const bool toolsChanged = dialog.Tag == QLatin1String("OK-TOOLS");
    // Only the dialog's own OK saves; any other ending counts as Cancel.
    if (dialog.Tag == QLatin1String("OK") || toolsChanged) {
        SaveGeneralSettings(m_options, m_settings, dialog.chkLOADALLONSTARTUP->isChecked(),
                            dialog.chkSORTONINDEXAFTERSEARCH->isChecked(), dialog.chkAUTOFILLCOMMENTS->isChecked());
        SaveReportViewSettings(m_options, m_settings, dialog.chkUSECUSTOMQUALRATINGS->isChecked(),
                               dialog.chkUSECUSTOMTRACKFORMATDESC->isChecked(),
                               dialog.chkUSECUSTOMTIMEFORMAT->isChecked(), dialog.chkUSECUSTOMHTMLCOLORS->isChecked());
    }
    if (toolsChanged) {
        ReadToolList(dialog, m_options);
        BuildToolsMenu();
        SaveTools(m_options, m_settings);
    }
}

void Mainform::onToolOptions()
{
    OptionsOpeningMode = QStringLiteral("TOOLS");
    onOptions();
    OptionsOpeningMode.clear();
}

void Mainform::onTool(int k)
{
    if (k < 0 || k >= m_options.ToolCount || k >= m_options.Tools.size())
        return;
    const QString p = m_options.Tools[k].Path;
    const LaunchResult r = LaunchDetached(p);
    if (r.ok())
        return;
    const QString crlf = QStringLiteral("\r\n");
    m_prompter.message(this, QStringLiteral("Tool Error"),
                       QStringLiteral("Error Launching tool:") + crlf + p + crlf + crlf + QStringLiteral("Error #")
                           + QString::number(r.Number) + crlf + r.Description + crlf,
                       PromptIcon::Critical, PromptButtons::Ok);
}
