// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewing/tapeviewer.h"

#include "catalogue/numbers.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "pictures/picturespanel.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "viewing/printpreviewwindow.h"

#include <QAction>
#include <QCoreApplication>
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

// Turns a stored tape record into labelled text and shows it in a window that steps through the
// rows of a list. loadCurrentTape() reads the record for currentRecordKey, tapeDescription()
// builds CR LF text that m_description keeps for preview and print, and viewerText() derives what
// the control displays. currentRecordIndex counts from 1, while the list's rows count from 0.
// setTape() has to come before the first show, because the first show event does the loading. Menu
// entries and shortcuts click the buttons, so a disabled button blocks those routes too.
QString tapeDescription(const TapeRecord &record, const Options &options)
{
    const QString crlf = QStringLiteral("\r\n");
    QString s;
    // The labels are right-aligned to 16 characters including the colon and the space, so the
    // values start in one column in a fixed-width font. A translation has to keep that width.
    s += QCoreApplication::translate("TapeViewer", "        Index#: ") + trimSpaces(record.indexNumber) + crlf;
    s += QCoreApplication::translate("TapeViewer", "     Reel Size: ") + reelDiameterText(record.reelDiameter) + crlf;
    s += QCoreApplication::translate("TapeViewer", "         Label: ") + trimSpaces(record.label) + crlf;
    s += QCoreApplication::translate("TapeViewer", "        Length: ") + trimSpaces(record.length) + crlf;
    s += QCoreApplication::translate("TapeViewer", "         Speed: ") + speedText(record.speed) + crlf;
    // A running time of exactly 0 counts as not given and prints as ---. Other values use the
    // locale's decimal separator.
    s += QCoreApplication::translate("TapeViewer", "          Time: ")
        + (record.runningTime != 0.0f ? generalNumber(double(record.runningTime), localeDecimalSeparator())
                   + QCoreApplication::translate("TapeViewer", " minutes")
                                      : QCoreApplication::translate("TapeViewer", "---"))
        + crlf;
    s += QCoreApplication::translate("TapeViewer", "Tape Condition: ") + options.gradeText(record.tapeCondition) + crlf;
    s += QCoreApplication::translate("TapeViewer", " Audio Quality: ") + options.gradeText(record.audioQuality) + crlf;
    s += QCoreApplication::translate("TapeViewer", "  Track Format: ") + options.trackFormatText(record.trackFormat)
        + crlf;
    s += QCoreApplication::translate("TapeViewer", "        Source: ") + sourceListText(record.recordingSources) + crlf;
    // Comments that are blank after trimming leave --- on the label's line. Otherwise they start
    // below an empty line, at the left margin, and no CR LF is added after them.
    const QString comments = trimSpaces(record.comments);
    if (comments.isEmpty())
        s += QCoreApplication::translate("TapeViewer", "      Comments: ---");
    else
        s += QCoreApplication::translate("TapeViewer", "      Comments:") + crlf + crlf + comments;
    return s;
}

// Copies the text character by character, dropping CR and replacing each form feed by a line of
// its own holding the mark: "ab", form feed, "cd" becomes three lines.
QString viewerText(const QString &description)
{
    const QString mark
        = QCoreApplication::translate("TapeViewer", "- - - - - - - - - - Page Break - - - - - - - - - -");
    QString out;
    out.reserve(description.size());
    for (const QChar c : description) {
        // Dropping CR turns CR LF into a plain LF, and a CR without an LF vanishes without
        // breaking the line.
        if (c == QLatin1Char('\r'))
            continue;
        if (c == QChar(0x0C)) {
            // Ends the current line only if it holds text, so a form feed at the very start or
            // right after a line break adds no empty line before the mark.
            if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
                out += QLatin1Char('\n');
            out += mark + QLatin1Char('\n');
            continue;
        }
        out += c;
    }
    return out;
}

namespace {

// The text relies on columns, so the font has to be fixed-width. The size of 9.75 points equals 13
// pixels at 96 dpi.
QFont designFont()
{
    const QString courier = QStringLiteral("Courier New");
    QFont f;
    // Qt silently substitutes another font for a missing family, possibly a proportional one, so
    // Courier New is requested only if installed and the system's fixed font is used otherwise.
    if (QFontDatabase::families().contains(courier, Qt::CaseInsensitive))
        f = QFont(courier);
    else
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(9.75);
    f.setBold(false);
    f.setItalic(false);
    return f;
}

// pointSizeF() is -1 for a font sized in pixels; the pixel size is then converted at 96 dpi, so 16
// pixels give 12 points.
int16_t roundedPointSize(const QFont &f)
{
    const double size = f.pointSizeF() > 0 ? f.pointSizeF() : double(f.pixelSize()) * 72.0 / 96.0;
    // The bounds are applied before the narrowing cast, so the result fits int16_t and is at least
    // 1. The design size of 9.75 becomes 10.
    return int16_t(qBound(1.0, roundHalfEven(size), 32767.0));
}

PrintFont printFontOf(const QFont &f)
{
    return PrintFont{f.family(), roundedPointSize(f), f.bold(), f.italic()};
}

} // namespace

