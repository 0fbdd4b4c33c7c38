// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listrows.h"
#include "cataloguewidgets/tapelist.h"
#include "export/colorlabel.h"
#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"
#include "export/styledialog.h"
#include "filesteps.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

// A style unlike the default in every field; the seed keeps two of them apart.
HtmlTableStyle makeStyle(const QString &name, int seed)
{
    // Starts from the default so that a field not set here still holds a sound value. The
    // multipliers keep colours within 24 bits for seeds up to 15; the tests use 2 to 7.
    HtmlTableStyle s = HtmlStylePresets::defaultStyle();
    s.name = name;
    // Stays within 0 to 10, the range the padding spinner offers, so the dialog shows it
    // unclamped. Seed 3 gives padding 3, border 0x303030 and text 0x000306; seed 5 gives 5,
    // 0x505050 and 0x00050A.
    s.cellPadding = int16_t(seed % 11);
    s.borderColor = 0x101010u * uint32_t(seed);
    s.textColor = 0x000102u * uint32_t(seed);
    for (size_t i = 0; i < 10; ++i) {
        // The three offsets (seed, seed + 1, seed + 2) make horizontal, header vertical and row
        // vertical alignment differ within one column. For seed 3, column 0 they are 0, 1 and 2,
        // so a mix-up between the fields shows up in a comparison.
        s.headerAlignment[i] = int32_t((i + size_t(seed)) % 3);
        s.rowAlignment[i] = s.headerAlignment[i];
        s.headerVerticalAlignment[i] = int32_t((i + size_t(seed) + 1) % 3);
        s.rowVerticalAlignment[i] = int32_t((i + size_t(seed) + 2) % 3);
        // The seed goes in the top byte, the row kind in the middle and the column in the low one,
        // so each of the 30 backgrounds is distinct. For seed 3, column 4: header 0x030004, odd
        // row 0x030104, even row 0x030204.
        s.headerBackgroundColor[i] = uint32_t(seed) << 16 | uint32_t(i);
        s.oddRowBackgroundColor[i] = uint32_t(seed) << 16 | uint32_t(0x100 + i);
        s.evenRowBackgroundColor[i] = uint32_t(seed) << 16 | uint32_t(0x200 + i);
    }
    return s;
}

// Empty when the sample shows the style, else the first difference.
QString sampleDiff(const StyleDialog &d, const HtmlTableStyle &s)
{
    // Returns text instead of using QCOMPARE here: callers compare the result with an empty
    // QString, so a failure names the column and the kind of value and is reported at the calling
    // line.
    for (int i = 0; i < 10; ++i) {
        const size_t u = size_t(i);
        const ColorLabel *h = d.cell(0, i), *r1 = d.cell(1, i), *r2 = d.cell(2, i);
        if (h->backgroundColor() != s.headerBackgroundColor[u] || r1->backgroundColor() != s.oddRowBackgroundColor[u]
            || r2->backgroundColor() != s.evenRowBackgroundColor[u])
            return QStringLiteral("background, column %1").arg(i);
        // A style has one horizontal and one vertical row alignment per column, so both data rows
        // are checked against the same entry. Only the backgrounds are kept apart for odd and even
        // rows.
        if (h->alignment() != s.headerAlignment[u] || r1->alignment() != s.rowAlignment[u]
            || r2->alignment() != s.rowAlignment[u])
            return QStringLiteral("alignment, column %1").arg(i);
        if (h->verticalAlignment() != s.headerVerticalAlignment[u]
            || r1->verticalAlignment() != s.rowVerticalAlignment[u]
            || r2->verticalAlignment() != s.rowVerticalAlignment[u])
            return QStringLiteral("vertical alignment, column %1").arg(i);
        // Border colour, text colour and padding are single values in the style but are held by
        // each cell, so one cell that missed an update is enough to report a difference.
        for (const ColorLabel *c : {h, r1, r2})
            if (c->borderColor() != s.borderColor || c->textColor() != s.textColor || c->cellPadding() != s.cellPadding)
                return QStringLiteral("table-wide value, column %1").arg(i);
    }
    // The controls must agree with the cells too. The selection frame is drawn in the border
    // colour, so it has to follow that colour as well. The background swatch is left out because
    // it depends on which cell is selected.
    if (d.textColorSwatch->color() != s.textColor || d.borderColorSwatch->color() != s.borderColor
        || d.selectionFrame->color() != s.borderColor || d.cellPaddingSpin->value() != s.cellPadding)
        return QStringLiteral("swatches or spinner");
    return {};
}

