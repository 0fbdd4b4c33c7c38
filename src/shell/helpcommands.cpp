// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/helpcommands.h"

#include "help/userguide.h"
#include "shell/aboutbox.h"

#include <QAction>
#include <QMenu>

// As a child of the window, this object is deleted with it, which also drops its connections to
// the menu's actions.
HelpCommands::HelpCommands(Prompter &prompter, QWidget *window, QMenu *helpMenu)
    : QObject(window),
      m_prompter(prompter),
      m_window(window)
{
    QAction *guide = helpMenu->addAction(tr("Help on Vondle..."));
    guide->setObjectName(QStringLiteral("helpAction"));
    // The shortcut belongs to the action, so F1 reaches help() without the menu being opened.
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    helpMenu->addSeparator();
    QAction *aboutBox = helpMenu->addAction(tr("&About Vondle..."));
    aboutBox->setObjectName(QStringLiteral("aboutAction"));
    connect(guide, &QAction::triggered, this, &HelpCommands::help);
    connect(aboutBox, &QAction::triggered, this, &HelpCommands::about);
}

void HelpCommands::help()
{
    openUserGuide(m_prompter, m_window);
}

void HelpCommands::about()
{
    // The box lives on the stack: exec() holds here until it is closed, and it is then destroyed.
    AboutBox box(releaseLetter(), releaseDate(), m_window);
    box.exec();
}
