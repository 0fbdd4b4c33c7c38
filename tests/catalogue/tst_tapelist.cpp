// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listrows.h"
#include "cataloguewidgets/tapelist.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace Qt::StringLiterals;

namespace {
// Allocations of at least this many bytes fail while it is set (0: none do).
std::atomic<size_t> failAllocationsFrom{0};
} // namespace

// Replaces the global allocator of this test program, so that a test can make large allocations
// fail inside the model and the library code it calls. malloc may answer a request for 0 bytes
// with null, which would look like a failure here, so at least one byte is asked for.
void *operator new(size_t size)
{
    // The limit is read once, so both checks use the same value. With a limit of 65536, a request
    // for 65535 bytes goes through and one for 65536 throws.
    const size_t limit = failAllocationsFrom.load();
    if (limit != 0 && size >= limit)
        throw std::bad_alloc();
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

// The compiler may call this sized form where it knows the size of the object. free() needs no
// size, so the size is dropped.
void operator delete(void *p, size_t) noexcept
{
    std::free(p);
}

// Every other form the libraries may call, so that no block is freed by
// another allocator than the one that gave it.
void *operator new[](size_t size)
{
    return operator new(size);
}

// Callers of this form test for null instead of catching. The exception has to be caught here,
// because one leaving a noexcept function ends the program.
void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// Goes through the nothrow form above, so the limit holds for arrays too and a refusal comes back
// as null.
void *operator new[](size_t size, const std::nothrow_t &) noexcept
{
    return operator new(size, std::nothrow);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p, size_t) noexcept
{
    std::free(p);
}

// A nothrow new expression calls this form by itself when the constructor throws after the memory
// was obtained.
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

namespace {

// The other fields keep the defaults of TapeRecord, so a test sees differences only in the texts
// it passes.
TapeRecord tape(const QString &index, const QString &label = QString())
{
    TapeRecord r;
    r.indexNumber = index;
    r.label = label;
    return r;
}

// Tapes T1, T2, ... with these labels, as records 1, 2, ...
void addLabelledTapes(TapeListModel &m, const QStringList &labels)
{
    for (int i = 0; i < labels.size(); ++i)
        m.addRow(tape(QStringLiteral("T%1").arg(i + 1), labels[i]), i + 1, RowForm::Added);
}

// Goes by count(), which leaves out the rows a filter hides, so the list holds the shown rows in
// their present order.
QStringList texts(const TapeListModel &m, int c)
{
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out << m.text(i, c);
    return out;
}

// Record numbers identify the tapes wherever a sort or a filter has put them, which makes this the
// simplest check of order and visibility together.
QList<int> records(const TapeListModel &m)
{
    QList<int> out;
    for (int i = 0; i < m.count(); ++i)
        out << m.recordAt(i);
    return out;
}

// A tape whose field shown in the column holds the given value: the text
// itself for Index#, Label and Length, the code for Reel and Speed, the
// minutes for Time.
TapeRecord tapeWith(int column, const QString &value)
{
    // Only one field is set, so the text or value in that column alone decides the order. toInt()
    // and toFloat() give 0 for text that is no number.
    TapeRecord r;
    switch (column) {
    case 0: r.indexNumber = value; break;
    case 1: r.reelDiameter = int16_t(value.toInt()); break;
    case 2: r.length = value; break;
    case 3: r.speed = int16_t(value.toInt()); break;
    case 4: r.runningTime = value.toFloat(); break;
    default: r.label = value; break;
    }
    return r;
}

} // namespace

// Each test builds its own list or model, changes it through the public calls, and reads the
// result back as texts, record numbers or selection. Slots ending in _data supply the rows for the
// test of the same name. Several tests attach a QAbstractItemModelTester, which checks the model's
// indexes and signals at every change, so a test can fail there before its own comparisons are
// reached. Positions are zero-based, while selectedRowIndex() counts from 1 and gives -1 when
// nothing is selected.
class TestTapeList : public QObject {
    Q_OBJECT
private slots:
    void sortOrder_data();
    void sortOrder();
    void rowTexts_areThoseOfTheRowForms_data();
    void rowTexts_areThoseOfTheRowForms();
    void sortedInsertAndUpdate();
    void bulkFillKeepsSelection();
    void bulkFill_notifiesOnce();
    void bulkRefill_replacedRowsNeverShow();
    void removeAndFind();
    void rowFilter_positionsCountShownRows();
    void rowFilter_keepsSelectedTapeWhereShown();
    void rowFilter_judgedRecordsTakeTheirVerdict_data();
    void rowFilter_judgedRecordsTakeTheirVerdict();
    void removeRecords_takesShownAndHiddenRows();
    void longSort_keepsOrderOfEqualTexts_data();
    void longSort_keepsOrderOfEqualTexts();
    void sort_withoutMemory_stillSorts_data();
    void sort_withoutMemory_stillSorts();
    void keys_moveByRows_data();
    void keys_moveByRows();
};

// The values go into the field behind the column, while the expected texts are what the column
// shows. That is why a Length of "300" is expected back as " 300".
void TestTapeList::sortOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected"); // the column's texts after sorting

    // Digits compare as whole numbers and letters without regard to case: "a10" and "A9" agree on
    // the letter, then 9 comes before 10. In the same way "r2" falls between "R1" and "R10".
    const QStringList index{"R10", "r2", "R1", "b", "A", "a10", "A9"};
    QTest::newRow("index natural") << 0 << true << index << QStringList{"A", "A9", "a10", "b", "R1", "r2", "R10"};
    QTest::newRow("index natural down") << 0 << false << index << QStringList{"R10", "r2", "R1", "b", "a10", "A9", "A"};
    // A case-sensitive sort would put "C" first.
    QTest::newRow("case ignored") << 0 << true << QStringList{"b", "a", "C"} << QStringList{"a", "b", "C"};
    // Equal values keep their order either way.
    QTest::newRow("equal values up") << 0 << true << QStringList{"r01", "R1", "r1"} << QStringList{"r01", "R1", "r1"};
    // A descending sort therefore cannot be an ascending one read backwards, which would give
    // "r1", "R1", "r01".
    QTest::newRow("equal values down") << 0 << false << QStringList{"r01", "R1", "r1"}
                                       << QStringList{"r01", "R1", "r1"};
    // 1234567890123 does not fit in 32 bits, so a comparison that cut numbers to an int would fail
    // here. Where the numbers are equal, the letter after them decides, again without regard to
    // case.
    QTest::newRow("long numbers") << 0 << true
                                  << QStringList{"R1234567890123b", "R1234567890123A", "R1234567890122z", "R999"}
                                  << QStringList{"R999", "R1234567890122z", "R1234567890123A", "R1234567890123b"};
    // Where one text has a digit and the other a letter, the digit comes first: "Tape 10b" stands
    // before "Tape B".
    QTest::newRow("digits against letters") << 0 << true << QStringList{"Tape B", "Tape 2", "tape 10b", "Tape 10a"}
                                            << QStringList{"Tape 2", "Tape 10a", "tape 10b", "Tape B"};
    // The accented word follows the plain "cafe", and its capital form counts as equal up to the
    // space, so the longer text comes after the shorter.
    QTest::newRow("label natural") << 5 << true << QStringList{"Side 10",      "side 9", "Side 1",
                                                               u"Caf\u00e9"_s, "cafe",   u"CAF\u00c9 2"_s}
                                   << QStringList{"cafe",   u"Caf\u00e9"_s, u"CAF\u00c9 2"_s,
                                                  "Side 1", "side 9",       "Side 10"};
    // An empty length shows as "---" and stays last in both directions, so the descending list is
    // not the ascending one reversed. Compared as plain text, "1200" would come before "300"; by
    // value it comes after "450".
    const QStringList lengths{"1200", "300", "", "2400", "450"};
    QTest::newRow("length by value") << 2 << true << lengths << QStringList{" 300", " 450", "1200", "2400", "---"};
    QTest::newRow("length by value down")
        << 2 << false << lengths << QStringList{"2400", "1200", " 450", " 300", "---"};
    // A time of 0 counts as no value and goes last either way. 120.5 shows as "120 min", the half
    // going to the even number.
    const QStringList times{"90", "0", "5", "120.5", "1000"};
    QTest::newRow("time by value") << 4 << true << times
                                   << QStringList{"  5 min", " 90 min", "120 min", "1000 min", "---"};
    QTest::newRow("time by value down") << 4 << false << times
                                        << QStringList{"1000 min", "120 min", " 90 min", "  5 min", "---"};
    // One of the four codes has no size to show, and its "---" row ends the list in both
    // directions.
    const QStringList reels{"0", "1", "-1", "2"};
    QTest::newRow("reel by value") << 1 << true << reels << QStringList{" 5\"", " 7\"", "10\"", "---"};
    QTest::newRow("reel by value down") << 1 << false << reels << QStringList{"10\"", " 7\"", " 5\"", "---"};
    QTest::newRow("speed by value") << 3 << true << QStringList{"3", "0", "-1", "5", "2"}
                                    << QStringList{"15/16 ips", "1 7/8 ips", "7 1/2 ips", "15 ips", "---"};
}

