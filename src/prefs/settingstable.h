// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every key the program keeps in a settings file, once: its section, its name
// on disk, how its value is written, and the value a missing or unreadable
// entry gives. Readers and writers go through readSetting()/writeSetting().
// A new key is one line in the table below.
#include <QString>

#include <array>
#include <optional>

class Settings;

enum class SettingType {
    Text,
    Number,    // plain decimal
    Flag,      // "True"/"False"; a number reads as non-zero
    Tick,      // "1"/"0"; read as a number, non-zero is ticked
    LowerFlag, // "true"/"false"
};

template <SettingType Type>
using SettingValue = std::conditional_t<Type == SettingType::Text, QString,
                                        std::conditional_t<Type == SettingType::Number, int, bool>>;

// A prefix followed by the index printed with the pattern "#": nothing for 0.
inline QString numberedKey(const QString &prefix, int index)
{
    return index == 0 ? prefix : prefix + QString::number(index);
}
// Prefix, "-" and the name, with the separators QSettings gives a meaning to made "_".
QString settingsGroupName(const QString &prefix, const QString &name);

template <SettingType Type> struct SettingKey {
    QString section;
    QString name;
    SettingValue<Type> fallback;

    // A family's member: the name followed by the index, nothing for 0 ("Name", "Name1", ...).
    SettingKey numbered(int index) const { return {section, numberedKey(name, index), fallback}; }
    // A family keyed by a name of its own (a remembered mapping's header).
    SettingKey named(const QString &key) const { return {section, key, fallback}; }
    // A family with a section per thing ("Window-" + the window's name).
    SettingKey in(const QString &thing) const { return {settingsGroupName(section, thing), name, fallback}; }
    SettingKey withFallback(SettingValue<Type> value) const { return {section, name, std::move(value)}; }
};

using TextKey = SettingKey<SettingType::Text>;
using NumberKey = SettingKey<SettingType::Number>;
using FlagKey = SettingKey<SettingType::Flag>;
using TickKey = SettingKey<SettingType::Tick>;
using LowerFlagKey = SettingKey<SettingType::LowerFlag>;

// The stored value, or nothing when the key is absent or its value does not convert.
template <SettingType Type>
std::optional<SettingValue<Type>> readStoredSetting(const Settings &settings, const SettingKey<Type> &key);
// The stored value, or the key's fallback.
template <SettingType Type> SettingValue<Type> readSetting(const Settings &settings, const SettingKey<Type> &key)
{
    return readStoredSetting(settings, key).value_or(key.fallback);
}
template <SettingType Type>
void writeSetting(Settings &settings, const SettingKey<Type> &key, const SettingValue<Type> &value);

