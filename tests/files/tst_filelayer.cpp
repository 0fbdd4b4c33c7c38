// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filelayer.h"
#include "files/safefile.h"
#include "files/streamfile.h"
#include "filesteps.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Follows links, so a link reports the mode of its target. The mask 07777 keeps the setuid, setgid
// and sticky bits beside the rwx bits. A failed stat gives 0, which matches none of the modes the
// tests expect, so a missing file shows up as a failed comparison.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// lstat's file type of a path, so a test sees a link is still a link.
mode_t typeOf(const QString &path)
{
    struct stat st;
    // A path that cannot be looked up gives 0, which differs from S_IFREG, S_IFLNK and the other
    // type values.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A blocking open or read would stop the suite: the alarm ends the process.
struct Watchdog {
    // SIGALRM's default action terminates the process, so a hang ends the run after 20 seconds
    // instead of stalling it. A process has one alarm: a second Watchdog alive at the same time
    // would restart the count, and its destructor would cancel it for both.
    Watchdog() { ::alarm(20); }
    ~Watchdog() { ::alarm(0); }
};

} // namespace

// QtTest runs each private slot as a test, and one with a matching _data slot once per row of that
// table. QVERIFY and QCOMPARE return from the function on failure, so cleanup belongs in
// destructors (temporary folder, step hook, watchdog) or has to come before the first check.
class TestFileLayer : public QObject {
    Q_OBJECT

private slots:
    // Whatever step of a replace fails, the old file is whole and nothing
    // is left beside it; only a folder sync failing after the rename leaves
    // the new file, and that is still reported.
    void replace_failedStep_keepsTheOldFile_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("left");
        for (int code : {ENOSPC, EIO}) {
            const char *name = code == ENOSPC ? "ENOSPC" : "EIO";
            // Row values are streamed in column order and must match the column types. A plain
            // literal becomes a QString, so the contents column needs an explicit QByteArray. The
            // step text must be spelled as in the list that replace_stepsInOrder compares.
            QTest::addRow("create, %s", name) << "create tmp" << code << QByteArray("old");
            QTest::addRow("write, %s", name) << "write tmp" << code << QByteArray("old");
            QTest::addRow("sync, %s", name) << "sync tmp" << code << QByteArray("old");
            QTest::addRow("rename, %s", name) << "rename tmp f.dat" << code << QByteArray("old");
            // The rename has already happened when this step fails, so the path holds the new
            // bytes even though the call returns an error.
            QTest::addRow("folder sync, %s", name) << "syncdir" << code << QByteArray("new bytes");
        }
    }
    void replace_failedStep_keepsTheOldFile()
    {
        QFETCH(QString, step);
        QFETCH(int, code);
        QFETCH(QByteArray, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.dat"));
        writeTestFile(path, "old");
        FileSteps steps;
        // Armed after the old file is in place, so the setup comes before any failure can strike.
        steps.fail(step, code);
        const ReplaceResult r = replaceFileAtomically(path, "new bytes");
        QCOMPARE(r.error, code);
        QCOMPARE(readTestFile(path), left);
        // QDir::Hidden also lists dot files, so a leftover temporary file is caught even if its
        // name starts with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.dat")});
    }

    void replace_stepsInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.dat"));
        writeTestFile(path, "old");
        FileSteps steps;
        QVERIFY(replaceFileAtomically(path, "new").ok());
        // The order is what makes the replace survive a crash. Data is synced before the rename,
        // so the final name does not come to point at bytes that are not on disk yet; the folder
        // is synced after it, so that the rename itself lasts.
        QCOMPARE(steps.steps, (QStringList{"create tmp", "write tmp", "sync tmp", "rename tmp f.dat", "syncdir"}));
        QCOMPARE(readTestFile(path), QByteArray("new"));
    }

    // The stream writer in place (the export): what was written before the
    // failure stays, and the failure is the step's own code.
    void stream_failedStep_reportsItsCode_data()
    {
        QTest::addColumn<QString>("step");
        // How many matching steps succeed before one fails: 0 fails the first write, while 1 lets
        // "one," through and fails the write of "two".
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("left");
        for (int code : {ENOSPC, EIO}) {
            const char *name = code == ENOSPC ? "ENOSPC" : "EIO";
            // Opening has already emptied the file, so a failed first write leaves neither the old
            // text nor anything new.
            QTest::addRow("first write, %s", name) << "write out.txt" << 0 << code << QByteArray();
            QTest::addRow("second write, %s", name) << "write out.txt" << 1 << code << QByteArray("one,");
            // Both writes have reached the file by then, so all 7 bytes can be read back although
            // the commit reports a failure.
            QTest::addRow("final sync, %s", name) << "sync out.txt" << 0 << code << QByteArray("one,two");
        }
    }
    void stream_failedStep_reportsItsCode()
    {
        QFETCH(QString, step);
        QFETCH(int, skip);
        QFETCH(int, code);
        QFETCH(QByteArray, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        // At 21 bytes this is longer than the 7 written below, so an open that did not truncate
        // would leave a visible tail.
        writeTestFile(path, "an older, longer file");
        FileSteps steps;
        steps.fail(step, code, skip);
        StreamFile out;
        QVERIFY(out.openTruncated(path));
        // The && stops at the first short write, so no later call runs between the failure and the
        // check of lastErrno().
        const bool written = out.write("one,") == 4 && out.write("two") == 3;
        // Write rows fail through written, with commit() not called; the sync rows write
        // everything and must fail in commit().
        QVERIFY(!(written && out.commit()));
        QCOMPARE(out.lastErrno(), code);
        // The message depends on the locale, so it is compared with strerror in the same process
        // rather than with fixed text.
        QCOMPARE(out.errorString(), QString::fromLocal8Bit(std::strerror(code)));
        QCOMPARE(readTestFile(path), left);
    }

    // The stream writer replacing (the backup archive): a failure at any
    // step, or a file dropped before commit, leaves the old file.
    void streamReplacing_failedStep_keepsTheOldFile_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        for (int code : {ENOSPC, EIO}) {
            const char *name = code == ENOSPC ? "ENOSPC" : "EIO";
            QTest::addRow("write, %s", name) << "write tmp" << code;
            QTest::addRow("sync, %s", name) << "sync tmp" << code;
            QTest::addRow("rename, %s", name) << "rename tmp b.tar.gz" << code;
        }
        // Code 0 marks the row where no failure is expected: the body then writes but skips
        // commit().
        QTest::newRow("dropped") << QString() << 0;
    }
    void streamReplacing_failedStep_keepsTheOldFile()
    {
        QFETCH(QString, step);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("b.tar.gz"));
        writeTestFile(path, "old");
        {
            // The inner block ends the writer's life before the folder is checked. Locals go in
            // reverse order, so out is destroyed first, while files and steps still exist.
            FileSteps steps;
            steps.fail(step, code);
            FileLayer files;
            QString error;
            std::unique_ptr<StreamFile> out = files.createFile(path, error);
            QVERIFY2(out, qPrintable(error));
            const bool written = out->write("new") == 3;
            // With code 0 neither branch of the check runs, and out reaches the end of the block
            // uncommitted. Its destruction must then leave the old file and no temporary one.
            if (code != 0) {
                QVERIFY(!(written && out->commit()));
                QCOMPARE(out->lastErrno(), code);
            }
        }
        QCOMPARE(readTestFile(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.tar.gz")});
    }

    // A replace keeps the mode of the file it replaces; a new file is no
    // more open than the catalogue's own files.
    void replace_keepsTheMode_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("owner only") << 0600 << 0600;
        QTest::newRow("group may read") << 0640 << 0640;
        // A read-only file can still be replaced, because a rename needs write permission on the
        // folder, not on the file it displaces.
        QTest::newRow("read-only to all") << 0444 << 0444;
        // The -1 tells the body to create no file first. The expected 0644 holds under the umask
        // of 022 that the body sets.
        QTest::newRow("no file yet") << -1 << 0644;
    }
    void replace_keepsTheMode()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.dat"));
        if (before >= 0) {
            writeTestFile(path, "old");
            // The mode is set after the write, since 0444 would refuse an ordinary user's write,
            // and by chmod, which the umask does not affect.
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
        }
        // The umask belongs to the whole process. It is fixed here so the result does not depend
        // on the caller's shell, and put back before the first check, which could return early and
        // leak it into later tests.
        const mode_t mask = ::umask(022);
        const ReplaceResult r = replaceFileAtomically(path, "new");
        ::umask(mask);
        QVERIFY(r.ok());
        // QCOMPARE needs the same type on both sides, hence the cast. A failure prints decimal
        // numbers: 0640 appears as 416.
        QCOMPARE(int(modeOf(path)), after);
        QCOMPARE(readTestFile(path), QByteArray("new"));
    }

    // A damaged file is set aside under the first free name: an earlier
    // damaged copy (or a link there) is never replaced, and the copy keeps
    // the original's bytes and mode.
    void setAside_takesAFreeName_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<bool>("linkTaken");
        QTest::addColumn<QString>("expected");
        for (bool move : {false, true}) {
            const char *how = move ? "moved" : "copied";
            QTest::addRow("%s, nothing there", how) << move << QStringList() << false << "f.dat.damaged";
            // Numbering starts at -2, the plain .damaged name counting as the first copy.
            QTest::addRow("%s, .damaged there", how)
                << move << QStringList{"f.dat.damaged"} << false << "f.dat.damaged-2";
            QTest::addRow("%s, .damaged and -2 there", how)
                << move << QStringList{"f.dat.damaged", "f.dat.damaged-2"} << false << "f.dat.damaged-3";
            // A check that follows links would call this name free, because the link's target does
            // not exist. The name is taken all the same, so -2 is expected.
            QTest::addRow("%s, a dangling link at .damaged", how) << move << QStringList() << true << "f.dat.damaged-2";
        }
    }
    void setAside_takesAFreeName()
    {
        QFETCH(bool, move);
        QFETCH(QStringList, taken);
        QFETCH(bool, linkTaken);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.dat"));
        writeTestFile(path, "damaged bytes");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        for (const QString &name : taken)
            writeTestFile(dir.filePath(name), "earlier copy");
        const QString link = dir.filePath(QStringLiteral("f.dat.damaged"));
        if (linkTaken)
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), link));
        // A mask of 077 strips group and other bits from newly created files: 0640 would become
        // 0600. The copy can only show 0640 if its mode is set apart from its creation.
        const mode_t mask = ::umask(077);
        const SetAsideResult r = move ? moveDamagedAside(path) : keepDamagedCopy(path);
        ::umask(mask);
        QCOMPARE(r.error, 0);
        QCOMPARE(r.copy, dir.filePath(expected));
        QCOMPARE(readTestFile(r.copy), QByteArray("damaged bytes"));
        QCOMPARE(int(modeOf(r.copy)), 0640);
        // A move leaves nothing at the original path, while a copy leaves the original there.
        QCOMPARE(QFileInfo::exists(path), !move);
        for (const QString &name : taken)
            QCOMPARE(readTestFile(dir.filePath(name)), QByteArray("earlier copy"));
        if (linkTaken) {
            QCOMPARE(typeOf(link), mode_t(S_IFLNK));
            // Creating a file through the dangling link would have made "nowhere" appear, so its
            // absence shows that nothing was written through the link.
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
        }
    }

    // A failure is told with its code; the original stays as it was and no
    // partial copy is left.
    void setAside_failedStep_keepsTheOriginal_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        for (int code : {ENOSPC, EIO}) {
            const char *name = code == ENOSPC ? "ENOSPC" : "EIO";
            QTest::addRow("copy: create, %s", name) << false << "create f.dat.damaged" << code;
            QTest::addRow("copy: write, %s", name) << false << "write f.dat.damaged" << code;
            QTest::addRow("copy: sync, %s", name) << false << "sync f.dat.damaged" << code;
            // The copy is complete when this step fails, yet the body expects it to be gone again:
            // a copy reported as failed is not left behind.
            QTest::addRow("copy: folder sync, %s", name) << false << "syncdir" << code;
            QTest::addRow("move: rename, %s", name) << true << "rename f.dat f.dat.damaged" << code;
        }
    }
    void setAside_failedStep_keepsTheOriginal()
    {
        QFETCH(bool, move);
        QFETCH(QString, step);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.dat"));
        writeTestFile(path, "damaged bytes");
        FileSteps steps;
        steps.fail(step, code);
        const SetAsideResult r = move ? moveDamagedAside(path) : keepDamagedCopy(path);
        QCOMPARE(r.error, code);
        // The result names the attempted target even on failure, although no file exists there
        // afterwards.
        QCOMPARE(r.copy, dir.filePath(QStringLiteral("f.dat.damaged")));
        QCOMPARE(readTestFile(path), QByteArray("damaged bytes"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.dat")});
    }

    // A path that is, or leads to, something other than a regular file:
    // nothing blocks, nothing is read without bound, no node is replaced.
    void specialFiles_areRefused_data()
    {
        QTest::addColumn<QString>("kind");
        // The errno expected from the three writing calls. Reading needs no column, as each row
        // expects NotRegular.
        QTest::addColumn<int>("writeError");
        QTest::newRow("FIFO") << "fifo" << int(EINVAL);
        QTest::newRow("link to a FIFO") << "linkfifo" << int(EINVAL);
        QTest::newRow("link to a null device") << "linknull" << int(EINVAL);
        QTest::newRow("link to a zero device") << "linkzero" << int(EINVAL);
        QTest::newRow("a zero device") << "zero" << int(EINVAL);
        QTest::newRow("folder") << "folder" << int(EISDIR);
        QTest::newRow("link to a folder") << "linkfolder" << int(EISDIR);
    }
    void specialFiles_areRefused()
    {
        QFETCH(QString, kind);
        QFETCH(int, writeError);
        // Opening a FIFO that has no peer can block for good. Declared first, the watchdog is
        // destroyed last and so covers the whole body, early returns included.
        Watchdog watchdog;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        const QString folder = dir.filePath(QStringLiteral("sub"));
        // The pipe, folder and device are made for each row, used or not, so that the final
        // listing is the same four names throughout.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(QDir().mkdir(folder));
        const QString device = dir.filePath(QStringLiteral("dev"));
        QVERIFY(makeDeviceNode(device, kind.endsWith(QLatin1String("zero"))));
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == QLatin1String("linkfifo"))
            QVERIFY(QFile::link(fifo, path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (kind == QLatin1String("linkfolder"))
            QVERIFY(QFile::link(folder, path));
        else if (kind == QLatin1String("zero"))
            QVERIFY(makeDeviceNode(path, true));
        else
            QVERIFY(QFile::link(device, path));
        // Taken before the calls under test and compared again at the end, to show that the node
        // at the path itself was not swapped for a regular file.
        const mode_t type = typeOf(path);
        // The place the path leads to. The two specific links are tested first, so the "link"
        // prefix is left to match linknull and linkzero; kinds that are not links end at the path
        // itself.
        const QString end = kind == QLatin1String("linkfifo") ? fifo
            : kind == QLatin1String("linkfolder")             ? folder
            : kind.startsWith(QLatin1String("link"))          ? device
                                                              : path;
        const mode_t endType = QFileInfo(end).isDir() ? S_IFDIR : typeOf(end);

        QByteArray bytes;
        // A zero device would fill any cap, so judging it by its bytes would give TooLarge.
        // NotRegular shows that the type decides the result.
        QCOMPARE(readRegularFile(path, 1024, bytes), ReadResult::NotRegular);
        QVERIFY(bytes.isEmpty());
        FileLayer files;
        QString error;
        QVERIFY(!files.openForReading(path, error));
        QCOMPARE(error, QStringLiteral("it is not a regular file"));

        // A bare rename would replace a FIFO, a device or a link without complaint, so the refusal
        // must come from looking at what the path leads to.
        QCOMPARE(replaceFileAtomically(path, "new").error, writeError);
        StreamFile out;
        QVERIFY(!out.openTruncated(path));
        QCOMPARE(out.lastErrno(), writeError);
        QVERIFY(!files.createFile(path, error));
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(writeError)));

        QCOMPARE(typeOf(path), type);
        QCOMPARE(QFileInfo(end).isDir() ? mode_t(S_IFDIR) : typeOf(end), endType);
        // On Unix QDir lists FIFOs and device nodes only with QDir::System. A temporary file left
        // by any of the refused writes would show as a fifth name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"dev", "f", "pipe", "sub"}));
    }

    // A regular file larger than the cap is refused after reading one byte
    // past it, not loaded whole.
    void read_capsTheBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big"));
        writeTestFile(path, QByteArray(5000, 'x'));
        QByteArray bytes;
        // The cap is inclusive: 5000 bytes are too many for 4999 but fit 5000 exactly. On refusal
        // the output stays empty instead of holding a truncated part.
        QCOMPARE(readRegularFile(path, 4999, bytes), ReadResult::TooLarge);
        QVERIFY(bytes.isEmpty());
        QCOMPARE(readRegularFile(path, 5000, bytes), ReadResult::Ok);
        QCOMPARE(bytes.size(), 5000);
        // A path with nothing there has its own result, distinct from NotRegular, so callers can
        // tell an absent file from a refused one.
        QCOMPARE(readRegularFile(dir.filePath(QStringLiteral("none")), 10, bytes), ReadResult::Missing);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestFileLayer)
#include "tst_filelayer.moc"
