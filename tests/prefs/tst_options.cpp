// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/options.h"
#include "prefs/settingstable.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks how options travel between an Options object and an INI file: which keys and texts are
// written, and what is read back from good, missing or damaged values. init() gives each test a
// new store on its own file, and cleanup() removes both again. Saving tests write through
// m_settings and inspect the result with raw() and rawKeys(), which open the file separately.
// Loading tests either save first and load into a second Options, or write raw texts by hand and
// look at what the load functions make of them.
class TestOptions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<Settings> m_settings;

    // What is on disk, read with a store of its own (not the one that wrote it).
    QString raw(const QString &section, const QString &key)
    {
        // Pending writes have to be flushed before the second reader opens the file. A missing key
        // and an empty value both come back as an empty string here, so tests that care about
        // presence use rawKeys().
        m_settings->sync();
        QSettings s(m_ini, QSettings::IniFormat);
        return s.value(section + QLatin1Char('/') + key).toString();
    }
    // Lists only the keys directly inside the section, sorted so that they can be compared with a
    // fixed list.
    QStringList rawKeys(const QString &section)
    {
        m_settings->sync();
        QSettings s(m_ini, QSettings::IniFormat);
        s.beginGroup(section);
        QStringList keys = s.childKeys();
        keys.sort();
        return keys;
    }
    static QList<ToolEntry> toolsOf(const Options &o) { return QList<ToolEntry>(o.tools.begin(), o.tools.end()); }

