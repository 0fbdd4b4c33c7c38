// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/importdialog.h"

#include "cataloguewidgets/dberrorbox.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"
#include "prefs/appcontext.h"
#include "store/recordstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// In the order of the items of delimiterOptions: the box's index is used directly as an index
// here, and showSession() searches the array to get back to the index. A new delimiter needs a new
// item in the box and a change to the checks against 4.
const QChar kDelimiters[] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char('|')};

} // namespace

// The widgets are made here without any file; load() has to open one before the preview and the
// summary have something to show.
ImportDialog::ImportDialog(AppContext &context, const ShippedLanguages &languages, QWidget *parent)
    : QDialog(parent),
      m_context(context),
      m_session(context.store, context.options, &context.settings, languages)
{
    setObjectName(QStringLiteral("importDialog"));
    buildUi();
}

ImportDialog::~ImportDialog() = default;

// A failure is handed back in error instead of being shown, so the caller has to report it. The
// widgets are filled only after the session has opened the file.
bool ImportDialog::load(const QString &path, QString &error)
{
    setWindowTitle(tr("Import - %1").arg(QFileInfo(path).fileName()));
    if (!m_session.open(path)) {
        error = m_session.errorString();
        return false;
    }
    showSession();
    return true;
}

// Qt's default tab order follows the order in which widgets are made, so making them in the order
// they are shown lets Tab move through the window from top to bottom.
void ImportDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *choicesRow = new QHBoxLayout;
    sheetOptions = new QComboBox(this);
    sheetOptions->setObjectName(QStringLiteral("sheetOptions"));
    m_sheetLabel = new QLabel(tr("S&heet:"), this);
    m_sheetLabel->setBuddy(sheetOptions);
    choicesRow->addWidget(m_sheetLabel);
    choicesRow->addWidget(sheetOptions);
    encodingOptions = new QComboBox(this);
    encodingOptions->setObjectName(QStringLiteral("encodingOptions"));
    // The order counts: the handler below and showSession() both take index 0 as UTF-8 and 1 as
    // Windows-1252.
    encodingOptions->addItems({tr("UTF-8"), tr("Windows-1252")});
    delimiterOptions = new QComboBox(this);
    delimiterOptions->setObjectName(QStringLiteral("delimiterOptions"));
    delimiterOptions->addItems({tr("Comma"), tr("Semicolon"), tr("Tab"), tr("Vertical bar (|)")});
    headerCheck = new QCheckBox(tr("First line holds the column names"), this);
    headerCheck->setObjectName(QStringLiteral("headerCheck"));
    auto *encodingLabel = new QLabel(tr("&Encoding:"), this);
    encodingLabel->setBuddy(encodingOptions);
    auto *delimiterLabel = new QLabel(tr("&Delimiter:"), this);
    delimiterLabel->setBuddy(delimiterOptions);
    choicesRow->addWidget(encodingLabel);
    choicesRow->addWidget(encodingOptions);
    choicesRow->addSpacing(12);
    choicesRow->addWidget(delimiterLabel);
    choicesRow->addWidget(delimiterOptions);
    choicesRow->addSpacing(12);
    choicesRow->addWidget(headerCheck);
    choicesRow->addStretch(1);
    layout->addLayout(choicesRow);

    previewTable = new QTableWidget(this);
    previewTable->setObjectName(QStringLiteral("previewTable"));
    previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTable->setSelectionMode(QAbstractItemView::NoSelection);
    // The preview with its field boxes is one stop: the arrows move inside,
    // Tab leaves, and a key opens the box of the column (eventFilter()).
    previewTable->setTabKeyNavigation(false);
    previewTable->installEventFilter(this);
    previewTable->setWordWrap(false);
    previewTable->setAccessibleName(tr("Preview of the file"));
    previewTable->horizontalHeader()->setDefaultSectionSize(120);
    layout->addWidget(previewTable, 3);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel);
    problemList = new QListWidget(this);
    problemList->setObjectName(QStringLiteral("problemList"));
    problemList->setAccessibleName(tr("Problems found"));
    layout->addWidget(problemList, 1);

    auto *decisions = new QHBoxLayout;
    duplicateOptions = new QComboBox(this);
    duplicateOptions->setObjectName(QStringLiteral("duplicateOptions"));
    // choices() casts this box's index straight to DuplicateChoice, so the items have to stay in
    // the order of that enum's values.
    duplicateOptions->addItems({tr("Skip those lines"), tr("Update the tape already there"), tr("Add them anyway")});
    auto *duplicateLabel = new QLabel(tr("Index# already &there:"), this);
    duplicateLabel->setBuddy(duplicateOptions);
    problemLinesCheck = new QCheckBox(tr("&Import lines with problems, leaving those fields empty"), this);
    problemLinesCheck->setObjectName(QStringLiteral("problemLinesCheck"));
    problemLinesCheck->setChecked(true);
    substituteCheck = new QCheckBox(tr("&Store characters the catalogue lacks in their nearest form"), this);
    substituteCheck->setObjectName(QStringLiteral("substituteCheck"));
    substituteCheck->setChecked(true);
    decisions->addWidget(duplicateLabel);
    decisions->addWidget(duplicateOptions);
    decisions->addSpacing(12);
    decisions->addWidget(problemLinesCheck);
    decisions->addStretch(1);
    layout->addLayout(decisions);
    layout->addWidget(substituteCheck);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setAccessibleName(tr("Tapes imported"));
    progressBar->setVisible(false);
    layout->addWidget(progressBar);

    auto *buttons = new QHBoxLayout;
    saveSkippedButton
        = namedButton(this, QStringLiteral("saveSkippedButton"), tr("Save &Lines Not Imported..."), buttons);
    buttons->addStretch(1);
    addButton = namedButton(this, QStringLiteral("addButton"), tr("&Add Tapes"), buttons);
    addButton->setDefault(true);
    undoButton = namedButton(this, QStringLiteral("undoButton"), tr("&Undo"), buttons);
    // Stays hidden until addTapes() has committed something that can be taken back.
    undoButton->setVisible(false);
    cancelButton = namedButton(this, QStringLiteral("cancelButton"), tr("Cancel"), buttons);
    layout->addLayout(buttons);

    // The signals are connected only after the boxes have their first items and checks. Filling
    // duplicateOptions or checking problemLinesCheck would otherwise call showPlan() while some of
    // the widgets it uses do not exist yet.
    connect(sheetOptions, &QComboBox::currentIndexChanged, this, [this](int i) {
        // showSession() sets this box from the session with m_filling on; without the test that
        // would open the file again and come back into showSession(). The index is -1 while the
        // box is empty.
        if (m_filling || i < 0)
            return;
        if (!m_session.open(m_session.path(), i))
            readFailed();
        showSession();
    });
    connect(encodingOptions, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_filling || i < 0)
            return;
        if (!m_session.setEncoding(i == 0 ? TextEncoding::Utf8 : TextEncoding::Windows1252))
            readFailed();
        // Runs after a failure too, so that the boxes and the preview follow what the session
        // holds and not what was just picked.
        showSession();
    });
    connect(delimiterOptions, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The upper bound keeps the index inside kDelimiters.
        if (m_filling || i < 0 || i >= 4)
            return;
        if (!m_session.setDelimiter(kDelimiters[i]))
            readFailed();
        showSession();
    });
    connect(headerCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        if (!m_session.setHeader(on))
            readFailed();
        showSession();
    });
    // These choices do not change how the file is read, only what happens to its lines, so
    // showPlan() is enough and the preview with its field boxes stays as it is.
    for (QObject *o : {static_cast<QObject *>(problemLinesCheck), static_cast<QObject *>(substituteCheck)})
        connect(static_cast<QCheckBox *>(o), &QCheckBox::toggled, this, &ImportDialog::showPlan);
    connect(duplicateOptions, &QComboBox::currentIndexChanged, this, &ImportDialog::showPlan);
    connect(saveSkippedButton, &QPushButton::clicked, this, &ImportDialog::saveSkipped);
    connect(addButton, &QPushButton::clicked, this, &ImportDialog::addTapes);
    // A successful undo closes the dialog. After a failed one it stays open, with the outcome in
    // summaryLabel.
    connect(undoButton, &QPushButton::clicked, this, [this] {
        if (undo())
            accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &ImportDialog::reject);

    // Sized by the font so that the window grows with the user's text size: an average character
    // of 7 pixels and a line of 16 give 910 by 576.
    const QFontMetrics fm = fontMetrics();
    resize(fm.averageCharWidth() * 130, fm.height() * 36);
}

