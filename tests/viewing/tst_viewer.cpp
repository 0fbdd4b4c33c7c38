// The tape viewer: its description text, navigation through the source list,
// the deleted view, font and print hand-over.
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "catalogue/tapestore.h"
#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "testutil.h"
#include "viewing/frmprintpreview.h"
#include "viewing/viewer.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// Exercises the tape viewer dialog and the description text it shows, from formatting a single
// record up to print and preview hand-over. The formatting tests call TapeDescription directly on
// records, while the window tests build a Fixture, a temporary store with matching list rows, and
// open a Viewer on it. Key and position are set before the viewer is shown. Edit, print and
// preview are observed through callbacks put on the viewer, and dialogs through the scripted
// prompter, so a test can check what was asked for without a user. The metatype declaration lets a
// TapeRecord travel in a QtTest data column.
Q_DECLARE_METATYPE(TapeRecord)

namespace {

// Everything a viewer needs, built on a temporary directory. The directory is declared first and
// so destroyed last, which means its files are removed only after the store, settings and folder
// objects are gone. The context is put together from the other members, so it has to come after
// them.
struct Fixture {
    QTemporaryDir dir;
    RecordStore store;
    Options options;
    ScriptedPrompter prompter;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<AppContext> ctx;
    TapeList list{MainListHeaders()};

    explicit Fixture(const QList<TapeRecord> &tapes)
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
        folder = std::make_unique<AppFolder>(dir.path());
        // The store files have to exist in the directory before the record store is initialised on
        // it and opened.
        QVERIFY(BuildTestStore(dir.path(), tapes).isEmpty());
        QVERIFY(store.qDBInitialize(TapeRecordLength, folder->dataDir(), QStringLiteral("ReelData")).ok());
        QVERIFY(store.qDBOpen().ok());
        ctx = std::make_unique<AppContext>(AppContext{store, options, prompter, *settings, *folder});
        // Rows are added in store order with keys counted from 1, so for this list position and
        // key agree: tapes[0] is row 1 with key 1, tapes[2] is row 3 with key 3.
        for (qsizetype i = 0; i < tapes.size(); ++i)
            AddMainListRow(list, tapes[i], int32_t(i + 1));
    }
};

QList<TapeRecord> threeTapes()
{
    // Three distinct index numbers and labels let a caption tell which record was read: key 1
    // gives 101 : First, key 3 gives 103 : Third.
    return {TestTape(QStringLiteral("101"), QStringLiteral("First")),
            TestTape(QStringLiteral("102"), QStringLiteral("Second")),
            TestTape(QStringLiteral("103"), QStringLiteral("Third"))};
}

// Opens the viewer as a caller does: key, position, type, then show.
std::unique_ptr<Viewer> openViewer(Fixture &f, int32_t key, int32_t idx, int16_t type = 0, TapeList *source = nullptr)
{
    // Without a source the viewer walks the fixture's main list. It works on the fixture's context
    // and list, so the returned viewer must be destroyed before the fixture; callers get this by
    // declaring it after the fixture.
    auto v = std::make_unique<Viewer>(*f.ctx, source ? source : &f.list);
    v->setCurRecKey(key);
    v->setCurRecIdx(idx);
    v->setDisplayType(type);
    v->show();
    return v;
}

} // namespace

