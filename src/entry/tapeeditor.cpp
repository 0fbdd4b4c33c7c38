// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/tapeeditor.h"

#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/limitedtextedit.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/duplicateindex.h"
#include "entry/editorinputs.h"
#include "entry/entrywidgets.h"
#include "entry/limitededits.h"
#include "pictures/picturespanel.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"
#include "platformwidgets/windowplacement.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shows the form for one tape and carries its contents to and from the store. When the window is
// shown, showEvent either empties the form for a new tape or loads the record whose key was set
// beforehand, then clears the modified flag. Add and Save turn the controls into a TapeRecord,
// write it to the store, bring the main list up to date and tell the opener through its callbacks.
// Changes made in edit mode set the modified flag, which decides whether closing asks first; a
// second flag lets a close from code pass without the question.
const QString blankMark = QStringLiteral("* BLANK *");

// The smallest normal size of the window: 10035 x 8400 twips at 15 twips a pixel.
constexpr int MinWidthPx = 669;
constexpr int MinHeightPx = 560;

// Places the options column by column: with 3 rows, option 4 lands in row 1 of column 1. Sharing
// the frame as parent is what makes the radio buttons exclude one another, so each group needs a
// frame of its own.
QGroupBox *optionFrame(const QString &title, const QVector<QRadioButton *> &opts, int rows, QWidget *parent)
{
    auto *frame = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(frame);
    for (int i = 0; i < opts.size(); ++i) {
        opts[i]->setParent(frame);
        grid->addWidget(opts[i], i % rows, i / rows);
    }
    // The empty row below the options takes the surplus height, which keeps them packed at the top
    // of a tall frame.
    grid->setRowStretch(rows, 1);
    return frame;
}

// The position in the group is the option's code. With nothing checked the result is -1, which
// calculateRunningTime accepts as no speed.
int chosen(const QVector<QRadioButton *> &opts)
{
    for (int i = 0; i < opts.size(); ++i)
        if (opts[i]->isChecked())
            return i;
    return -1;
}

// A code outside the group leaves the current choice as it was. Checking a button emits toggled,
// so in edit mode this marks the form modified.
void choose(const QVector<QRadioButton *> &opts, int code)
{
    if (code >= 0 && code < opts.size())
        opts[code]->setChecked(true);
}

// Disabled options keep their tick, so chosen still reads them and a blank tape is stored with the
// codes set for it.
void enableAll(const QVector<QRadioButton *> &opts, bool on)
{
    for (QRadioButton *o : opts)
        o->setEnabled(on);
}

} // namespace

QString calculateRunningTime(const QString &lengthText, int speedCode)
{
    const double ips = speedCode >= 0 ? speedIps(speedCode) : 0.0;
    // Covers both no chosen speed and a code whose speed is zero, and so keeps the division below
    // from dividing by zero.
    if (ips == 0.0)
        return QStringLiteral("ERR");
    const float length = float(leadingNumber(lengthText));
    if (length == 0.0f || length > 9999.0f)
        return QStringLiteral("ERR");
    // Feet to inches, then seconds, then minutes: 1800 feet at 7.5 inches per second give 1800 *
    // 12 / 7.5 / 60 = 48.
    const float minutes = float(double(length) * 12.0 / ips / 60.0);
    // The box is read back with a point, so the point is written whatever the locale.
    return generalNumber(minutes);
}

QString runningTimeBoxText(float minutes)
{
    if (!std::isfinite(minutes))
        return QString();
    // Halves round away from zero, so 48.5 shows as 49, while 0.4 rounds to 0 and leaves the box
    // empty.
    const double whole = std::round(double(minutes));
    if (whole == 0.0)
        return QString();
    return QString::number(whole, 'f', 0);
}

