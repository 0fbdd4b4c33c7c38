// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Settings files are small; anything larger is not one to copy whole.
constexpr qint64 MaxSettingsFile = 16 * 1024 * 1024;

bool sameContent(const QSettings &a, const QSettings &b)
{
    const QStringList keys = a.allKeys();
    if (keys != b.allKeys())
        return false;
    for (const QString &k : keys)
        if (a.value(k) != b.value(k))
            return false;
    return true;
}

// A hidden name beside the file, for the copies that never outlive us.
QString hiddenBeside(const QString &file)
{
    const QFileInfo info(file);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX");
}

} // namespace

Settings::Settings()
{
    openShadow(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vondle"), QStringLiteral("Vondle"))
                   .fileName());
}

Settings::Settings(const QString &iniFile)
{
    openShadow(iniFile);
}

void Settings::openShadow(const QString &file)
{
    m_path = file;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QByteArray bytes;
    QFile real(file);
    if (real.open(QIODevice::ReadOnly) && real.size() <= MaxSettingsFile)
        bytes = real.read(MaxSettingsFile);
    real.close();
    auto shadow = std::make_unique<QTemporaryFile>(hiddenBeside(file));
    if (shadow->open() && shadow->write(bytes) == bytes.size() && shadow->flush()) {
        shadow->close();
        m_written = bytes;
        m_shadow = std::move(shadow);
        m_settings = std::make_unique<QSettings>(m_shadow->fileName(), QSettings::IniFormat);
        return;
    }
    // No room for a copy beside the file (a read-only folder): work on the
    // file itself; nothing can be written there anyway.
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// The copy was cut by a write that failed unseen, while QSettings holds all
// of it as written: a new copy gets every value again, to go out next time.
void Settings::rebuildShadow()
{
    auto shadow = std::make_unique<QTemporaryFile>(hiddenBeside(m_path));
    if (!shadow->open())
        return;
    shadow->close();
    auto fresh = std::make_unique<QSettings>(shadow->fileName(), QSettings::IniFormat);
    for (const QString &k : m_settings->allKeys())
        fresh->setValue(k, m_settings->value(k));
    m_settings = std::move(fresh);
    m_shadow = std::move(shadow);
    m_written.clear();
}

Settings::~Settings()
{
    save();
    m_settings.reset();
}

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

bool Settings::sync()
{
    const bool saved = save();
    if (saved)
        m_failureTold = false;
    else if (m_saveFailed && !m_failureTold) {
        m_failureTold = true;
        m_saveFailed(m_path);
    }
    return saved;
}

bool Settings::save()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        // QSettings keeps an error for good: carry on with a new one.
        if (m_shadow)
            rebuildShadow();
        return false;
    }
    if (!m_shadow)
        return true;
    QFile copy(m_shadow->fileName());
    if (!copy.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = copy.read(MaxSettingsFile);
    copy.close();
    if (bytes == m_written)
        return true;
    // What reached the copy must read back as what is held: a fresh parse
    // from a file of another name (QSettings shares what it read by name).
    QTemporaryFile check(hiddenBeside(m_path));
    if (!check.open() || check.write(bytes) != bytes.size() || !check.flush())
        return false;
    check.close();
    if (!sameContent(*m_settings, QSettings(check.fileName(), QSettings::IniFormat))) {
        rebuildShadow();
        return false;
    }
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()
        || (::fsync(out.handle()) != 0 && errno != EINVAL)) {
        out.cancelWriting();
        return false;
    }
    if (!out.commit())
        return false;
    m_written = bytes;
    return true;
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
