// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/searchdialog.h"

#include "cataloguewidgets/tapelist.h"
#include "entry/entrywidgets.h"
#include "entry/jobprogressdialog.h"
#include "entry/limitededits.h"
#include "entry/savedsearchesdialog.h"
#include "entry/searchengine.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"
#include "platformwidgets/windowplacement.h"
#include "prefs/appcontext.h"
#include "store/recordstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The box is not connected to anything yet. buildUi connects all twelve criterion boxes together
// at its end.
QCheckBox *criterionBox(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// Box i becomes bit i, so boxes 0 and 3 give 9. The order of the captions therefore decides which
// code a box stands for, and inMask reads the bits the same way.
uint16_t maskOf(const QVector<QCheckBox *> &boxes)
{
    uint16_t m = 0;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            m |= uint16_t(1u << i);
    return m;
}

// The reverse of maskOf. Boxes whose bit is clear are unticked, so nothing of the previous state
// remains, and the i < 16 test keeps the shift within the mask.
void tickBoxes(const QVector<QCheckBox *> &boxes, uint16_t mask)
{
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(i < 16 && (mask >> i) & 1u);
}

void clearBoxes(const QVector<QCheckBox *> &boxes)
{
    for (QCheckBox *b : boxes)
        b->setChecked(false);
}

void enableAll(const QVector<QCheckBox *> &boxes, bool on)
{
    for (QCheckBox *b : boxes)
        b->setEnabled(on);
}

void enableAll(const QVector<QRadioButton *> &opts, bool on)
{
    for (QRadioButton *o : opts)
        o->setEnabled(on);
}

// A frame with its criterion box on top and the value boxes in columns below.
QGroupBox *criterionFrame(QCheckBox *criterion, const QVector<QCheckBox *> &boxes, int rows, QWidget *parent)
{
    auto *frame = new QGroupBox(parent);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(criterion, 0, 0, 1, 3);
    // Fills column by column below the criterion in row 0. With rows at 4, box 5 lands in grid row
    // 2, column 1.
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], 1 + i % rows, i / rows);
    // The stretch goes to a column and a row past the boxes, so spare room collects there instead
    // of spreading the boxes apart.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(rows + 1, 1);
    return frame;
}

} // namespace

