#include "shell/singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include <unistd.h>

namespace {
const QByteArray raiseMessage = QByteArrayLiteral("raise\n");
constexpr int ConnectWaitMs = 1000;
}

SingleInstance::SingleInstance(const QString &serverName, QObject *parent) : QObject(parent), m_name(serverName)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultServerName()
{
    const QString uid = QString::number(::getuid());
    // The runtime folder belongs to the user alone (mode 0700), so no one else
    // can plant a socket under our name there.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/vondle-") + uid + QStringLiteral(".sock");
    return QStringLiteral("vondle-") + uid;
}

void SingleInstance::setWindow(QWidget *window)
{
    m_window = window;
}

bool SingleInstance::listening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(ConnectWaitMs))
        return false;
    socket.write(raiseMessage);
    socket.waitForBytesWritten(ConnectWaitMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::preventNewInstance()
{
    if (listening())
        return false;
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    }
    // Two copies started at the same moment take turns here. (A listen with
    // access options replaces an existing socket instead of failing, so the
    // running copy is found by asking it, not by a failed listen.)
    const QString lockPath = (QDir::isAbsolutePath(m_name) ? m_name : QDir::temp().filePath(m_name))
        + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    lock.tryLock(ConnectWaitMs * 2);
    if (askRunningInstance())
        return true;
    // Nobody answers: any socket of that name was left by a crashed copy.
    QLocalServer::removeServer(m_name);
    m_server->listen(m_name);
    return false;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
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
