/*
 * Drives the table-style dialog through real clicks, keys and combo box changes, with a scripted
 * prompter standing in for message boxes, name input and colour choice. A test queues its answers
 * first, acts on the dialog, then compares three places: the sample grid, the shared preset
 * collection and, after OK, the file read back through a second collection. Edits stay in the
 * sample until a save moves them into the collection, so many checks look at both sides of that
 * step. The last tests cover the host that keeps or destroys the dialog between showings, and the
 * path from a changed style to exported HTML.
 */
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "export/colorlabel.h"
#include "export/exportsupport.h"
#include "export/frmcusthtmlcolors.h"
#include "export/htmlcolorpresets.h"
#include "platform/scriptedprompter.h"
#include "prefs/options.h"
#include "store/recordstore.h"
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

#include <memory>

namespace {

// A style unlike the default in every field; the seed keeps two of them apart.
HtmlTableStyle MakeStyle(const QString &name, int seed)
{
    // Seeds 3 and 5 give the two stock presets. With seed 3 the padding is 3, the border 0x303030
    // and the text 0x000306; with seed 5 they are 5, 0x505050 and 0x00050A.
    HtmlTableStyle s = HTMLColorPresets::DefaultStyle();
    s.Name = name;
    // The remainder stays within 0 to 10, the range of the dialog's spinner. A larger padding
    // would be clamped on display, and SampleDiff would then report a difference.
    s.CellPadding = int16_t(seed % 11);
    s.BorderColor = 0x101010u * uint32_t(seed);
    s.TextColor = 0x000102u * uint32_t(seed);
    for (size_t i = 0; i < 10; ++i) {
        // Gives 0, 1 or 2, the index values the alignment boxes use. Neighbouring columns differ,
        // so a value applied to the wrong column shows up.
        s.HeaderAlignment[i] = int32_t((i + size_t(seed)) % 3);
        // Kept equal to the header on purpose: selecting a header cell copies its alignment to the
        // data cells below, which would make the sample differ from a style where the two
        // disagree. The test that needs a mismatch sets it by hand.
        s.RowAlignment[i] = s.HeaderAlignment[i];
        s.HeaderVerticalAlignment[i] = int32_t((i + size_t(seed) + 1) % 3);
        s.RowVerticalAlignment[i] = int32_t((i + size_t(seed) + 2) % 3);
        // Seed, row kind and column each get their own bits, so the backgrounds of one style are
        // all different. Seed 3, column 4 gives 0x030004 for the header, 0x030104 for row 1 and
        // 0x030204 for row 2.
        s.HeaderBGColor[i] = uint32_t(seed) << 16 | uint32_t(i);
        s.Row1BGColor[i] = uint32_t(seed) << 16 | uint32_t(0x100 + i);
        s.Row2BGColor[i] = uint32_t(seed) << 16 | uint32_t(0x200 + i);
    }
    return s;
}

// Empty when the sample shows the style, else the first difference.
QString SampleDiff(const frmCUSTHTMLCOLORS &d, const HtmlTableStyle &s)
{
    // Both data rows are compared with the same alignment arrays, since a style holds one set for
    // them, while each row has a background array of its own.
    for (int i = 0; i < 10; ++i) {
        const size_t u = size_t(i);
        const ColorLabel *h = d.cell(0, i), *r1 = d.cell(1, i), *r2 = d.cell(2, i);
        if (h->BGColor() != s.HeaderBGColor[u] || r1->BGColor() != s.Row1BGColor[u]
            || r2->BGColor() != s.Row2BGColor[u])
            return QStringLiteral("background, column %1").arg(i);
        if (h->Alignment() != s.HeaderAlignment[u] || r1->Alignment() != s.RowAlignment[u]
            || r2->Alignment() != s.RowAlignment[u])
            return QStringLiteral("alignment, column %1").arg(i);
        if (h->VerticalAlignment() != s.HeaderVerticalAlignment[u]
            || r1->VerticalAlignment() != s.RowVerticalAlignment[u]
            || r2->VerticalAlignment() != s.RowVerticalAlignment[u])
            return QStringLiteral("vertical alignment, column %1").arg(i);
        for (const ColorLabel *c : {h, r1, r2})
            if (c->BorderColor() != s.BorderColor || c->TextColor() != s.TextColor
                || c->CellPadding() != s.CellPadding)
                return QStringLiteral("table-wide value, column %1").arg(i);
    }
    // The background swatch is left out because it follows the selected cell and not the style as
    // a whole.
    if (d.PicTEXTCOLOR->color() != s.TextColor || d.PicBORDERCOLOR->color() != s.BorderColor
        || d.ShapeBorder->color() != s.BorderColor || d.UpDownCELLPADDING->value() != s.CellPadding)
        return QStringLiteral("swatches or spinner");
    // A null string compares equal to QString(), so callers can use QCOMPARE and see the text of
    // the first difference when a test fails.
    return {};
}

QStringList Entries(const QComboBox *c)
{
    // Includes the <Default> entry at index 0, so entry n of the box stands for Presets[n - 1].
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

QStringList PresetNames(const HTMLColorPresets &p)
{
    // Keeps the stored order, which lets a test tell a preset replaced in place from one appended
    // at the end.
    QStringList out;
    for (const HtmlTableStyle &s : p.Presets)
        out << s.Name;
    return out;
}

} // namespace

// Qt Test calls the private slots as tests, with init() and cleanup() around each one and around
// each row of a matching _data slot. No preset, file or queued answer is therefore carried from
// one row to the next.
class TestCustHtmlColors : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void open_defaultStyle_showsDefaultsAndSelectsHeaderCell();
    void open_presetCurrent_selectsItsEntry();
    void open_currentStyleNotInList_stillShowsIt();
    void sample_captionsAndGrid();
    void choosePreset_withoutChanges_noQuestion();
    void choosePreset_withChanges_asks_data();
    void choosePreset_withChanges_asks();
    void savePreset_proposal_data();
    void savePreset_proposal();
    void savePreset_refusesDefaultName_data();
    void savePreset_refusesDefaultName();
    void savePreset_emptyOrCancelled_setsCancelTag_data();
    void savePreset_emptyOrCancelled_setsCancelTag();
    void savePreset_replaceOrAppend_data();
    void savePreset_replaceOrAppend();
    void alignment_copyRules();
    void headerClick_copiesAlignmentToDataCells();
    void swatches_data();
    void swatches();
    void spinner_setsEveryCellAndClamps();
    void delete_returnsToDefault();
    void ok_withoutChanges_savesFile();
    void ok_changesAnsweredNo_restoresButStillSaves();
    void ok_changesAnsweredYes_storesPreset();
    void cancel_restoresStyleFromCreation_data();
    void cancel_restoresStyleFromCreation();
    void host_lifetimeRules();
    void styledExport_usesChangedStyle();

private:
    std::unique_ptr<frmCUSTHTMLCOLORS> open();
    // Path inside m_dir. Nothing exists there until the dialog writes the presets, which the
    // Cancel test relies on.
    QString m_file;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HTMLColorPresets> m_presets;
    // Lives as long as the test object, unlike the other fixtures, so init() has to clear it. It
    // records the prompts shown as well as handing out the queued answers.
    ScriptedPrompter m_prompter;
};