// Lists the item texts in order, with "<Default>" included, so one comparison covers content,
// order and duplicates.
QStringList Entries(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The names as held in memory, in stored order. Unlike the combo box entries they do not include
// "<Default>", which is why tests prepend it when they compare the two.
QStringList presetNames(const HtmlStylePresets &p)
{
    QStringList out;
    for (const HtmlTableStyle &s : p.presets)
        out << s.name;
    return out;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// rows for the slot of the same name, which then runs once per row, with init() before and
// cleanup() after each run.
class TestStyleDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void open_defaultStyle_showsDefaultsAndSelectsHeaderCell();
    void open_presetCurrent_selectsItsEntry();
    void open_currentStyleNotInList_stillShowsIt();
    void sample_captionsAndGrid();
    void sample_rowTitlesLevelWithTheirText();
    void choosePreset_withoutChanges_noQuestion();
    void choosePreset_withChanges_asks_data();
    void choosePreset_withChanges_asks();
    void savePreset_proposal_data();
    void savePreset_proposal();
    void savePreset_refusesDefaultName_data();
    void savePreset_refusesDefaultName();
    void savePreset_emptyOrCancelled_takesOkBack_data();
    void savePreset_emptyOrCancelled_takesOkBack();
    void savePreset_replaceOrAppend_data();
    void savePreset_replaceOrAppend();
    void alignment_copyRules();
    void headerClick_copiesAlignmentToDataCells();
    void swatches_data();
    void swatches();
    void spinner_setsEveryCellAndClamps();
    void delete_returnsToDefault();
    void ok_withoutChanges_savesFile();
    void ok_saveFails_toldAndOldFileKept();
    void ok_changesAnsweredNo_restoresButStillSaves();
    void ok_changesAnsweredYes_storesPreset();
    void cancel_restoresStyleFromCreation_data();
    void cancel_restoresStyleFromCreation();
    void host_lifetimeRules();
    void styledExport_usesChangedStyle();

private:
    // Kept out of the slots section so that Qt Test does not take it for a test. The caller owns
    // the dialog, which is built on m_presets and m_prompter and so must go before cleanup() drops
    // the presets.
    std::unique_ptr<StyleDialog> open();
    // Path inside m_dir. No file exists there until something saves the presets, which the cancel
    // test relies on.
    QString m_file;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HtmlStylePresets> m_presets;
    // One object shared by all the tests; init() clears it so that neither leftover answers nor
    // recorded prompts reach the next one.
    ScriptedPrompter m_prompter;
};

void TestStyleDialog::init()
{
    // A new directory for each run keeps a presets file written by one test from being read by
    // another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("HTMLPresets.dat"));
    m_presets = std::make_unique<HtmlStylePresets>(m_file);
    // Set in memory only, nothing is written. With "<Default>" at combo index 0, Blue is entry 1
    // and Warm entry 2, the numbers used throughout. The current style is left as constructed,
    // which the tests expect to be the default.
    m_presets->presets = {makeStyle("Blue", 3), makeStyle("Warm", 5)};
    m_prompter.clear();
}

void TestStyleDialog::cleanup()
{
    // The presets go first because their file path points into the directory that the next line
    // removes.
    m_presets.reset();
    m_dir.reset();
}

std::unique_ptr<StyleDialog> TestStyleDialog::open()
{
    // A test that wants another current style must set it before calling open(), since the dialog
    // takes the style to restore on Cancel when it is created.
    auto d = std::make_unique<StyleDialog>(*m_presets, m_prompter);
    d->show();
    // Clicks and geometry checks need a window that is really shown. A failure is only a warning
    // because QVERIFY returns without a value and cannot be used in a function that returns the
    // dialog.
    if (!QTest::qWaitForWindowExposed(d.get()))
        qWarning("dialog not exposed");
    return d;
}

void TestStyleDialog::open_defaultStyle_showsDefaultsAndSelectsHeaderCell()
{
    auto d = open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Custom HTML Table Style"));
    QCOMPARE(Entries(d->presetCombo), (QStringList{"<Default>", "Blue", "Warm"}));
    QCOMPARE(d->presetCombo->currentIndex(), 0);
    QCOMPARE(sampleDiff(*d, HtmlStylePresets::defaultStyle()), QString());
    QVERIFY(!d->deletePresetButton->isEnabled());
    QCOMPARE(d->selectedRow, 0);
    QCOMPARE(d->selectedColumn, 0);
    // Exactly one of the 30 cells is marked as selected, the one that selectedRow and
    // selectedColumn name.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 10; ++i)
            QCOMPARE(d->cell(r, i)->selection(), r == 0 && i == 0);
    QVERIFY(d->alignCombo->isEnabled());
    QCOMPARE(d->alignCombo->currentIndex(), 1);         // Index column: left
    QCOMPARE(d->verticalAlignCombo->currentIndex(), 2); // header: bottom
    // 16777215 is 0xFFFFFF, white, the background of the selected header cell.
    QCOMPARE(d->backgroundColorSwatch->color(), 16777215u);
    // Opening fills the combo boxes and the spinner from the style. None of that may count as a
    // change by the user, and the internal flags must be back at rest afterwards.
    QVERIFY(!d->changesPending);
    QVERIFY(!d->suppressPrompt);
    QVERIFY(!d->updating);
    // This is the copy that Cancel, or No at the closing question, puts back.
    QVERIFY(d->savedStyle == HtmlStylePresets::defaultStyle());
    QVERIFY(m_prompter.shown.isEmpty());
    QVERIFY(!d->helpButton->isEnabled());
    QVERIFY(d->defaultButton->isHidden());
    QVERIFY(d->okButton->isDefault());
    QVERIFY(d->cellPaddingEdit->isReadOnly());
    QCOMPARE(d->tableFrame->palette().color(QPalette::Window), d->palette().color(QPalette::Button));
}

void TestStyleDialog::open_presetCurrent_selectsItsEntry()
{
    // The stored name may carry padding; entries and the match are trimmed.
    m_presets->currentStyle = makeStyle("Warm", 5);
    // Only the name differs from the Warm preset, so a match on the untrimmed text would leave the
    // combo box without a selection.
    m_presets->currentStyle.name = QStringLiteral("  Warm ");
    auto d = open();
    QCOMPARE(d->presetCombo->currentText(), QStringLiteral("Warm"));
    QVERIFY(d->deletePresetButton->isEnabled());
    QCOMPARE(sampleDiff(*d, makeStyle("Warm", 5)), QString());
    // After opening, the current style compares equal to the one with the unpadded name.
    QVERIFY(m_presets->currentStyle == makeStyle("Warm", 5));
    QVERIFY(!d->changesPending);
}

void TestStyleDialog::open_currentStyleNotInList_stillShowsIt()
{
    m_presets->currentStyle = makeStyle("Gone", 7);
    auto d = open();
    // Index -1 means no entry at all, not "<Default>". With nothing selected there is nothing to
    // delete, yet the sample is filled from the current style.
    QCOMPARE(d->presetCombo->currentIndex(), -1);
    QVERIFY(!d->deletePresetButton->isEnabled());
    QCOMPARE(sampleDiff(*d, makeStyle("Gone", 7)), QString());

    // Saving under its own name gives the preset its list entry back.
    m_prompter.answerInput(QStringLiteral("Gone"));
    QTest::mouseClick(d->savePresetButton, Qt::LeftButton);
    // The combo box has no current text here, so the proposal has to come from the name of the
    // current style.
    QCOMPARE(m_prompter.last().initial, QStringLiteral("Gone"));
    QCOMPARE(Entries(d->presetCombo), (QStringList{"<Default>", "Blue", "Warm", "Gone"}));
    QCOMPARE(d->presetCombo->currentText(), QStringLiteral("Gone"));
    QCOMPARE(presetNames(*m_presets), (QStringList{"Blue", "Warm", "Gone"}));
}

void TestStyleDialog::sample_captionsAndGrid()
{
    auto d = open();
    QCOMPARE(d->cell(0, 0)->caption(), QStringLiteral("Index"));
    // The two data rows carry different captions, so the sample shows two distinct records under
    // the header.
    QCOMPARE(d->cell(1, 1)->caption(), QStringLiteral("7\""));
    QCOMPARE(d->cell(2, 1)->caption(), QStringLiteral("10\""));
    QCOMPARE(d->cell(0, 8)->caption(), QStringLiteral("Tape Condition"));
    QCOMPARE(d->cell(2, 9)->caption(), QStringLiteral("KCW FM Air check"));
    QCOMPARE(d->cell(1, 5)->labelFont().pointSizeF(), 6.75);
    // Object names combine the row kind and the column: row 1 of the grid is the odd row, and 5 is
    // the zero-based column.
    QCOMPARE(d->cell(1, 5)->objectName(), QStringLiteral("oddRowCells_5"));
    // Entries 2 to 4 of captionLabels are the titles of the header, row 1 and row 2; the test
    // after this one reads them as r + 2.
    QCOMPARE(d->captionLabels[3]->text(), QStringLiteral("Row 1:"));
    QCOMPARE(d->sampleGroup->title(), QStringLiteral("HTML Table Format: "));

    // Neighbours overlap by one pixel so their borders share a line.
    const int widths[10] = {41, 49, 41, 49, 41, 97, 65, 65, 65, 81};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 10; ++i) {
            const QRect g = d->cell(r, i)->geometry();
            QCOMPARE(g.size(), QSize(widths[i], 25));
            // QRect::right() is left + width - 1, so equality means one shared pixel column. With
            // the first cell at x, 41 wide, the second starts at x + 40. bottom() works the same
            // way for the rows below.
            if (i > 0)
                QCOMPARE(g.left(), d->cell(r, i - 1)->geometry().right());
            if (r > 0)
                QCOMPARE(g.top(), d->cell(r - 1, i)->geometry().bottom());
        }
    // The frame surrounds all 30 cells with one pixel to spare on every side: 585 by 73 becomes
    // 587 by 75.
    const QRect all = d->cell(0, 0)->geometry().united(d->cell(2, 9)->geometry());
    QCOMPARE(d->selectionFrame->geometry(), all.adjusted(-1, -1, 1, 1));
}

