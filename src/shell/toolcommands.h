// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Options and the Tools menu: the user's tool items and Tool Options.
#include "prefs/preferencesdialog.h"

#include <QCoreApplication>
#include <QObject>
#include <QVector>

class QAction;
class QMenu;
class Workspace;

class ToolCommands : public QObject {
    // Its texts are the main window's, for the translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // Adds Options to the file menu and fills the tools menu.
    ToolCommands(Workspace &space, QMenu *fileMenu, QMenu *toolsMenu);

    // The preferences, opened on the given tab.
    void preferences(PreferencesTab tab = PreferencesTab::General);
    void toolOptions() { preferences(PreferencesTab::Tools); }
    // Off while the settings are not loaded: an OK would save defaults over them.
    void setSettingsUsable(bool on);
    // Runs tool item k (0-based).
    void runTool(int k);
    // One item per tool of the options (one hidden item when there are none).
    void rebuildToolsMenu();
    const QVector<QAction *> &toolItems() const { return m_toolItems; }

private:
    Workspace &m_space;
    QMenu *m_toolsMenu;
    QVector<QAction *> m_toolItems;
    QAction *m_toolsRule;
};
