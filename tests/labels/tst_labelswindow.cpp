// SPDX-License-Identifier: GPL-3.0-or-later
// The Print Labels window over a small store: its choices, its editors, the
// preview, and the PDF files it writes (read back with pdftotext).
#include "../prefs/modaldriver.h"
#include "catalogue/tapestore.h"
#include "labels/labeldialogs.h"
#include "labels/labelswindow.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "platformwidgets/printerdevice.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/printpreviewwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// Drives the Print Labels window as a user would, over a throwaway store of numbered tapes, and
// checks what it shows, saves and prints. A Fixture builds the store and the context the window
// needs, with a scripted prompter standing in for message boxes and file dialogs. For the PDF
// tests the window writes a file, pdftotext turns it back into words with page and position, and
// slotOf matches each word to a slot of the grid that prepareRun gives for the same settings and
// choice. So the output is judged by where text lands, not by how it was drawn.
struct Fixture {
    // Members are destroyed in reverse order, so the directory declared first is removed last,
    // after the store and the context have gone.
    QTemporaryDir dir;
    RecordStore store;
    Options options;
    ScriptedPrompter prompter;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<AppContext> ctx;

    // Tapes in the store, which all() turns into the record numbers 1 to count.
    int count = 0;

    explicit Fixture(const QList<TapeRecord> &tapes) : count(int(tapes.size()))
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
        folder = std::make_unique<AppFolder>(dir.path());
        // The data files must be in place before the store is initialized on them and opened; the
        // context comes last because it is made from all the other pieces.
        QVERIFY(buildTestStore(dir.path(), tapes).isEmpty());
        QVERIFY(store.initialize(TapeRecordLength, folder->dataDir(), QStringLiteral("ReelData")).ok());
        QVERIFY(store.open().ok());
        ctx = std::make_unique<AppContext>(AppContext{store, options, prompter, *settings, *folder});
    }
    // Builds the tapes a window is opened with: one selected record and the whole store as the
    // listed ones. Record numbers start at 1, so f.all(2) selects the tape T-002.
    LabelTapes all(int32_t selected = 1) const
    {
        LabelTapes t;
        t.selected = selected;
        for (int32_t i = 1; i <= count; ++i)
            t.listed.append(i);
        return t;
    }
};

QList<TapeRecord> tapes(int n)
{
    QList<TapeRecord> list;
    for (int i = 1; i <= n; ++i) {
        // Pads the number to three digits, T-001 to T-025 in these tests, so each Index# is a
        // single word that can be looked up in the PDF text.
        TapeRecord t = testTape(QStringLiteral("T-%1").arg(i, 3, 10, QLatin1Char('0')),
                                QStringLiteral("Concert number %1").arg(i));
        t.comments = QStringLiteral("Side A\r\n1. Overture\r\n2. Allegro");
        list.append(t);
    }
    return list;
}

// Picks an entry by its exact text, case included, so tests do not depend on the order of the
// list. A missing entry fails with the text that was sought instead of quietly clearing the choice
// with index -1.
void choose(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
}

// Runs a program and returns its standard output. The wait also fails when the program could not
// be started, so that case gives the same marker; it contains no page or word tag, and pdfWords
// then returns nothing.
QString tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QStringLiteral("<timed out>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    // Counted from 0, like the sheet of a LabelPlace, so the two can be compared directly.
    int page;
    QRectF box; // points from the page's top left
    QString text;
};

struct PdfText {
    QVector<QSizeF> pages; // points
    QVector<Word> words;
};

// Reads back the pages and words of a PDF. With -bbox, pdftotext writes a page tag with its size
// followed by a word tag for each word on it, and "-" sends this to standard output.
PdfText pdfWords(const QString &path)
{
    PdfText out;
    const QString html = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Either a page (groups 1 and 2) or a word (groups 3 to 7). The "re" delimiter is needed
    // because the pattern itself contains a parenthesis followed by a quote, which would end a
    // plain raw string.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 1 is empty when the word half of the pattern matched.
        if (!m.captured(1).isEmpty()) {
            out.pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            continue;
        }
        const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF b(m.captured(5).toDouble(), m.captured(6).toDouble());
        QString text = m.captured(7);
        // The output is markup, so these characters arrive escaped and are turned back before
        // texts are compared.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        // A page is appended before its words are met, so the last page so far is the one this
        // word is on.
        out.words.append({int(out.pages.size()) - 1, QRectF(a, b), text});
    }
    return out;
}

