// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog on its own: tabs, the tool list and its editor, the
// description dialogs and the HTML style hook.
#include "modaldriver.h"

#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/descriptiondialogs.h"
#include "prefs/options.h"
#include "prefs/preferencesdialog.h"
#include "prefs/settingstable.h"
#include "prefs/tooleditordialog.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Members are initialised in declaration order and destroyed in reverse. The temporary folder
// therefore exists before settings and folder take paths inside it, and context comes last because
// it is built from the others. The context must refer to options rather than copy them: tests
// change env.options after Env is built and expect the dialog to show the change.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    Options options;
    ScriptedPrompter prompter;
    RecordStore store;
    AppContext context{store, options, prompter, settings, folder};

    // Options keep the number of tools apart from the list itself, so both are written together
    // here to stay in agreement.
    void setTools(const QList<ToolEntry> &tools)
    {
        options.tools = QVector<ToolEntry>(tools.begin(), tools.end());
        options.toolCount = int32_t(tools.size());
    }
};

// Searches the whole widget tree by object name. A wrong name yields null, and callers dereference
// the result at once, so the warning is the last hint of which name was missing before the crash.
template <class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// Reads what the list widget displays, with rows counted from 0. Tests compare it alongside
// paths() because a tool's name and its path must move, change and vanish together.
QStringList listNames(PreferencesDialog &d)
{
    QStringList out;
    for (int i = 0; i < d.toolList->count(); ++i)
        out << d.toolList->item(i)->text();
    return out;
}

// Tool numbers in toolPath() run from 1 to toolCount(), unlike list rows, which start at 0: row 0
// in listNames() belongs to toolPath(1).
QStringList paths(PreferencesDialog &d)
{
    QStringList out;
    for (int i = 1; i <= d.toolCount(); ++i)
        out << d.toolPath(i);
    return out;
}

// Fills the next tool editor and presses OK (or Cancel).
void answerEditor(const QString &name, const QString &path, bool ok = true, QString *caption = nullptr)
{
    // Must be set up before the click that opens the editor, because that click does not return
    // until the editor has closed. The lambda runs after answerEditor() has returned, so it
    // captures by copy; references to the parameters would dangle. Only the caption pointer is
    // copied, so the string it points to has to outlive the click.
    whenModal<ToolEditorDialog>([=](ToolEditorDialog *e) {
        if (caption)
            *caption = e->windowTitle();
        e->nameEdit->setText(name);
        e->pathEdit->setText(path);
        QTest::mouseClick(ok ? e->okButton : e->cancelButton, Qt::LeftButton);
    });
}

