/*
 * Drives the search form and the engine behind it, from ticking criteria to the rows that end up
 * in the tape list. A test builds its own EntryFixture, which supplies the store, the prompter and
 * the list, and most then put a Search form over that list. The form tests work the widgets, start
 * a search through cmdSEARCH or CustomSearch, and judge it by the listed record numbers, the
 * recorded prompts and the form's Tag. Two engine tests call FillListFromStore directly with
 * hand-made criteria and their own progress dialog. Record numbers run from 1 in the order the
 * tapes are added, which is what the expected lists rely on.
 */
#include "entry/search.h"

#include "entry/frmprint_search.h"
#include "entry/searchengine.h"
#include "entryfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Gives the record numbers in row order, so comparing the result checks the order of the rows as
// well as which tapes were found.
QList<int32_t> listed(const TapeList &list)
{
    QList<int32_t> out;
    for (int i = 0; i < list.count(); ++i)
        out << list.recordAt(i);
    return out;
}

// Presses the progress dialog's Cancel once its bar reaches the percentage.
void cancelAtPercent(int percent)
{
    // The zero timer fires once an event loop runs, by which time the search has its modal dialog
    // up. It therefore has to be armed before the search starts, because the search does not
    // return until it is over.
    QTimer::singleShot(0, [percent] {
        auto *dlg = qobject_cast<frmPRINT_SEARCH *>(QApplication::activeModalWidget());
        // A failure here leaves just the lambda. The test is marked as failed but its own body
        // carries on.
        QVERIFY(dlg);
        // The slot runs inside the bar's setValue call, so the click lands while the engine is
        // still busy with the record that moved the bar. Naming dlg as context ends the connection
        // with the dialog.
        QObject::connect(dlg->ProgressBar1, &QProgressBar::valueChanged, dlg, [dlg, percent](int v) {
            // Compares with >= because the bar moves in steps and may jump past the exact
            // percentage.
            if (v >= percent)
                dlg->cmdCANCEL->click();
        });
    });
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name without the ending then runs once for each row.
class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void searchButton_enabledByAnyCriterion_data();
    void searchButton_enabledByAnyCriterion();
    void criterionBox_enablesItsControlsKeepingTicks();
    void reset_restoresDefaultsButKeepsSourceLogic();
    void keyFilters_data();
    void keyFilters();
    void paste_respectsThreshold();
    void captureCriteria_readsControls();
    void search_noMatch_showsMessageAndStays();
    void search_match_hidesAndFillsList();
    void cancelAndCloseBox_hideKeepingSettings();
    void engine_skipsDeletedAndCountsTotal();
    void engine_cancelKeepsRowsFoundSoFar();
    void engine_cancelWithNoneFound_reportsNoMatches();
    void engine_readFailure_retryThenCancelKeepsRows();
    void engine_allDeleted_changesNothing();
    void engine_refill_rowsAsAddedAndOldCopiesUntouched_data();
    void engine_refill_rowsAsAddedAndOldCopiesUntouched();
    void loadAll_keepsStarForNextSearch();
    void modalShowing_endsWhenSearchOrCancelHides();
};

