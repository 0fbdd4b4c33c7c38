// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preferences dialog: General, Tools and Report tabs over the program-wide Options.
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

struct AppContext;
struct Options;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class GradeDescriptionsDialog;
class TrackFormatDescriptionsDialog;

enum class PreferencesTab { General, Tools };

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(AppContext &context, QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    // The tab the dialog opens on, set by the opener.
    PreferencesTab openingTab = PreferencesTab::General;
    // exec() is Accepted after OK only; toolsChanged() then says whether the tools are to be saved.

    // Sets the tool count and resets the path table to that many empty paths.
    void setToolCount(int32_t count);
    int32_t toolCount() const { return m_toolCount; }
    // Path table, positions 1 … tool count; out of range reads "" and writes nothing.
    QString toolPath(int position) const;
    void setToolPath(int position, const QString &path);
    bool toolsChanged() const { return m_toolsChanged; }

    // Shows the HTML table style dialog modally; true after its OK.
    // While unset, the Customize button is disabled.
    std::function<bool(QWidget *parent)> showHtmlStyleDialog;

    // The description dialogs kept after an OK until this dialog is discarded.
    GradeDescriptionsDialog *qualityDialog() const { return m_gradeDialog.get(); }
    TrackFormatDescriptionsDialog *trackFormatDialog() const { return m_trackFormatDialog.get(); }

    QTabWidget *tabs = nullptr;
    // General
    QCheckBox *loadAllOnStartupCheck = nullptr;
    QCheckBox *sortAfterSearchCheck = nullptr;
    QCheckBox *autoFillCommentsCheck = nullptr;
    QPushButton *editAutoFillButton = nullptr;
    // Never, once a day, once a week: the index is the stored value.
    QComboBox *backupFrequencyCombo = nullptr;
    QSpinBox *backupsKeptSpin = nullptr;
    // System, Light, Dark, in the order of ColorScheme.
    QComboBox *colorSchemeCombo = nullptr;
    // Tools
    QListWidget *toolList = nullptr;
    QPushButton *addToolButton = nullptr;
    QPushButton *editToolButton = nullptr;
    QPushButton *deleteToolButton = nullptr;
    QPushButton *moveUpButton = nullptr;
    QPushButton *moveDownButton = nullptr;
    QLabel *toolCountLabel = nullptr;
    // Report
    QCheckBox *customTrackFormatsCheck = nullptr;
    QPushButton *customTrackFormatsButton = nullptr;
    QCheckBox *customGradesCheck = nullptr;
    QPushButton *customGradesButton = nullptr;
    QCheckBox *customHtmlStyleCheck = nullptr;
    QPushButton *customHtmlStyleButton = nullptr;
    // Never shown: they only carry the stored flag through the dialog.
    QCheckBox *customTimeFormatCheck = nullptr;
    QPushButton *customTimeFormatButton = nullptr;
    // Buttons
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

    // "0 tools", "1 tool", "2 tools".
    static QString toolCountText(int32_t count);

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
    std::unique_ptr<GradeDescriptionsDialog> m_gradeDialog;
    std::unique_ptr<TrackFormatDescriptionsDialog> m_trackFormatDialog;
};

// Gives the dialog the tool list of Options: count, names, paths.
void fillToolList(PreferencesDialog &dialog, const Options &options);
// Takes the tool list back: the list box entries and their paths.
void readToolList(const PreferencesDialog &dialog, Options &options);
