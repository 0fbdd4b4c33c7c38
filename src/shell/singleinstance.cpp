// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/singleinstance.h"

#include "platform/instancefolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const QByteArray raiseMessage = QByteArrayLiteral("raise\n");
constexpr int ConnectWaitMs = 1000;

// The process at the other end of a local socket runs as this user.
bool peerIsSameUser(qintptr fd)
{
    struct ucred cred { };
    socklen_t len = sizeof cred;
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred
        && cred.uid == ::getuid();
}
} // namespace

bool SingleInstance::isPrivateFolder(const QString &path)
{
    return ::isPrivateFolder(path);
}

SingleInstance::SingleInstance(const QString &serverName, QObject *parent) : QObject(parent), m_name(serverName) { }

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultServerName(QString *why)
{
    // In a folder that belongs to the user alone (mode 0700), so no one else
    // can listen under our name first.
    QString problem;
    const QString folder = privateInstanceFolder(problem);
    if (why)
        *why = problem;
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/vondle-") + QString::number(::getuid()) + QStringLiteral(".sock");
}

void SingleInstance::setWindow(QWidget *window)
{
    m_window = window;
}

bool SingleInstance::listening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstance::askRunningInstance(bool raise)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(ConnectWaitMs))
        return false;
    // Only a copy run by this user hears of this start.
    if (!peerIsSameUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    if (raise) {
        socket.write(raiseMessage);
        socket.waitForBytesWritten(ConnectWaitMs);
    }
    socket.disconnectFromServer();
    return true;
}

SingleInstance::Claim SingleInstance::claim(bool raise)
{
    if (listening())
        return Claim::Ours;
    if (m_name.isEmpty()) {
        if (m_problem.isEmpty())
            defaultServerName(&m_problem);
        if (m_problem.isEmpty())
            m_problem = tr("it was given no name to listen under");
        return Claim::Unsafe;
    }
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    }
    // Two copies started at the same moment take turns here. (A listen with
    // access options replaces an existing socket instead of failing, so the
    // running copy is found by asking it, not by a failed listen.)
    const QString lockPath
        = (QDir::isAbsolutePath(m_name) ? m_name : QDir::temp().filePath(m_name)) + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    lock.tryLock(ConnectWaitMs * 2);
    if (askRunningInstance(raise))
        return Claim::Elsewhere;
    // Nobody answers: any socket of that name was left by a crashed copy.
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name)) {
        m_problem = m_server->errorString();
        return Claim::Unsafe;
    }
    return Claim::Ours;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto handle = [this, socket] {
            // Only a short, known message; anything else is dropped unread.
            if (socket->bytesAvailable() > raiseMessage.size()) {
                socket->abort();
                return;
            }
            if (socket->canReadLine() && socket->readLine() == raiseMessage) {
                raiseWindow();
                socket->disconnectFromServer();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        if (socket->bytesAvailable() > 0)
            handle();
    }
}

void SingleInstance::raiseWindow()
{
    // A window not shown yet (start-up, purge mode) stays hidden; a box that
    // is up comes forward instead.
    if (m_window && m_window->isVisible()) {
        if (m_window->isMinimized())
            m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        m_window->raise();
        m_window->activateWindow();
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    emit raiseRequested();
}
