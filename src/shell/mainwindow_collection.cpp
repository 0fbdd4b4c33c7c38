// SPDX-License-Identifier: GPL-3.0-or-later
// Import, Back Up, Restore and Statistics: bringing a collection in, keeping
// it safe and seeing it whole.
#include "shell/mainwindow.h"

#include "backup/cataloguebackup.h"
#include "catalogue/listrows.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "export/htmlstylepresets.h"
#include "files/filelayer.h"
#include "import/importdialog.h"
#include "platform/settings.h"
#include "platformwidgets/prompter.h"
#include "shell/aboutbox.h"
#include "shell/deletedtapeswindow.h"
#include "stats/statisticswindow.h"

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

// Builds the menu entries for import, backup, restore and statistics, and runs the work behind
// them. Import, its undo and restore change the store, then bring the list of tapes, the
// deleted-tapes window and the status counts in line by hand. m_lastImport holds the record
// numbers the last import added; it decides whether the undo is enabled, and a restore empties it.
// Backup and restore go through one file layer and the same set of catalogue files, and the
// settings are synced before a backup because their file is part of that set.
QString programVersion()
{
    return VersionInfo::productName + QLatin1Char(' ') + QString::number(VersionInfo::MajorVersion) + QLatin1Char('.')
        + QString::number(VersionInfo::MinorVersion) + QLatin1Char('.') + QString::number(VersionInfo::RevisionNumber);
}