// Selects without a mouse click, so it works whichever tab is current and even before the dialog
// is shown.
void selectRow(PreferencesDialog &d, int row)
{
    d.toolList->setCurrentRow(row);
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data only fills a table, and the slot
// with the same name minus that ending then runs once per row. The class has no data members, so
// nothing carries over from one test to the next.
class TestPreferencesDialog : public QObject {
    Q_OBJECT
private slots:
    void opensOnTabByMode_data();
    void opensOnTabByMode();
    void checkBoxesShowOptions();
    void toolCountLabel_data();
    void toolCountLabel();
    void toolButtonsFollowSelection_data();
    void toolButtonsFollowSelection();
    void addTrimsNameAndPath_editKeepsPathAsTyped_data();
    void addTrimsNameAndPath_editKeepsPathAsTyped();
    void editorCancel_changesNothing();
    void editorRequiresNameAndPath_data();
    void editorRequiresNameAndPath();
    void editorBrowse();
    void deleteKeepsOrderAndClearsSelection();
    void moveSwapsNameAndPath();
    void outcome_data();
    void outcome();
    void fillAndReadToolList();
    void descriptions_defaultsThenOk_storesBuiltIns_data();
    void descriptions_defaultsThenOk_storesBuiltIns();
    void descriptions_cancelAndCloseBox_changeNothing_data();
    void descriptions_cancelAndCloseBox_changeNothing();
    void descriptions_trimmedAndKeptUntilDiscarded();
    void trackFormatRowsInOrder();
    void htmlStyleHook_data();
    void htmlStyleHook();
    void timeFormatControlsHidden_keepFlag();
};

// Tabs are identified by title rather than index, so the table does not depend on where General
// and Tools stand.
void TestPreferencesDialog::opensOnTabByMode_data()
{
    QTest::addColumn<PreferencesTab>("opening");
    QTest::addColumn<QString>("tab");
    QTest::newRow("options") << PreferencesTab::General << "General";
    QTest::newRow("tool options") << PreferencesTab::Tools << "Tools";
}

void TestPreferencesDialog::opensOnTabByMode()
{
    QFETCH(PreferencesTab, opening);
    QFETCH(QString, tab);
    Env env;
    PreferencesDialog d(env.context);
    d.openingTab = opening;
    d.show();
    QCOMPARE(d.tabs->tabText(d.tabs->currentIndex()), tab);
    // The tab is chosen once per showing: the user's own choice stays while it is open.
    d.tabs->setCurrentIndex(2);
    // A plain hide() does not finish the dialog, so the next show() must count as the same showing
    // and leave tab 2 alone. Tab 2 has to differ from both opening tabs, or this check could not
    // tell keeping from choosing again.
    d.hide();
    d.show();
    QCOMPARE(d.tabs->currentIndex(), 2);
    // After OK the next showing chooses again.
    QTest::mouseClick(d.okButton, Qt::LeftButton);
    // openingTab was set once before the first showing and is not set again, so it must survive OK
    // for this to land on the same title.
    d.show();
    QCOMPARE(d.tabs->tabText(d.tabs->currentIndex()), tab);
}

// Options are set before the dialog is constructed and the dialog is never shown, so the
// constructor itself has to fill the boxes. The mix of true and false values helps expose a box
// tied to the wrong option.
void TestPreferencesDialog::checkBoxesShowOptions()
{
    Env env;
    env.options.loadAllRecordsOnStartup = false;
    env.options.autoSortOnIndexAfterSearchOperation = true;
    env.options.autoFillComments = true;
    env.options.useCustomTrackFormats = true;
    env.options.useCustomGrades = false;
    env.options.useCustomColorHtml = true;
    PreferencesDialog d(env.context);
    QVERIFY(!child<QCheckBox>(&d, "loadAllOnStartupCheck")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "sortAfterSearchCheck")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "autoFillCommentsCheck")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "customTrackFormatsCheck")->isChecked());
    QVERIFY(!child<QCheckBox>(&d, "customGradesCheck")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "customHtmlStyleCheck")->isChecked());
    // The ampersand marks the keyboard mnemonic and is part of what text() returns, although it is
    // not drawn as a character.
    QCOMPARE(child<QCheckBox>(&d, "loadAllOnStartupCheck")->text(), "&Load all records on application startup");
    QVERIFY(!child<QPushButton>(&d, "helpButton")->isEnabled());
}

// Zero takes the plural; only a count of exactly one drops the "s".
void TestPreferencesDialog::toolCountLabel_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0 tools";
    QTest::newRow("one") << 1 << "1 tool";
    QTest::newRow("two") << 2 << "2 tools";
}

void TestPreferencesDialog::toolCountLabel()
{
    QFETCH(int, tools);
    QFETCH(QString, text);
    Env env;
    QList<ToolEntry> list;
    for (int i = 0; i < tools; ++i)
        list << ToolEntry{QStringLiteral("T%1").arg(i), QStringLiteral("/bin/t%1").arg(i)};
    // fillToolList() reads the tools out of the options, so they have to be in place before it is
    // called. With tools = 2 the list holds T0 at /bin/t0 and T1 at /bin/t1.
    env.setTools(list);
    PreferencesDialog d(env.context);
    fillToolList(d, env.options);
    d.show();
    QCOMPARE(child<QLabel>(&d, "toolCountLabel")->text(), text);
}

// The edit column stands for both Edit and Delete, which need only a selected row. Move Up also
// needs a row above and Move Down a row below: with 3 tools, row 2 can go up but not down, and
// with 1 tool, row 0 can do neither. Row -1 means that nothing is clicked.
void TestPreferencesDialog::toolButtonsFollowSelection_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("no selection") << 3 << -1 << false << false << false;
    QTest::newRow("only tool") << 1 << 0 << true << false << false;
    QTest::newRow("first") << 3 << 0 << true << false << true;
    QTest::newRow("middle") << 3 << 1 << true << true << true;
    QTest::newRow("last") << 3 << 2 << true << true << false;
}