void TestSearch::searchButton_enabledByAnyCriterion_data()
{
    QTest::addColumn<QString>("box");
    for (const char *name : {"chkINDEX", "chkLABEL", "chkCOMMENTS", "chkLENGTH", "chkRUNTIME", "chkREELSIZE",
                             "chkSPEED", "chkAUDIOQUAL", "chkTAPECOND", "chkTRACKFORMAT", "chkRECORDSRC",
                             "chkBLANKsrch"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Checks one criterion at a time, so that each tick box is shown to be enough by itself to enable
// the button, and unticking it enough to disable it again.
void TestSearch::searchButton_enabledByAnyCriterion()
{
    QFETCH(QString, box);
    EntryFixture f;
    Search s(*f.ctx, &f.list);
    QVERIFY(!s.cmdSEARCH->isEnabled());
    // The lookup goes by object name, so the names in the table have to equal the objectName of
    // the boxes, not just their member names.
    auto *b = s.findChild<QCheckBox *>(box);
    QVERIFY(b);
    b->click();
    QVERIFY(s.cmdSEARCH->isEnabled());
    b->click();
    QVERIFY(!s.cmdSEARCH->isEnabled());
}

// A criterion's own box switches the controls that belong to it. Ticks and text in those controls
// outlive being disabled, so a user can turn a criterion off and on without entering it again.
void TestSearch::criterionBox_enablesItsControlsKeepingTicks()
{
    EntryFixture f;
    Search s(*f.ctx, &f.list);
    QVERIFY(!s.txtINDEXsrch->isEnabled());
    QVERIFY(!s.chkREELSIZEsrch[0]->isEnabled());
    QVERIFY(!s.fraSRCLOGIC->isEnabled());

    s.chkREELSIZE->click();
    QVERIFY(s.chkREELSIZEsrch[2]->isEnabled());
    // click() does nothing on a disabled button, so this tick depends on the criterion having been
    // switched on just before.
    s.chkREELSIZEsrch[2]->click();
    s.chkREELSIZE->click();
    QVERIFY(!s.chkREELSIZEsrch[2]->isEnabled());
    QVERIFY(s.chkREELSIZEsrch[2]->isChecked());
    s.chkREELSIZE->click();
    QVERIFY(s.chkREELSIZEsrch[2]->isEnabled() && s.chkREELSIZEsrch[2]->isChecked());

    s.chkLENGTH->click();
    QVERIFY(s.cmbLENSRCH->isEnabled() && s.optLENSRCH[0]->isEnabled() && s.lblFEET->isEnabled());
    s.chkRECORDSRC->click();
    QVERIFY(s.chkSRCsrch[11]->isEnabled() && s.optSRCLOGIC[2]->isEnabled() && s.fraSRCLOGIC->isEnabled());
    s.chkINDEX->click();
    QVERIFY(s.txtINDEXsrch->isEnabled());
    // Text kept while disabled.
    s.txtINDEXsrch->setText(QStringLiteral("A*"));
    s.chkINDEX->click();
    QCOMPARE(s.txtINDEXsrch->text(), QStringLiteral("A*"));
    // While its criterion is off the field is painted in the application's button colour, and it
    // gets the normal base colour back when the criterion is ticked again.
    QCOMPARE(s.txtINDEXsrch->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    s.chkINDEX->click();
    QCOMPARE(s.txtINDEXsrch->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

// Moves the controls away from their defaults first, since a value that was never changed would
// pass whether or not the reset touched it.
void TestSearch::reset_restoresDefaultsButKeepsSourceLogic()
{
    EntryFixture f;
    Search s(*f.ctx, &f.list);
    s.chkLENGTH->click();
    s.optLENSRCH[0]->click();
    s.cmbLENSRCH->setEditText(QStringLiteral("600"));
    s.chkRUNTIME->click();
    s.optTIMESRCH[1]->click();
    s.txtTIMEsrch->setText(QStringLiteral("45"));
    s.chkRECORDSRC->click();
    s.optSRCLOGIC[2]->click();
    s.chkSRCsrch[3]->click();
    s.chkINDEX->click();
    s.txtINDEXsrch->setText(QStringLiteral("X"));
    s.chkSPEED->click();
    s.chkSPEEDsrch[5]->click();
    s.optGLBlogic[1]->click();

    s.cmdRESET->click();
    QVERIFY(!s.chkLENGTH->isChecked());
    // The two option pairs have different defaults: length returns to option 1 with 1800, running
    // time to option 0 with 90.
    QVERIFY(s.optLENSRCH[1]->isChecked());
    QCOMPARE(s.cmbLENSRCH->currentText(), QStringLiteral("1800"));
    QVERIFY(!s.cmbLENSRCH->isEnabled() && !s.optLENSRCH[0]->isEnabled());
    QVERIFY(s.optTIMESRCH[0]->isChecked());
    QCOMPARE(s.txtTIMEsrch->text(), QStringLiteral("90"));
    QVERIFY(!s.chkSRCsrch[3]->isChecked() && !s.chkSRCsrch[3]->isEnabled());
    // The source logic is the exception: it stays on option 2 although the source ticks themselves
    // are cleared.
    QVERIFY(s.optSRCLOGIC[2]->isChecked());
    QVERIFY(s.txtINDEXsrch->text().isEmpty() && !s.txtINDEXsrch->isEnabled());
    QVERIFY(!s.chkSPEEDsrch[5]->isChecked());
    QVERIFY(s.optGLBlogic[0]->isChecked());
    QVERIFY(!s.cmdSEARCH->isEnabled());
}

// The start text is set by code and the typed text arrives as key presses, so a row can begin with
// a box that is already full. A result must not be empty, because the test finishes by deleting
// its last character.
void TestSearch::keyFilters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("index upper case") << "txtINDEXsrch" << "" << "ab12*?" << "AB12*?";
    QTest::newRow("length stops at 4") << "cmbLENSRCH" << "" << "123456" << "1234";
    // An editable combo box normally completes typed text from its entries. Here 24 has to stay 24
    // and not grow into a longer entry.
    QTest::newRow("length not completed") << "cmbLENSRCH" << "" << "24" << "24";
    // The apostrophe gets in although the box already holds its four characters, which makes five.
    QTest::newRow("length apostrophe passes") << "cmbLENSRCH" << "1234" << "'" << "1234'";
    QTest::newRow("time stops at 3") << "txtTIMEsrch" << "" << "12345" << "123";
}

void TestSearch::keyFilters()
{
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    EntryFixture f;
    Search s(*f.ctx, &f.list);
    s.show();
    s.activateWindow();
    // Keyboard focus is given to a field in the active window, so the form has to be active before
    // setFocus and the key presses.
    QVERIFY(QTest::qWaitForWindowActive(&s));
    // The fields start disabled and take keys once their criteria are ticked, so the three are
    // switched on whichever field the row is about.
    s.chkINDEX->setChecked(true);
    s.chkLENGTH->setChecked(true);
    s.chkRUNTIME->setChecked(true);
    QLineEdit *edit = box == QLatin1String("cmbLENSRCH") ? s.cmbLENSRCH->lineEdit() : s.findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setText(start);
    // Puts the cursor behind the start text without selecting it. With a selection the first key
    // would replace the text instead of adding to it.
    edit->end(false);
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), result);
    // Backspace still works on a full box.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), result.left(result.size() - 1));
}

// Pasted text is cut to the room left under the limit of four characters, not refused as a whole.
// With 12 in the box two places are free, so pasting 34567 gives 1234, and a second paste adds
// nothing.
void TestSearch::paste_respectsThreshold()
{
    EntryFixture f;
    Search s(*f.ctx, &f.list);
    s.chkLENGTH->setChecked(true);
    QLineEdit *edit = s.cmbLENSRCH->lineEdit();
    edit->setText(QStringLiteral("12"));
    edit->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("34567"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    // A selection makes room for what replaces it.
    edit->setSelection(1, 2);
    // Characters 2 and 3 of 1234 are selected, which frees two places, so two of the five nines go
    // in between 1 and 4.
    QGuiApplication::clipboard()->setText(QStringLiteral("99999"));
    // Uses the other paste shortcut, so that both key combinations are held to the same limit.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("1994"));
    // Text set by the program is not cut.
    edit->setText(QStringLiteral("123456"));
    QCOMPARE(edit->text(), QStringLiteral("123456"));
}

void TestSearch::captureCriteria_readsControls()
{
    EntryFixture f;
    Search s(*f.ctx, &f.list);
    s.chkINDEX->setChecked(true);
    s.txtINDEXsrch->setText(QStringLiteral(" A* "));
    s.chkLABEL->setChecked(true); // empty text: off
    s.chkLENGTH->setChecked(true);
    // Option 0 asks for an approximate length. The box still holds its default of 1800, so the
    // bounds are 20 per cent either way: 1440 and 2160.
    s.optLENSRCH[0]->setChecked(true);
    s.chkSPEED->setChecked(true);
    s.chkSPEEDsrch[0]->setChecked(true);
    s.chkSPEEDsrch[5]->setChecked(true);
    s.chkRECORDSRC->setChecked(true);
    s.chkSRCsrch[11]->setChecked(true);
    s.optSRCLOGIC[1]->setChecked(true);
    s.optGLBlogic[1]->setChecked(true);
    const SearchCriteria c = s.captureCriteria();
    QVERIFY(c.Index);
    QCOMPARE(c.IndexPattern, QStringLiteral(" A* ")); // as typed, not trimmed
    QVERIFY(!c.LabelKeywords);
    QVERIFY(c.Length && !c.LengthExact);
    QCOMPARE(c.LengthLow, int16_t(1440));
    QCOMPARE(c.LengthHigh, int16_t(2160));
    // Box n sets bit n: ticks 0 and 5 give 1 + 32, and source box 11 below gives 2048.
    QCOMPARE(c.SpeedMask, uint16_t(1 | 32));
    QCOMPARE(c.SourceMask, uint16_t(2048));
    QCOMPARE(c.SourceLogic, 1);
    QVERIFY(!c.GlobalAnd);
    // Criteria that were not ticked have to stay off, or they would take part in the search.
    QVERIFY(!c.Blank && !c.ReelSize && !c.RunningTime);
}

void TestSearch::search_noMatch_showsMessageAndStays()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("A1")));
    Search s(*f.ctx, &f.list);
    // The form is shown first so that the later visibility check means something: it has to stay
    // open after the message.
    s.show();
    s.chkINDEX->click();
    s.txtINDEXsrch->setText(QStringLiteral("Z*"));
    s.cmdSEARCH->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    const ShownPrompt &m = f.prompter.last();
    QCOMPARE(m.text, QStringLiteral("No matches found!\r\n\r\nRedo your search criteria and try again."));
    QVERIFY(m.title.isEmpty() || m.title == QLatin1String("Vondle"));
    QCOMPARE(m.buttons, PromptButtons::Ok);
    QVERIFY(s.isVisible());
    // Tag tells the caller how the form was left: DONTCLOSE when nothing was found, CANCEL when
    // the user backed out, and empty after a search that is finished.
    QCOMPARE(s.Tag, QStringLiteral("DONTCLOSE"));
    QCOMPARE(s.txtINDEXsrch->text(), QStringLiteral("Z*"));
    QVERIFY(s.chkINDEX->isChecked());
}

void TestSearch::search_match_hidesAndFillsList()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("A1"), QStringLiteral("Rock hour")));
    f.add(SampleTape(QStringLiteral("B2"), QStringLiteral("Jazz night")));
    f.add(SampleTape(QStringLiteral("C3"), QStringLiteral("Blues")));
    // Sorting is switched on beforehand, so that the last check shows the search itself turning it
    // off.
    f.list.tapeModel()->setSorting(0, Qt::AscendingOrder, true);
    Search s(*f.ctx, &f.list);
    s.show();
    s.chkLABEL->click();
    s.txtLBLsrch->setText(QStringLiteral("jazz ROCK"));
    s.cmdSEARCH->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
    QVERIFY(!s.isVisible());
    QCOMPARE(s.Tag, QString());
    // Either keyword is enough, in any case, so tapes 1 and 2 match and Blues does not. The rows
    // follow record order, not the order of the keywords.
    QCOMPARE(listed(f.list), QList<int32_t>({1, 2}));
    // A row's key is its record number followed by the letter q.
    QCOMPARE(f.list.keyAt(1), QStringLiteral("2q"));
    QVERIFY(!f.list.tapeModel()->sorted()); // left unsorted for the main window
}