// Millimetres to PDF points, 72 to the inch: a 63.5 x 38.1 mm label becomes 180 x 108 points.
QRectF points(const QRectF &mm)
{
    const double k = 72.0 / 25.4;
    return {mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k};
}

// The slot of the sheet whose label holds the word, or -1.
int slotOf(const SheetGrid &grid, const Word &w)
{
    // Half a point of slack on each side, about 0.18 mm, absorbs rounding in the reported boxes.
    // The whole word must lie inside, so one that runs over into the next label gives -1.
    for (int s = 0; s < grid.perSheet(); ++s)
        if (points(grid.slot(s)).adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box))
            return s;
    return -1;
}

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

// Each test builds its own Fixture, so saved layouts and box sizes do not carry over from one test
// to another.
class TestLabelsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnTheSelectedTape_summaryFollowsTheChoices();
    void halfUsedSheet_startPlaceAndSheets();
    void labelsThatDoNotFit_reportedAndNotPrinted();
    void boxSizeTypedIsKept();
    void damagedLayoutsFile_warnedAndBuiltInsUsed();
    void newLayout_editedAndSaved();
    void layoutNameTaken_refused();
    void preview_pageByPage();
    void pdf_eachKindOnEachSheet_data();
    void pdf_eachKindOnEachSheet();
    void pdf_halfUsedSheetAndLongTexts();
    void pdf_cancelledNameWritesNothing();
};

// Qt Test runs this first and skips the other tests if it fails. Failing instead of skipping keeps
// a machine without pdftotext from reporting success.
void TestLabelsWindow::initTestCase()
{
    if (!havePoppler())
        QFAIL("pdftotext (poppler-utils) is needed: scripts/install-deps.sh installs it");
}

void TestLabelsWindow::opensOnTheSelectedTape_summaryFollowsTheChoices()
{
    Fixture f(tapes(3));
    // Record 2 is selected, not the default 1, so the sample check at the end can tell the
    // selected tape from the first one.
    LabelsWindow w(*f.ctx, f.all(2));
    QVERIFY(w.selectedTapeOption->isChecked());
    QCOMPARE(w.listedTapesOption->text(), QStringLiteral("All &listed tapes (3)"));
    choose(w.stockCombo, QStringLiteral("A4 plain paper"));
    QCOMPARE(w.summaryLabel->text(), QStringLiteral("1 label on 1 sheet"));
    w.listedTapesOption->setChecked(true);
    QCOMPARE(w.summaryLabel->text(), QStringLiteral("3 labels on 1 sheet"));
    // A 7" box's spine strip: 178 x 15 mm, as many as fit on plain paper.
    QCOMPARE(w.labelWidthSpin->value(), 178.0);
    QCOMPARE(w.labelHeightSpin->value(), 15.0);
    QVERIFY(w.outlinesCheck->isChecked());
    choose(w.kindCombo, QStringLiteral("Reel hub label"));
    QCOMPARE(w.layoutCombo->currentText(), QStringLiteral("Reel hub"));
    QVERIFY(!w.labelHeightSpin->isEnabled()); // round: one size
    choose(w.stockCombo, QStringLiteral("A4, 3 x 7 labels of 63.5 x 38.1 mm"));
    QVERIFY(!w.labelWidthSpin->isEnabled());
    // With ready-cut stock the boxes show the stock's own label size, locked, in place of the size
    // for the kind and box.
    QCOMPARE(w.labelWidthSpin->value(), 63.5);
    QVERIFY(!w.outlinesCheck->isChecked()); // ready-cut labels need no cutting lines
    // The sample shows the selected tape.
    w.selectedTapeOption->setChecked(true);
    // value(0) gives an empty text if nothing was composed, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(w.sampleView->composed().texts.value(0).text, QStringLiteral("T-002"));
    QVERIFY(w.printButton->isEnabled());
}

