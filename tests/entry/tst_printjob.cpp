// The print job: progress, page labels and Cancel over a fake printer, and a
// real document written as PDF.
#include "entry/frmprint_search.h"
#include "entry/printjob.h"
#include "platform/printerdevice.h"
#include "platform/scriptedprompter.h"
#include "viewing/viewer.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

PrintJobText jobText(const QString &text)
{
    PrintJobText j;
    j.PrintText = text;
    j.PrintFontName = QStringLiteral("DejaVu Sans Mono");
    j.PrintFontSize = 10;
    return j;
}

QString tool(const QString &name, const QStringList &args)
{
    QProcess p;
    p.start(name, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    const QString info = tool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

const QString description = QStringLiteral("        Index#: 101\r\n         Label: Sunday concerts\r\n"
                                            "      Comments:\r\n\r\nside A\r\n\fside B");

} // namespace

class tst_PrintJob : public QObject {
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
};


void tst_PrintJob::progressAndPages()
{
    FakePrinterDevice dev;
    QList<int32_t> values;
    QStringList info;
    int32_t max = -1;
    PrintJobProgress progress;
    progress.setMaxValue = [&](int32_t v) { max = v; };
    progress.setValue = [&](int32_t v) { values << v; };
    progress.setInfo = [&](const QString &s) { info << s; };
    QVERIFY(RunPrintJob(dev, jobText(QStringLiteral("ab cd\fef")), progress));
    QCOMPARE(max, 8);
    QCOMPARE(values, (QList<int32_t>{1, 4, 7}));
    QCOMPARE(info, (QStringList{"Printing Page 1", "Printing Page 2"}));
    QVERIFY(dev.finished);
    QVERIFY(!dev.aborted);
    QCOMPARE(dev.page, 1);
    QCOMPARE(dev.fontName, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(dev.fontSize, 10);
}

void tst_PrintJob::trailingSpacesDropped()
{
    FakePrinterDevice dev;
    int32_t max = -1;
    PrintJobProgress progress;
    progress.setMaxValue = [&](int32_t v) { max = v; };
    QVERIFY(RunPrintJob(dev, jobText(QStringLiteral("  A   ")), progress));
    QCOMPARE(max, 3);
    QStringList texts;
    for (const auto &d : dev.drawn)
        texts << d.text;
    QCOMPARE(texts, (QStringList{"Page 1", " ", " ", "A"}));
}

void tst_PrintJob::cancelAbortsTheDocument()
{
    FakePrinterDevice dev;
    int words = 0;
    PrintJobProgress progress;
    progress.cancelled = [&] { return ++words > 2; };
    QVERIFY(!RunPrintJob(dev, jobText(QStringLiteral("one two three four")), progress));
    QVERIFY(dev.aborted);
    QVERIFY(!dev.finished);
}

void tst_PrintJob::runsInTheProgressDialog()
{
    FakePrinterDevice dev;
    frmPRINT_SEARCH dlg;
    dlg.Mode = QStringLiteral("PRINT");
    dlg.PrintText = QStringLiteral("one\ftwo");
    dlg.PrintFontName = QStringLiteral("Courier New");
    dlg.PrintFontSize = 12;
    dlg.PrintFontBold = true;
    bool finished = false;
    QString caption;
    dlg.job = [&](frmPRINT_SEARCH &d) {
        caption = d.windowTitle();
        finished = RunPrintJob(d, dev);
    };
    dlg.exec();
    QVERIFY(finished);
    QCOMPARE(caption, QStringLiteral("Print"));
    QCOMPARE(dlg.lblINFO->text(), QStringLiteral("Printing Page 2"));
    QCOMPARE(dev.fontName, QStringLiteral("Courier New"));
    QCOMPARE(dev.fontSize, 12);
    QVERIFY(dev.fontBold);
    QVERIFY(dev.finished);
}

void tst_PrintJob::cancelInTheProgressDialog()
{
    FakePrinterDevice dev;
    frmPRINT_SEARCH dlg;
    dlg.Mode = QStringLiteral("PRINT");
    dlg.PrintText = QStringLiteral("one two three");
    bool finished = true;
    dlg.job = [&](frmPRINT_SEARCH &d) {
        d.cmdCANCEL->click(); // pressed before the first word
        finished = RunPrintJob(d, dev);
    };
    dlg.exec();
    QVERIFY(!finished);
    QVERIFY(dev.aborted);
    QVERIFY(!dev.finished);
    QCOMPARE(dev.drawn.size(), 1); // only the first page's label
}

void tst_PrintJob::realDocumentAsPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tape.pdf"));
    QtPrinterDevice dev(CurrentPrinter(path));
    PrintJobText j = jobText(description);
    QVERIFY(RunPrintJob(dev, j, {}));
    QVERIFY(dev.ok());
    QCOMPARE(pdfPages(path), 2);
    const QString text = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Index#: 101")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page 1")));
    QVERIFY(text.contains(QStringLiteral("Page 2")));
    const QStringList pages = text.split(QLatin1Char('\f'));
    QVERIFY(pages.value(0).contains(QStringLiteral("side A")));
    QVERIFY(!pages.value(0).contains(QStringLiteral("side B")));
    QVERIFY(pages.value(1).contains(QStringLiteral("side B")));
}

void tst_PrintJob::noPrinterSavesPdf()
{
    if (PrinterInstalled())
        QSKIP("a printer is installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ScriptedPrompter prompter;
    prompter.answerFile(path);
    ViewerPrintRequest r;
    r.PrintText = description;
    r.PrintFontName = QStringLiteral("DejaVu Sans Mono");
    r.PrintFontSize = 10;
    r.Description = QStringLiteral("Printing \"101\"");
    QString shownDesc;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<frmPRINT_SEARCH *>(QApplication::activeModalWidget()))
            shownDesc = d->lblDESC->text();
    });
    watch.start(0);
    PrintDescription(prompter, nullptr, r);
    watch.stop();
    QCOMPARE(prompter.count(ShownPrompt::SaveFile), 1);
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
    QCOMPARE(shownDesc, QStringLiteral("Printing \"101\""));
    QCOMPARE(pdfPages(path), 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});

    // Cancelled in the progress dialog: the existing file stays as it was.
    QFile keep(path);
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    prompter.answerFile(path);
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<frmPRINT_SEARCH *>(QApplication::activeModalWidget()))
            d->cmdCANCEL->click();
    });
    cancel.start(0);
    PrintDescription(prompter, nullptr, r);
    cancel.stop();
    QVERIFY(keep.open(QIODevice::ReadOnly));
    QCOMPARE(keep.readAll(), QByteArray("kept"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
}

void tst_PrintJob::noPrinterCancelledSaveWritesNothing()
{
    if (PrinterInstalled())
        QSKIP("a printer is installed");
    ScriptedPrompter prompter; // no file: the save dialog is cancelled
    ViewerPrintRequest r;
    r.PrintText = description;
    bool dialogShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (qobject_cast<frmPRINT_SEARCH *>(QApplication::activeModalWidget()))
            dialogShown = true;
    });
    watch.start(0);
    PrintDescription(prompter, nullptr, r);
    watch.stop();
    QCOMPARE(prompter.count(ShownPrompt::SaveFile), 1);
    QVERIFY(!dialogShown);
    QCOMPARE(prompter.count(ShownPrompt::Message), 0);
}

QTEST_MAIN(tst_PrintJob)
#include "tst_printjob.moc"
