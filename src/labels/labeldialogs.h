// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small editors of the labels window: a label layout, a sheet stock, and
// a sample of one label as it will come out.
#include "labels/labelfile.h"
#include "labels/labelsheets.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Prompter;

// One label drawn to fit the widget, on white, with its edge.
class LabelSampleView : public QWidget {
    Q_OBJECT
public:
    explicit LabelSampleView(QWidget *parent = nullptr);
    void setSample(const LabelLayout &layout, const LabelTexts &texts, QSizeF label);
    const ComposedLabel &composed() const { return m_composed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LabelRun m_run;
    ComposedLabel m_composed;
    QtTextMeasure m_measure;
};

class LabelLayoutDialog : public QDialog {
    Q_OBJECT
public:
    // others: the names the layout may not take (the other layouts').
    LabelLayoutDialog(Prompter &prompter, const LabelLayout &layout, const QStringList &others,
                      const LabelTexts &sample, QSizeF label, QWidget *parent = nullptr);

    LabelLayout layout() const;

    QLineEdit *nameEdit = nullptr;
    QTableWidget *fieldsTable = nullptr;
    QPushButton *addFieldButton = nullptr, *removeFieldButton = nullptr, *moveUpButton = nullptr,
                *moveDownButton = nullptr, *okButton = nullptr, *cancelButton = nullptr;
    QDoubleSpinBox *minimumSizeSpin = nullptr, *paddingSpin = nullptr;
    QCheckBox *centreCheck = nullptr;
    LabelSampleView *sampleView = nullptr;

    void done(int result) override;

private:
    void addRow(const LayoutField &field, int row);
    LayoutField rowField(int row) const;
    void moveRow(int by);
    void updateSample();

    Prompter &m_prompter;
    LabelKind m_kind;
    QStringList m_others;
    LabelTexts m_sample;
    QSizeF m_label;
};

class SheetStockDialog : public QDialog {
    Q_OBJECT
public:
    SheetStockDialog(Prompter &prompter, const SheetStock &stock, const QStringList &others, QWidget *parent = nullptr);

    SheetStock stock() const;

    QLineEdit *nameEdit = nullptr;
    QComboBox *paperCombo = nullptr;
    QSpinBox *columnsSpin = nullptr, *rowsSpin = nullptr;
    QDoubleSpinBox *labelWidthSpin = nullptr, *labelHeightSpin = nullptr, *marginLeftSpin = nullptr,
                   *marginTopSpin = nullptr, *gapXSpin = nullptr, *gapYSpin = nullptr;
    QPushButton *okButton = nullptr, *cancelButton = nullptr;

    void done(int result) override;

private:
    Prompter &m_prompter;
    QStringList m_others;
};
