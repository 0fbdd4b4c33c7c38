// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/scriptcommands.h"

#include "backup/cataloguebackup.h"

#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/tapelistmodel.h"
#include "export/exportdialog.h"
#include "export/exportformat.h"
#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"
#include "import/importcommit.h"
#include "import/importsession.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "platformwidgets/prompter.h"
#include "prefs/options.h"
#include "shell/backupscript.h"
#include "shell/singleinstance.h"
#include "store/recordstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// Boxes become lines on standard error; a question is answered No or Cancel.
class ConsolePrompter : public Prompter {
public:
    explicit ConsolePrompter(FILE *err) : m_err(err) { }
    // Never waits for an answer: the text goes out as a line and the reply is picked from the
    // button set alone. Any set not named here is answered Cancel.
    PromptAnswer message(QWidget *, const QString &, const QString &text, PromptIcon icon,
                         PromptButtons buttons) override
    {
        QString line = text;
        // The box texts break their lines with \r\n, while the console output uses \n.
        line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        sayLine(m_err, QStringLiteral("vondle: ") + line);
        if (icon == PromptIcon::Critical || icon == PromptIcon::Warning)
            ++failures;
        switch (buttons) {
        case PromptButtons::Ok: return PromptAnswer::Ok;
        case PromptButtons::YesNo: return PromptAnswer::No;
        case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
        default: return PromptAnswer::Cancel;
        }
    }
    // This and the choosers below act as if the user had cancelled: they return false or an empty
    // path and leave the caller's variables untouched.
    bool input(QWidget *, const QString &, const QString &, const QString &, QString &) override { return false; }
    void beep() override { }
    QString saveFileName(QWidget *, const SaveFileRequest &) override { return QString(); }
    QString openFileName(QWidget *, const OpenFileRequest &) override { return QString(); }
    bool chooseColor(QWidget *, uint32_t &) override { return false; }
    bool chooseFixedFont(QWidget *, QFont &) override { return false; }

    // Counts the Critical and Warning messages. runExport reads it to learn whether the report was
    // written.
    int failures = 0;

private:
    // Borrowed from the caller; it is not closed here.
    FILE *m_err;
};

