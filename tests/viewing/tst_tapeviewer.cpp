// SPDX-License-Identifier: GPL-3.0-or-later
// The tape viewer: its description text, navigation through the source list,
// the deleted view, font and print hand-over.
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/printpreviewwindow.h"
#include "viewing/tapeviewer.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// Checks the text built for a tape and the viewer window that shows it. The text tests call
// tapeDescription() and viewerText() directly, while the window tests build a Fixture with a store
// on disk and a matching list, open a viewer on one key and position, and then act through
// buttons, menu actions or keys. Dialogs are answered by a scripted prompter, and editing,
// printing and preview are caught by hooks set on the viewer. Positions and keys count from 1. The
// metatype declared here lets a TapeRecord be a column of test data.
Q_DECLARE_METATYPE(TapeRecord)

namespace {

// Everything a viewer needs, built for one test. Members are destroyed in reverse order, so the
// list and ctx go before the objects ctx was built from, and dir, which holds the files, goes
// last.
struct Fixture {
    QTemporaryDir dir;
    RecordStore store;
    Options options;
    ScriptedPrompter prompter;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<AppContext> ctx;
    TapeList list{mainListHeaders()};

    explicit Fixture(const QList<TapeRecord> &tapes)
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
        folder = std::make_unique<AppFolder>(dir.path());
        // The store files are written first and opened afterwards by the lines below. An empty
        // result from buildTestStore means success.
        QVERIFY(buildTestStore(dir.path(), tapes).isEmpty());
        QVERIFY(store.initialize(TapeRecordLength, folder->dataDir(), QStringLiteral("ReelData")).ok());
        QVERIFY(store.open().ok());
        ctx = std::make_unique<AppContext>(AppContext{store, options, prompter, *settings, *folder});
        // Rows are added in store order with keys from 1, so in this list a row's position equals
        // its key. The tests rely on that when they pass the same number for both.
        for (qsizetype i = 0; i < tapes.size(); ++i)
            addMainListRow(list, tapes[i], int32_t(i + 1));
    }
};

// Built anew on every call, so a test can work out its expected text from threeTapes()[n] without
// reading the store. Entry n has key n + 1: entry 1 is tape 102 with key 2.
QList<TapeRecord> threeTapes()
{
    return {testTape(QStringLiteral("101"), QStringLiteral("First")),
            testTape(QStringLiteral("102"), QStringLiteral("Second")),
            testTape(QStringLiteral("103"), QStringLiteral("Third"))};
}

// Opens the viewer as a caller does: key, position, source, then show.
std::unique_ptr<TapeViewer> openViewer(Fixture &f, int32_t key, int32_t idx,
                                       ViewerSource type = ViewerSource::Catalogue, TapeList *source = nullptr)
{
    // Without a source the viewer walks the fixture's own list. It gets a pointer to that list, so
    // the fixture has to outlive it; the tests declare the viewer after the fixture, which
    // destroys it first.
    auto v = std::make_unique<TapeViewer>(*f.ctx, source ? source : &f.list);
    v->setTape(key, idx, type);
    v->show();
    return v;
}

} // namespace

// The window tests each make their own Fixture, so an edit to the store or an answer queued in one
// test cannot reach the next.
class TestTapeViewer : public QObject {
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void customGradeAndTrackTexts();
    void showsTapeAndCaption();
    void pageBreakShownInTheText();
    void viewerText_showsThePrintedLayout_data();
    void viewerText_showsThePrintedLayout();
    void navigation();
    void navigationWithOneRow();
    void altKeysActWhateverHasFocus();
    void deletedView();
    void retrieveFailureKeepsText();
    void editShowsTheTapeAgain();
    void fontDialog();
    void printRequest_data();
    void printRequest();
    void previewDisablesAndRestores();
    void enterCloses();
    void previewGetsTheTextAndFont();
    void menuShortcuts_data();
    void menuShortcuts();
};

