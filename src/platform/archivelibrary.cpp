// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/archivelibrary.h"

#include <QLibrary>

#include <type_traits>

namespace {

// Loads the shared library at the first archiveLibrary() call and looks up each listed function by
// name. The defaults stand for libarchive.so.13 on Linux. The Loaded constructor reads them a
// single time, so setArchiveLibraryName() has no effect after that, and a failed load is
// remembered rather than tried again.
struct LibraryName {
    QString name = QStringLiteral("archive");
    int version = 13;
};

LibraryName &libraryName()
{
    static LibraryName name;
    return name;
}

struct Loaded {
    ArchiveLibrary functions;
    QString error;
    bool ok = false;

    Loaded()
    {
        // Kept loaded for the rest of the session: QLibrary unloads only on unload().
        QLibrary library(libraryName().name, libraryName().version);
        if (!library.load()) {
            error = library.errorString();
            return;
        }
        const auto get = [&](auto &f, const char *name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(library.resolve(name));
            if (!f && error.isEmpty())
                error = library.errorString();
            return f != nullptr;
        };
        ok = true;
// get() stands left of && so that a miss does not stop the later lookups; ok stays false after it.
#define VONDLE_ARCHIVE_RESOLVE(name) ok = get(functions.name, #name) && ok;
        VONDLE_ARCHIVE_FUNCTIONS(VONDLE_ARCHIVE_RESOLVE)
#undef VONDLE_ARCHIVE_RESOLVE
    }
};

} // namespace

const ArchiveLibrary *archiveLibrary(QString *error)
{
    static const Loaded loaded;
    if (!loaded.ok && error)
        *error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

void setArchiveLibraryName(const QString &name, int version)
{
    libraryName() = {name, version};
}
