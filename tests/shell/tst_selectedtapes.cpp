// SPDX-License-Identifier: GPL-3.0-or-later
// Export Selected and Print Selected: the report of the selected tapes only,
// in the list's order, through the export's own writer.
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "export/exportdialog.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/collectioncommands.h"
#include "shell/mainwindow.h"
#include "shell/tapecommands.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/tapeviewer.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A shown main window over a temporary folder with its own store of ten tapes, R1 to R10. The
// order of the members matters: dir comes first because settings and folder are built from its
// path, and main comes last so that it is destroyed before the objects handed to its constructor.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;

    // The store is on disk and the setting is written before the window is made, so that startUp()
    // finds both.
    Env()
    {
        QList<TapeRecord> tapes;
        // Counting starts at 1 while the list starts at 0, so tapes[3] below is R4 and tapes[6] is
        // R7.
        for (int i = 1; i <= 10; ++i)
            tapes << testTape(QStringLiteral("R%1").arg(i), QStringLiteral("Label %1").arg(i));
        // R4 gets a speed of its own, "7 1/2 ips" in the reports, so a row with another tape's
        // values would show.
        tapes[3].speed = 2;
        // The comma has to be quoted in the CSV report and left plain in the text and HTML ones.
        tapes[6].label = QStringLiteral("Jazz, live");
        QVERIFY(buildTestStore(dir.path(), tapes).isEmpty());
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        settings.sync();
        main = std::make_unique<MainWindow>(prompter, settings, folder, QStringList());
        QVERIFY(main->startUp());
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    // Members are destroyed only after this body, so the window closes while its settings, folder
    // and prompter still exist.
    ~Env() { main->close(); }
    TapeList *list() const { return mainList(*main); }
    // Replaces the selection with the rows whose first column is in indexes. An empty list leaves
    // nothing selected, and a name the list doesn't hold is passed over without a failure.
    void select(const QStringList &indexes)
    {
        list()->clearSelection();
        // Rows are taken in the list's order, whatever the order of the argument: {R7, R2, R4}
        // selects R2, R4, R7. Whole texts are compared, so "R1" does not pick R10 too.
        for (int i = 0; i < list()->count(); ++i)
            if (indexes.contains(list()->textAt(i, 0)))
                list()->selectionModel()->select(list()->tapeModel()->index(i, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// A file that can't be opened gives "(missing)", so a failed comparison tells it apart from a file
// written empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// Each test triggers the real menu action and compares the finished report, so selection, column
// choice and writer are tested together.
class TestSelectedTapes : public QObject {
    Q_OBJECT
private slots:
    void menuEntries_followTheSelection()
    {
        Env env;
        QAction *exportSelected = mainAction(*env.main, "exportSelectedAction");
        QAction *printSelected = mainAction(*env.main, "printSelectedAction");
        env.select({});
        QVERIFY(!exportSelected->isEnabled() && !printSelected->isEnabled());
        env.select({QStringLiteral("R5")});
        QVERIFY(exportSelected->isEnabled() && printSelected->isEnabled());
        env.select({QStringLiteral("R5"), QStringLiteral("R6")});
        QVERIFY(exportSelected->isEnabled() && printSelected->isEnabled());
        // A refill drops the selection; the entries follow it there too.
        env.main->tapeCommands().loadAll();
        // Compared with the selection's real count instead of a fixed false, so the check is about
        // the two agreeing, whatever the refill leaves selected.
        QCOMPARE(exportSelected->isEnabled(), env.list()->selectedCount() > 0);
        QCOMPARE(printSelected->isEnabled(), env.list()->selectedCount() > 0);
        // The whole list's export stays as it was.
        QVERIFY(mainAction(*env.main, "exportAction")->isEnabled());
    }

    // The format number serves twice in the test: as the index of the dialog's format button and
    // as the index of the file extension.
    void exportSelected_writesOnlyThoseRows_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("csv") << 0
                             << QByteArray("Index#,Speed,Time,Track Format,Label\r\n"
                                           "R2,3 3/4 ips,45 min,Quarter Track Stereo,Label 2\r\n"
                                           "R4,7 1/2 ips,45 min,Quarter Track Stereo,Label 4\r\n"
                                           "R7,3 3/4 ips,45 min,Quarter Track Stereo,\"Jazz, live\"\r\n");
        QTest::newRow("txt") << 1
                             << QByteArray("Index#\tSpeed\tTime\tTrack Format\tLabel\r\n"
                                           "R2\t3 3/4 ips\t45 min\tQuarter Track Stereo\tLabel 2\r\n"
                                           "R4\t7 1/2 ips\t45 min\tQuarter Track Stereo\tLabel 4\r\n"
                                           "R7\t3 3/4 ips\t45 min\tQuarter Track Stereo\tJazz, live\r\n");
        // Only a part of the page is given: the three rows directly after one another and then the
        // end of the table, so a fourth tape after R7 would break the match. A row too many before
        // R2 is caught by the count of <TR> in the test.
        QTest::newRow("html") << 2
                              << QByteArray("<TR><TD>R2</TD><TD>3 3/4 ips</TD><TD>45 min</TD>"
                                            "<TD>Quarter Track Stereo</TD><TD>Label 2</TD></TR>\r\n"
                                            "      <TR><TD>R4</TD><TD>7 1/2 ips</TD><TD>45 min</TD>"
                                            "<TD>Quarter Track Stereo</TD><TD>Label 4</TD></TR>\r\n"
                                            "      <TR><TD>R7</TD><TD>3 3/4 ips</TD><TD>45 min</TD>"
                                            "<TD>Quarter Track Stereo</TD><TD>Jazz, live</TD></TR>\r\n"
                                            "    </TABLE>");
    }
    void exportSelected_writesOnlyThoseRows()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, expected);
        Env env;
        // Picked out of order on purpose: the expected reports run R2, R4, R7.
        env.select({QStringLiteral("R7"), QStringLiteral("R2"), QStringLiteral("R4")});
        // trigger() below does not return while the modal dialog is open, so the click must be
        // queued first; the timer fires in the dialog's own event loop. The format is captured by
        // value.
        QTimer::singleShot(0, [format] {
            auto *d = qobject_cast<ExportDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->fileFormatOptions[size_t(format)]->setChecked(true);
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
        // No extension is given, and the report is read back from exactly this path, so nothing
        // may be added to a name the user chose.
        const QString out = env.dir.filePath(QStringLiteral("selected"));
        // The answer has to be waiting before the action runs, since the file question comes up
        // inside trigger().
        env.prompter.answerFile(out);
        mainAction(*env.main, "exportSelectedAction")->trigger();
        // The suggested name follows the chosen format: format 1 must end in "/Selected
        // Reels.txt".
        QVERIFY(env.prompter.last().save.initialName.endsWith(QStringLiteral("/Selected Reels.")
                                                              + QStringList{"csv", "txt", "html"}[format]));
        const QByteArray bytes = readFile(out);
        if (format == 2) {
            QVERIFY2(bytes.contains(expected), bytes.constData());
            QCOMPARE(bytes.count("<TR>"), 4); // the captions' row and three tapes
        } else {
            QCOMPARE(bytes, expected);
        }
        // The list and its selection are untouched.
        QCOMPARE(env.list()->count(), 10);
        QCOMPARE(env.list()->selectedCount(), 3);
    }

    void printSelected_reportsTheSelectedRowsInColumns()
    {
        Env env;
        env.select({QStringLiteral("R4"), QStringLiteral("R7"), QStringLiteral("R10")});
        ViewerPrintRequest shown;
        int previews = 0;
        // Stands in for the preview and keeps the request. It holds references to shown and
        // previews, so both must live through every trigger() below, and a second print overwrites
        // the first.
        env.main->collectionCommands().previewReport = [&](const ViewerPrintRequest &r) {
            shown = r;
            ++previews;
        };
        mainAction(*env.main, "printSelectedAction")->trigger();
        QCOMPARE(previews, 1);
        // Each column but the last is as wide as its longest text plus two spaces: "3 3/4 ips" has
        // 9 characters, so Speed takes 11. R10 comes last because rows keep the list's order;
        // sorted as text it would come before R4.
        QCOMPARE(shown.printText,
                 QStringLiteral("Index#  Speed      Time    Track Format          Label\r\n"
                                "R4      7 1/2 ips  45 min  Quarter Track Stereo  Label 4\r\n"
                                "R7      3 3/4 ips  45 min  Quarter Track Stereo  Jazz, live\r\n"
                                "R10     3 3/4 ips  45 min  Quarter Track Stereo  Label 10\r\n"));
        QCOMPARE(shown.font.name, QStringLiteral("Courier New"));
        QCOMPARE(shown.jobName, QStringLiteral("Vondle - 3 tapes"));
        // Named for what it is, not as one tape's description.
        QCOMPARE(shown.pdfName, QStringLiteral("Selected Reels.pdf"));
        QCOMPARE(shown.printFailed, QStringLiteral("The selected tapes could not be printed."));

        // The export's columns are the printed ones.
        env.settings.write(QStringLiteral("Export Report"), QStringLiteral("Speed"), QStringLiteral("0"));
        // With Speed, Time and Track Format off, Index# and Label remain. The window is already
        // running, so the change must count for the next report without a restart.
        env.settings.write(QStringLiteral("Export Report"), QStringLiteral("Time"), QStringLiteral("0"));
        env.settings.write(QStringLiteral("Export Report"), QStringLiteral("Track Format"), QStringLiteral("0"));
        env.select({QStringLiteral("R7")});
        mainAction(*env.main, "printSelectedAction")->trigger();
        // The widths follow the rows at hand: "Index#" is now the longest text of its column, so
        // R7 is padded to 6 + 2 = 8 characters.
        QCOMPARE(shown.printText, QStringLiteral("Index#  Label\r\nR7      Jazz, live\r\n"));
        // One tape takes the singular, where the three above gave "3 tapes".
        QCOMPARE(shown.jobName, QStringLiteral("Vondle - 1 tape"));
    }
};

QTEST_MAIN(TestSelectedTapes)
#include "tst_selectedtapes.moc"
