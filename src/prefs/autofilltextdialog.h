// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text-entry dialog for the auto-fill comments text.
#include "cataloguewidgets/limitedtextedit.h"

#include <QDialog>

class QLabel;
class QPushButton;

class AutoFillTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoFillTextDialog(QWidget *parent = nullptr);

    QLabel *messageLabel = nullptr;
    LimitedTextEdit *textEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class AppFolder;
class Prompter;
struct Options;

// The "&Text..." command: edits Options::autoFillText and, after OK, stores it
// in its file at once. Returns true after OK.
bool editAutoFillText(Options &options, const AppFolder &folder, Prompter &prompter, QWidget *parent);
