// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "catalogue/tapestore.h"
#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"
#include "import/delimitedtext.h"
#include "import/tapeimport.h"
#include "platform/scriptedprompter.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "testutil.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ImportField)

namespace {

QVector<DelimitedRecord> csv(const char *text)
{
    return parseDelimited(QString::fromUtf8(text), QLatin1Char(','));
}

// The whole list of a store's live records, in record order.
void listAll(RecordStore &store, TapeListModel &rows)
{
    rows.clear();
    for (int32_t n = 1; n <= store.recordCount(Total); ++n) {
        int16_t deleted = 0, modified = 0;
        if (store.retrieveStatus(deleted, modified, n).ok() && deleted == 0)
            rows.addRow(TapeRecord(), n, RowForm::Added); // the export reads the tape from the store
    }
}

QByteArray exportAllColumns(RecordStore &store, const Options &options)
{
    TapeListModel rows(mainListHeaders());
    listAll(store, rows);
    ScriptedPrompter prompter;
    const HtmlTableStyle style = HtmlStylePresets::defaultStyle();
    ReportWriter writer(store, options, style, prompter);
    writer.decimalSeparator = QLatin1Char('.');
    writer.exportColumns = makeExportColumns({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writer.writeReport(out, ExportFileType::Csv, rows);
    return out.data();
}

bool openStore(RecordStore &store, const QString &dir)
{
    return store.initialize(TapeRecordLength, dir + QStringLiteral("/data"), QStringLiteral("ReelData")).ok()
        && store.open().ok();
}

} // namespace

class TestTapeImport : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QList<QStringList>>("fields");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("plain") << "a,b,c\r\nd,e,f\r\n"
                               << "," << QList<QStringList>{{"a", "b", "c"}, {"d", "e", "f"}} << QList<int>{1, 2};
        QTest::newRow("quoted delimiter and quote")
            << "\"a,b\",\"say \"\"hi\"\"\"\n"
            << "," << QList<QStringList>{{"a,b", "say \"hi\""}} << QList<int>{1};
        QTest::newRow("quoted line break counts its lines")
            << "\"one\r\ntwo\",x\r\nnext,y"
            << "," << QList<QStringList>{{"one\r\ntwo", "x"}, {"next", "y"}} << QList<int>{1, 3};
        QTest::newRow("blank lines skipped, LF and CR endings")
            << "a\n\nb\rc"
            << "," << QList<QStringList>{{"a"}, {"b"}, {"c"}} << QList<int>{1, 3, 4};
        QTest::newRow("empty fields kept") << ",x,\n"
                                           << "," << QList<QStringList>{{"", "x", ""}} << QList<int>{1};
        QTest::newRow("tab delimited keeps commas") << "a,1\tb\n"
                                                    << "\t" << QList<QStringList>{{"a,1", "b"}} << QList<int>{1};
        QTest::newRow("no line end at the end") << "a,b"
                                                << "," << QList<QStringList>{{"a", "b"}} << QList<int>{1};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(QList<QStringList>, fields);
        QFETCH(QList<int>, lines);
        const QVector<DelimitedRecord> records = parseDelimited(text, delimiter.at(0));
        QCOMPARE(records.size(), fields.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            QCOMPARE(records[i].fields, fields[i]);
            QCOMPARE(records[i].line, lines[i]);
            QVERIFY(!records[i].unterminated);
        }
    }

    void parse_unclosedQuote_isReported()
    {
        const QVector<DelimitedRecord> records = csv("ok,1\n\"open,2\n");
        QCOMPARE(records.size(), 2);
        QVERIFY(records[1].unterminated);
        const ImportPlan plan
            = planImport(records, {ImportField::IndexNumber, ImportField::Label}, false, Options(), QLatin1Char('.'));
        QCOMPARE(plan.tapes.size(), size_t(1));
        QCOMPARE(plan.problems.size(), 1);
        QCOMPARE(plan.problems[0].line, 2);
    }