// The same values go in by two ways: rows added one by one and sorted afterwards, then rows filled
// in bulk while the sort is already on. Both must end in the same order.
void TestTapeList::sortOrder()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    TapeListModel m(mainListHeaders());
    // Watches the model through its signals and reports any breach of the item model rules as a
    // failure of the running test. It is declared after the model, so it is destroyed first.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < values.size(); ++i)
        m.addRow(tapeWith(column, values[i]), i + 1, RowForm::Added);
    m.setSorting(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder, true);
    QCOMPARE(texts(m, column), expected);
    // A bulk fill sorts the same way.
    m.beginBulk();
    m.clear();
    for (int i = 0; i < values.size(); ++i) {
        // The bulk path takes an encoded record image instead of a TapeRecord, so each value must
        // also survive the encoding to end up in the same place.
        const QByteArray image = encodeTapeRecord(tapeWith(column, values[i]));
        m.appendBulk(image.constData(), i + 1, RowForm::Added);
    }
    m.endBulk();
    QCOMPARE(texts(m, column), expected);
    // Switching the sort off leaves the order as it is.
    m.setSorting(column, Qt::AscendingOrder, false);
    QCOMPARE(texts(m, column), expected);
}

// The rows hold only inputs. The expected texts come from addedRow() and updatedRow() in the test
// itself, so a new case needs no display text written by hand.
void TestTapeList::rowTexts_areThoseOfTheRowForms_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<float>("time");
    QTest::addColumn<int>("reel");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("label");
    const QString cafe = QStringLiteral("Caf\u00e9 session");
    QTest::newRow("usual") << "1800" << 90.0f << 1 << 1 << cafe;
    QTest::newRow("short length padded") << "600" << 45.0f << 0 << 2 << cafe;
    QTest::newRow("padded fields") << "  300 " << 7.5f << 0 << 5 << "  spaced  ";
    QTest::newRow("five digits") << "12345" << 133.3333f << 2 << 5 << cafe;
    QTest::newRow("not a number") << "abc" << 0.0f << 3 << 4 << cafe;
    QTest::newRow("empty") << "" << 0.0f << -1 << -1 << QString();
    // Both values lie exactly between two whole numbers and have an exact binary form. Rounding
    // half to even gives 2 and 44, where rounding half up would give 3 and 45.
    QTest::newRow("half to even") << "2.5" << 44.5f << 1 << 0 << cafe;
    QTest::newRow("half feet") << "1250.5" << 2.5f << 1 << 2 << "x";
    QTest::newRow("negative") << "-300" << -12.0f << 1 << 3 << cafe;
    QTest::newRow("big time") << "1800" << 123456.0f << 1 << 1 << cafe;
    QTest::newRow("rounds to zero") << "0.4" << 0.2f << 1 << 1 << cafe;
    // 12345678 is below 2^24 (16777216), so a float still holds it exactly and all eight digits
    // count.
    QTest::newRow("eight digit time") << "1800" << 12345678.0f << 1 << 1 << cafe;
    // Close to the limit of a float and far beyond any 64-bit integer: converting it straight to
    // an integer type would be undefined behaviour in C++.
    QTest::newRow("huge time") << "1800" << -3e38f << 1 << 1 << cafe;
    QTest::newRow("code page") << "1800" << 90.0f << 1 << 1
                               << QStringLiteral(
                                      "0123456789abcdef\u20ac\u201cOeuvre\u201d \u0152 \u017e\u00ff 0123456789abcdefX");
    // The label fills its field to the last byte, so there is no padding to mark where it ends.
    QTest::newRow("full width") << "1800" << 90.0f << 1 << 1 << QString(LabelWidth, QLatin1Char('w'));
    // A row keeps a code in a byte: codes past it still show as unknown codes do.
    QTest::newRow("codes past a byte") << "1800" << 90.0f << 258 << -254 << cafe;
    QTest::newRow("unknown codes in a byte") << "1800" << 90.0f << 100 << -100 << cafe;
}

