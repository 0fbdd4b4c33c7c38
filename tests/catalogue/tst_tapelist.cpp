#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TapeRow row(int32_t n, const QString &index, const QString &label = QString())
{
    TapeRow r;
    r.recordNumber = n;
    r.texts[0] = index;
    r.texts[5] = label;
    return r;
}

QStringList column(const TapeListModel &m, int c)
{
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out << m.row(i).texts[size_t(c)];
    return out;
}

} // namespace

class TestTapeList : public QObject {
    Q_OBJECT
private slots:
    void sortingIsTextOrder();
    void sortingMatchesCompareText_data();
    void sortingMatchesCompareText();
    void sortedInsertAndUpdate();
    void bulkFillKeepsSelection();
    void bulkRefill_replacedRowsNeverShow();
    void removeAndFind();
};

void TestTapeList::sortingIsTextOrder()
{
    TapeListModel m(mainListHeaders());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m.addRow(row(1, QStringLiteral("9"), QStringLiteral("b")));
    m.addRow(row(2, QStringLiteral("10"), QStringLiteral("A")));
    m.addRow(row(3, QStringLiteral("100"), QStringLiteral("c")));
    QCOMPARE(column(m, 0), (QStringList{"9", "10", "100"}));
    m.setSorting(0, Qt::AscendingOrder, true);
    QCOMPARE(column(m, 0), (QStringList{"10", "100", "9"}));
    m.setSorting(0, Qt::DescendingOrder, true);
    QCOMPARE(column(m, 0), (QStringList{"9", "100", "10"}));
    m.setSorting(5, Qt::AscendingOrder, true); // case is ignored
    QCOMPARE(column(m, 5), (QStringList{"A", "b", "c"}));
    // Switching the sort off leaves the order as it is.
    m.setSorting(0, Qt::AscendingOrder, false);
    QCOMPARE(column(m, 5), (QStringList{"A", "b", "c"}));
}

void TestTapeList::sortingMatchesCompareText_data()
{
    QTest::addColumn<QStringList>("texts");
    // Equal texts in other cases keep their order (record numbers tell them apart).
    QTest::newRow("ascii ties") << QStringList{"b", "A", "a", "B", "", "ab", "Ab", "a", "", "aB"};
    QStringList many; // long enough for the sort not to fall back to insertion
    for (int i = 0; i < 60; ++i)
        many << QStringList{"m", "M", "n", "N", "mm"}[(i * 7) % 5];
    QTest::newRow("many ties") << many;
    QTest::newRow("latin-1") << QStringList{u"\u00e9t\u00e9"_s, u"\u00c9T\u00c9"_s, u"ete"_s, u"\u00df"_s, u"ss"_s,
                                            u"\u00b5"_s, u"\u03bc"_s, u"\u039c"_s, u"\u00ff"_s, u"\u0178"_s, u"~"_s};
    QTest::newRow("folds outside latin-1")
        << QStringList{u"\u212a"_s, u"k"_s, u"K"_s, u"\u017f"_s, u"s"_s, u"\u1e9e"_s, u"\u00df"_s, u"\u03a3"_s,
                       u"\u03c3"_s, u"\u03c2"_s, u"\u0130"_s, u"i"_s, u"\u0131"_s, u"I"_s};
    QTest::newRow("surrogates") << QStringList{u"\U00010400"_s, u"\U00010428"_s, u"a\U00010400"_s, u"A\U00010428"_s,
                                               u"\uffff"_s, u"\ue000"_s, QString(QChar(0xdc00)), u"z"_s};
}

