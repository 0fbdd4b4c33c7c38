/*
 * Builds a modal search form, turns its state into a SearchCriteria value and runs that search
 * inside a progress dialog. A toggled criterion box goes through onCriterionToggled, which enables
 * the controls belonging to it and recomputes the Search button. A run leads from
 * runProgressDialog through the dialog's job to RunSearch, which fills the main list. The outcome
 * comes back in Tag, so Tag is cleared before a run and read after it. Cancel, Escape and the
 * title bar's close button hide the window and keep its settings; closeForUnload lifts that for
 * the end of the program.
 */
#include "entry/search.h"

#include "catalogue/tapelist.h"
#include "entry/entrywidgets.h"
#include "platform/controls.h"
#include "entry/frmprint_search.h"
#include "entry/limitededits.h"
#include "entry/searchengine.h"
#include "platform/prompter.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QCheckBox *criterionBox(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// Box i sets bit i, so boxes 0 and 3 ticked give 1 + 8 = 9. The order of the boxes therefore fixes
// the meaning of the bits, and the mask has room for sixteen. Ticks count even while the boxes are
// disabled.
uint16_t maskOf(const QVector<QCheckBox *> &boxes)
{
    uint16_t m = 0;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            m |= uint16_t(1u << i);
    return m;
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
    // Fills column by column below the criterion. With rows = 4, box 5 lands in row 1 + 5 % 4 = 2
    // and column 5 / 4 = 1.
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], 1 + i % rows, i / rows);
    // The empty column and row after the boxes take up spare space, so the boxes stay packed at
    // the top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(rows + 1, 1);
    return frame;
}

} // namespace

