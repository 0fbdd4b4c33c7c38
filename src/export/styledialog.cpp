// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/styledialog.h"

#include "export/colorlabel.h"
#include "platformwidgets/colors.h"
#include "platformwidgets/prompter.h"

#include <QComboBox>
#include <QDir>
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

// The first entry of the preset list. It is compared with preset names in several places, so it
// stays untranslated, and savePreset refuses it as a name.
const QString defaultEntry = QStringLiteral("<Default>");
// The same limit as HtmlTableStyle::name; savePreset cuts a typed name to it.
constexpr int NameWidth = 32;

// Captions of the sample: header, row 1, row 2 for each export column.
const char *const sampleCaptions[3][StyleDialog::Columns] = {
    {QT_TRANSLATE_NOOP("StyleDialog", "Index"), QT_TRANSLATE_NOOP("StyleDialog", "Reel Size"),
     QT_TRANSLATE_NOOP("StyleDialog", "Length"), QT_TRANSLATE_NOOP("StyleDialog", "Speed"),
     QT_TRANSLATE_NOOP("StyleDialog", "Time"), QT_TRANSLATE_NOOP("StyleDialog", "Trk Format"),
     QT_TRANSLATE_NOOP("StyleDialog", "Rec Source"), QT_TRANSLATE_NOOP("StyleDialog", "Audio Quality"),
     QT_TRANSLATE_NOOP("StyleDialog", "Tape Condition"), QT_TRANSLATE_NOOP("StyleDialog", "Label")},
    {QT_TRANSLATE_NOOP("StyleDialog", "Tape 1"), QT_TRANSLATE_NOOP("StyleDialog", "7\""),
     QT_TRANSLATE_NOOP("StyleDialog", "1200"), QT_TRANSLATE_NOOP("StyleDialog", "7 1/2 ips"),
     QT_TRANSLATE_NOOP("StyleDialog", "32 min"), QT_TRANSLATE_NOOP("StyleDialog", "Quarter Track Stereo"),
     QT_TRANSLATE_NOOP("StyleDialog", "LP"), QT_TRANSLATE_NOOP("StyleDialog", "Excellent"),
     QT_TRANSLATE_NOOP("StyleDialog", "Excellent"), QT_TRANSLATE_NOOP("StyleDialog", "My Songs")},
    {QT_TRANSLATE_NOOP("StyleDialog", "Tape 2"), QT_TRANSLATE_NOOP("StyleDialog", "10\""),
     QT_TRANSLATE_NOOP("StyleDialog", "2500"), QT_TRANSLATE_NOOP("StyleDialog", "3 3/4 ips"),
     QT_TRANSLATE_NOOP("StyleDialog", "133 min"), QT_TRANSLATE_NOOP("StyleDialog", "Quarter Track Stereo"),
     QT_TRANSLATE_NOOP("StyleDialog", "Radio"), QT_TRANSLATE_NOOP("StyleDialog", "Good"),
     QT_TRANSLATE_NOOP("StyleDialog", "Excellent"), QT_TRANSLATE_NOOP("StyleDialog", "KCW FM Air check")},
};

// The cells have fixed pixel sizes, so the sample needs a small font. The style hint lets Qt pick
// another sans-serif face where Arial is not installed.
QFont defaultSampleFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(6.75);
    return f;
}

// Adds up the column widths and takes off one pixel for each pair of neighbours. Columns of 50, 40
// and 30 pixels would give 120 - 2 = 118.
int sampleWidth()
{
    int w = 0;
    for (int cw : StyleDialog::ColumnWidths)
        w += cw;
    // Neighbours share their border line.
    return w - (StyleDialog::Columns - 1);
}

// Three rows that overlap by one pixel twice: a cell height of 20 gives rows at 0, 19 and 38, and
// an end at 58.
constexpr int SampleHeight = 3 * StyleDialog::CellHeight - 2;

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

// Stores and repaints without a signal, so showing a style's colour is not taken for a choice by
// the user.
void ColorSwatch::setColor(uint32_t color)
{
    m_color = color;
    update();
}

// Scales with the font, twice as wide as high: a font height of 15 gives 42 by 21 pixels.
QSize ColorSwatch::sizeHint() const
{
    const int h = fontMetrics().height() + 6;
    return QSize(2 * h, h);
}

