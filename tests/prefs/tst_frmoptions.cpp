// The preferences dialog on its own: tabs, the tool list and its editor, the
// description dialogs and the HTML style hook.
#include "modaldriver.h"

#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/frmdescriptions.h"
#include "prefs/frmoptions.h"
#include "prefs/frmtooleditor.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Members are built in declaration order, and that order matters: settings and folder take their
// paths from dir, and context is handed the five objects declared before it. Destruction runs in
// reverse, so the temporary directory is removed only after the settings object is gone. Tests
// that need particular option values set them on options before they construct frmOPTIONS.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    Options options;
    ScriptedPrompter prompter;
    RecordStore store;
    AppContext context{store, options, prompter, settings, folder};

    // Replaces the whole list and keeps ToolCount equal to the size of Tools. This changes only
    // the options; tests then call FillToolList to carry the entries into the dialog.
    void setTools(const QList<ToolEntry> &tools)
    {
        options.Tools = QVector<ToolEntry>(tools.begin(), tools.end());
        options.ToolCount = int32_t(tools.size());
    }
};

// Searches by Qt object name, so a control has to carry its field name as objectName to be found.
// The name is printed before the null is returned, because callers use the result directly and the
// log then shows which control was missing.
template <class T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// Reads the visible names from the list widget, whose rows count from 0. Tests compare this
// together with paths(), so a change that moves a name without its path is noticed.
QStringList listNames(frmOPTIONS &d)
{
    QStringList out;
    for (int i = 0; i < d.lstTOOLS->count(); ++i)
        out << d.lstTOOLS->item(i)->text();
    return out;
}

// ToolPath counts from 1, so the loop runs from 1 up to and including ToolCount(). The path for
// list row 0 is therefore ToolPath(1), and index 0 of the returned list matches index 0 of
// listNames().
QStringList paths(frmOPTIONS &d)
{
    QStringList out;
    for (int i = 1; i <= d.ToolCount(); ++i)
        out << d.ToolPath(i);
    return out;
}

// Fills the next tool editor and presses OK (or Cancel).
void answerEditor(const QString &name, const QString &path, bool ok = true, QString *caption = nullptr)
{
    // Call this before the click that opens the editor. The lambda copies its captures because it
    // runs after answerEditor has returned; caption is copied only as a pointer, so the caller's
    // string must live until the editor has closed.
    WhenModal<frmTOOLEDITOR>([=](frmTOOLEDITOR *e) {
        if (caption)
            *caption = e->windowTitle();
        e->txtNAME->setText(name);
        e->txtPATH->setText(path);
        QTest::mouseClick(ok ? e->OKButton : e->CancelButton, Qt::LeftButton);
    });
}

void selectRow(frmOPTIONS &d, int row)
{
    d.lstTOOLS->setCurrentRow(row);
}
} // namespace

// The class has no fields: each test builds its dialogs and any Env as locals, so tests can be run
// alone or in another order. Qt Test pairs a slot ending in _data with the test of the same name
// and runs that test once for each row.
class TestFrmOptions : public QObject {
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
    void resultWord_data();
    void resultWord();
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

void TestFrmOptions::opensOnTabByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("tab");
    // A null mode stands for the ordinary opening and leads to General; TOOLS leads straight to
    // the Tools tab.
    QTest::newRow("options") << QString() << "General";
    QTest::newRow("tool options") << "TOOLS" << "Tools";
}

void TestFrmOptions::opensOnTabByMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, tab);
    Env env;
    frmOPTIONS d(env.context);
    // Mode has to be set between construction and show(), because the tab is chosen at showing
    // time. In the TOOLS row the current tab goes Tools, then index 2 by hand, still index 2 after
    // hide and show, and Tools again once OK has ended that round.
    d.Mode = mode;
    d.show();
    QCOMPARE(d.tabOPTIONS->tabText(d.tabOPTIONS->currentIndex()), tab);
    // The tab is chosen once per showing: the user's own choice stays while it is open.
    d.tabOPTIONS->setCurrentIndex(2);
    d.hide();
    d.show();
    QCOMPARE(d.tabOPTIONS->currentIndex(), 2);
    // After OK the next showing chooses again.
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    d.show();
    QCOMPARE(d.tabOPTIONS->tabText(d.tabOPTIONS->currentIndex()), tab);
}

