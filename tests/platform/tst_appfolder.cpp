// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolder.h"
#include "testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Pins down which folder AppFolder::detect settles on for a given program folder, and how the file
// paths hang off it. m_userData holds a temporary tree that serves as the data home for the whole
// run. initTestCase has to come first, because the slots compare against a per-user folder that Qt
// derives from the environment and the application names. Slots with a _data partner run once per
// row.
class TestAppFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programFolderChoice_data();
    void programFolderChoice();
    void userFolderIsCreated();
    void readOnlyProgramFolderUsesUserFolder();
    void trailingSlashesAreDropped_data();
    void trailingSlashesAreDropped();

private:
    QTemporaryDir m_userData;
};

// A failed check here keeps the other slots from running, so none of them works in the user's real
// data home.
void TestAppFolder::initTestCase()
{
    QVERIFY(m_userData.isValid());
    // Keep the per-user folder inside the test's own temporary tree.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData.path()));
    // Both names become levels of AppDataLocation, which is why userFolderIsCreated expects
    // /Vondle/Vondle below the data home.
    QCoreApplication::setOrganizationName(QStringLiteral("Vondle"));
    QCoreApplication::setApplicationName(QStringLiteral("Vondle"));
}

// layout: "portable" a plain writable folder, "installed" the bin folder of an
// installed tree (launcher in ../share/applications), "missing" a folder that
// does not exist, "othertree" a bin folder beside an unrelated share folder.
void TestAppFolder::programFolderChoice_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("besideProgram");
    QTest::newRow("build run from its folder") << QStringLiteral("portable") << true;
    QTest::newRow("installed tree, even when writable") << QStringLiteral("installed") << false;
    QTest::newRow("program folder gone") << QStringLiteral("missing") << false;
    QTest::newRow("share folder of another program") << QStringLiteral("othertree") << true;
}

// In the installed row usr/bin is writable, yet the launcher must send detect to the user folder;
// with another program's launcher the same tree must give usr/bin.
void TestAppFolder::programFolderChoice()
{
    QFETCH(QString, layout);
    QFETCH(bool, besideProgram);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString exeDir = root.path() + QStringLiteral("/usr/bin");
    if (layout == QLatin1String("missing")) {
        exeDir = root.path() + QStringLiteral("/nowhere/bin");
    } else {
        QVERIFY(QDir().mkpath(exeDir));
        const QString apps = root.path() + QStringLiteral("/usr/share/applications");
        QVERIFY(QDir().mkpath(apps));
        // The portable row gets the other name too but never writes it, so its applications folder
        // stays empty.
        const QString launcher = layout == QLatin1String("installed") ? QStringLiteral("org.vondle.vondle.desktop")
                                                                      : QStringLiteral("org.example.Other.desktop");
        if (layout != QLatin1String("portable")) {
            QFile f(apps + QLatin1Char('/') + launcher);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    const AppFolder folder = AppFolder::detect(exeDir);
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString expected = besideProgram ? exeDir : userDir;
    QCOMPARE(folder.dir(), expected);
    QCOMPARE(folder.dataDir(), expected + QStringLiteral("/data"));
    QCOMPARE(folder.presetsPath(), expected + QStringLiteral("/HTMLPresets.dat"));
    QCOMPARE(folder.autoFillPath(), expected + QStringLiteral("/AutoFillText.txt"));
    if (!besideProgram)
        QVERIFY(!QFileInfo::exists(exeDir + QStringLiteral("/data")));
}

void TestAppFolder::userFolderIsCreated()
{
    // Earlier rows may have made the user folder, so the whole tree goes, its top included, and
    // detect has to create each level again. m_userData keeps its path, so later slots can still
    // use it.
    QDir(m_userData.path()).removeRecursively();
    const AppFolder folder = AppFolder::detect(m_userData.path() + QStringLiteral("/missing/bin"));
    // The folder the README names: data home, organisation, application.
    QCOMPARE(folder.dir(), m_userData.path() + QStringLiteral("/Vondle/Vondle"));
    QVERIFY(QFileInfo(folder.dir()).isDir());
}

void TestAppFolder::readOnlyProgramFolderUsesUserFolder()
{
    // Root may write into any folder: the check runs as nobody then.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString exeDir = root.path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(exeDir));
    // Owner and others may read and search but not write, mode 0505; WriteOwner added for the
    // parent makes that 0705.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir makes its folder private to the owner, so another user needs this opening to
    // reach bin at all.
    QVERIFY(QFile::setPermissions(root.path(), readOnly | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(exeDir, readOnly));
    const QByteArray chosen = runUnprivileged([&exeDir] { return AppFolder::detect(exeDir).dir().toUtf8(); });
    // Comes before the compare, because a failing QCOMPARE returns at once and would skip it.
    QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QString::fromUtf8(chosen), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void TestAppFolder::trailingSlashesAreDropped_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("dir");
    QTest::newRow("none") << QStringLiteral("/opt/vondle") << QStringLiteral("/opt/vondle");
    QTest::newRow("one") << QStringLiteral("/opt/vondle/") << QStringLiteral("/opt/vondle");
    QTest::newRow("several") << QStringLiteral("/opt/vondle///") << QStringLiteral("/opt/vondle");
    QTest::newRow("root stays root") << QStringLiteral("/") << QStringLiteral("/");
}

void TestAppFolder::trailingSlashesAreDropped()
{
    QFETCH(QString, given);
    QFETCH(QString, dir);
    const AppFolder folder(given);
    QCOMPARE(folder.dir(), dir);
    // The join is plain: /opt/vondle/// gives /opt/vondle/AutoFillText.txt, while the root row
    // expects //AutoFillText.txt.
    QCOMPARE(folder.autoFillPath(), dir + QStringLiteral("/AutoFillText.txt"));
}

QTEST_MAIN(TestAppFolder)
#include "tst_appfolder.moc"
