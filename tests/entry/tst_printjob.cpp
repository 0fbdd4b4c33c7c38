// SPDX-License-Identifier: GPL-3.0-or-later
// The print job: progress, page labels and Cancel over a fake printer, and a
// real document written as PDF.
#include "entry/jobprogressdialog.h"
#include "entry/printjob.h"
#include "filesteps.h"
#include "support/fakeprinterdevice.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/tapeviewer.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Checks printing from the text to the finished document. With a fake device the tests follow
// runPrintJob word by word: progress values, page labels, font and Cancel. A real printer object
// then writes a PDF that outside tools read back. The remaining tests call printDescription on a
// machine without a printer, where it asks for a file name and saves a PDF; they check the
// dialogs, the file's permissions and what is left in the folder after a cancel or a failed step.
PrintJobText jobText(const QString &text)
{
    PrintJobText j;
    j.printText = text;
    j.font.name = QStringLiteral("DejaVu Sans Mono");
    j.font.size = 10;
    return j;
}

// Returns what the program wrote to standard output, or an empty string if it does not start or
// takes more than 30 seconds. The exit code is not looked at, so callers have to check the text.
QString tool(const QString &name, const QStringList &args)
{
    QProcess p;
    p.start(name, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number from the "Pages:" line of pdfinfo. It gives -1 when there is no such line, as
// with a damaged file, so no expected page count can match by accident.
int pdfPages(const QString &path)
{
    const QString info = tool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The form feed before "side B" starts a second page, which is why the tests expect two pages of
// this text.
const QString description = QStringLiteral("        Index#: 101\r\n         Label: Sunday concerts\r\n"
                                           "      Comments:\r\n\r\nside A\r\n\fside B");

} // namespace

class TestPrintJob : public QObject {
    Q_OBJECT
private slots:
    void progressAndPages();
    void trailingSpacesDropped();
    void cancelAbortsTheDocument();
    void runsInTheProgressDialog();
    void cancelInTheProgressDialog();
    void realDocumentAsPdf();
    void noPrinterSavesPdf();
    void noPrinterCancelledSaveWritesNothing();
    void noPrinterPdf_getsTheUsualPermissions_data();
    void noPrinterPdf_getsTheUsualPermissions();
    void noPrinterPdf_failedStep_isToldAndKeepsTheOlderFile_data();
    void noPrinterPdf_failedStep_isToldAndKeepsTheOlderFile();
};

void TestPrintJob::progressAndPages()
{
    FakePrinterDevice dev;
    QList<int32_t> values;
    QStringList info;
    int32_t max = -1;
    PrintJobProgress progress;
    progress.setMaxValue = [&](int32_t v) { max = v; };
    progress.setValue = [&](int32_t v) { values << v; };
    progress.setInfo = [&](const QString &s) { info << s; };
    QVERIFY(runPrintJob(dev, jobText(QStringLiteral("ab cd\fef")), progress));
    // The maximum is the length of the text: "ab", a space, "cd", a form feed and "ef" make 8
    // characters.
    QCOMPARE(max, 8);
    // Each value is the place, counted from 1, where a word begins: "ab" at 1, "cd" at 4 and "ef"
    // at 7.
    QCOMPARE(values, (QList<int32_t>{1, 4, 7}));
    QCOMPARE(info, (QStringList{"Printing Page 1", "Printing Page 2"}));
    QVERIFY(dev.finished);
    QVERIFY(!dev.aborted);
    // The device's own page stands at 1 after the second page, while the text for the user says
    // "Printing Page 2".
    QCOMPARE(dev.page, 1);
    QCOMPARE(dev.fontName, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(dev.fontSize, 10);
}

void TestPrintJob::trailingSpacesDropped()
{
    FakePrinterDevice dev;
    int32_t max = -1;
    PrintJobProgress progress;
    // The other callbacks stay unset, which runPrintJob has to accept.
    progress.setMaxValue = [&](int32_t v) { max = v; };
    QVERIFY(runPrintJob(dev, jobText(QStringLiteral("  A   ")), progress));
    // Two leading spaces and the "A" are left of the six characters.
    QCOMPARE(max, 3);
    QStringList texts;
    for (const auto &d : dev.drawn)
        texts << d.text;
    // The page label is drawn first. Leading spaces are kept, as they line up the text, and each
    // is drawn by itself.
    QCOMPARE(texts, (QStringList{"Page 1", " ", " ", "A"}));
}

void TestPrintJob::cancelAbortsTheDocument()
{
    FakePrinterDevice dev;
    int words = 0;
    PrintJobProgress progress;
    // Answers no twice and yes from the third time on, so the job is stopped in the middle of its
    // text.
    progress.cancelled = [&] { return ++words > 2; };
    QVERIFY(!runPrintJob(dev, jobText(QStringLiteral("one two three four")), progress));
    // A cancelled document has to be aborted and not finished, or the pages drawn so far would
    // come out.
    QVERIFY(dev.aborted);
    QVERIFY(!dev.finished);
}

void TestPrintJob::runsInTheProgressDialog()
{
    FakePrinterDevice dev;
    JobProgressDialog dlg;
    dlg.mode = ProgressJob::Print;
    dlg.printText = QStringLiteral("one\ftwo");
    dlg.printFont.name = QStringLiteral("Courier New");
    dlg.printFont.size = 12;
    dlg.printFont.bold = true;
    bool finished = false;
    QString caption;
    dlg.job = [&](JobProgressDialog &d) {
        caption = d.windowTitle();
        // This form of runPrintJob takes the text and the font from the dialog and reports
        // progress to it, so both must be set before exec.
        finished = runPrintJob(d, dev);
    };
    dlg.exec();
    QVERIFY(finished);
    QCOMPARE(caption, QStringLiteral("Print"));
    // The label still holds the text of the last page after the dialog has closed.
    QCOMPARE(dlg.infoLabel->text(), QStringLiteral("Printing Page 2"));
    QCOMPARE(dev.fontName, QStringLiteral("Courier New"));
    QCOMPARE(dev.fontSize, 12);
    QVERIFY(dev.fontBold);
    QVERIFY(dev.finished);
}

void TestPrintJob::cancelInTheProgressDialog()
{
    FakePrinterDevice dev;
    JobProgressDialog dlg;
    dlg.mode = ProgressJob::Print;
    dlg.printText = QStringLiteral("one two three");
    // Starts as true, so the check below fails unless the job really returned false.
    bool finished = true;
    dlg.job = [&](JobProgressDialog &d) {
        d.cancelButton->click(); // pressed before the first word
        finished = runPrintJob(d, dev);
    };
    dlg.exec();
    QVERIFY(!finished);
    QVERIFY(dev.aborted);
    QVERIFY(!dev.finished);
    QCOMPARE(dev.drawn.size(), 1); // only the first page's label
}

void TestPrintJob::realDocumentAsPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tape.pdf"));
    // Given a path, the printer writes to that file, so this needs no print queue.
    QtPrinterDevice dev(currentPrinter(path));
    PrintJobText j = jobText(description);
    // Empty progress: a job can run with nobody watching and nothing to cancel it.
    QVERIFY(runPrintJob(dev, j, {}));
    QVERIFY(dev.ok());
    QCOMPARE(pdfPages(path), 2);
    // The "-" sends the text to standard output, where tool picks it up.
    const QString text = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Index#: 101")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page 1")));
    QVERIFY(text.contains(QStringLiteral("Page 2")));
    // pdftotext ends each page with a form feed, so the parts are the pages in order. The value
    // calls below give an empty string for a page that is not there, and the check fails without a
    // crash.
    const QStringList pages = text.split(QLatin1Char('\f'));
    QVERIFY(pages.value(0).contains(QStringLiteral("side A")));
    QVERIFY(!pages.value(0).contains(QStringLiteral("side B")));
    QVERIFY(pages.value(1).contains(QStringLiteral("side B")));
}

void TestPrintJob::noPrinterSavesPdf()
{
    // With a printer installed printDescription would print instead of asking for a file.
    if (printerInstalled())
        QSKIP("a printer is installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    // A file of that name is already there, so the run also shows that it is replaced.
    writeTestFile(path, "old");
    ScriptedPrompter prompter;
    prompter.answerFile(path);
    ViewerPrintRequest r;
    r.printText = description;
    r.font.name = QStringLiteral("DejaVu Sans Mono");
    r.font.size = 10;
    r.description = QStringLiteral("Printing \"101\"");
    QString shownDesc;
    QTimer watch;
    // printDescription does not return until the dialog is gone. The timer fires while the job
    // lets events through and reads the label then.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<JobProgressDialog *>(QApplication::activeModalWidget()))
            shownDesc = d->descriptionLabel->text();
    });
    watch.start(0);
    printDescription(prompter, nullptr, r);
    watch.stop();
    QCOMPARE(prompter.count(ShownPrompt::SaveFile), 1);
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
    QCOMPARE(shownDesc, QStringLiteral("Printing \"101\""));
    QCOMPARE(pdfPages(path), 2);
    // Hidden files are listed too, so a temporary file left beside the PDF would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});

    // Cancelled in the progress dialog: the existing file stays as it was.
    QFile keep(path);
    // Opening for writing empties the file, so the PDF of the first run is gone and "kept" is its
    // whole content.
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    // The prompter is given the file name again for the second save dialog.
    prompter.answerFile(path);
    QTimer cancel;
    // Presses Cancel as soon as the dialog is the active one, through its own button as a user
    // would.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<JobProgressDialog *>(QApplication::activeModalWidget()))
            d->cancelButton->click();
    });
    cancel.start(0);
    printDescription(prompter, nullptr, r);
    cancel.stop();
    QVERIFY(keep.open(QIODevice::ReadOnly));
    QCOMPARE(keep.readAll(), QByteArray("kept"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    // The count covers both runs: neither a success nor a cancel is told in a message.
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
}

void TestPrintJob::noPrinterCancelledSaveWritesNothing()
{
    if (printerInstalled())
        QSKIP("a printer is installed");
    ScriptedPrompter prompter; // no file: the save dialog is cancelled
    ViewerPrintRequest r;
    r.printText = description;
    bool dialogShown = false;
    QTimer watch;
    // Looks out for the progress dialog during the call; it must not open when no file was chosen.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (qobject_cast<JobProgressDialog *>(QApplication::activeModalWidget()))
            dialogShown = true;
    });
    watch.start(0);
    printDescription(prompter, nullptr, r);
    watch.stop();
    QCOMPARE(prompter.count(ShownPrompt::SaveFile), 1);
    QVERIFY(!dialogShown);
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
}

