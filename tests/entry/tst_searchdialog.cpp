// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/searchdialog.h"

#include "entry/jobprogressdialog.h"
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
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Collects the record numbers in row order, so that comparing the result checks both which tapes
// are listed and how they are ordered. An empty list gives an empty result.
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
    // Must be armed before the call that opens the progress dialog, since that call does not
    // return until the search ends. The zero timer fires once an event loop runs, and by then the
    // progress dialog is the active modal widget. A failed QVERIFY here leaves only the lambda,
    // but still marks the test as failed.
    QTimer::singleShot(0, [percent] {
        auto *dlg = qobject_cast<JobProgressDialog *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        // Passing the dialog as context ties the connection to its lifetime. The test is "at
        // least", not "equal", because the bar may jump past the exact percentage.
        QObject::connect(dlg->progressBar, &QProgressBar::valueChanged, dlg, [dlg, percent](int v) {
            if (v >= percent)
                dlg->cancelButton->click();
        });
    });
}

} // namespace

// Drives the search window through its own controls and checks what it leaves behind: the rows in
// the list, the prompts recorded by the fixture and the window's outcome. The test functions build
// their own EntryFixture, so stores and lists are not carried over from one to the next. Qt Test
// runs the private slots as tests, and a slot ending in _data fills the table for the slot of the
// same name without that ending. The engine tests mostly go through customSearch(), or call
// fillListFromStore() directly where the result counts matter.
class TestSearchDialog : public QObject {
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
    void engine_longStore_data();
    void engine_longStore();
    void engine_allDeleted_changesNothing();
    void engine_sortExpected_endsAsTheSortAfterwards_data();
    void engine_sortExpected_endsAsTheSortAfterwards();
    void engine_refill_rowsAsAddedAndOldCopiesUntouched_data();
    void engine_refill_rowsAsAddedAndOldCopiesUntouched();
    void loadAll_keepsStarForNextSearch();
    void modalShowing_endsWhenSearchOrCancelHides();
    void tab_startsAtTheTopAndFollowsTheWindow();
};

