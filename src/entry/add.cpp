/*
 * Lets the user fill in one tape and stores it. buildUi() makes the controls and connects them
 * once; each showing by the program then goes through showEvent(), which picks the buttons for the
 * Mode and loads or clears the form, so Mode and the record key have to be set first. Add and Save
 * both turn the controls into a record with recordFromControls(), write it to the store and only
 * then touch the main list. Two flags steer closing: m_formModified decides whether to ask, and
 * m_closingByCode keeps nested close calls from asking again.
 */
#include "entry/add.h"

#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/tapelist.h"
#include "catalogue/tapestore.h"
#include "entry/entrywidgets.h"
#include "entry/limitededits.h"
#include "platform/controls.h"
#include "platform/prompter.h"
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
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString BlankMark = QStringLiteral("* BLANK *");

// The smallest normal size of the window: 10035 x 8400 twips at 15 twips a pixel.
constexpr int MinWidthPx = 669;
constexpr int MinHeightPx = 560;

// Radio buttons exclude each other only among siblings, so giving each group a frame as parent is
// what makes it a group of its own. The buttons fill column after column: with 3 rows, number 4
// lands in row 1, column 1.
QGroupBox *optionFrame(const QString &title, const QVector<QRadioButton *> &opts, int rows, QWidget *parent)
{
    auto *frame = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(frame);
    for (int i = 0; i < opts.size(); ++i) {
        opts[i]->setParent(frame);
        grid->addWidget(opts[i], i % rows, i / rows);
    }
    grid->setRowStretch(rows, 1);
    return frame;
}

int chosen(const QVector<QRadioButton *> &opts)
{
    for (int i = 0; i < opts.size(); ++i)
        if (opts[i]->isChecked())
            return i;
    return -1;
}

// A code outside the list, -1 included, leaves the group as it was. setChecked() sends toggled but
// not clicked, so a choice made here does not mark the form modified.
void choose(const QVector<QRadioButton *> &opts, int code)
{
    if (code >= 0 && code < opts.size())
        opts[code]->setChecked(true);
}

void enableAll(const QVector<QRadioButton *> &opts, bool on)
{
    for (QRadioButton *o : opts)
        o->setEnabled(on);
}

} // namespace

// Feet become inches, then seconds at the tape speed, then minutes: 1800 feet at 7.5 inches per
// second is 1800 * 12 / 7.5 / 60 = 48.
QString CalculateRunningTime(const QString &lengthText, int speedCode)
{
    const double ips = speedCode >= 0 ? SpeedIps(speedCode) : 0.0;
    if (ips == 0.0)
        return QStringLiteral("ERR");
    const float length = float(LeadingNumber(lengthText));
    if (length == 0.0f || length > 9999.0f)
        return QStringLiteral("ERR");
    const float minutes = float(double(length) * 12.0 / ips / 60.0);
    // The box is read back with a point, so the point is written whatever the locale.
    return GeneralNumber(minutes);
}

QString RunningTimeBoxText(float minutes)
{
    if (!std::isfinite(minutes))
        return QString();
    const double whole = std::round(double(minutes));
    if (whole == 0.0)
        return QString();
    return QString::number(whole, 'f', 0);
}

