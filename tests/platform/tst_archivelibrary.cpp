// SPDX-License-Identifier: GPL-3.0-or-later
// Where the archive library cannot be loaded, a backup, a restore and a
// spreadsheet import each say so and leave every file as it was.
#include "backup/cataloguebackup.h"
#include "files/filelayer.h"
#include "import/spreadsheet.h"
#include "platform/archivelibrary.h"
#include "testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// Puts a library name that should not exist in place of the real one, then asks for a backup, a
// staged restore, a verify and a spreadsheet open, each of which must be refused. initTestCase
// sets the name before either slot runs, and neither slot sets it back. The backup slot compares
// the folder's contents before and after the calls.
const QString Missing = QStringLiteral("vondle-no-such-library");

// Maps each file's path to its bytes, with hidden files and subfolders included, so a leftover dot
// file shows up as a difference as surely as a changed one. Folders themselves are not recorded.
std::map<QString, QByteArray> snapshot(const QString &folder)
{
    std::map<QString, QByteArray> all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // The marker keeps a file that cannot be opened apart from an empty one.
        all[f.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return all;
}

// A failing check marks the test as failed but returns only from this helper; the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestArchiveLibrary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setArchiveLibraryName(Missing, 1); }

    void missingLibrary_backupAndRestoreRefused_nothingChanged()
    {
        QTemporaryDir dir;
        QCOMPARE(buildTestStore(dir.path(), {testTape(QStringLiteral("1")), testTape(QStringLiteral("2"))}), QString());
        const CatalogueFiles files{
            dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("HTMLPresets.dat")),
            dir.filePath(QStringLiteral("AutoFillText.txt")), dir.filePath(QStringLiteral("settings.ini"))};
        const QString archive = dir.filePath(QStringLiteral("backup.tar.gz"));
        // The length is spelled out because the fourth byte is zero, where a plain C string would
        // end: 4 escaped bytes and 16 characters make 20.
        writeFile(archive, QByteArray("\x1f\x8b\x08\x00 an older backup", 20));
        // Taken once the old archive is in place, so a refused backup that emptied it would show.
        const auto before = snapshot(dir.path());

        FileLayer layer;
        CatalogueBackup backup(layer);
        QVERIFY(!backup.write(files, QStringLiteral("Vondle"), 2, 2, archive));
        QVERIFY2(
            backup.errorString().startsWith(QDir::toNativeSeparators(archive) + QStringLiteral(" cannot be written: ")),
            qPrintable(backup.errorString()));
        QVERIFY2(backup.errorString().contains(Missing), qPrintable(backup.errorString()));
        QVERIFY(snapshot(dir.path()) == before);

        BackupManifest manifest;
        QVERIFY(!backup.stage(archive, files, manifest));
        QVERIFY2(
            backup.errorString().startsWith(QDir::toNativeSeparators(archive) + QStringLiteral(" cannot be read: ")),
            qPrintable(backup.errorString()));
        QVERIFY2(backup.errorString().contains(Missing), qPrintable(backup.errorString()));
        QVERIFY(!backup.verify(archive, manifest));
        QVERIFY(snapshot(dir.path()) == before);
    }

    void missingLibrary_spreadsheetRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tapes.xlsx"));
        writeFile(path, QByteArray("PK\x03\x04 not read", 13));
        // Despite the .xlsx ending, no kind may be reported while the library is out of reach.
        QCOMPARE(Spreadsheet::kindOf(path), Spreadsheet::Kind::None);
        Spreadsheet sheet;
        QVERIFY(!sheet.open(path));
        QVERIFY2(sheet.errorString().startsWith(QStringLiteral("The spreadsheet cannot be read: ")),
                 qPrintable(sheet.errorString()));
        QVERIFY2(sheet.errorString().contains(Missing), qPrintable(sheet.errorString()));
    }
};

QTEST_GUILESS_MAIN(TestArchiveLibrary)
#include "tst_archivelibrary.moc"