void TestPrintJob::noPrinterPdf_getsTheUsualPermissions_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("existing"); // mode of a file already there, or -1
    QTest::addColumn<int>("mode");
    // A new file gets 0666 less the bits of the umask: 0666 without 022 is 0644. In the same way
    // 002 gives 0664 and 077 gives 0600.
    QTest::newRow("new file, umask 022") << 0022 << -1 << 0644;
    QTest::newRow("new file, umask 002") << 0002 << -1 << 0664;
    QTest::newRow("new file, umask 077") << 0077 << -1 << 0600;
    // A new file would get 0644 under this umask, so 0640 shows that the old mode was carried
    // over.
    QTest::newRow("overwritten file keeps its mode") << 0022 << 0640 << 0640;
}

void TestPrintJob::noPrinterPdf_getsTheUsualPermissions()
{
    if (printerInstalled())
        QSKIP("a printer is installed");
    QFETCH(int, mask);
    QFETCH(int, existing);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    const QByteArray name = QFile::encodeName(path);
    if (existing >= 0) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // chmod sets the mode exactly, whereas the mode given at creation depends on the umask.
        QCOMPARE(::chmod(name.constData(), mode_t(existing)), 0);
    }
    ScriptedPrompter prompter;
    prompter.answerFile(path);
    ViewerPrintRequest r;
    r.printText = description;
    // The umask belongs to the whole process. It is put back right after the call, before any
    // check that could leave the function and pass it on to later tests.
    const mode_t before = ::umask(mode_t(mask));
    printDescription(prompter, nullptr, r);
    ::umask(before);
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
    struct stat st { };
    QCOMPARE(::stat(name.constData(), &st), 0);
    QVERIFY(st.st_size > 0);
    // Masks off the file type, which st_mode holds as well, and keeps the permission bits.
    QCOMPARE(int(st.st_mode & 07777), mode);
}