// The Cancel button, Escape and the close box all have to behave alike: hide the form, set the
// tag, keep the criteria and leave the list alone.
void TestSearch::cancelAndCloseBox_hideKeepingSettings()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("A1")));
    // Puts a row in the list under record number 9, which the store does not hold, so any refill
    // would be noticed.
    AddMainListRow(f.list, SampleTape(QStringLiteral("OLD")), 9);
    Search s(*f.ctx, &f.list);
    for (int how = 0; how < 3; ++how) {
        s.show();
        // Uses setChecked because the tick survives each pass. A click would untick the box on the
        // second one.
        s.chkBLANKsrch->setChecked(true);
        if (how == 0)
            s.cmdCANCEL->click();
        else if (how == 1)
            QTest::keyClick(&s, Qt::Key_Escape);
        else
            QApplication::sendEvent(&s, new QCloseEvent); // the close box
        QVERIFY(!s.isVisible());
        QCOMPARE(s.Tag, QStringLiteral("CANCEL"));
        QVERIFY(s.chkBLANKsrch->isChecked());
        QCOMPARE(listed(f.list), QList<int32_t>({9}));
    }
}

void TestSearch::engine_skipsDeletedAndCountsTotal()
{
    EntryFixture f;
    for (int i = 1; i <= 10; ++i)
        f.add(SampleTape(QStringLiteral("T%1").arg(i)));
    // Deleting 2, 5 and 9 leaves seven of the ten tapes. The others keep their numbers, so the
    // expected list has gaps.
    for (int n : {2, 5, 9})
        QVERIFY(f.store.qDBDeleteRecord(n).ok());
    SearchCriteria c;
    c.setIndex(true, QStringLiteral("*"));
    // The dialog belongs to the test, so its bar and label can still be read after the engine has
    // returned.
    frmPRINT_SEARCH dlg;
    const SearchOutcome out = FillListFromStore(f.store, f.prompter, c, f.list, dlg);
    QCOMPARE(out.Found, 7);
    QVERIFY(!out.Cancelled);
    QCOMPARE(listed(f.list), QList<int32_t>({1, 3, 4, 6, 7, 8, 10}));
    // The bar has to end full although three of the ten records were skipped.
    QCOMPARE(dlg.ProgressBar1->value(), 100);
    QCOMPARE(dlg.lblINFO->text(), QStringLiteral("7 tapes found"));
    // Rows count from 0, so row 6 is the seventh tape found, record 10. The running time in column
    // 4 is shown with a leading space.
    QCOMPARE(f.list.textAt(6, 0), QStringLiteral("T10"));
    QCOMPARE(f.list.textAt(6, 4), QStringLiteral(" 90 min"));
}

