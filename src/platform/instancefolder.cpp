// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instancefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InstanceFolder)
};

bool ownedFolder(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// The folder of that name, made 0700 if missing; empty unless it is private.
QString ownFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return isPrivateFolder(path) ? path : QString();
}

// Of the private folders made by mkdtemp under parent, the first by name:
// two starts that each made one still agree on the same.
QString firstMadeFolder(const QString &parent, const QString &stem)
{
    const QStringList names
        = QDir(parent).entryList({stem + QStringLiteral("-??????")},
                                 QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        if (const QString path = parent + QLatin1Char('/') + name; isPrivateFolder(path))
            return path;
    return QString();
}

QString madeFolderIn(const QString &parent, const QString &stem, QString &why)
{
    if (const QString found = firstMadeFolder(parent, stem); !found.isEmpty())
        return found;
    QByteArray pattern = QFile::encodeName(parent + QLatin1Char('/') + stem + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        why = Texts::tr("no private folder can be made in %1: %2")
                  .arg(QDir::toNativeSeparators(parent), QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    const QString found = firstMadeFolder(parent, stem);
    if (found.isEmpty())
        why = Texts::tr("the folder made in %1 is not private").arg(QDir::toNativeSeparators(parent));
    return found;
}
} // namespace

bool isPrivateFolder(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

QString privateInstanceFolder(QString &why)
{
    const QString stem = QStringLiteral("vondle-") + QString::number(::getuid());
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A start from cron has no runtime folder named, yet must find the
    // window's guard: the one the session would have.
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/") + QString::number(::getuid());
    if (QDir::isAbsolutePath(runtime) && QFile::exists(runtime)) {
        if (isPrivateFolder(runtime))
            return runtime;
        // Ours but open to others: a private folder inside it.
        if (ownedFolder(QFile::encodeName(runtime)))
            if (const QString own = ownFolder(runtime + QLatin1Char('/') + stem); !own.isEmpty())
                return own;
    }
    // Qt gives an empty path for a TMPDIR that does not exist: never the root.
    QString temp = QDir::tempPath();
    if (temp.isEmpty())
        temp = QStringLiteral("/tmp");
    if (const QString own = ownFolder(temp + QLatin1Char('/') + stem); !own.isEmpty())
        return own;
    // Someone else holds the usual name.
    return madeFolderIn(temp, stem, why);
}
