// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/tapeeditor.h"

#include "cataloguewidgets/limitedtextedit.h"
#include "entry/limitededits.h"
#include "entryfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Returns the position of the checked button, or -1 when none is checked. The position is also the
// number a record holds for a normal tape: clicking speedOptions[2] is stored as speed 2. A blank
// tape breaks that link, since its record holds -1 while a button still shows as chosen.
int chosen(const QVector<QRadioButton *> &opts)
{
    for (int i = 0; i < opts.size(); ++i)
        if (opts[i]->isChecked())
            return i;
    return -1;
}

// True when each button's enabled state equals on. With on set to false this means that the whole
// group is greyed out, which is stricter than "not all are enabled": one button left enabled makes
// it fail. An empty list passes either way.
bool allEnabled(const QVector<QRadioButton *> &opts, bool on)
{
    for (auto *o : opts)
        if (o->isEnabled() != on)
            return false;
    return true;
}

// A window in edit mode for record n, shown (which loads it).
std::unique_ptr<TapeEditor> openEdit(EntryFixture &f, int32_t n)
{
    auto form = std::make_unique<TapeEditor>(*f.ctx, &f.list);
    // The mode and the record key have to be in place before show(), because showing the window is
    // what reads the record into the controls.
    form->mode = TapeEditorMode::Edit;
    form->setRecordKey(n);
    form->show();
    // Several tests read the focus widget or send keys, and that depends on the window being
    // active. A window that does not become active only gives a warning here, so a focus check
    // that fails later in the same test may have its cause at this point.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("window not active");
    return form;
}

// Opens the window for a new tape, with the form at its defaults. The window is handed a pointer
// to f.list, so a test must declare its fixture before the window: locals are destroyed in reverse
// order, and the window then goes first.
std::unique_ptr<TapeEditor> openAdd(EntryFixture &f)
{
    auto form = std::make_unique<TapeEditor>(*f.ctx, &f.list);
    form->mode = TapeEditorMode::Add;
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("window not active");
    return form;
}

} // namespace

// Drives the add/edit window through its real controls and checks what reaches the store, the list
// and the prompter. Qt Test calls each private slot, and runs one that has a _data partner once
// per row. Tests that open a window build their own EntryFixture, so records and prompts do not
// carry over; the clipboard and the application palette are shared by the whole process. An answer
// to a question must be queued on f.prompter before the action that asks it, because the prompt is
// answered from that queue while the click is still running.
class TestTapeEditor : public QObject {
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
    void comments_inputMethodTextCutToLimit();
    void unstorableCharacters_refusedWhereTypedOrPasted_data();
    void unstorableCharacters_refusedWhereTypedOrPasted();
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
    void tab_followsTheFormAndLandsOnChosenOptions();
};

void TestTapeEditor::calculate_data()
{
    // The length is in feet and speed is a position in speedOptions, which is not in order of
    // speed: 0 is 1 7/8, 1 is 3 3/4, 2 is 7 1/2, 3 is 15, 4 is "other" and 5 is 15/16 inches per
    // second. The time is feet * 12 / speed / 60, so 1200 ft at 7 1/2 gives 14400 / 7.5 = 1920
    // seconds, shown as 32 minutes.
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1200 at 7 1/2") << "1200" << 2 << "32";
    QTest::newRow("2500 at 3 3/4") << "2500" << 1 << "133.3333";
    QTest::newRow("1800 at 15/16") << "1800" << 5 << "384";
    QTest::newRow("1800 at 1 7/8") << "1800" << 0 << "192";
    QTest::newRow("9999 at 15") << "9999" << 3 << "133.32";
    // 9999 is the longest length accepted, as the row above shows; one foot more gives "ERR" and
    // not a number.
    QTest::newRow("above 9999") << "10000" << 1 << "ERR";
    QTest::newRow("empty length") << "" << 1 << "ERR";
    QTest::newRow("zero length") << "0" << 1 << "ERR";
    QTest::newRow("not a number") << "abc" << 1 << "ERR";
    // "Other" names no speed to divide by, so a valid length still ends in "ERR".
    QTest::newRow("speed other") << "1800" << 4 << "ERR";
    // The number is read from the front of the text and what follows is ignored, so "1200ft"
    // counts as 1200. Text without a leading number, such as "abc", gives "ERR".
    QTest::newRow("leading number") << "1200ft" << 2 << "32";
    // Zero is refused but a negative length is worked out like a positive one: -600 * 12 / 7.5 /
    // 60 = -16.
    QTest::newRow("negative not refused") << "-600" << 2 << "-16";
}

void TestTapeEditor::calculate()
{
    QFETCH(QString, length);
    QFETCH(int, speed);
    QFETCH(QString, shown);
    // The row is checked twice, first on the plain function and then through the window, so a
    // failure here points to the arithmetic and one further down to how the button reads the
    // controls.
    QCOMPARE(calculateRunningTime(length, speed), shown);

    EntryFixture f;
    auto form = openAdd(f);
    // setEditText() goes round the key filter that stops typing at four characters. That is how
    // "10000" and "1200ft" get into the box at all.
    form->lengthCombo->setEditText(length);
    form->speedOptions[speed]->click();
    form->calculateTimeButton->click();
    // The result may be longer than the three characters a user can type here: "133.3333" is put
    // in whole.
    QCOMPARE(form->timeEdit->text(), shown);
    // "ERR" is not an error state: it reads as a running time of 0.
    if (shown == QLatin1String("ERR"))
        QCOMPARE(form->recordFromControls().runningTime, 0.0f);
}