void TestSearchDialog::searchButton_enabledByAnyCriterion_data()
{
    QTest::addColumn<QString>("box");
    // These are object names, looked up by findChild in the test, so renaming a check box in the
    // window breaks its row here.
    for (const char *name : {"indexCriterion", "labelCriterion", "commentsCriterion", "lengthCriterion",
                             "timeCriterion", "reelSizeCriterion", "speedCriterion", "qualityCriterion",
                             "conditionCriterion", "trackFormatCriterion", "sourceCriterion", "blankCriterion"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// One ticked criterion is enough to enable Search, and unticking it, with no other ticked,
// disables the button again.
void TestSearchDialog::searchButton_enabledByAnyCriterion()
{
    QFETCH(QString, box);
    EntryFixture f;
    SearchDialog s(*f.ctx, &f.list);
    QVERIFY(!s.searchButton->isEnabled());
    // findChild returns null when no check box has that name, so the pointer is checked before it
    // is used.
    auto *b = s.findChild<QCheckBox *>(box);
    QVERIFY(b);
    b->click();
    QVERIFY(s.searchButton->isEnabled());
    b->click();
    QVERIFY(!s.searchButton->isEnabled());
}

// Ticking a criterion enables the controls that belong to it and unticking disables them, but what
// the user had set in them has to survive the round trip.
void TestSearchDialog::criterionBox_enablesItsControlsKeepingTicks()
{
    EntryFixture f;
    SearchDialog s(*f.ctx, &f.list);
    QVERIFY(!s.indexPatternEdit->isEnabled());
    QVERIFY(!s.reelSizeChecks[0]->isEnabled());
    QVERIFY(!s.sourceLogicGroup->isEnabled());

    s.reelSizeCriterion->click();
    QVERIFY(s.reelSizeChecks[2]->isEnabled());
    s.reelSizeChecks[2]->click();
    // This second click switches the criterion off. The tick inside it stays while disabled and is
    // in force again after the third click.
    s.reelSizeCriterion->click();
    QVERIFY(!s.reelSizeChecks[2]->isEnabled());
    QVERIFY(s.reelSizeChecks[2]->isChecked());
    s.reelSizeCriterion->click();
    QVERIFY(s.reelSizeChecks[2]->isEnabled() && s.reelSizeChecks[2]->isChecked());

    s.lengthCriterion->click();
    QVERIFY(s.lengthSearchCombo->isEnabled() && s.lengthModeOptions[0]->isEnabled() && s.feetLabel->isEnabled());
    s.sourceCriterion->click();
    QVERIFY(s.searchSourceChecks[11]->isEnabled() && s.sourceLogicOptions[2]->isEnabled()
            && s.sourceLogicGroup->isEnabled());
    s.indexCriterion->click();
    QVERIFY(s.indexPatternEdit->isEnabled());
    // Text kept while disabled.
    s.indexPatternEdit->setText(QStringLiteral("A*"));
    s.indexCriterion->click();
    QCOMPARE(s.indexPatternEdit->text(), QStringLiteral("A*"));
    // While its criterion is off the edit is painted in the button colour. The colour has to
    // return to the normal base when the criterion is ticked again.
    QCOMPARE(s.indexPatternEdit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    s.indexCriterion->click();
    QCOMPARE(s.indexPatternEdit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

// Moves the settings away from their defaults first, so that a reset which forgot one of them
// would show. The defaults checked are length option 1 with 1800, time option 0 with 90, and
// global logic option 0.
void TestSearchDialog::reset_restoresDefaultsButKeepsSourceLogic()
{
    EntryFixture f;
    SearchDialog s(*f.ctx, &f.list);
    s.lengthCriterion->click();
    s.lengthModeOptions[0]->click();
    s.lengthSearchCombo->setEditText(QStringLiteral("600"));
    s.timeCriterion->click();
    s.timeModeOptions[1]->click();
    s.timeSearchEdit->setText(QStringLiteral("45"));
    s.sourceCriterion->click();
    s.sourceLogicOptions[2]->click();
    s.searchSourceChecks[3]->click();
    s.indexCriterion->click();
    s.indexPatternEdit->setText(QStringLiteral("X"));
    s.speedCriterion->click();
    s.speedChecks[5]->click();
    s.globalLogicOptions[1]->click();

    s.resetButton->click();
    QVERIFY(!s.lengthCriterion->isChecked());
    QVERIFY(s.lengthModeOptions[1]->isChecked());
    QCOMPARE(s.lengthSearchCombo->currentText(), QStringLiteral("1800"));
    QVERIFY(!s.lengthSearchCombo->isEnabled() && !s.lengthModeOptions[0]->isEnabled());
    QVERIFY(s.timeModeOptions[0]->isChecked());
    QCOMPARE(s.timeSearchEdit->text(), QStringLiteral("90"));
    QVERIFY(!s.searchSourceChecks[3]->isChecked() && !s.searchSourceChecks[3]->isEnabled());
    // The one choice that a reset leaves alone: option 2 was clicked above and stays, although the
    // source ticks are cleared.
    QVERIFY(s.sourceLogicOptions[2]->isChecked());
    QVERIFY(s.indexPatternEdit->text().isEmpty() && !s.indexPatternEdit->isEnabled());
    QVERIFY(!s.speedChecks[5]->isChecked());
    QVERIFY(s.globalLogicOptions[0]->isChecked());
    QVERIFY(!s.searchButton->isEnabled());
}

// In these rows "start" is put in by the program, "typed" arrives as key presses, and "result" is
// the text expected afterwards.
void TestSearchDialog::keyFilters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("index upper case") << "indexPatternEdit"
                                      << ""
                                      << "ab12*?"
                                      << "AB12*?";
    QTest::newRow("length stops at 4") << "lengthSearchCombo"
                                       << ""
                                       << "123456"
                                       << "1234";
    // An editable combo box normally completes typed text from its entries. Typing 24 must leave
    // exactly 24, or a search would use a length the user did not enter.
    QTest::newRow("length not completed") << "lengthSearchCombo"
                                          << ""
                                          << "24"
                                          << "24";
    // The limit of four holds back further digits only: an apostrophe is still accepted after
    // 1234, giving five characters.
    QTest::newRow("length apostrophe passes") << "lengthSearchCombo"
                                              << "1234"
                                              << "'"
                                              << "1234'";
    QTest::newRow("time stops at 3") << "timeSearchEdit"
                                     << ""
                                     << "12345"
                                     << "123";
}

void TestSearchDialog::keyFilters()
{
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    EntryFixture f;
    SearchDialog s(*f.ctx, &f.list);
    s.show();
    s.activateWindow();
    // Keyboard focus is only given within an active window, so the test waits for activation
    // before it calls setFocus().
    QVERIFY(QTest::qWaitForWindowActive(&s));
    // The edits are disabled until their criterion is ticked, and a disabled edit takes no key
    // presses.
    s.indexCriterion->setChecked(true);
    s.lengthCriterion->setChecked(true);
    s.timeCriterion->setChecked(true);
    // The length box is a combo box, so the search for a QLineEdit by that name would not find it.
    // Its inner line edit is fetched instead.
    QLineEdit *edit
        = box == QLatin1String("lengthSearchCombo") ? s.lengthSearchCombo->lineEdit() : s.findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setText(start);
    // Puts the cursor at the end with nothing selected, so that typing appends to the start text
    // and does not replace it.
    edit->end(false);
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), result);
    // Backspace still works on a full box.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Backspace removes just the last character, for example "1234'" becomes "1234". A filter that
    // swallowed every key on a full box would fail here.
    QCOMPARE(edit->text(), result.left(result.size() - 1));
}

// Pasting obeys the same limit of four as typing, but by cutting the text to fit: "12" has room
// for two more characters, so pasting "34567" gives "1234". A second paste finds no room and
// changes nothing.
void TestSearchDialog::paste_respectsThreshold()
{
    EntryFixture f;
    SearchDialog s(*f.ctx, &f.list);
    s.lengthCriterion->setChecked(true);
    QLineEdit *edit = s.lengthSearchCombo->lineEdit();
    edit->setText(QStringLiteral("12"));
    edit->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("34567"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    // A selection makes room for what replaces it.
    edit->setSelection(1, 2);
    // The selection covers the "23" of "1234", which frees two places. Of the five nines two fit,
    // giving "1994". Shift+Insert is used so that the other paste shortcut is covered too.
    QGuiApplication::clipboard()->setText(QStringLiteral("99999"));
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("1994"));
    // Text set by the program is not cut.
    edit->setText(QStringLiteral("123456"));
    QCOMPARE(edit->text(), QStringLiteral("123456"));
}

// Checks how the controls turn into a SearchCriteria: a ticked criterion counts only if it has
// something to search for, check boxes become bit masks, and radio buttons become an index or a
// flag.
void TestSearchDialog::captureCriteria_readsControls()
{
    EntryFixture f;
    SearchDialog s(*f.ctx, &f.list);
    s.indexCriterion->setChecked(true);
    s.indexPatternEdit->setText(QStringLiteral(" A* "));
    s.labelCriterion->setChecked(true); // empty text: off
    s.lengthCriterion->setChecked(true);
    s.lengthModeOptions[0]->setChecked(true);
    s.speedCriterion->setChecked(true);
    s.speedChecks[0]->setChecked(true);
    s.speedChecks[5]->setChecked(true);
    s.sourceCriterion->setChecked(true);
    s.searchSourceChecks[11]->setChecked(true);
    s.sourceLogicOptions[1]->setChecked(true);
    s.globalLogicOptions[1]->setChecked(true);
    const SearchCriteria c = s.captureCriteria();
    QVERIFY(c.index);
    QCOMPARE(c.indexPattern, QStringLiteral(" A* ")); // as typed, not trimmed
    QVERIFY(!c.labelKeywords);
    // Length option 0 asks for a range and not an exact length.
    QVERIFY(c.length && !c.lengthExact);
    // No length is typed here, so the range comes from the default 1800: a fifth of it is 360,
    // which gives 1800 - 360 = 1440 and 1800 + 360 = 2160.
    QCOMPARE(c.lengthLow, int16_t(1440));
    QCOMPARE(c.lengthHigh, int16_t(2160));
    // Check box i sets bit i: boxes 0 and 5 give 1 + 32 here, and source box 11 gives 2048 below.
    QCOMPARE(c.speedMask, uint16_t(1 | 32));
    QCOMPARE(c.sourceMask, uint16_t(2048));
    QCOMPARE(c.sourceLogic, 1);
    // Global option 1 clears globalAnd, so one matching criterion is enough. Option 0, the
    // default, requires the ticked criteria together.
    QVERIFY(!c.globalAnd);
    QVERIFY(!c.blank && !c.reelSize && !c.runningTime);
}

// When nothing matches, the message is shown and the window stays open with its settings, so that
// the user can change the criteria and search again.
void TestSearchDialog::search_noMatch_showsMessageAndStays()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("A1")));
    SearchDialog s(*f.ctx, &f.list);
    s.show();
    s.indexCriterion->click();
    s.indexPatternEdit->setText(QStringLiteral("Z*"));
    s.searchButton->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    const ShownPrompt &m = f.prompter.last();
    QCOMPARE(m.text, QStringLiteral("No matches found!\r\n\r\nRedo your search criteria and try again."));
    QVERIFY(m.title.isEmpty() || m.title == QLatin1String("Vondle"));
    QCOMPARE(m.buttons, PromptButtons::Ok);
    QVERIFY(s.isVisible());
    QVERIFY(s.outcome == SearchWindowOutcome::NoneFound);
    QCOMPARE(s.indexPatternEdit->text(), QStringLiteral("Z*"));
    QVERIFY(s.indexCriterion->isChecked());
}

