// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print queue: a print server of the test's own (in
// its temporary folder, on a socket there) with a queue that writes PDF files,
// one that rejects jobs, one that is stopped and one whose jobs fail.
#include "entry/jobprogressdialog.h"
#include "entry/printjob.h"
#include "support/scriptedprompter.h"
#include "viewing/tapeviewer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// Prints through a CUPS server that the test starts for itself. initTestCase writes the
// configuration and a small backend, starts the server, waits until it answers and sets up five
// queues; without it no other test can work. Each test names its queue in the PRINTER variable,
// calls printDescription and then compares the message shown with what the server's own tools
// report. cleanupTestCase stops the server. The helpers run those tools and hand back exit code
// and output together.
struct ToolRun {
    int exitCode = -1;
    QString output;
};

// Error output is merged in, so a failed check can show it. The exit code stays -1 if the program
// does not start, crashes or runs longer than 30 seconds; in the last case it is killed and waited
// for.
ToolRun run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ToolRun r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        r.output = program + QStringLiteral(" did not finish");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

// Looks in these two folders whatever PATH says, as an ordinary user's PATH often lacks /usr/sbin.
// The result is empty if the program is not there.
QString sbin(const QString &name)
{
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
}

// False if the file cannot be opened or takes fewer bytes than given. The file is closed on
// return, so the server can read it at once.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The request the tests share. Its job name turns up again as the title of the PDF, and "Sunday
// concerts" in its text.
ViewerPrintRequest tapeRequest()
{
    ViewerPrintRequest r;
    r.printText = QStringLiteral("        Index#: R1002\r\n         Label: Sunday concerts\r\n");
    r.font.name = QStringLiteral("DejaVu Sans Mono");
    r.font.size = 10;
    r.description = QStringLiteral("Printing \"R1002\"");
    r.jobName = QStringLiteral("Vondle - View R1002");
    return r;
}

} // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusingQueue_isToldAndGetsNoJob_data();
    void refusingQueue_isToldAndGetsNoJob();
    void acceptingQueue_printsThePdfUnderTheJobName();
    void jobEndedByTheQueue_isTold();
    void queueRejectingOnceUnderWay_isTold();

private:
    QString jobsOn(const QString &queue, const QString &which);
    bool addQueue(const QString &name, const QString &device, const QStringList &more = {});

    QString serverLog() const;

    // Declared before the server so that it is destroyed after it: the folder is removed once the
    // process that writes to it is gone.
    QTemporaryDir m_dir;
    QProcess m_server;
};

// The -E after the name makes the queue start and take jobs, and "raw" passes the data on without
// conversion. Further options go at the end. The tool's output is logged on failure, since the
// caller sees just a bool.
bool TestPrintQueue::addQueue(const QString &name, const QString &device, const QStringList &more)
{
    const ToolRun r = run(sbin(QStringLiteral("lpadmin")),
                          QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), device,
                                      QStringLiteral("-m"), QStringLiteral("raw")}
                              + more);
    if (r.exitCode != 0)
        qWarning().noquote() << "lpadmin" << name << r.output;
    return r.exitCode == 0;
}

// Empty when the queue has no such jobs. An lpstat that fails with a message or does not run gives
// some text instead, so it is not taken for an empty queue.
QString TestPrintQueue::jobsOn(const QString &queue, const QString &which)
{
    return run(sbin(QStringLiteral("lpstat")), {QStringLiteral("-W"), which, QStringLiteral("-o"), queue})
        .output.trimmed();
}

QString TestPrintQueue::serverLog() const
{
    QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(no server log)");
    // Just the end of a long log is kept, where the last job is described.
    return QString::fromUtf8(log.readAll().right(400000));
}

