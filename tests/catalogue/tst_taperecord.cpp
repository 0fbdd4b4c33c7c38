#include "catalogue/cp1252.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/taperecord.h"

#include <QtTest>

class TestTapeRecord : public QObject {
    Q_OBJECT
private slots:
    void encodeLayout();
    void roundTrip();
    void valueTables();
    void recordFromEditorBlank();
    void generalNumber_data();
    void generalNumber();
    void rightJustify_data();
    void rightJustify();
    void rows();
};

void TestTapeRecord::encodeLayout()
{
    TapeRecord r;
    r.Blank = -1;
    r.Label = QStringLiteral("abc");
    r.IndexNumber = QStringLiteral("12345678901234567890");
    const QByteArray img = EncodeTapeRecord(r);
    QCOMPARE(img.size(), 8362);
    QCOMPARE(quint8(img[0]), quint8(0xFF));
    QCOMPARE(quint8(img[1]), quint8(0xFF));
    QCOMPARE(img.mid(20, 128), QByteArray("abc") + QByteArray(125, ' '));
    QCOMPARE(img.mid(4, 16), QByteArray("1234567890123456"));
    QCOMPARE(DecodeTapeRecord(img).Length, QString());
}

void TestTapeRecord::roundTrip()
{
    TapeRecord r;
    r.IndexNumber = QStringLiteral("A1");
    r.Label = QStringLiteral("Café € \u4e00");
    r.Length = QStringLiteral("1800");
    r.RunningTime = 133.3333f;
    r.RecordingSources = 1 + 8 + 2048;
    r.Speed = 5;
    r.ReelDiameter = 2;
    r.TrackFormat = 3;
    r.TapeCondition = 0;
    r.AudioQuality = 4;
    r.Comments = QStringLiteral("line1\r\nline2\f");
    const TapeRecord back = DecodeTapeRecord(EncodeTapeRecord(r));
    QCOMPARE(back.Label, QStringLiteral("Café € ?"));
    r.Label = back.Label;
    QVERIFY(back == r);
}

void TestTapeRecord::valueTables()
{
    QCOMPARE(ReelDiameterText(3), QStringLiteral("---"));
    QCOMPARE(ReelDiameterText(-1), QStringLiteral("---"));
    QCOMPARE(ReelDiameterText(1), QStringLiteral(" 7\""));
    QCOMPARE(SpeedText(4), QStringLiteral("---"));
    QCOMPARE(SpeedIps(4), 0.0);
    CustomTrackTexts custom{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                            QStringLiteral("other"), QStringLiteral("f")};
    QCOMPARE(TrackFormatText(4), QStringLiteral("---"));
    QCOMPARE(TrackFormatText(4, true, &custom), QStringLiteral("other"));
    QCOMPARE(GradeText(5), QStringLiteral("---"));
    QCOMPARE(SourceBit(12), uint16_t(0));
    QCOMPARE(SourceListText(0), QStringLiteral("---"));
    QCOMPARE(SourceListText(1 | 4), QStringLiteral("Radio, LP"));
}

void TestTapeRecord::recordFromEditorBlank()
{
    EditorInputs in;
    in.Blank = true;
    in.Sources[0] = in.Sources[3] = true;
    in.Condition = 2;
    in.RunningTime = QStringLiteral("90 min");
    TapeRecord r = RecordFromEditor(in);
    QCOMPARE(r.RecordingSources, uint16_t(0));
    QCOMPARE(r.Speed, int16_t(-1));
    QCOMPARE(r.AudioQuality, int16_t(-1));
    QCOMPARE(r.TapeCondition, int16_t(2));
    QCOMPARE(r.RunningTime, 90.0f);
    in.Blank = false;
    in.Sources[11] = true;
    QCOMPARE(RecordFromEditor(in).RecordingSources, uint16_t(1 + 8 + 2048));
}

void TestTapeRecord::generalNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << double(float(1200 * 12 / 7.5 / 60)) << QStringLiteral("32");
    QTest::newRow("third") << double(float(2500 * 12 / 3.75 / 60)) << QStringLiteral("133.3333");
    QTest::newRow("half") << 22.5 << QStringLiteral("22.5");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
}

void TestTapeRecord::generalNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(GeneralNumber(value), text);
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
    QCOMPARE(RightJustifyNum(width, value), text);
}

void TestTapeRecord::rows()
{
    TapeRecord r;
    r.Length = QStringLiteral("1800");
    r.RunningTime = 45;
    r.Speed = 1;
    r.ReelDiameter = 1;
    TapeRow a = AddedRow(r, 7);
    QCOMPARE(a.Text[1], QStringLiteral(" 7\""));
    QCOMPARE(a.Text[2], QStringLiteral("1800"));
    QCOMPARE(a.Text[3], QStringLiteral("3 3/4 ips"));
    QCOMPARE(a.Text[4], QStringLiteral(" 45 min"));
    QCOMPARE(UpdatedRow(r, 7).Text[4], QStringLiteral("45 min"));
    r.Length = QStringLiteral("abc");
    QCOMPARE(AddedRow(r, 7).Text[2], QStringLiteral("---"));
    QCOMPARE(UpdatedRow(r, 7).Text[2], QStringLiteral("abc"));
    r.Length = QStringLiteral("12345");
    QCOMPARE(AddedRow(r, 7).Text[2], QStringLiteral("12345"));
    r.RunningTime = 0;
    QCOMPARE(AddedRow(r, 7).Text[4], QStringLiteral("---"));
    QCOMPARE(RowKey(12), QStringLiteral("12q"));
    QCOMPARE(RecordNumberFromKey(QStringLiteral("12q")), 12);

    TapeList list(MainListHeaders());
    QCOMPARE(SelectedRowIndex(list), -1);
    AddMainListRow(list, r, 3);
    QCOMPARE(SelectedRowIndex(list), 1);
}

QTEST_MAIN(TestTapeRecord)
#include "tst_taperecord.moc"
