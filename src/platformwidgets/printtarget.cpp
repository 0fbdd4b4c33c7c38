// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/printtarget.h"

#include "platformwidgets/printerdevice.h"
#include "platformwidgets/printqueue.h"
#include "platformwidgets/prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>

PrintTarget::PrintTarget() = default;
PrintTarget::~PrintTarget() = default;

bool PrintTarget::open(Prompter &prompter, QWidget *parent, bool pdf, const QString &suggestedName)
{
    if (!pdf && printerInstalled()) {
        m_printer = currentPrinter();
        m_queue = m_printer->printerName();
        const PrintQueueState queue = printQueueState(m_queue);
        if (queue.known && (!queue.accepting || queue.stopped)) {
            // Sent anyway, the job would be refused or sit unprinted with no word.
            QString text = !queue.accepting
                ? QCoreApplication::translate("PrintJob", "The printer %1 is not accepting jobs.").arg(m_queue)
                : QCoreApplication::translate("PrintJob", "The printer %1 is stopped.").arg(m_queue);
            if (!queue.message.isEmpty())
                text += QStringLiteral("\r\n") + queue.message;
            prompter.message(parent, QString(), text, PromptIcon::Critical, PromptButtons::Ok);
            m_printer.reset();
            m_queue.clear();
            return false;
        }
        m_jobBefore = newestPrintJob(m_queue);
        return true;
    }
    SaveFileRequest ask;
    ask.initialName = suggestedName;
    ask.filterDescription = QCoreApplication::translate("PrintJob", "PDF Document (pdf)");
    ask.filterPattern = QStringLiteral("*.pdf");
    ask.confirmOverwrite = true;
    m_target = prompter.saveFileName(parent, ask);
    if (m_target.isEmpty())
        return false;
    m_partial = std::make_unique<QTemporaryFile>(QFileInfo(m_target).absolutePath()
                                                 + QStringLiteral("/.vondle-print-XXXXXX.pdf"));
    if (!m_partial->open()) {
        prompter.message(parent, QString(),
                         QCoreApplication::translate("PrintJob", "Unable to create the PDF file.\r\n")
                             + m_partial->errorString(),
                         PromptIcon::Critical, PromptButtons::Ok);
        m_target.clear();
        return false;
    }
    m_partial->close();
    m_printer = currentPrinter(m_partial->fileName());
    return true;
}

bool PrintTarget::commit(Prompter &prompter, QWidget *parent, bool finished, const QString &printFailed,
                         const QString &fileFailed)
{
    auto fail = [&] {
        prompter.message(parent, QString(), m_target.isEmpty() ? printFailed : fileFailed + m_target,
                         PromptIcon::Critical, PromptButtons::Ok);
        return false;
    };
    if (!finished)
        return fail();
    if (!m_partial) {
        // A short wait lets a queue that ends the job at once say so.
        const SentJobState job = sentJobState(m_queue, m_jobBefore, 1500);
        if (job == SentJobState::Missing || job == SentJobState::Ended) {
            const QString why = job == SentJobState::Missing
                ? QCoreApplication::translate("PrintJob", "The printer %1 did not take the job.").arg(m_queue)
                : QCoreApplication::translate("PrintJob", "The printer %1 ended the job before it was printed.")
                      .arg(m_queue);
            prompter.message(parent, QString(), printFailed + QStringLiteral("\r\n") + why, PromptIcon::Critical,
                             PromptButtons::Ok);
            return false;
        }
        return true;
    }
    // The temporary file is private (0600); the PDF gets what any new file
    // gets under the umask, or keeps the mode of the file it replaces.
    const QByteArray to = QFile::encodeName(m_target);
    struct stat st { };
    mode_t mode = 0;
    if (::stat(to.constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(QFile::encodeName(m_partial->fileName()).constData(), mode);
    // rename() replaces an existing file in one step.
    if (std::rename(QFile::encodeName(m_partial->fileName()).constData(), to.constData()) != 0)
        return fail();
    m_partial->setAutoRemove(false);
    return true;
}
