// SPDX-License-Identifier: GPL-3.0-or-later
// The Options and Tool Options commands: what the main window stores after
// the preferences dialog returns.
#include "../prefs/modaldriver.h"
#include "shell/toolcommands.h"
#include "shellcontrols.h"

#include "export/styledialog.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "platformwidgets/colorscheme.h"
#include "prefs/descriptiondialogs.h"
#include "prefs/preferencesdialog.h"
#include "shell/mainwindow.h"
#include "support/scriptedprompter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Checks what the main window keeps after the preferences dialog closes, both in its Options in
// memory and in the settings file. A test seeds settings, calls start() to build the window, and
// then passes runOptions a menu action and a step that works the dialog and has to close it. After
// that it compares the stored keys with the live options. Flags and the tool list are kept only on
// OK, while results of the nested customize dialogs are written as soon as those are accepted. One
// test also restarts the window on a fresh Settings object to see the list read back.
const QString settingsSection = QStringLiteral("Settings");
const QString toolsSection = QStringLiteral("Tools");
const QString reportView = QStringLiteral("Report View");

struct Env {
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("settings.ini"));
    // Held by pointer so that a test can replace it with a new object that reads the same file, as
    // a later start of the program would.
    std::unique_ptr<Settings> settings = std::make_unique<Settings>(ini);
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> main;

    // Kept apart from construction so that tests can seed settings first; what is written later is
    // not part of what startUp() reads.
    void start()
    {
        settings->sync();
        main = std::make_unique<MainWindow>(prompter, *settings, folder, QStringList());
        main->startUp();
    }
    ~Env()
    {
        if (main)
            main->close();
    }
    QString read(const QString &section, const QString &key) const
    {
        // The marker tells a key that was never written from one that holds an empty or false
        // value, which the tests for Cancel rely on.
        return settings->read(section, key, QStringLiteral("<absent>"));
    }
    // Call before start(). A count of 2 writes Name1, Path1, Name2 and Path2, with tools called
    // Tool1 and Tool2.
    void seedTools(int n)
    {
        settings->writeInt(settingsSection, QStringLiteral("ToolCount"), n);
        for (int i = 1; i <= n; ++i) {
            settings->write(toolsSection, QStringLiteral("Name%1").arg(i), QStringLiteral("Tool%1").arg(i));
            settings->write(toolsSection, QStringLiteral("Path%1").arg(i), QStringLiteral("/bin/tool%1").arg(i));
        }
    }
    // Runs the command with the given action on the dialog.
    void runOptions(QAction *command, std::function<void(PreferencesDialog *)> action)
    {
        // Guards against a command that opens no dialog: the checks inside action would then be
        // skipped without a failure.
        bool ran = false;
        whenModal<PreferencesDialog>([&](PreferencesDialog *d) {
            ran = true;
            action(d);
        });
        // Returns only after the dialog has closed, so action must end it on every path. Callers
        // can read the stored results straight afterwards.
        command->trigger();
        QVERIFY(ran);
    }
};

// Ends the dialog in the way the data row names. A word other than the first three closes the
// window, which stands for its close box.
void endDialog(PreferencesDialog *d, const QString &how)
{
    if (how == QLatin1String("ok"))
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(d, Qt::Key_Escape);
    else
        d->close();
}
} // namespace

class TestToolsOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each test and data row. The colour scheme applies to the whole application, so a
    // dark one would otherwise carry over into the next test.
    void cleanup() { applyColorScheme(ColorScheme::System, DesktopScheme::NoPreference); }
    void commandChoosesTab_data();
    void commandChoosesTab();
    void ok_writesEveryFlag();
    void ok_withoutToolChanges_leavesToolsAlone();
    void ok_withToolChanges_rewritesToolsSection();
    void notOk_keepsFlags_butCustomizeStays_data();
    void notOk_keepsFlags_butCustomizeStays();
    void htmlStyleOk_writesSchemeName_data();
    void colorScheme_appliedAtOnceAndKept_data();
    void colorScheme_appliedAtOnceAndKept();
    void htmlStyleOk_writesSchemeName();
};

