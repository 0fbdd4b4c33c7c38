// The export dialog: its first state, the OK rule, and what it remembers.
#include "export/exportsupport.h"
#include "export/frmexport.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Exercises frmEXPORT as a free-standing dialog over a temporary settings file. Building the
// dialog reads the ten column boxes and the file type from this section, OK writes them back, and
// cancel leaves the section alone. The outcome is reported through the Tag string, "OK" or
// "CANCEL", and the chosen format through filetype. Tests either click the widgets or prepare
// stored values first, then compare the boxes, these two strings and the stored keys. The last
// test passes the dialog to ExportSupport and checks which columns it takes over.
const QString kSection = QStringLiteral("Export Report");

// Collects the ticked column numbers from low to high, so the order of the clicks does not matter
// to the comparisons.
QVector<int> ticked(const frmEXPORT &d)
{
    QVector<int> out;
    for (int i = 0; i < 10; ++i)
        if (d.chkCOLUMN[size_t(i)]->isChecked())
            out << i;
    return out;
}

// Gives the position of the chosen format button, which is also the number stored under "File
// Type"; -1 means that no button is on.
int selectedFormat(const frmEXPORT &d)
{
    for (int i = 0; i < 3; ++i)
        if (d.optFILEFORMAT[size_t(i)]->isChecked())
            return i;
    return -1;
}

} // namespace

