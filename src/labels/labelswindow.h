// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print Labels: box labels for the selected tape or the listed ones, shown in
// the print preview, printed or saved as PDF.
#include "labels/labelfile.h"
#include "labels/labelsheets.h"

#include <QDialog>
#include <QVector>

#include <functional>

struct AppContext;
class LabelSampleView;
class PrintPreviewWindow;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The tapes the window may label, by record number.
struct LabelTapes {
    int32_t selected = 0; // 0: none
    QVector<int32_t> listed;
};

// What the user chose; turned into a run of labels by prepareRun.
struct LabelChoice {
    LabelKind kind = LabelKind::Spine;
    BoxSize box = BoxSize::SevenInch;
    int layout = 0; // index into the settings' layouts
    int stock = 0;  // index into the settings' stocks
    int startSlot = 0;
    bool outlines = true;
};

struct PreparedRun {
    LabelRun run;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

PreparedRun prepareRun(const LabelSettings &settings, const LabelChoice &choice, QVector<LabelTexts> tapes);

class LabelsWindow : public QDialog {
    Q_OBJECT
public:
    LabelsWindow(AppContext &context, const LabelTapes &tapes, QWidget *parent = nullptr);
    ~LabelsWindow() override;

    const LabelSettings &settings() const { return m_settings; }
    LabelChoice choice() const;
    // The run for the chosen tapes, read from the store; false when a read was
    // given up or the labels do not fit (reported).
    bool prepare(PreparedRun &prepared);

    // Opens the preview (tests replace it; the default shows PrintPreviewWindow).
    std::function<void(PrintPreviewWindow &)> showPreview;

    QRadioButton *selectedTapeOption = nullptr, *listedTapesOption = nullptr;
    QComboBox *kindCombo = nullptr, *boxCombo = nullptr, *layoutCombo = nullptr, *stockCombo = nullptr;
    QDoubleSpinBox *labelWidthSpin = nullptr, *labelHeightSpin = nullptr;
    QSpinBox *startSpin = nullptr;
    QLabel *startPlaceLabel = nullptr, *summaryLabel = nullptr;
    QCheckBox *outlinesCheck = nullptr;
    QPushButton *newLayoutButton = nullptr, *editLayoutButton = nullptr, *deleteLayoutButton = nullptr,
                *newStockButton = nullptr, *editStockButton = nullptr, *deleteStockButton = nullptr,
                *previewButton = nullptr, *printButton = nullptr, *pdfButton = nullptr, *closeButton = nullptr;
    LabelSampleView *sampleView = nullptr;

public slots:
    void onPreview();
    void onPrint();
    void onSavePdf();
    void onNewLayout();
    void onEditLayout();
    void onDeleteLayout();
    void onNewStock();
    void onEditStock();
    void onDeleteStock();

protected:
    void done(int result) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void fillLayouts(int select);
    void fillStocks(int select);
    void update();
    void output(bool pdf);
    bool saveSettings();
    QVector<int32_t> chosenTapes() const;
    LabelTexts sampleTexts();
    int layoutIndex() const;

    AppContext &m_context;
    LabelTapes m_tapes;
    LabelFile m_file;
    LabelSettings m_settings;
    bool m_changed = false;
    bool m_updating = false;
    LabelTexts m_sample;
    int32_t m_sampleKey = -1;
    QtTextMeasure m_measure;
};
