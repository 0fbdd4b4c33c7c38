// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls, found as a user sees them: by object name.
#include "cataloguewidgets/tapelist.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// The window's own control of that name (a kept window it parents has controls
// of the same names: the main list and the buttons come first).
template <class T = QAction> T *mainControl(QMainWindow &w, const char *name)
{
    const QString n = QLatin1String(name);
    for (QWidget *part :
         {w.centralWidget(), static_cast<QWidget *>(w.statusBar()), static_cast<QWidget *>(w.menuBar())})
        if (T *c = part ? part->findChild<T *>(n) : nullptr)
            return c;
    T *c = w.findChild<T *>(n, Qt::FindDirectChildrenOnly);
    if (!c)
        qWarning("no control %s in the main window", name);
    return c;
}

inline QAction *mainAction(QMainWindow &w, const char *name)
{
    return mainControl<QAction>(w, name);
}
inline QPushButton *mainButton(QMainWindow &w, const char *name)
{
    return mainControl<QPushButton>(w, name);
}
inline QMenu *mainMenu(QMainWindow &w, const char *name)
{
    return mainControl<QMenu>(w, name);
}
// A status bar panel: "item", "count", "size", "frag" or "search".
inline QLabel *mainPanel(QMainWindow &w, const char *key)
{
    return w.statusBar()->findChild<QLabel *>(QLatin1String("panel_") + QLatin1String(key));
}
inline TapeList *mainList(QMainWindow &w)
{
    return mainControl<TapeList>(w, "tapeList");
}
