// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz targets' starting inputs: small files made by the program
// itself and the test suite's fixtures. Usage: vondle_fuzz_seeds OUTDIR SOURCEDIR
#include "storeparts.h"

#include "backup/cataloguebackup.h"
#include "catalogue/cp1252.h"
#include "catalogue/taperecord.h"
#include "export/htmlstylepresets.h"
#include "labels/labelfile.h"
#include "searches/savedsearches.h"
#include "store/recordstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Set once by main() before the first seed is made, since put() builds each path from it.
QString g_out;

// Each target has its own subfolder of the output folder. A file of the same name is overwritten,
// and a short write ends the program.
void put(const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(g_out + QLatin1Char('/') + target);
    QFile f(g_out + QLatin1Char('/') + target + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

// Unlike fuzz::readFile(), this ends the program when the file cannot be opened, so a missing
// fixture or store file does not turn into an empty seed.
QByteArray slurp(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return f.readAll();
}

// Callers do the work inside the argument, so the call must be evaluated in every build; an assert
// in its place would drop the steps themselves.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "seed not made: %s\n", what);
        std::exit(1);
    }
}

// The fields vary with i so that the tapes differ: i = 2 gives index R14, running time 47.5,
// sources 0xA, reel diameter 2 and speed 2.
TapeRecord sampleTape(int i)
{
    TapeRecord t;
    t.indexNumber = QStringLiteral("R%1").arg(i * 7);
    t.label = QString::fromUtf8("Caf\u00e9 concert, side %1").arg(i);
    t.length = QStringLiteral("1800");
    t.runningTime = 45.5f + float(i);
    // Sets bits i and i + 2. Both fit the 16 bits up to i = 13; the largest i used here is 9.
    t.recordingSources = uint16_t(0x5 << i);
    t.reelDiameter = int16_t(i % 3);
    t.speed = int16_t(i % 4);
    t.trackFormat = 3;
    t.tapeCondition = 1;
    t.audioQuality = 2;
    t.comments = QStringLiteral("Recorded from FM\r\nsecond line");
    return t;
}

// A store of count tapes, the first deleted when asked.
QString makeStore(const QString &folder, int count, bool deleteFirst)
{
    QDir().mkpath(folder);
    RecordStore store;
    check(store.initialize(TapeRecordLength, folder + QLatin1Char('/'), QStringLiteral("ReelData")).ok(), "store");
    check(store.open().ok(), "store open");
    // Counting from 1 makes tape i record i of the new store, which the deletion below and the
    // journal seed's record 2 rely on.
    for (int i = 1; i <= count; ++i) {
        int32_t n = 0;
        check(store.addRecord(encodeTapeRecord(sampleTape(i)), n).ok(), "add");
    }
    // The deleted record still counts in the total, so three tapes give a total of three with one
    // deleted.
    if (deleteFirst && count > 0)
        check(store.deleteRecord(1).ok(), "delete");
    // Closed before the path is returned, as the caller reads the store's files straight from the
    // disk.
    check(store.close().ok(), "close");
    return folder + QLatin1Char('/');
}

// Takes the folder with its closing slash, as makeStore() returns it. The parts from Journal on
// stay unset, and those before it must all exist, or slurp() ends the program.
fuzz::StoreParts storeParts(const QString &folder)
{
    fuzz::StoreParts parts;
    for (int p = 0; p < fuzz::Journal; ++p)
        parts.files[size_t(p)] = slurp(folder + QLatin1String(fuzz::storePartName(p)));
    return parts;
}