void TestSearch::engine_cancelKeepsRowsFoundSoFar()
{
    EntryFixture f;
    for (int i = 1; i <= 10; ++i)
        f.add(SampleTape(QStringLiteral("T%1").arg(i)));
    Search s(*f.ctx, &f.list);
    s.chkINDEX->setChecked(true);
    s.txtINDEXsrch->setText(QStringLiteral("*"));
    // Ten records move the bar by ten per cent each, so 40 is reached at record 4.
    cancelAtPercent(40);
    s.CustomSearch();
    // Cancel arrives during record 4 and the search stops after it.
    QCOMPARE(listed(f.list), QList<int32_t>({1, 2, 3, 4}));
    // Cancelling with rows already found counts as a finished search, so the tag is empty and not
    // CANCEL.
    QCOMPARE(s.Tag, QString());
}

void TestSearch::engine_cancelWithNoneFound_reportsNoMatches()
{
    EntryFixture f;
    for (int i = 1; i <= 10; ++i)
        f.add(SampleTape(QStringLiteral("T%1").arg(i)));
    Search s(*f.ctx, &f.list);
    s.show();
    s.chkINDEX->click();
    // This pattern fits just the tenth tape. Stopping at 30 per cent ends the search near record
    // 3, well before the match.
    s.txtINDEXsrch->setText(QStringLiteral("T10"));
    cancelAtPercent(30);
    s.cmdSEARCH->click();
    QCOMPARE(f.list.count(), 0);
    // With no row found, a cancelled search ends like one that ran to the end: one message, and
    // the form stays for another try.
    QCOMPARE(s.Tag, QStringLiteral("DONTCLOSE"));
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    QVERIFY(f.prompter.last().text.startsWith(QLatin1String("No matches found!")));
}

