// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures through the windows: the add/edit window and the viewer with real
// photos made here, files dropped on them, a wrong file refused, and a purge
// through the purge command that renumbers the tapes.
#include "../prefs/modaldriver.h"
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/limitededits.h"
#include "entry/tapeeditor.h"
#include "export/exportdialog.h"
#include "pictures/picturespanel.h"
#include "pictures/picturestore.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "shell/collectioncommands.h"
#include "shell/mainwindow.h"
#include "shell/purge.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/tapeviewer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Paints a reel-like picture in the given colour and returns its path, or an empty string if it
// could not be saved. The extension decides the format.
QString photo(const QString &path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() / 1.5);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(200));
    p.fillRect(image.rect(), g);
    // A reel: the flange, the hub and its three windows.
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // Measured on the shorter side so the reel fits any shape: at 1600 x 1200 the radius is 540,
    // and the disc of 1080 stays within the height.
    const double r = std::min(size.width(), size.height()) * 0.45;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(120, 80, 40));
    p.drawEllipse(c, r * 0.8, r * 0.8);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.end();
    return image.save(path, nullptr, 88) ? path : QString();
}

// A small catalogue on disk with what the windows need around it: records, settings, pictures and
// the main list. Members are destroyed in reverse order, so dir must stay first for its folder to
// outlive the objects that use files in it.
struct Fixture {
    QTemporaryDir dir;
    RecordStore store;
    Options options;
    ScriptedPrompter prompter;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<PictureStore> pictures;
    std::unique_ptr<AppContext> ctx;
    TapeList list{mainListHeaders()};

    // deleted holds record numbers, which start at 1, while tapes is counted from 0; hence the i +
    // 1 below. The steps build on each other: the files are made first, then opened, and the open
    // store gives the record count that the pictures are loaded with. The context comes after them
    // because it is put together from all of them.
    explicit Fixture(const QList<TapeRecord> &tapes, const QList<int32_t> &deleted = {})
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
        folder = std::make_unique<AppFolder>(dir.path());
        QVERIFY(buildTestStore(dir.path(), tapes, deleted).isEmpty());
        QVERIFY(store.initialize(TapeRecordLength, folder->dataDir(), QStringLiteral("ReelData")).ok());
        QVERIFY(store.open().ok());
        pictures = std::make_unique<PictureStore>(folder->picturesDir());
        QString error;
        QVERIFY(pictures->load(store.recordCount(Total), error));
        ctx = std::make_unique<AppContext>(AppContext{store, options, prompter, *settings, *folder, pictures.get()});
        for (qsizetype i = 0; i < tapes.size(); ++i)
            if (!deleted.contains(int32_t(i + 1)))
                addMainListRow(list, tapes[i], int32_t(i + 1));
    }
    QString makePhoto(const QString &name, QColor colour, QSize size = QSize(1600, 1200))
    {
        return photo(dir.filePath(name), size, colour);
    }
};

// Imitates a drag from a file manager with two events sent straight to the widget. sendEvent()
// returns only when the event has been handled, so the mime data may live on the stack.
void drop(QWidget *on, const QStringList &files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls.append(QUrl::fromLocalFile(f));
    data.setUrls(urls);
    const QPoint at(on->width() / 2, on->height() / 2);
    // A real drop follows only an accepted drag, so the enter event goes first and must be
    // accepted as well.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &dropped);
    QVERIFY(dropped.isAccepted());
}

// The texts under the thumbnails in their order on the panel: the caption where there is one, else
// the file's name.
QStringList shown(const PicturesPanel &panel)
{
    QStringList out;
    for (int i = 0; i < panel.thumbnailList->count(); ++i)
        out.append(panel.thumbnailList->item(i)->text());
    return out;
}

} // namespace

// Opens the real windows on a Fixture, or on a whole MainWindow for the export, and works them
// through their own buttons. Questions to the user are answered by the ScriptedPrompter, and
// dialogs that block are handled by a function registered with whenModal() before they open.
// Results are checked both on the panel and in the PictureStore behind it.
class TestPictureWindows : public QObject {
    Q_OBJECT
private slots:
    void editor_dropAddsRefusesAndReorders();
    void editor_newTapesPicturesGoWithItOnAdd();
    void viewer_thumbnailsAndFullViewWithZoom();
    void viewer_brokenPictureShownByName();
    void purge_picturesFollowRenumberedTapes();
    void htmlExport_thumbnailsBesideThePageOnRequest();
};

