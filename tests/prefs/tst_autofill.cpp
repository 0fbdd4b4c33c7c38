// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesteps.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/autofill.h"
#include "prefs/options.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// Saves and reads the auto-fill text file in a fresh temporary folder per test, and checks the
// bytes on disk as well as the text returned. Writing goes through writeAutoFillText, which adds a
// line break and reports trouble through the prompter; reading goes through readAutoFillText,
// which can hand back a problem text. ScriptedPrompter records the boxes shown, so a test can
// demand one box or none. The failure tests provoke errors with folder permissions, with odd
// things placed under the file's name, or with disk steps that FileSteps makes fail.
class TestAutoFill : public QObject {
    Q_OBJECT

    static QByteArray fileBytes(const QString &path)
    {
        // The marker keeps a file that cannot be opened apart from one that is empty.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void noFile_readsEmpty()
    {
        QTemporaryDir dir;
        // A file that was never saved is an ordinary start, so the result is simply empty text.
        QCOMPARE(readAutoFillText(AppFolder(dir.path())), QString());
    }

    void save_appendsLineBreak_andReadsBackWhole()
    {
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        ScriptedPrompter prompter;
        QVERIFY(writeAutoFillText(folder, QStringLiteral("abc"), prompter, nullptr));
        // The three letters become five bytes: the save adds the line break itself.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("AutoFillText.txt"))), QByteArray("abc\r\n"));
        const QString back = readAutoFillText(folder);
        QCOMPARE(back, QStringLiteral("abc\r\n"));

        // Saving the text read back, unchanged, adds one more line break.
        QVERIFY(writeAutoFillText(folder, back, prompter, nullptr));
        QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("abc\r\n\r\n"));

        // A shorter text leaves nothing of the longer one behind.
        QVERIFY(writeAutoFillText(folder, QStringLiteral("x"), prompter, nullptr));
        QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("x\r\n"));
        // Covers all three saves above, as they share this prompter.
        QVERIFY(prompter.shown.isEmpty());
    }

    void eightBitText_roundTrips()
    {
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        ScriptedPrompter prompter;
        // The dash and the euro sign lie outside Latin-1, and in UTF-8 the four special characters
        // would take six extra bytes. The size check below therefore holds only for an encoding
        // with one byte per character that knows them all.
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
        // Closing flushes the text to disk before the load reads it.
        f.close();
        Settings settings(dir.filePath(QStringLiteral("s.ini")));
        Options o;
        // The settings file has not been given any text, so what arrives in the options comes from
        // the text file, line break included.
        loadGeneralSettings(o, settings, folder);
        QCOMPARE(o.autoFillText, QStringLiteral("Recorded from FM\r\n"));
    }

    // Every way a save can fail shows its box and leaves the old text whole.
    void saveFailure_showsBoxAndKeepsOldText_data()
    {
        // One of three words that pick a branch in the test, or else a step description passed as
        // it is to FileSteps, such as "write tmp". The space in the latter is what the test later
        // tells them apart by.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("err"); // 0: the file is named as one that cannot be read
        // The opening sentence belongs to targets that cannot be written to at all, the saving one
        // to steps that fail after that.
        const char *opening = "Can't open file to save auto fill text for Comments field.";
        const char *saving = "Can't save auto fill text for Comments field.";
        QTest::newRow("read-only folder") << "readonly" << opening << EACCES;
        QTest::newRow("name taken by a folder") << "folder" << opening << 0;
        QTest::newRow("name taken by a device") << "device" << opening << 0;
        QTest::newRow("disk full") << "write tmp" << saving << ENOSPC;
        QTest::newRow("sync fails") << "sync tmp" << saving << EIO;
        QTest::newRow("rename fails") << "rename tmp AutoFillText.txt" << saving << EXDEV;
    }
    void saveFailure_showsBoxAndKeepsOldText()
    {
        QFETCH(QString, setup);
        QFETCH(QString, sentence);
        QFETCH(int, err);
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        ScriptedPrompter prompter;
        // A good save first, so that there is an old text to lose.
        QVERIFY(writeAutoFillText(folder, QStringLiteral("old text"), prompter, nullptr));
        const QByteArray old = fileBytes(folder.autoFillPath());
        QByteArray box;
        // Returns the box text as bytes, so the same lambda serves both the direct calls and
        // runUnprivileged. A new prompter per call means the count of boxes belongs to this save
        // alone.
        auto save = [&] {
            ScriptedPrompter p;
            const bool written = writeAutoFillText(folder, QStringLiteral("new text"), p, nullptr);
            // A save that claims success, a missing or second box, or a wrong title, button or
            // icon yields a text that cannot match, so the one comparison further down catches
            // them all.
            if (written || p.shown.size() != 1 || p.shown.first().title != QLatin1String("Vondle")
                || p.shown.first().buttons != PromptButtons::Ok || p.shown.first().icon != PromptIcon::None)
                return QByteArrayLiteral("<no box, or not the box>");
            return p.shown.first().text.toUtf8();
        };
        if (setup == QLatin1String("readonly")) {
            // A folder the user may not write to: as nobody when the suite runs as root.
            QVERIFY(QFile::setPermissions(dir.path(),
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
            box = runUnprivileged(save);
            // Write access comes back before any check can leave the test, because QTemporaryDir
            // must be able to delete the folder's contents.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else if (setup == QLatin1String("folder")) {
            // The old file has to go first, as mkdir fails on a name in use.
            QVERIFY(QFile::remove(folder.autoFillPath()));
            QVERIFY(QDir().mkdir(folder.autoFillPath()));
            box = save();
        } else if (setup == QLatin1String("device")) {
            QVERIFY(QFile::remove(folder.autoFillPath()));
            const QString device = dir.filePath(QStringLiteral("dev"));
            QVERIFY(makeDeviceNode(device));
            // The text file's name becomes a link to the node, so the save must judge what the
            // link leads to.
            QVERIFY(QFile::link(device, folder.autoFillPath()));
            box = save();
            struct stat st;
            const QByteArray node = QFile::encodeName(device);
            QVERIFY(::stat(node.constData(), &st) == 0 && S_ISCHR(st.st_mode)); // the device itself untouched
        } else {
            FileSteps disk;
            // The error number given here is the one whose system text the box must show.
            disk.fail(setup, err);
            box = save();
        }
        // Rows with error 0 expect a reason built from the path. For "disk full" the box reads:
        // the saving sentence, a line break, "Error: " and the system's words for ENOSPC.
        const QString reason = err != 0
            ? QString::fromLocal8Bit(std::strerror(err))
            : folder.autoFillPath() + QStringLiteral(" is not a regular file (a folder, a pipe or a device)");
        QCOMPARE(QString::fromUtf8(box), sentence + QStringLiteral("\r\nError: ") + reason);
        // The folder and device rows removed the old file themselves, so there is nothing to
        // compare for them.
        if (setup == QLatin1String("readonly") || setup.contains(QLatin1Char(' ')))
            QCOMPARE(fileBytes(folder.autoFillPath()), old);
        // A failed save must also clear away its temporary file, even when the rename was the step
        // that failed.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.tmp")}), QStringList());
    }

    // Only a regular file is read, and never more than the cap, whatever its
    // size says; nothing blocks.
    void specialFiles_readEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to a zero device") << QStringLiteral("zero");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void specialFiles_readEmpty()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        // A FIFO without a writer would block a plain blocking open, and a zero device never
        // reaches its end, so these kinds would hang a careless reader.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(folder.autoFillPath()).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(folder.autoFillPath()));
        else {
            QVERIFY(makeDeviceNode(dir.filePath(QStringLiteral("zero")), true));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("zero")), folder.autoFillPath()));
        }
        QString problem;
        // The empty result alone looks like a missing file; the problem text is what tells the
        // caller that something else sits under the name.
        QCOMPARE(readAutoFillText(folder, &problem), QString());
        QCOMPARE(problem,
                 folder.autoFillPath() + QStringLiteral(" is not a regular file (a folder, a pipe or a device)"));
    }
};

QTEST_MAIN(TestAutoFill)
#include "tst_autofill.moc"
