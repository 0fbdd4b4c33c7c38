/*
 * Drives the tape entry window through its own controls and checks what the boxes show, what the
 * store and the list then hold, and which prompts appeared. Tests that need a window build an
 * EntryFixture first and then open the window on it, so the window is destroyed before the store
 * it works on. openAdd and openEdit set the mode, and for an edit the record number, before
 * showing the window, because showing it starts the reset or the load. Answers to message prompts
 * are queued in the scripted prompter ahead of the click that raises them.
 */
#include "entry/add.h"

#include "entry/limitededits.h"
#include "entryfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

namespace {

// Returns the position of the checked button, or -1 when none is checked. The position is also the
// number stored in the record, so 1 in OptSPEED stands for a speed field of 1.
int chosen(const QVector<QRadioButton *> &opts)
{
    for (int i = 0; i < opts.size(); ++i)
        if (opts[i]->isChecked())
            return i;
    return -1;
}

// An empty list counts as matching.
bool allEnabled(const QVector<QRadioButton *> &opts, bool on)
{
    for (auto *o : opts)
        if (o->isEnabled() != on)
            return false;
    return true;
}

// A window in edit mode for record n, shown (which loads it).
std::unique_ptr<ADD> openEdit(EntryFixture &f, int32_t n)
{
    auto form = std::make_unique<ADD>(*f.ctx, &f.list);
    form->Mode = QStringLiteral("EDIT");
    form->setCurRecKey(n);
    form->show();
    form->activateWindow();
    // A window that does not become active gives just a warning here, and the test goes on; checks
    // on the focus widget may then fail for that reason.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("window not active");
    return form;
}

std::unique_ptr<ADD> openAdd(EntryFixture &f)
{
    auto form = std::make_unique<ADD>(*f.ctx, &f.list);
    form->Mode = QStringLiteral("ADD");
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("window not active");
    return form;
}

} // namespace

// The class has no fields. State comes from the fixture a test builds for itself, so no records,
// options or queued answers carry over between tests. Slots whose names end in _data supply the
// rows for the slot named without that ending.
class TestAdd : public QObject {
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
    void runningTimeBoxText_data();
    void runningTimeBoxText();
    void addMode_resetsAndAutoFills();
    void reset_restoresDefaults();
    void blank_onThenOff();
    void pageBreak_data();
    void pageBreak();
    void pageBreak_fullBoxRefused();
    void keyFilters_data();
    void keyFilters();
    void comments_lengthLabelAndLimit();
    void add_emptyIndexRefusedYellowUntilFocusLeaves();
    void add_storesListsAndResets();
    void add_storeFailure_keepsForm();
    void addThenEdit_roundTrip();
    void edit_blankTapeShowsMarkOnly();
    void edit_loadFailure_closes();
    void modified_setByEditsInEditMode_data();
    void modified_setByEditsInEditMode();
    void modified_neverInAddMode();
    void close_asksOnlyWhenModified();
    void closeBox_asksAndNoKeepsOpen();
    void minimumSize_kept();
};

void TestAdd::calculate_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("shown");
    // Minutes are feet * 12 / inches per second / 60: 1200 ft is 14400 inches, at 7 1/2 ips 1920
    // seconds, so 32 minutes. The speed column is the position of the option, not the speed: 0 is
    // 1 7/8, 1 is 3 3/4, 2 is 7 1/2, 3 is 15 and 5 is 15/16.
    QTest::newRow("1200 at 7 1/2") << "1200" << 2 << "32";
    QTest::newRow("2500 at 3 3/4") << "2500" << 1 << "133.3333";
    QTest::newRow("1800 at 15/16") << "1800" << 5 << "384";
    QTest::newRow("1800 at 1 7/8") << "1800" << 0 << "192";
    QTest::newRow("9999 at 15") << "9999" << 3 << "133.32";
    // 9999 in the row above is still accepted, so this is the first whole length past the limit.
    QTest::newRow("above 9999") << "10000" << 1 << "ERR";
    QTest::newRow("empty length") << "" << 1 << "ERR";
    QTest::newRow("zero length") << "0" << 1 << "ERR";
    QTest::newRow("not a number") << "abc" << 1 << "ERR";
    // Option 4 names no speed, so there is nothing to divide by.
    QTest::newRow("speed other") << "1800" << 4 << "ERR";
    // The digits at the front are used and the rest is ignored, giving the same 32 as a plain
    // 1200.
    QTest::newRow("leading number") << "1200ft" << 2 << "32";
    QTest::newRow("negative not refused") << "-600" << 2 << "-16";
}

