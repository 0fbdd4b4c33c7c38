// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: help, version, unknown options and the purge switch,
// read by the parser and by the program itself.
#include "shell/commandline.h"
#include "shell/singleinstance.h"
#include "testutil.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Checks the command line at two levels. The read rows hand argument lists straight to
// readCommandLine and compare the result field by field, while the program rows start the built
// executable in a controlled environment and compare its exit status and both output streams. Qt
// Test pairs each _data function with the slot of the same name and runs that slot once per row.
// The last test plays both sides of a conflict: this process holds the instance socket while a
// second process is asked to purge.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Actions are stored as int, and read() casts the parsed action the same way before comparing.
    void read_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("purge");
        const int run = int(CommandLine::Action::Run), help = int(CommandLine::Action::ShowHelp),
                  version = int(CommandLine::Action::ShowVersion), refuse = int(CommandLine::Action::Refuse);
        QTest::newRow("nothing") << QStringList() << run << 0 << false;
        QTest::newRow("-h") << QStringList{"-h"} << help << 0 << false;
        QTest::newRow("--help") << QStringList{"--help"} << help << 0 << false;
        QTest::newRow("-v") << QStringList{"-v"} << version << 0 << false;
        QTest::newRow("--version") << QStringList{"--version"} << version << 0 << false;
        // The place on the line does not decide: --bogus comes first and would alone give Refuse
        // and 2, yet with -h beside it help is shown with exit code 0.
        QTest::newRow("help wins over an unknown option") << QStringList{"--bogus", "-h"} << help << 0 << false;
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << refuse << 2 << false;
        QTest::newRow("unknown short option") << QStringList{"-x"} << refuse << 2 << false;
        // The slash and double-dash spellings count in any mix of case. The action stays Run, so a
        // purge is a flag on an ordinary run and not an action of its own.
        QTest::newRow("/PURGE") << QStringList{"/PURGE"} << run << 0 << true;
        QTest::newRow("/purge") << QStringList{"/purge"} << run << 0 << true;
        QTest::newRow("/Purge") << QStringList{"/Purge"} << run << 0 << true;
        QTest::newRow("--purge") << QStringList{"--purge"} << run << 0 << true;
        QTest::newRow("--PURGE") << QStringList{"--PURGE"} << run << 0 << true;
        // Covers options with a separate value (-style fusion), with a joined one (-style=fusion)
        // and with none (-reverse). The separate values must be skipped with their options, or
        // fusion and a.qss would be left over as words of their own.
        QTest::newRow("Qt's options are Qt's")
            << QStringList{"-reverse",    "-style",         "fusion",      "-stylesheet",
                           "a.qss",       "-platformtheme", "gtk3",        "--qwindowgeometry",
                           "800x600+0+0", "-style=fusion",  "-widgetcount"}
            << run << 0 << false;
        // Skipping a Qt option must not hide what follows it.
        QTest::newRow("Qt's option beside an unknown one") << QStringList{"-reverse", "-bogus"} << refuse << 2 << false;
        // Once -style and its value are set aside, /PURGE stands alone and still counts.
        QTest::newRow("Qt's option with the purge switch")
            << QStringList{"-style", "fusion", "/PURGE"} << run << 0 << true;
        // A word that is not Qt's switches the purge off without a refusal: the run goes on with
        // exit code 0 and nothing is purged.
        QTest::newRow("switch and more is no purge") << QStringList{"/PURGE", "now"} << run << 0 << false;
    }
    void read()
    {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(int, exitCode);
        QFETCH(bool, purge);
        const CommandLine line = readCommandLine(args);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.exitCode, exitCode);
        QCOMPARE(line.purge, purge);
        // The message is filled exactly for a refusal: both sides are false for Refuse and true
        // for the other actions.
        QCOMPARE(line.message.isEmpty(), action != int(CommandLine::Action::Refuse));
    }

    // The program itself: what it writes and the status it ends with.
    void program_data()
    {
        // An empty out or err demands that the stream stay empty. Otherwise out must begin
        // standard output, and err need only occur somewhere in standard error.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << "Usage: vondle ["
                            << "";
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << "Vondle "
                            << "";
        // The word must be taken whole. Read letter by letter, the v in -reverse would ask for the
        // version.
        QTest::newRow("-reverse is no version") << QStringList{"-reverse", "-h"} << false << 0 << "Usage: vondle ["
                                                << "";
        // The version is reached only if a.qss and gtk3 are passed over as values.
        QTest::newRow("Qt's options before -v")
            << QStringList{"-stylesheet", "a.qss", "-platformtheme", "gtk3", "-v"} << false << 0 << "Vondle "
            << "";
        // The option is quoted without its dashes, and the hint follows on a line of its own.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2 << ""
                                        << "vondle: Unknown option 'bogus'.\nTry 'vondle --help'";
        QTest::newRow("purge without a display") << QStringList{"--purge"} << false << 3 << ""
                                                 << "vondle: the purge asks before it removes anything";
        QTest::newRow("/PURGE without a display") << QStringList{"/purge"} << false << 3 << ""
                                                  << "vondle: the purge asks before it removes anything";
    }
    void program()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The environment is inherited, so these are removed for every row; otherwise the session
        // running the tests could lend the child a display and the rows without one would prove
        // nothing.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (display)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VONDLE_PROGRAM), args);
        QVERIFY(p.waitForStarted());
        // A child that hangs, say on a box nobody answers, is killed after 20 seconds. The second
        // wait lets it end before p is destroyed.
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("the program did not end");
        }
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        // Qt may add notes of its own to standard error.
        const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
    }

    // A purge asked for while a window holds the catalogue: the program,
    // copied into the test's folder with its runtime folder there too, says
    // so in a box and on standard error and ends with status 1. A plugin of
    // the test's answers the box.
    void purgeWhileAWindowHasTheCatalogue_saysSoAndEndsWith1()
    {
        QTemporaryDir dir; // 0700: a runtime folder the guard takes
        QVERIFY(QFile::copy(QStringLiteral(VONDLE_PROGRAM), dir.filePath(QStringLiteral("vondle"))));
        // For user id 1000 the name is vondle-1000.sock. The claim has to be held here before the
        // program starts, or the purge would meet no window.
        SingleInstance window(dir.filePath(QStringLiteral("vondle-%1.sock").arg(::getuid())));
        QCOMPARE(window.claim(false), SingleInstance::Claim::Ours);
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        extra.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VONDLE_TEST_PLUGINS));
        // Qt loads the plugin named here at start, finding it through QT_PLUGIN_PATH. Without it
        // the box would wait for a click that never comes.
        extra.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("vondleanswerboxes"));
        extra.insert(QStringLiteral("VONDLE_ANSWERED_BOXES"), dir.filePath(QStringLiteral("boxes.txt")));
        const ProgramRun r
            = runProgram(dir.filePath(QStringLiteral("vondle")), dir.path(), {QStringLiteral("/PURGE")}, extra, 30000);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QString());
        // Qt may add notes of its own to standard error.
        const QString stdErr = r.err;
        QVERIFY2(stdErr.contains(QStringLiteral("vondle: The catalogue is open in a window of Vondle, so it was not "
                                                "purged.\nClose that window, then purge again.\n")),
                 qPrintable(stdErr));
        // The whole file is compared, title, text and closing dashes, so text from a second box
        // would fail the test too.
        QFile boxes(dir.filePath(QStringLiteral("boxes.txt")));
        QVERIFY(boxes.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(boxes.readAll()),
                 QStringLiteral("Vondle\nThe catalogue is open in a window of Vondle, so it was not purged.\nClose "
                                "that window, then purge again.\n--\n"));
        // Nothing of a catalogue was made.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("data"))));
    }
};

// No widget is made in this process, so a core application is enough; the programs bring their
// own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