// One record is added in both row forms, and every column of each row is compared with the text
// the matching function builds. This proves that the model and those functions agree, not that the
// wording itself is right.
void TestTapeList::rowTexts_areThoseOfTheRowForms()
{
    QFETCH(QString, length);
    QFETCH(float, time);
    QFETCH(int, reel);
    QFETCH(int, speed);
    QFETCH(QString, label);
    // The spaces around the index number are there for the last check, where indexBytes() must
    // give the bytes without them.
    TapeRecord r = tape(QStringLiteral(" IDX-1 "), label);
    r.length = length;
    r.runningTime = time;
    r.reelDiameter = int16_t(reel);
    r.speed = int16_t(speed);
    TapeListModel m(mainListHeaders());
    m.addRow(r, 12, RowForm::Added);
    m.addRow(r, 13, RowForm::Updated);
    const TapeRow added = addedRow(r, 12), updated = updatedRow(r, 13);
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(m.text(0, c), added.texts[size_t(c)]);
        QCOMPARE(m.text(1, c), updated.texts[size_t(c)]);
        QCOMPARE(m.data(m.index(0, c), Qt::DisplayRole).toString(), added.texts[size_t(c)]);
    }
    QCOMPARE(m.listedTape(0).recordNumber, 12);
    // Only a speed that fits in a signed byte can be read back unchanged. For 258 or -254 the
    // texts compared above are the whole check.
    if (speed >= INT8_MIN && speed <= INT8_MAX)
        QCOMPARE(int(m.listedTape(1).speed), speed);
    QCOMPARE(m.indexBytes(0), QByteArrayView("IDX-1"));
}

void TestTapeList::sortedInsertAndUpdate()
{
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m.setSorting(0, Qt::AscendingOrder, true);
    m.addRow(tape(QStringLiteral("B")), 1, RowForm::Added);
    m.addRow(tape(QStringLiteral("D")), 2, RowForm::Added);
    TapeRecord r;
    r.indexNumber = QStringLiteral("C");
    // "C" must land between "B" and "D" and become the selected row: position 1, which
    // selectedRowIndex() reports as 2.
    addMainListRow(list, r, 3);
    QCOMPARE(texts(m, 0), (QStringList{"B", "C", "D"}));
    QCOMPARE(selectedRowIndex(list), 2);
    r.indexNumber = QStringLiteral("A");
    // The new index number moves the row from position 1 to 0. The selection must move with it and
    // still stand on record 3.
    updateMainListRow(list, r, 3);
    QCOMPARE(texts(m, 0), (QStringList{"A", "B", "D"}));
    QCOMPARE(list.recordAt(list.selectedRow()), 3); // selection follows the row
    r.indexNumber = QStringLiteral("Z");
    updateMainListRow(list, r, 99); // not listed: nothing changes
    QCOMPARE(m.count(), 3);
}