void TestCustHtmlColors::init()
{
    // A new directory per run keeps a preset file written by one test from being read by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("HTMLPresets.dat"));
    m_presets = std::make_unique<HTMLColorPresets>(m_file);
    // CurrentStyle is not set here, so a test that doesn't assign it starts from the default
    // style.
    m_presets->Presets = {MakeStyle("Blue", 3), MakeStyle("Warm", 5)};
    m_prompter.clear();
}

void TestCustHtmlColors::cleanup()
{
    // Dialogs are locals of the test functions and are gone by this point. They work on *m_presets
    // directly, so one that outlived this reset would be left with a dangling reference.
    m_presets.reset();
    m_dir.reset();
}

std::unique_ptr<frmCUSTHTMLCOLORS> TestCustHtmlColors::open()
{
    // The caller owns the dialog. It shares the fixture's presets and prompter, so a test can set
    // up CurrentStyle before this call and inspect the results afterwards.
    auto d = std::make_unique<frmCUSTHTMLCOLORS>(*m_presets, m_prompter);
    d->show();
    // A warning is all that is possible here: QVERIFY expands to a return without a value, which
    // does not compile in a function that returns a pointer.
    if (!QTest::qWaitForWindowExposed(d.get()))
        qWarning("dialog not exposed");
    return d;
}

void TestCustHtmlColors::open_defaultStyle_showsDefaultsAndSelectsHeaderCell()
{
    auto d = open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Custom HTML Table Style"));
    QCOMPARE(Entries(d->cmbPRESETS), (QStringList{"<Default>", "Blue", "Warm"}));
    QCOMPARE(d->cmbPRESETS->currentIndex(), 0);
    QCOMPARE(SampleDiff(*d, HTMLColorPresets::DefaultStyle()), QString());
    QVERIFY(!d->cmdDELETEPRESET->isEnabled());
    QCOMPARE(d->SelectedRow, 0);
    QCOMPARE(d->SelectedColumn, 0);
    // Exactly one of the thirty cells may be marked, the one named by SelectedRow and
    // SelectedColumn.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 10; ++i)
            QCOMPARE(d->cell(r, i)->Selection(), r == 0 && i == 0);
    QVERIFY(d->cmbALIGN->isEnabled());
    QCOMPARE(d->cmbALIGN->currentIndex(), 1);  // Index column: left
    QCOMPARE(d->cmbVALIGN->currentIndex(), 2); // header: bottom
    QCOMPARE(d->PicBACKGROUNDCOLOR->color(), 16777215u);
    QVERIFY(!d->ChangesPending);
    QVERIFY(!d->SuppressPrompt);
    QVERIFY(!d->Updating);
    // SavedStyle is the copy taken at creation that Cancel goes back to, so it has to match the
    // current style before the user does anything.
    QVERIFY(d->SavedStyle == HTMLColorPresets::DefaultStyle());
    QVERIFY(m_prompter.shown.isEmpty());
    QVERIFY(!d->cmdHELP->isEnabled());
    QVERIFY(d->cmdDEFAULT->isHidden());
    QVERIFY(d->cmdOK->isDefault());
    QVERIFY(d->txtCellPadding->isReadOnly());
    QCOMPARE(d->fraTable->palette().color(QPalette::Window),
             d->palette().color(QPalette::Button));
}

void TestCustHtmlColors::open_presetCurrent_selectsItsEntry()
{
    // The stored name may carry padding; entries and the match are trimmed.
    m_presets->CurrentStyle = MakeStyle("Warm", 5);
    m_presets->CurrentStyle.Name = QStringLiteral("  Warm ");
    auto d = open();
    QCOMPARE(d->cmbPRESETS->currentText(), QStringLiteral("Warm"));
    QVERIFY(d->cmdDELETEPRESET->isEnabled());
    QCOMPARE(SampleDiff(*d, MakeStyle("Warm", 5)), QString());
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Warm", 5));
    QVERIFY(!d->ChangesPending);
}

void TestCustHtmlColors::open_currentStyleNotInList_stillShowsIt()
{
    m_presets->CurrentStyle = MakeStyle("Gone", 7);
    auto d = open();
    // With no matching entry the box has no selection, and so there is nothing that Delete could
    // act on. The sample still takes its values from CurrentStyle.
    QCOMPARE(d->cmbPRESETS->currentIndex(), -1);
    QVERIFY(!d->cmdDELETEPRESET->isEnabled());
    QCOMPARE(SampleDiff(*d, MakeStyle("Gone", 7)), QString());

    // Saving under its own name gives the preset its list entry back.
    m_prompter.answerInput(QStringLiteral("Gone"));
    QTest::mouseClick(d->cmdSAVEPRESET, Qt::LeftButton);
    // The proposal comes from the style on show, not from the box, which has no selection at this
    // point.
    QCOMPARE(m_prompter.last().initial, QStringLiteral("Gone"));
    QCOMPARE(Entries(d->cmbPRESETS), (QStringList{"<Default>", "Blue", "Warm", "Gone"}));
    QCOMPARE(d->cmbPRESETS->currentText(), QStringLiteral("Gone"));
    QCOMPARE(PresetNames(*m_presets), (QStringList{"Blue", "Warm", "Gone"}));
}