void TestPreferencesDialog::toolButtonsFollowSelection()
{
    QFETCH(int, tools);
    QFETCH(int, row);
    QFETCH(bool, edit);
    QFETCH(bool, up);
    QFETCH(bool, down);
    Env env;
    QList<ToolEntry> list;
    for (int i = 0; i < tools; ++i)
        list << ToolEntry{QStringLiteral("T%1").arg(i), QStringLiteral("/bin/t%1").arg(i)};
    env.setTools(list);
    PreferencesDialog d(env.context);
    fillToolList(d, env.options);
    // The click below goes to a position inside the list, so the list has to be on the tab that is
    // showing.
    d.openingTab = PreferencesTab::Tools;
    d.show();
    // Item views take mouse events on their viewport, and visualItemRect() gives viewport
    // coordinates, so the two belong together. With row -1 the checks cover the state left by
    // filling and showing alone, in which no tool may be selected.
    if (row >= 0)
        QTest::mouseClick(d.toolList->viewport(), Qt::LeftButton, {},
                          d.toolList->visualItemRect(d.toolList->item(row)).center());
    QCOMPARE(d.editToolButton->isEnabled(), edit);
    QCOMPARE(d.deleteToolButton->isEnabled(), edit);
    QCOMPARE(d.moveUpButton->isEnabled(), up);
    QCOMPARE(d.moveDownButton->isEnabled(), down);
    QVERIFY(d.addToolButton->isEnabled());
}

// Both rows type the same padded text. The name is trimmed either way, but the path is trimmed
// only when adding; editing stores it with its leading and trailing spaces intact.
void TestPreferencesDialog::addTrimsNameAndPath_editKeepsPathAsTyped_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("storedPath");
    QTest::newRow("add") << false << "  Deck  "
                         << "  /usr/bin/deck -x  "
                         << "Add Tool"
                         << "/usr/bin/deck -x";
    QTest::newRow("edit") << true << "  Deck  "
                          << "  /usr/bin/deck -x  "
                          << "Edit Tool"
                          << "  /usr/bin/deck -x  ";
}

