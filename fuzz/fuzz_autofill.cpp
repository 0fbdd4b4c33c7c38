// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-fill text file as found on the disk.
#include "fuzzsupport.h"

#include "catalogue/cp1252.h"
#include "platform/appfolder.h"
#include "prefs/autofill.h"

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=65536")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::clearScratch();
    const AppFolder folder(fuzz::scratch());
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeFile(folder.autoFillPath(), bytes);
    const QString text = readAutoFillText(folder);
    // Every byte is a character of the code page: the text is the file, whole.
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(toCp1252(text) == bytes);
    return 0;
}
