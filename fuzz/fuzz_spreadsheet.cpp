// SPDX-License-Identifier: GPL-3.0-or-later
// An .ods or .xlsx file as the user hands it to the import: the zip, its
// manifest and the sheets' XML, each sheet written out as the import reads it.
#include "fuzzsupport.h"

#include "import/spreadsheet.h"

#include <QBuffer>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=262144")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::clearScratch();
    const QString path = fuzz::scratch() + QStringLiteral("/sheet");
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    // Small caps keep one input well inside the time and memory bounds; the
    // caps themselves are what is under test when an input meets them.
    SheetLimits limits;
    limits.maxEntryBytes = 4 << 20;
    limits.maxOutputBytes = 4 << 20;
    limits.maxSharedStrings = 1 << 16;
    Spreadsheet sheet(limits);
    if (!sheet.open(path)) {
        FUZZ_CHECK(!sheet.errorString().isEmpty());
        return 0;
    }
    for (int i = 0; i < sheet.sheetNames().size() && i < 4; ++i) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (!sheet.writeCsv(i, out))
            FUZZ_CHECK(!sheet.errorString().isEmpty());
        FUZZ_CHECK(out.size() <= limits.maxOutputBytes + 64 * 1024);
    }
    return 0;
}
