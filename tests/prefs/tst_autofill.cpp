#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/autofill.h"
#include "prefs/options.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

class TestAutoFill : public QObject {
    Q_OBJECT

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void noFile_readsEmpty()
    {
        QTemporaryDir dir;
        QCOMPARE(readAutoFillText(AppFolder(dir.path())), QString());
    }

    void save_appendsLineBreak_andReadsBackWhole()
    {
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        ScriptedPrompter prompter;
        QVERIFY(writeAutoFillText(folder, QStringLiteral("abc"), prompter, nullptr));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("AutoFillText.txt"))), QByteArray("abc\r\n"));
        const QString back = readAutoFillText(folder);
        QCOMPARE(back, QStringLiteral("abc\r\n"));

        // Saving the text read back, unchanged, adds one more line break.
        QVERIFY(writeAutoFillText(folder, back, prompter, nullptr));
        QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("abc\r\n\r\n"));

        // A shorter text leaves nothing of the longer one behind.
        QVERIFY(writeAutoFillText(folder, QStringLiteral("x"), prompter, nullptr));
        QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("x\r\n"));
        QVERIFY(prompter.shown.isEmpty());
    }

    void eightBitText_roundTrips()
    {
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        ScriptedPrompter prompter;
        const QString text = QStringLiteral("Größe: 7\" reel – €5\r\nline two");
        QVERIFY(writeAutoFillText(folder, text, prompter, nullptr));
        QCOMPARE(fileBytes(folder.autoFillPath()).size(), text.size() + 2); // one byte per character
        QCOMPARE(readAutoFillText(folder), text + QStringLiteral("\r\n"));
    }

    void loadGeneralSettings_takesTextFromFile()
    {
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        QFile f(folder.autoFillPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Recorded from FM\r\n");
        f.close();
        Settings settings(dir.filePath(QStringLiteral("s.ini")));
        Options o;
        loadGeneralSettings(o, settings, folder);
        QCOMPARE(o.autoFillText, QStringLiteral("Recorded from FM\r\n"));
    }

    void saveFailure_showsBox_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("err");
        QTest::newRow("read-only folder") << "readonly"
                                          << "Can't open file to save auto fill text for Comments field." << EACCES;
        QTest::newRow("name taken by a folder") << "folder"
                                                << "Can't open file to save auto fill text for Comments field." << EISDIR;
        QTest::newRow("disk full") << "full" << "Can't save auto fill text for Comments field." << ENOSPC;
    }
    void saveFailure_showsBox()
    {
        QFETCH(QString, setup);
        QFETCH(QString, sentence);
        QFETCH(int, err);
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        if (setup == QLatin1String("readonly")) {
            if (runningAsRoot())
                QSKIP("write bits do not stop root");
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else if (setup == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(folder.autoFillPath()));
        } else {
            if (!QFile::exists(QStringLiteral("/dev/full")))
                QSKIP("no /dev/full here");
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), folder.autoFillPath()));
        }
        ScriptedPrompter prompter;
        const bool written = writeAutoFillText(folder, QStringLiteral("abc"), prompter, nullptr);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(prompter.shown.size(), 1);
        const ShownPrompt &box = prompter.shown.first();
        QCOMPARE(box.title, QStringLiteral("Vondle"));
        QCOMPARE(box.icon, PromptIcon::None);
        QCOMPARE(box.buttons, PromptButtons::Ok);
        QCOMPARE(box.text, sentence + QStringLiteral("\r\nError: ") + QString::fromLocal8Bit(std::strerror(err)));
    }
};

QTEST_MAIN(TestAutoFill)
#include "tst_autofill.moc"