SearchDialog::SearchDialog(AppContext &ctx, TapeList *mainList, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ctx(ctx),
      m_mainList(mainList)
{
    setObjectName(QStringLiteral("searchDialog"));
    setWindowTitle(tr("Search"));
    setModal(true);
    // The edits named below are created in buildUi, so it has to run before they can be
    // restricted.
    buildUi();
    // The catalogue holds no other characters, so none could ever match.
    for (QLineEdit *edit :
         {indexPatternEdit, labelKeywordsEdit, commentsKeywordsEdit, lengthSearchCombo->lineEdit(), timeSearchEdit})
        refuseOutsideCodePage(edit, m_ctx.prompter);
}

// Creates the widgets, lays them out, measures the fixed size, sets the tab order and connects the
// signals, in that order. The later steps rely on the earlier ones: the size comes from finished
// layouts, and the first onCriterionToggled calls touch fields and buttons that must already
// exist.
void SearchDialog::buildUi()
{
    // Text criteria.
    indexCriterion = criterionBox(QStringLiteral("indexCriterion"), tr("Inde&x Expresion:"), this);
    labelCriterion = criterionBox(QStringLiteral("labelCriterion"), tr("&Label Keywords:"), this);
    commentsCriterion = criterionBox(QStringLiteral("commentsCriterion"), tr("Co&mments Keywords:"), this);
    lengthCriterion = criterionBox(QStringLiteral("lengthCriterion"), tr("L&ength:"), this);
    timeCriterion = criterionBox(QStringLiteral("timeCriterion"), tr("R&unning Time:"), this);

    auto *index = new LimitedLineEdit(this);
    // WildcardPattern compares character codes without folding case, so the case of what is typed
    // here affects what is found.
    index->setUpperCaseTyping(true);
    indexPatternEdit = index;
    indexPatternEdit->setObjectName(QStringLiteral("indexPatternEdit"));
    labelKeywordsEdit = new QLineEdit(this);
    labelKeywordsEdit->setObjectName(QStringLiteral("labelKeywordsEdit"));
    commentsKeywordsEdit = new QLineEdit(this);
    commentsKeywordsEdit->setObjectName(QStringLiteral("commentsKeywordsEdit"));

    lengthSearchCombo = new QComboBox(this);
    lengthSearchCombo->setObjectName(QStringLiteral("lengthSearchCombo"));
    lengthSearchCombo->setEditable(true);
    // Pressing Enter in the combo then adds no typed length to the list of presets.
    lengthSearchCombo->setInsertPolicy(QComboBox::NoInsert);
    installLimitedLineEdit(lengthSearchCombo)->setTypingThreshold(4);
    lengthSearchCombo->addItems(lengthPresets());
    // Set after the items are added, because adding to an empty combo selects the first item and
    // would replace the text.
    lengthSearchCombo->setEditText(QStringLiteral("1800"));
    feetLabel = new QLabel(tr("feet"), this);
    feetLabel->setObjectName(QStringLiteral("feetLabel"));
    auto *time = new LimitedLineEdit(this);
    time->setTypingThreshold(3);
    timeSearchEdit = time;
    timeSearchEdit->setObjectName(QStringLiteral("timeSearchEdit"));
    timeSearchEdit->setText(QStringLiteral("90"));
    minutesLabel = new QLabel(tr("minutes"), this);
    minutesLabel->setObjectName(QStringLiteral("minutesLabel"));
    // The check boxes are these fields' captions; a check box is no buddy, so they are named after it.
    indexPatternEdit->setAccessibleName(plainCaption(indexCriterion->text()));
    labelKeywordsEdit->setAccessibleName(plainCaption(labelCriterion->text()));
    commentsKeywordsEdit->setAccessibleName(plainCaption(commentsCriterion->text()));
    lengthSearchCombo->setAccessibleName(plainCaption(lengthCriterion->text()));
    timeSearchEdit->setAccessibleName(plainCaption(timeCriterion->text()));

    // The order is part of the logic: form and setForm take option 1 as exact and option 0 as
    // approximate, for length and running time alike.
    const QStringList approxExact{tr("Approx"), tr("Exactly")};
    // Radio buttons exclude one another among siblings. The length and the time options each get a
    // parent widget of their own, so choosing in one pair leaves the other alone.
    auto *lenOpts = new QWidget(this);
    lengthModeOptions = namedControlArray<QRadioButton>(QStringLiteral("lengthModeOptions"), approxExact, lenOpts);
    auto *lenOptsLayout = new QHBoxLayout(lenOpts);
    lenOptsLayout->setContentsMargins(0, 0, 0, 0);
    for (auto *o : lengthModeOptions)
        lenOptsLayout->addWidget(o);
    // The starting state is an exact length and an approximate time. resetForm repeats these
    // choices and the texts 1800 and 90, so a change here belongs there as well.
    lengthModeOptions[1]->setChecked(true);
    auto *timeOpts = new QWidget(this);
    timeModeOptions = namedControlArray<QRadioButton>(QStringLiteral("timeModeOptions"), approxExact, timeOpts);
    auto *timeOptsLayout = new QHBoxLayout(timeOpts);
    timeOptsLayout->setContentsMargins(0, 0, 0, 0);
    for (auto *o : timeModeOptions)
        timeOptsLayout->addWidget(o);
    timeModeOptions[0]->setChecked(true);

    const int charW = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    lengthSearchCombo->setMinimumWidth(charW * 9);
    timeSearchEdit->setMaximumWidth(charW * 9);

    auto *texts = new QGroupBox(this);
    auto *tg = new QGridLayout(texts);
    tg->addWidget(indexCriterion, 0, 0);
    tg->addWidget(indexPatternEdit, 0, 1, 1, 4);
    tg->addWidget(labelCriterion, 1, 0);
    tg->addWidget(labelKeywordsEdit, 1, 1, 1, 4);
    tg->addWidget(commentsCriterion, 2, 0);
    tg->addWidget(commentsKeywordsEdit, 2, 1, 1, 4);
    tg->addWidget(lengthCriterion, 3, 0);
    tg->addWidget(lenOpts, 3, 1);
    tg->addWidget(lengthSearchCombo, 3, 2);
    tg->addWidget(feetLabel, 3, 3);
    tg->addWidget(timeCriterion, 4, 0);
    tg->addWidget(timeOpts, 4, 1);
    tg->addWidget(timeSearchEdit, 4, 2);
    tg->addWidget(minutesLabel, 4, 3);
    tg->setColumnStretch(4, 1);

    // Code criteria.
    reelSizeCriterion = criterionBox(QStringLiteral("reelSizeCriterion"), tr("Reel Si&ze"), this);
    speedCriterion = criterionBox(QStringLiteral("speedCriterion"), tr("S&peed:"), this);
    qualityCriterion = criterionBox(QStringLiteral("qualityCriterion"), tr("Audio &Quality:"), this);
    conditionCriterion = criterionBox(QStringLiteral("conditionCriterion"), tr("&Tape Condition:"), this);
    trackFormatCriterion = criterionBox(QStringLiteral("trackFormatCriterion"), tr("Track &Format:"), this);
    sourceCriterion = criterionBox(QStringLiteral("sourceCriterion"), tr("Re&cording Source:"), this);
    blankCriterion = criterionBox(QStringLiteral("blankCriterion"), tr("&Blank?"), this);

    // In each of these arrays the position of a box is its bit in the search mask, so reordering
    // captions changes which records a ticked box finds.
    reelSizeChecks = namedControlArray<QCheckBox>(QStringLiteral("reelSizeChecks"), reelSizeCaptions(), this);
    speedChecks = namedControlArray<QCheckBox>(QStringLiteral("speedChecks"), speedCaptions(), this);
    qualityChecks = namedControlArray<QCheckBox>(QStringLiteral("qualityChecks"), gradeCaptions(), this);
    conditionChecks = namedControlArray<QCheckBox>(QStringLiteral("conditionChecks"), gradeCaptions(), this);
    trackFormatChecks = namedControlArray<QCheckBox>(QStringLiteral("trackFormatChecks"), trackFormatCaptions(), this);
    searchSourceChecks = namedControlArray<QCheckBox>(QStringLiteral("searchSourceChecks"), sourceCaptions(), this);

    sourceLogicGroup = new QGroupBox(tr("Source Logic:"), this);
    sourceLogicGroup->setObjectName(QStringLiteral("sourceLogicGroup"));
    // The position of the chosen option is stored as sourceLogic, where 0 is AND, 1 is OR and 2 is
    // Only, as SearchMatcher::satisfied reads it.
    sourceLogicOptions = namedControlArray<QRadioButton>(QStringLiteral("sourceLogicOptions"),
                                                         {tr("AND"), tr("OR"), tr("Only")}, sourceLogicGroup);
    auto *sl = new QVBoxLayout(sourceLogicGroup);
    for (auto *o : sourceLogicOptions)
        sl->addWidget(o);
    sl->addStretch(1);
    sourceLogicOptions[0]->setChecked(true);

    auto *sourceFrame = criterionFrame(sourceCriterion, searchSourceChecks, 4, this);
    // The cast holds because criterionFrame gives its frame a QGridLayout. The logic group goes
    // into column 4, past the stretching column 3, and spans the four rows of source boxes.
    static_cast<QGridLayout *>(sourceFrame->layout())->addWidget(sourceLogicGroup, 1, 4, 4, 1);

    auto *codes = new QGridLayout;
    codes->addWidget(criterionFrame(speedCriterion, speedChecks, 6, this), 0, 0);
    codes->addWidget(criterionFrame(reelSizeCriterion, reelSizeChecks, 4, this), 0, 1);
    codes->addWidget(criterionFrame(qualityCriterion, qualityChecks, 5, this), 0, 2);
    codes->addWidget(criterionFrame(conditionCriterion, conditionChecks, 5, this), 0, 3);
    codes->addWidget(criterionFrame(trackFormatCriterion, trackFormatChecks, 6, this), 1, 0, 1, 2);
    codes->addWidget(sourceFrame, 1, 2, 1, 2);

    // Global logic and buttons.
    auto *global = new QGroupBox(tr("Global Logic: "), this);
    global->setObjectName(QStringLiteral("globalLogicGroup"));
    // Option 0 is AND. form and setForm rely on that position for globalAnd.
    globalLogicOptions
        = namedControlArray<QRadioButton>(QStringLiteral("globalLogicOptions"), {tr("&AND"), tr("&OR")}, global);
    auto *gl = new QHBoxLayout(global);
    for (auto *o : globalLogicOptions)
        gl->addWidget(o);
    globalLogicOptions[0]->setChecked(true);

    searchButton = namedButton(this, QStringLiteral("searchButton"), tr("&Search"), nullptr, true);
    searchButton->setDefault(true);
    // Nothing can be ticked yet. From here on updateSearchButton decides whether the button is
    // enabled.
    searchButton->setEnabled(false);
    resetButton = namedButton(this, QStringLiteral("resetButton"), tr("&Reset"));
    cancelButton = namedButton(this, QStringLiteral("cancelButton"), tr("Cancel"));
    helpButton = namedButton(this, QStringLiteral("helpButton"), tr("&Help"));
    helpButton->setEnabled(false);
    saveSearchButton = namedButton(this, QStringLiteral("saveSearchButton"), tr("Sa&ve Search..."));
    loadSearchButton = namedButton(this, QStringLiteral("loadSearchButton"), tr("Loa&d Search"));
    loadSearchMenu = new QMenu(loadSearchButton);
    loadSearchMenu->setObjectName(QStringLiteral("loadSearchMenu"));
    loadSearchButton->setMenu(loadSearchMenu);
    // Both stay hidden until setSavedSearches is given a list.
    saveSearchButton->hide();
    loadSearchButton->hide();

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(blankCriterion);
    bottom->addSpacing(charW * 2);
    bottom->addWidget(global);
    bottom->addStretch(1);
    bottom->addWidget(searchButton);
    bottom->addWidget(resetButton);
    bottom->addWidget(cancelButton);
    bottom->addWidget(helpButton);
    // The saved searches' buttons on a line of their own, so the window keeps its width.
    auto *saved = new QHBoxLayout;
    saved->addStretch(1);
    saved->addWidget(saveSearchButton);
    saved->addWidget(loadSearchButton);

    // The criteria scroll where the screen is too small for them; the buttons stay in view.
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("formBody"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(texts);
    bodyLayout->addLayout(codes);
    formScroll = scrollingForm(this, body);
    auto *main = new QVBoxLayout(this);
    main->addWidget(formScroll, 1);
    main->addLayout(bottom);
    main->addLayout(saved);
    // A fixed size: that of the whole form, as long as the screen has room for it.
    const QMargins m = main->contentsMargins();
    const QSize form = bodyLayout->sizeHint();
    // The width is that of the wider of the form and the main button row: 600 and 640 give 640
    // plus the margins. The height leaves out the saved-search row, which is hidden at this point.
    m_wholeSize = QSize(qMax(form.width(), bottom->sizeHint().width()) + m.left() + m.right(),
                        form.height() + main->spacing() + bottom->sizeHint().height() + m.top() + m.bottom());
    // Kept apart so that setSavedSearches can add or remove this row's height when the buttons
    // appear or go.
    m_savedRowHeight = main->spacing() + saveSearchButton->sizeHint().height();
    setFixedSize(m_wholeSize);

    // Tab follows the window as it is read: each criterion, then what it governs.
    QList<QWidget *> chain;
    // Puts a criterion box and then its value boxes into the chain, so that Tab goes from the box
    // to what it switches on.
    auto add = [&chain](auto *first, const auto &rest) {
        chain << first;
        for (auto *w : rest)
            chain << w;
    };
    // Adds all options of a group in order, after tabToChosenOption has been applied to that
    // group.
    auto options = [&chain](const QVector<QRadioButton *> &opts) {
        tabToChosenOption(opts);
        for (QRadioButton *o : opts)
            chain << o;
    };
    chain << indexCriterion << indexPatternEdit << labelCriterion << labelKeywordsEdit << commentsCriterion
          << commentsKeywordsEdit << lengthCriterion;
    options(lengthModeOptions);
    chain << lengthSearchCombo << timeCriterion;
    options(timeModeOptions);
    chain << timeSearchEdit;
    add(speedCriterion, speedChecks);
    add(reelSizeCriterion, reelSizeChecks);
    add(qualityCriterion, qualityChecks);
    add(conditionCriterion, conditionChecks);
    add(trackFormatCriterion, trackFormatChecks);
    add(sourceCriterion, searchSourceChecks);
    options(sourceLogicOptions);
    chain << blankCriterion;
    options(globalLogicOptions);
    chain << saveSearchButton << loadSearchButton << searchButton << resetButton << cancelButton << helpButton;
    setTabChain(chain);

    for (QCheckBox *box : {indexCriterion, labelCriterion, commentsCriterion, lengthCriterion, timeCriterion,
                           reelSizeCriterion, speedCriterion, qualityCriterion, conditionCriterion,
                           trackFormatCriterion, sourceCriterion, blankCriterion}) {
        connect(box, &QCheckBox::toggled, this, [this, box] { onCriterionToggled(box); });
        // Called once by hand, since a box that starts unticked emits no toggled signal. This
        // brings fields and buttons into line with the unticked boxes. The dialog is not visible
        // yet, so no focus moves.
        onCriterionToggled(box);
    }
    connect(searchButton, &QPushButton::clicked, this, &SearchDialog::onSearchClicked);
    connect(resetButton, &QPushButton::clicked, this, &SearchDialog::resetForm);
    connect(cancelButton, &QPushButton::clicked, this, &SearchDialog::onCancelClicked);
    connect(saveSearchButton, &QPushButton::clicked, this, &SearchDialog::onSaveSearchClicked);
    // The menu is refilled each time it opens, so it needs no update when a search is saved.
    connect(loadSearchMenu, &QMenu::aboutToShow, this, &SearchDialog::fillLoadSearchMenu);
}

void SearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Size and focus are then left as they are.
    if (event->spontaneous())
        return;
    // Starts again from the full size, because an earlier showing may have shrunk the window to
    // fit a smaller screen.
    setFixedSize(m_wholeSize);
    fitIntoAvailableScreen(this);
    // A height below the full one means that the screen was too small. The window is then widened
    // by the scroll bar and fitted again, since the extra width may itself not fit.
    if (height() < m_wholeSize.height()) {
        // The criteria scroll: their scroll bar takes its width beside them, not from them.
        setFixedSize(m_wholeSize.width() + formScroll->verticalScrollBar()->sizeHint().width(), height());
        fitIntoAvailableScreen(this);
    }
    // The first showing starts at the top; later ones where the user left off.
    if (!focusWidget())
        indexCriterion->setFocus();
}

// Keeps the controls under a criterion enabled exactly while its box is ticked. The blank
// criterion governs no other control, so it has no branch and just updates the buttons.
void SearchDialog::onCriterionToggled(QCheckBox *box)
{
    const bool on = box->isChecked();
    auto textBox = [this, on](QWidget *edit) {
        // The field is enabled before it gets the focus, as a disabled widget cannot take it. The
        // isVisible test keeps focus from moving while the dialog is being built or filled out of
        // sight.
        setBoxBackground(edit, on);
        edit->setEnabled(on);
        if (on && isVisible())
            edit->setFocus();
    };
    if (box == indexCriterion) {
        textBox(indexPatternEdit);
    } else if (box == labelCriterion) {
        textBox(labelKeywordsEdit);
    } else if (box == commentsCriterion) {
        textBox(commentsKeywordsEdit);
    } else if (box == lengthCriterion) {
        // For length and running time the focus stays on the box, where the Approx and Exactly
        // options come next in the tab order.
        enableAll(lengthModeOptions, on);
        setBoxBackground(lengthSearchCombo, on);
        lengthSearchCombo->setEnabled(on);
        feetLabel->setEnabled(on);
    } else if (box == timeCriterion) {
        enableAll(timeModeOptions, on);
        setBoxBackground(timeSearchEdit, on);
        timeSearchEdit->setEnabled(on);
        minutesLabel->setEnabled(on);
    } else if (box == reelSizeCriterion) {
        enableAll(reelSizeChecks, on);
    } else if (box == speedCriterion) {
        enableAll(speedChecks, on);
    } else if (box == qualityCriterion) {
        enableAll(qualityChecks, on);
    } else if (box == conditionCriterion) {
        enableAll(conditionChecks, on);
    } else if (box == trackFormatCriterion) {
        enableAll(trackFormatChecks, on);
    } else if (box == sourceCriterion) {
        enableAll(searchSourceChecks, on);
        // The options and the group around them are both switched, because the group's title
        // should grey out with its options.
        enableAll(sourceLogicOptions, on);
        sourceLogicGroup->setEnabled(on);
    }
    updateSearchButton();
}

// Searching needs at least one ticked criterion. Saving needs that and permission through
// setSavingAllowed as well. The test looks at ticks alone, so a ticked field with no text still
// enables both.
void SearchDialog::updateSearchButton()
{
    bool any = false;
    for (QCheckBox *box : {blankCriterion, indexCriterion, labelCriterion, commentsCriterion, lengthCriterion,
                           timeCriterion, reelSizeCriterion, trackFormatCriterion, sourceCriterion, speedCriterion,
                           qualityCriterion, conditionCriterion})
        any = any || box->isChecked();
    searchButton->setEnabled(any);
    saveSearchButton->setEnabled(any && m_savingAllowed);
}

void SearchDialog::resetForm()
{
    // Unticking a box that was ticked runs onCriterionToggled, which disables its fields and
    // updates the buttons. The values are cleared separately, since disabling a field keeps its
    // content.
    indexCriterion->setChecked(false);
    indexPatternEdit->clear();
    labelCriterion->setChecked(false);
    labelKeywordsEdit->clear();
    commentsCriterion->setChecked(false);
    commentsKeywordsEdit->clear();
    blankCriterion->setChecked(false);
    lengthCriterion->setChecked(false);
    // Ticking one radio button clears its sibling, so the other option needs no call.
    lengthModeOptions[1]->setChecked(true);
    lengthSearchCombo->setEditText(QStringLiteral("1800"));
    timeCriterion->setChecked(false);
    timeModeOptions[0]->setChecked(true);
    timeSearchEdit->setText(QStringLiteral("90"));
    speedCriterion->setChecked(false);
    clearBoxes(speedChecks);
    sourceCriterion->setChecked(false);
    clearBoxes(searchSourceChecks);
    qualityCriterion->setChecked(false);
    clearBoxes(qualityChecks);
    conditionCriterion->setChecked(false);
    clearBoxes(conditionChecks);
    trackFormatCriterion->setChecked(false);
    clearBoxes(trackFormatChecks);
    reelSizeCriterion->setChecked(false);
    clearBoxes(reelSizeChecks);
    globalLogicOptions[0]->setChecked(true);
}

// Collects the raw state of the window. Texts and masks are taken even where their criterion is
// unticked, so a saved search brings those back too. Interpreting them is left to
// searchCriteriaOf.
SearchForm SearchDialog::form() const
{
    SearchForm f;
    f.index = indexCriterion->isChecked();
    f.indexPattern = indexPatternEdit->text();
    f.label = labelCriterion->isChecked();
    f.labelKeywords = labelKeywordsEdit->text();
    f.comments = commentsCriterion->isChecked();
    f.commentsKeywords = commentsKeywordsEdit->text();
    f.length = lengthCriterion->isChecked();
    f.lengthExact = lengthModeOptions[1]->isChecked();
    // In an editable combo this is the text in its edit field, which may be a typed value that is
    // not among the presets.
    f.lengthText = lengthSearchCombo->currentText();
    f.runningTime = timeCriterion->isChecked();
    f.timeExact = timeModeOptions[1]->isChecked();
    f.timeText = timeSearchEdit->text();
    f.reelSize = reelSizeCriterion->isChecked();
    f.reelMask = maskOf(reelSizeChecks);
    f.speed = speedCriterion->isChecked();
    f.speedMask = maskOf(speedChecks);
    f.quality = qualityCriterion->isChecked();
    f.qualityMask = maskOf(qualityChecks);
    f.condition = conditionCriterion->isChecked();
    f.conditionMask = maskOf(conditionChecks);
    f.trackFormat = trackFormatCriterion->isChecked();
    f.trackMask = maskOf(trackFormatChecks);
    f.source = sourceCriterion->isChecked();
    f.sourceMask = maskOf(searchSourceChecks);
    // AND is the fallback should no option be chosen. Otherwise the position of the chosen one is
    // stored.
    f.sourceLogic = 0;
    for (int i = 0; i < sourceLogicOptions.size(); ++i)
        if (sourceLogicOptions[i]->isChecked()) {
            f.sourceLogic = i;
            break;
        }
    f.blank = blankCriterion->isChecked();
    f.globalAnd = globalLogicOptions[0]->isChecked();
    return f;
}

// The counterpart of form. Texts, options and masks can be set while their fields are disabled,
// which is why the values may go in before the criteria are ticked.
void SearchDialog::setForm(const SearchForm &f)
{
    indexPatternEdit->setText(f.indexPattern);
    labelKeywordsEdit->setText(f.labelKeywords);
    commentsKeywordsEdit->setText(f.commentsKeywords);
    lengthModeOptions[f.lengthExact ? 1 : 0]->setChecked(true);
    lengthSearchCombo->setEditText(f.lengthText);
    timeModeOptions[f.timeExact ? 1 : 0]->setChecked(true);
    timeSearchEdit->setText(f.timeText);
    tickBoxes(reelSizeChecks, f.reelMask);
    tickBoxes(speedChecks, f.speedMask);
    tickBoxes(qualityChecks, f.qualityMask);
    tickBoxes(conditionChecks, f.conditionMask);
    tickBoxes(trackFormatChecks, f.trackMask);
    tickBoxes(searchSourceChecks, f.sourceMask);
    // The stored number is clamped to the options there are: with three options, 7 selects the
    // last and -1 the first, so the index stays inside the array.
    sourceLogicOptions[qBound(0, f.sourceLogic, int(sourceLogicOptions.size()) - 1)]->setChecked(true);
    globalLogicOptions[f.globalAnd ? 0 : 1]->setChecked(true);
    // The boxes last: ticking one gives its field the focus.
    const std::pair<QCheckBox *, bool> ticks[]
        = {{indexCriterion, f.index},         {labelCriterion, f.label},
           {commentsCriterion, f.comments},   {lengthCriterion, f.length},
           {timeCriterion, f.runningTime},    {reelSizeCriterion, f.reelSize},
           {speedCriterion, f.speed},         {qualityCriterion, f.quality},
           {conditionCriterion, f.condition}, {trackFormatCriterion, f.trackFormat},
           {sourceCriterion, f.source},       {blankCriterion, f.blank}};
    // A box already in the wanted state emits nothing. The others run onCriterionToggled, which
    // enables or disables their fields.
    for (const auto &[box, on] : ticks)
        box->setChecked(on);
}

SearchCriteria SearchDialog::captureCriteria() const
{
    // Goes through form, so a search started from the window and one restored from a saved form
    // are interpreted by the same code.
    return searchCriteriaOf(form());
}

void SearchDialog::setSavedSearches(SavedSearchList *searches)
{
    // The height changes only when the dialog goes from no list to a list or back. Replacing one
    // list by another must not add the row a second time: at 500 with a row of 30, the first list
    // gives 530 and a second leaves it there.
    if ((m_saved != nullptr) != (searches != nullptr)) {
        m_wholeSize.rheight() += searches ? m_savedRowHeight : -m_savedRowHeight;
        setFixedSize(m_wholeSize);
    }
    // Just the pointer is kept, so the list has to stay alive until it is replaced here or set to
    // null.
    m_saved = searches;
    saveSearchButton->setVisible(searches != nullptr);
    loadSearchButton->setVisible(searches != nullptr);
}

void SearchDialog::setSavingAllowed(bool on)
{
    m_savingAllowed = on;
    // The save button also depends on the ticked criteria, so its state is worked out again rather
    // than set directly.
    updateSearchButton();
}

// Loads the list, asks for a name, confirms a replacement and then stores the form. Leaving at any
// step before the end keeps m_savedName as it was.
void SearchDialog::onSaveSearchClicked()
{
    if (!m_saved || !m_savingAllowed)
        return;
    // Loaded before the name is asked for, so the check for an existing name below works on the
    // list as just read.
    loadSavedSearches(*m_saved, m_ctx.prompter, this);
    QString name;
    if (!m_ctx.prompter.input(this, tr("Save Search"), tr("Name of the search:"), m_savedName, name))
        return;
    const int at = m_saved->indexOf(name);
    // A negative position means that the name is new and no question is needed. Any answer but Yes
    // gives up the save. The question quotes the name as it is stored, not as it was typed.
    if (at >= 0
        && m_ctx.prompter.message(
               this, tr("Save Search"),
               tr("A search named \"%1\" is already saved. Replace it?").arg(m_saved->searches()[at].name),
               PromptIcon::Question, PromptButtons::YesNo)
            != PromptAnswer::Yes)
        return;
    QString error;
    if (!m_saved->put(SavedSearch{name, form()}, error)) {
        m_ctx.prompter.message(this, tr("Save Search"), tr("The search could not be saved: %1").arg(error),
                               PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    // Remembered after a successful save and offered as the name the next time.
    m_savedName = savedSearchName(name);
}

void SearchDialog::fillLoadSearchMenu()
{
    loadSearchMenu->clear();
    // With no list the menu stays empty, as its old entries have just been removed.
    if (!m_saved)
        return;
    loadSavedSearches(*m_saved, m_ctx.prompter, this);
    // Choosing an entry fills in the window without starting the search. Its name is remembered,
    // so saving after a change offers to replace the same entry.
    addSavedSearchActions(loadSearchMenu, *m_saved, [this](const SavedSearch &s) {
        setForm(s.form);
        m_savedName = s.name;
    });
}

// The work done inside the progress dialog. With no undeleted records or no list to fill it
// returns early, and outcome keeps the value that runProgressDialog gave it.
void SearchDialog::runSearch(JobProgressDialog &dialog, DeletedRowsSink *deletedRows)
{
    if (m_ctx.store.recordCount(NonDeleted) == 0 || !m_mainList)
        return;
    // Captured once before the run, so the whole search works from one set of criteria.
    const SearchCriteria criteria = captureCriteria();
    const SearchOutcome filled
        = fillListFromStore(m_ctx.store, m_ctx.prompter, criteria, *m_mainList, dialog, deletedRows);
    if (filled.found == 0)
        outcome = SearchWindowOutcome::NoneFound;
}

void SearchDialog::runProgressDialog(DeletedRowsSink *deletedRows)
{
    // Override cursors form a stack, so this call needs the matching restore at the end of the
    // method.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Set before the job runs, because runSearch changes it just for the case where nothing is
    // found.
    outcome = SearchWindowOutcome::TapesFound;
    // A search can run while this window is hidden, as customSearch allows. The progress dialog
    // then belongs to the parent, since a hidden window is no use as its owner.
    JobProgressDialog dialog(isVisible() ? static_cast<QWidget *>(this) : parentWidget());
    dialog.mode = ProgressJob::Search;
    // The job captures this and the sink pointer. Both have to stay valid while the dialog runs,
    // which exec ensures by returning only after it has ended.
    dialog.job = [this, deletedRows](JobProgressDialog &d) { runSearch(d, deletedRows); };
    dialog.exec();
    QGuiApplication::restoreOverrideCursor();
}

// Runs the search with whatever the form holds, without showing a message or hiding the window.
// The caller can tell the result from outcome.
void SearchDialog::customSearch(DeletedRowsSink *deletedRows)
{
    runProgressDialog(deletedRows);
}

void SearchDialog::onSearchClicked()
{
    runProgressDialog();
    // When nothing is found the window stays open with its criteria, ready to be changed. In the
    // other case it hides.
    if (outcome == SearchWindowOutcome::NoneFound) {
        m_ctx.prompter.message(this, QString(), tr("No matches found!\r\n\r\nRedo your search criteria and try again."),
                               PromptIcon::None, PromptButtons::Ok);
        return;
    }
    hide();
}

void SearchDialog::onCancelClicked()
{
    // Set before hiding, so that code resuming once the window is gone already sees the search as
    // cancelled.
    outcome = SearchWindowOutcome::Cancelled;
    hide();
}

void SearchDialog::reject()
{
    // Escape presses Cancel.
    onCancelClicked();
}

void SearchDialog::closeEvent(QCloseEvent *event)
{
    // Closing the window normally counts as Cancel: the event is refused and the dialog is hidden,
    // so its fields survive for the next showing. Once closeForUnload has set the flag, the event
    // goes to QDialog and the close is real.
    if (m_unloading) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    onCancelClicked();
}

void SearchDialog::closeForUnload()
{
    // The flag is set first, so that a close event arriving from here on is no longer turned into
    // a Cancel. outcome is left as it was.
    m_unloading = true;
    hide();
}