void TestPrintQueue::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString cupsd = sbin(QStringLiteral("cupsd"));
    // A missing program fails the setup instead of skipping it, so the queue tests cannot drop out
    // unnoticed.
    QVERIFY2(!cupsd.isEmpty(), "cupsd is missing (scripts/install-deps.sh installs cups-daemon)");
    QVERIFY2(!sbin(QStringLiteral("lpadmin")).isEmpty(), "lpadmin is missing (cups-client)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo is missing");

    const QString root = m_dir.path();
    // mkdir makes one level at a time, so "bin" has to come before the folders inside it.
    for (const char *sub : {"spool", "cache", "state", "tmp", "log", "out", "bin", "bin/backend", "bin/filter"})
        QVERIFY(QDir(root).mkdir(QString::fromLatin1(sub)));
    const QByteArray r = QFile::encodeName(root);
    // The server's programs are its own but for the backend, which copies a
    // job into the file its device names (a raw queue passes the PDF on as it is).
    QVERIFY(QFile::link(QStringLiteral("/usr/lib/cups/daemon"), root + QStringLiteral("/bin/daemon")));
    const QString backend = root + QStringLiteral("/bin/backend/pdffile");
    // Called without arguments the script lists its device, as CUPS expects of a backend. For a
    // job it cuts "pdffile:" from the device address, which leaves the path to write. The job
    // comes as a file in the sixth argument or else on standard input. If the path cannot be
    // written it exits with 1, which the failing queue relies on.
    QVERIFY(writeText(backend,
                      "#!/bin/sh\n"
                      "[ $# -eq 0 ] && { echo 'direct pdffile \"Unknown\" \"PDF file\"'; exit 0; }\n"
                      "out=\"${DEVICE_URI#pdffile:}\"\n"
                      "if [ -n \"$6\" ]; then cat \"$6\" >\"$out\" || exit 1; else cat >\"$out\" || exit 1; fi\n"
                      "exit 0\n"));
    // Not world-executable: the server runs it as root, which may write to the folder.
    QVERIFY(QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Everything the server writes stays in the folder; it listens on a
    // socket there and nowhere else.
    QVERIFY(writeText(root + QStringLiteral("/cups-files.conf"),
                      "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nCacheDir " + r + "/cache\nStateDir " + r
                          + "/state\nTempDir " + r + "/tmp\nErrorLog " + r + "/log/error_log\nAccessLog " + r
                          + "/log/access_log\nPageLog " + r + "/log/page_log\nPrintcap " + r + "/printcap\nServerBin "
                          + r + "/bin\n"));
    QVERIFY(writeText(root + QStringLiteral("/cupsd.conf"),
                      "Listen " + r
                          + "/cups.sock\nBrowsing No\nDefaultAuthType None\nLogLevel info\n"
                            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"));
    const QString socket = root + QStringLiteral("/cups.sock");
    // Set before the first tool runs: the tools inherit it, and printing from this process reads
    // it too, so both reach this server and not the system's.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // The -f keeps the server in the foreground. Otherwise the started process would end at once,
    // and m_server could neither watch nor stop the real one.
    m_server.start(cupsd,
                   {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                    QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    QVERIFY2(m_server.waitForStarted(), qPrintable(m_server.errorString()));
    // Answers once it listens; a server that does not start fails here.
    const QDeadlineTimer ready(30000);
    // Asks every 100 ms, for up to 30 seconds.
    while (!run(sbin(QStringLiteral("lpstat")), {QStringLiteral("-r")})
                .output.contains(QLatin1String("scheduler is running"))) {
        // A server that has already ended is reported with its output straight away instead of
        // after the full wait.
        QVERIFY2(m_server.state() == QProcess::Running, qPrintable(QString::fromUtf8(m_server.readAll())));
        QVERIFY2(!ready.hasExpired(), "the print server did not answer");
        QThread::msleep(100);
    }

    // Start of a device address: the backend's name, then the folder its files go to.
    const QString out = QStringLiteral("pdffile:") + root + QStringLiteral("/out/");
    QVERIFY(addQueue(QStringLiteral("accepting"), out + QStringLiteral("accepting.pdf")));
    QVERIFY(addQueue(QStringLiteral("rejecting"), out + QStringLiteral("rejecting.pdf")));
    // This queue refuses new jobs, while the stopped one below would take them but does not print.
    // The reasons given here come back in the messages the tests expect.
    QCOMPARE(run(sbin(QStringLiteral("cupsreject")),
                 {QStringLiteral("-r"), QStringLiteral("Out of paper"), QStringLiteral("rejecting")})
                 .exitCode,
             0);
    QVERIFY(addQueue(QStringLiteral("stopped"), out + QStringLiteral("stopped.pdf")));
    QCOMPARE(run(sbin(QStringLiteral("cupsdisable")),
                 {QStringLiteral("-r"), QStringLiteral("Jammed"), QStringLiteral("stopped")})
                 .exitCode,
             0);
    // Takes jobs for now; the last test makes it refuse them in the middle of printing.
    QVERIFY(addQueue(QStringLiteral("late"), out + QStringLiteral("late.pdf")));
    // Its device is a folder that is not there: the job fails once sent.
    QVERIFY(addQueue(QStringLiteral("failing"), out + QStringLiteral("missing/failing.pdf"),
                     {QStringLiteral("-o"), QStringLiteral("printer-error-policy=abort-job")}));
}

void TestPrintQueue::cleanupTestCase()
{
    // Also reached when the setup failed early and no server was started. The server gets ten
    // seconds to end by itself before it is killed.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
    // The socket is gone, so nothing later in this process should be pointed at it.
    qunsetenv("CUPS_SERVER");
}

void TestPrintQueue::refusingQueue_isToldAndGetsNoJob_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("message");
    QTest::newRow("rejecting jobs") << QStringLiteral("rejecting")
                                    << QStringLiteral("The printer rejecting is not accepting jobs.\r\nOut of paper");
    QTest::newRow("stopped") << QStringLiteral("stopped")
                             << QStringLiteral("The printer stopped is stopped.\r\nJammed");
}

void TestPrintQueue::refusingQueue_isToldAndGetsNoJob()
{
    QFETCH(QString, queue);
    QFETCH(QString, message);
    // Picks the default queue for this process. It stays set afterwards, so each test sets its
    // own.
    qputenv("PRINTER", queue.toUtf8());
    ScriptedPrompter prompter;
    bool dialogShown = false;
    QTimer watch;
    // The refusal has to come before the progress dialog opens; the timer would notice one during
    // the call.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (qobject_cast<JobProgressDialog *>(QApplication::activeModalWidget()))
            dialogShown = true;
    });
    watch.start(0);
    printDescription(prompter, nullptr, tapeRequest());
    watch.stop();
    QCOMPARE(prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(prompter.last().text, message);
    QCOMPARE(prompter.last().icon, PromptIcon::Critical);
    QVERIFY(!dialogShown);
    // "all" includes finished jobs, so one that was sent and then dropped would be seen too.
    QCOMPARE(jobsOn(queue, QStringLiteral("all")), QString());
}

void TestPrintQueue::acceptingQueue_printsThePdfUnderTheJobName()
{
    qputenv("PRINTER", "accepting");
    ScriptedPrompter prompter;
    printDescription(prompter, nullptr, tapeRequest());
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
    // With a queue to print to, no file name may be asked for.
    QCOMPARE(prompter.count(ShownPrompt::SaveFile), 0);
    const QString pdf = m_dir.filePath(QStringLiteral("out/accepting.pdf"));
    // The server may still be passing the job on after printDescription returns. The PDF is read
    // once the job is listed as completed, or it could be half written.
    QTRY_VERIFY_WITH_TIMEOUT(
        jobsOn(QStringLiteral("accepting"), QStringLiteral("completed")).startsWith(QLatin1String("accepting-")),
        30000);
    const ToolRun info = run(QStringLiteral("pdfinfo"), {pdf});
    // The server's log is printed on failure, as it tells what became of the job; the tool's
    // output would not.
    if (info.exitCode != 0)
        qWarning().noquote() << serverLog();
    QVERIFY2(info.exitCode == 0, qPrintable(info.output));
    // The anchors work on each line of the output, so the title has to be the job name and nothing
    // more.
    QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("^Title:\\s+Vondle - View R1002$"),
                                                     QRegularExpression::MultilineOption)),
             qPrintable(info.output));
    const ToolRun text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.output.contains(QStringLiteral("Sunday concerts")), qPrintable(text.output));
}