void TestTapeEditor::runningTimeBoxText_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero empty") << 0.0f << "";
    QTest::newRow("fraction rounded") << 133.3333f << "133";
    // A half goes up, so 44.5 becomes 45; rounding halves to the even number would give 44.
    QTest::newRow("half up") << 44.5f << "45";
    // The emptiness test comes after the rounding: 0.3 rounds to 0, and a 0 is shown as an empty
    // box and not as "0".
    QTest::newRow("small rounds to nothing") << 0.3f << "";
    QTest::newRow("whole") << 90.0f << "90";
}

void TestTapeEditor::runningTimeBoxText()
{
    QFETCH(float, minutes);
    QFETCH(QString, text);
    // The leading :: is needed because this test method has the same name as the function. Without
    // it the name would resolve to the member, which takes no arguments, and the call would not
    // compile.
    QCOMPARE(::runningTimeBoxText(minutes), text);
}

void TestTapeEditor::addMode_resetsAndAutoFills()
{
    EntryFixture f;
    // The options are set before the window opens, since the automatic text is filled in as part
    // of opening it.
    f.options.autoFillComments = true;
    f.options.autoFillText = QStringLiteral("Recorded by:\r\nNotes:");
    auto form = openAdd(f);
    QCOMPARE(form->windowTitle(), QStringLiteral("Add Tape"));
    QVERIFY(form->addButton->isVisible() && form->resetButton->isVisible() && !form->saveButton->isVisible());
    QVERIFY(!form->helpButton->isEnabled());
    QCOMPARE(form->commentsEdit->text(), QStringLiteral("Recorded by:\r\nNotes:"));
    // The size counts a line break as two characters: 12 for "Recorded by:", 2 for CR LF and 6 for
    // "Notes:" make 20, padded with zeros to four digits.
    QCOMPARE(form->commentsSizeLabel->text(), QStringLiteral("0020b"));
    QVERIFY(!form->modifiedLabel->isVisible());
}

void TestTapeEditor::reset_restoresDefaults()
{
    EntryFixture f;
    auto form = openAdd(f);
    // Each control is first moved away from its default, for instance speed to 3 where the default
    // is 1. A value that Reset forgot would otherwise look right by chance.
    form->indexEdit->setText(QStringLiteral("X1"));
    form->labelEdit->setText(QStringLiteral("Label"));
    form->lengthCombo->setEditText(QStringLiteral("600"));
    form->timeEdit->setText(QStringLiteral("12"));
    form->speedOptions[3]->click();
    form->qualityOptions[4]->click();
    form->conditionOptions[0]->click();
    form->reelSizeOptions[3]->click();
    form->trackFormatOptions[5]->click();
    form->sourceChecks[7]->click();
    form->commentsEdit->setPlainText(QStringLiteral("text"));
    form->resetButton->click();
    QVERIFY(form->indexEdit->text().isEmpty() && form->labelEdit->text().isEmpty());
    QCOMPARE(form->lengthCombo->currentText(), QStringLiteral("1800"));
    QVERIFY(form->timeEdit->text().isEmpty());
    QVERIFY(form->commentsEdit->toPlainText().isEmpty());
    QCOMPARE(chosen(form->speedOptions), 1);
    QCOMPARE(chosen(form->qualityOptions), 1);
    QCOMPARE(chosen(form->conditionOptions), 1);
    QCOMPARE(chosen(form->reelSizeOptions), 1);
    QCOMPARE(chosen(form->trackFormatOptions), 3);
    QVERIFY(!form->sourceChecks[7]->isChecked());
    // Reset also puts the cursor back in the index box, so that the next tape can be typed
    // straight away.
    QCOMPARE(QApplication::focusWidget(), form->indexEdit);
}

void TestTapeEditor::blank_onThenOff()
{
    EntryFixture f;
    auto form = openAdd(f);
    // The choices differ from the defaults and from the values of a blank tape wherever the window
    // is expected to change them. The checks below can then tell a value that was kept from one
    // that was reset.
    form->labelEdit->setText(QStringLiteral("My tape"));
    form->speedOptions[2]->click();
    form->qualityOptions[3]->click();
    form->conditionOptions[4]->click();
    form->reelSizeOptions[0]->click();
    form->trackFormatOptions[1]->click();
    form->sourceChecks[2]->click();
    form->timeEdit->setText(QStringLiteral("45"));
    form->lengthCombo->setEditText(QStringLiteral("1200"));
    form->commentsEdit->setPlainText(QStringLiteral("notes"));

    // Ticking the box replaces the label with the mark, moves speed and track format to option 4,
    // clears the time and the sources, and greys out the controls that describe a recording.
    form->blankCheck->click();
    QCOMPARE(form->labelEdit->text(), QStringLiteral("* BLANK *"));
    QCOMPARE(chosen(form->speedOptions), 4);
    QCOMPARE(chosen(form->trackFormatOptions), 4);
    QVERIFY(allEnabled(form->speedOptions, false) && allEnabled(form->qualityOptions, false)
            && allEnabled(form->trackFormatOptions, false));
    QVERIFY(form->timeEdit->text().isEmpty() && !form->timeEdit->isEnabled()
            && !form->calculateTimeButton->isEnabled());
    QVERIFY(!form->sourceChecks[2]->isChecked() && !form->sourceChecks[2]->isEnabled());
    // Reel size, condition, length and comments also apply to a tape with nothing on it, so they
    // keep what was set.
    QCOMPARE(chosen(form->reelSizeOptions), 0);
    QCOMPARE(chosen(form->conditionOptions), 4);
    QCOMPARE(form->lengthCombo->currentText(), QStringLiteral("1200"));
    QCOMPARE(form->commentsEdit->toPlainText(), QStringLiteral("notes"));
    // The record does not simply repeat the buttons. Speed shows option 4 and quality still shows
    // option 3, yet both are stored as -1 because the tape is blank.
    const TapeRecord blank = form->recordFromControls();
    QVERIFY(blank.blank);
    QCOMPARE(blank.speed, int16_t(-1));
    QCOMPARE(blank.audioQuality, int16_t(-1));
    QCOMPARE(blank.recordingSources, uint16_t(0));
    QCOMPARE(blank.tapeCondition, int16_t(4));

    // The label is given the mark twice to show how much unticking removes. Taking out the first
    // "* BLANK *" leaves the spaces on both sides of it, hence the two spaces in "Side  A * BLANK
    // *".
    form->labelEdit->setText(QStringLiteral("Side * BLANK * A * BLANK *"));
    // The check box is disabled at this point and click() does nothing on a disabled button, so
    // setChecked() is used. The tick is there to prove that switching blank off clears the sources
    // as well.
    form->sourceChecks[2]->setChecked(true);
    form->blankCheck->click();
    QCOMPARE(form->labelEdit->text(), QStringLiteral("Side  A * BLANK *")); // first one only
    // Speed and track format go to the defaults 1 and 3, not back to the 2 and 1 chosen before the
    // tick: the earlier choices are not remembered. Quality is still 3 because ticking only greyed
    // it out.
    QCOMPARE(chosen(form->speedOptions), 1);
    QCOMPARE(chosen(form->trackFormatOptions), 3);
    QCOMPARE(chosen(form->qualityOptions), 3);
    QVERIFY(allEnabled(form->speedOptions, true) && allEnabled(form->qualityOptions, true)
            && allEnabled(form->trackFormatOptions, true));
    QVERIFY(form->timeEdit->text().isEmpty() && form->timeEdit->isEnabled() && form->calculateTimeButton->isEnabled());
    QVERIFY(!form->sourceChecks[2]->isChecked() && form->sourceChecks[2]->isEnabled());
}

