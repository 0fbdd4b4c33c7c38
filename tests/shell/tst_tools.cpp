// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools menu: captions from the tool list and starting the tools.
#include "../prefs/modaldriver.h"
#include "shell/toolcommands.h"
#include "shellcontrols.h"

#include "platform/appfolder.h"
#include "platform/processlaunch.h"
#include "platform/settings.h"
#include "prefs/preferencesdialog.h"
#include "prefs/tooleditordialog.h"
#include "shell/mainwindow.h"
#include "support/scriptedprompter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Checks the Tools menu from both ends: how the stored or edited tool list turns into captions,
// and what happens when an entry is triggered. Env writes the list into a temporary settings file
// before the main window starts, so the window reads it as it would at any start-up. Failed starts
// are checked through the prompter, which records the message box, while successful ones run small
// shell scripts that append to a file the test then polls. Dialog steps are registered with
// whenModal before the action that opens the dialog, as that action returns only after the dialog
// has closed.
struct Env {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;

    explicit Env(const QList<ToolEntry> &tools = {})
    {
        // Everything is written before the window is built, since startUp() takes the tool list
        // from these settings.
        settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), false);
        settings.writeInt(QStringLiteral("Settings"), QStringLiteral("ToolCount"), int(tools.size()));
        // Keys count from 1 and the list from 0, so tools[0] becomes Name1 and Path1.
        for (int i = 1; i <= tools.size(); ++i) {
            settings.write(QStringLiteral("Tools"), QStringLiteral("Name%1").arg(i), tools[i - 1].name);
            settings.write(QStringLiteral("Tools"), QStringLiteral("Path%1").arg(i), tools[i - 1].path);
        }
        settings.sync();
        main = std::make_unique<MainWindow>(prompter, settings, folder, QStringList());
        main->startUp();
    }
    ~Env()
    {
        if (main)
            main->close();
    }

    // Captions of the visible entries of the Tools menu, separators as "-".
    QStringList visibleToolsMenu() const
    {
        QStringList out;
        // Hidden actions are left out, so the result is the menu as a user sees it, in order.
        for (QAction *a : mainMenu(*main, "toolsMenu")->actions())
            if (a->isVisible())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

    // Returns the full path, or an empty string if the file cannot be opened, which callers check.
    // QFile creates no folders, so a folder within name must already exist.
    QString writeScript(const QString &name, const QByteArray &body, bool executable = true)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(body);
        f.close();
        // The permissions are set outright, so a script made with executable false has no execute
        // bit at all.
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        f.setPermissions(p);
        return path;
    }
};

// A file that does not exist yet gives an empty list, which lets a test poll before the tool has
// written anything. Skipping empty parts drops the piece after the last newline, so two written
// lines count as 2.
QStringList lines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

class TestTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noTools_menuHoldsOnlyToolOptions();
    void toolsAddedInPreferences_becomeMenuItems();
    void failedStart_showsToolError_data();
    void failedStart_showsToolError();
    void toolStartsEveryTime_withItsArguments();
    void browsedPathWithBlanks_runsThatFile();
};

