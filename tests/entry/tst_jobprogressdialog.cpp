// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/jobprogressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Checks the dialog that runs a job and shows its progress. Running it with exec sets the caption
// for the mode, clears the bar and the cancel flag, calls the job with the dialog itself and
// closes when the job returns. Cancel just sets a flag, which the job has to look at between calls
// to processEvents. The tests therefore look at the dialog from inside the job and compare what
// they noted after exec returns.
class TestJobProgressDialog : public QObject {
    Q_OBJECT
private slots:
    void value_isPercentRoundedDown_data();
    void value_isPercentRoundedDown();
    void value_withoutMaxValue_leavesBar();
    void activation_runsJobWithModeCaptionThenCloses_data();
    void activation_runsJobWithModeCaptionThenCloses();
    void cancelButton_setsFlag();
    void escapeAndCloseRequest_actAsCancel();
    void activation_clearsCancelAndBar();
};

void TestJobProgressDialog::value_isPercentRoundedDown_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bar");
    QTest::newRow("zero") << 10 << 0 << 0;
    QTest::newRow("third") << 3 << 1 << 33;
    // 2 of 3 is 66.67 percent; rounding to nearest would give 67.
    QTest::newRow("two thirds") << 3 << 2 << 66;
    // 99.9 percent stays at 99, so the bar reads 100 only once the maximum is reached.
    QTest::newRow("just below full") << 1000 << 999 << 99;
    QTest::newRow("full") << 7 << 7 << 100;
    // 9 of 7 would be 128 percent; the bar stops at 100.
    QTest::newRow("beyond full") << 7 << 9 << 100;
    QTest::newRow("large") << 100000 << 54321 << 54;
}

void TestJobProgressDialog::value_isPercentRoundedDown()
{
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, bar);
    JobProgressDialog dlg;
    dlg.setMaxValue(max);
    dlg.setValue(value);
    QCOMPARE(dlg.progressBar->value(), bar);
}

void TestJobProgressDialog::value_withoutMaxValue_leavesBar()
{
    JobProgressDialog dlg;
    dlg.setMaxValue(4);
    dlg.setValue(2);
    // The bar stands at 50 from 2 of 4. Neither a maximum of 0 nor the value after it may move it.
    dlg.setMaxValue(0);
    dlg.setValue(3); // no division by zero, bar unchanged
    QCOMPARE(dlg.progressBar->value(), 50);
}

void TestJobProgressDialog::activation_runsJobWithModeCaptionThenCloses_data()
{
    QTest::addColumn<ProgressJob>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("desc");
    QTest::newRow("search") << ProgressJob::Search << "Search"
                            << "Searching database...";
    QTest::newRow("print") << ProgressJob::Print << "Print"
                           << "Searching or Printing...";
}

void TestJobProgressDialog::activation_runsJobWithModeCaptionThenCloses()
{
    QFETCH(ProgressJob, mode);
    QFETCH(QString, caption);
    QFETCH(QString, desc);
    JobProgressDialog dlg;
    dlg.mode = mode;
    int runs = 0;
    QString seenCaption, seenDesc;
    bool seenVisible = false;
    // The captions and the visibility are noted while the job runs, since exec has closed the
    // dialog by the time it returns.
    dlg.job = [&](JobProgressDialog &d) {
        ++runs;
        seenCaption = d.windowTitle();
        seenDesc = d.descriptionLabel->text();
        seenVisible = d.isVisible();
    };
    dlg.exec();
    QCOMPARE(runs, 1);
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenDesc, desc);
    QVERIFY(seenVisible);
    QVERIFY(!dlg.isVisible());
    // A job that runs to its end must not look like a cancelled one.
    QVERIFY(!dlg.cancelFlag());
}

void TestJobProgressDialog::cancelButton_setsFlag()
{
    JobProgressDialog dlg;
    dlg.mode = ProgressJob::Search;
    int loops = 0;
    dlg.job = [&](JobProgressDialog &d) {
        // The click waits in the event queue until the job calls processEvents, as a real user's
        // click would.
        QTimer::singleShot(0, d.cancelButton, [&d] { QTest::mouseClick(d.cancelButton, Qt::LeftButton); });
        // The limit ends the loop if the click never takes effect; the last check then fails
        // instead of the test hanging.
        while (!d.cancelFlag() && loops < 100000) {
            ++loops;
            d.processEvents(true);
        }
    };
    dlg.exec();
    QVERIFY(dlg.cancelFlag());
    QVERIFY(loops < 100000);
}

void TestJobProgressDialog::escapeAndCloseRequest_actAsCancel()
{
    for (int how = 0; how < 2; ++how) {
        JobProgressDialog dlg;
        dlg.mode = ProgressJob::Print;
        bool stillVisibleAfter = false;
        dlg.job = [&](JobProgressDialog &d) {
            // Sent from within the job: both ways must set the flag and leave the dialog open,
            // because the job is still using it.
            if (how == 0)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
            d.processEvents(true);
            stillVisibleAfter = d.isVisible();
        };
        dlg.exec();
        QVERIFY2(dlg.cancelFlag(), how == 0 ? "escape" : "close");
        QVERIFY(stillVisibleAfter); // the job decides when the dialog ends
    }
}

void TestJobProgressDialog::activation_clearsCancelAndBar()
{
    JobProgressDialog dlg;
    dlg.mode = ProgressJob::Search;
    dlg.setMaxValue(10);
    dlg.setValue(5);
    // Leaves the cancel flag set at the end of the first run, so the second run has something to
    // clear.
    dlg.job = [](JobProgressDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); };
    dlg.exec();
    QVERIFY(dlg.cancelFlag());

    // Both start at values the checks below reject, so a second run that does not call the job
    // fails too.
    bool cancelAtStart = true;
    int barAtStart = -1;
    dlg.mode = ProgressJob::Search;
    dlg.job = [&](JobProgressDialog &d) {
        cancelAtStart = d.cancelFlag();
        barAtStart = d.progressBar->value();
    };
    // The same dialog is run again: the flag and the bar must be reset before the job is called,
    // not after.
    dlg.exec();
    QVERIFY(!cancelAtStart);
    QCOMPARE(barAtStart, 0);
}

QTEST_MAIN(TestJobProgressDialog)
#include "tst_jobprogressdialog.moc"