void TestTapeList::bulkFillKeepsSelection()
{
    TapeList list(mainListHeaders());
    QAbstractItemModelTester tester(list.tapeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.tapeModel()->beginBulk();
    TapeRecord r;
    for (int i = 1; i <= 50; ++i) {
        r.indexNumber = QString::number(i);
        addMainListRow(list, r, i);
    }
    // rowCount() is what the views see and stays 0 until endBulk(), whereas count() already
    // includes the rows filled so far. Tests that look at rows during a fill have to use count().
    QCOMPARE(list.tapeModel()->rowCount(), 0); // hidden from views while filling
    list.tapeModel()->endBulk();
    QCOMPARE(list.tapeModel()->rowCount(), 50);
    // Every addMainListRow() selects its row while the views see none, so the last choice has to
    // be kept and applied once the fill ends.
    QCOMPARE(selectedRowIndex(list), 50);
}

void TestTapeList::bulkFill_notifiesOnce()
{
    // A fill of 10,000 rows costs the views a constant number of layouts and
    // current-row changes, however many rows there are.
    TapeList list(mainListHeaders());
    list.resize(400, 300);
    // The list is shown so that a real view with a size and a layout is attached while the signals
    // are counted.
    list.show();
    TapeListModel &m = *list.tapeModel();
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy layouts(&m, &QAbstractItemModel::layoutChanged);
    QSignalSpy current(list.selectionModel(), &QItemSelectionModel::currentChanged);
    m.beginBulk();
    // One image serves all the rows, and only its Index# field is rewritten in the loop.
    QByteArray image = encodeTapeRecord(tape(QString()));
    for (int i = 1; i <= 10000; ++i) {
        // The numbers run down from 10000 to 1, so the later sort has to turn the whole list
        // round. Padding to the full width wipes the previous number: without it, "9999" written
        // over "10000" would read "99990".
        const QByteArray index = QByteArray::number(10001 - i).leftJustified(IndexNumberWidth, ' ');
        std::memcpy(image.data() + TapeOffsets::indexNumber, index.constData(), IndexNumberWidth);
        m.appendBulk(image.constData(), i, RowForm::Updated);
        // Selecting on every step is the costly habit under test: passed straight on, it would
        // give 10,000 changes of the current row instead of the two allowed below.
        list.selectRow(m.count() - 1);
    }
    m.endBulk();
    m.setSorting(0, Qt::AscendingOrder, true);
    QCOMPARE(m.count(), 10000);
    QCOMPARE(m.text(0, 0), QStringLiteral("1"));
    QCOMPARE(m.text(9999, 0), QStringLiteral("10000"));
    QCOMPARE(list.selectedRow(), 0); // the last one added, sorted first
    QCOMPARE(list.recordAt(0), 10000);
    // The limits leave room for the notices of the fill and of the sort after it, but one notice
    // per row would exceed them at once.
    const qsizetype notes = resets.count() + inserts.count() + layouts.count();
    QVERIFY2(notes <= 4, qPrintable(QString::number(notes)));
    QVERIFY2(current.count() <= 2, qPrintable(QString::number(current.count())));
}

void TestTapeList::bulkRefill_replacedRowsNeverShow()
{
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 1; i <= 5; ++i)
        m.addRow(tape(QStringLiteral("old %1").arg(i)), i, RowForm::Added);
    m.beginBulk();
    // Clearing inside the fill drops the five old rows right away for count() and findRecord(),
    // and they must not come back at endBulk().
    m.clear();
    QCOMPARE(m.count(), 0);
    QCOMPARE(m.findRecord(3), -1); // a replaced row is not found
    ListedTapeBatch batch;
    batch.add(encodeTapeRecord(tape(QStringLiteral("new 20"), QStringLiteral("twenty"))).constData(), 20,
              RowForm::Added);
    m.appendBulk(std::move(batch));
    m.addRow(tape(QStringLiteral("new 30")), 30, RowForm::Added);
    batch.add(encodeTapeRecord(tape(QStringLiteral("new 40"), QStringLiteral("forty"))).constData(), 40,
              RowForm::Added);
    m.appendBulk(std::move(batch));
    // Positions already count during the fill, over batches and single rows together: record 20 is
    // at 0, 30 at 1 and 40 at 2.
    QCOMPARE(m.findRecord(30), 1);
    // Takes out the only row of the first batch. The labels of the later rows must still be found
    // afterwards, which the check of column 5 shows: none for record 30, "forty" for record 40.
    m.removeAt(0);
    QCOMPARE(m.count(), 2);
    QCOMPARE(m.findRecord(2), -1);
    m.endBulk();
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(texts(m, 0), (QStringList{"new 30", "new 40"}));
    QCOMPARE(texts(m, 5), (QStringList{"", "forty"})); // labels of batches joined
    m.setSorting(0, Qt::DescendingOrder, true);
    QCOMPARE(texts(m, 0), (QStringList{"new 40", "new 30"}));
}

void TestTapeList::removeAndFind()
{
    TapeList list(deletedListHeaders());
    TapeListModel &m = *list.tapeModel();
    for (int i = 1; i <= 3; ++i)
        m.addRow(tape(QString::number(i)), i * 10, RowForm::Updated);
    QCOMPARE(m.findRecord(20), 1);
    QCOMPARE(m.findRecord(7), -1);
    list.selectRow(1);
    // Records 10, 20 and 30 are listed with 20 selected. Once it is removed, position 1 holds
    // record 30, which takes the selection.
    m.removeAt(1);
    QCOMPARE(m.count(), 2);
    QCOMPARE(selectedRowIndex(list), 2); // the next row takes the selection
    list.selectRow(1);
    // Position 1 is now the last row, so nothing moves up into its place and the selection goes
    // back to position 0.
    m.removeAt(1);
    QCOMPARE(selectedRowIndex(list), 1); // the last row gone: the one above
    QCOMPARE(m.findRecord(20), -1);
    m.addRow(tape(QStringLiteral("2")), 20, RowForm::Updated);
    m.removeAt(5); // out of range: ignored
    QCOMPARE(list.itemKeyAt(1), QStringLiteral("20q"));
    m.clear();
    QCOMPARE(selectedRowIndex(list), -1);
}