// QtTest runs the private slots in the order declared and pairs a slot with the one of the same
// name ending in _data, which supplies its rows. The class has no fields, so nothing carries over
// from one test to the next.
class tst_Viewer : public QObject {
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void customGradeAndTrackTexts();
    void showsTapeAndCaption();
    void pageBreakShownInTheText();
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

void tst_Viewer::description_data()
{
    QTest::addColumn<TapeRecord>("record");
    QTest::addColumn<QString>("expected");

    // Lines shared by the rows built from the base record. Labels are padded on the left to 14
    // characters so that the colons line up, and lines end in CR LF.
    const QString head = QStringLiteral("        Index#: A-12\r\n"
                                        "     Reel Size:  7\"\r\n"
                                        "         Label: Best of\r\n"
                                        "        Length: 1800\r\n"
                                        "         Speed: 3 3/4 ips\r\n");
    const QString grades = QStringLiteral("Tape Condition: Good\r\n"
                                          " Audio Quality: Good\r\n"
                                          "  Track Format: Quarter Track Stereo\r\n");
    TapeRecord base = TestTape(QStringLiteral("A-12"), QStringLiteral("Best of"));

    TapeRecord full = base;
    full.RunningTime = 22.5f;
    // The set bits are listed in ascending order and joined with commas: bits 0, 4 and 11 give
    // "Radio, Live, Internet".
    full.RecordingSources = SourceBit(0) | SourceBit(4) | SourceBit(11);
    full.Comments = QStringLiteral("Line one\r\nLine two");
    QTest::newRow("full") << full
                          << head + "          Time: 22.5 minutes\r\n" + grades
                                 + "        Source: Radio, Live, Internet\r\n      Comments:\r\n\r\nLine one\r\nLine two";

    TapeRecord bare = base;
    bare.RunningTime = 0;
    // Comments of nothing but spaces trim to empty, so they become "---" on the heading's own line
    // instead of a block below it. A running time of 0 gives "---" as well, without the word
    // minutes.
    bare.Comments = QStringLiteral("     ");
    QTest::newRow("no sources, zero time, blank comments")
        << bare << head + "          Time: ---\r\n" + grades + "        Source: ---\r\n      Comments: ---";

    TapeRecord whole = base;
    // The base running time of 45 prints with no decimals, unlike 22.5 above. Spaces are removed
    // at both ends of the comments.
    whole.Comments = QStringLiteral("   indented  ");
    QTest::newRow("comments lose surrounding spaces")
        << whole << head + "          Time: 45 minutes\r\n" + grades + "        Source: ---\r\n      Comments:\r\n\r\nindented";

    TapeRecord lineBreak = base;
    // Trimming takes spaces but not line breaks. The heading is followed by two CR LF pairs and
    // the comment brings its own, which makes three in the expected text.
    lineBreak.Comments = QStringLiteral("\r\nafter a break");
    QTest::newRow("comments keep a leading line break")
        << lineBreak
        << head + "          Time: 45 minutes\r\n" + grades + "        Source: ---\r\n      Comments:\r\n\r\n\r\nafter a break";

    TapeRecord pageBreak = base;
    pageBreak.Comments = QStringLiteral("side A\r\n\fside B");
    QTest::newRow("page break kept")
        << pageBreak
        << head + "          Time: 45 minutes\r\n" + grades + "        Source: ---\r\n      Comments:\r\n\r\nside A\r\n\fside B";

    // Starts from a default record rather than the test tape, so the length was never set and
    // prints as nothing after its label. Code 0 is a real choice and not "unset" in the output:
    // reel 0 gives 10", track 0 gives Half Track Mono and quality 0 gives Excellent.
    TapeRecord padded;
    padded.IndexNumber = QStringLiteral("  7 ");
    padded.Label = QStringLiteral(" x ");
    padded.ReelDiameter = 0;
    padded.Speed = 3;
    padded.RunningTime = 90.25f;
    padded.TrackFormat = 0;
    padded.TapeCondition = 4;
    padded.AudioQuality = 0;
    QTest::newRow("trimmed fields, empty length, unset codes")
        << padded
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

void tst_Viewer::description()
{
    QFETCH(TapeRecord, record);
    QFETCH(QString, expected);
    const Options options;
    QCOMPARE(TapeDescription(record, options), expected);
}

void tst_Viewer::customGradeAndTrackTexts()
{
    Options options;
    options.UseCustQualDesc = true;
    // The custom texts are indexed by the stored code. The test tape's condition, Good by default,
    // is code 1 and picks "B"; quality is set to 0 below and picks "A+".
    options.CustQualDesc = {QStringLiteral("A+"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                            QStringLiteral("F")};
    options.UseCustTrackDesc = true;
    // Only entry 3 is replaced, the track code the test tape carries.
    options.CustTrackDesc[3] = QStringLiteral("Quarter stereo (custom)");
    TapeRecord t = TestTape(QStringLiteral("1"));
    t.AudioQuality = 0;
    const QStringList lines = TapeDescription(t, options).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(6), QStringLiteral("Tape Condition: B"));
    QCOMPARE(lines.value(7), QStringLiteral(" Audio Quality: A+"));
    QCOMPARE(lines.value(8), QStringLiteral("  Track Format: Quarter stereo (custom)"));
}

void tst_Viewer::showsTapeAndCaption()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 2, 2);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 102 : Second"));
    QCOMPARE(v->statusText(), QStringLiteral("  Item 2, Key 2"));
    QVERIFY(v->txtVIEW->isReadOnly());
    // The text box hands its text back with plain LF line ends, so it can't be compared directly
    // with the CR LF description.
    QVERIFY(v->txtVIEW->toPlainText().startsWith(QStringLiteral("        Index#: 102\n")));
    QCOMPARE(v->txtVIEW->font().pointSizeF(), 9.75);
    QVERIFY(v->isVisible());
    // Print hands over the description itself, CR LF included.
    QCOMPARE(v->printRequest().PrintText, TapeDescription(threeTapes()[1], f.options));
}