// The keywords match without regard to case, and one of them is enough: "jazz ROCK" finds "Rock
// hour" and "Jazz night" but not "Blues".
void TestSearchDialog::search_match_hidesAndFillsList()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("A1"), QStringLiteral("Rock hour")));
    f.add(sampleTape(QStringLiteral("B2"), QStringLiteral("Jazz night")));
    f.add(sampleTape(QStringLiteral("C3"), QStringLiteral("Blues")));
    // Sorting is switched on beforehand so that the last check means something: the search itself
    // has to switch it off.
    f.list.tapeModel()->setSorting(0, Qt::AscendingOrder, true);
    SearchDialog s(*f.ctx, &f.list);
    s.show();
    s.labelCriterion->click();
    s.labelKeywordsEdit->setText(QStringLiteral("jazz ROCK"));
    s.searchButton->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
    QVERIFY(!s.isVisible());
    QVERIFY(s.outcome == SearchWindowOutcome::TapesFound);
    QCOMPARE(listed(f.list), QList<int32_t>({1, 2}));
    // Row 1 holds record 2, and its key is the record number followed by "q".
    QCOMPARE(f.list.itemKeyAt(1), QStringLiteral("2q"));
    QVERIFY(!f.list.tapeModel()->sorted()); // left unsorted for the main window
}