void TestSearch::engine_readFailure_retryThenCancelKeepsRows()
{
    EntryFixture f;
    for (int i = 1; i <= 5; ++i)
        f.add(SampleTape(QStringLiteral("T%1").arg(i)));
    // Records 1 to 3 can still be read after the cut, and the read of record 4 fails.
    f.truncateData(3);
    // The answers are used in this order. Retry makes the engine read the same record again, which
    // fails again, and Cancel then ends the search, hence two boxes.
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    Search s(*f.ctx, &f.list);
    s.chkINDEX->setChecked(true);
    s.txtINDEXsrch->setText(QStringLiteral("*"));
    s.CustomSearch();
    QCOMPARE(listed(f.list), QList<int32_t>({1, 2, 3}));
    const auto boxes = f.prompter.messages();
    QCOMPARE(boxes.size(), 2);
    for (const ShownPrompt &b : boxes) {
        QCOMPARE(b.title, QStringLiteral("Database Error"));
        QCOMPARE(b.buttons, PromptButtons::RetryCancel);
        QVERIFY(b.text.contains(QLatin1String("\r\nError #")));
    }
    QCOMPARE(s.Tag, QString());
}

// A store without a live tape is treated differently from a search without a match: the old row
// stays, there is no message and the tag is empty.
void TestSearch::engine_allDeleted_changesNothing()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("A1")));
    QVERIFY(f.store.qDBDeleteRecord(1).ok());
    AddMainListRow(f.list, SampleTape(QStringLiteral("OLD")), 7);
    Search s(*f.ctx, &f.list);
    s.show();
    s.chkINDEX->click();
    s.txtINDEXsrch->setText(QStringLiteral("*"));
    s.cmdSEARCH->click();
    QCOMPARE(listed(f.list), QList<int32_t>({7}));
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
    QCOMPARE(s.Tag, QString());
}