void TestStyleDialog::sample_rowTitlesLevelWithTheirText()
{
    auto d = open();
    // Run again after each change. A QVERIFY2 failing inside a lambda returns only from the
    // lambda; the test is still marked as failed but goes on with its next step.
    auto check = [&] {
        for (int r = 0; r < 3; ++r) {
            const QLabel *title = d->captionLabels[r + 2];
            const ColorLabel *first = d->cell(r, 0);
            // The caption rectangle is relative to the cell, so the cell's own position is added
            // before the comparison with the title's geometry.
            const int text = first->y() + first->captionRect().center().y();
            QVERIFY2(
                qAbs(title->geometry().center().y() - text) <= 1,
                qPrintable(
                    QStringLiteral("row %1: title %2, text %3").arg(r).arg(title->geometry().center().y()).arg(text)));
        }
    };
    check(); // the default: header text at the bottom, rows' at the top
    QTest::mouseClick(d->cell(1, 0), Qt::LeftButton);
    // With a row 1 cell selected, the vertical alignment goes to both data rows, so two titles
    // have to move with their text, from top to bottom.
    d->verticalAlignCombo->setCurrentIndex(2);
    check();
    // Padding shifts text that sits at an edge of its cell, so the titles must be placed again
    // after a padding change too.
    d->cellPaddingSpin->setValue(6);
    check();
}

void TestStyleDialog::choosePreset_withoutChanges_noQuestion()
{
    auto d = open();
    // Setting the index from code raises the same currentIndexChanged signal as a choice by the
    // user, so the dialog reacts as it would to a click.
    d->presetCombo->setCurrentIndex(1);
    QVERIFY(m_prompter.shown.isEmpty());
    // Choosing a preset makes it the current style at once, without waiting for OK. Colours and
    // alignments edited in the sample behave differently and stay there until a save.
    QVERIFY(m_presets->currentStyle == makeStyle("Blue", 3));
    QCOMPARE(sampleDiff(*d, makeStyle("Blue", 3)), QString());
    QVERIFY(d->deletePresetButton->isEnabled());
    // The selected cell's attributes follow the new style.
    QCOMPARE(d->backgroundColorSwatch->color(), makeStyle("Blue", 3).headerBackgroundColor[0]);

    d->presetCombo->setCurrentIndex(0);
    QVERIFY(m_presets->currentStyle == HtmlStylePresets::defaultStyle());
    QVERIFY(!d->deletePresetButton->isEnabled());
    QVERIFY(m_prompter.shown.isEmpty());
}

void TestStyleDialog::choosePreset_withChanges_asks_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("presetsAfter");

    // The name is empty because a No must not lead on to the name prompt.
    QTest::newRow("No discards the change") << false << QString() << QStringList{"Blue", "Warm"};
    QTest::newRow("Yes stores it under a new name")
        << true << QStringLiteral("Mine") << QStringList{"Blue", "Warm", "Mine"};
    // Saving under the name of the set being left replaces it, so the list keeps its length and
    // order.
    QTest::newRow("Yes stores it over the old set") << true << QStringLiteral("Blue") << QStringList{"Blue", "Warm"};
}