private slots:
    void init()
    {
        // The current time in milliseconds makes the name differ between tests; removing the file
        // first covers a name that is already taken, so the store starts out empty.
        m_ini = m_dir.filePath(QStringLiteral("settings-%1.ini").arg(QDateTime::currentMSecsSinceEpoch()));
        QFile::remove(m_ini);
        m_settings = std::make_unique<Settings>(m_ini);
    }
    void cleanup()
    {
        // The store is closed before its file is deleted, so that it cannot write the file again
        // afterwards.
        m_settings.reset();
        QFile::remove(m_ini);
    }

    void freshUser_getsDefaults()
    {
        Options o;
        // The object is first filled with values that differ from the defaults. The checks below
        // then prove that loading from an empty store resets them, and do not just pass on what
        // the Options constructor set.
        o.toolCount = 7;
        o.tools.resize(7);
        o.loadAllRecordsOnStartup = false;
        o.autoSortOnIndexAfterSearchOperation = false;
        o.autoFillComments = true;
        o.useCustomGrades = true;
        o.customGrades[0] = QStringLiteral("x");
        o.currentHtmlColorScheme = QStringLiteral("Mine");
        const AppFolder folder(m_dir.path());
        loadTools(o, *m_settings);
        loadReportViewSettings(o, *m_settings);
        loadGeneralSettings(o, *m_settings, folder);

        QCOMPARE(o.toolCount, 0);
        QVERIFY(o.tools.isEmpty());
        QVERIFY(o.loadAllRecordsOnStartup);
        QVERIFY(o.autoSortOnIndexAfterSearchOperation);
        QVERIFY(!o.autoFillComments);
        QVERIFY(!o.useCustomGrades);
        QVERIFY(!o.useCustomTrackFormats);
        QVERIFY(!o.useCustomTimeFormat);
        QVERIFY(!o.useCustomColorHtml);
        QCOMPARE(o.currentHtmlColorScheme, QStringLiteral("<Default>"));
        const QStringList grades{"Excellent", "Good", "Average", "Poor", "Bad"};
        for (int g = 0; g < 5; ++g)
            QCOMPARE(o.customGrades[size_t(g)], grades[g]);
        const QStringList tracks{
            "Half Track Mono",   "Half Track Stereo", "Quarter Track Mono", "Quarter Track Stereo", "---",
            "Quarter Track Quad"};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(o.customTrackFormats[size_t(c)], tracks[c]);
        // Reading never writes.
        QVERIFY(rawKeys(QStringLiteral("Settings")).isEmpty());
    }

    void flags_roundTripWithExactKeysAndTexts()
    {
        Options o;
        // The saved flags follow the arguments and not the fields of o. The single false in each
        // call shows the position: it is first here and lands on LoadAllRecordsOnStartup, and
        // second in the next call, where it lands on UseCustTrackDesc.
        saveGeneralSettings(o, *m_settings, false, true, true);
        saveReportViewSettings(o, *m_settings, true, false, true, true);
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
        loadGeneralSettings(back, *m_settings, folder);
        loadReportViewSettings(back, *m_settings);
        QVERIFY(!back.loadAllRecordsOnStartup);
        QVERIFY(back.autoSortOnIndexAfterSearchOperation);
        QVERIFY(back.autoFillComments);
        QVERIFY(back.useCustomGrades);
        QVERIFY(!back.useCustomTrackFormats);
        QVERIFY(back.useCustomTimeFormat);
        QVERIFY(back.useCustomColorHtml);
    }

    void descriptions_indexZeroHasNoDigit()
    {
        Options o;
        // Every index gets its own text, so a value saved under a neighbour's key would show up in
        // the comparison after loading.
        for (int g = 0; g < 5; ++g)
            o.customGrades[size_t(g)] = QStringLiteral("Q%1").arg(g);
        for (int c = 0; c < 6; ++c)
            o.customTrackFormats[size_t(c)] = QStringLiteral("T%1").arg(c);
        saveCustomGrades(o, *m_settings);
        saveCustomTrackFormats(o, *m_settings);
        QCOMPARE(rawKeys(QStringLiteral("Report View")),
                 (QStringList{"CustQualDesc", "CustQualDesc1", "CustQualDesc2", "CustQualDesc3", "CustQualDesc4",
                              "CustTrackDesc", "CustTrackDesc1", "CustTrackDesc2", "CustTrackDesc3", "CustTrackDesc4",
                              "CustTrackDesc5"}));
        QCOMPARE(raw("Report View", "CustQualDesc"), QStringLiteral("Q0"));
        QCOMPARE(raw("Report View", "CustTrackDesc"), QStringLiteral("T0"));

        m_settings->write(QStringLiteral("Report View"), QStringLiteral("CurrentHTMLColorScheme"),
                          QStringLiteral("Blue"));
        Options back;
        loadReportViewSettings(back, *m_settings);
        QVERIFY(back.customGrades == o.customGrades);
        QVERIFY(back.customTrackFormats == o.customTrackFormats);
        QCOMPARE(back.currentHtmlColorScheme, QStringLiteral("Blue"));
    }

    void customGrades_unknownCodeReadsDashes()
    {
        Options o;
        o.useCustomGrades = true;
        o.customGrades[2] = QStringLiteral("So-so");
        QCOMPARE(o.gradeText(2), QStringLiteral("So-so"));
        // Grade codes run from 0 to 4 and track format codes from 0 to 5. The codes 5 and 6 used
        // here are the first ones past the end, and they give dashes instead of reading outside
        // the array.
        QCOMPARE(o.gradeText(5), QStringLiteral("---"));
        o.useCustomTrackFormats = true;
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
        // The leading :: is needed because this test slot has the same name as the free function
        // and would hide it.
        QCOMPARE(::numberedKey(prefix, index), key);
    }

    void toolMenuCaption_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first") << 1 << "Deck"
                               << "&A -  Deck";
        QTest::newRow("second") << 2 << "Scan"
                                << "&B -  Scan";
        // The letter is counted on from A, so tool i gets the character 'A' + i - 1. Tool 26 is
        // the last with a letter; tool 27 gives 65 + 26 = 91, which is "[". Nothing wraps round or
        // stops at Z.
        QTest::newRow("past Z") << 27 << "X"
                                << "&[ -  X";
    }
    void toolMenuCaption()
    {
        QFETCH(int, i);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(::toolMenuCaption(i, name), caption);
    }

    void saveTools_rewritesSection()
    {
        Options o;
        o.tools = {{"Deck", "/usr/bin/deck"}, {"Scan", "/usr/bin/scan -x"}, {"Third", "third"}};
        o.toolCount = 3;
        saveTools(o, *m_settings);
        // Tools are numbered from 1, so unlike the descriptions there is no key without a digit.
        // The count is kept apart from them, in the Settings section.
        QCOMPARE(rawKeys(QStringLiteral("Tools")), (QStringList{"Name1", "Name2", "Name3", "Path1", "Path2", "Path3"}));
        QCOMPARE(raw("Settings", "ToolCount"), QStringLiteral("3"));

        o.tools = {{"Only", "/bin/only"}};
        o.toolCount = 1;
        saveTools(o, *m_settings);
        // Going from three tools to one must also remove Name2, Name3 and their paths, so saving
        // has to clear the section and not just overwrite the keys it needs.
        QCOMPARE(rawKeys(QStringLiteral("Tools")), (QStringList{"Name1", "Path1"}));
        QCOMPARE(raw("Settings", "ToolCount"), QStringLiteral("1"));
        QCOMPARE(raw("Tools", "Name1"), QStringLiteral("Only"));
        QCOMPARE(raw("Tools", "Path1"), QStringLiteral("/bin/only"));

        o.tools.clear();
        o.toolCount = 0;
        saveTools(o, *m_settings);
        QVERIFY(rawKeys(QStringLiteral("Tools")).isEmpty());
        QCOMPARE(raw("Settings", "ToolCount"), QStringLiteral("0"));
    }

    void tools_roundTripAwkwardTexts()
    {
        // These texts contain characters with a meaning in INI files or in QSettings' own
        // encoding: commas, quotes, semicolons, backslashes, a leading @ and #. Outer spaces and
        // letters beyond ASCII must survive as well, and an entry with an empty name or path still
        // counts as a tool.
        const QList<ToolEntry> tools{{"Tape, deck", "\"/opt/my tools/deck\" --a=1;b"},
                                     {"  padded  ", "C:\\Programs\\scan.exe"},
                                     {"@Variant(x)", "#hash"},
                                     {"Größe €", ""},
                                     {"", "/bin/true"}};
        Options o;
        o.tools = QVector<ToolEntry>(tools.begin(), tools.end());
        o.toolCount = int(tools.size());
        saveTools(o, *m_settings);

        // Loading uses another Settings object and a fresh Options, so nothing is carried over
        // from the ones that saved.
        Settings reopened(m_ini);
        Options back;
        loadTools(back, reopened);
        QCOMPARE(back.toolCount, int(tools.size()));
        for (qsizetype i = 0; i < tools.size(); ++i) {
            QCOMPARE(back.tools[i].name, tools[i].name);
            QCOMPARE(back.tools[i].path, tools[i].path);
        }
    }

    void toolCount_damagedValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("toolsStored");
        QTest::addColumn<int>("expected");
        // A count that cannot be read as a 32-bit number, or is below zero, means no tools, even
        // with two stored. 99999999999 is above 2147483647 and so gives 0, while 2147483647 itself
        // is readable and is cut down to the two tools that exist.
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
        loadTools(o, *m_settings);
        QCOMPARE(o.toolCount, expected);
        QCOMPARE(int(o.tools.size()), expected);
        // Keys count from 1 and the vector from 0, so the tool saved as Name1 is expected at index
        // 0.
        for (int i = 1; i <= expected; ++i)
            QCOMPARE(o.tools[i - 1].name, QStringLiteral("T%1").arg(i));
    }

    void flags_readTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("loadAll");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("lower case false") << "false" << false;
        QTest::newRow("zero") << "0" << false;
        // Numbers are accepted as well as words: 0 is false and -1 is true. Text that is neither,
        // including an empty one, leaves the default, which for this flag is true.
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
        loadGeneralSettings(o, *m_settings, AppFolder(m_dir.path()));
        QCOMPARE(o.loadAllRecordsOnStartup, loadAll);
    }

    void userStore_isNamedVondle()
    {
        // Constructed without a path, Settings picks the user's own file instead of the test's.
        // Only its name is looked at; the test writes nothing to it.
        Settings user;
        QVERIFY2(user.fileName().contains(QStringLiteral("Vondle")), qPrintable(user.fileName()));
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
