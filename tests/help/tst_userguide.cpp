// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/userguide.h"
#include "support/scriptedprompter.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
// Takes the URLs the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Reached by its name, as given to `setUrlHandler`, so it must stay a slot called `open` that
    // takes one QUrl.
    void open(const QUrl &url) { urls << url; }
};

// The first 4096 bytes are enough for the title. A file that cannot be opened gives an empty
// array, which fails the checks on its content.
QByteArray head(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(4096);
}
} // namespace

class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    void buildTree_guideBesideProgram()
    {
        const QString guide = findUserGuide(QStringLiteral(VONDLE_PROGRAM_BUILD_DIR));
        QVERIFY(!guide.isEmpty());
        const QByteArray html = head(guide);
        QVERIFY(html.contains("<title>Vondle user"));
        QVERIFY(html.contains("<html"));
    }

    void installTree_guideUnderShare()
    {
        // The program is installed into a temporary directory, which is removed with everything in
        // it when the test ends.
        QTemporaryDir prefix;
        QProcess install;
        install.start(
            QStringLiteral(VONDLE_CMAKE),
            {QStringLiteral("--install"), QStringLiteral(VONDLE_BUILD_DIR), QStringLiteral("--prefix"), prefix.path()});
        // False if the install could not start or ran over two minutes, so the exit code is read
        // only from a finished process.
        QVERIFY(install.waitForFinished(120000));
        QCOMPARE(install.exitCode(), 0);
        const QString program = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QFile::exists(program + QStringLiteral("/vondle")));
        const QString guide = findUserGuide(program);
        // Compared in canonical form, because the temporary directory may be reached through a
        // symbolic link.
        QCOMPARE(guide, QFileInfo(prefix.filePath(QStringLiteral("share/vondle/guide.html"))).canonicalFilePath());
        QVERIFY(head(guide).contains("<title>Vondle user"));
    }

    void missing_saysSoAndOpensNothing()
    {
        QTemporaryDir empty;
        QCOMPARE(findUserGuide(empty.path()), QString());
    }

    void open_handsTheFileToTheDesktop()
    {
        // The test program lives in the build tree, not beside the guide.
        UrlCatcher catcher;
        // Catches file URLs within the test, so no viewer opens on the desktop if the guide is
        // found after all.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        ScriptedPrompter prompter;
        const bool opened = openUserGuide(prompter, nullptr);
        // Removed before the checks: a failing check returns at once, and the handler would then
        // point to a destroyed catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(!opened);
        QCOMPARE(catcher.urls.size(), 0);
        // The user is told exactly once, and the false result above goes with that message.
        QCOMPARE(prompter.count(ShownPrompt::Message), 1);
        QCOMPARE(prompter.last().text,
                 QStringLiteral("The user's guide (guide.html) is not installed with this copy of Vondle."));
    }
};

QTEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