void TestStyleDialog::choosePreset_withChanges_asks()
{
    QFETCH(bool, save);
    QFETCH(QString, name);
    QFETCH(QStringList, presetsAfter);

    m_presets->currentStyle = makeStyle("Blue", 3);
    auto d = open();
    // Prompts are answered from inside the click, so the answer has to be scripted before the
    // event that raises it.
    m_prompter.answerColor(0x00AA55);
    QTest::mouseClick(d->textColorSwatch, Qt::LeftButton);
    QVERIFY(d->changesPending);

    m_prompter.answer(save ? PromptAnswer::Yes : PromptAnswer::No);
    if (save)
        m_prompter.answerInput(name);
    // The question, the optional name prompt and the switch to Warm all take place within this
    // call.
    d->presetCombo->setCurrentIndex(2); // Warm

    // messages() is asked for the first message; the colour prompt from the swatch came earlier
    // but is of another kind.
    const ShownPrompt q = m_prompter.messages().at(0);
    QCOMPARE(q.title, QStringLiteral("Save Preset"));
    QCOMPARE(q.text, QStringLiteral("Save changes to curret set?"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);
    // The combo box has already moved to Warm when the name is asked for. The proposal must still
    // be Blue, the set whose changes are being saved.
    if (save)
        QCOMPARE(m_prompter.last().initial, QStringLiteral("Blue"));

    // Either way the chosen preset is shown and current.
    QCOMPARE(d->presetCombo->currentText(), QStringLiteral("Warm"));
    // Saving the old set makes a style current on the way, so this also checks that the switch the
    // user asked for comes out last.
    QVERIFY(m_presets->currentStyle == makeStyle("Warm", 5));
    QCOMPARE(sampleDiff(*d, makeStyle("Warm", 5)), QString());
    QVERIFY(!d->changesPending);
    QCOMPARE(presetNames(*m_presets), presetsAfter);
    QCOMPARE(Entries(d->presetCombo), QStringList{"<Default>"} + presetsAfter);

    // After a No, the Blue preset is looked up and must still have its old text colour, 0x000306.
    const HtmlTableStyle stored = m_presets->findPreset(save ? name : QStringLiteral("Blue"));
    QCOMPARE(stored.textColor, save ? 0x00AA55u : makeStyle("Blue", 3).textColor);
    if (save) {
        // Compares the whole style, so a save that disturbed another field would fail even with
        // the right text colour.
        HtmlTableStyle expected = makeStyle("Blue", 3);
        expected.name = name;
        expected.textColor = 0x00AA55;
        QVERIFY(stored == expected);
    }
}

void TestStyleDialog::savePreset_proposal_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("<Default> proposes nothing") << 0 << QString();
    QTest::newRow("a preset proposes its name") << 2 << QStringLiteral("Warm");
}

void TestStyleDialog::savePreset_proposal()
{
    QFETCH(int, entry);
    QFETCH(QString, proposal);
    auto d = open();
    // Entry 0 is already current after opening, so this moves the combo box only for the Warm row.
    d->presetCombo->setCurrentIndex(entry);
    QTest::mouseClick(d->savePresetButton, Qt::LeftButton); // script runs dry: cancelled
    // One prompt and no repeat: a cancelled name is not asked for again.
    QCOMPARE(m_prompter.count(ShownPrompt::Input), 1);
    const ShownPrompt p = m_prompter.last();
    QCOMPARE(p.title, QStringLiteral("Save Preset"));
    QCOMPARE(p.text, QStringLiteral("Preset Name:"));
    QCOMPARE(p.initial, proposal);
}

void TestStyleDialog::savePreset_refusesDefaultName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("exact") << QStringLiteral("<Default>");
    QTest::newRow("lower case") << QStringLiteral("<default>");
    // The reserved name is recognised after trimming and in any letter case. Ordinary preset
    // names, by contrast, are told apart by case.
    QTest::newRow("mixed, padded") << QStringLiteral("  <DeFAULT> ");
}

void TestStyleDialog::savePreset_refusesDefaultName()
{
    QFETCH(QString, answer);
    auto d = open();
    // Leaves a change pending, so the test can tell a refused save from a successful one by the
    // flag at the end.
    m_prompter.answerColor(0x112233);
    QTest::mouseClick(d->borderColorSwatch, Qt::LeftButton);
    m_prompter.answerInput(answer);
    QTest::mouseClick(d->savePresetButton, Qt::LeftButton);

    // The message is the last prompt, so a refusal ends the attempt instead of asking for another
    // name.
    const ShownPrompt m = m_prompter.last();
    QCOMPARE(m.kind, ShownPrompt::Message);
    QCOMPARE(m.text, QStringLiteral("Must Select a valid preset name."));
    QCOMPARE(m.title, QStringLiteral("Vondle"));
    QCOMPARE(m.buttons, PromptButtons::Ok);
    QCOMPARE(presetNames(*m_presets), (QStringList{"Blue", "Warm"}));
    QCOMPARE(Entries(d->presetCombo), (QStringList{"<Default>", "Blue", "Warm"}));
    QVERIFY(m_presets->currentStyle == HtmlStylePresets::defaultStyle());
    QVERIFY(d->changesPending); // the change is still there to save
}

void TestStyleDialog::savePreset_emptyOrCancelled_takesOkBack_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    // The text "Name" is passed along with a false ok flag, so code that looked only at the text
    // would wrongly store a preset.
    QTest::newRow("cancelled") << QStringLiteral("Name") << false;
    // Accepted by the user, but nothing is left after trimming, so it counts as no name at all.
    QTest::newRow("blank") << QStringLiteral("   ") << true;
}

void TestStyleDialog::savePreset_emptyOrCancelled_takesOkBack()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    auto d = open();
    // Set by hand to stand for an OK in progress. A save that ends without a name must clear it,
    // or the dialog would report acceptance with nothing saved.
    d->accepted = true;
    m_prompter.answerInput(answer, ok);
    QTest::mouseClick(d->savePresetButton, Qt::LeftButton);
    QVERIFY(!d->accepted);
    QCOMPARE(presetNames(*m_presets), (QStringList{"Blue", "Warm"}));
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0);
}

void TestStyleDialog::savePreset_replaceOrAppend_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("existing name replaces in place")
        << QStringLiteral("Blue") << QStringLiteral("Blue") << QStringList{"Blue", "Warm"};
    QTest::newRow("existing name with spaces replaces")
        << QStringLiteral("  Warm  ") << QStringLiteral("Warm") << QStringList{"Blue", "Warm"};
    // Matching is case-sensitive, so "blue" is appended after Warm and does not replace Blue.
    QTest::newRow("other letter case is a new preset")
        << QStringLiteral("blue") << QStringLiteral("blue") << QStringList{"Blue", "Warm", "blue"};
    // The first 32 characters end in the space after "past". Trimming takes that off as well, so
    // the stored name has 31 characters.
    QTest::newRow("long name is cut to 32") << QStringLiteral("A name that goes on and on past thirty-two")
                                            << QStringLiteral("A name that goes on and on past")
                                            << QStringList{"Blue", "Warm", "A name that goes on and on past"};
}