void TestLabelsWindow::halfUsedSheet_startPlaceAndSheets()
{
    Fixture f(tapes(3));
    LabelsWindow w(*f.ctx, f.all());
    w.listedTapesOption->setChecked(true);
    choose(w.stockCombo, QStringLiteral("A4, 3 x 7 labels of 63.5 x 38.1 mm"));
    QCOMPARE(w.startSpin->maximum(), 21);
    // Place 20 is slot 19 counted from 0: row 19 / 3 + 1 = 7, column 19 % 3 + 1 = 2. Two labels
    // finish the sheet and the third needs a second one.
    w.startSpin->setValue(20);
    QCOMPARE(w.startPlaceLabel->text(), QStringLiteral("row 7, column 2 of 3 x 7"));
    QCOMPARE(w.summaryLabel->text(), QStringLiteral("3 labels on 2 sheets"));
    QCOMPARE(w.choice().startSlot, 19);
}

void TestLabelsWindow::labelsThatDoNotFit_reportedAndNotPrinted()
{
    Fixture f(tapes(1));
    LabelsWindow w(*f.ctx, f.all());
    choose(w.stockCombo, QStringLiteral("A4 plain paper"));
    // Wider than the 297 mm long side of A4, so turning the sheet cannot help either.
    w.labelWidthSpin->setValue(400);
    QVERIFY2(w.summaryLabel->text().contains(QStringLiteral("do not fit")), qPrintable(w.summaryLabel->text()));
    QVERIFY(!w.printButton->isEnabled());
    QVERIFY(!w.pdfButton->isEnabled());
    QVERIFY(!w.previewButton->isEnabled());
}

void TestLabelsWindow::boxSizeTypedIsKept()
{
    Fixture f(tapes(1));
    {
        LabelsWindow w(*f.ctx, f.all());
        choose(w.stockCombo, QStringLiteral("A4 plain paper"));
        choose(w.boxCombo, QStringLiteral("5\" box"));
        w.labelHeightSpin->setValue(13.5);
        w.closeButton->click();
    }
    LabelSettings saved;
    QString error;
    QVERIFY2(LabelFile(f.folder->labelLayoutsPath()).load(saved, error), qPrintable(error));
    // Just the height was typed; the width of 125 has to be kept beside it, under this box and
    // kind.
    QCOMPARE(saved.boxes.size(BoxSize::FiveInch, LabelKind::Spine), QSizeF(125, 13.5));
    LabelsWindow again(*f.ctx, f.all());
    choose(again.stockCombo, QStringLiteral("A4 plain paper"));
    choose(again.boxCombo, QStringLiteral("5\" box"));
    QCOMPARE(again.labelHeightSpin->value(), 13.5);
}

void TestLabelsWindow::damagedLayoutsFile_warnedAndBuiltInsUsed()
{
    Fixture f(tapes(1));
    // The broken file is written before the window is made, because the window loads it while
    // being constructed: the warning is already counted on the next line after that.
    QFile file(f.folder->labelLayoutsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    LabelsWindow w(*f.ctx, f.all());
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 1);
    QVERIFY(f.prompter.last().text.contains(QStringLiteral("could not be read")));
    QCOMPARE(f.prompter.last().icon, PromptIcon::Warning);
    QCOMPARE(w.layoutCombo->currentText(), QStringLiteral("Spine"));
    QVERIFY(w.printButton->isEnabled());
}

