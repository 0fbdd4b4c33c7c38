// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/settingstable.h"

#include "catalogue/taperecord.h"
#include "platform/settings.h"

// Turns typed settings into the text kept in a settings file and back. readStoredSetting() and
// writeSetting() choose the format from the key's type at compile time, and a text that does not
// convert gives nothing, so that readSetting() can use the fallback. The rest builds section names
// and keys with translated fallbacks.
QString settingsGroupName(const QString &prefix, const QString &name)
{
    QString safe = name;
    // Different names can end up equal: "a/b" and "a_b" share one group.
    safe.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return prefix + QLatin1Char('-') + safe;
}

namespace {

// Surrounding spaces are allowed, but "12x", an empty text or a value beyond int gives nothing.
std::optional<int> toNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

template <SettingType Type>
std::optional<SettingValue<Type>> readStoredSetting(const Settings &settings, const SettingKey<Type> &key)
{
    // Tells a missing key from a stored empty text, which for Text is a valid value and not
    // replaced by the fallback.
    if (!settings.contains(key.section, key.name))
        return std::nullopt;
    const QString text = settings.read(key.section, key.name, QString());
    if constexpr (Type == SettingType::Text) {
        return text;
    } else if constexpr (Type == SettingType::Number) {
        return toNumber(text);
    } else if constexpr (Type == SettingType::Tick) {
        const std::optional<int> n = toNumber(text);
        return n ? std::optional<bool>(*n != 0) : std::nullopt;
    } else if constexpr (Type == SettingType::LowerFlag) {
        // Exact match: "True" or " true" counts as unreadable.
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
        return std::nullopt;
    } else {
        const QString v = text.trimmed();
        if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        // So "-1" is true, "0.0" is false and "yes" gives nothing.
        const double d = v.toDouble(&ok);
        return ok ? std::optional<bool>(d != 0.0) : std::nullopt;
    }
}

template <SettingType Type>
void writeSetting(Settings &settings, const SettingKey<Type> &key, const SettingValue<Type> &value)
{
    QString text;
    if constexpr (Type == SettingType::Text)
        text = value;
    else if constexpr (Type == SettingType::Number)
        text = QString::number(value);
    else if constexpr (Type == SettingType::Tick)
        text = value ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (Type == SettingType::LowerFlag)
        text = value ? QStringLiteral("true") : QStringLiteral("false");
    else
        text = value ? QStringLiteral("True") : QStringLiteral("False");
    settings.write(key.section, key.name, text);
}

// The template bodies are visible only in this file, so a new SettingType needs a line below or
// its callers fail to link.
#define VONDLE_SETTING_TYPE(T)                                                                                         \
    template std::optional<SettingValue<T>> readStoredSetting(const Settings &, const SettingKey<T> &);                \
    template void writeSetting(Settings &, const SettingKey<T> &, const SettingValue<T> &);
VONDLE_SETTING_TYPE(SettingType::Text)
VONDLE_SETTING_TYPE(SettingType::Number)
VONDLE_SETTING_TYPE(SettingType::Flag)
VONDLE_SETTING_TYPE(SettingType::Tick)
VONDLE_SETTING_TYPE(SettingType::LowerFlag)
#undef VONDLE_SETTING_TYPE

namespace Setting {

TextKey customGradeKey(int grade)
{
    // Grade 2 reads "CustQualDesc2", grade 0 plain "CustQualDesc". The fallback is fetched on each
    // call.
    return CustomGrade.numbered(grade).withFallback(gradeText(grade));
}

TextKey customTrackFormatKey(int format)
{
    return CustomTrackFormat.numbered(format).withFallback(trackFormatText(format));
}

} // namespace Setting