void TestPictureWindows::editor_dropAddsRefusesAndReorders()
{
    Fixture f({testTape(QStringLiteral("A-1")), testTape(QStringLiteral("A-2"))});
    TapeEditor editor(*f.ctx, &f.list);
    editor.mode = TapeEditorMode::Edit;
    // The panel has to follow the editor to record 2; the check at the end that tape 1 has no
    // pictures catches a panel left on the wrong tape.
    editor.setRecordKey(2);
    editor.show();
    PicturesPanel *panel = editor.picturesPanel;
    QVERIFY(panel);
    QCOMPARE(panel->record(), 2);
    const QString box = f.makePhoto(QStringLiteral("box.jpg"), QColor(180, 40, 40));
    const QString reel = f.makePhoto(QStringLiteral("reel.png"), QColor(40, 120, 180), QSize(800, 800));
    const QString notes = f.dir.filePath(QStringLiteral("notes.txt"));
    QFile text(notes);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Side A\n");
    text.close();
    // Dropped anywhere on the window, not only on the panel.
    drop(&editor, {box, notes, reel});
    QCOMPARE(shown(*panel), (QStringList{"box.jpg", "reel.png"}));
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    QVERIFY(f.prompter.last().text.contains(QStringLiteral("\"notes.txt\" is not a picture")));
    // The photo is 1600 x 1200, wider than it is high, so its width is the side that reaches
    // ThumbnailSize.
    QCOMPARE(panel->thumbnailList->item(0)->icon().availableSizes().value(0).width(), ThumbnailSize);
    panel->thumbnailList->setCurrentRow(1);
    panel->moveLeftButton->click();
    QCOMPARE(shown(*panel), (QStringList{"reel.png", "box.jpg"}));
    // Queued before the click, because the caption is asked for while the click is being handled.
    f.prompter.answerInput(QStringLiteral("Reel, side A"));
    // The row is chosen anew before each button, as the buttons act on the current row.
    panel->thumbnailList->setCurrentRow(0);
    panel->captionButton->click();
    QCOMPARE(shown(*panel), (QStringList{"Reel, side A", "box.jpg"}));
    panel->thumbnailList->setCurrentRow(1);
    panel->removeButton->click();
    // The caption moved with its picture, and removing the box left only the reel. The store is
    // asked directly, so the changes were made there and not just on the panel.
    QCOMPARE(f.pictures->pictures(2),
             (QVector<TapePicture>{{QStringLiteral("reel.png"), QStringLiteral("Reel, side A")}}));
    QVERIFY(f.pictures->pictures(1).isEmpty());
}

// A tape being entered has no record yet, so its pictures wait on the panel and are stored only
// when the tape is added.
void TestPictureWindows::editor_newTapesPicturesGoWithItOnAdd()
{
    Fixture f({testTape(QStringLiteral("A-1"))});
    TapeEditor editor(*f.ctx, &f.list);
    editor.mode = TapeEditorMode::Add;
    editor.show();
    PicturesPanel *panel = editor.picturesPanel;
    // 0 means no record: real ones start at 1.
    QCOMPARE(panel->record(), 0);
    const QString box = f.makePhoto(QStringLiteral("new box.jpg"), QColor(60, 160, 60));
    panel->addFiles({box});
    // While it waits, the file is shown under its own name with the space; the underscore appears
    // only in the stored copy, new_box.jpg.
    QCOMPARE(shown(*panel), QStringList{"new box.jpg"});
    QVERIFY(f.pictures->tapeCount() == 0);
    editor.indexEdit->setText(QStringLiteral("N-1"));
    editor.addButton->click();
    // The new tape is record 2; the form is empty again for the next one.
    QCOMPARE(f.pictures->pictures(2).value(0).file, QStringLiteral("new_box.jpg"));
    QCOMPARE(panel->record(), 0);
    QVERIFY(shown(*panel).isEmpty());
}

