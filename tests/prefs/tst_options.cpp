#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/options.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_Options : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<Settings> m_settings;

    // What is on disk, read with a store of its own (not the one that wrote it).
    QString raw(const QString &section, const QString &key)
    {
        m_settings->sync();
        QSettings s(m_ini, QSettings::IniFormat);
        return s.value(section + QLatin1Char('/') + key).toString();
    }
    QStringList rawKeys(const QString &section)
    {
        m_settings->sync();
        QSettings s(m_ini, QSettings::IniFormat);
        s.beginGroup(section);
        QStringList keys = s.childKeys();
        keys.sort();
        return keys;
    }
    static QList<ToolEntry> toolsOf(const Options &o) { return QList<ToolEntry>(o.Tools.begin(), o.Tools.end()); }

private slots:
    void init()
    {
        m_ini = m_dir.filePath(QStringLiteral("settings-%1.ini").arg(QDateTime::currentMSecsSinceEpoch()));
        QFile::remove(m_ini);
        m_settings = std::make_unique<Settings>(m_ini);
    }
    void cleanup()
    {
        m_settings.reset();
        QFile::remove(m_ini);
    }

    void freshUser_getsDefaults()
    {
        Options o;
        o.ToolCount = 7;
        o.Tools.resize(7);
        o.LoadAllRecordsOnStartup = false;
        o.AutoSortOnIndexAfterSearchOperation = false;
        o.AutoFillComments = true;
        o.UseCustQualDesc = true;
        o.CustQualDesc[0] = QStringLiteral("x");
        o.CurrentHTMLColorScheme = QStringLiteral("Mine");
        const AppFolder folder(m_dir.path());
        LoadTools(o, *m_settings);
        LoadReportViewSettings(o, *m_settings);
        LoadGeneralSettings(o, *m_settings, folder);

        QCOMPARE(o.ToolCount, 0);
        QVERIFY(o.Tools.isEmpty());
        QVERIFY(o.LoadAllRecordsOnStartup);
        QVERIFY(o.AutoSortOnIndexAfterSearchOperation);
        QVERIFY(!o.AutoFillComments);
        QVERIFY(!o.UseCustQualDesc);
        QVERIFY(!o.UseCustTrackDesc);
        QVERIFY(!o.UseCustTimeFormat);
        QVERIFY(!o.UseCustomColorHTML);
        QCOMPARE(o.CurrentHTMLColorScheme, QStringLiteral("<Default>"));
        const QStringList grades{"Excellent", "Good", "Average", "Poor", "Bad"};
        for (int g = 0; g < 5; ++g)
            QCOMPARE(o.CustQualDesc[size_t(g)], grades[g]);
        const QStringList tracks{"Half Track Mono", "Half Track Stereo", "Quarter Track Mono", "Quarter Track Stereo",
                                 "---", "Quarter Track Quad"};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(o.CustTrackDesc[size_t(c)], tracks[c]);
        // Reading never writes.
        QVERIFY(rawKeys(SettingsKeys::Settings).isEmpty());
    }

    void flags_roundTripWithExactKeysAndTexts()
    {
        Options o;
        SaveGeneralSettings(o, *m_settings, false, true, true);
        SaveReportViewSettings(o, *m_settings, true, false, true, true);
        QCOMPARE(rawKeys(QStringLiteral("Settings")),
                 (QStringList{"AutoFillComments", "AutoSortOnIndexAfterSearchOperation", "LoadAllRecordsOnStartup"}));
        QCOMPARE(raw("Settings", "LoadAllRecordsOnStartup"), QStringLiteral("False"));
        QCOMPARE(raw("Settings", "AutoSortOnIndexAfterSearchOperation"), QStringLiteral("True"));
        QCOMPARE(raw("Settings", "AutoFillComments"), QStringLiteral("True"));
        QCOMPARE(rawKeys(QStringLiteral("Report View")),
                 (QStringList{"UseCustQualDesc", "UseCustTimeFormat", "UseCustTrackDesc", "UseCustomColorHTML"}));
        QCOMPARE(raw("Report View", "UseCustQualDesc"), QStringLiteral("True"));
        QCOMPARE(raw("Report View", "UseCustTrackDesc"), QStringLiteral("False"));
        QCOMPARE(raw("Report View", "UseCustTimeFormat"), QStringLiteral("True"));
        QCOMPARE(raw("Report View", "UseCustomColorHTML"), QStringLiteral("True"));

        Options back;
        const AppFolder folder(m_dir.path());
        LoadGeneralSettings(back, *m_settings, folder);
        LoadReportViewSettings(back, *m_settings);
        QVERIFY(!back.LoadAllRecordsOnStartup);
        QVERIFY(back.AutoSortOnIndexAfterSearchOperation);
        QVERIFY(back.AutoFillComments);
        QVERIFY(back.UseCustQualDesc);
        QVERIFY(!back.UseCustTrackDesc);
        QVERIFY(back.UseCustTimeFormat);
        QVERIFY(back.UseCustomColorHTML);
    }

    void descriptions_indexZeroHasNoDigit()
    {
        Options o;
        for (int g = 0; g < 5; ++g)
            o.CustQualDesc[size_t(g)] = QStringLiteral("Q%1").arg(g);
        for (int c = 0; c < 6; ++c)
            o.CustTrackDesc[size_t(c)] = QStringLiteral("T%1").arg(c);
        SaveCustQualDesc(o, *m_settings);
        SaveCustTrackDesc(o, *m_settings);
        QCOMPARE(rawKeys(QStringLiteral("Report View")),
                 (QStringList{"CustQualDesc", "CustQualDesc1", "CustQualDesc2", "CustQualDesc3", "CustQualDesc4",
                              "CustTrackDesc", "CustTrackDesc1", "CustTrackDesc2", "CustTrackDesc3",
                              "CustTrackDesc4", "CustTrackDesc5"}));
        QCOMPARE(raw("Report View", "CustQualDesc"), QStringLiteral("Q0"));
        QCOMPARE(raw("Report View", "CustTrackDesc"), QStringLiteral("T0"));

        m_settings->write(QStringLiteral("Report View"), QStringLiteral("CurrentHTMLColorScheme"), QStringLiteral("Blue"));
        Options back;
        LoadReportViewSettings(back, *m_settings);
        QVERIFY(back.CustQualDesc == o.CustQualDesc);
        QVERIFY(back.CustTrackDesc == o.CustTrackDesc);
        QCOMPARE(back.CurrentHTMLColorScheme, QStringLiteral("Blue"));
    }

    void customGrades_unknownCodeReadsDashes()
    {
        Options o;
        o.UseCustQualDesc = true;
        o.CustQualDesc[2] = QStringLiteral("So-so");
        QCOMPARE(o.gradeText(2), QStringLiteral("So-so"));
        QCOMPARE(o.gradeText(5), QStringLiteral("---"));
        o.UseCustTrackDesc = true;
        QCOMPARE(o.trackFormatText(6), QStringLiteral("---"));
    }

    void numberedKey_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::newRow("zero is the bare prefix") << "CustQualDesc" << 0 << "CustQualDesc";
        QTest::newRow("one") << "CustQualDesc" << 1 << "CustQualDesc1";
        QTest::newRow("tenth tool") << "Name" << 10 << "Name10";
    }
    void numberedKey()
    {
        QFETCH(QString, prefix);
        QFETCH(int, index);
        QFETCH(QString, key);
        QCOMPARE(NumberedKey(prefix, index), key);
    }

    void toolMenuCaption_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first") << 1 << "Deck" << "&A -  Deck";
        QTest::newRow("second") << 2 << "Scan" << "&B -  Scan";
        QTest::newRow("past Z") << 27 << "X" << "&[ -  X";
    }
    void toolMenuCaption()
    {
        QFETCH(int, i);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(ToolMenuCaption(i, name), caption);
    }

    void saveTools_rewritesSection()
    {
        Options o;
        o.Tools = {{"Deck", "/usr/bin/deck"}, {"Scan", "/usr/bin/scan -x"}, {"Third", "third"}};
        o.ToolCount = 3;
        SaveTools(o, *m_settings);
        QCOMPARE(rawKeys(QStringLiteral("Tools")),
                 (QStringList{"Name1", "Name2", "Name3", "Path1", "Path2", "Path3"}));
        QCOMPARE(raw("Settings", "ToolCount"), QStringLiteral("3"));

        o.Tools = {{"Only", "/bin/only"}};
        o.ToolCount = 1;
        SaveTools(o, *m_settings);
        QCOMPARE(rawKeys(QStringLiteral("Tools")), (QStringList{"Name1", "Path1"}));
        QCOMPARE(raw("Settings", "ToolCount"), QStringLiteral("1"));
        QCOMPARE(raw("Tools", "Name1"), QStringLiteral("Only"));
        QCOMPARE(raw("Tools", "Path1"), QStringLiteral("/bin/only"));

        o.Tools.clear();
        o.ToolCount = 0;
        SaveTools(o, *m_settings);
        QVERIFY(rawKeys(QStringLiteral("Tools")).isEmpty());
        QCOMPARE(raw("Settings", "ToolCount"), QStringLiteral("0"));
    }

    void tools_roundTripAwkwardTexts()
    {
        const QList<ToolEntry> tools{{"Tape, deck", "\"/opt/my tools/deck\" --a=1;b"},
                                     {"  padded  ", "C:\\Programs\\scan.exe"},
                                     {"@Variant(x)", "#hash"},
                                     {"Größe €", ""},
                                     {"", "/bin/true"}};
        Options o;
        o.Tools = QVector<ToolEntry>(tools.begin(), tools.end());
        o.ToolCount = int(tools.size());
        SaveTools(o, *m_settings);

        Settings reopened(m_ini);
        Options back;
        LoadTools(back, reopened);
        QCOMPARE(back.ToolCount, int(tools.size()));
        for (qsizetype i = 0; i < tools.size(); ++i) {
            QCOMPARE(back.Tools[i].Name, tools[i].Name);
            QCOMPARE(back.Tools[i].Path, tools[i].Path);
        }
    }

    void toolCount_damagedValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("toolsStored");
        QTest::addColumn<int>("expected");
        QTest::newRow("not a number") << "lots" << 2 << 0;
        QTest::newRow("negative") << "-3" << 2 << 0;
        QTest::newRow("beyond 32 bits") << "99999999999" << 2 << 0;
        QTest::newRow("huge: only the stored tools") << "2147483647" << 2 << 2;
        QTest::newRow("empty") << "" << 1 << 0;
    }
    void toolCount_damagedValues()
    {
        QFETCH(QString, stored);
        QFETCH(int, toolsStored);
        QFETCH(int, expected);
        for (int i = 1; i <= toolsStored; ++i) {
            m_settings->write(QStringLiteral("Tools"), QStringLiteral("Name%1").arg(i), QStringLiteral("T%1").arg(i));
            m_settings->write(QStringLiteral("Tools"), QStringLiteral("Path%1").arg(i), QStringLiteral("/p%1").arg(i));
        }
        m_settings->write(QStringLiteral("Settings"), QStringLiteral("ToolCount"), stored);
        Options o;
        LoadTools(o, *m_settings);
        QCOMPARE(o.ToolCount, expected);
        QCOMPARE(int(o.Tools.size()), expected);
        for (int i = 1; i <= expected; ++i)
            QCOMPARE(o.Tools[i - 1].Name, QStringLiteral("T%1").arg(i));
    }

    void flags_readTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("loadAll");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("lower case false") << "false" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("minus one") << "-1" << true;
        QTest::newRow("not a boolean keeps default") << "perhaps" << true;
        QTest::newRow("empty keeps default") << "" << true;
    }
    void flags_readTexts()
    {
        QFETCH(QString, stored);
        QFETCH(bool, loadAll);
        m_settings->write(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), stored);
        Options o;
        LoadGeneralSettings(o, *m_settings, AppFolder(m_dir.path()));
        QCOMPARE(o.LoadAllRecordsOnStartup, loadAll);
    }

    void userStore_isNamedVondle()
    {
        Settings user;
        QVERIFY2(user.fileName().contains(QStringLiteral("Vondle")), qPrintable(user.fileName()));
    }
};

QTEST_MAIN(tst_Options)
#include "tst_options.moc"