// The context is held by reference and has to outlive the window. mainList may be null; a stored
// tape then changes no list row.
ADD::ADD(AppContext &ctx, TapeList *mainList, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      m_ctx(ctx), m_mainList(mainList)
{
    setObjectName(QStringLiteral("ADD"));
    setWindowTitle(QStringLiteral("Add Tape"));
    setModal(true);
    setSizeGripEnabled(true);
    buildUi();
}

// Start values are set before the signals are connected at the end, so filling the form here runs
// none of its handlers.
void ADD::buildUi()
{
    const int charW = fontMetrics().horizontalAdvance(QLatin1Char('0'));

    // Index, label, blank, modified mark.
    TxtNUMBERidx = new LimitedLineEdit(this);
    TxtNUMBERidx->setObjectName(QStringLiteral("TxtNUMBERidx"));
    TxtNUMBERidx->setMaxLength(IndexNumberWidth);
    TxtNUMBERidx->setUpperCaseTyping(true);
    TxtNUMBERidx->setMinimumWidth(charW * 18);
    TxtNUMBERidx->installEventFilter(this);
    auto *lblIndex = new QLabel(QStringLiteral("&Index#:"), this);
    lblIndex->setBuddy(TxtNUMBERidx);
    TxtLABEL = new QLineEdit(this);
    TxtLABEL->setObjectName(QStringLiteral("TxtLABEL"));
    TxtLABEL->setMaxLength(LabelWidth);
    auto *lblLabel = new QLabel(QStringLiteral("&Label:"), this);
    lblLabel->setBuddy(TxtLABEL);
    chkBLANK = new QCheckBox(QStringLiteral("&Blank?"), this);
    chkBLANK->setObjectName(QStringLiteral("chkBLANK"));

    lblMOD = new QLabel(QStringLiteral("Modified"), this);
    lblMOD->setObjectName(QStringLiteral("lblMOD"));
    lblMOD->setAlignment(Qt::AlignCenter);
    lblMOD->setFrameShape(QFrame::Box);
    lblMOD->setAutoFillBackground(true);
    {
        QPalette p = lblMOD->palette();
        p.setColor(QPalette::Window, QColor(192, 0, 0));
        p.setColor(QPalette::WindowText, QColor(255, 255, 0));
        lblMOD->setPalette(p);
        QFont f = lblMOD->font();
        f.setBold(true);
        f.setPointSize(12);
        lblMOD->setFont(f);
        lblMOD->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("Modified")) + charW * 4);
    }
    // Hidden but keeping its place, so showing it does not shift the form.
    {
        QSizePolicy sp = lblMOD->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        lblMOD->setSizePolicy(sp);
    }
    lblMOD->hide();

    auto *top = new QGridLayout;
    top->addWidget(lblIndex, 0, 0);
    top->addWidget(TxtNUMBERidx, 0, 1);
    top->addWidget(chkBLANK, 0, 2);
    top->addWidget(lblMOD, 0, 4);
    top->addWidget(lblLabel, 1, 0);
    top->addWidget(TxtLABEL, 1, 1, 1, 4);
    top->setColumnStretch(3, 1);

    // Length and running time.
    CmbLENGTH = new QComboBox(this);
    CmbLENGTH->setObjectName(QStringLiteral("CmbLENGTH"));
    CmbLENGTH->setEditable(true);
    CmbLENGTH->setInsertPolicy(QComboBox::NoInsert);
    InstallLimitedLineEdit(CmbLENGTH)->setTypingThreshold(4);
    CmbLENGTH->addItems(LengthPresets());
    CmbLENGTH->setEditText(QStringLiteral("1800"));
    CmbLENGTH->setMinimumWidth(charW * 9);
    auto *lengthFrame = new QGroupBox(QStringLiteral("L&ength"), this);
    {
        auto *l = new QHBoxLayout(lengthFrame);
        l->addWidget(CmbLENGTH);
        l->addWidget(new QLabel(QStringLiteral("feet"), lengthFrame));
        l->addStretch(1);
    }

    txtTIME = new LimitedLineEdit(this);
    txtTIME->setObjectName(QStringLiteral("txtTIME"));
    txtTIME->setTypingThreshold(3);
    txtTIME->setMinimumWidth(charW * 10);
    txtTIME->setMaximumWidth(charW * 12);
    CmdCALCtime = new QPushButton(QStringLiteral("Calculate"), this);
    CmdCALCtime->setObjectName(QStringLiteral("CmdCALCtime"));
    CmdCALCtime->setAutoDefault(false);
    auto *timeFrame = new QGroupBox(QStringLiteral("R&unning Time"), this);
    {
        auto *l = new QGridLayout(timeFrame);
        l->addWidget(txtTIME, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("minutes"), timeFrame), 0, 1);
        l->addWidget(CmdCALCtime, 1, 0, 1, 2);
        l->setRowStretch(2, 1);
    }

    // Option groups.
    OptSPEED = NamedControlArray<QRadioButton>(QStringLiteral("OptSPEED"), SpeedCaptions(), this);
    OptREELSIZE = NamedControlArray<QRadioButton>(QStringLiteral("OptREELSIZE"), ReelSizeCaptions(), this);
    OptCONDITION = NamedControlArray<QRadioButton>(QStringLiteral("OptCONDITION"), GradeCaptions(), this);
    OptQUALITY = NamedControlArray<QRadioButton>(QStringLiteral("OptQUALITY"), GradeCaptions(), this);
    optTRACKFORMAT = NamedControlArray<QRadioButton>(QStringLiteral("optTRACKFORMAT"), TrackFormatCaptions(), this);
    auto *speedFrame = optionFrame(QStringLiteral("S&peed"), OptSPEED, 3, this);
    auto *reelFrame = optionFrame(QStringLiteral("Reel Si&ze"), OptREELSIZE, 4, this);
    auto *condFrame = optionFrame(QStringLiteral("&Tape Condition"), OptCONDITION, 5, this);
    auto *qualFrame = optionFrame(QStringLiteral("Audio &Quality"), OptQUALITY, 5, this);
    auto *trackFrame = optionFrame(QStringLiteral("Track &Format"), optTRACKFORMAT, 6, this);
    // The same start choices stand in Reset(), and onBlankChanged() goes back to speed 1 and track
    // format 3; a change here belongs in all three.
    choose(OptSPEED, 1);
    choose(OptREELSIZE, 1);
    choose(OptCONDITION, 1);
    choose(OptQUALITY, 1);
    choose(optTRACKFORMAT, 3);

    auto *sourceFrame = new QGroupBox(QStringLiteral("Re&cording Source"), this);
    {
        auto *g = new QGridLayout(sourceFrame);
        const QStringList captions = SourceCaptions();
        for (int n = 0; n < SourceCount; ++n) {
            auto *b = new QCheckBox(captions[n], sourceFrame);
            b->setObjectName(QStringLiteral("chkSOURCE_") + QString::number(n));
            chkSOURCE.append(b);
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
    TxtCOMMENTS = new LimitedPlainTextEdit(this);
    TxtCOMMENTS->setObjectName(QStringLiteral("TxtCOMMENTS"));
    TxtCOMMENTS->setMaxLength(CommentsWidth);
    TxtCOMMENTS->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TxtCOMMENTS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtCOMMENTS->setTabChangesFocus(true);
    TxtCOMMENTS->setMinimumHeight(15);
    auto *lblComments = new QLabel(QStringLiteral("Co&mments:"), this);
    lblComments->setBuddy(TxtCOMMENTS);
    LblCOMTSIZE = new QLabel(QStringLiteral("0000b"), this);
    LblCOMTSIZE->setObjectName(QStringLiteral("LblCOMTSIZE"));
    cmdPAGEBREAK = new QPushButton(QStringLiteral("Page Break"), this);
    cmdPAGEBREAK->setObjectName(QStringLiteral("cmdPAGEBREAK"));
    cmdPAGEBREAK->setAutoDefault(false);
    auto *commentsBar = new QHBoxLayout;
    commentsBar->addWidget(lblComments);
    commentsBar->addStretch(1);
    commentsBar->addWidget(new QLabel(QStringLiteral("Comment field Length:"), this));
    commentsBar->addWidget(LblCOMTSIZE);
    commentsBar->addWidget(new QLabel(QStringLiteral("<= 8192b max"), this));
    commentsBar->addSpacing(charW * 2);
    commentsBar->addWidget(cmdPAGEBREAK);

    // Buttons.
    auto button = [this](const QString &name, const QString &caption) { return NamedButton(this, name, caption); };
    cmdADD = button(QStringLiteral("cmdADD"), QStringLiteral("&Add"));
    cmdSAVE = button(QStringLiteral("cmdSAVE"), QStringLiteral("Sa&ve"));
    cmdRESET = button(QStringLiteral("cmdRESET"), QStringLiteral("&Reset"));
    cmdEXIT = button(QStringLiteral("cmdEXIT"), QStringLiteral("Close"));
    cmdHELP = button(QStringLiteral("cmdHELP"), QStringLiteral("Help"));
    cmdHELP->setEnabled(false);
    cmdSAVE->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {cmdADD, cmdSAVE, cmdRESET, cmdEXIT, cmdHELP})
        buttons->addWidget(b);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(frames);
    main->addLayout(commentsBar);
    main->addWidget(TxtCOMMENTS, 1);
    main->addLayout(buttons);

    setMinimumSize(main->minimumSize().expandedTo(QSize(MinWidthPx, MinHeightPx)));
    resize(minimumSize().expandedTo(sizeHint()));

    // Behaviour.
    connect(chkBLANK, &QCheckBox::toggled, this, &ADD::onBlankChanged);
    connect(CmdCALCtime, &QPushButton::clicked, this, &ADD::onCalculate);
    connect(cmdPAGEBREAK, &QPushButton::clicked, this, &ADD::onPageBreak);
    connect(cmdADD, &QPushButton::clicked, this, &ADD::onAdd);
    connect(cmdSAVE, &QPushButton::clicked, this, &ADD::onSave);
    connect(cmdRESET, &QPushButton::clicked, this, &ADD::Reset);
    connect(cmdEXIT, &QPushButton::clicked, this, &ADD::onClose);
    connect(TxtCOMMENTS, &QPlainTextEdit::textChanged, this, &ADD::updateCommentSize);

    // Edits that count as changing the tape (in edit mode).
    for (QLineEdit *e : {static_cast<QLineEdit *>(TxtNUMBERidx), TxtLABEL, static_cast<QLineEdit *>(txtTIME)})
        connect(e, &QLineEdit::textChanged, this, &ADD::markModified);
    // textChanged also fires when the program fills the fields, so loading a record marks the
    // form; showEvent() clears the mark afterwards.
    connect(TxtCOMMENTS, &QPlainTextEdit::textChanged, this, &ADD::markModified);
    // Typing in the length box counts; picking from its list does not.
    connect(CmbLENGTH->lineEdit(), &QLineEdit::textEdited, this, &ADD::markModified);
    // clicked comes from the user alone, so choose() and setChecked() can set these buttons
    // without marking the form.
    for (const auto *group : {&OptSPEED, &OptREELSIZE, &OptCONDITION, &OptQUALITY, &optTRACKFORMAT})
        for (QRadioButton *o : *group)
            connect(o, &QRadioButton::clicked, this, &ADD::markModified);
    for (QCheckBox *b : chkSOURCE)
        connect(b, &QCheckBox::clicked, this, &ADD::markModified);
}