void TestTapeEditor::pageBreak_data()
{
    // The positions count characters in "ab\ncd", where the line break is a single character: c is
    // at 3 and the end is at 5.
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QString>("result");
    QTest::newRow("at start") << 0 << 0 << "\fab\ncd";
    QTest::newRow("at end") << 5 << 5 << "ab\ncd\f";
    QTest::newRow("after line break") << 3 << 3 << "ab\n\fcd";
    // The page break goes in at the start of the selection and does not replace it. With 1 to 4
    // selected, "b\nc" survives and the form feed lands in front of it.
    QTest::newRow("selection kept") << 1 << 4 << "a\fb\ncd";
}

void TestTapeEditor::pageBreak()
{
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(QString, result);
    EntryFixture f;
    auto form = openAdd(f);
    form->commentsEdit->setPlainText(QStringLiteral("ab\ncd"));
    // textCursor() returns a copy, so the selection takes effect only when setTextCursor() hands
    // it back. The first setPosition() places the anchor and the second, with KeepAnchor,
    // stretches the selection to selEnd.
    QTextCursor c = form->commentsEdit->textCursor();
    c.setPosition(selStart);
    c.setPosition(selEnd, QTextCursor::KeepAnchor);
    form->commentsEdit->setTextCursor(c);
    form->pageBreakButton->click();
    QCOMPARE(form->commentsEdit->toPlainText(), result);
    // The cursor ends up in front of the new mark. In the selection row it stood at 4 before the
    // click and has to be at 1 afterwards. Focus returns to the text too, although a button was
    // clicked.
    QCOMPARE(form->commentsEdit->textCursor().position(), selStart);
    QCOMPARE(QApplication::focusWidget(), form->commentsEdit);
    // The mark survives into the record (line breaks as CR LF).
    form->indexEdit->setText(QStringLiteral("P1"));
    QString stored = result;
    stored.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QCOMPARE(form->recordFromControls().comments, stored);
}

void TestTapeEditor::pageBreak_fullBoxRefused()
{
    EntryFixture f;
    auto form = openAdd(f);
    const QString full(CommentsWidth, QLatin1Char('x'));
    form->commentsEdit->setPlainText(full);
    // The box already holds CommentsWidth characters, so the one character of a page break has no
    // room. The button must go through the same limit as typing: the text stays as it was and the
    // user hears a beep.
    form->pageBreakButton->click();
    QCOMPARE(form->commentsEdit->toPlainText(), full);
    QCOMPARE(f.prompter.count(ShownPrompt::Beep), 1);
}

void TestTapeEditor::keyFilters_data()
{
    // The box column holds an object name, start is put in directly without passing the filter,
    // and typed arrives as key presses.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("index upper case") << "indexEdit"
                                      << ""
                                      << "ab12"
                                      << "AB12";
    // Nineteen letters are typed and the first sixteen, A to P, remain. Upper-casing and the limit
    // work together on each key.
    QTest::newRow("index 16 max") << "indexEdit"
                                  << ""
                                  << "abcdefghijklmnopqrs"
                                  << "ABCDEFGHIJKLMNOP";
    QTest::newRow("label keeps case") << "labelEdit"
                                      << ""
                                      << "ab12"
                                      << "ab12";
    QTest::newRow("length stops at 4") << "lengthCombo"
                                       << ""
                                       << "12501"
                                       << "1250";
    // An editable combo box completes from its list by default, which would turn a typed "3" into
    // a longer entry that starts with it. This row keeps that switched off.
    QTest::newRow("length not completed") << "lengthCombo"
                                          << ""
                                          << "3"
                                          << "3";
    QTest::newRow("length not only digits") << "lengthCombo"
                                            << ""
                                            << "ab"
                                            << "ab";
    // The box is full with the four characters of "1800", yet the apostrophe is let through as a
    // fifth. The limit of four does not hold for this key.
    QTest::newRow("length apostrophe passes") << "lengthCombo"
                                              << "1800"
                                              << "'"
                                              << "1800'";
    QTest::newRow("time stops at 3") << "timeEdit"
                                     << ""
                                     << "1234"
                                     << "123";
    // "ERR" takes up the three characters the box allows, so a digit is refused until something is
    // deleted.
    QTest::newRow("time full refuses") << "timeEdit"
                                       << "ERR"
                                       << "5"
                                       << "ERR";
}

