#pragma once
// The preferences dialog: General, Tools and Report tabs over the program-wide Options.
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

struct AppContext;
struct Options;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class frmCUSTQUALDESC;
class frmCUSTTRACKDESC;

class frmOPTIONS : public QDialog {
    Q_OBJECT
public:
    explicit frmOPTIONS(AppContext &context, QWidget *parent = nullptr);
    ~frmOPTIONS() override;

    // Opening mode set by the opener: "TOOLS" opens on the Tools tab.
    QString Mode;
    // Result word: "OK", "OK-TOOLS" or "CANCEL".
    QString Tag = QStringLiteral("CANCEL");

    // Sets the tool count and resets the path table to that many empty paths.
    void SetToolCount(int32_t count);
    int32_t ToolCount() const { return m_toolCount; }
    // Path table, positions 1 … tool count; out of range reads "" and writes nothing.
    QString ToolPath(int position) const;
    void setToolPath(int position, const QString &path);
    bool toolsChanged() const { return m_toolsChanged; }

    // Shows the HTML table style dialog modally and returns its result word
    // ("OK" or "CANCEL"). While unset, the Customize button is disabled.
    std::function<QString(QWidget *parent)> showHtmlStyleDialog;

    // The description dialogs kept after an OK until this dialog is discarded.
    frmCUSTQUALDESC *qualityDialog() const { return m_qualDlg.get(); }
    frmCUSTTRACKDESC *trackFormatDialog() const { return m_trackDlg.get(); }

    QTabWidget *tabOPTIONS = nullptr;
    // General
    QCheckBox *chkLOADALLONSTARTUP = nullptr;
    QCheckBox *chkSORTONINDEXAFTERSEARCH = nullptr;
    QCheckBox *chkAUTOFILLCOMMENTS = nullptr;
    QPushButton *cmdEDITAUTOFILLCOMMENTS = nullptr;
    // Tools
    QListWidget *lstTOOLS = nullptr;
    QPushButton *cmdADDTOOL = nullptr;
    QPushButton *cmdEDITTOOL = nullptr;
    QPushButton *cmdDELETETOOL = nullptr;
    QPushButton *cmdMOVEUP = nullptr;
    QPushButton *cmdMOVEDOWN = nullptr;
    QLabel *lblTOOLCOUNT = nullptr;
    // Report
    QCheckBox *chkUSECUSTOMTRACKFORMATDESC = nullptr;
    QPushButton *cmdCUSTOMTRACKFORMAT = nullptr;
    QCheckBox *chkUSECUSTOMQUALRATINGS = nullptr;
    QPushButton *cmdCUSTOMGRADING = nullptr;
    QCheckBox *chkUSECUSTOMHTMLCOLORS = nullptr;
    QPushButton *cmdCUSTOMHTMLCOLOR = nullptr;
    // Never shown: they only carry the stored flag through the dialog.
    QCheckBox *chkUSECUSTOMTIMEFORMAT = nullptr;
    QPushButton *cmdCUSTOMTIMEFORMAT = nullptr;
    // Buttons
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCANCEL = nullptr;
    QPushButton *cmdHELP = nullptr;

    // "0 tools", "1 tool", "2 tools".
    static QString ToolCountText(int32_t count);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    QWidget *buildGeneralTab();
    QWidget *buildToolsTab();
    QWidget *buildReportTab();
    void activate();
    void refreshToolButtons();
    void refreshToolCount();
    void addTool();
    void editTool();
    void deleteTool();
    void moveTool(int delta);
    void editAutoFillText();
    void customizeTrackFormats();
    void customizeQualityRatings();
    void customizeHtmlStyle();
    void ok();

    AppContext &m_context;
    int32_t m_toolCount = 0;
    QStringList m_paths; // position i is m_paths[i - 1]
    bool m_toolsChanged = false;
    bool m_activated = false;
    std::unique_ptr<frmCUSTQUALDESC> m_qualDlg;
    std::unique_ptr<frmCUSTTRACKDESC> m_trackDlg;
};

// Gives the dialog the tool list of Options: count, names, paths.
void FillToolList(frmOPTIONS &dialog, const Options &options);
// Takes the tool list back: the list box entries and their paths.
void ReadToolList(const frmOPTIONS &dialog, Options &options);