void TestCustHtmlColors::sample_captionsAndGrid()
{
    auto d = open();
    QCOMPARE(d->cell(0, 0)->Caption(), QStringLiteral("Index"));
    QCOMPARE(d->cell(1, 1)->Caption(), QStringLiteral("7\""));
    QCOMPARE(d->cell(2, 1)->Caption(), QStringLiteral("10\""));
    QCOMPARE(d->cell(0, 8)->Caption(), QStringLiteral("Tape Condition"));
    QCOMPARE(d->cell(2, 9)->Caption(), QStringLiteral("KCW FM Air check"));
    QCOMPARE(d->cell(1, 5)->LabelFont().pointSizeF(), 6.75);
    QCOMPARE(d->cell(1, 5)->objectName(), QStringLiteral("lblROW1_5"));
    QCOMPARE(d->lbl[3]->text(), QStringLiteral("Row 1:"));
    QCOMPARE(d->fra->title(), QStringLiteral("HTML Table Format: "));

    // Neighbours overlap by one pixel so their borders share a line.
    const int widths[10] = {41, 49, 41, 49, 41, 97, 65, 65, 65, 81};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 10; ++i) {
            // QRect::right() is left + width - 1, so the equality below means exactly one shared
            // pixel: a 41-pixel cell at x ends at x + 40, where its neighbour begins. The same
            // holds for bottom() between rows.
            const QRect g = d->cell(r, i)->geometry();
            QCOMPARE(g.size(), QSize(widths[i], 25));
            if (i > 0)
                QCOMPARE(g.left(), d->cell(r, i - 1)->geometry().right());
            if (r > 0)
                QCOMPARE(g.top(), d->cell(r - 1, i)->geometry().bottom());
        }
    // The widths add up to 594 and lose 9 pixels to the overlaps, giving 585; three rows of 25
    // lose 2, giving 73. The frame is one pixel larger on each side, so it measures 587 by 75.
    const QRect all = d->cell(0, 0)->geometry().united(d->cell(2, 9)->geometry());
    QCOMPARE(d->ShapeBorder->geometry(), all.adjusted(-1, -1, 1, 1));
}

void TestCustHtmlColors::choosePreset_withoutChanges_noQuestion()
{
    auto d = open();
    // Setting the index from code emits the same index-change signal as a user's choice, so the
    // dialog's handler runs inside this call and its results can be checked on the next line.
    d->cmbPRESETS->setCurrentIndex(1);
    QVERIFY(m_prompter.shown.isEmpty());
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Blue", 3));
    QCOMPARE(SampleDiff(*d, MakeStyle("Blue", 3)), QString());
    QVERIFY(d->cmdDELETEPRESET->isEnabled());
    // The selected cell's attributes follow the new style.
    QCOMPARE(d->PicBACKGROUNDCOLOR->color(), MakeStyle("Blue", 3).HeaderBGColor[0]);

    // Going back to <Default> copies the built-in style into CurrentStyle and disables Delete, as
    // that entry is not a stored preset.
    d->cmbPRESETS->setCurrentIndex(0);
    QVERIFY(m_presets->CurrentStyle == HTMLColorPresets::DefaultStyle());
    QVERIFY(!d->cmdDELETEPRESET->isEnabled());
    QVERIFY(m_prompter.shown.isEmpty());
}

// The two Yes rows differ in where the edit lands: under a new name the old preset keeps its
// values, under the old name it is overwritten.
void TestCustHtmlColors::choosePreset_withChanges_asks_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("presetsAfter");

    QTest::newRow("No discards the change") << false << QString() << QStringList{"Blue", "Warm"};
    QTest::newRow("Yes stores it under a new name")
        << true << QStringLiteral("Mine") << QStringList{"Blue", "Warm", "Mine"};
    QTest::newRow("Yes stores it over the old set")
        << true << QStringLiteral("Blue") << QStringList{"Blue", "Warm"};
}

void TestCustHtmlColors::choosePreset_withChanges_asks()
{
    QFETCH(bool, save);
    QFETCH(QString, name);
    QFETCH(QStringList, presetsAfter);

    m_presets->CurrentStyle = MakeStyle("Blue", 3);
    auto d = open();
    m_prompter.answerColor(0x00AA55);
    QTest::mouseClick(d->PicTEXTCOLOR, Qt::LeftButton);
    QVERIFY(d->ChangesPending);

    // The question and the name input both come up inside setCurrentIndex(), so their answers must
    // be queued before it. A missing answer would count as a cancelled prompt.
    m_prompter.answer(save ? PromptAnswer::Yes : PromptAnswer::No);
    if (save)
        m_prompter.answerInput(name);
    d->cmbPRESETS->setCurrentIndex(2); // Warm

    // The question is the first message box. In the Yes case the name input follows it, which is
    // why last() refers to the input further down.
    const ShownPrompt q = m_prompter.messages().at(0);
    QCOMPARE(q.title, QStringLiteral("Save Preset"));
    QCOMPARE(q.text, QStringLiteral("Save changes to curret set?"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);
    if (save)
        QCOMPARE(m_prompter.last().initial, QStringLiteral("Blue"));

    // Either way the chosen preset is shown and current.
    QCOMPARE(d->cmbPRESETS->currentText(), QStringLiteral("Warm"));
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Warm", 5));
    QCOMPARE(SampleDiff(*d, MakeStyle("Warm", 5)), QString());
    QVERIFY(!d->ChangesPending);
    // Saving changes the list while a different entry is being chosen. "Mine" lands at index 3,
    // and the box must still end up on Warm at index 2 and not on the preset just saved.
    QCOMPARE(PresetNames(*m_presets), presetsAfter);
    QCOMPARE(Entries(d->cmbPRESETS), QStringList{"<Default>"} + presetsAfter);

    // After No, the stored Blue must still have its own text colour, 0x000306, which shows that
    // the edit stayed in the sample.
    const HtmlTableStyle stored = m_presets->FindPreset(save ? name : QStringLiteral("Blue"));
    QCOMPARE(stored.TextColor, save ? 0x00AA55u : MakeStyle("Blue", 3).TextColor);
    if (save) {
        HtmlTableStyle expected = MakeStyle("Blue", 3);
        expected.Name = name;
        expected.TextColor = 0x00AA55;
        QVERIFY(stored == expected);
    }
}

void TestCustHtmlColors::savePreset_proposal_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("<Default> proposes nothing") << 0 << QString();
    QTest::newRow("a preset proposes its name") << 2 << QStringLiteral("Warm");
}

