// The table style record, the presets list and the "HTMLPresets.dat" file.
#include "export/htmlcolorpresets.h"
#include "platform/scriptedprompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Tests the table styles at three levels: the fixed 324-byte record of one style, the list of
// named presets, and the file that holds a 16-bit count, the presets and then the current style.
// The helpers build styles that differ by seed and put together raw file images, so that
// LoadPresets can be fed damaged files as well as ones written by SavePresets. Tests share one
// folder, and init deletes the file before each, so every test starts without one. A test that
// takes permissions away has to give them back before it ends. styleNamed varies only some fields;
// the others keep their default values.
HtmlTableStyle styleNamed(const QString &name, uint32_t seed = 0)
{
    HtmlTableStyle s = HTMLColorPresets::DefaultStyle();
    s.Name = name;
    s.CellPadding = int16_t(seed % 11);
    s.BorderColor = 0x102030 + seed;
    s.TextColor = 0x00FF00 + seed;
    for (size_t i = 0; i < 10; ++i) {
        s.HeaderAlignment[i] = int32_t((i + seed) % 3);
        s.RowVerticalAlignment[i] = int32_t((i + seed + 1) % 3);
        s.Row2BGColor[i] = uint32_t(i * 0x010101 + seed);
    }
    return s;
}

// Builds the two count bytes at the head of the file, low byte first: 2 gives 02 00, and -5 gives
// FB FF. It is signed so that a negative count can be made.
QByteArray count16(int16_t n)
{
    QByteArray b(2, '\0');
    qToLittleEndian<int16_t>(n, b.data());
    return b;
}

// Has to return void because the check macros leave the function with a plain return. A failure
// here therefore ends only the helper, not the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// cares about the difference has to ask QFile::exists itself.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Lists the names in stored order, so one comparison covers both the content and the position of
// the presets.
QStringList names(const HTMLColorPresets &p)
{
    QStringList out;
    for (const HtmlTableStyle &s : p.Presets)
        out << s.Name;
    return out;
}

} // namespace