// The one place that writes the flag, so the Modified label stays in step with it.
void ADD::setFormModified(bool on)
{
    m_formModified = on;
    lblMOD->setVisible(on);
}

// Outside EDIT mode the flag is not raised, so confirmClose() asks nothing there.
void ADD::markModified()
{
    if (Mode == QLatin1String("EDIT"))
        setFormModified(true);
}

void ADD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Loading or clearing again then would throw away what the user has typed.
    if (event->spontaneous())
        return;
    if (Mode == QLatin1String("EDIT")) {
        cmdADD->hide();
        cmdRESET->hide();
        cmdSAVE->show();
        setWindowTitle(QStringLiteral("Edit Tape"));
        LoadRecordIntoForm();
    } else if (Mode == QLatin1String("ADD")) {
        Reset();
    }
    // Has to come last: the setText() calls of the loading have just raised the flag through
    // markModified().
    setFormModified(false);
}

void ADD::Reset()
{
    TxtNUMBERidx->setFocus();
    TxtNUMBERidx->clear();
    TxtLABEL->clear();
    // Unticking runs onBlankChanged(), which enables the controls a blank tape had disabled. With
    // no tick to remove no signal is sent, so the defaults are still set one by one below.
    chkBLANK->setChecked(false);
    TxtCOMMENTS->clear();
    txtTIME->clear();
    CmbLENGTH->setEditText(QStringLiteral("1800"));
    choose(OptSPEED, 1);
    choose(OptQUALITY, 1);
    choose(OptCONDITION, 1);
    choose(OptREELSIZE, 1);
    for (QCheckBox *b : chkSOURCE)
        b->setChecked(false);
    choose(optTRACKFORMAT, 3);
    if (m_ctx.options.AutoFillComments)
        TxtCOMMENTS->setStoredText(m_ctx.options.AutoFillText);
}

