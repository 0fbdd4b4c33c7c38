#include "platform/settings.h"

#include <QSettings>

Settings::Settings()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Vondle"), QStringLiteral("Vondle")))
{
}

Settings::Settings(const QString &iniFile) : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

static QString fullKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

QString Settings::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant v = m_settings->value(fullKey(section, key));
    if (!v.isValid())
        return defaultValue;
    if (v.typeId() == QMetaType::QStringList) // a value holding commas
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

void Settings::write(const QString &section, const QString &key, const QString &value)
{
    m_settings->setValue(fullKey(section, key), value);
}

void Settings::removeSection(const QString &section)
{
    m_settings->remove(section);
}

bool Settings::contains(const QString &section, const QString &key) const
{
    return m_settings->contains(fullKey(section, key));
}

int Settings::keyCount(const QString &section) const
{
    m_settings->beginGroup(section);
    const int n = int(m_settings->childKeys().size());
    m_settings->endGroup();
    return n;
}

void Settings::sync()
{
    m_settings->sync();
}

bool Settings::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const QString v = read(section, key, QString()).trimmed();
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return d != 0.0;
    return defaultValue;
}

void Settings::writeBool(const QString &section, const QString &key, bool value)
{
    write(section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

int Settings::readInt(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    const int v = read(section, key, QString()).trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

void Settings::writeInt(const QString &section, const QString &key, int value)
{
    write(section, key, QString::number(value));
}

QString Settings::fileName() const
{
    return m_settings->fileName();
}
