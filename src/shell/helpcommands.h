// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help menu: the user's guide and the About box.
#include <QCoreApplication>
#include <QObject>

class QMenu;
class Prompter;
class QWidget;

class HelpCommands : public QObject {
    // Its texts are the main window's, for the translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    HelpCommands(Prompter &prompter, QWidget *window, QMenu *helpMenu);

    // The release the About box names: its date and the letter after the version number.
    static QString releaseDate() { return QStringLiteral("4/07/2012"); }
    static QString releaseLetter() { return QStringLiteral("f"); }

    void help();
    void about();

private:
    Prompter &m_prompter;
    QWidget *m_window;
};