// Prepares and opens the store, making the data folder if it is missing. On failure the reason is
// written to err and false returned; after true the caller has to close the store.
bool openStore(RecordStore &store, const AppFolder &folder, FILE *err)
{
    // The windows offer a repair of a damaged catalogue; a script only refuses.
    if (!QFileInfo::exists(folder.dataDir()))
        QDir().mkpath(folder.dataDir());
    DbResult r = store.initialize(TapeRecordLength, folder.dataDir(), QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    // One check serves both steps, as open is only tried when initialize succeeded.
    if (!r.ok()) {
        sayLine(err,
                QStringLiteral("vondle: ") + r.message + QStringLiteral(" (") + dbErrorDescription(r.number)
                    + QLatin1Char(')'));
        return false;
    }
    return true;
}

// The session reads the file and turns it into a plan, and the commit stages that plan and writes
// it to the store. Returns 0 when the tapes are in, ScriptKeptExitCode when the import waits for
// the next open, and ScriptRefusedExitCode otherwise.
int runImport(const ScriptCommand &c, RecordStore &store, const Options &options, Settings &settings, FILE *out,
              FILE *err)
{
    const ShippedLanguages languages;
    ImportSession session(store, options, &settings, languages);
    bool ok = session.open(c.file, c.sheet);
    // A negative encoding leaves the one the session chose; 0 means UTF-8 and any higher number
    // Windows-1252.
    if (ok && c.encoding >= 0)
        ok = session.setEncoding(c.encoding == 0 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
    // A delimiter is applied only to a file without sheets; for one with sheets it is ignored
    // without an error.
    if (ok && !c.delimiter.isNull() && session.sheetNames().isEmpty())
        ok = session.setDelimiter(c.delimiter);
    if (!ok) {
        sayLine(err, QStringLiteral("vondle: ") + session.errorString());
        return ScriptRefusedExitCode;
    }
    // A file can open well and still have columns that cannot be mapped, so this is checked before
    // the plan is used.
    if (!session.mappingRefusal().isEmpty()) {
        sayLine(err, QStringLiteral("vondle: ") + session.mappingRefusal());
        return ScriptRefusedExitCode;
    }
    const ImportPlan &plan = session.plan();
    for (qsizetype i = 0; i < plan.problems.size() && i < 20; ++i) {
        const ImportProblem &p = plan.problems[i];
        // A column of 0 or less marks a problem of the line as a whole, so no column or value is
        // printed.
        sayLine(err,
                p.column > 0 ? ScriptTexts::tr("vondle: line %1, column %2 (\"%3\"): %4")
                                   .arg(p.line)
                                   .arg(p.column)
                                   .arg(p.value, p.reason)
                             : ScriptTexts::tr("vondle: line %1: %2").arg(p.line).arg(p.reason));
    }
    // With a problemCount of 25, the last line reads "... and 5 more problems."
    if (plan.problemCount > 20)
        sayLine(err, ScriptTexts::tr("vondle: ... and %1 more problems.").arg(plan.problemCount - 20));
    ImportPlan::Choices choices;
    // The number is cast straight to the enum, so the command's values must keep matching those of
    // DuplicateChoice.
    choices.duplicates = DuplicateChoice(c.duplicates);
    // The switch says skip while the choice says take, hence the negation.
    choices.problemLines = !c.skipProblemLines;
    ImportCommit commit(store, plan, choices);
    DbResult r = commit.begin();
    // Passing the total stages every line in one call. Each later step runs only if the one before
    // it succeeded.
    if (r.ok())
        r = commit.stage(commit.total());
    if (r.ok())
        r = commit.commit();
    if (!r.ok()) {
        // Done for every failure, a kept one included; r was filled earlier and still tells the
        // two apart.
        commit.abandon();
        sayLine(err,
                QStringLiteral("vondle: ") + r.message + QStringLiteral(" (") + dbErrorDescription(r.number)
                    + QLatin1Char(')'));
        if (r.kept) {
            // Its own status: a script that imports again after a failure would import these tapes twice.
            session.rememberMapping();
            // The tapes of a kept import are still going in, so its mapping is saved just as after
            // a success.
            settings.sync();
            sayLine(err,
                    ScriptTexts::tr("vondle: the import is kept and is finished when the catalogue is next opened; "
                              "do not import the file again."));
            return ScriptKeptExitCode;
        }
        sayLine(err, ScriptTexts::tr("vondle: nothing was imported."));
        return ScriptRefusedExitCode;
    }
    session.rememberMapping();
    settings.sync();
    const int added = int(commit.undo().added.size()), updated = int(commit.undo().replaced.size());
    // With 10 lines in the plan and a commit total of 7, 3 are reported as skipped.
    const int skipped = int(plan.lines.size()) - commit.total();
    sayLine(out,
            ScriptTexts::tr("%1 tapes added, %2 updated, %3 lines skipped, %4 lines with problems.")
                .arg(added)
                .arg(updated)
                .arg(skipped)
                .arg(plan.problemLines));
    return 0;
}

// Takes the report type from the file name, gathers the live tapes in a list model of its own and
// hands that to the report writer, with the columns and style the user has saved. Returns 0, or
// ScriptRefusedExitCode with the reason on err.
int runExport(const ScriptCommand &c, RecordStore &store, const Options &options, const AppFolder &folder,
              Settings &settings, FILE *out, FILE *err)
{
    // Only the part after the last dot counts, in any letter case: "reels.2.HTM" gives "htm" and
    // so an HTML report.
    const QString suffix = QFileInfo(c.file).suffix().toLower();
    std::optional<ExportFileType> type;
    if (suffix == QLatin1String("csv"))
        type = ExportFileType::Csv;
    else if (suffix == QLatin1String("txt"))
        type = ExportFileType::Text;
    else if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        type = ExportFileType::Html;
    if (!type) {
        sayLine(err, ScriptTexts::tr("vondle: the export's file name must end in .csv, .txt or .html."));
        return ScriptRefusedExitCode;
    }
    // The live tapes, in Index# order as Load All lists them.
    TapeListModel rows(mainListHeaders());
    // Each way out of the filling has to call endBulk, the failed read below included.
    rows.beginBulk();
    std::vector<int16_t> deleted(4096);
    const int32_t total = store.recordCount(Total);
    const char *image = nullptr;
    // Flags are read in blocks of 4096, numbered from 1. With 5000 records the first block covers
    // 1 to 4096 and the second starts at 4097 with a count of 904.
    for (int32_t first = 1; first <= total; first += 4096) {
        const int32_t count = qMin<int32_t>(4096, total - first + 1);
        DbResult r = store.retrieveDeletedFlags(deleted.data(), first, count);
        // Testing r here ends the block at the first failed read, and also skips it whole when the
        // flags could not be read. The check after the loop reports both.
        for (int32_t i = 0; r.ok() && i < count; ++i) {
            if (deleted[size_t(i)])
                continue;
            // The view is used up by appendBulk before the next one is fetched into the same
            // pointer.
            r = store.retrieveRecordView(image, first + i);
            if (r.ok())
                rows.appendBulk(image, first + i, RowForm::Added);
        }
        if (!r.ok()) {
            rows.endBulk();
            sayLine(err, QStringLiteral("vondle: ") + r.message);
            return ScriptRefusedExitCode;
        }
    }
    rows.endBulk();
    rows.setSorting(0, Qt::AscendingOrder, true);
    // Also true when the store has records but all of them are marked deleted.
    if (rows.count() == 0) {
        sayLine(err, ScriptTexts::tr("vondle: the catalogue holds no tapes to export."));
        return ScriptRefusedExitCode;
    }
    HtmlStylePresets presets(folder.presetsPath());
    presets.loadPresets();
    ConsolePrompter prompter(err);
    ReportWriter writer(store, options, presets.currentStyle, prompter, nullptr);
    writer.decimalSeparator = localeDecimalSeparator();
    writer.exportColumns = makeExportColumns(ExportDialog::savedColumns(settings));
    // The captions as the export dialog shows them: in the user's language.
    for (ExportColumn &column : writer.exportColumns)
        column.columnCaption = QCoreApplication::translate("ExportDialog", column.columnCaption.toUtf8().constData());
    // The writer reports trouble through the prompter, so success is judged by the prompter's
    // failure count.
    writer.writeReportFile(c.file, *type, rows);
    if (prompter.failures > 0)
        return ScriptRefusedExitCode;
    sayLine(out, ScriptTexts::tr("%1 tapes exported to %2.").arg(rows.count()).arg(QDir::toNativeSeparators(c.file)));
    return 0;
}

} // namespace

// Runs one command without a window and returns its exit status. The order matters: first the
// claim on the catalogue, then the settling of an interrupted restore, and only then the command.
// A null guard skips the claim, and null files means a file layer made here.
int runScriptCommand(const ScriptCommand &command, const AppFolder &folder, Settings &settings, FILE *out, FILE *err,
                     SingleInstance *guard, FileLayer *files)
{
    if (guard) {
        // Claimed before the data folder is touched, so that a script and a window do not work on
        // the catalogue together.
        switch (guard->claim(false)) {
        case SingleInstance::Claim::Ours: break;
        case SingleInstance::Claim::Elsewhere:
            sayLine(err, ScriptTexts::tr("vondle: the catalogue is open in a window of Vondle; close it first."));
            return ScriptRefusedExitCode;
        case SingleInstance::Claim::Unsafe:
            sayLine(err,
                    ScriptTexts::tr("vondle: cannot make sure that no window has the catalogue open: %1")
                        .arg(guard->problem()));
            return ScriptRefusedExitCode;
        }
    }
    FileLayer ownFiles;
    FileLayer &fileLayer = files ? *files : ownFiles;
    // A restore that stopped half way is settled first, as at the window's start.
    if (!QFileInfo::exists(folder.dataDir()))
        QDir().mkpath(folder.dataDir());
    QString recoveryError;
    // After Finished or Undone the catalogue is whole again and the command goes on; only Failed
    // ends the run.
    switch (recoverRestore(fileLayer, folder.dataDir(), recoveryError)) {
    case RestoreRecovery::None: break;
    case RestoreRecovery::Finished:
        sayLine(err, ScriptTexts::tr("vondle: a restore of the catalogue was interrupted; it has now been finished."));
        break;
    case RestoreRecovery::Undone:
        sayLine(err,
                ScriptTexts::tr(
                    "vondle: a restore of the catalogue was interrupted; the catalogue is as it was before it."));
        break;
    case RestoreRecovery::Failed:
        sayLine(err,
                ScriptTexts::tr("vondle: a restore of the catalogue was interrupted and cannot be finished: %1")
                    .arg(recoveryError));
        return ScriptRefusedExitCode;
    }
    // Handled before the store is opened, because a restore works on the data folder and not
    // through an open store.
    if (command.kind == ScriptCommand::Kind::Restore)
        return runRestoreScript(command.file, folder, settings, fileLayer, out, err);
    RecordStore store;
    if (!openStore(store, folder, err))
        return ScriptRefusedExitCode;
    if (command.kind == ScriptCommand::Kind::Backup) {
        const int status = runBackupScript(command.file, store, folder, settings, fileLayer, out, err);
        // The store is closed whatever the backup returned, and the backup's status is passed on
        // only if closing succeeds.
        const DbResult r = store.close();
        if (!r.ok()) {
            sayLine(err, QStringLiteral("vondle: ") + r.message);
            return ScriptRefusedExitCode;
        }
        return status;
    }
    Options options;
    loadReportViewSettings(options, settings);
    loadGeneralSettings(options, settings, folder);
    // Restore and Backup have already returned, so whatever is not Import here is an export.
    const int status = command.kind == ScriptCommand::Kind::Import
        ? runImport(command, store, options, settings, out, err)
        : runExport(command, store, options, folder, settings, out, err);
    const DbResult r = store.close();
    if (!r.ok()) {
        sayLine(err, QStringLiteral("vondle: ") + r.message);
        return ScriptRefusedExitCode;
    }
    return status;
}

// Writes the text in the system's local encoding and adds the line break itself, so callers pass
// none at the end.
void sayLine(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}
