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

    // A per-user socket in the user's runtime folder (falls back to a uid-tagged name).
    static QString defaultServerName();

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
