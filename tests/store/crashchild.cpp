// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fixed series of store operations on the store in argv[1], printing
// "B <op>" before and "A" after each one, so that a parent that kills this
// process (through the store's crash hook) knows what was acknowledged.
#include "files/fileio.h"
#include "store/recordbatch.h"
#include "store/recordstore.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

void say(const char *line)
{
    // Unbuffered: everything said before a crash reaches the parent.
    const size_t n = std::strlen(line);
    if (::write(1, line, n) != ssize_t(n))
        ::_exit(4);
}

[[noreturn]] void fail(const char *op, const DbResult &r)
{
    std::fprintf(stderr, "%s failed: %d %s\n", op, r.number, qPrintable(r.message));
    ::_exit(3);
}

// With VONDLE_STORE_CRASH_AT = k > 0 the process ends with _exit(86) at the
// k-th changing file operation, before it takes effect; with
// VONDLE_STORE_CRASH_TEAR set, a large write is first half done.
class CrashHook : public fileio::Hook {
public:
    CrashHook()
    {
        if (const char *v = std::getenv("VONDLE_STORE_CRASH_AT"))
            m_at = std::strtol(v, nullptr, 10);
        m_tear = std::getenv("VONDLE_STORE_CRASH_TEAR") != nullptr;
    }
    int before(const fileio::StepInfo &s) override
    {
        if (s.step == fileio::Step::Open || m_at <= 0 || ++m_count != m_at)
            return 0;
        if (m_tear && s.step == fileio::Step::Write && s.n > 512) {
            // A torn write: whatever part of it lands is the point.
            [[maybe_unused]] const ssize_t torn = ::pwrite(s.fd, s.buf, s.n / 2, s.offset);
        }
        ::_exit(86);
    }

private:
    long m_at = 0;
    long m_count = 0;
    bool m_tear = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    CrashHook crash;
    fileio::setHook(&crash);
    const int16_t length = int16_t(std::atoi(argv[2]));
    RecordStore store;
    DbResult r = store.initialize(length, QString::fromLocal8Bit(argv[1]), QStringLiteral("ReelData"));
    if (!r.ok())
        fail("init", r);
    say("B open\n");
    r = store.open();
    if (!r.ok())
        fail("open", r);
    say("A\n");
    // The same series the parent models: op letter, record number, content.
    for (int i = 3; i < argc; ++i) {
        const char *step = argv[i];
        const char op = step[0];
        const int n = std::atoi(step + 2);
        char line[64];
        std::snprintf(line, sizeof line, "B %s\n", step);
        say(line);
        int32_t added = 0;
        switch (op) {
        case 'a': r = store.addRecord(QByteArray(length, step[2]), added); break;
        case 's': r = store.storeRecord(QByteArray(length, step[std::strlen(step) - 1]), n); break;
        case 'd': r = store.deleteRecord(n); break;
        case 'u': r = store.undeleteRecord(n); break;
        case 'p': r = store.purge(); break;
        case 'b': {
            // A batch: record n replaced, one record added and removed again.
            const QByteArray image(length, step[std::strlen(step) - 1]);
            RecordBatch batch(store);
            r = batch.begin();
            if (r.ok())
                r = batch.replace(n, image.constData());
            if (r.ok())
                r = batch.add(image.constData(), added);
            if (r.ok())
                r = batch.remove(added);
            if (r.ok())
                r = batch.commit();
            break;
        }
        default: return 2;
        }
        if (!r.ok())
            fail(step, r);
        say("A\n");
    }
    r = store.close();
    if (!r.ok())
        fail("close", r);
    return 0;
}
