// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/labeldialogs.h"

#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds the two editing dialogs for labels and a widget that paints one label as a sample. Each
// dialog fills its controls from the value it is given and hands back a new value read from those
// controls, so the caller's original is not changed. In the layout dialog a table row holds one
// field, and edits to the rows, sizes or centring rebuild the layout and pass it to the sample
// view, which composes the label once and then paints it. Both dialogs check the entries in
// done(), which keeps the dialog open while something is wrong.
QDoubleSpinBox *millimetres(QWidget *parent, const char *name, double value, double low = 0)
{
    auto *s = new QDoubleSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // The range and the decimals come before the value, because a spin box clamps and rounds what
    // it is given at that moment. With the default maximum of 99.99, a value of 120 set first
    // would turn into 99.99.
    s->setRange(low, MaximumLabelLength);
    s->setDecimals(2);
    s->setSingleStep(0.5);
    s->setSuffix(QCoreApplication::translate("LabelDialogs", " mm"));
    s->setValue(value);
    return s;
}

// The text is looked up at each call, so it follows the translation in use. A value outside the
// enumerators falls out of the switch and gives an empty string.
QString alignName(LabelAlign a)
{
    switch (a) {
    case LabelAlign::Left: return QCoreApplication::translate("LabelDialogs", "Left");
    case LabelAlign::Centre: return QCoreApplication::translate("LabelDialogs", "Centre");
    case LabelAlign::Right: return QCoreApplication::translate("LabelDialogs", "Right");
    case LabelAlign::Spread: return QCoreApplication::translate("LabelDialogs", "Spread across");
    }
    return {};
}

// The order is shared with the header captions in the constructor and the object names in
// addRow(), which are plain lists. A new column has to go into both at the same place, and the two
// counts of 7 have to grow with it.
enum Column { FieldColumn, FontColumn, SizeColumn, BoldColumn, ItalicColumn, SameLineColumn, AlignColumn };

} // namespace

LabelSampleView::LabelSampleView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sampleView"));
    setMinimumSize(240, 90);
    setAccessibleName(tr("Sample label"));
}

// Composes the label here and not while painting, so a repaint or a resize reuses the result and
// only the scale changes. label is the size in millimetres, and the composed label starts at the
// origin.
void LabelSampleView::setSample(const LabelLayout &layout, const LabelTexts &texts, QSizeF label)
{
    m_run.layout = layout;
    m_run.outlines = true;
    m_composed = composeLabel(layout, texts, QRectF(QPointF(0, 0), label), m_measure);
    // An empty description takes back the one from an earlier sample once the texts fit again.
    setAccessibleDescription(m_composed.cut ? tr("Some text is shortened to fit") : QString());
    update();
}

// Works in two steps: first the paper is filled in widget pixels, then the painter is moved and
// scaled so that paintSheet() can draw the label over it at its own resolution.
void LabelSampleView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const QSizeF label = m_composed.label.size();
    // An empty size would be a divisor in the scale below, so only the dark background is painted.
    if (label.isEmpty())
        return;
    // The label at the largest scale that leaves an edge round it.
    const double scale = std::min((width() - 12) / label.width(), (height() - 12) / label.height());
    // A widget of 12 pixels or less in either direction has no room left inside the edge, which
    // makes the scale zero or negative.
    if (scale <= 0)
        return;
    // Centres the label in the direction that has room to spare. A label of 100 x 20 mm in a
    // widget of 240 x 90 gets the scale min(228 / 100, 78 / 20) = 2.28, so it covers 228 x 45.6
    // pixels and starts at (6, 22.2).
    const QPointF at((width() - label.width() * scale) / 2, (height() - label.height() * scale) / 2);
    QRectF paper(at, label * scale);
    QPainterPath shape;
    // A hub label is round, so its paper is an ellipse within the same rectangle that other kinds
    // fill completely.
    if (m_run.layout.kind == LabelKind::ReelHub)
        shape.addEllipse(paper);
    else
        shape.addRect(paper);
    p.fillPath(shape, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Has to come before the scaling, as the offset is in widget pixels. After it the label's
    // corner is the painter's origin, where the composed label starts too.
    p.translate(at);
    // Drawn at its real size for this screen, then scaled: fonts size
    // themselves by the device's dots per inch.
    const double realDotsPerMm = double(logicalDpiY()) / MillimetresPerInch;
    // paintSheet() turns millimetres into realDotsPerMm dots, and this factor turns those dots
    // into scale pixels per millimetre. At 96 dots per inch there are about 3.78 dots per
    // millimetre, so a scale of 2.28 gives a factor of about 0.6.
    p.scale(scale / realDotsPerMm, scale / realDotsPerMm);
    paintSheet(p, realDotsPerMm, m_run, {PlacedLabel{0, m_composed}});
}