// Only builds the window. The mode and the record key are set after construction, so filling the
// form waits for showEvent.
TapeEditor::TapeEditor(AppContext &ctx, TapeList *mainList, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      m_ctx(ctx),
      m_mainList(mainList)
{
    setObjectName(QStringLiteral("tapeEditor"));
    setWindowTitle(tr("Add Tape"));
    setModal(true);
    setSizeGripEnabled(true);
    // Must come first: the boxes handed to refuseOutsideCodePage below are created in here.
    buildUi();
    // What the boxes show is what is stored: no character is turned into "?".
    for (QLineEdit *edit :
         {static_cast<QLineEdit *>(indexEdit), labelEdit, lengthCombo->lineEdit(), static_cast<QLineEdit *>(timeEdit)})
        refuseOutsideCodePage(edit, m_ctx.prompter);
    commentsEdit->refuseOutsideCodePage(m_ctx.prompter);
}

// Creates the widgets, lays them out, sets the tab order and connects the signals last, so the
// starting values set on the way run none of these slots.
void TapeEditor::buildUi()
{
    const int charW = fontMetrics().horizontalAdvance(QLatin1Char('0'));

    // Index, label, blank, modified mark.
    indexEdit = new LimitedLineEdit(this);
    indexEdit->setObjectName(QStringLiteral("indexEdit"));
    indexEdit->setMaxLength(IndexNumberWidth);
    indexEdit->setUpperCaseTyping(true);
    indexEdit->setMinimumWidth(charW * 18);
    // Lets eventFilter see the box lose the focus, which ends the yellow of a refused Add.
    indexEdit->installEventFilter(this);
    auto *indexCaption = new QLabel(tr("&Index#:"), this);
    indexCaption->setBuddy(indexEdit);
    labelEdit = new QLineEdit(this);
    labelEdit->setObjectName(QStringLiteral("labelEdit"));
    labelEdit->setMaxLength(LabelWidth);
    auto *labelCaption = new QLabel(tr("&Label:"), this);
    labelCaption->setBuddy(labelEdit);
    blankCheck = new QCheckBox(tr("&Blank?"), this);
    blankCheck->setObjectName(QStringLiteral("blankCheck"));

    modifiedLabel = new QLabel(tr("Modified"), this);
    modifiedLabel->setObjectName(QStringLiteral("modifiedLabel"));
    modifiedLabel->setAlignment(Qt::AlignCenter);
    modifiedLabel->setFrameShape(QFrame::Box);
    // A label does not paint its Window colour by itself; without this the red background would
    // not show.
    modifiedLabel->setAutoFillBackground(true);
    {
        QPalette p = modifiedLabel->palette();
        p.setColor(QPalette::Window, QColor(192, 0, 0));
        p.setColor(QPalette::WindowText, QColor(255, 255, 0));
        modifiedLabel->setPalette(p);
        QFont f = modifiedLabel->font();
        f.setBold(true);
        f.setPointSize(12);
        modifiedLabel->setFont(f);
        modifiedLabel->setMinimumWidth(QFontMetrics(f).horizontalAdvance(tr("Modified")) + charW * 4);
    }
    // Hidden but keeping its place, so showing it does not shift the form.
    {
        QSizePolicy toolsSeparator = modifiedLabel->sizePolicy();
        toolsSeparator.setRetainSizeWhenHidden(true);
        modifiedLabel->setSizePolicy(toolsSeparator);
    }
    modifiedLabel->hide();

    auto *top = new QGridLayout;
    top->addWidget(indexCaption, 0, 0);
    top->addWidget(indexEdit, 0, 1);
    top->addWidget(blankCheck, 0, 2);
    top->addWidget(modifiedLabel, 0, 4);
    top->addWidget(labelCaption, 1, 0);
    top->addWidget(labelEdit, 1, 1, 1, 4);
    // Column 3 holds no widget and takes the spare width, pushing the modified mark to the right
    // edge.
    top->setColumnStretch(3, 1);

    // Length and running time.
    lengthCombo = new QComboBox(this);
    lengthCombo->setObjectName(QStringLiteral("lengthCombo"));
    lengthCombo->setEditable(true);
    // A typed length stays in the edit box and is not added to the presets when Enter is pressed.
    lengthCombo->setInsertPolicy(QComboBox::NoInsert);
    installLimitedLineEdit(lengthCombo)->setTypingThreshold(4);
    lengthCombo->addItems(lengthPresets());
    // Set after addItems, since adding items to an empty combo box selects the first one and would
    // replace this text.
    lengthCombo->setEditText(QStringLiteral("1800"));
    lengthCombo->setMinimumWidth(charW * 9);
    auto *lengthFrame = new QGroupBox(tr("L&ength"), this);
    {
        auto *l = new QHBoxLayout(lengthFrame);
        l->addWidget(lengthCombo);
        l->addWidget(new QLabel(tr("feet"), lengthFrame));
        l->addStretch(1);
    }

    timeEdit = new LimitedLineEdit(this);
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    timeEdit->setTypingThreshold(3);
    timeEdit->setMinimumWidth(charW * 10);
    timeEdit->setMaximumWidth(charW * 12);
    calculateTimeButton = new QPushButton(tr("Calculate"), this);
    calculateTimeButton->setObjectName(QStringLiteral("calculateTimeButton"));
    // Push buttons in a dialog are auto-default, so without this Enter in a box could press
    // Calculate.
    calculateTimeButton->setAutoDefault(false);
    auto *timeFrame = new QGroupBox(tr("R&unning Time"), this);
    {
        auto *l = new QGridLayout(timeFrame);
        l->addWidget(timeEdit, 0, 0);
        l->addWidget(new QLabel(tr("minutes"), timeFrame), 0, 1);
        l->addWidget(calculateTimeButton, 1, 0, 1, 2);
        l->setRowStretch(2, 1);
    }

    // Option groups.
    speedOptions = namedControlArray<QRadioButton>(QStringLiteral("speedOptions"), speedCaptions(), this);
    reelSizeOptions = namedControlArray<QRadioButton>(QStringLiteral("reelSizeOptions"), reelSizeCaptions(), this);
    conditionOptions = namedControlArray<QRadioButton>(QStringLiteral("conditionOptions"), gradeCaptions(), this);
    qualityOptions = namedControlArray<QRadioButton>(QStringLiteral("qualityOptions"), gradeCaptions(), this);
    trackFormatOptions
        = namedControlArray<QRadioButton>(QStringLiteral("trackFormatOptions"), trackFormatCaptions(), this);
    auto *speedFrame = optionFrame(tr("S&peed"), speedOptions, 3, this);
    auto *reelFrame = optionFrame(tr("Reel Si&ze"), reelSizeOptions, 4, this);
    auto *condFrame = optionFrame(tr("&Tape Condition"), conditionOptions, 5, this);
    auto *qualFrame = optionFrame(tr("Audio &Quality"), qualityOptions, 5, this);
    auto *trackFrame = optionFrame(tr("Track &Format"), trackFormatOptions, 6, this);
    // The same starting choices as in reset; change both together.
    choose(speedOptions, 1);
    choose(reelSizeOptions, 1);
    choose(conditionOptions, 1);
    choose(qualityOptions, 1);
    choose(trackFormatOptions, 3);

    auto *sourceFrame = new QGroupBox(tr("Re&cording Source"), this);
    {
        auto *g = new QGridLayout(sourceFrame);
        const QStringList captions = sourceCaptions();
        // Check box n stands for sourceBit(n) of the record. The boxes run down columns of six, so
        // number 7 is in row 1 of column 1.
        for (int n = 0; n < SourceCount; ++n) {
            auto *b = new QCheckBox(captions[n], sourceFrame);
            b->setObjectName(QStringLiteral("sourceChecks_") + QString::number(n));
            sourceChecks.append(b);
            g->addWidget(b, n % 6, n / 6);
        }
        g->setRowStretch(6, 1);
    }

    auto *frames = new QGridLayout;
    frames->addWidget(lengthFrame, 0, 0);
    frames->addWidget(speedFrame, 0, 1, 1, 2);
    frames->addWidget(reelFrame, 0, 3, 2, 1);
    frames->addWidget(timeFrame, 1, 0);
    frames->addWidget(trackFrame, 1, 1, 2, 2);
    frames->addWidget(condFrame, 2, 0);
    frames->addWidget(qualFrame, 2, 3);
    frames->addWidget(sourceFrame, 0, 4, 3, 1);

    // Comments.
    commentsEdit = new LimitedTextEdit(this);
    commentsEdit->setObjectName(QStringLiteral("commentsEdit"));
    commentsEdit->setMaxLength(CommentsWidth);
    commentsEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    commentsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the box.
    commentsEdit->setTabChangesFocus(true);
    commentsEdit->setMinimumHeight(15);
    auto *commentsCaption = new QLabel(tr("Co&mments:"), this);
    commentsCaption->setBuddy(commentsEdit);
    // Written by hand as 0000b, because updateCommentSize is not connected yet.
    commentsSizeLabel = new QLabel(tr("%1b").arg(0, 4, 10, QLatin1Char(u'0')), this);
    commentsSizeLabel->setObjectName(QStringLiteral("commentsSizeLabel"));
    pageBreakButton = new QPushButton(tr("Page Break"), this);
    pageBreakButton->setObjectName(QStringLiteral("pageBreakButton"));
    pageBreakButton->setAutoDefault(false);
    auto *commentsBar = new QHBoxLayout;
    commentsBar->addWidget(commentsCaption);
    commentsBar->addStretch(1);
    commentsBar->addWidget(new QLabel(tr("Comment field Length:"), this));
    commentsBar->addWidget(commentsSizeLabel);
    commentsBar->addWidget(new QLabel(tr("<= 8192b max"), this));
    commentsBar->addSpacing(charW * 2);
    commentsBar->addWidget(pageBreakButton);

    // Buttons.
    auto button = [this](const QString &name, const QString &caption) { return namedButton(this, name, caption); };
    addButton = button(QStringLiteral("addButton"), tr("&Add"));
    saveButton = button(QStringLiteral("saveButton"), tr("Sa&ve"));
    resetButton = button(QStringLiteral("resetButton"), tr("&Reset"));
    exitButton = button(QStringLiteral("exitButton"), tr("Close"));
    helpButton = button(QStringLiteral("helpButton"), tr("Help"));
    helpButton->setEnabled(false);
    // The window starts out with the buttons for adding; showEvent swaps them in edit mode.
    saveButton->hide();
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setTextFormat(Qt::PlainText);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(statusLabel);
    buttons->addStretch(1);
    for (QPushButton *b : {addButton, saveButton, resetButton, exitButton, helpButton})
        buttons->addWidget(b);

    // The form scrolls where the screen is too small for it; the buttons stay in view.
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("formBody"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addLayout(top);
    bodyLayout->addLayout(frames);
    bodyLayout->addLayout(commentsBar);
    bodyLayout->addWidget(commentsEdit, 1);
    // Without a picture store the panel stays null, which is why its other uses test the pointer
    // first.
    if (m_ctx.pictures) {
        picturesPanel = new PicturesPanel(*m_ctx.pictures, m_ctx.prompter, body);
        picturesPanel->acceptDropsOn(this);
        bodyLayout->addWidget(picturesPanel);
    }
    formScroll = scrollingForm(this, body);
    auto *main = new QVBoxLayout(this);
    main->addWidget(formScroll, 1);
    main->addLayout(buttons);

    // The sizes the form would have without the scroll area.
    const QMargins m = main->contentsMargins();
    // Adds the button row, the spacing and the margins to a form size; the width is that of the
    // wider of form and button row.
    auto whole = [&](const QSize &form) {
        return QSize(qMax(form.width(), buttons->sizeHint().width()) + m.left() + m.right(),
                     form.height() + main->spacing() + buttons->sizeHint().height() + m.top() + m.bottom());
    };
    // The content can raise the minimum but not lower it: a form of 450 with 6 spacing, 24 for the
    // buttons and 18 for margins makes 498, so the height becomes 560. The starting size is the
    // preferred one, or the minimum where that is larger.
    setMinimumSize(whole(bodyLayout->minimumSize()).expandedTo(QSize(MinWidthPx, MinHeightPx)));
    resize(minimumSize().expandedTo(whole(bodyLayout->sizeHint())));

    // Tab follows the form as it is read: row by row, each frame's controls in turn.
    QList<QWidget *> chain{indexEdit, blankCheck, labelEdit, lengthCombo};
    auto options = [&chain](const QVector<QRadioButton *> &opts) {
        tabToChosenOption(opts);
        for (QRadioButton *o : opts)
            chain << o;
    };
    options(speedOptions);
    options(reelSizeOptions);
    for (QCheckBox *b : sourceChecks)
        chain << b;
    chain << timeEdit << calculateTimeButton;
    options(trackFormatOptions);
    options(conditionOptions);
    options(qualityOptions);
    // Add, Save and Reset are listed together although the mode hides some of them; Qt passes over
    // hidden widgets when Tab is pressed.
    chain << pageBreakButton << commentsEdit << addButton << saveButton << resetButton << exitButton << helpButton;
    setTabChain(chain);

    // Behaviour.
    connect(blankCheck, &QCheckBox::toggled, this, &TapeEditor::onBlankChanged);
    connect(calculateTimeButton, &QPushButton::clicked, this, &TapeEditor::onCalculate);
    connect(pageBreakButton, &QPushButton::clicked, this, &TapeEditor::onPageBreak);
    connect(addButton, &QPushButton::clicked, this, &TapeEditor::onAdd);
    connect(saveButton, &QPushButton::clicked, this, &TapeEditor::onSave);
    connect(resetButton, &QPushButton::clicked, this, &TapeEditor::reset);
    connect(exitButton, &QPushButton::clicked, this, &TapeEditor::onClose);
    connect(commentsEdit, &QPlainTextEdit::textChanged, this, &TapeEditor::updateCommentSize);

    // Edits that count as changing the tape (in edit mode).
    for (QLineEdit *e : {static_cast<QLineEdit *>(indexEdit), labelEdit, static_cast<QLineEdit *>(timeEdit)})
        connect(e, &QLineEdit::textChanged, this, &TapeEditor::markModified);
    connect(commentsEdit, &QPlainTextEdit::textChanged, this, &TapeEditor::markModified);
    // Typing in the length box counts; picking from its list does not.
    connect(lengthCombo->lineEdit(), &QLineEdit::textEdited, this, &TapeEditor::markModified);
    // A click counts even on the chosen option; any change counts however it
    // was made (keys, the Blank box's own changes, the Blank tick itself).
    for (const auto *group : {&speedOptions, &reelSizeOptions, &conditionOptions, &qualityOptions, &trackFormatOptions})
        for (QRadioButton *o : *group) {
            connect(o, &QRadioButton::clicked, this, &TapeEditor::markModified);
            connect(o, &QRadioButton::toggled, this, &TapeEditor::markModified);
        }
    for (QCheckBox *b : sourceChecks)
        connect(b, &QCheckBox::toggled, this, &TapeEditor::markModified);
    connect(blankCheck, &QCheckBox::toggled, this, &TapeEditor::markModified);
}

// Keeps the flag and the visible mark in step, so change the flag through here.
void TapeEditor::setFormModified(bool on)
{
    m_formModified = on;
    modifiedLabel->setVisible(on);
}

// Changes while adding are ignored, so closing the add window does not ask, even with text typed
// in.
void TapeEditor::markModified()
{
    if (mode == TapeEditorMode::Edit)
        setFormModified(true);
}

void TapeEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Going on would reload or clear the form over what the user has typed.
    if (event->spontaneous())
        return;
    fitIntoAvailableScreen(this);
    if (mode == TapeEditorMode::Edit) {
        addButton->hide();
        resetButton->hide();
        saveButton->show();
        setWindowTitle(tr("Edit Tape"));
        loadRecordIntoForm();
        if (picturesPanel)
            picturesPanel->setRecord(m_recordKey);
    } else {
        reset();
    }
    // Comes last because filling the controls fires the same signals as the user's edits and has
    // marked the form modified in edit mode.
    setFormModified(false);
}

// Serves the Reset button, the first showing in add mode and the clearing after a successful Add.
void TapeEditor::reset()
{
    indexEdit->setFocus();
    indexEdit->clear();
    labelEdit->clear();
    // Unticking a ticked box runs onBlankChanged, which enables the disabled controls again. An
    // unticked box sends no signal, so the lines below still set the defaults themselves.
    blankCheck->setChecked(false);
    commentsEdit->clear();
    timeEdit->clear();
    lengthCombo->setEditText(QStringLiteral("1800"));
    choose(speedOptions, 1);
    choose(qualityOptions, 1);
    choose(conditionOptions, 1);
    choose(reelSizeOptions, 1);
    for (QCheckBox *b : sourceChecks)
        b->setChecked(false);
    choose(trackFormatOptions, 3);
    if (m_ctx.options.autoFillComments)
        commentsEdit->setText(m_ctx.options.autoFillText);
    // Key 0 stands for a tape that has no record yet.
    if (picturesPanel)
        picturesPanel->setRecord(0);
}

// Fills the controls from the record under m_recordKey. If the read fails and is not retried, the
// form is left as it was and the window closes without asking.
void TapeEditor::loadRecordIntoForm()
{
    TapeRecord r;
    const DbResult res = dbRetry(m_ctx.prompter, this, [&] { return retrieveTape(m_ctx.store, r, m_recordKey); });
    if (!res.ok()) {
        // Closed once the window is up; closing from inside its showing would be lost.
        QTimer::singleShot(0, this, &TapeEditor::closeByCode);
        return;
    }
    indexEdit->setText(r.indexNumber);
    labelEdit->setText(r.label);
    // Must precede speed, running time, track format and sources: a change of the tick runs
    // onBlankChanged, which resets those. For a blank record stored with speed 2, the tick picks
    // option 4 and the line below then picks 2.
    blankCheck->setChecked(r.blank);
    choose(speedOptions, r.speed);
    choose(conditionOptions, r.tapeCondition);
    choose(qualityOptions, r.audioQuality);
    choose(reelSizeOptions, r.reelDiameter);
    lengthCombo->setEditText(r.length);
    timeEdit->setText(runningTimeBoxText(r.runningTime));
    choose(trackFormatOptions, r.trackFormat);
    commentsEdit->setText(r.comments);
    for (int n = 0; n < SourceCount; ++n)
        sourceChecks[n]->setChecked((r.recordingSources & sourceBit(n)) != 0);
}

// Gathers the raw texts, ticks and option codes and leaves the conversion to recordFromEditor.
// Disabled controls are read like the others, and a group with nothing chosen passes -1.
TapeRecord TapeEditor::recordFromControls() const
{
    EditorInputs in;
    in.blank = blankCheck->isChecked();
    in.indexNumber = indexEdit->text();
    in.label = labelEdit->text();
    in.length = lengthCombo->currentText();
    in.runningTime = timeEdit->text();
    in.comments = commentsEdit->text();
    for (int n = 0; n < SourceCount; ++n)
        in.sources[size_t(n)] = sourceChecks[n]->isChecked();
    in.reelSize = chosen(reelSizeOptions);
    in.speed = chosen(speedOptions);
    in.trackFormat = chosen(trackFormatOptions);
    in.condition = chosen(conditionOptions);
    in.quality = chosen(qualityOptions);
    return recordFromEditor(in);
}

// Ticking writes the mark over the whole label and locks the controls that do not apply to a blank
// tape; unticking unlocks them with the defaults of reset. Running time and sources are cleared in
// both directions, so ticking and unticking does not bring earlier entries back. Length, reel
// size, condition and comments are left alone.
void TapeEditor::onBlankChanged(bool ticked)
{
    if (ticked) {
        labelEdit->setText(blankMark);
        choose(speedOptions, 4);
    } else {
        QString label = labelEdit->text();
        // Only the first mark is cut out and the rest of the label stays: "* BLANK * spare"
        // becomes " spare", with its leading space.
        const qsizetype at = label.indexOf(blankMark);
        if (at >= 0) {
            label.remove(at, blankMark.size());
            labelEdit->setText(label);
        }
        choose(speedOptions, 1);
    }
    // The order against choose does not matter, as a disabled button can still be checked from
    // code.
    enableAll(speedOptions, !ticked);
    enableAll(qualityOptions, !ticked);
    enableAll(trackFormatOptions, !ticked);
    timeEdit->clear();
    timeEdit->setEnabled(!ticked);
    setBoxBackground(timeEdit, !ticked);
    calculateTimeButton->setEnabled(!ticked);
    choose(trackFormatOptions, ticked ? 4 : 3);
    for (QCheckBox *b : sourceChecks) {
        b->setChecked(false);
        b->setEnabled(!ticked);
    }
}

// Stores the form as a new tape and empties it for the next. A missing index, a refused duplicate
// or a failed write returns early with the typed data still in place, so the user can correct it
// and press Add again.
void TapeEditor::onAdd()
{
    if (indexEdit->text().isEmpty()) {
        m_ctx.prompter.beep();
        // Dark text on the yellow, whatever the theme's text colour.
        QPalette p = indexEdit->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 0));
        p.setColor(QPalette::Text, QColor(0, 0, 0));
        indexEdit->setPalette(p);
        statusLabel->setText(tr("A tape needs an Index# to be added."));
        // Also needed for the colour: eventFilter removes the yellow and the message when the box
        // loses the focus.
        indexEdit->setFocus();
        return;
    }
    // Add passes 0 here because the tape has no key yet; Save passes the key of its own record.
    if (!confirmDuplicateIndex(m_ctx, this, m_mainList, indexEdit->text(), 0, true)) {
        indexEdit->setFocus();
        return;
    }
    const TapeRecord r = recordFromControls();
    int32_t n = 0;
    // The number of the new tape arrives in n, which is used below only after success for the list
    // row, the pictures and the callback.
    const DbResult res = dbRetry(m_ctx.prompter, this, [&] { return addTape(m_ctx.store, r, n); });
    if (!res.ok())
        return;
    if (m_mainList)
        addMainListRow(*m_mainList, r, n);
    // Pictures chosen for the new tape go with it now that it has its number.
    if (picturesPanel)
        picturesPanel->attach(n);
    // Calling an empty std::function throws, so an opener that sets no callback is skipped.
    if (tapeAdded)
        tapeAdded(n);
    // Must follow attach, since it switches the pictures panel back to key 0 for the next tape.
    reset();
    setFormModified(false);
}

