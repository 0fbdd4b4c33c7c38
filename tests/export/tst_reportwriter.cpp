// SPDX-License-Identifier: GPL-3.0-or-later
// The report writer: field and cell texts, lines, whole files and their failures.
#include "catalogue/cp1252.h"
#include "catalogue/listrows.h"
#include "catalogue/tapelistmodel.h"
#include "catalogue/tapestore.h"
#include "export/reportwriter.h"
#include "filesteps.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// A device that takes `room` bytes, as a filling disk does, and then refuses every write.
class FailDevice : public QIODevice {
public:
    // The device opens itself for writing, so it can be handed to writeReport() as it is. The room
    // is fixed for its whole life and counts down as data grows.
    explicit FailDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray data;

protected:
    // QIODevice requires this function. Nothing is ever read from the device, so it reports an
    // error.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *d, qint64 n) override
    {
        // The last write that fits in part is cut, not refused. With room for 18 bytes and 15
        // taken, a write of 7 stores 3 and returns 3, and the next one finds no room and fails.
        const qint64 take = std::min(n, m_room - data.size());
        if (take <= 0) {
            // The text set here is what the failingDevice test expects to find in the message box.
            setErrorString(QStringLiteral("Device full"));
            return -1;
        }
        // What fitted is kept, so data is the exact beginning of the report and can be compared
        // with the same stretch of a complete one.
        data.append(d, take);
        return take;
    }

private:
    qint64 m_room;
};

// Takes plain ints so that the test tables stay readable and narrows them to the 16-bit fields of
// the record. The codes may be -1, which smallCatalogue() uses for values that aren't set.
TapeRecord tape(const QString &index, const QString &label, int reel, const QString &length, int speed, float minutes,
                int track, uint16_t sources, int quality, int condition)
{
    TapeRecord t;
    t.indexNumber = index;
    t.label = label;
    t.reelDiameter = int16_t(reel);
    t.length = length;
    t.speed = int16_t(speed);
    t.runningTime = minutes;
    t.trackFormat = int16_t(track);
    t.recordingSources = sources;
    t.audioQuality = int16_t(quality);
    t.tapeCondition = int16_t(condition);
    // No export column shows the comments. With this text in the records, a comment that slipped
    // into a report would break the comparisons of whole files and lines.
    t.comments = QStringLiteral("never exported");
    return t;
}

// The small catalogue of the golden files: four tapes, listed in the order 3, 1, 4, 2.
QVector<TapeRecord> smallCatalogue()
{
    // Between them the four tapes cover a label that needs quoting and entities, a running time of
    // zero, codes of -1, an empty length and recording sources from none to three.
    return {
        tape(QStringLiteral("A-001"), QStringLiteral("Beethoven, Symphony 9"), 1, QStringLiteral("1800"), 2, 22.5f, 3,
             uint16_t(sourceBit(0) | sourceBit(2)), 0, 1),
        tape(QStringLiteral("A-002"), QStringLiteral("Café <Live> & \"More\""), 0, QStringLiteral("3600"), 1, 0.0f, 1,
             0, 2, 3),
        tape(QStringLiteral("B-17"), QStringLiteral("Dance party"), 2, QStringLiteral("600"), 3, 45.0f, 5,
             sourceBit(11), 4, 0),
        tape(QStringLiteral("C 9"), QStringLiteral("Mixed"), -1, QStringLiteral(""), -1, 96.25f, -1,
             uint16_t(sourceBit(4) | sourceBit(6) | sourceBit(7)), -1, 2),
    };
}

HtmlTableStyle goldenStyle()
{
    // Begins with the default style and changes just enough that header, odd and even rows can be
    // told apart. Colours hold red in the low byte, so 0xE0FFFF appears in the report as #FFFFE0.
    HtmlTableStyle s = HtmlStylePresets::defaultStyle();
    s.name = QStringLiteral("Golden");
    s.cellPadding = 3;
    s.borderColor = 0x336699;
    s.textColor = 0x000080; // dark red
    for (size_t i = 0; i < 10; ++i) {
        s.headerBackgroundColor[i] = 0xC0C0C0;
        s.oddRowBackgroundColor[i] = 0xE0FFFF; // light yellow
        s.evenRowBackgroundColor[i] = 0xFFE0E0; // light blue
    }
    // Column 4 is right-aligned in the rows but stays centred in the header, and the header of
    // column 0 is the one in the middle vertically. Code that mixed up the two sets of alignments
    // would show at these places.
    s.rowAlignment[4] = 2;
    s.headerVerticalAlignment[0] = 0;
    return s;
}

// The folder is declared before the store, and members are destroyed in reverse order, so the
// store goes away while its folder still exists. Tests open the store first, add tapes, set
// options and style, and then ask for a writer.
struct Fixture {
    QTemporaryDir dir;
    RecordStore store;
    TapeListModel rows{mainListHeaders()};
    Options options;
    HtmlTableStyle style = HtmlStylePresets::defaultStyle();
    ScriptedPrompter prompter;

    bool openStore()
    {
        // The three steps depend on each other, and the chain stops at the first that fails: a
        // usable folder, then the store's files, then opening them.
        return dir.isValid() && store.initialize(TapeRecordLength, dir.path(), QStringLiteral("ReelData")).ok()
            && store.open().ok();
    }
    // Adds the tapes and lists them in the given order of their 0-based positions.
    bool add(const QVector<TapeRecord> &tapes, const QVector<int> &order)
    {
        // The positions in order refer to the tapes of this call, not to the whole store. Each is
        // turned into the record number that addTape() gave, so a second call can start again at
        // 0.
        QVector<int32_t> numbers;
        for (const TapeRecord &t : tapes) {
            int32_t n = 0;
            // A failed add ends the call before anything is listed, so the list holds no tapes of
            // a half-finished batch.
            if (!addTape(store, t, n).ok())
                return false;
            numbers << n;
        }
        for (int i : order)
            listRecord(numbers.at(i));
        return true;
    }
    void listRecord(int32_t n)
    {
        TapeRecord r;
        // The list entry holds the key and the record number but no other field, so the report's
        // texts must come from the store. It also lets a test list a number that has no record.
        r.indexNumber = listItemKey(n);
        rows.addRow(r, n, RowForm::Added);
    }
    ReportWriter writer(const QVector<int> &columns)
    {
        ReportWriter w(store, options, style, prompter);
        w.exportColumns = makeExportColumns(columns);
        // A fixed separator keeps the expected bytes the same on a machine whose locale writes a
        // decimal comma.
        w.decimalSeparator = QLatin1Char('.');
        return w;
    }
    QString path(const QString &name) const { return dir.filePath(name); }
};