// Creates the controls from top to bottom and connects most of them at the end, so filling them in
// does not set off updates. The kind, the sample texts and the label size are kept as members
// because the dialog offers no control to change them. prompter is held by reference and has to
// outlive the dialog.
LabelLayoutDialog::LabelLayoutDialog(Prompter &prompter, const LabelLayout &layout, const QStringList &others,
                                     const LabelTexts &sample, QSizeF label, QWidget *parent)
    : QDialog(parent),
      m_prompter(prompter),
      m_kind(layout.kind),
      m_others(others),
      m_sample(sample),
      m_label(label)
{
    setObjectName(QStringLiteral("labelLayoutDialog"));
    setWindowTitle(tr("Label Layout"));
    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    nameEdit = new QLineEdit(layout.name, this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    // The same limit applies when a layout is read back from the settings file, where a longer
    // name is a fault. The limits on sizes and on the padding below match the reader in the same
    // way.
    nameEdit->setMaxLength(MaximumNameLength);
    auto *nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(nameEdit);
    form->addRow(nameLabel, nameEdit);
    auto *kindLabel = new QLabel(labelKindName(layout.kind), this);
    kindLabel->setObjectName(QStringLiteral("kindLabel"));
    form->addRow(new QLabel(tr("Kind:"), this), kindLabel);
    outer->addLayout(form);

    // The 7 is the number of enumerators in Column.
    fieldsTable = new QTableWidget(0, 7, this);
    fieldsTable->setObjectName(QStringLiteral("fieldsTable"));
    fieldsTable->setAccessibleName(tr("Fields"));
    fieldsTable->setHorizontalHeaderLabels(
        {tr("Field"), tr("Font"), tr("Size"), tr("Bold"), tr("Italic"), tr("Same line"), tr("Line")});
    fieldsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    fieldsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    fieldsTable->verticalHeader()->setVisible(false);
    fieldsTable->horizontalHeader()->setSectionResizeMode(FontColumn, QHeaderView::Stretch);
    outer->addWidget(fieldsTable, 1);
    // Row i shows field i, and layout() reads the rows in the same order, so the order in the
    // table is the order of the fields in the layout.
    for (int i = 0; i < layout.fields.size(); ++i)
        addRow(layout.fields[i], i);
    fieldsTable->resizeColumnsToContents();

    auto *rowButtons = new QHBoxLayout;
    addFieldButton = namedButton(this, QStringLiteral("addFieldButton"), tr("&Add Field"), rowButtons);
    removeFieldButton = namedButton(this, QStringLiteral("removeFieldButton"), tr("&Remove Field"), rowButtons);
    moveUpButton = namedButton(this, QStringLiteral("moveUpButton"), tr("Move &Up"), rowButtons);
    moveDownButton = namedButton(this, QStringLiteral("moveDownButton"), tr("Move &Down"), rowButtons);
    rowButtons->addStretch(1);
    outer->addLayout(rowButtons);

    auto *more = new QFormLayout;
    minimumSizeSpin = new QDoubleSpinBox(this);
    minimumSizeSpin->setObjectName(QStringLiteral("minimumSizeSpin"));
    minimumSizeSpin->setRange(MinimumPointSize, MaximumPointSize);
    minimumSizeSpin->setSingleStep(FitStep);
    minimumSizeSpin->setDecimals(1);
    minimumSizeSpin->setSuffix(tr(" pt"));
    minimumSizeSpin->setValue(layout.minimumSize);
    auto *minimumLabel = new QLabel(tr("Shrink texts to at &least:"), this);
    minimumLabel->setBuddy(minimumSizeSpin);
    more->addRow(minimumLabel, minimumSizeSpin);
    paddingSpin = millimetres(this, "paddingSpin", layout.padding);
    // Narrows the general millimetre range to the 0 to 50 that decodeLayout() accepts. A larger
    // padding would be saved and then make the settings file fail to load. A value above 50
    // already in the spin box is pulled down to 50.
    paddingSpin->setMaximum(50);
    auto *paddingLabel = new QLabel(tr("&Edge inside the label:"), this);
    paddingLabel->setBuddy(paddingSpin);
    more->addRow(paddingLabel, paddingSpin);
    centreCheck = new QCheckBox(tr("&Centre the texts from top to bottom"), this);
    centreCheck->setObjectName(QStringLiteral("centreCheck"));
    centreCheck->setChecked(layout.centreVertically);
    more->addRow(centreCheck);
    outer->addLayout(more);

    // Created after the controls that layout() reads, because updateSample() takes a sample view
    // that is not null as the sign that layout() can be called.
    sampleView = new LabelSampleView(this);
    outer->addWidget(sampleView);

    auto *box = new QDialogButtonBox(this);
    okButton = box->addButton(QDialogButtonBox::Ok);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = box->addButton(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    outer->addWidget(box);
    // accept() and reject() both end in done(), so the checks there also cover a dialog that is
    // accepted with the Enter key.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(addFieldButton, &QPushButton::clicked, this, [this] {
        LayoutField f;
        // Starts at 10 points in plain style, the same size that decodeLayout() assumes for a
        // field without one.
        f.font = {defaultLabelFontFamily(), 10, false, false};
        // The new field goes right below the current row, or to the end when there is none. With
        // row 1 current out of four it becomes row 2, and with no current row, which Qt reports as
        // -1, it becomes row 4.
        const int row = fieldsTable->currentRow() >= 0 ? fieldsTable->currentRow() + 1 : fieldsTable->rowCount();
        addRow(f, row);
        fieldsTable->selectRow(row);
        updateSample();
    });
    // Removing a row deletes its controls without any of their change signals, so the sample has
    // to be updated by hand. That also enables the add button again when the table was full.
    connect(removeFieldButton, &QPushButton::clicked, this, [this] {
        const int row = fieldsTable->currentRow();
        if (row < 0)
            return;
        fieldsTable->removeRow(row);
        updateSample();
    });
    connect(moveUpButton, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { moveRow(1); });
    // The new value carried by these signals is dropped, since updateSample() takes no arguments
    // and reads all the controls afresh.
    connect(minimumSizeSpin, &QDoubleSpinBox::valueChanged, this, &LabelLayoutDialog::updateSample);
    connect(paddingSpin, &QDoubleSpinBox::valueChanged, this, &LabelLayoutDialog::updateSample);
    connect(centreCheck, &QCheckBox::toggled, this, &LabelLayoutDialog::updateSample);
    resize(760, 560);
    // Shows the first sample and sets the add button for the number of rows the layout came with.
    updateSample();
}