void TestAdd::calculate()
{
    QFETCH(QString, length);
    QFETCH(int, speed);
    QFETCH(QString, shown);
    // The function is checked alone first, then the same row goes through the window, which also
    // covers the wiring of the button.
    QCOMPARE(CalculateRunningTime(length, speed), shown);

    EntryFixture f;
    auto form = openAdd(f);
    form->CmbLENGTH->setEditText(length);
    // The row's speed number picks the button here, so the order of the buttons has to match the
    // numbers the function takes.
    form->OptSPEED[speed]->click();
    form->CmdCALCtime->click();
    QCOMPARE(form->txtTIME->text(), shown);
    // "ERR" is not an error state: it reads as a running time of 0.
    if (shown == QLatin1String("ERR"))
        QCOMPARE(form->recordFromControls().RunningTime, 0.0f);
}

void TestAdd::runningTimeBoxText_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero empty") << 0.0f << "";
    QTest::newRow("fraction rounded") << 133.3333f << "133";
    // Rounding halves to the even number would give 44 here.
    QTest::newRow("half up") << 44.5f << "45";
    // 0.3 rounds to 0, and 0 is shown as an empty box just like an exact zero.
    QTest::newRow("small rounds to nothing") << 0.3f << "";
    QTest::newRow("whole") << 90.0f << "90";
}

void TestAdd::runningTimeBoxText()
{
    QFETCH(float, minutes);
    QFETCH(QString, text);
    QCOMPARE(RunningTimeBoxText(minutes), text);
}

void TestAdd::addMode_resetsAndAutoFills()
{
    EntryFixture f;
    // Set before the window opens, as the fill takes place when it is shown.
    f.options.AutoFillComments = true;
    f.options.AutoFillText = QStringLiteral("Recorded by:\r\nNotes:");
    auto form = openAdd(f);
    QCOMPARE(form->windowTitle(), QStringLiteral("Add Tape"));
    QVERIFY(form->cmdADD->isVisible() && form->cmdRESET->isVisible() && !form->cmdSAVE->isVisible());
    QVERIFY(!form->cmdHELP->isEnabled());
    QCOMPARE(form->TxtCOMMENTS->storedText(), QStringLiteral("Recorded by:\r\nNotes:"));
    // 12 characters, 2 for CR LF and 6 more make 20.
    QCOMPARE(form->LblCOMTSIZE->text(), QStringLiteral("0020b"));
    QVERIFY(!form->lblMOD->isVisible());
}

void TestAdd::reset_restoresDefaults()
{
    EntryFixture f;
    auto form = openAdd(f);
    form->TxtNUMBERidx->setText(QStringLiteral("X1"));
    form->TxtLABEL->setText(QStringLiteral("Label"));
    form->CmbLENGTH->setEditText(QStringLiteral("600"));
    form->txtTIME->setText(QStringLiteral("12"));
    // Each option picked here differs from its default, so the checks after the reset cannot pass
    // just because nothing was changed.
    form->OptSPEED[3]->click();
    form->OptQUALITY[4]->click();
    form->OptCONDITION[0]->click();
    form->OptREELSIZE[3]->click();
    form->optTRACKFORMAT[5]->click();
    form->chkSOURCE[7]->click();
    form->TxtCOMMENTS->setPlainText(QStringLiteral("text"));
    form->cmdRESET->click();
    QVERIFY(form->TxtNUMBERidx->text().isEmpty() && form->TxtLABEL->text().isEmpty());
    QCOMPARE(form->CmbLENGTH->currentText(), QStringLiteral("1800"));
    QVERIFY(form->txtTIME->text().isEmpty());
    QVERIFY(form->TxtCOMMENTS->toPlainText().isEmpty());
    QCOMPARE(chosen(form->OptSPEED), 1);
    QCOMPARE(chosen(form->OptQUALITY), 1);
    QCOMPARE(chosen(form->OptCONDITION), 1);
    QCOMPARE(chosen(form->OptREELSIZE), 1);
    QCOMPARE(chosen(form->optTRACKFORMAT), 3);
    QVERIFY(!form->chkSOURCE[7]->isChecked());
    // The reset also puts the cursor back in the index box, ready for the next tape.
    QCOMPARE(QApplication::focusWidget(), form->TxtNUMBERidx);
}