void delimitedSeeds(const QString &source)
{
    const QString fixtures = source + QStringLiteral("/tests/export/data/");
    for (const char *name : {"small.csv", "small.txt", "small-default.csv"})
        put(QStringLiteral("delimited"), QLatin1String(name), slurp(fixtures + QLatin1String(name)));
    // Twelve columns in each row. The A1 row has a quoted comma with doubled quotes, a bare quote
    // mark after 10 and a line break inside a quoted field; the A2 row is mostly empty fields and
    // dashes.
    put(QStringLiteral("delimited"), QStringLiteral("header.csv"),
        "Index#,Label,Reel,Length,Speed,Time,Tracks,Source,Quality,Condition,Comments,Blank\r\n"
        "A1,\"Live, \"\"late\"\"\",10\",1800,7 1/2,45,4 Track Stereo,\"FM, LP\",Good,Excellent,\"two\r\nlines\",no\r\n"
        "A2,,---,,---,0,---,---,---,---,,yes\r\n");
    // The comma in 30,5 competes with the tabs as a delimiter, a tab sits inside quotes, and the
    // rows differ in both length and line ending.
    put(QStringLiteral("delimited"), QStringLiteral("tabs.txt"),
        "R1\tTabbed\t 7\"\t1200\t3 3/4\t30,5\r\nR2\t\"q\tq\"\n");
    put(QStringLiteral("delimited"), QStringLiteral("bom.csv"), "\xEF\xBB\xBFR\xC3\xA9,caf\xC3\xA9\n");
    // The same letter as in bom.csv, but as the single byte E9, which is not valid UTF-8 before a
    // comma. The line ends in a lone carriage return.
    put(QStringLiteral("delimited"), QStringLiteral("cp1252.csv"), "R\xE9,caf\xE9 \x80\x99\r");
    put(QStringLiteral("delimited"), QStringLiteral("open-quote.csv"), "A,\"never closed\nB,C");
    put(QStringLiteral("delimited"), QStringLiteral("semicolons.csv"), "Index#;Label;Time\r\nS1;\"a;b\";12,5\r\nS2;;\r\n");
    // A1 comes twice in the file and is also in the catalogue of fuzz_delimited, so both kinds of
    // duplicate are met.
    put(QStringLiteral("delimited"), QStringLiteral("pipes.txt"), "A1|Pipe|1200\nA1|Again|600\n");
}

void presetsSeeds(const QString &scratch)
{
    const QString path = scratch + QStringLiteral("/HTMLPresets.dat");
    HtmlStylePresets presets(path);
    presets.loadPresets();
    HtmlTableStyle s = HtmlStylePresets::defaultStyle();
    s.name = QStringLiteral("Dark");
    s.cellPadding = 4;
    s.borderColor = 0xFF00FF;
    s.headerAlignment[3] = 2;
    presets.storePreset(s);
    // Light differs from Dark in its name alone, and it is the one saved as the current style.
    s.name = QStringLiteral("Light");
    presets.storePreset(s);
    presets.currentStyle = s;
    check(presets.savePresets(), "presets");
    put(QStringLiteral("presets"), QStringLiteral("two.dat"), slurp(path));
    // The length is given because a plain C string would end at the zero byte and leave one byte.
    put(QStringLiteral("presets"), QStringLiteral("count-only.dat"), QByteArray("\x01\x00", 2));
    put(QStringLiteral("presets"), QStringLiteral("empty.dat"), QByteArray());
}

void searchesSeeds()
{
    SavedSearch jazz{QStringLiteral("Jazz at 7 1/2"), {}};
    jazz.form.label = true;
    jazz.form.labelKeywords = QStringLiteral("jazz  swing");
    jazz.form.speed = true;
    jazz.form.speedMask = 0x8;
    jazz.form.globalAnd = false;
    SavedSearch odd{QStringLiteral("Caf\u00e9 \\ odd"), {}};
    odd.form.index = true;
    odd.form.indexPattern = QStringLiteral("R[!0-4]#*");
    odd.form.comments = true;
    // A line break and a closing backslash inside a value: the file is made of lines, so these
    // have to survive encoding and decoding.
    odd.form.commentsKeywords = QStringLiteral("line\nbreak \\");
    odd.form.length = true;
    odd.form.lengthExact = false;
    odd.form.lengthText = QStringLiteral("1200");
    odd.form.source = true;
    // Bits 0, 2 and 11.
    odd.form.sourceMask = 0x0805;
    odd.form.sourceLogic = 2;
    odd.form.blank = true;
    put(QStringLiteral("searches"), QStringLiteral("two.txt"), encodeSavedSearches({jazz, odd}));
    // Three entries: a plain one, one followed by a stray line without an equals sign, and one
    // whose name repeats the first in capitals.
    put(QStringLiteral("searches"), QStringLiteral("damaged.txt"),
        "Vondle saved searches 1\r\n[search]\r\nname=good\r\nticked=blank\r\n[search]\r\nname=bad\r\nreel=16\r\n"
        "stray\r\n[search]\r\nname=GOOD\r\n");
    put(QStringLiteral("searches"), QStringLiteral("title-only.txt"), "Vondle saved searches 1\n");
    // Lacks the title line that the other searches seeds begin with.
    put(QStringLiteral("searches"), QStringLiteral("not-ours.txt"), "[search]\nname=x\n");
}