void TestPreferencesDialog::addTrimsNameAndPath_editKeepsPathAsTyped()
{
    QFETCH(bool, edit);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QFETCH(QString, storedPath);
    Env env;
    env.setTools({{QStringLiteral("Scan"), QStringLiteral("/bin/scan")}});
    PreferencesDialog d(env.context);
    fillToolList(d, env.options);
    d.show();
    QString shownCaption;
    if (edit) {
        selectRow(d, 0);
        QString shownName, shownPath;
        // answerEditor() is not used here because the prefilled fields must be read before they
        // are overwritten. Capturing by reference works since the lambda runs during the Edit
        // click below, while these locals are still alive.
        whenModal<ToolEditorDialog>([&](ToolEditorDialog *e) {
            shownName = e->nameEdit->text();
            shownPath = e->pathEdit->text();
            shownCaption = e->windowTitle();
            e->nameEdit->setText(name);
            e->pathEdit->setText(path);
            QTest::mouseClick(e->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(d.editToolButton, Qt::LeftButton);
        QCOMPARE(shownName, "Scan");
        QCOMPARE(shownPath, "/bin/scan");
        // Editing replaces the entry in place: "Scan" becomes "Deck" and the count stays at 1.
        QCOMPARE(listNames(d), QStringList{"Deck"});
        QCOMPARE(paths(d), QStringList{storedPath});
        QCOMPARE(d.toolCountLabel->text(), "1 tool");
    } else {
        // A row is selected first so the test can show that the new tool goes to the end and does
        // not take over the selection.
        selectRow(d, 0);
        answerEditor(name, path, true, &shownCaption);
        QTest::mouseClick(d.addToolButton, Qt::LeftButton);
        QCOMPARE(listNames(d), (QStringList{"Scan", "Deck"}));
        QCOMPARE(paths(d), (QStringList{"/bin/scan", storedPath}));
        QCOMPARE(d.toolCountLabel->text(), "2 tools");
        // The selection stays where it was.
        QCOMPARE(d.toolList->currentRow(), 0);
        // Row 0 was the last row while there was one tool, so Move Down was disabled. Adding a
        // second tool puts a row below it, which means the buttons must be refreshed on adding
        // even though the selection has not changed.
        QVERIFY(d.moveDownButton->isEnabled());
    }
    QCOMPARE(shownCaption, caption);
    QVERIFY(d.toolsChanged());
}

void TestPreferencesDialog::editorCancel_changesNothing()
{
    Env env;
    env.setTools({{QStringLiteral("Scan"), QStringLiteral("/bin/scan")}});
    PreferencesDialog d(env.context);
    fillToolList(d, env.options);
    d.show();
    // Both ways into the editor are cancelled, first Add with nothing selected and then Edit on
    // the existing tool. The typed X and Y must reach neither the names nor the paths.
    answerEditor(QStringLiteral("X"), QStringLiteral("/x"), false);
    QTest::mouseClick(d.addToolButton, Qt::LeftButton);
    selectRow(d, 0);
    answerEditor(QStringLiteral("Y"), QStringLiteral("/y"), false);
    QTest::mouseClick(d.editToolButton, Qt::LeftButton);
    QCOMPARE(listNames(d), QStringList{"Scan"});
    QCOMPARE(paths(d), QStringList{"/bin/scan"});
    QVERIFY(!d.toolsChanged());
    // Accepting the dialog must not mark the tools as changed by itself; only an actual edit does.
    QTest::mouseClick(d.okButton, Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.toolsChanged());
}

// A field holding only spaces counts as empty, and one missing field is enough to refuse. The
// message title follows the editor's mode.
void TestPreferencesDialog::editorRequiresNameAndPath_data()
{
    QTest::addColumn<ToolEditorMode>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("add, blank name") << ToolEditorMode::Add << "   "
                                     << "/bin/x"
                                     << "ADD";
    QTest::newRow("add, blank path") << ToolEditorMode::Add << "X"
                                     << "  "
                                     << "ADD";
    QTest::newRow("edit, empty path") << ToolEditorMode::Edit << "X"
                                      << ""
                                      << "EDIT";
}

void TestPreferencesDialog::editorRequiresNameAndPath()
{
    QFETCH(ToolEditorMode, mode);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, title);
    ScriptedPrompter prompter;
    ToolEditorDialog e(prompter);
    e.mode = mode;
    // show() returns at once, unlike a modal run, so the test can drive the editor directly
    // without whenModal().
    e.show();
    e.nameEdit->setText(name);
    e.pathEdit->setText(path);
    QTest::mouseClick(e.okButton, Qt::LeftButton);
    QCOMPARE(prompter.messages().size(), 1);
    QCOMPARE(prompter.last().text, "You must specify a Name and Path.");
    QCOMPARE(prompter.last().title, title);
    QCOMPARE(prompter.last().buttons, PromptButtons::Ok);
    // Refused input leaves the editor open for correction. Rejected is 0, which is also the result
    // of a QDialog that has not been finished, so this checks that OK did not accept.
    QVERIFY(e.isVisible());
    QCOMPARE(e.result(), int(QDialog::Rejected));
    // No close box on the editor.
    QVERIFY(!(e.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestPreferencesDialog::editorBrowse()
{
    ScriptedPrompter prompter;
    ToolEditorDialog e(prompter);
    e.mode = ToolEditorMode::Add;
    e.show();
    e.nameEdit->setText(QStringLiteral("typed"));
    e.pathEdit->setText(QStringLiteral("typed path"));
    // A cancelled file dialog leaves the fields.
    QTest::mouseClick(e.browseButton, Qt::LeftButton);
    // No answer has been queued in the prompter yet, and the file dialog then behaves as
    // cancelled. The request is still recorded, which lets its filters be inspected.
    QCOMPARE(prompter.count(ShownPrompt::OpenFile), 1);
    QCOMPARE(prompter.last().open.filters, (QStringList{"All Files|*.*", "Program Files (EXE)|*.exe"}));
    QCOMPARE(prompter.last().open.selectedFilter, 0); // "All Files": Linux programs have no .exe
    QCOMPARE(e.nameEdit->text(), "typed");
    QCOMPARE(e.pathEdit->text(), "typed path");

    // The queued answer is used by the next browse. A chosen file overwrites both fields even when
    // they were already typed in: the full path goes to the path and the part after the last
    // slash, "tool.exe", to the name.
    prompter.answerFile(QStringLiteral("/opt/some tools/tool.exe"));
    QTest::mouseClick(e.browseButton, Qt::LeftButton);
    QCOMPARE(e.nameEdit->text(), "tool.exe");
    QCOMPARE(e.pathEdit->text(), "/opt/some tools/tool.exe");
    // Without a slash the whole text is the file name.
    QCOMPARE(ToolEditorDialog::fileNamePart(QStringLiteral("tool")), "tool");
}

void TestPreferencesDialog::deleteKeepsOrderAndClearsSelection()
{
    Env env;
    env.setTools({{QStringLiteral("A"), QStringLiteral("/a")},
                  {QStringLiteral("B"), QStringLiteral("/b")},
                  {QStringLiteral("C"), QStringLiteral("/c")}});
    PreferencesDialog d(env.context);
    fillToolList(d, env.options);
    d.show();
    // The middle tool is deleted so that a mismatch between names and paths would show: C must
    // move up to row 1 together with /c.
    selectRow(d, 1);
    QTest::mouseClick(d.deleteToolButton, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"A", "C"}));
    QCOMPARE(paths(d), (QStringList{"/a", "/c"}));
    QCOMPARE(d.toolCountLabel->text(), "2 tools");
    // C now stands in the row that was selected, but it must not inherit the selection. With
    // nothing selected, all four buttons that act on a tool are disabled, and another delete needs
    // a new selection first.
    QVERIFY(d.toolList->selectedItems().isEmpty());
    QVERIFY(!d.editToolButton->isEnabled());
    QVERIFY(!d.deleteToolButton->isEnabled());
    QVERIFY(!d.moveUpButton->isEnabled());
    QVERIFY(!d.moveDownButton->isEnabled());
    QVERIFY(d.toolsChanged());
}

void TestPreferencesDialog::moveSwapsNameAndPath()
{
    Env env;
    env.setTools({{QStringLiteral("A"), QStringLiteral("/a")},
                  {QStringLiteral("B"), QStringLiteral("/b")},
                  {QStringLiteral("C"), QStringLiteral("/c")}});
    PreferencesDialog d(env.context);
    fillToolList(d, env.options);
    d.show();
    selectRow(d, 0);
    QTest::mouseClick(d.moveDownButton, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"B", "A", "C"}));
    QCOMPARE(paths(d), (QStringList{"/b", "/a", "/c"}));
    // The selection follows the moved tool, not the row, so repeated clicks carry A from row 0 to
    // 1 to 2, where Move Down has to switch off.
    QCOMPARE(d.toolList->currentRow(), 1);
    QTest::mouseClick(d.moveDownButton, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"B", "C", "A"}));
    QCOMPARE(paths(d), (QStringList{"/b", "/c", "/a"}));
    QVERIFY(!d.moveDownButton->isEnabled());
    QVERIFY(d.moveUpButton->isEnabled());
    QTest::mouseClick(d.moveUpButton, Qt::LeftButton);
    QTest::mouseClick(d.moveUpButton, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"A", "B", "C"}));
    QCOMPARE(paths(d), (QStringList{"/a", "/b", "/c"}));
    QCOMPARE(d.toolList->currentRow(), 0);
    QVERIFY(!d.moveUpButton->isEnabled());
    // The order is back to A, B, C, yet the flag stays set: it records that something was edited,
    // not that the list differs from its start.
    QVERIFY(d.toolsChanged());
}