void TestToolsOptions::commandChoosesTab_data()
{
    // The row names are the menu captions; tab is the title expected on the page shown first.
    QTest::addColumn<bool>("toolOptions");
    QTest::addColumn<QString>("tab");
    QTest::newRow("&Options...") << false << "General";
    QTest::newRow("Tool &Options...") << true << "Tools";
}

void TestToolsOptions::commandChoosesTab()
{
    QFETCH(bool, toolOptions);
    QFETCH(QString, tab);
    Env env;
    env.start();
    QString shown;
    env.runOptions(toolOptions ? mainAction(*env.main, "toolOptionsAction")
                               : mainAction(*env.main, "preferencesAction"),
                   [&](PreferencesDialog *d) {
                       // Read while the dialog is open, and by title instead of index.
                       shown = d->tabs->tabText(d->tabs->currentIndex());
                       QTest::mouseClick(d->cancelButton, Qt::LeftButton);
                   });
    QCOMPARE(shown, tab);
    // The mode does not stick to the next Options.
    env.runOptions(mainAction(*env.main, "preferencesAction"), [&](PreferencesDialog *d) {
        shown = d->tabs->tabText(d->tabs->currentIndex());
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    });
    QCOMPARE(shown, "General");
}

void TestToolsOptions::ok_writesEveryFlag()
{
    Env env;
    // Seeded off so that the toggle below turns it on, and so that the start does not load all
    // records.
    env.settings->writeBool(settingsSection, QStringLiteral("LoadAllRecordsOnStartup"), false);
    env.start();
    env.runOptions(mainAction(*env.main, "preferencesAction"), [](PreferencesDialog *d) {
        // Fresh defaults: load all off (seeded), sort on, the rest off; flip them all.
        for (QCheckBox *c : {d->loadAllOnStartupCheck, d->sortAfterSearchCheck, d->autoFillCommentsCheck,
                             d->customTrackFormatsCheck, d->customGradesCheck, d->customHtmlStyleCheck})
            c->toggle();
        // The backup on closing: weekly, five kept, unless chosen otherwise.
        QCOMPARE(d->backupFrequencyCombo->currentText(), QStringLiteral("Once a week"));
        QCOMPARE(d->backupsKeptSpin->value(), 5);
        // Both values differ from the defaults checked just above, so the stored 1 and 12 can only
        // come from these choices.
        d->backupFrequencyCombo->setCurrentIndex(1);
        d->backupsKeptSpin->setValue(12);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    // Numbers are stored as digits, whereas the flags below are stored as the words True and
    // False.
    QCOMPARE(env.read(settingsSection, QStringLiteral("AutoBackupOnClose")), "1");
    QCOMPARE(env.read(settingsSection, QStringLiteral("AutoBackupsKept")), "12");
    QCOMPARE(env.read(settingsSection, QStringLiteral("LoadAllRecordsOnStartup")), "True");
    QCOMPARE(env.read(settingsSection, QStringLiteral("AutoSortOnIndexAfterSearchOperation")), "False");
    QCOMPARE(env.read(settingsSection, QStringLiteral("AutoFillComments")), "True");
    QCOMPARE(env.read(reportView, QStringLiteral("UseCustTrackDesc")), "True");
    QCOMPARE(env.read(reportView, QStringLiteral("UseCustQualDesc")), "True");
    QCOMPARE(env.read(reportView, QStringLiteral("UseCustomColorHTML")), "True");
    // No step touched this flag, yet it is stored: OK writes flags that were left as they were,
    // too.
    QCOMPARE(env.read(reportView, QStringLiteral("UseCustTimeFormat")), "False");
    const Options &o = env.main->options();
    // The options in memory have to match the file, because the running window works from them
    // without reading it again.
    QVERIFY(o.loadAllRecordsOnStartup && !o.autoSortOnIndexAfterSearchOperation && o.autoFillComments);
    QVERIFY(o.useCustomTrackFormats && o.useCustomGrades && o.useCustomColorHtml && !o.useCustomTimeFormat);
    // The tool list was not touched.
    QCOMPARE(env.read(settingsSection, QStringLiteral("ToolCount")), "<absent>");
}

void TestToolsOptions::ok_withoutToolChanges_leavesToolsAlone()
{
    Env env;
    env.seedTools(1);
    // A key saveTools would remove: it must survive an OK without tool changes.
    env.settings->write(toolsSection, QStringLiteral("Stray"), QStringLiteral("x"));
    env.start();
    env.runOptions(mainAction(*env.main, "toolOptionsAction"), [](PreferencesDialog *d) {
        // Selecting a tool does not count as a change to the list.
        d->toolList->setCurrentRow(0);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    QCOMPARE(env.read(toolsSection, QStringLiteral("Stray")), "x");
    QCOMPARE(env.main->toolCommands().toolItems()[0]->text(), "&A -  Tool1");
}

void TestToolsOptions::ok_withToolChanges_rewritesToolsSection()
{
    Env env;
    env.seedTools(3);
    env.settings->write(toolsSection, QStringLiteral("Stray"), QStringLiteral("x"));
    env.start();
    QCOMPARE(env.main->toolCommands().toolItems().size(), 3);
    env.runOptions(mainAction(*env.main, "toolOptionsAction"), [](PreferencesDialog *d) {
        // The rows move up after a deletion. Removing row 0 takes Tool1 and leaves Tool2 and
        // Tool3, so row 1 is now Tool3 and only Tool2 remains.
        d->toolList->setCurrentRow(0);
        QTest::mouseClick(d->deleteToolButton, Qt::LeftButton);
        d->toolList->setCurrentRow(1);
        QTest::mouseClick(d->deleteToolButton, Qt::LeftButton);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    // The section held seven keys, three names, three paths and the stray one. It is cleared
    // before being written, so just Name1 and Path1 are left.
    QCOMPARE(env.settings->keyCount(toolsSection), 2);
    // The remaining tool is numbered anew: it was Tool2 under Name2 and is now the first entry.
    QCOMPARE(env.read(toolsSection, QStringLiteral("Name1")), "Tool2");
    QCOMPARE(env.read(toolsSection, QStringLiteral("Path1")), "/bin/tool2");
    QCOMPARE(env.read(settingsSection, QStringLiteral("ToolCount")), "1");
    QCOMPARE(env.main->toolCommands().toolItems().size(), 1);
    QCOMPARE(env.main->toolCommands().toolItems()[0]->text(), "&A -  Tool2");

    // The next start-up reads the same list back.
    env.main->close();
    // The window was given a reference to the old settings object, so it has to go before that
    // object is replaced.
    env.main.reset();
    env.settings = std::make_unique<Settings>(env.ini);
    env.start();
    QCOMPARE(env.main->options().toolCount, 1);
    QCOMPARE(env.main->options().tools[0].name, "Tool2");
}

void TestToolsOptions::notOk_keepsFlags_butCustomizeStays_data()
{
    // The three ways of leaving without OK must all have the same effect.
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestToolsOptions::notOk_keepsFlags_butCustomizeStays()
{
    QFETCH(QString, how);
    Env env;
    env.settings->writeBool(settingsSection, QStringLiteral("LoadAllRecordsOnStartup"), false);
    env.seedTools(1);
    env.start();
    env.runOptions(mainAction(*env.main, "preferencesAction"), [&](PreferencesDialog *d) {
        // This step mixes changes that wait for the dialog's OK, the flags, the backup choice and
        // the tool deletion, with a grade text that is saved by its own dialog.
        d->loadAllOnStartupCheck->setChecked(true);
        d->backupFrequencyCombo->setCurrentIndex(0);
        QVERIFY(!d->backupsKeptSpin->isEnabled()); // nothing to keep when none are made
        d->customGradesCheck->setChecked(true);
        whenModal<GradeDescriptionsDialog>([](GradeDescriptionsDialog *q) {
            // The blanks around the text are there to be trimmed; the stored value and the option
            // are both checked without them. Index 2 is also the number in the key CustQualDesc2.
            q->gradeEdits[2]->setText(QStringLiteral(" So-so "));
            QTest::mouseClick(q->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(d->customGradesButton, Qt::LeftButton);
        d->toolList->setCurrentRow(0);
        QTest::mouseClick(d->deleteToolButton, Qt::LeftButton);
        endDialog(d, how);
    });
    QCOMPARE(env.read(settingsSection, QStringLiteral("LoadAllRecordsOnStartup")), "False");
    QCOMPARE(env.read(settingsSection, QStringLiteral("AutoBackupOnClose")), "<absent>");
    // Still the weekly default, which is index 2 of the frequency list, although index 0 was
    // chosen in the dialog.
    QCOMPARE(env.main->options().backupOnClose, 2);
    QCOMPARE(env.read(reportView, QStringLiteral("UseCustQualDesc")), "<absent>");
    QVERIFY(!env.main->options().loadAllRecordsOnStartup);
    QVERIFY(!env.main->options().useCustomGrades);
    // The tool deleted in the dialog is still there.
    QCOMPARE(env.main->options().toolCount, 1);
    QCOMPARE(env.read(toolsSection, QStringLiteral("Name1")), "Tool1");
    // The Customize result was written at once and stays.
    QCOMPARE(env.read(reportView, QStringLiteral("CustQualDesc2")), "So-so");
    QCOMPARE(env.main->options().customGrades[2], "So-so");
}

void TestToolsOptions::colorScheme_appliedAtOnceAndKept_data()
{
    // The choice is the index in the colour list, where 0 is System, 1 is Light and 2 is Dark.
    // Leaving without OK is expected to store nothing and to show no dark colours.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark, ok") << 2 << "ok"
                              << "Dark" << true;
    QTest::newRow("dark, cancel") << 2 << "cancel"
                                  << "<absent>" << false;
    QTest::newRow("dark, close box") << 2 << "close"
                                     << "<absent>" << false;
    QTest::newRow("light, ok") << 1 << "ok"
                               << "Light" << false;
}

void TestToolsOptions::colorScheme_appliedAtOnceAndKept()
{
    QFETCH(int, choice);
    QFETCH(QString, how);
    QFETCH(QString, stored);
    QFETCH(bool, dark);
    Env env;
    env.start();
    env.runOptions(mainAction(*env.main, "preferencesAction"), [&](PreferencesDialog *d) {
        QCOMPARE(d->colorSchemeCombo->currentText(), QStringLiteral("System"));
        d->colorSchemeCombo->setCurrentIndex(choice);
        // The same step serves every row, so the data alone decides whether the choice is kept.
        endDialog(d, how);
    });
    QCOMPARE(env.read(settingsSection, QStringLiteral("ColorScheme")), stored);
    // The open main window takes the colours without a restart.
    QApplication::processEvents();
    const QPalette p = env.main->palette();
    // Lightness runs from 0 to 255, so 128 splits it in the middle. Background and text are
    // checked in opposite directions: a dark window needs a background below 128 and text above
    // it.
    QCOMPARE(p.color(QPalette::Window).lightness() < 128, dark);
    QCOMPARE(p.color(QPalette::WindowText).lightness() > 128, dark);
}

void TestToolsOptions::htmlStyleOk_writesSchemeName_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TestToolsOptions::htmlStyleOk_writesSchemeName()
{
    QFETCH(bool, ok);
    Env env;
    env.settings->write(reportView, QStringLiteral("CurrentHTMLColorScheme"), QStringLiteral("Sepia"));
    env.start();
    QCOMPARE(env.main->options().currentHtmlColorScheme, "Sepia");
    // The name is now held only in the window's options. If the key is found again afterwards, the
    // style dialog's OK must have written it.
    env.settings->removeSection(reportView);
    bool enabled = false, shown = false;
    env.runOptions(mainAction(*env.main, "preferencesAction"), [&](PreferencesDialog *d) {
        // The button can be used although the custom style flag is off by default and was not
        // switched on here.
        enabled = d->customHtmlStyleButton->isEnabled();
        whenModal<StyleDialog>([&](StyleDialog *h) {
            shown = true;
            QTest::mouseClick(ok ? h->okButton : h->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(d->customHtmlStyleButton, Qt::LeftButton);
        // The preferences are always cancelled, so the ok column concerns the style dialog alone.
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    });
    QVERIFY(enabled);
    QVERIFY(shown);
    // Written back unchanged at the style dialog's OK, kept after the preferences' Cancel.
    QCOMPARE(env.read(reportView, QStringLiteral("CurrentHTMLColorScheme")),
             ok ? QStringLiteral("Sepia") : QStringLiteral("<absent>"));
}

QTEST_MAIN(TestToolsOptions)
#include "tst_toolsoptions.moc"