void ColorSwatch::paintEvent(QPaintEvent *event)
{
    {
        // This painter must end before QFrame::paintEvent opens its own, because a widget takes
        // one active painter at a time. That is why it has its own block.
        QPainter p(this);
        p.fillRect(contentsRect(), colorFromRef(m_color));
    }
    QFrame::paintEvent(event);
    // Drawn last so that the frame does not cover it. The 2-pixel pen is centred on a rectangle
    // one pixel in from the edge, so the ring stays inside the widget.
    if (hasFocus()) {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ColorSwatch::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter end here. Passed on, they would reach the dialog and press its default
    // button, OK.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit clicked(); return;
    default: QFrame::keyPressEvent(event);
    }
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Counts on release and only inside the swatch, so a press can still be abandoned by dragging
    // off it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---------------------------------------------------------------- OutlineBox

OutlineBox::OutlineBox(const QString &name, int lineWidth, QWidget *parent) : QWidget(parent), m_lineWidth(lineWidth)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineBox::setColor(uint32_t color)
{
    m_color = color;
    update();
}

// Fills four strips and leaves the middle unpainted. The side strips stop short of the corners: at
// 100 by 60 with a line width of 2 they start at y = 2 and are 56 high.
void OutlineBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor c = colorFromRef(m_color);
    const int t = m_lineWidth;
    const int w = width(), h = height();
    p.fillRect(QRect(0, 0, w, t), c);
    p.fillRect(QRect(0, h - t, w, t), c);
    p.fillRect(QRect(0, t, t, h - 2 * t), c);
    p.fillRect(QRect(w - t, t, t, h - 2 * t), c);
}

// ---------------------------------------------------------------- StyleDialog

StyleDialog::StyleDialog(HtmlStylePresets &presets, Prompter &prompter, QWidget *parent)
    : QDialog(parent),
      m_presets(presets),
      m_prompter(prompter)
{
    // Must come first: the steps below write into the widgets and rely on the connections made
    // there.
    buildForm();

    // 1.
    selectedRow = -1;
    // Keeps onPresetChosen from asking about unsaved changes while the constructor itself selects
    // an entry.
    suppressPrompt = true;
    // What Cancel, and a No to the question on OK, put back as the current style.
    savedStyle = m_presets.currentStyle;

    // 2. The alignment lists are filled in buildForm.
    showCellAttributes(headerCells[0]);

    // 3.
    presetCombo->blockSignals(true);
    // Signals are blocked here because a combo box selects the first item added to an empty list.
    // The resulting signal would run onPresetChosen and select "<Default>" in place of the current
    // style.
    presetCombo->addItem(defaultEntry);
    for (const HtmlTableStyle &s : m_presets.presets)
        presetCombo->addItem(s.name.trimmed());
    // Undoes that automatic selection; the list shows no entry unless the search below finds one.
    presetCombo->setCurrentIndex(-1);
    presetCombo->blockSignals(false);

    // 4.
    const QString current = m_presets.currentStyle.name.trimmed();
    // The first entry whose trimmed text equals the current name, with case counting; -1 when
    // there is none.
    int found = -1;
    for (int i = 0; i < presetCombo->count() && found < 0; ++i)
        if (presetCombo->itemText(i).trimmed() == current)
            found = i;
    if (found >= 0) {
        selectPresetEntry(found);
    } else {
        // A current style that is no longer a preset is still what the
        // export uses, so the sample shows it rather than stale cells.
        deletePresetButton->setEnabled(false);
        // While updating is set, the change handlers still apply values to the cells but do not
        // mark them as edits by the user.
        updating = true;
        showStyle();
        updating = false;
    }

    // 5.
    cellClick(0, 0);
    // Filling in the controls is no edit, so whatever the steps above marked is dropped. From here
    // on, choosing another preset may ask about unsaved changes.
    changesPending = false;
    suppressPrompt = false;
}