void TestSearchDialog::cancelAndCloseBox_hideKeepingSettings()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("A1")));
    // Record number 9 does not exist in the store, which holds one tape. If leaving the window
    // refilled or cleared the list, this row would be gone.
    addMainListRow(f.list, sampleTape(QStringLiteral("OLD")), 9);
    SearchDialog s(*f.ctx, &f.list);
    // The same window is shown and left three times: by the Cancel button, by Escape and by a
    // close event. It has to be reusable after each of them.
    for (int how = 0; how < 3; ++how) {
        s.show();
        s.blankCriterion->setChecked(true);
        if (how == 0)
            s.cancelButton->click();
        else if (how == 1)
            QTest::keyClick(&s, Qt::Key_Escape);
        else
            QApplication::sendEvent(&s, new QCloseEvent); // the close box
        QVERIFY(!s.isVisible());
        QVERIFY(s.outcome == SearchWindowOutcome::Cancelled);
        QVERIFY(s.blankCriterion->isChecked());
        QCOMPARE(listed(f.list), QList<int32_t>({9}));
    }
}

// Deleted records keep their numbers, so the list shows gaps: with 2, 5 and 9 deleted out of ten,
// seven rows remain and row 6 is record 10.
void TestSearchDialog::engine_skipsDeletedAndCountsTotal()
{
    EntryFixture f;
    for (int i = 1; i <= 10; ++i)
        f.add(sampleTape(QStringLiteral("T%1").arg(i)));
    for (int n : {2, 5, 9})
        QVERIFY(f.store.deleteRecord(n).ok());
    SearchCriteria c;
    c.setIndex(true, QStringLiteral("*"));
    JobProgressDialog dlg;
    // Calls the engine without the search window, which gives access to the returned counts and to
    // the progress dialog's final state.
    const SearchOutcome out = fillListFromStore(f.store, f.prompter, c, f.list, dlg);
    QCOMPARE(out.found, 7);
    QVERIFY(!out.cancelled);
    QCOMPARE(listed(f.list), QList<int32_t>({1, 3, 4, 6, 7, 8, 10}));
    QCOMPARE(dlg.progressBar->value(), 100);
    QCOMPARE(dlg.infoLabel->text(), QStringLiteral("7 tapes found"));
    QCOMPARE(f.list.textAt(6, 0), QStringLiteral("T10"));
    QCOMPARE(f.list.textAt(6, 4), QStringLiteral(" 90 min"));
}

void TestSearchDialog::engine_cancelKeepsRowsFoundSoFar()
{
    EntryFixture f;
    for (int i = 1; i <= 10; ++i)
        f.add(sampleTape(QStringLiteral("T%1").arg(i)));
    SearchDialog s(*f.ctx, &f.list);
    s.indexCriterion->setChecked(true);
    s.indexPatternEdit->setText(QStringLiteral("*"));
    // With ten records the bar moves ten percent per record, so 40 is reached at record 4.
    cancelAtPercent(40);
    s.customSearch();
    // Cancel arrives during record 4 and the search stops after it.
    QCOMPARE(listed(f.list), QList<int32_t>({1, 2, 3, 4}));
    // A cancelled search that has already found rows counts as a successful one, and the partial
    // list is kept.
    QVERIFY(s.outcome == SearchWindowOutcome::TapesFound);
}

void TestSearchDialog::engine_cancelWithNoneFound_reportsNoMatches()
{
    EntryFixture f;
    for (int i = 1; i <= 10; ++i)
        f.add(sampleTape(QStringLiteral("T%1").arg(i)));
    SearchDialog s(*f.ctx, &f.list);
    s.show();
    s.indexCriterion->click();
    // Only record 10 matches this pattern. Cancelling at 30 percent stops the search long before
    // that, so it ends with nothing found.
    s.indexPatternEdit->setText(QStringLiteral("T10"));
    cancelAtPercent(30);
    s.searchButton->click();
    QCOMPARE(f.list.count(), 0);
    // Cancelling with no rows is treated like a full search without matches: same outcome, same
    // message.
    QVERIFY(s.outcome == SearchWindowOutcome::NoneFound);
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    QVERIFY(f.prompter.last().text.startsWith(QLatin1String("No matches found!")));
}