void TestTapeViewer::description_data()
{
    QTest::addColumn<TapeRecord>("record");
    QTest::addColumn<QString>("expected");

    // The lines that all rows made from testTape() share. Labels are right-aligned to 14
    // characters so that the colons stand in one column, and the breaks are CR LF, as the printed
    // text needs them compared byte for byte.
    const QString head = QStringLiteral("        Index#: A-12\r\n"
                                        "     Reel Size:  7\"\r\n"
                                        "         Label: Best of\r\n"
                                        "        Length: 1800\r\n"
                                        "         Speed: 3 3/4 ips\r\n");
    const QString grades = QStringLiteral("Tape Condition: Good\r\n"
                                          " Audio Quality: Good\r\n"
                                          "  Track Format: Quarter Track Stereo\r\n");
    TapeRecord base = testTape(QStringLiteral("A-12"), QStringLiteral("Best of"));

    TapeRecord full = base;
    full.runningTime = 22.5f;
    // Each source is one bit, and the names come out in bit order: 0 is Radio, 4 is Live and 11 is
    // Internet.
    full.recordingSources = sourceBit(0) | sourceBit(4) | sourceBit(11);
    full.comments = QStringLiteral("Line one\r\nLine two");
    QTest::newRow("full") << full
                          << head + "          Time: 22.5 minutes\r\n" + grades
            + "        Source: Radio, Live, Internet\r\n      Comments:\r\n\r\nLine one\r\nLine two";

    TapeRecord bare = base;
    bare.runningTime = 0;
    // Comments of nothing but spaces count as none, so the dashes stand on the label's own line
    // instead of below it. A time of zero gets dashes too, and no unit.
    bare.comments = QStringLiteral("     ");
    QTest::newRow("no sources, zero time, blank comments")
        << bare << head + "          Time: ---\r\n" + grades + "        Source: ---\r\n      Comments: ---";

    TapeRecord long8 = base;
    // The time is shown with seven significant digits. Eight digits before the point no longer
    // fit, so 12345678 turns to exponent form and its last digits round to 1.234568E+07.
    long8.runningTime = 12345678.0f;
    long8.comments = QStringLiteral("x");
    QTest::newRow("eight digit time") << long8
                                      << head + "          Time: 1.234568E+07 minutes\r\n" + grades
            + "        Source: ---\r\n      Comments:\r\n\r\nx";

    TapeRecord whole = base;
    // Spaces go from both ends, the indent of the first line included. The row also shows the 45
    // minutes that testTape() sets, printed without a decimal point.
    whole.comments = QStringLiteral("   indented  ");
    QTest::newRow("comments lose surrounding spaces")
        << whole
        << head + "          Time: 45 minutes\r\n" + grades + "        Source: ---\r\n      Comments:\r\n\r\nindented";

    TapeRecord lineBreak = base;
    // Trimming takes spaces but not line breaks. Two breaks belong to the heading and the third is
    // the comment's own.
    lineBreak.comments = QStringLiteral("\r\nafter a break");
    QTest::newRow("comments keep a leading line break") << lineBreak
                                                        << head + "          Time: 45 minutes\r\n" + grades
            + "        Source: ---\r\n      Comments:\r\n\r\n\r\nafter a break";

    TapeRecord pageBreak = base;
    // The form feed has to pass through unchanged, since the preview and the page marks on screen
    // are both made from it.
    pageBreak.comments = QStringLiteral("side A\r\n\fside B");
    QTest::newRow("page break kept") << pageBreak
                                     << head + "          Time: 45 minutes\r\n" + grades
            + "        Source: ---\r\n      Comments:\r\n\r\nside A\r\n\fside B";

    // Starts from a default TapeRecord instead of testTape(), so the length is empty and its line
    // ends right after the space.
    TapeRecord padded;
    padded.indexNumber = QStringLiteral("  7 ");
    padded.label = QStringLiteral(" x ");
    padded.reelDiameter = 0;
    padded.speed = 3;
    padded.runningTime = 90.25f;
    // Zero is a code like the others and not a missing value: here it gives Half Track Mono, and
    // below it gives Excellent for the audio quality and 10" for the reel.
    padded.trackFormat = 0;
    padded.tapeCondition = 4;
    padded.audioQuality = 0;
    QTest::newRow("trimmed fields, empty length, unset codes") << padded
                                                               << QStringLiteral("        Index#: 7\r\n"
                                                                                 "     Reel Size: 10\"\r\n"
                                                                                 "         Label: x\r\n"
                                                                                 "        Length: \r\n"
                                                                                 "         Speed: 15 ips\r\n"
                                                                                 "          Time: 90.25 minutes\r\n"
                                                                                 "Tape Condition: Bad\r\n"
                                                                                 " Audio Quality: Excellent\r\n"
                                                                                 "  Track Format: Half Track Mono\r\n"
                                                                                 "        Source: ---\r\n"
                                                                                 "      Comments: ---");
}