// Fills the controls from the record under m_curRecKey. When it cannot be read, the form keeps its
// contents and the window closes without asking.
void ADD::LoadRecordIntoForm()
{
    TapeRecord r;
    const DbResult res = DbRetry(m_ctx.prompter, this, [&] { return RetrieveTape(m_ctx.store, r, m_curRecKey); });
    if (!res.ok()) {
        // Closed once the window is up; closing from inside its showing would be lost.
        QTimer::singleShot(0, this, &ADD::closeByCode);
        return;
    }
    TxtNUMBERidx->setText(r.IndexNumber);
    TxtLABEL->setText(r.Label);
    // A changed tick runs onBlankChanged(), which sets speed and track format and clears time and
    // sources, so the record's own values for these have to go in after it.
    chkBLANK->setChecked(r.Blank == -1);
    choose(OptSPEED, r.Speed);
    choose(OptCONDITION, r.TapeCondition);
    choose(OptQUALITY, r.AudioQuality);
    choose(OptREELSIZE, r.ReelDiameter);
    CmbLENGTH->setEditText(r.Length);
    txtTIME->setText(RunningTimeBoxText(r.RunningTime));
    choose(optTRACKFORMAT, r.TrackFormat);
    TxtCOMMENTS->setStoredText(r.Comments);
    for (int n = 0; n < SourceCount; ++n)
        chkSOURCE[n]->setChecked((r.RecordingSources & SourceBit(n)) != 0);
}