namespace Setting {

// settings.conf
inline const NumberKey ToolCount{QStringLiteral("Settings"), QStringLiteral("ToolCount"), 0};
inline const FlagKey LoadAllRecordsOnStartup{QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"),
                                             true};
inline const FlagKey AutoSortAfterSearch{QStringLiteral("Settings"),
                                         QStringLiteral("AutoSortOnIndexAfterSearchOperation"), true};
inline const FlagKey AutoFillComments{QStringLiteral("Settings"), QStringLiteral("AutoFillComments"), false};
// "System", "Light" or "Dark"; anything else reads as System.
inline const TextKey ColorScheme{QStringLiteral("Settings"), QStringLiteral("ColorScheme"), QStringLiteral("System")};
inline const TextKey ToolName{QStringLiteral("Tools"), QStringLiteral("Name"), QString()}; // numbered from 1
inline const TextKey ToolPath{QStringLiteral("Tools"), QStringLiteral("Path"), QString()}; // numbered from 1
inline const FlagKey UseCustomGrades{QStringLiteral("Report View"), QStringLiteral("UseCustQualDesc"), false};
inline const FlagKey UseCustomTrackFormats{QStringLiteral("Report View"), QStringLiteral("UseCustTrackDesc"), false};
inline const FlagKey UseCustomTimeFormat{QStringLiteral("Report View"), QStringLiteral("UseCustTimeFormat"), false};
inline const FlagKey UseCustomColorHtml{QStringLiteral("Report View"), QStringLiteral("UseCustomColorHTML"), false};
inline const TextKey HtmlColorScheme{QStringLiteral("Report View"), QStringLiteral("CurrentHTMLColorScheme"),
                                     QStringLiteral("<Default>")};
// Numbered from 0; the fallback is the built-in text, in the user's language (customGradeKey()).
inline const TextKey CustomGrade{QStringLiteral("Report View"), QStringLiteral("CustQualDesc"), QString()};
inline const TextKey CustomTrackFormat{QStringLiteral("Report View"), QStringLiteral("CustTrackDesc"), QString()};
// The export's column boxes, in the dialog's order (the Index# box has no key of older standing; "Index" is ours).
inline const std::array<TickKey, 10> ExportColumns{{
    {QStringLiteral("Export Report"), QStringLiteral("Index"), true},
    {QStringLiteral("Export Report"), QStringLiteral("Reel Size"), false},
    {QStringLiteral("Export Report"), QStringLiteral("Tape Length"), false},
    {QStringLiteral("Export Report"), QStringLiteral("Speed"), true},
    {QStringLiteral("Export Report"), QStringLiteral("Time"), true},
    {QStringLiteral("Export Report"), QStringLiteral("Track Format"), true},
    {QStringLiteral("Export Report"), QStringLiteral("Recording Source"), false},
    {QStringLiteral("Export Report"), QStringLiteral("Audio Quality"), false},
    {QStringLiteral("Export Report"), QStringLiteral("TapeCondition"), false},
    {QStringLiteral("Export Report"), QStringLiteral("Label"), true},
}};
inline const NumberKey ExportFileType{QStringLiteral("Export Report"), QStringLiteral("File Type"), 0};
// Keyed by a hash of the file's header row (named()).
inline const TextKey ImportMapping{QStringLiteral("Import Mappings"), QString(), QString()};
// The backup made when the program closes: 0 never, 1 daily, 2 weekly; and how many of them are kept.
inline const NumberKey AutoBackupOnClose{QStringLiteral("Settings"), QStringLiteral("AutoBackupOnClose"), 2};
inline const NumberKey AutoBackupsKept{QStringLiteral("Settings"), QStringLiteral("AutoBackupsKept"), 5};

// layout.ini; the section is the prefix, "-" and the window's, list's or dialog's name (in()).
inline const NumberKey WindowX{QStringLiteral("Window"), QStringLiteral("X"), 0};
inline const NumberKey WindowY{QStringLiteral("Window"), QStringLiteral("Y"), 0};
inline const NumberKey WindowWidth{QStringLiteral("Window"), QStringLiteral("Width"), 0};
inline const NumberKey WindowHeight{QStringLiteral("Window"), QStringLiteral("Height"), 0};
inline const LowerFlagKey WindowMaximized{QStringLiteral("Window"), QStringLiteral("Maximized"), false};
inline const TextKey ListColumnWidths{QStringLiteral("List"), QStringLiteral("ColumnWidths"), QString()};
inline const NumberKey ListSortColumn{QStringLiteral("List"), QStringLiteral("SortColumn"), 0};
// "ascending" or "descending"
inline const TextKey ListSortOrder{QStringLiteral("List"), QStringLiteral("SortOrder"), QString()};
inline const LowerFlagKey ListSorted{QStringLiteral("List"), QStringLiteral("Sorted"), false};
inline const TextKey DialogFolder{QStringLiteral("FileDialog"), QStringLiteral("Folder"), QString()};

// The families whose fallback is a translated text: read them through these.
TextKey customGradeKey(int grade);
TextKey customTrackFormatKey(int format);

} // namespace Setting
