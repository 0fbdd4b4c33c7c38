// SPDX-License-Identifier: GPL-3.0-or-later
// The record decoder's fast paths (block skipping of padding, wide copies,
// the table only for 0x80..0x9F) must give exactly what a plain byte-by-byte
// decode gives, and must not carry text over from the previous record.
#include "catalogue/cp1252.h"
#include "catalogue/taperecord.h"

#include <QtTest>

// Each data row is placed in both the comments and the label field of a blank record image,
// decoded, and compared with plain(), which works one byte at a time.
class TestTapeDecode : public QObject {
    Q_OBJECT

    static QString plain(const QByteArray &bytes)
    {
        // The trailing trim runs first, so a field of spaces ends with e equal to b and gives an
        // empty string. Inner spaces stay.
        qsizetype b = 0, e = bytes.size();
        while (e > b && bytes.at(e - 1) == ' ')
            --e;
        while (b < e && bytes.at(b) == ' ')
            ++b;
        QString s;
        for (qsizetype i = b; i < e; ++i)
            s += QChar(cp1252ToUnicode(uchar(bytes.at(i))));
        return s;
    }

private slots:
    void commentsMatchPlainDecode_data()
    {
        QTest::addColumn<QByteArray>("text");
        QByteArray every;
        for (int b = 1; b < 256; ++b)
            every += char(b);
        QTest::newRow("every byte") << every;
        // Counted from the start of the field, 0x80 is byte 15 and 0x9F byte 16, on both sides of
        // a 16-byte edge; 0x85 is byte 31, the last of the second block.
        QTest::newRow("table bytes at block edges")
            << (QByteArray(15, 'a') + "\x80\x9f" + QByteArray(14, 'b') + "\x85");
        // The literal is split because a hex escape takes in every hex digit after it: unsplit,
        // the "be" would join \xdc.
        QTest::newRow("latin-1 range only") << QByteArray("caf\xe9 \xdc"
                                                          "berspielung");
        QTest::newRow("inner runs of spaces") << (QByteArray("x") + QByteArray(600, ' ') + "y");
        QTest::newRow("leading spaces") << (QByteArray(300, ' ') + "z");
        QTest::newRow("one character") << QByteArray("q");
        QTest::newRow("spaces only") << QByteArray(500, ' ');
        QTest::newRow("full field") << QByteArray(CommentsWidth, '\x93');
        QTest::newRow("full field ending in a space") << (QByteArray(CommentsWidth - 1, 'w') + ' ');
    }
    void commentsMatchPlainDecode()
    {
        QFETCH(QByteArray, text);
        QByteArray image(TapeRecordLength, ' ');
        std::memcpy(image.data() + TapeOffsets::comments, text.constData(),
                    size_t(qMin<qsizetype>(text.size(), CommentsWidth)));
        std::memcpy(image.data() + TapeOffsets::label, text.constData(),
                    size_t(qMin<qsizetype>(text.size(), LabelWidth)));
        // Decode into a record that held longer texts before.
        TapeRecord r;
        r.comments = QString(CommentsWidth, QLatin1Char('#'));
        r.label = QString(LabelWidth, QLatin1Char('#'));
        // QString shares its buffer on copy, so a decoder that wrote into r.comments without
        // detaching would change this copy too.
        const QString sharedCopy = r.comments; // must stay untouched
        decodeTapeRecord(image.constData(), r);
        QCOMPARE(r.comments, plain(image.mid(TapeOffsets::comments, CommentsWidth)));
        QCOMPARE(r.label, plain(image.mid(TapeOffsets::label, LabelWidth)));
        QCOMPARE(sharedCopy, QString(CommentsWidth, QLatin1Char('#')));
    }
};

QTEST_MAIN(TestTapeDecode)
#include "tst_tapedecode.moc"