void TestTapeList::rowFilter_positionsCountShownRows()
{
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList labels{"jazz one", "bach", "Jazz two", "organ", "jazz three"};
    addLabelledTapes(m, labels);
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    // The filter gets the label as a view of bytes. It makes its own copy to fold the case, which
    // is how "Jazz two" passes as well.
    m.setRowFilter([](const ListedTape &, QByteArrayView, QByteArrayView label) {
        return QByteArray(label.data(), label.size()).toLower().contains("jazz");
    });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(records(m), (QList<int>{1, 3, 5}));
    QCOMPARE(m.allCount(), 5);
    QCOMPARE(m.findRecord(2), -1); // hidden rows are not found
    QCOMPARE(m.findRecord(5), 2);
    QCOMPARE(m.labelBytes(1), QByteArrayView("Jazz two"));
    // Sorting orders every row; the filter still shows the same ones.
    m.setSorting(0, Qt::DescendingOrder, true);
    QCOMPARE(records(m), (QList<int>{5, 3, 1}));
    // The position counts shown rows only, so this removes record 3. In the full order 5, 4, 3, 2,
    // 1, position 1 would be the hidden record 4.
    m.removeAt(1);
    QCOMPARE(records(m), (QList<int>{5, 1}));
    QCOMPARE(m.allCount(), 4);
    // A tape added singly stays shown, at its sorted place.
    m.addRow(tape(QStringLiteral("T9"), QStringLiteral("organ")), 9, RowForm::Added);
    QCOMPARE(records(m), (QList<int>{9, 5, 1}));
    // Clearing the filter brings back records 4 and 2 at their sorted places, which shows that
    // sorting and removing also kept the hidden rows in order.
    m.clearRowFilter();
    QCOMPARE(records(m), (QList<int>{9, 5, 4, 2, 1}));
    // A bulk fill applies the filter again.
    m.setRowFilter([](const ListedTape &t, QByteArrayView, QByteArrayView) { return t.recordNumber % 2 == 0; });
    m.beginBulk();
    m.clear();
    for (int i = 1; i <= 6; ++i)
        m.appendBulk(encodeTapeRecord(tape(QStringLiteral("N%1").arg(i))).constData(), i, RowForm::Added);
    m.endBulk();
    QCOMPARE(records(m), (QList<int>{6, 4, 2}));
}

void TestTapeList::rowFilter_keepsSelectedTapeWhereShown()
{
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    for (int i = 1; i <= 6; ++i)
        m.addRow(tape(QStringLiteral("T%1").arg(i)), i, RowForm::Added);
    // Record 4 stands at position 3. The filter hides records 1 and 2, so the same tape is then
    // expected at position 1.
    list.selectRow(3); // record 4
    list.setRowFilter([](const ListedTape &t, QByteArrayView, QByteArrayView) { return t.recordNumber >= 3; });
    QCOMPARE(list.selectedRow(), 1);
    QCOMPARE(list.recordAt(list.selectedRow()), 4);
    // A new filter replaces the earlier one instead of narrowing it. Records 1, 2, 3, 5 and 6 are
    // shown, and no other row takes over the selection of the hidden tape.
    list.setRowFilter([](const ListedTape &t, QByteArrayView, QByteArrayView) { return t.recordNumber != 4; });
    QCOMPARE(list.selectedRow(), -1); // the tape is no longer shown
    list.selectRow(0);
    list.clearRowFilter();
    QCOMPARE(list.recordAt(list.selectedRow()), 1);
}

void TestTapeList::rowFilter_judgedRecordsTakeTheirVerdict_data()
{
    QTest::addColumn<QByteArray>("judged"); // by record number: 0 ask the filter, 1 hidden, 2 shown
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("none judged") << QByteArray() << false << QList<int>{1, 3, 5};
    // The byte at index n belongs to record n. Index 0 holds 2, yet the row with record number 0
    // must stay hidden: it is put to the filter, and its label does not begin with "jazz".
    QTest::newRow("all judged, against the filter")
        << QByteArray("\x02\x01\x02\x01\x02\x01", 6) << false << QList<int>{2, 4};
    // Records 4 and 5 lie past the table, record 1 is marked 0: the filter answers.
    QTest::newRow("some judged") << QByteArray("\x00\x00\x02\x01", 4) << false << QList<int>{1, 2, 5};
    // The explicit length is needed because the bytes begin with zeros, where a length taken from
    // the string would stop. Record 2 is shown and 3 hidden by the table, while 1, 4 and 5 go to
    // the filter, which passes 1 and 5.
    QTest::newRow("some judged, sorted") << QByteArray("\x00\x00\x02\x01", 4) << true << QList<int>{5, 2, 1};
}

