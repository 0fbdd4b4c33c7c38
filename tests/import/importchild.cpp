// SPDX-License-Identifier: GPL-3.0-or-later
// Imports a file into the store in argv[1] as File > Import does (argv[2]
// the file, argv[3] "add" or "update" for repeated Index# numbers), or takes
// it back again at once ("undo"), printing "COMMITTED" once the catalogue
// holds the import, so that a parent killing this process at a changing
// file operation knows what was acknowledged.
#include "catalogue/taperecord.h"
#include "files/fileio.h"
#include "import/importcommit.h"
#include "import/importsession.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

void say(const char *line)
{
    const size_t n = std::strlen(line);
    if (::write(1, line, n) != ssize_t(n))
        ::_exit(4);
}

// With VONDLE_STORE_CRASH_AT = k > 0 the process ends with _exit(86) at the
// k-th changing file operation after the store is open; with
// VONDLE_STORE_CRASH_TEAR set, a large write is first half done.
class CrashHook : public fileio::Hook {
public:
    CrashHook()
    {
        if (const char *v = std::getenv("VONDLE_STORE_CRASH_AT"))
            m_at = std::strtol(v, nullptr, 10);
        m_tear = std::getenv("VONDLE_STORE_CRASH_TEAR") != nullptr;
    }
    bool armed = false;
    int before(const fileio::StepInfo &s) override
    {
        if (!armed || s.step == fileio::Step::Open || m_at <= 0 || ++m_count != m_at)
            return 0;
        if (m_tear && s.step == fileio::Step::Write && s.n > 512) {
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
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    CrashHook crash;
    fileio::setHook(&crash);
    RecordStore store;
    DbResult r = store.initialize(TapeRecordLength, QString::fromLocal8Bit(argv[1]), QStringLiteral("ReelData"));
    if (r.ok())
        r = store.open();
    if (!r.ok()) {
        std::fprintf(stderr, "open: %s\n", qPrintable(r.message));
        return 3;
    }
    const Options options;
    const ShippedLanguages languages{QStringList()};
    ImportSession session(store, options, nullptr, languages);
    if (!session.open(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "read: %s\n", qPrintable(session.errorString()));
        return 3;
    }
    const bool update = std::strcmp(argv[3], "update") == 0 || std::strcmp(argv[3], "undo") == 0;
    ImportCommit commit(store, session.plan(),
                        {update ? DuplicateChoice::Update : DuplicateChoice::AddAnyway, true, true});
    const bool undo = std::strcmp(argv[3], "undo") == 0;
    // When the undo is what is tested, the import itself is not interrupted.
    crash.armed = !undo;
    r = commit.begin();
    if (r.ok())
        r = commit.stage(commit.total());
    if (r.ok())
        r = commit.commit();
    if (!r.ok()) {
        std::fprintf(stderr, "import: %s\n", qPrintable(r.message));
        return 3;
    }
    say("COMMITTED\n");
    if (undo) {
        crash.armed = true;
        ImportUndo back = commit.undo();
        r = undoImport(store, back);
        if (!r.ok()) {
            std::fprintf(stderr, "undo: %s\n", qPrintable(r.message));
            return 3;
        }
        say("UNDONE\n");
    }
    return store.close().ok() ? 0 : 3;
}
