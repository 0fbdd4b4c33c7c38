// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/printtarget.h"

#include "files/fileio.h"
#include "files/filelayer.h"
#include "files/streamfile.h"
#include "platformwidgets/printerdevice.h"
#include "platformwidgets/printqueue.h"
#include "platformwidgets/prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>

// Carries one print job from the choice of destination to its outcome. open() takes either the
// printer branch, which notes the queue and its newest job, or the PDF branch, which points a
// printer at a scratch file. The caller paints on that printer and then calls commit(), which
// tells the branches apart by whether m_partial is set: it asks the queue about the job, or checks
// the scratch PDF and copies it to the target. commit() depends on state left by a successful
// open(), and on painting having ended, since it reads the scratch file back.
PrintTarget::PrintTarget() = default;
// Defined here because the unique_ptr members need the complete QPrinter and QTemporaryFile types
// to delete them. Deleting m_partial also removes the scratch file from disk.
PrintTarget::~PrintTarget() = default;

bool PrintTarget::open(Prompter &prompter, QWidget *parent, bool pdf, const QString &suggestedName)
{
    // With no printer installed, a request for paper also falls through to the PDF branch.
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
            // Nothing of the refused queue is kept, so printer() must not be called after a false
            // return.
            m_printer.reset();
            m_queue.clear();
            return false;
        }
        // The baseline for commit(), which needs it to tell this job from those already in the
        // queue.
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
        // toFile() reads m_target, so a target that could not be prepared must not leave a name
        // behind.
        m_target.clear();
        return false;
    }
    // Closing keeps the file and its name; the printer then writes to it by name.
    m_partial->close();
    m_printer = currentPrinter(m_partial->fileName());
    return true;
}

bool PrintTarget::commit(Prompter &prompter, QWidget *parent, bool finished, const QString &printFailed,
                         const QString &fileFailed)
{
    auto failBecause = [&](const QString &why) {
        // m_target is empty for a printer job, so it also selects the wording: printFailed alone,
        // or fileFailed followed by the path.
        QString text = m_target.isEmpty() ? printFailed : fileFailed + m_target;
        if (!why.isEmpty())
            text += QStringLiteral("\r\n") + why;
        prompter.message(parent, QString(), text, PromptIcon::Critical, PromptButtons::Ok);
        return false;
    };
    auto fail = [&] { return failBecause(QString()); };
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
    // The printer wrote the scratch file on its own, and a failed write there
    // is not always told: a PDF that does not end in its trailer is cut.
    int in = -1;
    // A non-zero result is an error code, and nothing has been opened yet that would need closing.
    if (const int r = fileio::openRead(QFile::encodeName(m_partial->fileName()).constData(), in))
        return failBecause(fileErrorText(r));
    // Run at once as a lambda so that each early return still reaches closeFile(in) below. An
    // empty string means success, any other is the reason to show.
    const auto copied = [&]() -> QString {
        const off_t length = fileio::fileLength(in);
        // At most the last 64 bytes are read: a 1000-byte file is read from offset 936, a 40-byte
        // file from 0. A negative length gives an empty buffer, and the test below then stops
        // before reading.
        QByteArray tail(int(qMin<off_t>(qMax<off_t>(length, 0), 64)), '\0');
        if (length <= 0 || fileio::preadAll(in, tail.data(), size_t(tail.size()), length - tail.size()) != 0
            || !tail.trimmed().endsWith("%%EOF"))
            return fileErrorText(EIO);
        // The PDF takes its place through the file layer, all or nothing: an
        // older file of the name stays whole until the new one is synced. It
        // keeps that file's mode, or gets what any new file gets under the umask.
        StreamFile out;
        if (!out.openReplacing(m_target))
            return fileErrorText(out.lastErrno());
        struct stat st { };
        if (::stat(QFile::encodeName(m_target).constData(), &st) != 0) {
            // The umask can only be read by setting it, so it is put back at once. With a mask of
            // 022 a new file gets mode 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            out.setMode(int(0666 & ~mask));
        }
        QByteArray block(256 * 1024, Qt::Uninitialized);
        // Reads by offset in blocks of up to 256 KiB and advances by what was really read, so
        // short reads are fine. End of file before length counts as an I/O error.
        for (off_t at = 0; at < length;) {
            const ssize_t got = fileio::preadSome(in, block.data(), size_t(block.size()), at);
            if (got <= 0)
                return fileErrorText(got < 0 ? int(-got) : EIO);
            if (out.write(block.constData(), got) != got)
                return fileErrorText(out.lastErrno());
            at += got;
        }
        if (!out.commit())
            return fileErrorText(out.lastErrno());
        return QString();
    }();
    fileio::closeFile(in);
    if (!copied.isEmpty())
        return failBecause(copied);
    return true;
}
