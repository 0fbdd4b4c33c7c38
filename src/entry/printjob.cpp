// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/printjob.h"

#include "entry/jobprogressdialog.h"
#include "platformwidgets/printerdevice.h"
#include "platformwidgets/printtarget.h"
#include "platformwidgets/prompter.h"
#include "viewing/tapeviewer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>

// Hands the text to layOutPages and follows it through two hooks: one before each word, one at
// each page start. Every callback in progress may be left empty, since each is tested before it is
// called. A cancelled run returns false, otherwise the result is that of device.finish().
bool runPrintJob(PrinterDevice &device, const PrintJobText &job, const PrintJobProgress &progress)
{
    auto events = [&](bool force) {
        if (progress.processEvents)
            progress.processEvents(force);
    };
    events(true);
    PageLayoutRules rules = printJobLayoutRules(device);
    events(true);
    rules.font = job.font;

    QString text = job.printText;
    // Only trailing spaces are cut; line breaks stay. "Reel 7  " shrinks from 8 characters to 6,
    // and a text of nothing but spaces becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    text.truncate(end);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Set after the trimming, so the bar's range matches the text that is really laid out.
    if (progress.setMaxValue)
        progress.setMaxValue(int32_t(text.size()));
    PageLayoutHooks hooks;
    hooks.beforeWord = [&](int position) {
        if (progress.setValue)
            progress.setValue(position);
        // Events run before the cancel question, so a click on Cancel that is still queued counts
        // for this very word.
        events(false);
        return !(progress.cancelled && progress.cancelled());
    };
    hooks.pageStarted = [&](int, const QString &label) {
        if (progress.setInfo)
            progress.setInfo(QCoreApplication::translate("PrintJob", "Printing ") + label);
        events(true);
    };
    const PageLayoutResult result = layOutPages(device, text, rules, hooks);
    bool finished = false;
    if (result.cancelled)
        device.abort();
    else
        finished = device.finish();
    // Pairs with setOverrideCursor above. Qt stacks override cursors, so a return added in between
    // would leave the wait cursor on.
    QGuiApplication::restoreOverrideCursor();
    return finished;
}

bool runPrintJob(JobProgressDialog &dialog, PrinterDevice &device)
{
    PrintJobText job;
    job.printText = dialog.printText;
    job.font = dialog.printFont;
    PrintJobProgress progress;
    // The callbacks hold the dialog by reference, which is enough because they are used only
    // during this call.
    progress.setMaxValue = [&](int32_t v) { dialog.setMaxValue(v); };
    progress.setValue = [&](int32_t v) { dialog.setValue(v); };
    progress.setInfo = [&](const QString &s) { dialog.infoLabel->setText(s); };
    progress.processEvents = [&](bool force) { dialog.processEvents(force); };
    progress.cancelled = [&] { return dialog.cancelFlag(); };
    return runPrintJob(device, job, progress);
}

void printDescription(Prompter &prompter, QWidget *parent, const ViewerPrintRequest &request)
{
    // Without a printer the description goes into a PDF file.
    PrintTarget target;
    const QString pdfName = request.pdfName.isEmpty() ? QStringLiteral("Tape Description.pdf") : request.pdfName;
    if (!target.open(prompter, parent, false, pdfName))
        return;
    target.printer().setDocName(request.jobName);
    QtPrinterDevice device(target.takePrinter());

    JobProgressDialog dlg(parent);
    dlg.mode = ProgressJob::Print;
    dlg.printText = request.printText;
    dlg.printFont = request.font;
    dlg.descriptionLabel->setText(request.description);
    // Stays false unless the job completes the document, so a job that stops early reaches
    // commit() as a failure.
    bool finished = false;
    dlg.job = [&](JobProgressDialog &d) { finished = runPrintJob(d, device); };
    dlg.exec();

    // A cancelled job skips commit(), so neither failure text is passed on.
    if (dlg.cancelFlag())
        return;
    const QString printFailed = request.printFailed.isEmpty()
        ? QCoreApplication::translate("PrintJob", "The description could not be printed.")
        : request.printFailed;
    const QString pdfFailed = request.pdfFailed.isEmpty()
        ? QCoreApplication::translate("PrintJob", "The description could not be written to the PDF file.\r\n")
        : request.pdfFailed;
    target.commit(prompter, parent, finished && device.ok(), printFailed, pdfFailed);
}