void TestSearchDialog::engine_readFailure_retryThenCancelKeepsRows()
{
    EntryFixture f;
    for (int i = 1; i <= 5; ++i)
        f.add(sampleTape(QStringLiteral("T%1").arg(i)));
    // Leaves the first three records readable, so the search fails when it goes on to the fourth.
    f.truncateData(3);
    // The answers are used in this order: the first failure is retried, the retry fails again, and
    // the second box is cancelled. That is why two boxes are expected below.
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    SearchDialog s(*f.ctx, &f.list);
    s.indexCriterion->setChecked(true);
    s.indexPatternEdit->setText(QStringLiteral("*"));
    s.customSearch();
    QCOMPARE(listed(f.list), QList<int32_t>({1, 2, 3}));
    const auto boxes = f.prompter.messages();
    QCOMPARE(boxes.size(), 2);
    for (const ShownPrompt &b : boxes) {
        QCOMPARE(b.title, QStringLiteral("Database Error"));
        QCOMPARE(b.buttons, PromptButtons::RetryCancel);
        QVERIFY(b.text.contains(QLatin1String("\r\nError #")));
    }
    QVERIFY(s.outcome == SearchWindowOutcome::TapesFound);
}

void TestSearchDialog::engine_longStore_data()
{
    // Long enough for the records to be read in several parts at once.
    QTest::addColumn<QString>("how");
    QTest::newRow("whole") << "whole";
    QTest::newRow("comments") << "comments";
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("read failure") << "failure";
    // The store's pages dropped from the system's cache first: read by one
    // thread front to back (where the file system can drop them).
    QTest::newRow("whole, from the disk") << "whole, cold";
    QTest::newRow("comments, from the disk") << "comments, cold";
}

// Runs a search over 9000 tapes and compares it with a list worked out from the tape numbers
// alone. However the records are read, the rows have to come out in record order, and a cancel or
// read failure must keep exactly the rows up to the point where it stopped.
void TestSearchDialog::engine_longStore()
{
    QFETCH(QString, how);
    EntryFixture f;
    // Tape n has index "T<n>" and, when n is a multiple of 3, the comment "dropout";
    // every seventh tape is deleted.
    constexpr int Count = 9000;
    QVERIFY(f.store.setBulkLoad(true).ok()); // synced once, below
    for (int n = 1; n <= Count; ++n) {
        TapeRecord t = sampleTape(QStringLiteral("T%1").arg(n));
        t.comments = n % 3 == 0 ? QStringLiteral("hiss and dropout") : QStringLiteral("clean");
        f.add(t);
    }
    for (int n = 7; n <= Count; n += 7)
        QVERIFY(f.store.deleteRecord(n).ok());
    QVERIFY(f.store.setBulkLoad(false).ok());
    int last = Count;
    if (how == QLatin1String("cancel")) {
        cancelAtPercent(50);
        last = 4500; // the bar reaches 50% at record 4500
    } else if (how == QLatin1String("failure")) {
        // Records after 6000 can no longer be read. The failure is answered with Cancel, so the
        // rows up to 6000 are kept.
        f.truncateData(6000);
        f.prompter.answer(PromptAnswer::Cancel);
        last = 6000;
    } else if (how.endsWith(QLatin1String(", cold"))) {
        for (const QString &path : {f.store.dataPath(), f.store.indexPath()}) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            // The advice below drops only pages that are already written out, so the files are
            // synced first. Otherwise changed pages would stay in the cache.
            QCOMPARE(::fdatasync(fd), 0);
            // A length of 0 means up to the end of the file. posix_fadvise returns the error
            // number itself instead of setting errno, so 0 is success.
            QCOMPARE(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
            ::close(fd);
        }
    }
    // Matches both "comments" and "comments, cold".
    const bool comments = how.startsWith(QLatin1String("comments"));
    // Repeats the search's conditions in plain arithmetic. Tape 5 is expected unless comments are
    // searched, 15 is expected in either case because it is also a multiple of 3, and 35 is left
    // out because it was deleted.
    QList<int32_t> expected;
    for (int n = 1; n <= last; ++n)
        if (n % 7 != 0 && (!comments || n % 3 == 0) && QString::number(n).endsWith(QLatin1Char('5')))
            expected << n;

    SearchDialog s(*f.ctx, &f.list);
    s.indexCriterion->setChecked(true);
    s.indexPatternEdit->setText(QStringLiteral("T*5"));
    // With the default global logic both criteria have to hold. The keyword is in upper case while
    // the stored comment is in lower case, so this also relies on case being ignored.
    if (comments) {
        s.commentsCriterion->setChecked(true);
        s.commentsKeywordsEdit->setText(QStringLiteral("DROPOUT"));
    }
    s.customSearch();
    QCOMPARE(listed(f.list), expected);
    QCOMPARE(f.prompter.count(ShownPrompt::Message), how == QLatin1String("failure") ? 1 : 0);
    // The first row is T5, or T15 when comments are searched. This checks that the row's text
    // belongs to its record number.
    QCOMPARE(f.list.textAt(0, 0), QStringLiteral("T%1").arg(expected.first()));
}