void TestPictureWindows::viewer_thumbnailsAndFullViewWithZoom()
{
    Fixture f({testTape(QStringLiteral("A-1")), testTape(QStringLiteral("A-2"))});
    QString error;
    QVERIFY(f.pictures->add(1, f.makePhoto(QStringLiteral("big.jpg"), QColor(200, 150, 0), QSize(6000, 4000)),
                            QStringLiteral("The box"), error));
    TapeViewer viewer(*f.ctx, &f.list);
    viewer.setTape(1, 1, ViewerSource::Catalogue);
    viewer.show();
    QVERIFY(viewer.picturesPanel);
    QCOMPARE(shown(*viewer.picturesPanel), QStringList{"The box"});
    double zoomed = 0;
    QSize shownSize;
    // showPicture() returns only when the dialog has closed, so the function that looks at it and
    // closes it must be registered beforehand. What it sees is copied into outer variables, as the
    // dialog may not be used afterwards.
    whenModal<PictureViewDialog>([&](PictureViewDialog *d) {
        QVERIFY(d->readable());
        QCOMPARE(d->windowTitle(), QStringLiteral("Picture: The box"));
        // Read no larger than 4096 across, whatever the photo's size.
        shownSize = d->pictureLabel->pixmap().size();
        d->zoomInButton->click();
        zoomed = d->zoom();
        // Without this click the dialog would stay open and showPicture() would never return.
        d->closeButton->click();
    });
    viewer.picturesPanel->showPicture(0);
    QCOMPARE(shownSize.width(), 4096);
    // 4096 x 4000 / 6000 is 2730.7, so 2731 is expected, give or take one for rounding.
    QVERIFY(qAbs(shownSize.height() - 2731) <= 1);
    QCOMPARE(zoomed, 1.25);
    // The next tape has none.
    viewer.nextButton->click();
    // Going to the next tape must empty the panel, or the first tape's pictures would seem to
    // belong to the second.
    QVERIFY(shown(*viewer.picturesPanel).isEmpty());
}

void TestPictureWindows::viewer_brokenPictureShownByName()
{
    Fixture f({testTape(QStringLiteral("A-1"))});
    QString error;
    QVERIFY(f.pictures->add(1, f.makePhoto(QStringLiteral("label.png"), QColor(10, 10, 10), QSize(100, 100)), QString(),
                            error));
    // The stored copy is overwritten after it was added, since add() itself would refuse such a
    // file.
    QFile broken(f.pictures->path(1, f.pictures->pictures(1).at(0)));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture any more");
    broken.close();
    TapeViewer viewer(*f.ctx, &f.list);
    viewer.setTape(1, 1, ViewerSource::Catalogue);
    viewer.show();
    // The picture keeps its place in the list although it cannot be drawn, so the user can still
    // see which one is broken.
    QCOMPARE(shown(*viewer.picturesPanel), QStringList{"label.png"});
    QVERIFY(viewer.picturesPanel->thumbnailList->item(0)->toolTip().contains(QStringLiteral("label.png")));
    QString said;
    whenModal<PictureViewDialog>([&](PictureViewDialog *d) {
        // With nothing to draw, the label carries a message instead of a pixmap, and the message
        // names the file.
        said = d->pictureLabel->text();
        d->closeButton->click();
    });
    viewer.picturesPanel->showPicture(0);
    QVERIFY2(said.contains(QStringLiteral("label.png")), qPrintable(said));
}

void TestPictureWindows::purge_picturesFollowRenumberedTapes()
{
    Fixture f({testTape(QStringLiteral("A-1")), testTape(QStringLiteral("A-2")), testTape(QStringLiteral("A-3")),
               testTape(QStringLiteral("A-4"))},
              {2});
    QString error;
    // Record 2 is marked deleted but still has its number, so it can own a picture. That picture
    // must go with the purge, while the one on tape 4 follows it to number 3.
    QVERIFY(f.pictures->add(2, f.makePhoto(QStringLiteral("two.png"), Qt::red, QSize(40, 40)), QString(), error));
    QVERIFY(f.pictures->add(4, f.makePhoto(QStringLiteral("four.png"), Qt::blue, QSize(40, 40)), QString(), error));
    // The purge asks before it starts, so the answer has to be waiting.
    f.prompter.answer(PromptAnswer::Yes);
    QVERIFY(runPurgeMode(f.store, f.prompter, nullptr, {}, f.pictures.get()));
    QCOMPARE(f.store.recordCount(Total), 3);
    QCOMPARE(f.pictures->pictures(3).value(0).file, QStringLiteral("four.png"));
    // Number 2 now belongs to the former tape 3, which never had pictures; finding two.png here
    // would mean the pictures stayed with the number and not with the tape.
    QVERIFY(f.pictures->pictures(2).isEmpty());
    QCOMPARE(f.pictures->tapeCount(), 1);
    // The tape at 3 is the one that had them.
    TapeRecord r;
    // The index number proves that record and picture moved together: A-4 is now record 3, the
    // same number four.png is found under.
    QVERIFY(retrieveTape(f.store, r, 3).ok());
    QCOMPARE(trimSpaces(r.indexNumber), QStringLiteral("A-4"));
    PictureStore again(f.folder->picturesDir());
    // Loaded with the new count of 3, which must agree with what the purge left on disk.
    QVERIFY(again.load(3, error));
    QCOMPARE(again.pictures(3).value(0).file, QStringLiteral("four.png"));
}