void TestStyleDialog::savePreset_replaceOrAppend()
{
    QFETCH(QString, answer);
    QFETCH(QString, storedName);
    QFETCH(QStringList, names);

    m_presets->currentStyle = makeStyle("Blue", 3);
    auto d = open();
    // Change one background and the padding, then save.
    QTest::mouseClick(d->cell(2, 4), Qt::LeftButton);
    // The background swatch acts on the selected cell alone, here row 2, column 4, which is
    // evenRowBackgroundColor[4] in the style.
    m_prompter.answerColor(0x0A0B0C);
    QTest::mouseClick(d->backgroundColorSwatch, Qt::LeftButton);
    // Padding belongs to the whole table, so this one does not depend on the selected cell. It
    // goes from the 3 of seed 3 to 6.
    d->cellPaddingSpin->setValue(6);
    QVERIFY(d->changesPending);

    m_prompter.answerInput(answer);
    QTest::mouseClick(d->savePresetButton, Qt::LeftButton);

    QCOMPARE(presetNames(*m_presets), names);
    // The combo box must list the saved set and select it by its stored name, which can differ
    // from the typed one through trimming or cutting.
    QCOMPARE(Entries(d->presetCombo), QStringList{"<Default>"} + names);
    QCOMPARE(d->presetCombo->currentText(), storedName);
    QVERIFY(d->deletePresetButton->isEnabled());
    QVERIFY(!d->changesPending);
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0); // the reselection asks nothing

    HtmlTableStyle expected = makeStyle("Blue", 3);
    expected.name = storedName;
    expected.evenRowBackgroundColor[4] = 0x0A0B0C;
    expected.cellPadding = 6;
    QVERIFY(m_presets->findPreset(storedName) == expected);
    // A save updates both the list and the current style, so the two must hold the same values.
    QVERIFY(m_presets->currentStyle == expected);
    QCOMPARE(sampleDiff(*d, expected), QString());
    // The cell stays selected.
    QCOMPARE(d->selectedRow, 2);
    QCOMPARE(d->selectedColumn, 4);
    QVERIFY(d->cell(2, 4)->selection());
}

void TestStyleDialog::alignment_copyRules()
{
    auto d = open();
    // Header cell: horizontal alignment for the whole column, vertical for the header only.
    QTest::mouseClick(d->cell(0, 3), Qt::LeftButton);
    QVERIFY(d->alignCombo->isEnabled());
    QVERIFY(d->alignLabel->isEnabled());
    QVERIFY(!d->changesPending);
    d->alignCombo->setCurrentIndex(2);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(d->cell(r, 3)->alignment(), 2);
    // The column next to it keeps its default, so the copy runs down the column and not along the
    // row.
    QCOMPARE(d->cell(0, 2)->alignment(), 0);
    QVERIFY(d->changesPending);
    d->verticalAlignCombo->setCurrentIndex(0);
    // The data cells keep 1, their default, while the header moves from 2 to 0: header and rows
    // have separate vertical values in the style.
    QCOMPARE(d->cell(0, 3)->verticalAlignment(), 0);
    QCOMPARE(d->cell(1, 3)->verticalAlignment(), 1);
    QCOMPARE(d->cell(2, 3)->verticalAlignment(), 1);

    // Row-1 cell: no horizontal choice; vertical alignment for both data rows.
    QTest::mouseClick(d->cell(1, 3), Qt::LeftButton);
    QVERIFY(!d->alignCombo->isEnabled());
    QVERIFY(!d->alignLabel->isEnabled());
    // The disabled combo box still shows the alignment of the column, the 2 set through the header
    // cell.
    QCOMPARE(d->alignCombo->currentIndex(), 2);
    QCOMPARE(d->verticalAlignCombo->currentIndex(), 1);
    d->verticalAlignCombo->setCurrentIndex(2);
    QCOMPARE(d->cell(1, 3)->verticalAlignment(), 2);
    QCOMPARE(d->cell(2, 3)->verticalAlignment(), 2);
    // The copy between the data rows leaves the header at 0 and column 4 untouched.
    QCOMPARE(d->cell(0, 3)->verticalAlignment(), 0);
    QCOMPARE(d->cell(1, 4)->verticalAlignment(), 1);

    // What was changed is what a saved preset holds.
    const HtmlTableStyle s = d->styleFromSample(QStringLiteral("x"));
    // styleFromSample() reads the values back from the cells. The style has one row entry per
    // column for both data rows, which is why the dialog has to keep those two rows alike.
    QCOMPARE(s.headerAlignment[3], 2);
    QCOMPARE(s.rowAlignment[3], 2);
    QCOMPARE(s.headerVerticalAlignment[3], 0);
    QCOMPARE(s.rowVerticalAlignment[3], 2);
}

void TestStyleDialog::headerClick_copiesAlignmentToDataCells()
{
    HtmlTableStyle odd = makeStyle("Odd", 4);
    // Seed 4 gives column 6 the value 1 for header and rows, (6 + 4) % 3. Raising the header to 2
    // makes them disagree, which the alignment combo box cannot produce since it sets the whole
    // column.
    odd.headerAlignment[6] = 2;
    odd.rowAlignment[6] = 1;
    m_presets->presets = {odd};
    m_presets->currentStyle = odd;
    auto d = open();
    // Opening shows the stored values as they are; the first cell is selected then, so column 6
    // has not been evened out yet.
    QCOMPARE(d->cell(1, 6)->alignment(), 1);
    QTest::mouseClick(d->cell(0, 6), Qt::LeftButton);
    QCOMPARE(d->cell(1, 6)->alignment(), 2);
    QCOMPARE(d->cell(2, 6)->alignment(), 2);
    QVERIFY(!d->changesPending); // the dialog's own doing, not the user's
}

void TestStyleDialog::swatches_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("byKey");

    // The swatches are given by object name, because the test finds them with findChild().
    QTest::newRow("background") << QStringLiteral("backgroundColorSwatch") << true << false;
    QTest::newRow("border") << QStringLiteral("borderColorSwatch") << true << false;
    QTest::newRow("text") << QStringLiteral("textColorSwatch") << true << false;
    QTest::newRow("text, Space key") << QStringLiteral("textColorSwatch") << true << true;
    // In the cancelled rows the scripted prompt still carries a colour, so a dialog that ignored
    // the result flag would apply it and fail.
    QTest::newRow("background, dialog cancelled") << QStringLiteral("backgroundColorSwatch") << false << false;
    QTest::newRow("border, dialog cancelled") << QStringLiteral("borderColorSwatch") << false << false;
    QTest::newRow("text, dialog cancelled") << QStringLiteral("textColorSwatch") << false << false;
}

