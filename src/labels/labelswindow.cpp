// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/labelswindow.h"

#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "labels/labeldialogs.h"
#include "platform/appfolder.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/printerdevice.h"
#include "platformwidgets/printtarget.h"
#include "platformwidgets/prompter.h"
#include "platformwidgets/windowplacement.h"
#include "prefs/appcontext.h"
#include "viewing/printpreviewwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Runs the dialog that picks tapes, a layout and a sheet, and previews, prints or saves the
// labels. The controls hold the current choice, choice() reads it, and update() refreshes sizes,
// summary, buttons and sample from it. For output, prepare() reads the tapes from the store and
// prepareRun() checks the choice and builds the run that labelsheets draws. Layouts, sheets and
// label sizes live in m_settings, loaded before the controls are built and written back by
// saveSettings(). The combos store indices into those lists, so a changed list must be refilled
// into its combo before update().
PreparedRun prepareRun(const LabelSettings &settings, const LabelChoice &choice, QVector<LabelTexts> tapes)
{
    PreparedRun p;
    // choice() gives -1 for a combo with nothing selected, and that ends here too.
    if (choice.layout < 0 || choice.layout >= settings.layouts.size() || choice.stock < 0
        || choice.stock >= settings.stocks.size()) {
        p.error = LabelsWindow::tr("Choose a layout and a sheet.");
        return p;
    }
    const GridResult grid = makeGrid(settings.stocks[choice.stock], settings.boxes.size(choice.box, choice.kind));
    if (!grid.ok()) {
        p.error = grid.error;
        return p;
    }
    if (tapes.isEmpty()) {
        p.error = LabelsWindow::tr("There are no tapes to label.");
        return p;
    }
    p.run.layout = settings.layouts[choice.layout];
    // The kind chosen in the window wins over the one stored in the layout; paintSheet later
    // decides from it whether outlines and clips are round.
    p.run.layout.kind = choice.kind;
    p.run.grid = grid.grid;
    p.run.tapes = std::move(tapes);
    // A start slot beyond the grid is pulled back to the last label: slot 30 on a sheet of 21
    // becomes 20.
    p.run.startSlot = std::clamp(choice.startSlot, 0, grid.grid.perSheet() - 1);
    p.run.outlines = choice.outlines;
    return p;
}

namespace {

QString labelCount(int n)
{
    return n == 1 ? LabelsWindow::tr("1 label") : LabelsWindow::tr("%1 labels").arg(n);
}

QString sheetCountText(int n)
{
    return n == 1 ? LabelsWindow::tr("1 sheet") : LabelsWindow::tr("%1 sheets").arg(n);
}

} // namespace

// The settings are loaded first because buildUi() fills the combos from them. A load error is kept
// until the window is complete, and its message is parented to the caller's window, as this one is
// not shown yet.
LabelsWindow::LabelsWindow(AppContext &context, const LabelTapes &tapes, QWidget *parent)
    : QDialog(parent),
      m_context(context),
      m_tapes(tapes),
      m_file(context.folder.labelLayoutsPath())
{
    setObjectName(QStringLiteral("labelsWindow"));
    setWindowTitle(tr("Print Labels"));
    QString error;
    const bool loaded = m_file.load(m_settings, error);
    buildUi();
    // buildUi() connects its signals after filling the controls, so nothing has refreshed the form
    // up to this point.
    update();
    if (!loaded)
        m_context.prompter.message(parent, QString(), error, PromptIcon::Warning, PromptButtons::Ok);
}

LabelsWindow::~LabelsWindow() = default;

