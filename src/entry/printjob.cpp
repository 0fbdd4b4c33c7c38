#include "entry/printjob.h"

#include "entry/frmprint_search.h"
#include "platform/printerdevice.h"
#include "platform/prompter.h"
#include "viewing/viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

bool RunPrintJob(PrinterDevice &device, const PrintJobText &job, const PrintJobProgress &progress)
{
    auto events = [&](bool force) {
        if (progress.processEvents)
            progress.processEvents(force);
    };
    events(true);
    PageLayoutRules rules = PrintJobLayoutRules(device);
    events(true);
    rules.FontName = job.PrintFontName;
    rules.FontSize = job.PrintFontSize;
    rules.FontBold = job.PrintFontBold;
    rules.FontItalic = job.PrintFontItalic;

    QString text = job.PrintText;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    text.truncate(end);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (progress.setMaxValue)
        progress.setMaxValue(int32_t(text.size()));
    PageLayoutHooks hooks;
    hooks.beforeWord = [&](int position) {
        if (progress.setValue)
            progress.setValue(position);
        events(false);
        return !(progress.cancelled && progress.cancelled());
    };
    hooks.pageStarted = [&](int, const QString &label) {
        if (progress.setInfo)
            progress.setInfo(QStringLiteral("Printing ") + label);
        events(true);
    };
    const PageLayoutResult result = LayOutPages(device, text, rules, hooks);
    bool finished = false;
    if (result.Cancelled)
        device.abort();
    else
        finished = device.finish();
    QGuiApplication::restoreOverrideCursor();
    return finished;
}

bool RunPrintJob(frmPRINT_SEARCH &dialog, PrinterDevice &device)
{
    PrintJobText job;
    job.PrintText = dialog.PrintText;
    job.PrintFontName = dialog.PrintFontName;
    job.PrintFontSize = dialog.PrintFontSize;
    job.PrintFontBold = dialog.PrintFontBold;
    job.PrintFontItalic = dialog.PrintFontItalic;
    PrintJobProgress progress;
    progress.setMaxValue = [&](int32_t v) { dialog.setMaxValue(v); };
    progress.setValue = [&](int32_t v) { dialog.setValue(v); };
    progress.setInfo = [&](const QString &s) { dialog.lblINFO->setText(s); };
    progress.processEvents = [&](bool force) { dialog.processEvents(force); };
    progress.cancelled = [&] { return dialog.Mode == QLatin1String("CANCEL"); };
    return RunPrintJob(device, job, progress);
}

void PrintDescription(Prompter &prompter, QWidget *parent, const ViewerPrintRequest &request)
{
    QString target;
    std::unique_ptr<QTemporaryFile> partial;
    std::unique_ptr<QPrinter> printer;
    if (PrinterInstalled()) {
        printer = CurrentPrinter();
    } else {
        // Without a printer the description goes into a PDF file.
        SaveFileRequest ask;
        ask.initialName = QStringLiteral("Tape Description.pdf");
        ask.filterDescription = QStringLiteral("PDF Document (pdf)");
        ask.filterPattern = QStringLiteral("*.pdf");
        ask.confirmOverwrite = true;
        target = prompter.saveFileName(parent, ask);
        if (target.isEmpty())
            return;
        // Written beside the target first, so a cancelled job leaves an existing file alone.
        partial = std::make_unique<QTemporaryFile>(QFileInfo(target).absolutePath()
                                                   + QStringLiteral("/.vondle-print-XXXXXX.pdf"));
        if (!partial->open()) {
            prompter.message(parent, QString(),
                             QStringLiteral("Unable to create the PDF file.\r\n") + partial->errorString(),
                             PromptIcon::Critical, PromptButtons::Ok);
            return;
        }
        partial->close();
        printer = CurrentPrinter(partial->fileName());
    }
    QtPrinterDevice device(std::move(printer));

    frmPRINT_SEARCH dlg(parent);
    dlg.Mode = QStringLiteral("PRINT");
    dlg.PrintText = request.PrintText;
    dlg.PrintFontName = request.PrintFontName;
    dlg.PrintFontSize = request.PrintFontSize;
    dlg.PrintFontBold = request.PrintFontBold;
    dlg.PrintFontItalic = request.PrintFontItalic;
    dlg.lblDESC->setText(request.Description);
    bool finished = false;
    dlg.job = [&](frmPRINT_SEARCH &d) { finished = RunPrintJob(d, device); };
    dlg.exec();

    const bool cancelled = dlg.Mode == QLatin1String("CANCEL");
    if (!cancelled && (!finished || !device.ok())) {
        prompter.message(parent, QString(),
                         target.isEmpty() ? QStringLiteral("The description could not be printed.")
                                          : QStringLiteral("The description could not be written to the PDF file.\r\n")
                                 + target,
                         PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    if (partial && finished) {
        // rename() replaces an existing file in one step.
        if (std::rename(QFile::encodeName(partial->fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
            prompter.message(parent, QString(),
                             QStringLiteral("The description could not be written to the PDF file.\r\n") + target,
                             PromptIcon::Critical, PromptButtons::Ok);
            return;
        }
        partial->setAutoRemove(false);
    }
}