void TestTapeEditor::keyFilters()
{
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    EntryFixture f;
    auto form = openAdd(f);
    // The keys must go to the line edit inside the combo box. Searching for a QLineEdit by the
    // name "lengthCombo" would find nothing, because that name belongs to the combo box itself.
    QLineEdit *edit
        = box == QLatin1String("lengthCombo") ? form->lengthCombo->lineEdit() : form->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setText(start);
    edit->end(false);
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), result);
}

void TestTapeEditor::comments_lengthLabelAndLimit()
{
    EntryFixture f;
    auto form = openAdd(f);
    form->commentsEdit->setPlainText(QStringLiteral("0123456789"));
    QCOMPARE(form->commentsSizeLabel->text(), QStringLiteral("0010b"));
    form->commentsEdit->setPlainText(QStringLiteral("0123456789\n")); // a line break is CR LF
    QCOMPARE(form->commentsSizeLabel->text(), QStringLiteral("0012b"));

    // Pasting fills the box up to the limit and no further; typing stops there.
    form->commentsEdit->clear();
    // The clipboard text is 50 characters over the limit of 8192. The paste keeps the front part,
    // and the message counts both parts: 8192 + 50 = 8242.
    form->commentsEdit->setFocus();
    QGuiApplication::clipboard()->setText(QString(CommentsWidth + 50, QLatin1Char('y')));
    form->commentsEdit->paste();
    QCOMPARE(form->commentsEdit->toPlainText().size(), qsizetype(CommentsWidth));
    QCOMPARE(form->commentsSizeLabel->text(), QStringLiteral("8192b"));
    // ...and says how much it left out.
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(f.prompter.last().text,
             QStringLiteral("The pasted text was cut: 8192 of its 8242 characters fit, 50 were left out."));
    // With the box full neither letters nor a line break get in. Removing one character makes room
    // for exactly one more, which shows that the limit follows the current length.
    QTest::keyClicks(form->commentsEdit, QStringLiteral("zz"));
    QTest::keyClick(form->commentsEdit, Qt::Key_Return);
    QCOMPARE(form->commentsSizeLabel->text(), QStringLiteral("8192b"));
    QTest::keyClick(form->commentsEdit, Qt::Key_Backspace);
    QTest::keyClicks(form->commentsEdit, QStringLiteral("z"));
    QVERIFY(form->commentsEdit->toPlainText().endsWith(QLatin1Char('z')));

    // A pasted line break that no longer fits is cut with what follows it.
    form->commentsEdit->setPlainText(QString(CommentsWidth - 3, QLatin1Char('a')));
    // setPlainText() leaves the cursor at the start, so it is moved to the end first. The box
    // holds 8189 characters, leaving room for three: "b", CR and LF fit and bring it to 8192, and
    // "c" is left out.
    form->commentsEdit->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("b\r\nc"));
    form->commentsEdit->paste();
    // The limit is measured on text(), where a line break is CR LF. toPlainText() has a single
    // character for it and would give 8191 here.
    QCOMPARE(form->commentsEdit->text().size(), qsizetype(CommentsWidth));
    QVERIFY(form->commentsEdit->text().endsWith(QLatin1String("b\r\n")));
    QCOMPARE(f.prompter.last().text,
             QStringLiteral("The pasted text was cut: 3 of its 4 characters fit, 1 were left out."));

    // The label box takes a paste only up to its width.
    form->labelEdit->setFocus();
    QGuiApplication::clipboard()->setText(QString(200, QLatin1Char('L')));
    form->labelEdit->paste();
    QCOMPARE(form->labelEdit->text().size(), qsizetype(LabelWidth));
}

void TestTapeEditor::comments_inputMethodTextCutToLimit()
{
    EntryFixture f;
    auto form = openAdd(f);
    form->commentsEdit->setPlainText(QString(CommentsWidth - 2, QLatin1Char('a')));
    form->commentsEdit->moveCursor(QTextCursor::End);
    form->commentsEdit->setFocus();
    // Text committed by an input method does not come as key presses, so a filter on keys alone
    // would miss it. With 8190 characters in the box, "bcd" has to be cut to "bc".
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("bcd"));
    QApplication::sendEvent(form->commentsEdit, &compose);
    QCOMPARE(form->commentsEdit->text(), QString(CommentsWidth - 2, QLatin1Char('a')) + QStringLiteral("bc"));
    QCOMPARE(form->commentsSizeLabel->text(), QStringLiteral("8192b"));
}

