// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/printqueue.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>

#include <cups/cups.h>

PrintQueueState printQueueState(const QString &printer)
{
    PrintQueueState state;
    if (printer.isEmpty())
        return state;
    char uri[HTTP_MAX_URI];
    const QByteArray name = printer.toUtf8();
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    // The reason a queue was stopped or set to reject is in its message,
    // which the destination list leaves out.
    static const char *const wanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
        state.known = true;
        if (ipp_attribute_t *a = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            state.accepting = ippGetBoolean(a, 0) != 0;
        if (ipp_attribute_t *a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            state.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t *a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            state.message = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
    }
    ippDelete(response);
    return state;
}

int newestPrintJob(const QString &printer)
{
    if (printer.isEmpty())
        return 0;
    const QByteArray name = printer.toUtf8();
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = qMax(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

SentJobState sentJobState(const QString &printer, int jobBefore, int waitMs)
{
    if (printer.isEmpty())
        return SentJobState::Unknown;
    const QByteArray name = printer.toUtf8();
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
        if (count < 0)
            return SentJobState::Unknown;
        const cups_job_t *ours = nullptr;
        for (int i = 0; i < count; ++i)
            if (jobs[i].id > jobBefore && (!ours || jobs[i].id > ours->id))
                ours = &jobs[i];
        SentJobState state = SentJobState::Missing;
        if (ours) {
            switch (ours->state) {
            case IPP_JSTATE_COMPLETED: state = SentJobState::Printed; break;
            case IPP_JSTATE_ABORTED:
            case IPP_JSTATE_CANCELED: state = SentJobState::Ended; break;
            default: state = SentJobState::Queued; break;
            }
        }
        cupsFreeJobs(count, jobs);
        if (state != SentJobState::Queued || deadline.hasExpired())
            return state;
        QThread::msleep(50);
    }
}
