// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/printtarget.h"

#include "platformwidgets/printerdevice.h"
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
    if (!m_partial)
        return true;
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
