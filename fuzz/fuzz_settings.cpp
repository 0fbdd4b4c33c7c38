// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file as found on the disk or restored from a backup: every
// preference loaded, saved back, and loaded again the same.
#include "fuzzsupport.h"

#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/options.h"

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=16384")

namespace {

Options load(const QString &path, const AppFolder &folder)
{
    Settings settings(path);
    Options o;
    loadTools(o, settings);
    loadReportViewSettings(o, settings);
    loadGeneralSettings(o, settings, folder);
    return o;
}

bool same(const Options &a, const Options &b)
{
    if (a.toolCount != b.toolCount || a.tools.size() != b.tools.size())
        return false;
    for (qsizetype i = 0; i < a.tools.size(); ++i)
        if (a.tools[i].name != b.tools[i].name || a.tools[i].path != b.tools[i].path)
            return false;
    return a.loadAllRecordsOnStartup == b.loadAllRecordsOnStartup
        && a.autoSortOnIndexAfterSearchOperation == b.autoSortOnIndexAfterSearchOperation
        && a.autoFillComments == b.autoFillComments && a.useCustomGrades == b.useCustomGrades
        && a.customGrades == b.customGrades && a.useCustomTrackFormats == b.useCustomTrackFormats
        && a.customTrackFormats == b.customTrackFormats && a.useCustomTimeFormat == b.useCustomTimeFormat
        && a.useCustomColorHtml == b.useCustomColorHtml;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::clearScratch();
    const AppFolder folder(fuzz::scratch());
    const QString path = fuzz::scratch() + QStringLiteral("/Vondle.ini");
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    Options first = load(path, folder);
    FUZZ_CHECK(first.toolCount >= 0 && first.toolCount == first.tools.size());
    {
        // The preferences window's OK writes them all back.
        Settings settings(path);
        saveTools(first, settings);
        saveGeneralSettings(first, settings, first.loadAllRecordsOnStartup, first.autoSortOnIndexAfterSearchOperation,
                            first.autoFillComments);
        saveReportViewSettings(first, settings, first.useCustomGrades, first.useCustomTrackFormats, first.useCustomTimeFormat,
                               first.useCustomColorHtml);
        saveCustomGrades(first, settings);
        saveCustomTrackFormats(first, settings);
        if (!settings.sync())
            return 0; // a file Qt cannot parse may refuse the save; the old one stays
    }
    FUZZ_CHECK(same(load(path, folder), first));
    return 0;
}