// Builds the widgets and their connections but reads no record; that waits for showEvent(), when
// the key is known.
TapeViewer::TapeViewer(AppContext &ctx, TapeList *sourceList, QWidget *parent)
    : QDialog(parent),
      m_ctx(ctx),
      m_list(sourceList)
{
    setObjectName(QStringLiteral("tapeViewer"));
    setWindowTitle(tr("View Tape"));
    setSizeGripEnabled(false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    outer->setMenuBar(menuBar);
    fileMenu = menuBar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    auto action = [this](const char *name, const QString &caption, const QKeySequence &key) {
        QAction *a = fileMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        return a;
    };
    editAction = action("editAction", tr("E&dit..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    fontAction = action("fontAction", tr("&Font..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    fileMenu->addSeparator();
    printPreviewAction = action("printPreviewAction", tr("Print Pre&view..."), QKeySequence(Qt::CTRL | Qt::Key_L));
    printAction = action("printAction", tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    fileMenu->addSeparator();
    closeAction = action("closeAction", tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_F4));

    auto line = [this, outer](const char *name) {
        auto *l = new QFrame(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        outer->addWidget(l);
        return l;
    };
    upperRule = line("upperRule");
    lowerRule = line("lowerRule");

    auto *body = new QVBoxLayout;
    body->setContentsMargins(4, 4, 4, 4);
    body->setSpacing(6);
    outer->addLayout(body, 1);

    textView = new QPlainTextEdit(this);
    textView->setObjectName(QStringLiteral("textView"));
    textView->setAccessibleName(tr("Tape description"));
    textView->setReadOnly(true);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textView->setFont(designFont());
    body->addWidget(textView, 1);
    // Without a picture store in the context, picturesPanel stays null, which is why
    // loadCurrentTape() tests it.
    if (m_ctx.pictures) {
        picturesPanel = new PicturesPanel(*m_ctx.pictures, m_ctx.prompter, this);
        picturesPanel->acceptDropsOn(this);
        body->addWidget(picturesPanel);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto button = [this, buttons](const char *name, const QString &caption) {
        return namedButton(this, QString::fromLatin1(name), caption, buttons);
    };
    previousButton = button("previousButton", tr("<---- &Prev"));
    nextButton = button("nextButton", tr("&Next ---->"));
    buttons->addSpacing(12);
    editButton = button("editButton", tr("&Edit"));
    fontButton = button("fontButton", tr("&Font"));
    printPreviewButton = button("printPreviewButton", tr("Print Preview"));
    printButton = button("printButton", tr("&Print"));
    buttons->addStretch(1);
    cancelButton = button("cancelButton", tr("Close"));
    helpButton = button("helpButton", tr("&Help"));
    helpButton->setEnabled(false);
    cancelButton->setDefault(true);
    body->addLayout(buttons);

    statusLine = new QStatusBar(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    m_status = new QLabel(statusLine);
    m_status->setObjectName(QStringLiteral("panelStatus"));
    statusLine->addWidget(m_status, 1);
    outer->addWidget(statusLine);

    connect(previousButton, &QPushButton::clicked, this, &TapeViewer::onPrev);
    connect(nextButton, &QPushButton::clicked, this, &TapeViewer::onNext);
    connect(editButton, &QPushButton::clicked, this, &TapeViewer::onEdit);
    connect(fontButton, &QPushButton::clicked, this, &TapeViewer::onFont);
    connect(printPreviewButton, &QPushButton::clicked, this, &TapeViewer::onPrintPreview);
    connect(printButton, &QPushButton::clicked, this, &TapeViewer::onPrint);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The entries click the buttons instead of calling the slots. click() does nothing on a
    // disabled button, so setPreviewRunning() needs to switch off the buttons alone.
    connect(editAction, &QAction::triggered, editButton, &QPushButton::click);
    connect(fontAction, &QAction::triggered, fontButton, &QPushButton::click);
    connect(printPreviewAction, &QAction::triggered, printPreviewButton, &QPushButton::click);
    connect(printAction, &QAction::triggered, printButton, &QPushButton::click);
    connect(closeAction, &QAction::triggered, cancelButton, &QPushButton::click);

    // Window-wide, so they act whichever control has the focus.
    auto *altLeft = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    altLeft->setContext(Qt::WindowShortcut);
    connect(altLeft, &QShortcut::activated, previousButton, &QPushButton::click);
    auto *altRight = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    altRight->setContext(Qt::WindowShortcut);
    connect(altRight, &QShortcut::activated, nextButton, &QPushButton::click);

    // The preview gets the description with its CR LF and form feeds, not the control's text.
    // Capturing v by reference in print works because the preview is a local that ends with this
    // call, after exec() returns.
    showPreview = [](TapeViewer &v) {
        PrintPreviewWindow preview(&v);
        const ViewerPrintRequest r = v.printRequest();
        preview.previewFont = printFontOf(v.textView->font());
        preview.previewBodyText = r.printText;
        preview.printAllowed = v.source() == ViewerSource::Catalogue;
        preview.print = [&v] { v.onPrint(); };
        preview.exec();
    };

    const QFontMetrics fm(textView->font());
    QSize size(fm.horizontalAdvance(QLatin1Char('0')) * 84 + 40, fm.lineSpacing() * 30 + 120);
    if (const QScreen *s = screen())
        size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
}

TapeViewer::~TapeViewer() = default;

// Stores the position and adapts the controls but loads nothing, so calling it on a viewer already
// shown leaves the old text until loadCurrentTape() runs.
void TapeViewer::setTape(int32_t key, int32_t row, ViewerSource source)
{
    currentRecordKey = key;
    currentRecordIndex = row;
    m_source = source;
    const bool live = source == ViewerSource::Catalogue;
    editButton->setVisible(live);
    fontButton->setVisible(live);
    printButton->setVisible(live);
    // What the deleted view does not offer as buttons it does not offer as
    // menu entries either: a deleted tape is never edited from here.
    editAction->setVisible(live);
    // Hiding the buttons would not be enough, since click() also works on a hidden button: Ctrl+F
    // would still open the font dialog through its menu entry.
    editAction->setEnabled(live);
    fontAction->setVisible(live);
    fontAction->setEnabled(live);
    printAction->setVisible(live);
    printAction->setEnabled(live);
}

// exec() triggers the show event that loads the tape, and blocks until the dialog closes; the
// result is the dialog's result code.
int TapeViewer::showTape(int32_t key, int32_t row, ViewerSource source)
{
    setTape(key, row, source);
    return exec();
}

// Show events also arrive when a minimised window is restored, so m_shown limits the loading to
// the first one.
void TapeViewer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    loadCurrentTape();
    updateStatus();
    updateNavigation();
}

// Reads until it succeeds or the user answers the error box with something other than Retry. In
// that case it returns before touching anything, so the text, description and title of the last
// loaded tape stay.
void TapeViewer::loadCurrentTape()
{
    TapeRecord record;
    for (;;) {
        const DbResult r = retrieveTape(m_ctx.store, record, currentRecordKey);
        if (r.ok())
            break;
        if (showDbError(m_ctx.prompter, this, r) != PromptAnswer::Retry)
            return;
    }
    const QString text = tapeDescription(record, m_ctx.options);
    // The control shows the layout; the description itself keeps its CR LF and marks.
    m_description = text;
    textView->setPlainText(viewerText(text));
    // The pictures are switched to the same key as the text and can be changed unless the tape is
    // a deleted one.
    if (picturesPanel) {
        picturesPanel->setRecord(currentRecordKey);
        picturesPanel->setEditable(m_source != ViewerSource::Deleted);
    }
    setWindowTitle((m_source == ViewerSource::Deleted ? tr("View Deleted - ") : tr("View - "))
                   + trimSpaces(record.indexNumber) + QStringLiteral(" : ") + trimSpaces(record.label));
}

QString TapeViewer::statusText() const
{
    return m_status->text();
}

void TapeViewer::updateStatus()
{
    m_status->setText(tr("  Item ") + QString::number(currentRecordIndex) + tr(", Key ")
                      + QString::number(currentRecordKey));
}

// Sets both step buttons from the row and the list's current length; no list counts as 0 rows. At
// row 3 of 3 Next goes off and Previous on, at row 1 of 3 the reverse. Focus is handed to the
// other button only if that one is enabled and the window is visible.
void TapeViewer::updateNavigation()
{
    const int rows = m_list ? m_list->count() : 0;
    // The comparison is >= because the list may have become shorter than the row number.
    if (currentRecordIndex >= rows) {
        nextButton->setEnabled(false);
        if (previousButton->isEnabled() && isVisible())
            previousButton->setFocus();
    } else {
        nextButton->setEnabled(true);
    }
    // This runs after Next has been settled, so the focus test below sees its new state.
    if (currentRecordIndex <= 1) {
        previousButton->setEnabled(false);
        if (nextButton->isEnabled() && isVisible())
            nextButton->setFocus();
    } else {
        previousButton->setEnabled(true);
    }
}

// From row 2 of 3 the index becomes 3, and the list is asked for row 2 counted from 0. At the last
// row nothing is loaded, but buttons and status are still refreshed.
void TapeViewer::onNext()
{
    if (m_list && m_list->count() >= currentRecordIndex + 1) {
        ++currentRecordIndex;
        currentRecordKey = m_list->recordAt(currentRecordIndex - 1);
        loadCurrentTape();
        m_list->selectRow(currentRecordIndex - 1);
    }
    updateNavigation();
    updateStatus();
}

void TapeViewer::onPrev()
{
    // The upper bound matters when the list has shrunk: from row 5 a list of 4 rows still allows
    // the step to row 4, while a list of 3 does not.
    if (m_list && currentRecordIndex >= 2 && currentRecordIndex - 1 <= m_list->count()) {
        --currentRecordIndex;
        currentRecordKey = m_list->recordAt(currentRecordIndex - 1);
        loadCurrentTape();
        m_list->selectRow(currentRecordIndex - 1);
    }
    updateNavigation();
    updateStatus();
}

// The source is tested here as well as in setTape(), because this is a public slot that can be
// called without the button.
void TapeViewer::onEdit()
{
    if (m_source != ViewerSource::Catalogue)
        return;
    if (editTape)
        editTape(currentRecordKey);
    // The reload follows as soon as editTape returns, so the callback has to have stored its
    // changes by then to have them shown.
    loadCurrentTape();
}

void TapeViewer::onFont()
{
    QFont f = textView->font();
    if (!m_ctx.prompter.chooseFixedFont(this, f))
        return;
    // Starts from the current font so that properties other than family, size, weight and slant
    // are kept.
    QFont applied = textView->font();
    applied.setFamily(f.family());
    // A font sized in pixels reports -1 here, which setPointSizeF() would reject; the current size
    // is kept instead.
    if (f.pointSizeF() > 0)
        applied.setPointSizeF(f.pointSizeF());
    applied.setBold(f.bold());
    applied.setItalic(f.italic());
    textView->setFont(applied);
}

// Collects text, font and names from the present state, so the font last chosen in onFont() is the
// one handed over.
ViewerPrintRequest TapeViewer::printRequest() const
{
    ViewerPrintRequest r;
    r.printText = m_description;
    const QFont f = textView->font();
    // Fixedsys is a bitmap font, so plain Courier New at 10 points takes its place, whatever the
    // size and style on screen.
    if (f.family().compare(QStringLiteral("Fixedsys"), Qt::CaseInsensitive) == 0) {
        r.font = PrintFont{QStringLiteral("Courier New"), 10, false, false};
    } else {
        r.font = printFontOf(f);
    }
    // The name comes from the list's first column, not from the record. With no list or a row
    // outside it, the name is empty and the description reads Printing "".
    const QString index = (m_list && currentRecordIndex >= 1 && currentRecordIndex <= m_list->count())
        ? m_list->textAt(currentRecordIndex - 1, 0)
        : QString();
    r.description = tr("Printing \"") + index + QLatin1Char('"');
    r.jobName = tr("Vondle - View %1").arg(index);
    return r;
}

// Serves both the Print button and the preview's print callback; without a printDescription
// handler it does nothing.
void TapeViewer::onPrint()
{
    if (m_source != ViewerSource::Catalogue)
        return;
    if (printDescription)
        printDescription(printRequest());
}

// Previous and Next are switched off here but not on again, since whether they apply depends on
// the row; updateNavigation() has to follow a call with false.
void TapeViewer::setPreviewRunning(bool on)
{
    for (QPushButton *b : {cancelButton, editButton, fontButton, printButton, printPreviewButton})
        b->setEnabled(!on);
    if (on) {
        nextButton->setEnabled(false);
        previousButton->setEnabled(false);
    }
}

void TapeViewer::onPrintPreview()
{
    setPreviewRunning(true);
    if (showPreview)
        showPreview(*this);
    // The buttons are enabled before the focus is set, because a disabled button cannot take it;
    // updateNavigation() then restores the step buttons.
    setPreviewRunning(false);
    printPreviewButton->setFocus();
    updateNavigation();
}
