// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include "files/filelayer.h"
#include "files/safefile.h"
#include "files/streamfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>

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

// Puts bytes into a scratch file that QSettings reads (it is never the user's).
bool writeScratch(const QString &path, const QByteArray &bytes)
{
    StreamFile out;
    return out.openTruncated(path) && out.write(bytes) == bytes.size() && out.commit();
}

// A hidden name beside the file, for the copies that never outlive us.
QString hiddenBeside(const QString &file)
{
    const QFileInfo info(file);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX");
}

// An empty scratch file beside the file, or in the temporary folder when the
// folder takes no new file (read-only): QSettings never writes the user's
// file itself.
std::unique_ptr<QTemporaryFile> makeScratch(const QString &file)
{
    for (const QString &pattern : {hiddenBeside(file), QDir::tempPath() + QStringLiteral("/vondle-settings.XXXXXX")}) {
        auto scratch = std::make_unique<QTemporaryFile>(pattern);
        if (scratch->open()) {
            scratch->close();
            return scratch;
        }
    }
    return nullptr;
}

} // namespace

Settings::Settings()
{
    // Where QSettings keeps the user's INI file, named without making one:
    // a QSettings reads its file as it is made, and would block on a pipe there.
    openShadow(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/Vondle/Vondle.ini"));
}

Settings::Settings(const QString &iniFile)
{
    openShadow(iniFile);
}

void Settings::openShadow(const QString &file)
{
    m_path = file;
    m_readProblem.clear();
    m_written.clear();
    m_settings.reset();
    m_shadow.reset();
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Not a regular file (a device, a pipe), too large to be settings or
    // unreadable: nothing is read, and no save will replace it.
    QByteArray bytes;
    const ReadResult read = readRegularFile(file, MaxSettingsFile, bytes);
    if (read != ReadResult::Ok && read != ReadResult::Missing) {
        m_readProblem = readProblemText(file, read, errno);
        bytes.clear();
    }
    auto shadow = makeScratch(file);
    if (shadow && writeScratch(shadow->fileName(), bytes)) {
        m_written = bytes;
        m_shadow = std::move(shadow);
        m_settings = std::make_unique<QSettings>(m_shadow->fileName(), QSettings::IniFormat);
        return;
    }
    // No scratch file anywhere: what the file holds is kept in memory only,
    // and a save first makes a scratch file. QSettings never gets the file
    // itself to write (nor one that could not be read: it would block on a pipe).
    m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    if (m_readProblem.isEmpty()) {
        const QSettings original(file, QSettings::IniFormat);
        for (const QString &k : original.allKeys())
            m_settings->setValue(k, original.value(k));
    }
}

bool Settings::reload()
{
    openShadow(m_path);
    m_failureTold = false;
    return m_readProblem.isEmpty();
}

// The copy was cut by a write that failed unseen, while QSettings holds all
// of it as written: a new copy gets every value again, to go out next time.
void Settings::rebuildShadow()
{
    auto shadow = makeScratch(m_path);
    if (!shadow)
        return;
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

void Settings::removeStaleScratch() const
{
    const QFileInfo info(m_path);
    QStringList keep;
    if (m_shadow)
        keep << m_shadow->fileName() << m_shadow->fileName() + QStringLiteral(".lock");
    // The hidden copies QSettings works on (with its lock and scratch file of
    // one), and the replace's scratch files.
    const QString copies = QStringLiteral("\\.") + QRegularExpression::escape(info.fileName())
        + QStringLiteral("\\.[A-Za-z0-9]{6}(\\.[A-Za-z0-9]{6}|\\.lock)?");
    ::removeStaleScratch(info.absolutePath(), copies, keep);
    ::removeStaleScratch(info.absolutePath(), fileio::tempFilePattern());
}

QString Settings::saveFailedText() const
{
    const QString shown = QDir::toNativeSeparators(m_path);
    if (!m_readProblem.isEmpty())
        return QCoreApplication::translate("Settings",
                                           "Your preferences could not be saved to %1.\r\n%2.\r\n"
                                           "The file is left as it is, so changes to the preferences are not saved.")
            .arg(shown, m_readProblem);
    return QCoreApplication::translate("Settings",
                                       "Your preferences could not be saved to %1.\r\n"
                                       "The file keeps what it held; they are saved again with the next change.")
        .arg(shown);
}

bool Settings::save()
{
    if (!m_readProblem.isEmpty())
        return false;
    if (!m_shadow) {
        rebuildShadow();
        if (!m_shadow)
            return false;
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        // QSettings keeps an error for good: carry on with a new one.
        if (m_shadow)
            rebuildShadow();
        return false;
    }
    QByteArray bytes;
    if (readRegularFile(m_shadow->fileName(), MaxSettingsFile, bytes) != ReadResult::Ok)
        return false;
    if (bytes == m_written)
        return true;
    // What reached the copy must read back as what is held: a fresh parse
    // from a file of another name (QSettings shares what it read by name).
    QTemporaryFile check(hiddenBeside(m_path));
    if (!check.open())
        return false;
    check.close();
    if (!writeScratch(check.fileName(), bytes))
        return false;
    if (!sameContent(*m_settings, QSettings(check.fileName(), QSettings::IniFormat))) {
        rebuildShadow();
        return false;
    }
    if (!replaceFileAtomically(m_path, bytes).ok())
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
