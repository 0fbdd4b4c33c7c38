#include "prefs/autofill.h"

#include "catalogue/cp1252.h"
#include "platform/appfolder.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Content is never capped by the format, but a file larger than this is not
// an auto-fill text: refuse to load it whole.
constexpr qint64 MaxAutoFillFile = 64 * 1024 * 1024;
}

QString readAutoFillText(const AppFolder &folder)
{
    QFile f(folder.autoFillPath());
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    if (f.size() > MaxAutoFillFile)
        return QString();
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return QString();
    return fromCp1252(bytes);
}

bool writeAutoFillText(const AppFolder &folder, const QString &text, Prompter &prompter, QWidget *parent)
{
    const QByteArray path = QFile::encodeName(folder.autoFillPath());
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        prompter.message(parent, QStringLiteral("Vondle"),
                         QCoreApplication::translate("AutoFill", "Can't open file to save auto fill text for Comments field.\r\nError: ")
                             + QString::fromLocal8Bit(std::strerror(err)),
                         PromptIcon::None, PromptButtons::Ok);
        return false;
    }
    const QByteArray bytes = toCp1252(text) + QByteArray("\r\n");
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    int err = 0;
    while (left > 0) {
        const ssize_t w = ::write(fd, p, size_t(left));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            break;
        }
        p += w;
        left -= w;
    }
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        prompter.message(parent, QStringLiteral("Vondle"),
                         QCoreApplication::translate("AutoFill", "Can't save auto fill text for Comments field.\r\nError: ")
                             + QString::fromLocal8Bit(std::strerror(err)),
                         PromptIcon::None, PromptButtons::Ok);
        return false;
    }
    return true;
}