// The filter's results by record stand for the filter's answer: the list order
// has nothing to do with them, and a row without a record number is asked.
void TestTapeList::rowFilter_judgedRecordsTakeTheirVerdict()
{
    QFETCH(QByteArray, judged);
    QFETCH(bool, descending);
    QFETCH(QList<int>, shown);
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList labels{"jazz one", "bach", "jazz two", "organ", "jazz three"};
    addLabelledTapes(m, labels);
    m.addRow(tape(QStringLiteral("T0"), QStringLiteral("organ zero")), 0, RowForm::Added);
    if (descending)
        m.setSorting(0, Qt::DescendingOrder, true);
    // Record 2 is a good choice to select, since the filter alone would hide it and the table
    // shows it in every case that has one.
    list.selectRow(m.findRecord(2));
    // The span only points into judged, which therefore has to stay alive while the span is in
    // use.
    const std::span<const uint8_t> table(reinterpret_cast<const uint8_t *>(judged.constData()), size_t(judged.size()));
    list.setRowFilter([](const ListedTape &, QByteArrayView, QByteArrayView label) { return label.startsWith("jazz"); },
                      table);
    QCOMPARE(records(m), shown);
    // indexOf() gives -1 when record 2 is not shown, the same value selectedRow() gives without a
    // selection, so one comparison covers both outcomes.
    const int at = int(shown.indexOf(2));
    QCOMPARE(list.selectedRow(), at);
    // A refill asks the filter again.
    m.beginBulk();
    m.clear();
    for (int i = 0; i < labels.size(); ++i)
        m.appendBulk(encodeTapeRecord(tape(QStringLiteral("T%1").arg(i + 1), labels[i])).constData(), i + 1,
                     RowForm::Added);
    m.endBulk();
    QCOMPARE(records(m), (descending ? QList<int>{5, 3, 1} : QList<int>{1, 3, 5}));
}

void TestTapeList::removeRecords_takesShownAndHiddenRows()
{
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList labels{"jazz one", "bach", "jazz two", "organ", "jazz three"};
    addLabelledTapes(m, labels);
    m.setRowFilter([](const ListedTape &, QByteArrayView, QByteArrayView label) { return label.startsWith("jazz"); });
    // Added singly after the filter: shown although it does not pass.
    m.addRow(tape(QStringLiteral("T6"), QStringLiteral("organ two")), 6, RowForm::Added);
    QCOMPARE(records(m), (QList<int>{1, 3, 5, 6}));
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    // Record 2 is hidden and record 3 shown, so the call must go through all rows and not just the
    // visible ones, and still reset the views a single time.
    m.removeRecords([](int32_t n) { return n == 2 || n == 3; });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(records(m), (QList<int>{1, 5, 6}));
    QCOMPARE(m.allCount(), 4);
    // Position 1 now holds record 5. Its label must have stayed with it although two rows before
    // it are gone.
    QCOMPARE(m.labelBytes(1), QByteArrayView("jazz three"));
    m.clearRowFilter();
    QCOMPARE(records(m), (QList<int>{1, 4, 5, 6}));
}

// The cases combine the two text columns, both directions, a filter and the two ways of filling. A
// half of 40000 makes 80,000 rows and one of 150000 makes 300,000.
void TestTapeList::longSort_keepsOrderOfEqualTexts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<bool>("filtered"); // sorted while a filter shows every third record
    QTest::addColumn<int>("half");      // rows with each number once
    // Rows filled in batches of so many, most of them sorted for the sort
    // before they come (as a search's workers do), with rows filled one by
    // one between; 0: every row filled one by one and sorted afterwards.
    QTest::addColumn<int>("batch");
    QTest::newRow("Index# ascending") << 0 << true << false << 40000 << 0;
    QTest::newRow("Index# descending") << 0 << false << false << 40000 << 0;
    QTest::newRow("Label ascending") << 5 << true << false << 40000 << 0;
    QTest::newRow("Label descending") << 5 << false << false << 40000 << 0;
    QTest::newRow("Index# ascending, filtered") << 0 << true << true << 40000 << 0;
    QTest::newRow("Label descending, filtered") << 5 << false << true << 40000 << 0;
    // Five pieces, merged in parts cut by rows of the first.
    QTest::newRow("Index# ascending, 300,000 rows") << 0 << true << false << 150000 << 0;
    QTest::newRow("Label descending, 300,000 rows, filtered") << 5 << false << true << 150000 << 0;
    QTest::newRow("Index# ascending, batches") << 0 << true << false << 40000 << 1840;
    QTest::newRow("Label descending, batches, filtered") << 5 << false << true << 40000 << 1840;
    QTest::newRow("Index# descending, 300,000 rows, batches") << 0 << false << false << 150000 << 2048;
    QTest::newRow("Label ascending, 300,000 rows, batches, filtered") << 5 << true << true << 150000 << 2048;
}