void recordSeeds()
{
    put(QStringLiteral("record"), QStringLiteral("sample.rec"), encodeTapeRecord(sampleTape(1)));
    TapeRecord blank;
    blank.blank = true;
    blank.indexNumber = QStringLiteral("  9 ");
    put(QStringLiteral("record"), QStringLiteral("blank.rec"), encodeTapeRecord(blank));
    put(QStringLiteral("record"), QStringLiteral("zeros.rec"), QByteArray(TapeRecordLength, '\0'));
    // The images lie end to end, and fuzz_record cuts them apart again at every TapeRecordLength
    // bytes.
    put(QStringLiteral("record"), QStringLiteral("two.rec"),
        encodeTapeRecord(sampleTape(2)) + encodeTapeRecord(sampleTape(3)));
}

void storeSeeds(const QString &scratch)
{
    const QString three = makeStore(scratch + QStringLiteral("/three"), 3, true);
    // One set of parts is altered from seed to seed. The journal and the purge marker are each
    // reset after use, so that each seed shows a single kind of damage.
    fuzz::StoreParts parts = storeParts(three);
    put(QStringLiteral("store"), QStringLiteral("three.store"), parts.serialize());
    // The last edit of record 2 still in its journal.
    parts.files[fuzz::Journal] = fuzz::journalFor(2, encodeTapeRecord(sampleTape(9)));
    put(QStringLiteral("store"), QStringLiteral("journal.store"), parts.serialize());
    parts.files[fuzz::Journal].reset();
    // A purge that stopped during its copy.
    parts.files[fuzz::PurgeMarker] = QByteArray("phase=copy\nindex=abcd1234.tmp\ndata=efgh5678.tmp\ntotal=2\n");
    put(QStringLiteral("store"), QStringLiteral("purge.store"), parts.serialize());
    parts.files[fuzz::PurgeMarker].reset();
    // A counter write that never happened: one record more than counted.
    QByteArray &info = *parts.files[fuzz::Info];
    // info refers into parts, so this change is in the next serialize().
    info[0] = char(2);
    put(QStringLiteral("store"), QStringLiteral("uncounted.store"), parts.serialize());
    // No store files at all, as against the next seed, which has the files of a store without
    // records.
    put(QStringLiteral("store"), QStringLiteral("none.store"), fuzz::StoreParts().serialize());
    put(QStringLiteral("store"), QStringLiteral("empty.store"),
        storeParts(makeStore(scratch + QStringLiteral("/empty"), 0, false)).serialize());
}