void TestCustHtmlColors::savePreset_proposal()
{
    QFETCH(int, entry);
    QFETCH(QString, proposal);
    auto d = open();
    d->cmbPRESETS->setCurrentIndex(entry);
    QTest::mouseClick(d->cmdSAVEPRESET, Qt::LeftButton); // script runs dry: cancelled
    // One input prompt and no more: a cancelled name is not asked for again.
    QCOMPARE(m_prompter.count(ShownPrompt::Input), 1);
    const ShownPrompt p = m_prompter.last();
    QCOMPARE(p.title, QStringLiteral("Save Preset"));
    QCOMPARE(p.text, QStringLiteral("Preset Name:"));
    QCOMPARE(p.initial, proposal);
}

void TestCustHtmlColors::savePreset_refusesDefaultName_data()
{
    QTest::addColumn<QString>("answer");
    // The reserved name is recognised regardless of letter case and surrounding spaces. Ordinary
    // preset names are stricter: there "blue" and "Blue" are two presets.
    QTest::newRow("exact") << QStringLiteral("<Default>");
    QTest::newRow("lower case") << QStringLiteral("<default>");
    QTest::newRow("mixed, padded") << QStringLiteral("  <DeFAULT> ");
}

void TestCustHtmlColors::savePreset_refusesDefaultName()
{
    QFETCH(QString, answer);
    auto d = open();
    // Makes a change first, so that the end of the test can tell a refused save from a completed
    // one, which would clear ChangesPending.
    m_prompter.answerColor(0x112233);
    QTest::mouseClick(d->PicBORDERCOLOR, Qt::LeftButton);
    m_prompter.answerInput(answer);
    QTest::mouseClick(d->cmdSAVEPRESET, Qt::LeftButton);

    const ShownPrompt m = m_prompter.last();
    QCOMPARE(m.kind, ShownPrompt::Message);
    QCOMPARE(m.text, QStringLiteral("Must Select a valid preset name."));
    QCOMPARE(m.title, QStringLiteral("Vondle"));
    QCOMPARE(m.buttons, PromptButtons::Ok);
    QCOMPARE(PresetNames(*m_presets), (QStringList{"Blue", "Warm"}));
    QCOMPARE(Entries(d->cmbPRESETS), (QStringList{"<Default>", "Blue", "Warm"}));
    // The new border colour is in the sample alone; a refused name must not let it through to the
    // current style.
    QVERIFY(m_presets->CurrentStyle == HTMLColorPresets::DefaultStyle());
    QVERIFY(d->ChangesPending); // the change is still there to save
}

void TestCustHtmlColors::savePreset_emptyOrCancelled_setsCancelTag_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    // The text is a usable name on purpose: when the input is cancelled the text must be ignored,
    // or a preset called "Name" would appear.
    QTest::newRow("cancelled") << QStringLiteral("Name") << false;
    // Trimming leaves nothing, and that is handled like a cancelled input, without the message
    // that the reserved name brings up.
    QTest::newRow("blank") << QStringLiteral("   ") << true;
}

void TestCustHtmlColors::savePreset_emptyOrCancelled_setsCancelTag()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    auto d = open();
    // Set to the opposite value beforehand, so the comparison below proves that the save attempt
    // itself wrote CANCEL.
    d->Tag = QStringLiteral("OK");
    m_prompter.answerInput(answer, ok);
    QTest::mouseClick(d->cmdSAVEPRESET, Qt::LeftButton);
    QCOMPARE(d->Tag, QStringLiteral("CANCEL"));
    QCOMPARE(PresetNames(*m_presets), (QStringList{"Blue", "Warm"}));
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0);
}

void TestCustHtmlColors::savePreset_replaceOrAppend_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("existing name replaces in place")
        << QStringLiteral("Blue") << QStringLiteral("Blue") << QStringList{"Blue", "Warm"};
    QTest::newRow("existing name with spaces replaces")
        << QStringLiteral("  Warm  ") << QStringLiteral("Warm") << QStringList{"Blue", "Warm"};
    QTest::newRow("other letter case is a new preset")
        << QStringLiteral("blue") << QStringLiteral("blue") << QStringList{"Blue", "Warm", "blue"};
    // The first 32 characters end with the space after "past". Trimming removes it, so the stored
    // name has 31 characters; without a trim after the cut, the entry and the stored name would
    // end in a space.
    QTest::newRow("long name is cut to 32")
        << QStringLiteral("A name that goes on and on past thirty-two")
        << QStringLiteral("A name that goes on and on past")
        << QStringList{"Blue", "Warm", "A name that goes on and on past"};
}

