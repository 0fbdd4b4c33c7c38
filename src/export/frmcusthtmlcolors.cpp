/*
 * Lets the user edit the colors, alignments and cell padding of an HTML table style on a three-row
 * sample table and keep the result as a named preset. The sample widgets hold the working copy:
 * ShowStyle loads them from CurrentStyle, the edit handlers change them directly, and
 * StyleFromSample reads them back when SavePreset runs. Updating keeps changes made by code from
 * counting as user edits, ChangesPending records the user's edits, and SuppressPrompt holds back
 * the save question. Closing by button goes through finish with Tag set to OK or CANCEL. The host
 * returns that tag and keeps the dialog for another show only after OK.
 */
#include "export/frmcusthtmlcolors.h"

#include "export/colorlabel.h"
#include "platform/colors.h"
#include "platform/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A reserved list entry: it is added first and so has index 0, it cannot be deleted, and
// SavePreset refuses it as a preset name in any letter case.
const QString DefaultEntry = QStringLiteral("<Default>");
// Longest preset name in QString characters; half of it, 16, is the least text width of the preset
// list.
constexpr int NameWidth = 32;

// Captions of the sample: header, row 1, row 2 for each export column.
const char *const SampleCaptions[3][frmCUSTHTMLCOLORS::Columns] = {
    {"Index", "Reel Size", "Length", "Speed", "Time", "Trk Format", "Rec Source", "Audio Quality",
     "Tape Condition", "Label"},
    {"Tape 1", "7\"", "1200", "7 1/2 ips", "32 min", "Quarter Track Stereo", "LP", "Excellent",
     "Excellent", "My Songs"},
    {"Tape 2", "10\"", "2500", "3 3/4 ips", "133 min", "Quarter Track Stereo", "Radio", "Good",
     "Excellent", "KCW FM Air check"},
};

// The sans-serif hint picks a similar face where Arial is missing. At 96 dpi, 6.75 points are 9
// pixels (6.75 * 96 / 72).
QFont SampleFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(6.75);
    return f;
}

// Width of one sample row in pixels. If all ten columns were 50 wide, the nine shared border lines
// would make it 500 - 9 = 491. It must agree with the step layoutSample uses between columns.
int SampleWidth()
{
    int w = 0;
    for (int cw : frmCUSTHTMLCOLORS::ColumnWidths)
        w += cw;
    // Neighbours share their border line.
    return w - (frmCUSTHTMLCOLORS::Columns - 1);
}

// Three rows share two border lines, hence the 2. With a CellHeight of 20 the sample would be 58
// pixels high.
constexpr int SampleHeight = 3 * frmCUSTHTMLCOLORS::CellHeight - 2;

} // namespace

// ---------------------------------------------------------------- ColorSwatch