// CustomizeWindowHint drops the default title bar hints, leaving just the title and the close
// button asked for here. mainList may be null; RunSearch then does nothing.
Search::Search(AppContext &ctx, TapeList *mainList, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ctx(ctx), m_mainList(mainList)
{
    setObjectName(QStringLiteral("Search"));
    setWindowTitle(QStringLiteral("Search"));
    setModal(true);
    buildUi();
}

// Creates all controls first and connects them last. The loop near the end calls
// onCriterionToggled, which reads all twelve criterion boxes and cmdSEARCH, so a control created
// after it would still be null there.
void Search::buildUi()
{
    // Text criteria.
    chkINDEX = criterionBox(QStringLiteral("chkINDEX"), QStringLiteral("Inde&x Expresion:"), this);
    chkLABEL = criterionBox(QStringLiteral("chkLABEL"), QStringLiteral("&Label Keywords:"), this);
    chkCOMMENTS = criterionBox(QStringLiteral("chkCOMMENTS"), QStringLiteral("Co&mments Keywords:"), this);
    chkLENGTH = criterionBox(QStringLiteral("chkLENGTH"), QStringLiteral("L&ength:"), this);
    chkRUNTIME = criterionBox(QStringLiteral("chkRUNTIME"), QStringLiteral("R&unning Time:"), this);

    // The local pointer keeps the type that has setUpperCaseTyping; the member is a plain
    // QLineEdit pointer.
    auto *index = new LimitedLineEdit(this);
    index->setUpperCaseTyping(true);
    txtINDEXsrch = index;
    txtINDEXsrch->setObjectName(QStringLiteral("txtINDEXsrch"));
    txtLBLsrch = new QLineEdit(this);
    txtLBLsrch->setObjectName(QStringLiteral("txtLBLsrch"));
    txtCOMsrch = new QLineEdit(this);
    txtCOMsrch->setObjectName(QStringLiteral("txtCOMsrch"));

    cmbLENSRCH = new QComboBox(this);
    cmbLENSRCH->setObjectName(QStringLiteral("cmbLENSRCH"));
    cmbLENSRCH->setEditable(true);
    // Pressing Enter on a typed length must not add it to the presets.
    cmbLENSRCH->setInsertPolicy(QComboBox::NoInsert);
    // Installed before any text is set, because this replaces the combo box's line edit. From four
    // characters on, further typing is refused.
    InstallLimitedLineEdit(cmbLENSRCH)->setTypingThreshold(4);
    cmbLENSRCH->addItems(LengthPresets());
    // Follows addItems, which selects the first preset when the box was empty and would overwrite
    // this text.
    cmbLENSRCH->setEditText(QStringLiteral("1800"));
    lblFEET = new QLabel(QStringLiteral("feet"), this);
    lblFEET->setObjectName(QStringLiteral("lblFEET"));
    auto *time = new LimitedLineEdit(this);
    time->setTypingThreshold(3);
    txtTIMEsrch = time;
    txtTIMEsrch->setObjectName(QStringLiteral("txtTIMEsrch"));
    txtTIMEsrch->setText(QStringLiteral("90"));
    lblMINUTES = new QLabel(QStringLiteral("minutes"), this);
    lblMINUTES->setObjectName(QStringLiteral("lblMINUTES"));

    const QStringList approxExact{QStringLiteral("Approx"), QStringLiteral("Exactly")};
    // Radio buttons exclude each other among siblings, so each pair gets a parent widget of its
    // own. With the dialog as common parent, choosing a length option would clear the running time
    // option.
    auto *lenOpts = new QWidget(this);
    optLENSRCH = NamedControlArray<QRadioButton>(QStringLiteral("optLENSRCH"), approxExact, lenOpts);
    auto *lenOptsLayout = new QHBoxLayout(lenOpts);
    lenOptsLayout->setContentsMargins(0, 0, 0, 0);
    for (auto *o : optLENSRCH)
        lenOptsLayout->addWidget(o);
    // Index 1 is "Exactly", index 0 "Approx"; captureCriteria relies on that order. Length starts
    // as exact and running time as approximate, and ResetForm repeats both defaults.
    optLENSRCH[1]->setChecked(true);
    auto *timeOpts = new QWidget(this);
    optTIMESRCH = NamedControlArray<QRadioButton>(QStringLiteral("optTIMESRCH"), approxExact, timeOpts);
    auto *timeOptsLayout = new QHBoxLayout(timeOpts);
    timeOptsLayout->setContentsMargins(0, 0, 0, 0);
    for (auto *o : optTIMESRCH)
        timeOptsLayout->addWidget(o);
    optTIMESRCH[0]->setChecked(true);

    // Widths are counted in digits of the current font, so the fields grow with it.
    const int charW = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    cmbLENSRCH->setMinimumWidth(charW * 9);
    txtTIMEsrch->setMaximumWidth(charW * 9);

    auto *texts = new QGroupBox(this);
    auto *tg = new QGridLayout(texts);
    tg->addWidget(chkINDEX, 0, 0);
    tg->addWidget(txtINDEXsrch, 0, 1, 1, 4);
    tg->addWidget(chkLABEL, 1, 0);
    tg->addWidget(txtLBLsrch, 1, 1, 1, 4);
    tg->addWidget(chkCOMMENTS, 2, 0);
    tg->addWidget(txtCOMsrch, 2, 1, 1, 4);
    tg->addWidget(chkLENGTH, 3, 0);
    tg->addWidget(lenOpts, 3, 1);
    tg->addWidget(cmbLENSRCH, 3, 2);
    tg->addWidget(lblFEET, 3, 3);
    tg->addWidget(chkRUNTIME, 4, 0);
    tg->addWidget(timeOpts, 4, 1);
    tg->addWidget(txtTIMEsrch, 4, 2);
    tg->addWidget(lblMINUTES, 4, 3);
    tg->setColumnStretch(4, 1);

    // Code criteria.
    chkREELSIZE = criterionBox(QStringLiteral("chkREELSIZE"), QStringLiteral("Reel Si&ze"), this);
    chkSPEED = criterionBox(QStringLiteral("chkSPEED"), QStringLiteral("S&peed:"), this);
    chkAUDIOQUAL = criterionBox(QStringLiteral("chkAUDIOQUAL"), QStringLiteral("Audio &Quality:"), this);
    chkTAPECOND = criterionBox(QStringLiteral("chkTAPECOND"), QStringLiteral("&Tape Condition:"), this);
    chkTRACKFORMAT = criterionBox(QStringLiteral("chkTRACKFORMAT"), QStringLiteral("Track &Format:"), this);
    chkRECORDSRC = criterionBox(QStringLiteral("chkRECORDSRC"), QStringLiteral("Re&cording Source:"), this);
    chkBLANKsrch = criterionBox(QStringLiteral("chkBLANKsrch"), QStringLiteral("&Blank?"), this);

    // The order of each caption list decides which bit a box gets in maskOf, so reordering
    // captions changes what a mask means. Quality and condition share one list of grades but keep
    // separate boxes.
    chkREELSIZEsrch = NamedControlArray<QCheckBox>(QStringLiteral("chkREELSIZEsrch"), ReelSizeCaptions(), this);
    chkSPEEDsrch = NamedControlArray<QCheckBox>(QStringLiteral("chkSPEEDsrch"), SpeedCaptions(), this);
    chkQUALsrch = NamedControlArray<QCheckBox>(QStringLiteral("chkQUALsrch"), GradeCaptions(), this);
    chkCONDsrch = NamedControlArray<QCheckBox>(QStringLiteral("chkCONDsrch"), GradeCaptions(), this);
    chkTRACKFORMATsrch = NamedControlArray<QCheckBox>(QStringLiteral("chkTRACKFORMATsrch"), TrackFormatCaptions(), this);
    chkSRCsrch = NamedControlArray<QCheckBox>(QStringLiteral("chkSRCsrch"), SourceCaptions(), this);

    fraSRCLOGIC = new QGroupBox(QStringLiteral("Source Logic:"), this);
    fraSRCLOGIC->setObjectName(QStringLiteral("fraSRCLOGIC"));
    // The position is the value stored as SourceLogic: 0 for AND, 1 for OR, 2 for Only.
    optSRCLOGIC = NamedControlArray<QRadioButton>(QStringLiteral("optSRCLOGIC"),
                              {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("Only")}, fraSRCLOGIC);
    auto *sl = new QVBoxLayout(fraSRCLOGIC);
    for (auto *o : optSRCLOGIC)
        sl->addWidget(o);
    sl->addStretch(1);
    optSRCLOGIC[0]->setChecked(true);

    auto *sourceFrame = criterionFrame(chkRECORDSRC, chkSRCsrch, 4, this);
    // The cast holds because criterionFrame gives its frames a QGridLayout. The logic frame goes
    // to column 4, right of the stretching column 3, and spans the four rows of source boxes.
    static_cast<QGridLayout *>(sourceFrame->layout())->addWidget(fraSRCLOGIC, 1, 4, 4, 1);

    auto *codes = new QGridLayout;
    codes->addWidget(criterionFrame(chkSPEED, chkSPEEDsrch, 6, this), 0, 0);
    codes->addWidget(criterionFrame(chkREELSIZE, chkREELSIZEsrch, 4, this), 0, 1);
    codes->addWidget(criterionFrame(chkAUDIOQUAL, chkQUALsrch, 5, this), 0, 2);
    codes->addWidget(criterionFrame(chkTAPECOND, chkCONDsrch, 5, this), 0, 3);
    codes->addWidget(criterionFrame(chkTRACKFORMAT, chkTRACKFORMATsrch, 6, this), 1, 0, 1, 2);
    codes->addWidget(sourceFrame, 1, 2, 1, 2);

    // Global logic and buttons.
    auto *global = new QGroupBox(QStringLiteral("Global Logic: "), this);
    global->setObjectName(QStringLiteral("fraGLBlogic"));
    optGLBlogic = NamedControlArray<QRadioButton>(QStringLiteral("optGLBlogic"), {QStringLiteral("&AND"), QStringLiteral("&OR")}, global);
    auto *gl = new QHBoxLayout(global);
    for (auto *o : optGLBlogic)
        gl->addWidget(o);
    optGLBlogic[0]->setChecked(true);

    cmdSEARCH = NamedButton(this, QStringLiteral("cmdSEARCH"), QStringLiteral("&Search"), nullptr, true);
    cmdSEARCH->setDefault(true);
    // No criterion is ticked yet; UpdateSearchButton enables the button with the first one.
    cmdSEARCH->setEnabled(false);
    cmdRESET = NamedButton(this, QStringLiteral("cmdRESET"), QStringLiteral("&Reset"));
    cmdCANCEL = NamedButton(this, QStringLiteral("cmdCANCEL"), QStringLiteral("Cancel"));
    cmdHELP = NamedButton(this, QStringLiteral("cmdHELP"), QStringLiteral("&Help"));
    cmdHELP->setEnabled(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkBLANKsrch);
    bottom->addSpacing(charW * 2);
    bottom->addWidget(global);
    bottom->addStretch(1);
    bottom->addWidget(cmdSEARCH);
    bottom->addWidget(cmdRESET);
    bottom->addWidget(cmdCANCEL);
    bottom->addWidget(cmdHELP);

    auto *main = new QVBoxLayout(this);
    main->addWidget(texts);
    main->addLayout(codes);
    main->addLayout(bottom);
    // Ties the window to the size its contents ask for, so the user can't resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);

    for (QCheckBox *box : {chkINDEX, chkLABEL, chkCOMMENTS, chkLENGTH, chkRUNTIME, chkREELSIZE, chkSPEED,
                           chkAUDIOQUAL, chkTAPECOND, chkTRACKFORMAT, chkRECORDSRC, chkBLANKsrch}) {
        // toggled() reports only the new state, so the lambda carries the box along to tell the
        // criteria apart.
        connect(box, &QCheckBox::toggled, this, [this, box] { onCriterionToggled(box); });
        // Called once by hand, since an unticked box has sent no signal yet and its controls would
        // otherwise start enabled.
        onCriterionToggled(box);
    }
    connect(cmdSEARCH, &QPushButton::clicked, this, &Search::onSearchClicked);
    connect(cmdRESET, &QPushButton::clicked, this, &Search::ResetForm);
    connect(cmdCANCEL, &QPushButton::clicked, this, &Search::onCancelClicked);
}

// Finds the criterion by comparing pointers and switches its controls to the state of the box. The
// values in the controls are left alone, so unticking and ticking a criterion again brings back
// what was entered.
void Search::onCriterionToggled(QCheckBox *box)
{
    const bool on = box->isChecked();
    auto textBox = [this, on](QWidget *edit) {
        SetBoxBackground(edit, on);
        edit->setEnabled(on);
        // Focus moves only in a visible window, so neither the calls from buildUi nor changes made
        // while it is hidden touch it.
        if (on && isVisible())
            edit->setFocus();
    };
    if (box == chkINDEX) {
        textBox(txtINDEXsrch);
    } else if (box == chkLABEL) {
        textBox(txtLBLsrch);
    } else if (box == chkCOMMENTS) {
        textBox(txtCOMsrch);
    } else if (box == chkLENGTH) {
        // Length and running time leave the focus where it is; only the three keyword and index
        // lines take it.
        enableAll(optLENSRCH, on);
        SetBoxBackground(cmbLENSRCH, on);
        cmbLENSRCH->setEnabled(on);
        lblFEET->setEnabled(on);
    } else if (box == chkRUNTIME) {
        enableAll(optTIMESRCH, on);
        SetBoxBackground(txtTIMEsrch, on);
        txtTIMEsrch->setEnabled(on);
        lblMINUTES->setEnabled(on);
    } else if (box == chkREELSIZE) {
        enableAll(chkREELSIZEsrch, on);
    } else if (box == chkSPEED) {
        enableAll(chkSPEEDsrch, on);
    } else if (box == chkAUDIOQUAL) {
        enableAll(chkQUALsrch, on);
    } else if (box == chkTAPECOND) {
        enableAll(chkCONDsrch, on);
    } else if (box == chkTRACKFORMAT) {
        enableAll(chkTRACKFORMATsrch, on);
    } else if (box == chkRECORDSRC) {
        enableAll(chkSRCsrch, on);
        enableAll(optSRCLOGIC, on);
        fraSRCLOGIC->setEnabled(on);
    }
    // Runs for every box. chkBLANKsrch matches no branch above because it has no controls of its
    // own, and this call is all its toggle does.
    UpdateSearchButton();
}

// A search needs at least one criterion. Only the criterion boxes count, so "Speed" ticked with no
// speed chosen still enables the button. A new criterion has to be added here as well as to the
// loop in buildUi.
void Search::UpdateSearchButton()
{
    bool any = false;
    for (QCheckBox *box : {chkBLANKsrch, chkINDEX, chkLABEL, chkCOMMENTS, chkLENGTH, chkRUNTIME, chkREELSIZE,
                           chkTRACKFORMAT, chkRECORDSRC, chkSPEED, chkAUDIOQUAL, chkTAPECOND})
        any = any || box->isChecked();
    cmdSEARCH->setEnabled(any);
}

// Unticking a criterion also disables its controls and updates the Search button, through the
// toggled signal. It does not empty the controls, so texts and value boxes are reset one by one.
void Search::ResetForm()
{
    chkINDEX->setChecked(false);
    txtINDEXsrch->clear();
    chkLABEL->setChecked(false);
    txtLBLsrch->clear();
    chkCOMMENTS->setChecked(false);
    txtCOMsrch->clear();
    chkBLANKsrch->setChecked(false);
    chkLENGTH->setChecked(false);
    // The same defaults as in buildUi: exactly 1800 feet, approximately 90 minutes. A change there
    // has to be made here too.
    optLENSRCH[1]->setChecked(true);
    cmbLENSRCH->setEditText(QStringLiteral("1800"));
    chkRUNTIME->setChecked(false);
    optTIMESRCH[0]->setChecked(true);
    txtTIMEsrch->setText(QStringLiteral("90"));
    chkSPEED->setChecked(false);
    clearBoxes(chkSPEEDsrch);
    chkRECORDSRC->setChecked(false);
    clearBoxes(chkSRCsrch);
    chkAUDIOQUAL->setChecked(false);
    clearBoxes(chkQUALsrch);
    chkTAPECOND->setChecked(false);
    clearBoxes(chkCONDsrch);
    chkTRACKFORMAT->setChecked(false);
    clearBoxes(chkTRACKFORMATsrch);
    chkREELSIZE->setChecked(false);
    clearBoxes(chkREELSIZEsrch);
    optGLBlogic[0]->setChecked(true);
}

// Copies the whole form, including values whose criterion is off. The flag beside each value tells
// whether the criterion applies, so a mask or text says nothing without its flag.
SearchCriteria Search::captureCriteria() const
{
    SearchCriteria c;
    c.Blank = chkBLANKsrch->isChecked();
    c.setIndex(chkINDEX->isChecked(), txtINDEXsrch->text());
    c.setLabel(chkLABEL->isChecked(), txtLBLsrch->text());
    c.setComments(chkCOMMENTS->isChecked(), txtCOMsrch->text());
    c.ReelSize = chkREELSIZE->isChecked();
    c.ReelMask = maskOf(chkREELSIZEsrch);
    // Option 1 is "Exactly", so the second argument is true for an exact match and false for an
    // approximate one; the running time below works the same way.
    c.setLength(chkLENGTH->isChecked(), optLENSRCH[1]->isChecked(), cmbLENSRCH->currentText());
    c.setRunningTime(chkRUNTIME->isChecked(), optTIMESRCH[1]->isChecked(), txtTIMEsrch->text());
    c.Speed = chkSPEED->isChecked();
    c.SpeedMask = maskOf(chkSPEEDsrch);
    c.Quality = chkAUDIOQUAL->isChecked();
    c.QualityMask = maskOf(chkQUALsrch);
    c.Condition = chkTAPECOND->isChecked();
    c.ConditionMask = maskOf(chkCONDsrch);
    c.TrackFormat = chkTRACKFORMAT->isChecked();
    c.TrackMask = maskOf(chkTRACKFORMATsrch);
    c.Source = chkRECORDSRC->isChecked();
    // Stores the position of the ticked option, so "Only" gives 2. The 0 set beforehand, which
    // stands for AND, applies if none is ticked.
    c.SourceLogic = 0;
    for (int i = 0; i < optSRCLOGIC.size(); ++i)
        if (optSRCLOGIC[i]->isChecked()) {
            c.SourceLogic = i;
            break;
        }
    c.SourceMask = maskOf(chkSRCsrch);
    c.GlobalAnd = optGLBlogic[0]->isChecked();
    return c;
}

// Called by the progress dialog as its job, not directly by the buttons. It writes Tag only when
// nothing was found and relies on runProgressDialog having cleared it.
void Search::RunSearch(frmPRINT_SEARCH &dialog)
{
    if (m_ctx.store.qDBRecordCount(NonDeleted) == 0 || !m_mainList)
        return;
    // Taken once before the search starts, so the engine works on a fixed copy and not on the live
    // controls.
    const SearchCriteria criteria = captureCriteria();
    const SearchOutcome outcome = FillListFromStore(m_ctx.store, m_ctx.prompter, criteria, *m_mainList, dialog);
    if (outcome.Found == 0)
        Tag = QStringLiteral("DONTCLOSE");
}

void Search::runProgressDialog()
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // RunSearch sets Tag only for an empty result, so a "DONTCLOSE" or "CANCEL" from an earlier
    // use would otherwise survive a successful search.
    Tag.clear();
    // CustomSearch can run while this window is hidden; the progress dialog then belongs to this
    // window's parent.
    frmPRINT_SEARCH dialog(isVisible() ? static_cast<QWidget *>(this) : parentWidget());
    dialog.Mode = QStringLiteral("SEARCH");
    dialog.job = [this](frmPRINT_SEARCH &d) { RunSearch(d); };
    dialog.exec();
    // Takes the busy cursor off again; any new way out of this method has to pass here.
    QGuiApplication::restoreOverrideCursor();
}