void TestStyleDialog::swatches()
{
    QFETCH(QString, swatch);
    QFETCH(bool, chosen);
    QFETCH(bool, byKey);
    constexpr uint32_t c = 0x336699;

    m_presets->currentStyle = makeStyle("Warm", 5);
    auto d = open();
    // Row 1, column 7 is selected so that the background case must land in
    // oddRowBackgroundColor[7]; the header cell selected at opening would not show that the
    // selection is respected.
    QTest::mouseClick(d->cell(1, 7), Qt::LeftButton);
    auto *sw = d->findChild<ColorSwatch *>(swatch);
    QVERIFY(sw);
    const uint32_t before = sw->color();
    m_prompter.answerColor(c, chosen);
    if (byKey)
        QTest::keyClick(sw, Qt::Key_Space);
    else
        QTest::mouseClick(sw, Qt::LeftButton);

    // Counted for every row: a cancelled colour dialog must have been shown, not skipped.
    QCOMPARE(m_prompter.count(ShownPrompt::Color), 1);
    QCOMPARE(d->changesPending, chosen);
    QCOMPARE(sw->color(), chosen ? c : before);

    // Stays the unchanged Warm style in the cancelled rows. Otherwise exactly one field is
    // replaced, so a colour that spread to other cells or fields is caught by sampleDiff().
    HtmlTableStyle expected = makeStyle("Warm", 5);
    if (chosen) {
        if (swatch == "backgroundColorSwatch")
            expected.oddRowBackgroundColor[7] = c;
        else if (swatch == "borderColorSwatch")
            expected.borderColor = c;
        else
            expected.textColor = c;
    }
    QCOMPARE(sampleDiff(*d, expected), QString());
    // Nothing reaches the current style before a save.
    QVERIFY(m_presets->currentStyle == makeStyle("Warm", 5));
}

void TestStyleDialog::spinner_setsEveryCellAndClamps()
{
    auto d = open();
    QCOMPARE(d->cellPaddingSpin->minimum(), 0);
    QCOMPARE(d->cellPaddingSpin->maximum(), 10);
    // The read-only edit mirrors the spinner; the default padding is 1, so one step up gives 2 in
    // the edit and in all 30 cells.
    QCOMPARE(d->cellPaddingEdit->text(), QStringLiteral("1"));
    d->cellPaddingSpin->stepUp();
    QCOMPARE(d->cellPaddingEdit->text(), QStringLiteral("2"));
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 10; ++i)
            QCOMPARE(d->cell(r, i)->cellPadding(), int16_t(2));
    QVERIFY(d->changesPending);

    // A stored padding beyond what the spinner offers is shown, and used, as its limit.
    HtmlTableStyle wide = makeStyle("Wide", 2);
    // Appended behind Blue and Warm, so it becomes entry 3 of the combo box. The first dialog is
    // destroyed and a new one opened to offer it.
    wide.cellPadding = 40;
    m_presets->presets.append(wide);
    d.reset();
    m_prompter.clear();
    d = open();
    d->presetCombo->setCurrentIndex(3);
    QCOMPARE(d->cellPaddingSpin->value(), 10);
    QCOMPARE(d->cell(2, 9)->cellPadding(), int16_t(10));
    // Saving this style again would store 10, not the 40 it was loaded with.
    QCOMPARE(d->styleFromSample(QStringLiteral("Wide")).cellPadding, int16_t(10));
}

void TestStyleDialog::delete_returnsToDefault()
{
    m_presets->currentStyle = makeStyle("Blue", 3);
    auto d = open();

    // No comes first to show that the question alone changes nothing: list, file order and
    // selection stay as they were.
    m_prompter.answer(PromptAnswer::No);
    QTest::mouseClick(d->deletePresetButton, Qt::LeftButton);
    const ShownPrompt q = m_prompter.last();
    QCOMPARE(q.title, QStringLiteral("Delete Preset"));
    QCOMPARE(q.text, QStringLiteral("Delete the selected preset: Blue?"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);
    QCOMPARE(presetNames(*m_presets), (QStringList{"Blue", "Warm"}));
    QCOMPARE(d->presetCombo->currentText(), QStringLiteral("Blue"));

    m_prompter.answer(PromptAnswer::Yes);
    QTest::mouseClick(d->deletePresetButton, Qt::LeftButton);
    QCOMPARE(presetNames(*m_presets), (QStringList{"Warm"}));
    QCOMPARE(Entries(d->presetCombo), (QStringList{"<Default>", "Warm"}));
    // With the current preset gone the dialog falls back to "<Default>", which cannot be deleted,
    // so the button goes off as well.
    QCOMPARE(d->presetCombo->currentIndex(), 0);
    QVERIFY(!d->deletePresetButton->isEnabled());
    QVERIFY(m_presets->currentStyle == HtmlStylePresets::defaultStyle());
    QCOMPARE(sampleDiff(*d, HtmlStylePresets::defaultStyle()), QString());
    // Just the two delete questions; moving the selection to "<Default>" must not raise one of its
    // own.
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 2);
}

void TestStyleDialog::ok_withoutChanges_savesFile()
{
    auto d = open();
    // Choosing a preset is not a pending change, so OK closes without a question and Warm is what
    // gets stored.
    d->presetCombo->setCurrentIndex(2);
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(d->accepted);
    QVERIFY(d->isHidden());
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0);

    // A second object reads the file, so the checks cover what was written and not what m_presets
    // holds in memory. The file keeps the current style along with the list.
    HtmlStylePresets reread(m_file);
    reread.loadPresets();
    QCOMPARE(presetNames(reread), (QStringList{"Blue", "Warm"}));
    QVERIFY(reread.currentStyle == makeStyle("Warm", 5));
}