// Needs neither store nor window, because the description depends on the record and the options
// alone.
void TestTapeViewer::description()
{
    QFETCH(TapeRecord, record);
    QFETCH(QString, expected);
    const Options options;
    QCOMPARE(tapeDescription(record, options), expected);
}

void TestTapeViewer::customGradeAndTrackTexts()
{
    Options options;
    options.useCustomGrades = true;
    // The custom texts take the places of the built-in grades by code, from 0 for the best. Good
    // is code 1 and so becomes B, while audio quality 0 becomes A+.
    options.customGrades
        = {QStringLiteral("A+"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")};
    options.useCustomTrackFormats = true;
    // Only this entry is changed; it is the one used by the track format that testTape() sets.
    options.customTrackFormats[3] = QStringLiteral("Quarter stereo (custom)");
    TapeRecord t = testTape(QStringLiteral("1"));
    t.audioQuality = 0;
    const QStringList lines = tapeDescription(t, options).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(6), QStringLiteral("Tape Condition: B"));
    QCOMPARE(lines.value(7), QStringLiteral(" Audio Quality: A+"));
    QCOMPARE(lines.value(8), QStringLiteral("  Track Format: Quarter stereo (custom)"));
}

void TestTapeViewer::showsTapeAndCaption()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 2, 2);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 102 : Second"));
    QCOMPARE(v->statusText(), QStringLiteral("  Item 2, Key 2"));
    QVERIFY(v->textView->isReadOnly());
    // The text view reports its line breaks as LF, whatever breaks the description has.
    QVERIFY(v->textView->toPlainText().startsWith(QStringLiteral("        Index#: 102\n")));
    QCOMPARE(v->textView->font().pointSizeF(), 9.75);
    QVERIFY(v->isVisible());
    // Print hands over the description itself, CR LF included.
    QCOMPARE(v->printRequest().printText, tapeDescription(threeTapes()[1], f.options));
}

void TestTapeViewer::pageBreakShownInTheText()
{
    TapeRecord t = testTape(QStringLiteral("7"));
    t.comments = QStringLiteral("side A\r\n\fside B");
    Fixture f({t});
    auto v = openViewer(f, 1, 1);
    // On screen the form feed becomes a line of its own, while the print text checked below keeps
    // the character itself.
    QVERIFY(v->textView->toPlainText().endsWith(
        QStringLiteral("side A\n- - - - - - - - - - Page Break - - - - - - - - - -\nside B")));
    QVERIFY(v->printRequest().printText.endsWith(QStringLiteral("side A\r\n\fside B")));
}

void TestTapeViewer::viewerText_showsThePrintedLayout_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    const QString mark = QStringLiteral("- - - - - - - - - - Page Break - - - - - - - - - -");
    QTest::newRow("CR LF") << "one\r\ntwo"
                           << "one\ntwo";
    QTest::newRow("LF") << "one\ntwo"
                        << "one\ntwo";
    // A CR without an LF is dropped and does not split the line.
    QTest::newRow("lone CR is no break") << "one\rtwo"
                                         << "onetwo";
    QTest::newRow("break at a line start") << "A\r\n\fB"
                                           << "A\n" + mark + "\nB";
    // The mark needs a line to itself, so a break inside a line first ends that line. At a line
    // start, as in the row before, none is added, and both rows come out alike.
    QTest::newRow("break inside a line") << "A\fB"
                                         << "A\n" + mark + "\nB";
    // After the first mark and its line end the second form feed stands at a line start, so no
    // empty line comes between the marks. The text ends with the second mark's line end.
    QTest::newRow("two breaks") << "\f\f" << mark + "\n" + mark + "\n";
}

void TestTapeViewer::viewerText_showsThePrintedLayout()
{
    QFETCH(QString, description);
    QFETCH(QString, shown);
    QCOMPARE(viewerText(description), shown);
}