void TestCustHtmlColors::savePreset_replaceOrAppend()
{
    QFETCH(QString, answer);
    QFETCH(QString, storedName);
    QFETCH(QStringList, names);

    m_presets->CurrentStyle = MakeStyle("Blue", 3);
    auto d = open();
    // Change one background and the padding, then save.
    QTest::mouseClick(d->cell(2, 4), Qt::LeftButton);
    // The background swatch applies to the selected cell, so the cell has to be clicked first.
    // Here Row2BGColor[4] goes from 0x030204 to 0x0A0B0C.
    m_prompter.answerColor(0x0A0B0C);
    QTest::mouseClick(d->PicBACKGROUNDCOLOR, Qt::LeftButton);
    d->UpDownCELLPADDING->setValue(6);
    QVERIFY(d->ChangesPending);

    m_prompter.answerInput(answer);
    QTest::mouseClick(d->cmdSAVEPRESET, Qt::LeftButton);

    // For a replaced name the order stays Blue, Warm; a new name goes to the end. The box must
    // list the same names in the same order after its <Default> entry.
    QCOMPARE(PresetNames(*m_presets), names);
    QCOMPARE(Entries(d->cmbPRESETS), QStringList{"<Default>"} + names);
    QCOMPARE(d->cmbPRESETS->currentText(), storedName);
    QVERIFY(d->cmdDELETEPRESET->isEnabled());
    QVERIFY(!d->ChangesPending);
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0); // the reselection asks nothing

    // Starts from Blue in every row, even where the name entered is Warm: a save writes what the
    // sample shows, and nothing of the preset it replaces survives.
    HtmlTableStyle expected = MakeStyle("Blue", 3);
    expected.Name = storedName;
    expected.Row2BGColor[4] = 0x0A0B0C;
    expected.CellPadding = 6;
    QVERIFY(m_presets->FindPreset(storedName) == expected);
    QVERIFY(m_presets->CurrentStyle == expected);
    QCOMPARE(SampleDiff(*d, expected), QString());
    // The cell stays selected.
    QCOMPARE(d->SelectedRow, 2);
    QCOMPARE(d->SelectedColumn, 4);
    QVERIFY(d->cell(2, 4)->Selection());
}

void TestCustHtmlColors::alignment_copyRules()
{
    auto d = open();
    // Header cell: horizontal alignment for the whole column, vertical for the header only.
    QTest::mouseClick(d->cell(0, 3), Qt::LeftButton);
    QVERIFY(d->cmbALIGN->isEnabled());
    QVERIFY(d->lblALIGN->isEnabled());
    // Selecting a cell loads its values into the alignment boxes. That must not be taken for an
    // edit, or each click would lead to a question about saving.
    QVERIFY(!d->ChangesPending);
    d->cmbALIGN->setCurrentIndex(2);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(d->cell(r, 3)->Alignment(), 2);
    // The column next to the edited one keeps its default, so the change did not spread sideways.
    QCOMPARE(d->cell(0, 2)->Alignment(), 0);
    QVERIFY(d->ChangesPending);
    d->cmbVALIGN->setCurrentIndex(0);
    QCOMPARE(d->cell(0, 3)->VerticalAlignment(), 0);
    // The data rows keep their default of 1, because a style stores vertical alignment for the
    // header and for the data rows separately.
    QCOMPARE(d->cell(1, 3)->VerticalAlignment(), 1);
    QCOMPARE(d->cell(2, 3)->VerticalAlignment(), 1);

    // Row-1 cell: no horizontal choice; vertical alignment for both data rows.
    QTest::mouseClick(d->cell(1, 3), Qt::LeftButton);
    QVERIFY(!d->cmbALIGN->isEnabled());
    QVERIFY(!d->lblALIGN->isEnabled());
    QCOMPARE(d->cmbALIGN->currentIndex(), 2);
    // The boxes now show the values of the row-1 cell: the 2 copied down from the header and the
    // data rows' own vertical 1, not the 0 just given to the header.
    QCOMPARE(d->cmbVALIGN->currentIndex(), 1);
    // Both data rows must change together, as RowVerticalAlignment has one value per column for
    // the two of them. The header keeps its 0.
    d->cmbVALIGN->setCurrentIndex(2);
    QCOMPARE(d->cell(1, 3)->VerticalAlignment(), 2);
    QCOMPARE(d->cell(2, 3)->VerticalAlignment(), 2);
    QCOMPARE(d->cell(0, 3)->VerticalAlignment(), 0);
    QCOMPARE(d->cell(1, 4)->VerticalAlignment(), 1);

    // What was changed is what a saved preset holds.
    const HtmlTableStyle s = d->StyleFromSample(QStringLiteral("x"));
    QCOMPARE(s.HeaderAlignment[3], 2);
    QCOMPARE(s.RowAlignment[3], 2);
    QCOMPARE(s.HeaderVerticalAlignment[3], 0);
    QCOMPARE(s.RowVerticalAlignment[3], 2);
}

void TestCustHtmlColors::headerClick_copiesAlignmentToDataCells()
{
    HtmlTableStyle odd = MakeStyle("Odd", 4);
    // Header 2 over data 1 is a mismatch the dialog's own controls cannot create, since a header's
    // horizontal alignment is applied to the whole column.
    odd.HeaderAlignment[6] = 2;
    odd.RowAlignment[6] = 1;
    m_presets->Presets = {odd};
    m_presets->CurrentStyle = odd;
    auto d = open();
    // Column 6 still shows the stored mismatch, because the cell selected on opening is in column
    // 0. The click below is what evens it out.
    QCOMPARE(d->cell(1, 6)->Alignment(), 1);
    QTest::mouseClick(d->cell(0, 6), Qt::LeftButton);
    QCOMPARE(d->cell(1, 6)->Alignment(), 2);
    QCOMPARE(d->cell(2, 6)->Alignment(), 2);
    QVERIFY(!d->ChangesPending); // the dialog's own doing, not the user's
}

void TestCustHtmlColors::swatches_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("byKey");

    // The first field is the object name, which the test uses to find the swatch. The cancelled
    // rows check that a colour handed back with a rejected dialog is dropped.
    QTest::newRow("background") << QStringLiteral("PicBACKGROUNDCOLOR") << true << false;
    QTest::newRow("border") << QStringLiteral("PicBORDERCOLOR") << true << false;
    QTest::newRow("text") << QStringLiteral("PicTEXTCOLOR") << true << false;
    QTest::newRow("text, Space key") << QStringLiteral("PicTEXTCOLOR") << true << true;
    QTest::newRow("background, dialog cancelled") << QStringLiteral("PicBACKGROUNDCOLOR") << false << false;
    QTest::newRow("border, dialog cancelled") << QStringLiteral("PicBORDERCOLOR") << false << false;
    QTest::newRow("text, dialog cancelled") << QStringLiteral("PicTEXTCOLOR") << false << false;
}