// A full disk at the OK: the user hears of it, and the presets file keeps what it held.
void TestStyleDialog::ok_saveFails_toldAndOldFileKept()
{
    // Writes a good file first, with the default as current style; the failed save must leave
    // exactly these bytes.
    QVERIFY(m_presets->savePresets());
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed so that the same QFile can be opened again at the end; opening one that is already
    // open fails.
    file.close();
    auto d = open();
    d->presetCombo->setCurrentIndex(2);
    {
        // Confined to this block so that the failure set up here applies to the click alone and
        // not to the reading below.
        FileSteps disk;
        disk.fail(QStringLiteral("write tmp"), ENOSPC);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    }
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 1);
    QCOMPARE(m_prompter.last().text, QStringLiteral("The style presets could not be saved to %1.").arg(m_file));
    QCOMPARE(m_prompter.last().icon, PromptIcon::Warning);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestStyleDialog::ok_changesAnsweredNo_restoresButStillSaves()
{
    m_presets->currentStyle = makeStyle("Blue", 3);
    auto d = open();
    // A preset saved during this showing, then a further change left pending.
    m_prompter.answerInput(QStringLiteral("Extra"));
    // Makes Extra the current style and clears the pending flag, so the colour change that follows
    // is the only thing OK asks about.
    QTest::mouseClick(d->savePresetButton, Qt::LeftButton);
    m_prompter.answerColor(0x445566);
    QTest::mouseClick(d->textColorSwatch, Qt::LeftButton);

    m_prompter.answer(PromptAnswer::No);
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    const ShownPrompt q = m_prompter.last();
    QCOMPARE(q.title, QStringLiteral("Save Changes"));
    QCOMPARE(q.text, QStringLiteral("Save Changes?"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);

    // Answering No counts as not accepted for the caller, yet the file is still written below.
    QVERIFY(!d->accepted);
    QVERIFY(d->isHidden());
    QVERIFY(!d->changesPending);
    // Restored to the style from opening, Blue, and not to Extra, which was saved in between.
    QVERIFY(m_presets->currentStyle == makeStyle("Blue", 3));

    HtmlStylePresets reread(m_file);
    reread.loadPresets();
    QCOMPARE(presetNames(reread), (QStringList{"Blue", "Warm", "Extra"}));
    QVERIFY(reread.currentStyle == makeStyle("Blue", 3));
    // Extra was stored before the colour change, so it holds 0x000306 and not the discarded
    // 0x445566.
    QCOMPARE(reread.findPreset(QStringLiteral("Extra")).textColor, makeStyle("Blue", 3).textColor);
}

void TestStyleDialog::ok_changesAnsweredYes_storesPreset()
{
    auto d = open();
    m_prompter.answerColor(0x0000FF);
    QTest::mouseClick(d->borderColorSwatch, Qt::LeftButton);
    // Yes at the closing question leads to the same name prompt as the save button; accepted stays
    // true only because a usable name follows.
    m_prompter.answer(PromptAnswer::Yes);
    m_prompter.answerInput(QStringLiteral("Red Lines"));
    QTest::mouseClick(d->okButton, Qt::LeftButton);

    QVERIFY(d->accepted);
    QCOMPARE(m_presets->currentStyle.name, QStringLiteral("Red Lines"));
    QCOMPARE(m_presets->currentStyle.borderColor, 0x0000FFu);
    HtmlStylePresets reread(m_file);
    reread.loadPresets();
    QCOMPARE(presetNames(reread), (QStringList{"Blue", "Warm", "Red Lines"}));
    // Compares file and memory in full, so the current style was written after the new preset had
    // been stored.
    QVERIFY(reread.currentStyle == m_presets->currentStyle);
}

void TestStyleDialog::cancel_restoresStyleFromCreation_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
}

void TestStyleDialog::cancel_restoresStyleFromCreation()
{
    QFETCH(QString, how);
    m_presets->currentStyle = makeStyle("Warm", 5);
    auto d = open();
    d->presetCombo->setCurrentIndex(1);
    // Saving makes Kept current, so there are now two candidates to return to. The test expects
    // the style from creation, Warm, and not the last one saved.
    m_prompter.answerInput(QStringLiteral("Kept"));
    QTest::mouseClick(d->savePresetButton, Qt::LeftButton);
    QVERIFY(m_presets->currentStyle.name == QStringLiteral("Kept"));
    m_prompter.answerColor(0x010101);
    QTest::mouseClick(d->textColorSwatch, Qt::LeftButton);
    // All three ways of leaving must clear the flag, or the caller would take the dismissal for an
    // OK.
    d->accepted = true; // left over from an earlier OK

    if (how == "button")
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(d.get(), Qt::Key_Escape);
    else
        d->close();

    QVERIFY(!d->accepted);
    QVERIFY(d->isHidden());
    QVERIFY(!d->changesPending);
    QVERIFY(m_presets->currentStyle == makeStyle("Warm", 5));
    // The text colour is still pending at this point. Unlike OK, Cancel discards it without
    // asking.
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0);
    // The file is not written; the preset stays in memory for a later OK.
    QVERIFY(!QFile::exists(m_file));
    QCOMPARE(presetNames(*m_presets), (QStringList{"Blue", "Warm", "Kept"}));
}

