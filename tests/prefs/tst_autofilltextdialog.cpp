// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-fill text dialog and its "&Text..." command.
#include "modaldriver.h"

#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/autofilltextdialog.h"
#include "prefs/options.h"
#include "prefs/preferencesdialog.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Gives the raw bytes, so line breaks and the encoding are compared exactly as stored; the marker
// stands for a file that cannot be opened.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}
} // namespace

// Drives AutoFillTextDialog with simulated keys, clicks and pastes. Tests of the whole command arm
// whenModal first and then open the dialog through the preferences button or editAutoFillText,
// since that call blocks until the armed action closes the dialog. The others create the dialog
// directly and look at its editor. What counts in the end is the text in Options and the bytes in
// the file, which differ by a closing line break.
class TestAutoFillTextDialog : public QObject {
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
    void unstorableCharacters_refused_data();
    void unstorableCharacters_refused();
    void fixedPitchFont();
};

// Goes the whole way from the preferences button to the file. The action notes what the dialog
// shows, replaces the old text and presses OK; the comparisons follow after the click has
// returned.
void TestAutoFillTextDialog::textButton_okStoresTextWithCrLf()
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("s.ini")));
    AppFolder folder(dir.path());
    Options options;
    options.autoFillText = QStringLiteral("old\r\n");
    ScriptedPrompter prompter;
    RecordStore store;
    // The test later reads the new text from its own options variable, so the context has to refer
    // to these objects, and they must outlive the dialog.
    AppContext context{store, options, prompter, settings, folder};
    PreferencesDialog d(context);
    d.show();

    // Values are carried out of the action instead of compared inside it: a failing QCOMPARE would
    // return from the lambda alone and leave the dialog open, with the click below still waiting.
    QString caption, message, initial;
    // Both start as true, so the checks fail if the action never runs.
    bool okDefault = true, cancelDefault = true;
    whenModal<AutoFillTextDialog>([&](AutoFillTextDialog *t) {
        caption = t->windowTitle();
        message = t->messageLabel->text();
        initial = t->textEdit->text();
        okDefault = t->okButton->isDefault() || t->okButton->autoDefault();
        cancelDefault = t->cancelButton->isDefault() || t->cancelButton->autoDefault();
        t->textEdit->selectAll();
        QTest::keyClicks(t->textEdit, QStringLiteral("Recorded by"));
        QTest::keyClick(t->textEdit, Qt::Key_Return);
        QTest::keyClicks(t->textEdit, QStringLiteral("me"));
        QTest::mouseClick(t->okButton, Qt::LeftButton);
    });
    QTest::mouseClick(d.editAutoFillButton, Qt::LeftButton);
    QCOMPARE(caption, "Auto fill text");
    QCOMPARE(message, "Enter the text that you want automaticaly entered into the Comments field.");
    QCOMPARE(initial, "old\r\n");
    // With a default button, Enter could press it instead of typing a line break.
    QVERIFY(!okDefault);
    QVERIFY(!cancelDefault);
    QCOMPARE(options.autoFillText, "Recorded by\r\nme");
    // The options hold the 15 characters as typed, while the file has 17 bytes because saving adds
    // a line break.
    QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("Recorded by\r\nme\r\n"));
    QVERIFY(prompter.shown.isEmpty());
    // Committed at once: the preferences' own Cancel does not undo it.
    QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("Recorded by\r\nme\r\n"));
}

void TestAutoFillTextDialog::textButton_cancelOrCloseBoxChangesNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cancel") << false;
    QTest::newRow("close box") << true;
}

