// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The add/edit tape window: adding stores a new tape per press of Add and clears
// the form for the next; editing loads one record and writes it back with Save.
#include "catalogue/taperecord.h"

#include <QDialog>
#include <QVector>

#include <functional>

struct AppContext;
class LimitedLineEdit;
class LimitedTextEdit;
class QScrollArea;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TapeList;

// The running time for a length text and a speed option (-1 none): minutes in
// general number format, or "ERR" for no speed, or a length of 0 or above 9999.
QString calculateRunningTime(const QString &lengthText, int speedCode);
// A stored running time as the edit box shows it: whole minutes, nothing for 0.
QString runningTimeBoxText(float minutes);

enum class TapeEditorMode { Add, Edit };

class PicturesPanel;

class TapeEditor : public QDialog {
    Q_OBJECT
public:
    TapeEditor(AppContext &ctx, TapeList *mainList, QWidget *parent = nullptr);

    // Set before the window is shown.
    TapeEditorMode mode = TapeEditorMode::Add;
    void setRecordKey(int32_t key) { m_recordKey = key; }
    bool formModified() const { return m_formModified; }
    // Told of each tape stored, for the window's undo.
    std::function<void(int32_t key)> tapeAdded;
    std::function<void(int32_t key, const TapeRecord &before, const TapeRecord &after)> tapeSaved;

    void loadRecordIntoForm();
    void reset();
    // The record the controls describe now.
    TapeRecord recordFromControls() const;

    LimitedLineEdit *indexEdit = nullptr;
    QLineEdit *labelEdit = nullptr;
    QCheckBox *blankCheck = nullptr;
    QComboBox *lengthCombo = nullptr;
    QVector<QRadioButton *> speedOptions, reelSizeOptions, conditionOptions, qualityOptions, trackFormatOptions;
    LimitedLineEdit *timeEdit = nullptr;
    QPushButton *calculateTimeButton = nullptr;
    QVector<QCheckBox *> sourceChecks;
    LimitedTextEdit *commentsEdit = nullptr;
    PicturesPanel *picturesPanel = nullptr; // where the opener keeps pictures
    QLabel *commentsSizeLabel = nullptr;
    QLabel *modifiedLabel = nullptr;
    // Says what a refused Add is missing.
    QLabel *statusLabel = nullptr;
    QScrollArea *formScroll = nullptr;
    QPushButton *pageBreakButton = nullptr, *addButton = nullptr, *saveButton = nullptr, *resetButton = nullptr,
                *exitButton = nullptr, *helpButton = nullptr;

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
    int32_t m_recordKey = 0;
    bool m_formModified = false;
    bool m_closingByCode = false;
};
