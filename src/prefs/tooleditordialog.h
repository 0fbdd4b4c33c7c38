// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool editor: one tool's menu name and the command line that starts it.
#include <QDialog>

class Prompter;
class QLineEdit;
class QPushButton;

enum class ToolEditorMode { Add, Edit };

class ToolEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolEditorDialog(Prompter &prompter, QWidget *parent = nullptr);

    // Set by the caller before showing; exec() is Accepted after OK.
    ToolEditorMode mode = ToolEditorMode::Add;

    QLineEdit *nameEdit = nullptr;
    QLineEdit *pathEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // The part after the last "/", or the whole path when there is none.
    static QString fileNamePart(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void browse();
    void ok();

    Prompter &m_prompter;
};
