// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool editor: one tool's menu name and the command line that starts it.
#include <QDialog>

class Prompter;
class QLineEdit;
class QPushButton;

class ToolEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolEditorDialog(Prompter &prompter, QWidget *parent = nullptr);

    // "ADD" or "EDIT", set by the caller before showing.
    QString mode;
    // "OK" or "CANCEL" once the editor has closed.
    QString resultWord;

    QLineEdit *nameEdit = nullptr;
    QLineEdit *pathEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // The part after the last "/", or the whole path when there is none.
    static QString fileNamePart(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void browse();
    void ok();

    Prompter &m_prompter;
};
