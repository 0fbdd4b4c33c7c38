#include "prefs/options.h"

#include "platform/settings.h"
#include "prefs/autofill.h"

Options::Options()
{
    for (int g = 0; g < 5; ++g)
        CustQualDesc[size_t(g)] = GradeText(g);
    for (int c = 0; c < 6; ++c)
        CustTrackDesc[size_t(c)] = TrackFormatText(c);
}

QString NumberedKey(const QString &prefix, int index)
{
    return index == 0 ? prefix : prefix + QString::number(index);
}

QString ToolMenuCaption(int i, const QString &name)
{
    return QStringLiteral("&") + QChar(char16_t(64 + i)) + QStringLiteral(" -  ") + name;
}

void LoadTools(Options &o, const Settings &s)
{
    int count = s.readInt(SettingsKeys::Settings, QStringLiteral("ToolCount"), 0);
    if (count < 0)
        count = 0;
    // A count beyond the stored keys is damage, not tools: never allocate for it,
    // and keep just the run of tools that is really there.
    const int stored = s.keyCount(SettingsKeys::Tools);
    if (count > stored) {
        int present = 0;
        while (present < stored && (s.contains(SettingsKeys::Tools, NumberedKey(QStringLiteral("Name"), present + 1))
                                    || s.contains(SettingsKeys::Tools, NumberedKey(QStringLiteral("Path"), present + 1))))
            ++present;
        count = present;
    }
    o.ToolCount = count;
    o.Tools.clear();
    if (count == 0)
        return;
    o.Tools.reserve(count);
    for (int i = 1; i <= count; ++i)
        o.Tools.append({s.read(SettingsKeys::Tools, NumberedKey(QStringLiteral("Name"), i), QString()),
                        s.read(SettingsKeys::Tools, NumberedKey(QStringLiteral("Path"), i), QString())});
}

void SaveTools(const Options &o, Settings &s)
{
    s.removeSection(SettingsKeys::Tools);
    s.writeInt(SettingsKeys::Settings, QStringLiteral("ToolCount"), o.ToolCount);
    for (int i = 1; i <= o.ToolCount && i <= o.Tools.size(); ++i) {
        s.write(SettingsKeys::Tools, NumberedKey(QStringLiteral("Name"), i), o.Tools[i - 1].Name);
        s.write(SettingsKeys::Tools, NumberedKey(QStringLiteral("Path"), i), o.Tools[i - 1].Path);
    }
    s.sync();
}

void LoadReportViewSettings(Options &o, const Settings &s)
{
    const QString &rv = SettingsKeys::ReportView;
    for (int g = 0; g < 5; ++g)
        o.CustQualDesc[size_t(g)] = s.read(rv, NumberedKey(QStringLiteral("CustQualDesc"), g), GradeText(g));
    o.UseCustQualDesc = s.readBool(rv, QStringLiteral("UseCustQualDesc"), false);
    for (int c = 0; c < 6; ++c)
        o.CustTrackDesc[size_t(c)] = s.read(rv, NumberedKey(QStringLiteral("CustTrackDesc"), c), TrackFormatText(c));
    o.UseCustTrackDesc = s.readBool(rv, QStringLiteral("UseCustTrackDesc"), false);
    o.UseCustTimeFormat = s.readBool(rv, QStringLiteral("UseCustTimeFormat"), false);
    o.CurrentHTMLColorScheme = s.read(rv, QStringLiteral("CurrentHTMLColorScheme"), QStringLiteral("<Default>"));
    o.UseCustomColorHTML = s.readBool(rv, QStringLiteral("UseCustomColorHTML"), false);
}

void LoadGeneralSettings(Options &o, const Settings &s, const AppFolder &folder)
{
    const QString &st = SettingsKeys::Settings;
    o.LoadAllRecordsOnStartup = s.readBool(st, QStringLiteral("LoadAllRecordsOnStartup"), true);
    o.AutoSortOnIndexAfterSearchOperation = s.readBool(st, QStringLiteral("AutoSortOnIndexAfterSearchOperation"), true);
    o.AutoFillComments = s.readBool(st, QStringLiteral("AutoFillComments"), false);
    o.AutoFillText = ReadAutoFillText(folder);
}

void SaveGeneralSettings(Options &o, Settings &s, bool loadAll, bool autoSort, bool autoFill)
{
    const QString &st = SettingsKeys::Settings;
    o.LoadAllRecordsOnStartup = loadAll;
    s.writeBool(st, QStringLiteral("LoadAllRecordsOnStartup"), loadAll);
    o.AutoSortOnIndexAfterSearchOperation = autoSort;
    s.writeBool(st, QStringLiteral("AutoSortOnIndexAfterSearchOperation"), autoSort);
    o.AutoFillComments = autoFill;
    s.writeBool(st, QStringLiteral("AutoFillComments"), autoFill);
    s.sync();
}

void SaveReportViewSettings(Options &o, Settings &s, bool custQual, bool custTrack, bool custTime, bool customColorHtml)
{
    const QString &rv = SettingsKeys::ReportView;
    o.UseCustQualDesc = custQual;
    s.writeBool(rv, QStringLiteral("UseCustQualDesc"), custQual);
    o.UseCustTrackDesc = custTrack;
    s.writeBool(rv, QStringLiteral("UseCustTrackDesc"), custTrack);
    o.UseCustTimeFormat = custTime;
    s.writeBool(rv, QStringLiteral("UseCustTimeFormat"), custTime);
    o.UseCustomColorHTML = customColorHtml;
    s.writeBool(rv, QStringLiteral("UseCustomColorHTML"), customColorHtml);
    s.sync();
}

void SaveCustQualDesc(const Options &o, Settings &s)
{
    for (int g = 0; g < 5; ++g)
        s.write(SettingsKeys::ReportView, NumberedKey(QStringLiteral("CustQualDesc"), g), o.CustQualDesc[size_t(g)]);
    s.sync();
}

void SaveCustTrackDesc(const Options &o, Settings &s)
{
    for (int c = 0; c < 6; ++c)
        s.write(SettingsKeys::ReportView, NumberedKey(QStringLiteral("CustTrackDesc"), c), o.CustTrackDesc[size_t(c)]);
    s.sync();
}
