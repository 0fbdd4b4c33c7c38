// SPDX-License-Identifier: GPL-3.0-or-later
// The label layouts file: read back as written, damage refused with a reason,
// replaced whole or not at all.
#include "labels/labelfile.h"
#include "testutil.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Checks LabelFile against real files in temporary folders, a new one for each test. Settings made
// by edited() go out through save() and come back through a second LabelFile, so that nothing
// remembered by the first can hide a loss. Bad input goes through load(), which has to return
// false, name the reason and the path, and leave the built-in settings in the caller's object. The
// remaining tests look at the folder itself: what a save keeps, replaces or leaves alone.
class TestLabelFile : public QObject {
    Q_OBJECT
private slots:
    void missingFile_givesTheBuiltInSettings();
    void savedSettingsReadBack();
    void damage_refusedWithAReason_data();
    void damage_refusedWithAReason();
    void pipeInsteadOfTheFile_refusedWithoutBlocking();
    void damagedFileKeptWhenNextSaved();
    void saveReplacesTheFileNotItsBytes();
    void saveThatCannotWrite_reportsAndKeepsTheOldFile();
};

namespace {
// The marker keeps a file that cannot be opened apart from an empty one, which matters where the
// expected bytes are themselves empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failing QVERIFY or QCOMPARE marks the test as failed but returns only from this helper; the
// calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Settings that differ from the built-in ones in box sizes, stocks and layouts, so that a part
// lost on the way to the file shows up in the comparison. Each call builds the same value, which
// lets tests compare against a fresh one.
LabelSettings edited()
{
    LabelSettings s;
    s.boxes.setSize(BoxSize::SevenInch, LabelKind::Spine, QSizeF(176.5, 16));
    s.stocks.append({QStringLiteral("My sheet"), Paper::Letter, 2, 8, 101.6, 33.9, 4.8, 12.7, 3.2, 0.5});
    LabelLayout l = defaultLayouts().at(1);
    l.name = QStringLiteral("Big title \u00e9");
    l.fields[0].font = {QStringLiteral("DejaVu Serif"), 22.5, true, true};
    // Moves the field with the 22.5 point font from index 0 to index 2, so the order of the fields
    // has to survive the file too.
    l.fields.move(0, 2);
    l.minimumSize = 7;
    l.centreVertically = true;
    s.layouts.append(l);
    return s;
}
} // namespace

void TestLabelFile::missingFile_givesTheBuiltInSettings()
{
    QTemporaryDir dir;
    LabelFile file(dir.filePath(QStringLiteral("LabelLayouts.json")));
    // Starts from edited settings to show that load() overwrites what the caller passed in. A
    // missing file counts as success: true and no error text.
    LabelSettings s = edited();
    QString error;
    QVERIFY(file.load(s, error));
    QVERIFY(error.isEmpty());
    QVERIFY(s == LabelSettings());
    QCOMPARE(s.layouts.size(), 3);
}

void TestLabelFile::savedSettingsReadBack()
{
    QTemporaryDir dir;
    LabelFile file(dir.filePath(QStringLiteral("LabelLayouts.json")));
    QString error;
    QVERIFY2(file.save(edited(), error), qPrintable(error));
    LabelSettings back;
    QVERIFY2(LabelFile(file.path()).load(back, error), qPrintable(error));
    QVERIFY(back == edited());
    QCOMPARE(back.layouts.constLast().fields[2].font.pointSize, 22.5);
    // Names are found whatever their case, the accented letter included. The edited layout follows
    // the three built-in ones, hence index 3.
    QCOMPARE(back.findLayout(QStringLiteral("BIG TITLE \u00c9")), 3);
    QCOMPARE(back.findStock(QStringLiteral("my sheet")), int(back.stocks.size()) - 1);
}