ColorSwatch::ColorSwatch(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    // Reachable from the keyboard too: Tab to it, Space or Enter to choose.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorSwatch::setColor(uint32_t color)
{
    m_color = color;
    // Setting a color emits nothing. Click comes only from keys and the mouse, so ShowStyle can
    // load colors without opening a color dialog.
    update();
}

// Twice as wide as high, following the font: a text height of 14 gives 40 by 20 pixels. The Fixed
// size policy makes layouts keep exactly this size.
QSize ColorSwatch::sizeHint() const
{
    const int h = fontMetrics().height() + 6;
    return QSize(2 * h, h);
}

void ColorSwatch::paintEvent(QPaintEvent *event)
{
    {
        // This painter has its own block so that it ends before QFrame::paintEvent opens another
        // one; a widget takes only one active painter at a time.
        QPainter p(this);
        p.fillRect(contentsRect(), ColorFromRef(m_color));
    }
    QFrame::paintEvent(event);
    // Drawn last, so the focus mark lies over both the color and the sunken frame.
    if (hasFocus()) {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// Returning without the base call leaves the event accepted, so Enter on a swatch does not go on
// to the dialog and press its default button. Other keys do go on, which is how Escape still
// reaches the dialog.
void ColorSwatch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Click();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

// Acts on release and only inside the swatch, so the user can back out by dragging off it before
// letting go.
void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// ---------------------------------------------------------------- ShapeRect

ShapeRect::ShapeRect(const QString &name, int lineWidth, QWidget *parent)
    : QWidget(parent), m_lineWidth(lineWidth)
{
    setObjectName(name);
    // The rectangle is decoration only; mouse input passes through it to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeRect::setColor(uint32_t color)
{
    m_color = color;
    update();
}

// Draws the outline as four filled strips inside the widget's own area. The side strips fit
// between the top and bottom ones: at 100 by 40 with a line width of 2, they start at y = 2 and
// are 36 high.
void ShapeRect::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor c = ColorFromRef(m_color);
    const int t = m_lineWidth;
    const int w = width(), h = height();
    p.fillRect(QRect(0, 0, w, t), c);
    p.fillRect(QRect(0, h - t, w, t), c);
    p.fillRect(QRect(0, t, t, h - 2 * t), c);
    p.fillRect(QRect(w - t, t, t, h - 2 * t), c);
}

// ---------------------------------------------------------------- frmCUSTHTMLCOLORS

frmCUSTHTMLCOLORS::frmCUSTHTMLCOLORS(HTMLColorPresets &presets, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_presets(presets), m_prompter(prompter)
{
    // Must come first, since everything below uses the widgets it makes.
    buildForm();

    // 1.
    SelectedRow = -1;
    // With SelectedRow at -1 the alignment handlers write to no cell, so the ShowCellAttributes
    // call below only sets the lists and the swatch. SuppressPrompt keeps the preset selection
    // below from asking about unsaved changes.
    SuppressPrompt = true;
    // The style to go back to: Cancel, and a No to the question on OK, put this copy back as
    // CurrentStyle.
    SavedStyle = m_presets.CurrentStyle;

    // 2. The alignment lists are filled in buildForm.
    ShowCellAttributes(lblHeader[0]);

    // 3.
    cmbPRESETS->blockSignals(true);
    // The first item added to an empty combo box becomes current and would fire the already
    // connected handler, so signals are blocked while the list fills. The index is then set back
    // to -1 until step 4 picks an entry.
    cmbPRESETS->addItem(DefaultEntry);
    for (const HtmlTableStyle &s : m_presets.Presets)
        cmbPRESETS->addItem(s.Name.trimmed());
    cmbPRESETS->setCurrentIndex(-1);
    cmbPRESETS->blockSignals(false);

    // 4.
    const QString current = m_presets.CurrentStyle.Name.trimmed();
    // The first entry with the same trimmed name wins; the comparison is case-sensitive.
    int found = -1;
    for (int i = 0; i < cmbPRESETS->count() && found < 0; ++i)
        if (cmbPRESETS->itemText(i).trimmed() == current)
            found = i;
    if (found >= 0) {
        selectPresetEntry(found);
    } else {
        // A current style that is no longer a preset is still what the
        // export uses, so the sample shows it rather than stale cells.
        cmdDELETEPRESET->setEnabled(false);
        // ShowStyle ends up in handlers that set ChangesPending unless Updating is set, so its
        // callers set the flag around it.
        Updating = true;
        ShowStyle();
        Updating = false;
    }

    // 5.
    cellClick(0, 0);
    // The steps above can have run handlers that mark a change, so the flag is cleared only after
    // the last of them. Prompts are allowed again from here on.
    ChangesPending = false;
    SuppressPrompt = false;
}

// Creates the widgets, their layouts and the connections. The connections come last because
// filling the alignment lists changes their current index, and the handlers would otherwise run on
// a half-built form.
void frmCUSTHTMLCOLORS::buildForm()
{
    setObjectName(QStringLiteral("frmCUSTHTMLCOLORS"));
    setWindowTitle(QStringLiteral("Custom HTML Table Style"));
    setModal(true);

    // Keeps the label in lbl under its index and names it to match. Indexes 2 to 4 are left to the
    // row titles, which are made in the sample loop.
    auto makeLabel = [this](int index, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QStringLiteral("lbl_%1").arg(index));
        lbl[index] = l;
        return l;
    };

    // Presets and the table-wide settings.
    cmbPRESETS = new QComboBox(this);
    cmbPRESETS->setObjectName(QStringLiteral("cmbPRESETS"));
    cmbPRESETS->setEditable(false);
    cmbPRESETS->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbPRESETS->setMinimumContentsLength(NameWidth / 2);
    cmdSAVEPRESET = new QPushButton(QStringLiteral("Save Preset..."), this);
    cmdSAVEPRESET->setObjectName(QStringLiteral("cmdSAVEPRESET"));
    // Push buttons in a dialog are auto-default, so Enter would press whichever has the focus.
    // Turning that off here and on the other visible buttons leaves Enter to OK.
    cmdSAVEPRESET->setAutoDefault(false);
    cmdDELETEPRESET = new QPushButton(QStringLiteral("Delete"), this);
    cmdDELETEPRESET->setObjectName(QStringLiteral("cmdDELETEPRESET"));
    cmdDELETEPRESET->setAutoDefault(false);

    PicTEXTCOLOR = new ColorSwatch(QStringLiteral("PicTEXTCOLOR"), this);
    PicBORDERCOLOR = new ColorSwatch(QStringLiteral("PicBORDERCOLOR"), this);
    UpDownCELLPADDING = new QSpinBox(this);
    UpDownCELLPADDING->setObjectName(QStringLiteral("UpDownCELLPADDING"));
    UpDownCELLPADDING->setRange(0, 10);
    UpDownCELLPADDING->setSingleStep(1);
    UpDownCELLPADDING->setAlignment(Qt::AlignRight);
    // The number is only changed with the arrows; its field shows the value.
    txtCellPadding = UpDownCELLPADDING->findChild<QLineEdit *>();
    txtCellPadding->setObjectName(QStringLiteral("txtCellPadding"));
    // Read-only is set on the inner line edit and not on the spin box, because a read-only spin
    // box also stops its arrows.
    txtCellPadding->setReadOnly(true);

    auto *top = new QGridLayout;
    top->addWidget(makeLabel(0, "Presets:"), 0, 0);
    auto *presetRow = new QHBoxLayout;
    presetRow->addWidget(cmbPRESETS, 1);
    presetRow->addWidget(cmdSAVEPRESET);
    presetRow->addWidget(cmdDELETEPRESET);
    top->addLayout(presetRow, 0, 1);
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(PicTEXTCOLOR);
    tableRow->addSpacing(16);
    tableRow->addWidget(makeLabel(7, "Border Color:"));
    tableRow->addWidget(PicBORDERCOLOR);
    tableRow->addSpacing(16);
    tableRow->addWidget(makeLabel(9, "Cell Padding:"));
    tableRow->addWidget(UpDownCELLPADDING);
    tableRow->addStretch(1);
    top->addWidget(makeLabel(6, "Text Color:"), 1, 0);
    top->addLayout(tableRow, 1, 1);
    lbl[0]->setBuddy(cmbPRESETS);
    lbl[9]->setBuddy(UpDownCELLPADDING);

    // The sample.
    fra = new QGroupBox(QStringLiteral("HTML Table Format: "), this);
    fra->setObjectName(QStringLiteral("fra"));
    fraTable = new QWidget(fra);
    fraTable->setObjectName(QStringLiteral("fraTable"));
    QPalette pal = fraTable->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    fraTable->setPalette(pal);
    fraTable->setAutoFillBackground(true);

    ShapeBorder = new ShapeRect(QStringLiteral("ShapeBorder"), 2, fraTable);
    const char *rowTitles[3] = {"Header:", "Row 1:", "Row 2:"};
    for (int r = 0; r < 3; ++r) {
        QLabel *l = new QLabel(QString::fromLatin1(rowTitles[r]), fraTable);
        l->setObjectName(QStringLiteral("lbl_%1").arg(r + 2));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lbl[r + 2] = l;
    }
    const QFont sampleFont = SampleFont();
    const char *rowNames[3] = {"lblHeader", "lblROW1", "lblROW2"};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < Columns; ++i) {
            auto *c = new ColorLabel(QStringLiteral("%1_%2").arg(QLatin1String(rowNames[r])).arg(i),
                                     fraTable);
            c->setLabelFont(sampleFont);
            c->setCaption(QString::fromLatin1(SampleCaptions[r][i]));
            // r and i are captured by value, so each cell reports its own row and column after the
            // loop has ended.
            connect(c, &ColorLabel::Click, this, [this, r, i] { cellClick(r, i); });
            (r == 0 ? lblHeader : r == 1 ? lblROW1 : lblROW2)[size_t(i)] = c;
        }
    }
    // Needs the row titles and all the cells, because it measures the former and places the
    // latter.
    layoutSample();

    lblALIGN = new QLabel(QStringLiteral("Text Horizontal Alignment:"), fra);
    lblALIGN->setObjectName(QStringLiteral("lblALIGN"));
    cmbALIGN = new QComboBox(fra);
    cmbALIGN->setObjectName(QStringLiteral("cmbALIGN"));
    // The position in the list is the alignment code stored in the style: 0 Center, 1 Left, 2
    // Right. Reordering the entries would change what existing codes mean.
    cmbALIGN->addItems({QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")});
    lblALIGN->setBuddy(cmbALIGN);
    cmbVALIGN = new QComboBox(fra);
    cmbVALIGN->setObjectName(QStringLiteral("cmbVALIGN"));
    // Here too the position is the stored code: 0 Center, 1 Top, 2 Bottom.
    cmbVALIGN->addItems({QStringLiteral("Center"), QStringLiteral("Top"), QStringLiteral("Bottom")});
    PicBACKGROUNDCOLOR = new ColorSwatch(QStringLiteral("PicBACKGROUNDCOLOR"), fra);

    auto *cellGrid = new QGridLayout;
    cellGrid->addWidget(lblALIGN, 0, 0);
    cellGrid->addWidget(cmbALIGN, 0, 1);
    cellGrid->addWidget(makeLabel(8, "Text Vertical Alignment:"), 1, 0);
    cellGrid->addWidget(cmbVALIGN, 1, 1);
    cellGrid->setColumnMinimumWidth(2, 24);
    cellGrid->addWidget(makeLabel(5, "Background Color:"), 0, 3);
    cellGrid->addWidget(PicBACKGROUNDCOLOR, 0, 4);
    cellGrid->setColumnStretch(5, 1);
    lbl[8]->setBuddy(cmbVALIGN);

    auto *fraLayout = new QVBoxLayout(fra);
    fraLayout->addWidget(fraTable, 0, Qt::AlignLeft);
    // Adding the grid to this layout also moves labels 5 and 8, made as children of the dialog,
    // into the group box.
    fraLayout->addLayout(cellGrid);

    // Buttons.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCANCEL->setObjectName(QStringLiteral("cmdCANCEL"));
    cmdCANCEL->setAutoDefault(false);
    cmdHELP = new QPushButton(QStringLiteral("&Help"), this);
    cmdHELP->setObjectName(QStringLiteral("cmdHELP"));
    cmdHELP->setEnabled(false);
    cmdHELP->setAutoDefault(false);
    cmdDEFAULT = new QPushButton(QStringLiteral("Defaults"), this);
    cmdDEFAULT->setObjectName(QStringLiteral("cmdDEFAULT"));
    cmdDEFAULT->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCANCEL);
    buttons->addWidget(cmdHELP);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(fra);
    main->addLayout(buttons);

    connect(cmbPRESETS, &QComboBox::currentIndexChanged, this, &frmCUSTHTMLCOLORS::cmbPRESETS_Click);
    connect(cmbALIGN, &QComboBox::currentIndexChanged, this, &frmCUSTHTMLCOLORS::cmbALIGN_Click);
    connect(cmbVALIGN, &QComboBox::currentIndexChanged, this, &frmCUSTHTMLCOLORS::cmbVALIGN_Click);
    connect(UpDownCELLPADDING, &QSpinBox::valueChanged, this,
            &frmCUSTHTMLCOLORS::UpDownCELLPADDING_Change);
    connect(PicBACKGROUNDCOLOR, &ColorSwatch::Click, this, &frmCUSTHTMLCOLORS::PicBACKGROUNDCOLOR_Click);
    connect(PicBORDERCOLOR, &ColorSwatch::Click, this, &frmCUSTHTMLCOLORS::PicBORDERCOLOR_Click);
    connect(PicTEXTCOLOR, &ColorSwatch::Click, this, &frmCUSTHTMLCOLORS::PicTEXTCOLOR_Click);
    connect(cmdSAVEPRESET, &QPushButton::clicked, this, &frmCUSTHTMLCOLORS::cmdSAVEPRESET_Click);
    connect(cmdDELETEPRESET, &QPushButton::clicked, this, &frmCUSTHTMLCOLORS::cmdDELETEPRESET_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmCUSTHTMLCOLORS::cmdOK_Click);
    connect(cmdCANCEL, &QPushButton::clicked, this, &frmCUSTHTMLCOLORS::cmdCANCEL_Click);
    connect(cmdDEFAULT, &QPushButton::clicked, this, [this] { ChangesPending = false; });
}

// Places the sample by hand, as a standard layout would not overlap neighbouring cells by one
// pixel.
void frmCUSTHTMLCOLORS::layoutSample()
{
    // Row titles take what their text needs; the cells keep their exact pixel grid.
    int titleWidth = 0;
    for (int r = 0; r < 3; ++r)
        titleWidth = qMax(titleWidth, lbl[r + 2]->sizeHint().width());
    const int x0 = titleWidth + 8;
    const int y0 = 2;
    for (int r = 0; r < 3; ++r) {
        // Each row starts on the last pixel line of the row above. With a CellHeight of 20 the
        // rows would start at 2, 21 and 40 and end at 60, which is y0 plus the SampleHeight of 58.
        const int y = y0 + r * (CellHeight - 1);
        lbl[r + 2]->setGeometry(0, y, titleWidth, CellHeight);
        int x = x0;
        for (int i = 0; i < Columns; ++i) {
            cell(r, i)->setGeometry(x, y, ColumnWidths[size_t(i)], CellHeight);
            // Stepping one pixel less than the column width makes adjoining cells share a border
            // line, as SampleWidth assumes.
            x += ColumnWidths[size_t(i)] - 1;
        }
    }
    // The 2-pixel frame lies under the cells, so its inner line is their outer border.
    ShapeBorder->setGeometry(x0 - 1, y0 - 1, SampleWidth() + 2, SampleHeight + 2);
    ShapeBorder->lower();
    // The frame reaches one pixel past the cells on each side; the fixed size leaves room for it
    // on the right and at the bottom.
    fraTable->setFixedSize(x0 + SampleWidth() + 3, y0 + SampleHeight + 2);
}

// Maps row 0 to the header and rows 1 and 2 to the data rows. Positions outside the sample give
// nullptr, including the SelectedRow of -1 from before the first selection, so callers that pass
// the selection must allow for it.
ColorLabel *frmCUSTHTMLCOLORS::cell(int row, int column) const
{
    if (column < 0 || column >= Columns)
        return nullptr;
    switch (row) {
    case 0: return lblHeader[size_t(column)];
    case 1: return lblROW1[size_t(column)];
    case 2: return lblROW2[size_t(column)];
    default: return nullptr;
    }
}

HtmlTableStyle frmCUSTHTMLCOLORS::StyleFromSample(const QString &name) const
{
    // Starts from a copy of CurrentStyle, so a field that the sample does not show keeps its
    // value.
    HtmlTableStyle s = m_presets.CurrentStyle;
    s.Name = name;
    for (size_t i = 0; i < size_t(Columns); ++i) {
        s.HeaderBGColor[i] = lblHeader[i]->BGColor();
        s.HeaderAlignment[i] = lblHeader[i]->Alignment();
        s.HeaderVerticalAlignment[i] = lblHeader[i]->VerticalAlignment();
        s.Row1BGColor[i] = lblROW1[i]->BGColor();
        s.Row2BGColor[i] = lblROW2[i]->BGColor();
        // The style has one alignment per column for both data rows. Reading row 1 is enough
        // because the alignment handlers write rows 1 and 2 together; the background colors stay
        // separate.
        s.RowAlignment[i] = lblROW1[i]->Alignment();
        s.RowVerticalAlignment[i] = lblROW1[i]->VerticalAlignment();
    }
    s.TextColor = PicTEXTCOLOR->color();
    s.BorderColor = PicBORDERCOLOR->color();
    s.CellPadding = int16_t(UpDownCELLPADDING->value());
    return s;
}

// ---------------------------------------------------------------- presets

void frmCUSTHTMLCOLORS::selectPresetEntry(int index)
{
    // Selecting an entry always runs the choice, also when it is already selected.
    cmbPRESETS->blockSignals(true);
    cmbPRESETS->setCurrentIndex(index);
    cmbPRESETS->blockSignals(false);
    // Called directly because setCurrentIndex emits nothing when the index stays the same; with
    // signals blocked the handler runs exactly once either way.
    cmbPRESETS_Click(index);
}

// Switches to another preset, first offering to save pending edits. Until SelectPreset runs,
// CurrentStyle is still the style being left, so SavePreset proposes that style's name.
void frmCUSTHTMLCOLORS::cmbPRESETS_Click(int index)
{
    if (index < 0)
        return;
    if (!SuppressPrompt && ChangesPending) {
        const PromptAnswer a = m_prompter.message(this, QStringLiteral("Save Preset"),
                                                  QStringLiteral("Save changes to curret set?"),
                                                  PromptIcon::Question, PromptButtons::YesNo);
        if (a == PromptAnswer::Yes) {
            // With Updating set, SavePreset stores the style but does not select its entry, which
            // would otherwise override the choice being handled here.
            Updating = true;
            SavePreset();
            Updating = false;
        }
    }
    // Save Preset may have appended an entry; the chosen one keeps its place.
    const QString chosen = cmbPRESETS->itemText(index).trimmed();
    cmdDELETEPRESET->setEnabled(chosen != DefaultEntry);

    Updating = true;
    m_presets.SelectPreset(chosen);
    ShowStyle();
    Updating = false;
    // The sample now shows the chosen preset, so edits that were not saved are gone and nothing is
    // pending.
    ChangesPending = false;
}

// Loads CurrentStyle into the sample, the swatches and the spinner. Callers set Updating first, or
// loading would count as an edit.
void frmCUSTHTMLCOLORS::ShowStyle()
{
    const HtmlTableStyle &s = m_presets.CurrentStyle;
    for (size_t i = 0; i < size_t(Columns); ++i) {
        lblHeader[i]->setBGColor(s.HeaderBGColor[i]);
        lblHeader[i]->setAlignment(s.HeaderAlignment[i]);
        lblHeader[i]->setVerticalAlignment(s.HeaderVerticalAlignment[i]);
        lblROW1[i]->setBGColor(s.Row1BGColor[i]);
        lblROW2[i]->setBGColor(s.Row2BGColor[i]);
        for (ColorLabel *c : {lblROW1[i], lblROW2[i]}) {
            c->setAlignment(s.RowAlignment[i]);
            c->setVerticalAlignment(s.RowVerticalAlignment[i]);
        }
        for (ColorLabel *c : {lblHeader[i], lblROW1[i], lblROW2[i]}) {
            c->setBorderColor(s.BorderColor);
            c->setTextColor(s.TextColor);
        }
    }
    PicTEXTCOLOR->setColor(s.TextColor);
    PicBORDERCOLOR->setColor(s.BorderColor);
    ShapeBorder->setColor(s.BorderColor);
    // The spinner only offers 0 to 10; the cells take what it shows.
    UpDownCELLPADDING->blockSignals(true);
    // The spin box limits the value to its range: a stored padding of 25 shows as 10, and the
    // cells get 10 as well. The handler is called by hand so that the cells are set even when the
    // number does not change.
    UpDownCELLPADDING->setValue(s.CellPadding);
    UpDownCELLPADDING->blockSignals(false);
    UpDownCELLPADDING_Change(UpDownCELLPADDING->value());

    // Comes after the cells are loaded, because it reads the selected cell to bring the alignment
    // lists and the background swatch up to date. During construction nothing is selected yet and
    // this is skipped.
    if (SelectedRow >= 0)
        ShowCellAttributes(cell(SelectedRow, SelectedColumn));
}

void frmCUSTHTMLCOLORS::cmdSAVEPRESET_Click()
{
    SavePreset();
}

// Asks for a name, stores the sample under it and makes it CurrentStyle. Unless Updating is set,
// it then selects the entry, which reloads the sample from the preset.
void frmCUSTHTMLCOLORS::SavePreset()
{
    QString proposal = m_presets.CurrentStyle.Name.trimmed();
    if (proposal == DefaultEntry)
        proposal.clear();

    QString answer;
    if (!m_prompter.input(this, QStringLiteral("Save Preset"), QStringLiteral("Preset Name:"), proposal,
                          answer))
        answer.clear();
    // Cut after trimming, and trim the cut too, so a name never ends in a space.
    answer = answer.trimmed().left(NameWidth).trimmed();

    if (answer.isEmpty()) {
        // An empty name counts as Cancel. When called from OK this replaces the tag set there, so
        // the dialog closes as cancelled.
        Tag = QStringLiteral("CANCEL");
        return;
    }
    if (answer.compare(DefaultEntry, Qt::CaseInsensitive) == 0) {
        m_prompter.message(this, QStringLiteral("Vondle"), QStringLiteral("Must Select a valid preset name."),
                           PromptIcon::None, PromptButtons::Ok);
        return;
    }

    const HtmlTableStyle style = StyleFromSample(answer);
    m_presets.CurrentStyle = style;
    m_presets.StorePreset(style);

    // Every stored preset needs its entry, also when the proposal named a
    // style that is no longer in the list.
    if (cmbPRESETS->findText(answer, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cmbPRESETS->addItem(answer);

    if (!Updating) {
        // ChangesPending can still be true here, and selecting the entry would ask whether to save
        // what has just been stored.
        SuppressPrompt = true;
        for (int i = 0; i < cmbPRESETS->count(); ++i)
            if (cmbPRESETS->itemText(i) == answer)
                selectPresetEntry(i);
        SuppressPrompt = false;
    }
    ChangesPending = false;
}

void frmCUSTHTMLCOLORS::cmdDELETEPRESET_Click()
{
    // The index is -1 while the current style has no entry in the list.
    const int index = cmbPRESETS->currentIndex();
    if (index < 0)
        return;
    const QString name = cmbPRESETS->itemText(index).trimmed();
    if (name == DefaultEntry)
        return;
    const PromptAnswer a = m_prompter.message(this, QStringLiteral("Delete Preset"),
                                              QStringLiteral("Delete the selected preset: ") + name +
                                                  QStringLiteral("?"),
                                              PromptIcon::Question, PromptButtons::YesNo);
    if (a != PromptAnswer::Yes)
        return;
    // The list entry goes only when the preset itself went, so the two stay in step.
    if (!m_presets.RemovePresets(name, m_prompter, this))
        return;
    // Removing the current item makes the combo box pick a neighbour by itself. That signal is
    // blocked so that only the explicit choice of entry 0, the default, runs the handler.
    cmbPRESETS->blockSignals(true);
    cmbPRESETS->removeItem(index);
    cmbPRESETS->blockSignals(false);
    selectPresetEntry(0);
}

// ---------------------------------------------------------------- cells

void frmCUSTHTMLCOLORS::cellClick(int row, int column)
{
    // Showing the cell runs the alignment handlers; Updating keeps a mere selection from counting
    // as an edit.
    Updating = true;
    // Horizontal alignment is chosen on the header cell of a column.
    cmbALIGN->setEnabled(row == 0);
    lblALIGN->setEnabled(row == 0);
    // The selection must move before ShowCellAttributes runs, since the alignment handlers write
    // to the selected column. With the old selection still in place, the new cell's codes would
    // land in the previous column.
    SelectedRow = row;
    SelectedColumn = column;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setSelection(r == row && i == column);
    ShowCellAttributes(cell(row, column));
    Updating = false;
}

// Shows a cell's alignments and background in the controls below the sample. The handlers it runs
// write to the selected cell's column, so c should be the selected cell, or nothing should be
// selected, as in the constructor.
void frmCUSTHTMLCOLORS::ShowCellAttributes(const ColorLabel *c)
{
    if (!c)
        return;
    // Showing a code runs its list's rule even when the entry is already
    // selected: that is what copies a header's alignment to the data cells.
    auto show = [this](QComboBox *list, int code, void (frmCUSTHTMLCOLORS::*rule)(int)) {
        // Valid codes are list positions: with three entries, 2 selects the last one, while 3 or
        // -1 clears the list.
        const bool valid = code >= 0 && code < list->count();
        list->blockSignals(true);
        list->setCurrentIndex(valid ? code : -1);
        list->blockSignals(false);
        // An unknown code from a damaged file is shown as no entry and copied nowhere.
        if (valid)
            (this->*rule)(code);
    };
    const int align = c->Alignment();
    const int valign = c->VerticalAlignment();
    const uint32_t bg = c->BGColor();
    show(cmbALIGN, align, &frmCUSTHTMLCOLORS::cmbALIGN_Click);
    show(cmbVALIGN, valign, &frmCUSTHTMLCOLORS::cmbVALIGN_Click);
    PicBACKGROUNDCOLOR->setColor(bg);
}

// Applies a horizontal alignment to the selected column. From the header it sets all three cells;
// from a data row, when a cell is shown, it sets only the two data cells and leaves the header
// alone.
void frmCUSTHTMLCOLORS::cmbALIGN_Click(int code)
{
    if (code < 0)
        return;
    if (SelectedRow == 0)
        lblHeader[size_t(SelectedColumn)]->setAlignment(code);
    if (SelectedRow >= 0 && SelectedRow <= 2) {
        lblROW1[size_t(SelectedColumn)]->setAlignment(code);
        lblROW2[size_t(SelectedColumn)]->setAlignment(code);
    }
    if (!Updating)
        ChangesPending = true;
}

// Unlike the horizontal alignment, a header's vertical alignment stays in the header, and the two
// data rows share theirs.
void frmCUSTHTMLCOLORS::cmbVALIGN_Click(int code)
{
    if (code < 0)
        return;
    if (SelectedRow == 0) {
        lblHeader[size_t(SelectedColumn)]->setVerticalAlignment(code);
    } else if (SelectedRow == 1 || SelectedRow == 2) {
        lblROW1[size_t(SelectedColumn)]->setVerticalAlignment(code);
        lblROW2[size_t(SelectedColumn)]->setVerticalAlignment(code);
    }
    if (!Updating)
        ChangesPending = true;
}

// Padding belongs to the whole table, so all the cells get it. Runs both for the arrows and from
// ShowStyle, where Updating keeps it from counting as an edit.
void frmCUSTHTMLCOLORS::UpDownCELLPADDING_Change(int value)
{
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setCellPadding(int16_t(value));
    if (!Updating)
        ChangesPending = true;
}

void frmCUSTHTMLCOLORS::PicBACKGROUNDCOLOR_Click()
{
    ColorLabel *c = cell(SelectedRow, SelectedColumn);
    if (!c)
        return;
    // The variable carries the present color into the chooser and the chosen one out; a cancelled
    // chooser changes nothing and marks nothing.
    uint32_t color = PicBACKGROUNDCOLOR->color();
    if (!m_prompter.chooseColor(this, color))
        return;
    PicBACKGROUNDCOLOR->setColor(color);
    // Background is set per cell: unlike the alignments, it does not spread to the other rows of
    // the column.
    c->setBGColor(color);
    ChangesPending = true;
}

void frmCUSTHTMLCOLORS::PicBORDERCOLOR_Click()
{
    uint32_t color = PicBORDERCOLOR->color();
    if (!m_prompter.chooseColor(this, color))
        return;
    PicBORDERCOLOR->setColor(color);
    // The outer frame and the cell borders are separate widgets, so both need the new color to
    // look like one table.
    ShapeBorder->setColor(color);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setBorderColor(color);
    ChangesPending = true;
}

void frmCUSTHTMLCOLORS::PicTEXTCOLOR_Click()
{
    uint32_t color = PicTEXTCOLOR->color();
    if (!m_prompter.chooseColor(this, color))
        return;
    PicTEXTCOLOR->setColor(color);
    // One text color serves the header and both data rows.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setTextColor(color);
    ChangesPending = true;
}

// ---------------------------------------------------------------- closing

void frmCUSTHTMLCOLORS::cmdOK_Click()
{
    // Set before the question so that a No, or an empty preset name in SavePreset, can still turn
    // it into CANCEL.
    Tag = QStringLiteral("OK");
    if (ChangesPending) {
        const PromptAnswer a = m_prompter.message(this, QStringLiteral("Save Changes"),
                                                  QStringLiteral("Save Changes?"), PromptIcon::Question,
                                                  PromptButtons::YesNo);
        if (a == PromptAnswer::Yes) {
            SavePreset();
        } else {
            // No restores the style from before the dialog and closes as cancelled, although the
            // user pressed OK.
            m_presets.CurrentStyle = SavedStyle;
            Tag = QStringLiteral("CANCEL");
        }
    }
    // Reached on every way through OK, also after a No; Cancel does not call it.
    m_presets.SavePresets();
    ChangesPending = false;
    finish(Tag);
}

void frmCUSTHTMLCOLORS::cmdCANCEL_Click()
{
    ChangesPending = false;
    m_presets.CurrentStyle = SavedStyle;
    Tag = QStringLiteral("CANCEL");
    finish(Tag);
}

// Qt calls this for Escape and for the window's close button, so both act exactly like Cancel.
// There is no recursion, because finish calls QDialog::done and not reject.
void frmCUSTHTMLCOLORS::reject()
{
    cmdCANCEL_Click();
}

void frmCUSTHTMLCOLORS::finish(const QString &tag)
{
    // Hidden, not destroyed: the owner decides the dialog's lifetime.
    QDialog::done(tag == QLatin1String("OK") ? QDialog::Accepted : QDialog::Rejected);
}

// ---------------------------------------------------------------- host

HtmlStyleDialogHost::HtmlStyleDialogHost(HTMLColorPresets &presets, Prompter &prompter)
    : m_presets(presets), m_prompter(prompter)
{
}

// Deletes the dialog that a last OK left alive; after a Cancel the pointer is already null and the
// delete does nothing.
HtmlStyleDialogHost::~HtmlStyleDialogHost()
{
    delete m_dialog.data();
}

// Runs the dialog modally and returns "OK" or "CANCEL". The parent is used only when a dialog has
// to be created; one kept from an earlier OK is shown again as it is.
QString HtmlStyleDialogHost::show(QWidget *parent)
{
    if (!m_dialog)
        m_dialog = new frmCUSTHTMLCOLORS(m_presets, m_prompter, parent);
    // A kept dialog still has the tag of its last run, which must not be taken for this run's
    // answer.
    m_dialog->Tag.clear();
    m_dialog->exec();
    // A dialog closed by other means than its buttons has counted as Cancel.
    const QString tag = m_dialog->Tag.isEmpty() ? QStringLiteral("CANCEL") : m_dialog->Tag;
    // After a Cancel the next call builds a new dialog from the presets as they then stand. The
    // tag is a separate copy, so it can still be returned once the dialog is gone.
    if (tag != QLatin1String("OK")) {
        delete m_dialog.data();
        m_dialog = nullptr;
    }
    return tag;
}