// Types something first, so that leaving the dialog has a change to throw away, then checks the
// return value, the options and the file.
void TestAutoFillTextDialog::textButton_cancelOrCloseBoxChangesNothing()
{
    QFETCH(bool, closeBox);
    QTemporaryDir dir;
    AppFolder folder(dir.path());
    {
        // The inner block closes the file, and so flushes it, before the dialog is opened.
        QFile f(folder.autoFillPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep\r\n");
    }
    Options options;
    options.autoFillText = QStringLiteral("keep\r\n");
    ScriptedPrompter prompter;
    // Neither Accepted nor Rejected, so a match below also proves that the action ran.
    int result = -1;
    whenModal<AutoFillTextDialog>([&](AutoFillTextDialog *t) {
        QTest::keyClicks(t->textEdit, QStringLiteral("more"));
        if (closeBox)
            t->close();
        else
            QTest::mouseClick(t->cancelButton, Qt::LeftButton);
        // Read here because the dialog may no longer exist once editAutoFillText has returned.
        result = t->result();
    });
    QVERIFY(!editAutoFillText(options, folder, prompter, nullptr));
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(options.autoFillText, "keep\r\n");
    QCOMPARE(fileBytes(folder.autoFillPath()), QByteArray("keep\r\n"));
}

void TestAutoFillTextDialog::enterTypesLineBreak_escapeDoesNothing()
{
    AutoFillTextDialog t;
    t.show();
    t.textEdit->setFocus();
    QTest::keyClicks(t.textEdit, QStringLiteral("a"));
    QTest::keyClick(t.textEdit, Qt::Key_Return);
    QTest::keyClick(t.textEdit, Qt::Key_Enter, Qt::ShiftModifier);
    QTest::keyClicks(t.textEdit, QStringLiteral("b"));
    // Escape goes to the dialog and to the editor in turn, as either could act on it.
    QTest::keyClick(&t, Qt::Key_Escape);
    QTest::keyClick(t.textEdit, Qt::Key_Escape);
    // This is the telling check: a dialog that was never closed has a result equal to Rejected as
    // well.
    QVERIFY(t.isVisible());
    QCOMPARE(t.result(), int(QDialog::Rejected));
    QCOMPARE(t.textEdit->text(), "a\r\n\r\nb");
    // Two letters and two breaks of two characters make 6.
    QCOMPARE(t.textEdit->textLength(), 6);
}

void TestAutoFillTextDialog::typingStopsAtLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    // The limit is 1024. From 1020 letters, four of the six typed still fit.
    QTest::addColumn<int>("length");
    // Line breaks count two, the way the text is kept.
    QTest::newRow("letters") << QString(1020, QLatin1Char('x')) << "abcdef" << 1024;
    // A break would make 1025, so it is refused whole and not cut to half a pair.
    QTest::newRow("break needs two") << QString(1023, QLatin1Char('x')) << "\n" << 1023;
    // The break fills the box to exactly 1024, and the z after it is refused.
    QTest::newRow("break fits") << QString(1022, QLatin1Char('x')) << "\nz" << 1024;
}

void TestAutoFillTextDialog::typingStopsAtLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(int, length);
    AutoFillTextDialog t;
    t.show();
    t.textEdit->setText(start);
    t.textEdit->moveCursor(QTextCursor::End);
    // Keys are sent one at a time so that the limit is tested at each of them; a newline in the
    // row stands for the Return key.
    for (QChar c : typed) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(t.textEdit, Qt::Key_Return);
        else
            QTest::keyClicks(t.textEdit, QString(c));
    }
    QCOMPARE(t.textEdit->text().size(), length);
    QCOMPARE(t.textEdit->textLength(), length);
    // Replacing a selection is still allowed at the limit.
    t.textEdit->moveCursor(QTextCursor::Start);
    // Selects the first character. Typing Q swaps one for one, so the length stays the same even
    // in a full box.
    t.textEdit->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
    QTest::keyClicks(t.textEdit, QStringLiteral("Q"));
    QVERIFY(t.textEdit->text().startsWith(QLatin1Char('Q')));
    QCOMPARE(t.textEdit->text().size(), length);
}

