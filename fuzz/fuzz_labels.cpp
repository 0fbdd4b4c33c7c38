// SPDX-License-Identifier: GPL-3.0-or-later
// The label layouts file as found beside the presets: decoded, and what was
// taken written and read back the same; loaded and saved through the file.
#include "fuzzsupport.h"

#include "labels/labelfile.h"

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=65536")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    LabelSettings settings;
    QString error;
    if (decodeLabelSettings(bytes, settings, error)) {
        FUZZ_CHECK(settings.layouts.size() <= MaximumLayouts && settings.stocks.size() <= MaximumStocks);
        LabelSettings again;
        QString ignored;
        FUZZ_CHECK(decodeLabelSettings(encodeLabelSettings(settings), again, ignored));
        FUZZ_CHECK(again == settings);
    } else {
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(settings == LabelSettings());
    }

    fuzz::clearScratch();
    const QString path = fuzz::scratch() + QStringLiteral("/LabelLayouts.json");
    fuzz::writeFile(path, bytes);
    LabelFile file(path);
    LabelSettings loaded;
    file.load(loaded, error);
    FUZZ_CHECK(file.save(loaded, error));
    LabelSettings reloaded;
    FUZZ_CHECK(LabelFile(path).load(reloaded, error));
    FUZZ_CHECK(reloaded == loaded);
    return 0;
}
