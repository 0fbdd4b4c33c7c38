// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/printqueue.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QThread>

#include <type_traits>

#include <cups/cups.h>

namespace {

// The print system's library is loaded at the first question, not at start-up:
// with what it pulls in (TLS, Kerberos, service discovery) it is megabytes of
// resident pages that a session without printing never uses.
struct Cups {
    // The pointers take their types from the declarations in cups.h, so calls through them are
    // checked like direct ones. They may be used only when ok is true.
    decltype(&httpAssembleURIf) assembleUri = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&ippAddStrings) addStrings = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippGetStatusCode) statusCode = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetBoolean) getBoolean = nullptr;
    decltype(&ippGetInteger) getInteger = nullptr;
    decltype(&ippGetString) getString = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;
    decltype(&cupsGetJobs2) getJobs = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
    bool ok = false;

    Cups()
    {
        // Major version 2 is asked for by name. QLibrary does not unload in its destructor, so the
        // resolved pointers outlive this local object.
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return;
        const auto get = [&library](auto &f, const char *name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(library.resolve(name));
            return f != nullptr;
        };
        // The chain stops at the first symbol not found, leaving the later pointers null and ok
        // false, so a partly resolved library counts as missing.
        ok = get(assembleUri, "httpAssembleURIf") && get(port, "ippPort") && get(newRequest, "ippNewRequest")
            && get(addString, "ippAddString") && get(addStrings, "ippAddStrings") && get(doRequest, "cupsDoRequest")
            && get(statusCode, "ippGetStatusCode") && get(findAttribute, "ippFindAttribute")
            && get(getBoolean, "ippGetBoolean") && get(getInteger, "ippGetInteger") && get(getString, "ippGetString")
            && get(deleteIpp, "ippDelete") && get(getJobs, "cupsGetJobs2") && get(freeJobs, "cupsFreeJobs");
    }
};

// Null when the library is missing: then there is no print system to ask.
const Cups *cups()
{
    // Loaded once, on the first call; a failed load is remembered as well and not tried again.
    static const Cups loaded;
    return loaded.ok ? &loaded : nullptr;
}

} // namespace

PrintQueueState printQueueState(const QString &printer)
{
    PrintQueueState state;
    const Cups *c = cups();
    // The defaults go back unchanged: known is false while accepting stays true, so callers need
    // to look at known first.
    if (printer.isEmpty() || !c)
        return state;
    char uri[HTTP_MAX_URI];
    const QByteArray name = printer.toUtf8();
    // The coding flag escapes characters a URI cannot hold: a queue called "My Printer" ends in
    // "/printers/My%20Printer".
    c->assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c->port(), "/printers/%s",
                   name.constData());
    ipp_t *request = c->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    // The reason a queue was stopped or set to reject is in its message,
    // which the destination list leaves out.
    static const char *const wanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message"};
    c->addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    // cupsDoRequest frees the request itself, so only the response is deleted below.
    ipp_t *response = c->doRequest(CUPS_HTTP_DEFAULT, request, "/");
    // The successful status codes run up to this one. An attribute absent from the answer leaves
    // its field at the default.
    if (response && c->statusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
        state.known = true;
        if (ipp_attribute_t *a = c->findAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            state.accepting = c->getBoolean(a, 0) != 0;
        if (ipp_attribute_t *a = c->findAttribute(response, "printer-state", IPP_TAG_ENUM))
            state.stopped = c->getInteger(a, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t *a = c->findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            state.message = QString::fromUtf8(c->getString(a, 0, nullptr)).trimmed();
    }
    // Also reached with a null response after a failed request, which ippDelete ignores.
    c->deleteIpp(response);
    return state;
}

int newestPrintJob(const QString &printer)
{
    const Cups *c = cups();
    if (printer.isEmpty() || !c)
        return 0;
    const QByteArray name = printer.toUtf8();
    cups_job_t *jobs = nullptr;
    // The 1 limits the list to the user's own jobs, and finished ones are included. On failure the
    // count is negative, the loop does not run and the result is 0, as for an empty queue.
    const int count = c->getJobs(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = qMax(newest, jobs[i].id);
    c->freeJobs(count, jobs);
    return newest;
}

// Take jobBefore from newestPrintJob before sending the document. If it was 41 and the queue now
// lists 40, 41, 42 and 43, job 43 is the one judged.
SentJobState sentJobState(const QString &printer, int jobBefore, int waitMs)
{
    const Cups *c = cups();
    if (printer.isEmpty() || !c)
        return SentJobState::Unknown;
    const QByteArray name = printer.toUtf8();
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        cups_job_t *jobs = nullptr;
        const int count = c->getJobs(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
        // A failed query is kept apart from an empty list, which would mean Missing.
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
            // Pending, held, processing and stopped jobs can all still move on, so they count as
            // queued.
            default: state = SentJobState::Queued; break;
            }
        }
        // The state is already copied out, because ours points into the array freed here.
        c->freeJobs(count, jobs);
        // Only a queued job is asked about again; a missing one is reported at once. With a waitMs
        // of 0 the queue is asked exactly once.
        if (state != SentJobState::Queued || deadline.hasExpired())
            return state;
        // The wait blocks the calling thread, pausing 50 ms between queries so the print system is
        // not asked without a break.
        QThread::msleep(50);
    }
}