void TestFrmOptions::checkBoxesShowOptions()
{
    Env env;
    // The values are mixed on purpose: UseCustTrackDesc is true and UseCustQualDesc false, so
    // check boxes wired to each other's option would fail.
    env.options.LoadAllRecordsOnStartup = false;
    env.options.AutoSortOnIndexAfterSearchOperation = true;
    env.options.AutoFillComments = true;
    env.options.UseCustTrackDesc = true;
    env.options.UseCustQualDesc = false;
    env.options.UseCustomColorHTML = true;
    frmOPTIONS d(env.context);
    // The dialog is never shown here, so the boxes must already hold the option values when the
    // constructor returns.
    QVERIFY(!child<QCheckBox>(&d, "chkLOADALLONSTARTUP")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "chkSORTONINDEXAFTERSEARCH")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "chkAUTOFILLCOMMENTS")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "chkUSECUSTOMTRACKFORMATDESC")->isChecked());
    QVERIFY(!child<QCheckBox>(&d, "chkUSECUSTOMQUALRATINGS")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "chkUSECUSTOMHTMLCOLORS")->isChecked());
    QCOMPARE(child<QCheckBox>(&d, "chkLOADALLONSTARTUP")->text(), "&Load all records on application startup");
    QVERIFY(!child<QPushButton>(&d, "cmdHELP")->isEnabled());
}

void TestFrmOptions::toolCountLabel_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<QString>("text");
    // Only a count of 1 takes the singular; zero reads as a plural.
    QTest::newRow("none") << 0 << "0 tools";
    QTest::newRow("one") << 1 << "1 tool";
    QTest::newRow("two") << 2 << "2 tools";
}

void TestFrmOptions::toolCountLabel()
{
    QFETCH(int, tools);
    QFETCH(QString, text);
    Env env;
    QList<ToolEntry> list;
    for (int i = 0; i < tools; ++i)
        list << ToolEntry{QStringLiteral("T%1").arg(i), QStringLiteral("/bin/t%1").arg(i)};
    env.setTools(list);
    frmOPTIONS d(env.context);
    FillToolList(d, env.options);
    d.show();
    QCOMPARE(child<QLabel>(&d, "lblTOOLCOUNT")->text(), text);
}

void TestFrmOptions::toolButtonsFollowSelection_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    // Row -1 means that no row is clicked. Edit and Delete need a selection, Move Up also needs a
    // row above it and Move Down a row below. With 3 tools, row 0 can only go down, row 2 only up
    // and row 1 both ways; a single tool is first and last at once, so it can do neither.
    QTest::newRow("no selection") << 3 << -1 << false << false << false;
    QTest::newRow("only tool") << 1 << 0 << true << false << false;
    QTest::newRow("first") << 3 << 0 << true << false << true;
    QTest::newRow("middle") << 3 << 1 << true << true << true;
    QTest::newRow("last") << 3 << 2 << true << true << false;
}

void TestFrmOptions::toolButtonsFollowSelection()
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
    frmOPTIONS d(env.context);
    FillToolList(d, env.options);
    d.Mode = QStringLiteral("TOOLS");
    d.show();
    // This is a real click, not setCurrentRow, so the buttons are checked through the path a user
    // takes. It is sent to the viewport because that widget receives an item view's mouse events
    // and visualItemRect gives viewport coordinates. The dialog is shown with Mode TOOLS first, so
    // the list is laid out on the current tab.
    if (row >= 0)
        QTest::mouseClick(d.lstTOOLS->viewport(), Qt::LeftButton, {},
                          d.lstTOOLS->visualItemRect(d.lstTOOLS->item(row)).center());
    QCOMPARE(d.cmdEDITTOOL->isEnabled(), edit);
    QCOMPARE(d.cmdDELETETOOL->isEnabled(), edit);
    QCOMPARE(d.cmdMOVEUP->isEnabled(), up);
    QCOMPARE(d.cmdMOVEDOWN->isEnabled(), down);
    QVERIFY(d.cmdADDTOOL->isEnabled());
}

