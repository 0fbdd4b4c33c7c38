// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/printjob.h"

#include "entry/jobprogressdialog.h"
#include "platformwidgets/printerdevice.h"
#include "platformwidgets/prompter.h"
#include "viewing/tapeviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>

bool runPrintJob(PrinterDevice &device, const PrintJobText &job, const PrintJobProgress &progress)
{
    auto events = [&](bool force) {
        if (progress.processEvents)
            progress.processEvents(force);
    };
    events(true);
    PageLayoutRules rules = printJobLayoutRules(device);
    events(true);
    rules.fontName = job.printFontName;
    rules.fontSize = job.printFontSize;
    rules.fontBold = job.printFontBold;
    rules.fontItalic = job.printFontItalic;

    QString text = job.printText;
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
            progress.setInfo(QCoreApplication::translate("PrintJob", "Printing ") + label);
        events(true);
    };
    const PageLayoutResult result = layOutPages(device, text, rules, hooks);
    bool finished = false;
    if (result.cancelled)
        device.abort();
    else
        finished = device.finish();
    QGuiApplication::restoreOverrideCursor();
    return finished;
}

bool runPrintJob(JobProgressDialog &dialog, PrinterDevice &device)
{
    PrintJobText job;
    job.printText = dialog.printText;
    job.printFontName = dialog.printFontName;
    job.printFontSize = dialog.printFontSize;
    job.printFontBold = dialog.printFontBold;
    job.printFontItalic = dialog.printFontItalic;
    PrintJobProgress progress;
    progress.setMaxValue = [&](int32_t v) { dialog.setMaxValue(v); };
    progress.setValue = [&](int32_t v) { dialog.setValue(v); };
    progress.setInfo = [&](const QString &s) { dialog.infoLabel->setText(s); };
    progress.processEvents = [&](bool force) { dialog.processEvents(force); };
    progress.cancelled = [&] { return dialog.cancelFlag(); };
    return runPrintJob(device, job, progress);
}

void printDescription(Prompter &prompter, QWidget *parent, const ViewerPrintRequest &request)
{
    QString target;
    std::unique_ptr<QTemporaryFile> partial;
    std::unique_ptr<QPrinter> printer;
    if (printerInstalled()) {
        printer = currentPrinter();
    } else {
        // Without a printer the description goes into a PDF file.
        SaveFileRequest ask;
        ask.initialName = QStringLiteral("Tape Description.pdf");
        ask.filterDescription = QCoreApplication::translate("PrintJob", "PDF Document (pdf)");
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
                             QCoreApplication::translate("PrintJob", "Unable to create the PDF file.\r\n")
                                 + partial->errorString(),
                             PromptIcon::Critical, PromptButtons::Ok);
            return;
        }
        partial->close();
        printer = currentPrinter(partial->fileName());
    }
    QtPrinterDevice device(std::move(printer));

    JobProgressDialog dlg(parent);
    dlg.mode = ProgressJob::Print;
    dlg.printText = request.printText;
    dlg.printFontName = request.printFontName;
    dlg.printFontSize = request.printFontSize;
    dlg.printFontBold = request.printFontBold;
    dlg.printFontItalic = request.printFontItalic;
    dlg.descriptionLabel->setText(request.description);
    bool finished = false;
    dlg.job = [&](JobProgressDialog &d) { finished = runPrintJob(d, device); };
    dlg.exec();

    const bool cancelled = dlg.cancelFlag();
    if (!cancelled && (!finished || !device.ok())) {
        prompter.message(
            parent, QString(),
            target.isEmpty()
                ? QCoreApplication::translate("PrintJob", "The description could not be printed.")
                : QCoreApplication::translate("PrintJob", "The description could not be written to the PDF file.\r\n")
                    + target,
            PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    if (partial && finished) {
        // The temporary file is private (0600); the PDF gets what any new file
        // gets under the umask, or keeps the mode of the file it replaces.
        const QByteArray to = QFile::encodeName(target);
        struct stat st { };
        mode_t mode = 0;
        if (::stat(to.constData(), &st) == 0) {
            mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::chmod(QFile::encodeName(partial->fileName()).constData(), mode);
        // rename() replaces an existing file in one step.
        if (std::rename(QFile::encodeName(partial->fileName()).constData(), to.constData()) != 0) {
            prompter.message(
                parent, QString(),
                QCoreApplication::translate("PrintJob", "The description could not be written to the PDF file.\r\n")
                    + target,
                PromptIcon::Critical, PromptButtons::Ok);
            return;
        }
        partial->setAutoRemove(false);
    }
}
