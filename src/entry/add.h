#pragma once
// The add/edit tape window: "ADD" stores a new tape per press of Add and clears
// the form for the next; "EDIT" loads one record and writes it back with Save.
#include "catalogue/taperecord.h"

#include <QDialog>
#include <QVector>

struct AppContext;
class LimitedLineEdit;
class LimitedPlainTextEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TapeList;

// The running time for a length text and a speed option (-1 none): minutes in
// general number format, or "ERR" for no speed, or a length of 0 or above 9999.
QString CalculateRunningTime(const QString &lengthText, int speedCode);
// A stored running time as the edit box shows it: whole minutes, nothing for 0.
QString RunningTimeBoxText(float minutes);

class ADD : public QDialog {
    Q_OBJECT
public:
    ADD(AppContext &ctx, TapeList *mainList, QWidget *parent = nullptr);

    // "ADD" or "EDIT", set before the window is shown.
    QString Mode;
    void setCurRecKey(int32_t key) { m_curRecKey = key; }
    bool FormModified() const { return m_formModified; }

    void LoadRecordIntoForm();
    void Reset();
    // The record the controls describe now.
    TapeRecord recordFromControls() const;

    LimitedLineEdit *TxtNUMBERidx = nullptr;
    QLineEdit *TxtLABEL = nullptr;
    QCheckBox *chkBLANK = nullptr;
    QComboBox *CmbLENGTH = nullptr;
    QVector<QRadioButton *> OptSPEED, OptREELSIZE, OptCONDITION, OptQUALITY, optTRACKFORMAT;
    LimitedLineEdit *txtTIME = nullptr;
    QPushButton *CmdCALCtime = nullptr;
    QVector<QCheckBox *> chkSOURCE;
    LimitedPlainTextEdit *TxtCOMMENTS = nullptr;
    QLabel *LblCOMTSIZE = nullptr;
    QLabel *lblMOD = nullptr;
    QPushButton *cmdPAGEBREAK = nullptr, *cmdADD = nullptr, *cmdSAVE = nullptr, *cmdRESET = nullptr,
                *cmdEXIT = nullptr, *cmdHELP = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void setFormModified(bool on);
    void markModified();
    void onBlankChanged(bool ticked);
    void onAdd();
    void onSave();
    void onCalculate();
    void onPageBreak();
    void onClose();
    void closeByCode();
    bool confirmClose();
    void updateCommentSize();

    AppContext &m_ctx;
    TapeList *m_mainList;
    int32_t m_curRecKey = 0;
    bool m_formModified = false;
    bool m_closingByCode = false;
};
