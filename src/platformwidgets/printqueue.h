// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print system's word on a queue and on the jobs sent to it. Qt reports a
// document as printed once it is handed over, even when the queue refuses it.
#include <QString>

struct PrintQueueState {
    bool known = false; // the print system answered for this queue
    bool accepting = true;
    bool stopped = false;
    QString message; // the queue's own reason; often empty
};

PrintQueueState printQueueState(const QString &printer);

// The newest job of ours on the queue, 0 when there is none or no print system.
int newestPrintJob(const QString &printer);

enum class SentJobState {
    Unknown, // no print system to ask
    Missing, // no job of ours newer than the one before: the queue did not take it
    Queued,  // waiting or printing
    Printed,
    Ended, // aborted or cancelled before it was printed
};

// How the newest job of ours after jobBefore stands; while it is still
// waiting, asks again for up to waitMs.
SentJobState sentJobState(const QString &printer, int jobBefore, int waitMs);