void TestTapeEditor::unstorableCharacters_refusedWhereTypedOrPasted_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString ch = QStringLiteral("The catalogue cannot store the character \"%1\" (U+%2).");
    QTest::newRow("label typed") << "labelEdit" << false << QStringLiteral("Dvo\u0159\u00e1k")
                                 << QStringLiteral("Dvo\u00e1k") << ch.arg(QStringLiteral("\u0159"), "0159");
    // Two characters of this text cannot be stored, and the message names just the first one.
    QTest::newRow("label pasted") << "labelEdit" << true << QStringLiteral("\u0141\u00f3d\u017a") << QString()
                                  << ch.arg(QStringLiteral("\u0141"), "0141");
    // This character takes up two QChar units. The message has to put them together and show 1F600
    // and the whole character, not one half of the pair.
    QTest::newRow("label pasted, beyond U+FFFF") << "labelEdit" << true << QStringLiteral("a\U0001F600b") << QString()
                                                 << ch.arg(QStringLiteral("\U0001F600"), "1F600");
    // Being storable does not depend on how high the code is: the euro sign, U+20AC, is kept while
    // the lower U+0142 is refused. The message names the character as it was typed, before the
    // index box turns it into upper case.
    QTest::newRow("index typed, euro sign kept")
        << "indexEdit" << false << QStringLiteral("a\u20ac\u0142") << QStringLiteral("A\u20ac")
        << ch.arg(QStringLiteral("\u0142"), "0142");
    QTest::newRow("comments typed") << "commentsEdit" << false << QStringLiteral("Dvo\u0159\u00e1k")
                                    << QStringLiteral("Dvo\u00e1k") << ch.arg(QStringLiteral("\u0159"), "0159");
    QTest::newRow("comments pasted") << "commentsEdit" << true << QStringLiteral("x \u0141\u00f3d\u017a") << QString()
                                     << ch.arg(QStringLiteral("\u0141"), "0141");
}

