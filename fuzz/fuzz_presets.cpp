// SPDX-License-Identifier: GPL-3.0-or-later
// A presets file as found on the disk: loaded, every preset looked up and
// chosen, saved and loaded again.
#include "fuzzsupport.h"

#include "export/htmlstylepresets.h"

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=16384")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::clearScratch();
    const QString path = fuzz::scratch() + QStringLiteral("/HTMLPresets.dat");
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    HtmlStylePresets presets(path);
    presets.loadPresets();
    FUZZ_CHECK(presets.presetCount() == presets.presets.size());
    for (const HtmlTableStyle &style : presets.presets) {
        FUZZ_CHECK(!style.name.isEmpty() && style.name.size() <= 32);
        FUZZ_CHECK(HtmlStylePresets::decodeStyle(HtmlStylePresets::encodeStyle(style).constData()) == style);
        FUZZ_CHECK(presets.findPreset(style.name).name == style.name);
    }
    if (!presets.presets.isEmpty())
        presets.selectPreset(presets.presets.last().name);
    // What was read is what a save writes and the next start reads.
    const QVector<HtmlTableStyle> loaded = presets.presets;
    const HtmlTableStyle current = presets.currentStyle;
    FUZZ_CHECK(presets.savePresets());
    HtmlStylePresets again(path);
    again.loadPresets();
    FUZZ_CHECK(again.presets == loaded);
    FUZZ_CHECK(again.currentStyle == current);
    return 0;
}