void TestFrmOptions::addTrimsNameAndPath_editKeepsPathAsTyped_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("storedPath");
    // The same typed texts go through both routes. Adding stores the path as "/usr/bin/deck -x",
    // while editing keeps the two spaces at each end; the name becomes "Deck" either way.
    QTest::newRow("add") << false << "  Deck  " << "  /usr/bin/deck -x  " << "Add Tool" << "/usr/bin/deck -x";
    QTest::newRow("edit") << true << "  Deck  " << "  /usr/bin/deck -x  " << "Edit Tool" << "  /usr/bin/deck -x  ";
}

void TestFrmOptions::addTrimsNameAndPath_editKeepsPathAsTyped()
{
    QFETCH(bool, edit);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QFETCH(QString, storedPath);
    Env env;
    env.setTools({{QStringLiteral("Scan"), QStringLiteral("/bin/scan")}});
    frmOPTIONS d(env.context);
    FillToolList(d, env.options);
    d.show();
    QString shownCaption;
    if (edit) {
        selectRow(d, 0);
        QString shownName, shownPath;
        // The editor's contents are copied out and compared only after it has closed. A failing
        // QCOMPARE returns from the function it stands in, which inside this lambda would skip the
        // OK click and leave the modal editor open. Capturing by reference works because these
        // locals outlive the click on Edit below.
        WhenModal<frmTOOLEDITOR>([&](frmTOOLEDITOR *e) {
            shownName = e->txtNAME->text();
            shownPath = e->txtPATH->text();
            shownCaption = e->windowTitle();
            e->txtNAME->setText(name);
            e->txtPATH->setText(path);
            QTest::mouseClick(e->OKButton, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdEDITTOOL, Qt::LeftButton);
        QCOMPARE(shownName, "Scan");
        QCOMPARE(shownPath, "/bin/scan");
        QCOMPARE(listNames(d), QStringList{"Deck"});
        QCOMPARE(paths(d), QStringList{storedPath});
        QCOMPARE(d.lblTOOLCOUNT->text(), "1 tool");
    } else {
        // Row 0 is selected before adding so that the later checks can tell that the new entry did
        // not take over the selection.
        selectRow(d, 0);
        answerEditor(name, path, true, &shownCaption);
        QTest::mouseClick(d.cmdADDTOOL, Qt::LeftButton);
        QCOMPARE(listNames(d), (QStringList{"Scan", "Deck"}));
        QCOMPARE(paths(d), (QStringList{"/bin/scan", storedPath}));
        QCOMPARE(d.lblTOOLCOUNT->text(), "2 tools");
        // The selection stays where it was.
        QCOMPARE(d.lstTOOLS->currentRow(), 0);
        // With one tool, row 0 was also the last row and could not move down. Adding a second tool
        // makes the move possible without any change of selection, so the buttons must be
        // refreshed after an add and not just when the selection changes.
        QVERIFY(d.cmdMOVEDOWN->isEnabled());
    }
    QCOMPARE(shownCaption, caption);
    QVERIFY(d.toolsChanged());
}

void TestFrmOptions::editorCancel_changesNothing()
{
    Env env;
    env.setTools({{QStringLiteral("Scan"), QStringLiteral("/bin/scan")}});
    frmOPTIONS d(env.context);
    FillToolList(d, env.options);
    d.show();
    // Both routes into the editor are cancelled with texts that would have been valid, so only the
    // Cancel button keeps them out of the list.
    answerEditor(QStringLiteral("X"), QStringLiteral("/x"), false);
    QTest::mouseClick(d.cmdADDTOOL, Qt::LeftButton);
    selectRow(d, 0);
    answerEditor(QStringLiteral("Y"), QStringLiteral("/y"), false);
    QTest::mouseClick(d.cmdEDITTOOL, Qt::LeftButton);
    QCOMPARE(listNames(d), QStringList{"Scan"});
    QCOMPARE(paths(d), QStringList{"/bin/scan"});
    QVERIFY(!d.toolsChanged());
    // Tag ends as plain OK rather than OK-TOOLS, since a cancelled editor does not count as a
    // change to the tools.
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    QCOMPARE(d.Tag, "OK");
}

void TestFrmOptions::editorRequiresNameAndPath_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    // Text made only of spaces counts as missing, in the name as well as in the path, and the rule
    // holds in both modes.
    QTest::newRow("add, blank name") << "ADD" << "   " << "/bin/x";
    QTest::newRow("add, blank path") << "ADD" << "X" << "  ";
    QTest::newRow("edit, empty path") << "EDIT" << "X" << "";
}

void TestFrmOptions::editorRequiresNameAndPath()
{
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(QString, path);
    ScriptedPrompter prompter;
    frmTOOLEDITOR e(prompter);
    e.Mode = mode;
    e.show();
    e.txtNAME->setText(name);
    e.txtPATH->setText(path);
    QTest::mouseClick(e.OKButton, Qt::LeftButton);
    QCOMPARE(prompter.messages().size(), 1);
    QCOMPARE(prompter.last().text, "You must specify a Name and Path.");
    // The message title is the raw Mode word, ADD or EDIT, and not the window caption such as "Add
    // Tool".
    QCOMPARE(prompter.last().title, mode);
    QCOMPARE(prompter.last().buttons, PromptButtons::Ok);
    QVERIFY(e.isVisible());
    // An empty Tag on a visible editor means that no answer has been given: the refused OK must
    // neither close the window nor leave a result behind.
    QVERIFY(e.Tag.isEmpty());
    // No close box on the editor.
    QVERIFY(!(e.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestFrmOptions::editorBrowse()
{
    ScriptedPrompter prompter;
    frmTOOLEDITOR e(prompter);
    e.Mode = QStringLiteral("ADD");
    e.show();
    e.txtNAME->setText(QStringLiteral("typed"));
    e.txtPATH->setText(QStringLiteral("typed path"));
    // A cancelled file dialog leaves the fields.
    QTest::mouseClick(e.cmdBROWSE, Qt::LeftButton);
    // No file answer has been queued yet, and the prompter then acts like a user who cancels. The
    // request itself is still recorded, which is why its filters can be inspected.
    QCOMPARE(prompter.count(ShownPrompt::OpenFile), 1);
    QCOMPARE(prompter.last().open.filters, (QStringList{"All Files|*.*", "Program Files (EXE)|*.exe"}));
    QCOMPARE(prompter.last().open.selectedFilter, 1);
    QCOMPARE(e.txtNAME->text(), "typed");
    QCOMPARE(e.txtPATH->text(), "typed path");

    prompter.answerFile(QStringLiteral("/opt/some tools/tool.exe"));
    // A chosen file replaces both fields, including a name that was already typed. The name
    // becomes the part after the last slash with its extension, "tool.exe", and the path is stored
    // whole, its space left as it is and no quotes added.
    QTest::mouseClick(e.cmdBROWSE, Qt::LeftButton);
    QCOMPARE(e.txtNAME->text(), "tool.exe");
    QCOMPARE(e.txtPATH->text(), "/opt/some tools/tool.exe");
    // A path without any separator is its own file name.
    QCOMPARE(frmTOOLEDITOR::FileNamePart(QStringLiteral("tool")), "tool");
}

void TestFrmOptions::deleteKeepsOrderAndClearsSelection()
{
    Env env;
    env.setTools({{QStringLiteral("A"), QStringLiteral("/a")},
                  {QStringLiteral("B"), QStringLiteral("/b")},
                  {QStringLiteral("C"), QStringLiteral("/c")}});
    frmOPTIONS d(env.context);
    FillToolList(d, env.options);
    d.show();
    // The middle row is deleted so that there is a survivor on each side. "/c" has to move from
    // ToolPath(3) to ToolPath(2), in step with its name in the list.
    selectRow(d, 1);
    QTest::mouseClick(d.cmdDELETETOOL, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"A", "C"}));
    QCOMPARE(paths(d), (QStringList{"/a", "/c"}));
    QCOMPARE(d.lblTOOLCOUNT->text(), "2 tools");
    // The selection is cleared instead of passing to a neighbour, so a second click on Delete
    // cannot remove another tool, and all four buttons that need a selection go off.
    QVERIFY(d.lstTOOLS->selectedItems().isEmpty());
    QVERIFY(!d.cmdEDITTOOL->isEnabled());
    QVERIFY(!d.cmdDELETETOOL->isEnabled());
    QVERIFY(!d.cmdMOVEUP->isEnabled());
    QVERIFY(!d.cmdMOVEDOWN->isEnabled());
    QVERIFY(d.toolsChanged());
}

void TestFrmOptions::moveSwapsNameAndPath()
{
    Env env;
    env.setTools({{QStringLiteral("A"), QStringLiteral("/a")},
                  {QStringLiteral("B"), QStringLiteral("/b")},
                  {QStringLiteral("C"), QStringLiteral("/c")}});
    frmOPTIONS d(env.context);
    FillToolList(d, env.options);
    d.show();
    // The selection travels with the moved tool, so repeated clicks carry the same entry along. A
    // goes from row 0 to 1 to 2, where Move Down switches off, and two clicks on Move Up bring it
    // back to row 0, where Move Up switches off.
    selectRow(d, 0);
    QTest::mouseClick(d.cmdMOVEDOWN, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"B", "A", "C"}));
    QCOMPARE(paths(d), (QStringList{"/b", "/a", "/c"}));
    QCOMPARE(d.lstTOOLS->currentRow(), 1);
    QTest::mouseClick(d.cmdMOVEDOWN, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"B", "C", "A"}));
    QCOMPARE(paths(d), (QStringList{"/b", "/c", "/a"}));
    QVERIFY(!d.cmdMOVEDOWN->isEnabled());
    QVERIFY(d.cmdMOVEUP->isEnabled());
    QTest::mouseClick(d.cmdMOVEUP, Qt::LeftButton);
    QTest::mouseClick(d.cmdMOVEUP, Qt::LeftButton);
    QCOMPARE(listNames(d), (QStringList{"A", "B", "C"}));
    QCOMPARE(paths(d), (QStringList{"/a", "/b", "/c"}));
    QCOMPARE(d.lstTOOLS->currentRow(), 0);
    QVERIFY(!d.cmdMOVEUP->isEnabled());
    // The list is back in its starting order and still counts as changed: the flag records that an
    // edit took place and does not compare contents.
    QVERIFY(d.toolsChanged());
}

