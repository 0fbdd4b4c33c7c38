// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/duplicateindex.h"
#include "entry/limitededits.h"
#include "entry/tapeeditor.h"

#include "entryfixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Checks the question asked when a tape is added or saved under an Index# that another live tape
// has, and the search behind it. The tests fill a store with three records, one of them deleted,
// and drive a shown TapeEditor through its index field and its Add or Save button. The scripted
// prompter must be given its answer before the click, because the question comes up during it. The
// lookup test calls liveTapeWithIndex directly, with a main list that holds either all live tapes
// or a part of them.
std::unique_ptr<TapeEditor> openEditor(EntryFixture &f, TapeEditorMode mode, int32_t key = 0)
{
    auto form = std::make_unique<TapeEditor>(*f.ctx, &f.list);
    form->mode = mode;
    form->setRecordKey(key);
    form->show();
    return form;
}
} // namespace

class TestDuplicateIndex : public QObject {
    Q_OBJECT
private slots:
    void add_data();
    void add();
    void save_data();
    void save();
    void lookup_listOrStore_data();
    void lookup_listOrStore();
};

// Record 1 "R1002", record 2 "r7" (deleted), record 3 "Ä-5".
static void fill(EntryFixture &f)
{
    // The order of the adds fixes the keys 1, 2 and 3 that the tests below use.
    f.add(sampleTape(QStringLiteral("R1002")));
    f.add(sampleTape(QStringLiteral("r7")));
    f.add(sampleTape(QStringLiteral("Ä-5")));
    // A failure here returns from fill alone; the calling test runs on with the failure recorded.
    QVERIFY(f.store.deleteRecord(2).ok());
}

void TestDuplicateIndex::add_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("total");
    // Total counts the deleted record too: three records to begin with, four after an accepted
    // add, three after a refused one.
    QTest::newRow("same, yes adds") << "R1002" << int(PromptAnswer::Yes)
                                    << "A tape with Index# R1002 already exists. Add it anyway?" << 4;
    QTest::newRow("same, no keeps the form")
        << "R1002" << int(PromptAnswer::No) << "A tape with Index# R1002 already exists. Add it anyway?" << 3;
    // The question shows the number without its outer spaces but in the case it was typed, while
    // the comparison ignores case.
    QTest::newRow("other case and spaces")
        << "  r1002 " << int(PromptAnswer::Yes) << "A tape with Index# r1002 already exists. Add it anyway?" << 4;
    QTest::newRow("accented letter, other case")
        << "ä-5" << int(PromptAnswer::No) << "A tape with Index# ä-5 already exists. Add it anyway?" << 3;
    QTest::newRow("only a deleted tape has it") << "R7" << -1 << "" << 4;
    // The whole number has to match: "R1002" is just the start of "R10020", so nothing is asked.
    QTest::newRow("a longer number") << "R10020" << -1 << "" << 4;
}

void TestDuplicateIndex::add()
{
    QFETCH(QString, index);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(int, total);
    EntryFixture f;
    fill(f);
    auto form = openEditor(f, TapeEditorMode::Add);
    if (answer >= 0)
        f.prompter.answer(PromptAnswer(answer));
    form->indexEdit->setText(index);
    form->addButton->click();
    // Checked for the rows without an answer as well: there no message may have been shown.
    QCOMPARE(f.prompter.count(ShownPrompt::Message), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QCOMPARE(f.prompter.last().text, question);
        QCOMPARE(f.prompter.last().buttons, PromptButtons::YesNo);
    }
    QCOMPARE(f.store.recordCount(Total), total);
    // Refused: the typed number stays for the user to change.
    QCOMPARE(form->indexEdit->text(), total == 3 ? index : QString());
}

void TestDuplicateIndex::save_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");
    // Record 3 is the one being edited, so its own number must not count as a duplicate, not even
    // in another case.
    QTest::newRow("own number kept") << "Ä-5" << -1 << "Ä-5";
    QTest::newRow("own number, other case") << "ä-5" << -1 << "ä-5";
    QTest::newRow("another's number, yes") << "R1002" << int(PromptAnswer::Yes) << "R1002";
    // After No the store keeps the old number of record 3.
    QTest::newRow("another's number, no") << "R1002" << int(PromptAnswer::No) << "Ä-5";
    // Record 2 is deleted and so does not hold its number against others.
    QTest::newRow("a deleted tape's number") << "r7" << -1 << "r7";
}

void TestDuplicateIndex::save()
{
    QFETCH(QString, index);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    EntryFixture f;
    fill(f);
    auto form = openEditor(f, TapeEditorMode::Edit, 3);
    if (answer >= 0)
        f.prompter.answer(PromptAnswer(answer));
    form->indexEdit->setText(index);
    form->saveButton->click();
    QCOMPARE(f.prompter.count(ShownPrompt::Message), answer >= 0 ? 1 : 0);
    if (answer >= 0)
        QCOMPARE(f.prompter.last().text, QStringLiteral("A tape with Index# R1002 already exists. Save it anyway?"));
    QCOMPARE(f.read(3).indexNumber, stored);
}

void TestDuplicateIndex::lookup_listOrStore_data()
{
    QTest::addColumn<bool>("fullList");
    QTest::newRow("list holds every live tape") << true;
    QTest::newRow("list holds a search result") << false;
}

void TestDuplicateIndex::lookup_listOrStore()
{
    QFETCH(bool, fullList);
    EntryFixture f;
    fill(f);
    // With this row alone the list lacks record 1, which then has to be found through the store.
    addMainListRow(f.list, f.read(3), 3);
    if (fullList)
        addMainListRow(f.list, f.read(1), 1);
    // The last argument is the key of a record to pass over; 0 passes over none. The result is the
    // key found, or 0.
    QCOMPARE(liveTapeWithIndex(f.store, &f.list, QStringLiteral("r1002"), 0), 1);
    // Record 1 is the one tape with this number, and it is passed over, so nothing is found.
    QCOMPARE(liveTapeWithIndex(f.store, &f.list, QStringLiteral("R1002"), 1), 0);
    QCOMPARE(liveTapeWithIndex(f.store, &f.list, QStringLiteral("r7"), 0), 0);
    // Spaces alone count as no number and match no tape.
    QCOMPARE(liveTapeWithIndex(f.store, &f.list, QStringLiteral("   "), 0), 0);
}

QTEST_MAIN(TestDuplicateIndex)
#include "tst_duplicateindex.moc"
