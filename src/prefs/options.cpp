// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/options.h"

#include "platform/settings.h"
#include "prefs/autofill.h"

Options::Options()
{
    for (int g = 0; g < 5; ++g)
        customGrades[size_t(g)] = gradeText(g);
    for (int c = 0; c < 6; ++c)
        customTrackFormats[size_t(c)] = trackFormatText(c);
}

QString numberedKey(const QString &prefix, int index)
{
    return index == 0 ? prefix : prefix + QString::number(index);
}

QString toolMenuCaption(int i, const QString &name)
{
    return QStringLiteral("&") + QChar(char16_t(64 + i)) + QStringLiteral(" -  ") + name;
}

void loadTools(Options &o, const Settings &s)
{
    int count = s.readInt(SettingsKeys::Settings, QStringLiteral("ToolCount"), 0);
    if (count < 0)
        count = 0;
    // A count beyond the stored keys is damage, not tools: never allocate for it,
    // and keep just the run of tools that is really there.
    const int stored = s.keyCount(SettingsKeys::tools);
    if (count > stored) {
        int present = 0;
        while (present < stored
               && (s.contains(SettingsKeys::tools, numberedKey(QStringLiteral("Name"), present + 1))
                   || s.contains(SettingsKeys::tools, numberedKey(QStringLiteral("Path"), present + 1))))
            ++present;
        count = present;
    }
    o.toolCount = count;
    o.tools.clear();
    if (count == 0)
        return;
    o.tools.reserve(count);
    for (int i = 1; i <= count; ++i)
        o.tools.append({s.read(SettingsKeys::tools, numberedKey(QStringLiteral("Name"), i), QString()),
                        s.read(SettingsKeys::tools, numberedKey(QStringLiteral("Path"), i), QString())});
}

void saveTools(const Options &o, Settings &s)
{
    s.removeSection(SettingsKeys::tools);
    s.writeInt(SettingsKeys::Settings, QStringLiteral("ToolCount"), o.toolCount);
    for (int i = 1; i <= o.toolCount && i <= o.tools.size(); ++i) {
        s.write(SettingsKeys::tools, numberedKey(QStringLiteral("Name"), i), o.tools[i - 1].name);
        s.write(SettingsKeys::tools, numberedKey(QStringLiteral("Path"), i), o.tools[i - 1].path);
    }
    s.sync();
}

void loadReportViewSettings(Options &o, const Settings &s)
{
    const QString &rv = SettingsKeys::reportView;
    for (int g = 0; g < 5; ++g)
        o.customGrades[size_t(g)] = s.read(rv, numberedKey(QStringLiteral("CustQualDesc"), g), gradeText(g));
    o.useCustomGrades = s.readBool(rv, QStringLiteral("UseCustQualDesc"), false);
    for (int c = 0; c < 6; ++c)
        o.customTrackFormats[size_t(c)] = s.read(rv, numberedKey(QStringLiteral("CustTrackDesc"), c), trackFormatText(c));
    o.useCustomTrackFormats = s.readBool(rv, QStringLiteral("UseCustTrackDesc"), false);
    o.useCustomTimeFormat = s.readBool(rv, QStringLiteral("UseCustTimeFormat"), false);
    o.currentHtmlColorScheme = s.read(rv, QStringLiteral("CurrentHTMLColorScheme"), QStringLiteral("<Default>"));
    o.useCustomColorHtml = s.readBool(rv, QStringLiteral("UseCustomColorHTML"), false);
}

void loadGeneralSettings(Options &o, const Settings &s, const AppFolder &folder)
{
    const QString &st = SettingsKeys::Settings;
    o.loadAllRecordsOnStartup = s.readBool(st, QStringLiteral("LoadAllRecordsOnStartup"), true);
    o.autoSortOnIndexAfterSearchOperation = s.readBool(st, QStringLiteral("AutoSortOnIndexAfterSearchOperation"), true);
    o.autoFillComments = s.readBool(st, QStringLiteral("AutoFillComments"), false);
    o.autoFillText = readAutoFillText(folder);
}

void saveGeneralSettings(Options &o, Settings &s, bool loadAll, bool autoSort, bool autoFill)
{
    const QString &st = SettingsKeys::Settings;
    o.loadAllRecordsOnStartup = loadAll;
    s.writeBool(st, QStringLiteral("LoadAllRecordsOnStartup"), loadAll);
    o.autoSortOnIndexAfterSearchOperation = autoSort;
    s.writeBool(st, QStringLiteral("AutoSortOnIndexAfterSearchOperation"), autoSort);
    o.autoFillComments = autoFill;
    s.writeBool(st, QStringLiteral("AutoFillComments"), autoFill);
    s.sync();
}

void saveReportViewSettings(Options &o, Settings &s, bool custQual, bool custTrack, bool custTime, bool customColorHtml)
{
    const QString &rv = SettingsKeys::reportView;
    o.useCustomGrades = custQual;
    s.writeBool(rv, QStringLiteral("UseCustQualDesc"), custQual);
    o.useCustomTrackFormats = custTrack;
    s.writeBool(rv, QStringLiteral("UseCustTrackDesc"), custTrack);
    o.useCustomTimeFormat = custTime;
    s.writeBool(rv, QStringLiteral("UseCustTimeFormat"), custTime);
    o.useCustomColorHtml = customColorHtml;
    s.writeBool(rv, QStringLiteral("UseCustomColorHTML"), customColorHtml);
    s.sync();
}

void saveCustomGrades(const Options &o, Settings &s)
{
    for (int g = 0; g < 5; ++g)
        s.write(SettingsKeys::reportView, numberedKey(QStringLiteral("CustQualDesc"), g), o.customGrades[size_t(g)]);
    s.sync();
}

void saveCustomTrackFormats(const Options &o, Settings &s)
{
    for (int c = 0; c < 6; ++c)
        s.write(SettingsKeys::reportView, numberedKey(QStringLiteral("CustTrackDesc"), c), o.customTrackFormats[size_t(c)]);
    s.sync();
}
