// The Options and Tool Options commands: what the main window stores after
// the preferences dialog returns.
#include "../prefs/modaldriver.h"

#include "export/frmcusthtmlcolors.h"
#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/frmdescriptions.h"
#include "prefs/frmoptions.h"
#include "shell/mainform.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString SettingsSection = QStringLiteral("Settings");
const QString ToolsSection = QStringLiteral("Tools");
const QString ReportView = QStringLiteral("Report View");

struct Env {
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("settings.ini"));
    std::unique_ptr<Settings> settings = std::make_unique<Settings>(ini);
    AppFolder folder{dir.path()};
    ScriptedPrompter prompter;
    std::unique_ptr<Mainform> main;

    void start()
    {
        settings->sync();
        main = std::make_unique<Mainform>(prompter, *settings, folder, QStringList());
        main->StartUp();
    }
    ~Env()
    {
        if (main)
            main->close();
    }
    QString read(const QString &section, const QString &key) const
    {
        return settings->read(section, key, QStringLiteral("<absent>"));
    }
    void seedTools(int n)
    {
        settings->writeInt(SettingsSection, QStringLiteral("ToolCount"), n);
        for (int i = 1; i <= n; ++i) {
            settings->write(ToolsSection, QStringLiteral("Name%1").arg(i), QStringLiteral("Tool%1").arg(i));
            settings->write(ToolsSection, QStringLiteral("Path%1").arg(i), QStringLiteral("/bin/tool%1").arg(i));
        }
    }
    // Runs the command with the given action on the dialog.
    void runOptions(QAction *command, std::function<void(frmOPTIONS *)> action)
    {
        bool ran = false;
        WhenModal<frmOPTIONS>([&](frmOPTIONS *d) {
            ran = true;
            action(d);
        });
        command->trigger();
        QVERIFY(ran);
    }
};

void endDialog(frmOPTIONS *d, const QString &how)
{
    if (how == QLatin1String("ok"))
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(d->cmdCANCEL, Qt::LeftButton);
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
    void commandChoosesTab_data();
    void commandChoosesTab();
    void ok_writesEveryFlag();
    void ok_withoutToolChanges_leavesToolsAlone();
    void ok_withToolChanges_rewritesToolsSection();
    void notOk_keepsFlags_butCustomizeStays_data();
    void notOk_keepsFlags_butCustomizeStays();
    void htmlStyleOk_writesSchemeName_data();
    void htmlStyleOk_writesSchemeName();
};

void TestToolsOptions::commandChoosesTab_data()
{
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
    env.runOptions(toolOptions ? env.main->menTOOLOPTIONS : env.main->menOPTIONS, [&](frmOPTIONS *d) {
        shown = d->tabOPTIONS->tabText(d->tabOPTIONS->currentIndex());
        QTest::mouseClick(d->cmdCANCEL, Qt::LeftButton);
    });
    QCOMPARE(shown, tab);
    // The mode does not stick to the next Options.
    env.runOptions(env.main->menOPTIONS, [&](frmOPTIONS *d) {
        shown = d->tabOPTIONS->tabText(d->tabOPTIONS->currentIndex());
        QTest::mouseClick(d->cmdCANCEL, Qt::LeftButton);
    });
    QCOMPARE(shown, "General");
}