void TestPictureWindows::htmlExport_thumbnailsBesideThePageOnRequest()
{
    QTemporaryDir program, conf;
    Settings settings(conf.filePath(QStringLiteral("vondle.ini")));
    QVERIFY(
        buildTestStore(program.path(), {testTape(QStringLiteral("A-1")), testTape(QStringLiteral("A-2"))}).isEmpty());
    {
        // Kept in a block of its own so that this store is gone before the main window opens the
        // same folder.
        PictureStore pictures(AppFolder(program.path()).picturesDir());
        QString error;
        QVERIFY(pictures.load(2, error));
        QVERIFY(pictures.add(1, photo(conf.filePath(QStringLiteral("box.jpg")), QSize(800, 400), Qt::darkGreen),
                             QStringLiteral("Box & case"), error));
    }
    // Set before startUp(), which is when it takes effect.
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
    ScriptedPrompter prompter;
    MainWindow w(prompter, settings, AppFolder(program.path()), QStringList());
    QVERIFY(w.startUp());
    // Exports once and returns the page's bytes, or an empty array if the file could not be
    // opened. Both answers, the one for the dialog and the one for the file name, must be prepared
    // first because exportReport() asks for them before it returns.
    auto exportWith = [&](bool pictures, const QString &name) {
        whenModal<ExportDialog>([pictures](ExportDialog *d) {
            // Option 2 is the one that gives the HTML page, and the pictures box must be usable
            // with it.
            d->fileFormatOptions[2]->setChecked(true);
            QVERIFY(d->picturesCheck->isEnabled());
            d->picturesCheck->setChecked(pictures);
            d->okButton->click();
        });
        prompter.answerFile(program.filePath(name));
        w.collectionCommands().exportReport();
        QFile f(program.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray html = exportWith(true, QStringLiteral("Reel Report.html"));
    QVERIFY2(html.contains("<TD>Pictures</TD></TR>"), html.constData());
    // The two kinds of escaping differ: the space in the folder's name becomes %20 inside the
    // address, while the & of the caption becomes &amp; in the text.
    QVERIFY(html.contains("<IMG SRC=\"Reel%20Report_pictures/1-1.png\" ALT=\"Box &amp; case\""));
    QCOMPARE(html.count("<IMG"), 1);
    QVERIFY(html.contains("<TD></TD></TR>")); // the tape without pictures
    const QImage thumb(program.filePath(QStringLiteral("Reel Report_pictures/1-1.png")));
    // The photo was 800 x 400, so its thumbnail is half as high as it is wide.
    QCOMPARE(thumb.size(), QSize(ThumbnailSize, ThumbnailSize / 2));
    // Not asked for: the table as it always was.
    const QByteArray plain = exportWith(false, QStringLiteral("plain.html"));
    // Checked first, since the tests for missing text below would also pass on a page that was
    // never written.
    QVERIFY(!plain.isEmpty());
    QVERIFY(!plain.contains("Pictures") && !plain.contains("<IMG"));
    // Without the request not even an empty pictures folder may appear beside the page.
    QVERIFY(!QFileInfo::exists(program.filePath(QStringLiteral("plain_pictures"))));
}

QTEST_MAIN(TestPictureWindows)
#include "tst_picturewindows.moc"