// The PDF goes into place through the file layer: a full disk or a failing
// disk at any step is told with its reason, and an older PDF of the name is
// left whole (only a folder sync failing after the rename leaves the new one).
void TestPrintJob::noPrinterPdf_failedStep_isToldAndKeepsTheOlderFile_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("replaced");
    // Five steps with two errors each make ten rows. The code also picks the reason expected in
    // the message.
    for (int code : {ENOSPC, EIO}) {
        const char *name = code == ENOSPC ? "ENOSPC" : "EIO";
        QTest::addRow("create, %s", name) << "create tmp" << code << false;
        QTest::addRow("write, %s", name) << "write tmp" << code << false;
        QTest::addRow("sync, %s", name) << "sync tmp" << code << false;
        // The rename puts the new file in the older one's place, so a failure up to and including
        // this step must leave the older PDF.
        QTest::addRow("rename, %s", name) << "rename tmp out.pdf" << code << false;
        // By now the rename is done: the error is still told, but the new PDF already has the
        // name.
        QTest::addRow("folder sync, %s", name) << "syncdir" << code << true;
    }
}

void TestPrintJob::noPrinterPdf_failedStep_isToldAndKeepsTheOlderFile()
{
    if (printerInstalled())
        QSKIP("a printer is installed");
    QFETCH(QString, step);
    QFETCH(int, code);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    writeTestFile(path, "an older PDF");
    ScriptedPrompter prompter;
    prompter.answerFile(path);
    ViewerPrintRequest r;
    r.printText = description;
    {
        // Lives for the print call alone, so the checks below read the file and the folder after
        // it is gone.
        FileSteps steps;
        steps.fail(step, code);
        printDescription(prompter, nullptr, r);
    }
    QCOMPARE(prompter.count(ShownPrompt::Message), 1);
    // The message has three lines: what failed, the path and the system's text for the error code.
    QCOMPARE(prompter.last().text,
             QStringLiteral("The description could not be written to the PDF file.\r\n") + path + QStringLiteral("\r\n")
                 + QString::fromLocal8Bit(std::strerror(code)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray left = file.readAll();
    // A whole PDF begins with "%PDF-", which is enough to tell it from the older content.
    if (replaced)
        QVERIFY(left.startsWith("%PDF-"));
    else
        QCOMPARE(left, QByteArray("an older PDF"));
    // A failed step must not leave its temporary file behind, hidden or not.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
