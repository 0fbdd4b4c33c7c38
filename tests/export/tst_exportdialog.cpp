// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog: its first state, the OK rule, and what it remembers.
#include "export/exportdialog.h"
#include "export/reportwriter.h"
#include "platform/settings.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks ExportDialog on its own, without a main window, against a settings file in a fresh
// temporary folder. The dialog fills its boxes and format buttons from this section when it is
// built and writes them back on OK, so the tests click the widgets, or store values first, and
// then compare the boxes, the result code and the stored keys. A restart is imitated by building a
// second dialog, in some tests over a new Settings object on the same file. The last test hands
// the dialog to a ReportWriter to see that it picks up the ticked columns.
const QString kSection = QStringLiteral("Export Report");

// Gives the indexes of the ticked boxes in ascending order, so a whole selection can be compared
// with one list such as {0, 3, 4, 5, 9}.
QVector<int> ticked(const ExportDialog &d)
{
    QVector<int> out;
    for (int i = 0; i < 10; ++i)
        if (d.columnChecks[size_t(i)]->isChecked())
            out << i;
    return out;
}

// Returns 0 for CSV, 1 for text and 2 for HTML, or -1 if no button is on, which matches none of
// the expected values.
int selectedFormat(const ExportDialog &d)
{
    for (int i = 0; i < 3; ++i)
        if (d.fileFormatOptions[size_t(i)]->isChecked())
            return i;
    return -1;
}

} // namespace

