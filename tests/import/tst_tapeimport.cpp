// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listrows.h"
#include "catalogue/tapelistmodel.h"
#include "catalogue/tapestore.h"
#include "export/htmlstylepresets.h"
#include "export/reportwriter.h"
#include "files/fileio.h"
#include "filesteps.h"
#include "import/delimitedreader.h"
#include "import/importcommit.h"
#include "import/importsession.h"
#include "import/importsource.h"
#include "import/tapeimport.h"
#include "platform/settings.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Tests the import of tape lists from the bytes of a file up to the records in the store. The
// tests follow the data: the delimited reader with its limits, the guesses at delimiter, encoding
// and header, the reading of single cells, then whole sessions that open a file, plan a line for
// each tape and commit the plan. The later tests build a store in a temporary folder and open it
// with openStore() before a session can use it. The round trip also runs the export, and takes its
// output as the measure of what the import kept.
Q_DECLARE_METATYPE(ImportField)

namespace {

// The path is fixed when the tests are built, so the German rows need the translation file to be
// there already.
const QString kGermanQm = QStringLiteral(VONDLE_PROGRAM_DIR "/translations/vondle_de.qm");

// Record numbers start at 1, and the total includes deleted records, so the status of each one is
// read first and deleted ones are passed over. The list is cleared first, so calling this again
// does not double the rows.
void listAll(RecordStore &store, TapeListModel &rows)
{
    rows.clear();
    for (int32_t n = 1; n <= store.recordCount(Total); ++n) {
        int16_t deleted = 0, modified = 0;
        if (store.retrieveStatus(deleted, modified, n).ok() && deleted == 0)
            rows.addRow(TapeRecord(), n, RowForm::Added); // the export reads the tape from the store
    }
}

// Exports the live tapes into memory. A type other than "txt" gives CSV. The captions are
// translated here, so with the German translator installed the header comes out in German, as the
// round trip needs.
QByteArray exportColumns(RecordStore &store, const Options &options, const QString &type, const QVector<int> &which,
                         QChar decimal = QLatin1Char('.'))
{
    TapeListModel rows(mainListHeaders());
    listAll(store, rows);
    ScriptedPrompter prompter;
    const HtmlTableStyle style = HtmlStylePresets::defaultStyle();
    ReportWriter writer(store, options, style, prompter);
    writer.decimalSeparator = decimal;
    writer.exportColumns = makeExportColumns(which);
    // The captions as the export dialog gives them: in the running language.
    for (ExportColumn &c : writer.exportColumns)
        c.columnCaption = QCoreApplication::translate("ExportDialog", c.columnCaption.toUtf8().constData());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writer.writeReport(out, type == QLatin1String("txt") ? ExportFileType::Text : ExportFileType::Csv, rows);
    return out.data();
}

// The store has to be told its record length, folder and name before it can be opened; if that
// fails, open() is not tried.
bool openStore(RecordStore &store, const QString &dir)
{
    return store.initialize(TapeRecordLength, dir + QStringLiteral("/data"), QStringLiteral("ReelData")).ok()
        && store.open().ok();
}

// An existing file of that name is overwritten, which lets a loop reuse one name. A failed or
// short write gives an empty path.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = QStringLiteral("in.csv"))
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Adds what the session planned to the store.
void addPlanned(RecordStore &store, const ImportPlan &plan, const ImportPlan::Choices &choices = {})
{
    // The order is fixed: begin, stage the lines, commit. The full line count is passed to
    // stage(), so one call covers the whole plan. A failed QVERIFY in here leaves this helper and
    // not the test that called it, though the test is still marked as failed.
    ImportCommit commit(store, plan, choices);
    QVERIFY(commit.begin().ok());
    QVERIFY(commit.stage(int(plan.lines.size())).ok());
    QVERIFY(commit.commit().ok());
}

} // namespace

