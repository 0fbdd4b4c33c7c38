#pragma once
// The search window: twelve criteria, each switched on by its box, and a
// global AND/OR. Kept loaded and hidden between uses so its settings persist.
#include "entry/searchcriteria.h"

#include <QDialog>
#include <QVector>

struct AppContext;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TapeList;
class frmPRINT_SEARCH;

class Search : public QDialog {
    Q_OBJECT
public:
    Search(AppContext &ctx, TapeList *mainList, QWidget *parent = nullptr);

    // "" after a search that found tapes, "DONTCLOSE" when it found none, "CANCEL" after Cancel.
    QString Tag;

    void ResetForm();
    // Searches with the current settings, without a message and without hiding.
    void CustomSearch();
    void UpdateSearchButton();
    // The criteria as the window holds them now.
    SearchCriteria captureCriteria() const;
    // The search itself, run by the progress dialog.
    void RunSearch(frmPRINT_SEARCH &dialog);
    // The program closes the window: no Cancel semantics, it may really close.
    void closeForUnload();

    // Criterion boxes and their controls.
    QCheckBox *chkINDEX = nullptr, *chkLABEL = nullptr, *chkCOMMENTS = nullptr, *chkLENGTH = nullptr,
              *chkRUNTIME = nullptr, *chkREELSIZE = nullptr, *chkSPEED = nullptr, *chkAUDIOQUAL = nullptr,
              *chkTAPECOND = nullptr, *chkTRACKFORMAT = nullptr, *chkRECORDSRC = nullptr, *chkBLANKsrch = nullptr;
    QLineEdit *txtINDEXsrch = nullptr, *txtLBLsrch = nullptr, *txtCOMsrch = nullptr, *txtTIMEsrch = nullptr;
    QComboBox *cmbLENSRCH = nullptr;
    QLabel *lblFEET = nullptr, *lblMINUTES = nullptr;
    QVector<QRadioButton *> optLENSRCH, optTIMESRCH, optSRCLOGIC, optGLBlogic;
    QVector<QCheckBox *> chkREELSIZEsrch, chkSPEEDsrch, chkQUALsrch, chkCONDsrch, chkTRACKFORMATsrch, chkSRCsrch;
    QGroupBox *fraSRCLOGIC = nullptr;
    QPushButton *cmdSEARCH = nullptr, *cmdRESET = nullptr, *cmdCANCEL = nullptr, *cmdHELP = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildUi();
    void onCriterionToggled(QCheckBox *box);
    void onSearchClicked();
    void onCancelClicked();
    void runProgressDialog();

    AppContext &m_ctx;
    TapeList *m_mainList;
    bool m_unloading = false;
};