// Each row is one damaged file and a piece of the message it must produce. Qt Test runs the test
// of the same name once for each row.
void TestLabelFile::damage_refusedWithAReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1,") << "not a valid JSON file";
    QTest::newRow("an array") << QByteArray("[1, 2]") << "no settings object";
    QTest::newRow("empty") << QByteArray() << "not a valid JSON file";
    QTest::newRow("newer format") << QByteArray("{\"version\": 2}") << "format 2";
    QTest::newRow("label size out of range")
        << QByteArray(R"({"version":1,"boxes":{"7":{"spine":[178,-3]}}})") << "label size is out of range";
    QTest::newRow("unknown field") << QByteArray(
        R"({"version":1,"layouts":[{"name":"x","fields":[{"field":"colour"}]}]})")
                                   << "colour";
    QTest::newRow("font size not a number")
        << QByteArray(R"({"version":1,"layouts":[{"name":"x","fields":[{"size":"big"}]}]})") << "\"size\"";
    QTest::newRow("columns without bound")
        << QByteArray(R"({"version":1,"stocks":[{"name":"s","columns":100000}]})") << "\"columns\"";
    QTest::newRow("fraction of a column")
        << QByteArray(R"({"version":1,"stocks":[{"name":"s","columns":2.5}]})") << "whole number";
    QTest::newRow("nameless layout") << QByteArray(R"({"version":1,"layouts":[{"kind":"hub"}]})") << "no name";
    QTest::newRow("paper of another size")
        << QByteArray(R"({"version":1,"stocks":[{"name":"s","paper":"A3"}]})") << "A3";
}

void TestLabelFile::damage_refusedWithAReason()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LabelLayouts.json"));
    writeAll(path, bytes);
    LabelFile file(path);
    LabelSettings s = edited();
    QString error;
    QVERIFY(!file.load(s, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(s == LabelSettings()); // the built-in settings stand in
    // A refused load leaves the damaged file as it was, byte for byte.
    QCOMPARE(readAll(path), bytes);
}

void TestLabelFile::pipeInsteadOfTheFile_refusedWithoutBlocking()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LabelLayouts.json"));
    // Opening a pipe for reading normally waits until something opens it for writing. Nothing does
    // here, so a load that simply opened the path would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    LabelFile file(path);
    LabelSettings s;
    QString error;
    QVERIFY(!file.load(s, error));
    QVERIFY2(error.contains(QStringLiteral("not a regular file")), qPrintable(error));
    // Nor is the pipe replaced by a save.
    QVERIFY(!file.save(s, error));
    QVERIFY(QFileInfo(path).isReadable() && !QFileInfo(path).isFile());
}

void TestLabelFile::damagedFileKeptWhenNextSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LabelLayouts.json"));
    writeAll(path, "damaged bytes");
    LabelFile file(path);
    LabelSettings s;
    QString error;
    QVERIFY(!file.load(s, error));
    // The same LabelFile that failed to load now saves: the old bytes move to a file with .damaged
    // added to the name, and the path gets the new settings.
    QVERIFY2(file.save(edited(), error), qPrintable(error));
    QCOMPARE(readAll(path + QStringLiteral(".damaged")), QByteArray("damaged bytes"));
    QVERIFY2(LabelFile(path).load(s, error), qPrintable(error));
    QVERIFY(s == edited());
}

void TestLabelFile::saveReplacesTheFileNotItsBytes()
{
    // A hard link to the old file still sees the old bytes: the save made a new file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LabelLayouts.json"));
    const QString link = dir.filePath(QStringLiteral("old"));
    LabelFile file(path);
    QString error;
    QVERIFY(file.save(LabelSettings(), error));
    const QByteArray before = readAll(path);
    // Both names now lead to the same file on disk. Writing into it in place would change what the
    // link reads; putting a new file under the path does not.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    QVERIFY(file.save(edited(), error));
    QCOMPARE(readAll(link), before);
    QVERIFY(readAll(path) != before);
}

void TestLabelFile::saveThatCannotWrite_reportsAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    // A temporary folder is open to its owner only. Others need read and search permission here,
    // or the unprivileged save could not even reach the file.
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/LabelLayouts.json");
    QString error;
    QVERIFY(LabelFile(path).save(LabelSettings(), error));
    const QByteArray before = readAll(path);
    // Creating or renaming a file needs write permission on its folder, so the folder is closed as
    // well as the file. The first save had to come before this.
    QVERIFY(QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    // Permission bits do not stop root, so the save runs unprivileged. Its outcome comes back as
    // bytes: "saved" or the error text.
    const QByteArray got = runUnprivileged([&] {
        QString e;
        return LabelFile(path).save(edited(), e) ? QByteArray("saved") : e.toUtf8();
    });
    QVERIFY2(got.contains("could not be saved"), got.constData());
    QVERIFY(got.contains(QFile::encodeName(path)));
    QCOMPARE(readAll(path), before);
    // The folder needs its write permission back before the temporary folder can be removed with
    // its contents.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// These tests touch only files and values, so no application object is made.
QTEST_APPLESS_MAIN(TestLabelFile)
#include "tst_labelfile.moc"