// A paste is cut at the limit, not refused. From 1018, "ab" gives 1020, the break 1022 and "cd"
// 1024, so "efgh" is lost.
void TestAutoFillTextDialog::pasteKeepsWhatFits()
{
    AutoFillTextDialog t;
    t.show();
    t.textEdit->setText(QString(1018, QLatin1Char('x')));
    t.textEdit->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncdefgh"));
    t.textEdit->paste();
    QCOMPARE(t.textEdit->text(), QString(1018, QLatin1Char('x')) + QStringLiteral("ab\r\ncd"));
    // A full box takes nothing more.
    t.textEdit->paste();
    QCOMPARE(t.textEdit->textLength(), 1024);
}

void TestAutoFillTextDialog::textFromProgramIsNotCut()
{
    // A stored text already over the limit is shown whole; it can only shrink.
    AutoFillTextDialog t;
    t.show();
    const QString big = QString(1500, QLatin1Char('y'));
    // Setting the text from code bypasses the limit that typing and pasting obey.
    t.textEdit->setText(big);
    t.textEdit->moveCursor(QTextCursor::End);
    QTest::keyClicks(t.textEdit, QStringLiteral("z"));
    QCOMPARE(t.textEdit->text(), big);
    QTest::keyClick(t.textEdit, Qt::Key_Backspace);
    // The text is still far over 1024, yet the deletion must be accepted, or the user could never
    // get below the limit.
    QCOMPARE(t.textEdit->text().size(), 1499);
}

void TestAutoFillTextDialog::unstorableCharacters_refused_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("typed") << false;
    QTest::newRow("pasted") << true;
}

// Typing is judged character by character, a paste as a whole. Typed, U+0159 is refused and U+00E1
// goes in; pasted, one bad character keeps out the good ones beside it too.
void TestAutoFillTextDialog::unstorableCharacters_refused()
{
    // The file holds the code page: a refused character never reaches it as "?".
    QFETCH(bool, pasted);
    QTemporaryDir dir;
    AppFolder folder(dir.path());
    Options options;
    ScriptedPrompter prompter;
    whenModal<AutoFillTextDialog>([&](AutoFillTextDialog *t) {
        t->textEdit->setFocus();
        QTest::keyClicks(t->textEdit, QStringLiteral("Dvo"));
        if (pasted) {
            QGuiApplication::clipboard()->setText(QStringLiteral("\u0159\u00e1k"));
            QTest::keySequence(t->textEdit, QKeySequence::Paste);
        } else {
            // The character travels as the event's text, so the key code does not matter.
            QTest::sendKeyEvent(QTest::Click, t->textEdit, Qt::Key_unknown, QStringLiteral("\u0159"), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Click, t->textEdit, Qt::Key_unknown, QStringLiteral("\u00e1"), Qt::NoModifier);
        }
        QTest::mouseClick(t->okButton, Qt::LeftButton);
    });
    QVERIFY(editAutoFillText(options, folder, prompter, nullptr));
    // One beep and one box in both rows: the paste complains once, and the storable character
    // typed second adds no complaint.
    QCOMPARE(prompter.count(ShownPrompt::Beep), 1);
    QCOMPARE(prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(prompter.last().text, QStringLiteral("The catalogue cannot store the character \"\u0159\" (U+0159)."));
    const QString kept = pasted ? QStringLiteral("Dvo") : QStringLiteral("Dvo\u00e1");
    QCOMPARE(options.autoFillText, kept);
    // U+00E1 is stored as the single byte E1, followed by the line break that saving adds.
    QCOMPARE(fileBytes(folder.autoFillPath()), pasted ? QByteArray("Dvo\r\n") : QByteArray("Dvo\xe1\r\n"));
}

void TestAutoFillTextDialog::fixedPitchFont()
{
    AutoFillTextDialog t;
    const QFont f = t.textEdit->font();
    QCOMPARE(f.pointSize(), 9);
    // Every character as wide as any other, whatever family the system names.
    const QFontMetrics fm(f);
    // A narrow and a wide letter differ in width in a proportional font, so equal widths show the
    // pitch is fixed.
    QCOMPARE(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('M')));
    QCOMPARE(t.textEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

QTEST_MAIN(TestAutoFillTextDialog)
#include "tst_autofilltextdialog.moc"