void TestSearchDialog::engine_sortExpected_endsAsTheSortAfterwards_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("whole") << "whole";
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("read failure") << "failure";
    QTest::newRow("filtered") << "filtered";
}

// A fill told of the sort by Index# that follows ends as a fill in record
// order followed by that sort: the same rows in the same order, the same
// tape selected and the list scrolled to the same place.
void TestSearchDialog::engine_sortExpected_endsAsTheSortAfterwards()
{
    QFETCH(QString, how);
    EntryFixture f;
    // Index numbers repeat far apart, once as "T…" and once as "t…" with
    // leading zeros, which the natural order holds equal: ties across the
    // parts the workers read. Every eleventh tape is deleted.
    constexpr int Count = 8999, Numbers = 3000;
    QVERIFY(f.store.setBulkLoad(true).ok());
    for (int n = 1; n <= Count; ++n) {
        // 7919 and 3000 share no factor, so a number comes back only after 3000 records: records
        // 1, 3001 and 6001 all get 1919. Equal numbers therefore lie far apart in the store.
        const int number = int((int64_t(n) * 7919) % Numbers);
        f.add(sampleTape((n % 2 ? u"T"_s : u"t0"_s) + QString::number(number)));
    }
    for (int n = 11; n <= Count; n += 11)
        QVERIFY(f.store.deleteRecord(n).ok());
    QVERIFY(f.store.setBulkLoad(false).ok());
    int last = Count;
    if (how == QLatin1String("failure")) {
        f.truncateData(5999);
        last = 5999;
    } else if (how == QLatin1String("cancel")) {
        // Of 8999 records, 4499 is just under half and 4500 just over, so this is the first record
        // at which the bar shows 50.
        last = 4500; // the bar reaches 50% at record 4500
    }
    const bool filtered = how == QLatin1String("filtered");
    std::vector<std::pair<int, int>> byIndex; // (number, record)
    for (int n = 1; n <= last; ++n)
        if (n % 11 != 0 && (!filtered || n % 3 != 0))
            byIndex.emplace_back(int((int64_t(n) * 7919) % Numbers), n);
    // Pairs compare by number first and then by record, so tapes with equal numbers are expected
    // in record order, as a stable sort would leave them.
    std::sort(byIndex.begin(), byIndex.end());
    QList<int32_t> expected;
    for (const auto &e : byIndex)
        expected << e.second;

    // What one run leaves behind. "selected" is a record number, not a row, with -1 for no
    // selection, and "scrolled" is the position of the vertical scroll bar.
    struct Outcome {
        QList<int32_t> rows;
        int selected = -1;
        int scrolled = -1;
    };
    // Does one search into a list of its own, with or without announcing the sort, and then sorts.
    // The two runs share only the fixture, so their results can be compared directly.
    const auto run = [&](bool told) {
        TapeList list(mainListHeaders());
        // A fixed size and a visible list give both runs the same number of visible rows. Without
        // that the scroll positions could not be compared.
        list.resize(400, 300);
        list.show();
        if (filtered)
            list.setRowFilter(
                [](const ListedTape &t, QByteArrayView, QByteArrayView) { return t.recordNumber % 3 != 0; });
        SearchDialog s(*f.ctx, &list);
        s.indexCriterion->setChecked(true);
        s.indexPatternEdit->setText(u"*"_s);
        if (how == QLatin1String("cancel"))
            cancelAtPercent(50);
        // Each run meets the read failure once and uses up one answer, so the answer is queued per
        // run.
        if (how == QLatin1String("failure"))
            f.prompter.answer(PromptAnswer::Cancel);
        // Has to come before the search, because it is the fill that makes use of the announced
        // sort.
        if (told)
            list.tapeModel()->expectSorting(0, Qt::AscendingOrder);
        s.customSearch();
        // Done in both runs: for the plain run this is the real sort, for the told run it confirms
        // the order that was announced. The announcement is withdrawn afterwards.
        list.tapeModel()->setSorting(0, Qt::AscendingOrder, true);
        list.tapeModel()->clearExpectedSorting();
        // Lets pending layout and scrolling finish before the selection and the scroll position
        // are read.
        QCoreApplication::processEvents();
        const int selected = list.selectedRow();
        return Outcome{listed(list), selected < 0 ? -1 : list.recordAt(selected), list.verticalScrollBar()->value()};
    };
    const Outcome after = run(false), told = run(true);
    // Both runs are checked against the computed order and not just against each other, since two
    // equally wrong runs would agree.
    QCOMPARE(after.rows, expected);
    QCOMPARE(told.rows, expected);
    QCOMPARE(told.selected, after.selected);
    QCOMPARE(told.scrolled, after.scrolled);
    // Unfiltered, the last tape found is selected, away from the list's end.
    if (!filtered) {
        // If the last record read were deleted, the one before it would be the last found. The
        // values used here, 8999, 5999 and 4500, are not multiples of 11, so the last record
        // itself is expected.
        QCOMPARE(told.selected, last % 11 == 0 ? last - 1 : last);
        QVERIFY(told.scrolled > 0);
    }
}