void TestCustHtmlColors::swatches()
{
    QFETCH(QString, swatch);
    QFETCH(bool, chosen);
    QFETCH(bool, byKey);
    constexpr uint32_t c = 0x336699;

    m_presets->CurrentStyle = MakeStyle("Warm", 5);
    auto d = open();
    // Moves the selection off the header, so that the background case has to reach Row1BGColor[7]
    // and no other cell. The border and text cases ignore the selection.
    QTest::mouseClick(d->cell(1, 7), Qt::LeftButton);
    auto *sw = d->findChild<ColorSwatch *>(swatch);
    QVERIFY(sw);
    const uint32_t before = sw->color();
    m_prompter.answerColor(c, chosen);
    if (byKey)
        QTest::keyClick(sw, Qt::Key_Space);
    else
        QTest::mouseClick(sw, Qt::LeftButton);

    // Counted in the cancelled rows too, which shows that the colour dialog did come up and that
    // the unchanged result is due to the cancel.
    QCOMPARE(m_prompter.count(ShownPrompt::Color), 1);
    QCOMPARE(d->ChangesPending, chosen);
    QCOMPARE(sw->color(), chosen ? c : before);

    // Stays plain Warm when the choice was cancelled. Otherwise one field differs, and SampleDiff
    // checks that the rest of the sample was left alone.
    HtmlTableStyle expected = MakeStyle("Warm", 5);
    if (chosen) {
        if (swatch == "PicBACKGROUNDCOLOR")
            expected.Row1BGColor[7] = c;
        else if (swatch == "PicBORDERCOLOR")
            expected.BorderColor = c;
        else
            expected.TextColor = c;
    }
    QCOMPARE(SampleDiff(*d, expected), QString());
    // Nothing reaches the current style before a save.
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Warm", 5));
}

void TestCustHtmlColors::spinner_setsEveryCellAndClamps()
{
    auto d = open();
    QCOMPARE(d->UpDownCELLPADDING->minimum(), 0);
    QCOMPARE(d->UpDownCELLPADDING->maximum(), 10);
    // The read-only text box mirrors the spinner, so both are checked before and after the step
    // from the default 1 to 2.
    QCOMPARE(d->txtCellPadding->text(), QStringLiteral("1"));
    d->UpDownCELLPADDING->stepUp();
    QCOMPARE(d->txtCellPadding->text(), QStringLiteral("2"));
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 10; ++i)
            QCOMPARE(d->cell(r, i)->CellPadding(), int16_t(2));
    QVERIFY(d->ChangesPending);

    // A stored padding beyond what the spinner offers is shown, and used, as its limit.
    HtmlTableStyle wide = MakeStyle("Wide", 2);
    wide.CellPadding = 40;
    m_presets->Presets.append(wide);
    // The preset was added to the collection directly, so a new dialog is opened to list it. The
    // old one is destroyed first; plain assignment would have the two alive together for a moment.
    d.reset();
    m_prompter.clear();
    d = open();
    // Index 3 is Wide, after <Default>, Blue and Warm.
    d->cmbPRESETS->setCurrentIndex(3);
    QCOMPARE(d->UpDownCELLPADDING->value(), 10);
    QCOMPARE(d->cell(2, 9)->CellPadding(), int16_t(10));
    // The clamped value is what a save would store: 40 goes in, 10 comes out.
    QCOMPARE(d->StyleFromSample(QStringLiteral("Wide")).CellPadding, int16_t(10));
}

void TestCustHtmlColors::delete_returnsToDefault()
{
    m_presets->CurrentStyle = MakeStyle("Blue", 3);
    auto d = open();

    // No must leave both the collection and the selection as they were. The same dialog is then
    // used for the Yes case.
    m_prompter.answer(PromptAnswer::No);
    QTest::mouseClick(d->cmdDELETEPRESET, Qt::LeftButton);
    const ShownPrompt q = m_prompter.last();
    QCOMPARE(q.title, QStringLiteral("Delete Preset"));
    QCOMPARE(q.text, QStringLiteral("Delete the selected preset: Blue?"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);
    QCOMPARE(PresetNames(*m_presets), (QStringList{"Blue", "Warm"}));
    QCOMPARE(d->cmbPRESETS->currentText(), QStringLiteral("Blue"));

    m_prompter.answer(PromptAnswer::Yes);
    QTest::mouseClick(d->cmdDELETEPRESET, Qt::LeftButton);
    QCOMPARE(PresetNames(*m_presets), (QStringList{"Warm"}));
    QCOMPARE(Entries(d->cmbPRESETS), (QStringList{"<Default>", "Warm"}));
    // Deleting the selected preset falls back to <Default>, and the current style follows, so it
    // does not go on holding a preset that is no longer listed.
    QCOMPARE(d->cmbPRESETS->currentIndex(), 0);
    QVERIFY(!d->cmdDELETEPRESET->isEnabled());
    QVERIFY(m_presets->CurrentStyle == HTMLColorPresets::DefaultStyle());
    QCOMPARE(SampleDiff(*d, HTMLColorPresets::DefaultStyle()), QString());
    // The two delete questions are the only messages. The move to <Default> afterwards asks
    // nothing.
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 2);
}

void TestCustHtmlColors::ok_withoutChanges_savesFile()
{
    auto d = open();
    d->cmbPRESETS->setCurrentIndex(2);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    QCOMPARE(d->Tag, QStringLiteral("OK"));
    QVERIFY(d->isHidden());
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0);

    // Reads the file through a separate collection, so the checks cannot be satisfied by what is
    // still in memory.
    HTMLColorPresets reread(m_file);
    reread.LoadPresets();
    QCOMPARE(PresetNames(reread), (QStringList{"Blue", "Warm"}));
    QVERIFY(reread.CurrentStyle == MakeStyle("Warm", 5));
}