void tst_Viewer::pageBreakShownInTheText()
{
    TapeRecord t = TestTape(QStringLiteral("7"));
    t.Comments = QStringLiteral("side A\r\n\fside B");
    Fixture f({t});
    auto v = openViewer(f, 1, 1);
    // The same break is seen two ways: CR LF turns into LF in the text box while the form feed
    // stays, and the print text keeps both as stored.
    QVERIFY(v->txtVIEW->toPlainText().contains(QStringLiteral("side A\n\fside B")));
    QVERIFY(v->printRequest().PrintText.endsWith(QStringLiteral("side A\r\n\fside B")));
}

void tst_Viewer::navigation()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    QVERIFY(!v->cmdPREV->isEnabled());
    QVERIFY(v->cmdNEXT->isEnabled());

    QTest::mouseClick(v->cmdNEXT, Qt::LeftButton);
    QCOMPARE(v->CurRecIdx, 2);
    QCOMPARE(v->CurRecKey, 2);
    QVERIFY(v->cmdPREV->isEnabled());
    QVERIFY(v->cmdNEXT->isEnabled());
    // Moving in the viewer also moves the selection in the source list, so the caller's list
    // follows along.
    QCOMPARE(SelectedRowIndex(f.list), 2);

    QTest::mouseClick(v->cmdNEXT, Qt::LeftButton);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 103 : Third"));
    QCOMPARE(v->statusText(), QStringLiteral("  Item 3, Key 3"));
    QVERIFY(!v->cmdNEXT->isEnabled());
    QVERIFY(v->cmdPREV->isEnabled());

    // No wrap-around at either end.
    v->onNext();
    // The slot is called directly because the Next button is disabled here and a mouse click on it
    // would do nothing; the slot has to hold the end by itself.
    QCOMPARE(v->CurRecIdx, 3);
    QTest::mouseClick(v->cmdPREV, Qt::LeftButton);
    QTest::mouseClick(v->cmdPREV, Qt::LeftButton);
    // Two steps back from row 3 reach row 1, where Prev turns itself off again.
    QCOMPARE(v->CurRecIdx, 1);
    QCOMPARE(v->CurRecKey, 1);
    QVERIFY(!v->cmdPREV->isEnabled());
    v->onPrev();
    QCOMPARE(v->CurRecIdx, 1);
    QCOMPARE(v->statusText(), QStringLiteral("  Item 1, Key 1"));
}

void tst_Viewer::navigationWithOneRow()
{
    Fixture f({TestTape(QStringLiteral("9"), QStringLiteral("Only"))});
    // A single row is both the first and the last, so both directions are off.
    auto v = openViewer(f, 1, 1);
    QVERIFY(!v->cmdNEXT->isEnabled());
    QVERIFY(!v->cmdPREV->isEnabled());
}