// Each row searches twice into the same list, so the second search finds fewer, more, as many or
// no rows compared with the first. Records 2 and 4 start with B, the others with A.
void TestSearch::engine_refill_rowsAsAddedAndOldCopiesUntouched_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int32_t>>("records");
    QTest::newRow("fewer rows") << "*" << "B*" << QList<int32_t>{2, 4};
    QTest::newRow("more rows") << "B*" << "*" << QList<int32_t>{1, 2, 3, 4, 5};
    QTest::newRow("same rows") << "*" << "*" << QList<int32_t>{1, 2, 3, 4, 5};
    QTest::newRow("none found") << "*" << "Z*" << QList<int32_t>{};
}

void TestSearch::engine_refill_rowsAsAddedAndOldCopiesUntouched()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int32_t>, records);
    EntryFixture f;
    // Texts of varied lengths, so that a refill writes longer and shorter
    // texts over the rows it replaces.
    f.add(SampleTape(QStringLiteral("A1"), QStringLiteral("x")));
    f.add(SampleTape(QStringLiteral("B22222222"), QStringLiteral("a long label with Caf\u00e9 in it")));
    f.add(SampleTape(QStringLiteral("A333"), QString()));
    TapeRecord odd = SampleTape(QStringLiteral("B4"), QStringLiteral("\u00dcberspielung"));
    odd.Length = QStringLiteral("12345");
    odd.RunningTime = 0;
    f.add(odd);
    f.add(SampleTape(QStringLiteral("A5555555555555"), QStringLiteral("mid")));
    // Makes new criteria and a new dialog for each fill, so that the list is the one thing the two
    // searches have in common.
    auto search = [&](const QString &pattern) {
        SearchCriteria c;
        c.setIndex(true, pattern);
        frmPRINT_SEARCH dlg;
        return FillListFromStore(f.store, f.prompter, c, f.list, dlg);
    };
    search(first);
    QStringList before;
    for (int i = 0; i < f.list.count(); ++i)
        for (int c = 0; c < 6; ++c)
            before << f.list.textAt(i, c);
    const QStringList copies = before; // shares the rows' texts
    QStringList held;
    for (const QString &t : before)
        held << QString(t.constData(), t.size()); // deep copies to compare with

    const SearchOutcome out = search(second);
    QCOMPARE(out.Found, int(records.size()));
    QCOMPARE(listed(f.list), records);
    // The model's own row count has to agree too, or rows left over from a longer first search
    // could stay behind.
    QCOMPARE(f.list.tapeModel()->rowCount(), int(records.size()));
    for (int i = 0; i < f.list.count(); ++i) {
        // The wanted texts are built from the record as read back from the store, through the same
        // row builder, and not typed out here.
        const TapeRow want = AddedRow(f.read(records[i]), records[i]);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(f.list.textAt(i, c), want.Text[size_t(c)]);
    }
    // Strings in Qt share their characters until one is changed through the usual calls. If the
    // refill wrote over shared characters in place, copies would change along with the rows while
    // held would not.
    QCOMPARE(copies, held);
}