void TestTapeViewer::navigation()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    // At the first of three rows there is nowhere to go back to; the buttons are set by the
    // position in the source list.
    QVERIFY(!v->previousButton->isEnabled());
    QVERIFY(v->nextButton->isEnabled());

    QTest::mouseClick(v->nextButton, Qt::LeftButton);
    QCOMPARE(v->currentRecordIndex, 2);
    QCOMPARE(v->currentRecordKey, 2);
    QVERIFY(v->previousButton->isEnabled());
    QVERIFY(v->nextButton->isEnabled());
    // The selection in the source list moves along with the viewer.
    QCOMPARE(selectedRowIndex(f.list), 2);

    QTest::mouseClick(v->nextButton, Qt::LeftButton);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 103 : Third"));
    QCOMPARE(v->statusText(), QStringLiteral("  Item 3, Key 3"));
    QVERIFY(!v->nextButton->isEnabled());
    QVERIFY(v->previousButton->isEnabled());

    // No wrap-around at either end.
    v->onNext();
    // onNext() was called directly because a click on the disabled button would do nothing. The
    // slot has to hold the limit itself.
    QCOMPARE(v->currentRecordIndex, 3);
    QTest::mouseClick(v->previousButton, Qt::LeftButton);
    QTest::mouseClick(v->previousButton, Qt::LeftButton);
    QCOMPARE(v->currentRecordIndex, 1);
    QCOMPARE(v->currentRecordKey, 1);
    QVERIFY(!v->previousButton->isEnabled());
    // The same check at the other end: the slot must stay on row 1.
    v->onPrev();
    QCOMPARE(v->currentRecordIndex, 1);
    QCOMPARE(v->statusText(), QStringLiteral("  Item 1, Key 1"));
}

void TestTapeViewer::navigationWithOneRow()
{
    Fixture f({testTape(QStringLiteral("9"), QStringLiteral("Only"))});
    auto v = openViewer(f, 1, 1);
    // A single row is both first and last, so both buttons are off from the start.
    QVERIFY(!v->nextButton->isEnabled());
    QVERIFY(!v->previousButton->isEnabled());
}

