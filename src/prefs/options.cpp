// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/options.h"

#include "platform/settings.h"
#include "prefs/autofill.h"
#include "prefs/settingstable.h"

// The fallback texts differ from code to code, so they are filled in by loop and not by
// initialisers in the struct. A new Options thus has usable texts before anything is loaded.
Options::Options()
{
    for (int g = 0; g < 5; ++g)
        customGrades[size_t(g)] = Setting::customGradeKey(g).fallback;
    for (int c = 0; c < 6; ++c)
        customTrackFormats[size_t(c)] = Setting::customTrackFormatKey(c).fallback;
}

// The "&" makes the letter the menu shortcut: i = 1 gives 64 + 1 = 65, "A", and i = 26 gives "Z".
QString toolMenuCaption(int i, const QString &name)
{
    return QStringLiteral("&") + QChar(char16_t(64 + i)) + QStringLiteral(" -  ") + name;
}

// Replaces the tool list with the stored one. A negative count is read as 0, and a count no larger
// than the number of keys in the section is taken as it stands.
void loadTools(Options &o, const Settings &s)
{
    using namespace Setting;
    int count = readSetting(s, ToolCount);
    if (count < 0)
        count = 0;
    // A count beyond the stored keys is damage, not tools: never allocate for it,
    // and keep just the run of tools that is really there.
    const int stored = s.keyCount(ToolName.section);
    if (count > stored) {
        // Counts tools from 1 up to the first number with neither a name nor a path. If the count
        // says 1000 but the section holds only names and paths for 1 and 2, the result is 2. A gap
        // ends the run, so tools 1 and 3 give just 1.
        int present = 0;
        while (present < stored
               && (readStoredSetting(s, ToolName.numbered(present + 1))
                   || readStoredSetting(s, ToolPath.numbered(present + 1))))
            ++present;
        count = present;
    }
    o.toolCount = count;
    o.tools.clear();
    if (count == 0)
        return;
    o.tools.reserve(count);
    for (int i = 1; i <= count; ++i)
        o.tools.append({readSetting(s, ToolName.numbered(i)), readSetting(s, ToolPath.numbered(i))});
}

void saveTools(const Options &o, Settings &s)
{
    using namespace Setting;
    // The section is emptied first; otherwise going from three tools to two would leave the third
    // one's name and path behind in the store.
    s.removeSection(ToolName.section);
    writeSetting(s, ToolCount, o.toolCount);
    for (int i = 1; i <= o.toolCount && i <= o.tools.size(); ++i) {
        writeSetting(s, ToolName.numbered(i), o.tools[i - 1].name);
        writeSetting(s, ToolPath.numbered(i), o.tools[i - 1].path);
    }
    s.sync();
}

// The custom texts are read even when their flags are off, so switching a flag on later needs no
// reload.
void loadReportViewSettings(Options &o, const Settings &s)
{
    using namespace Setting;
    for (int g = 0; g < 5; ++g)
        o.customGrades[size_t(g)] = readSetting(s, customGradeKey(g));
    o.useCustomGrades = readSetting(s, UseCustomGrades);
    for (int c = 0; c < 6; ++c)
        o.customTrackFormats[size_t(c)] = readSetting(s, customTrackFormatKey(c));
    o.useCustomTrackFormats = readSetting(s, UseCustomTrackFormats);
    o.useCustomTimeFormat = readSetting(s, UseCustomTimeFormat);
    o.currentHtmlColorScheme = readSetting(s, HtmlColorScheme);
    o.useCustomColorHtml = readSetting(s, UseCustomColorHtml);
}

void loadGeneralSettings(Options &o, const Settings &s, const AppFolder &folder)
{
    using namespace Setting;
    o.loadAllRecordsOnStartup = readSetting(s, LoadAllRecordsOnStartup);
    o.autoSortOnIndexAfterSearchOperation = readSetting(s, AutoSortAfterSearch);
    o.autoFillComments = readSetting(s, AutoFillComments);
    // Cleared before the read so that a problem from an earlier load does not linger.
    o.autoFillReadProblem.clear();
    o.autoFillText = readAutoFillText(folder, &o.autoFillReadProblem);
    const int onClose = readSetting(s, AutoBackupOnClose), kept = readSetting(s, AutoBackupsKept);
    // A value out of range is replaced by the fallback, not moved to the nearest limit: a stored
    // 150 for the kept backups does not become 99. The store itself is not corrected here.
    o.backupOnClose = onClose >= 0 && onClose <= 2 ? onClose : AutoBackupOnClose.fallback;
    o.backupsKept = kept >= 1 && kept <= 99 ? kept : AutoBackupsKept.fallback;
    // The Setting:: prefix is needed because ColorScheme is also the name of a type, and the using
    // directive would make the bare name ambiguous.
    o.colorScheme = colorSchemeNamed(readSetting(s, Setting::ColorScheme));
}

// The two values are checked separately: 1 with 0 stores the first and leaves the second
// unchanged, both in Options and in the store.
void saveBackupSettings(Options &o, Settings &s, int onClose, int kept)
{
    using namespace Setting;
    if (onClose >= 0 && onClose <= 2) {
        o.backupOnClose = onClose;
        writeSetting(s, AutoBackupOnClose, onClose);
    }
    if (kept >= 1 && kept <= 99) {
        o.backupsKept = kept;
        writeSetting(s, AutoBackupsKept, kept);
    }
    s.sync();
}

void saveGeneralSettings(Options &o, Settings &s, bool loadAll, bool autoSort, bool autoFill)
{
    using namespace Setting;
    o.loadAllRecordsOnStartup = loadAll;
    writeSetting(s, LoadAllRecordsOnStartup, loadAll);
    o.autoSortOnIndexAfterSearchOperation = autoSort;
    writeSetting(s, AutoSortAfterSearch, autoSort);
    o.autoFillComments = autoFill;
    writeSetting(s, AutoFillComments, autoFill);
    s.sync();
}

// Stored by name; loadGeneralSettings() turns the name back into the value, so colorSchemeName()
// and colorSchemeNamed() must agree.
void saveColorScheme(Options &o, Settings &s, ColorScheme scheme)
{
    o.colorScheme = scheme;
    writeSetting(s, Setting::ColorScheme, colorSchemeName(scheme));
    s.sync();
}

// Covers the flags only. The texts they switch on are written by saveCustomGrades() and
// saveCustomTrackFormats().
void saveReportViewSettings(Options &o, Settings &s, bool custQual, bool custTrack, bool custTime, bool customColorHtml)
{
    using namespace Setting;
    o.useCustomGrades = custQual;
    writeSetting(s, UseCustomGrades, custQual);
    o.useCustomTrackFormats = custTrack;
    writeSetting(s, UseCustomTrackFormats, custTrack);
    o.useCustomTimeFormat = custTime;
    writeSetting(s, UseCustomTimeFormat, custTime);
    o.useCustomColorHtml = customColorHtml;
    writeSetting(s, UseCustomColorHtml, customColorHtml);
    s.sync();
}

// Keys are numbered from 0 by grade code, unlike the tools, which start at 1. All five texts are
// written, changed or not.
void saveCustomGrades(const Options &o, Settings &s)
{
    for (int g = 0; g < 5; ++g)
        writeSetting(s, Setting::CustomGrade.numbered(g), o.customGrades[size_t(g)]);
    s.sync();
}

void saveCustomTrackFormats(const Options &o, Settings &s)
{
    for (int c = 0; c < 6; ++c)
        writeSetting(s, Setting::CustomTrackFormat.numbered(c), o.customTrackFormats[size_t(c)]);
    s.sync();
}
