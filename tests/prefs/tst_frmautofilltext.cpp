// The auto-fill text dialog and its "&Text..." command.
#include "modaldriver.h"

#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/frmautofilltext.h"
#include "prefs/frmoptions.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Reads the file as it lies on disk, without any text conversion; a file that cannot be opened
// gives the marker and not an empty result.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}
} // namespace

// Exercises frmAUTOFILLTEXT in two ways. Some tests run the full command, from frmOPTIONS or
// EditAutoFillText, with an action set up beforehand by WhenModal, because the command does not
// return until that action has closed the dialog. The rest show the dialog without a modal loop
// and send keys and pastes straight to its text box. Text is compared with two-character line
// breaks throughout, both in Options and in the file.
class TestFrmAutoFillText : public QObject {
    Q_OBJECT
private slots:
    void textButton_okStoresTextWithCrLf();
    void textButton_cancelOrCloseBoxChangesNothing_data();
    void textButton_cancelOrCloseBoxChangesNothing();
    void enterTypesLineBreak_escapeDoesNothing();
    void typingStopsAtLimit_data();
    void typingStopsAtLimit();
    void pasteKeepsWhatFits();
    void textFromProgramIsNotCut();
    void fixedPitchFont();
};

// Follows one edit from the button in the preferences to the saved file. The action runs while the
// click further down is still in progress, so the checks on what it collected come after that
// click.
void TestFrmAutoFillText::textButton_okStoresTextWithCrLf()
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("s.ini")));
    AppFolder folder(dir.path());
    Options options;
    options.AutoFillText = QStringLiteral("old\r\n");
    ScriptedPrompter prompter;
    RecordStore store;
    // The edit must show up in the local options below, which requires the context to refer to
    // these variables; they are declared first and so are destroyed after the dialog.
    AppContext context{store, options, prompter, settings, folder};
    frmOPTIONS d(context);
    d.show();

    // Filled in by the action and checked outside it, because a failed comparison inside would
    // leave just the lambda and never press OK.
    QString caption, message, initial;
    // Starting from true makes the later checks fail when the action was not reached.
    bool okDefault = true, cancelDefault = true;
    WhenModal<frmAUTOFILLTEXT>([&](frmAUTOFILLTEXT *t) {
        caption = t->windowTitle();
        message = t->lblMESSAGE->text();
        initial = t->txtAUTOFILLTEXT->text();
        okDefault = t->OKButton->isDefault() || t->OKButton->autoDefault();
        cancelDefault = t->CancelButton->isDefault() || t->CancelButton->autoDefault();
        t->txtAUTOFILLTEXT->selectAll();
        QTest::keyClicks(t->txtAUTOFILLTEXT, QStringLiteral("Recorded by"));
        QTest::keyClick(t->txtAUTOFILLTEXT, Qt::Key_Return);
        QTest::keyClicks(t->txtAUTOFILLTEXT, QStringLiteral("me"));
        QTest::mouseClick(t->OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(d.cmdEDITAUTOFILLCOMMENTS, Qt::LeftButton);
    QCOMPARE(caption, "Auto fill text");
    QCOMPARE(message, "Enter the text that you want automaticaly entered into the Comments field.");
    QCOMPARE(initial, "old\r\n");
    // Return must reach the text box as a line break, which a default button could prevent.
    QVERIFY(!okDefault);
    QVERIFY(!cancelDefault);
    QCOMPARE(options.AutoFillText, "Recorded by\r\nme");
    // The text in the options ends at "me"; the break after it exists in the file alone, added by
    // the save.
    QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("Recorded by\r\nme\r\n"));
    QVERIFY(prompter.shown.isEmpty());
    // Committed at once: the preferences' own Cancel does not undo it.
    QTest::mouseClick(d.cmdCANCEL, Qt::LeftButton);
    QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("Recorded by\r\nme\r\n"));
}

void TestFrmAutoFillText::textButton_cancelOrCloseBoxChangesNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cancel") << false;
    QTest::newRow("close box") << true;
}

// Both ways out must drop the typed text, but they are told apart by Tag: the Cancel button writes
// "CANCEL" there and closing the window leaves it empty.
void TestFrmAutoFillText::textButton_cancelOrCloseBoxChangesNothing()
{
    QFETCH(bool, closeBox);
    QTemporaryDir dir;
    AppFolder folder(dir.path());
    {
        // The block ends the life of the file object, which writes out its buffer before the
        // command starts.
        QFile f(folder.autoFillPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep\r\n");
    }
    Options options;
    options.AutoFillText = QStringLiteral("keep\r\n");
    ScriptedPrompter prompter;
    // A value that neither way out produces, so an action that never ran cannot pass for the close
    // box.
    QString tag = QStringLiteral("unset");
    WhenModal<frmAUTOFILLTEXT>([&](frmAUTOFILLTEXT *t) {
        QTest::keyClicks(t->txtAUTOFILLTEXT, QStringLiteral("more"));
        if (closeBox)
            t->close();
        else
            QTest::mouseClick(t->CancelButton, Qt::LeftButton);
        // Taken while the dialog is certain to exist, which is not known after the command
        // returns.
        tag = t->Tag;
    });
    // A false return means that nothing was stored.
    QVERIFY(!EditAutoFillText(options, folder, prompter, nullptr));
    QCOMPARE(tag, closeBox ? QString() : QStringLiteral("CANCEL"));
    QCOMPARE(options.AutoFillText, "keep\r\n");
    QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("keep\r\n"));
}