void TestAdd::blank_onThenOff()
{
    EntryFixture f;
    auto form = openAdd(f);
    form->TxtLABEL->setText(QStringLiteral("My tape"));
    // These choices differ from the defaults, which lets the checks below tell a value that was
    // kept from one that was reset.
    form->OptSPEED[2]->click();
    form->OptQUALITY[3]->click();
    form->OptCONDITION[4]->click();
    form->OptREELSIZE[0]->click();
    form->optTRACKFORMAT[1]->click();
    form->chkSOURCE[2]->click();
    form->txtTIME->setText(QStringLiteral("45"));
    form->CmbLENGTH->setEditText(QStringLiteral("1200"));
    form->TxtCOMMENTS->setPlainText(QStringLiteral("notes"));

    form->chkBLANK->click();
    QCOMPARE(form->TxtLABEL->text(), QStringLiteral("* BLANK *"));
    // Ticking the box moves speed and track format to option 4 and locks them.
    QCOMPARE(chosen(form->OptSPEED), 4);
    QCOMPARE(chosen(form->optTRACKFORMAT), 4);
    QVERIFY(allEnabled(form->OptSPEED, false) && allEnabled(form->OptQUALITY, false)
            && allEnabled(form->optTRACKFORMAT, false));
    QVERIFY(form->txtTIME->text().isEmpty() && !form->txtTIME->isEnabled() && !form->CmdCALCtime->isEnabled());
    QVERIFY(!form->chkSOURCE[2]->isChecked() && !form->chkSOURCE[2]->isEnabled());
    // Reel size, condition, length and comments describe the reel itself and keep what was
    // entered.
    QCOMPARE(chosen(form->OptREELSIZE), 0);
    QCOMPARE(chosen(form->OptCONDITION), 4);
    QCOMPARE(form->CmbLENGTH->currentText(), QStringLiteral("1200"));
    QCOMPARE(form->TxtCOMMENTS->toPlainText(), QStringLiteral("notes"));
    const TapeRecord blank = form->recordFromControls();
    QCOMPARE(blank.Blank, int16_t(-1));
    // The window shows option 4, but the record of a blank tape gets -1 for speed and for quality.
    QCOMPARE(blank.Speed, int16_t(-1));
    QCOMPARE(blank.AudioQuality, int16_t(-1));
    QCOMPARE(blank.RecordingSources, uint16_t(0));
    QCOMPARE(blank.TapeCondition, int16_t(4));

    form->TxtLABEL->setText(QStringLiteral("Side * BLANK * A * BLANK *"));
    // setChecked works on a disabled box, where click would do nothing. It leaves a tick behind so
    // that the check at the end can see it being cleared.
    form->chkSOURCE[2]->setChecked(true);
    form->chkBLANK->click();
    // The mark is taken out without trimming, so the spaces on both sides of it remain.
    QCOMPARE(form->TxtLABEL->text(), QStringLiteral("Side  A * BLANK *")); // first one only
    // Speed and track format return to the defaults 1 and 3, not to the 2 and 1 chosen earlier,
    // while quality still has its 3.
    QCOMPARE(chosen(form->OptSPEED), 1);
    QCOMPARE(chosen(form->optTRACKFORMAT), 3);
    QCOMPARE(chosen(form->OptQUALITY), 3);
    QVERIFY(allEnabled(form->OptSPEED, true) && allEnabled(form->OptQUALITY, true)
            && allEnabled(form->optTRACKFORMAT, true));
    QVERIFY(form->txtTIME->text().isEmpty() && form->txtTIME->isEnabled() && form->CmdCALCtime->isEnabled());
    QVERIFY(!form->chkSOURCE[2]->isChecked() && form->chkSOURCE[2]->isEnabled());
}

void TestAdd::pageBreak_data()
{
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QString>("result");
    // Positions count in "ab\ncd", where 0 is before the a, 3 is just after the line break and 5
    // is the end.
    QTest::newRow("at start") << 0 << 0 << "\fab\ncd";
    QTest::newRow("at end") << 5 << 5 << "ab\ncd\f";
    QTest::newRow("after line break") << 3 << 3 << "ab\n\fcd";
    // The selection from 1 to 4 covers "b\nc". The mark goes in at its start and the selected text
    // is not replaced.
    QTest::newRow("selection kept") << 1 << 4 << "a\fb\ncd";
}

