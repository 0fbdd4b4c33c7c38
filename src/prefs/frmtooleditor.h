#pragma once
// The tool editor: one tool's menu name and the command line that starts it.
#include <QDialog>

class Prompter;
class QLineEdit;
class QPushButton;

class frmTOOLEDITOR : public QDialog {
    Q_OBJECT
public:
    explicit frmTOOLEDITOR(Prompter &prompter, QWidget *parent = nullptr);

    // "ADD" or "EDIT", set by the caller before showing.
    QString Mode;
    // "OK" or "CANCEL" once the editor has closed.
    QString Tag;

    QLineEdit *txtNAME = nullptr;
    QLineEdit *txtPATH = nullptr;
    QPushButton *cmdBROWSE = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // The part after the last "/", or the whole path when there is none.
    static QString FileNamePart(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void browse();
    void ok();

    Prompter &m_prompter;
};
