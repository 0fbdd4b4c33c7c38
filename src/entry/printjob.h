// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print job: one text on the printer, run inside the progress dialog.
#include "viewing/pagelayout.h"

#include <QString>

#include <functional>

class JobProgressDialog;
class Prompter;
class PrinterDevice;
class QWidget;
struct ViewerPrintRequest;

struct PrintJobText {
    QString printText;
    PrintFont font;
};

// What the job reports to and asks of its progress display.
struct PrintJobProgress {
    std::function<void(int32_t)> setMaxValue;
    std::function<void(int32_t)> setValue;
    std::function<void(const QString &)> setInfo;
    // Lets pending events run; force for once-per-page updates.
    std::function<void(bool force)> processEvents;
    std::function<bool()> cancelled;
};

// Lays the text out on the device and finishes the document, or aborts it when
// cancelled. Returns true when the document was finished.
bool runPrintJob(PrinterDevice &device, const PrintJobText &job, const PrintJobProgress &progress);

// The job for the progress dialog: its Print* properties, bar, infoLabel and Cancel.
bool runPrintJob(JobProgressDialog &dialog, PrinterDevice &device);

// Prints the viewer's description: on the default printer, or, where no printer
// is installed, into a PDF file the user names. Shows the progress dialog.
void printDescription(Prompter &prompter, QWidget *parent, const ViewerPrintRequest &request);