void TestAdd::pageBreak()
{
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(QString, result);
    EntryFixture f;
    auto form = openAdd(f);
    form->TxtCOMMENTS->setPlainText(QStringLiteral("ab\ncd"));
    QTextCursor c = form->TxtCOMMENTS->textCursor();
    c.setPosition(selStart);
    // Keeping the anchor makes a selection from selStart to selEnd with the cursor at selEnd.
    c.setPosition(selEnd, QTextCursor::KeepAnchor);
    form->TxtCOMMENTS->setTextCursor(c);
    form->cmdPAGEBREAK->click();
    QCOMPARE(form->TxtCOMMENTS->toPlainText(), result);
    // The cursor ends up in front of the new mark, also when it stood at the far end of a
    // selection: in the last row it goes from 4 to 1.
    QCOMPARE(form->TxtCOMMENTS->textCursor().position(), selStart);
    QCOMPARE(QApplication::focusWidget(), form->TxtCOMMENTS);
    // The mark survives into the record (line breaks as CR LF).
    form->TxtNUMBERidx->setText(QStringLiteral("P1"));
    // The editor hands out line breaks as a single \n, while the record holds CR LF, so the
    // expected text is converted first.
    QString stored = result;
    stored.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QCOMPARE(form->recordFromControls().Comments, stored);
}

void TestAdd::pageBreak_fullBoxRefused()
{
    EntryFixture f;
    auto form = openAdd(f);
    // This fills the box exactly, so a page break would be one character too many and has to be
    // refused with a beep.
    const QString full(CommentsWidth, QLatin1Char('x'));
    form->TxtCOMMENTS->setPlainText(full);
    form->cmdPAGEBREAK->click();
    QCOMPARE(form->TxtCOMMENTS->toPlainText(), full);
    QCOMPARE(f.prompter.count(ShownPrompt::Beep), 1);
}

void TestAdd::keyFilters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("index upper case") << "TxtNUMBERidx" << "" << "ab12" << "AB12";
    // 19 letters are typed and the last three are dropped.
    QTest::newRow("index 16 max") << "TxtNUMBERidx" << "" << "abcdefghijklmnopqrs" << "ABCDEFGHIJKLMNOP";
    QTest::newRow("label keeps case") << "TxtLABEL" << "" << "ab12" << "ab12";
    QTest::newRow("length stops at 4") << "CmbLENGTH" << "" << "12501" << "1250";
    // An editable combo box completes typed text from its list by default. This row fails if that
    // happens, as more than the 3 would then be in the box.
    QTest::newRow("length not completed") << "CmbLENGTH" << "" << "3" << "3";
    QTest::newRow("length not only digits") << "CmbLENGTH" << "" << "ab" << "ab";
    // The box already holds four characters, and the apostrophe still gets in as a fifth.
    QTest::newRow("length apostrophe passes") << "CmbLENGTH" << "1800" << "'" << "1800'";
    QTest::newRow("time stops at 3") << "txtTIME" << "" << "1234" << "123";
    // "ERR" takes up all three places, so the digit has no room.
    QTest::newRow("time full refuses") << "txtTIME" << "ERR" << "5" << "ERR";
}

void TestAdd::keyFilters()
{
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    EntryFixture f;
    auto form = openAdd(f);
    // The length box is a combo box, so its inner line edit is fetched from it. The others are
    // found by object name, which must therefore match the names in the rows.
    QLineEdit *edit = box == QLatin1String("CmbLENGTH") ? form->CmbLENGTH->lineEdit() : form->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setText(start);
    // Typing then adds to the start text instead of going in front of it.
    edit->end(false);
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), result);
}

