// SPDX-License-Identifier: GPL-3.0-or-later
// Import, Back Up, Restore and Statistics: bringing a collection in, keeping
// it safe and seeing it whole.
#include "shell/collectioncommands.h"

#include "backup/backupschedule.h"
#include "backup/cataloguebackup.h"
#include "catalogue/listrows.h"
#include "catalogue/tapelistmodel.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/printjob.h"
#include "export/exportdialog.h"
#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"
#include "files/filelayer.h"
#include "import/importdialog.h"
#include "pictures/picturestore.h"
#include "platform/settings.h"
#include "platformwidgets/prompter.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "shell/aboutbox.h"
#include "shell/tapecommands.h"
#include "shell/workspace.h"
#include "stats/statisticswindow.h"
#include "viewing/printpreviewwindow.h"
#include "viewing/tapeviewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>

#include <unordered_set>

namespace {

// The program name and version handed to each backup written from this class. With the numbers 2,
// 0 and 5 the text is the product name followed by 2.0.5.
QString programVersion()
{
    return VersionInfo::productName + QLatin1Char(' ') + QString::number(VersionInfo::MajorVersion) + QLatin1Char('.')
        + QString::number(VersionInfo::MinorVersion) + QLatin1Char('.') + QString::number(VersionInfo::RevisionNumber);
}

// A modal progress window for the long file copies; false once Cancel was pressed.
class CopyProgress {
public:
    // The bar runs from 0 to 1000 whatever the size of the copy, because byte counts can be too
    // large for the int that QProgressDialog takes.
    CopyProgress(const QString &text, QWidget *parent)
        : m_dialog(text, QCoreApplication::translate("MainWindow", "Cancel"), 0, 1000, parent)
    {
        m_dialog.setObjectName(QStringLiteral("copyProgress"));
        // For a modal progress dialog setValue also processes events. That lets a click on Cancel
        // arrive while the copy keeps this same thread busy.
        m_dialog.setWindowModality(Qt::WindowModal);
        // In milliseconds: a copy expected to be quicker than this does not bring the window up at
        // all.
        m_dialog.setMinimumDuration(300);
    }
    // The returned function holds a pointer to this object, so the object must live as long as the
    // copy runs. backUp and restore keep both in one block.
    BackupProgress callback()
    {
        return [this](qint64 done, qint64 total) {
            // Scaled to thousandths: 512 of 2048 bytes sets the bar to 250. A total of 0 would
            // mean a division by zero, so the bar stays at 0 instead.
            m_dialog.setValue(total > 0 ? int(1000 * double(done) / double(total)) : 0);
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

// Builds the actions, puts them into the two menus in the order the user sees, and only then
// connects them. The window is the QObject parent and so owns this object.
CollectionCommands::CollectionCommands(Workspace &space, TapeCommands &tapes, QMenu *fileMenu, QMenu *tapesMenu)
    : QObject(space.window),
      m_space(space),
      m_tapes(tapes)
{
    // The menu is made the parent of each action and deletes it with itself. The object name gives
    // code a fixed handle that does not change with the translated caption.
    const auto make = [](QMenu *menu, const char *name, const QString &caption) {
        auto *a = new QAction(caption, menu);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    m_exportAction = make(fileMenu, "exportAction", tr("Export &Report..."));
    m_exportSelectedAction = make(fileMenu, "exportSelectedAction", tr("Export S&elected..."));
    m_printSelectedAction = make(fileMenu, "printSelectedAction", tr("Print Se&lected..."));
    m_printAction = make(fileMenu, "printAction", tr("&Print Report..."));
    m_printAction->setVisible(false);
    m_printAction->setEnabled(false);
    m_importAction = make(fileMenu, "importAction", tr("&Import..."));
    m_undoImportAction = make(fileMenu, "undoImportAction", tr("&Undo Import"));
    m_undoImportAction->setShortcut(QKeySequence::Undo);
    // There is nothing to take back until an import has changed something; import, takeBack and
    // putBack set this again through the step's applied flag.
    m_undoImportAction->setEnabled(false);
    m_backUpAction = make(fileMenu, "backUpAction", tr("&Back Up Catalogue..."));
    m_restoreAction = make(fileMenu, "restoreAction", tr("Re&store Catalogue..."));
    fileMenu->addActions({m_exportAction, m_exportSelectedAction, m_printSelectedAction, m_printAction});
    fileMenu->addSeparator();
    fileMenu->addActions({m_importAction, m_undoImportAction});
    fileMenu->addSeparator();
    fileMenu->addActions({m_backUpAction, m_restoreAction});

    m_statisticsAction = make(tapesMenu, "statisticsAction", tr("S&tatistics..."));
    tapesMenu->addSeparator();
    tapesMenu->addAction(m_statisticsAction);

    connect(m_exportAction, &QAction::triggered, this, &CollectionCommands::exportReport);
    connect(m_exportSelectedAction, &QAction::triggered, this, &CollectionCommands::exportSelected);
    connect(m_printSelectedAction, &QAction::triggered, this, &CollectionCommands::printSelected);
    connect(space.list, &TapeList::selectedRowsChanged, this, &CollectionCommands::updateSelectedEnabled);
    // A refill or a filter drops the selection without a word from the selection model.
    const TapeListModel *rows = space.list->tapeModel();
    connect(rows, &QAbstractItemModel::modelReset, this, &CollectionCommands::updateSelectedEnabled);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &CollectionCommands::updateSelectedEnabled);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &CollectionCommands::updateSelectedEnabled);
    // Called once by hand, so the two actions match the list before the first signal arrives.
    updateSelectedEnabled();
    // The popup gets the same action objects as the File menu, so enabling or disabling one shows
    // in both places.
    tapes.addPopupActions({m_exportSelectedAction, m_printSelectedAction});
    connect(m_importAction, &QAction::triggered, this, &CollectionCommands::import);
    connect(m_undoImportAction, &QAction::triggered, this, &CollectionCommands::undoImport);
    connect(m_backUpAction, &QAction::triggered, this, &CollectionCommands::backUp);
    connect(m_restoreAction, &QAction::triggered, this, &CollectionCommands::restore);
    connect(m_statisticsAction, &QAction::triggered, this, &CollectionCommands::statistics);
    connect(&space, &Workspace::exportable, this, &CollectionCommands::setExportEnabled);
    // One Ctrl+Z for the window walks the history, the import in it; the
    // import's menu entry still shows the key.
    m_undoImportAction->setShortcutContext(Qt::WidgetShortcut);
}

CollectionCommands::~CollectionCommands() = default;

void CollectionCommands::setExportEnabled(bool on)
{
    m_exportAction->setEnabled(on);
}

// The one place that decides on both "selected" actions: the catalogue must be usable and at least
// one tape selected. The selection signal, the three model signals and setCatalogueUsable all lead
// here.
void CollectionCommands::updateSelectedEnabled()
{
    const bool some = m_usable && m_space.list->selectedCount() > 0;
    m_exportSelectedAction->setEnabled(some);
    m_printSelectedAction->setEnabled(some);
}

void CollectionCommands::setCatalogueUsable(bool on)
{
    m_usable = on;
    updateSelectedEnabled();
    // Restore is not in this loop: it also serves a catalogue that could not be opened.
    for (QAction *a : {m_importAction, m_backUpAction})
        a->setEnabled(on);
    // Export is only switched off here. Switching it on again is left to the exportable signal of
    // the workspace, which arrives in setExportEnabled.
    if (!on)
        m_exportAction->setEnabled(false);
}

void CollectionCommands::exportReport()
{
    // The list's model is itself passed as the rows, without a copy. The name ends in a dot
    // because exportRows adds the bare suffix: with html it becomes "Reel Report.html".
    exportRows(*m_space.list->tapeModel(), tr("Reel Report."));
}

void CollectionCommands::exportSelected()
{
    std::vector<int32_t> keys = m_space.list->selectedRecords();
    if (keys.empty())
        return;
    exportRows(ReportRows(std::move(keys)), tr("Selected Reels."));
}

// The common path of both exports: choose the options, choose the file, make thumbnails if wanted,
// write the report. Cancelling either dialog returns before anything is written.
void CollectionCommands::exportRows(const ReportRows &rows, const QString &fileName)
{
    AppContext &ctx = m_space.ctx;
    // Created on first use and kept hidden: its boxes outlive each showing.
    if (!m_exportDialog)
        m_exportDialog = new ExportDialog(ctx.settings, m_space.window);
    if (m_exportDialog->exec() != QDialog::Accepted)
        return;

    const ExportFileType type = m_exportDialog->fileType;
    const QString suffix = exportFileSuffix(type);
    SaveFileRequest request;
    request.initialName = fileName + suffix;
    request.filterDescription = tr("Export File (") + suffix + QLatin1Char(')');
    request.filterPattern = QStringLiteral("*.") + suffix;
    request.confirmOverwrite = true;
    const QString path = ctx.prompter.saveFileName(m_space.window, request);
    if (path.isEmpty())
        return;

    // Override cursors are stacked, so each way out from here on needs its own restore, the
    // thumbnail failure included.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    ReportWriter writer(ctx.store, ctx.options, m_space.presets.currentStyle, ctx.prompter, m_space.window);
    // Pictures are added only when the dialog asks for them and a picture store exists;
    // ctx.pictures may be null.
    if (m_exportDialog->includePictures() && ctx.pictures) {
        QVector<int32_t> records;
        records.reserve(rows.count());
        for (int pos = 0; pos < rows.count(); ++pos)
            records.append(rows.recordAt(pos));
        QString error;
        // The thumbnails are made before the report, because the writer needs the cells they yield
        // in extraCells. If they fail, no report is written.
        if (!exportThumbnails(*ctx.pictures, records, path, writer.extraCells, error)) {
            QGuiApplication::restoreOverrideCursor();
            ctx.prompter.message(m_space.window, QString(), error, PromptIcon::Critical, PromptButtons::Ok);
            return;
        }
        // The caption is escaped since it goes into the HTML as it stands; a translation holding &
        // or < would otherwise be read as markup. It heads the column that extraCells fills.
        writer.extraHeaderCell = "<TD>" + tr("Pictures").toHtmlEscaped().toUtf8() + "</TD>";
    }
    writer.exportReport(path, type, rows, *m_exportDialog);
    QGuiApplication::restoreOverrideCursor();
}

// Prints through the report writer: the selected rows are turned into plain text first, and that
// text is then shown in a preview from which it can be printed.
void CollectionCommands::printSelected()
{
    std::vector<int32_t> keys = m_space.list->selectedRecords();
    if (keys.empty())
        return;
    AppContext &ctx = m_space.ctx;
    // Counted now, because keys is moved into the rows below and must not be asked for its size
    // afterwards.
    const int n = int(keys.size());
    ReportWriter writer(ctx.store, ctx.options, m_space.presets.currentStyle, ctx.prompter, m_space.window);
    // The columns the export last had; all of them before the first export.
    QVector<int> columns = ExportDialog::savedColumns(ctx.settings);
    if (columns.isEmpty())
        for (int c = 0; c < ExportColumnCount; ++c)
            columns << c;
    writer.exportColumns = makeExportColumns(columns);
    ViewerPrintRequest request;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const bool made = writer.reportText(ReportRows(std::move(keys)), request.printText);
    QGuiApplication::restoreOverrideCursor();
    if (!made)
        return;
    // A fixed-pitch font keeps the columns under their captions.
    request.font = PrintFont{QStringLiteral("Courier New"), 10, false, false};
    request.description = n == 1 ? tr("Printing 1 tape") : tr("Printing %1 tapes").arg(n);
    request.jobName = n == 1 ? tr("Vondle - 1 tape") : tr("Vondle - %1 tapes").arg(n);
    request.pdfName = QStringLiteral("Selected Reels.pdf");
    request.printFailed = tr("The selected tapes could not be printed.");
    request.pdfFailed = tr("The selected tapes could not be written to the PDF file.") + QStringLiteral("\r\n");
    // Where this hook is set, it receives the finished request in place of the preview window, and
    // no modal window is opened.
    if (previewReport) {
        previewReport(request);
        return;
    }
    PrintPreviewWindow preview(m_space.window);
    preview.previewFont = request.font;
    preview.previewBodyText = request.printText;
    // The lambda refers to local variables. That holds because exec returns only after the preview
    // is closed, and all of them live until then.
    preview.print = [&ctx, &preview, &request] { printDescription(ctx.prompter, &preview, request); };
    preview.exec();
}

// The pointer is cleared after the delete, so the next exportRows builds a new dialog. Calling
// this with no dialog made yet does nothing, as deleting null is allowed.
void CollectionCommands::unloadExportDialog()
{
    delete m_exportDialog;
    m_exportDialog = nullptr;
}

// Replaces the layer used for backups and restores. References handed out earlier by fileLayer end
// here, so it must not be called while a CatalogueBackup is at work.
void CollectionCommands::setFileLayer(std::unique_ptr<FileLayer> files)
{
    m_fileLayer = std::move(files);
}

// Without a layer set from outside, a plain FileLayer is made on the first request and kept for
// the later ones.
FileLayer &CollectionCommands::fileLayer()
{
    if (!m_fileLayer)
        m_fileLayer = std::make_unique<FileLayer>();
    return *m_fileLayer;
}

// The dialog does the import into the store; this method then brings the list into line with it,
// row by row instead of by a full reload, and records the import as one step in the history.
void CollectionCommands::import()
{
    AppContext &ctx = m_space.ctx;
    if (!ctx.store.opened())
        return;
    OpenFileRequest request;
    request.filters = {tr("Tape Lists") + QStringLiteral("|*.csv *.txt *.tsv *.ods *.xlsx"),
                       tr("All Files") + QStringLiteral("|*")};
    const QString path = ctx.prompter.openFileName(m_space.window, request);
    if (path.isEmpty())
        return;
    const ShippedLanguages languages;
    ImportDialog dialog(ctx, languages, m_space.window);
    QString error;
    // The file is read before the dialog is shown, so one that cannot be read gives a message and
    // no empty window.
    if (!dialog.load(path, error)) {
        ctx.prompter.message(m_space.window, QString(), error, PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    dialog.exec();
    // This has to be asked first: the catalogue is then closed, and the steps below would read
    // records from it.
    if (dialog.closedForNextOpen()) {
        closeForNextOpen(dialog.keptForNextOpen());
        return;
    }
    const std::vector<int32_t> &added = dialog.addedRecords();
    // An empty undo means that nothing was changed. The list, the history and the step of an
    // earlier import then stay as they are.
    if (!dialog.importUndo().empty()) {
        TapeListModel *model = m_space.list->tapeModel();
        QByteArray image(TapeRecordLength, ' ');
        TapeRecord tape;
        // Updated tapes change in place where the list shows them.
        for (int32_t n : dialog.updatedRecords())
            if (model->findRecord(n) >= 0 && ctx.store.retrieveRecord(image, n).ok()) {
                // Reached only for tapes that the list holds; findRecord gives a negative number
                // for the others, and those are not added.
                decodeTapeRecord(image.constData(), tape);
                model->updateRow(tape, n, RowForm::Updated);
            }
        // A row needs only the record's head, not its comments.
        model->beginBulk();
        // Room is made once for the rows held and the new ones together: with 200 held and 50
        // added it is 250.
        model->reserveBulk(size_t(model->allCount()) + added.size());
        for (int32_t n : added)
            if (ctx.store.retrieveRecordPart(image.data(), TapeHeadBytes, n).ok())
                model->appendBulk(image.constData(), n, RowForm::Added);
        model->endBulk();
        // Shared by m_lastImport and the two history functions, so the menu entry and the history
        // see the same applied flag. The history also keeps an older step alive after a newer
        // import has taken its place in m_lastImport.
        auto step = std::make_shared<ImportStep>();
        step->undo = dialog.importUndo();
        m_lastImport = step;
        m_tapes.noteImport([this, step] { return takeBack(*step); }, [this, step] { return putBack(*step); });
    }
    // Also reached when the dialog changed nothing; the entry then still stands for the import
    // before.
    m_undoImportAction->setEnabled(m_lastImport && m_lastImport->applied);
    m_space.showSearchResult();
    m_space.updateStatusCounts();
}

// The menu entry goes straight to takeBack and does not tell the history. When the history later
// comes to the same step, it finds applied already false and passes over it.
void CollectionCommands::undoImport()
{
    if (m_lastImport)
        takeBack(*m_lastImport);
}

// Undoes one import in the store and then in the list. Returns true when the step is undone, also
// if it was so before, and false when the store refused or the catalogue was closed.
bool CollectionCommands::takeBack(ImportStep &step)
{
    AppContext &ctx = m_space.ctx;
    // Taken back from its menu entry already: the history has nothing left to do.
    if (!step.applied)
        return true;
    // A set, because removeRecords puts the question to the list's rows and a search through a
    // vector each time would be slow after a large import.
    const std::unordered_set<int32_t> gone(step.undo.added.begin(), step.undo.added.end());
    std::vector<int32_t> restored;
    for (const auto &r : step.undo.replaced)
        restored.push_back(r.first);
    // One batch: all of it is taken back, or (after Cancel) none of it.
    ImportUndo undo = step.undo;
    // The store works from the copy, so step.undo stays whole for another undo after a putBack.
    // The call fills step.redo, which putBack depends on. The leading :: picks the free function,
    // not the member of the same name.
    const DbResult r = dbRetry(ctx.prompter, m_space.window, [&] { return ::undoImport(ctx.store, undo, &step.redo); });
    // closeForNextOpen would destroy the very step and history function being run, so it is queued
    // and runs from the event loop. kept is copied into the lambda, as r no longer exists by then.
    if (r.closed) {
        // Not while the history runs this step: closing forgets the history.
        QMetaObject::invokeMethod(
            this, [this, kept = r.kept] { closeForNextOpen(kept); }, Qt::QueuedConnection);
        return false;
    }
    if (r.ok()) {
        // Changed only after the store has succeeded, so a failed attempt can be made again.
        step.applied = false;
        TapeListModel *model = m_space.list->tapeModel();
        // The list keeps its other rows in their order.
        model->removeRecords([&](int32_t n) { return gone.count(n) != 0; });
        QByteArray image(TapeRecordLength, ' ');
        TapeRecord tape;
        // Tapes the import had overwritten hold their former contents again; they are read back
        // from the store and redrawn where the list has them.
        for (int32_t n : restored)
            if (model->findRecord(n) >= 0 && ctx.store.retrieveRecord(image, n).ok()) {
                decodeTapeRecord(image.constData(), tape);
                model->updateRow(tape, n, RowForm::Updated);
            }
    }
    // Runs after a failure too, so that counts and menu entry show what the store and the step now
    // hold.
    importChanged();
    return r.ok();
}

// The reverse of takeBack, with the data that takeBack left in step.redo. It must therefore follow
// a successful takeBack; the applied flag turns away a second call in a row.
bool CollectionCommands::putBack(ImportStep &step)
{
    AppContext &ctx = m_space.ctx;
    if (step.applied)
        return true;
    const DbResult r = dbRetry(ctx.prompter, m_space.window, [&] { return redoImport(ctx.store, step.redo); });
    if (r.closed) {
        QMetaObject::invokeMethod(
            this, [this, kept = r.kept] { closeForNextOpen(kept); }, Qt::QueuedConnection);
        return false;
    }
    if (r.ok()) {
        step.applied = true;
        TapeListModel *model = m_space.list->tapeModel();
        QByteArray image(TapeRecordLength, ' ');
        TapeRecord tape;
        // These records carry their bytes with them, so the rows are redrawn without reading the
        // store.
        for (const auto &[n, bytes] : step.redo.imported)
            if (model->findRecord(n) >= 0) {
                decodeTapeRecord(bytes.constData(), tape);
                model->updateRow(tape, n, RowForm::Updated);
            }
        model->beginBulk();
        model->reserveBulk(size_t(model->allCount()) + step.redo.removed.size());
        // Here "removed" are the tapes that the undo took out. They are in the store again, and
        // their rows are appended at the end of the list as after the import itself.
        for (int32_t n : step.redo.removed)
            if (ctx.store.retrieveRecordPart(image.data(), TapeHeadBytes, n).ok())
                model->appendBulk(image.constData(), n, RowForm::Added);
        model->endBulk();
        // The data is used up and can be large, so it is let go; the next takeBack fills it anew.
        step.redo = ImportRedo();
    }
    importChanged();
    return r.ok();
}

// Brings the window into line with a store that was closed in the middle of a change. Search,
// deleted-tapes window, history and list all refer to its records and are emptied before the
// message appears. kept selects the wording: true for a change still to be finished, false for one
// to be taken back.
void CollectionCommands::closeForNextOpen(bool kept)
{
    m_tapes.unloadSearch();
    m_tapes.unloadDeletedWindow();
    m_lastImport.reset();
    m_tapes.forgetHistory();
    m_space.list->tapeModel()->clear();
    // The hook is optional and is called only if someone has set it.
    if (catalogueClosed)
        catalogueClosed();
    m_undoImportAction->setEnabled(false);
    // The backup a restore first makes would be of files the next open has
    // not finished yet: not the catalogue, and refused if ever restored.
    m_restoreAction->setEnabled(false);
    m_space.showSearchResult();
    m_space.updateStatusCounts();
    m_space.ctx.prompter.message(m_space.window, QString(),
                                 kept ? tr("The catalogue was closed, so that nothing is written over the change "
                                           "before it is finished. Close Vondle and start it again.")
                                      : tr("The catalogue was closed, so that nothing is written before the stopped "
                                           "change is taken back. Close Vondle and start it again."),
                                 PromptIcon::Warning, PromptButtons::Ok);
}

// The common ending of takeBack and putBack, whether or not the store accepted the change.
void CollectionCommands::importChanged()
{
    m_undoImportAction->setEnabled(m_lastImport && m_lastImport->applied);
    // The deleted-tapes window reads the store afresh.
    m_tapes.unloadDeletedWindow();
    m_tapes.loadDeletedWindow();
    m_space.showSearchResult();
    m_space.updateStatusCounts();
}

// Saves the catalogue into the backups folder without asking for a name; prefix tells what the
// backup was made for. pathOrError receives the path on success and the reason on failure, so the
// caller must look at the result first.
bool CollectionCommands::automaticBackup(const QString &prefix, QString &pathOrError)
{
    AppContext &ctx = m_space.ctx;
    const QString folder = backupsFolder(ctx.folder);
    // Held preferences must reach their file before it is copied.
    ctx.settings.sync();
    return writeAutomaticBackup(fileLayer(), catalogueFiles(ctx.folder, ctx.settings), programVersion(),
                                ctx.store.recordCount(NonDeleted), ctx.store.recordCount(Total), folder, prefix,
                                QDateTime::currentDateTime(), pathOrError);
}

// Makes the backup on closing if the schedule calls for one. It returns nothing to the caller, so
// a failure is shown as a warning but cannot hold up the close.
void CollectionCommands::backUpOnClose()
{
    AppContext &ctx = m_space.ctx;
    // An empty catalogue has nothing to keep yet.
    if (!ctx.store.opened() || ctx.store.recordCount(Total) == 0)
        return;
    const BackupSchedule schedule = backupSchedule(ctx.options.backupOnClose, ctx.options.backupsKept);
    const QString folder = backupsFolder(ctx.folder);
    // Taken once, so the question whether a backup is due and the backup itself use the same
    // moment.
    const QDateTime now = QDateTime::currentDateTime();
    // Measured against the newest backup with the closing prefix, so one made under another
    // prefix, such as the one before a restore, does not put this one off.
    if (!schedule.due(newestBackupTime(folder, ClosingBackupPrefix), now))
        return;
    ctx.settings.sync();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QString pathOrError;
    const bool ok = writeClosingBackup(fileLayer(), catalogueFiles(ctx.folder, ctx.settings),
                                       programVersion(), ctx.store.recordCount(NonDeleted),
                                       ctx.store.recordCount(Total), folder, schedule, now, pathOrError);
    // Restored before the message, which would otherwise appear under the busy cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        ctx.prompter.message(
            m_space.window, QString(),
            tr("The automatic backup into %1 failed: %2").arg(QDir::toNativeSeparators(folder), pathOrError)
                + QStringLiteral("\r\n\r\n")
                + tr("Vondle closes all the same; the catalogue itself is not changed, and the "
                     "next close tries again."),
            PromptIcon::Warning, PromptButtons::Ok);
}

void CollectionCommands::backUp()
{
    AppContext &ctx = m_space.ctx;
    if (!ctx.store.opened())
        return;
    SaveFileRequest request;
    // The ISO form puts the year first, then month and day, so backups sorted by name are also in
    // order of time.
    request.initialName = tr("Vondle Backup %1.tar.gz").arg(QDate::currentDate().toString(Qt::ISODate));
    request.filterDescription = tr("Vondle Backup");
    request.filterPattern = QStringLiteral("*.tar.gz");
    request.confirmOverwrite = true;
    const QString path = ctx.prompter.saveFileName(m_space.window, request);
    if (path.isEmpty())
        return;
    ctx.settings.sync();
    CatalogueBackup backup(fileLayer());
    bool ok;
    {
        // The block ends the progress window before a message is shown.
        CopyProgress progress(tr("Backing up the catalogue..."), m_space.window);
        ok = backup.write(catalogueFiles(ctx.folder, ctx.settings), programVersion(), ctx.store.recordCount(NonDeleted),
                          ctx.store.recordCount(Total), path, progress.callback());
    }
    // Three outcomes: success and failure each get a message, while a cancelled backup ends
    // silently, as the user knows of it already.
    if (ok)
        ctx.prompter.message(m_space.window, QString(),
                             tr("The catalogue was backed up to %1.").arg(QDir::toNativeSeparators(path)),
                             PromptIcon::Information, PromptButtons::Ok);
    else if (!backup.cancelled())
        ctx.prompter.message(m_space.window, QString(), tr("The backup failed: %1").arg(backup.errorString()),
                             PromptIcon::Critical, PromptButtons::Ok);
}

// Nothing of the catalogue is touched until three things are done: the archive is staged, the user
// has agreed, and the present files are saved. Then the windows let go, the store closes, the
// files are exchanged and everything read from them is loaded again.
void CollectionCommands::restore()
{
    AppContext &ctx = m_space.ctx;
    OpenFileRequest request;
    request.filters = {tr("Vondle Backup") + QStringLiteral("|*.tar.gz"), tr("All Files") + QStringLiteral("|*")};
    // Where Back Up and the automatic backups put them.
    if (const QString folder = backupsFolder(ctx.folder); QFileInfo(folder).isDir())
        request.initialFolder = folder;
    const QString path = ctx.prompter.openFileName(m_space.window, request);
    if (path.isEmpty())
        return;
    // Worked out once, so that staging, discarding and installing all speak of the same files.
    const CatalogueFiles targets = catalogueFiles(ctx.folder, ctx.settings);
    CatalogueBackup backup(fileLayer());
    BackupManifest manifest;
    const QString unchanged = QStringLiteral("\r\n\r\n") + tr("The catalogue was not changed.");
    bool staged;
    {
        CopyProgress progress(tr("Checking the backup..."), m_space.window);
        staged = backup.stage(path, targets, manifest, progress.callback());
    }
    if (!staged) {
        if (!backup.cancelled())
            ctx.prompter.message(m_space.window, QString(),
                                 tr("The backup cannot be restored: %1").arg(backup.errorString()) + unchanged,
                                 PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    // The manifest keeps the time as ISO text. It is shown in local time and in the user's own
    // format: a stamp of 10:00 UTC reads 12:00 where clocks are two hours ahead.
    const QString made
        = QLocale().toString(QDateTime::fromString(manifest.created, Qt::ISODate).toLocalTime(), QLocale::ShortFormat);
    const QString question
        = (manifest.tapes == 1
               ? tr("Replace the catalogue with the backup of %1 (1 tape)?").arg(made)
               : tr("Replace the catalogue with the backup of %1 (%2 tapes)?").arg(made).arg(manifest.tapes))
        + QStringLiteral("\r\n\r\n") + tr("The current catalogue is first saved in the backups folder.");
    // Any answer but Yes counts as a refusal. From here until the install, each way out has to
    // discard the staged files.
    if (ctx.prompter.message(m_space.window, tr("Restore Catalogue"), question, PromptIcon::Question,
                             PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        backup.discardStaged(targets);
        return;
    }
    QString saved;
    // Also when the catalogue could not be opened: its files are kept as they are.
    if (!automaticBackup(QStringLiteral("before-restore"), saved)) {
        backup.discardStaged(targets);
        ctx.prompter.message(m_space.window, QString(),
                             tr("The current catalogue cannot be saved first: %1").arg(saved) + unchanged,
                             PromptIcon::Critical, PromptButtons::Ok);
        return;
    }

    // The windows that show tapes let go of them before the files change.
    m_tapes.unloadSearch();
    m_tapes.unloadDeletedWindow();
    // The last import and the history name records by number. After the restore the same numbers
    // may belong to other tapes, so an undo kept from before would change the wrong ones.
    m_lastImport.reset();
    m_undoImportAction->setEnabled(false);
    m_tapes.forgetHistory();
    // The order is fixed: the store closes before install exchanges its files, and is opened again
    // only afterwards.
    ctx.store.close();
    const bool installed = backup.install(targets, manifest);
    // Opened again whether or not the install succeeded, so that after a failure the user has the
    // old catalogue back in the window.
    const DbResult reopened = dbRetry(ctx.prompter, m_space.window, [&ctx] { return ctx.store.open(); });
    // The restored settings file is read afresh; one left as it was keeps what is held.
    if (installed)
        ctx.settings.reload();
    else
        ctx.settings.sync();
    // The options are filled from the settings, so each group has to be loaded again or the window
    // would go on with the old values. Presets and saved searches follow for the same reason.
    loadTools(ctx.options, ctx.settings);
    if (settingsReloaded)
        settingsReloaded();
    loadReportViewSettings(ctx.options, ctx.settings);
    loadGeneralSettings(ctx.options, ctx.settings, ctx.folder);
    m_space.presets.loadPresets();
    m_tapes.reloadSavedSearches();
    // The old rows go before the new ones are loaded. With loading at start-up switched off, the
    // list then stays empty.
    m_space.list->tapeModel()->clear();
    // The restored pictures' list, with the restored store's numbers.
    QString picturesProblem;
    // A store that did not open has no count to give, so 0 is passed. A problem with the pictures
    // is only a warning and does not stop the restore.
    if (ctx.pictures && !ctx.pictures->load(ctx.store.opened() ? ctx.store.recordCount(Total) : 0, picturesProblem))
        ctx.prompter.message(m_space.window, QString(), picturesProblem, PromptIcon::Warning, PromptButtons::Ok);
    if (reopened.ok()) {
        // A catalogue that could not be opened at start-up is usable again.
        if (catalogueReopened)
            catalogueReopened();
        m_tapes.loadDeletedWindow();
        if (ctx.options.loadAllRecordsOnStartup)
            m_tapes.loadAll();
    }
    m_space.showSearchResult();
    m_space.updateStatusCounts();
    // A failed install is reported even if the old catalogue opened again. Success is announced
    // only when the files were installed and the store has opened.
    if (!installed)
        ctx.prompter.message(m_space.window, QString(),
                             tr("The backup cannot be restored: %1").arg(backup.errorString()) + unchanged,
                             PromptIcon::Critical, PromptButtons::Ok);
    else if (reopened.ok()) {
        QString text = manifest.tapes == 1 ? tr("The catalogue was restored (1 tape).")
                                           : tr("The catalogue was restored (%1 tapes).").arg(manifest.tapes);
        // Tidying up that did not finish leaves the restore valid: the text gets a second
        // paragraph and the icon turns from information to warning.
        const QString untidy = backup.tidyUpProblem();
        if (!untidy.isEmpty())
            text += QStringLiteral("\r\n\r\n")
                + tr("Tidying up after the restore did not finish: %1. The restored catalogue is safe on the disk; "
                     "the files the restore set aside are removed when Vondle next starts.")
                      .arg(untidy);
        ctx.prompter.message(m_space.window, QString(), text,
                             untidy.isEmpty() ? PromptIcon::Information : PromptIcon::Warning, PromptButtons::Ok);
    }
}

// Adds up the rows at the list's own positions, so the figures follow what the list holds, not the
// whole store. An empty list gives the stats as they start out.
CollectionStats CollectionCommands::listedTapeStats() const
{
    // The list holds every fixed field already: no read of the store.
    CollectionStats stats;
    const TapeListModel &rows = *m_space.list->tapeModel();
    const int n = rows.count();
    for (int pos = 0; pos < n; ++pos) {
        const ListedTape &t = rows.listedTape(pos);
        stats.add(t.fields(), t.lengthFeet);
    }
    return stats;
}

// The window is made on first use and kept. It gets a function, not finished figures, so it can
// ask for new ones itself; when it exists already, recount brings it up to date before it is
// shown.
void CollectionCommands::statistics()
{
    AppContext &ctx = m_space.ctx;
    if (!m_statisticsWindow)
        m_statisticsWindow = new StatisticsWindow(
            ctx.options, [this] { return listedTapeStats(); }, m_space.list->tapeModel(), m_space.window);
    else
        m_statisticsWindow->recount();
    m_statisticsWindow->show();
    // show does nothing for a window that is already open, perhaps behind others; raise and
    // activateWindow bring it to the front.
    m_statisticsWindow->raise();
    m_statisticsWindow->activateWindow();
}
