// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print Labels in the Tapes menu: box labels for the current tape or the
// listed ones.
#include <QCoreApplication>
#include <QObject>

#include <functional>

class LabelsWindow;
class QAction;
class QMenu;
class Workspace;

class LabelCommands : public QObject {
    // Its texts are the main window's, for the translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    LabelCommands(Workspace &space, QMenu *tapesMenu);

    void printLabels();
    // Offered while the list shows tapes and the catalogue can be used.
    void setCatalogueUsable(bool on);

    QAction *printLabelsAction() const { return m_action; }
    // Tests look at the window before it runs (the default runs it modally).
    std::function<void(LabelsWindow &)> showWindow;

private:
    void updateEnabled();

    Workspace &m_space;
    QAction *m_action;
    bool m_usable = true, m_listed = false;
};