// Only collects the raw texts and button positions; RecordFromEditor() makes the record of them,
// for Add and Save alike. A group with nothing checked passes -1.
TapeRecord ADD::recordFromControls() const
{
    EditorInputs in;
    in.Blank = chkBLANK->isChecked();
    in.IndexNumber = TxtNUMBERidx->text();
    in.Label = TxtLABEL->text();
    in.Length = CmbLENGTH->currentText();
    in.RunningTime = txtTIME->text();
    in.Comments = TxtCOMMENTS->storedText();
    for (int n = 0; n < SourceCount; ++n)
        in.Sources[size_t(n)] = chkSOURCE[n]->isChecked();
    in.ReelSize = chosen(OptREELSIZE);
    in.Speed = chosen(OptSPEED);
    in.TrackFormat = chosen(optTRACKFORMAT);
    in.Condition = chosen(OptCONDITION);
    in.Quality = chosen(OptQUALITY);
    return RecordFromEditor(in);
}

// Runs on every change of the tick, by the user or by Reset() and LoadRecordIntoForm(). Length,
// reel size and condition are left alone and stay open.
void ADD::onBlankChanged(bool ticked)
{
    if (ticked) {
        TxtLABEL->setText(BlankMark);
        choose(OptSPEED, 4);
    } else {
        // Only the first mark is cut out and the rest of the label stays: "* BLANK * side B"
        // becomes " side B".
        QString label = TxtLABEL->text();
        const qsizetype at = label.indexOf(BlankMark);
        if (at >= 0) {
            label.remove(at, BlankMark.size());
            TxtLABEL->setText(label);
        }
        choose(OptSPEED, 1);
    }
    enableAll(OptSPEED, !ticked);
    enableAll(OptQUALITY, !ticked);
    enableAll(optTRACKFORMAT, !ticked);
    txtTIME->clear();
    txtTIME->setEnabled(!ticked);
    SetBoxBackground(txtTIME, !ticked);
    CmdCALCtime->setEnabled(!ticked);
    choose(optTRACKFORMAT, ticked ? 4 : 3);
    // The sources are cleared in both directions, so ticks made before the tape was called blank
    // do not come back.
    for (QCheckBox *b : chkSOURCE) {
        b->setChecked(false);
        b->setEnabled(!ticked);
    }
}

// The index is the only field demanded here. On an empty one the box turns yellow and takes the
// focus, and nothing is stored.
void ADD::onAdd()
{
    if (TxtNUMBERidx->text().isEmpty()) {
        m_ctx.prompter.beep();
        QPalette p = TxtNUMBERidx->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 0));
        TxtNUMBERidx->setPalette(p);
        TxtNUMBERidx->setFocus();
        return;
    }
    const TapeRecord r = recordFromControls();
    // Goes in as 0; the list row below gets the number that AddTape() leaves in it.
    int32_t n = 0;
    const DbResult res = DbRetry(m_ctx.prompter, this, [&] { return AddTape(m_ctx.store, r, n); });
    if (!res.ok())
        return;
    // Reached only once the store has taken the tape, so a failed write adds no row and leaves the
    // typed form standing.
    if (m_mainList)
        AddMainListRow(*m_mainList, r, n);
    Reset();
    setFormModified(false);
}