void TestLabelsWindow::newLayout_editedAndSaved()
{
    Fixture f(tapes(1));
    LabelsWindow w(*f.ctx, f.all());
    // Set up before the click, since the click returns after the dialog has closed; everything
    // done in the dialog has to happen in this callback.
    whenModal<LabelLayoutDialog>([](LabelLayoutDialog *d) {
        QCOMPARE(d->nameEdit->text(), QStringLiteral("New layout"));
        QCOMPARE(d->fieldsTable->rowCount(), 5); // a copy of the spine layout
        d->nameEdit->setText(QStringLiteral("Index only"));
        d->fieldsTable->selectRow(1);
        // Row 0, the Index# field, is kept. The rows below move up after each removal, so row 1 is
        // selected again until four of the five are gone.
        while (d->fieldsTable->rowCount() > 1) {
            d->fieldsTable->selectRow(1);
            d->removeFieldButton->click();
        }
        // The editors in the table are found by object name, which ends in the row number; row 0
        // is the one left.
        d->findChild<QDoubleSpinBox *>(QStringLiteral("sizeSpin_0"))->setValue(14);
        // Relies on the entries being in the order of the enum, which the check of the saved
        // alignment below confirms.
        d->findChild<QComboBox *>(QStringLiteral("alignCombo_0"))->setCurrentIndex(int(LabelAlign::Centre));
        QCOMPARE(d->sampleView->composed().texts.size(), 1);
        d->okButton->click();
    });
    w.newLayoutButton->click();
    QCOMPARE(w.layoutCombo->currentText(), QStringLiteral("Index only"));
    // Loaded afresh from the file, so this proves the layout was saved and not merely added to the
    // window's list.
    LabelSettings saved;
    QString error;
    QVERIFY2(LabelFile(f.folder->labelLayoutsPath()).load(saved, error), qPrintable(error));
    const int i = saved.findLayout(QStringLiteral("Index only"));
    QVERIFY(i >= 0);
    QCOMPARE(saved.layouts[i].fields.size(), 1);
    QCOMPARE(saved.layouts[i].fields[0].field, LabelField::IndexNumber);
    QCOMPARE(saved.layouts[i].fields[0].font.pointSize, 14.0);
    QCOMPARE(saved.layouts[i].fields[0].align, LabelAlign::Centre);
    QCOMPARE(saved.layouts[i].kind, LabelKind::Spine);
}

void TestLabelsWindow::layoutNameTaken_refused()
{
    Fixture f(tapes(1));
    LabelsWindow w(*f.ctx, f.all());
    bool stayed = false;
    whenModal<LabelLayoutDialog>([&](LabelLayoutDialog *d) {
        // The unusual capitals show that names are compared without regard to case.
        d->nameEdit->setText(QStringLiteral("front CARD"));
        d->okButton->click();
        // Noted while the dialog is still up; it then has to be cancelled, or the click that
        // opened it would not return.
        stayed = d->isVisible();
        d->cancelButton->click();
    });
    w.newLayoutButton->click();
    QVERIFY(stayed);
    QVERIFY(f.prompter.last().text.contains(QStringLiteral("already a layout named")));
    // The refused layout was not added: three were there before.
    QCOMPARE(w.settings().layouts.size(), 3);
}

void TestLabelsWindow::preview_pageByPage()
{
    Fixture f(tapes(25));
    LabelsWindow w(*f.ctx, f.all());
    w.listedTapesOption->setChecked(true);
    choose(w.kindCombo, QStringLiteral("Reel hub label"));
    choose(w.stockCombo, QStringLiteral("A4, 3 x 7 labels of 63.5 x 38.1 mm"));
    w.startSpin->setValue(10);
    int pages = 0;
    QString status;
    bool nextEnabled = false;
    QSizeF paper;
    // Takes the place of the window's own way of showing the preview. Results are copied to locals
    // here and compared after the click, once the callback is done with the preview.
    w.showPreview = [&](PrintPreviewWindow &p) {
        p.show();
        pages = p.pageCount();
        status = p.statusText();
        nextEnabled = p.nextPageButton->isEnabled();
        paper = p.paperSize();
        p.nextPageButton->click();
        // Both page texts are joined so that one comparison covers the move to the next page.
        status += QLatin1Char('|') + p.statusText();
        p.zoomInButton->click();
        QCOMPARE(p.zoom(), 1.25);
    };
    w.previewButton->click();
    // Slots 10 to 21 take 12, the next sheet the other 13.
    QCOMPARE(pages, 2);
    QCOMPARE(status, QStringLiteral("Page 1 of 2|Page 2 of 2"));
    QVERIFY(nextEnabled);
    // 210 / 25.4 x 1440 = 11905.5, rounded up.
    QCOMPARE(qRound(paper.width()), 11906); // A4 in twips
}

