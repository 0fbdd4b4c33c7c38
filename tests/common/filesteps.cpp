// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesteps.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Turns each file operation reported through the fileio hook into a short text, records it and
// decides whether it fails. Random temporary names such as abcd1234.tmp all become "tmp", so
// expected step lists stay the same from run to run. One hook is installed at a time, from
// construction to destruction of FileSteps.
QString shortName(const QString &path)
{
    static const QRegularExpression temp(QStringLiteral("^[a-z]{4}[0-9]{4}\\.tmp$"));
    const QString name = QFileInfo(path).fileName();
    return temp.match(name).hasMatch() ? QStringLiteral("tmp") : name;
}

QString nameOfFd(int fd)
{
    // Steps on an open file carry a descriptor, so its name is read from the link Linux keeps
    // under /proc.
    return shortName(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + QString::number(fd)));
}

QString text(const fileio::StepInfo &s)
{
    using fileio::Step;
    switch (s.step) {
    case Step::Open: return QStringLiteral("open ") + shortName(QFile::decodeName(s.path));
    case Step::Create: return QStringLiteral("create ") + shortName(QFile::decodeName(s.path));
    case Step::Write: return QStringLiteral("write ") + nameOfFd(s.fd);
    case Step::Truncate: return QStringLiteral("truncate ") + nameOfFd(s.fd);
    case Step::Sync: return QStringLiteral("sync ") + nameOfFd(s.fd);
    case Step::SyncFolder: return QStringLiteral("syncdir");
    case Step::Rename:
        return QStringLiteral("rename ") + shortName(QFile::decodeName(s.path)) + QLatin1Char(' ')
            + shortName(QFile::decodeName(s.target));
    case Step::Remove: return QStringLiteral("remove ") + shortName(QFile::decodeName(s.path));
    }
    return QString();
}

} // namespace

FileSteps::FileSteps()
{
    fileio::setHook(this);
}

FileSteps::~FileSteps()
{
    fileio::setHook(nullptr);
}

void FileSteps::fail(const QString &step, int code, int skip)
{
    m_failStep = step;
    m_failCode = code;
    m_skip = skip;
    m_once = false;
}

int FileSteps::before(const fileio::StepInfo &info)
{
    const QString t = text(info);
    if (info.step != fileio::Step::Open)
        steps << t;
    const bool matches = m_failStep.endsWith(QLatin1Char('*')) ? t.startsWith(m_failStep.chopped(1)) : t == m_failStep;
    // Only matching steps use up the skip count: with a skip of 2, two pass and the third fails.
    // Clearing the code afterwards disarms a one-time failure.
    if (m_failCode != 0 && matches && m_skip-- <= 0) {
        const int code = m_failCode;
        if (m_once)
            m_failCode = 0;
        return code;
    }
    return 0;
}

bool makeDeviceNode(const QString &path, bool zero)
{
    // On Linux, major 1 with minor 3 is the null device and minor 5 the zero device. Creating one
    // needs privileges, so callers must check for false.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, zero ? 5 : 3)) == 0;
}
