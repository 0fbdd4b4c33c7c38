// SPDX-License-Identifier: GPL-3.0-or-later
// A bulk edit's change to one record, and taking it back.
#include "entry/bulkedit.h"

#include <QtTest>

// Checks that BulkEdit::applyTo changes just the chosen fields of a TapeRecord and that a
// BulkEditBefore snapshot undoes the change. Appending to comments is driven by a table: old text,
// added text, expected text and whether it all fitted. The undo test copies the whole record,
// takes the snapshot, applies the edit and restores, so its order of calls matters.
class TestBulkEdit : public QObject {
    Q_OBJECT
private slots:
    void appendedComment_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("fits");
        QTest::newRow("no comments yet") << ""
                                         << "box 2"
                                         << "box 2" << true;
        QTest::newRow("a line of its own") << "FM"
                                           << "box 2"
                                           << "FM\r\nbox 2" << true;
        // Four places are left. CR and LF take two of them, so "bo" is all that fits of "box 2"
        // and fits is false.
        const QString nearlyFull(CommentsWidth - 4, QLatin1Char('a'));
        QTest::newRow("cut at the field's end") << nearlyFull << "box 2" << nearlyFull + "\r\nbo" << false;
        // Room for CR alone: no half a line break.
        const QString oneShort(CommentsWidth - 1, QLatin1Char('a'));
        QTest::newRow("no lone CR") << oneShort << "box" << oneShort << false;
        const QString full(CommentsWidth, QLatin1Char('a'));
        QTest::newRow("full") << full << "box" << full << false;
    }
    void appendedComment()
    {
        QFETCH(QString, before);
        QFETCH(QString, added);
        QFETCH(QString, after);
        QFETCH(bool, fits);
        TapeRecord r;
        r.comments = before;
        BulkEdit e;
        e.appendedComment = added;
        // The result tells whether the whole text went in. On false the record may still have
        // changed, as in the cut row, so the text is compared either way.
        QCOMPARE(e.applyTo(r), fits);
        QCOMPARE(r.comments, after);
        QVERIFY(r.comments.size() <= CommentsWidth);
    }

    void chosenFieldsOnly_andTakenBack()
    {
        TapeRecord r;
        r.indexNumber = QStringLiteral("R1");
        r.comments = QStringLiteral("FM");
        r.speed = 2;
        r.reelDiameter = 1;
        r.recordingSources = 0x5;
        r.tapeCondition = 0;
        const TapeRecord original = r;
        BulkEdit e;
        QVERIFY(e.empty());
        e.speed = int16_t(5);
        // The chosen value replaces the old bits: 0x5 becomes 0x2, where merging them would give
        // 0x7.
        e.recordingSources = uint16_t(0x2);
        e.blank = true;
        e.appendedComment = QStringLiteral("x");
        QVERIFY(!e.empty());
        // Must be taken before applyTo, while the record still holds the old values.
        const BulkEditBefore before = BulkEditBefore::of(r);
        QVERIFY(e.applyTo(r));
        QCOMPARE(r.speed, int16_t(5));
        QCOMPARE(r.recordingSources, uint16_t(0x2));
        QCOMPARE(r.blank, true);
        QCOMPARE(r.reelDiameter, int16_t(1)); // not chosen: kept
        QCOMPARE(r.tapeCondition, int16_t(0));
        QCOMPARE(r.comments, QStringLiteral("FM\r\nx"));
        before.restore(r);
        QCOMPARE(r, original);
    }
};

QTEST_MAIN(TestBulkEdit)
#include "tst_bulkedit.moc"
