// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/labelcommands.h"

#include "catalogue/tapelistmodel.h"
#include "cataloguewidgets/tapelist.h"
#include "labels/labelswindow.h"
#include "shell/workspace.h"

#include <QAction>
#include <QMenu>

LabelCommands::LabelCommands(Workspace &space, QMenu *tapesMenu) : QObject(space.window), m_space(space)
{
    m_action = new QAction(tr("Print La&bels..."), tapesMenu);
    m_action->setObjectName(QStringLiteral("printLabelsAction"));
    tapesMenu->addAction(m_action);
    connect(m_action, &QAction::triggered, this, &LabelCommands::printLabels);
    // The list's state arrives only by this signal. Until the first one m_listed is false, so the
    // updateEnabled() call below starts the action off disabled.
    connect(&space, &Workspace::exportable, this, [this](bool on) {
        m_listed = on;
        updateEnabled();
    });
    updateEnabled();
}

void LabelCommands::setCatalogueUsable(bool on)
{
    m_usable = on;
    updateEnabled();
}

// Both setters end here, so neither condition can enable the action while the other is false.
void LabelCommands::updateEnabled()
{
    m_action->setEnabled(m_usable && m_listed);
}

void LabelCommands::printLabels()
{
    // The record numbers are gathered before the window is built, so it works from the list as it
    // stood at the command.
    LabelTapes tapes;
    tapes.selected = m_space.currentKey();
    const TapeListModel *model = m_space.list->tapeModel();
    tapes.listed.reserve(model->count());
    // In the list's order, as the export walks it.
    for (int pos = 0; pos < model->count(); ++pos)
        tapes.listed.append(model->recordAt(pos));
    // The window is destroyed on return, so a showWindow function must not keep the reference.
    LabelsWindow window(m_space.ctx, tapes, m_space.window);
    if (showWindow)
        showWindow(window);
    else
        window.exec();
}