// A store whose tapes are all deleted is a case of its own. The old row stays, no message appears
// and the outcome is TapesFound, whereas a search that fails to match existing tapes empties the
// list.
void TestSearchDialog::engine_allDeleted_changesNothing()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("A1")));
    QVERIFY(f.store.deleteRecord(1).ok());
    addMainListRow(f.list, sampleTape(QStringLiteral("OLD")), 7);
    SearchDialog s(*f.ctx, &f.list);
    s.show();
    s.indexCriterion->click();
    s.indexPatternEdit->setText(QStringLiteral("*"));
    s.searchButton->click();
    QCOMPARE(listed(f.list), QList<int32_t>({7}));
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
    QVERIFY(s.outcome == SearchWindowOutcome::TapesFound);
}

// "first" fills the list, "second" refills it, and "records" are the record numbers expected after
// the second search. Tapes 2 and 4 are the ones whose index begins with B.
void TestSearchDialog::engine_refill_rowsAsAddedAndOldCopiesUntouched_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int32_t>>("records");
    QTest::newRow("fewer rows") << "*"
                                << "B*" << QList<int32_t>{2, 4};
    QTest::newRow("more rows") << "B*"
                               << "*" << QList<int32_t>{1, 2, 3, 4, 5};
    QTest::newRow("same rows") << "*"
                               << "*" << QList<int32_t>{1, 2, 3, 4, 5};
    QTest::newRow("none found") << "*"
                                << "Z*" << QList<int32_t>{};
}

void TestSearchDialog::engine_refill_rowsAsAddedAndOldCopiesUntouched()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int32_t>, records);
    EntryFixture f;
    // Texts of varied lengths, so that a refill writes longer and shorter
    // texts over the rows it replaces.
    f.add(sampleTape(QStringLiteral("A1"), QStringLiteral("x")));
    f.add(sampleTape(QStringLiteral("B22222222"), QStringLiteral("a long label with Caf\u00e9 in it")));
    f.add(sampleTape(QStringLiteral("A333"), QString()));
    // A tape with unusual values: a label that begins with a non-ASCII letter, a length of five
    // digits and a running time of zero.
    TapeRecord odd = sampleTape(QStringLiteral("B4"), QStringLiteral("\u00dcberspielung"));
    odd.length = QStringLiteral("12345");
    odd.runningTime = 0;
    f.add(odd);
    f.add(sampleTape(QStringLiteral("A5555555555555"), QStringLiteral("mid")));
    // Refills the same list on each call, which is the point of the test: the second search writes
    // over the rows of the first.
    auto search = [&](const QString &pattern) {
        SearchCriteria c;
        c.setIndex(true, pattern);
        JobProgressDialog dlg;
        return fillListFromStore(f.store, f.prompter, c, f.list, dlg);
    };
    search(first);
    QStringList before;
    for (int i = 0; i < f.list.count(); ++i)
        for (int c = 0; c < 6; ++c)
            before << f.list.textAt(i, c);
    const QStringList copies = before; // shares the rows' texts
    QStringList held;
    // Built from pointer and size, a QString gets a buffer of its own. If the refill wrote into a
    // buffer still shared with the copies, they would change while these would not.
    for (const QString &t : before)
        held << QString(t.constData(), t.size()); // deep copies to compare with

    const SearchOutcome out = search(second);
    QCOMPARE(out.found, int(records.size()));
    QCOMPARE(listed(f.list), records);
    QCOMPARE(f.list.tapeModel()->rowCount(), int(records.size()));
    for (int i = 0; i < f.list.count(); ++i) {
        // The row is built again from the stored record, so a text left over from the first search
        // would show up as a difference.
        const TapeRow want = addedRow(f.read(records[i]), records[i]);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(f.list.textAt(i, c), want.texts[size_t(c)]);
    }
    QCOMPARE(copies, held);
}