// Inserts a row at the given position and fills it with controls that show f. The controls get
// their values before their signals are connected, so no update runs while the row is incomplete;
// rowField() would then meet cells without a control. row may equal the number of rows, which
// appends.
void LabelLayoutDialog::addRow(const LayoutField &f, int row)
{
    fieldsTable->insertRow(row);
    auto *field = new QComboBox(fieldsTable);
    // The entries are added in the order of the enum, so an entry's index is the LabelField value
    // itself. rowField() relies on this when it casts the index back, so sorting the entries would
    // mix up the fields.
    for (int i = 0; i < LabelFieldCount; ++i)
        field->addItem(labelFieldName(LabelField(i)));
    field->setCurrentIndex(int(f.field));
    field->setAccessibleName(tr("Field"));
    auto *font = new QFontComboBox(fieldsTable);
    font->setCurrentFont(QFont(f.font.family));
    font->setAccessibleName(tr("Font"));
    auto *size = new QDoubleSpinBox(fieldsTable);
    size->setRange(MinimumPointSize, MaximumPointSize);
    size->setDecimals(1);
    size->setSingleStep(FitStep);
    size->setValue(f.font.pointSize);
    size->setAccessibleName(tr("Size in points"));
    // Makes one of the three check boxes of the row, already set and then connected.
    auto check = [this](bool on, const QString &name) {
        auto *c = new QCheckBox(fieldsTable);
        c->setChecked(on);
        c->setAccessibleName(name);
        connect(c, &QCheckBox::toggled, this, &LabelLayoutDialog::updateSample);
        return c;
    };
    auto *align = new QComboBox(fieldsTable);
    // Here too the index is the enum value. Spread has to remain the last enumerator, or later
    // ones would be left out of the list.
    for (int i = 0; i <= int(LabelAlign::Spread); ++i)
        align->addItem(alignName(LabelAlign(i)));
    align->setCurrentIndex(int(f.align));
    align->setAccessibleName(tr("Line"));
    // The table takes ownership of the controls, so removing the row later deletes them.
    fieldsTable->setCellWidget(row, FieldColumn, field);
    fieldsTable->setCellWidget(row, FontColumn, font);
    fieldsTable->setCellWidget(row, SizeColumn, size);
    fieldsTable->setCellWidget(row, BoldColumn, check(f.font.bold, tr("Bold")));
    fieldsTable->setCellWidget(row, ItalicColumn, check(f.font.italic, tr("Italic")));
    fieldsTable->setCellWidget(row, SameLineColumn, check(f.sameLine, tr("Same line")));
    fieldsTable->setCellWidget(row, AlignColumn, align);
    connect(field, &QComboBox::currentIndexChanged, this, &LabelLayoutDialog::updateSample);
    connect(font, &QFontComboBox::currentFontChanged, this, &LabelLayoutDialog::updateSample);
    connect(size, &QDoubleSpinBox::valueChanged, this, &LabelLayoutDialog::updateSample);
    connect(align, &QComboBox::currentIndexChanged, this, &LabelLayoutDialog::updateSample);
    // Names follow the rows, so tests and screen readers find a row's controls.
    for (int r = 0; r < fieldsTable->rowCount(); ++r) {
        // All rows are named again and not just the new one, because inserting moves the rows
        // below it. After an insertion at row 1, the control that was called sizeSpin_1 sits in
        // row 2 and becomes sizeSpin_2.
        const QString n = QString::number(r);
        const char *names[]
            = {"fieldCombo_", "fontCombo_", "sizeSpin_", "boldCheck_", "italicCheck_", "sameLineCheck_", "alignCombo_"};
        for (int c = 0; c < 7; ++c)
            if (QWidget *w = fieldsTable->cellWidget(r, c)) {
                w->setObjectName(QString::fromLatin1(names[c]) + n);
                // A screen reader hears the cell under the control, so the cell is named for it.
                QTableWidgetItem *cell = fieldsTable->item(r, c);
                // Rows from earlier calls already have their items, so these are made for new
                // cells. The table owns them.
                if (!cell) {
                    cell = new QTableWidgetItem;
                    fieldsTable->setItem(r, c, cell);
                }
                cell->setData(Qt::AccessibleTextRole, w->accessibleName());
            }
    }
}