void archiveSeeds(const QString &scratch)
{
    for (int tapes : {0, 2}) {
        const QString home = scratch + QStringLiteral("/home%1").arg(tapes);
        makeStore(home + QStringLiteral("/data"), tapes, tapes > 0);
        // Opening the temporary creates the empty file, which is closed again at the end of the
        // statement.
        QFile(home + QStringLiteral("/AutoFillText.txt")).open(QIODevice::WriteOnly);
        {
            // The inner block closes the file, and so flushes it, before the backup reads it.
            QFile f(home + QStringLiteral("/settings.conf"));
            check(f.open(QIODevice::WriteOnly) && f.write("[Settings]\nAutoFillComments=0\n") > 0, "settings");
        }
        HtmlStylePresets presets(home + QStringLiteral("/HTMLPresets.dat"));
        presets.loadPresets();
        check(presets.savePresets(), "presets");
        const CatalogueFiles from{home + QStringLiteral("/data"), home + QStringLiteral("/HTMLPresets.dat"),
                                  home + QStringLiteral("/AutoFillText.txt"), home + QStringLiteral("/settings.conf")};
        FileLayer files;
        CatalogueBackup backup(files);
        const QString archive = scratch + QStringLiteral("/backup%1.tar.gz").arg(tapes);
        // Two tapes with one deleted pass the counts 1 and 2. The condition keeps the empty
        // catalogue at 0 and 0 instead of -1.
        check(backup.write(from, QStringLiteral("Vondle"), tapes > 0 ? tapes - 1 : 0, tapes, archive), "backup");
        put(QStringLiteral("archive"), QStringLiteral("tapes%1.tar.gz").arg(tapes), slurp(archive));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR SOURCEDIR\n", argv[0]);
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    const QString source = QString::fromLocal8Bit(argv[2]);
    // Shared by the seed makers below, which use different names inside it, and removed when
    // main() returns.
    QTemporaryDir scratch;
    check(scratch.isValid(), "scratch folder");

    delimitedSeeds(source);
    presetsSeeds(scratch.path());
    // Encoded to the code page, so the accented letter is one byte, not the two of UTF-8.
    put(QStringLiteral("autofill"), QStringLiteral("text.txt"),
        toCp1252(QString::fromUtf8("Recorded from FM, caf\u00e9\r\n")));
    put(QStringLiteral("autofill"), QStringLiteral("empty.txt"), QByteArray());
    // The groups are the three that fuzz_layout looks up in any case. Six widths match one of the
    // two column counts it asks for, 6 and 7.
    put(QStringLiteral("layout"), QStringLiteral("layout.ini"),
        "[Window-mainWindow]\nX=10\nY=20\nWidth=800\nHeight=600\nMaximized=false\n\n"
        "[List-main]\nColumnWidths=80 200 40 60 50 60\nSortColumn=1\nSortOrder=ascending\nSorted=true\n\n"
        "[FileDialog-export]\nFolder=/tmp\n");
    // Flags are spelled True, -1 and 1 on purpose to cover several forms. The quotes keep
    // QSettings from splitting the value at its comma, and %20 is its spelling of a space in a
    // group name.
    put(QStringLiteral("settings"), QStringLiteral("Vondle.ini"),
        "[Settings]\nToolCount=2\nLoadAllRecordsOnStartup=True\nAutoFillComments=-1\n\n"
        "[Report%20View]\nUseCustQualDesc=1\nCustQualDesc=Mint\nCustQualDesc4=\"Poor, worn\"\n"
        "UseCustTrackDesc=True\nCustTrackDesc2=Stereo\n\n"
        "[Tools]\nName1=Player\nPath1=/usr/bin/true\nName2=Editor\nPath2=/usr/bin/false\n");
    put(QStringLiteral("settings"), QStringLiteral("empty.ini"), QByteArray());
    put(QStringLiteral("labels"), QStringLiteral("defaults.json"), encodeLabelSettings(LabelSettings()));
    // The purge's 12 equals the record count fuzz_pictures passes to load(), so the two should
    // change together.
    put(QStringLiteral("pictures"), QStringLiteral("pictures.json"),
        "{\"version\": 1, \"tapes\": {\"3\": {\"key\": \"0123456789abcdef\", \"pictures\": "
        "[{\"file\": \"front.jpg\", \"caption\": \"Box front\"}, {\"file\": \"reel.png\", \"caption\": \"\"}]}, "
        "\"7\": {\"key\": \"fedcba9876543210\", \"pictures\": []}}, "
        "\"purge\": {\"before\": 12, \"after\": 10, \"numbers\": {\"3\": 2, \"7\": 0}}}\n");
    searchesSeeds();
    recordSeeds();
    storeSeeds(scratch.path());
    archiveSeeds(scratch.path());
    return 0;
}