void TestAdd::comments_lengthLabelAndLimit()
{
    EntryFixture f;
    auto form = openAdd(f);
    form->TxtCOMMENTS->setPlainText(QStringLiteral("0123456789"));
    QCOMPARE(form->LblCOMTSIZE->text(), QStringLiteral("0010b"));
    // Ten digits plus two for the line break make 12.
    form->TxtCOMMENTS->setPlainText(QStringLiteral("0123456789\n")); // a line break is CR LF
    QCOMPARE(form->LblCOMTSIZE->text(), QStringLiteral("0012b"));

    // Pasting fills the box up to the limit and no further; typing stops there.
    form->TxtCOMMENTS->clear();
    form->TxtCOMMENTS->setFocus();
    QGuiApplication::clipboard()->setText(QString(CommentsWidth + 50, QLatin1Char('y')));
    form->TxtCOMMENTS->paste();
    // 50 characters more than fit were on the clipboard, and the surplus is cut off.
    QCOMPARE(form->TxtCOMMENTS->toPlainText().size(), qsizetype(CommentsWidth));
    QCOMPARE(form->LblCOMTSIZE->text(), QStringLiteral("8192b"));
    QTest::keyClicks(form->TxtCOMMENTS, QStringLiteral("zz"));
    // Return is tried separately because a line break counts as two characters and is not typed as
    // a letter.
    QTest::keyClick(form->TxtCOMMENTS, Qt::Key_Return);
    QCOMPARE(form->LblCOMTSIZE->text(), QStringLiteral("8192b"));
    // Deleting one character frees one place, and the z then fits, so a box that was full accepts
    // typing again.
    QTest::keyClick(form->TxtCOMMENTS, Qt::Key_Backspace);
    QTest::keyClicks(form->TxtCOMMENTS, QStringLiteral("z"));
    QVERIFY(form->TxtCOMMENTS->toPlainText().endsWith(QLatin1Char('z')));

    // A pasted line break that no longer fits is cut with what follows it.
    form->TxtCOMMENTS->setPlainText(QString(CommentsWidth - 3, QLatin1Char('a')));
    // Pasting goes in at the cursor, and three places are free at the end. The b and its CR LF
    // take all three, so the c is dropped and the text ends with the line break.
    form->TxtCOMMENTS->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("b\r\nc"));
    form->TxtCOMMENTS->paste();
    QCOMPARE(form->TxtCOMMENTS->storedText().size(), qsizetype(CommentsWidth));
    QVERIFY(form->TxtCOMMENTS->storedText().endsWith(QLatin1String("b\r\n")));

    // The label box takes a paste only up to its width.
    form->TxtLABEL->setFocus();
    QGuiApplication::clipboard()->setText(QString(200, QLatin1Char('L')));
    form->TxtLABEL->paste();
    QCOMPARE(form->TxtLABEL->text().size(), qsizetype(LabelWidth));
}

void TestAdd::add_emptyIndexRefusedYellowUntilFocusLeaves()
{
    EntryFixture f;
    auto form = openAdd(f);
    QApplication::setActiveWindow(form.get());
    // The focus starts elsewhere, so finding it in the index box afterwards shows that the refusal
    // moved it there.
    form->TxtLABEL->setFocus();
    form->cmdADD->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Beep), 1);
    QCOMPARE(f.store.qDBRecordCount(Total), 0);
    QCOMPARE(form->TxtNUMBERidx->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(QApplication::focusWidget(), form->TxtNUMBERidx);
    // Taking the focus away is what ends the yellow, not entering an index.
    form->TxtLABEL->setFocus();
    QVERIFY(form->TxtNUMBERidx->palette().color(QPalette::Base) != QColor(255, 255, 0));

    // An index of spaces passes the check and is stored empty.
    form->TxtNUMBERidx->setText(QStringLiteral("   "));
    form->cmdADD->click();
    QCOMPARE(f.store.qDBRecordCount(Total), 1);
    QCOMPARE(f.read(1).IndexNumber, QString());
}

void TestAdd::add_storesListsAndResets()
{
    EntryFixture f;
    auto form = openAdd(f);
    for (int i = 0; i < 2; ++i) { // the same index twice: both stored and listed
        form->TxtNUMBERidx->setText(QStringLiteral("R1"));
        form->TxtLABEL->setText(QStringLiteral("  Concert  "));
        // These clicks toggle. On the second pass they would untick the boxes if the reset after
        // the first add had left them ticked, and the sum checked below would be wrong.
        form->chkSOURCE[0]->click();
        form->chkSOURCE[3]->click();
        form->chkSOURCE[11]->click();
        form->OptSPEED[2]->click();
        form->CmbLENGTH->setEditText(QStringLiteral("1200"));
        form->CmdCALCtime->click();
        form->cmdADD->click();
    }
    QCOMPARE(f.store.qDBRecordCount(Total), 2);
    // The second record is the one read, as it also depends on the reset between the two adds.
    const TapeRecord r = f.read(2);
    QCOMPARE(r.IndexNumber, QStringLiteral("R1"));
    // The spaces typed around the label are not stored.
    QCOMPARE(r.Label, QStringLiteral("Concert"));
    // Each source is one bit by its position: boxes 0, 3 and 11 give 1, 8 and 2048.
    QCOMPARE(r.RecordingSources, uint16_t(1 + 8 + 2048));
    QCOMPARE(r.Speed, int16_t(2));
    QCOMPARE(r.RunningTime, 32.0f);
    QCOMPARE(r.Length, QStringLiteral("1200"));
    QCOMPARE(f.list.count(), 2);
    // Rows count from 0 and records from 1, so row 1 has the key of record 2: its number followed
    // by q.
    QCOMPARE(f.list.keyAt(1), QStringLiteral("2q"));
    // The minutes are padded to three places, which is why 32 has a space in front.
    QCOMPARE(f.list.textAt(1, 4), QStringLiteral(" 32 min"));
    QVERIFY(form->TxtNUMBERidx->text().isEmpty()); // reset for the next tape
    QVERIFY(form->isVisible());
    QVERIFY(!form->FormModified());
}