// Reads the controls of one row back into a field, the reverse of addRow(). The casts are not
// tested for null, so row has to be an existing row whose cells addRow() has filled with these
// exact control types.
LayoutField LabelLayoutDialog::rowField(int row) const
{
    LayoutField f;
    f.field = LabelField(qobject_cast<QComboBox *>(fieldsTable->cellWidget(row, FieldColumn))->currentIndex());
    f.font.family = qobject_cast<QFontComboBox *>(fieldsTable->cellWidget(row, FontColumn))->currentFont().family();
    f.font.pointSize = qobject_cast<QDoubleSpinBox *>(fieldsTable->cellWidget(row, SizeColumn))->value();
    f.font.bold = qobject_cast<QCheckBox *>(fieldsTable->cellWidget(row, BoldColumn))->isChecked();
    f.font.italic = qobject_cast<QCheckBox *>(fieldsTable->cellWidget(row, ItalicColumn))->isChecked();
    f.sameLine = qobject_cast<QCheckBox *>(fieldsTable->cellWidget(row, SameLineColumn))->isChecked();
    f.align = LabelAlign(qobject_cast<QComboBox *>(fieldsTable->cellWidget(row, AlignColumn))->currentIndex());
    return f;
}

// Moves the current row by one place up (-1) or down (1) by taking it out and building it again,
// as the table's cell controls are tied to their position. Without a current row, or at either end
// of the table, nothing happens.
void LabelLayoutDialog::moveRow(int by)
{
    const int row = fieldsTable->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= fieldsTable->rowCount())
        return;
    // The values have to be copied out first, because removeRow() destroys the controls that hold
    // them.
    const LayoutField moved = rowField(row);
    fieldsTable->removeRow(row);
    // to needs no correction for the removed row. Moving row 1 of three down gives to = 2; after
    // the removal two rows are left, and inserting at 2 appends the field as the last one.
    addRow(moved, to);
    // Keeps the selection on the moved field, so pressing the button again moves the same field
    // further.
    fieldsTable->selectRow(to);
    updateSample();
}