// A modal progress window for the long file copies; false once Cancel was pressed.
class CopyProgress {
public:
    CopyProgress(const QString &text, QWidget *parent) : m_dialog(text, MainWindow::tr("Cancel"), 0, 1000, parent)
    {
        m_dialog.setObjectName(QStringLiteral("copyProgress"));
        // A modal QProgressDialog handles pending events inside setValue(), so Cancel and
        // repainting work although the copy keeps this thread busy.
        m_dialog.setWindowModality(Qt::WindowModal);
        // A copy expected to end within about 300 ms shows no window, which avoids a flicker.
        m_dialog.setMinimumDuration(300);
    }
    // The returned function holds a pointer to this object, so it must not be called after the
    // CopyProgress is gone. The callers keep both within one block.
    BackupProgress callback()
    {
        return [this](qint64 done, qint64 total) {
            // Progress is scaled to the dialog's 0 to 1000, as byte counts may not fit an int:
            // 1,500,000,000 of 3,000,000,000 gives 500. A total of zero shows 0 instead of
            // dividing by it. This comes before wasCanceled() because setValue() is what lets a
            // click on Cancel arrive.
            m_dialog.setValue(total > 0 ? int(1000 * double(done) / double(total)) : 0);
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

// Needs fileMenu, exitAction and tapesMenu to exist already, since the new entries are placed
// relative to them.
void MainWindow::buildCollectionMenus()
{
    const auto make = [this](const char *name, const QString &caption) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    importAction = make("importAction", tr("&Import..."));
    undoImportAction = make("undoImportAction", tr("&Undo Import"));
    undoImportAction->setShortcut(QKeySequence::Undo);
    undoImportAction->setEnabled(false);
    backUpAction = make("backUpAction", tr("&Back Up Catalogue..."));
    restoreAction = make("restoreAction", tr("Re&store Catalogue..."));
    // After Export Report and Print Report, before the rule above Exit.
    QAction *exitRule = nullptr;
    const QList<QAction *> items = fileMenu->actions();
    // Walks back from Exit to the nearest separator. If there is none, or Exit is not in the menu,
    // exitRule stays null and the insertions below go to the end of the menu.
    for (qsizetype i = items.indexOf(exitAction) - 1; i >= 0; --i)
        if (items[i]->isSeparator()) {
            exitRule = items[i];
            break;
        }
    // Every insertion goes directly before exitRule, so the groups appear in the order of these
    // calls: rule, Import, Undo Import, rule, Back Up, Restore, then the rule above Exit.
    fileMenu->insertSeparator(exitRule);
    fileMenu->insertActions(exitRule, {importAction, undoImportAction});
    fileMenu->insertSeparator(exitRule);
    fileMenu->insertActions(exitRule, {backUpAction, restoreAction});

    statisticsAction = make("statisticsAction", tr("S&tatistics..."));
    tapesMenu->addSeparator();
    tapesMenu->addAction(statisticsAction);

    connect(importAction, &QAction::triggered, this, &MainWindow::onImport);
    connect(undoImportAction, &QAction::triggered, this, &MainWindow::onUndoImport);
    connect(backUpAction, &QAction::triggered, this, &MainWindow::onBackUp);
    connect(restoreAction, &QAction::triggered, this, &MainWindow::onRestore);
    connect(statisticsAction, &QAction::triggered, this, &MainWindow::onStatistics);
}

// Takes ownership and destroys the layer held before, so a reference got from fileLayer() must not
// be kept across this call. Passing null makes fileLayer() create a plain one at its next use.
void MainWindow::setFileLayer(std::unique_ptr<FileLayer> files)
{
    m_fileLayer = std::move(files);
}

FileLayer &MainWindow::fileLayer()
{
    if (!m_fileLayer)
        m_fileLayer = std::make_unique<FileLayer>();
    return *m_fileLayer;
}

void MainWindow::onImport()
{
    if (!m_store.opened())
        return;
    OpenFileRequest request;
    request.filters = {tr("Tape Lists") + QStringLiteral("|*.csv *.txt *.tsv"), tr("All Files") + QStringLiteral("|*")};
    const QString path = m_prompter.openFileName(this, request);
    if (path.isEmpty())
        return;
    const ShippedLanguages languages;
    ImportDialog dialog(m_context, languages, this);
    QString error;
    if (!dialog.open(path, error)) {
        m_prompter.message(this, QString(), error, PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    // The dialog's result is not looked at: the list of added records alone decides what follows,
    // however the dialog was closed.
    dialog.exec();
    const std::vector<int32_t> &added = dialog.addedRecords();
    if (!added.empty()) {
        TapeListModel *model = tapeList->tapeModel();
        model->beginBulk();
        // The reservation is the total, not the increase: 500 rows and 40 imported tapes ask for
        // 540.
        model->reserveBulk(size_t(model->allCount()) + added.size());
        // One buffer serves the whole loop; its bytes are valid for a given tape only until the
        // next turn encodes over them.
        QByteArray image(TapeRecordLength, ' ');
        for (size_t i = 0; i < added.size(); ++i) {
            encodeTapeRecord(dialog.addedTape(int(i)), image.data());
            model->appendBulk(image.constData(), added[i], RowForm::Added);
        }
        model->endBulk();
        // Copied, because the numbers belong to the dialog, which ends with this method. An import
        // that added nothing skips this, so the one before it can still be undone.
        m_lastImport = added;
    }
    undoImportAction->setEnabled(!m_lastImport.empty());
    showSearchResult();
    updateStatusCounts();
}

void MainWindow::onUndoImport()
{
    if (m_lastImport.empty())
        return;
    // The numbers are kept in a set before undoImport() works on left, and sets keep the lookup
    // quick when the model tests its rows.
    const std::unordered_set<int32_t> gone(m_lastImport.begin(), m_lastImport.end());
    std::vector<int32_t> left = m_lastImport;
    // What remains in left afterwards are the records not taken away, so the result needs no
    // check. If 7, 8 and 9 were imported and left ends as 9, rows 7 and 8 go, 9 stays listed and
    // the undo stays enabled for another try.
    dbRetry(m_prompter, this, [&] { return undoImport(m_store, left); });
    const std::unordered_set<int32_t> kept(left.begin(), left.end());
    // The list keeps its other rows in their order.
    tapeList->tapeModel()->removeRecords([&](int32_t n) { return gone.count(n) && !kept.count(n); });
    m_lastImport = left;
    undoImportAction->setEnabled(!m_lastImport.empty());
    // The deleted-tapes window reads the store afresh.
    unloadDeletedWindow();
    loadDeletedWindow();
    showSearchResult();
    updateStatusCounts();
}

// On false, pathOrError holds the reason, worded to follow a colon in the caller's message.
bool MainWindow::automaticBackup(const QString &prefix, QString &pathOrError)
{
    const QString folder = backupsFolder(m_folder);
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        pathOrError = tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    m_settings.sync();
    return writeAutomaticBackup(fileLayer(), catalogueFiles(m_folder, m_settings.fileName()), programVersion(),
                                m_store.recordCount(NonDeleted), m_store.recordCount(Total), folder, prefix,
                                QDateTime::currentDateTime(), pathOrError);
}

void MainWindow::onBackUp()
{
    if (!m_store.opened())
        return;
    SaveFileRequest request;
    // The ISO date makes the names sort by day. A second backup on one day is offered the same
    // name, which is why overwriting is confirmed.
    request.initialName = tr("Vondle Backup %1.tar.gz").arg(QDate::currentDate().toString(Qt::ISODate));
    request.filterDescription = tr("Vondle Backup");
    request.filterPattern = QStringLiteral("*.tar.gz");
    request.confirmOverwrite = true;
    const QString path = m_prompter.saveFileName(this, request);
    if (path.isEmpty())
        return;
    m_settings.sync();
    CatalogueBackup backup(fileLayer());
    bool ok;
    {
        // The block ends the progress window before a message box opens.
        CopyProgress progress(tr("Backing up the catalogue..."), this);
        ok = backup.write(catalogueFiles(m_folder, m_settings.fileName()), programVersion(),
                          m_store.recordCount(NonDeleted), m_store.recordCount(Total), path, progress.callback());
    }
    // A cancelled backup gives neither message, as the user already knows.
    if (ok)
        m_prompter.message(this, QString(),
                           tr("The catalogue was backed up to %1.").arg(QDir::toNativeSeparators(path)),
                           PromptIcon::Information, PromptButtons::Ok);
    else if (!backup.cancelled())
        m_prompter.message(this, QString(), tr("The backup failed: %1").arg(backup.errorString()), PromptIcon::Critical,
                           PromptButtons::Ok);
}

// Does not ask for an open store, so a catalogue that failed to open can be replaced too. The
// backup is staged and checked first; the store is closed and its files are replaced only after
// the user agreed and the current catalogue was saved.
void MainWindow::onRestore()
{
    OpenFileRequest request;
    request.filters = {tr("Vondle Backup") + QStringLiteral("|*.tar.gz"), tr("All Files") + QStringLiteral("|*")};
    const QString path = m_prompter.openFileName(this, request);
    if (path.isEmpty())
        return;
    const CatalogueFiles targets = catalogueFiles(m_folder, m_settings.fileName());
    CatalogueBackup backup(fileLayer());
    BackupManifest manifest;
    const QString unchanged = QStringLiteral("\r\n\r\n") + tr("The catalogue was not changed.");
    bool staged;
    {
        CopyProgress progress(tr("Checking the backup..."), this);
        staged = backup.stage(path, targets, manifest, progress.callback());
    }
    if (!staged) {
        if (!backup.cancelled())
            m_prompter.message(this, QString(),
                               tr("The backup cannot be restored: %1").arg(backup.errorString()) + unchanged,
                               PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    const QString made
        = QLocale().toString(QDateTime::fromString(manifest.created, Qt::ISODate).toLocalTime(), QLocale::ShortFormat);
    const QString question
        = (manifest.tapes == 1
               ? tr("Replace the catalogue with the backup of %1 (1 tape)?").arg(made)
               : tr("Replace the catalogue with the backup of %1 (%2 tapes)?").arg(made).arg(manifest.tapes))
        + QStringLiteral("\r\n\r\n") + tr("The current catalogue is first saved in the backups folder.");
    // Any answer but Yes, closing the box included, drops the staged files.
    if (m_prompter.message(this, tr("Restore Catalogue"), question, PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        backup.discardStaged(targets);
        return;
    }
    QString saved;
    // Also when the catalogue could not be opened: its files are kept as they are.
    if (!automaticBackup(QStringLiteral("before-restore"), saved)) {
        backup.discardStaged(targets);
        m_prompter.message(this, QString(),
                           tr("The current catalogue cannot be saved first: %1").arg(saved) + unchanged,
                           PromptIcon::Critical, PromptButtons::Ok);
        return;
    }

    // The windows that show tapes let go of them before the files change.
    unloadSearch();
    unloadDeletedWindow();
    // These numbers belong to the old catalogue; in the restored one they could name other tapes,
    // which an undo would then delete. Disabling the action also removes the import from the
    // window's Ctrl+Z list, through its enabledChanged signal.
    m_lastImport.clear();
    undoImportAction->setEnabled(false);
    m_store.close();
    // The outcome is reported only at the end, because the store has to be reopened and the window
    // refilled either way.
    const bool installed = backup.install(targets, manifest);
    const DbResult reopened = dbRetry(m_prompter, this, [this] { return m_store.open(); });
    // Comes before the loads below, which take their values from m_settings and would otherwise
    // set the options from before the restore.
    m_settings.sync();
    loadTools(m_options, m_settings);
    buildToolsMenu();
    loadReportViewSettings(m_options, m_settings);
    loadGeneralSettings(m_options, m_settings, m_folder);
    presets().loadPresets();
    // The rows carry record numbers of the old store, so they go even if reopening failed. The
    // list then stays empty unless all records are loaded at start-up.
    tapeList->tapeModel()->clear();
    if (reopened.ok()) {
        // A catalogue that could not be opened at start-up is usable again.
        if (m_startUpFailed) {
            m_startUpFailed = false;
            for (QAction *a : {addAction, searchAction, undeleteAction, importAction, backUpAction})
                a->setEnabled(true);
            for (QPushButton *b : {addButton, searchButton})
                b->setEnabled(true);
        }
        loadDeletedWindow();
        if (m_options.loadAllRecordsOnStartup)
            onLoadAll();
    }
    showSearchResult();
    updateStatusCounts();
    if (!installed)
        m_prompter.message(this, QString(),
                           tr("The backup cannot be restored: %1").arg(backup.errorString()) + unchanged,
                           PromptIcon::Critical, PromptButtons::Ok);
    else if (reopened.ok())
        m_prompter.message(this, QString(),
                           manifest.tapes == 1 ? tr("The catalogue was restored (1 tape).")
                                               : tr("The catalogue was restored (%1 tapes).").arg(manifest.tapes),
                           PromptIcon::Information, PromptButtons::Ok);
}

// Counts the rows the list holds, not the store, so a search that lists 20 tapes gives figures for
// those 20.
CollectionStats MainWindow::listedTapeStats()
{
    // The list holds every fixed field already: no read of the store.
    CollectionStats stats;
    const TapeListModel &rows = *tapeList->tapeModel();
    const int n = rows.count();
    for (int pos = 0; pos < n; ++pos)
        stats.add(tapeFigures(rows.listedTape(pos)));
    return stats;
}

void MainWindow::onStatistics()
{
    // The window is made once and kept. It gets a function rather than figures, so that it can
    // count again; as a child of this window it does not outlive the captured pointer. Later calls
    // recount, since the list may have changed meanwhile.
    if (!m_statistics)
        m_statistics = new StatisticsWindow(
            m_options, [this] { return listedTapeStats(); }, tapeList->tapeModel(), this);
    else
        m_statistics->recount();
    m_statistics->show();
    // The window may already be open behind others, where show() alone would not bring it forward.
    m_statistics->raise();
    m_statistics->activateWindow();
}
