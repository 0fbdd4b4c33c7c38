// SPDX-License-Identifier: GPL-3.0-or-later
// Options, Tool Options and the tool items.
#include "shell/mainwindow.h"

#include "export/styledialog.h"
#include "platform/processlaunch.h"
#include "platformwidgets/prompter.h"
#include "prefs/preferencesdialog.h"

#include <QCheckBox>

void MainWindow::onOptions()
{
    // Leaving the command discards the preferences dialog and the Customize
    // dialogs it kept (declared first, the style host outlives the dialog
    // that parents its window).
    StyleDialogHost htmlStyle(presets(), m_prompter);
    PreferencesDialog dialog(m_context, this);
    dialog.openingTab = preferencesOpeningTab;
    dialog.showHtmlStyleDialog = [&htmlStyle](QWidget *parent) { return htmlStyle.show(parent); };
    fillToolList(dialog, m_options);
    // Only the dialog's own OK saves; any other ending counts as Cancel.
    const bool saved = dialog.exec() == QDialog::Accepted;
    const bool toolsChanged = saved && dialog.toolsChanged();
    if (saved) {
        saveGeneralSettings(m_options, m_settings, dialog.loadAllOnStartupCheck->isChecked(),
                            dialog.sortAfterSearchCheck->isChecked(), dialog.autoFillCommentsCheck->isChecked());
        saveReportViewSettings(m_options, m_settings, dialog.customGradesCheck->isChecked(),
                               dialog.customTrackFormatsCheck->isChecked(), dialog.customTimeFormatCheck->isChecked(),
                               dialog.customHtmlStyleCheck->isChecked());
    }
    if (toolsChanged) {
        readToolList(dialog, m_options);
        buildToolsMenu();
        saveTools(m_options, m_settings);
    }
}

void MainWindow::onToolOptions()
{
    preferencesOpeningTab = PreferencesTab::Tools;
    onOptions();
    preferencesOpeningTab = PreferencesTab::General;
}

void MainWindow::onTool(int k)
{
    if (k < 0 || k >= m_options.toolCount || k >= m_options.tools.size())
        return;
    const QString p = m_options.tools[k].path;
    const LaunchResult r = launchDetached(p);
    if (r.ok())
        return;
    const QString crlf = QStringLiteral("\r\n");
    m_prompter.message(this, tr("Tool Error"),
                       tr("Error Launching tool:") + crlf + p + crlf + crlf + tr("Error #") + QString::number(r.number)
                           + crlf + r.description + crlf,
                       PromptIcon::Critical, PromptButtons::Ok);
}