void LabelsWindow::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    auto *left = new QVBoxLayout;
    columns->addLayout(left);

    auto *which = new QGroupBox(tr("Tapes"), this);
    auto *whichLayout = new QVBoxLayout(which);
    selectedTapeOption = new QRadioButton(tr("The &selected tape"), which);
    selectedTapeOption->setObjectName(QStringLiteral("selectedTapeOption"));
    listedTapesOption = new QRadioButton(
        tr("All &listed tapes (%1)").arg(QLocale().toString(qsizetype(m_tapes.listed.size()))), which);
    listedTapesOption->setObjectName(QStringLiteral("listedTapesOption"));
    // A key of 0 means that no tape is selected. With no listed tapes either, the disabled second
    // option ends up checked and chosenTapes() is empty.
    selectedTapeOption->setEnabled(m_tapes.selected != 0);
    listedTapesOption->setEnabled(!m_tapes.listed.isEmpty());
    (m_tapes.selected != 0 ? selectedTapeOption : listedTapesOption)->setChecked(true);
    whichLayout->addWidget(selectedTapeOption);
    whichLayout->addWidget(listedTapesOption);
    left->addWidget(which);

    auto *labelBox = new QGroupBox(tr("Label"), this);
    auto *form = new QFormLayout(labelBox);
    auto row = [this, form](const QString &caption, QWidget *w) {
        auto *l = new QLabel(caption, this);
        l->setBuddy(w);
        form->addRow(l, w);
    };
    kindCombo = new QComboBox(this);
    kindCombo->setObjectName(QStringLiteral("kindCombo"));
    // Items are added in enum order, as choice() casts the combo's row straight back to a
    // LabelKind; sorting the combo would break that. The box combo below works the same way.
    for (int k = 0; k < LabelKindCount; ++k)
        kindCombo->addItem(labelKindName(LabelKind(k)));
    row(tr("&Kind:"), kindCombo);
    boxCombo = new QComboBox(this);
    boxCombo->setObjectName(QStringLiteral("boxCombo"));
    for (int b = 0; b < BoxSizeCount; ++b)
        boxCombo->addItem(boxSizeName(BoxSize(b)));
    boxCombo->setCurrentIndex(int(BoxSize::SevenInch));
    row(tr("&Box:"), boxCombo);
    // The one decimal matters: a stored 25.44 mm is shown as 25.4, so a value read back from the
    // control can differ from the one put in.
    auto size = [this](const char *name) {
        auto *s = new QDoubleSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(1, MaximumLabelLength);
        s->setDecimals(1);
        s->setSuffix(tr(" mm"));
        return s;
    };
    labelWidthSpin = size("labelWidthSpin");
    labelHeightSpin = size("labelHeightSpin");
    row(tr("Label &width:"), labelWidthSpin);
    row(tr("Label hei&ght:"), labelHeightSpin);
    auto *layoutRow = new QHBoxLayout;
    layoutCombo = new QComboBox(this);
    layoutCombo->setObjectName(QStringLiteral("layoutCombo"));
    layoutRow->addWidget(layoutCombo, 1);
    newLayoutButton = namedButton(this, QStringLiteral("newLayoutButton"), tr("New..."), layoutRow);
    editLayoutButton = namedButton(this, QStringLiteral("editLayoutButton"), tr("&Edit..."), layoutRow);
    deleteLayoutButton = namedButton(this, QStringLiteral("deleteLayoutButton"), tr("Delete"), layoutRow);
    newLayoutButton->setAccessibleName(tr("New layout"));
    editLayoutButton->setAccessibleName(tr("Edit layout"));
    deleteLayoutButton->setAccessibleName(tr("Delete layout"));
    auto *layoutLabel = new QLabel(tr("La&yout:"), this);
    layoutLabel->setBuddy(layoutCombo);
    form->addRow(layoutLabel, layoutRow);
    left->addWidget(labelBox);

    auto *sheetBox = new QGroupBox(tr("Sheet"), this);
    auto *sheetForm = new QFormLayout(sheetBox);
    auto *stockRow = new QHBoxLayout;
    stockCombo = new QComboBox(this);
    stockCombo->setObjectName(QStringLiteral("stockCombo"));
    stockRow->addWidget(stockCombo, 1);
    newStockButton = namedButton(this, QStringLiteral("newStockButton"), tr("New..."), stockRow);
    editStockButton = namedButton(this, QStringLiteral("editStockButton"), tr("Ed&it..."), stockRow);
    deleteStockButton = namedButton(this, QStringLiteral("deleteStockButton"), tr("Delete"), stockRow);
    newStockButton->setAccessibleName(tr("New sheet"));
    editStockButton->setAccessibleName(tr("Edit sheet"));
    deleteStockButton->setAccessibleName(tr("Delete sheet"));
    auto *stockLabel = new QLabel(tr("S&heet:"), this);
    stockLabel->setBuddy(stockCombo);
    sheetForm->addRow(stockLabel, stockRow);
    auto *startRow = new QHBoxLayout;
    startSpin = new QSpinBox(this);
    startSpin->setObjectName(QStringLiteral("startSpin"));
    startSpin->setMinimum(1);
    startRow->addWidget(startSpin);
    startPlaceLabel = new QLabel(this);
    startPlaceLabel->setObjectName(QStringLiteral("startPlaceLabel"));
    startRow->addWidget(startPlaceLabel, 1);
    auto *startLabel = new QLabel(tr("S&tart at label:"), this);
    startLabel->setBuddy(startSpin);
    sheetForm->addRow(startLabel, startRow);
    outlinesCheck = new QCheckBox(tr("&Cutting lines round the labels"), this);
    outlinesCheck->setObjectName(QStringLiteral("outlinesCheck"));
    sheetForm->addRow(outlinesCheck);
    left->addWidget(sheetBox);
    left->addStretch(1);

    sampleView = new LabelSampleView(this);
    // Small enough beside the form for an 800 x 600 screen; it grows with the window.
    sampleView->setMinimumSize(160, 120);
    columns->addWidget(sampleView, 1);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);
    outer->addWidget(summaryLabel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    previewButton = namedButton(this, QStringLiteral("previewButton"), tr("Print Pre&view..."), buttons);
    printButton = namedButton(this, QStringLiteral("printButton"), tr("&Print"), buttons);
    pdfButton = namedButton(this, QStringLiteral("pdfButton"), tr("Save as P&DF..."), buttons);
    closeButton = namedButton(this, QStringLiteral("closeButton"), tr("Close"), buttons);
    outer->addLayout(buttons);

    // The plain paper of the printer's usual size comes first.
    int plain = 0;
    for (int i = 0; i < m_settings.stocks.size(); ++i)
        if (m_settings.stocks[i].plainPaper()
            && (m_settings.stocks[i].paper == Paper::Letter) == (defaultPaperSizeId() == QPageSize::Letter)) {
            plain = i;
            break;
        }
    fillStocks(plain);
    fillLayouts(0);
    // Cutting lines start switched on for plain paper and off for sheets that bring their own
    // labels.
    outlinesCheck->setChecked(m_settings.stocks.value(plain).plainPaper());

    // The two options exclude each other, so a switch either way toggles this one; connecting both
    // would refresh twice.
    connect(selectedTapeOption, &QRadioButton::toggled, this, &LabelsWindow::update);
    // Each kind has its own layouts, so the layout combo must be refilled before update() reads
    // the choice.
    connect(kindCombo, &QComboBox::currentIndexChanged, this, [this] {
        fillLayouts(0);
        update();
    });
    connect(boxCombo, &QComboBox::currentIndexChanged, this, &LabelsWindow::update);
    connect(layoutCombo, &QComboBox::currentIndexChanged, this, &LabelsWindow::update);
    // A change of sheet puts the cutting lines back to the default for that sheet. This part also
    // runs while fillStocks() refills the combo, since m_updating holds back just the update().
    connect(stockCombo, &QComboBox::currentIndexChanged, this, [this] {
        const int s = stockCombo->currentData().toInt();
        outlinesCheck->setChecked(m_settings.stocks.value(s).plainPaper());
        update();
    });
    connect(startSpin, &QSpinBox::valueChanged, this, &LabelsWindow::update);
    // Stores a typed size for the current box and kind. update() sets these same controls, and
    // without the guard it would store a sheet's fixed label size, or a merely rounded one, as if
    // the user had typed it.
    auto sizeEdited = [this] {
        if (m_updating)
            return;
        const LabelChoice c = choice();
        QSizeF s(labelWidthSpin->value(), labelHeightSpin->value());
        // A hub label is round, so its height follows its width: typing 70 stores 70 x 70, and
        // update() then shows that in the disabled height control.
        if (c.kind == LabelKind::ReelHub)
            s.setHeight(s.width());
        if (s != m_settings.boxes.size(c.box, c.kind)) {
            m_settings.boxes.setSize(c.box, c.kind, s);
            // Typing does not write the file at each step; the flag makes done() save once when
            // the window closes.
            m_changed = true;
        }
        update();
    };
    connect(labelWidthSpin, &QDoubleSpinBox::valueChanged, this, sizeEdited);
    connect(labelHeightSpin, &QDoubleSpinBox::valueChanged, this, sizeEdited);
    connect(newLayoutButton, &QPushButton::clicked, this, &LabelsWindow::onNewLayout);
    connect(editLayoutButton, &QPushButton::clicked, this, &LabelsWindow::onEditLayout);
    connect(deleteLayoutButton, &QPushButton::clicked, this, &LabelsWindow::onDeleteLayout);
    connect(newStockButton, &QPushButton::clicked, this, &LabelsWindow::onNewStock);
    connect(editStockButton, &QPushButton::clicked, this, &LabelsWindow::onEditStock);
    connect(deleteStockButton, &QPushButton::clicked, this, &LabelsWindow::onDeleteStock);
    connect(previewButton, &QPushButton::clicked, this, &LabelsWindow::onPreview);
    connect(printButton, &QPushButton::clicked, this, &LabelsWindow::onPrint);
    connect(pdfButton, &QPushButton::clicked, this, &LabelsWindow::onSavePdf);
    // QDialog::reject() goes through done(), so closing this way still saves changed sizes.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns the position in m_settings.layouts, not the combo's row. The combo lists one kind only,
// so its first row may well be layout 3. It is -1 when the kind has no layouts.
int LabelsWindow::layoutIndex() const
{
    return layoutCombo->currentIndex() >= 0 ? layoutCombo->currentData().toInt() : -1;
}

LabelChoice LabelsWindow::choice() const
{
    LabelChoice c;
    c.kind = LabelKind(std::max(kindCombo->currentIndex(), 0));
    c.box = BoxSize(std::max(boxCombo->currentIndex(), 0));
    c.layout = layoutIndex();
    c.stock = stockCombo->currentIndex() >= 0 ? stockCombo->currentData().toInt() : -1;
    // The user counts labels from 1, the grid counts slots from 0.
    c.startSlot = startSpin->value() - 1;
    c.outlines = outlinesCheck->isChecked();
    return c;
}

// Lists the layouts of the current kind. select is an index into m_settings.layouts; if that
// layout is of another kind, the first one listed stays selected, as Qt selects the first item
// added to an empty combo. m_updating keeps update() from running on a half-filled combo.
void LabelsWindow::fillLayouts(int select)
{
    m_updating = true;
    const LabelKind kind = LabelKind(std::max(kindCombo->currentIndex(), 0));
    layoutCombo->clear();
    for (int i = 0; i < m_settings.layouts.size(); ++i)
        if (m_settings.layouts[i].kind == kind) {
            layoutCombo->addItem(m_settings.layouts[i].name, i);
            if (i == select)
                layoutCombo->setCurrentIndex(layoutCombo->count() - 1);
        }
    m_updating = false;
}

// Sheets are not filtered, so here row and index in m_settings.stocks are the same.
void LabelsWindow::fillStocks(int select)
{
    m_updating = true;
    stockCombo->clear();
    for (int i = 0; i < m_settings.stocks.size(); ++i)
        stockCombo->addItem(m_settings.stocks[i].name, i);
    // The clamp needs at least one item, or its upper bound would fall below its lower one;
    // onDeleteStock() therefore refuses to remove the last sheet.
    stockCombo->setCurrentIndex(std::clamp(select, 0, int(stockCombo->count()) - 1));
    m_updating = false;
}

// The listed keys are returned as they are, so their order is the order of the labels on the
// sheets.
QVector<int32_t> LabelsWindow::chosenTapes() const
{
    if (selectedTapeOption->isChecked())
        return m_tapes.selected != 0 ? QVector<int32_t>{m_tapes.selected} : QVector<int32_t>{};
    return m_tapes.listed;
}

// Gives the texts for the sample from the first chosen tape. update() asks for them after each
// change in the window, so they are kept until that tape's key changes, which saves reading the
// store each time.
LabelTexts LabelsWindow::sampleTexts()
{
    const QVector<int32_t> keys = chosenTapes();
    const int32_t key = keys.isEmpty() ? 0 : keys.constFirst();
    if (key == m_sampleKey)
        return m_sample;
    // Remembered before the read, so a tape that cannot be read is not tried again at each
    // refresh.
    m_sampleKey = key;
    TapeRecord record;
    if (key == 0 || !retrieveTape(m_context.store, record, key).ok()) {
        // With no tape, or one that fails to load, an invented tape is shown without an error
        // message. The record is reset first, since a failed read may have filled part of it.
        record = TapeRecord();
        record.indexNumber = QStringLiteral("A-001");
        record.label = tr("Label of the tape");
        record.reelDiameter = 1;
        record.speed = 2;
        record.trackFormat = 3;
        record.runningTime = 45;
        record.comments = tr("Side A\r\n1. First track\r\n2. Second track");
    }
    m_sample = labelTexts(record, m_context.options);
    return m_sample;
}

// Brings the whole form into line with the current choice. The name hides QWidget::update(), so a
// call inside this class refreshes the controls and does not just ask for a repaint. Setting the
// controls fires their signals, which lead back here; m_updating stops that loop.
void LabelsWindow::update()
{
    if (m_updating)
        return;
    m_updating = true;
    const LabelChoice c = choice();
    // value() gives a default sheet for an index of -1 where operator[] would fail.
    const SheetStock stock = m_settings.stocks.value(c.stock);
    const QSizeF boxLabel = m_settings.boxes.size(c.box, c.kind);
    const bool plain = stock.plainPaper();
    // On plain paper the label size belongs to the box and may be edited. On other sheets the size
    // is the sheet's own and is only shown.
    labelWidthSpin->setEnabled(plain);
    labelHeightSpin->setEnabled(plain && c.kind != LabelKind::ReelHub);
    labelWidthSpin->setValue(plain ? boxLabel.width() : stock.labelWidth);
    labelHeightSpin->setValue(plain ? boxLabel.height() : stock.labelHeight);

    const GridResult grid = makeGrid(stock, boxLabel);
    const int tapes = int(chosenTapes().size());
    const bool haveLayout = c.layout >= 0;
    QString summary;
    if (!grid.ok()) {
        summary = grid.error;
    } else {
        const int perSheet = grid.grid.perSheet();
        // Must come before the value is read, as lowering the maximum also lowers the value: going
        // from label 20 to a sheet of 12 gives 12, hence slot 11.
        startSpin->setMaximum(perSheet);
        const int start = startSpin->value() - 1;
        // Slots run along the rows: slot 7 with 3 columns is row 7 / 3 + 1 = 3, column 7 % 3 + 1 =
        // 2. The size is given as columns by rows.
        startPlaceLabel->setText(tr("row %1, column %2 of %3 x %4")
                                     .arg(start / grid.grid.columns + 1)
                                     .arg(start % grid.grid.columns + 1)
                                     .arg(grid.grid.columns)
                                     .arg(grid.grid.rows));
        summary = tapes == 0 ? tr("There are no tapes to label.")
                             : labelCount(tapes) + tr(" on ") + sheetCountText(sheetCount(tapes, perSheet, start));
        if (grid.grid.landscape)
            summary += tr(", the paper turned sideways");
    }
    // Replaces whatever stands in the summary, a grid error included.
    if (!haveLayout)
        summary = tr("There is no layout for this kind of label; make one with New.");
    summaryLabel->setText(summary);
    const bool can = grid.ok() && tapes > 0 && haveLayout;
    for (QPushButton *b : {previewButton, printButton, pdfButton})
        b->setEnabled(can);
    editLayoutButton->setEnabled(haveLayout);
    deleteLayoutButton->setEnabled(haveLayout);
    editStockButton->setEnabled(c.stock >= 0);
    deleteStockButton->setEnabled(m_settings.stocks.size() > 1);
    // Without a layout the sample view keeps what it showed last. With one, but no usable grid,
    // the label is drawn at the box's size.
    if (haveLayout) {
        LabelLayout l = m_settings.layouts[c.layout];
        l.kind = c.kind;
        sampleView->setSample(l, sampleTexts(), grid.ok() ? grid.grid.label : boxLabel);
    }
    m_updating = false;
}

// Reads the chosen tapes and builds the run for preview, print and PDF. Unlike the sample, it puts
// no invented tape in place of one that cannot be read: the first such tape gives up the whole
// run, so no label is silently missing. False means the caller should just return.
bool LabelsWindow::prepare(PreparedRun &prepared)
{
    const QVector<int32_t> keys = chosenTapes();
    QVector<LabelTexts> texts;
    texts.reserve(keys.size());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (const int32_t key : keys) {
        // A fresh record for each tape, so that no field carries over from the one before.
        TapeRecord record;
        const DbResult r
            = dbRetry(m_context.prompter, this, [&] { return retrieveTape(m_context.store, record, key); });
        if (!r.ok()) {
            // Override cursors stack up, so each way out has to restore its own, or the wait
            // cursor would stay.
            QGuiApplication::restoreOverrideCursor();
            return false;
        }
        texts.append(labelTexts(record, m_context.options));
    }
    QGuiApplication::restoreOverrideCursor();
    prepared = prepareRun(m_settings, choice(), std::move(texts));
    if (!prepared.ok()) {
        m_context.prompter.message(this, QString(), prepared.error, PromptIcon::Warning, PromptButtons::Ok);
        return false;
    }
    return true;
}

void LabelsWindow::onPreview()
{
    PreparedRun p;
    if (!prepare(p))
        return;
    PrintPreviewWindow preview(this);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The run's paper size is in millimetres, while the preview takes its page size in twips.
    preview.setPages(sheetPictures(p.run, m_measure),
                     QSizeF(twipsFromMm(p.run.grid.paper.width()), twipsFromMm(p.run.grid.paper.height())));
    QGuiApplication::restoreOverrideCursor();
    // Printing from the preview does not reuse its pictures: onPrint() reads the tapes and the
    // choice again and lays the sheets out for the printer.
    preview.print = [this] { onPrint(); };
    // When showPreview is set it gets the window in place of the modal exec(). The preview lives
    // on the stack, so it must not be kept after that call returns.
    if (showPreview)
        showPreview(preview);
    else
        preview.exec();
}

void LabelsWindow::onPrint()
{
    output(false);
}

void LabelsWindow::onSavePdf()
{
    output(true);
}

// Shared by Print and Save as PDF. The run is prepared first, so a wrong choice is reported before
// any print target is opened.
void LabelsWindow::output(bool pdf)
{
    PreparedRun p;
    if (!prepare(p))
        return;
    PrintTarget target;
    if (!target.open(m_context.prompter, this, pdf, QStringLiteral("Tape Labels.pdf")))
        return;
    // Paper and orientation have to be set before printSheets() begins painting, or the first page
    // would not have them.
    preparePrinter(target.printer(), p.run.grid);
    target.printer().setDocName(tr("Vondle - Tape Labels (%1)").arg(p.run.tapes.size()));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool finished = printSheets(target.printer(), p.run, m_measure);
    QGuiApplication::restoreOverrideCursor();
    // Called after a failure too: finished tells it how printing went, and the messages for both
    // kinds of target are passed along.
    target.commit(m_context.prompter, this, finished, tr("The labels could not be printed."),
                  tr("The labels could not be written to the PDF file.\r\n"));
}

// Writes the whole of m_settings, so a save after a layout change also stores sizes typed earlier
// and clears m_changed. On failure the user may retry as often as they like. After Cancel the
// change stays in memory, and m_changed keeps the value it had.
bool LabelsWindow::saveSettings()
{
    for (;;) {
        QString error;
        if (m_file.save(m_settings, error)) {
            m_changed = false;
            return true;
        }
        if (m_context.prompter.message(this, QString(), error, PromptIcon::Critical, PromptButtons::RetryCancel)
            != PromptAnswer::Retry)
            return false;
    }
}

void LabelsWindow::onNewLayout()
{
    const int current = layoutIndex();
    // A new layout starts as a copy of the current one. If the kind has none, the built-in layout
    // is looked up by the kind's number, so defaultLayouts() must keep the order of LabelKind.
    LabelLayout base
        = current >= 0 ? m_settings.layouts[current] : defaultLayouts().at(std::max(kindCombo->currentIndex(), 0));
    base.kind = choice().kind;
    QStringList names;
    for (const LabelLayout &l : m_settings.layouts)
        names.append(l.name);
    base.name = tr("New layout");
    // Looks for the first free name, ignoring case: with "New layout" and "New layout 2" taken, it
    // ends at "New layout 3".
    for (int n = 2; names.contains(base.name, Qt::CaseInsensitive); ++n)
        base.name = tr("New layout %1").arg(n);
    if (m_settings.layouts.size() >= MaximumLayouts)
        return;
    LabelLayoutDialog dialog(m_context.prompter, base, names, sampleTexts(), sampleView->composed().label.size(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.layouts.append(dialog.layout());
    // The new layout is the last in the list, and passing its index selects it.
    fillLayouts(int(m_settings.layouts.size()) - 1);
    saveSettings();
    update();
}

void LabelsWindow::onEditLayout()
{
    const int current = layoutIndex();
    if (current < 0)
        return;
    QStringList others;
    // The layout's own name is left out, so the dialog is given just the names of the others.
    for (int i = 0; i < m_settings.layouts.size(); ++i)
        if (i != current)
            others.append(m_settings.layouts[i].name);
    LabelLayoutDialog dialog(m_context.prompter, m_settings.layouts[current], others, sampleTexts(),
                             sampleView->composed().label.size(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.layouts[current] = dialog.layout();
    // The name may have changed, so the combo is refilled, keeping the same layout selected.
    fillLayouts(current);
    saveSettings();
    update();
}

void LabelsWindow::onDeleteLayout()
{
    const int current = layoutIndex();
    if (current < 0)
        return;
    if (m_context.prompter.message(this, QString(),
                                   tr("Delete the layout \"%1\"?").arg(m_settings.layouts[current].name),
                                   PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    // Later layouts move down by one, which makes the indices stored in the combo stale: after
    // removing 2, the old 3 is 2. The refill must therefore follow at once. The last layout of a
    // kind may be deleted; update() then asks for a new one and disables the output buttons.
    m_settings.layouts.remove(current);
    fillLayouts(0);
    saveSettings();
    update();
}

void LabelsWindow::onNewStock()
{
    if (m_settings.stocks.size() >= MaximumStocks)
        return;
    // Starts from the chosen sheet, or from a default one if none is chosen.
    SheetStock base = m_settings.stocks.value(choice().stock);
    QStringList names;
    for (const SheetStock &s : m_settings.stocks)
        names.append(s.name);
    base.name = tr("New sheet");
    for (int n = 2; names.contains(base.name, Qt::CaseInsensitive); ++n)
        base.name = tr("New sheet %1").arg(n);
    SheetStockDialog dialog(m_context.prompter, base, names, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.stocks.append(dialog.stock());
    fillStocks(int(m_settings.stocks.size()) - 1);
    saveSettings();
    update();
}

// Works as onEditLayout() does, but a changed sheet also changes the grid, so the update() at the
// end recounts the labels and may lower the start label.
void LabelsWindow::onEditStock()
{
    const int current = choice().stock;
    if (current < 0)
        return;
    QStringList others;
    for (int i = 0; i < m_settings.stocks.size(); ++i)
        if (i != current)
            others.append(m_settings.stocks[i].name);
    SheetStockDialog dialog(m_context.prompter, m_settings.stocks[current], others, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.stocks[current] = dialog.stock();
    fillStocks(current);
    saveSettings();
    update();
}

void LabelsWindow::onDeleteStock()
{
    const int current = choice().stock;
    // One sheet has to remain, as fillStocks() cannot select from an empty list. update() disables
    // the button for the same reason, and this check holds should the slot be reached another way.
    if (current < 0 || m_settings.stocks.size() <= 1)
        return;
    if (m_context.prompter.message(this, QString(), tr("Delete the sheet \"%1\"?").arg(m_settings.stocks[current].name),
                                   PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    m_settings.stocks.remove(current);
    fillStocks(0);
    saveSettings();
    update();
}

// The common way out of the dialog, whatever the result, which makes it the place for the late
// save. The window closes even if the user cancels a failed save, and the typed sizes are then not
// in the file.
void LabelsWindow::done(int result)
{
    // Sizes typed in the window are kept as the layouts are.
    if (m_changed)
        saveSettings();
    QDialog::done(result);
}

void LabelsWindow::showEvent(QShowEvent *event)
{
    // The base class goes first, so that the window is fitted to the screen after the dialog's own
    // show handling.
    QDialog::showEvent(event);
    fitIntoAvailableScreen(this);
}