void TestFrmOptions::resultWord_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("word");
    QTest::newRow("ok untouched") << "ok" << "OK";
    QTest::newRow("add, ok") << "add ok" << "OK-TOOLS";
    // Removing the tool that was just added restores the old list, but the answer is still
    // OK-TOOLS, because the change flag is not taken back. Cancelling outranks the flag, so the
    // next row ends in plain CANCEL.
    QTest::newRow("add, delete, ok") << "add delete ok" << "OK-TOOLS";
    QTest::newRow("add, cancel") << "add cancel" << "CANCEL";
    QTest::newRow("escape") << "escape" << "CANCEL";
    QTest::newRow("close box") << "close" << "CANCEL";
}

void TestFrmOptions::resultWord()
{
    QFETCH(QString, actions);
    QFETCH(QString, word);
    Env env;
    auto d = std::make_unique<frmOPTIONS>(env.context);
    // A QPointer turns null when its object is deleted, so it can show at the end that no way of
    // closing destroys the dialog. Tag has to stay readable after closing for whoever opened it.
    QPointer<frmOPTIONS> alive = d.get();
    FillToolList(*d, env.options);
    d->show();
    // Each word of the row is one user action, carried out from left to right on the same dialog.
    for (const QString &a : actions.split(QLatin1Char(' '))) {
        if (a == QLatin1String("add")) {
            answerEditor(QStringLiteral("Deck"), QStringLiteral("/bin/deck"));
            QTest::mouseClick(d->cmdADDTOOL, Qt::LeftButton);
        } else if (a == QLatin1String("delete")) {
            // New tools are appended, so the last row is the one added by the step before.
            selectRow(*d, d->lstTOOLS->count() - 1);
            QTest::mouseClick(d->cmdDELETETOOL, Qt::LeftButton);
        } else if (a == QLatin1String("ok")) {
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        } else if (a == QLatin1String("cancel")) {
            QTest::mouseClick(d->cmdCANCEL, Qt::LeftButton);
        } else if (a == QLatin1String("escape")) {
            QTest::keyClick(d.get(), Qt::Key_Escape);
        } else if (a == QLatin1String("close")) {
            d->close();
        }
    }
    QCOMPARE(d->Tag, word);
    QVERIFY(!d->isVisible());
    QVERIFY(alive); // hidden, not destroyed: the opener discards it
}

