#pragma once
// The custom HTML table style dialog: a live 3 x 10 sample of the styled
// export table, the named presets, and the table-wide colours and padding.
#include "export/htmlcolorpresets.h"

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
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    uint32_t m_color = 0xFFFFFF;
};

// An unfilled rectangle drawn with a line of the given width inside its edge.
class ShapeRect : public QWidget {
    Q_OBJECT
public:
    ShapeRect(const QString &name, int lineWidth, QWidget *parent = nullptr);
    uint32_t color() const { return m_color; }
    void setColor(uint32_t color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    uint32_t m_color = 0;
    int m_lineWidth;
};

class frmCUSTHTMLCOLORS : public QDialog {
    Q_OBJECT
public:
    static constexpr int Columns = 10;
    static constexpr std::array<int, Columns> ColumnWidths{41, 49, 41, 49, 41, 97, 65, 65, 65, 81};
    static constexpr int CellHeight = 25;

    frmCUSTHTMLCOLORS(HTMLColorPresets &presets, Prompter &prompter, QWidget *parent = nullptr);

    // Result for the caller: "OK" or "CANCEL".
    QString Tag;

    HtmlTableStyle SavedStyle;
    int SelectedRow = -1; // -1 none yet, 0 header, 1 row 1, 2 row 2
    int SelectedColumn = 0;
    bool Updating = false;
    bool ChangesPending = false;
    bool SuppressPrompt = false;

    // The cell of a row (0 header, 1, 2) and column.
    ColorLabel *cell(int row, int column) const;
    // The style the sample shows, named as given.
    HtmlTableStyle StyleFromSample(const QString &name) const;

    QLabel *lbl[10] = {};
    QComboBox *cmbPRESETS = nullptr;
    QPushButton *cmdSAVEPRESET = nullptr;
    QPushButton *cmdDELETEPRESET = nullptr;
    ColorSwatch *PicTEXTCOLOR = nullptr;
    ColorSwatch *PicBORDERCOLOR = nullptr;
    QLineEdit *txtCellPadding = nullptr;
    QSpinBox *UpDownCELLPADDING = nullptr;
    QGroupBox *fra = nullptr;
    QWidget *fraTable = nullptr;
    std::array<ColorLabel *, Columns> lblHeader{};
    std::array<ColorLabel *, Columns> lblROW1{};
    std::array<ColorLabel *, Columns> lblROW2{};
    ShapeRect *ShapeBorder = nullptr;
    QLabel *lblALIGN = nullptr;
    QComboBox *cmbALIGN = nullptr;
    QComboBox *cmbVALIGN = nullptr;
    ColorSwatch *PicBACKGROUNDCOLOR = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCANCEL = nullptr;
    QPushButton *cmdHELP = nullptr;
    QPushButton *cmdDEFAULT = nullptr;

public slots:
    void cmdSAVEPRESET_Click();
    void cmdDELETEPRESET_Click();
    void cmdOK_Click();
    void cmdCANCEL_Click();
    // The window's close box and Escape count as Cancel.
    void reject() override;

private:
    void buildForm();
    void layoutSample();
    void SavePreset();
    void selectPresetEntry(int index);
    void cmbPRESETS_Click(int index);
    void ShowStyle();
    void cellClick(int row, int column);
    void ShowCellAttributes(const ColorLabel *c);
    void cmbALIGN_Click(int code);
    void cmbVALIGN_Click(int code);
    void UpDownCELLPADDING_Change(int value);
    void PicBACKGROUNDCOLOR_Click();
    void PicBORDERCOLOR_Click();
    void PicTEXTCOLOR_Click();
    void finish(const QString &tag);

    HTMLColorPresets &m_presets;
    Prompter &m_prompter;
};

// Keeps the style dialog for the life of its owner (the preferences dialog):
// created at the first showing, kept hidden after "OK", destroyed after
// "CANCEL" and with the host.
class HtmlStyleDialogHost {
public:
    HtmlStyleDialogHost(HTMLColorPresets &presets, Prompter &prompter);
    ~HtmlStyleDialogHost();
    HtmlStyleDialogHost(const HtmlStyleDialogHost &) = delete;
    HtmlStyleDialogHost &operator=(const HtmlStyleDialogHost &) = delete;

    // Shows the dialog modally and returns its tag.
    QString show(QWidget *parent);
    frmCUSTHTMLCOLORS *dialog() const { return m_dialog.data(); }

private:
    HTMLColorPresets &m_presets;
    Prompter &m_prompter;
    QPointer<frmCUSTHTMLCOLORS> m_dialog;
};