// Builds the layout from what the controls show now, whether or not it would pass the checks in
// done(). The sample uses it at each change, so the name can still be empty or taken. The name is
// trimmed just as done() trims it before checking.
LabelLayout LabelLayoutDialog::layout() const
{
    LabelLayout l;
    l.name = nameEdit->text().trimmed();
    l.kind = m_kind;
    // Fields past the maximum are left out, as decodeLayout() treats a longer list as a fault in
    // the file.
    for (int r = 0; r < std::min(fieldsTable->rowCount(), MaximumLayoutFields); ++r)
        l.fields.append(rowField(r));
    l.minimumSize = minimumSizeSpin->value();
    l.padding = paddingSpin->value();
    l.centreVertically = centreCheck->isChecked();
    return l;
}

// Redraws the sample from the controls and allows another field only while the table is below the
// maximum. The pointers tested here start as null and are set partway through the constructor.
void LabelLayoutDialog::updateSample()
{
    if (sampleView)
        sampleView->setSample(layout(), m_sample, m_label);
    const bool room = fieldsTable->rowCount() < MaximumLayoutFields;
    if (addFieldButton)
        addFieldButton->setEnabled(room);
}

// Checks the name before the dialog may close as accepted. Returning without calling the base
// class leaves the dialog open with the entries intact. Cancelling skips the checks.
void LabelLayoutDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QString name = nameEdit->text().trimmed();
        QString problem;
        if (name.isEmpty())
            problem = tr("The layout needs a name.");
        else if (m_others.contains(name, Qt::CaseInsensitive))
            problem = tr("There is already a layout named \"%1\".").arg(name);
        if (!problem.isEmpty()) {
            m_prompter.message(this, QString(), problem, PromptIcon::Warning, PromptButtons::Ok);
            nameEdit->setFocus();
            return;
        }
    }
    QDialog::done(result);
}