void TestLabelsWindow::pdf_eachKindOnEachSheet_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<bool>("landscape");
    const QStringList stocks{QStringLiteral("A4 plain paper"), QStringLiteral("Letter plain paper"),
                             QStringLiteral("A4, 3 x 7 labels of 63.5 x 38.1 mm"),
                             QStringLiteral("Letter, 3 x 10 labels of 2 5/8 x 1 in"),
                             QStringLiteral("A4, 4 x 5 round labels of 40 mm")};
    // Three kinds on five stocks, all for the 7" box, whose labels leave the paper upright. The
    // rows after the loop add sizes that turn the sheet or nearly fill it.
    for (const QString kind : {"Spine strip", "Front card", "Reel hub label"})
        for (const QString &stock : stocks)
            QTest::addRow("%s on %s", qPrintable(kind), qPrintable(stock)) << kind << "7\" box" << stock << false;
    QTest::newRow("10.5in spine turns A4") << "Spine strip"
                                           << "10\u00bd\" box"
                                           << "A4 plain paper" << true;
    QTest::newRow("10.5in card on Letter") << "Front card"
                                           << "10\u00bd\" box"
                                           << "Letter plain paper" << false;
    QTest::newRow("5in spine on Letter") << "Spine strip"
                                         << "5\" box"
                                         << "Letter plain paper" << false;
}

void TestLabelsWindow::pdf_eachKindOnEachSheet()
{
    QFETCH(QString, kind);
    QFETCH(QString, box);
    QFETCH(QString, stock);
    QFETCH(bool, landscape);
    Fixture f(tapes(4));
    LabelsWindow w(*f.ctx, f.all());
    w.listedTapesOption->setChecked(true);
    choose(w.kindCombo, kind);
    choose(w.boxCombo, box);
    choose(w.stockCombo, stock);
    const QString pdf = f.dir.filePath(QStringLiteral("labels.pdf"));
    // The answer has to be scripted before the click, as the save dialog is asked for during it.
    f.prompter.answerFile(pdf);
    w.pdfButton->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), 0);
    const PdfText text = pdfWords(pdf);
    // Prepares the same run again to learn its grid. The four empty texts merely stand for the
    // number of labels; their content is not used here.
    PreparedRun run = prepareRun(w.settings(), w.choice(), QVector<LabelTexts>(4));
    QVERIFY(run.ok());
    const SheetGrid &grid = run.run.grid;
    // A 10½" card on Letter takes a whole sheet, for example, so four tapes must give four pages,
    // while a 3 x 7 stock needs one.
    QCOMPARE(text.pages.size(), sheetCount(4, grid.perSheet(), 0));
    QCOMPARE(text.pages[0].width() > text.pages[0].height(), landscape);
    QVERIFY(qAbs(text.pages[0].width() - grid.paper.width() * 72 / 25.4) < 1);
    // Each tape's Index# in its own label, in order; every word inside a label.
    QVERIFY(!text.words.isEmpty());
    for (int i = 0; i < 4; ++i) {
        const QString index = QStringLiteral("T-%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        const LabelPlace at = labelPlace(i, grid.perSheet(), 0);
        bool found = false;
        // The Index# must be on the expected page and in the expected slot; the same text
        // elsewhere does not count.
        for (const Word &word : text.words)
            if (word.text == index && word.page == at.sheet && slotOf(grid, word) == at.slot)
                found = true;
        QVERIFY2(found, qPrintable(index));
    }
    for (const Word &word : text.words)
        QVERIFY2(slotOf(grid, word) >= 0, qPrintable(word.text));
}

