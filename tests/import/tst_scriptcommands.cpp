// SPDX-License-Identifier: GPL-3.0-or-later
// vondle --import and --export run as a script would run them: the real
// program, copied into a folder of the test's own (its catalogue is made
// beside it), with no display and the settings in that folder too.
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the command-line import and export as separate processes and compares the exit code, the
// two output streams and the files left behind. Each test makes its own Program, whose folder
// holds the copied binary and the input files, so the catalogue written by one run is there for
// the next run of the same test and gone for the next test. A test has to look at ok() before its
// first run, because a failed copy is noted there and nowhere else.
class Program {
public:
    Program() { m_ok = QFile::copy(QStringLiteral(VONDLE_PROGRAM), m_dir.filePath(QStringLiteral("vondle"))); }
    bool ok() const { return m_ok; }
    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // A short write counts as a failure too: the caller gets an empty path, not the name of a
        // cut-off file.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    ProgramRun run(const QStringList &arguments) const
    {
        return runProgram(m_dir.filePath(QStringLiteral("vondle")), m_dir.path(), arguments);
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Out of Index# order on purpose, with a decimal comma, two ways to write a time, and one speed,
// "fast", that cannot be read.
const QByteArray kList = "Tape #;Title;Speed;Time\r\n"
                         "B-2;Second;7,5;1:30\r\n"
                         "A-1;First;3.75 ips;45\r\n"
                         "C-3;Third;fast;90 min\r\n";

} // namespace

class TestScriptCommands : public QObject {
    Q_OBJECT

private slots:
    void importThenExport_withoutADisplay()
    {
        Program program;
        QVERIFY(program.ok());
        const QString list = program.file(QStringLiteral("list.csv"), kList);
        ProgramRun r = program.run({QStringLiteral("--import"), list});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("3 tapes added, 0 updated, 0 lines skipped, 1 lines with problems.\n"));
        QCOMPARE(r.err, QStringLiteral("vondle: line 4, column 3 (\"fast\"): not a value of Speed\n"));
        QVERIFY(QFile::exists(program.path(QStringLiteral("data/ReelData.DAT"))));

        // Again: every Index# is there now; skipped, then updated.
        r = program.run({QStringLiteral("--import"), list, QStringLiteral("--skip-problem-lines")});
        QCOMPARE(r.exitCode, 0);
        // A skipped duplicate is still checked: "fast" counts as a problem again although nothing
        // is added.
        QCOMPARE(r.out, QStringLiteral("0 tapes added, 0 updated, 3 lines skipped, 1 lines with problems.\n"));
        const QString changed = program.file(QStringLiteral("changed.txt"), "Index#\tLabel\r\nA-1\tFirst, changed\r\n");
        r = program.run(
            {QStringLiteral("--import"), changed, QStringLiteral("--duplicates"), QStringLiteral("update")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("0 tapes added, 1 updated, 0 lines skipped, 0 lines with problems.\n"));

        // The export's default columns, the live tapes in Index# order.
        const QString report = program.path(QStringLiteral("report.csv"));
        r = program.run({QStringLiteral("--export"), report});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("3 tapes exported to %1.\n").arg(report));
        QFile f(report);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // C-3 shows "---" because "fast" left its speed empty; 1:30 has become 90 min. The update
        // changed the label of A-1 but kept its speed and time, and the comma in the new label
        // forces the quotes.
        QCOMPARE(f.readAll(),
                 QByteArray("Index#,Speed,Time,Track Format,Label\r\n"
                            "A-1,3 3/4 ips,45 min,---,\"First, changed\"\r\n"
                            "B-2,7 1/2 ips,90 min,---,Second\r\n"
                            "C-3,---,90 min,---,Third\r\n"));
    }

    void refusals_data()
    {
        // Exit code 1 stands for work that could not be done, 2 for a command line that makes no
        // sense. The file x.csv does not exist, yet its row expects 2: the bad option is what gets
        // reported.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QStringList{"--import", "missing.csv"} << 1 << "cannot be read";
        QTest::newRow("neither Index# nor Label")
            << QStringList{"--import", "@colours.csv"} << 1 << "Choose a column for Index# or for Label";
        QTest::newRow("a folder") << QStringList{"--import", "@"} << 1 << "not a file that can be imported";
        QTest::newRow("unknown export type") << QStringList{"--export", "out.doc"} << 1 << ".csv, .txt or .html";
        QTest::newRow("empty catalogue") << QStringList{"--export", "out.csv"} << 1 << "no tapes to export";
        QTest::newRow("bad duplicates choice")
            << QStringList{"--import", "x.csv", "--duplicates", "twice"} << 2 << "--duplicates must be";
        QTest::newRow("import option without import") << QStringList{"--sheet", "2"} << 2 << "need --import";
        QTest::newRow("both at once") << QStringList{"--import", "a.csv", "--export", "b.csv"} << 2 << "at once";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        Program program;
        QVERIFY(program.ok());
        program.file(QStringLiteral("colours.csv"), "Colour,Reel\r\nred,7\r\n");
        // The rows are built before a Program has a folder, so "@" marks what must be filled in
        // here: "@" alone becomes the data folder, "@colours.csv" that file's full path.
        for (QString &a : arguments) {
            if (a == QLatin1String("@"))
                a = program.path(QStringLiteral("data"));
            else if (a.startsWith(QLatin1Char('@')))
                a = program.path(a.mid(1));
        }
        QDir().mkpath(program.path(QStringLiteral("data")));
        const ProgramRun r = program.run(arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // The refusal goes to standard error alone, so a script that reads standard output gets
        // nothing.
        QCOMPARE(r.out, QString());
        QVERIFY(!QFile::exists(program.path(QStringLiteral("out.csv"))));
    }
};

QTEST_GUILESS_MAIN(TestScriptCommands)
#include "tst_scriptcommands.moc"