// Fills the controls from stock. In the counts and label sizes a zero has a meaning of its own and
// is shown as words. There is no sample to update, so the controls are not connected to anything
// and are read when stock() is called.
SheetStockDialog::SheetStockDialog(Prompter &prompter, const SheetStock &stock, const QStringList &others,
                                   QWidget *parent)
    : QDialog(parent),
      m_prompter(prompter),
      m_others(others)
{
    setObjectName(QStringLiteral("sheetStockDialog"));
    setWindowTitle(tr("Label Sheet"));
    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // The label becomes the buddy of its control, so the letter marked with & in the caption moves
    // the focus there.
    auto row = [this, form](const QString &caption, QWidget *w) {
        auto *l = new QLabel(caption, this);
        l->setBuddy(w);
        form->addRow(l, w);
    };
    nameEdit = new QLineEdit(stock.name, this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMaxLength(MaximumNameLength);
    // Wide enough for the built-in sheets' names ("A4, 3 x 7 labels of 63.5 x 38.1 mm").
    nameEdit->setMinimumWidth(nameEdit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    row(tr("&Name:"), nameEdit);
    paperCombo = new QComboBox(this);
    paperCombo->setObjectName(QStringLiteral("paperCombo"));
    paperCombo->addItems({tr("A4"), tr("Letter")});
    // Entry 0 is A4 and entry 1 is Letter; stock() turns the index back by the same rule.
    paperCombo->setCurrentIndex(stock.paper == Paper::Letter ? 1 : 0);
    row(tr("&Paper:"), paperCombo);
    auto count = [this](const char *name, int value, int maximum) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, maximum);
        // Qt shows this text in place of the number when the value is at the minimum, so it stands
        // for 0 as long as the range starts there.
        s->setSpecialValueText(tr("as many as fit"));
        s->setValue(value);
        return s;
    };
    columnsSpin = count("columnsSpin", stock.columns, MaximumColumns);
    rowsSpin = count("rowsSpin", stock.rows, MaximumRows);
    row(tr("Labels &across:"), columnsSpin);
    row(tr("Labels &down:"), rowsSpin);
    labelWidthSpin = millimetres(this, "labelWidthSpin", stock.labelWidth);
    labelHeightSpin = millimetres(this, "labelHeightSpin", stock.labelHeight);
    // A width or height of 0 means that the size comes from the box, so the minimum of 0 is shown
    // as these words.
    for (QDoubleSpinBox *s : {labelWidthSpin, labelHeightSpin})
        s->setSpecialValueText(tr("the box's label"));
    row(tr("Label &width:"), labelWidthSpin);
    row(tr("Label &height:"), labelHeightSpin);
    marginLeftSpin = millimetres(this, "marginLeftSpin", stock.marginLeft);
    marginTopSpin = millimetres(this, "marginTopSpin", stock.marginTop);
    gapXSpin = millimetres(this, "gapXSpin", stock.gapX);
    gapYSpin = millimetres(this, "gapYSpin", stock.gapY);
    row(tr("&Left margin:"), marginLeftSpin);
    row(tr("&Top margin:"), marginTopSpin);
    row(tr("&Gap across:"), gapXSpin);
    row(tr("Gap d&own:"), gapYSpin);
    outer->addLayout(form);
    auto *box = new QDialogButtonBox(this);
    okButton = box->addButton(QDialogButtonBox::Ok);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = box->addButton(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    outer->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Reads the controls into a new sheet. done() calls it as well, so its checks see the sheet after
// the sizes below are brought into line.
SheetStock SheetStockDialog::stock() const
{
    SheetStock s;
    s.name = nameEdit->text().trimmed();
    s.paper = paperCombo->currentIndex() == 1 ? Paper::Letter : Paper::A4;
    s.columns = columnsSpin->value();
    s.rows = rowsSpin->value();
    s.labelWidth = labelWidthSpin->value();
    s.labelHeight = labelHeightSpin->value();
    // A sheet of ready-cut labels has both sizes; one alone means plain paper.
    if (s.labelWidth <= 0 || s.labelHeight <= 0)
        s.labelWidth = s.labelHeight = 0;
    s.marginLeft = marginLeftSpin->value();
    s.marginTop = marginTopSpin->value();
    s.gapX = gapXSpin->value();
    s.gapY = gapYSpin->value();
    return s;
}

// Reports the first problem found: an empty name, a name that is taken in any mix of case, or
// label sizes, margins and gaps that makeGrid() cannot lay out. The grid's verdict does not count
// for plain paper, where the label size depends on the box and is not entered here.
void SheetStockDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QString name = nameEdit->text().trimmed();
        QString problem;
        if (name.isEmpty())
            problem = tr("The sheet needs a name.");
        else if (m_others.contains(name, Qt::CaseInsensitive))
            problem = tr("There is already a sheet named \"%1\".").arg(name);
        else if (const GridResult g = makeGrid(stock(), QSizeF(10, 10)); !stock().plainPaper() && !g.ok())
            problem = g.error;
        if (!problem.isEmpty()) {
            m_prompter.message(this, QString(), problem, PromptIcon::Warning, PromptButtons::Ok);
            return;
        }
    }
    QDialog::done(result);
}