void TestCustHtmlColors::ok_changesAnsweredNo_restoresButStillSaves()
{
    m_presets->CurrentStyle = MakeStyle("Blue", 3);
    auto d = open();
    // A preset saved during this showing, then a further change left pending.
    m_prompter.answerInput(QStringLiteral("Extra"));
    QTest::mouseClick(d->cmdSAVEPRESET, Qt::LeftButton);
    m_prompter.answerColor(0x445566);
    QTest::mouseClick(d->PicTEXTCOLOR, Qt::LeftButton);

    m_prompter.answer(PromptAnswer::No);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    const ShownPrompt q = m_prompter.last();
    QCOMPARE(q.title, QStringLiteral("Save Changes"));
    QCOMPARE(q.text, QStringLiteral("Save Changes?"));
    QCOMPARE(q.buttons, PromptButtons::YesNo);

    // Answering No turns OK into a cancel as far as the tag and current style go, but the dialog
    // closes and the file is written all the same.
    QCOMPARE(d->Tag, QStringLiteral("CANCEL"));
    QVERIFY(d->isHidden());
    QVERIFY(!d->ChangesPending);
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Blue", 3));

    HTMLColorPresets reread(m_file);
    reread.LoadPresets();
    // Extra was saved before the question, so No does not take it back. Its text colour is the
    // 0x000306 taken from Blue, not the pending 0x445566.
    QCOMPARE(PresetNames(reread), (QStringList{"Blue", "Warm", "Extra"}));
    QVERIFY(reread.CurrentStyle == MakeStyle("Blue", 3));
    QCOMPARE(reread.FindPreset(QStringLiteral("Extra")).TextColor, MakeStyle("Blue", 3).TextColor);
}

void TestCustHtmlColors::ok_changesAnsweredYes_storesPreset()
{
    auto d = open();
    m_prompter.answerColor(0x0000FF);
    QTest::mouseClick(d->PicBORDERCOLOR, Qt::LeftButton);
    // OK first asks whether to save and then asks for a name, so both answers are queued in that
    // order before the click.
    m_prompter.answer(PromptAnswer::Yes);
    m_prompter.answerInput(QStringLiteral("Red Lines"));
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);

    QCOMPARE(d->Tag, QStringLiteral("OK"));
    QCOMPARE(m_presets->CurrentStyle.Name, QStringLiteral("Red Lines"));
    QCOMPARE(m_presets->CurrentStyle.BorderColor, 0x0000FFu);
    HTMLColorPresets reread(m_file);
    reread.LoadPresets();
    QCOMPARE(PresetNames(reread), (QStringList{"Blue", "Warm", "Red Lines"}));
    // The file has to hold the style saved a moment ago as current, not the default the dialog was
    // opened with.
    QVERIFY(reread.CurrentStyle == m_presets->CurrentStyle);
}

void TestCustHtmlColors::cancel_restoresStyleFromCreation_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
}