void TestFrmOptions::fillAndReadToolList()
{
    Env env;
    env.setTools({{QStringLiteral("A"), QStringLiteral("/a")}, {QStringLiteral("B"), QStringLiteral("/b x")}});
    frmOPTIONS d(env.context);
    FillToolList(d, env.options);
    QCOMPARE(d.ToolCount(), 2);
    QCOMPARE(listNames(d), (QStringList{"A", "B"}));
    QCOMPARE(d.ToolPath(2), "/b x");
    // Valid numbers run from 1 to ToolCount(). With two tools, 0 and 3 lie just outside and give a
    // null string instead of failing.
    QCOMPARE(d.ToolPath(0), QString());
    QCOMPARE(d.ToolPath(3), QString());
    selectRow(d, 0);
    d.show();
    QTest::mouseClick(d.cmdMOVEDOWN, Qt::LeftButton);
    Options back;
    // The list is read into a fresh Options, so everything checked below came from the dialog.
    // After the move B is first, and its path, with the space in it, came along.
    ReadToolList(d, back);
    QCOMPARE(back.ToolCount, 2);
    QCOMPARE(back.Tools.size(), 2);
    QCOMPARE(back.Tools[0].Name, "B");
    QCOMPARE(back.Tools[0].Path, "/b x");
    QCOMPARE(back.Tools[1].Path, "/a");

    // An emptied list leaves no tools.
    selectRow(d, 0);
    QTest::mouseClick(d.cmdDELETETOOL, Qt::LeftButton);
    // The first delete cleared the selection and with it switched off the Delete button, so the
    // remaining row has to be selected before the second click can work.
    selectRow(d, 0);
    QTest::mouseClick(d.cmdDELETETOOL, Qt::LeftButton);
    // The same target still holds two entries from the first read, so this also shows that reading
    // replaces the old tools and does not add to them.
    ReadToolList(d, back);
    QCOMPARE(back.ToolCount, 0);
    QVERIFY(back.Tools.isEmpty());
}