// More rows than a sort takes in one piece: every number appears twice, far
// apart, once as "A…" and once as "a…" with other leading zeros, which the
// natural order holds equal.
void TestTapeList::longSort_keepsOrderOfEqualTexts()
{
    // The expected order is worked out beside the fill from plain numbers, without the model's own
    // comparison. A wrong natural order and a lost order of equal texts therefore both show up as
    // a wrong record at some position.
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(bool, filtered);
    QFETCH(int, half);
    QFETCH(int, batch);
    const int Half = half;
    const auto order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    const auto shownEvery3rd
        = [](const ListedTape &t, QByteArrayView, QByteArrayView) { return t.recordNumber % 3 == 0; };
    TapeListModel m(mainListHeaders());
    // With batches, the filter and the sort are set before any row arrives, so rows sorted in
    // advance can be taken as they are. Otherwise the sort is set only after the rows are in.
    if (batch > 0) {
        if (filtered)
            m.setRowFilter(shownEvery3rd);
        m.beginBulk();
        m.setSorting(column, order, true);
    } else {
        m.beginBulk();
    }
    // The buffer is reused for every row, so the encoder needs no new array for each of up to
    // 300,000 records.
    std::vector<char> image(static_cast<size_t>(TapeRecordLength));
    std::vector<std::pair<int, int>> expected; // (number, record)
    ListedTapeBatch rows;
    int batches = 0, single = 0;
    for (int i = 0; i < 2 * Half; ++i) {
        // 7919 shares no factor with 40000 or 150000, so each half runs through every number once,
        // in scattered order. The product needs 64 bits: 299999 * 7919 is 2375692081, more than a
        // 32-bit int can hold.
        const int number = int((int64_t(i) * 7919) % Half);
        // With a half of 40000, row 1 gets "A07919" and row 40001 gets "a007919": equal in the
        // natural order, but different as bytes.
        const QString text = (i < Half ? u"A"_s : u"a"_s) + QString(i % 3, u'0') + QString::number(number);
        encodeTapeRecord(column == 0 ? tape(text) : tape(u"x"_s, text), image.data());
        // For a descending sort the number is negated and the record is not, so equal texts are
        // expected in the order they came, in both directions.
        expected.emplace_back(ascending ? number : -number, i + 1);
        if (batch == 0 || single > 0) {
            m.appendBulk(image.data(), i + 1, RowForm::Added);
            single = std::max(0, single - 1);
            continue;
        }
        rows.add(image.data(), i + 1, RowForm::Added);
        // The second condition sends off the last batch, which is usually shorter than the others.
        if (int(rows.tapes.size()) == batch || i == 2 * Half - 1) {
            // Every third batch comes unsorted.
            if (batches % 3 != 2)
                TapeListModel::sortBatch(rows, column, order);
            // sortBatch() works on the batch alone, without the model, so it needs the same column
            // and order that were given to setSorting().
            m.appendBulk(std::move(rows));
            rows.clear();
            // After every fourth batch, three rows one by one.
            if (++batches % 4 == 0)
                single = 3;
        }
    }
    // No two pairs are equal, because the record numbers differ, so a plain std::sort gives one
    // fixed result.
    std::sort(expected.begin(), expected.end());
    if (batch > 0) {
        m.endBulk();
        std::vector<int> want;
        for (const auto &e : expected)
            if (!filtered || e.second % 3 == 0)
                want.push_back(e.second);
        QCOMPARE(m.count(), int(want.size()));
        // A loop with QFAIL names the first wrong position and both records, and leaves the test
        // there.
        for (int pos = 0; pos < m.count(); ++pos)
            if (m.recordAt(pos) != want[size_t(pos)])
                QFAIL(qPrintable(
                    u"row %1 holds record %2, expected %3"_s.arg(pos).arg(m.recordAt(pos)).arg(want[size_t(pos)])));
        return;
    }
    if (filtered) {
        // The rows and their shown flags are moved together.
        m.endBulk();
        // Here the rows are filled unsorted and filtered first, so setSorting() has to reorder
        // rows that already have shown flags. Clearing the filter afterwards lets the common check
        // below look at the hidden rows too.
        m.setRowFilter(shownEvery3rd);
        m.setSorting(column, order, true);
        std::vector<int> shown;
        for (const auto &e : expected)
            if (e.second % 3 == 0)
                shown.push_back(e.second);
        QCOMPARE(m.count(), int(shown.size()));
        for (int pos = 0; pos < m.count(); ++pos)
            if (m.recordAt(pos) != shown[size_t(pos)])
                QFAIL(qPrintable(u"shown row %1 holds record %2, expected %3"_s.arg(pos)
                                     .arg(m.recordAt(pos))
                                     .arg(shown[size_t(pos)])));
        m.clearRowFilter();
    } else {
        // The sort is set while the fill is still open, so it is endBulk() that has to leave the
        // rows sorted.
        m.setSorting(column, order, true);
        m.endBulk();
    }
    QCOMPARE(m.count(), 2 * Half);
    for (int pos = 0; pos < m.count(); ++pos)
        if (m.recordAt(pos) != expected[size_t(pos)].second)
            QFAIL(qPrintable(u"row %1 holds record %2, expected %3"_s.arg(pos).arg(m.recordAt(pos)).arg(
                expected[size_t(pos)].second)));
}

void TestTapeList::sort_withoutMemory_stillSorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<bool>("filtered"); // every third record shown
    QTest::addColumn<bool>("batches");  // at the end of a fill whose batches came sorted
    QTest::newRow("Index# ascending") << 0 << true << false << false;
    QTest::newRow("Label descending, filtered") << 5 << false << true << false;
    QTest::newRow("Time ascending, filtered") << 4 << true << true << false;
    QTest::newRow("Index# descending, batches") << 0 << false << false << true;
}

