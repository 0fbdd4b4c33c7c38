// SPDX-License-Identifier: GPL-3.0-or-later
// Tapes > Print Labels through the real main window: offered while the list
// shows tapes, opened on the current tape and the listed ones in list order.
#include "catalogue/tapelistmodel.h"
#include "labels/labeldialogs.h"
#include "labels/labelswindow.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/labelcommands.h"
#include "shell/mainwindow.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QRadioButton>
#include <QtTest>

// Drives the print labels action of a real MainWindow over a tape store built in a temporary
// folder. One test selects a row, triggers the action and reads the LabelsWindow in a replaced
// showWindow callback: first the sample of the selected tape, then the run prepared for the listed
// ones. The other starts on an empty store and expects the action disabled. Store and settings
// have to be in place before the window starts up.
class TestLabelCommands : public QObject {
    Q_OBJECT
private slots:
    void printLabels_currentTapeAndTheListInItsOrder();
    void notOfferedForAnEmptyList();
};

void TestLabelCommands::printLabels_currentTapeAndTheListInItsOrder()
{
    QTemporaryDir program, conf;
    Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
    QVERIFY(buildTestStore(
                program.path(),
                {testTape(QStringLiteral("C-3")), testTape(QStringLiteral("A-1")), testTape(QStringLiteral("B-2"))})
                .isEmpty());
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
    ScriptedPrompter prompter;
    MainWindow w(prompter, settings, AppFolder(program.path()), QStringList());
    QVERIFY(w.startUp());
    w.show();
    QAction *print = mainAction(w, "printLabelsAction");
    QVERIFY(print);
    QVERIFY(mainMenu(w, "tapesMenu")->actions().contains(print));
    QCOMPARE(print->text(), QStringLiteral("Print La&bels..."));
    QVERIFY(print->isEnabled());
    TapeList *list = mainList(w);
    // Sorted on the Index#: B-2 (record 3) is the second row.
    list->selectRow(1);
    LabelTapes seen;
    bool selectedChecked = false;
    QString sample;
    // Runs inside trigger(), so the locals captured by reference are filled before the checks that
    // follow it. A QVERIFY failing in here leaves only the lambda, not the test.
    w.labelCommands().showWindow = [&](LabelsWindow &lw) {
        selectedChecked = lw.selectedTapeOption->isChecked();
        // Read before the switch to the listed tapes, while the sample still belongs to the
        // selected one.
        sample = lw.sampleView->composed().texts.value(0).text;
        seen.listed.clear();
        seen.selected = -1;
        lw.listedTapesOption->setChecked(true);
        PreparedRun run;
        QVERIFY(lw.prepare(run));
        // The third character of the Index# tells the tapes apart: list order gives 1, 2, 3, the
        // order they were stored in would give 3, 1, 2.
        for (const LabelTexts &t : run.run.tapes)
            seen.listed.append(t[size_t(LabelField::IndexNumber)].at(2).digitValue());
    };
    print->trigger();
    QVERIFY(selectedChecked);
    QCOMPARE(sample, QStringLiteral("B-2"));
    QCOMPARE(seen.listed, (QVector<int32_t>{1, 2, 3}));
}

void TestLabelCommands::notOfferedForAnEmptyList()
{
    QTemporaryDir program, conf;
    Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
    QVERIFY(buildTestStore(program.path(), {}).isEmpty());
    ScriptedPrompter prompter;
    MainWindow w(prompter, settings, AppFolder(program.path()), QStringList());
    QVERIFY(w.startUp());
    QVERIFY(!mainAction(w, "printLabelsAction")->isEnabled());
}

QTEST_MAIN(TestLabelCommands)
#include "tst_labelcommands.moc"