void TestPrintQueue::jobEndedByTheQueue_isTold()
{
    // The folder "out/missing" is never made, so the backend cannot write and exits with 1. The
    // queue's abort-job policy then ends the job instead of keeping it for another try.
    qputenv("PRINTER", "failing");
    ScriptedPrompter prompter;
    printDescription(prompter, nullptr, tapeRequest());
    QCOMPARE(prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(prompter.last().text,
             QStringLiteral("The description could not be printed.\r\n"
                            "The printer failing ended the job before it was printed."));
}

void TestPrintQueue::queueRejectingOnceUnderWay_isTold()
{
    qputenv("PRINTER", "late");
    ScriptedPrompter prompter;
    // The queue takes jobs when asked, and refuses them by the time the document is sent.
    bool rejected = false;
    QTimer watch;
    // The dialog being up means that the queue has already been asked and was taking jobs.
    // cupsreject runs to its end inside this call, which holds up the print job meanwhile, so the
    // refusal is in force before the document is sent. The flag keeps it from being run again.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!rejected && qobject_cast<JobProgressDialog *>(QApplication::activeModalWidget()))
            rejected = run(sbin(QStringLiteral("cupsreject")), {QStringLiteral("late")}).exitCode == 0;
    });
    watch.start(0);
    printDescription(prompter, nullptr, tapeRequest());
    watch.stop();
    // Without this the test could pass or fail for another reason, with the queue never switched
    // over.
    QVERIFY(rejected);
    QCOMPARE(prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(prompter.last().text,
             QStringLiteral("The description could not be printed.\r\n"
                            "The printer late did not take the job."));
    // The refused document must not have left a job behind, waiting or finished.
    QCOMPARE(jobsOn(QStringLiteral("late"), QStringLiteral("all")), QString());
}

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