// Follows the steps of listing the whole catalogue: reset, tick the index, enter a star, search.
// The reset has to come first because it clears the index box.
void TestSearch::loadAll_keepsStarForNextSearch()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("A1")));
    f.add(SampleTape(QString())); // an empty index is never listed by an index search
    f.add(SampleTape(QStringLiteral("9")));
    Search s(*f.ctx, &f.list);
    // Gives the reset something to clear. The check at the end shows that the speed criterion did
    // not come back.
    s.chkSPEED->setChecked(true);
    s.ResetForm();
    s.chkINDEX->setChecked(true);
    s.txtINDEXsrch->setText(QStringLiteral("*"));
    s.CustomSearch();
    QVERIFY(!s.isVisible());
    QCOMPARE(listed(f.list), QList<int32_t>({1, 3}));

    s.show();
    QVERIFY(s.chkINDEX->isChecked());
    QCOMPARE(s.txtINDEXsrch->text(), QStringLiteral("*"));
    QVERIFY(s.txtINDEXsrch->isEnabled());
    QVERIFY(!s.chkSPEED->isChecked());
    QVERIFY(s.cmdSEARCH->isEnabled());
}

// The form runs modally here, so the test gets control back just when hiding the form ends exec().
void TestSearch::modalShowing_endsWhenSearchOrCancelHides()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("A1")));
    Search s(*f.ctx, &f.list);
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &s, [&] { // a guard against hanging, not a timing
        // Closing the form by hand lets exec() return, so a form that fails to hide ends in a
        // failed check and not in a test run that never finishes.
        stuck = true;
        s.done(0);
    });
    for (const char *button : {"cmdCANCEL", "cmdSEARCH"}) {
        // The timer is queued before exec() and fires inside its event loop, when the form is
        // already modal.
        QTimer::singleShot(0, &s, [&s, button] {
            s.chkBLANKsrch->setChecked(true);
            s.chkINDEX->setChecked(true);
            s.txtINDEXsrch->setText(QStringLiteral("*"));
            // Under OR the star by itself is enough to list the tape. Under AND it would also have
            // to be blank.
            s.optGLBlogic[1]->setChecked(true);
            s.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
        // Starting a running timer restarts it, so each button gets the full five seconds.
        guard.start(5000);
        s.exec();
        QVERIFY2(!stuck, button);
        QVERIFY(!s.isVisible());
    }
    // The first pass cancels and adds nothing, so this row comes from the second pass, which
    // searches.
    QCOMPARE(listed(f.list), QList<int32_t>({1}));
}

// The class is declared in a .cpp file, so the generated moc code has to be included after it for
// the slots to be found.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