// Creates the widgets, lays them out and connects them, in that order. It shows no style; the
// constructor does that afterwards.
void StyleDialog::buildForm()
{
    setObjectName(QStringLiteral("styleDialog"));
    setWindowTitle(tr("Custom HTML Table Style"));
    setModal(true);

    // The index is the label's place in captionLabels, which the buddy assignments below use.
    // Places 2 to 4 belong to the row titles, made separately because they sit inside the sample.
    // The text arrives marked for translation and is translated here.
    auto makeLabel = [this](int index, const char *text) {
        auto *l = new QLabel(tr(text), this);
        l->setObjectName(QStringLiteral("captionLabels_%1").arg(index));
        captionLabels[index] = l;
        return l;
    };

    // Presets and the table-wide settings.
    presetCombo = new QComboBox(this);
    presetCombo->setObjectName(QStringLiteral("presetCombo"));
    presetCombo->setEditable(false);
    presetCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Together with the size policy this fixes the width at about 16 characters, so a long preset
    // name does not widen the dialog.
    presetCombo->setMinimumContentsLength(NameWidth / 2);
    savePresetButton = new QPushButton(tr("Save Preset..."), this);
    savePresetButton->setObjectName(QStringLiteral("savePresetButton"));
    // Push buttons in a dialog are auto-default otherwise, and one with the focus would take Enter
    // away from OK.
    savePresetButton->setAutoDefault(false);
    deletePresetButton = new QPushButton(tr("Delete"), this);
    deletePresetButton->setObjectName(QStringLiteral("deletePresetButton"));
    deletePresetButton->setAutoDefault(false);

    textColorSwatch = new ColorSwatch(QStringLiteral("textColorSwatch"), this);
    borderColorSwatch = new ColorSwatch(QStringLiteral("borderColorSwatch"), this);
    cellPaddingSpin = new QSpinBox(this);
    cellPaddingSpin->setObjectName(QStringLiteral("cellPaddingSpin"));
    cellPaddingSpin->setRange(0, 10);
    cellPaddingSpin->setSingleStep(1);
    cellPaddingSpin->setAlignment(Qt::AlignRight);
    // The number is only changed with the arrows; its field shows the value.
    cellPaddingEdit = cellPaddingSpin->findChild<QLineEdit *>();
    // The spin box makes this field itself and owns it; here it only gets a name and its read-only
    // state.
    cellPaddingEdit->setObjectName(QStringLiteral("cellPaddingEdit"));
    cellPaddingEdit->setReadOnly(true);

    auto *top = new QGridLayout;
    top->addWidget(makeLabel(0, QT_TR_NOOP("Presets:")), 0, 0);
    auto *presetRow = new QHBoxLayout;
    presetRow->addWidget(presetCombo, 1);
    presetRow->addWidget(savePresetButton);
    presetRow->addWidget(deletePresetButton);
    top->addLayout(presetRow, 0, 1);
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(textColorSwatch);
    tableRow->addSpacing(16);
    tableRow->addWidget(makeLabel(7, QT_TR_NOOP("Border Color:")));
    tableRow->addWidget(borderColorSwatch);
    tableRow->addSpacing(16);
    tableRow->addWidget(makeLabel(9, QT_TR_NOOP("Cell Padding:")));
    tableRow->addWidget(cellPaddingSpin);
    tableRow->addStretch(1);
    top->addWidget(makeLabel(6, QT_TR_NOOP("Text Color:")), 1, 0);
    top->addLayout(tableRow, 1, 1);
    captionLabels[0]->setBuddy(presetCombo);
    captionLabels[9]->setBuddy(cellPaddingSpin);
    captionLabels[6]->setBuddy(textColorSwatch);
    captionLabels[7]->setBuddy(borderColorSwatch);
    // The spin box's own field is what takes the focus.
    cellPaddingEdit->setAccessibleName(captionLabels[9]->text());

    // The sample.
    sampleGroup = new QGroupBox(tr("HTML Table Format: "), this);
    sampleGroup->setObjectName(QStringLiteral("sampleGroup"));
    tableFrame = new QWidget(sampleGroup);
    tableFrame->setObjectName(QStringLiteral("tableFrame"));
    // A role, not a colour taken now, so the frame follows a change to dark or light.
    tableFrame->setBackgroundRole(QPalette::Button);
    // A plain child widget does not paint its background role by itself; without this the role set
    // above would have no effect.
    tableFrame->setAutoFillBackground(true);

    selectionFrame = new OutlineBox(QStringLiteral("selectionFrame"), 2, tableFrame);
    const char *rowTitles[3] = {QT_TRANSLATE_NOOP("StyleDialog", "Header:"), QT_TRANSLATE_NOOP("StyleDialog", "Row 1:"),
                                QT_TRANSLATE_NOOP("StyleDialog", "Row 2:")};
    // Row r has its title in captionLabels[r + 2]; layoutSample and placeRowTitles count on that
    // offset.
    for (int r = 0; r < 3; ++r) {
        QLabel *l = new QLabel(tr(rowTitles[r]), tableFrame);
        l->setObjectName(QStringLiteral("captionLabels_%1").arg(r + 2));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        captionLabels[r + 2] = l;
    }
    const QFont sampleFont = defaultSampleFont();
    const char *rowNames[3] = {"headerCells", "oddRowCells", "evenRowCells"};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < Columns; ++i) {
            auto *c = new ColorLabel(QStringLiteral("%1_%2").arg(QLatin1String(rowNames[r])).arg(i), tableFrame);
            c->setLabelFont(sampleFont);
            c->setCaption(tr(sampleCaptions[r][i]));
            // The row and column are captured by value, since the loop variables are gone by the
            // time of a click.
            connect(c, &ColorLabel::clicked, this, [this, r, i] { cellClick(r, i); });
            (r == 0 ? headerCells : r == 1 ? oddRowCells : evenRowCells)[size_t(i)] = c;
        }
    }
    // Needs the titles, the cells and the selection frame, so it cannot move further up.
    layoutSample();

    alignLabel = new QLabel(tr("Text Horizontal Alignment:"), sampleGroup);
    alignLabel->setObjectName(QStringLiteral("alignLabel"));
    alignCombo = new QComboBox(sampleGroup);
    alignCombo->setObjectName(QStringLiteral("alignCombo"));
    // The position in this list is the alignment code kept in the style: 0 is Center, 1 Left, 2
    // Right. Reordering the entries would change the meaning of stored presets.
    alignCombo->addItems({tr("Center"), tr("Left"), tr("Right")});
    alignLabel->setBuddy(alignCombo);
    verticalAlignCombo = new QComboBox(sampleGroup);
    verticalAlignCombo->setObjectName(QStringLiteral("verticalAlignCombo"));
    // Here too the position is the stored code: 0 is Center, 1 Top, 2 Bottom.
    verticalAlignCombo->addItems({tr("Center"), tr("Top"), tr("Bottom")});
    backgroundColorSwatch = new ColorSwatch(QStringLiteral("backgroundColorSwatch"), sampleGroup);

    auto *cellGrid = new QGridLayout;
    cellGrid->addWidget(alignLabel, 0, 0);
    cellGrid->addWidget(alignCombo, 0, 1);
    cellGrid->addWidget(makeLabel(8, QT_TR_NOOP("Text Vertical Alignment:")), 1, 0);
    cellGrid->addWidget(verticalAlignCombo, 1, 1);
    cellGrid->setColumnMinimumWidth(2, 24);
    cellGrid->addWidget(makeLabel(5, QT_TR_NOOP("Background Color:")), 0, 3);
    cellGrid->addWidget(backgroundColorSwatch, 0, 4);
    cellGrid->setColumnStretch(5, 1);
    captionLabels[8]->setBuddy(verticalAlignCombo);
    captionLabels[5]->setBuddy(backgroundColorSwatch);

    auto *layoutFrame = new QVBoxLayout(sampleGroup);
    layoutFrame->addWidget(tableFrame, 0, Qt::AlignLeft);
    layoutFrame->addLayout(cellGrid);

    // Buttons.
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    helpButton = new QPushButton(tr("&Help"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setEnabled(false);
    helpButton->setAutoDefault(false);
    defaultButton = new QPushButton(tr("Defaults"), this);
    defaultButton->setObjectName(QStringLiteral("defaultButton"));
    defaultButton->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(sampleGroup);
    main->addLayout(buttons);

    // Connected last, because filling the alignment lists above already changes their current
    // index. The handlers would then run before a selected cell is set.
    connect(presetCombo, &QComboBox::currentIndexChanged, this, &StyleDialog::onPresetChosen);
    connect(alignCombo, &QComboBox::currentIndexChanged, this, &StyleDialog::onAlignChosen);
    connect(verticalAlignCombo, &QComboBox::currentIndexChanged, this, &StyleDialog::onVerticalAlignChosen);
    connect(cellPaddingSpin, &QSpinBox::valueChanged, this, &StyleDialog::onCellPaddingChanged);
    connect(backgroundColorSwatch, &ColorSwatch::clicked, this, &StyleDialog::onBackgroundColorSwatchClicked);
    connect(borderColorSwatch, &ColorSwatch::clicked, this, &StyleDialog::onBorderColorSwatchClicked);
    connect(textColorSwatch, &ColorSwatch::clicked, this, &StyleDialog::onTextColorSwatchClicked);
    connect(savePresetButton, &QPushButton::clicked, this, &StyleDialog::onSavePresetClicked);
    connect(deletePresetButton, &QPushButton::clicked, this, &StyleDialog::onDeletePresetClicked);
    connect(okButton, &QPushButton::clicked, this, &StyleDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &StyleDialog::onCancelClicked);
    connect(defaultButton, &QPushButton::clicked, this, [this] { changesPending = false; });
}

// Places the sample by hand, since a layout manager could not overlap the cells. Each cell starts
// on the last pixel of the one before it, across and down, so two adjoining borders are drawn as
// one line.
void StyleDialog::layoutSample()
{
    // Row titles take what their text needs; the cells keep their exact pixel grid.
    int titleWidth = 0;
    for (int r = 0; r < 3; ++r)
        titleWidth = qMax(titleWidth, captionLabels[r + 2]->sizeHint().width());
    const int x0 = titleWidth + 8;
    const int y0 = 2;
    for (int r = 0; r < 3; ++r) {
        const int y = y0 + r * (CellHeight - 1);
        // Only the width given here lasts; placeRowTitles sets the height and vertical position at
        // the end.
        captionLabels[r + 2]->setGeometry(0, y, titleWidth, CellHeight);
        int x = x0;
        for (int i = 0; i < Columns; ++i) {
            cell(r, i)->setGeometry(x, y, ColumnWidths[size_t(i)], CellHeight);
            // A 50-pixel column at x = 100 covers 100 to 149, and the next one starts at 149.
            x += ColumnWidths[size_t(i)] - 1;
        }
    }
    // The 2-pixel frame lies under the cells, so its inner line is their outer border.
    selectionFrame->setGeometry(x0 - 1, y0 - 1, sampleWidth() + 2, SampleHeight + 2);
    selectionFrame->lower();
    // No layout manages the children, so the frame would not find its size from them.
    tableFrame->setFixedSize(x0 + sampleWidth() + 3, y0 + SampleHeight + 2);
    placeRowTitles();
}

// Centres each row title on the caption of its row's first cell. It runs again whenever vertical
// alignment or cell padding changes, because both can move that caption.
void StyleDialog::placeRowTitles()
{
    for (int r = 0; r < 3; ++r) {
        QLabel *title = captionLabels[r + 2];
        const ColorLabel *first = cell(r, 0);
        const int h = title->sizeHint().height();
        // The caption's rectangle is relative to its cell, so the cell's own offset is added. A
        // cell at y = 2 with its caption centred at 10 gives 12, and a title 14 high then starts
        // at 5.
        const int middle = first->y() + first->captionRect().center().y();
        title->setGeometry(0, middle - h / 2, title->width(), h);
    }
}

// Rows are 0 for the header, 1 and 2 for the data rows. Anything outside gives null, including the
// row -1 that stands for no selection; callers that pass the selection have to expect that.
ColorLabel *StyleDialog::cell(int row, int column) const
{
    if (column < 0 || column >= Columns)
        return nullptr;
    switch (row) {
    case 0: return headerCells[size_t(column)];
    case 1: return oddRowCells[size_t(column)];
    case 2: return evenRowCells[size_t(column)];
    default: return nullptr;
    }
}

// The reverse of showStyle: reads the edited values back from the widgets. The result goes nowhere
// by itself; savePreset stores it.
HtmlTableStyle StyleDialog::styleFromSample(const QString &name) const
{
    HtmlTableStyle s = m_presets.currentStyle;
    s.name = name;
    for (size_t i = 0; i < size_t(Columns); ++i) {
        s.headerBackgroundColor[i] = headerCells[i]->backgroundColor();
        s.headerAlignment[i] = headerCells[i]->alignment();
        s.headerVerticalAlignment[i] = headerCells[i]->verticalAlignment();
        s.oddRowBackgroundColor[i] = oddRowCells[i]->backgroundColor();
        s.evenRowBackgroundColor[i] = evenRowCells[i]->backgroundColor();
        // The style has one alignment for both data rows. The handlers set the two cells of a
        // column together, so reading row 1 is enough.
        s.rowAlignment[i] = oddRowCells[i]->alignment();
        s.rowVerticalAlignment[i] = oddRowCells[i]->verticalAlignment();
    }
    s.textColor = textColorSwatch->color();
    s.borderColor = borderColorSwatch->color();
    // The spin box keeps this within 0 to 10, so the cast loses nothing. A loaded style with a
    // padding of 12 is therefore saved with 10.
    s.cellPadding = int16_t(cellPaddingSpin->value());
    return s;
}

// ---------------------------------------------------------------- presets

void StyleDialog::selectPresetEntry(int index)
{
    // Selecting an entry always runs the choice, also when it is already selected.
    presetCombo->blockSignals(true);
    // With the signal blocked, the handler runs once, from the call below, and not a second time
    // when the index really changes.
    presetCombo->setCurrentIndex(index);
    presetCombo->blockSignals(false);
    onPresetChosen(index);
}

// Loads the chosen preset into the sample. Pending edits are offered for saving first, because
// loading overwrites them; answering No gives them up.
void StyleDialog::onPresetChosen(int index)
{
    // The list reports -1 when it has no selection.
    if (index < 0)
        return;
    if (!suppressPrompt && changesPending) {
        const PromptAnswer a = m_prompter.message(this, tr("Save Preset"), tr("Save changes to curret set?"),
                                                  PromptIcon::Question, PromptButtons::YesNo);
        if (a == PromptAnswer::Yes) {
            // Here updating also keeps savePreset from selecting the entry it has just saved,
            // which would call this method again and override the user's choice.
            updating = true;
            savePreset();
            updating = false;
        }
    }
    // Save Preset may have appended an entry; the chosen one keeps its place.
    const QString chosen = presetCombo->itemText(index).trimmed();
    deletePresetButton->setEnabled(chosen != defaultEntry);

    updating = true;
    // Must precede showStyle, which reads the current style from m_presets.
    m_presets.selectPreset(chosen);
    showStyle();
    updating = false;
    changesPending = false;
}

// Copies m_presets.currentStyle into the cells and controls. Callers set updating around it, or
// the padding handler called below would mark an edit.
void StyleDialog::showStyle()
{
    const HtmlTableStyle &s = m_presets.currentStyle;
    for (size_t i = 0; i < size_t(Columns); ++i) {
        headerCells[i]->setBackgroundColor(s.headerBackgroundColor[i]);
        headerCells[i]->setAlignment(s.headerAlignment[i]);
        headerCells[i]->setVerticalAlignment(s.headerVerticalAlignment[i]);
        oddRowCells[i]->setBackgroundColor(s.oddRowBackgroundColor[i]);
        evenRowCells[i]->setBackgroundColor(s.evenRowBackgroundColor[i]);
        for (ColorLabel *c : {oddRowCells[i], evenRowCells[i]}) {
            c->setAlignment(s.rowAlignment[i]);
            c->setVerticalAlignment(s.rowVerticalAlignment[i]);
        }
        for (ColorLabel *c : {headerCells[i], oddRowCells[i], evenRowCells[i]}) {
            c->setBorderColor(s.borderColor);
            c->setTextColor(s.textColor);
        }
    }
    textColorSwatch->setColor(s.textColor);
    borderColorSwatch->setColor(s.borderColor);
    selectionFrame->setColor(s.borderColor);
    // The spinner only offers 0 to 10; the cells take what it shows.
    cellPaddingSpin->blockSignals(true);
    // The signal is blocked and the handler called directly below, because the spin box sends
    // nothing when its value stays the same, and the cells need the padding even then.
    cellPaddingSpin->setValue(s.cellPadding);
    cellPaddingSpin->blockSignals(false);
    onCellPaddingChanged(cellPaddingSpin->value());

    // During construction no cell is selected yet; the constructor selects one afterwards.
    if (selectedRow >= 0)
        showCellAttributes(cell(selectedRow, selectedColumn));
}

void StyleDialog::onSavePresetClicked()
{
    savePreset();
}

// Asks for a name and stores the sample under it, as both the current style and a preset in
// memory; the file is written on OK. If no usable name is given, it returns early and
// changesPending stays as it was.
void StyleDialog::savePreset()
{
    QString proposal = m_presets.currentStyle.name.trimmed();
    // "<Default>" cannot be saved to, so the user starts with an empty name instead.
    if (proposal == defaultEntry)
        proposal.clear();

    QString answer;
    if (!m_prompter.input(this, tr("Save Preset"), tr("Preset Name:"), proposal, answer))
        answer.clear();
    // Cut after trimming, and trim the cut too, so a name never ends in a space.
    answer = answer.trimmed().left(NameWidth).trimmed();

    if (answer.isEmpty()) {
        // When this was called from OK, the dialog then closes as rejected.
        accepted = false;
        return;
    }
    // Case is ignored, so "<default>" is refused too; it would be hard to tell from the fixed
    // entry.
    if (answer.compare(defaultEntry, Qt::CaseInsensitive) == 0) {
        m_prompter.message(this, QStringLiteral("Vondle"), tr("Must Select a valid preset name."), PromptIcon::None,
                           PromptButtons::Ok);
        return;
    }

    // Taken before currentStyle is replaced, since styleFromSample starts from a copy of it.
    const HtmlTableStyle style = styleFromSample(answer);
    m_presets.currentStyle = style;
    m_presets.storePreset(style);

    // Every stored preset needs its entry, also when the proposal named a
    // style that is no longer in the list.
    if (presetCombo->findText(answer, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        presetCombo->addItem(answer);

    // Skipped when onPresetChosen is the caller, which goes on to load the entry the user picked.
    if (!updating) {
        // changesPending may still be set here, and selecting the saved entry would otherwise ask
        // to save once more.
        suppressPrompt = true;
        for (int i = 0; i < presetCombo->count(); ++i)
            if (presetCombo->itemText(i) == answer)
                selectPresetEntry(i);
        suppressPrompt = false;
    }
    changesPending = false;
}

// Removes the preset from m_presets after a confirmation, then falls back to "<Default>". The file
// is not written before OK.
void StyleDialog::onDeletePresetClicked()
{
    const int index = presetCombo->currentIndex();
    if (index < 0)
        return;
    const QString name = presetCombo->itemText(index).trimmed();
    if (name == defaultEntry)
        return;
    const PromptAnswer a
        = m_prompter.message(this, tr("Delete Preset"), tr("Delete the selected preset: ") + name + tr("?"),
                             PromptIcon::Question, PromptButtons::YesNo);
    if (a != PromptAnswer::Yes)
        return;
    // The list entry goes only when the preset itself went, so the two stay in step.
    if (!m_presets.removePresets(name, m_prompter, this))
        return;
    // Removing the current entry makes the combo box move to a neighbour. Its signal would load
    // that preset for a moment, with a possible question about unsaved changes.
    presetCombo->blockSignals(true);
    presetCombo->removeItem(index);
    presetCombo->blockSignals(false);
    // Index 0 is "<Default>", added first and protected from deletion above, so it exists even
    // when no preset is left.
    selectPresetEntry(0);
}

// ---------------------------------------------------------------- cells

void StyleDialog::cellClick(int row, int column)
{
    // Showing a cell runs the alignment handlers; a mere click must not count as an edit.
    updating = true;
    // Horizontal alignment is chosen on the header cell of a column.
    alignCombo->setEnabled(row == 0);
    alignLabel->setEnabled(row == 0);
    // Set before showCellAttributes, because the handlers it runs write to the selected cell. With
    // the old selection still in place, the previous cell would take on the new one's alignment.
    selectedRow = row;
    selectedColumn = column;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setSelection(r == row && i == column);
    showCellAttributes(cell(row, column));
    updating = false;
}

// Shows a cell's alignments and background in the controls. It can also write to the sample: with
// a header cell selected, a horizontal code of 2 (Right) is set on both data cells below it.
void StyleDialog::showCellAttributes(const ColorLabel *c)
{
    if (!c)
        return;
    // Showing a code runs its list's rule even when the entry is already
    // selected: that is what copies a header's alignment to the data cells.
    auto show = [this](QComboBox *list, int code, void (StyleDialog::*rule)(int)) {
        // The code doubles as the list index, so with three entries 0 to 2 are valid.
        const bool valid = code >= 0 && code < list->count();
        list->blockSignals(true);
        list->setCurrentIndex(valid ? code : -1);
        list->blockSignals(false);
        // An unknown code from a damaged file is shown as no entry and copied nowhere.
        if (valid)
            (this->*rule)(code);
    };
    // The three values are read before the first handler runs, since the handlers write to cells.
    const int align = c->alignment();
    const int valign = c->verticalAlignment();
    const uint32_t bg = c->backgroundColor();
    show(alignCombo, align, &StyleDialog::onAlignChosen);
    show(verticalAlignCombo, valign, &StyleDialog::onVerticalAlignChosen);
    backgroundColorSwatch->setColor(bg);
}

// Runs on the user's choice and from showCellAttributes. A choice on a header cell applies to its
// whole column; with a data cell selected, both data cells change and the header keeps its own.
void StyleDialog::onAlignChosen(int code)
{
    if (code < 0)
        return;
    if (selectedRow == 0)
        headerCells[size_t(selectedColumn)]->setAlignment(code);
    // With no selection the row is -1 and no cell is touched, as in the constructor's first call.
    if (selectedRow >= 0 && selectedRow <= 2) {
        oddRowCells[size_t(selectedColumn)]->setAlignment(code);
        evenRowCells[size_t(selectedColumn)]->setAlignment(code);
    }
    if (!updating)
        changesPending = true;
}

// Unlike the horizontal alignment, the header and the data rows are independent here: a header
// choice leaves the data cells alone, and a choice in either data row sets both.
void StyleDialog::onVerticalAlignChosen(int code)
{
    if (code < 0)
        return;
    if (selectedRow == 0) {
        headerCells[size_t(selectedColumn)]->setVerticalAlignment(code);
    } else if (selectedRow == 1 || selectedRow == 2) {
        oddRowCells[size_t(selectedColumn)]->setVerticalAlignment(code);
        evenRowCells[size_t(selectedColumn)]->setVerticalAlignment(code);
    }
    placeRowTitles();
    if (!updating)
        changesPending = true;
}

// Padding belongs to the whole table, so the selection plays no part.
void StyleDialog::onCellPaddingChanged(int value)
{
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setCellPadding(int16_t(value));
    placeRowTitles();
    if (!updating)
        changesPending = true;
}

void StyleDialog::onBackgroundColorSwatchClicked()
{
    // Null when no cell is selected.
    ColorLabel *c = cell(selectedRow, selectedColumn);
    if (!c)
        return;
    // Passed in as the starting colour and read back as the chosen one; when the chooser returns
    // false, nothing changes.
    uint32_t color = backgroundColorSwatch->color();
    if (!m_prompter.chooseColor(this, color))
        return;
    backgroundColorSwatch->setColor(color);
    // Only the selected cell changes, since the style keeps a separate background for each column
    // in each of the three rows.
    c->setBackgroundColor(color);
    // No check of updating is needed: the swatch signals only a mouse click or a key press.
    changesPending = true;
}

void StyleDialog::onBorderColorSwatchClicked()
{
    uint32_t color = borderColorSwatch->color();
    if (!m_prompter.chooseColor(this, color))
        return;
    borderColorSwatch->setColor(color);
    // The selection frame forms the outer edge of the sample table, so it follows the border
    // colour.
    selectionFrame->setColor(color);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setBorderColor(color);
    changesPending = true;
}

// One text colour serves the whole table, header included; styleFromSample reads it from the
// swatch, not from the cells.
void StyleDialog::onTextColorSwatchClicked()
{
    uint32_t color = textColorSwatch->color();
    if (!m_prompter.chooseColor(this, color))
        return;
    textColorSwatch->setColor(color);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < Columns; ++i)
            cell(r, i)->setTextColor(color);
    changesPending = true;
}

// ---------------------------------------------------------------- closing

void StyleDialog::onOkClicked()
{
    // Set before savePreset, which clears it again when no name is given.
    accepted = true;
    if (changesPending) {
        const PromptAnswer a = m_prompter.message(this, tr("Save Changes"), tr("Save Changes?"), PromptIcon::Question,
                                                  PromptButtons::YesNo);
        if (a == PromptAnswer::Yes) {
            savePreset();
        } else {
            // No drops more than the latest edits: the style from before the dialog returns, even
            // if another preset was chosen meanwhile, and the dialog ends as rejected.
            m_presets.currentStyle = savedStyle;
            accepted = false;
        }
    }
    // Runs after either answer, because presets may have been stored or deleted earlier in the
    // dialog. A failure is reported, but the dialog still closes.
    if (!m_presets.savePresets())
        m_prompter.message(
            this, QString(),
            tr("The style presets could not be saved to %1.").arg(QDir::toNativeSeparators(m_presets.filePath())),
            PromptIcon::Warning, PromptButtons::Ok);
    changesPending = false;
    finish();
}

void StyleDialog::onCancelClicked()
{
    changesPending = false;
    // Only the current style goes back; presets stored or deleted while the dialog was open are
    // not restored here.
    m_presets.currentStyle = savedStyle;
    accepted = false;
    finish();
}

// Qt calls this for Escape and for the window's close button. Without the override those would
// close the dialog but leave a newly chosen preset as the current style.
void StyleDialog::reject()
{
    onCancelClicked();
}

// The accepted flag becomes the result of exec(), which StyleDialogHost::show tests.
void StyleDialog::finish()
{
    // Hidden, not destroyed: the owner decides the dialog's lifetime.
    QDialog::done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

// ---------------------------------------------------------------- host

StyleDialogHost::StyleDialogHost(HtmlStylePresets &presets, Prompter &prompter)
    : m_presets(presets),
      m_prompter(prompter)
{
}

// Deleting null does nothing, so this also holds when show() has already removed the dialog or
// never made one.
StyleDialogHost::~StyleDialogHost()
{
    delete m_dialog.data();
}

// Runs the dialog modally and returns true on OK. After OK the dialog is kept and used again;
// after a cancel it is deleted, so the next call builds one from the current style. The parent
// matters only when a dialog is built.
bool StyleDialogHost::show(QWidget *parent)
{
    if (!m_dialog)
        m_dialog = new StyleDialog(m_presets, m_prompter, parent);
    // A reused dialog still carries the true from its last OK.
    m_dialog->accepted = false;
    // A dialog closed by other means than its buttons counts as Cancel.
    const bool ok = m_dialog->exec() == QDialog::Accepted;
    if (!ok) {
        delete m_dialog.data();
        // Cleared so that the next call builds a new dialog and the destructor finds nothing to
        // delete.
        m_dialog = nullptr;
    }
    return ok;
}
