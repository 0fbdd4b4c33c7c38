// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"
#include "prefs/settingstable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks the table of setting keys against literal settings files from both sides: one test writes
// through the table and compares the bytes on disk, the other two write raw bytes and read them
// back through the table. QtTest runs a slot once per row of the function that has its name plus
// _data. The tests share one temporary folder, so each file gets a name of its own, with the row's
// name in it where there are rows. A change to a section, a key name or a spelling fails here.
class TestSettingsTable : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // A file that cannot be opened comes back as a marker text and not as empty bytes, so a
    // comparison fails with a visible reason.
    QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

private slots:
    // Every key of the table with a value other than its fallback: sections,
    // names and values as users' files already hold them.
    void everyKey_writesTheFileUsersHave()
    {
        using namespace Setting;
        const QString path = m_dir.filePath(QStringLiteral("settings.conf"));
        {
            // The block ends the life of s before the file is read, and sync() is checked inside
            // it so that a failed write shows there.
            Settings s(path);
            writeSetting(s, ToolCount, 1);
            writeSetting(s, LoadAllRecordsOnStartup, false);
            writeSetting(s, AutoSortAfterSearch, false);
            writeSetting(s, AutoFillComments, true);
            writeSetting(s, AutoBackupOnClose, 0);
            writeSetting(s, AutoBackupsKept, 12);
            writeSetting(s, ColorScheme, QStringLiteral("Dark"));
            writeSetting(s, ToolName.numbered(1), QStringLiteral("Editor"));
            writeSetting(s, ToolPath.numbered(1), QStringLiteral("/usr/bin/ed"));
            writeSetting(s, UseCustomGrades, true);
            writeSetting(s, UseCustomTrackFormats, true);
            writeSetting(s, UseCustomTimeFormat, true);
            writeSetting(s, UseCustomColorHtml, true);
            writeSetting(s, HtmlColorScheme, QStringLiteral("Night"));
            // Number 0 gives the bare key name, CustQualDesc, while 4 gives CustQualDesc4; the
            // track formats follow the same rule.
            writeSetting(s, CustomGrade.numbered(0), QStringLiteral("Mint"));
            writeSetting(s, CustomGrade.numbered(4), QStringLiteral("Scrap"));
            writeSetting(s, CustomTrackFormat.numbered(0), QStringLiteral("Full"));
            writeSetting(s, CustomTrackFormat.numbered(5), QStringLiteral("Eight"));
            // Writing the opposite of each fallback gives both values: Index falls back to ticked
            // and is stored as 0, Reel Size falls back to unticked and is stored as 1.
            for (const TickKey &column : ExportColumns)
                writeSetting(s, column, !column.fallback);
            writeSetting(s, ExportFileType, 2);
            writeSetting(s, ImportMapping.named(QStringLiteral("0123456789abcdef0123")), QStringLiteral("1,0,3"));
            writeSetting(s, WindowX.in(QStringLiteral("main")), -4);
            writeSetting(s, WindowY.in(QStringLiteral("main")), 20);
            writeSetting(s, WindowWidth.in(QStringLiteral("main")), 800);
            writeSetting(s, WindowHeight.in(QStringLiteral("main")), 600);
            // This flag is stored in lower case as true, unlike AutoFillComments, which is stored
            // as True; the table keeps the two spellings apart.
            writeSetting(s, WindowMaximized.in(QStringLiteral("main")), true);
            writeSetting(s, ListColumnWidths.in(QStringLiteral("tapes")), QStringLiteral("40 120"));
            writeSetting(s, ListSortColumn.in(QStringLiteral("tapes")), 3);
            writeSetting(s, ListSortOrder.in(QStringLiteral("tapes")), QStringLiteral("descending"));
            writeSetting(s, ListSorted.in(QStringLiteral("tapes")), false);
            // The slash in the name becomes an underscore in the section, FileDialog-export_csv,
            // while the space in the value stays as it is.
            writeSetting(s, DialogFolder.in(QStringLiteral("export/csv")), QStringLiteral("/home/a b"));
            QVERIFY(s.sync());
        }
        // Sections and keys come out sorted by bytes and not in the order written: ToolCount is
        // written first but stands last in its section, and Tape%20Length precedes TapeCondition
        // because % sorts before C. Spaces in names are stored as %20.
        const QByteArray expected = "[Export%20Report]\n"
                                    "Audio%20Quality=1\n"
                                    "File%20Type=2\n"
                                    "Index=0\n"
                                    "Label=0\n"
                                    "Recording%20Source=1\n"
                                    "Reel%20Size=1\n"
                                    "Speed=0\n"
                                    "Tape%20Length=1\n"
                                    "TapeCondition=1\n"
                                    "Time=0\n"
                                    "Track%20Format=0\n"
                                    "\n"
                                    "[FileDialog-export_csv]\n"
                                    "Folder=/home/a b\n"
                                    "\n"
                                    "[Import%20Mappings]\n"
                                    "0123456789abcdef0123=\"1,0,3\"\n"
                                    "\n"
                                    "[List-tapes]\n"
                                    "ColumnWidths=40 120\n"
                                    "SortColumn=3\n"
                                    "SortOrder=descending\n"
                                    "Sorted=false\n"
                                    "\n"
                                    "[Report%20View]\n"
                                    "CurrentHTMLColorScheme=Night\n"
                                    "CustQualDesc=Mint\n"
                                    "CustQualDesc4=Scrap\n"
                                    "CustTrackDesc=Full\n"
                                    "CustTrackDesc5=Eight\n"
                                    "UseCustQualDesc=True\n"
                                    "UseCustTimeFormat=True\n"
                                    "UseCustTrackDesc=True\n"
                                    "UseCustomColorHTML=True\n"
                                    "\n"
                                    "[Settings]\n"
                                    "AutoBackupOnClose=0\n"
                                    "AutoBackupsKept=12\n"
                                    "AutoFillComments=True\n"
                                    "AutoSortOnIndexAfterSearchOperation=False\n"
                                    "ColorScheme=Dark\n"
                                    "LoadAllRecordsOnStartup=False\n"
                                    "ToolCount=1\n"
                                    "\n"
                                    "[Tools]\n"
                                    "Name1=Editor\n"
                                    "Path1=/usr/bin/ed\n"
                                    "\n"
                                    "[Window-main]\n"
                                    "Height=600\n"
                                    "Maximized=true\n"
                                    "Width=800\n"
                                    "X=-4\n"
                                    "Y=20\n";
        QCOMPARE(fileBytes(path), expected);
    }

    void unconvertible_givesFallback_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("word") << QByteArray("maybe");
        // The key is present with nothing after the equals sign, which must count the same as a
        // value that cannot be converted.
        QTest::newRow("empty") << QByteArray("");
        // Twenty nines exceed 64 bits, so the conversion has to fail rather than wrap to some
        // number.
        QTest::newRow("huge number") << QByteArray("99999999999999999999");
        QTest::newRow("binary") << QByteArray("\x01\xff\xfe");
    }
    void unconvertible_givesFallback()
    {
        QFETCH(QByteArray, stored);
        const QString path = m_dir.filePath(QStringLiteral("bad-%1.conf").arg(QTest::currentDataTag()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The same bytes go under a count, flags, ticks, a file type and a window position,
            // written raw so that the table's own writer has no part in the input.
            f.write("[Settings]\nToolCount=" + stored + "\nLoadAllRecordsOnStartup=" + stored
                    + "\n[Export%20Report]\nIndex=" + stored + "\nReel%20Size=" + stored + "\nFile%20Type=" + stored
                    + "\n[Window-main]\nMaximized=" + stored + "\nX=" + stored + "\n");
        }
        const Settings s(path);
        QCOMPARE(readSetting(s, Setting::ToolCount), 0);
        QCOMPARE(readSetting(s, Setting::LoadAllRecordsOnStartup), true);
        // Index falls back to true and Reel Size to false, so a reader that turned bad ticks into
        // one fixed value would fail on one of these two lines.
        QCOMPARE(readSetting(s, Setting::ExportColumns[0]), true);
        QCOMPARE(readSetting(s, Setting::ExportColumns[1]), false);
        QCOMPARE(readSetting(s, Setting::ExportFileType), 0);
        QCOMPARE(readSetting(s, Setting::WindowMaximized.in(QStringLiteral("main"))), false);
        // readStoredSetting gives no fallback: a bad value yields an empty optional, which a
        // caller can tell from a stored 0.
        QCOMPARE(readStoredSetting(s, Setting::WindowX.in(QStringLiteral("main"))), std::optional<int>());
    }

    // The ways users' files already spell a flag or a tick.
    void storedSpellings_read_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("tick");
        // The word counts for a flag but not for a tick, so Reel Size keeps its fallback, false.
        QTest::newRow("True") << QByteArray("True") << true << false;
        QTest::newRow("false") << QByteArray("false") << false << false;
        // Spaces around the number are ignored, and 2 means true for both kinds just as 1 would.
        QTest::newRow("number") << QByteArray(" 2 ") << true << true;
        QTest::newRow("zero") << QByteArray("0") << false << false;
    }
    void storedSpellings_read()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, flag);
        QFETCH(bool, tick);
        const QString path = m_dir.filePath(QStringLiteral("spell-%1.conf").arg(QTest::currentDataTag()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Reel Size's fallback is unticked: only a number ticks it.
            f.write("[Settings]\nAutoFillComments=" + stored + "\n[Export%20Report]\nReel%20Size=" + stored + "\n");
        }
        const Settings s(path);
        QCOMPARE(readSetting(s, Setting::AutoFillComments), flag);
        QCOMPARE(readSetting(s, Setting::ExportColumns[1]), tick);
    }
};

QTEST_GUILESS_MAIN(TestSettingsTable)
#include "tst_settingstable.moc"