// Return and Shift+Enter both have to type a break, and Escape must not close the dialog whether
// the form or the text box receives it.
void TestFrmAutoFillText::enterTypesLineBreak_escapeDoesNothing()
{
    frmAUTOFILLTEXT t;
    t.show();
    t.txtAUTOFILLTEXT->setFocus();
    QTest::keyClicks(t.txtAUTOFILLTEXT, QStringLiteral("a"));
    QTest::keyClick(t.txtAUTOFILLTEXT, Qt::Key_Return);
    QTest::keyClick(t.txtAUTOFILLTEXT, Qt::Key_Enter, Qt::ShiftModifier);
    QTest::keyClicks(t.txtAUTOFILLTEXT, QStringLiteral("b"));
    QTest::keyClick(&t, Qt::Key_Escape);
    QTest::keyClick(t.txtAUTOFILLTEXT, Qt::Key_Escape);
    QVERIFY(t.isVisible());
    // Escape must not count as Cancel either, which would have left its mark here.
    QVERIFY(t.Tag.isEmpty());
    QCOMPARE(t.txtAUTOFILLTEXT->text(), "a\r\n\r\nb");
    // The length counts a break as two: 1 + 2 + 2 + 1.
    QCOMPARE(t.txtAUTOFILLTEXT->textLength(), 6);
}

void TestFrmAutoFillText::typingStopsAtLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    // The box holds 1024 characters, so the row starting at 1020 takes "abcd" and turns "ef" away.
    QTest::addColumn<int>("length");
    // Line breaks count two, the way the text is kept.
    QTest::newRow("letters") << QString(1020, QLatin1Char('x')) << "abcdef" << 1024;
    // One place is left and a break needs two, so the length stays at 1023.
    QTest::newRow("break needs two") << QString(1023, QLatin1Char('x')) << "\n" << 1023;
    // 1022 and the break make 1024, which leaves no room for the z.
    QTest::newRow("break fits") << QString(1022, QLatin1Char('x')) << "\nz" << 1024;
}

void TestFrmAutoFillText::typingStopsAtLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(int, length);
    frmAUTOFILLTEXT t;
    t.show();
    t.txtAUTOFILLTEXT->setText(start);
    t.txtAUTOFILLTEXT->moveCursor(QTextCursor::End);
    // Separate key presses let the box accept one and refuse the next, as it would for a user.
    for (QChar c : typed) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(t.txtAUTOFILLTEXT, Qt::Key_Return);
        else
            QTest::keyClicks(t.txtAUTOFILLTEXT, QString(c));
    }
    // The text itself and the length the box reports must agree, also where breaks are counted.
    QCOMPARE(t.txtAUTOFILLTEXT->text().size(), length);
    QCOMPARE(t.txtAUTOFILLTEXT->textLength(), length);
    // Replacing a selection is still allowed at the limit.
    t.txtAUTOFILLTEXT->moveCursor(QTextCursor::Start);
    // Marks one character, so the Q takes its place and the total does not grow.
    t.txtAUTOFILLTEXT->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
    QTest::keyClicks(t.txtAUTOFILLTEXT, QStringLiteral("Q"));
    QVERIFY(t.txtAUTOFILLTEXT->text().startsWith(QLatin1Char('Q')));
    QCOMPARE(t.txtAUTOFILLTEXT->text().size(), length);
}

// The clipboard's single newline becomes two characters when pasted, and that larger size is what
// counts: 1018 + 2 + 2 + 2 reaches 1024 after "cd", and the rest is dropped.
void TestFrmAutoFillText::pasteKeepsWhatFits()
{
    frmAUTOFILLTEXT t;
    t.show();
    t.txtAUTOFILLTEXT->setText(QString(1018, QLatin1Char('x')));
    t.txtAUTOFILLTEXT->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncdefgh"));
    t.txtAUTOFILLTEXT->paste();
    QCOMPARE(t.txtAUTOFILLTEXT->text(), QString(1018, QLatin1Char('x')) + QStringLiteral("ab\r\ncd"));
    // A full box takes nothing more.
    t.txtAUTOFILLTEXT->paste();
    QCOMPARE(t.txtAUTOFILLTEXT->textLength(), 1024);
}

void TestFrmAutoFillText::textFromProgramIsNotCut()
{
    // A stored text already over the limit is shown whole; it can only shrink.
    frmAUTOFILLTEXT t;
    t.show();
    const QString big = QString(1500, QLatin1Char('y'));
    // The limit binds the user's input, not text set by the program; cutting here would lose
    // stored text merely by opening the dialog.
    t.txtAUTOFILLTEXT->setText(big);
    t.txtAUTOFILLTEXT->moveCursor(QTextCursor::End);
    QTest::keyClicks(t.txtAUTOFILLTEXT, QStringLiteral("z"));
    QCOMPARE(t.txtAUTOFILLTEXT->text(), big);
    QTest::keyClick(t.txtAUTOFILLTEXT, Qt::Key_Backspace);
    // Going from 1500 to 1499 is allowed although the result is still over the limit.
    QCOMPARE(t.txtAUTOFILLTEXT->text().size(), 1499);
}

void TestFrmAutoFillText::fixedPitchFont()
{
    frmAUTOFILLTEXT t;
    const QFont f = t.txtAUTOFILLTEXT->font();
    QCOMPARE(f.pointSize(), 9);
    // Every character as wide as any other, whatever family the system names.
    const QFontMetrics fm(f);
    // The widths of i and M would differ in a proportional font.
    QCOMPARE(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('M')));
    QCOMPARE(t.txtAUTOFILLTEXT->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

QTEST_MAIN(TestFrmAutoFillText)
#include "tst_frmautofilltext.moc"