void TestAdd::add_storeFailure_keepsForm()
{
    EntryFixture f;
    auto form = openAdd(f);
    form->TxtNUMBERidx->setText(QStringLiteral("F1"));
    // Closing the store underneath the window makes the add fail.
    QVERIFY(f.store.qDBClose().ok());
    // Retry runs the add again, which fails again and asks again, and Cancel ends it. That gives
    // the two messages counted below.
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    form->cmdADD->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(f.prompter.last().title, QStringLiteral("Database Error"));
    QCOMPARE(f.prompter.last().buttons, PromptButtons::RetryCancel);
    QCOMPARE(form->TxtNUMBERidx->text(), QStringLiteral("F1"));
    // A tape that was not stored must not show up in the list either.
    QCOMPARE(f.list.count(), 0);
}

void TestAdd::addThenEdit_roundTrip()
{
    EntryFixture f;
    {
        auto form = openAdd(f);
        form->TxtNUMBERidx->setText(QStringLiteral("E7"));
        form->TxtLABEL->setText(QStringLiteral("Live set"));
        form->CmbLENGTH->setEditText(QStringLiteral("2500"));
        form->OptREELSIZE[0]->click();
        form->OptCONDITION[2]->click();
        form->OptQUALITY[0]->click();
        form->optTRACKFORMAT[5]->click();
        form->chkSOURCE[4]->click();
        form->CmdCALCtime->click();
        QCOMPARE(form->txtTIME->text(), QStringLiteral("133.3333"));
        form->TxtCOMMENTS->setPlainText(QStringLiteral("line 1\nline 2"));
        form->cmdADD->click();
        form->cmdEXIT->click();
        QVERIFY(!form->isVisible());
    }
    // The add stores the calculated time with its fraction. The edit window further down shows it
    // as 133.
    QCOMPARE(f.read(1).RunningTime, 133.3333f);

    auto form = openEdit(f, 1);
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit Tape"));
    QVERIFY(!form->cmdADD->isVisible() && !form->cmdRESET->isVisible() && form->cmdSAVE->isVisible());
    QCOMPARE(form->TxtNUMBERidx->text(), QStringLiteral("E7"));
    QCOMPARE(form->TxtLABEL->text(), QStringLiteral("Live set"));
    QCOMPARE(form->CmbLENGTH->currentText(), QStringLiteral("2500"));
    QCOMPARE(form->txtTIME->text(), QStringLiteral("133"));
    QCOMPARE(chosen(form->OptREELSIZE), 0);
    QCOMPARE(chosen(form->OptCONDITION), 2);
    QCOMPARE(chosen(form->OptQUALITY), 0);
    QCOMPARE(chosen(form->optTRACKFORMAT), 5);
    QVERIFY(form->chkSOURCE[4]->isChecked() && !form->chkSOURCE[0]->isChecked());
    QCOMPARE(form->TxtCOMMENTS->toPlainText(), QStringLiteral("line 1\nline 2"));
    // Filling the controls from the record changes them too, but that must not count as an edit.
    QVERIFY(!form->FormModified());
    QVERIFY(!form->lblMOD->isVisible());

    form->TxtLABEL->setText(QStringLiteral("Live set, side B"));
    QVERIFY(form->lblMOD->isVisible());
    // Saving clears the modified state and leaves the window open, unlike cmdEXIT.
    form->cmdSAVE->click();
    QVERIFY(!form->FormModified() && !form->lblMOD->isVisible());
    QVERIFY(form->isVisible());
    const TapeRecord r = f.read(1);
    QCOMPARE(r.Label, QStringLiteral("Live set, side B"));
    QCOMPARE(r.RunningTime, 133.0f); // the box showed whole minutes
    QCOMPARE(r.Comments, QStringLiteral("line 1\r\nline 2"));
    // Source box 4 is bit 4, so 16. It has gone through a load and a save unchanged.
    QCOMPARE(r.RecordingSources, uint16_t(16));
    QCOMPARE(f.list.textAt(0, 5), QStringLiteral("Live set, side B"));
    QCOMPARE(f.list.textAt(0, 4), QStringLiteral("133 min")); // the short form of an update
}

