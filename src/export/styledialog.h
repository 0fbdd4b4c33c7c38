// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The custom HTML table style dialog: a live 3 x 10 sample of the styled
// export table, the named presets, and the table-wide colours and padding.
#include "export/htmlstylepresets.h"

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

class ColorLabel;
class Prompter;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// A colour swatch: a sunken box filled with one colour; a click asks for another.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(const QString &name, QWidget *parent = nullptr);
    uint32_t color() const { return m_color; }
    void setColor(uint32_t color);
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    uint32_t m_color = 0xFFFFFF;
};

// An unfilled rectangle drawn with a line of the given width inside its edge.
class OutlineBox : public QWidget {
    Q_OBJECT
public:
    OutlineBox(const QString &name, int lineWidth, QWidget *parent = nullptr);
    uint32_t color() const { return m_color; }
    void setColor(uint32_t color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    uint32_t m_color = 0;
    int m_lineWidth;
};

class StyleDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int Columns = 10;
    static constexpr std::array<int, Columns> ColumnWidths{41, 49, 41, 49, 41, 97, 65, 65, 65, 81};
    static constexpr int CellHeight = 25;

    StyleDialog(HtmlStylePresets &presets, Prompter &prompter, QWidget *parent = nullptr);

    // Set by OK, taken back when the changes are not kept; exec() returns it as Accepted.
    bool accepted = false;

    HtmlTableStyle savedStyle;
    int selectedRow = -1; // -1 none yet, 0 header, 1 row 1, 2 row 2
    int selectedColumn = 0;
    bool updating = false;
    bool changesPending = false;
    bool suppressPrompt = false;

    // The cell of a row (0 header, 1, 2) and column.
    ColorLabel *cell(int row, int column) const;
    // The style the sample shows, named as given.
    HtmlTableStyle styleFromSample(const QString &name) const;

    QLabel *captionLabels[10] = {};
    QComboBox *presetCombo = nullptr;
    QPushButton *savePresetButton = nullptr;
    QPushButton *deletePresetButton = nullptr;
    ColorSwatch *textColorSwatch = nullptr;
    ColorSwatch *borderColorSwatch = nullptr;
    QLineEdit *cellPaddingEdit = nullptr;
    QSpinBox *cellPaddingSpin = nullptr;
    QGroupBox *sampleGroup = nullptr;
    QWidget *tableFrame = nullptr;
    std::array<ColorLabel *, Columns> headerCells{};
    // Data rows 1, 3, 5 … and 2, 4, 6 … of the sample.
    std::array<ColorLabel *, Columns> oddRowCells{};
    std::array<ColorLabel *, Columns> evenRowCells{};
    OutlineBox *selectionFrame = nullptr;
    QLabel *alignLabel = nullptr;
    QComboBox *alignCombo = nullptr;
    QComboBox *verticalAlignCombo = nullptr;
    ColorSwatch *backgroundColorSwatch = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;
    QPushButton *defaultButton = nullptr;

public slots:
    void onSavePresetClicked();
    void onDeletePresetClicked();
    void onOkClicked();
    void onCancelClicked();
    // The window's close box and Escape count as Cancel.
    void reject() override;

private:
    void buildForm();
    void layoutSample();
    // Each row title sits level with the text of its row's first cell.
    void placeRowTitles();
    void savePreset();
    void selectPresetEntry(int index);
    void onPresetChosen(int index);
    void showStyle();
    void cellClick(int row, int column);
    void showCellAttributes(const ColorLabel *c);
    void onAlignChosen(int code);
    void onVerticalAlignChosen(int code);
    void onCellPaddingChanged(int value);
    void onBackgroundColorSwatchClicked();
    void onBorderColorSwatchClicked();
    void onTextColorSwatchClicked();
    void finish();

    HtmlStylePresets &m_presets;
    Prompter &m_prompter;
};

// Keeps the style dialog for the life of its owner (the preferences dialog):
// created at the first showing, kept hidden after OK, destroyed after
// Cancel and with the host.
class StyleDialogHost {
public:
    StyleDialogHost(HtmlStylePresets &presets, Prompter &prompter);
    ~StyleDialogHost();
    StyleDialogHost(const StyleDialogHost &) = delete;
    StyleDialogHost &operator=(const StyleDialogHost &) = delete;

    // Shows the dialog modally; true after OK.
    bool show(QWidget *parent);
    StyleDialog *dialog() const { return m_dialog.data(); }

private:
    HtmlStylePresets &m_presets;
    Prompter &m_prompter;
    QPointer<StyleDialog> m_dialog;
};