void TestToolsOptions::ok_writesEveryFlag()
{
    Env env;
    env.settings->writeBool(SettingsSection, QStringLiteral("LoadAllRecordsOnStartup"), false);
    env.start();
    env.runOptions(env.main->menOPTIONS, [](frmOPTIONS *d) {
        // Fresh defaults: load all off (seeded), sort on, the rest off; flip them all.
        for (QCheckBox *c : {d->chkLOADALLONSTARTUP, d->chkSORTONINDEXAFTERSEARCH, d->chkAUTOFILLCOMMENTS,
                             d->chkUSECUSTOMTRACKFORMATDESC, d->chkUSECUSTOMQUALRATINGS, d->chkUSECUSTOMHTMLCOLORS})
            c->toggle();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QCOMPARE(env.read(SettingsSection, QStringLiteral("LoadAllRecordsOnStartup")), "True");
    QCOMPARE(env.read(SettingsSection, QStringLiteral("AutoSortOnIndexAfterSearchOperation")), "False");
    QCOMPARE(env.read(SettingsSection, QStringLiteral("AutoFillComments")), "True");
    QCOMPARE(env.read(ReportView, QStringLiteral("UseCustTrackDesc")), "True");
    QCOMPARE(env.read(ReportView, QStringLiteral("UseCustQualDesc")), "True");
    QCOMPARE(env.read(ReportView, QStringLiteral("UseCustomColorHTML")), "True");
    QCOMPARE(env.read(ReportView, QStringLiteral("UseCustTimeFormat")), "False");
    const Options &o = env.main->options();
    QVERIFY(o.LoadAllRecordsOnStartup && !o.AutoSortOnIndexAfterSearchOperation && o.AutoFillComments);
    QVERIFY(o.UseCustTrackDesc && o.UseCustQualDesc && o.UseCustomColorHTML && !o.UseCustTimeFormat);
    // The tool list was not touched.
    QCOMPARE(env.read(SettingsSection, QStringLiteral("ToolCount")), "<absent>");
}

void TestToolsOptions::ok_withoutToolChanges_leavesToolsAlone()
{
    Env env;
    env.seedTools(1);
    // A key SaveTools would remove: it must survive an OK without tool changes.
    env.settings->write(ToolsSection, QStringLiteral("Stray"), QStringLiteral("x"));
    env.start();
    env.runOptions(env.main->menTOOLOPTIONS, [](frmOPTIONS *d) {
        d->lstTOOLS->setCurrentRow(0);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QCOMPARE(env.read(ToolsSection, QStringLiteral("Stray")), "x");
    QCOMPARE(env.main->menTOOL[0]->text(), "&A -  Tool1");
}

void TestToolsOptions::ok_withToolChanges_rewritesToolsSection()
{
    Env env;
    env.seedTools(3);
    env.settings->write(ToolsSection, QStringLiteral("Stray"), QStringLiteral("x"));
    env.start();
    QCOMPARE(env.main->menTOOL.size(), 3);
    env.runOptions(env.main->menTOOLOPTIONS, [](frmOPTIONS *d) {
        d->lstTOOLS->setCurrentRow(0);
        QTest::mouseClick(d->cmdDELETETOOL, Qt::LeftButton);
        d->lstTOOLS->setCurrentRow(1);
        QTest::mouseClick(d->cmdDELETETOOL, Qt::LeftButton);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QCOMPARE(env.settings->keyCount(ToolsSection), 2);
    QCOMPARE(env.read(ToolsSection, QStringLiteral("Name1")), "Tool2");
    QCOMPARE(env.read(ToolsSection, QStringLiteral("Path1")), "/bin/tool2");
    QCOMPARE(env.read(SettingsSection, QStringLiteral("ToolCount")), "1");
    QCOMPARE(env.main->menTOOL.size(), 1);
    QCOMPARE(env.main->menTOOL[0]->text(), "&A -  Tool2");

    // The next start-up reads the same list back.
    env.main->close();
    env.main.reset();
    env.settings = std::make_unique<Settings>(env.ini);
    env.start();
    QCOMPARE(env.main->options().ToolCount, 1);
    QCOMPARE(env.main->options().Tools[0].Name, "Tool2");
}

void TestToolsOptions::notOk_keepsFlags_butCustomizeStays_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestToolsOptions::notOk_keepsFlags_butCustomizeStays()
{
    QFETCH(QString, how);
    Env env;
    env.settings->writeBool(SettingsSection, QStringLiteral("LoadAllRecordsOnStartup"), false);
    env.seedTools(1);
    env.start();
    env.runOptions(env.main->menOPTIONS, [&](frmOPTIONS *d) {
        d->chkLOADALLONSTARTUP->setChecked(true);
        d->chkUSECUSTOMQUALRATINGS->setChecked(true);
        WhenModal<frmCUSTQUALDESC>([](frmCUSTQUALDESC *q) {
            q->txtQUALCOND[2]->setText(QStringLiteral(" So-so "));
            QTest::mouseClick(q->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdCUSTOMGRADING, Qt::LeftButton);
        d->lstTOOLS->setCurrentRow(0);
        QTest::mouseClick(d->cmdDELETETOOL, Qt::LeftButton);
        endDialog(d, how);
    });
    QCOMPARE(env.read(SettingsSection, QStringLiteral("LoadAllRecordsOnStartup")), "False");
    QCOMPARE(env.read(ReportView, QStringLiteral("UseCustQualDesc")), "<absent>");
    QVERIFY(!env.main->options().LoadAllRecordsOnStartup);
    QVERIFY(!env.main->options().UseCustQualDesc);
    // The tool deleted in the dialog is still there.
    QCOMPARE(env.main->options().ToolCount, 1);
    QCOMPARE(env.read(ToolsSection, QStringLiteral("Name1")), "Tool1");
    // The Customize result was written at once and stays.
    QCOMPARE(env.read(ReportView, QStringLiteral("CustQualDesc2")), "So-so");
    QCOMPARE(env.main->options().CustQualDesc[2], "So-so");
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
    env.settings->write(ReportView, QStringLiteral("CurrentHTMLColorScheme"), QStringLiteral("Sepia"));
    env.start();
    QCOMPARE(env.main->options().CurrentHTMLColorScheme, "Sepia");
    env.settings->removeSection(ReportView);
    bool enabled = false, shown = false;
    env.runOptions(env.main->menOPTIONS, [&](frmOPTIONS *d) {
        enabled = d->cmdCUSTOMHTMLCOLOR->isEnabled();
        WhenModal<frmCUSTHTMLCOLORS>([&](frmCUSTHTMLCOLORS *h) {
            shown = true;
            QTest::mouseClick(ok ? h->cmdOK : h->cmdCANCEL, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdCUSTOMHTMLCOLOR, Qt::LeftButton);
        QTest::mouseClick(d->cmdCANCEL, Qt::LeftButton);
    });
    QVERIFY(enabled);
    QVERIFY(shown);
    // Written back unchanged at the style dialog's OK, kept after the preferences' Cancel.
    QCOMPARE(env.read(ReportView, QStringLiteral("CurrentHTMLColorScheme")),
             ok ? QStringLiteral("Sepia") : QStringLiteral("<absent>"));
}

QTEST_MAIN(TestToolsOptions)
#include "tst_toolsoptions.moc"