// Writes the form back over the record and leaves the window open. On a refused duplicate or a
// failed write the modified mark stays, so closing still asks.
void TapeEditor::onSave()
{
    if (!confirmDuplicateIndex(m_ctx, this, m_mainList, indexEdit->text(), m_recordKey, false)) {
        indexEdit->setFocus();
        return;
    }
    const TapeRecord r = recordFromControls();
    const int32_t n = m_recordKey;
    TapeRecord before;
    // The old record has to be read before storeTape overwrites it, and is fetched only when the
    // opener listens. A failure here shows no error box and does not stop the save; it just means
    // tapeSaved is not called.
    const bool haveBefore = tapeSaved && retrieveTape(m_ctx.store, before, n).ok();
    const DbResult res = dbRetry(m_ctx.prompter, this, [&] { return storeTape(m_ctx.store, r, n); });
    if (!res.ok())
        return;
    if (m_mainList)
        updateMainListRow(*m_mainList, r, n);
    // Saving without a real change is not reported, so the opener gets no undo step that would do
    // nothing.
    if (haveBefore && !(before == r))
        tapeSaved(n, before, r);
    setFormModified(false);
}

void TapeEditor::onCalculate()
{
    // ERR is put into the box like a time. Replacing the text counts as an edit and marks the form
    // modified in edit mode.
    timeEdit->setText(calculateRunningTime(lengthCombo->currentText(), chosen(speedOptions)));
}