class TestExportDialog : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new folder for each test means the settings file does not exist yet, so a dialog
        // starts from its built-in defaults unless the test stores something.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_ini = m_dir->filePath(QStringLiteral("settings.ini"));
    }

    void firstUse_hasTheDefaultChoice()
    {
        Settings s(m_ini);
        ExportDialog d(s);
        QCOMPARE(d.windowTitle(), QStringLiteral("Export Report File"));
        // QCOMPARE wants the same type on both sides, hence the int16_t.
        QCOMPARE(d.columns, int16_t(10));
        QCOMPARE(ticked(d), (QVector<int>{0, 3, 4, 5, 9}));
        QCOMPARE(selectedFormat(d), 0);
        QVERIFY(d.okButton->isEnabled());
        QVERIFY(!d.helpButton->isEnabled());
        QVERIFY(d.okButton->isDefault());
        // The boxes are looked up by object name here, which pins the "columnChecks_0" to
        // "columnChecks_9" naming as well as the order of the captions.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("columnChecks_%1").arg(i))->text(),
                     exportColumnCaptions().at(i));
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("captionLabels_0"))->text(),
                 QStringLiteral("Export records from the last search operation to the specified output file type.  "));
        QVERIFY(d.findChild<QWidget *>(QStringLiteral("Fra_0")));
        QVERIFY(d.findChild<QWidget *>(QStringLiteral("Fra_1")));
        QCOMPARE(s.keyCount(kSection), 0); // showing writes nothing
    }

    void okFollowsTheTickedBoxes()
    {
        Settings s(m_ini);
        ExportDialog d(s);
        // Clicking four of the five default boxes off leaves only 9 ticked, and one box is enough
        // for OK. Clicking 9 off leaves none and disables it; ticking 7, which was off, enables it
        // again.
        for (int i : {0, 3, 4, 5})
            QTest::mouseClick(d.columnChecks[size_t(i)], Qt::LeftButton);
        QVERIFY(d.okButton->isEnabled());
        QTest::mouseClick(d.columnChecks[9], Qt::LeftButton);
        QVERIFY(!d.okButton->isEnabled());
        QTest::mouseClick(d.columnChecks[7], Qt::LeftButton);
        QVERIFY(d.okButton->isEnabled());
    }

    void noBoxStored_disablesOkAtLoad()
    {
        {
            // The inner block destroys this Settings object before the next one opens the same
            // file, so the stored values are on disk when the dialog reads them.
            Settings s(m_ini);
            // These are the stored key names in column order. They are not the captions: column 0
            // is shown as "Index#" but stored as "Index", and "TapeCondition" has no space.
            for (const char *key : {"Index", "Reel Size", "Tape Length", "Speed", "Time", "Track Format",
                                    "Recording Source", "Audio Quality", "TapeCondition", "Label"})
                s.write(kSection, QLatin1String(key), QStringLiteral("0"));
        }
        Settings s(m_ini);
        ExportDialog d(s);
        QVERIFY(ticked(d).isEmpty());
        // The OK rule has to be applied when the dialog loads as well, since no click has happened
        // yet that could trigger it.
        QVERIFY(!d.okButton->isEnabled());
    }

    void ok_savesAndSurvivesARestart()
    {
        {
            Settings s(m_ini);
            ExportDialog d(s);
            // From the default {0, 3, 4, 5, 9}, turning 0 off and 8 on gives {3, 4, 5, 8, 9}, the
            // set expected after the reload.
            QTest::mouseClick(d.columnChecks[0], Qt::LeftButton); // Index# off, Label stays on
            QTest::mouseClick(d.columnChecks[8], Qt::LeftButton);
            QTest::mouseClick(d.fileFormatOptions[2], Qt::LeftButton);
            d.show();
            QTest::mouseClick(d.okButton, Qt::LeftButton);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(d.fileType, ExportFileType::Html);
            QVERIFY(d.isHidden());
            QCOMPARE(s.read(kSection, QStringLiteral("Index"), {}), QStringLiteral("0"));
            QCOMPARE(s.read(kSection, QStringLiteral("TapeCondition"), {}), QStringLiteral("1"));
            // Unticked boxes are written as "0" and not left out; a missing key would bring the
            // default back at the next load.
            QCOMPARE(s.read(kSection, QStringLiteral("Tape Length"), {}), QStringLiteral("0"));
            QCOMPARE(s.read(kSection, QStringLiteral("File Type"), {}), QStringLiteral("2"));
            // Ten column keys and one "File Type" key.
            QCOMPARE(s.keyCount(kSection), 11);
            s.sync();
        }
        Settings s(m_ini);
        ExportDialog d(s);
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
        ExportDialog d(s);
        // The default boxes stay ticked, so OK is enabled and the click below goes through.
        d.fileFormatOptions[size_t(option)]->setChecked(true);
        QTest::mouseClick(d.okButton, Qt::LeftButton);
        QCOMPARE(exportFileSuffix(d.fileType), type);
        // -9 is returned only if the key is missing or unreadable, so it cannot be mistaken for
        // one of the options 0 to 2.
        QCOMPARE(s.readInt(kSection, QStringLiteral("File Type"), -9), option);
    }

    void cancel_savesNothingButKeepsTheBoxes()
    {
        Settings s(m_ini);
        ExportDialog d(s);
        QTest::mouseClick(d.columnChecks[1], Qt::LeftButton);
        QTest::mouseClick(d.fileFormatOptions[1], Qt::LeftButton);
        d.show();
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(d.isHidden());
        // The section is still empty, so the changed boxes live only in the widgets.
        QCOMPARE(s.keyCount(kSection), 0);
        // the same dialog shows the changed state again
        QCOMPARE(ticked(d), (QVector<int>{0, 1, 3, 4, 5, 9}));
        QCOMPARE(selectedFormat(d), 1);
        // and a new one (a restart) the saved defaults
        ExportDialog fresh(s);
        QCOMPARE(ticked(fresh), (QVector<int>{0, 3, 4, 5, 9}));
        QCOMPARE(selectedFormat(fresh), 0);
    }

    void escapeAndCloseBox_countAsCancel()
    {
        Settings s(m_ini);
        ExportDialog d(s);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The result is set to Accepted by hand so that the Rejected below must come from close()
        // and not be left over from Escape.
        d.setResult(QDialog::Accepted);
        d.show();
        d.close();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(s.keyCount(kSection), 0);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<int>("format");
        // Only the Index, Label and File Type keys are stored, so columns 3, 4 and 5 come from the
        // defaults in every row.
        QTest::newRow("index alone") << "1"
                                     << "0"
                                     << "1" << QVector<int>{0, 3, 4, 5} << 1;
        QTest::newRow("label alone") << "0"
                                     << "1"
                                     << "2" << QVector<int>{3, 4, 5, 9} << 2;
        // A file type outside 0 to 2, or one that is not a number, falls back to 0, CSV.
        QTest::newRow("file type 7") << "1"
                                     << "1"
                                     << "7" << QVector<int>{0, 3, 4, 5, 9} << 0;
        QTest::newRow("file type -1") << "1"
                                      << "1"
                                      << "-1" << QVector<int>{0, 3, 4, 5, 9} << 0;
        QTest::newRow("file type junk") << "1"
                                        << "1"
                                        << "html" << QVector<int>{0, 3, 4, 5, 9} << 0;
        // Text that is neither "0" nor "1" counts as not stored: both boxes are on by default, so
        // "x" and "?" leave them ticked.
        QTest::newRow("junk box uses default") << "x"
                                               << "?"
                                               << "0" << QVector<int>{0, 3, 4, 5, 9} << 0;
    }
    void storedValues()
    {
        QFETCH(QString, index);
        QFETCH(QString, label);
        QFETCH(QString, fileType);
        QFETCH(QVector<int>, expected);
        QFETCH(int, format);
        {
            Settings s(m_ini);
            s.write(kSection, QStringLiteral("Index"), index);
            s.write(kSection, QStringLiteral("Label"), label);
            s.write(kSection, QStringLiteral("File Type"), fileType);
        }
        Settings s(m_ini);
        ExportDialog d(s);
        QCOMPARE(ticked(d), expected);
        QCOMPARE(selectedFormat(d), format);
    }

    void writerReadsTheBoxes()
    {
        Settings s(m_ini);
        ExportDialog d(s);
        // The boxes are changed without pressing OK, so the writer has to read the live widgets
        // and not the settings.
        d.columnChecks[0]->setChecked(false);
        d.columnChecks[6]->setChecked(true);
        // Loading the columns only looks at the dialog, so a writer over an unopened store will do.
        RecordStore store;
        Options o;
        const HtmlTableStyle style = HtmlStylePresets::defaultStyle();
        ScriptedPrompter prompter;
        ReportWriter w(store, o, style, prompter);
        w.loadExportColumns(d);
        // All ten columns are loaded, in caption order, and the unticked ones are only marked as
        // not included. The defaults without 0 and with 6 give {3, 4, 5, 6, 9}.
        QCOMPARE(w.exportColumns.size(), 10);
        QVector<int> included;
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(w.exportColumns.at(i).columnCaption, exportColumnCaptions().at(i));
            if (w.exportColumns.at(i).included)
                included << i;
        }
        QCOMPARE(included, (QVector<int>{3, 4, 5, 6, 9}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only the path is kept; each test opens its own Settings on it, which is what makes reopening
    // the file possible.
    QString m_ini;
};

// Gives the program its main(). Including the .moc file after the class brings in the code
// generated for Q_OBJECT.
QTEST_MAIN(TestExportDialog)
#include "tst_exportdialog.moc"