// Follows the steps of listing everything: reset the form, tick the index criterion, enter "*" and
// search without showing the window. When the window is shown later, the star is still there and
// Search is enabled.
void TestSearchDialog::loadAll_keepsStarForNextSearch()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("A1")));
    f.add(sampleTape(QString())); // an empty index is never listed by an index search
    f.add(sampleTape(QStringLiteral("9")));
    SearchDialog s(*f.ctx, &f.list);
    // Ticked only so that the reset has something to clear, which is checked at the end.
    s.speedCriterion->setChecked(true);
    s.resetForm();
    s.indexCriterion->setChecked(true);
    s.indexPatternEdit->setText(QStringLiteral("*"));
    s.customSearch();
    QVERIFY(!s.isVisible());
    QCOMPARE(listed(f.list), QList<int32_t>({1, 3}));

    s.show();
    QVERIFY(s.indexCriterion->isChecked());
    QCOMPARE(s.indexPatternEdit->text(), QStringLiteral("*"));
    QVERIFY(s.indexPatternEdit->isEnabled());
    QVERIFY(!s.speedCriterion->isChecked());
    QVERIFY(s.searchButton->isEnabled());
}

// Runs the window modally twice, ended once by Cancel and once by a successful search. exec() has
// to return in both cases, although the window is only hidden and is used again.
void TestSearchDialog::modalShowing_endsWhenSearchOrCancelHides()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("A1")));
    SearchDialog s(*f.ctx, &f.list);
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &s, [&] { // a guard against hanging, not a timing
        stuck = true;
        s.done(0);
    });
    for (const char *button : {"cancelButton", "searchButton"}) {
        // The zero timer fires inside the event loop of exec(), so the controls are worked while
        // the window is open.
        QTimer::singleShot(0, &s, [&s, button] {
            s.blankCriterion->setChecked(true);
            s.indexCriterion->setChecked(true);
            s.indexPatternEdit->setText(QStringLiteral("*"));
            // With option 1 a match on the index alone is enough. Otherwise the blank criterion
            // ticked above would have to hold as well.
            s.globalLogicOptions[1]->setChecked(true);
            s.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
        // Starting the timer again restarts its five seconds, so each pass has the full time.
        guard.start(5000);
        s.exec();
        QVERIFY2(!stuck, button);
        QVERIFY(!s.isVisible());
    }
    // The row comes from the second pass, since the first was cancelled.
    QCOMPARE(listed(f.list), QList<int32_t>({1}));
}

void TestSearchDialog::tab_startsAtTheTopAndFollowsTheWindow()
{
    EntryFixture f;
    SearchDialog s(*f.ctx, &f.list);
    s.show();
    s.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QCOMPARE(QApplication::focusWidget(), s.indexCriterion);
    // Tab skips disabled controls. Ticking these four brings their controls into the chain, while
    // criteria left unticked, such as the label, add only their own check box.
    for (QCheckBox *c : {s.indexCriterion, s.lengthCriterion, s.speedCriterion, s.sourceCriterion})
        c->click();
    // In a group of radio buttons Tab stops only at the checked one, so the options chosen here
    // are the ones that appear in the expected order.
    s.lengthModeOptions[0]->click();
    s.sourceLogicOptions[2]->click();
    s.indexCriterion->setFocus();
    // Object names in the order Tab should visit them. The list ends with the first name again, to
    // show that the chain wraps around.
    QStringList expected{"indexCriterion",    "indexPatternEdit", "labelCriterion",
                         "commentsCriterion", "lengthCriterion",  "lengthModeOptions_0",
                         "lengthSearchCombo", "timeCriterion",    "speedCriterion"};
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("speedChecks_%1").arg(i);
    expected << "reelSizeCriterion"
             << "qualityCriterion"
             << "conditionCriterion"
             << "trackFormatCriterion"
             << "sourceCriterion";
    for (int i = 0; i < 12; ++i)
        expected << QStringLiteral("searchSourceChecks_%1").arg(i);
    expected << "sourceLogicOptions_2"
             << "blankCriterion"
             << "globalLogicOptions_0"
             << "searchButton"
             << "resetButton"
             << "cancelButton"
             << "indexCriterion";
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget *w = QApplication::focusWidget();
        QVERIFY(w);
        // In an editable combo box the focus may be on its inner line edit, which has no name to
        // compare. The combo box is recorded in its place.
        if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()))
            w = combo;
        seen << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QCOMPARE(seen, expected);
}

// Supplies main(), which creates the QApplication and runs the slots. The moc file has to be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSearchDialog)
#include "tst_searchdialog.moc"
