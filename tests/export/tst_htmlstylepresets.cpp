// SPDX-License-Identifier: GPL-3.0-or-later
// The table style record, the presets list and the "HTMLPresets.dat" file.
#include "export/htmlstylepresets.h"
#include "filesteps.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Checks the table style presets at three levels: the fixed-length style record, the list in
// memory with its current style, and the file that holds a 16-bit count, the presets and then the
// current style. Helpers build styles that differ by a seed, and raw bytes for the cases where a
// damaged file is put on disk before loadPresets() runs. The tests share one temporary folder, so
// init() removes the presets file before each of them. Round trips save through one
// HtmlStylePresets and load through a second, so the compared values have really passed through
// the file.
HtmlTableStyle styleNamed(const QString &name, uint32_t seed = 0)
{
    HtmlTableStyle s = HtmlStylePresets::defaultStyle();
    s.name = name;
    s.cellPadding = int16_t(seed % 11);
    s.borderColor = 0x102030 + seed;
    s.textColor = 0x00FF00 + seed;
    for (size_t i = 0; i < 10; ++i) {
        s.headerAlignment[i] = int32_t((i + seed) % 3);
        s.rowVerticalAlignment[i] = int32_t((i + seed + 1) % 3);
        s.evenRowBackgroundColor[i] = uint32_t(i * 0x010101 + seed);
    }
    return s;
}

// The count at the head of the file is a signed 16-bit number with its low byte first, whatever
// the byte order of the machine. For example, 2 becomes 02 00 and -5 becomes FB FF.
QByteArray count16(int16_t n)
{
    QByteArray b(2, '\0');
    qToLittleEndian<int16_t>(n, b.data());
    return b;
}

