// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a document goes: the current printer, or a PDF file the user names
// (always where no printer is installed). A PDF is written beside its target
// and put in its place only when the document is whole, so a failed or
// cancelled job leaves an existing file alone; it goes into place through
// the file layer, synced, so a full disk is told and the old file kept. A
// printer queue is asked before (does it take jobs?) and after (did it take
// this one?).
#include <QString>

#include <memory>

class Prompter;
class QPrinter;
class QTemporaryFile;
class QWidget;

class PrintTarget {
public:
    PrintTarget();
    ~PrintTarget();

    // Asks for the PDF file's name when one is wanted; false when the user
    // cancelled, or (reported) the file could not be made or the printer's
    // queue takes no jobs.
    bool open(Prompter &prompter, QWidget *parent, bool pdf, const QString &suggestedName);
    QPrinter &printer() { return *m_printer; }
    // For a device that owns its printer; the target keeps the file.
    std::unique_ptr<QPrinter> takePrinter() { return std::move(m_printer); }
    bool toFile() const { return !m_target.isEmpty(); }
    QString target() const { return m_target; }
    // Puts a finished PDF in its place. False, reported, when the document or
    // the file failed: printFailed for the printer, fileFailed followed by the
    // file's name for a PDF, or printFailed and the queue's word when the
    // queue did not take or print the job. A target never committed leaves
    // no file behind.
    bool commit(Prompter &prompter, QWidget *parent, bool finished, const QString &printFailed,
                const QString &fileFailed);

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QTemporaryFile> m_partial;
    QString m_target;
    QString m_queue;
    int m_jobBefore = 0;
};
