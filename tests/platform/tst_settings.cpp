// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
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
