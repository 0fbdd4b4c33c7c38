#include "shell/singleinstance.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QWidget>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString freshName() { return m_dir.filePath(QUuid::createUuid().toString(QUuid::Id128).left(12)); }

private slots:
    void secondStart_isTurnedAway_andRaisesFirst()
    {
        const QString name = freshName();
        SingleInstance first(name);
        QWidget window;
        window.showMinimized();
        first.setWindow(&window);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(!first.preventNewInstance());
        QVERIFY(first.listening());

        SingleInstance second(name);
        QVERIFY(second.preventNewInstance());
        QVERIFY(!second.listening());
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());

        // Every later start is turned away as well.
        SingleInstance third(name);
        QVERIFY(third.preventNewInstance());
        QTRY_COMPARE(raised.count(), 2);
    }

    void hiddenWindow_staysHidden()
    {
        // The first copy may be purging, its main window never shown.
        const QString name = freshName();
        SingleInstance first(name);
        QWidget window;
        first.setWindow(&window);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(!first.preventNewInstance());
        SingleInstance second(name);
        QVERIFY(second.preventNewInstance());
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!window.isVisible());
    }

    void socketLeftByCrashedCopy_doesNotBlock()
    {
        const QString name = freshName();
        // A bound socket whose owner died: the file stays, nobody accepts.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        QVERIFY(size_t(path.size()) < sizeof(addr.sun_path));
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(name));

        SingleInstance guard(name);
        QVERIFY(!guard.preventNewInstance());
        QVERIFY(guard.listening());
        SingleInstance later(name);
        QVERIFY(later.preventNewInstance());
    }

    void socket_isForItsUserOnly()
    {
        const QString name = freshName();
        SingleInstance guard(name);
        QVERIFY(!guard.preventNewInstance());
        const QFile::Permissions p = QFileInfo(name).permissions();
        QVERIFY(!(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
    }

    void endedCopy_freesTheName()
    {
        const QString name = freshName();
        {
            SingleInstance first(name);
            QVERIFY(!first.preventNewInstance());
        }
        SingleInstance next(name);
        QVERIFY(!next.preventNewInstance());
        QVERIFY(next.listening());
    }

    void defaultName_namesTheUser()
    {
        const QString name = SingleInstance::defaultServerName();
        QVERIFY2(name.contains(QString::number(::getuid())), qPrintable(name));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