// Opens a field box from the keyboard. The boxes take no focus themselves, so the key arrives at
// the table and the current cell tells which column is meant.
bool ImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == previewTable && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex at = previewTable->currentIndex();
        // Down opens a list only together with Alt; alone it has to keep moving the current cell.
        const bool opens = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
        // Only row 0 holds boxes. In other rows, or with no current cell, the key goes on to the
        // table as usual.
        if (opens && at.isValid() && at.row() == 0 && at.column() < fieldOptions.size()) {
            // The list takes the keys while open; the preview keeps the focus.
            fieldOptions[at.column()]->showPopup();
            // The key is used up here. A Return passed on could reach the dialog's default button
            // and start the import.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImportDialog::readFailed()
{
    m_context.prompter.message(this, QString(), m_session.errorString(), PromptIcon::Critical, PromptButtons::Ok);
}

ImportPlan::Choices ImportDialog::choices() const
{
    ImportPlan::Choices c;
    // An index of -1, for no selection, is taken as the first item.
    c.duplicates = DuplicateChoice(qMax(0, duplicateOptions->currentIndex()));
    c.problemLines = problemLinesCheck->isChecked();
    c.substitute = substituteCheck->isChecked();
    return c;
}

// Brings all widgets in line with the session after a file was opened or read in another way.
// m_filling is on while the boxes are set, so their handlers do not take the changes for the
// user's and read the file again.
void ImportDialog::showSession()
{
    m_filling = true;
    const QStringList &sheets = m_session.sheetNames();
    // Refilled only when the number of sheets differs. Picking another sheet of the same file
    // therefore does not clear the box whose own signal is still being handled.
    if (sheetOptions->count() != sheets.size()) {
        sheetOptions->clear();
        sheetOptions->addItems(sheets);
    }
    sheetOptions->setCurrentIndex(m_session.sheet());
    // With one sheet or none there is nothing to choose, so the box and its label are hidden.
    sheetOptions->setVisible(sheets.size() > 1);
    m_sheetLabel->setVisible(sheets.size() > 1);
    // A sheet's cells have no encoding or delimiter to choose.
    encodingOptions->setEnabled(sheets.isEmpty());
    delimiterOptions->setEnabled(sheets.isEmpty());
    encodingOptions->setCurrentIndex(m_session.encoding() == TextEncoding::Utf8 ? 0 : 1);
    for (int i = 0; i < 4; ++i)
        if (kDelimiters[i] == m_session.delimiter())
            delimiterOptions->setCurrentIndex(i);
    headerCheck->setChecked(m_session.header());
    m_filling = false;
    rebuildPreview();
    showPlan();
}

// Builds the whole table anew from the session: column count, names, mapping and first lines. The
// row labels are collected in lines along the way and have to be appended in the same order as the
// rows.
void ImportDialog::rebuildPreview()
{
    const QStringList &names = m_session.headerRow();
    const QVector<DelimitedRecord> &rows = m_session.preview();
    const int columns = m_session.columnCount();
    const int named = names.isEmpty() ? 0 : 1;
    // Row 0 holds the field boxes, then the column names (when the file has
    // them), then the first lines of tapes.
    previewTable->clear();
    previewTable->setColumnCount(columns);
    // With a names row and 10 preview lines this makes 12 rows: the boxes in 0, the names in 1,
    // the lines in 2 to 11. Without names it makes 11, and the lines start at row 1.
    previewTable->setRowCount(1 + named + int(rows.size()));
    QStringList captions;
    for (int c = 0; c < columns; ++c)
        captions.append(tr("Column %1").arg(c + 1));
    previewTable->setHorizontalHeaderLabels(captions);
    QStringList lines{tr("Field")};
    // The list only points to boxes that belong to the table. It is filled in column order, since
    // eventFilter() uses the column as the index.
    fieldOptions.clear();
    for (int c = 0; c < columns; ++c) {
        auto *box = new QComboBox(previewTable);
        box->setObjectName(QStringLiteral("fieldOptions_") + QString::number(c));
        // Reached through the preview's cell, not as a stop of its own: a file
        // of 300 columns would otherwise hold Tab for 300 presses.
        box->setFocusPolicy(Qt::NoFocus);
        const QString name = c < names.size() && !names[c].trimmed().isEmpty()
            ? tr("Field of column %1, \"%2\"").arg(c + 1).arg(names[c].trimmed())
            : tr("Field of column %1").arg(c + 1);
        box->setAccessibleName(name);
        for (int f = 0; f < ImportFieldCount; ++f)
            box->addItem(importFieldName(ImportField(f)));
        // The items were added by counting ImportField up from 0, so a field's value is also its
        // index. Setting it before the connect below keeps this from being taken as a choice of
        // the user.
        box->setCurrentIndex(int(m_session.mapping()[c]));
        // A screen reader hears the cell under the box: it says what the box does and holds.
        auto *cell = new QTableWidgetItem;
        cell->setData(Qt::AccessibleTextRole, name);
        cell->setData(Qt::AccessibleDescriptionRole, box->currentText());
        previewTable->setItem(0, c, cell);
        connect(box, &QComboBox::currentIndexChanged, this, [this, c, box](int f) {
            if (f < 0 || m_filling)
                return;
            // The cell's description was copied from the box, so it has to be renewed at each
            // change or a screen reader would go on telling the old field.
            if (QTableWidgetItem *item = previewTable->item(0, c))
                item->setData(Qt::AccessibleDescriptionRole, box->currentText());
            if (!m_session.setField(c, ImportField(f)))
                readFailed();
            // Only the summary is renewed. Calling showSession() would rebuild the preview and
            // with it the box whose signal is running.
            showPlan();
        });
        // A margin around the box lets the preview's frame of its current cell show.
        auto *holder = new QWidget(previewTable);
        auto *around = new QHBoxLayout(holder);
        around->setContentsMargins(3, 3, 3, 3);
        around->addWidget(box);
        previewTable->setCellWidget(0, c, holder);
        fieldOptions.append(box);
    }
    // Starts the current cell on the first field box, so the keys handled in eventFilter() work as
    // soon as the preview has the focus.
    if (columns > 0 && !previewTable->currentIndex().isValid())
        previewTable->setCurrentCell(0, 0);
    if (named) {
        lines.append(tr("Names"));
        // The names row may be shorter or longer than the column count; the loop stops at the
        // smaller, and cells without a name stay empty.
        for (int c = 0; c < columns && c < names.size(); ++c) {
            auto *item = new QTableWidgetItem(names[c]);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            previewTable->setItem(1, c, item);
        }
    }
    for (int r = 0; r < rows.size(); ++r) {
        lines.append(QString::number(rows[r].line));
        for (int c = 0; c < columns && c < rows[r].fields.size(); ++c)
            previewTable->setItem(1 + named + r, c, new QTableWidgetItem(rows[r].fields[c]));
    }
    previewTable->setVerticalHeaderLabels(lines);
    previewTable->resizeRowToContents(0);
}

// Counts what the plan would do under the present choices and rewrites the summary, the problem
// list and the enabled state of the buttons from that. It changes nothing in the plan, so it may
// be called after any change.
void ImportDialog::showPlan()
{
    // Once an import runs or has ended, summaryLabel and the buttons tell its result, which must
    // not be overwritten by a forecast.
    if (m_running || m_finished)
        return;
    const ImportPlan &plan = m_session.plan();
    const ImportPlan::Choices c = choices();
    int adds = 0, updates = 0, skips = 0;
    for (size_t i = 0; i < plan.lines.size(); ++i) {
        // ImportCommit asks the same plan.action() with the same choices, so adds plus updates
        // here equals its total().
        switch (plan.action(i, c)) {
        case ImportPlan::Action::Add: ++adds; break;
        case ImportPlan::Action::Update: ++updates; break;
        case ImportPlan::Action::Skip: ++skips; break;
        }
    }
    QStringList parts;
    // Adds and skips are told even when they are 0, updates only when there are some: "3 tapes
    // will be added; 0 lines will be skipped."
    parts << (adds == 1 ? tr("1 tape will be added") : tr("%1 tapes will be added").arg(adds));
    if (updates)
        parts << (updates == 1 ? tr("1 tape will be updated") : tr("%1 tapes will be updated").arg(updates));
    parts << (skips == 1 ? tr("1 line will be skipped") : tr("%1 lines will be skipped").arg(skips));
    QString text = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    text += QLatin1Char(' ')
        + (plan.problemLines == 1 ? tr("1 line has problems.") : tr("%1 lines have problems.").arg(plan.problemLines));
    const int dups = plan.duplicatesInCatalogue + plan.duplicatesInFile;
    if (dups)
        text += QLatin1Char(' ')
            + tr("%1 lines name an Index# already in the catalogue, %2 one that comes earlier in the file.")
                  .arg(plan.duplicatesInCatalogue)
                  .arg(plan.duplicatesInFile);
    if (plan.substitutedLines)
        text += QLatin1Char(' ')
            + tr("%1 lines hold characters the catalogue cannot store; their nearest forms: %2")
                  .arg(plan.substitutedLines)
                  .arg(plan.substitutionExamples.join(QStringLiteral(", ")));
    const QString refusal = m_session.mappingRefusal();
    if (!refusal.isEmpty())
        text += QLatin1Char(' ') + refusal;
    summaryLabel->setText(text);
    // Each choice can be changed only when the plan has lines it applies to.
    duplicateOptions->setEnabled(dups > 0);
    problemLinesCheck->setEnabled(plan.problemLines > 0);
    substituteCheck->setEnabled(plan.substitutedLines > 0);
    problemList->clear();
    // The list shows what a user can read through; the count above says the rest.
    const int shown = int(qMin<qsizetype>(plan.problems.size(), 1000));
    for (int i = 0; i < shown; ++i) {
        const ImportProblem &p = plan.problems[i];
        // Value and reason go into one arg() call, which fills both places at once. In separate
        // calls a "%4" inside a value from the file would be taken for the place of the reason.
        // Problems without a column number are told by line alone.
        problemList->addItem(
            p.column > 0 ? tr("Line %1, column %2 (\"%3\"): %4").arg(p.line).arg(p.column).arg(p.value, p.reason)
                         : tr("Line %1: %2").arg(p.line).arg(p.reason));
    }
    // problemCount is kept apart from the list and may be larger: with 2500 counted and 1000
    // shown, the last entry says 1500 more.
    if (plan.problemCount > shown)
        problemList->addItem(tr("... and %1 more.").arg(plan.problemCount - shown));
    // A refused mapping blocks the import even when the plan has tapes to add.
    addButton->setEnabled(refusal.isEmpty() && adds + updates > 0);
    saveSkippedButton->setEnabled(skips > 0);
}

void ImportDialog::saveSkipped()
{
    SaveFileRequest request;
    // completeBaseName() drops only the last suffix, so "box.2.csv" is offered as "box.2 - not
    // imported.csv".
    request.initialName
        = QFileInfo(m_session.path()).completeBaseName() + tr(" - not imported") + QStringLiteral(".csv");
    request.filterDescription = tr("Comma-delimited (csv)");
    request.filterPattern = QStringLiteral("*.csv");
    const QString path = m_context.prompter.saveFileName(this, request);
    // An empty path means that no file was chosen.
    if (path.isEmpty())
        return;
    QString error;
    // The lines written depend on the choices as they stand now. addTapes() disables those boxes
    // without changing them, so after an import the same lines count as skipped.
    if (!m_session.saveNotImported(path, choices(), error))
        m_context.prompter.message(this, QString(), error, PromptIcon::Critical, PromptButtons::Ok);
}

// Runs the import on the window's own thread, in slices, and handles events in between. It ends in
// one of three ways: committed with an undo at hand, kept by the store for the next opening, or
// stopped with nothing imported. Each of them sets m_finished, so a dialog imports at most once.
void ImportDialog::addTapes()
{
    if (m_running || m_finished || !m_session.mappingRefusal().isEmpty())
        return;
    // Set before any event can be handled: from here on a second start returns at once, and
    // reject() asks for a stop instead of closing the dialog.
    m_running = true;
    m_cancelled = false;
    // ImportCommit refers to the session's plan and does not copy it. A new encoding, sheet or
    // field picked while events are handled would change the plan under the running import, so all
    // boxes that could do so are disabled first.
    for (QWidget *w : {static_cast<QWidget *>(sheetOptions), static_cast<QWidget *>(encodingOptions),
                       static_cast<QWidget *>(delimiterOptions), static_cast<QWidget *>(headerCheck),
                       static_cast<QWidget *>(previewTable), static_cast<QWidget *>(addButton),
                       static_cast<QWidget *>(duplicateOptions), static_cast<QWidget *>(problemLinesCheck),
                       static_cast<QWidget *>(substituteCheck)})
        w->setEnabled(false);
    m_session.rememberMapping();
    ImportCommit commit(m_context.store, m_session.plan(), choices());
    progressBar->setRange(0, commit.total());
    progressBar->setValue(0);
    progressBar->setVisible(true);
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    DbResult r = dbRetry(m_context.prompter, this, [&] { return commit.begin(); });
    bool failed = !r.ok();
    while (!failed && !commit.allStaged() && !m_cancelled) {
        // Counts lines of the plan, skipped ones included. A smaller slice lets Cancel answer
        // sooner but asks for the time more often.
        r = commit.stage(64);
        if (!r.ok()) {
            showDbError(m_context.prompter, this, r);
            failed = true;
            break;
        }
        // Keep the window painted and Cancel answering (from the first lines on).
        if (commit.staged() <= 64 || sinceEvents.elapsed() >= 20) {
            progressBar->setValue(commit.staged());
            // A click on Cancel is delivered inside this call: reject() sets m_cancelled, and the
            // loop sees it before the next slice.
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
    }
    // Tested again because Cancel may have come in after the last slice; the import is then
    // dropped although every line was staged.
    if (!failed && !m_cancelled) {
        r = commit.commit();
        if (!r.ok()) {
            showDbError(m_context.prompter, this, r);
            // A commit that reports an error may still be kept by the store. That counts as
            // neither failure nor success: nothing is abandoned, and no undo is offered.
            m_kept = r.kept;
            failed = !r.kept;
        }
    }
    if (failed || m_cancelled) {
        // Nothing of a stopped import stays.
        const DbResult a = commit.abandon();
        if (!a.ok())
            showDbError(m_context.prompter, this, a);
        // Either the failed step or the abandon can report the store as closed.
        m_closed = r.closed || a.closed;
    } else if (!m_kept) {
        // Copied because commit, which owns the undo data, is gone when this function returns.
        m_undo = commit.undo();
        m_updated = commit.updatedRecords();
    }
    progressBar->setValue(commit.staged());
    m_running = false;
    m_finished = true;
    // A kept import cannot be taken back until the catalogue is opened again.
    const int added = int(m_kept ? commit.undo().added.size() : m_undo.added.size());
    // After a stopped import m_undo and m_updated are still empty, so both counts are 0 and the
    // text reads "The import was stopped: 0 tapes were added."
    const int updated = int(m_kept ? commit.undo().replaced.size() : m_updated.size());
    QString count = added == 1 ? tr("1 tape was added.") : tr("%1 tapes were added.").arg(added);
    if (updated)
        count += QLatin1Char(' ')
            + (updated == 1 ? tr("1 tape was updated.") : tr("%1 tapes were updated.").arg(updated));
    if (m_kept)
        summaryLabel->setText(
            tr("The import is kept and is finished when the catalogue is next opened: %1").arg(count));
    else
        summaryLabel->setText(m_cancelled || failed ? tr("The import was stopped: %1").arg(count) : count);
    addButton->setVisible(false);
    // m_undo is filled only by a commit that went through, so the button stays hidden after a kept
    // or stopped import.
    undoButton->setVisible(!m_undo.empty());
    // The button still calls reject(), which accepts the dialog now that m_finished is set.
    cancelButton->setText(tr("Close"));
    cancelButton->setDefault(true);
}

// Returns true only when the import was taken back at once; the Undo button then closes the
// dialog. An undo that is kept for the next opening returns false, and the dialog stays to say so.
bool ImportDialog::undo()
{
    const DbResult r = dbRetry(m_context.prompter, this, [this] { return undoImport(m_context.store, m_undo); });
    // When both flags are set, kept decides: only m_kept is set and the text promises the undo at
    // the next opening.
    if (r.kept || r.closed) {
        // Kept or not, there is nothing left to take back from here.
        (r.kept ? m_kept : m_closed) = true;
        m_undo = ImportUndo();
        m_updated.clear();
        undoButton->setVisible(false);
        summaryLabel->setText(r.kept ? tr("The import is taken back when the catalogue is next opened.")
                                     : tr("The import could not be taken back."));
        return false;
    }
    if (r.ok())
        m_updated.clear();
    // undoImport() empties m_undo on success, which hides the button. After a plain failure m_undo
    // is unchanged, so the button stays for another try.
    undoButton->setVisible(!m_undo.empty());
    summaryLabel->setText(r.ok() ? tr("The import was taken back.") : tr("The import could not be taken back."));
    return r.ok();
}

// Qt also calls this for Esc and for the window's close button, so the rules here hold for every
// way of leaving the dialog.
void ImportDialog::reject()
{
    // addTapes() is still on the call stack and uses the widgets, so the dialog must not close
    // under it. The flag lets it stop between two slices and clean up.
    if (m_running) {
        m_cancelled = true;
        return;
    }
    // Once an import has ended the dialog is accepted, even when it was stopped, so a rejected
    // dialog tells the caller that none was run.
    if (m_finished)
        accept();
    else
        QDialog::reject();
}