// The check macros return from this helper and not from the test that calls it: a failed write is
// recorded as a failure, but the caller goes on. The file is closed on return, so its bytes can be
// read straight away.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that can't be opened gives the same empty result as an empty one, so a test that cares
// about the difference has to ask for the file's existence as well.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList names(const HtmlStylePresets &p)
{
    QStringList out;
    for (const HtmlTableStyle &s : p.presets)
        out << s.name;
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, except init() and the slots ending in "_data". A
// "_data" slot fills the table for the test of the same name, which then runs once per row.
class TestHtmlStylePresets : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // One folder serves the whole run, and init() is called before each data row too. Without
        // the removal below, a row would load what the row before it had saved.
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("HTMLPresets.dat"));
        QFile::remove(m_path);
    }

    void defaultStyle_hasTheBuiltInValues()
    {
        const HtmlTableStyle s = HtmlStylePresets::defaultStyle();
        QCOMPARE(s.name, QStringLiteral("<Default>"));
        QCOMPARE(s.cellPadding, int16_t(1));
        QCOMPARE(s.borderColor, 5592405u);
        QCOMPARE(s.textColor, 0u);
        // Entries 0, 5, 6 and 9 differ from the rest, so the whole array is compared, once for the
        // header and once for the rows. The remaining arrays hold one value throughout and are
        // checked in the loop.
        const std::array<int32_t, 10> h{1, 0, 0, 0, 0, 1, 1, 0, 0, 1};
        QVERIFY(s.headerAlignment == h);
        QVERIFY(s.rowAlignment == h);
        for (size_t i = 0; i < 10; ++i) {
            QCOMPARE(s.headerVerticalAlignment[i], 2);
            QCOMPARE(s.rowVerticalAlignment[i], 1);
            QCOMPARE(s.headerBackgroundColor[i], 16777215u);
            QCOMPARE(s.oddRowBackgroundColor[i], 16777215u);
            QCOMPARE(s.evenRowBackgroundColor[i], 16777215u);
        }
    }

    void encodeStyle_laysOutTheRecordByteExact()
    {
        HtmlTableStyle s = styleNamed(QStringLiteral("Grün"));
        // A negative padding and colours with four or three different bytes make both the byte
        // order and the position of a field visible in the encoded record.
        s.cellPadding = -2;
        s.borderColor = 0x11223344;
        s.headerAlignment[9] = 0x01020304;
        s.evenRowBackgroundColor[0] = 0xA0B0C0;
        const QByteArray r = HtmlStylePresets::encodeStyle(s);
        QCOMPARE(r.size(), StyleRecordLength);
        // cp1252 name, space padded to 32
        QCOMPARE(r.left(32), QByteArray("Gr\xFCn") + QByteArray(28, ' '));
        // The padding takes two bytes, FE FF for -2, and the two bytes after it are zero, not a
        // continued sign. The length is passed because the literal contains NUL bytes, at which
        // the plain constructor would stop.
        QCOMPARE(r.mid(32, 4), QByteArray("\xFE\xFF\x00\x00", 4));
        QCOMPARE(r.mid(36, 4), QByteArray("\x44\x33\x22\x11", 4));
        // The header alignments start at byte 44 with four bytes per column, so column 9 lies at
        // 44 + 36 = 80.
        QCOMPARE(r.mid(44 + 36, 4), QByteArray("\x04\x03\x02\x01", 4));
        // Seven arrays of 40 bytes follow the first 44 bytes. The even row colours are the last of
        // them: they start at 44 + 6 * 40 = 284 and end with the record at 324.
        QCOMPARE(r.mid(284, 4), QByteArray("\xC0\xB0\xA0\x00", 4));
        QCOMPARE(HtmlStylePresets::decodeStyle(r.constData()), s);
    }

    void encodeStyle_cutsLongNamesTo32()
    {
        // The name field is 32 bytes wide and has no room for a terminator, so decoding must stop
        // at the field's width. 40 letters go in and 32 come back, with nothing of the padding
        // field that follows.
        HtmlTableStyle s = styleNamed(QString(40, QLatin1Char('x')));
        const HtmlTableStyle back = HtmlStylePresets::decodeStyle(HtmlStylePresets::encodeStyle(s).constData());
        QCOMPARE(back.name, QString(32, QLatin1Char('x')));
    }

    void noFile_createsEmptyFileAndUsesDefault()
    {
        HtmlStylePresets p(m_path);
        // A leftover current style shows that loading resets it, and doesn't just leave alone what
        // an empty file can't supply.
        p.currentStyle = styleNamed(QStringLiteral("stale"));
        p.loadPresets();
        QVERIFY(QFile::exists(m_path));
        QCOMPARE(QFileInfo(m_path).size(), 0);
        QCOMPARE(p.presetCount(), int16_t(0));
        QCOMPARE(p.currentStyle, HtmlStylePresets::defaultStyle());
    }

    void save_withNoPresets_is326Bytes()
    {
        HtmlStylePresets p(m_path);
        p.loadPresets();
        QVERIFY(p.savePresets());
        const QByteArray bytes = readFile(m_path);
        // Two bytes of count and one record of 324 bytes: the current style is written even when
        // the list is empty.
        QCOMPARE(bytes.size(), 326);
        QCOMPARE(bytes.left(2), count16(0));
        QCOMPARE(bytes.mid(2), HtmlStylePresets::encodeStyle(HtmlStylePresets::defaultStyle()));
    }

    void saveAndLoad_roundTripsPresetsAndCurrent()
    {
        HtmlStylePresets p(m_path);
        p.storePreset(styleNamed(QStringLiteral("One"), 1));
        p.storePreset(styleNamed(QStringLiteral("Two"), 2));
        p.storePreset(styleNamed(QStringLiteral("Three"), 3));
        // The current style shares its name with a preset but was built from seed 7 instead of 2.
        // It must come back with its own values, so it can't be looked up by name when loading.
        p.currentStyle = styleNamed(QStringLiteral("Two"), 7);
        QVERIFY(p.savePresets());
        QCOMPARE(QFileInfo(m_path).size(), 2 + 4 * 324);

        HtmlStylePresets q(m_path);
        q.loadPresets();
        QCOMPARE(q.presets, p.presets);
        QCOMPARE(q.currentStyle, p.currentStyle);
    }

    void removeSecondOfThree_keepsOrderAndSavesTwo()
    {
        HtmlStylePresets p(m_path);
        ScriptedPrompter prompter;
        for (const char *n : {"A", "B", "C"})
            p.storePreset(styleNamed(QString::fromLatin1(n)));
        // Removing from the middle shows that the neighbours keep their order. A successful
        // removal shows no box.
        QVERIFY(p.removePresets(QStringLiteral("B"), prompter, nullptr));
        QCOMPARE(names(p), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        QVERIFY(prompter.shown.isEmpty());
        QVERIFY(p.savePresets());
        QCOMPARE(readFile(m_path).left(2), count16(2));
    }

    void removeFromEmptyList_reportsAndKeepsList()
    {
        HtmlStylePresets p(m_path);
        ScriptedPrompter prompter;
        // With nothing to remove, the call returns false and reports it in one box with an OK
        // button, leaving the list empty.
        QVERIFY(!p.removePresets(QStringLiteral("A"), prompter, nullptr));
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(prompter.last().title, QStringLiteral("Error in RemovePresets"));
        QCOMPARE(prompter.last().buttons, PromptButtons::Ok);
        QVERIFY(prompter.last().text.contains(QLatin1Char(':')));
        QVERIFY(p.presets.isEmpty());
    }

    void removeLastPreset_leavesEmptyList()
    {
        HtmlStylePresets p(m_path);
        ScriptedPrompter prompter;
        p.storePreset(styleNamed(QStringLiteral("Only")));
        // Names are compared without their outer spaces, so " Only " finds "Only".
        QVERIFY(p.removePresets(QStringLiteral(" Only "), prompter, nullptr));
        QVERIFY(p.presets.isEmpty());
        QVERIFY(prompter.shown.isEmpty());
    }

    void storePreset_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("replacedAt"); // -1: appended
        // The names alone look the same whether or not the preset was replaced. The differing
        // seeds, 1 for the stored presets and 9 for the new one, let the test tell them apart.
        QTest::newRow("same name replaces") << "Blue" << QStringList{"Red", "Blue", "Green"} << 1;
        QTest::newRow("other case appends") << "blue" << QStringList{"Red", "Blue", "Green", "blue"} << -1;
        // Matching ignores the outer spaces, but the stored preset takes the new name as given,
        // spaces included.
        QTest::newRow("end spaces replace") << "  Blue " << QStringList{"Red", "  Blue ", "Green"} << 1;
        QTest::newRow("new name appends") << "Gold" << QStringList{"Red", "Blue", "Green", "Gold"} << -1;
    }

    void storePreset()
    {
        QFETCH(QString, second);
        QFETCH(QStringList, expected);
        QFETCH(int, replacedAt);
        HtmlStylePresets p(m_path);
        for (const char *n : {"Red", "Blue", "Green"})
            p.storePreset(styleNamed(QString::fromLatin1(n), 1));
        const HtmlTableStyle s = styleNamed(second, 9);
        p.storePreset(s);
        QCOMPARE(names(p), expected);
        QCOMPARE(p.presets.at(replacedAt < 0 ? p.presets.size() - 1 : replacedAt), s);
    }

    void storePreset_cutsLongNameTo32()
    {
        HtmlStylePresets p(m_path);
        p.storePreset(styleNamed(QString(40, QLatin1Char('n'))));
        QCOMPARE(p.presets.at(0).name, QString(32, QLatin1Char('n')));
        // The 33-letter name is cut to 32 letters before it is compared, so it matches the first
        // preset, replaces it and leaves the count at 1.
        p.storePreset(styleNamed(QString(33, QLatin1Char('n')), 4));
        QCOMPARE(p.presetCount(), int16_t(1));
    }

    void findAndSelect()
    {
        HtmlStylePresets p(m_path);
        p.storePreset(styleNamed(QStringLiteral("Night"), 5));
        QCOMPARE(p.findPreset(QStringLiteral("Night ")), p.presets.at(0));
        // Finding is case sensitive, as storing is. A name that isn't in the list gives the
        // default style, not an error.
        QCOMPARE(p.findPreset(QStringLiteral("night")), HtmlStylePresets::defaultStyle());
        QCOMPARE(p.findPreset(QStringLiteral("<Default>")), HtmlStylePresets::defaultStyle());
        p.selectPreset(QStringLiteral("Night"));
        QCOMPARE(p.currentStyle, p.presets.at(0));
        // Selecting an unknown name puts the default style in place of the earlier choice, so the
        // current style doesn't stay on "Night".
        p.selectPreset(QStringLiteral("gone"));
        QCOMPARE(p.currentStyle, HtmlStylePresets::defaultStyle());
    }

    // Damaged files: load what is sound, never read past the file, keep the file as it was.
    void damagedFile_data()
    {
        const QByteArray a = HtmlStylePresets::encodeStyle(styleNamed(QStringLiteral("A"), 1));
        const QByteArray b = HtmlStylePresets::encodeStyle(styleNamed(QStringLiteral("B"), 2));
        const QByteArray cur = HtmlStylePresets::encodeStyle(styleNamed(QStringLiteral("Cur"), 3));
        HtmlTableStyle blank = styleNamed(QString(), 4);
        // A record of full length whose name is 32 NUL bytes. Spaces are the padding the encoder
        // writes, so blank names of both kinds need a row.
        QByteArray nulName = HtmlStylePresets::encodeStyle(styleNamed(QStringLiteral("x"), 5));
        nulName.replace(0, 32, QByteArray(32, '\0'));

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QString>("current"); // "" stands for the default style

        QTest::newRow("N=0") << count16(0) + cur << QStringList{} << "Cur";
        QTest::newRow("only the count") << count16(3) << QStringList{} << "";
        QTest::newRow("one byte") << QByteArray(1, '\x05') << QStringList{} << "";
        // A negative count is taken as zero, so the first record after it is the current style.
        QTest::newRow("negative N") << count16(-5) + cur << QStringList{} << "Cur";
        // 32000 presets would need 10,368,000 bytes and the file has 650. Loading takes the two
        // whole records as presets, after which nothing is left for the current style.
        QTest::newRow("N far too large") << count16(32000) + a + b << QStringList{"A", "B"} << "";
        // The 100 bytes of the second preset aren't a whole record, so it is dropped and the
        // current style falls back to the default. The first preset survives.
        QTest::newRow("truncated preset") << count16(2) + a + b.left(100) << QStringList{"A"} << "";
        QTest::newRow("truncated current") << count16(1) + a + cur.left(323) << QStringList{"A"} << "";
        QTest::newRow("blank current name")
            << count16(1) + a + HtmlStylePresets::encodeStyle(blank) << QStringList{"A"} << "";
        QTest::newRow("NUL current name") << count16(0) + nulName << QStringList{} << "";
        // A nameless preset is left out but still takes up its 324 bytes, so A and the current
        // style behind it are read from their proper places.
        QTest::newRow("NUL preset name") << count16(2) + nulName + a + cur << QStringList{"A"} << "Cur";
        QTest::newRow("trailing junk") << count16(1) + a + cur + QByteArray("junk") << QStringList{"A"} << "Cur";
    }

    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, presets);
        QFETCH(QString, current);
        writeFile(m_path, bytes);
        HtmlStylePresets p(m_path);
        p.loadPresets();
        QCOMPARE(names(p), presets);
        if (current.isEmpty())
            QCOMPARE(p.currentStyle, HtmlStylePresets::defaultStyle());
        else
            QCOMPARE(p.currentStyle.name, current);
        // Loading must not tidy up a damaged file: the bytes on disk stay exactly as they were
        // written above.
        QCOMPARE(readFile(m_path), bytes);
    }

    void nulPaddedName_isTrimmed()
    {
        QByteArray rec = HtmlStylePresets::encodeStyle(styleNamed(QStringLiteral("Warm"), 1));
        // "Warm" fills bytes 0 to 3, and the other 28 of the name field become NUL instead of the
        // encoder's spaces.
        rec.replace(4, 28, QByteArray(28, '\0'));
        writeFile(m_path, count16(0) + rec);
        HtmlStylePresets p(m_path);
        p.loadPresets();
        QCOMPARE(p.currentStyle.name, QStringLiteral("Warm"));
    }

    void readOnlyFile_stillLoads()
    {
        HtmlStylePresets p(m_path);
        p.storePreset(styleNamed(QStringLiteral("Kept")));
        QVERIFY(p.savePresets());
        QFile::setPermissions(m_path, QFile::ReadOwner);
        HtmlStylePresets q(m_path);
        q.loadPresets();
        // The write permission comes back before the check, because a failing check leaves the
        // function at once.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(names(q), QStringList{QStringLiteral("Kept")});
    }

    // A failed save reports failure and leaves both saved styles in place,
    // on a full disk (where a buffered write fails only when flushed) too.
    void saveFailure_keepsOldFileWhole_data()
    {
        QTest::addColumn<QString>("failure");
        // The empty text selects the branch that takes away the folder's write permission. The
        // other rows name the file step that is made to fail.
        QTest::newRow("read-only folder") << QString();
        QTest::newRow("disk full") << QStringLiteral("write tmp");
        QTest::newRow("sync fails") << QStringLiteral("sync tmp");
        QTest::newRow("rename fails") << QStringLiteral("rename tmp HTMLPresets.dat");
    }
    void saveFailure_keepsOldFileWhole()
    {
        QFETCH(QString, failure);
        HtmlStylePresets p(m_path);
        p.storePreset(styleNamed(QStringLiteral("Old")));
        p.storePreset(styleNamed(QStringLiteral("Older")));
        QVERIFY(p.savePresets());
        const QByteArray before = readFile(m_path);
        p.storePreset(styleNamed(QStringLiteral("New")));
        // Starts as true so that the test fails unless a branch really reports a failed save.
        bool saved = true;
        if (failure.isEmpty()) {
            // As nobody when the suite runs as root: the folder is not theirs to write.
            QFile::setPermissions(m_dir.path(),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            // Only the exact answer "failed" counts as a failed save. An empty or unexpected
            // result leaves saved true and fails the test below.
            saved = runUnprivileged([&p] { return p.savePresets() ? QByteArray("saved") : QByteArray("failed"); })
                != "failed";
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            FileSteps disk;
            // Each step fails with a fitting error: no space for a write, an I/O error for a sync
            // and a cross-device error for a rename.
            disk.fail(failure,
                      failure.startsWith(QLatin1String("write"))      ? ENOSPC
                          : failure.startsWith(QLatin1String("sync")) ? EIO
                                                                      : EXDEV);
            saved = p.savePresets();
        }
        QVERIFY(!saved);
        // The third preset exists in memory only. The file must still be the earlier one byte for
        // byte, with no temporary file left beside it.
        QCOMPARE(readFile(m_path), before);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.tmp")}), QStringList());
        HtmlStylePresets q(m_path);
        q.loadPresets();
        QCOMPARE(names(q), (QStringList{QStringLiteral("Old"), QStringLiteral("Older")}));
    }

    // Only a regular file loads; a pipe or a device gives the defaults at once.
    void specialFile_loadsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to a zero device") << QStringLiteral("zero");
    }
    void specialFile_loadsNothing()
    {
        QFETCH(QString, kind);
        QFile::remove(m_path);
        const QString zero = m_dir.filePath(QStringLiteral("zero"));
        if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading normally waits until someone opens it for writing, so a
            // load that didn't check the kind of file could hang here.
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        } else {
            QVERIFY(makeDeviceNode(zero, true));
            // The presets path is a link, so the check has to look at what the link leads to. A
            // zero device has no end, and reading it to the end would never finish.
            QVERIFY(QFile::link(zero, m_path));
        }
        HtmlStylePresets p(m_path);
        p.loadPresets();
        QCOMPARE(names(p), QStringList());
        QCOMPARE(p.readProblem(), m_path + QStringLiteral(" is not a regular file (a folder, a pipe or a device)"));
        // Nothing it could not read is replaced by what it holds.
        p.storePreset(styleNamed(QStringLiteral("One"), 1));
        QVERIFY(!p.savePresets());
        struct stat st;
        // stat() follows links, so the second row sees the device itself. A save that had put a
        // regular file at the path would fail the check below.
        QVERIFY(::stat(QFile::encodeName(m_path).constData(), &st) == 0);
        QVERIFY(kind == QLatin1String("fifo") ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode));
        QFile::remove(m_path);
        QFile::remove(zero);
    }

    void saveIntoMissingFolder_reportsFailure()
    {
        // The folder "gone" doesn't exist, and saving reports that as a failure.
        HtmlStylePresets p(m_dir.filePath(QStringLiteral("gone/HTMLPresets.dat")));
        QVERIFY(!p.savePresets());
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The test class is declared in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(TestHtmlStylePresets)
#include "tst_htmlstylepresets.moc"