void TestStyleDialog::host_lifetimeRules()
{
    // Held by a pointer so that the test can destroy the host partway through and see what becomes
    // of its dialog. The reference must not be used after that.
    auto owner = std::make_unique<StyleDialogHost>(*m_presets, m_prompter);
    StyleDialogHost &host = *owner;
    QVERIFY(!host.dialog());

    // Each showing is modal; the button is pressed from inside its loop.
    auto pressLater = [](const char *button, std::function<void(StyleDialog *)> before = {}) {
        // A zero timer fires once an event loop runs, which here is the one inside host.show().
        // Both values are captured by copy, since pressLater() has returned by then; the button
        // name is a string literal and outlives it.
        QTimer::singleShot(0, [button, before] {
            auto *d = qobject_cast<StyleDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            if (before)
                before(d);
            d->findChild<QPushButton *>(QLatin1String(button))->click();
        });
    };

    // Must be called before show(), which does not return until the dialog is closed. The extra
    // step selects Blue ahead of the click.
    pressLater("okButton", [](StyleDialog *d) { d->presetCombo->setCurrentIndex(1); });
    QVERIFY(host.show(nullptr));
    // A QPointer turns null when its object is destroyed, so it shows later whether the host kept
    // the dialog. The plain address is noted as well because the QPointer will no longer have it.
    QPointer<StyleDialog> first = host.dialog();
    const StyleDialog *firstRaw = first.data();
    QVERIFY(first);
    // After OK the dialog is only hidden and stays with the host for the next showing.
    QVERIFY(first->isHidden());
    QVERIFY(m_presets->currentStyle == makeStyle("Blue", 3));

    // The second showing resumes the same dialog, selection and saved style included.
    StyleDialog *seen = nullptr;
    // seen is captured by reference, which holds because it lives until the end of the test and
    // the timer fires during the show() below.
    pressLater("cancelButton", [&seen](StyleDialog *d) {
        seen = d;
        QCOMPARE(d->presetCombo->currentText(), QStringLiteral("Blue"));
    });
    QVERIFY(!host.show(nullptr));
    QVERIFY(seen == firstRaw); // (compared as addresses: the dialog is gone by now)
    // Back to the default, not to the Blue accepted in the first showing: the saved style dates
    // from the creation of the dialog, and this is still the same one.
    QVERIFY(m_presets->currentStyle == HtmlStylePresets::defaultStyle());
    // Cancel ends the life of the dialog, and the host must forget it as well, so the next show()
    // builds a new one.
    QVERIFY(!first);
    QVERIFY(!host.dialog());

    // A new dialog after a Cancel takes its saved style afresh.
    m_presets->currentStyle = makeStyle("Warm", 5);
    pressLater("cancelButton", [](StyleDialog *d) { d->presetCombo->setCurrentIndex(0); });
    // The step switched to "<Default>" before cancelling. Getting Warm back proves that the new
    // dialog saved its own starting style and did not reuse the earlier one.
    QVERIFY(!host.show(nullptr));
    QVERIFY(m_presets->currentStyle == makeStyle("Warm", 5));

    // The host destroys a dialog it still keeps.
    pressLater("okButton");
    QVERIFY(host.show(nullptr));
    QPointer<StyleDialog> kept = host.dialog();
    QVERIFY(kept);
    owner.reset();
    QVERIFY(!kept);
}

// From the dialog to the file: what OK leaves current is what a styled export writes.
void TestStyleDialog::styledExport_usesChangedStyle()
{
    // The second text ends up in the last column of the report, so "First" and "Second" tell the
    // two data rows apart in the HTML.
    const QList<TapeRecord> tapes{testTape(QStringLiteral("1"), QStringLiteral("First")),
                                  testTape(QStringLiteral("2"), QStringLiteral("Second"))};
    // An empty string means success; comparing with one makes a failure print its reason.
    QCOMPARE(buildTestStore(m_dir->path(), tapes), QString());
    RecordStore store;
    // The store is opened from the "data" folder beneath the same temporary directory the test
    // data was built in.
    QVERIFY(
        store.initialize(int16_t(TapeRecordLength), m_dir->filePath(QStringLiteral("data")), QStringLiteral("ReelData"))
            .ok());
    QVERIFY(store.open().ok());

    auto d = open();
    QTest::mouseClick(d->cell(0, 2), Qt::LeftButton); // Length header
    m_prompter.answerColor(0x123456);
    QTest::mouseClick(d->backgroundColorSwatch, Qt::LeftButton);
    // The header cell is selected, so the right alignment applies to the whole Length column.
    d->alignCombo->setCurrentIndex(2);
    QTest::mouseClick(d->cell(2, 9), Qt::LeftButton); // Label, second data row
    m_prompter.answerColor(0x654321);
    QTest::mouseClick(d->backgroundColorSwatch, Qt::LeftButton);
    // Reaches both data rows, although the background chosen just before belongs to the second one
    // only.
    d->verticalAlignCombo->setCurrentIndex(0);
    m_prompter.answerColor(0x0000FF);
    QTest::mouseClick(d->borderColorSwatch, Qt::LeftButton);
    // The three kinds of change above are still pending, so OK asks and then wants a name; both
    // answers are scripted ahead of the click.
    m_prompter.answer(PromptAnswer::Yes);
    m_prompter.answerInput(QStringLiteral("Export Look"));
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(d->accepted);

    Options options;
    // Makes the export use the style passed to the writer below, which is the one OK has left as
    // current.
    options.useCustomColorHtml = true;
    ReportWriter exporter(store, options, m_presets->currentStyle, m_prompter);
    // All ten columns in their own order, so column i of the report takes entry i of the
    // per-column arrays in the style.
    exporter.exportColumns = makeExportColumns({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    TapeList list(mainListHeaders());
    addMainListRow(list, tapes[0], 1);
    addMainListRow(list, tapes[1], 2);
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Written to a buffer in memory, so the result can be searched without a file on disk.
    QCOMPARE(exporter.writeReport(out, ExportFileType::Html, *list.tapeModel()), ReportWriter::Outcome::Done);
    store.close();

    const QString html = QString::fromUtf8(out.data());
    // RIGHT and BOTTOM are both value 2: the first was set through the combo box, the second is
    // the header's default. htmlColor() builds the expected text, so the test does not depend on
    // how the number is spelt in HTML.
    QVERIFY2(html.contains(QStringLiteral("<TD ALIGN=\"RIGHT\" VALIGN=\"BOTTOM\" BGCOLOR=\"") + htmlColor(0x123456)
                           + QStringLiteral("\">Length</TD>")),
             qPrintable(html));
    // MIDDLE is vertical value 0 from the combo box, and LEFT is the untouched default of that
    // column.
    QVERIFY(html.contains(QStringLiteral("<TD ALIGN=\"LEFT\" VALIGN=\"MIDDLE\" BGCOLOR=\"") + htmlColor(0x654321)
                          + QStringLiteral("\">Second</TD>")));
    // The first data row keeps its own background, with the new vertical alignment.
    QVERIFY(html.contains(QStringLiteral("VALIGN=\"MIDDLE\" BGCOLOR=\"#FFFFFF\">First</TD>")));
    // The border colour reaches the report as a BGCOLOR value, so it is looked for in that form.
    QVERIFY(html.contains(QStringLiteral("BGCOLOR=\"") + htmlColor(0x0000FF) + QStringLiteral("\"")));
}

// Supplies main() with an application object, which widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestStyleDialog)
#include "tst_styledialog.moc"
