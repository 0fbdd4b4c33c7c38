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

    // A per-user socket in a folder only the user can enter (the runtime
    // folder, or a private folder of the user's own in the temporary folder).
    // Empty, with why, when there is no such folder.
    static QString defaultServerName(QString *why);
    static QString defaultServerName() { return defaultServerName(nullptr); }
    // A folder (not a link) owned by this user that no one else may enter.
    static bool isPrivateFolder(const QString &path);

    enum class Claim {
        Ours,      // this copy now listens
        Elsewhere, // another copy of this user answered
        Unsafe,    // no safe place to listen: problem() says why
    };
    // Start-up's guard. Elsewhere when another copy answered (with raise, it
    // was asked to come to the front): this copy must end. Ours when this copy
    // became the one that listens (a socket left by a crashed copy is cleared
    // first). Never silently off: a guard that cannot listen is Unsafe.
    Claim claim(bool raise = true);
    // True when this copy must end: claim() was not Ours.
    bool preventNewInstance() { return claim() != Claim::Ours; }
    QString problem() const { return m_problem; }

    // The window that a later start brings to the front.
    void setWindow(QWidget *window);
    bool listening() const;
    QString serverName() const { return m_name; }

signals:
    void raiseRequested();

private:
    bool askRunningInstance(bool raise);
    void onNewConnection();
    void raiseWindow();

    QString m_name;
    QString m_problem;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
};