void TestTapeViewer::altKeysActWhateverHasFocus()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    // The text view has key handling of its own, so it gets the focus to show that the viewer's
    // shortcuts still act.
    v->textView->setFocus();
    QTest::keyClick(v->textView, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(v->currentRecordIndex, 2);
    // Two more presses from row 2: the first reaches row 3 and the second has no effect.
    QTest::keyClick(v->textView, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(v->textView, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(v->currentRecordIndex, 3);
    // Next is disabled at the end and the focus moves to Prev.
    QCOMPARE(QApplication::focusWidget(), v->previousButton);
    // Alt with another modifier is not the shortcut.
    QTest::keyClick(v->textView, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(v->currentRecordIndex, 3);
    QTest::keyClick(v->textView, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(v->currentRecordIndex, 2);
}

void TestTapeViewer::deletedView()
{
    Fixture f(threeTapes());
    TapeList deletedList(deletedListHeaders());
    // The deleted list has one row, at position 1, holding key 3. Key and position differ here,
    // unlike in the fixture's list.
    addDeletedListRow(deletedList, threeTapes()[2], 3);
    int edits = 0;
    auto v = std::make_unique<TapeViewer>(*f.ctx, &deletedList);
    // Set although editing is barred, so that an edit which got through would be counted.
    v->editTape = [&](int32_t) { ++edits; };
    v->setTape(3, 1, ViewerSource::Deleted);
    v->show();
    QCOMPARE(v->windowTitle(), QStringLiteral("View Deleted - 103 : Third"));
    QVERIFY(!v->editButton->isVisible());
    QVERIFY(!v->fontButton->isVisible());
    QVERIFY(!v->printButton->isVisible());
    QVERIFY(v->printPreviewButton->isVisible());
    QVERIFY(v->cancelButton->isVisible());
    // Nor can the File menu edit a deleted tape.
    QVERIFY(!v->editAction->isVisible() && !v->editAction->isEnabled());
    QVERIFY(!v->printAction->isEnabled());
    // Triggering a disabled action does nothing, and the same holds for its shortcut on the next
    // line.
    v->editAction->trigger();
    QTest::keyClick(v.get(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(edits, 0);
}

void TestTapeViewer::retrieveFailureKeepsText()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    const QString before = v->textView->toPlainText();
    // The answers are used in order: Retry makes the viewer read again and fail again, then Cancel
    // ends it. That accounts for the two messages counted below.
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    // No record has key 99, since the fixture stores three, so the read has to fail.
    v->currentRecordKey = 99;
    v->loadCurrentTape();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(f.prompter.last().title, QStringLiteral("Database Error"));
    QCOMPARE(f.prompter.last().buttons, PromptButtons::RetryCancel);
    // A failed read must leave text and caption as they were, although the current key has already
    // changed.
    QCOMPARE(v->textView->toPlainText(), before);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 101 : First"));
}

void TestTapeViewer::editShowsTheTapeAgain()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 2, 2);
    int32_t editedKey = 0;
    // The hook plays the edit window: it writes the record under the same key and returns. It
    // leaves the list row alone, so the new label in the caption can only come from reading the
    // store again.
    v->editTape = [&](int32_t key) {
        editedKey = key;
        TapeRecord t = testTape(QStringLiteral("102"), QStringLiteral("Renamed"));
        QVERIFY(storeTape(f.store, t, key).ok());
    };
    QTest::mouseClick(v->editButton, Qt::LeftButton);
    QCOMPARE(editedKey, 2);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 102 : Renamed"));
    QVERIFY(v->textView->toPlainText().contains(QStringLiteral("         Label: Renamed")));
}

void TestTapeViewer::fontDialog()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    const QFont before = v->textView->font();
    // No font answer has been queued at this point, which the prompter treats as a cancelled
    // dialog.
    v->fontButton->click(); // cancelled: nothing changes
    QCOMPARE(f.prompter.count(ShownPrompt::Font), 1);
    QCOMPARE(v->textView->font(), before);
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSizeF(12);
    chosen.setBold(true);
    // Queued before the action is triggered, because the prompter hands it over when the dialog is
    // asked for.
    f.prompter.answerFont(chosen);
    v->fontAction->trigger();
    QCOMPARE(v->textView->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(v->textView->font().pointSizeF(), 12.0);
    QVERIFY(v->textView->font().bold());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
}

void TestTapeViewer::printRequest_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("printFamily");
    QTest::addColumn<int>("printSize");
    QTest::addColumn<bool>("printBold");
    // Fixedsys is replaced as a whole: family, size and weight of the display font are all
    // ignored, so 9 bold still prints as Courier New 10 plain.
    QTest::newRow("fixedsys prints in courier new 10") << "Fixedsys" << 9.0 << true << "Courier New" << 10 << false;
    // Sizes are rounded to whole points and a half goes to the even neighbour: 10.5 becomes 10,
    // and 11.5 in the next row becomes 12.
    QTest::newRow("half rounds down to even") << "DejaVu Sans Mono" << 10.5 << true << "DejaVu Sans Mono" << 10 << true;
    QTest::newRow("half rounds up to even") << "DejaVu Sans Mono" << 11.5 << false << "DejaVu Sans Mono" << 12 << false;
    QTest::newRow("design size") << "DejaVu Sans Mono" << 9.75 << false << "DejaVu Sans Mono" << 10 << false;
}

void TestTapeViewer::printRequest()
{
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(QString, printFamily);
    QFETCH(int, printSize);
    QFETCH(bool, printBold);
    Fixture f(threeTapes());
    auto v = openViewer(f, 3, 3);
    QFont font(family);
    font.setPointSizeF(size);
    font.setBold(bold);
    // The request takes its font from the text view, so setting it there stands in for a choice in
    // the font dialog.
    v->textView->setFont(font);
    QList<ViewerPrintRequest> sent;
    // Replaces the real printing, so the test needs no printer.
    v->printDescription = [&](const ViewerPrintRequest &r) { sent << r; };
    QTest::mouseClick(v->printButton, Qt::LeftButton);
    // Also guards the sent[0] lines below, which need at least one entry.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].font.name, printFamily);
    QCOMPARE(sent[0].font.size, printSize);
    QCOMPARE(sent[0].font.bold, printBold);
    QCOMPARE(sent[0].description, QStringLiteral("Printing \"103\""));
    QCOMPARE(sent[0].jobName, QStringLiteral("Vondle - View 103")); // the queue's and the PDF's name of the job
    QCOMPARE(sent[0].printText, tapeDescription(threeTapes()[2], f.options));
}

void TestTapeViewer::previewDisablesAndRestores()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 2, 2);
    QList<bool> duringPreview;
    // Runs in place of the preview window, at the moment when the viewer has turned its buttons
    // off.
    v->showPreview = [&](TapeViewer &viewer) {
        for (QPushButton *b : {viewer.cancelButton, viewer.editButton, viewer.fontButton, viewer.nextButton,
                               viewer.previousButton, viewer.printButton, viewer.printPreviewButton})
            duringPreview << b->isEnabled();
    };
    QTest::mouseClick(v->printPreviewButton, Qt::LeftButton);
    // Compares length as well as values: had the hook not run, the list would be empty and the
    // check would fail.
    QCOMPARE(duringPreview, QList<bool>(7, false));
    // All seven come back on here because row 2 of 3 has a neighbour on either side; at an end of
    // the list Next or Prev would stay off.
    for (QPushButton *b : {v->cancelButton, v->editButton, v->fontButton, v->nextButton, v->previousButton,
                           v->printButton, v->printPreviewButton})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
}