// Each actions text is a list of steps separated by spaces and carried out from left to right. The
// toolsChanged flag stays set once raised: adding and deleting the same tool still reports true,
// and so does adding and then cancelling. The flag alone therefore does not tell whether the edits
// were accepted; result does.
void TestPreferencesDialog::outcome_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("toolsChanged");
    QTest::newRow("ok untouched") << "ok" << int(QDialog::Accepted) << false;
    QTest::newRow("add, ok") << "add ok" << int(QDialog::Accepted) << true;
    QTest::newRow("add, delete, ok") << "add delete ok" << int(QDialog::Accepted) << true;
    QTest::newRow("add, cancel") << "add cancel" << int(QDialog::Rejected) << true;
    QTest::newRow("escape") << "escape" << int(QDialog::Rejected) << false;
    QTest::newRow("close box") << "close" << int(QDialog::Rejected) << false;
}

void TestPreferencesDialog::outcome()
{
    QFETCH(QString, actions);
    QFETCH(int, result);
    QFETCH(bool, toolsChanged);
    Env env;
    auto d = std::make_unique<PreferencesDialog>(env.context);
    // A QPointer turns null when its object is destroyed, so it can tell at the end whether
    // closing deleted the dialog. That would also clash with the unique_ptr, which owns it.
    QPointer<PreferencesDialog> alive = d.get();
    fillToolList(*d, env.options);
    d->show();
    for (const QString &a : actions.split(QLatin1Char(' '))) {
        if (a == QLatin1String("add")) {
            answerEditor(QStringLiteral("Deck"), QStringLiteral("/bin/deck"));
            QTest::mouseClick(d->addToolButton, Qt::LeftButton);
        } else if (a == QLatin1String("delete")) {
            // Adding does not select the new tool, so the last row is selected first. After one
            // add to the empty list that is row 0.
            selectRow(*d, d->toolList->count() - 1);
            QTest::mouseClick(d->deleteToolButton, Qt::LeftButton);
        } else if (a == QLatin1String("ok")) {
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        } else if (a == QLatin1String("cancel")) {
            QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        } else if (a == QLatin1String("escape")) {
            // The key goes to the dialog itself, since Escape is handled there and not by a
            // button.
            QTest::keyClick(d.get(), Qt::Key_Escape);
        } else if (a == QLatin1String("close")) {
            d->close();
        }
    }
    QCOMPARE(d->result(), result);
    QCOMPARE(d->toolsChanged(), toolsChanged);
    QVERIFY(!d->isVisible());
    QVERIFY(alive); // hidden, not destroyed: the opener discards it
}

