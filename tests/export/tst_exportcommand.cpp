// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Export Report command: dialog, save dialog, writer.
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "export/exportdialog.h"
#include "export/htmlstylepresets.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/collectioncommands.h"
#include "shell/mainwindow.h"
#include "shellcontrols.h"
#include "support/scriptedprompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs report exports through a real MainWindow over a temporary folder holding two tapes. An
// export is scripted in advance: the test queues its clicks on the options dialog, gives the
// prompter a file name if the save step should succeed, and then calls exportReport, which blocks
// until the dialog is answered. The checks then look at the recorded prompt, the stored settings
// and the bytes written. init and cleanup build and tear down that window around every test, so no
// dialog state passes from one test to the next. One further test covers the loading of style
// presets at start-up.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `act` on the export dialog once it is shown modally.
void onDialog(const std::function<void(ExportDialog &)> &act)
{
    // The zero timer fires only once an event loop runs, which here is the dialog's own modal loop
    // inside exportReport. onDialog must therefore come before exportReport; the other way round
    // nothing would press a button and the call would not return. `act` is copied into the lambda
    // because onDialog has already returned when the timer fires.
    QTimer::singleShot(0, [act] {
        auto *d = qobject_cast<ExportDialog *>(QApplication::activeModalWidget());
        // A failed check here leaves only the lambda, so the test body still runs on to its own
        // checks.
        QVERIFY(d);
        act(*d);
    });
}

void clickOk(ExportDialog &d)
{
    QTest::mouseClick(d.okButton, Qt::LeftButton);
}

} // namespace