void TestAdd::edit_blankTapeShowsMarkOnly()
{
    EntryFixture f;
    // The extra word after the mark is there to be lost: the window shows the mark alone, and
    // saving writes it back that way.
    TapeRecord blank = SampleTape(QStringLiteral("B1"), QStringLiteral("* BLANK * spare"));
    blank.Blank = -1;
    blank.Speed = -1;
    blank.AudioQuality = -1;
    blank.RecordingSources = 0;
    blank.TrackFormat = 4;
    blank.RunningTime = 0;
    f.add(blank);
    auto form = openEdit(f, 1);
    QVERIFY(form->chkBLANK->isChecked());
    QCOMPARE(form->TxtLABEL->text(), QStringLiteral("* BLANK *"));
    QVERIFY(!form->txtTIME->isEnabled() && form->txtTIME->text().isEmpty());
    QVERIFY(allEnabled(form->OptSPEED, false));
    // A stored speed of -1 comes up as option 4, the same state that ticking the box produces.
    QCOMPARE(chosen(form->OptSPEED), 4);
    QCOMPARE(chosen(form->OptQUALITY), 1); // -1 leaves the option as it was
    QVERIFY(!form->FormModified());
    form->cmdSAVE->click();
    QCOMPARE(f.read(1).Label, QStringLiteral("* BLANK *"));
    // Quality option 1 is still selected in the window, yet -1 is saved, because the blank tick
    // decides the value.
    QCOMPARE(f.read(1).AudioQuality, int16_t(-1));
}

void TestAdd::edit_loadFailure_closes()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("A")));
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    ADD form(*f.ctx, &f.list);
    form.Mode = QStringLiteral("EDIT");
    // The store holds just record 1, so reading record 5 fails.
    form.setCurRecKey(5);
    bool stuck = false;
    QTimer::singleShot(5000, &form, [&] { // a guard against hanging, not a timing
        stuck = true;
        form.done(0);
    });
    // The window is run with exec and not through openEdit, whose wait for an active window does
    // not suit one that closes during its load.
    form.exec(); // returns once the failed load closed it
    QVERIFY(!stuck);
    QVERIFY(!form.isVisible());
    // The first message was answered with Retry and the second with Cancel.
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(f.prompter.last().title, QStringLiteral("Database Error"));
}

void TestAdd::modified_setByEditsInEditMode_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("modified");
    for (const char *a : {"index", "label", "time", "comments", "typed length", "speed", "reel", "condition",
                          "quality", "track", "source", "blank"})
        QTest::newRow(a) << QString::fromLatin1(a) << true;
    // Typing in the length box counts as an edit, but a change of the selected entry does not.
    QTest::newRow("picked length") << "picked length" << false;
    QTest::newRow("calculate same text") << "calculate same" << false;
}

void TestAdd::modified_setByEditsInEditMode()
{
    QFETCH(QString, action);
    QFETCH(bool, modified);
    EntryFixture f;
    TapeRecord r = SampleTape(QStringLiteral("M1"));
    // 3600 ft at 1 7/8 ips is 43200 inches in 23040 seconds, or 384 minutes. The last branch
    // relies on this text being in the box already.
    r.RunningTime = 384;
    f.add(r);
    auto form = openEdit(f, 1);
    // The window must start unmodified, or the check at the end would say nothing about the
    // action.
    QVERIFY(!form->lblMOD->isVisible());
    if (action == QLatin1String("index"))
        QTest::keyClicks(form->TxtNUMBERidx, QStringLiteral("x"));
    else if (action == QLatin1String("label"))
        QTest::keyClicks(form->TxtLABEL, QStringLiteral("x"));
    else if (action == QLatin1String("time"))
        QTest::keyClick(form->txtTIME, Qt::Key_Backspace);
    else if (action == QLatin1String("comments"))
        QTest::keyClicks(form->TxtCOMMENTS, QStringLiteral("x"));
    else if (action == QLatin1String("typed length"))
        QTest::keyClick(form->CmbLENGTH->lineEdit(), Qt::Key_Backspace);
    else if (action == QLatin1String("picked length"))
        form->CmbLENGTH->setCurrentIndex(2); // what choosing from the list does
    else if (action == QLatin1String("speed"))
        form->OptSPEED[1]->click(); // a click on the chosen option counts too
    else if (action == QLatin1String("reel"))
        form->OptREELSIZE[2]->click();
    else if (action == QLatin1String("condition"))
        form->OptCONDITION[3]->click();
    else if (action == QLatin1String("quality"))
        form->OptQUALITY[3]->click();
    else if (action == QLatin1String("track"))
        form->optTRACKFORMAT[0]->click();
    else if (action == QLatin1String("source"))
        form->chkSOURCE[9]->click();
    else if (action == QLatin1String("blank"))
        form->chkBLANK->click(); // through the label and time it changes
    else if (action == QLatin1String("calculate same")) {
        // setChecked is used because a click on a speed option would mark the form as modified by
        // itself. The check two lines on makes sure that neither preparation did so.
        form->OptSPEED[0]->setChecked(true);
        form->CmbLENGTH->setEditText(QStringLiteral("3600"));
        QVERIFY(!form->FormModified());
        form->CmdCALCtime->click(); // 3600 ft at 1 7/8 ips is the 384 already shown
    }
    QCOMPARE(form->FormModified(), modified);
    QCOMPARE(form->lblMOD->isVisible(), modified);
}