// A sort that can have no memory of its own (every allocation of 64 KiB or
// more fails) still puts the rows, and their shown flags, in order.
void TestTapeList::sort_withoutMemory_stillSorts()
{
    // The limit is switched on only around the call that sorts. The model must then finish without
    // a large work area, and equal values must still keep the order they came in.
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(bool, filtered);
    QFETCH(bool, batches);
    // Each number comes up two or three times. With 140,000 rows, even a work array of one byte
    // per row is over the 65536 bytes at which allocations begin to fail.
    constexpr int Rows = 140000, Numbers = 50000;
    const auto order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    TapeListModel m(mainListHeaders());
    m.beginBulk();
    if (batches)
        m.setSorting(column, order, true);
    std::vector<char> image(static_cast<size_t>(TapeRecordLength));
    // (no value, value, record): a Time of 0 shows "---", last either way.
    std::vector<std::tuple<int, int, int>> expected;
    ListedTapeBatch rows;
    for (int i = 0; i < Rows; ++i) {
        const int number = int((int64_t(i) * 7919) % Numbers);
        const QString text = u"A"_s + QString(i % 3, u'0') + QString::number(number);
        TapeRecord r = column == 0 ? tape(text) : tape(u"x"_s, text);
        // Only 700 different times occur, so about 200 rows share each one and their order rests
        // on stability alone.
        r.runningTime = float(number % 700);
        encodeTapeRecord(r, image.data());
        const int value = column == 4 ? number % 700 : number;
        // The first member is 1 only for a Time of 0, which puts those rows behind all others in
        // either direction. Hidden rows are left out, since only shown positions are compared.
        if (!filtered || (i + 1) % 3 == 0)
            expected.emplace_back(column == 4 && value == 0 ? 1 : 0, ascending ? value : -value, i + 1);
        if (!batches) {
            m.appendBulk(image.data(), i + 1, RowForm::Added);
            continue;
        }
        rows.add(image.data(), i + 1, RowForm::Added);
        if (rows.tapes.size() == 2000 || i == Rows - 1) {
            TapeListModel::sortBatch(rows, column, order);
            m.appendBulk(std::move(rows));
            rows.clear();
        }
    }
    std::sort(expected.begin(), expected.end());
    if (batches) {
        // Set after the rows are in, because the growing arrays of the fill need large blocks
        // themselves, and cleared straight after the call so that the checks can allocate freely.
        failAllocationsFrom = 64 * 1024;
        m.endBulk();
        failAllocationsFrom = 0;
    } else {
        m.endBulk();
        // The filter is applied before the limit is set, so the sort is the only step that has to
        // manage without memory.
        if (filtered)
            m.setRowFilter([](const ListedTape &t, QByteArrayView, QByteArrayView) { return t.recordNumber % 3 == 0; });
        failAllocationsFrom = 64 * 1024;
        m.setSorting(column, order, true);
        failAllocationsFrom = 0;
    }
    QCOMPARE(m.count(), int(expected.size()));
    for (int pos = 0; pos < m.count(); ++pos)
        if (m.recordAt(pos) != std::get<2>(expected[size_t(pos)]))
            QFAIL(qPrintable(u"row %1 holds record %2, expected %3"_s.arg(pos)
                                 .arg(m.recordAt(pos))
                                 .arg(std::get<2>(expected[size_t(pos)]))));
    if (filtered) {
        // Hidden rows kept their places among the shown ones: all are back.
        m.clearRowFilter();
        // The count shows that no hidden row was lost in the sort. Their exact places are not
        // compared here.
        QCOMPARE(m.count(), Rows);
    }
}

// Position 2, record 3, is selected at the start. The keys and modifiers are stored as plain ints
// and turned back into Qt types by the test. Plain movement leaves a single record selected, Shift
// extends from record 3, and Ctrl+A selects all but leaves the highlighted row where it was.
void TestTapeList::keys_moveByRows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");           // highlighted afterwards, starting on row 2 of 5
    QTest::addColumn<QList<int>>("records"); // selected afterwards
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 3 << QList<int>{4};
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0 << QList<int>{1};
    QTest::newRow("End") << int(Qt::Key_End) << 0 << 4 << QList<int>{5};
    // The whole row is selected: Left and Right never move to another cell or row.
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 2 << QList<int>{3};
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 2 << QList<int>{3};
    QTest::newRow("Shift+End") << int(Qt::Key_End) << int(Qt::ShiftModifier) << 4 << QList<int>{3, 4, 5};
    QTest::newRow("Shift+Home") << int(Qt::Key_Home) << int(Qt::ShiftModifier) << 0 << QList<int>{1, 2, 3};
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << 2 << QList<int>{1, 2, 3, 4, 5};
}

void TestTapeList::keys_moveByRows()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    QFETCH(QList<int>, records);
    TapeList list(mainListHeaders());
    // Without this call the list is not set up for the Shift and Ctrl+A cases, which expect
    // several records at once.
    list.allowManySelected();
    for (int n = 1; n <= 5; ++n)
        list.tapeModel()->addRow(tape(u"T%1"_s.arg(n)), n, RowForm::Added);
    list.resize(400, 300);
    list.show();
    // The key is sent only after the window system has shown the window. If that does not happen
    // in time, the test stops here instead of failing later with a misleading row.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.selectRow(2);
    QTest::keyClick(&list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(list.selectedRow(), row);
    // The records are expected in list order, not in the order they were reached: Shift+Home
    // extends upwards from record 3, yet the result is 1, 2, 3.
    const std::vector<int32_t> selected = list.selectedRecords();
    QCOMPARE(QList<int>(selected.begin(), selected.end()), records);
}

// The generated main() creates the application object before any test runs, which the TapeList
// widgets need.
QTEST_MAIN(TestTapeList)
#include "tst_tapelist.moc"