void tst_Viewer::altKeysActWhateverHasFocus()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    // Focus and shortcuts depend on an active window, so the test waits for activation before
    // sending keys.
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    v->txtVIEW->setFocus();
    // The key goes to the text box, which would otherwise use arrow keys itself; the shortcut has
    // to win over it.
    QTest::keyClick(v->txtVIEW, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(v->CurRecIdx, 2);
    // From row 2 the first press reaches row 3 and the second finds no further row, so the
    // position stays at 3.
    QTest::keyClick(v->txtVIEW, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(v->txtVIEW, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(v->CurRecIdx, 3);
    // Next is disabled at the end and the focus moves to Prev.
    QCOMPARE(QApplication::focusWidget(), v->cmdPREV);
    // Alt with another modifier is not the shortcut.
    QTest::keyClick(v->txtVIEW, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(v->CurRecIdx, 3);
    QTest::keyClick(v->txtVIEW, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(v->CurRecIdx, 2);
}

void tst_Viewer::deletedView()
{
    Fixture f(threeTapes());
    TapeList deletedList(DeletedListHeaders());
    // The deleted list has one row holding key 3, so position 1 and key 3 differ here. Mixing them
    // up would show tape 101 instead of 103.
    AddDeletedListRow(deletedList, threeTapes()[2], 3);
    int edits = 0;
    auto v = std::make_unique<Viewer>(*f.ctx, &deletedList);
    // Counts edit requests, so that any route to editing, menu or shortcut, shows up in the final
    // count.
    v->editTape = [&](int32_t) { ++edits; };
    v->setCurRecKey(3);
    v->setCurRecIdx(1);
    v->setDisplayType(1);
    v->show();
    QCOMPARE(v->windowTitle(), QStringLiteral("View Deleted - 103 : Third"));
    QVERIFY(!v->cmdEDIT->isVisible());
    QVERIFY(!v->cmdFONT->isVisible());
    QVERIFY(!v->cmdPRINT->isVisible());
    QVERIFY(v->cmdPRINTPREVIEW->isVisible());
    QVERIFY(v->cmdCANCEL->isVisible());
    // Nor can the File menu edit a deleted tape.
    QVERIFY(!v->menEDIT->isVisible() && !v->menEDIT->isEnabled());
    QVERIFY(!v->menPRINT->isEnabled());
    v->menEDIT->trigger();
    QTest::keyClick(v.get(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(edits, 0);
}

void tst_Viewer::retrieveFailureKeepsText()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    const QString before = v->txtVIEW->toPlainText();
    // Answers are used in order: the first failed read is answered with Retry, which reads again
    // and fails again, and Cancel then ends it. That is why two messages are expected.
    f.prompter.answer(PromptAnswer::Retry);
    f.prompter.answer(PromptAnswer::Cancel);
    // The store holds keys 1 to 3, so 99 can't be read. Text and caption must still be those of
    // key 1.
    v->CurRecKey = 99;
    v->ShowTape();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 2);
    QCOMPARE(f.prompter.last().title, QStringLiteral("Database Error"));
    QCOMPARE(f.prompter.last().buttons, PromptButtons::RetryCancel);
    QCOMPARE(v->txtVIEW->toPlainText(), before);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 101 : First"));
}

void tst_Viewer::editShowsTheTapeAgain()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 2, 2);
    int32_t editedKey = 0;
    // Stands in for the editor: it rewrites the record in the store under the same key and leaves
    // the list row alone. The new label can therefore reach the window only by reading the store
    // again after the callback returns.
    v->editTape = [&](int32_t key) {
        editedKey = key;
        TapeRecord t = TestTape(QStringLiteral("102"), QStringLiteral("Renamed"));
        QVERIFY(StoreTape(f.store, t, key).ok());
    };
    QTest::mouseClick(v->cmdEDIT, Qt::LeftButton);
    QCOMPARE(editedKey, 2);
    QCOMPARE(v->windowTitle(), QStringLiteral("View - 102 : Renamed"));
    QVERIFY(v->txtVIEW->toPlainText().contains(QStringLiteral("         Label: Renamed")));
}

void tst_Viewer::fontDialog()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    const QFont before = v->txtVIEW->font();
    v->cmdFONT->click(); // cancelled: nothing changes
    QCOMPARE(f.prompter.count(ShownPrompt::Font), 1);
    QCOMPARE(v->txtVIEW->font(), before);
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSizeF(12);
    chosen.setBold(true);
    // One font answer is queued, so the dialog opened from the menu is accepted, whereas the
    // button's dialog above had no answer and counted as cancelled.
    f.prompter.answerFont(chosen);
    v->menFONT->trigger();
    QCOMPARE(v->txtVIEW->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(v->txtVIEW->font().pointSizeF(), 12.0);
    QVERIFY(v->txtVIEW->font().bold());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
}

void tst_Viewer::printRequest_data()
{
    // The first three columns are the font set on the text box, the last three the font expected
    // in the print request.
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("printFamily");
    QTest::addColumn<int>("printSize");
    QTest::addColumn<bool>("printBold");
    // For Fixedsys the whole font is replaced, so 9 point bold becomes 10 point and not bold.
    // Other families keep their name and weight, and the size is rounded to a whole number with
    // halves going to the even one: 10.5 to 10, 11.5 to 12.
    QTest::newRow("fixedsys prints in courier new 10") << "Fixedsys" << 9.0 << true << "Courier New" << 10 << false;
    QTest::newRow("half rounds down to even") << "DejaVu Sans Mono" << 10.5 << true << "DejaVu Sans Mono" << 10 << true;
    QTest::newRow("half rounds up to even") << "DejaVu Sans Mono" << 11.5 << false << "DejaVu Sans Mono" << 12 << false;
    QTest::newRow("design size") << "DejaVu Sans Mono" << 9.75 << false << "DejaVu Sans Mono" << 10 << false;
}

void tst_Viewer::printRequest()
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
    // Set straight on the text box without the font dialog, since the print request takes its font
    // from there.
    v->txtVIEW->setFont(font);
    QList<ViewerPrintRequest> sent;
    // Requests are copied into a list, so a second hand-over from one click would be noticed too.
    v->printDescription = [&](const ViewerPrintRequest &r) { sent << r; };
    QTest::mouseClick(v->cmdPRINT, Qt::LeftButton);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].PrintFontName, printFamily);
    QCOMPARE(int(sent[0].PrintFontSize), printSize);
    QCOMPARE(sent[0].PrintFontBold, printBold);
    QCOMPARE(sent[0].Description, QStringLiteral("Printing \"103\""));
    QCOMPARE(sent[0].PrintText, TapeDescription(threeTapes()[2], f.options));
}