// These positions are Index#, Speed, Time, Track Format and Label, as the headers test spells out.
const QVector<int> kDefaultColumns{0, 3, 4, 5, 9};
const QVector<int> kAllColumns{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QList<QByteArray> crlfLines(const QByteArray &bytes)
{
    // Splitting at LF leaves the CR at the end of each line, so "a\r\nb\r\n" gives "a\r" and
    // "b\r". Expected lines in the tests therefore end in a bare CR, and a missing CR doesn't go
    // unnoticed.
    QList<QByteArray> lines = bytes.split('\n');
    // The LF at the end of the file leaves an empty piece behind it, which isn't a line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Tape i of the long list as a styled line at list position pos, spelled out
// from the texts the columns show.
QByteArray longListLine(int i, int pos)
{
    // The tables are indexed by the same remainders that longList_sameAsRowByRow uses to fill its
    // tapes. Nothing here calls the export code, so an error there can't creep into the expected
    // line too. The quotes are already written as entities.
    static const char *const reels[] = {"10&quot;", " 7&quot;", " 5&quot;"};
    static const char *const speeds[] = {"1 7/8 ips", "3 3/4 ips", "7 1/2 ips", "15 ips"};
    static const char *const tracks[]
        = {"Half Track Mono",   "Half Track Stereo", "Quarter Track Mono", "Quarter Track Stereo", "---",
           "Quarter Track Quad"};
    static const char *const grades[] = {"Excellent", "Good", "Average", "Poor", "Bad"};
    static const char *const sources[] = {"Radio",     "Tape",       "LP",  "CD",    "Live",      "Original",
                                          "Comp: WAV", "Comp: MIDI", "???", "Other", "Satellite", "Internet"};
    // These are the default row alignments with column 4 changed to the right by goldenStyle().
    static const char *const aligns[]
        = {"LEFT", "CENTER", "CENTER", "CENTER", "RIGHT", "LEFT", "LEFT", "CENTER", "CENTER", "LEFT"};
    QByteArrayList listed;
    // Each of the twelve low bits stands for one source, listed from bit 0 up. Tape 5 has bits 0
    // and 2 and shows "Radio, LP"; tape 4096 would start again with none.
    for (int b = 0; b < 12; ++b)
        if ((i % 4096) & (1 << b))
            listed << sources[b];
    // The running time goes up in quarter minutes and starts again after 200 tapes. Tape 90 shows
    // 22.5 min, tape 3 shows 0.75 min, and tapes 0, 200, 400 and so on have no time and show
    // dashes.
    const int quarters = i % 200;
    const QByteArrayList values{"T" + QByteArray::number(i),
                                reels[i % 3],
                                QByteArray::number(300 * (i % 12)),
                                speeds[i % 4],
                                quarters == 0 ? QByteArray("---") : QByteArray::number(quarters / 4.0) + " min",
                                tracks[i % 6],
                                listed.isEmpty() ? QByteArray("---") : listed.join(", "),
                                grades[i % 5],
                                grades[i % 5],
                                "Label " + QByteArray::number(i % 97)};
    QByteArray line = "      <TR>";
    // The background follows the position in the list, not the number of the tape: even positions,
    // counted from 0, get the first row colour.
    for (int c = 0; c < 10; ++c)
        line += QByteArray("<TD ALIGN=\"") + aligns[c] + "\" VALIGN=\"TOP\" BGCOLOR=\""
            + (pos % 2 == 0 ? "#FFFFE0" : "#E0E0FF") + "\">" + values[c] + "</TD>";
    return line + "</TR>\r\n";
}
} // namespace

// Starts with the functions for single fields, cells and lines, and goes on to whole files and
// failures. Tests that need a store build their own Fixture, so no records, list entries or
// prompts pass from one data row to the next.
class TestReportWriter : public QObject {
    Q_OBJECT
private slots:
    void csvField_data()
    {
        // The rows fix what makes a field quoted: a comma, a quote, a control character such as a
        // tab, or a character beyond ASCII. Spaces at the ends, the tilde and DEL don't, and an
        // empty field stays empty.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Label"
                               << "Label";
        QTest::newRow("empty stays bare") << ""
                                          << "";
        QTest::newRow("end spaces stay bare") << "  x  "
                                              << "  x  ";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote doubled") << " 7\""
                                       << "\" 7\"\"\"";
        QTest::newRow("tab") << "a\tb"
                             << "\"a\tb\"";
        QTest::newRow("accented") << "Café"
                                  << "\"Café\"";
        QTest::newRow("DEL is printable here") << "a\x7f"
                                               << "a\x7f";
        QTest::newRow("tilde") << "~"
                               << "~";
        // Each of the two quotes is doubled, which makes four, and the enclosing pair brings the
        // result to six.
        QTest::newRow("only quotes") << "\"\""
                                     << "\"\"\"\"\"\"";
    }
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The leading colons reach the function under test. Without them the name would mean this
        // slot, which hides it inside the class.
        QCOMPARE(::csvField(text), expected);
    }

    void alignTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("v");
        // Codes 0 to 2 have a meaning of their own. Anything else, below or above, falls back to
        // LEFT horizontally and BOTTOM vertically.
        QTest::newRow("0") << 0 << "CENTER"
                           << "MIDDLE";
        QTest::newRow("1") << 1 << "LEFT"
                           << "TOP";
        QTest::newRow("2") << 2 << "RIGHT"
                           << "BOTTOM";
        QTest::newRow("3") << 3 << "LEFT"
                           << "BOTTOM";
        QTest::newRow("-1") << -1 << "LEFT"
                            << "BOTTOM";
    }
    void alignTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, h);
        QFETCH(QString, v);
        QCOMPARE(htmlHorizontalAlign(code), h);
        QCOMPARE(htmlVerticalAlign(code), v);
    }

    void htmlColor_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default border") << 5592405u << "#555555";
        QTest::newRow("white") << 16777215u << "#FFFFFF";
        QTest::newRow("black") << 0u << "#000000";
        // The colour number holds red in its low byte and blue in its third, the reverse of the
        // HTML order. 0x0A0B0C therefore becomes #0C0B0A, with each byte padded to two digits.
        QTest::newRow("red is the low byte") << 0x0000FFu << "#FF0000";
        QTest::newRow("small bytes padded") << 0x0A0B0Cu << "#0C0B0A";
        // The fourth byte isn't part of the colour: 0xFF123456 gives the same text as 0x123456.
        QTest::newRow("top byte ignored") << 0xFF123456u << "#563412";
    }
    void htmlColor()
    {
        QFETCH(uint, color);
        QFETCH(QString, expected);
        QCOMPARE(::htmlColor(color), expected);
    }

    void htmlCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rowStyle");
        QTest::addColumn<QString>("expected");
        // A row style of -1 means a plain cell, which has no attributes at all but still gets its
        // entities. Style 0 is the header, and 1 and 2 are the two alternating row colours.
        QTest::newRow("plain") << 9 << "Tom & \"Jerry\" <1>" << -1 << "<TD>Tom &amp; &quot;Jerry&quot; &lt;1&gt;</TD>";
        QTest::newRow("header") << 0 << "Index#" << 0
                                << "<TD ALIGN=\"LEFT\" VALIGN=\"MIDDLE\" BGCOLOR=\"#C0C0C0\">Index#</TD>";
        QTest::newRow("row 1") << 4 << "45 min" << 1
                               << "<TD ALIGN=\"RIGHT\" VALIGN=\"TOP\" BGCOLOR=\"#FFFFE0\">45 min</TD>";
        QTest::newRow("row 2") << 4 << "45 min" << 2
                               << "<TD ALIGN=\"RIGHT\" VALIGN=\"TOP\" BGCOLOR=\"#E0E0FF\">45 min</TD>";
        // Column 4 is right-aligned in the rows above but centred here, which shows that the
        // header is laid out from its own arrays.
        QTest::newRow("header uses header alignment")
            << 4 << "Time" << 0 << "<TD ALIGN=\"CENTER\" VALIGN=\"BOTTOM\" BGCOLOR=\"#C0C0C0\">Time</TD>";
    }
    void htmlCell()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(int, rowStyle);
        QFETCH(QString, expected);
        // The table holds the row style as an int, so it is cast back to the enum for the call.
        QCOMPARE(::htmlCell(column, text, HtmlRowStyle(rowStyle), goldenStyle()), expected);
    }

    void runningTime_data()
    {
        QTest::addColumn<float>("minutes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        // Zero stands for an unknown time and is shown as dashes, without "min". Negative times
        // keep their sign and are written as numbers.
        QTest::newRow("zero") << 0.0f << "."
                              << "---";
        QTest::newRow("whole") << 45.0f << "."
                               << "45 min";
        QTest::newRow("half") << 22.5f << "."
                              << "22.5 min";
        QTest::newRow("comma locale") << 22.5f << ","
                                      << "22,5 min";
        // The nearest single to 22.1 isn't exactly 22.1 and would show extra digits if printed
        // with the precision of a double. Seven significant digits hide that.
        QTest::newRow("single precision noise") << 22.1f << "."
                                                << "22.1 min";
        QTest::newRow("seven digits") << 1234.567f << "."
                                      << "1234.567 min";
        QTest::newRow("negative") << -3.0f << "."
                                  << "-3 min";
        // Eight digits before the decimal point don't fit into seven significant ones, so 12345678
        // is rounded to 1.234568 and gets an exponent of at least two digits.
        QTest::newRow("eight digits") << 12345678.0f << "."
                                      << "1.234568E+07 min";
        // The locale's separator is used in the exponent form as well.
        QTest::newRow("eight digits, comma locale") << 12345678.0f << ","
                                                    << "1,234568E+07 min";
        QTest::newRow("largest single") << 3e38f << "."
                                        << "3E+38 min";
        QTest::newRow("tiny") << 1e-11f << "."
                              << "1E-11 min";
    }
    void runningTime()
    {
        QFETCH(float, minutes);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(runningTimeText(minutes, separator.at(0)), expected);
    }

    void columnValues_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("index trimmed") << 0 << "A-1";
        // The space is part of the text for the reel size, not of the record, so it stays, while
        // index, length and label lose their outer spaces.
        QTest::newRow("reel keeps its space") << 1 << " 7\"";
        QTest::newRow("length trimmed") << 2 << "1800";
        QTest::newRow("speed") << 3 << "7 1/2 ips";
        QTest::newRow("time") << 4 << "22.5 min";
        QTest::newRow("track format custom") << 5 << "4T St";
        // The bits are set in the order 11, 0, 3 in the test, but the text follows the bit
        // numbers.
        QTest::newRow("sources in bit order") << 6 << "Radio, CD, Internet";
        QTest::newRow("quality custom") << 7 << "Mint";
        QTest::newRow("condition custom") << 8 << "Worn";
        QTest::newRow("label trimmed") << 9 << "Label";
    }
    void columnValues()
    {
        QFETCH(int, column);
        QFETCH(QString, expected);
        Options o;
        o.useCustomTrackFormats = true;
        o.customTrackFormats[3] = QStringLiteral("4T St");
        o.useCustomGrades = true;
        // Audio quality and tape condition share one list of custom grades. Quality 0 takes "Mint"
        // from entry 0, and condition 3 takes "Worn" from entry 3.
        o.customGrades[0] = QStringLiteral("Mint");
        o.customGrades[3] = QStringLiteral("Worn");
        TapeRecord t = tape(QStringLiteral(" A-1 "), QStringLiteral(" Label  "), 1, QStringLiteral(" 1800 "), 2, 22.5f,
                            3, uint16_t(sourceBit(11) | sourceBit(0) | sourceBit(3)), 0, 3);
        // No column is chosen for export here, yet the values are filled in for the columns the
        // rows ask for. The choice matters when a line is put together, not when values are
        // rendered.
        ExportColumnTable cols = makeExportColumns({});
        renderColumnValues(t, o, QLatin1Char('.'), cols);
        QCOMPARE(cols.at(column).columnValue, expected);
    }

    void noSources_giveDashes()
    {
        ExportColumnTable cols = makeExportColumns({});
        // A record without sources and with a running time of zero has nothing to show in either
        // column, and both get the same three dashes.
        renderColumnValues(tape({}, {}, 0, {}, 0, 0.0f, 0, 0, 0, 0), Options(), QLatin1Char('.'), cols);
        QCOMPARE(cols.at(6).columnValue, QStringLiteral("---"));
        QCOMPARE(cols.at(4).columnValue, QStringLiteral("---"));
    }

    void lines_data()
    {
        QTest::addColumn<ExportFileType>("type");
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        const QVector<int> some{1, 4, 6, 9};
        QTest::newRow("csv") << ExportFileType::Csv << some << QChar('.')
                             << "\" 7\"\"\",22.5 min,\"Radio, LP\",\"Café, \"\"Live\"\"\"\r\n";
        // With a decimal comma the time itself contains the field separator, so it has to be
        // quoted to remain one CSV field.
        QTest::newRow("csv comma locale") << ExportFileType::Csv << QVector<int>{4} << QChar(',') << "\"22,5 min\"\r\n";
        // Text lines are separated by tabs and take the values as they are, with no quotes added
        // or doubled.
        QTest::newRow("txt") << ExportFileType::Text << some << QChar('.')
                             << " 7\"\t22.5 min\tRadio, LP\tCafé, \"Live\"\r\n";
        QTest::newRow("html plain") << ExportFileType::Html << some << QChar('.')
                                    << "      <TR><TD> 7&quot;</TD><TD>22.5 min</TD><TD>Radio, LP</TD>"
                                       "<TD>Café, &quot;Live&quot;</TD></TR>\r\n";
        QTest::newRow("only label csv") << ExportFileType::Csv << QVector<int>{9} << QChar('.')
                                        << "\"Café, \"\"Live\"\"\"\r\n";
        QTest::newRow("only index txt") << ExportFileType::Text << QVector<int>{0} << QChar('.') << "X1\r\n";
        // The separator stands between the columns, so an empty last value leaves the comma at the
        // end of the line and the number of fields stays right.
        QTest::newRow("empty last value keeps comma")
            << ExportFileType::Csv << QVector<int>{0, 2} << QChar('.') << "X1,\r\n";
    }
    void lines()
    {
        QFETCH(ExportFileType, type);
        QFETCH(QVector<int>, columns);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        ExportColumnTable cols = makeExportColumns(columns);
        // Reel code 1 gives 7 inches, with the leading space that the CSV, text and HTML rows
        // expect, and bits 0 and 2 give "Radio, LP".
        renderColumnValues(tape(QStringLiteral("X1"), QStringLiteral("Café, \"Live\""), 1, QString(), 0, 22.5f, 0,
                                uint16_t(sourceBit(0) | sourceBit(2)), 0, 0),
                           Options(), separator, cols);
        QCOMPARE(exportLine(cols, type, HtmlRowStyle::Plain, HtmlStylePresets::defaultStyle()), expected);
    }

    void headers_data()
    {
        QTest::addColumn<ExportFileType>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("csv") << ExportFileType::Csv << "Index#,Speed,Time,Track Format,Label\r\n";
        QTest::newRow("txt") << ExportFileType::Text << "Index#\tSpeed\tTime\tTrack Format\tLabel\r\n";
    }
    void headers()
    {
        QFETCH(ExportFileType, type);
        QFETCH(QString, expected);
        const ExportColumnTable cols = makeExportColumns(kDefaultColumns);
        QCOMPARE(exportHead(type, cols, false, HtmlStylePresets::defaultStyle()), expected);
        // CSV and text files end with their last row. The tail is empty for them even when the
        // flag is true.
        QCOMPARE(exportTail(type, true), QString());
    }

    void encoding_data()
    {
        QTest::addColumn<ExportFileType>("type");
        QTest::addColumn<QByteArray>("expected");
        // The euro sign is byte 80 in Windows-1252 and doesn't exist in Latin-1, so this row would
        // catch the wrong one of the two being used. In UTF-8 the same sign takes three bytes.
        QTest::newRow("csv is cp1252") << ExportFileType::Csv << QByteArray("Caf\xE9 \x80");
        QTest::newRow("txt is cp1252") << ExportFileType::Text << QByteArray("Caf\xE9 \x80");
        QTest::newRow("html is utf-8") << ExportFileType::Html << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC");
    }
    void encoding()
    {
        QFETCH(ExportFileType, type);
        QFETCH(QByteArray, expected);
        QCOMPARE(encodeExportText(QStringLiteral("Café €"), type), expected);
    }

    // Whole files of a small catalogue, byte for byte.
    void goldenFiles_data()
    {
        QTest::addColumn<ExportFileType>("type");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QVector<int>>("columns");
        QTest::addColumn<QString>("golden");
        QTest::newRow("csv") << ExportFileType::Csv << false << kAllColumns << "small.csv";
        QTest::newRow("txt") << ExportFileType::Text << false << kAllColumns << "small.txt";
        QTest::newRow("html plain") << ExportFileType::Html << false << kAllColumns << "small-plain.html";
        QTest::newRow("html styled") << ExportFileType::Html << true << kAllColumns << "small-styled.html";
        // The option for custom HTML colours is switched on for a CSV file here and must have no
        // effect on it.
        QTest::newRow("csv default columns") << ExportFileType::Csv << true << kDefaultColumns << "small-default.csv";
    }
    void goldenFiles()
    {
        QFETCH(ExportFileType, type);
        QFETCH(bool, styled);
        QFETCH(QVector<int>, columns);
        QFETCH(QString, golden);
        Fixture f;
        QVERIFY(f.openStore());
        // The list order differs from the order in the store, so a report that simply ran through
        // the store would not match.
        QVERIFY(f.add(smallCatalogue(), {2, 0, 3, 1}));
        f.options.useCustomColorHtml = styled;
        f.style = goldenStyle();
        const QString out = f.path(QStringLiteral("out"));
        f.writer(columns).writeReportFile(out, type, f.rows);
        QVERIFY(f.prompter.shown.isEmpty());
        const QByteArray bytes = readFile(out);
        const QString goldenPath = QFINDTESTDATA(QStringLiteral("data/") + golden);
        // With this variable set, the present output becomes the golden file and the row is
        // skipped. Such a run checks nothing about the bytes, so the new files need a look before
        // they are relied on.
        if (qEnvironmentVariableIsSet("VONDLE_WRITE_GOLDEN")) {
            writeFile(QStringLiteral(SOURCE_DATA_DIR "/") + golden, bytes);
            QSKIP("golden file written");
        }
        // A missing golden file is named in the failure. The check comes after the branch above,
        // so that a file can be written for the first time.
        QVERIFY2(!goldenPath.isEmpty(), qPrintable(golden));
        QCOMPARE(bytes, readFile(goldenPath));
    }

    // Labels of plain ASCII take the quick way into the file: every character
    // that needs quoting or an entity must still get it.
    void asciiLabel_escapedInTheFile_data()
    {
        QTest::addColumn<ExportFileType>("type");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QByteArray>("expected");
        // The expected lines end in a CR without the LF, as crlfLines() returns them.
        QTest::newRow("html") << ExportFileType::Html << false
                              << QByteArray("      <TR><TD>A-1</TD><TD>Tom &amp; &quot;Jerry&quot; &lt;1&gt; x&gt;y"
                                            "</TD></TR>\r");
        QTest::newRow("html styled") << ExportFileType::Html << true
                                     << QByteArray("      <TR><TD ALIGN=\"LEFT\" VALIGN=\"TOP\" BGCOLOR=\"#FFFFE0\">A-1"
                                                   "</TD><TD ALIGN=\"LEFT\" VALIGN=\"TOP\" BGCOLOR=\"#FFFFE0\">"
                                                   "Tom &amp; &quot;Jerry&quot; &lt;1&gt; x&gt;y</TD></TR>\r");
        QTest::newRow("csv") << ExportFileType::Csv << false << QByteArray("A-1,\"Tom & \"\"Jerry\"\" <1> x>y\"\r");
        QTest::newRow("txt") << ExportFileType::Text << false << QByteArray("A-1\tTom & \"Jerry\" <1> x>y\r");
    }
    void asciiLabel_escapedInTheFile()
    {
        QFETCH(ExportFileType, type);
        QFETCH(bool, styled);
        QFETCH(QByteArray, expected);
        Fixture f;
        QVERIFY(f.openStore());
        QVERIFY(f.add(
            {tape(QStringLiteral("A-1"), QStringLiteral("Tom & \"Jerry\" <1> x>y"), 0, QString(), 0, 0.0f, 0, 0, 0, 0)},
            {0}));
        f.options.useCustomColorHtml = styled;
        f.style = goldenStyle();
        const QString out = f.path(QStringLiteral("a"));
        // Only the index and the label are exported. The index "A-1" is then used to pick the
        // tape's line out of the head and tail.
        f.writer({0, 9}).writeReportFile(out, type, f.rows);
        QVERIFY(f.prompter.shown.isEmpty());
        QByteArrayList rows;
        for (const QByteArray &l : crlfLines(readFile(out)))
            if (l.contains("A-1"))
                rows << l;
        // Comparing the complete list, not just its first entry, also catches a tape that was
        // written twice.
        QCOMPARE(rows, QByteArrayList{expected});
    }

    // exportRow gives the line as text; the file gets the same line as bytes.
    void exportRow_givesTheFileLine_data()
    {
        QTest::addColumn<ExportFileType>("type");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("bytes");
        // All twelve sources in bit order. The tape has the value 0xFFFF, so the four bits above
        // the twelfth are set as well and must add nothing to the text.
        const QString sources = QStringLiteral(
            "Radio, Tape, LP, CD, Live, Original, Comp: WAV, Comp: MIDI, ???, Other, Satellite, Internet");
        // The store keeps Windows-1252: the sum sign comes back as "?".
        QTest::newRow("csv") << ExportFileType::Csv << false
                             << QStringLiteral("\"\"\"q\"\"\",\" 7\"\"\",\"1,5\",1 7/8 ips,1.5 min,Half Track Mono,\"")
                + sources + QStringLiteral("\",Excellent,Excellent,\"Ünïcødé ? & <tags>, \"\"q\"\"\ttab\"\r\n")
                             << QByteArray("\"\"\"q\"\"\",\" 7\"\"\",\"1,5\",1 7/8 ips,1.5 min,Half Track Mono,\"")
                + sources.toLatin1()
                + QByteArray("\",Excellent,Excellent,\"\xDCn\xEF"
                             "c\xF8"
                             "d\xE9 ? & <tags>, \"\"q\"\"\ttab\"\r\n");
        // The literals are broken after \xEF and \xF8 because a hex escape takes in as many hex
        // digits as follow, and the next letters, c and d, would count as digits.
        QTest::newRow("txt") << ExportFileType::Text << false
                             << QStringLiteral("\"q\"\t 7\"\t1,5\t1 7/8 ips\t1.5 min\tHalf Track Mono\t") + sources
                + QStringLiteral("\tExcellent\tExcellent\tÜnïcødé ? & <tags>, \"q\"\ttab\r\n")
                             << QByteArray("\"q\"\t 7\"\t1,5\t1 7/8 ips\t1.5 min\tHalf Track Mono\t")
                + sources.toLatin1()
                + QByteArray("\tExcellent\tExcellent\t\xDCn\xEF"
                             "c\xF8"
                             "d\xE9 ? & <tags>, \"q\"\ttab\r\n");
        // In HTML the tab in the label stays a tab, while quotes, angle brackets and the ampersand
        // become entities. Accented letters stay as they are and are encoded as UTF-8.
        const QString plain
            = QStringLiteral("      <TR><TD>&quot;q&quot;</TD><TD> 7&quot;</TD><TD>1,5</TD><TD>1 7/8 ips</TD>"
                             "<TD>1.5 min</TD><TD>Half Track Mono</TD><TD>")
            + sources
            + QStringLiteral("</TD><TD>Excellent</TD><TD>Excellent</TD><TD>Ünïcødé ? &amp; &lt;tags&gt;, "
                             "&quot;q&quot;\ttab</TD></TR>\r\n");
        QTest::newRow("html") << ExportFileType::Html << false << plain << plain.toUtf8();
        // The fifth row is a first-colour row again.
        const auto cell = [](const char *align, const QString &text) {
            return QStringLiteral("<TD ALIGN=\"") + QLatin1String(align)
                + QStringLiteral("\" VALIGN=\"TOP\" BGCOLOR=\"#FFFFE0\">") + text + QStringLiteral("</TD>");
        };
        const QString styledLine = QStringLiteral("      <TR>") + cell("LEFT", QStringLiteral("&quot;q&quot;"))
            + cell("CENTER", QStringLiteral(" 7&quot;")) + cell("CENTER", QStringLiteral("1,5"))
            + cell("CENTER", QStringLiteral("1 7/8 ips")) + cell("RIGHT", QStringLiteral("1.5 min"))
            + cell("LEFT", QStringLiteral("Half Track Mono")) + cell("LEFT", sources)
            + cell("CENTER", QStringLiteral("Excellent")) + cell("CENTER", QStringLiteral("Excellent"))
            + cell("LEFT", QStringLiteral("Ünïcødé ? &amp; &lt;tags&gt;, &quot;q&quot;\ttab"))
            + QStringLiteral("</TR>\r\n");
        QTest::newRow("html styled") << ExportFileType::Html << true << styledLine << styledLine.toUtf8();
    }
    void exportRow_givesTheFileLine()
    {
        QFETCH(ExportFileType, type);
        QFETCH(bool, styled);
        QFETCH(QString, line);
        QFETCH(QByteArray, bytes);
        Fixture f;
        QVERIFY(f.openStore());
        QVector<TapeRecord> tapes = smallCatalogue();
        tapes << tape(QStringLiteral("\"q\""), QStringLiteral("Ünïcødé ∑ & <tags>, \"q\"\ttab"), 1,
                      QStringLiteral("1,5"), 0, 1.5f, 0, 0xFFFF, 0, 0);
        // The special tape is fifth in the store and fifth in the list, so its position, counted
        // from 0, is 4. The four before it give the styled row its place in the colour pattern.
        QVERIFY(f.add(tapes, {0, 1, 2, 3, 4}));
        f.options.useCustomColorHtml = styled;
        f.style = goldenStyle();
        const QString out = f.path(QStringLiteral("o"));
        f.writer(kAllColumns).writeReportFile(out, type, f.rows);
        QString made;
        // A fresh writer makes the line alone, without a file. The position is passed because the
        // row colour depends on it, and the record number comes from the list.
        QVERIFY(f.writer(kAllColumns).exportRow(f.rows.recordAt(4), type, 4, made));
        QCOMPARE(made, line);
        QVERIFY(crlfLines(readFile(out)).contains(bytes.chopped(1))); // the line ends CR LF; split at LF
    }

    void styledRows_alternateFromTheFirst()
    {
        Fixture f;
        QVERIFY(f.openStore());
        QVector<TapeRecord> tapes;
        for (int i = 0; i < 5; ++i)
            tapes << tape(QString::number(i), QStringLiteral("L"), 0, QString(), 0, 1.0f, 0, 0, 0, 0);
        // The tapes are listed backwards, so the index column runs from 4 to 0 while the colours
        // must still begin with the first one.
        QVERIFY(f.add(tapes, {4, 3, 2, 1, 0}));
        f.options.useCustomColorHtml = true;
        f.style = goldenStyle();
        const QString out = f.path(QStringLiteral("s.html"));
        f.writer({0}).writeReportFile(out, ExportFileType::Html, f.rows);
        const QList<QByteArray> lines = crlfLines(readFile(out));
        QStringList bg;
        QStringList idx;
        for (const QByteArray &l : lines) {
            // The header row begins in the same way as the data rows and so becomes the first
            // entry in both lists.
            if (!l.startsWith("      <TR><TD ALIGN"))
                continue;
            const QString s = QString::fromUtf8(l);
            // BGCOLOR= is eight characters long and the opening quote is the ninth, so the seven
            // characters after that are the colour with its # sign.
            bg << s.mid(s.indexOf(QStringLiteral("BGCOLOR=")) + 9, 7);
            // Split at ">", the third piece of the line is the cell's text with "</TD" after it,
            // and the part before "<" is the index alone.
            idx << s.section(QLatin1Char('>'), 2, 2).section(QLatin1Char('<'), 0, 0);
        }
        QCOMPARE(bg, (QStringList{"#C0C0C0", "#FFFFE0", "#E0E0FF", "#FFFFE0", "#E0E0FF", "#FFFFE0"}));
        QCOMPARE(idx, (QStringList{"Index#", "4", "3", "2", "1", "0"}));
    }

    void emptyList_touchesNoFile()
    {
        Fixture f;
        QVERIFY(f.openStore());
        const QString existing = f.path(QStringLiteral("keep.csv"));
        writeFile(existing, "old contents");
        // An empty list ends the export before the file is opened: an existing file isn't emptied,
        // a missing one isn't created, and no box appears.
        f.writer(kDefaultColumns).writeReportFile(existing, ExportFileType::Csv, f.rows);
        const QString missing = f.path(QStringLiteral("none.csv"));
        f.writer(kDefaultColumns).writeReportFile(missing, ExportFileType::Csv, f.rows);
        QCOMPARE(readFile(existing), QByteArray("old contents"));
        QVERIFY(!QFile::exists(missing));
        QVERIFY(f.prompter.shown.isEmpty());
    }

    void longerFile_isReplacedCompletely()
    {
        Fixture f;
        QVERIFY(f.openStore());
        QVERIFY(f.add({smallCatalogue().first()}, {0}));
        const QString out = f.path(QStringLiteral("r.txt"));
        writeFile(out, QByteArray(5000, 'z'));
        f.writer({0}).writeReportFile(out, ExportFileType::Text, f.rows);
        // The report is 15 bytes long, 8 for the head and 7 for the row. Had the 5000 bytes not
        // been cut off first, the rest of them would follow it.
        QCOMPARE(readFile(out), QByteArray("Index#\r\nA-001\r\n"));
    }

    void cancelOnTenthRow_keepsHeadAndNineRows()
    {
        Fixture f;
        QVERIFY(f.openStore());
        QVector<TapeRecord> tapes;
        for (int i = 1; i <= 12; ++i)
            tapes << tape(QStringLiteral("T%1").arg(i), QStringLiteral("L"), 0, QString(), 0, 0.0f, 0, 0, 0, 0);
        QVERIFY(f.add(tapes.mid(0, 9), {0, 1, 2, 3, 4, 5, 6, 7, 8}));
        // This entry is the tenth in the list and has no record behind it. Three good tapes
        // follow, so the test also shows that Cancel ends the report instead of skipping one row.
        f.listRecord(999); // no such record
        QVERIFY(f.add(tapes.mid(9), {0, 1, 2}));
        // The answers are used in this order: Retry reads the record again and fails the same way,
        // and Cancel then stops the report.
        f.prompter.answer(PromptAnswer::Retry);
        f.prompter.answer(PromptAnswer::Cancel);
        const QString out = f.path(QStringLiteral("c.html"));
        f.writer({0}).writeReportFile(out, ExportFileType::Html, f.rows);

        QCOMPARE(f.prompter.shown.size(), 2); // Retry read again, then Cancel
        for (const ShownPrompt &p : f.prompter.shown) {
            QCOMPARE(p.title, QStringLiteral("Database Error"));
            QCOMPARE(p.buttons, PromptButtons::RetryCancel);
            QVERIFY(p.text.contains(QStringLiteral("Error #20002 = ")));
        }
        const QList<QByteArray> lines = crlfLines(readFile(out));
        // The fixture still has the default options and style here, so the head is made with the
        // same settings as the file.
        const QByteArray head
            = exportHead(ExportFileType::Html, makeExportColumns({0}), false, HtmlStylePresets::defaultStyle())
                  .toUtf8();
        const int headLines = int(head.count('\n'));
        // Head and nine rows make up the whole file. What was written before the cancel is kept,
        // but the tail isn't added.
        QCOMPARE(lines.size(), headLines + 9);
        QCOMPARE(lines.last(), QByteArray("      <TR><TD>T9</TD></TR>\r"));
        QVERIFY(readFile(out).startsWith(head));
    }

    // A list long enough to be written in several parts at once: every line in
    // list order, and a record that cannot be read in a later part still stops
    // the file there after Retry and Cancel.
    void longList_sameAsRowByRow_data()
    {
        QTest::addColumn<int>("missingAt"); // list position of a record that is not there, -1 none
        QTest::newRow("all there") << -1;
        QTest::newRow("missing in a later part") << 2500;
    }
    void longList_sameAsRowByRow()
    {
        QFETCH(int, missingAt);
        Fixture f;
        QVERIFY(f.openStore());
        QVector<TapeRecord> tapes;
        QVector<int> order;
        for (int i = 0; i < 3000; ++i) {
            tapes << tape(QStringLiteral("T%1").arg(i), QStringLiteral("Label %1").arg(i % 97), i % 3,
                          QString::number(300 * (i % 12)), i % 4, float(i % 200) / 4, i % 6, uint16_t(i % 4096), i % 5,
                          i % 5);
            // The list runs backwards through the store: position 0 shows tape 2999 and position
            // 2999 shows tape 0.
            order << 2999 - i;
        }
        QVERIFY(f.store.setBulkLoad(true).ok()); // synced once, below
        if (missingAt >= 0) {
            // All 3000 tapes go into the store, but only the first 2500 positions are listed. The
            // entry without a record then comes last, at position 2500.
            QVERIFY(f.add(tapes, order.mid(0, missingAt)));
            f.listRecord(99999);
        } else {
            QVERIFY(f.add(tapes, order));
        }
        QVERIFY(f.store.setBulkLoad(false).ok());
        f.options.useCustomColorHtml = true;
        f.style = goldenStyle();
        // The answers are queued for both rows. When nothing is missing they stay unused, and the
        // count of boxes below must be 0.
        f.prompter.answer(PromptAnswer::Retry);
        f.prompter.answer(PromptAnswer::Cancel);
        const QString out = f.path(QStringLiteral("long.html"));
        const ExportFileType type = ExportFileType::Html;
        f.writer(kAllColumns).writeReportFile(out, type, f.rows);
        QCOMPARE(f.prompter.shown.size(), missingAt >= 0 ? 2 : 0);

        // Head and tail as in the small styled golden file, which has the same columns and style.
        const QByteArrayList golden = crlfLines(readFile(QFINDTESTDATA("data/small-styled.html")));
        // The small golden file has 10 lines of head, 4 rows and 4 lines of tail. The cuts at 10
        // and 14 below rely on that, so a change to the head or tail shows here first.
        QCOMPARE(golden.size(), 18);
        // The lines kept their CR when they were split, so joining them with LF gives back the
        // original line ends.
        QByteArray expected = golden.mid(0, 10).join('\n') + '\n';
        const int rows = missingAt >= 0 ? missingAt : f.rows.count();
        for (int pos = 0; pos < rows; ++pos)
            expected += longListLine(2999 - pos, pos);
        // The tail belongs to a finished report. After a cancel the file ends with the last row
        // that was read.
        if (missingAt < 0)
            expected += golden.mid(14).join('\n') + '\n';
        QCOMPARE(readFile(out), expected);
        QVERIFY(readFile(out).contains(">T2999</TD>")); // the first listed
    }

    // Wherever the device fills up (head, a row, the tail), the box says so and the
    // file holds exactly what fitted.
    void failingDevice_data()
    {
        QTest::addColumn<ExportFileType>("type");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("fails");
        // txt: head "Index#\r\n" is 8 bytes, each row "A-00n\r\n" 7, no tail
        QTest::newRow("txt head") << ExportFileType::Text << 5 << true;
        // Room for 18 bytes: the head takes 8, the first row 7, and 3 bytes of the second row
        // still fit.
        QTest::newRow("txt second row") << ExportFileType::Text << 8 + 7 + 3 << true;
        // One byte too few for the 36 bytes of the report. Together with the next row it marks the
        // exact border between a failed and a finished report.
        QTest::newRow("txt last byte") << ExportFileType::Text << 8 + 7 * 4 - 1 << true;
        QTest::newRow("txt exactly fits") << ExportFileType::Text << 8 + 7 * 4 << false;
        QTest::newRow("html head") << ExportFileType::Html << 100 << true;
        QTest::newRow("html row") << ExportFileType::Html << 380 << true;
        QTest::newRow("html tail") << ExportFileType::Html << -3 << true; // 3 bytes short of the whole file
    }
    void failingDevice()
    {
        QFETCH(ExportFileType, type);
        QFETCH(int, room);
        QFETCH(bool, fails);
        Fixture f;
        QVERIFY(f.openStore());
        QVector<TapeRecord> tapes;
        for (int i = 1; i <= 4; ++i)
            tapes << tape(QStringLiteral("A-00%1").arg(i), QString(), 0, QString(), 0, 0.0f, 0, 0, 0, 0);
        QVERIFY(f.add(tapes, {0, 1, 2, 3}));

        // A megabyte is far more than the report needs, so this run gives the complete bytes to
        // compare with. It has to end without an error before the smaller device is tried.
        FailDevice whole(1 << 20);
        QCOMPARE(f.writer({0}).writeReport(whole, type, f.rows), ReportWriter::Outcome::Done);
        // A negative room counts back from the end of the whole report, which spares the table
        // from knowing the length of the HTML file.
        if (room < 0)
            room += int(whole.data.size());

        FailDevice dev(room);
        ReportWriter w = f.writer({0});
        const auto outcome = w.writeReport(dev, type, f.rows);
        // Holds for both outcomes: the device has the beginning of the report up to its room, with
        // nothing left out or written twice around the failed write.
        QCOMPARE(dev.data, whole.data.left(room));
        if (!fails) {
            QCOMPARE(outcome, ReportWriter::Outcome::Done);
            QVERIFY(f.prompter.shown.isEmpty());
            return;
        }
        QCOMPARE(outcome, ReportWriter::Outcome::WriteFailed);
        QCOMPARE(f.prompter.shown.size(), 1);
        const ShownPrompt &p = f.prompter.last();
        QCOMPARE(p.title, QStringLiteral("Vondle"));
        QCOMPARE(p.buttons, PromptButtons::Ok);
        // The device supplies a text but no system error number, so the message carries the
        // general I/O error next to that text.
        QCOMPARE(p.text, QStringLiteral("Error writing export file.\r\nError #%1: Device full").arg(EIO));
    }

    void fullDisk_reportsWritingError()
    {
        Fixture f;
        QVERIFY(f.openStore());
        QVERIFY(f.add(smallCatalogue(), {0, 1, 2, 3}));
        // The report goes into a folder of its own, apart from the store's files.
        QTemporaryDir dir;
        FileSteps steps;
        // The failure is set up after the tapes have been added, so it meets the export and not
        // the filling of the store.
        steps.fail(QStringLiteral("write full.csv"), ENOSPC);
        f.writer(kDefaultColumns)
            .writeReportFile(dir.filePath(QStringLiteral("full.csv")), ExportFileType::Csv, f.rows);
        QCOMPARE(f.prompter.shown.size(), 1);
        // A real file has a system error behind it, so the box shows the number and the system's
        // own text for it, unlike the device test above.
        QCOMPARE(f.prompter.last().text,
                 QStringLiteral("Error writing export file.\r\nError #%1: %2")
                     .arg(ENOSPC)
                     .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    }

    void unopenableFile_reportsOpeningError()
    {
        Fixture f;
        QVERIFY(f.openStore());
        QVERIFY(f.add({smallCatalogue().first()}, {0}));
        // The folders in this path don't exist, so opening fails before a byte is written. The
        // message must speak of opening, not writing, and carry the number for a missing path.
        const QString out = f.path(QStringLiteral("no/such/folder/r.csv"));
        f.writer(kDefaultColumns).writeReportFile(out, ExportFileType::Csv, f.rows);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.last().title, QStringLiteral("Vondle"));
        QCOMPARE(f.prompter.last().text,
                 QStringLiteral("Error opening export file.\r\nError #%1: %2")
                     .arg(ENOENT)
                     .arg(QString::fromLocal8Bit(std::strerror(ENOENT))));
        // The failed export creates neither the folders nor the file.
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_MAIN(TestReportWriter)
#include "tst_reportwriter.moc"