void TestPreferencesDialog::fillAndReadToolList()
{
    Env env;
    // The space in "/b x" checks that a path is carried through whole and not split into program
    // and arguments.
    env.setTools({{QStringLiteral("A"), QStringLiteral("/a")}, {QStringLiteral("B"), QStringLiteral("/b x")}});
    PreferencesDialog d(env.context);
    fillToolList(d, env.options);
    QCOMPARE(d.toolCount(), 2);
    QCOMPARE(listNames(d), (QStringList{"A", "B"}));
    QCOMPARE(d.toolPath(2), "/b x");
    // Numbers just outside 1 to 2 give an empty string instead of failing, so callers may ask for
    // a tool that does not exist.
    QCOMPARE(d.toolPath(0), QString());
    QCOMPARE(d.toolPath(3), QString());
    // The selection is made before the dialog is shown and has to survive show(), otherwise Move
    // Down would be disabled and the click would do nothing.
    selectRow(d, 0);
    d.show();
    QTest::mouseClick(d.moveDownButton, Qt::LeftButton);
    // Reading into fresh options shows that the result comes from the dialog's current order, B
    // then A, and not from env.options. Both the list and its separate count are filled.
    Options back;
    readToolList(d, back);
    QCOMPARE(back.toolCount, 2);
    QCOMPARE(back.tools.size(), 2);
    QCOMPARE(back.tools[0].name, "B");
    QCOMPARE(back.tools[0].path, "/b x");
    QCOMPARE(back.tools[1].path, "/a");

    // An emptied list leaves no tools.
    selectRow(d, 0);
    QTest::mouseClick(d.deleteToolButton, Qt::LeftButton);
    // The first delete cleared the selection, so the remaining tool has to be selected before
    // Delete is enabled again.
    selectRow(d, 0);
    QTest::mouseClick(d.deleteToolButton, Qt::LeftButton);
    // back still holds the two tools read earlier, so this also shows that reading replaces the
    // old contents rather than adding to them.
    readToolList(d, back);
    QCOMPARE(back.toolCount, 0);
    QVERIFY(back.tools.isEmpty());
}

namespace {
// Opens the Customize dialog of the given kind and runs the action on it.
DescriptionDialog *openDescriptions(PreferencesDialog &d, bool track, std::function<void(DescriptionDialog *)> action)
{
    // Registered before the click for the same reason as in answerEditor(): the click blocks until
    // the description dialog closes.
    whenModal<DescriptionDialog>(action);
    QTest::mouseClick(track ? d.customTrackFormatsButton : d.customGradesButton, Qt::LeftButton);
    // Asks the preferences dialog which description dialog it still holds once the modal run is
    // over. After OK that is the hidden dialog; after Cancel or the close box it is null, and the
    // cast keeps it null.
    return track ? static_cast<DescriptionDialog *>(d.trackFormatDialog())
                 : static_cast<DescriptionDialog *>(d.qualityDialog());
}

// Reads the saved descriptions in code order, 6 for track formats and 5 for grades. Code 0 has no
// digit in its key, while code 4 of the grades is "CustQualDesc4". The "<absent>" default keeps a
// key that was never written apart from one holding an empty string.
QStringList stored(Env &env, bool track)
{
    QStringList out;
    const int n = track ? 6 : 5;
    for (int c = 0; c < n; ++c)
        out << env.settings.read(
            QStringLiteral("Report View"),
            numberedKey(track ? QStringLiteral("CustTrackDesc") : QStringLiteral("CustQualDesc"), c),
            QStringLiteral("<absent>"));
    return out;
}

// Returns the same code order as stored(), so one expected list can be compared with both the
// settings and the options.
QStringList inMemory(Env &env, bool track)
{
    QStringList out;
    if (track)
        for (const QString &s : env.options.customTrackFormats)
            out << s;
    else
        for (const QString &s : env.options.customGrades)
            out << s;
    return out;
}
} // namespace