void TestAdd::modified_neverInAddMode()
{
    EntryFixture f;
    auto form = openAdd(f);
    // The same kinds of change mark the form in edit mode, as the test before this one shows.
    QTest::keyClicks(form->TxtNUMBERidx, QStringLiteral("x"));
    form->OptSPEED[0]->click();
    form->chkSOURCE[0]->click();
    QVERIFY(!form->FormModified());
    QVERIFY(!form->lblMOD->isVisible());
    form->cmdEXIT->click(); // closes without a question
    QVERIFY(!form->isVisible());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
}

void TestAdd::close_asksOnlyWhenModified()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("C1")));
    {
        auto form = openEdit(f, 1);
        // Nothing has been changed, so the window closes without a prompt.
        form->cmdEXIT->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
    }
    auto form = openEdit(f, 1);
    form->TxtLABEL->setText(QStringLiteral("changed"));
    f.prompter.answer(PromptAnswer::No);
    form->cmdEXIT->click();
    QVERIFY(form->isVisible());
    // Answering No leaves the window as it was, with the edit still in it.
    QCOMPARE(form->TxtLABEL->text(), QStringLiteral("changed"));
    const ShownPrompt &q = f.prompter.last();
    QCOMPARE(q.text, QStringLiteral("Close with out saving?"));
    QCOMPARE(q.title, QStringLiteral("Confirm"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);
    f.prompter.answer(PromptAnswer::Yes);
    QTest::keyClick(form.get(), Qt::Key_Escape); // Escape asks like Close
    QVERIFY(!form->isVisible());
    // One question came from the first close and one from Escape.
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    // Yes throws the edit away, so the record still has the label it was added with.
    QCOMPARE(f.read(1).Label, QStringLiteral("Label"));
}

void TestAdd::closeBox_asksAndNoKeepsOpen()
{
    EntryFixture f;
    f.add(SampleTape(QStringLiteral("C1")));
    auto form = openEdit(f, 1);
    form->TxtLABEL->setText(QStringLiteral("changed"));
    auto closeBox = [&form] {
        QCloseEvent e;
        QSpontaneKeyEvent::setSpontaneous(&e); // as the window system sends it
        // Both closes through this path ask, as the checks below show, so the spontaneous flag has
        // to reach the window's close handler.
        QApplication::instance()->notify(form.get(), &e); // sendEvent would clear the flag
    };
    f.prompter.answer(PromptAnswer::No);
    closeBox();
    QVERIFY(form->isVisible());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(f.prompter.last().text, QStringLiteral("Close with out saving?"));
    f.prompter.answer(PromptAnswer::Yes);
    closeBox();
    QVERIFY(!form->isVisible());

    // Program shutdown closes every window without asking.
    auto again = openEdit(f, 1);
    again->TxtLABEL->setText(QStringLiteral("changed"));
    // The form is modified here as well. The prompt count staying at 2 is what shows that this
    // close did not ask.
    QVERIFY(again->windowHandle()->close());
    QVERIFY(!again->isVisible());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
}

void TestAdd::minimumSize_kept()
{
    EntryFixture f;
    auto form = openAdd(f);
    // The request is far below the minimum, so the window must stop at its own limit.
    form->resize(100, 100);
    QVERIFY(form->width() >= 669);
    QVERIFY(form->height() >= 560);
    // The comments box takes the room the window gains.
    const int before = form->TxtCOMMENTS->height();
    form->resize(form->width() + 200, form->height() + 200);
    // The layout passes on the new size through events, so they have to be handled before the
    // height is read.
    QApplication::processEvents();
    QVERIFY(form->TxtCOMMENTS->height() > before);
}

// Supplies a main that creates the QApplication the widgets need and runs the slots. The moc file
// is included after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestAdd)
#include "tst_add.moc"
