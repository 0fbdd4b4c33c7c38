// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/cp1252.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/taperecord.h"
#include "cataloguewidgets/tapelist.h"

#include <QtTest>

// Pins down the byte image of a tape record, the texts shown for its values and the list rows
// built from it. Records go through encodeTapeRecord and back through decodeTapeRecord, while the
// number and row tests compare exact strings, padding included. Qt Test runs the private slots as
// tests; for generalNumber and rightJustify it first fills a table from the slot with the _data
// suffix, then runs the test once per row. The class has no fields, so no test depends on another.
class TestTapeRecord : public QObject {
    Q_OBJECT
private slots:
    void encodeLayout();
    void roundTrip();
    void valueTables();
    void generalNumber_data();
    void generalNumber();
    void rightJustify_data();
    void rightJustify();
    void rows();
};

void TestTapeRecord::encodeLayout()
{
    TapeRecord r;
    r.blank = true;
    r.label = QStringLiteral("abc");
    r.indexNumber = QStringLiteral("12345678901234567890");
    const QByteArray img = encodeTapeRecord(r);
    QCOMPARE(img.size(), 8362);
    // A true blank flag sets both of the first two bytes to 0xFF, so it is not stored as the
    // number 1.
    QCOMPARE(quint8(img[0]), quint8(0xFF));
    QCOMPARE(quint8(img[1]), quint8(0xFF));
    // The label fills 128 bytes from offset 20: 3 letters plus 125 spaces. The index number has
    // only the 16 bytes from offset 4, so the 20 digits given lose their last four.
    QCOMPARE(img.mid(20, 128), QByteArray("abc") + QByteArray(125, ' '));
    QCOMPARE(img.mid(4, 16), QByteArray("1234567890123456"));
    QCOMPARE(decodeTapeRecord(img).length, QString());
}

void TestTapeRecord::roundTrip()
{
    TapeRecord r;
    r.indexNumber = QStringLiteral("A1");
    r.label = QStringLiteral("Café € \u4e00");
    r.length = QStringLiteral("1800");
    r.runningTime = 133.3333f;
    r.recordingSources = 1 + 8 + 2048;
    r.speed = 5;
    r.reelDiameter = 2;
    r.trackFormat = 3;
    r.tapeCondition = 0;
    r.audioQuality = 4;
    r.comments = QStringLiteral("line1\r\nline2\f");
    const TapeRecord back = decodeTapeRecord(encodeTapeRecord(r));
    // U+4E00 has no character in the single-byte code page and comes back as '?', while é and €
    // survive. The decoded label is copied into r first, since the whole records could not compare
    // equal otherwise.
    QCOMPARE(back.label, QStringLiteral("Café € ?"));
    r.label = back.label;
    QVERIFY(back == r);
}

void TestTapeRecord::valueTables()
{
    QCOMPARE(reelDiameterText(3), QStringLiteral("---"));
    QCOMPARE(reelDiameterText(-1), QStringLiteral("---"));
    QCOMPARE(reelDiameterText(1), QStringLiteral(" 7\""));
    QCOMPARE(speedText(4), QStringLiteral("---"));
    QCOMPARE(speedIps(4), 0.0);
    CustomTrackTexts custom{QStringLiteral("a"), QStringLiteral("b"),     QStringLiteral("c"),
                            QStringLiteral("d"), QStringLiteral("other"), QStringLiteral("f")};
    QCOMPARE(trackFormatText(4), QStringLiteral("---"));
    // Index 4 has no built-in text, but with the flag set and custom texts passed it picks the
    // fifth of them.
    QCOMPARE(trackFormatText(4, true, &custom), QStringLiteral("other"));
    QCOMPARE(gradeText(5), QStringLiteral("---"));
    QCOMPARE(sourceBit(12), uint16_t(0));
    QCOMPARE(sourceListText(0), QStringLiteral("---"));
    QCOMPARE(sourceListText(1 | 4), QStringLiteral("Radio, LP"));
}