void TestTapeEditor::unstorableCharacters_refusedWhereTypedOrPasted()
{
    QFETCH(QString, box);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    EntryFixture f;
    auto form = openAdd(f);
    // Adding a tape needs an index, so one is filled in for the rows that test another box. In the
    // index rows the text under test serves as the index.
    if (box != QLatin1String("indexEdit"))
        form->indexEdit->setText(QStringLiteral("T1"));
    QWidget *edit = form->findChild<QWidget *>(box);
    QVERIFY(edit);
    edit->setFocus();
    if (pasted) {
        QGuiApplication::clipboard()->setText(input);
        // The paste goes in as the keyboard shortcut, so it takes the same way through the box as
        // a user's paste.
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        // One key per character, as a keyboard layout with them would send.
        for (const QChar c : input)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    auto text = [&] {
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            return line->text();
        return form->commentsEdit->toPlainText();
    };
    QCOMPARE(text(), shown);
    // One beep and one message for the whole input: the characters that can be stored must not
    // raise anything themselves.
    QCOMPARE(f.prompter.count(ShownPrompt::Beep), 1);
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(f.prompter.last().text, message);
    QCOMPARE(f.prompter.last().icon, PromptIcon::Warning);

    // What is stored is what the box showed.
    const QString before = text();
    // The box is read before this click because a successful add resets the form, and there would
    // be nothing left to compare with the record.
    form->addButton->click();
    QCOMPARE(f.store.recordCount(Total), 1);
    const TapeRecord r = f.read(1);
    const QString stored = box == QLatin1String("labelEdit") ? r.label
        : box == QLatin1String("indexEdit")                  ? r.indexNumber
                                                             : r.comments;
    QCOMPARE(stored, before);
}

void TestTapeEditor::add_emptyIndexRefusedYellowUntilFocusLeaves()
{
    // A dark theme: light text that would vanish on the yellow.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    QApplication::setPalette(dark);
    EntryFixture f;
    auto form = openAdd(f);
    QApplication::setActiveWindow(form.get());
    // Focus starts on another box, so finding it on the index box afterwards proves that the
    // refused add moved it there.
    form->labelEdit->setFocus();
    form->addButton->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Beep), 1);
    QCOMPARE(f.store.recordCount(Total), 0);
    // Background and text colour are set as a pair. Yellow alone under this theme would leave
    // nearly white text on it.
    QCOMPARE(form->indexEdit->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(form->indexEdit->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(form->statusLabel->text(), QStringLiteral("A tape needs an Index# to be added."));
    QCOMPARE(QApplication::focusWidget(), form->indexEdit);
    // Leaving the index box ends the warning. The colours return to those of the theme in use, not
    // to fixed ones, and the status text is cleared with them.
    form->labelEdit->setFocus();
    QCOMPARE(form->indexEdit->palette().color(QPalette::Base), QColor(30, 30, 30));
    QCOMPARE(form->indexEdit->palette().color(QPalette::Text), QColor(240, 240, 240));
    QCOMPARE(form->statusLabel->text(), QString());
    QApplication::setPalette(before);

    // An index of spaces passes the check and is stored empty.
    form->indexEdit->setText(QStringLiteral("   "));
    form->addButton->click();
    QCOMPARE(f.store.recordCount(Total), 1);
    QCOMPARE(f.read(1).indexNumber, QString());
}

void TestTapeEditor::add_storesListsAndResets()
{
    EntryFixture f;
    auto form = openAdd(f);
    // The answer waits in the queue during the first pass, where R1 is still new and nothing is
    // asked. The second pass finds R1 in the store and uses it up.
    f.prompter.answer(PromptAnswer::Yes); // a second R1: add it anyway
    for (int i = 0; i < 2; ++i) {         // the same index twice: both stored and listed
        form->indexEdit->setText(QStringLiteral("R1"));
        form->labelEdit->setText(QStringLiteral("  Concert  "));
        // click() toggles. The second pass ends with these boxes ticked only because the add
        // before it reset the form; without that reset the second record would have no sources.
        form->sourceChecks[0]->click();
        form->sourceChecks[3]->click();
        form->sourceChecks[11]->click();
        form->speedOptions[2]->click();
        form->lengthCombo->setEditText(QStringLiteral("1200"));
        form->calculateTimeButton->click();
        form->addButton->click();
    }
    QCOMPARE(f.store.recordCount(Total), 2);
    const TapeRecord r = f.read(2);
    QCOMPARE(r.indexNumber, QStringLiteral("R1"));
    QCOMPARE(r.label, QStringLiteral("Concert"));
    // Each source box is one bit by its position: box 0 gives 1, box 3 gives 8 and box 11 gives
    // 2048, so the field holds 2057.
    QCOMPARE(r.recordingSources, uint16_t(1 + 8 + 2048));
    QCOMPARE(r.speed, int16_t(2));
    QCOMPARE(r.runningTime, 32.0f);
    QCOMPARE(r.length, QStringLiteral("1200"));
    QCOMPARE(f.list.count(), 2);
    // Rows count from 0 and records from 1, so row 1 carries the key of record 2, which is the
    // number followed by "q".
    QCOMPARE(f.list.itemKeyAt(1), QStringLiteral("2q"));
    QCOMPARE(f.list.textAt(1, 4), QStringLiteral(" 32 min"));
    QVERIFY(form->indexEdit->text().isEmpty()); // reset for the next tape
    QVERIFY(form->isVisible());
    QVERIFY(!form->formModified());
}

void TestTapeEditor::add_storeFailure_keepsForm()
{
    EntryFixture f;
    auto form = openAdd(f);
    form->indexEdit->setText(QStringLiteral("F1"));
    // Closing the store makes the write fail. Retry leads to a second failing attempt and Cancel
    // ends it, which accounts for the two messages. The typed text must survive so that the user
    // does not lose the entry, and the list gets no row for a tape that was not stored.
    QVERIFY(f.store.close().ok());
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    form->addButton->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(f.prompter.last().title, QStringLiteral("Database Error"));
    QCOMPARE(f.prompter.last().buttons, PromptButtons::RetryCancel);
    QCOMPARE(form->indexEdit->text(), QStringLiteral("F1"));
    QCOMPARE(f.list.count(), 0);
}

void TestTapeEditor::addThenEdit_roundTrip()
{
    EntryFixture f;
    {
        // The first window lives in its own block and is gone before the edit window opens, so
        // what the second one shows can only have come from the store.
        auto form = openAdd(f);
        form->indexEdit->setText(QStringLiteral("E7"));
        form->labelEdit->setText(QStringLiteral("Live set"));
        form->lengthCombo->setEditText(QStringLiteral("2500"));
        form->reelSizeOptions[0]->click();
        form->conditionOptions[2]->click();
        form->qualityOptions[0]->click();
        form->trackFormatOptions[5]->click();
        form->sourceChecks[4]->click();
        form->calculateTimeButton->click();
        QCOMPARE(form->timeEdit->text(), QStringLiteral("133.3333"));
        form->commentsEdit->setPlainText(QStringLiteral("line 1\nline 2"));
        form->addButton->click();
        form->exitButton->click();
        QVERIFY(!form->isVisible());
    }
    QCOMPARE(f.read(1).runningTime, 133.3333f);

    auto form = openEdit(f, 1);
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit Tape"));
    QVERIFY(!form->addButton->isVisible() && !form->resetButton->isVisible() && form->saveButton->isVisible());
    QCOMPARE(form->indexEdit->text(), QStringLiteral("E7"));
    QCOMPARE(form->labelEdit->text(), QStringLiteral("Live set"));
    QCOMPARE(form->lengthCombo->currentText(), QStringLiteral("2500"));
    // The record holds 133.3333, but loading rounds to whole minutes for the box.
    QCOMPARE(form->timeEdit->text(), QStringLiteral("133"));
    QCOMPARE(chosen(form->reelSizeOptions), 0);
    QCOMPARE(chosen(form->conditionOptions), 2);
    QCOMPARE(chosen(form->qualityOptions), 0);
    QCOMPARE(chosen(form->trackFormatOptions), 5);
    QVERIFY(form->sourceChecks[4]->isChecked() && !form->sourceChecks[0]->isChecked());
    QCOMPARE(form->commentsEdit->toPlainText(), QStringLiteral("line 1\nline 2"));
    // Loading fills the controls and so changes them, yet this must not count as an edit by the
    // user. Otherwise closing an untouched tape would ask about saving.
    QVERIFY(!form->formModified());
    QVERIFY(!form->modifiedLabel->isVisible());

    form->labelEdit->setText(QStringLiteral("Live set, side B"));
    QVERIFY(form->modifiedLabel->isVisible());
    // Save keeps the window open and clears the modified mark, whereas Add empties the form.
    form->saveButton->click();
    QVERIFY(!form->formModified() && !form->modifiedLabel->isVisible());
    QVERIFY(form->isVisible());
    const TapeRecord r = f.read(1);
    QCOMPARE(r.label, QStringLiteral("Live set, side B"));
    QCOMPARE(r.runningTime, 133.0f); // the box showed whole minutes
    QCOMPARE(r.comments, QStringLiteral("line 1\r\nline 2"));
    QCOMPARE(r.recordingSources, uint16_t(16));
    QCOMPARE(f.list.textAt(0, 5), QStringLiteral("Live set, side B"));
    QCOMPARE(f.list.textAt(0, 4), QStringLiteral("133 min")); // the short form of an update
}

void TestTapeEditor::edit_blankTapeShowsMarkOnly()
{
    EntryFixture f;
    // The stored label has extra text after the mark. The window shows only the mark, and saving
    // writes back what is shown, so "spare" is gone from the record afterwards.
    TapeRecord blank = sampleTape(QStringLiteral("B1"), QStringLiteral("* BLANK * spare"));
    blank.blank = true;
    blank.speed = -1;
    blank.audioQuality = -1;
    blank.recordingSources = 0;
    blank.trackFormat = 4;
    blank.runningTime = 0;
    f.add(blank);
    auto form = openEdit(f, 1);
    QVERIFY(form->blankCheck->isChecked());
    QCOMPARE(form->labelEdit->text(), QStringLiteral("* BLANK *"));
    QVERIFY(!form->timeEdit->isEnabled() && form->timeEdit->text().isEmpty());
    QVERIFY(allEnabled(form->speedOptions, false));
    QCOMPARE(chosen(form->speedOptions), 4);
    QCOMPARE(chosen(form->qualityOptions), 1); // -1 leaves the option as it was
    QVERIFY(!form->formModified());
    form->saveButton->click();
    QCOMPARE(f.read(1).label, QStringLiteral("* BLANK *"));
    // The window shows quality option 1, but the blank tick decides what is stored, and the record
    // keeps its -1.
    QCOMPARE(f.read(1).audioQuality, int16_t(-1));
}

void TestTapeEditor::edit_loadFailure_closes()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("A")));
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    TapeEditor form(*f.ctx, &f.list);
    form.mode = TapeEditorMode::Edit;
    // The store holds one record, so reading number 5 fails. The failure happens inside exec(),
    // while the window is being shown, and closing from there must still end the dialog's event
    // loop.
    form.setRecordKey(5);
    bool stuck = false;
    // The window is the timer's context object, so the callback is dropped if the window is
    // destroyed first and cannot touch a dead form.
    QTimer::singleShot(5000, &form, [&] { // a guard against hanging, not a timing
        stuck = true;
        form.done(0);
    });
    form.exec(); // returns once the failed load closed it
    QVERIFY(!stuck);
    QVERIFY(!form.isVisible());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(f.prompter.last().title, QStringLiteral("Database Error"));
}