void TestTapeViewer::enterCloses()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    v->textView->setFocus();
    // Return goes to the read-only text view, which has to let it through to the dialog.
    QTest::keyClick(v->textView, Qt::Key_Return);
    QVERIFY(!v->isVisible());
    // Closing this way counts as a rejected dialog and not as an accepted one.
    QCOMPARE(v->result(), int(QDialog::Rejected));
}

void TestTapeViewer::previewGetsTheTextAndFont()
{
    TapeRecord t = testTape(QStringLiteral("7"));
    t.comments = QStringLiteral("side A\r\n\fside B");
    Fixture f({t});
    auto v = openViewer(f, 1, 1);
    QFont fixedsys(QStringLiteral("Fixedsys"));
    fixedsys.setPointSizeF(10.5);
    v->textView->setFont(fixedsys);
    bool ran = false;
    // Queued before the click because the preview is modal: the click does not return until the
    // preview closes, and the timer fires inside its event loop.
    QTimer::singleShot(0, v.get(), [&] {
        auto *p = qobject_cast<PrintPreviewWindow *>(QApplication::activeModalWidget());
        QVERIFY(p);
        ran = true;
        // The preview keeps the display font (only printing swaps Fixedsys).
        QCOMPARE(p->previewFont.name, QStringLiteral("Fixedsys"));
        // The preview's size is a whole number too, with the same rounding as for printing: 10.5
        // becomes 10.
        QCOMPARE(p->previewFont.size, 10);
        QCOMPARE(p->previewBodyText, v->printRequest().printText);
        QCOMPARE(p->pageCount(), 2); // the page break starts a new page
        QVERIFY(p->printButton->isEnabled());
        // Ends the modal loop, so that the click on the preview button can return.
        p->closeButton->click();
    });
    v->printPreviewButton->click();
    // Shows that the checks in the lambda were reached; without it a preview that did not open
    // would go unnoticed.
    QVERIFY(ran);
    QVERIFY(v->printButton->isEnabled());
    // With the same display font, the request for printing names Courier New, so the swap belongs
    // to printing and leaves the preview as it is.
    QCOMPARE(v->printRequest().font.name, QStringLiteral("Courier New"));
}

void TestTapeViewer::menuShortcuts_data()
{
    // Keys are stored as int and cast back to Qt::Key in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+E edits") << int(Qt::Key_E) << "edit";
    QTest::newRow("Ctrl+F chooses the font") << int(Qt::Key_F) << "font";
    QTest::newRow("Ctrl+L previews") << int(Qt::Key_L) << "preview";
    QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << "print";
    QTest::newRow("Ctrl+F4 closes") << int(Qt::Key_F4) << "closed";
}

void TestTapeViewer::menuShortcuts()
{
    QFETCH(int, key);
    QFETCH(QString, expected);
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    // Every action adds a word here, so comparing the whole list at the end also catches a key
    // that sets off two actions or none.
    QStringList happened;
    v->editTape = [&](int32_t) { happened << QStringLiteral("edit"); };
    v->printDescription = [&](const ViewerPrintRequest &) { happened << QStringLiteral("print"); };
    v->showPreview = [&](TapeViewer &) { happened << QStringLiteral("preview"); };
    v->textView->setFocus();
    QTest::keyClick(v->textView, Qt::Key(key), Qt::ControlModifier);
    // The font has no hook on the viewer; that the dialog was asked for shows in the prompter's
    // count.
    if (f.prompter.count(ShownPrompt::Font) > 0)
        happened << QStringLiteral("font");
    if (!v->isVisible())
        happened << QStringLiteral("closed");
    QCOMPARE(happened, QStringList{expected});
}

// Supplies main() with a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestTapeViewer)
#include "tst_tapeviewer.moc"
