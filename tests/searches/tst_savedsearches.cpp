// SPDX-License-Identifier: GPL-3.0-or-later
// The saved searches file: its text, what a damaged file keeps, and that a
// change either reaches the disk whole or is not made.
#include "filesteps.h"
#include "searches/savedsearches.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Tests the saved searches at two levels: encodeSavedSearches and decodeSavedSearches on bytes in
// memory, then SavedSearchList on a file in a temporary folder. jazz() and kJazzFile are one
// search in both its forms, so either direction can be checked against a fixed text. The list
// tests load first, then change, then look at the raw bytes or at a second list loaded from the
// same path, because the first list's memory says nothing about the disk. FileSteps makes chosen
// disk steps fail for the test of failed saves.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Returns void because QVERIFY and QCOMPARE leave a failing function with a bare return, which
// ends this helper and not the test that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

SavedSearch jazz()
{
    SavedSearch s{QStringLiteral("Jazz"), {}};
    s.form.label = true;
    s.form.labelKeywords = QStringLiteral("jazz swing");
    s.form.speed = true;
    // Bits 0 and 3 are set, which the file spells as speed=0 3.
    s.form.speedMask = 0x0009;
    s.form.globalAnd = false;
    return s;
}

// Fields have their lines whether ticked or not: jazz() sets no length or time, so those lines
// show the form's defaults, and the ticked line names label and speed alone.
const QByteArray kJazzFile = "Vondle saved searches 1\n"
                             "\n"
                             "[search]\n"
                             "name=Jazz\n"
                             "ticked=label speed\n"
                             "index=\n"
                             "label=jazz swing\n"
                             "comments=\n"
                             "length=exactly 1800\n"
                             "time=approx 90\n"
                             "reel=\n"
                             "speed=0 3\n"
                             "quality=\n"
                             "condition=\n"
                             "track=\n"
                             "sources=\n"
                             "sourcelogic=and\n"
                             "logic=or\n";

QStringList namesOf(const QVector<SavedSearch> &searches)
{
    QStringList names;
    for (const SavedSearch &s : searches)
        names << s.name;
    return names;
}

} // namespace

class TestSavedSearches : public QObject {
    Q_OBJECT
private slots:
    void file_isTheDocumentedText()
    {
        QCOMPARE(encodeSavedSearches({jazz()}), kJazzFile);
        // Decoding starts from the fixed text and not from the encoder's output, so a mistake made
        // the same way in both directions still shows.
        const SavedSearchesRead read = decodeSavedSearches(kJazzFile);
        QVERIFY(read.ours);
        QCOMPARE(read.badEntries, 0);
        QCOMPARE(read.searches, QVector<SavedSearch>{jazz()});
    }

    void oddTexts_comeBackAsTyped()
    {
        SavedSearch s{QString::fromUtf8("Caf\u00e9 \\ [1]"), {}};
        s.form.index = true;
        s.form.indexPattern = QStringLiteral("R[!0-4]#*\\n");
        s.form.comments = true;
        // Line breaks would end the field's line early, so they are stored as escapes and the
        // backslash is doubled; the outer spaces are part of the text and must survive.
        s.form.commentsKeywords = QStringLiteral(" two\nlines\r\\ ");
        s.form.length = true;
        s.form.lengthExact = false;
        s.form.lengthText = QStringLiteral("12 00");
        s.form.source = true;
        // 0x8805 has bits 0, 2, 11 and 15 set, the lowest and highest box included, and is written
        // as those four numbers.
        s.form.sourceMask = 0x8805;
        s.form.sourceLogic = 2;
        s.form.blank = true;
        const QByteArray text = encodeSavedSearches({s, jazz()});
        QVERIFY(text.contains("comments= two\\nlines\\r\\\\ \n"));
        QVERIFY(text.contains("sources=0 2 11 15\n"));
        const SavedSearchesRead read = decodeSavedSearches(text);
        QCOMPARE(read.badEntries, 0);
        QCOMPARE(read.searches, (QVector<SavedSearch>{s, jazz()}));
    }