class TestTapeImport : public QObject {
    Q_OBJECT

private slots:
    void reader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QList<QStringList>>("fields");
        // The line on which each record begins, counted in the file and not in records. Problem
        // messages rely on it.
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("quoted delimiter and doubled quote")
            << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\r\n") << "," << QList<QStringList>{{"a,b", "say \"hi\""}}
            << QList<int>{1};
        QTest::newRow("quoted line breaks count their lines")
            << QByteArray("\"one\r\ntwo\",x\r\n\"3\r4\n5\",y\nnext,z") << ","
            << QList<QStringList>{{"one\r\ntwo", "x"}, {"3\r4\n5", "y"}, {"next", "z"}} << QList<int>{1, 3, 6};
        // Skipped lines still count: the blank lines are 2 and 5, which puts b on 3, c on 4 and d
        // on 6.
        QTest::newRow("blank lines skipped, LF CR and CR LF endings")
            << QByteArray("a\n\nb\rc\r\n\r\nd") << "," << QList<QStringList>{{"a"}, {"b"}, {"c"}, {"d"}}
            << QList<int>{1, 3, 4, 6};
        // The two quotes are what tells an empty record from a blank line. A one-column list with
        // an empty cell would otherwise lose a line.
        QTest::newRow("a record of one empty quoted field is kept")
            << QByteArray("\"\"\r\n\"\"\r\nx\r\n") << "," << QList<QStringList>{{""}, {""}, {"x"}}
            << QList<int>{1, 2, 3};
        QTest::newRow("byte-order mark is not part of the first field")
            << QByteArray("\xEF\xBB\xBFIndex#;Label\r\n") << ";" << QList<QStringList>{{"Index#", "Label"}}
            << QList<int>{1};
        QTest::newRow("empty fields and a trailing delimiter")
            << QByteArray(",x,\n") << "," << QList<QStringList>{{"", "x", ""}} << QList<int>{1};
        // The literal is broken after \xA0 because b is a hexadecimal digit: in one piece the
        // compiler would read \xA0b as a single escape.
        QTest::newRow("tabs and no-break spaces inside cells are kept")
            << QByteArray("a\t,\xC2\xA0"
                          "b\xC2\xA0\n")
            << ","
            << QList<QStringList>{{"a\t",
                                   QString::fromUtf8("\xC2\xA0"
                                                     "b\xC2\xA0")}}
            << QList<int>{1};
        QTest::newRow("pipe") << QByteArray("1|\"a|b\"|c\n") << "|" << QList<QStringList>{{"1", "a|b", "c"}}
                              << QList<int>{1};
        QTest::newRow("empty quoted fields beside plain ones")
            << QByteArray("a,b,c\r\n1,\"\",\"\"\r\n2,3,4\r\n") << ","
            << QList<QStringList>{{"a", "b", "c"}, {"1", "", ""}, {"2", "3", "4"}} << QList<int>{1, 2, 3};
        QTest::newRow("JSON in a quoted field")
            << QByteArray("key,val\n1,\"{\"\"type\"\": \"\"Point\"\", \"\"c\"\": [1, 2]}\"\n") << ","
            << QList<QStringList>{{"key", "val"}, {"1", "{\"type\": \"Point\", \"c\": [1, 2]}"}} << QList<int>{1, 2};
        QTest::newRow("quotes and line breaks together")
            << QByteArray("a,b\n1,\"ha \"\"ha\"\"\nha\"\n3,4\n") << ","
            << QList<QStringList>{{"a", "b"}, {"1", "ha \"ha\"\nha"}, {"3", "4"}} << QList<int>{1, 2, 4};
        QTest::newRow("UTF-8 text") << QByteArray("a,b\n1,\xE2\x82\xAC\xC3\xA9\n") << ","
                                    << QList<QStringList>{{"a", "b"}, {"1", QStringLiteral("€é")}} << QList<int>{1, 2};
    }
    void reader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, delimiter);
        QFETCH(QList<QStringList>, fields);
        QFETCH(QList<int>, lines);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The table holds the delimiter as a string, so that plain literals can be used; the
        // reader wants one character.
        DelimitedReader reader(buffer, TextEncoding::Utf8, delimiter.at(0));
        QList<QStringList> got;
        QList<int> gotLines;
        DelimitedRecord r;
        while (reader.next(r)) {
            got << r.fields;
            gotLines << r.line;
            QVERIFY(!r.unterminated);
        }
        // next() returns false at the end of the data and also when a limit is hit, so only stop()
        // shows that the whole input was read.
        QCOMPARE(reader.stop(), DelimitedReader::Stop::None);
        QCOMPARE(got, fields);
        QCOMPARE(gotLines, lines);
    }

    void reader_acrossChunks_sameRecords()
    {
        // Records whose CR LF pairs, quotes and UTF-8 sequences fall on every
        // byte position around the reader's 64 KiB chunks.
        QByteArray bytes;
        QList<QStringList> expected;
        // Record 1 is p,"q""1 followed by CR LF, an é, the closing quote and CR LF. The padding
        // runs from 0 to 6 letters and the number grows, so record lengths keep changing and the
        // chunk borders meet the records at different places. The loop ends once 196,608 bytes,
        // three chunks, are filled.
        for (int i = 0; bytes.size() < 3 * 65536; ++i) {
            const QByteArray pad(i % 7, 'p');
            bytes += pad + ",\"q\"\"" + QByteArray::number(i) + "\r\n\xC3\xA9\"\r\n";
            expected << QStringList{QString::fromLatin1(pad),
                                    QStringLiteral("q\"") + QString::number(i) + QString::fromUtf8("\r\n\xC3\xA9")};
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader reader(buffer, TextEncoding::Utf8, QLatin1Char(','));
        QList<QStringList> got;
        DelimitedRecord r;
        while (reader.next(r))
            got << r.fields;
        // A record lost or split at a chunk border shows up as a wrong count before the contents
        // are compared.
        QCOMPARE(got.size(), expected.size());
        QCOMPARE(got, expected);
    }

    void reader_unclosedQuote_isReportedOnItsLine()
    {
        // With no closing quote the rest of the text belongs to the field, its comma and line
        // break included. The line given is the one where the quote was opened, which is where
        // somebody has to look.
        const QVector<DelimitedRecord> records
            = parseDelimited(QStringLiteral("ok,1\n\"open,2\nmore"), QLatin1Char(','));
        QCOMPARE(records.size(), 2);
        QVERIFY(!records[0].unterminated);
        QVERIFY(records[1].unterminated);
        QCOMPARE(records[1].line, 2);
        QCOMPARE(records[1].fields, QStringList{QStringLiteral("open,2\nmore")});
    }

    void reader_limits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Held as an int, so that the enum needs no metatype of its own to be a table column.
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("line");
        // One more field than there are commas, 100,001 in all, on the line after "a".
        QTest::newRow("100,000 columns") << ("a\n" + QByteArray(100000, ','))
                                         << int(DelimitedReader::Stop::TooManyFields) << 2;
        // 10 << 20 is 10,485,760 letters with no delimiter or line break. The next row has the
        // same length inside quotes, where the reader looks for other characters and needs the
        // limit just as much.
        QTest::newRow("10 MB field") << QByteArray(10 << 20, 'x') << int(DelimitedReader::Stop::FieldTooLong) << 1;
        QTest::newRow("10 MB quoted field")
            << ("\"" + QByteArray(10 << 20, 'x')) << int(DelimitedReader::Stop::FieldTooLong) << 1;
    }
    void reader_limits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, stop);
        QFETCH(int, line);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader reader(buffer, TextEncoding::Utf8, QLatin1Char(','));
        DelimitedRecord r;
        int records = 0;
        // A limit ends the loop like the end of the file does. If the reader ignored its limits,
        // the loop would still end, and the wrong stop value would then show it.
        while (reader.next(r))
            ++records;
        QCOMPARE(int(reader.stop()), stop);
        QCOMPARE(reader.stopLine(), line);
        QVERIFY(!reader.errorString().isEmpty());
        QVERIFY(reader.bytesRead() <= bytes.size());
    }

    void reader_byteCap_stopsAtTheCap()
    {
        QByteArray bytes;
        // 13 bytes a line makes 260,000 bytes, well over the cap of 100,000 set below. Each field
        // and line is short, so no other limit can be the one that stops the reader.
        for (int i = 0; i < 20000; ++i)
            bytes += "line,of,text\n";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        ReaderLimits limits;
        limits.maxBytes = 100000;
        DelimitedReader reader(buffer, TextEncoding::Utf8, QLatin1Char(','), true, limits);
        DelimitedRecord r;
        while (reader.next(r)) { }
        QCOMPARE(reader.stop(), DelimitedReader::Stop::TooLarge);
        // One byte beyond the cap is allowed, as that byte is what shows that the data goes on.
        QVERIFY(reader.bytesRead() <= limits.maxBytes + 1);
    }

    void openImportFile_refusesWhatIsNotAFile()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
        // Opening a pipe for reading normally waits until somebody opens it for writing, and
        // nobody does here. That is why the calls run under the watchdog: a wrong open would hang
        // the whole test program.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath(QStringLiteral("zero"));
        QVERIFY(makeDeviceNode(zero, true));
        // A pipe without a writer must not hold the open.
        const QByteArray seen = runWithWatchdog(
            [&] {
                QByteArray out;
                for (const QString &path : {fifo, zero, dir.path(), dir.filePath(QStringLiteral("missing.csv"))}) {
                    QFile f;
                    QString error;
                    out += (openImportFile(f, path, error) ? "opened" : error.toUtf8()) + '\n';
                }
                return out;
            },
            60);
        // Four paths, each answer followed by a line break, so the split gives five parts and the
        // last one is empty. The checks below go by position and depend on the order of the paths
        // in the loop.
        const QList<QByteArray> errors = seen.split('\n');
        QCOMPARE(errors.size(), 5);
        // Pipe, device and folder exist but are not plain files. The missing file comes last and
        // has its own message, so that a mistyped name is not described as the wrong kind of file.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(errors[i].contains("not a file that can be imported"), errors[i].constData());
        QVERIFY2(errors[3].contains("cannot be read"), errors[3].constData());
    }

    void delimiter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma") << "Index#,Label,Time\nA,b,90\n"
                               << ",";
        // Three semicolons stand on every line, while the commas number 0, 2 and 2. Counting the
        // commas in the data would not be wrong by much, so the header line and the evenness
        // matter.
        QTest::newRow("semicolon with decimal commas")
            << "Tape #;Title;Speed;Time\n1;Abbey Road;7,5;45,5\n2;Live, at home;3,75;90\n"
            << ";";
        QTest::newRow("tab") << "Index#\tLabel\nA,1\tb, c\n"
                             << "\t";
        QTest::newRow("pipe") << "a|b|c\n1|2|3\n"
                              << "|";
        // There are four delimiting or quoted semicolons to two commas in this text, but outside
        // the quotes each line has one comma and no semicolon.
        QTest::newRow("quoted semicolons in a comma file") << "\"a;b\",\"c;d;e\"\n\"1;2\",3\n"
                                                           << ",";
        // The break inside the quotes must not start a new line for the count, or "three, four"
        // would look like a line with a comma and no semicolon.
        QTest::newRow("quoted line breaks and commas in a semicolon file")
            << "No.;Notes\n1;\"one, two\nthree, four\"\n2;\"x,y\"\n"
            << ";";
        // With nothing to go by the answer is a comma, which reads such a list as one column.
        QTest::newRow("one column") << "Label\nfirst\nsecond\n"
                                    << ",";
    }
    void delimiter()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(detectDelimiter(text), expected.at(0));
    }

    void encoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ownExport");
        QTest::addColumn<int>("expected");
        const int utf8 = int(TextEncoding::Utf8), cp1252 = int(TextEncoding::Windows1252);
        // ASCII bytes mean the same in both encodings, so they are no evidence for UTF-8 and the
        // answer stays Windows-1252.
        QTest::newRow("ASCII") << QByteArray("a,b\r\n") << false << cp1252;
        QTest::newRow("UTF-8 letters") << QByteArray("Caf\xC3\xA9,\xC5\x99\n") << false << utf8;
        QTest::newRow("Windows-1252 letters (not UTF-8)") << QByteArray("Caf\xE9,M\xFCller\n") << false << cp1252;
        // C3 begins a two-byte sequence that never ends. The file is then not valid UTF-8, and the
        // whole of it is read as Windows-1252.
        QTest::newRow("UTF-8 cut inside a sequence") << QByteArray("Caf\xC3") << false << cp1252;
        QTest::newRow("overlong form is not UTF-8") << QByteArray("\xC0\xAF") << false << cp1252;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFx") << false << utf8;
        // The export writes Windows-1252, where C3 A9 is the two letters Ã©. In a file known to be
        // the program's own those bytes must stay two letters, although a foreign file with the
        // same bytes would be read as é.
        QTest::newRow("own export: Windows-1252 that is valid UTF-8")
            << QByteArray("Caf\xC3\xA9\r\n") << true << cp1252;
        QTest::newRow("own export with a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                         "Caf\xC3\xA9")
                                                           << true << utf8;
        // Even in an own export a four-byte sequence decides for UTF-8, without a byte-order mark.
        // The feed below cuts this one in the middle, 2 bytes and 2.
        QTest::newRow("own export holding a four-byte sequence") << QByteArray("\xF0\x9F\x8E\xB5") << true << utf8;
    }
    void encoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ownExport);
        QFETCH(int, expected);
        EncodingEvidence e;
        // Fed in two pieces: a sequence split between reads still counts.
        e.feed(bytes.constData(), bytes.size() / 2);
        // The second piece takes the odd byte. "UTF-8 letters" is 9 bytes and goes as 4 and 5,
        // which cuts its é between C3 and A9; the state kept between the calls has to join them.
        e.feed(bytes.constData() + bytes.size() / 2, bytes.size() - bytes.size() / 2);
        QCOMPARE(int(e.encoding(ownExport)), expected);
    }

    void header_data()
    {
        QTest::addColumn<QString>("caption");
        // QtTest can hold this type in a column because it was declared as a metatype at the top.
        QTest::addColumn<ImportField>("field");
        QTest::newRow("own caption") << "Index#" << ImportField::IndexNumber;
        QTest::newRow("synonym with punctuation") << "Tape #" << ImportField::IndexNumber;
        QTest::newRow("No.") << "no." << ImportField::IndexNumber;
        QTest::newRow("ID") << "ID" << ImportField::IndexNumber;
        QTest::newRow("Title") << "TITLE" << ImportField::Label;
        QTest::newRow("Length (ft)") << "Length (ft)" << ImportField::Length;
        QTest::newRow("Feet") << "feet" << ImportField::Length;
        QTest::newRow("Reel") << "Reel" << ImportField::ReelSize;
        QTest::newRow("ips") << "IPS" << ImportField::Speed;
        QTest::newRow("Running Time") << "running-time" << ImportField::Time;
        QTest::newRow("Duration") << "Duration" << ImportField::Time;
        QTest::newRow("Tracks") << "Tracks" << ImportField::TrackFormat;
        QTest::newRow("Source") << "Source" << ImportField::Sources;
        QTest::newRow("Quality") << "Quality" << ImportField::Quality;
        QTest::newRow("Condition") << "Condition" << ImportField::Condition;
        QTest::newRow("Notes") << "Notes" << ImportField::Comments;
        QTest::newRow("Remarks") << "Remarks" << ImportField::Comments;
        QTest::newRow("German caption") << "Index-Nr." << ImportField::IndexNumber;
        QTest::newRow("German, accents and case ignored") << "SPULENGROSSE" << ImportField::Ignore;
        QTest::newRow("German with accent dropped") << "Bandzustand" << ImportField::Condition;
        QTest::newRow("German Laenge without accent") << "lange" << ImportField::Length;
        QTest::newRow("unknown") << "Colour" << ImportField::Ignore;
    }
    void header()
    {
        QFETCH(QString, caption);
        QFETCH(ImportField, field);
        // No translator is installed here: the German captions come from the translation file
        // handed over, so a German list is understood while the program runs in English.
        const ShippedLanguages languages({kGermanQm});
        const HeaderVocabulary vocabulary(languages);
        QCOMPARE(vocabulary.field(caption), field);
    }

    void header_ownExportOnlyInTheExportsOrder()
    {
        const ShippedLanguages languages({kGermanQm});
        const HeaderVocabulary v(languages);
        // Columns may be missing from an own export, but those present keep the export's order.
        // The same captions the other way round, or a synonym such as "Tape #", point to a list
        // from elsewhere. It matters because own exports are read by other rules, for the encoding
        // and for empty cells.
        QVERIFY(v.ownExportHeader({"Index#", "Speed", "Label"}));
        QVERIFY(v.ownExportHeader({QStringLiteral("Index-Nr."), QStringLiteral("Beschriftung")}));
        QVERIFY(!v.ownExportHeader({"Label", "Index#"}));
        QVERIFY(!v.ownExportHeader({"Tape #", "Label"}));
        // One unknown caption among known ones does not spoil the header. The next line is the
        // opposite case: cells that are values, which must be taken as a tape and not swallowed as
        // captions.
        QVERIFY(v.looksLikeHeader({"Tape #", "Title", "Reel", "Length (ft)", "Whatever"}));
        QVERIFY(!v.looksLikeHeader({"A-001", " 7\"", "1800", "3 3/4 ips"}));
    }

    void values_data()
    {
        QTest::addColumn<ImportField>("field");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("ok");
        // A double holds the three kinds of result without loss, so that one column serves them
        // all.
        QTest::addColumn<double>("code"); // the code, bits or minutes
        const auto row = [](const char *name, ImportField f, const QString &cell, bool ok, double code) {
            QTest::newRow(name) << f << cell << ok << code;
        };
        using F = ImportField;
        // The codes do not follow the speeds: 1 7/8 is 0, 3 3/4 is 1, 7 1/2 is 2 and 15 is 3, but
        // 15/16 is 5.
        row("speed 7.5", F::Speed, "7.5", true, 2);
        row("speed 7,5", F::Speed, "7,5", true, 2);
        row("speed 7½", F::Speed, QStringLiteral("7½"), true, 2);
        row("speed 7 1/2", F::Speed, "7 1/2", true, 2);
        row("speed 3.75 ips", F::Speed, "3.75 ips", true, 1);
        row("speed 15 ips", F::Speed, "15 IPS", true, 3);
        row("speed 1 7/8 ips", F::Speed, "1 7/8 ips", true, 0);
        // A fraction without a whole number before it. Read only as far as the slash it would
        // become 15 ips, code 3.
        row("speed 15/16", F::Speed, "15/16", true, 5);
        // 7 1/2 inches are 19.05 cm, so the rounded metric name has to match a speed that it does
        // not equal exactly.
        row("speed 19 cm/s", F::Speed, "19 cm/s", true, 2);
        // "---" is how the export writes a missing value: the cell is accepted and the code is -1.
        // The next row is a number that matches no known speed, which is refused and so becomes a
        // problem.
        row("speed none", F::Speed, "---", true, -1);
        row("speed 30", F::Speed, "30 ips", false, -1);
        row("time 90", F::Time, "90", true, 90);
        row("time 90 min", F::Time, "90 min", true, 90);
        // Hours and minutes, not minutes and seconds: 1 x 60 + 30 = 90. With a third part the last
        // one is seconds.
        row("time 1:30", F::Time, "1:30", true, 90);
        row("time 1:30:00", F::Time, "1:30:00", true, 90);
        row("time 1h30", F::Time, "1h30", true, 90);
        row("time 1 h 30 min", F::Time, "1 h 30 min", true, 90);
        row("time 45,5 min", F::Time, "45,5 min", true, 45.5);
        row("time negative", F::Time, "-5 min", true, -5);
        // Floats of this size lie 128 apart. 1,234,568,000 is halfway between 1,234,567,936 and
        // 1,234,568,064, and the tie goes to the first.
        row("time huge", F::Time, "1.234568E+09 min", true, 1234567936); // the nearest float
        row("time huge with decimal comma", F::Time, "1,234568E+09 min", true, 1234567936);
        row("time none", F::Time, "---", true, 0);
        row("time text", F::Time, "long", false, 0);
        // A float ends near 3.4E+38, so this number has to be refused and not stored as infinity.
        // The word "inf" is refused for the same reason.
        row("time beyond a float", F::Time, "1E+39", false, 0);
        row("time inf", F::Time, "inf", false, 0);
        row("reel 7", F::ReelSize, "7", true, 1);
        row("reel 7 inch", F::ReelSize, "7 inch", true, 1);
        row("reel 7\"", F::ReelSize, "7\"", true, 1);
        row("reel own text", F::ReelSize, " 7\"", true, 1);
        row("reel 10.5", F::ReelSize, "10.5", true, 0);
        row("reel 10½", F::ReelSize, QStringLiteral("10½"), true, 0);
        row("reel 5", F::ReelSize, "5\"", true, 2);
        // A number that is no listed size still gives a value, code 3, while a word is refused.
        row("reel 3 is another size", F::ReelSize, "3", true, 3);
        row("reel word", F::ReelSize, "big", false, -1);
        row("track 1/4 track stereo", F::TrackFormat, "1/4 track stereo", true, 3);
        // Without a word on channels the stereo code is taken: 3, as for "1/4 track stereo". A
        // half track likewise gives 1, not the mono code 0. "mono" alone gives 0, the code of half
        // track mono.
        row("track quarter track", F::TrackFormat, "quarter track", true, 3);
        row("track quarter-track mono", F::TrackFormat, "Quarter-Track Mono", true, 2);
        row("track half track", F::TrackFormat, "half track", true, 1);
        row("track half track mono", F::TrackFormat, "1/2 track mono", true, 0);
        row("track full track", F::TrackFormat, "full track", true, 4);
        row("track mono", F::TrackFormat, "mono", true, 0);
        row("track quad", F::TrackFormat, "quad", true, 5);
        row("track own text", F::TrackFormat, "Quarter Track Quad", true, 5);
        row("track German text", F::TrackFormat, QStringLiteral("Viertelspur Stereo"), true, 3);
        row("track nonsense", F::TrackFormat, "eight track", false, -1);
        row("grade word", F::Quality, "good", true, 1);
        row("grade own text", F::Condition, "Excellent", true, 0);
        // Stars run against the codes: code = 5 - stars, so 5 stars give 0 and 1 star gives 4. No
        // stars at all is not a grade.
        row("grade 5 stars", F::Quality, "5", true, 0);
        row("grade 1 star", F::Quality, "1", true, 4);
        row("grade 0", F::Quality, "0", false, -1);
        row("blank yes", F::Blank, "yes", true, 1);
        row("blank x", F::Blank, "x", true, 1);
        row("blank 1", F::Blank, "1", true, 1);
        row("blank no", F::Blank, "No", true, 0);
        row("blank 0", F::Blank, "0", true, 0);
        row("blank maybe", F::Blank, "maybe", false, 0);
        // Each source is one bit, and the expected value is the sum: Radio 1, LP 4 and Comp: WAV
        // 64 make 69. The name "Comp: WAV" has a colon and a space in it, so neither may end a
        // name.
        row("sources own list", F::Sources, "Radio, LP, Comp: WAV", true, 1 + 4 + 64);
        row("sources semicolons and case", F::Sources, "radio; cd", true, 1 + 8);
        row("sources German", F::Sources, "Radio, Band, Satellit", true, 1 + 2 + 1024);
        // One unknown name refuses the cell as a whole, although Radio alone would have been
        // understood.
        row("sources unknown", F::Sources, "Radio, Telepathy", false, 0);
    }
    void values()
    {
        QFETCH(ImportField, field);
        QFETCH(QString, cell);
        QFETCH(bool, ok);
        QFETCH(double, code);
        const ShippedLanguages languages({kGermanQm});
        const TapeValueReader read(Options(), languages);
        int16_t c = -1;
        uint16_t bits = 0;
        float minutes = 0;
        bool yes = false;
        bool got = false;
        double value = -1;
        switch (field) {
        // The comma operator finishes the call before the assignment after it, so value gets the
        // code that the call has just written into c.
        case ImportField::Speed: got = read.speed(cell, c), value = c; break;
        case ImportField::ReelSize: got = read.reelSize(cell, c), value = c; break;
        case ImportField::TrackFormat: got = read.trackFormat(cell, c), value = c; break;
        case ImportField::Quality:
        case ImportField::Condition: got = read.grade(cell, c), value = c; break;
        case ImportField::Time: got = read.minutes(cell, minutes), value = minutes; break;
        case ImportField::Blank: got = read.blank(cell, yes), value = yes ? 1 : 0; break;
        case ImportField::Sources: got = read.sources(cell, bits), value = bits; break;
        default: QFAIL("no such field in the table");
        }
        QCOMPARE(got, ok);
        // A refused cell promises nothing about the value, so the code given in such a row is not
        // compared.
        if (ok)
            QCOMPARE(value, code);
    }

    void values_customDescriptions()
    {
        Options o;
        o.useCustomGrades = true;
        // The place in the list is the code: "Good" is 3 here, while the built-in text of that
        // name has code 1. Code 2 has an empty description.
        o.customGrades = {QStringLiteral("Fine"), QStringLiteral("Worn"), QString(), QStringLiteral("Good"),
                          QStringLiteral("Bin")};
        const ShippedLanguages languages{QStringList()};
        int16_t c = -1;
        // A custom text wins over the built-in text of another code.
        QVERIFY(TapeValueReader(o, languages).grade(QStringLiteral("Good"), c));
        QCOMPARE(c, int16_t(3));
        // An empty cell is no value, except in the program's own export,
        // where it is the grade whose description is empty.
        QVERIFY(TapeValueReader(o, languages).grade(QString(), c));
        QCOMPARE(c, int16_t(-1));
        // The third argument marks the text as coming from the program's own export.
        QVERIFY(TapeValueReader(o, languages, true).grade(QString(), c));
        QCOMPARE(c, int16_t(2));
    }

    void nearestStorable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("unmapped");
        QTest::newRow("caron") << QStringLiteral("Dvořák") << QStringLiteral("Dvorák") << 0;
        // The code page has ó but not Ł or ź, so two letters change and one stays. None counts as
        // unmapped, since a near form was found.
        QTest::newRow("stroke") << QStringLiteral("Łódź") << QStringLiteral("Lódz") << 0;
        // U+2033 and U+201F turn into plain quotes, while U+201D can be stored and stays.
        QTest::newRow("quotes the code page lacks")
            << QStringLiteral("12\u2033 \u201Fx\u201D") << QStringLiteral("12\" \"x\u201D") << 0;
        QTest::newRow("storable stays") << QStringLiteral("Café – “live”") << QStringLiteral("Café – “live”") << 0;
        // A character with no near form stays in the text and is counted, which lets the caller
        // name the bad cell as it was written.
        QTest::newRow("no form at all") << QStringLiteral("a\u4E2Db") << QStringLiteral("a\u4E2Db") << 1;
    }
    void nearestStorable()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, unmapped);
        int n = 0;
        // The leading colons are needed: inside the class the bare name means this test method.
        QCOMPARE(::nearestStorable(text, &n), expected);
        QCOMPARE(n, unmapped);
    }

    void plan_badCellKeepsTheLine_duplicatesCounted_substitutionsOffered()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {testTape("A-1", "old")}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        const QString path = writeFile(dir,
                                       "Tape #,Title,Reel,Speed\r\n"
                                       "A-1,again,7,7.5\r\n"
                                       "B-1,first,8 foot,3.75\r\n"
                                       "B-1,repeat,10,15\r\n"
                                       "C-1,Dvo\xC5\x99\xC3\xA1k,5,15\r\n"
                                       "D-1,\xE4\xB8\xAD,5,15\r\n");
        const ShippedLanguages languages{QStringList()};
        const Options options; // the session keeps a reference
        // No settings are passed, so the mapping comes from the captions alone.
        ImportSession session(store, options, nullptr, languages);
        QVERIFY2(session.open(path), qPrintable(session.errorString()));
        QVERIFY(session.header());
        QCOMPARE(session.encoding(), TextEncoding::Utf8);
        const ImportPlan &plan = session.plan();
        QCOMPARE(plan.lines.size(), size_t(5));
        QCOMPARE(plan.problemLines, 2);
        QCOMPARE(plan.problems.size(), 2);
        QCOMPARE(plan.problems[0].line, 3);
        QCOMPARE(plan.problems[0].column, 3);
        QCOMPARE(plan.problems[0].value, QStringLiteral("8 foot"));
        QCOMPARE(plan.problems[1].line, 6);
        QCOMPARE(plan.duplicatesInCatalogue, 1);
        QCOMPARE(plan.duplicatesInFile, 1);
        QCOMPARE(plan.substitutedLines, 1);
        QCOMPARE(plan.substitutionExamples, QStringList{QStringLiteral("Dvořák → Dvorák")});
        // The bad cell's field is left empty; the rest of the line stays.
        QCOMPARE(plan.tape(1).label, QStringLiteral("first"));
        QCOMPARE(plan.tape(1).reelDiameter, int16_t(-1));
        QCOMPARE(plan.tape(1).speed, int16_t(1));
        using A = ImportPlan::Action;
        const auto actions = [&](const ImportPlan::Choices &c) {
            QList<A> out;
            for (size_t i = 0; i < plan.lines.size(); ++i)
                out << plan.action(i, c);
            return out;
        };
        // By default duplicates are skipped and the bad reel size on B-1 does not keep its line
        // out. D-1 is skipped under all three choices: its title cannot be stored.
        QCOMPARE(actions({}), (QList<A>{A::Skip, A::Add, A::Skip, A::Add, A::Skip}));
        // With both flags off, the line with a bad cell and the line that needs a substitution are
        // left out. The repeat of B-1 is then added although the first B-1 is not.
        QCOMPARE(actions({DuplicateChoice::AddAnyway, false, false}),
                 (QList<A>{A::Add, A::Skip, A::Add, A::Skip, A::Skip}));
        // The second B-1 is an update too, although the catalogue had no B-1 before this import.
        QCOMPARE(actions({DuplicateChoice::Update, true, true}),
                 (QList<A>{A::Update, A::Add, A::Update, A::Add, A::Skip}));

        // The lines left out are saved to fix and import again.
        const QString skipped = dir.filePath(QStringLiteral("skipped.csv"));
        QString error;
        QVERIFY(session.saveNotImported(skipped, {}, error));
        QFile f(skipped);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file gets the lines that the default choices skip, under the original header and
        // with the cells as they were written. The byte-order mark makes it read as UTF-8 next
        // time, which the last title needs.
        QCOMPARE(f.readAll(),
                 QByteArray("\xEF\xBB\xBFTape #,Title,Reel,Speed\r\n"
                            "A-1,again,7,7.5\r\n"
                            "B-1,repeat,10,15\r\n"
                            "D-1,\"\xE4\xB8\xAD\",5,15\r\n"));
    }

    void saveNotImported_fullDisk_saysSoAndLeavesNoFile()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        const QString path = writeFile(dir, "Index#,Speed\r\nA,fast\r\n");
        const ShippedLanguages languages{QStringList()};
        ImportSession session(store, Options(), nullptr, languages);
        QVERIFY(session.open(path));
        // The hook is asked before each file step. A nonzero return is the error the step is to
        // fail with, so writes fail as on a full disk and other steps go through.
        struct FullDisk : fileio::Hook {
            int before(const fileio::StepInfo &s) override { return s.step == fileio::Step::Write ? ENOSPC : 0; }
        } full;
        fileio::setHook(&full);
        QString error;
        const QString skipped = dir.filePath(QStringLiteral("skipped.csv"));
        // The second choice is false, so the line with the bad speed is not imported and there is
        // something to save.
        const bool saved = session.saveNotImported(skipped, {DuplicateChoice::Skip, false, true}, error);
        // Taken out before the checks, since a failed QVERIFY returns at once and would leave the
        // hook pointing at a local object that is gone.
        fileio::setHook(nullptr);
        QVERIFY(!saved);
        QVERIFY2(error.contains(QStringLiteral("cannot be written")), qPrintable(error));
        QVERIFY(!QFile::exists(skipped));
    }

    void mapping_refusedWithoutIndexAndLabel_rememberedByHeader()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        Settings settings(dir.filePath(QStringLiteral("settings.ini")));
        const QString path = writeFile(dir, "Reel;Colour;Speed\n7;red;7.5\n");
        const ShippedLanguages languages{QStringList()};
        const Options options; // the session keeps a reference
        {
            ImportSession session(store, options, &settings, languages);
            QVERIFY(session.open(path));
            QCOMPARE(session.delimiter(), QLatin1Char(';'));
            QCOMPARE(session.mapping(),
                     (QVector<ImportField>{ImportField::ReelSize, ImportField::Ignore, ImportField::Speed}));
            // A refusal is a text for the user, and an empty one means that the mapping will do.
            // Label alone is enough, as the next step shows.
            QVERIFY(session.mappingRefusal().contains(QStringLiteral("Index#")));
            QVERIFY(session.setField(1, ImportField::Label));
            QVERIFY(session.mappingRefusal().isEmpty());
            // The plan follows the new mapping without the file being opened again. Field 1 is the
            // second column, as columns count from 0 here.
            QCOMPARE(session.plan().tape(0).label, QStringLiteral("red"));
            session.rememberMapping();
        }
        QCOMPARE(settings.keyCount(QStringLiteral("Import Mappings")), 1);
        // Another file name, other capitals and other values: the header text alone has to find
        // the stored mapping. By the captions "COLOUR" would be ignored, so Label in the result
        // can only come from the settings.
        const QString other = writeFile(dir, "reel;COLOUR;speed\n5;blue;15\n", QStringLiteral("other.csv"));
        ImportSession again(store, options, &settings, languages);
        QVERIFY(again.open(other));
        QCOMPARE(again.mapping(),
                 (QVector<ImportField>{ImportField::ReelSize, ImportField::Label, ImportField::Speed}));
    }

    void session_refusesTooManyColumnsQuickly()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        const QString path = writeFile(dir, "Index#,Label\n" + QByteArray(100000, ',') + "\n");
        const ShippedLanguages languages{QStringList()};
        const Options options; // the session keeps a reference
        ImportSession session(store, options, nullptr, languages);
        // Refused at the 301st column, not after reading all of them into cells.
        const QByteArray seen = runWithWatchdog(
            [&] { return session.open(path) ? QByteArray("opened") : session.errorString().toUtf8(); }, 60);
        QCOMPARE(seen, QByteArray("Line 2 has more than 300 columns."));
    }

    void roundTrip_ownExport_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("csv") << "csv" << false << false << ".";
        QTest::newRow("txt") << "txt" << false << false << ".";
        QTest::newRow("csv, German, custom descriptions, decimal comma") << "csv" << true << true << ",";
        QTest::newRow("txt, German, custom descriptions, decimal comma") << "txt" << true << true << ",";
    }
    void roundTrip_ownExport()
    {
        QFETCH(QString, type);
        QFETCH(bool, german);
        QFETCH(bool, custom);
        QFETCH(QString, decimal);
        // Declared before the stores and sessions and kept to the end of the test, because an
        // installed translator has to live as long as it is in use.
        QTranslator translator;
        if (german) {
            QVERIFY(translator.load(kGermanQm));
            QCoreApplication::installTranslator(&translator);
        }
        Options options;
        if (custom) {
            options.useCustomGrades = options.useCustomTrackFormats = true;
            // Code 1 has no text here, and code 2 has none among the track formats. Tape a uses
            // both, so its empty cells must come back as these codes and not as missing values.
            options.customGrades = {QStringLiteral("Top"), QString(), QStringLiteral("Mid"), QStringLiteral("Low"),
                                    QStringLiteral("Bin")};
            options.customTrackFormats = {QStringLiteral("2T"), QStringLiteral("2S"),    QString(),
                                     QStringLiteral("4S"), QStringLiteral("Other"), QStringLiteral("Q")};
        }
        QTemporaryDir original, copy;
        QList<TapeRecord> tapes;
        TapeRecord a = testTape("A-001", "Café, \"live\" at the Hall");
        a.recordingSources = sourceBit(0) | sourceBit(2);
        a.runningTime = 47.25f;
        a.audioQuality = 1; // an empty custom description
        a.trackFormat = 2;  // the same
        TapeRecord b = testTape("B-7", "Blank reel");
        b.blank = true;
        // -1 is the missing value, written as "---". Together with the negative time and the empty
        // length this tape holds what an import could easily mistake for a bad cell.
        b.speed = -1;
        b.audioQuality = -1;
        b.recordingSources = 0;
        b.runningTime = -5;
        b.length = QString();
        // The tab and the no-break space belong to the label. Trimming the cells on the way in
        // would lose them.
        TapeRecord c = testTape("C 3", QStringLiteral("tab and no-break space at the ends\t\u00A0"));
        c.reelDiameter = 0;
        c.speed = 5;
        c.trackFormat = 5;
        c.tapeCondition = 4;
        c.audioQuality = 0;
        c.recordingSources = 0x0FFF;
        c.runningTime = 1.234568e9f;
        c.length = QStringLiteral("3600");
        // Stored in Windows-1252 this label has the bytes C3 A9, which are also a valid UTF-8 é.
        // The file must be known as an own export to come back unchanged.
        TapeRecord d = testTape("D", QStringLiteral("CafÃ©"));
        d.reelDiameter = 3;
        d.trackFormat = 4;
        d.speed = 4;
        d.runningTime = 123.4567f;
        // A tape without number or label still has to come out as a line and go back in as a tape.
        TapeRecord e = testTape(QString(), QString());
        tapes << a << b << c << d << e;
        QCOMPARE(buildTestStore(original.path(), tapes), QString());
        RecordStore from;
        QVERIFY(openStore(from, original.path()));
        const ShippedLanguages languages({kGermanQm});
        // First all ten columns, then a single one. In a one-column file an empty cell must not
        // end up as a blank line, which the reader would skip.
        for (const QVector<int> &which : {QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, QVector<int>{9}}) {
            const QByteArray first = exportColumns(from, options, type, which, decimal.at(0));
            const QString path = writeFile(copy, first, QStringLiteral("list.") + type);
            QCOMPARE(buildTestStore(copy.path(), {}), QString());
            RecordStore to;
            QVERIFY(openStore(to, copy.path()));
            ImportSession session(to, options, nullptr, languages);
            QVERIFY2(session.open(path), qPrintable(session.errorString()));
            QVERIFY(session.ownExport());
            // The encoding check guards the label of tape d; read as UTF-8, its last two letters
            // would become one.
            QCOMPARE(session.encoding(), TextEncoding::Windows1252);
            QCOMPARE(session.plan().problemCount, 0);
            QCOMPARE(session.plan().lines.size(), size_t(tapes.size()));
            // AddAnyway keeps tapes from being dropped as duplicates, so that the copy has as many
            // as the original.
            addPlanned(to, session.plan(), {DuplicateChoice::AddAnyway, true, true});
            // Exports are compared, not records: digits that the export rounds away, as it may for
            // 123.4567, are lost before the import and are not its fault.
            QCOMPARE(exportColumns(to, options, type, which, decimal.at(0)), first);
            // Closed before its folder is removed, so that the next pass can build an empty store
            // in the same place.
            to.close();
            QDir(copy.filePath(QStringLiteral("data"))).removeRecursively();
        }
        if (german)
            QCoreApplication::removeTranslator(&translator);
    }

    void spreadsheet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<int>>("lines");
        // The lines are the sheet's own row numbers. The gap between 2 and 4 is a row that gives
        // no record, and a problem message must still point at the row the user sees. The spaces
        // around the second title are kept.
        QTest::newRow("xlsx, first sheet")
            << "tapes.xlsx" << 0 << QStringList{"Tape #", "Title", "Speed", "Length (ft)"}
            << QList<QStringList>{{"1", QStringLiteral("Café"), "7.5", "1800"},
                                  {"T-3", QStringLiteral(" Dvořák, \"live\" "), "", "2400"}}
            << QList<int>{2, 4};
        QTest::newRow("xlsx, second sheet") << "tapes.xlsx" << 1 << QStringList{"Index#", "Label"}
                                            << QList<QStringList>{{"X-1", "second sheet"}} << QList<int>{2};
        QTest::newRow("ods, first sheet")
            << "tapes.ods" << 0 << QStringList{"Tape #", "Title", "Speed", "Notes"}
            << QList<QStringList>{{"1", "Two  spaces", "7,5", "first line\nsecond line"}, {"T-4", "T-4", "", "ok"}}
            << QList<int>{2, 5};
        QTest::newRow("ods, second sheet") << "tapes.ods" << 1 << QStringList{"Index#", "Label"}
                                           << QList<QStringList>{{"Z-1", "zweites Blatt"}} << QList<int>{2};
    }
    void spreadsheet()
    {
        QFETCH(QString, file);
        QFETCH(int, sheet);
        QFETCH(QStringList, header);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<int>, lines);
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        const ShippedLanguages languages{QStringList()};
        ImportSession session(store, Options(), nullptr, languages);
        QVERIFY2(session.open(QStringLiteral(VONDLE_SHEETS "/") + file, sheet), qPrintable(session.errorString()));
        QCOMPARE(session.sheetNames().size(), 2);
        QCOMPARE(session.sheet(), sheet);
        QVERIFY(session.header());
        QCOMPARE(session.headerRow(), header);
        QList<QStringList> got;
        QList<int> gotLines;
        // The header row is not part of the preview, so its first record is row 2.
        for (const DelimitedRecord &r : session.preview()) {
            got << r.fields;
            gotLines << r.line;
        }
        QCOMPARE(got, rows);
        QCOMPARE(gotLines, lines);
        QCOMPARE(session.plan().problemCount, 0);
    }

    void spreadsheet_firstSheetValuesAsTapes()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        const ShippedLanguages languages{QStringList()};
        ImportSession session(store, Options(), nullptr, languages);
        QVERIFY(session.open(QStringLiteral(VONDLE_SHEETS "/tapes.ods")));
        QCOMPARE(session.sheetNames(), (QStringList{"Tapes", "Zweite"}));
        const TapeRecord t = session.plan().tape(0);
        QCOMPARE(t.indexNumber, QStringLiteral("1"));
        // The sheet has the text "7,5", which goes through the same reading of cells as a
        // delimited file and gives code 2, 7 1/2 ips.
        QCOMPARE(t.speed, int16_t(2));
        // A break inside a cell is a bare LF in the sheet but CR LF in the tape.
        QCOMPARE(t.comments, QStringLiteral("first line\r\nsecond line"));
    }

    void spreadsheet_damaged_saysSo()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        QFile whole(QStringLiteral(VONDLE_SHEETS "/tapes.xlsx"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        const ShippedLanguages languages{QStringList()};
        // A zip file keeps its directory at the end, so the first half has none. The other bytes
        // have a zip signature, 4 bytes, and 7 of rubbish: enough to look like a spreadsheet but
        // not to be one.
        for (const QByteArray &broken : {bytes.left(bytes.size() / 2), QByteArray("PK\x03\x04garbage", 11)}) {
            const QString path = writeFile(dir, broken, QStringLiteral("broken.xlsx"));
            ImportSession session(store, Options(), nullptr, languages);
            QVERIFY(!session.open(path));
            QVERIFY2(session.errorString().contains(QStringLiteral("spreadsheet")), qPrintable(session.errorString()));
        }
    }

    void undo_removesTheAddedAndPutsBackTheUpdated()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {testTape("A-1", "old one"), testTape("A-2", "old two")}), QString());
        RecordStore store;
        QVERIFY(openStore(store, dir.path()));
        const QString path = writeFile(dir, "Index#,Label\r\nA-2,new two\r\nB-1,added\r\nB-2,added too\r\n");
        const ShippedLanguages languages{QStringList()};
        ImportSession session(store, Options(), nullptr, languages);
        QVERIFY(session.open(path));
        ImportCommit commit(store, session.plan(), {DuplicateChoice::Update, true, true});
        QVERIFY(commit.begin().ok());
        // More than the three lines in the plan: the number is the most to stage in this call, not
        // an exact count.
        QVERIFY(commit.stage(100).ok());
        const DbResult c = commit.commit();
        QVERIFY2(c.ok(), qPrintable(c.message));
        QCOMPARE(store.recordCount(NonDeleted), 4);
        TapeRecord t;
        QVERIFY(retrieveTape(store, t, 2).ok());
        QCOMPARE(t.label, QStringLiteral("new two"));
        QCOMPARE(t.reelDiameter, int16_t(1)); // a column not imported keeps its value
        // Taken after the commit, when the new record numbers are known. The two old tapes are
        // records 1 and 2, so the added ones are 3 and 4.
        ImportUndo undo = commit.undo();
        QCOMPARE(undo.added, (std::vector<int32_t>{3, 4}));
        // The user deleted one of them meanwhile: undo leaves that as it is.
        QVERIFY(store.deleteRecord(4).ok());
        const DbResult r = undoImport(store, undo);
        QVERIFY2(r.ok(), qPrintable(r.message));
        // The undo is used up once it has run, so it cannot be applied a second time.
        QVERIFY(undo.empty());
        QCOMPARE(store.recordCount(NonDeleted), 2);
        // Record 3 was deleted by the undo and record 4 by the user. Both stay in the store,
        // marked as deleted.
        QCOMPARE(store.recordCount(Deleted), 2);
        QVERIFY(retrieveTape(store, t, 2).ok());
        QCOMPARE(t.label, QStringLiteral("old two"));
    }
};

QTEST_GUILESS_MAIN(TestTapeImport)
#include "tst_tapeimport.moc"