void TestTapeEditor::modified_setByEditsInEditMode_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("modified");
    for (const char *a : {"index", "label", "time", "comments", "typed length", "speed", "reel", "condition", "quality",
                          "track", "source", "blank"})
        QTest::newRow(a) << QString::fromLatin1(a) << true;
    // These rows reach the controls by keyboard. A form that listened only for mouse clicks would
    // pass the rows above and miss these.
    for (const char *a : {"speed by arrow key", "track by arrow key", "source by space bar", "blank by space bar",
                          "blank on a blank label"})
        QTest::newRow(a) << QString::fromLatin1(a) << true;
    // Choosing a length from the list does not mark the tape as modified, while changing the same
    // box by typing does.
    QTest::newRow("picked length") << "picked length" << false;
    QTest::newRow("calculate same text") << "calculate same" << false;
}

void TestTapeEditor::modified_setByEditsInEditMode()
{
    // The action names must match those in the data table, because a name without a branch below
    // performs no edit.
    QFETCH(QString, action);
    QFETCH(bool, modified);
    EntryFixture f;
    TapeRecord r = sampleTape(QStringLiteral("M1"));
    r.runningTime = 384;
    if (action == QLatin1String("blank on a blank label")) {
        // The other boxes already read as a blank tape's: only the tick changes.
        r.label = QStringLiteral("* BLANK *");
        r.speed = 4;
        r.trackFormat = 4;
        r.runningTime = 0;
        r.recordingSources = 0;
    } else if (action == QLatin1String("calculate same")) {
        // The time box loads as 384, and 3600 * 12 / 1.875 / 60 is 384 as well. Calculate
        // therefore writes the text that is already there, and a box whose text stays the same
        // reports no change.
        r.speed = 0;
        r.length = QStringLiteral("3600");
    }
    f.add(r);
    auto form = openEdit(f, 1);
    QVERIFY(!form->modifiedLabel->isVisible());
    if (action == QLatin1String("index"))
        QTest::keyClicks(form->indexEdit, QStringLiteral("x"));
    else if (action == QLatin1String("label"))
        QTest::keyClicks(form->labelEdit, QStringLiteral("x"));
    else if (action == QLatin1String("time"))
        QTest::keyClick(form->timeEdit, Qt::Key_Backspace);
    else if (action == QLatin1String("comments"))
        QTest::keyClicks(form->commentsEdit, QStringLiteral("x"));
    else if (action == QLatin1String("typed length"))
        QTest::keyClick(form->lengthCombo->lineEdit(), Qt::Key_Backspace);
    else if (action == QLatin1String("picked length"))
        form->lengthCombo->setCurrentIndex(2); // what choosing from the list does
    else if (action == QLatin1String("speed"))
        form->speedOptions[1]->click(); // a click on the chosen option counts too
    else if (action == QLatin1String("reel"))
        form->reelSizeOptions[2]->click();
    else if (action == QLatin1String("condition"))
        form->conditionOptions[3]->click();
    else if (action == QLatin1String("quality"))
        form->qualityOptions[3]->click();
    else if (action == QLatin1String("track"))
        form->trackFormatOptions[0]->click();
    else if (action == QLatin1String("source"))
        form->sourceChecks[9]->click();
    else if (action == QLatin1String("blank"))
        form->blankCheck->click(); // through the label and time it changes
    else if (action == QLatin1String("speed by arrow key")) {
        // An arrow key in a group of radio buttons moves the focus and the choice together, so
        // option 2 becomes checked without a click.
        form->speedOptions[1]->setFocus();
        QTest::keyClick(form->speedOptions[1], Qt::Key_Down);
        QVERIFY(form->speedOptions[2]->isChecked());
    } else if (action == QLatin1String("track by arrow key")) {
        form->trackFormatOptions[3]->setFocus();
        QTest::keyClick(form->trackFormatOptions[3], Qt::Key_Up);
        QVERIFY(form->trackFormatOptions[2]->isChecked());
    } else if (action == QLatin1String("source by space bar")) {
        form->sourceChecks[4]->setFocus();
        QTest::keyClick(form->sourceChecks[4], Qt::Key_Space);
        QVERIFY(form->sourceChecks[4]->isChecked());
    } else if (action == QLatin1String("blank by space bar")) {
        form->blankCheck->setFocus();
        QTest::keyClick(form->blankCheck, Qt::Key_Space);
        QVERIFY(form->blankCheck->isChecked());
    } else if (action == QLatin1String("blank on a blank label")) {
        form->blankCheck->click();
    } else if (action == QLatin1String("calculate same"))
        form->calculateTimeButton->click(); // 3600 ft at 1 7/8 ips is the 384 already shown
    // The internal flag and the label the user sees are compared separately, as they have to
    // change together.
    QCOMPARE(form->formModified(), modified);
    QCOMPARE(form->modifiedLabel->isVisible(), modified);
}

