// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolcommands.h"

#include "export/styledialog.h"
#include "platform/processlaunch.h"
#include "platformwidgets/prompter.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "shell/workspace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSpinBox>

// Puts an options command on the File menu and a user-defined list of external programs on the
// Tools menu. The preferences dialog edits both the settings and that list; after an accepted
// change the list is read back into the options, the menu is rebuilt from them and the list is
// saved. A tool's menu item holds only its position, and the path is looked up in the options when
// the item is chosen, so m_toolItems and options.tools must keep the same order.
ToolCommands::ToolCommands(Workspace &space, QMenu *fileMenu, QMenu *toolsMenu)
    : QObject(space.window),
      m_space(space),
      m_toolsMenu(toolsMenu)
{
    QAction *options = fileMenu->addAction(tr("&Options..."));
    options->setObjectName(QStringLiteral("preferencesAction"));
    connect(options, &QAction::triggered, this, [this] { preferences(); });

    // Item 0 exists for the life of the menu, hidden until rebuildToolsMenu gives it a caption.
    QAction *firstTool = toolsMenu->addAction(QStringLiteral("0"));
    firstTool->setObjectName(QStringLiteral("toolActions_0"));
    firstTool->setVisible(false);
    m_toolItems.append(firstTool);
    connect(firstTool, &QAction::triggered, this, [this] { runTool(0); });
    // Later tool items are inserted before this rule, which keeps them above Tool Options.
    m_toolsRule = toolsMenu->addSeparator();
    m_toolsRule->setObjectName(QStringLiteral("toolsSeparator"));
    QAction *toolOptions = toolsMenu->addAction(tr("Tool &Options..."));
    toolOptions->setObjectName(QStringLiteral("toolOptionsAction"));
    connect(toolOptions, &QAction::triggered, this, &ToolCommands::toolOptions);
}

void ToolCommands::setSettingsUsable(bool on)
{
    // The actions are found by the object names set in the constructor; a name changed in one
    // place only would be skipped here silently.
    for (const char *name : {"preferencesAction", "toolOptionsAction"})
        if (QAction *a = m_space.window->findChild<QAction *>(QLatin1String(name)))
            a->setEnabled(on);
}

void ToolCommands::preferences(PreferencesTab tab)
{
    AppContext &ctx = m_space.ctx;
    Options &options = ctx.options;
    // Leaving the command discards the preferences dialog and the Customize
    // dialogs it kept (declared first, the style host outlives the dialog
    // that parents its window).
    StyleDialogHost htmlStyle(m_space.presets, ctx.prompter);
    PreferencesDialog dialog(ctx, m_space.window);
    dialog.openingTab = tab;
    dialog.showHtmlStyleDialog = [&htmlStyle](QWidget *parent) { return htmlStyle.show(parent); };
    fillToolList(dialog, options);
    // Only the dialog's own OK saves; any other ending counts as Cancel.
    const bool saved = dialog.exec() == QDialog::Accepted;
    const bool toolsChanged = saved && dialog.toolsChanged();
    if (saved) {
        saveGeneralSettings(options, ctx.settings, dialog.loadAllOnStartupCheck->isChecked(),
                            dialog.sortAfterSearchCheck->isChecked(), dialog.autoFillCommentsCheck->isChecked());
        saveBackupSettings(options, ctx.settings, dialog.backupFrequencyCombo->currentIndex(),
                           dialog.backupsKeptSpin->value());
        saveReportViewSettings(options, ctx.settings, dialog.customGradesCheck->isChecked(),
                               dialog.customTrackFormatsCheck->isChecked(), dialog.customTimeFormatCheck->isChecked(),
                               dialog.customHtmlStyleCheck->isChecked());
        // The combo box index is cast straight to the enum, so its entries must stand in
        // ColorScheme order.
        const auto scheme = ColorScheme(dialog.colorSchemeCombo->currentIndex());
        if (scheme != options.colorScheme) {
            saveColorScheme(options, ctx.settings, scheme);
            useColorScheme(scheme);
        }
    }
    if (toolsChanged) {
        // The options must be filled first, since rebuildToolsMenu takes its captions from them.
        readToolList(dialog, options);
        rebuildToolsMenu();
        saveTools(options, ctx.settings);
    }
}

void ToolCommands::runTool(int k)
{
    const Options &options = m_space.ctx.options;
    // The count and the list are checked separately because they can differ: with toolCount 5 and
    // 3 entries, k = 3 stops at the last test.
    if (k < 0 || k >= options.toolCount || k >= options.tools.size())
        return;
    const QString p = options.tools[k].path;
    const LaunchResult r = launchDetached(p);
    if (r.ok())
        return;
    const QString crlf = QStringLiteral("\r\n");
    m_space.ctx.prompter.message(m_space.window, tr("Tool Error"),
                                 tr("Error Launching tool:") + crlf + p + crlf + crlf + tr("Error #")
                                     + QString::number(r.number) + crlf + r.description + crlf,
                                 PromptIcon::Critical, PromptButtons::Ok);
}

void ToolCommands::rebuildToolsMenu()
{
    const Options &options = m_space.ctx.options;
    // Limits the count to the entries present: 5 with 3 entries gives 3, and a negative count
    // gives 0.
    const int n = qBound(0, options.toolCount, int(options.tools.size()));
    // Trimming from the end leaves the remaining items at the positions their handlers captured;
    // qMax spares item 0.
    while (m_toolItems.size() > qMax(n, 1))
        delete m_toolItems.takeLast();
    if (n == 0) {
        m_toolItems[0]->setVisible(false);
        return;
    }
    while (m_toolItems.size() < n) {
        // The size before the append is the new item's index, captured by value for runTool.
        const int k = int(m_toolItems.size());
        auto *a = new QAction(m_toolsMenu);
        a->setObjectName(QStringLiteral("toolActions_") + QString::number(k));
        m_toolsMenu->insertAction(m_toolsRule, a);
        connect(a, &QAction::triggered, this, [this, k] { runTool(k); });
        m_toolItems.append(a);
    }
    // Captions are numbered from 1 and the lists from 0, so i = 1 fills item 0 from tools[0].
    for (int i = 1; i <= n; ++i) {
        m_toolItems[i - 1]->setText(toolMenuCaption(i, options.tools[i - 1].name));
        m_toolItems[i - 1]->setVisible(true);
    }
}