void TestCustHtmlColors::cancel_restoresStyleFromCreation()
{
    QFETCH(QString, how);
    m_presets->CurrentStyle = MakeStyle("Warm", 5);
    auto d = open();
    // Moves the current style twice, to Blue and then to Kept, so the return to Warm cannot be
    // mistaken for going back by one step.
    d->cmbPRESETS->setCurrentIndex(1);
    m_prompter.answerInput(QStringLiteral("Kept"));
    QTest::mouseClick(d->cmdSAVEPRESET, Qt::LeftButton);
    QVERIFY(m_presets->CurrentStyle.Name == QStringLiteral("Kept"));
    m_prompter.answerColor(0x010101);
    QTest::mouseClick(d->PicTEXTCOLOR, Qt::LeftButton);

    if (how == "button")
        QTest::mouseClick(d->cmdCANCEL, Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(d.get(), Qt::Key_Escape);
    else
        d->close();

    // The button, the Escape key and the close box must end the same way. The dialog is hidden and
    // not destroyed, as the test still owns it and reads its fields here.
    QCOMPARE(d->Tag, QStringLiteral("CANCEL"));
    QVERIFY(d->isHidden());
    QVERIFY(!d->ChangesPending);
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Warm", 5));
    // A text colour change is pending at this point, but Cancel discards it without a question.
    QCOMPARE(m_prompter.count(ShownPrompt::Message), 0);
    // The file is not written; the preset stays in memory for a later OK.
    QVERIFY(!QFile::exists(m_file));
    QCOMPARE(PresetNames(*m_presets), (QStringList{"Blue", "Warm", "Kept"}));
}

void TestCustHtmlColors::host_lifetimeRules()
{
    // Held by pointer so that the test can destroy the host midway and see what becomes of its
    // dialog.
    auto owner = std::make_unique<HtmlStyleDialogHost>(*m_presets, m_prompter);
    HtmlStyleDialogHost &host = *owner;
    QVERIFY(!host.dialog());

    // Each showing is modal; the button is pressed from inside its loop.
    auto pressLater = [](const char *button, std::function<void(frmCUSTHTMLCOLORS *)> before = {}) {
        // show() blocks until the dialog closes, so the press is scheduled beforehand and runs in
        // the dialog's own event loop. The captures are copies because pressLater() has returned
        // by then.
        QTimer::singleShot(0, [button, before] {
            auto *d = qobject_cast<frmCUSTHTMLCOLORS *>(QApplication::activeModalWidget());
            QVERIFY(d);
            if (before)
                before(d);
            d->findChild<QPushButton *>(QLatin1String(button))->click();
        });
    };

    pressLater("cmdOK", [](frmCUSTHTMLCOLORS *d) { d->cmbPRESETS->setCurrentIndex(1); });
    QCOMPARE(host.show(nullptr), QStringLiteral("OK"));
    // QPointer turns null when the dialog is destroyed, which is how the test observes its
    // lifetime. The raw address is kept beside it for the later comparison.
    QPointer<frmCUSTHTMLCOLORS> first = host.dialog();
    const frmCUSTHTMLCOLORS *firstRaw = first.data();
    QVERIFY(first);
    QVERIFY(first->isHidden());
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Blue", 3));

    // The second showing resumes the same dialog, selection and saved style included.
    frmCUSTHTMLCOLORS *seen = nullptr;
    // Capturing seen by reference works because the callback runs before show() returns.
    pressLater("cmdCANCEL", [&seen](frmCUSTHTMLCOLORS *d) {
        seen = d;
        QCOMPARE(d->cmbPRESETS->currentText(), QStringLiteral("Blue"));
    });
    QCOMPARE(host.show(nullptr), QStringLiteral("CANCEL"));
    QVERIFY(seen == firstRaw); // (compared as addresses: the dialog is gone by now)
    // The restored style is the default from when the dialog was created, not the Blue accepted by
    // the first OK. Keeping the dialog also keeps its saved style.
    QVERIFY(m_presets->CurrentStyle == HTMLColorPresets::DefaultStyle());
    // Cancel ends the dialog's life: by the time show() returns, the object is destroyed and the
    // host no longer points to it.
    QVERIFY(!first);
    QVERIFY(!host.dialog());

    // A new dialog after a Cancel takes its saved style afresh.
    m_presets->CurrentStyle = MakeStyle("Warm", 5);
    pressLater("cmdCANCEL", [](frmCUSTHTMLCOLORS *d) { d->cmbPRESETS->setCurrentIndex(0); });
    QCOMPARE(host.show(nullptr), QStringLiteral("CANCEL"));
    // The callback had made the default current. Warm comes back because this dialog was created
    // after the Cancel and took its copy then.
    QVERIFY(m_presets->CurrentStyle == MakeStyle("Warm", 5));

    // The host destroys a dialog it still keeps.
    pressLater("cmdOK");
    // OK keeps the dialog hidden in the host, so there is still one left for the host's destructor
    // to deal with.
    QCOMPARE(host.show(nullptr), QStringLiteral("OK"));
    QPointer<frmCUSTHTMLCOLORS> kept = host.dialog();
    QVERIFY(kept);
    owner.reset();
    QVERIFY(!kept);
}

// From the dialog to the file: what OK leaves current is what a styled export writes.
void TestCustHtmlColors::styledExport_usesChangedStyle()
{
    const QList<TapeRecord> tapes{TestTape(QStringLiteral("1"), QStringLiteral("First")),
                                  TestTape(QStringLiteral("2"), QStringLiteral("Second"))};
    // The helper returns an error text, so an empty string means the store was built.
    QCOMPARE(BuildTestStore(m_dir->path(), tapes), QString());
    RecordStore store;
    QVERIFY(store.qDBInitialize(int16_t(TapeRecordLength), m_dir->filePath(QStringLiteral("data")),
                                QStringLiteral("ReelData")).ok());
    QVERIFY(store.qDBOpen().ok());

    auto d = open();
    QTest::mouseClick(d->cell(0, 2), Qt::LeftButton); // Length header
    m_prompter.answerColor(0x123456);
    QTest::mouseClick(d->PicBACKGROUNDCOLOR, Qt::LeftButton);
    // With a header cell selected this also aligns the data cells of the column. The exported
    // header must then say RIGHT, with the default vertical value giving BOTTOM.
    d->cmbALIGN->setCurrentIndex(2);
    QTest::mouseClick(d->cell(2, 9), Qt::LeftButton); // Label, second data row
    m_prompter.answerColor(0x654321);
    QTest::mouseClick(d->PicBACKGROUNDCOLOR, Qt::LeftButton);
    // Set through a cell of the second data row but valid for both, which is why the cell with
    // "First" is expected to have the new vertical alignment as well.
    d->cmbVALIGN->setCurrentIndex(0);
    m_prompter.answerColor(0x0000FF);
    QTest::mouseClick(d->PicBORDERCOLOR, Qt::LeftButton);
    // The edits are still pending when OK is pressed, so the save question and the name input come
    // up, and their answers must be ready.
    m_prompter.answer(PromptAnswer::Yes);
    m_prompter.answerInput(QStringLiteral("Export Look"));
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    QCOMPARE(d->Tag, QStringLiteral("OK"));

    Options options;
    options.UseCustomColorHTML = true;
    // Has to come after OK: before the save, CurrentStyle still holds the default and the export
    // would show none of the changes.
    ExportSupport exporter(store, options, m_presets->CurrentStyle, m_prompter);
    exporter.ExportColumns = MakeExportColumns({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    TapeList list(MainListHeaders());
    // The second tape becomes the second data row, so it takes the Row2 background changed above,
    // while the first keeps the white of Row1.
    AddMainListRow(list, tapes[0], 1);
    AddMainListRow(list, tapes[1], 2);
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(exporter.WriteReport(out, QStringLiteral("html"), *list.tapeModel()),
             ExportSupport::Outcome::Done);
    // Closed before the text checks, since a failed QVERIFY returns from the function at once.
    store.qDBClose();

    const QString html = QString::fromUtf8(out.data());
    // The whole cell is matched in one piece, which ties the alignment, vertical alignment and
    // colour to the Length header and not just to some cell of the table. On failure the complete
    // HTML is printed.
    QVERIFY2(html.contains(QStringLiteral("<TD ALIGN=\"RIGHT\" VALIGN=\"BOTTOM\" BGCOLOR=\"")
                           + HtmlColor(0x123456) + QStringLiteral("\">Length</TD>")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<TD ALIGN=\"LEFT\" VALIGN=\"MIDDLE\" BGCOLOR=\"")
                          + HtmlColor(0x654321) + QStringLiteral("\">Second</TD>")));
    // The first data row keeps its own background, with the new vertical alignment.
    QVERIFY(html.contains(QStringLiteral("VALIGN=\"MIDDLE\" BGCOLOR=\"#FFFFFF\">First</TD>")));
    // The border colour is expected as a background in the HTML. No cell was given 0x0000FF, so a
    // match can only come from the border setting.
    QVERIFY(html.contains(QStringLiteral("BGCOLOR=\"") + HtmlColor(0x0000FF) + QStringLiteral("\"")));
}

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCustHtmlColors)
#include "tst_custhtmlcolors.moc"