    void encoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("detected");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                  "Caf\xC3\xA9")
                                                    << 0 << "Café";
        QTest::newRow("UTF-8 without mark") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC") << 0 << "Café €";
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 \x80 \x93x\x94") << 1 << "Café € “x”";
        QTest::newRow("ASCII") << QByteArray("plain") << 0 << "plain";
    }
    void encoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, detected);
        QFETCH(QString, text);
        QCOMPARE(int(detectEncoding(bytes)), detected);
        QCOMPARE(decodeText(bytes, TextEncoding(detected)), text);
    }

    void delimiter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("commas") << "a,b,c\nx\ty"
                                << ",";
        QTest::newRow("tabs") << "a\tb\tc,d\n"
                              << "\t";
        QTest::newRow("commas inside quotes do not count") << "\"a,b,c\"\td\te\n"
                                                           << "\t";
    }
    void delimiter()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(detectDelimiter(text), expected.at(0));
    }

    void headerOfOwnExport_mapsItself()
    {
        const QStringList header{
            "Index#",        "Reel Size",      "Length", "Speed",    "Time",  "Track Format", "Recording Source",
            "Audio Quality", "Tape Condition", "Label",  "comments", "Blank", "Shelf"};
        QVERIFY(looksLikeHeader(header));
        QCOMPARE(
            guessMapping(header, true),
            (QVector<ImportField>{ImportField::IndexNumber, ImportField::ReelSize, ImportField::Length,
                                  ImportField::Speed, ImportField::Time, ImportField::TrackFormat, ImportField::Sources,
                                  ImportField::Quality, ImportField::Condition, ImportField::Label,
                                  ImportField::Comments, ImportField::Blank, ImportField::Ignore}));
        QVERIFY(!looksLikeHeader({"A-001", " 7\"", "1800", "3 3/4 ips"}));
        // The main list's own headers, and the time's longer name.
        QCOMPARE(guessMapping({"Index#", "Reel", "Running Time", "label"}, true),
                 (QVector<ImportField>{ImportField::IndexNumber, ImportField::ReelSize, ImportField::Time,
                                       ImportField::Label}));
    }

    void values_data()
    {
        QTest::addColumn<ImportField>("field");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("code");
        QTest::newRow("reel 7 with its leading space") << ImportField::ReelSize << " 7\"" << 1;
        QTest::newRow("reel 10") << ImportField::ReelSize << "10\"" << 0;
        QTest::newRow("reel without inch mark") << ImportField::ReelSize << "5" << 2;
        QTest::newRow("reel none") << ImportField::ReelSize << "---" << -1;
        QTest::newRow("speed 3 3/4") << ImportField::Speed << "3 3/4 ips" << 1;
        QTest::newRow("speed 15/16") << ImportField::Speed << "15/16 IPS" << 5;
        QTest::newRow("speed 15 without ips") << ImportField::Speed << "15" << 3;
        QTest::newRow("speed empty") << ImportField::Speed << "" << -1;
        QTest::newRow("track quarter stereo") << ImportField::TrackFormat << "Quarter Track Stereo" << 3;
        QTest::newRow("track quad") << ImportField::TrackFormat << "quarter track quad" << 5;
        QTest::newRow("quality good") << ImportField::Quality << "Good" << 1;
        QTest::newRow("condition bad") << ImportField::Condition << "Bad" << 4;
        QTest::newRow("sources radio and LP") << ImportField::Sources << "Radio, LP" << 5;
        QTest::newRow("sources comp and internet") << ImportField::Sources << "Comp: WAV,Internet" << (64 | 2048);
        QTest::newRow("sources none") << ImportField::Sources << "---" << 0;
        QTest::newRow("time with min") << ImportField::Time << "45 min" << 45;
        QTest::newRow("time bare") << ImportField::Time << "90" << 90;
        QTest::newRow("time none") << ImportField::Time << "---" << 0;
    }
    void values()
    {
        QFETCH(ImportField, field);
        QFETCH(QString, cell);
        QFETCH(int, code);
        const ImportPlan plan
            = planImport({DelimitedRecord{1, {cell}, false}}, {field}, false, Options(), QLatin1Char('.'));
        QCOMPARE(plan.problems.size(), 0);
        QCOMPARE(plan.tapes.size(), size_t(1));
        const TapeRecord &t = plan.tapes[0];
        const int got = field == ImportField::ReelSize ? t.reelDiameter
            : field == ImportField::Speed              ? t.speed
            : field == ImportField::TrackFormat        ? t.trackFormat
            : field == ImportField::Quality            ? t.audioQuality
            : field == ImportField::Condition          ? t.tapeCondition
            : field == ImportField::Sources            ? int(t.recordingSources)
                                                       : int(t.runningTime);
        QCOMPARE(got, code);
    }

    void values_followCustomDescriptions()
    {
        Options o;
        o.useCustQualDesc = true;
        o.custQualDesc = {"Mint", "Fine", "Fair", "Worn", "Ruined"};
        o.useCustTrackDesc = true;
        o.custTrackDesc = {"Full", "Two", "Four", "Four St", "Odd", "Quad"};
        const ImportPlan plan
            = planImport(csv("Fine,Worn,Odd,Good\n"),
                         {ImportField::Quality, ImportField::Condition, ImportField::TrackFormat, ImportField::Ignore},
                         false, o, QLatin1Char('.'));
        QCOMPARE(plan.problems.size(), 0);
        QCOMPARE(plan.tapes[0].audioQuality, int16_t(1));
        QCOMPARE(plan.tapes[0].tapeCondition, int16_t(3));
        QCOMPARE(plan.tapes[0].trackFormat, int16_t(4));
    }

    void timeWithDecimalComma_readsInThatLocale()
    {
        const ImportPlan plan = planImport({DelimitedRecord{1, {"90,5 min"}, false}}, {ImportField::Time}, false,
                                           Options(), QLatin1Char(','));
        QCOMPARE(plan.tapes.at(0).runningTime, 90.5f);
    }

    void commentsAndBlank_mapped()
    {
        const ImportPlan plan
            = planImport(csv("B-1,yes,3 3/4 ips,\"two\nlines\"\nR-1,no,7 1/2 ips,x\n"),
                         {ImportField::IndexNumber, ImportField::Blank, ImportField::Speed, ImportField::Comments},
                         false, Options(), QLatin1Char('.'));
        QCOMPARE(plan.problems.size(), 0);
        QCOMPARE(plan.tapes[0].blank, int16_t(-1));
        QCOMPARE(plan.tapes[0].speed, int16_t(-1)); // a blank tape holds no recording
        QCOMPARE(plan.tapes[0].comments, QStringLiteral("two\nlines"));
        QCOMPARE(plan.tapes[1].blank, int16_t(0));
        QCOMPARE(plan.tapes[1].speed, int16_t(2));
    }

    void problems_data()
    {
        // Columns: Index#, Reel Size, Recording Source, Time.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown reel") << "A,\"8\"\"\",LP,1" << 2 << "unknown value \"8\"\"";
        QTest::newRow("unknown source") << "A, 7\",\"Radio, Cassette\",1" << 3 << "unknown value \"Radio, Cassette\"";
        QTest::newRow("time not a number") << "A,---,---,soon" << 4 << "unknown value \"soon\"";
        QTest::newRow("index too long") << "ABCDEFGHIJKLMNOPQ,---" << 1
                                        << "too long for the field (16 characters at most)";
        QTest::newRow("character outside the code page")
            << "A\u4E2D,---" << 1 << "characters the catalogue cannot store (\"\u4E2D\", U+4E2D)";
    }
    void problems()
    {
        QFETCH(QString, line);
        QFETCH(int, column);
        QFETCH(QString, reason);
        const ImportPlan plan
            = planImport(parseDelimited(line + QStringLiteral("\r\nB,---\r\n"), QLatin1Char(',')),
                         {ImportField::IndexNumber, ImportField::ReelSize, ImportField::Sources, ImportField::Time},
                         false, Options(), QLatin1Char('.'));
        QCOMPARE(plan.problemLines, 1);
        QCOMPARE(plan.problems.size(), 1);
        QCOMPARE(plan.problems[0].line, 1);
        QCOMPARE(plan.problems[0].column, column);
        QCOMPARE(plan.problems[0].reason, reason);
        QCOMPARE(plan.tapes.size(), size_t(1));
        QCOMPARE(plan.tapes[0].indexNumber, QStringLiteral("B"));
    }

    void labelAtItsLimit_fitsOneMoreDoesNot()
    {
        const QString fits(LabelWidth, QLatin1Char('x'));
        const ImportPlan plan = planImport({DelimitedRecord{1, {fits}, false}, DelimitedRecord{2, {fits + 'x'}, false}},
                                           {ImportField::Label}, false, Options(), QLatin1Char('.'));
        QCOMPARE(plan.tapes.size(), size_t(1));
        QCOMPARE(plan.problems.size(), 1);
        QCOMPARE(plan.problems[0].line, 2);
    }

    void roundTrip_exportImportExport_sameBytes()
    {
        QTemporaryDir original, copy;
        QList<TapeRecord> tapes;
        TapeRecord a = testTape("A-001", "Café, \"live\" at the Hall");
        a.recordingSources = sourceBit(0) | sourceBit(2);
        a.runningTime = 47.25f;
        TapeRecord b = testTape("B-7", "Blank reel");
        b.blank = -1;
        b.speed = -1;
        b.audioQuality = -1;
        b.recordingSources = 0;
        b.runningTime = 0;
        b.length = QString();
        TapeRecord c = testTape("C 3", "Ünïcode — dash");
        c.reelDiameter = 0;
        c.speed = 5;
        c.trackFormat = 5;
        c.tapeCondition = 4;
        c.audioQuality = 0;
        c.recordingSources = 0x0FFF;
        c.runningTime = 123.4567f;
        c.length = QStringLiteral("3600");
        TapeRecord d = testTape("D", "odd codes");
        d.reelDiameter = 7;
        d.trackFormat = 4;
        d.speed = 4;
        tapes << a << b << c << d;
        QCOMPARE(buildTestStore(original.path(), tapes), QString());
        RecordStore from;
        QVERIFY(openStore(from, original.path()));
        const Options options;
        const QByteArray first = exportAllColumns(from, options);

        const ImportPlan plan = planImport(parseDelimited(decodeText(first, detectEncoding(first)), QLatin1Char(',')),
                                           guessMapping(exportColumnCaptions(), true), true, options, QLatin1Char('.'));
        QCOMPARE(plan.problems.size(), 0);
        QCOMPARE(plan.tapes.size(), size_t(4));
        QCOMPARE(buildTestStore(copy.path(), {}), QString());
        RecordStore to;
        QVERIFY(openStore(to, copy.path()));
        TapeImportRun run(to, plan.tapes);
        while (!run.done())
            QVERIFY(run.addNext().ok());
        QCOMPARE(run.addedRecords(), (std::vector<int32_t>{1, 2, 3, 4}));
        QCOMPARE(exportAllColumns(to, options), first);
    }

    void undo_removesExactlyTheAddedTapes()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {testTape("old-1"), testTape("old-2")}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        const std::vector<TapeRecord> tapes{testTape("new-1"), testTape("new-2"), testTape("new-3")};
        TapeImportRun run(store, tapes);
        QVERIFY(run.addNext().ok());
        QVERIFY(run.addNext().ok());
        // The user deleted one of them meanwhile: undo leaves that as it is.
        QVERIFY(store.deleteRecord(3).ok());
        std::vector<int32_t> added = run.addedRecords();
        QCOMPARE(added, (std::vector<int32_t>{3, 4}));
        QVERIFY(undoImport(store, added).ok());
        QVERIFY(added.empty());
        QCOMPARE(store.recordCount(NonDeleted), 2);
        for (int32_t n : {1, 2}) {
            int16_t deleted = -1, modified = 0;
            QVERIFY(store.retrieveStatus(deleted, modified, n).ok());
            QCOMPARE(deleted, int16_t(0));
        }
    }
};

QTEST_GUILESS_MAIN(TestTapeImport)
#include "tst_tapeimport.moc"