// The expected lists are in code order, not in the order of the rows on screen: "---" is track
// format 4 and "Quarter Track Quad" is 5.
void TestPreferencesDialog::descriptions_defaultsThenOk_storesBuiltIns_data()
{
    QTest::addColumn<bool>("track");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("builtIn");
    QTest::newRow("quality") << false << "Condition/Quality Ratings"
                             << QStringList{"Excellent", "Good", "Average", "Poor", "Bad"};
    QTest::newRow("track format") << true << "Track Format Descriptions" << QStringList{"Half Track Mono",
                                                                                        "Half Track Stereo",
                                                                                        "Quarter Track Mono",
                                                                                        "Quarter Track Stereo",
                                                                                        "---",
                                                                                        "Quarter Track Quad"};
}

void TestPreferencesDialog::descriptions_defaultsThenOk_storesBuiltIns()
{
    QFETCH(bool, track);
    QFETCH(QString, caption);
    QFETCH(QStringList, builtIn);
    Env env;
    // Every description is overwritten first, so the built-in texts found at the end can only have
    // come from the Defaults button.
    for (auto &s : env.options.customGrades)
        s = QStringLiteral("mine");
    for (auto &s : env.options.customTrackFormats)
        s = QStringLiteral("mine");
    PreferencesDialog d(env.context);
    d.show();
    QString shownCaption, shownFirst;
    // The first box is read before Defaults is pressed, which shows that the dialog loads from the
    // options. Defaults then fills the boxes and OK saves them. The preferences dialog is never
    // accepted here, so the description dialog's own OK must write to both settings and options
    // right away.
    openDescriptions(d, track, [&](DescriptionDialog *dd) {
        shownCaption = dd->windowTitle();
        shownFirst = dd->text(0);
        QTest::mouseClick(dd->defaultsButton, Qt::LeftButton);
        QTest::mouseClick(dd->okButton, Qt::LeftButton);
    });
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownFirst, "mine");
    QCOMPARE(stored(env, track), builtIn);
    QCOMPARE(inMemory(env, track), builtIn);
    // Code 0 sits under the bare prefix.
    QVERIFY(env.settings.contains(QStringLiteral("Report View"),
                                  track ? QStringLiteral("CustTrackDesc") : QStringLiteral("CustQualDesc")));
}

void TestPreferencesDialog::descriptions_cancelAndCloseBox_changeNothing_data()
{
    QTest::addColumn<bool>("track");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("quality, cancel") << false << false;
    QTest::newRow("quality, close box") << false << true;
    QTest::newRow("track format, cancel") << true << false;
    QTest::newRow("track format, close box") << true << true;
}

void TestPreferencesDialog::descriptions_cancelAndCloseBox_changeNothing()
{
    QFETCH(bool, track);
    QFETCH(bool, closeBox);
    Env env;
    const QStringList before = inMemory(env, track);
    PreferencesDialog d(env.context);
    d.show();
    // Defaults is pressed and one box is changed as well, so leaving without OK has two kinds of
    // edits to throw away.
    DescriptionDialog *kept = openDescriptions(d, track, [&](DescriptionDialog *dd) {
        QTest::mouseClick(dd->defaultsButton, Qt::LeftButton);
        dd->setText(1, QStringLiteral("changed"));
        if (closeBox)
            dd->close();
        else
            QTest::mouseClick(dd->cancelButton, Qt::LeftButton);
    });
    QVERIFY(!kept); // discarded
    QCOMPARE(inMemory(env, track), before);
    // Counting keys is stricter than comparing values: it also catches built-in or unchanged texts
    // being written on cancel.
    QCOMPARE(env.settings.keyCount(QStringLiteral("Report View")), 0);
}

void TestPreferencesDialog::descriptions_trimmedAndKeptUntilDiscarded()
{
    Env env;
    PreferencesDialog d(env.context);
    d.show();
    // Grade 0 gets padding and grade 4 is emptied. The padding is removed on saving, and an empty
    // description is accepted and stored as such.
    openDescriptions(d, false, [](DescriptionDialog *dd) {
        dd->setText(0, QStringLiteral("  Mint  "));
        dd->setText(4, QString());
        QTest::mouseClick(dd->okButton, Qt::LeftButton);
    });
    QCOMPARE(env.options.customGrades[0], "Mint");
    QCOMPARE(env.settings.read(QStringLiteral("Report View"), QStringLiteral("CustQualDesc"), QString()), "Mint");
    // The default "x" proves that the key exists with an empty value; a missing key would have
    // returned "x".
    QCOMPARE(env.settings.read(QStringLiteral("Report View"), QStringLiteral("CustQualDesc4"), QStringLiteral("x")),
             QString());
    QVERIFY(d.qualityDialog());
    QVERIFY(!d.qualityDialog()->isVisible());

    // Reopened while the preferences are open: the boxes as the user left them.
    QString first;
    // OK trimmed only the saved text, not the box, so the kept dialog still shows the padding.
    // That is how the test tells a reused dialog from a newly loaded one.
    openDescriptions(d, false, [&](DescriptionDialog *dd) {
        first = dd->text(0);
        QTest::mouseClick(dd->cancelButton, Qt::LeftButton);
    });
    QCOMPARE(first, "  Mint  ");
    // Cancel discards it; the next opening loads from the stored values.
    QVERIFY(!d.qualityDialog());
    openDescriptions(d, false, [&](DescriptionDialog *dd) {
        first = dd->text(0);
        QTest::mouseClick(dd->cancelButton, Qt::LeftButton);
    });
    QCOMPARE(first, "Mint");
}