void tst_Viewer::previewDisablesAndRestores()
{
    Fixture f(threeTapes());
    // Row 2 of three has neighbours on both sides, so Next and Prev should both be enabled once
    // the preview is over. On an end row one of them would stay disabled.
    auto v = openViewer(f, 2, 2);
    QList<bool> duringPreview;
    // Runs in place of the preview window and notes the button states while the viewer is still
    // waiting for it to return.
    v->showPreview = [&](Viewer &viewer) {
        for (QPushButton *b : {viewer.cmdCANCEL, viewer.cmdEDIT, viewer.cmdFONT, viewer.cmdNEXT, viewer.cmdPREV,
                               viewer.cmdPRINT, viewer.cmdPRINTPREVIEW})
            duringPreview << b->isEnabled();
    };
    QTest::mouseClick(v->cmdPRINTPREVIEW, Qt::LeftButton);
    // Seven entries are required, so the check also fails if the callback was never run.
    QCOMPARE(duringPreview, QList<bool>(7, false));
    for (QPushButton *b : {v->cmdCANCEL, v->cmdEDIT, v->cmdFONT, v->cmdNEXT, v->cmdPREV, v->cmdPRINT, v->cmdPRINTPREVIEW})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
}

void tst_Viewer::enterCloses()
{
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    v->txtVIEW->setFocus();
    // Return pressed in the read-only text closes the dialog as a cancel, not as an accept, which
    // the result code shows.
    QTest::keyClick(v->txtVIEW, Qt::Key_Return);
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Rejected));
}