void TestTapeRecord::generalNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // 1200 feet are 14400 inches, which at 7.5 inches a second last 1920 seconds, or 32 minutes.
    QTest::newRow("whole") << double(float(1200 * 12 / 7.5 / 60)) << QStringLiteral("32");
    QTest::newRow("third") << double(float(2500 * 12 / 3.75 / 60)) << QStringLiteral("133.3333");
    QTest::newRow("half") << 22.5 << QStringLiteral("22.5");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("seven digits") << 9999999.0 << QStringLiteral("9999999");
    // Seven significant digits are the limit: 9999999 stays plain, 1e7 switches to an exponent,
    // and 12345678 is also rounded, to 1.234568E+07.
    QTest::newRow("ten million") << 1e7 << QStringLiteral("1E+07");
    QTest::newRow("eight digits") << 12345678.0 << QStringLiteral("1.234568E+07");
    QTest::newRow("largest single") << double(3e38f) << QStringLiteral("3E+38");
    QTest::newRow("tiny") << double(1e-11f) << QStringLiteral("1E-11");
    QTest::newRow("small") << 0.0001 << QStringLiteral("0.0001");
    QTest::newRow("negative eight digits") << -12345678.0 << QStringLiteral("-1.234568E+07");
}

void TestTapeRecord::generalNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The leading :: is required, because this slot has the same name and hides the free function.
    QCOMPARE(::generalNumber(value), text);
}

void TestTapeRecord::rightJustify_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("pad") << 4 << 7 << QStringLiteral("   7");
    QTest::newRow("long") << 2 << 123 << QStringLiteral("123");
    QTest::newRow("zero") << 3 << 0 << QStringLiteral("  0");
}

void TestTapeRecord::rightJustify()
{
    QFETCH(int, width);
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(rightAlignedNumber(width, value), text);
}

void TestTapeRecord::rows()
{
    TapeRecord r;
    r.length = QStringLiteral("1800");
    r.runningTime = 45;
    r.speed = 1;
    r.reelDiameter = 1;
    TapeRow a = addedRow(r, 7);
    QCOMPARE(a.texts[1], QStringLiteral(" 7\""));
    QCOMPARE(a.texts[2], QStringLiteral("1800"));
    QCOMPARE(a.texts[3], QStringLiteral("3 3/4 ips"));
    QCOMPARE(a.texts[4], QStringLiteral(" 45 min"));
    // An updated row leaves the time unpadded, where an added row pads 45 to three characters.
    QCOMPARE(updatedRow(r, 7).texts[4], QStringLiteral("45 min"));
    r.length = QStringLiteral("abc");
    // An added row replaces a length that is not a number with dashes; an updated row shows it as
    // typed.
    QCOMPARE(addedRow(r, 7).texts[2], QStringLiteral("---"));
    QCOMPARE(updatedRow(r, 7).texts[2], QStringLiteral("abc"));
    r.length = QStringLiteral("12345");
    QCOMPARE(addedRow(r, 7).texts[2], QStringLiteral("12345"));
    r.runningTime = 12345678.0f;
    QCOMPARE(addedRow(r, 7).texts[4], QStringLiteral("1.234568E+07 min"));
    QCOMPARE(updatedRow(r, 7).texts[4], QStringLiteral("1.234568E+07 min"));
    r.runningTime = 3e38f;
    QCOMPARE(addedRow(r, 7).texts[4], QStringLiteral("3E+38 min"));
    r.runningTime = 9999999.0f;
    QCOMPARE(addedRow(r, 7).texts[4], QStringLiteral("9999999 min"));
    r.runningTime = 1e-11f; // only exactly 0 is no time
    QCOMPARE(addedRow(r, 7).texts[4], QStringLiteral("  0 min"));
    r.runningTime = 0;
    QCOMPARE(addedRow(r, 7).texts[4], QStringLiteral("---"));
    QCOMPARE(listItemKey(12), QStringLiteral("12q"));
    QCOMPARE(recordNumberOfItemKey(QStringLiteral("12q")), 12);

    TapeList list(mainListHeaders());
    QCOMPARE(selectedRowIndex(list), -1);
    addMainListRow(list, r, 3);
    // The sole row gives 1, not 0, so the index counts from one, and adding a row also selects it.
    QCOMPARE(selectedRowIndex(list), 1);
}

QTEST_MAIN(TestTapeRecord)
#include "tst_taperecord.moc"