namespace {
// Opens the Customize dialog of the given kind and runs the action on it.
DescriptionDialog *openDescriptions(frmOPTIONS &d, bool track, std::function<void(DescriptionDialog *)> action)
{
    // The action must be registered before the click, since the click opens the modal dialog that
    // the action has to answer.
    WhenModal<DescriptionDialog>(action);
    QTest::mouseClick(track ? d.cmdCUSTOMTRACKFORMAT : d.cmdCUSTOMGRADING, Qt::LeftButton);
    // The pointer is fetched after the dialog has been answered: it is null if Cancel or the close
    // box discarded it, and points to a hidden dialog after OK. Both casts are needed because the
    // two branches of ?: have different pointer types and only share the base class.
    return track ? static_cast<DescriptionDialog *>(d.trackFormatDialog())
                 : static_cast<DescriptionDialog *>(d.qualityDialog());
}

// Reads the texts in code order, six for track formats and five for quality. The "<absent>"
// default tells a key that was never written from one that holds an empty text.
QStringList stored(Env &env, bool track)
{
    QStringList out;
    const int n = track ? 6 : 5;
    for (int c = 0; c < n; ++c)
        out << env.settings.read(SettingsKeys::ReportView,
                                 NumberedKey(track ? QStringLiteral("CustTrackDesc") : QStringLiteral("CustQualDesc"), c),
                                 QStringLiteral("<absent>"));
    return out;
}

// Gives the in-memory texts in the same code order as stored(), so both can be compared with one
// expected list.
QStringList inMemory(Env &env, bool track)
{
    QStringList out;
    if (track)
        for (const QString &s : env.options.CustTrackDesc)
            out << s;
    else
        for (const QString &s : env.options.CustQualDesc)
            out << s;
    return out;
}
} // namespace

void TestFrmOptions::descriptions_defaultsThenOk_storesBuiltIns_data()
{
    QTest::addColumn<bool>("track");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("builtIn");
    QTest::newRow("quality") << false << "Condition/Quality Ratings"
                             << QStringList{"Excellent", "Good", "Average", "Poor", "Bad"};
    // The lists are in code order, not in the order of the rows on screen: code 4 is "---" and
    // code 5 is the quad format.
    QTest::newRow("track format") << true << "Track Format Descriptions"
                                  << QStringList{"Half Track Mono", "Half Track Stereo", "Quarter Track Mono",
                                                 "Quarter Track Stereo", "---", "Quarter Track Quad"};
}