    void damagedFile_keepsTheGoodEntries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("bad");
        QTest::addColumn<int>("firstBadLine");
        const QByteArray t = "Vondle saved searches 1\n";
        QTest::newRow("whole, CR LF, comments") << QByteArray("Vondle saved searches 1\r\n# mine\r\n\r\n[search]\r\n"
                                                              "name=A\r\nticked=blank\r\n[search]\r\nname=B\r\n")
                                                << true << QStringList{"A", "B"} << 0 << 0;
        QTest::newRow("box past 15") << t + "[search]\nname=A\nreel=16\n[search]\nname=B\n"
                                     << true << QStringList{"B"} << 1 << 4;
        QTest::newRow("unknown key") << t + "[search]\nname=A\ncolour=red\n[search]\nname=B\n"
                                     << true << QStringList{"B"} << 1 << 4;
        QTest::newRow("unknown tick") << t + "[search]\nname=A\nticked=index colour\n"
                                      << true << QStringList{} << 1 << 4;
        QTest::newRow("bad escape") << t + "[search]\nname=A\nlabel=a\\tb\n[search]\nname=B\n"
                                    << true << QStringList{"B"} << 1 << 4;
        QTest::newRow("no name") << t + "[search]\nticked=blank\n[search]\nname=B\n"
                                 << true << QStringList{"B"} << 1 << 2;
        QTest::newRow("name twice, other case") << t + "[search]\nname=Jazz\n[search]\nname=JAZZ\n"
                                                << true << QStringList{"Jazz"} << 1 << 4;
        QTest::newRow("key twice") << t + "[search]\nname=A\nlogic=or\nlogic=and\n" << true << QStringList{} << 1 << 5;
        QTest::newRow("not UTF-8") << t + "[search]\nname=Caf\xe9\n[search]\nname=B\n"
                                   << true << QStringList{"B"} << 1 << 3;
        QTest::newRow("name too long") << t + "[search]\nname=" + QByteArray(65, 'n') + "\n"
                                       << true << QStringList{} << 1 << 3;
        QTest::newRow("stray lines") << t + "stray\n[search]\nname=A\nno equals sign\n[search]\nname=B\n"
                                     << true << QStringList{"B"} << 2 << 2;
        QTest::newRow("cut short in a value")
            << t + "[search]\nname=A\n[search]\nname=B\nlength=exac" << true << QStringList{"A"} << 1 << 6;
        // Without the exact title the bytes are taken as another kind of file, so the entry is
        // neither read nor counted as bad.
        QTest::newRow("no title") << QByteArray("[search]\nname=A\n") << false << QStringList{} << 0 << 0;
        QTest::newRow("other version") << QByteArray("Vondle saved searches 2\n[search]\nname=A\n") << false
                                       << QStringList{} << 0 << 0;
    }
    void damagedFile_keepsTheGoodEntries()
    {
        QFETCH(QByteArray, bytes);
        const SavedSearchesRead read = decodeSavedSearches(bytes);
        QTEST(read.ours, "ours");
        QTEST(namesOf(read.searches), "names");
        QTEST(read.badEntries, "bad");
        QTEST(read.firstBadLine, "firstBadLine");
    }

    void damagedFile_isSetAsideByTheFirstSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SavedSearches.txt"));
        const QByteArray damaged = "Vondle saved searches 1\n[search]\nname=Kept\n[search]\nname=Lost\nreel=x\n";
        writeFile(path, damaged);
        SavedSearchList list(path);
        list.load();
        QCOMPARE(namesOf(list.searches()), QStringList{"Kept"});
        QVERIFY(list.problem().contains(QStringLiteral("line 6")));
        // Reading alone writes nothing.
        QCOMPARE(readAll(path), damaged);

        QString error;
        QVERIFY2(list.put(jazz(), error), qPrintable(error));
        // The save writes the good entries only, so the Lost entry would be gone for good without
        // this byte for byte copy.
        QCOMPARE(readAll(path + QStringLiteral(".damaged")), damaged);
        SavedSearchList again(path);
        again.load();
        QVERIFY(again.problem().isEmpty());
        QCOMPARE(namesOf(again.searches()), (QStringList{"Kept", "Jazz"}));
        // Later saves leave the copy alone.
        QVERIFY(list.remove(0, error));
        // This copy is the one place that still holds Lost; setting the file aside again would put
        // the repaired text over it.
        QCOMPARE(readAll(path + QStringLiteral(".damaged")), damaged);
    }

    void changes_renameRemoveReplace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SavedSearches.txt"));
        SavedSearchList list(path);
        list.load();
        // A file that does not exist yet is an empty list and not a problem.
        QVERIFY(list.problem().isEmpty());
        QString error;
        SavedSearch other{QStringLiteral("Blanks"), {}};
        other.form.blank = true;
        QVERIFY(list.put(jazz(), error));
        QVERIFY(list.put(other, error));
        QCOMPARE(readAll(path), encodeSavedSearches({jazz(), other}));

        // The same name in other letter case replaces, in its place.
        SavedSearch replaced = jazz();
        // The name is trimmed before it is compared and stored, so " JAZZ " replaces Jazz at index
        // 0 and is kept as JAZZ.
        replaced.name = QStringLiteral(" JAZZ ");
        replaced.form.globalAnd = true;
        QVERIFY(list.put(replaced, error));
        QCOMPARE(namesOf(list.searches()), (QStringList{"JAZZ", "Blanks"}));

        // Entry 1 may not take a name that entry 0 holds in other letter case, and the message
        // quotes the name as stored.
        QVERIFY(!list.rename(1, QStringLiteral("jazz"), error));
        QVERIFY(error.contains(QStringLiteral("\"JAZZ\"")));
        QVERIFY(!list.rename(1, QString(SavedSearchNameLength + 1, QLatin1Char('n')), error));
        QVERIFY(!list.put(SavedSearch{QStringLiteral("   "), {}}, error));
        QVERIFY(list.rename(1, QStringLiteral("  Empty reels "), error));
        QVERIFY(list.remove(0, error));

        SavedSearchList again(path);
        again.load();
        QCOMPARE(namesOf(again.searches()), QStringList{"Empty reels"});
        QCOMPARE(again.searches()[0].form, other.form);
    }

    void failedWrite_changesNothing_data()
    {
        QTest::addColumn<QString>("step");
        // A save writes a scratch file, syncs it and renames it over the real one; each row breaks
        // one of these steps, all with ENOSPC.
        QTest::newRow("disk full") << QStringLiteral("write tmp");
        QTest::newRow("sync") << QStringLiteral("sync tmp");
        QTest::newRow("rename") << QStringLiteral("rename*");
    }
    void failedWrite_changesNothing()
    {
        QFETCH(QString, step);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SavedSearches.txt"));
        const QByteArray before = encodeSavedSearches({jazz()});
        writeFile(path, before);
        SavedSearchList list(path);
        list.load();
        FileSteps steps;
        steps.fail(step, ENOSPC);
        QString error;
        QVERIFY(!list.put(SavedSearch{QStringLiteral("New"), {}}, error));
        QVERIFY(!list.rename(0, QStringLiteral("Other"), error));
        QVERIFY(!list.remove(0, error));
        QVERIFY(!error.isEmpty());
        // Memory must stay as it was too: a list that kept the change would show a search the file
        // does not hold.
        QCOMPARE(list.searches(), QVector<SavedSearch>{jazz()});
        QCOMPARE(readAll(path), before);
    }

    void notAFile_isToldAndLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SavedSearches.txt"));
        // Opening a pipe for reading waits for a writer, and none comes here, so a load() that
        // opened it plainly would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        SavedSearchList list(path);
        list.load(); // must not block on the pipe
        QVERIFY(list.problem().contains(QStringLiteral("not a regular file")));
        QString error;
        // Saving is refused as well, since a rename over the path would replace the pipe with a
        // file.
        QVERIFY(!list.put(jazz(), error));
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".damaged")));
    }

    void tooLarge_isNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SavedSearches.txt"));
        QByteArray big = encodeSavedSearches({jazz()});
        // The padding begins on a new line with #, which makes it a comment, so the text would be
        // valid if read; its size alone, past the limit by the length of the encoded search, keeps
        // it out.
        big += QByteArray(MaxSavedSearchesBytes, '#');
        writeFile(path, big);
        SavedSearchList list(path);
        list.load();
        QVERIFY(list.searches().isEmpty());
        QVERIFY(list.problem().contains(QStringLiteral("larger")));
        QString error;
        QVERIFY(list.put(jazz(), error));
        // The copy has the full size, so it was not cut at the reading limit.
        QCOMPARE(readAll(path + QStringLiteral(".damaged")).size(), big.size());
    }
};

QTEST_GUILESS_MAIN(TestSavedSearches)
#include "tst_savedsearches.moc"
