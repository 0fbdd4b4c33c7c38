// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesteps.h"
#include "platform/settings.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file write of this process past a few bytes fails, as on a full
// disk: the kernel's file-size limit, with its signal ignored.
class FullDisk {
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = m_saved;
        tight.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // First of all: QSettings works out its default paths once per process.
    // The user's file is where QSettings keeps it, and a pipe there does not
    // hold the start (a QSettings made on it would read it at once).
    void userFile_isQSettingsOwn_andAPipeDoesNotBlock()
    {
        QTemporaryDir dir;
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        const QString own
            = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vondle"), QStringLiteral("Vondle"))
                  .fileName();
        QCOMPARE(own, dir.path() + QStringLiteral("/Vondle/Vondle.ini"));
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Vondle")));
        QCOMPARE(::mkfifo(QFile::encodeName(own).constData(), 0600), 0);
        ::alarm(20); // a blocking read ends the process
        {
            Settings s;
            QCOMPARE(s.filePath(), own);
            QCOMPARE(s.readProblem(), own + QStringLiteral(" is not a regular file (a folder, a pipe or a device)"));
        }
        ::alarm(0);
        if (saved.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", saved);
    }

    // A save on a full disk reports failure, keeps the old file whole and
    // loses nothing held: the next save, with room again, writes it all.
    void fullDisk_keepsOldFileAndLaterSavesAll()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("vondle.ini"));
        Settings s(ini);
        s.write(QStringLiteral("Settings"), QStringLiteral("Old"), QStringLiteral("kept"));
        QVERIFY(s.sync());
        const QByteArray before = readFile(ini);
        QCOMPARE(before, QByteArray("[Settings]\nOld=kept\n"));
        s.write(QStringLiteral("Settings"), QStringLiteral("New"), QStringLiteral("value"));
        QStringList told;
        s.setSaveFailedHandler([&told](const QString &file) { told << file; });
        bool saved = true;
        {
            FullDisk full;
            saved = s.sync();
            QVERIFY(!s.sync()); // told once, not at every try
        }
        QVERIFY(!saved);
        QCOMPARE(told, QStringList{ini});
        QCOMPARE(s.saveFailedText(),
                 QStringLiteral("Your preferences could not be saved to ") + ini
                     + QStringLiteral(".\r\nThe file keeps what it held; they are saved again with the next change."));
        QCOMPARE(readFile(ini), before);
        QCOMPARE(s.read(QStringLiteral("Settings"), QStringLiteral("New"), {}), QStringLiteral("value"));
        QVERIFY(s.sync());
        QCOMPARE(readFile(ini), QByteArray("[Settings]\nNew=value\nOld=kept\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("vondle.ini")});
    }

    // A save puts a new file in place: a hard link to the old one still
    // reads the old bytes (a write in place would change both).
    void save_replacesTheFileWhole()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("vondle.ini"));
        const QString link = dir.filePath(QStringLiteral("old.ini"));
        Settings s(ini);
        s.write(QStringLiteral("Settings"), QStringLiteral("Old"), QStringLiteral("kept"));
        QVERIFY(s.sync());
        QVERIFY(::link(QFile::encodeName(ini).constData(), QFile::encodeName(link).constData()) == 0);
        s.write(QStringLiteral("Settings"), QStringLiteral("New"), QStringLiteral("value"));
        QVERIFY(s.sync());
        QCOMPARE(readFile(ini), QByteArray("[Settings]\nNew=value\nOld=kept\n"));
        QCOMPARE(readFile(link), QByteArray("[Settings]\nOld=kept\n"));
    }

    // Settings that lead to something other than a file are neither read
    // (no hang on a pipe) nor replaced by one: the save fails and says so.
    void notARegularFile_isLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a FIFO") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("a folder") << "folder";
    }
    void notARegularFile_isLeftAsItIs()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("vondle.ini"));
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            QVERIFY(QFile::link(fifo, ini));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(ini));
        } else {
            QVERIFY(makeDeviceNode(dir.filePath(QStringLiteral("dev"))));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("dev")), ini));
        }
        QStringList told;
        {
            Settings s(ini);
            s.setSaveFailedHandler([&told](const QString &file) { told << file; });
            s.write(QStringLiteral("Settings"), QStringLiteral("New"), QStringLiteral("value"));
            QVERIFY(!s.sync());
        }
        QCOMPARE(told, QStringList{ini});
        struct stat st;
        if (kind == QLatin1String("folder")) {
            QVERIFY(::lstat(QFile::encodeName(ini).constData(), &st) == 0 && S_ISDIR(st.st_mode));
        } else {
            QVERIFY(::lstat(QFile::encodeName(ini).constData(), &st) == 0 && S_ISLNK(st.st_mode));
            const QString node = kind == QLatin1String("fifo") ? fifo : dir.filePath(QStringLiteral("dev"));
            QVERIFY(::stat(QFile::encodeName(node).constData(), &st) == 0 && !S_ISREG(st.st_mode));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 kind == QLatin1String("fifo")         ? QStringList({"pipe", "vondle.ini"})
                     : kind == QLatin1String("folder") ? QStringList()
                                                       : QStringList({"dev", "vondle.ini"}));
    }

    // A file that is there but could not be read (too large to be settings,
    // a read that fails) is named, and no save replaces it with the little
    // held now.
    void unreadableFile_isNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("larger than settings can be") << "large";
        QTest::newRow("the read fails") << "eio";
    }
    void unreadableFile_isNeverReplaced()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("vondle.ini"));
        QByteArray before = "[Settings]\nOld=kept\n";
        if (kind == QLatin1String("large"))
            before += QByteArray(16 * 1024 * 1024, '#');
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(before), before.size());
        }
        QStringList told;
        {
            FileSteps steps;
            if (kind == QLatin1String("eio"))
                steps.failOnce(QStringLiteral("open vondle.ini"), EIO);
            Settings s(ini);
            QCOMPARE(s.read(QStringLiteral("Settings"), QStringLiteral("Old"), QStringLiteral("default")),
                     QStringLiteral("default"));
            const QString problem = kind == QLatin1String("large")
                ? ini + QStringLiteral(" is larger than a file of its kind can be")
                : ini + QStringLiteral(" cannot be read: ") + QString::fromLocal8Bit(strerror(EIO));
            QCOMPARE(s.readProblem(), problem);
            s.setSaveFailedHandler([&told](const QString &file) { told << file; });
            s.write(QStringLiteral("Settings"), QStringLiteral("New"), QStringLiteral("value"));
            QVERIFY(!s.sync());
            // Never "saved again with the next change": no change is saved over it.
            QCOMPARE(
                s.saveFailedText(),
                QStringLiteral("Your preferences could not be saved to ") + ini + QStringLiteral(".\r\n") + problem
                    + QStringLiteral(".\r\nThe file is left as it is, so changes to the preferences are not saved."));
        }
        QCOMPARE(told, QStringList{ini});
        QCOMPARE(readFile(ini), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vondle.ini")});
    }

    // With no scratch file to be had when the store opened, the values are
    // still read, and the save goes through the file layer's replace (never
    // QSettings writing the file itself, which would put a file in place of
    // a link).
    void noScratchAtOpen_savesThroughTheLayer()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("dotfiles/vondle.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
        {
            QFile f(real);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Settings]\nOld=kept\n");
        }
        const QString ini = dir.filePath(QStringLiteral("vondle.ini"));
        QVERIFY(QFile::link(real, ini));
        FileSteps steps;
        steps.fail(QStringLiteral("write .vondle.ini*"), ENOSPC);
        Settings s(ini);
        steps.fail(QString(), 0);
        QCOMPARE(s.read(QStringLiteral("Settings"), QStringLiteral("Old"), {}), QStringLiteral("kept"));
        s.write(QStringLiteral("Settings"), QStringLiteral("New"), QStringLiteral("value"));
        steps.clear();
        QVERIFY(s.sync());
        QVERIFY(steps.steps.contains(QStringLiteral("rename tmp vondle.ini")));
        QVERIFY(QFileInfo(ini).isSymLink());
        QCOMPARE(readFile(real), QByteArray("[Settings]\nNew=value\nOld=kept\n"));
    }

    // A file put in place behind the store's back (a restore) is read again
    // whole; what was held goes, and the next save starts from the new file.
    void reload_readsTheNewFile()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("vondle.ini"));
        Settings s(ini);
        s.write(QStringLiteral("Settings"), QStringLiteral("Old"), QStringLiteral("held"));
        QVERIFY(s.sync());
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Settings]\nRestored=yes\n");
        }
        QVERIFY(s.reload());
        QCOMPARE(s.read(QStringLiteral("Settings"), QStringLiteral("Old"), QStringLiteral("none")),
                 QStringLiteral("none"));
        QCOMPARE(s.read(QStringLiteral("Settings"), QStringLiteral("Restored"), {}), QStringLiteral("yes"));
        s.write(QStringLiteral("Settings"), QStringLiteral("Later"), QStringLiteral("1"));
        QVERIFY(s.sync());
        QCOMPARE(readFile(ini), QByteArray("[Settings]\nLater=1\nRestored=yes\n"));
    }

    // A folder the user may not write to (as nobody when the suite runs as root).
    void readOnlyFolder_reportsFailure()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("vondle.ini"));
        {
            Settings s(ini);
            s.write(QStringLiteral("Settings"), QStringLiteral("Old"), QStringLiteral("kept"));
            QVERIFY(s.sync());
        }
        const QByteArray before = readFile(ini);
        QVERIFY(
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadOther));
        const QByteArray result = runUnprivileged([&ini] {
            Settings s(ini);
            const QString old = s.read(QStringLiteral("Settings"), QStringLiteral("Old"), {});
            s.write(QStringLiteral("Settings"), QStringLiteral("New"), QStringLiteral("value"));
            return old.toUtf8() + (s.sync() ? " saved" : " failed");
        });
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result, QByteArray("kept failed"));
        QCOMPARE(readFile(ini), before);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