void TestFrmOptions::descriptions_defaultsThenOk_storesBuiltIns()
{
    QFETCH(bool, track);
    QFETCH(QString, caption);
    QFETCH(QStringList, builtIn);
    Env env;
    // Every text starts out as "mine"; had the built-in texts been there from the start, the test
    // could pass without Defaults doing anything.
    for (auto &s : env.options.CustQualDesc)
        s = QStringLiteral("mine");
    for (auto &s : env.options.CustTrackDesc)
        s = QStringLiteral("mine");
    frmOPTIONS d(env.context);
    d.show();
    QString shownCaption, shownFirst;
    openDescriptions(d, track, [&](DescriptionDialog *dd) {
        shownCaption = dd->windowTitle();
        shownFirst = dd->text(0);
        // Defaults only refills the boxes. It is OK that writes the texts to the settings and to
        // the options, which is why both clicks are needed.
        QTest::mouseClick(dd->cmdDEFAULTS, Qt::LeftButton);
        QTest::mouseClick(dd->cmdOK, Qt::LeftButton);
    });
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownFirst, "mine");
    QCOMPARE(stored(env, track), builtIn);
    QCOMPARE(inMemory(env, track), builtIn);
    // Code 0 sits under the bare prefix.
    QVERIFY(env.settings.contains(SettingsKeys::ReportView,
                                  track ? QStringLiteral("CustTrackDesc") : QStringLiteral("CustQualDesc")));
}

void TestFrmOptions::descriptions_cancelAndCloseBox_changeNothing_data()
{
    QTest::addColumn<bool>("track");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("quality, cancel") << false << false;
    QTest::newRow("quality, close box") << false << true;
    QTest::newRow("track format, cancel") << true << false;
    QTest::newRow("track format, close box") << true << true;
}

void TestFrmOptions::descriptions_cancelAndCloseBox_changeNothing()
{
    QFETCH(bool, track);
    QFETCH(bool, closeBox);
    Env env;
    const QStringList before = inMemory(env, track);
    frmOPTIONS d(env.context);
    d.show();
    DescriptionDialog *kept = openDescriptions(d, track, [&](DescriptionDialog *dd) {
        // Defaults and a typed text are both applied first, so leaving without OK has two kinds of
        // pending change to drop.
        QTest::mouseClick(dd->cmdDEFAULTS, Qt::LeftButton);
        dd->setText(1, QStringLiteral("changed"));
        if (closeBox)
            dd->close();
        else
            QTest::mouseClick(dd->cmdCANCEL, Qt::LeftButton);
    });
    QVERIFY(!kept); // discarded
    QCOMPARE(inMemory(env, track), before);
    // The count covers the whole section: opening the dialog and leaving it must not write even
    // unchanged values.
    QCOMPARE(env.settings.keyCount(SettingsKeys::ReportView), 0);
}

void TestFrmOptions::descriptions_trimmedAndKeptUntilDiscarded()
{
    Env env;
    frmOPTIONS d(env.context);
    d.show();
    openDescriptions(d, false, [](DescriptionDialog *dd) {
        dd->setText(0, QStringLiteral("  Mint  "));
        // An emptied box is a valid answer. It is stored as an empty text, and the read below with
        // default "x" proves that the key exists, because a missing key would give "x".
        dd->setText(4, QString());
        QTest::mouseClick(dd->cmdOK, Qt::LeftButton);
    });
    QCOMPARE(env.options.CustQualDesc[0], "Mint");
    QCOMPARE(env.settings.read(SettingsKeys::ReportView, QStringLiteral("CustQualDesc"), QString()), "Mint");
    QCOMPARE(env.settings.read(SettingsKeys::ReportView, QStringLiteral("CustQualDesc4"), QStringLiteral("x")),
             QString());
    // Unlike Cancel, OK keeps the dialog object and only hides it, so the next opening finds the
    // same boxes again.
    QVERIFY(d.qualityDialog());
    QVERIFY(!d.qualityDialog()->isVisible());

    // Reopened while the preferences are open: the boxes as the user left them.
    QString first;
    openDescriptions(d, false, [&](DescriptionDialog *dd) {
        first = dd->text(0);
        QTest::mouseClick(dd->cmdCANCEL, Qt::LeftButton);
    });
    // The spaces are still there because trimming applied to the saved copy and not to the box.
    QCOMPARE(first, "  Mint  ");
    // Cancel discards it; the next opening loads from the stored values.
    QVERIFY(!d.qualityDialog());
    openDescriptions(d, false, [&](DescriptionDialog *dd) {
        first = dd->text(0);
        QTest::mouseClick(dd->cmdCANCEL, Qt::LeftButton);
    });
    QCOMPARE(first, "Mint");
}