void TestTools::initTestCase()
{
    // Sends standard paths to test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestTools::noTools_menuHoldsOnlyToolOptions()
{
    Env env;
    QCOMPARE(env.visibleToolsMenu(), (QStringList{"-", "Tool &Options..."}));
}

void TestTools::toolsAddedInPreferences_becomeMenuItems()
{
    Env env;
    int tab = -1;
    whenModal<PreferencesDialog>([&](PreferencesDialog *d) {
        tab = d->tabs->currentIndex();
        // Each pass registers the editor step first and then clicks Add, which returns once that
        // step has pressed OK. The passes therefore add Deck and then Scan, in that order.
        for (const char *name : {"Deck", "Scan"}) {
            whenModal<ToolEditorDialog>([name](ToolEditorDialog *e) {
                e->nameEdit->setText(QString::fromLatin1(name));
                e->pathEdit->setText(QStringLiteral("/usr/bin/") + QString::fromLatin1(name).toLower());
                QTest::mouseClick(e->okButton, Qt::LeftButton);
            });
            QTest::mouseClick(d->addToolButton, Qt::LeftButton);
        }
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    mainAction(*env.main, "toolOptionsAction")->trigger();
    // Tool Options opens the dialog on its second tab, index 1.
    QCOMPARE(tab, 1);
    // Options after it opens on the first tab again.
    whenModal<PreferencesDialog>([&](PreferencesDialog *d) {
        tab = d->tabs->currentIndex();
        d->close();
    });
    mainAction(*env.main, "preferencesAction")->trigger();
    QCOMPARE(tab, 0);
    // Each caption takes the next letter as its shortcut, A for the first tool and B for the
    // second, and a separator now divides the tools from Tool Options.
    QCOMPARE(env.visibleToolsMenu(), (QStringList{"&A -  Deck", "&B -  Scan", "-", "Tool &Options..."}));
    QCOMPARE(env.settings.read(QStringLiteral("Settings"), QStringLiteral("ToolCount"), QString()), "2");
    // The path was typed in lower case by the step above, and Scan was added second, hence Path2.
    QCOMPARE(env.settings.read(QStringLiteral("Tools"), QStringLiteral("Path2"), QString()), "/usr/bin/scan");
}

void TestTools::failedStart_showsToolError_data()
{
    // The kind column selects how the test below prepares the path; number is the errno value the
    // message has to show.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("missing file") << "missing" << ENOENT;
    QTest::newRow("missing program in PATH") << "unknown" << ENOENT;
    QTest::newRow("empty path") << "empty" << ENOENT;
    QTest::newRow("not executable") << "plain" << EACCES;
    QTest::newRow("folder") << "folder" << EACCES;
    QTest::newRow("not a program") << "junk" << ENOEXEC;
}

void TestTools::failedStart_showsToolError()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    QTemporaryDir scratch;
    QString path;
    // The name contains blanks and an argument follows it, so the message is also checked to quote
    // the whole command and not only the program.
    if (kind == QLatin1String("missing"))
        path = scratch.filePath(QStringLiteral("no such tool")) + QStringLiteral(" --flag");
    else if (kind == QLatin1String("unknown"))
        path = QStringLiteral("vondle-no-such-program-here");
    else if (kind == QLatin1String("empty"))
        path = QStringLiteral("   ");
    else if (kind == QLatin1String("folder"))
        path = scratch.path();
    else {
        // A script without execute permission, or an executable file that is no program.
        const bool junk = kind == QLatin1String("junk");
        // The two cases differ in what stops them: plain.sh is a valid script without the execute
        // bit, giving EACCES, while junk.bin may be executed but has no known format, giving
        // ENOEXEC.
        path = scratch.filePath(junk ? QStringLiteral("junk.bin") : QStringLiteral("plain.sh"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end: 3 bytes plus the 4 letters make 7.
        f.write(junk ? QByteArray("\x00\x01\x02junk", 7) : QByteArray("#!/bin/sh\n"));
        f.close();
        QVERIFY(f.setPermissions(junk ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      : QFile::ReadOwner | QFile::WriteOwner));
    }
    Env env({{QStringLiteral("Broken"), path}});
    QCOMPARE(env.main->toolCommands().toolItems().size(), 1);
    env.main->toolCommands().toolItems()[0]->trigger();
    // The message is already there when trigger() returns, so a failed start is reported at once
    // and without polling.
    QCOMPARE(env.prompter.messages().size(), 1);
    const ShownPrompt &box = env.prompter.last();
    QCOMPARE(box.title, "Tool Error");
    QCOMPARE(box.icon, PromptIcon::Critical);
    QCOMPARE(box.buttons, PromptButtons::Ok);
    // The path appears exactly as configured, arguments and blanks included. The reason comes from
    // strerror, so the expected text follows the system's own wording.
    const QString expected = QStringLiteral("Error Launching tool:\r\n") + path + QStringLiteral("\r\n\r\nError #")
        + QString::number(number) + QStringLiteral("\r\n") + QString::fromLocal8Bit(std::strerror(number))
        + QStringLiteral("\r\n");
    QCOMPARE(box.text, expected);
    // The tool list stays as it was.
    QCOMPARE(env.main->options().toolCount, 1);
    QCOMPARE(env.main->options().tools[0].path, path);
}

void TestTools::toolStartsEveryTime_withItsArguments()
{
    Env env;
    const QString out = env.dir.filePath(QStringLiteral("ran.txt"));
    // Appends one line per run, made of the first two arguments joined by a bar, to the file named
    // by the third.
    const QString script
        = env.writeScript(QStringLiteral("tool.sh"), "#!/bin/sh\nprintf '%s|%s\\n' \"$1\" \"$2\" >> \"$3\"\n");
    QVERIFY(!script.isEmpty());
    // Double quotes keep words together, as a shell would.
    const QString path = script + QStringLiteral(" \"two words\" x \"") + out + QStringLiteral("\"");
    Options &o = env.main->options();
    // The list is changed directly in the window's options, so the menu has to be rebuilt before
    // toolItems() shows the new entry.
    o.tools = {{QStringLiteral("Logger"), path}};
    o.toolCount = 1;
    env.main->toolCommands().rebuildToolsMenu();
    env.main->toolCommands().toolItems()[0]->trigger();
    env.main->toolCommands().toolItems()[0]->trigger();
    // The tool runs as a separate process, so its output may arrive after trigger() returns. The
    // test polls for up to 20 seconds until both runs have written their line.
    QTRY_COMPARE_WITH_TIMEOUT(lines(out).size(), 2, 20000);
    // The quoted words arrived as one argument and x as the second. Had the quotes been ignored,
    // the line would read otherwise.
    QCOMPARE(lines(out), (QStringList{"two words|x", "two words|x"}));
    QVERIFY(env.prompter.shown.isEmpty());
}

void TestTools::browsedPathWithBlanks_runsThatFile()
{
    Env env;
    // Has to exist before writeScript opens a file in it.
    QVERIFY(QDir(env.dir.path()).mkpath(QStringLiteral("my tools")));
    const QString out = env.dir.filePath(QStringLiteral("ran.txt"));
    // The script writes its argument count, which shows whether the blanks in its path were taken
    // as argument separators.
    const QString script = env.writeScript(QStringLiteral("my tools/tape deck.sh"),
                                           "#!/bin/sh\necho \"ran $#\" >> '" + QFile::encodeName(out) + "'\n");
    QVERIFY(!script.isEmpty());
    // Picked in the tool editor with Browse, then started from the Tools menu.
    env.prompter.answerFile(script);
    bool browsed = false;
    whenModal<PreferencesDialog>([&](PreferencesDialog *d) {
        whenModal<ToolEditorDialog>([&](ToolEditorDialog *e) {
            QTest::mouseClick(e->browseButton, Qt::LeftButton);
            // Browse puts the path into the field unchanged, with no quotes around the blanks.
            browsed = e->pathEdit->text() == script;
            QTest::mouseClick(e->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(d->addToolButton, Qt::LeftButton);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    mainAction(*env.main, "toolOptionsAction")->trigger();
    QVERIFY(browsed);
    QCOMPARE(env.main->toolCommands().toolItems().size(), 1);
    env.main->toolCommands().toolItems()[0]->trigger();
    // A count of 0 shows that the whole text was run as one file; split at the blanks, it would
    // not have named this script.
    QTRY_COMPARE_WITH_TIMEOUT(lines(out), QStringList{"ran 0"}, 20000);
    QCOMPARE(env.prompter.count(ShownPrompt::Message), 0);
}

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