void TestTapeList::sortingMatchesCompareText()
{
    QFETCH(QStringList, texts);
    for (int column : {0, 5}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            TapeListModel m(mainListHeaders());
            std::vector<TapeRow> rows;
            for (int i = 0; i < texts.size(); ++i) {
                TapeRow r;
                r.recordNumber = i + 1;
                r.texts[size_t(column)] = texts[i];
                rows.push_back(r);
                m.addRow(r);
            }
            std::stable_sort(rows.begin(), rows.end(), [&](const TapeRow &a, const TapeRow &b) {
                const int c = TapeListModel::compareText(a.texts[size_t(column)], b.texts[size_t(column)]);
                return order == Qt::AscendingOrder ? c < 0 : c > 0;
            });
            m.setSorting(column, order, true);
            QList<int> got, want;
            for (int i = 0; i < m.count(); ++i) {
                got << m.row(i).recordNumber;
                want << rows[size_t(i)].recordNumber;
            }
            QCOMPARE(got, want);
        }
    }
}

void TestTapeList::sortedInsertAndUpdate()
{
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    m.setSorting(0, Qt::AscendingOrder, true);
    m.addRow(row(1, QStringLiteral("B")));
    m.addRow(row(2, QStringLiteral("D")));
    TapeRecord r;
    r.indexNumber = QStringLiteral("C");
    addMainListRow(list, r, 3);
    QCOMPARE(column(m, 0), (QStringList{"B", "C", "D"}));
    QCOMPARE(selectedRowIndex(list), 2);
    r.indexNumber = QStringLiteral("A");
    updateMainListRow(list, r, 3);
    QCOMPARE(column(m, 0), (QStringList{"A", "B", "D"}));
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
    QCOMPARE(list.tapeModel()->rowCount(), 0); // hidden from views while filling
    list.tapeModel()->endBulk();
    QCOMPARE(list.tapeModel()->rowCount(), 50);
    QCOMPARE(selectedRowIndex(list), 50);
}

void TestTapeList::bulkRefill_replacedRowsNeverShow()
{
    TapeList list(mainListHeaders());
    TapeListModel &m = *list.tapeModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 1; i <= 5; ++i)
        m.addRow(row(i, QStringLiteral("old %1").arg(i)));
    m.beginBulk();
    m.clear(true);
    QCOMPARE(m.count(), 0);
    QCOMPARE(m.findRecord(3), -1); // a replaced row is not found
    TapeRow &first = m.addBulkRow();
    first.recordNumber = 20;
    first.texts[0] = QStringLiteral("new 20");
    m.addRow(row(30, QStringLiteral("new 30")));
    m.addRow(row(40, QStringLiteral("new 40")));
    QCOMPARE(m.findRecord(30), 1);
    m.removeAt(0);
    QCOMPARE(m.count(), 2);
    QCOMPARE(m.findRecord(2), -1);
    m.endBulk();
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(column(m, 0), (QStringList{"new 30", "new 40"}));
    m.setSorting(0, Qt::DescendingOrder, true);
    QCOMPARE(column(m, 0), (QStringList{"new 40", "new 30"}));
}

void TestTapeList::removeAndFind()
{
    TapeList list(deletedListHeaders());
    TapeListModel &m = *list.tapeModel();
    for (int i = 1; i <= 3; ++i)
        m.addRow(row(i * 10, QString::number(i)));
    QCOMPARE(m.findRecord(20), 1);
    QCOMPARE(m.findRecord(7), -1);
    list.selectRow(1);
    m.removeAt(1);
    QCOMPARE(m.count(), 2);
    QCOMPARE(selectedRowIndex(list), 2); // the next row takes the selection
    list.selectRow(1);
    m.removeAt(1);
    QCOMPARE(selectedRowIndex(list), 1); // the last row gone: the one above
    QCOMPARE(m.findRecord(20), -1);
    m.addRow(row(20, QStringLiteral("2")));
    m.removeAt(5); // out of range: ignored
    QCOMPARE(list.keyAt(1), QStringLiteral("20q"));
    m.clear();
    QCOMPARE(selectedRowIndex(list), -1);
}

QTEST_MAIN(TestTapeList)
#include "tst_tapelist.moc"