void TestTapeEditor::modified_neverInAddMode()
{
    EntryFixture f;
    auto form = openAdd(f);
    QTest::keyClicks(form->indexEdit, QStringLiteral("x"));
    form->speedOptions[0]->click();
    form->sourceChecks[0]->click();
    QVERIFY(!form->formModified());
    QVERIFY(!form->modifiedLabel->isVisible());
    form->exitButton->click(); // closes without a question
    QVERIFY(!form->isVisible());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
}

void TestTapeEditor::close_asksOnlyWhenModified()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("C1")));
    {
        auto form = openEdit(f, 1);
        form->exitButton->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
    }
    auto form = openEdit(f, 1);
    form->labelEdit->setText(QStringLiteral("changed"));
    // No must leave the window open with the unsaved text still in it. Yes, queued further down,
    // closes it and drops the change, so the record still has the label it was created with.
    f.prompter.answer(PromptAnswer::No);
    form->exitButton->click();
    QVERIFY(form->isVisible());
    QCOMPARE(form->labelEdit->text(), QStringLiteral("changed"));
    const ShownPrompt &q = f.prompter.last();
    QCOMPARE(q.text, QStringLiteral("Close with out saving?"));
    QCOMPARE(q.title, QStringLiteral("Confirm"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);
    f.prompter.answer(PromptAnswer::Yes);
    QTest::keyClick(form.get(), Qt::Key_Escape); // Escape asks like Close
    QVERIFY(!form->isVisible());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(f.read(1).label, QStringLiteral("Label"));
}

void TestTapeEditor::closeBox_asksAndNoKeepsOpen()
{
    EntryFixture f;
    f.add(sampleTape(QStringLiteral("C1")));
    auto form = openEdit(f, 1);
    form->labelEdit->setText(QStringLiteral("changed"));
    // The window tells a close by the user from one by the program through the event's spontaneous
    // flag. A plain close() from the test would not have that flag and would not ask.
    auto closeBox = [&form] {
        QCloseEvent e;
        QSpontaneKeyEvent::setSpontaneous(&e);            // as the window system sends it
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
    again->labelEdit->setText(QStringLiteral("changed"));
    // The window is modified, but this close comes from the program, so it goes through without a
    // question. The prompt count stays at the two asked above.
    QVERIFY(again->windowHandle()->close());
    QVERIFY(!again->isVisible());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
}

void TestTapeEditor::minimumSize_kept()
{
    EntryFixture f;
    auto form = openAdd(f);
    // The request is far below the minimum, so the window has to stop at its own smallest size.
    form->resize(100, 100);
    QVERIFY(form->width() >= 669);
    QVERIFY(form->height() >= 560);
    // The comments box takes the room the window gains.
    const int before = form->commentsEdit->height();
    form->resize(form->width() + 200, form->height() + 200);
    // The new size reaches the child widgets through events, so these are handled before the
    // comments box is measured again.
    QApplication::processEvents();
    QVERIFY(form->commentsEdit->height() > before);
}

void TestTapeEditor::tab_followsTheFormAndLandsOnChosenOptions()
{
    EntryFixture f;
    auto form = openAdd(f);
    // Speed and reel size are moved off their defaults. Tab has to stop at the chosen button of
    // each group, and with the defaults alone a fixed stop could not be told from a correct one.
    form->speedOptions[2]->click();
    form->reelSizeOptions[0]->click();
    form->indexEdit->setFocus();
    QStringList seen;
    // One round has 28 stops. The four extra steps show that Tab wraps from the exit button to the
    // index box and goes on in the same order.
    for (int i = 0; i < 32; ++i) {
        QWidget *w = QApplication::focusWidget();
        QVERIFY(w);
        // In an editable combo box the focus sits on the inner line edit, so the combo box is
        // taken in its place to get the name used in the list.
        if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()))
            w = combo;
        seen << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // Each option group appears once, through its chosen button, while the twelve source boxes are
    // separate stops. The add button following the comments box shows that Tab leaves that box and
    // does not insert a tab character.
    QCOMPARE(seen, (QStringList{"indexEdit",          "blankCheck",          "labelEdit",
                                "lengthCombo",        "speedOptions_2",      "reelSizeOptions_0",
                                "sourceChecks_0",     "sourceChecks_1",      "sourceChecks_2",
                                "sourceChecks_3",     "sourceChecks_4",      "sourceChecks_5",
                                "sourceChecks_6",     "sourceChecks_7",      "sourceChecks_8",
                                "sourceChecks_9",     "sourceChecks_10",     "sourceChecks_11",
                                "timeEdit",           "calculateTimeButton", "trackFormatOptions_3",
                                "conditionOptions_1", "qualityOptions_1",    "pageBreakButton",
                                "commentsEdit",       "addButton",           "resetButton",
                                "exitButton",         "indexEdit",           "blankCheck",
                                "labelEdit",          "lengthCombo"}));
}

// Supplies main(), which creates the application object and runs the slots. The class is declared
// in a .cpp file, so the generated moc code has to be included after it.
QTEST_MAIN(TestTapeEditor)
#include "tst_tapeeditor.moc"
