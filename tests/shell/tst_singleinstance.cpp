// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/singleinstance.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QWidget>
#include <QtTest>

#include <QDir>

#include <cerrno>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Several guards in one process stand for several starts of the program. A guard's name is the
// path of its socket file, so two guards compete when they are given the same path.
class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // A new path inside the test's folder, so no test meets another's socket. Twelve hex digits
    // keep it short, as a Unix socket address holds only about a hundred bytes. It is also used
    // for plain folders, files and links.
    QString freshName() { return m_dir.filePath(QUuid::createUuid().toString(QUuid::Id128).left(12)); }

private slots:
    // preventNewInstance() returns false when the start may go on and true when another copy has
    // the name, so the first guard must ask before the second.
    void secondStart_isTurnedAway_andRaisesFirst()
    {
        const QString name = freshName();
        SingleInstance first(name);
        QWidget window;
        // Minimised first, so that the raise has something to undo.
        window.showMinimized();
        first.setWindow(&window);
        // The spy is connected before the second start, or an early request could go uncounted.
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(!first.preventNewInstance());
        QVERIFY(first.listening());

        SingleInstance second(name);
        QVERIFY(second.preventNewInstance());
        QVERIFY(!second.listening());
        // The first guard lives in this same thread and may get the request only when the event
        // loop runs; QTRY_COMPARE keeps it running while it waits.
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());

        // Every later start is turned away as well.
        SingleInstance third(name);
        QVERIFY(third.preventNewInstance());
        // Two in all: each start that was turned away asks once.
        QTRY_COMPARE(raised.count(), 2);
    }

    // The request still arrives and is still announced, but a window that was never shown must not
    // be brought up by it.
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
        // Strictly less, so that a zero byte is left after the path; the braces above cleared the
        // whole address.
        QVERIFY(size_t(path.size()) < sizeof(addr.sun_path));
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
        ::close(fd);
        // Closing the descriptor doesn't remove the file that bind() made. This makes sure the
        // leftover is really there, or the test would prove nothing.
        QVERIFY(QFileInfo::exists(name));

        SingleInstance guard(name);
        QVERIFY(!guard.preventNewInstance());
        QVERIFY(guard.listening());
        // Shows that the guard took over the path itself: a later start reaches it there and is
        // turned away.
        SingleInstance later(name);
        QVERIFY(later.preventNewInstance());
    }

    void socket_isForItsUserOnly()
    {
        const QString name = freshName();
        SingleInstance guard(name);
        QVERIFY(!guard.preventNewInstance());
        const QFile::Permissions p = QFileInfo(name).permissions();
        // On Linux, connecting to a Unix socket needs write permission on its file, so these bits
        // decide which other users could reach the guard.
        QVERIFY(!(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
    }

    // The inner block destroys the first guard before the next one asks. Nothing else is called to
    // release the name, so destruction alone must do it.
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

    // A listener of another user under our name hears nothing and does not
    // turn this start away.
    void otherUsersListener_isNotTalkedTo()
    {
        if (::geteuid() != 0)
            QSKIP("a listener of another user needs root to start it as nobody");
        QTemporaryDir shared;
        // Qt's permission flags are hexadecimal, one digit each for owner, user, group and other,
        // so 0x7777 is everything for everyone. QTemporaryDir makes the folder for its owner
        // alone, and the child must create a socket in it as another user.
        QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
        const QByteArray path = QFile::encodeName(shared.filePath(QStringLiteral("vondle.sock")));
        // ready tells the parent that the child is listening; result carries back what the child
        // heard.
        int ready[2], result[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(result) == 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // The groups go before the user: once setuid() has given up root, the process may no
            // longer change them. The child leaves through _exit() throughout, so it never runs on
            // into the parent's test code.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
            ::umask(0);
            // With the umask cleared just above, the socket file is open to every user.
            if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0)
                ::_exit(4);
            (void)!::write(ready[1], "r", 1);
            pollfd p{fd, POLLIN, 0};
            // Stays as it is if no one connects within five seconds, so the parent can tell that
            // from a connection on which nothing was said, which gives an empty text.
            QByteArray heard = "no connection";
            if (::poll(&p, 1, 5000) == 1) {
                const int c = ::accept(fd, nullptr, nullptr);
                heard.clear();
                char buf[64];
                pollfd q{c, POLLIN, 0};
                ssize_t r = 0;
                // Ends when the other side closes (read returns 0), on an error, or after 1.5
                // seconds of silence.
                while (::poll(&q, 1, 1500) == 1 && (r = ::read(c, buf, sizeof buf)) > 0)
                    heard.append(buf, r);
            }
            (void)!::write(result[1], heard.constData(), size_t(heard.size()));
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(result[1]);
        char r = 0;
        // Waits until the socket is listening. If the child gave up earlier, its end of the pipe
        // closes and read returns 0, which fails here instead of hanging; that works only because
        // the parent closed its own writing end above.
        QCOMPARE(::read(ready[0], &r, 1), ssize_t(1));
        SingleInstance guard(QFile::decodeName(path));
        QVERIFY(!guard.preventNewInstance()); // not turned away by a stranger
        QByteArray heard;
        char buf[64];
        ssize_t n;
        // Reads until the child exits and the last writing end closes. Had the parent kept
        // result[1] open, this loop would never end.
        while ((n = ::read(result[0], buf, sizeof buf)) > 0)
            heard.append(buf, n);
        int status = 0;
        ::waitpid(pid, &status, 0);
        QCOMPARE(heard, QByteArray()); // connected, then dropped unspoken
        ::close(ready[0]);
        ::close(result[0]);
    }

    // A kind that starts with 0 is the folder's mode in octal; the others name what is put at the
    // path, and "missing" puts nothing there.
    void privateFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("own, 0700") << QStringLiteral("0700") << true;
        QTest::newRow("own, 0755") << QStringLiteral("0755") << false;
        QTest::newRow("own, 0770") << QStringLiteral("0770") << false;
        QTest::newRow("link to a private folder") << QStringLiteral("link") << false;
        QTest::newRow("a file") << QStringLiteral("file") << false;
        QTest::newRow("missing") << QStringLiteral("missing") << false;
    }
    void privateFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, isPrivate);
        const QString path = freshName();
        const QByteArray native = QFile::encodeName(path);
        if (kind.startsWith(QLatin1Char('0'))) {
            QCOMPARE(::mkdir(native.constData(), 0700), 0);
            // mkdir() has its mode cut by the umask, so 0770 could come out as 0750; chmod() sets
            // exactly the mode the row names.
            QCOMPARE(::chmod(native.constData(), mode_t(kind.toInt(nullptr, 8))), 0);
        } else if (kind == QLatin1String("link")) {
            const QString target = freshName();
            // The target is a folder that would pass by itself, so the refusal must come from the
            // path being a link.
            QCOMPARE(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("file")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(SingleInstance::isPrivateFolder(path), isPrivate);
    }

    // Without a usable runtime folder the socket still goes into a folder
    // of the user's own that no one else may enter.
    void defaultName_withoutPrivateRuntimeFolder()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-folder");
        const QString name = SingleInstance::defaultServerName();
        // Put back before the checks, because a failed check returns from the test at once and
        // would leave the changed variable to the tests that follow.
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY2(QDir::isAbsolutePath(name), qPrintable(name));
        QVERIFY(SingleInstance::isPrivateFolder(QFileInfo(name).path()));
        QVERIFY2(name.contains(QString::number(::getuid())), qPrintable(name));
    }

    // Folders another user made first under the names the guard would use:
    // the guard goes to a private folder of its own, the next start finds the
    // same one, and the guard still turns a second copy away.
    void hostileFolders_data()
    {
        // Paths below the test's root, with %1 standing for the user's id. The rows build up: each
        // one takes away one more place than the row before.
        QTest::addColumn<QStringList>("hostile");
        QTest::newRow("runtime folder") << QStringList{QStringLiteral("runtime")};
        QTest::newRow("runtime and temporary folder")
            << QStringList{QStringLiteral("runtime"), QStringLiteral("tmp/vondle-%1")};
        QTest::newRow("and a look-alike of a made one") << QStringList{
            QStringLiteral("runtime"), QStringLiteral("tmp/vondle-%1"), QStringLiteral("tmp/vondle-%1-AAAAAA")};
    }
    void hostileFolders()
    {
        QFETCH(QStringList, hostile);
        if (::geteuid() != 0)
            QSKIP("folders of another user need root to make them");
        QTemporaryDir root;
        const QString runtime = root.filePath(QStringLiteral("runtime")), tmp = root.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        // Works on a copy of the name, since replace() changes the string it is called on.
        const auto place = [&root](const QString &name) {
            return root.filePath(QString(name).replace(QStringLiteral("%1"), QString::number(::getuid())));
        };
        for (const QString &name : hostile) {
            const QByteArray path = QFile::encodeName(place(name));
            // The runtime folder was made above, so EEXIST is accepted. The mode stays 0700 and
            // only the owner is changed next, so a check of the mode alone would let these folders
            // through.
            QVERIFY(::mkdir(path.constData(), 0700) == 0 || errno == EEXIST);
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        }
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedTmp = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        // QDir::tempPath() follows TMPDIR on Unix, which keeps the test out of the system's real
        // temporary folder.
        qputenv("TMPDIR", QFile::encodeName(tmp));
        QString why;
        const QString name = SingleInstance::defaultServerName(&why);
        // Asked again with the first answer's folder already made: the same path must come back,
        // or two starts would listen in different places and never meet.
        const QString again = SingleInstance::defaultServerName();
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("TMPDIR", savedTmp);

        QVERIFY2(!name.isEmpty(), qPrintable(why));
        QCOMPARE(again, name);
        const QString folder = QFileInfo(name).path();
        // With the runtime folder in another user's hands, the choice must fall on one below the
        // temporary folder.
        QVERIFY2(folder.startsWith(tmp + QLatin1Char('/')), qPrintable(name));
        QVERIFY(SingleInstance::isPrivateFolder(folder));
        for (const QString &h : hostile)
            QVERIFY2(folder != place(h), qPrintable(name));
        SingleInstance first(name), second(again);
        // The order counts: whichever guard claims first gets Ours, and the other finds it there.
        QCOMPARE(first.claim(false), SingleInstance::Claim::Ours);
        QCOMPARE(second.claim(false), SingleInstance::Claim::Elsewhere);
    }

    // With nowhere private to listen the guard is not silently off.
    void noPrivatePlace_isUnsafe()
    {
        QTemporaryDir root;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedTmp = qgetenv("TMPDIR");
        // The parent folder is missing too, so this place can't be used as it stands.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("missing/runtime"))));
        // A file where the temporary folder should be: nothing can be made in it.
        const QString notAFolder = root.filePath(QStringLiteral("tmp"));
        QFile file(notAFolder);
        // Opening for writing creates the file, and its being there is all that is needed.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("TMPDIR", QFile::encodeName(notAFolder));
        QString why;
        const QString name = SingleInstance::defaultServerName(&why);
        SingleInstance guard(name);
        // Claimed while both variables still point at the unusable places, so anything looked up
        // during the claim meets them as well.
        const SingleInstance::Claim claim = guard.claim();
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("TMPDIR", savedTmp);
        QCOMPARE(name, QString());
        // Unsafe is a result of its own: the caller can tell it from Ours, where the guard
        // listens, and from Elsewhere, where another copy does.
        QCOMPARE(claim, SingleInstance::Claim::Unsafe);
        // Only the start of the message is compared; what follows it is left open.
        QVERIFY2(guard.problem().startsWith(QStringLiteral("no private folder can be made in ")),
                 qPrintable(guard.problem()));
        QVERIFY(!guard.listening());
    }

    // Uses the environment as the test run finds it, so the user's id must be in the path
    // whichever place is chosen.
    void defaultName_namesTheUser()
    {
        const QString name = SingleInstance::defaultServerName();
        QVERIFY2(name.contains(QString::number(::getuid())), qPrintable(name));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
