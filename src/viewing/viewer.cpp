/*
 * Shows one tape record as fixed-layout text and lets the user step through a list, edit, change
 * the font, preview and print. ShowTape() fetches the record for CurRecKey and keeps its
 * description in m_description, from which printRequest() later supplies preview and print.
 * CurRecIdx counts rows from 1 and is reduced by one for calls to the list. Key, row and display
 * type have to be set before the first show event, which loads the tape. Windows beyond this one
 * are reached through callbacks that may be empty.
 */
#include "viewing/viewer.h"

#include "catalogue/dberrorbox.h"
#include "catalogue/numbers.h"
#include "catalogue/tapelist.h"
#include "catalogue/tapestore.h"
#include "platform/controls.h"
#include "platform/prompter.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "viewing/frmprintpreview.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

// Builds one line per field, joined by CR LF. Each label is padded on the left to 16 characters
// with its colon and space, so that the values line up in a fixed-width font.
QString TapeDescription(const TapeRecord &record, const Options &options)
{
    const QString crlf = QStringLiteral("\r\n");
    QString s;
    s += QStringLiteral("        Index#: ") + TrimSpaces(record.IndexNumber) + crlf;
    s += QStringLiteral("     Reel Size: ") + ReelDiameterText(record.ReelDiameter) + crlf;
    s += QStringLiteral("         Label: ") + TrimSpaces(record.Label) + crlf;
    s += QStringLiteral("        Length: ") + TrimSpaces(record.Length) + crlf;
    s += QStringLiteral("         Speed: ") + SpeedText(record.Speed) + crlf;
    // Zero stands for no running time and gives ---; a number is followed by its unit.
    s += QStringLiteral("          Time: ")
        + (record.RunningTime != 0.0f
               ? GeneralNumber(double(record.RunningTime), LocaleDecimalSeparator()) + QStringLiteral(" minutes")
               : QStringLiteral("---"))
        + crlf;
    s += QStringLiteral("Tape Condition: ") + options.gradeText(record.TapeCondition) + crlf;
    s += QStringLiteral(" Audio Quality: ") + options.gradeText(record.AudioQuality) + crlf;
    s += QStringLiteral("  Track Format: ") + options.trackFormatText(record.TrackFormat) + crlf;
    s += QStringLiteral("        Source: ") + SourceListText(record.RecordingSources) + crlf;
    // Blank comments take a single line with ---. Real ones follow after an empty line and keep
    // their own line breaks, and the text ends without a CR LF.
    const QString comments = TrimSpaces(record.Comments);
    if (comments.isEmpty())
        s += QStringLiteral("      Comments: ---");
    else
        s += QStringLiteral("      Comments:") + crlf + crlf + comments;
    return s;
}

namespace {

QFont designFont()
{
    const QString courier = QStringLiteral("Courier New");
    QFont f;
    // The installed families are checked first because Qt would replace a missing font without
    // notice, perhaps by a proportional one.
    if (QFontDatabase::families().contains(courier, Qt::CaseInsensitive))
        f = QFont(courier);
    else
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(9.75);
    f.setBold(false);
    f.setItalic(false);
    return f;
}

// Gives a whole point size for print and preview. Fonts sized in pixels have a pointSizeF() of -1
// and are converted at 96 dpi: 20 pixels become 15 points.
int16_t roundedPointSize(const QFont &f)
{
    const double size = f.pointSizeF() > 0 ? f.pointSizeF() : double(f.pixelSize()) * 72.0 / 96.0;
    // Clamping to 1 through 32767 comes before the cast, which could not hold larger values.
    return int16_t(qBound(1.0, RoundHalfEven(size), 32767.0));
}

} // namespace