class tst_HtmlColorPresets : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The folder lives as long as the test object, unlike the file, which is removed here so
        // that no presets carry over.
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("HTMLPresets.dat"));
        QFile::remove(m_path);
    }

    void defaultStyle_hasTheBuiltInValues()
    {
        const HtmlTableStyle s = HTMLColorPresets::DefaultStyle();
        QCOMPARE(s.Name, QStringLiteral("<Default>"));
        QCOMPARE(s.CellPadding, int16_t(1));
        // 5592405 is 0x555555, a mid grey, and the 16777215 further down is 0xFFFFFF, white.
        QCOMPARE(s.BorderColor, 5592405u);
        QCOMPARE(s.TextColor, 0u);
        const std::array<int32_t, 10> h{1, 0, 0, 0, 0, 1, 1, 0, 0, 1};
        QVERIFY(s.HeaderAlignment == h);
        QVERIFY(s.RowAlignment == h);
        for (size_t i = 0; i < 10; ++i) {
            QCOMPARE(s.HeaderVerticalAlignment[i], 2);
            QCOMPARE(s.RowVerticalAlignment[i], 1);
            QCOMPARE(s.HeaderBGColor[i], 16777215u);
            QCOMPARE(s.Row1BGColor[i], 16777215u);
            QCOMPARE(s.Row2BGColor[i], 16777215u);
        }
    }

    void encodeStyle_laysOutTheRecordByteExact()
    {
        HtmlTableStyle s = styleNamed(QStringLiteral("Grün"));
        // Values with four different bytes, and a negative padding, make a wrong byte order or a
        // wrong field width show up.
        s.CellPadding = -2;
        s.BorderColor = 0x11223344;
        s.HeaderAlignment[9] = 0x01020304;
        s.Row2BGColor[0] = 0xA0B0C0;
        const QByteArray r = HTMLColorPresets::EncodeStyle(s);
        QCOMPARE(r.size(), StyleRecordLength);
        // cp1252 name, space padded to 32
        QCOMPARE(r.left(32), QByteArray("Gr\xFCn") + QByteArray(28, ' '));
        // The padding is a 16-bit value, -2 being FE FF, followed by two zero bytes that bring the
        // next field to offset 36. The explicit length is needed because the literal contains zero
        // bytes.
        QCOMPARE(r.mid(32, 4), QByteArray("\xFE\xFF\x00\x00", 4));
        QCOMPARE(r.mid(36, 4), QByteArray("\x44\x33\x22\x11", 4));
        // The header alignments start at 44 with four bytes each, so element 9 lies at 44 + 9 * 4
        // = 80.
        QCOMPARE(r.mid(44 + 36, 4), QByteArray("\x04\x03\x02\x01", 4));
        // Row2BGColor is the last array: ten values of four bytes from 284 end at 324, the record
        // length.
        QCOMPARE(r.mid(284, 4), QByteArray("\xC0\xB0\xA0\x00", 4));
        QCOMPARE(HTMLColorPresets::DecodeStyle(r.constData()), s);
    }

    void encodeStyle_cutsLongNamesTo32()
    {
        HtmlTableStyle s = styleNamed(QString(40, QLatin1Char('x')));
        // 40 letters do not fit the 32-byte field; the name is cut so that the fields behind it
        // keep their offsets.
        const HtmlTableStyle back = HTMLColorPresets::DecodeStyle(HTMLColorPresets::EncodeStyle(s).constData());
        QCOMPARE(back.Name, QString(32, QLatin1Char('x')));
    }

    void noFile_createsEmptyFileAndUsesDefault()
    {
        HTMLColorPresets p(m_path);
        // The stale style shows that loading really resets CurrentStyle and does not just leave it
        // alone when there is nothing to read.
        p.CurrentStyle = styleNamed(QStringLiteral("stale"));
        p.LoadPresets();
        QVERIFY(QFile::exists(m_path));
        QCOMPARE(QFileInfo(m_path).size(), 0);
        QCOMPARE(p.PresetCount(), int16_t(0));
        QCOMPARE(p.CurrentStyle, HTMLColorPresets::DefaultStyle());
    }

    void save_withNoPresets_is326Bytes()
    {
        HTMLColorPresets p(m_path);
        p.LoadPresets();
        QVERIFY(p.SavePresets());
        const QByteArray bytes = readFile(m_path);
        // Two count bytes and one 324-byte record: the current style is written even when the list
        // is empty.
        QCOMPARE(bytes.size(), 326);
        QCOMPARE(bytes.left(2), count16(0));
        QCOMPARE(bytes.mid(2), HTMLColorPresets::EncodeStyle(HTMLColorPresets::DefaultStyle()));
    }

    void saveAndLoad_roundTripsPresetsAndCurrent()
    {
        HTMLColorPresets p(m_path);
        p.StorePreset(styleNamed(QStringLiteral("One"), 1));
        p.StorePreset(styleNamed(QStringLiteral("Two"), 2));
        p.StorePreset(styleNamed(QStringLiteral("Three"), 3));
        // The current style shares its name with a preset but has seed 7 instead of 2. It comes
        // back right only if the file holds it in full and not as a reference by name.
        p.CurrentStyle = styleNamed(QStringLiteral("Two"), 7);
        QVERIFY(p.SavePresets());
        // Three presets and the current style make four records: 2 + 4 * 324 = 1298 bytes.
        QCOMPARE(QFileInfo(m_path).size(), 2 + 4 * 324);

        HTMLColorPresets q(m_path);
        q.LoadPresets();
        QCOMPARE(q.Presets, p.Presets);
        QCOMPARE(q.CurrentStyle, p.CurrentStyle);
    }

    void removeSecondOfThree_keepsOrderAndSavesTwo()
    {
        HTMLColorPresets p(m_path);
        ScriptedPrompter prompter;
        for (const char *n : {"A", "B", "C"})
            p.StorePreset(styleNamed(QString::fromLatin1(n)));
        QVERIFY(p.RemovePresets(QStringLiteral("B"), prompter, nullptr));
        QCOMPARE(names(p), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        QVERIFY(prompter.shown.isEmpty());
        QVERIFY(p.SavePresets());
        // The count must follow the list: after removing B the file starts with 02 00.
        QCOMPARE(readFile(m_path).left(2), count16(2));
    }

    void removeFromEmptyList_reportsAndKeepsList()
    {
        HTMLColorPresets p(m_path);
        ScriptedPrompter prompter;
        // Removing from an empty list returns false and tells the user with a single message that
        // has only an OK button.
        QVERIFY(!p.RemovePresets(QStringLiteral("A"), prompter, nullptr));
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(prompter.last().title, QStringLiteral("Error in RemovePresets"));
        QCOMPARE(prompter.last().buttons, PromptButtons::Ok);
        QVERIFY(prompter.last().text.contains(QLatin1Char(':')));
        QVERIFY(p.Presets.isEmpty());
    }

    void removeLastPreset_leavesEmptyList()
    {
        HTMLColorPresets p(m_path);
        ScriptedPrompter prompter;
        p.StorePreset(styleNamed(QStringLiteral("Only")));
        // Spaces at either end of the name are ignored in the search, so " Only " finds "Only".
        QVERIFY(p.RemovePresets(QStringLiteral(" Only "), prompter, nullptr));
        QVERIFY(p.Presets.isEmpty());
        QVERIFY(prompter.shown.isEmpty());
    }

    void storePreset_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("replacedAt"); // -1: appended
        // replacedAt is the list position where the new style must be found. A replacement keeps
        // the position of the old preset, and an append goes to the end.
        QTest::newRow("same name replaces") << "Blue" << QStringList{"Red", "Blue", "Green"} << 1;
        // Names are compared with regard to case, so "blue" is a second preset beside "Blue".
        QTest::newRow("other case appends") << "blue" << QStringList{"Red", "Blue", "Green", "blue"} << -1;
        // End spaces are ignored for the match, but the new name is stored as given, spaces
        // included.
        QTest::newRow("end spaces replace") << "  Blue " << QStringList{"Red", "  Blue ", "Green"} << 1;
        QTest::newRow("new name appends") << "Gold" << QStringList{"Red", "Blue", "Green", "Gold"} << -1;
    }

    void storePreset()
    {
        QFETCH(QString, second);
        QFETCH(QStringList, expected);
        QFETCH(int, replacedAt);
        HTMLColorPresets p(m_path);
        for (const char *n : {"Red", "Blue", "Green"})
            p.StorePreset(styleNamed(QString::fromLatin1(n), 1));
        // Seed 9 against the seed 1 of the stored presets shows that the whole style is replaced,
        // not just its name.
        const HtmlTableStyle s = styleNamed(second, 9);
        p.StorePreset(s);
        QCOMPARE(names(p), expected);
        QCOMPARE(p.Presets.at(replacedAt < 0 ? p.Presets.size() - 1 : replacedAt), s);
    }

    void storePreset_cutsLongNameTo32()
    {
        HTMLColorPresets p(m_path);
        p.StorePreset(styleNamed(QString(40, QLatin1Char('n'))));
        QCOMPARE(p.Presets.at(0).Name, QString(32, QLatin1Char('n')));
        // The name is cut before the search: 33 letters become the same 32 as the stored name, so
        // this replaces the preset and the count stays 1.
        p.StorePreset(styleNamed(QString(33, QLatin1Char('n')), 4));
        QCOMPARE(p.PresetCount(), int16_t(1));
    }

    void findAndSelect()
    {
        HTMLColorPresets p(m_path);
        p.StorePreset(styleNamed(QStringLiteral("Night"), 5));
        QCOMPARE(p.FindPreset(QStringLiteral("Night ")), p.Presets.at(0));
        // Unlike end spaces, a difference in case is no match, and a name that is not found gives
        // the default style.
        QCOMPARE(p.FindPreset(QStringLiteral("night")), HTMLColorPresets::DefaultStyle());
        QCOMPARE(p.FindPreset(QStringLiteral("<Default>")), HTMLColorPresets::DefaultStyle());
        p.SelectPreset(QStringLiteral("Night"));
        QCOMPARE(p.CurrentStyle, p.Presets.at(0));
        // Selecting an unknown name falls back to the default and does not keep "Night" as the
        // current style.
        p.SelectPreset(QStringLiteral("gone"));
        QCOMPARE(p.CurrentStyle, HTMLColorPresets::DefaultStyle());
    }

    // Damaged files: load what is sound, never read past the file, keep the file as it was.
    void damagedFile_data()
    {
        const QByteArray a = HTMLColorPresets::EncodeStyle(styleNamed(QStringLiteral("A"), 1));
        const QByteArray b = HTMLColorPresets::EncodeStyle(styleNamed(QStringLiteral("B"), 2));
        const QByteArray cur = HTMLColorPresets::EncodeStyle(styleNamed(QStringLiteral("Cur"), 3));
        HtmlTableStyle blank = styleNamed(QString(), 4);
        QByteArray nulName = HTMLColorPresets::EncodeStyle(styleNamed(QStringLiteral("x"), 5));
        // Overwrites the 32 name bytes with zeros and leaves the rest of the record intact, so the
        // name is the only thing wrong with it.
        nulName.replace(0, 32, QByteArray(32, '\0'));

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QString>("current"); // "" stands for the default style

        QTest::newRow("N=0") << count16(0) + cur << QStringList{} << "Cur";
        QTest::newRow("only the count") << count16(3) << QStringList{} << "";
        QTest::newRow("one byte") << QByteArray(1, '\x05') << QStringList{} << "";
        // A negative count is taken as no presets, so the record right after it is read as the
        // current style.
        QTest::newRow("negative N") << count16(-5) + cur << QStringList{} << "Cur";
        // The count promises 32000 records but the file ends after two. Both are kept, and with
        // nothing left for the current style the default is used.
        QTest::newRow("N far too large") << count16(32000) + a + b << QStringList{"A", "B"} << "";
        // Only 100 of B's 324 bytes are there, so B is dropped whole and A stays.
        QTest::newRow("truncated preset") << count16(2) + a + b.left(100) << QStringList{"A"} << "";
        // One byte short of a full record is already too short for the current style.
        QTest::newRow("truncated current") << count16(1) + a + cur.left(323) << QStringList{"A"} << "";
        QTest::newRow("blank current name") << count16(1) + a + HTMLColorPresets::EncodeStyle(blank)
                                            << QStringList{"A"} << "";
        QTest::newRow("NUL current name") << count16(0) + nulName << QStringList{} << "";
        // The nameless record is skipped but still uses up its place in the count and the file, so
        // A and Cur are read from the right offsets.
        QTest::newRow("NUL preset name") << count16(2) + nulName + a + cur << QStringList{"A"} << "Cur";
        // Bytes after the current style are ignored.
        QTest::newRow("trailing junk") << count16(1) + a + cur + QByteArray("junk") << QStringList{"A"} << "Cur";
    }

    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, presets);
        QFETCH(QString, current);
        writeFile(m_path, bytes);
        HTMLColorPresets p(m_path);
        p.LoadPresets();
        QCOMPARE(names(p), presets);
        if (current.isEmpty())
            QCOMPARE(p.CurrentStyle, HTMLColorPresets::DefaultStyle());
        else
            QCOMPARE(p.CurrentStyle.Name, current);
        // Only a missing file is created by loading; one that exists must keep its bytes, even if
        // part of it could not be read.
        QCOMPARE(readFile(m_path), bytes);
    }

    void nulPaddedName_isTrimmed()
    {
        QByteArray rec = HTMLColorPresets::EncodeStyle(styleNamed(QStringLiteral("Warm"), 1));
        // "Warm" takes four bytes, and the other 28 of the name field become zeros in place of the
        // usual spaces. Both kinds of filling have to be removed.
        rec.replace(4, 28, QByteArray(28, '\0'));
        writeFile(m_path, count16(0) + rec);
        HTMLColorPresets p(m_path);
        p.LoadPresets();
        QCOMPARE(p.CurrentStyle.Name, QStringLiteral("Warm"));
    }

    void readOnlyFile_stillLoads()
    {
        HTMLColorPresets p(m_path);
        p.StorePreset(styleNamed(QStringLiteral("Kept")));
        QVERIFY(p.SavePresets());
        // Loading must not ask for write access, or a read-only file would look like a missing
        // one.
        QFile::setPermissions(m_path, QFile::ReadOwner);
        HTMLColorPresets q(m_path);
        q.LoadPresets();
        // Access is given back before the comparison, since a failed check would leave the test
        // early and init has to delete this file for the next one.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(names(q), QStringList{QStringLiteral("Kept")});
    }

    void saveFailure_keepsOldFileWhole()
    {
        HTMLColorPresets p(m_path);
        p.StorePreset(styleNamed(QStringLiteral("Old")));
        QVERIFY(p.SavePresets());
        const QByteArray before = readFile(m_path);
        // The replacement cannot be created in a folder without write access.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        p.StorePreset(styleNamed(QStringLiteral("New")));
        const bool saved = p.SavePresets();
        // The folder is made writable again before anything can end the test, because the later
        // tests use it too.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (saved)
            QSKIP("the folder stays writable for this user (running as root)");
        // The failed save held two presets and the file on disk one; unchanged bytes show that the
        // old file was not cut short or partly overwritten.
        QCOMPARE(readFile(m_path), before);
    }

    void saveIntoMissingFolder_reportsFailure()
    {
        // The folder "gone" does not exist. Saving reports this through its return value and does
        // not create the folder.
        HTMLColorPresets p(m_dir.filePath(QStringLiteral("gone/HTMLPresets.dat")));
        QVERIFY(!p.SavePresets());
    }

private:
    // One folder serves the whole test object and is deleted together with it.
    QTemporaryDir m_dir;
    QString m_path;
};

// Provides main(); the .moc include after it completes the Q_OBJECT class defined above.
QTEST_MAIN(tst_HtmlColorPresets)
#include "tst_htmlcolorpresets.moc"