void TestLabelsWindow::pdf_halfUsedSheetAndLongTexts()
{
    QList<TapeRecord> list = tapes(3);
    list[1].label = QStringLiteral("A very long label that no spine strip could ever hold at any size worth reading, "
                                   "going on about the concert, the hall, the orchestra and the weather");
    list[2].comments = QStringLiteral("1. A track\r\n").repeated(150);
    Fixture f(list);
    LabelsWindow w(*f.ctx, f.all());
    w.listedTapesOption->setChecked(true);
    choose(w.stockCombo, QStringLiteral("A4, 2 x 7 labels of 99.1 x 38.1 mm"));
    // With 14 labels a sheet, place 13 is slot 12, so the three tapes take slots 12 and 13 and
    // then slot 0 of a new sheet.
    w.startSpin->setValue(13); // two labels left on the sheet
    const QString pdf = f.dir.filePath(QStringLiteral("spines.pdf"));
    f.prompter.answerFile(pdf);
    w.pdfButton->click();
    PdfText text = pdfWords(pdf);
    PreparedRun run = prepareRun(w.settings(), w.choice(), QVector<LabelTexts>(3));
    const SheetGrid &grid = run.run.grid;
    QCOMPARE(text.pages.size(), 2);
    // A set, because the order in which pdftotext reports words does not matter. Each entry reads
    // index, page and slot, as in "T-003 1@0".
    QSet<QString> places;
    for (const Word &word : text.words) {
        QVERIFY2(slotOf(grid, word) >= 0, qPrintable(word.text));
        if (word.text.startsWith(QStringLiteral("T-")))
            places.insert(QStringLiteral("%1 %2@%3").arg(word.text).arg(word.page).arg(slotOf(grid, word)));
    }
    QCOMPARE(places, (QSet<QString>{"T-001 0@12", "T-002 0@13", "T-003 1@0"}));
    const QString plain = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(plain.contains(QChar(0x2026)), qPrintable(plain)); // the long label cut
    // The last word of the long label, so it must have gone with the part cut off.
    QVERIFY(!plain.contains(QStringLiteral("weather")));

    // The front card's track list: cut after the last line that fits.
    choose(w.kindCombo, QStringLiteral("Front card"));
    choose(w.stockCombo, QStringLiteral("A4 plain paper"));
    f.prompter.answerFile(pdf);
    w.pdfButton->click();
    text = pdfWords(pdf);
    // Kind and stock have changed, so the earlier grid no longer describes the pages.
    run = prepareRun(w.settings(), w.choice(), QVector<LabelTexts>(3));
    for (const Word &word : text.words)
        QVERIFY2(slotOf(run.run.grid, word) >= 0, qPrintable(word.text));
    // Plain text is used because "A track" is two words, which -bbox would report apart.
    const QString cards = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const qsizetype shown = cards.count(QStringLiteral("A track"));
    // One tape alone has these 150 lines, so the count is for a single card: at least 40 shows the
    // card was well filled, fewer than 150 that the list was cut.
    QVERIFY2(shown >= 40 && shown < 150, qPrintable(QString::number(shown)));
}

void TestLabelsWindow::pdf_cancelledNameWritesNothing()
{
    Fixture f(tapes(1));
    LabelsWindow w(*f.ctx, f.all());
    w.pdfButton->click(); // the scripted file dialog is cancelled
    QCOMPARE(f.prompter.count(ShownPrompt::SaveFile), 1);
    QCOMPARE(f.prompter.last().save.initialName, QStringLiteral("Tape Labels.pdf"));
    QCOMPARE(
        QDir(f.dir.path()).entryList({QStringLiteral("*.pdf"), QStringLiteral(".*.pdf")}, QDir::Files | QDir::Hidden),
        QStringList());
    // Depends on the machine running the test; with a printer installed this part is left out.
    if (!printerInstalled()) {
        // Without a printer, Print writes a PDF too.
        w.printButton->click();
        QCOMPARE(f.prompter.count(ShownPrompt::SaveFile), 2);
    }
}

// Widgets need a QApplication, which this macro creates, unlike the appless one used for the
// geometry tests.
QTEST_MAIN(TestLabelsWindow)
#include "tst_labelswindow.moc"