class TestExportCommand : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing the folder, settings and prompter is fine at this point because cleanup has
        // already destroyed the window that used the previous ones.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("data")));
        m_settings = std::make_unique<Settings>(m_dir->filePath(QStringLiteral("s.ini")));
        m_prompter = std::make_unique<ScriptedPrompter>();
        m_form = std::make_unique<MainWindow>(*m_prompter, *m_settings, AppFolder(m_dir->path()), QStringList{});
        RecordStore &store = m_form->store();
        QVERIFY(
            store.initialize(TapeRecordLength, AppFolder(m_dir->path()).dataDir(), QStringLiteral("ReelData")).ok());
        QVERIFY(store.open().ok());
        // The index is the first letter of the label, so the rows are F/First and S/Second, added
        // in that order. The other fields keep their defaults, which the report prints as "---".
        for (const char *label : {"First", "Second"}) {
            TapeRecord t;
            t.indexNumber = QString::fromLatin1(label).left(1);
            t.label = QString::fromLatin1(label);
            int32_t n = 0;
            QVERIFY(addTape(store, t, n).ok());
            // An export follows the list on screen, so each tape needs a list row as well as a
            // store record; n ties the two together.
            addMainListRow(*mainList(*m_form), t, n);
        }
    }
    void cleanup()
    {
        // The dialog goes first, then the store is closed, and only then is the window that owns
        // both destroyed.
        m_form->collectionCommands().unloadExportDialog();
        m_form->store().close();
        m_form.reset();
    }

    void html_proposesItsNameAndWritesATypedNameAsIs()
    {
        // Option 2 is HTML; options 0 and 1 are CSV and plain text.
        onDialog([](ExportDialog &d) {
            d.fileFormatOptions[2]->setChecked(true);
            clickOk(d);
        });
        // The name has no suffix on purpose: the writer must use it as typed and not create
        // "myreport.html" beside it.
        const QString typed = m_dir->filePath(QStringLiteral("myreport"));
        m_prompter->answerFile(typed);
        m_form->collectionCommands().exportReport();

        QCOMPARE(m_prompter->count(ShownPrompt::SaveFile), 1);
        const SaveFileRequest &r = m_prompter->last().save;
        // The first time the dialog opens in the home folder.
        QCOMPARE(r.initialName, QDir::homePath() + QStringLiteral("/Reel Report.html"));
        QCOMPARE(r.filterDescription, QStringLiteral("Export File (html)"));
        QCOMPARE(r.filterPattern, QStringLiteral("*.html"));
        QVERIFY(r.confirmOverwrite);
        QVERIFY(QFile::exists(typed));
        QVERIFY(!QFile::exists(typed + QStringLiteral(".html")));
        const QByteArray bytes = readFile(typed);
        QVERIFY(bytes.startsWith("<!DOCTYPE HTML PUBLIC"));
        // The cells are the five columns ticked by default: index, speed, time, track format and
        // label. Line ends are CR LF whatever the platform.
        QVERIFY(bytes.contains("      <TR><TD>F</TD><TD>---</TD><TD>---</TD><TD>---</TD><TD>First</TD></TR>\r\n"));
        QVERIFY(bytes.endsWith("</HTML>\r\n"));
        // A busy cursor left on the override stack would stay for the whole application, so it
        // must be gone once the export ends.
        QVERIFY(!QGuiApplication::overrideCursor());
        // The dialog is hidden after OK but not destroyed, so a later export can show the same
        // object.
        QVERIFY(m_form->collectionCommands().exportDialog() && m_form->collectionCommands().exportDialog()->isHidden());
    }

    void styledHtml_usesTheCurrentStyle()
    {
        m_form->options().useCustomColorHtml = true;
        HtmlTableStyle s = HtmlStylePresets::defaultStyle();
        s.name = QStringLiteral("Blue");
        // Colours keep red in the low byte, while HTML writes red first: 0xFF0000 has red 00,
        // green 00 and blue FF, and so comes out as #0000FF.
        s.borderColor = 0xFF0000; // blue
        m_form->presets().currentStyle = s;
        // The file type has to be stored before exportReport creates the dialog, which reads it
        // while being built. A plain OK then exports HTML.
        m_settings->write(QStringLiteral("Export Report"), QStringLiteral("File Type"), QStringLiteral("2"));
        onDialog(clickOk);
        const QString out = m_dir->filePath(QStringLiteral("styled.html"));
        m_prompter->answerFile(out);
        m_form->collectionCommands().exportReport();
        QVERIFY(readFile(out).contains("BGCOLOR=\"#0000FF\""));
    }

    void cancelInSaveDialog_writesNothingButKeepsTheChoice()
    {
        onDialog([](ExportDialog &d) {
            d.fileFormatOptions[1]->setChecked(true);
            clickOk(d);
        });
        m_form->collectionCommands().exportReport(); // no file answered: the save dialog is cancelled
        QCOMPARE(m_prompter->count(ShownPrompt::SaveFile), 1);
        QCOMPARE(m_prompter->last().save.initialName, QDir::homePath() + QStringLiteral("/Reel Report.txt"));
        // OK in the options dialog stores the choice at once, before the save dialog is asked, so
        // cancelling the second step does not undo it.
        QCOMPARE(m_settings->read(QStringLiteral("Export Report"), QStringLiteral("File Type"), {}),
                 QStringLiteral("1"));
        // Only files directly in the folder are listed, so the store's own files under "data" do
        // not count. The settings file is taken out because it may have been written by now.
        QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
        files.removeAll(QStringLiteral("s.ini"));
        QCOMPARE(files, QStringList());
    }

    void cancelInDialog_stopsAndTheNextShowingKeepsTheBoxes()
    {
        onDialog([](ExportDialog &d) {
            // Column 7 is not ticked by default, so finding it ticked at the second showing proves
            // that the state was kept.
            d.columnChecks[7]->setChecked(true);
            QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        });
        m_form->collectionCommands().exportReport();
        QCOMPARE(m_prompter->count(ShownPrompt::SaveFile), 0);
        ExportDialog *first = m_form->collectionCommands().exportDialog();
        bool stillTicked = false;
        onDialog([&](ExportDialog &d) {
            stillTicked = d.columnChecks[7]->isChecked();
            QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        });
        m_form->collectionCommands().exportReport();
        // The same pointer shows that the dialog was reused, not rebuilt; a rebuilt one would have
        // read its boxes from the settings, where cancel stored nothing.
        QCOMPARE(m_form->collectionCommands().exportDialog(), first);
        QVERIFY(stillTicked);
        m_form->collectionCommands().unloadExportDialog();
        QVERIFY(!m_form->collectionCommands().exportDialog());
    }

    void csvDefault_writesHeadAndRowsInListOrder()
    {
        // The tapes were added as First, Second. Sorting Z to A turns them round, so the expected
        // S row before the F row can come only from the list order, not the store order.
        mainList(*m_form)->tapeModel()->setSorting(5, Qt::DescendingOrder, true); // by label, Z to A
        onDialog(clickOk);
        const QString out = m_dir->filePath(QStringLiteral("r.csv"));
        m_prompter->answerFile(out);
        m_form->collectionCommands().exportReport();
        QCOMPARE(readFile(out),
                 QByteArray("Index#,Speed,Time,Track Format,Label\r\n"
                            "S,---,---,---,Second\r\n"
                            "F,---,---,---,First\r\n"));
    }

    void loadPresetsAtStartUp_readsTheFile()
    {
        // A separate presets object writes the file, so the window under test can know the style
        // only by reading it from disk.
        HtmlStylePresets saved(AppFolder(m_dir->path()).presetsPath());
        HtmlTableStyle s = HtmlStylePresets::defaultStyle();
        s.name = QStringLiteral("Kept");
        saved.storePreset(s);
        saved.currentStyle = s;
        // Both the preset list and the current style go into the file, and both are checked after
        // the reload.
        QVERIFY(saved.savePresets());
        // A window started over the same folder reads them.
        m_form->store().close();
        // The first window's store is closed beforehand, as both windows work on the same data
        // folder.
        MainWindow started(*m_prompter, *m_settings, AppFolder(m_dir->path()), QStringList{});
        QVERIFY(started.startUp());
        QCOMPARE(started.presets().presetCount(), int16_t(1));
        QCOMPARE(started.presets().currentStyle.name, QStringLiteral("Kept"));
    }

private:
    // Members are destroyed in reverse order, so m_form, declared last, goes before the prompter
    // and settings it uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainWindow> m_form;
};

// QTEST_MAIN supplies main() with an application object. The .moc file is included below because a
// Q_OBJECT class declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
