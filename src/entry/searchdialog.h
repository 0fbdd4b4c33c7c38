// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search window: twelve criteria, each switched on by its box, and a
// global AND/OR. Kept loaded and hidden between uses so its settings persist.
#include "entry/searchcriteria.h"

#include <QDialog>
#include <QSize>
#include <QVector>

struct AppContext;
struct DeletedRowsSink;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TapeList;
class JobProgressDialog;
class SavedSearchList;

enum class SearchWindowOutcome { TapesFound, NoneFound, Cancelled };

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    SearchDialog(AppContext &ctx, TapeList *mainList, QWidget *parent = nullptr);

    // NoneFound keeps the window open for another try.
    SearchWindowOutcome outcome = SearchWindowOutcome::TapesFound;

    void resetForm();
    // Searches with the current settings, without a message and without hiding.
    // deletedRows: filled with the deleted tapes in the same pass (see fillListFromStore).
    void customSearch(DeletedRowsSink *deletedRows = nullptr);
    void updateSearchButton();
    // The criteria as the window holds them now.
    SearchCriteria captureCriteria() const;
    // The fields as they are now, and put back (from a saved search).
    SearchForm form() const;
    void setForm(const SearchForm &form);
    // Where Save Search puts the criteria and Load Search finds them; without
    // one both buttons are hidden.
    void setSavedSearches(SavedSearchList *searches);
    // Off while the settings are not loaded (a failed start-up).
    void setSavingAllowed(bool on);
    // The search itself, run by the progress dialog.
    void runSearch(JobProgressDialog &dialog, DeletedRowsSink *deletedRows = nullptr);
    // The program closes the window: no Cancel semantics, it may really close.
    void closeForUnload();

    // Criterion boxes and their controls.
    QCheckBox *indexCriterion = nullptr, *labelCriterion = nullptr, *commentsCriterion = nullptr,
              *lengthCriterion = nullptr, *timeCriterion = nullptr, *reelSizeCriterion = nullptr,
              *speedCriterion = nullptr, *qualityCriterion = nullptr, *conditionCriterion = nullptr,
              *trackFormatCriterion = nullptr, *sourceCriterion = nullptr, *blankCriterion = nullptr;
    QLineEdit *indexPatternEdit = nullptr, *labelKeywordsEdit = nullptr, *commentsKeywordsEdit = nullptr,
              *timeSearchEdit = nullptr;
    QComboBox *lengthSearchCombo = nullptr;
    QLabel *feetLabel = nullptr, *minutesLabel = nullptr;
    QVector<QRadioButton *> lengthModeOptions, timeModeOptions, sourceLogicOptions, globalLogicOptions;
    QVector<QCheckBox *> reelSizeChecks, speedChecks, qualityChecks, conditionChecks, trackFormatChecks,
        searchSourceChecks;
    QGroupBox *sourceLogicGroup = nullptr;
    QScrollArea *formScroll = nullptr;
    QPushButton *searchButton = nullptr, *resetButton = nullptr, *cancelButton = nullptr, *helpButton = nullptr;
    QPushButton *saveSearchButton = nullptr, *loadSearchButton = nullptr;
    QMenu *loadSearchMenu = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildUi();
    void onCriterionToggled(QCheckBox *box);
    void onSearchClicked();
    void onCancelClicked();
    void onSaveSearchClicked();
    void fillLoadSearchMenu();
    void runProgressDialog(DeletedRowsSink *deletedRows = nullptr);

    AppContext &m_ctx;
    QSize m_wholeSize; // the window with every criterion in view
    int m_savedRowHeight = 0; // the line of the saved searches' buttons
    TapeList *m_mainList;
    bool m_unloading = false;
    SavedSearchList *m_saved = nullptr;
    bool m_savingAllowed = true;
    QString m_savedName; // the name last saved or loaded, offered again
};