void tst_Viewer::previewGetsTheTextAndFont()
{
    TapeRecord t = TestTape(QStringLiteral("7"));
    t.Comments = QStringLiteral("side A\r\n\fside B");
    Fixture f({t});
    auto v = openViewer(f, 1, 1);
    QFont fixedsys(QStringLiteral("Fixedsys"));
    fixedsys.setPointSizeF(10.5);
    v->txtVIEW->setFont(fixedsys);
    bool ran = false;
    // The click below opens a modal window and does not return until that closes. The timer is
    // queued first so that it fires inside the preview's own event loop, where it can inspect the
    // window and close it.
    QTimer::singleShot(0, v.get(), [&] {
        auto *p = qobject_cast<frmPRINTPREVIEW *>(QApplication::activeModalWidget());
        QVERIFY(p);
        ran = true;
        // The preview keeps the display font (only printing swaps Fixedsys).
        QCOMPARE(p->PreviewFontName, QStringLiteral("Fixedsys"));
        // 10.5 becomes 10, the same rounding as for printing.
        QCOMPARE(int(p->PreviewFontSize), 10);
        QCOMPARE(p->PreviewBodyText, v->printRequest().PrintText);
        QCOMPARE(p->pageCount(), 2); // the page break starts a new page
        QVERIFY(p->cmdPRINT->isEnabled());
        // Ends the modal loop and lets the click that opened the preview return.
        p->cmdCLOSE->click();
    });
    v->cmdPRINTPREVIEW->click();
    // Shows that the checks in the timer ran up to this flag, since a failed check there leaves
    // only the lambda.
    QVERIFY(ran);
    QVERIFY(v->cmdPRINT->isEnabled());
    QCOMPARE(v->printRequest().PrintFontName, QStringLiteral("Courier New"));
}

void tst_Viewer::menuShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    // The second column is the single word the test expects to find noted after the key press.
    QTest::newRow("Ctrl+E edits") << int(Qt::Key_E) << "edit";
    QTest::newRow("Ctrl+F chooses the font") << int(Qt::Key_F) << "font";
    QTest::newRow("Ctrl+L previews") << int(Qt::Key_L) << "preview";
    QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << "print";
    QTest::newRow("Ctrl+F4 closes") << int(Qt::Key_F4) << "closed";
}

void tst_Viewer::menuShortcuts()
{
    QFETCH(int, key);
    QFETCH(QString, expected);
    Fixture f(threeTapes());
    auto v = openViewer(f, 1, 1);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    // Collects what the key press set off. Edit, print and preview add their word through
    // callbacks, which also keeps the real preview window from opening and blocking the test.
    QStringList happened;
    v->editTape = [&](int32_t) { happened << QStringLiteral("edit"); };
    v->printDescription = [&](const ViewerPrintRequest &) { happened << QStringLiteral("print"); };
    v->showPreview = [&](Viewer &) { happened << QStringLiteral("preview"); };
    v->txtVIEW->setFocus();
    QTest::keyClick(v->txtVIEW, Qt::Key(key), Qt::ControlModifier);
    // The font dialog has no callback here, so it is recognised by the prompter's count. With no
    // answer queued it is cancelled.
    if (f.prompter.count(ShownPrompt::Font) > 0)
        happened << QStringLiteral("font");
    if (!v->isVisible())
        happened << QStringLiteral("closed");
    // Comparing the whole list demands exactly one effect, so a shortcut that also closed the
    // window would fail.
    QCOMPARE(happened, QStringList{expected});
}

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_Viewer)
#include "tst_viewer.moc"