// Puts a form feed at the cursor, or in front of a selection, whose text is kept.
void TapeEditor::onPageBreak()
{
    QTextCursor c = commentsEdit->textCursor();
    const int p = c.selectionStart();
    const QString text = commentsEdit->toPlainText();
    // A full box takes no mark: the stored field would lose its last character.
    if (LimitedTextEdit::crlfLength(text) + 1 > commentsEdit->maxLength()) {
        m_ctx.prompter.beep();
        commentsEdit->setFocus();
        return;
    }
    // Replacing the whole text resets the cursor and the undo history of the box, so a new cursor
    // is taken afterwards and set back to p. With the cursor between AB and CD, p is 2, and it
    // ends up after AB, just before the mark.
    commentsEdit->setPlainText(text.left(p) + QChar(0x0C) + text.mid(p));
    commentsEdit->setFocus();
    c = commentsEdit->textCursor();
    c.setPosition(p);
    commentsEdit->setTextCursor(c);
}

void TapeEditor::updateCommentSize()
{
    const int n = LimitedTextEdit::crlfLength(commentsEdit->toPlainText());
    // Pads to four digits, so 57 shows as 0057b.
    commentsSizeLabel->setText(tr("%1b").arg(n, 4, 10, QLatin1Char('0')));
}

// Returns true when the window may close: at once with nothing modified, otherwise only on Yes. It
// just asks; closing is up to the caller.
bool TapeEditor::confirmClose()
{
    if (!m_formModified)
        return true;
    return m_ctx.prompter.message(this, tr("Confirm"), tr("Close with out saving?"), PromptIcon::Question,
                                  PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

void TapeEditor::onClose()
{
    if (confirmClose())
        closeByCode();
}

// Closes without the question. The flag lets reject and closeEvent pass if they are reached while
// done runs. The result is Accepted whether or not a tape was stored, so it does not tell the
// opener that something was saved.
void TapeEditor::closeByCode()
{
    m_closingByCode = true;
    done(QDialog::Accepted);
    m_closingByCode = false;
}

void TapeEditor::reject()
{
    // Escape and the close box ask like Close does.
    if (m_closingByCode) {
        // Reached from closeEvent, where the question has been settled; calling onClose here would
        // ask again.
        QDialog::reject();
        return;
    }
    onClose();
}

void TapeEditor::closeEvent(QCloseEvent *event)
{
    // The close box (a window-system request) asks; program shutdown and the
    // window's own closing do not.
    if (!m_closingByCode && event->spontaneous() && !confirmClose()) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls reject on a visible dialog, and the flag makes that go straight
    // through. The former value is put back, not false, because this event may arrive while
    // closeByCode has the flag set.
    const bool was = m_closingByCode;
    m_closingByCode = true;
    QDialog::closeEvent(event);
    m_closingByCode = was;
}

bool TapeEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The yellow of a refused empty index lasts until the box loses the focus.
    if (watched == indexEdit && event->type() == QEvent::FocusOut) {
        // An empty palette drops the box's own colours, so it follows the theme again.
        indexEdit->setPalette(QPalette());
        statusLabel->clear();
    }
    // The event is passed on, so the box still handles its loss of focus.
    return QDialog::eventFilter(watched, event);
}