class tst_frmEXPORT : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets its own folder, so what one test stores cannot become the starting state
        // of another.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_ini = m_dir->filePath(QStringLiteral("settings.ini"));
    }

    void firstUse_hasTheDefaultChoice()
    {
        Settings s(m_ini);
        frmEXPORT d(s);
        QCOMPARE(d.windowTitle(), QStringLiteral("Export Report File"));
        QCOMPARE(d.columns, int16_t(10));
        // Index, speed, time, track format and label are the columns ticked when nothing has been
        // stored.
        QCOMPARE(ticked(d), (QVector<int>{0, 3, 4, 5, 9}));
        QCOMPARE(selectedFormat(d), 0);
        QVERIFY(d.cmdOK->isEnabled());
        QVERIFY(!d.cmdHELP->isEnabled());
        QVERIFY(d.cmdOK->isDefault());
        // Finding each box by its name "chkCOLUMN_<i>" and comparing its text ties the array
        // position to the caption; a swapped pair would export the wrong column.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("chkCOLUMN_%1").arg(i))->text(),
                     ExportColumnCaptions().at(i));
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lbl_0"))->text(),
                 QStringLiteral("Export records from the last search operation to the specified output file type.  "));
        QVERIFY(d.findChild<QWidget *>(QStringLiteral("Fra_0")));
        QVERIFY(d.findChild<QWidget *>(QStringLiteral("Fra_1")));
        QCOMPARE(s.keyCount(kSection), 0); // showing writes nothing
    }

    void okFollowsTheTickedBoxes()
    {
        Settings s(m_ini);
        frmEXPORT d(s);
        // Five boxes start ticked. After these four clicks column 9 alone keeps OK enabled, so the
        // next click on 9 must disable it and the one on 7 must enable it again.
        for (int i : {0, 3, 4, 5})
            QTest::mouseClick(d.chkCOLUMN[size_t(i)], Qt::LeftButton);
        QVERIFY(d.cmdOK->isEnabled());
        QTest::mouseClick(d.chkCOLUMN[9], Qt::LeftButton);
        QVERIFY(!d.cmdOK->isEnabled());
        QTest::mouseClick(d.chkCOLUMN[7], Qt::LeftButton);
        QVERIFY(d.cmdOK->isEnabled());
    }

    void noBoxStored_disablesOkAtLoad()
    {
        {
            Settings s(m_ini);
            // ColumnKey gives the settings key of a column, so every box is stored as off. A key
            // left out would fall back to its default, and five of the defaults are on.
            for (int i = 0; i < 10; ++i)
                s.write(kSection, frmEXPORT::ColumnKey(i), QStringLiteral("0"));
        }
        Settings s(m_ini);
        frmEXPORT d(s);
        QVERIFY(ticked(d).isEmpty());
        // No box has been clicked yet, so the dialog must have checked the rule while loading.
        QVERIFY(!d.cmdOK->isEnabled());
    }

    void ok_savesAndSurvivesARestart()
    {
        {
            Settings s(m_ini);
            frmEXPORT d(s);
            // The clicks toggle: 0 was on and goes off, 8 was off and comes on. The default {0, 3,
            // 4, 5, 9} thus becomes {3, 4, 5, 8, 9}.
            QTest::mouseClick(d.chkCOLUMN[0], Qt::LeftButton); // Index# off, Label stays on
            QTest::mouseClick(d.chkCOLUMN[8], Qt::LeftButton);
            QTest::mouseClick(d.optFILEFORMAT[2], Qt::LeftButton);
            d.show();
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            QCOMPARE(d.Tag, QStringLiteral("OK"));
            QCOMPARE(d.filetype, QStringLiteral("html"));
            QVERIFY(d.isHidden());
            QCOMPARE(s.read(kSection, QStringLiteral("Index"), {}), QStringLiteral("0"));
            QCOMPARE(s.read(kSection, QStringLiteral("TapeCondition"), {}), QStringLiteral("1"));
            // Column 2 was never ticked, yet its key is there with "0": OK stores every column,
            // not just the ticked ones.
            QCOMPARE(s.read(kSection, QStringLiteral("Tape Length"), {}), QStringLiteral("0"));
            QCOMPARE(s.read(kSection, QStringLiteral("File Type"), {}), QStringLiteral("2"));
            // One key for each of the ten columns, plus the file type.
            QCOMPARE(s.keyCount(kSection), 11);
            // Flushes the values to the file, so the second Settings object reads them from disk
            // as a new run would.
            s.sync();
        }
        Settings s(m_ini);
        frmEXPORT d(s);
        QCOMPARE(ticked(d), (QVector<int>{3, 4, 5, 8, 9}));
        QCOMPARE(selectedFormat(d), 2);
    }

    void okFormat_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("type");
        QTest::newRow("csv") << 0 << "csv";
        QTest::newRow("txt") << 1 << "txt";
        QTest::newRow("html") << 2 << "html";
    }
    void okFormat()
    {
        QFETCH(int, option);
        QFETCH(QString, type);
        Settings s(m_ini);
        frmEXPORT d(s);
        d.optFILEFORMAT[size_t(option)]->setChecked(true);
        // OK works on a dialog that was never shown, which keeps this test short.
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QCOMPARE(d.filetype, type);
        // The fallback -9 is no valid option, so a key that was not written makes the comparison
        // fail.
        QCOMPARE(s.readInt(kSection, QStringLiteral("File Type"), -9), option);
    }

    void cancel_savesNothingButKeepsTheBoxes()
    {
        Settings s(m_ini);
        frmEXPORT d(s);
        // Column 1 is off by default and goes on, giving {0, 1, 3, 4, 5, 9}; the format moves from
        // 0 to 1.
        QTest::mouseClick(d.chkCOLUMN[1], Qt::LeftButton);
        QTest::mouseClick(d.optFILEFORMAT[1], Qt::LeftButton);
        d.show();
        QTest::mouseClick(d.cmdCANCEL, Qt::LeftButton);
        QCOMPARE(d.Tag, QStringLiteral("CANCEL"));
        QVERIFY(d.isHidden());
        // Cancel must not write even the format, or a restart would show a choice the user gave
        // up.
        QCOMPARE(s.keyCount(kSection), 0);
        // the same dialog shows the changed state again
        QCOMPARE(ticked(d), (QVector<int>{0, 1, 3, 4, 5, 9}));
        QCOMPARE(selectedFormat(d), 1);
        // and a new one (a restart) the saved defaults
        frmEXPORT fresh(s);
        QCOMPARE(ticked(fresh), (QVector<int>{0, 3, 4, 5, 9}));
        QCOMPARE(selectedFormat(fresh), 0);
    }

    void escapeAndCloseBox_countAsCancel()
    {
        Settings s(m_ini);
        frmEXPORT d(s);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.Tag, QStringLiteral("CANCEL"));
        // Tag still holds "CANCEL" from the Escape key. Emptying it makes sure that the second
        // check sees what close() set.
        d.Tag.clear();
        d.show();
        d.close();
        QCOMPARE(d.Tag, QStringLiteral("CANCEL"));
        QCOMPARE(s.keyCount(kSection), 0);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<int>("format");
        // Columns 3, 4 and 5 appear in every expected list because their keys are not stored and
        // their default is on.
        QTest::newRow("index alone") << "1" << "0" << "1" << QVector<int>{0, 3, 4, 5} << 1;
        QTest::newRow("label alone") << "0" << "1" << "2" << QVector<int>{3, 4, 5, 9} << 2;
        // 7 and -1 lie outside the three formats and "html" is not a number; all of them select
        // format 0.
        QTest::newRow("file type 7") << "1" << "1" << "7" << QVector<int>{0, 3, 4, 5, 9} << 0;
        QTest::newRow("file type -1") << "1" << "1" << "-1" << QVector<int>{0, 3, 4, 5, 9} << 0;
        QTest::newRow("file type junk") << "1" << "1" << "html" << QVector<int>{0, 3, 4, 5, 9} << 0;
        // An unreadable box value gives that column's default, which is on for both index and
        // label, and not off.
        QTest::newRow("junk box uses default") << "x" << "?" << "0" << QVector<int>{0, 3, 4, 5, 9} << 0;
    }
    void storedValues()
    {
        QFETCH(QString, index);
        QFETCH(QString, label);
        QFETCH(QString, fileType);
        QFETCH(QVector<int>, expected);
        QFETCH(int, format);
        {
            // This object is gone at the end of the block, before the file is opened again for the
            // dialog.
            Settings s(m_ini);
            s.write(kSection, QStringLiteral("Index"), index);
            s.write(kSection, QStringLiteral("Label"), label);
            s.write(kSection, QStringLiteral("File Type"), fileType);
        }
        Settings s(m_ini);
        frmEXPORT d(s);
        QCOMPARE(ticked(d), expected);
        QCOMPARE(selectedFormat(d), format);
    }

    void writerReadsTheBoxes()
    {
        Settings s(m_ini);
        frmEXPORT d(s);
        // Changing the boxes without OK shows that LoadExportColumns looks at the widgets
        // themselves and not at what is stored.
        d.chkCOLUMN[0]->setChecked(false);
        d.chkCOLUMN[6]->setChecked(true);
        // Loading the columns only looks at the dialog, so a writer over an unopened store will do.
        RecordStore store;
        Options o;
        const HtmlTableStyle style = HTMLColorPresets::DefaultStyle();
        ScriptedPrompter prompter;
        ExportSupport w(store, o, style, prompter);
        w.LoadExportColumns(d);
        // Unticked columns are loaded too, so a position in ExportColumns equals the column number
        // and the captions can be compared by index.
        QCOMPARE(w.ExportColumns.size(), 10);
        QVector<int> included;
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(w.ExportColumns.at(i).ColumnCaption, ExportColumnCaptions().at(i));
            // Included is a number here, with 1 for a ticked box.
            if (w.ExportColumns.at(i).Included == 1)
                included << i;
        }
        QCOMPARE(included, (QVector<int>{3, 4, 5, 6, 9}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The path is shared by a test and its dialogs; the Settings objects on it are local, so a
    // test can close and reopen the file.
    QString m_ini;
};

// Adds main() around the test class; the .moc include that follows must stay below the class,
// whose meta-object code it holds.
QTEST_MAIN(tst_frmEXPORT)
#include "tst_frmexport.moc"