void TestFrmOptions::trackFormatRowsInOrder()
{
    frmCUSTTRACKDESC dd;
    dd.show();
    QCOMPARE(dd.txtTRACKFORMAT.size(), 6);
    QList<int> codes{0, 1, 2, 3, 4, 5};
    // Sorting the codes by the vertical position of their boxes gives the order from top to
    // bottom. The dialog has to be shown first so that the layout has placed them. Code 5 comes
    // out above code 4, so "---" stands last on screen.
    std::sort(codes.begin(), codes.end(),
              [&](int a, int b) { return dd.txtTRACKFORMAT[a]->y() < dd.txtTRACKFORMAT[b]->y(); });
    QCOMPARE(codes, (QList<int>{0, 1, 2, 3, 5, 4}));
    // Object names carry the code and not the screen row: txtTRACKFORMAT_4 is the box for code 4
    // although it is the lowest one.
    QCOMPARE(dd.findChild<QLineEdit *>(QStringLiteral("txtTRACKFORMAT_4")), dd.txtTRACKFORMAT[4]);
    QVERIFY(dd.cmdOK->isDefault());

    frmCUSTQUALDESC qd;
    QCOMPARE(qd.txtQUALCOND.size(), 5);
    QCOMPARE(qd.findChild<QLineEdit *>(QStringLiteral("txtQUALCOND_4")), qd.txtQUALCOND[4]);
}

void TestFrmOptions::htmlStyleHook_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("ok") << "OK" << true;
    QTest::newRow("cancel") << "CANCEL" << false;
}

void TestFrmOptions::htmlStyleHook()
{
    QFETCH(QString, answer);
    QFETCH(bool, written);
    Env env;
    env.options.CurrentHTMLColorScheme = QStringLiteral("Blue Lagoon");
    {
        // Without a hook there is nothing to open, so the button is off. The inner block ends this
        // dialog's life before the one with the hook is made.
        frmOPTIONS d(env.context);
        d.show();
        QVERIFY(!d.cmdCUSTOMHTMLCOLOR->isEnabled());
    }
    frmOPTIONS d(env.context);
    int calls = 0;
    // The hook is set after construction and before show(), and the button must be on by then. In
    // the ok row a wrong parent yields an answer other than OK, so nothing would be written and
    // the last check would fail.
    d.showHtmlStyleDialog = [&](QWidget *parent) {
        ++calls;
        return parent == &d ? answer : QStringLiteral("wrong parent");
    };
    d.show();
    QVERIFY(d.cmdCUSTOMHTMLCOLOR->isEnabled());
    QTest::mouseClick(d.cmdCUSTOMHTMLCOLOR, Qt::LeftButton);
    QCOMPARE(calls, 1);
    // The hook itself writes nothing: on OK the dialog stores the scheme name held in the options,
    // and on any other tested answer the key stays unset.
    QCOMPARE(env.settings.read(SettingsKeys::ReportView, QStringLiteral("CurrentHTMLColorScheme"), QString()),
             written ? QStringLiteral("Blue Lagoon") : QString());
}

void TestFrmOptions::timeFormatControlsHidden_keepFlag()
{
    Env env;
    env.options.UseCustTimeFormat = true;
    frmOPTIONS d(env.context);
    d.Mode = QStringLiteral("TOOLS");
    d.show();
    d.tabOPTIONS->setCurrentIndex(2);
    QVERIFY(!d.chkUSECUSTOMTIMEFORMAT->isVisible());
    QVERIFY(!d.cmdCUSTOMTIMEFORMAT->isVisible());
    // The box is hidden but still mirrors the option, so the flag keeps its value although the
    // user cannot see or change it here.
    QVERIFY(d.chkUSECUSTOMTIMEFORMAT->isChecked());
    // isVisible() is false for everything on a tab that is not current. This visible neighbour
    // shows that the right tab is open and that the two controls above are hidden in their own
    // right.
    QVERIFY(d.chkUSECUSTOMHTMLCOLORS->isVisible());
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFrmOptions)
#include "tst_frmoptions.moc"