void TestPreferencesDialog::trackFormatRowsInOrder()
{
    TrackFormatDescriptionsDialog dd;
    // The dialog has to be shown so that its layout has placed the edits; the sort below relies on
    // their y positions.
    dd.show();
    QCOMPARE(dd.trackFormatEdits.size(), 6);
    QList<int> codes{0, 1, 2, 3, 4, 5};
    // Sorts the codes by how high their edits stand, which turns the layout into a list that can
    // be compared: code 5 appears above code 4. Array index and object name still follow the code,
    // so trackFormatEdits_4 is the bottom row.
    std::sort(codes.begin(), codes.end(),
              [&](int a, int b) { return dd.trackFormatEdits[a]->y() < dd.trackFormatEdits[b]->y(); });
    QCOMPARE(codes, (QList<int>{0, 1, 2, 3, 5, 4}));
    QCOMPARE(dd.findChild<QLineEdit *>(QStringLiteral("trackFormatEdits_4")), dd.trackFormatEdits[4]);
    QVERIFY(dd.okButton->isDefault());

    GradeDescriptionsDialog qd;
    QCOMPARE(qd.gradeEdits.size(), 5);
    QCOMPARE(qd.findChild<QLineEdit *>(QStringLiteral("gradeEdits_4")), qd.gradeEdits[4]);
}

void TestPreferencesDialog::htmlStyleHook_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("ok") << true << true;
    QTest::newRow("cancel") << false << false;
}

void TestPreferencesDialog::htmlStyleHook()
{
    QFETCH(bool, answer);
    QFETCH(bool, written);
    Env env;
    env.options.currentHtmlColorScheme = QStringLiteral("Blue Lagoon");
    {
        // Without a hook there is no dialog to open, so the button is disabled. The hook is read
        // from the dialog object, so this first dialog gets its own scope and the second starts
        // fresh.
        PreferencesDialog d(env.context);
        d.show();
        QVERIFY(!d.customHtmlStyleButton->isEnabled());
    }
    PreferencesDialog d(env.context);
    int calls = 0;
    // The hook is assigned after construction, so the button's state must be settled no earlier
    // than show(). It returns true only if it was given the preferences dialog as parent, which
    // makes a wrong parent fail the "ok" row.
    d.showHtmlStyleDialog = [&](QWidget *parent) {
        ++calls;
        return parent == &d && answer;
    };
    d.show();
    QVERIFY(d.customHtmlStyleButton->isEnabled());
    QTest::mouseClick(d.customHtmlStyleButton, Qt::LeftButton);
    QCOMPARE(calls, 1);
    // The scheme name already sits in the options; the hook's return value decides whether it is
    // written to the settings.
    QCOMPARE(env.settings.read(QStringLiteral("Report View"), QStringLiteral("CurrentHTMLColorScheme"), QString()),
             written ? QStringLiteral("Blue Lagoon") : QString());
}

void TestPreferencesDialog::timeFormatControlsHidden_keepFlag()
{
    Env env;
    env.options.useCustomTimeFormat = true;
    PreferencesDialog d(env.context);
    d.openingTab = PreferencesTab::Tools;
    d.show();
    // Widgets on a tab that is not current report isVisible() as false, so the tab is switched
    // before visibility is checked. The HTML style box being visible confirms that this page is on
    // screen.
    d.tabs->setCurrentIndex(2);
    QVERIFY(!d.customTimeFormatCheck->isVisible());
    QVERIFY(!d.customTimeFormatButton->isVisible());
    // The hidden box still loads the option, so a time format flag that was set is not lost from
    // the dialog.
    QVERIFY(d.customTimeFormatCheck->isChecked());
    QVERIFY(d.customHtmlStyleCheck->isVisible());
}

// Supplies main() with the application object that widgets need. The test class is declared in
// this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
