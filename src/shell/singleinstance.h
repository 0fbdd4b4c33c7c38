// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps one running copy of the program per user. The first copy listens on a
// local socket that only its own user can reach; a later copy connects, asks
// the first one to come to the front, and ends.
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The name is a socket path or a bare name; tests pass names of their own.
    explicit SingleInstance(const QString &serverName = defaultServerName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // A per-user socket in a folder only the user can enter: the runtime
    // folder, or a 0700 folder of the user's own in the temporary folder.
    // Empty when neither is safe (the guard is then off).
    static QString defaultServerName();
    // A folder (not a link) owned by this user that no one else may enter.
    static bool isPrivateFolder(const QString &path);

    // Start-up's guard. Returns true when another copy answered and was asked to
    // come to the front: this copy must end. Otherwise this copy becomes the one
    // that listens (a socket left behind by a crashed copy is cleared first).
    bool preventNewInstance();

    // The window that a later start brings to the front.
    void setWindow(QWidget *window);
    bool listening() const;
    QString serverName() const { return m_name; }

signals:
    void raiseRequested();

private:
    bool askRunningInstance();
    void onNewConnection();
    void raiseWindow();

    QString m_name;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
};