// Writes to the record under m_curRecKey and keeps the window open, so further edits can be saved
// again.
void ADD::onSave()
{
    const TapeRecord r = recordFromControls();
    const int32_t n = m_curRecKey;
    const DbResult res = DbRetry(m_ctx.prompter, this, [&] { return StoreTape(m_ctx.store, r, n); });
    if (!res.ok())
        return;
    if (m_mainList)
        UpdateMainListRow(*m_mainList, r, n);
    setFormModified(false);
}

void ADD::onCalculate()
{
    txtTIME->setText(CalculateRunningTime(CmbLENGTH->currentText(), chosen(OptSPEED)));
}

// Puts a form feed at the start of the selection and deletes nothing: with "abcd" and the cursor
// at 2 the text becomes "ab", form feed, "cd".
void ADD::onPageBreak()
{
    QTextCursor c = TxtCOMMENTS->textCursor();
    const int p = c.selectionStart();
    const QString text = TxtCOMMENTS->toPlainText();
    // A full box takes no mark: the stored field would lose its last character.
    if (LimitedPlainTextEdit::storedLength(text) + 1 > TxtCOMMENTS->maxLength()) {
        m_ctx.prompter.beep();
        TxtCOMMENTS->setFocus();
        return;
    }
    // setPlainText() swaps the whole text and moves the cursor to the start, so the position is
    // put back below, just before the new mark. It also sends textChanged, which updates the
    // length shown and the modified mark.
    TxtCOMMENTS->setPlainText(text.left(p) + QChar(0x0C) + text.mid(p));
    TxtCOMMENTS->setFocus();
    c = TxtCOMMENTS->textCursor();
    c.setPosition(p);
    TxtCOMMENTS->setTextCursor(c);
}

// Counts the length as it is stored, not the characters on screen, padded to four digits: 37 shows
// as "0037b".
void ADD::updateCommentSize()
{
    const int n = LimitedPlainTextEdit::storedLength(TxtCOMMENTS->toPlainText());
    LblCOMTSIZE->setText(QStringLiteral("%1b").arg(n, 4, 10, QLatin1Char('0')));
}

bool ADD::confirmClose()
{
    if (!m_formModified)
        return true;
    return m_ctx.prompter.message(this, QStringLiteral("Confirm"), QStringLiteral("Close with out saving?"),
                                  PromptIcon::Question, PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

void ADD::onClose()
{
    if (confirmClose())
        closeByCode();
}

// While the flag is up, closeEvent() and reject() go through without asking. Dropping it again
// lets the same window ask the next time it is shown.
void ADD::closeByCode()
{
    m_closingByCode = true;
    done(QDialog::Accepted);
    m_closingByCode = false;
}

// QDialog calls this for Escape, and its own closeEvent() does too, which is why the flag is
// looked at first.
void ADD::reject()
{
    // Escape and the close box ask like Close does.
    if (m_closingByCode) {
        QDialog::reject();
        return;
    }
    onClose();
}

void ADD::closeEvent(QCloseEvent *event)
{
    // The close box (a window-system request) asks; program shutdown and the
    // window's own closing do not.
    if (!m_closingByCode && event->spontaneous() && !confirmClose()) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent() calls reject() on a visible dialog, and that would ask a second time
    // without the flag. The earlier value is put back rather than false, so a close already under
    // way keeps its own.
    const bool was = m_closingByCode;
    m_closingByCode = true;
    QDialog::closeEvent(event);
    m_closingByCode = was;
}

// An empty palette drops the box's own colours, so it follows the inherited ones again. The event
// itself is passed on, as the box needs it to finish losing the focus.
bool ADD::eventFilter(QObject *watched, QEvent *event)
{
    // The yellow of a refused empty index lasts until the box loses the focus.
    if (watched == TxtNUMBERidx && event->type() == QEvent::FocusOut)
        TxtNUMBERidx->setPalette(QPalette());
    return QDialog::eventFilter(watched, event);
}