// Shows no message of its own, so a caller that wants to know whether tapes were found reads Tag
// afterwards.
void Search::CustomSearch()
{
    runProgressDialog();
}

void Search::onSearchClicked()
{
    runProgressDialog();
    if (Tag == QLatin1String("DONTCLOSE")) {
        m_ctx.prompter.message(this, QString(),
                               QStringLiteral("No matches found!\r\n\r\nRedo your search criteria and try again."),
                               PromptIcon::None, PromptButtons::Ok);
        // The window stays open with its settings, ready to be corrected.
        return;
    }
    hide();
}

// The controls are not put back, so edits made before Cancel are still there when the window is
// next shown.
void Search::onCancelClicked()
{
    Tag = QStringLiteral("CANCEL");
    hide();
}

void Search::reject()
{
    // Escape presses Cancel.
    onCancelClicked();
}

// The close button counts as Cancel: the event is ignored, which keeps the window from closing,
// and the window is hidden instead. Only after closeForUnload does the event reach QDialog.
void Search::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    onCancelClicked();
}

// Does not close the window itself but lets the next close event through. Hiding comes first
// because QDialog calls reject() when a visible dialog is closed, and that would set Tag to
// "CANCEL".
void Search::closeForUnload()
{
    m_unloading = true;
    hide();
}