// Only sets up widgets, connections and the default preview. The database is first read in
// showEvent(), so the caller can still set the key and row after construction.
Viewer::Viewer(AppContext &ctx, TapeList *sourceList, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_source(sourceList)
{
    setObjectName(QStringLiteral("Viewer"));
    setWindowTitle(QStringLiteral("View Tape"));
    setSizeGripEnabled(false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    outer->setMenuBar(menuBar);
    menFILE = menuBar->addMenu(QStringLiteral("&File"));
    menFILE->setObjectName(QStringLiteral("menFILE"));
    auto action = [this](const char *name, const QString &caption, const QKeySequence &key) {
        QAction *a = menFILE->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        return a;
    };
    menEDIT = action("menEDIT", QStringLiteral("E&dit..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    menFONT = action("menFONT", QStringLiteral("&Font..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    menFILE->addSeparator();
    menPRINTPREVIEW = action("menPRINTPREVIEW", QStringLiteral("Print Pre&view..."), QKeySequence(Qt::CTRL | Qt::Key_L));
    menPRINT = action("menPRINT", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    menFILE->addSeparator();
    menCLOSE = action("menCLOSE", QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_F4));

    auto line = [this, outer](const char *name) {
        auto *l = new QFrame(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        outer->addWidget(l);
        return l;
    };
    Line1 = line("Line1");
    Line2 = line("Line2");

    auto *body = new QVBoxLayout;
    body->setContentsMargins(4, 4, 4, 4);
    body->setSpacing(6);
    // The stretch of 1 gives the text area's layout the extra height when the window grows; the
    // rules and the status bar keep theirs.
    outer->addLayout(body, 1);

    txtVIEW = new QPlainTextEdit(this);
    txtVIEW->setObjectName(QStringLiteral("txtVIEW"));
    txtVIEW->setReadOnly(true);
    txtVIEW->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtVIEW->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtVIEW->setFont(designFont());
    body->addWidget(txtVIEW, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto button = [this, buttons](const char *name, const QString &caption) {
        return NamedButton(this, QString::fromLatin1(name), caption, buttons);
    };
    cmdPREV = button("cmdPREV", QStringLiteral("<---- &Prev"));
    cmdNEXT = button("cmdNEXT", QStringLiteral("&Next ---->"));
    buttons->addSpacing(12);
    cmdEDIT = button("cmdEDIT", QStringLiteral("&Edit"));
    cmdFONT = button("cmdFONT", QStringLiteral("&Font"));
    cmdPRINTPREVIEW = button("cmdPRINTPREVIEW", QStringLiteral("Print Preview"));
    cmdPRINT = button("cmdPRINT", QStringLiteral("&Print"));
    buttons->addStretch(1);
    cmdCANCEL = button("cmdCANCEL", QStringLiteral("Close"));
    cmdHELP = button("cmdHELP", QStringLiteral("&Help"));
    cmdHELP->setEnabled(false);
    cmdCANCEL->setDefault(true);
    body->addLayout(buttons);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_status = new QLabel(StatusBar1);
    m_status->setObjectName(QStringLiteral("panelStatus"));
    StatusBar1->addWidget(m_status, 1);
    outer->addWidget(StatusBar1);

    connect(cmdPREV, &QPushButton::clicked, this, &Viewer::onPrev);
    connect(cmdNEXT, &QPushButton::clicked, this, &Viewer::onNext);
    connect(cmdEDIT, &QPushButton::clicked, this, &Viewer::onEdit);
    connect(cmdFONT, &QPushButton::clicked, this, &Viewer::onFont);
    connect(cmdPRINTPREVIEW, &QPushButton::clicked, this, &Viewer::onPrintPreview);
    connect(cmdPRINT, &QPushButton::clicked, this, &Viewer::onPrint);
    connect(cmdCANCEL, &QPushButton::clicked, this, &QDialog::reject);
    // Menu entries go through the buttons, so disabling a button also stops its entry and
    // shortcut, as click() ignores disabled buttons.
    connect(menEDIT, &QAction::triggered, cmdEDIT, &QPushButton::click);
    connect(menFONT, &QAction::triggered, cmdFONT, &QPushButton::click);
    connect(menPRINTPREVIEW, &QAction::triggered, cmdPRINTPREVIEW, &QPushButton::click);
    connect(menPRINT, &QAction::triggered, cmdPRINT, &QPushButton::click);
    connect(menCLOSE, &QAction::triggered, cmdCANCEL, &QPushButton::click);

    // Window-wide, so they act whichever control has the focus.
    auto *altLeft = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    altLeft->setContext(Qt::WindowShortcut);
    connect(altLeft, &QShortcut::activated, cmdPREV, &QPushButton::click);
    auto *altRight = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    altRight->setContext(Qt::WindowShortcut);
    connect(altRight, &QShortcut::activated, cmdNEXT, &QPushButton::click);

    // Runs the preview as a local modal dialog. The print callback may hold v by reference because
    // the dialog is gone before this call returns.
    showPreview = [](Viewer &v) {
        frmPRINTPREVIEW preview(&v);
        const ViewerPrintRequest r = v.printRequest();
        preview.PreviewFontName = v.txtVIEW->font().family();
        preview.PreviewFontSize = roundedPointSize(v.txtVIEW->font());
        preview.PreviewFontBold = v.txtVIEW->font().bold();
        preview.PreviewFontitalic = v.txtVIEW->font().italic();
        preview.PreviewBodyText = r.PrintText;
        // Printing from the preview follows the same rule as the Print button: display type 0
        // allows it.
        preview.PrintAllowed = v.DisplayType == 0;
        preview.print = [&v] { v.onPrint(); };
        preview.exec();
    };

    // Fits 84 digits across and 30 lines down plus fixed allowances: digits of 7 pixels and lines
    // of 15 give 628 by 570. A small screen limits this to nine tenths of its available area.
    const QFontMetrics fm(txtVIEW->font());
    QSize size(fm.horizontalAdvance(QLatin1Char('0')) * 84 + 40, fm.lineSpacing() * 30 + 120);
    if (const QScreen *s = screen())
        size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
}

Viewer::~Viewer() = default;

// Type 0 offers editing, font choice and printing; other values hide all three. The text and title
// do not change until ShowTape() runs.
void Viewer::setDisplayType(int16_t type)
{
    DisplayType = type;
    const bool live = type == 0;
    cmdEDIT->setVisible(live);
    cmdFONT->setVisible(live);
    cmdPRINT->setVisible(live);
    // What the deleted view does not offer as buttons it does not offer as
    // menu entries either: a deleted tape is never edited from here.
    menEDIT->setVisible(live);
    // The entries have to be closed along with the buttons, because click() still works on a
    // button that is merely hidden.
    menEDIT->setEnabled(live);
    menFONT->setVisible(live);
    menFONT->setEnabled(live);
    menPRINT->setVisible(live);
    menPRINT->setEnabled(live);
}

// Loads on the first show event only; later ones, such as after restoring a minimised window,
// leave text and focus alone.
void Viewer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    ShowTape();
    updateStatus();
    updateNavigation();
}

// Repeats the read while the user answers Retry. Any other answer leaves the previous text,
// description and title in place.
void Viewer::ShowTape()
{
    TapeRecord record;
    for (;;) {
        const DbResult r = RetrieveTape(m_ctx.store, record, CurRecKey);
        if (r.ok())
            break;
        if (ShowDbError(m_ctx.prompter, this, r) != PromptAnswer::Retry)
            return;
    }
    const QString text = TapeDescription(record, m_ctx.options);
    // The control shows line breaks; the description itself keeps its CR LF.
    m_description = text;
    QString shown = text;
    // The control gets plain LF, while m_description keeps CR LF for the print request.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtVIEW->setPlainText(shown);
    setWindowTitle((DisplayType == 1 ? QStringLiteral("View Deleted - ") : QStringLiteral("View - "))
                   + TrimSpaces(record.IndexNumber) + QStringLiteral(" : ") + TrimSpaces(record.Label));
}

QString Viewer::statusText() const
{
    return m_status->text();
}

void Viewer::updateStatus()
{
    m_status->setText(QStringLiteral("  Item ") + QString::number(CurRecIdx) + QStringLiteral(", Key ")
                      + QString::number(CurRecKey));
}

// Next is enabled below the last row and Previous above the first, judged by the list's length at
// this moment. With no list, or a single row at position 1, both end up disabled. Focus moves off
// a button being disabled only if the other is enabled and the window is visible.
void Viewer::updateNavigation()
{
    const int rows = m_source ? m_source->count() : 0;
    if (CurRecIdx >= rows) {
        cmdNEXT->setEnabled(false);
        if (cmdPREV->isEnabled() && isVisible())
            cmdPREV->setFocus();
    } else {
        cmdNEXT->setEnabled(true);
    }
    if (CurRecIdx <= 1) {
        cmdPREV->setEnabled(false);
        if (cmdNEXT->isEnabled() && isVisible())
            cmdNEXT->setFocus();
    } else {
        cmdPREV->setEnabled(true);
    }
}

// The test uses the row to be reached: at row 4 of 5, 5 >= 5 lets the index become 5, and the list
// is read at 4. The list's selection then follows the viewer.
void Viewer::onNext()
{
    if (m_source && m_source->count() >= CurRecIdx + 1) {
        ++CurRecIdx;
        CurRecKey = m_source->recordAt(CurRecIdx - 1);
        ShowTape();
        m_source->selectRow(CurRecIdx - 1);
    }
    updateNavigation();
    updateStatus();
}

void Viewer::onPrev()
{
    // Besides stopping at row 1, this checks that the target row still exists, as the list may
    // have lost rows since it was last read.
    if (m_source && CurRecIdx >= 2 && CurRecIdx - 1 <= m_source->count()) {
        --CurRecIdx;
        CurRecKey = m_source->recordAt(CurRecIdx - 1);
        ShowTape();
        m_source->selectRow(CurRecIdx - 1);
    }
    updateNavigation();
    updateStatus();
}

// Guards the display type itself, so a direct call cannot open the editor for a tape shown without
// editing.
void Viewer::onEdit()
{
    if (DisplayType != 0)
        return;
    if (editTape)
        editTape(CurRecKey);
    // Reads the record again once editTape returns, so changes stored by then appear in the text
    // and title.
    ShowTape();
}

// The chooser works on the copy f, and leaving it without a choice changes nothing. Family, size
// and style are then carried over to the current font, whose other properties stay.
void Viewer::onFont()
{
    QFont f = txtVIEW->font();
    if (!m_ctx.prompter.chooseFixedFont(this, f))
        return;
    QFont applied = txtVIEW->font();
    applied.setFamily(f.family());
    // A size of 0 or less means the chosen font has no point size, so the present one is kept.
    if (f.pointSizeF() > 0)
        applied.setPointSizeF(f.pointSizeF());
    applied.setBold(f.bold());
    applied.setItalic(f.italic());
    txtVIEW->setFont(applied);
}

ViewerPrintRequest Viewer::printRequest() const
{
    ViewerPrintRequest r;
    r.PrintText = m_description;
    const QFont f = txtVIEW->font();
    // The bitmap font Fixedsys is replaced for printing by plain Courier New at 10 points; other
    // fonts keep their family and style with a rounded size.
    if (f.family().compare(QStringLiteral("Fixedsys"), Qt::CaseInsensitive) == 0) {
        r.PrintFontName = QStringLiteral("Courier New");
        r.PrintFontSize = 10;
        r.PrintFontBold = false;
        r.PrintFontItalic = false;
    } else {
        r.PrintFontName = f.family();
        r.PrintFontSize = roundedPointSize(f);
        r.PrintFontBold = f.bold();
        r.PrintFontItalic = f.italic();
    }
    // The row is checked against the list before its first column is read; a row outside it leaves
    // an empty name between the quotes.
    const QString index = (m_source && CurRecIdx >= 1 && CurRecIdx <= m_source->count())
        ? m_source->textAt(CurRecIdx - 1, 0)
        : QString();
    r.Description = QStringLiteral("Printing \"") + index + QLatin1Char('"');
    return r;
}

// Called by the Print button and from within the preview, hence the check of the display type
// here.
void Viewer::onPrint()
{
    if (DisplayType != 0)
        return;
    if (printDescription)
        printDescription(printRequest());
}

// Turning the state off leaves the step buttons disabled, because enabling them depends on the
// row. The caller runs updateNavigation() for that.
void Viewer::setPreviewRunning(bool on)
{
    for (QPushButton *b : {cmdCANCEL, cmdEDIT, cmdFONT, cmdPRINT, cmdPRINTPREVIEW})
        b->setEnabled(!on);
    if (on) {
        cmdNEXT->setEnabled(false);
        cmdPREV->setEnabled(false);
    }
}

void Viewer::onPrintPreview()
{
    setPreviewRunning(true);
    if (showPreview)
        showPreview(*this);
    // Enabling comes before setFocus(), which has no effect on a disabled button, and
    // updateNavigation() comes last to bring back the step buttons.
    setPreviewRunning(false);
    cmdPRINTPREVIEW->setFocus();
    updateNavigation();
}
