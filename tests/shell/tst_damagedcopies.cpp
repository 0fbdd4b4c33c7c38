// SPDX-License-Identifier: GPL-3.0-or-later
// Every file that is set aside because it could not be read (saved searches,
// label layouts, the catalogue's store before a repair): an earlier damaged
// copy is never replaced, what the user is told names the copy made, and a
// copy that cannot be made is told and leaves the file as it was.
#include "catalogue/taperecord.h"
#include "filesteps.h"
#include "labels/labelfile.h"
#include "searches/savedsearches.h"
#include "shell/storedamage.h"
#include "store/recordstore.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <unistd.h>

namespace {

// Damages one of three kinds of file, puts an earlier .damaged copy beside it and follows what
// reading and then writing do about it. A row picks the kind and, if failStep is not empty, one
// file operation that is made to fail. Reading must already name .damaged-2 as the copy. Writing
// or repairing must then either keep the damaged bytes under that name or report an error and
// leave the file unchanged.
enum Kind { Searches, Labels, Store };

} // namespace

class TestDamagedCopies : public QObject {
    Q_OBJECT

private slots:
    void secondDamage_getsANameOfItsOwn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("failStep"); // empty: nothing fails
        QTest::newRow("saved searches") << int(Searches) << QString();
        // The failing step differs by kind because the saved searches are moved aside by a rename,
        // while the label layouts and the store's index are copied.
        QTest::newRow("saved searches, the move fails")
            << int(Searches) << QStringLiteral("rename SavedSearches.txt SavedSearches.txt.damaged-2");
        QTest::newRow("label layouts") << int(Labels) << QString();
        QTest::newRow("label layouts, the copy fails")
            << int(Labels) << QStringLiteral("create LabelLayouts.json.damaged-2");
        QTest::newRow("store") << int(Store) << QString();
        QTest::newRow("store, the copy fails") << int(Store) << QStringLiteral("write ReelData.IDX.damaged-2");
    }
    void secondDamage_getsANameOfItsOwn()
    {
        QFETCH(int, kind);
        QFETCH(QString, failStep);
        QTemporaryDir dir;
        QString file;
        if (kind == Searches) {
            file = dir.filePath(QStringLiteral("SavedSearches.txt"));
            writeTestFile(file, "not a saved searches file\n");
        } else if (kind == Labels) {
            file = dir.filePath(QStringLiteral("LabelLayouts.json"));
            writeTestFile(file, "damaged bytes");
        } else {
            QList<TapeRecord> tapes;
            for (int i = 1; i <= 4; ++i)
                tapes << testTape(QStringLiteral("T-%1").arg(i));
            QCOMPARE(buildTestStore(dir.path(), tapes), QString());
            file = dir.filePath(QStringLiteral("data/ReelData.IDX"));
            // Cuts the index of a properly built store to 8 bytes, which open() below has to
            // report as DbErrDamaged.
            QCOMPARE(::truncate(QFile::encodeName(file).constData(), 2 * 4), 0);
        }
        // Read after the damage is done, so these are the bytes the copy must hold.
        const QByteArray found = readTestFile(file);
        const QString earlier = file + QStringLiteral(".damaged");
        const QString copy = file + QStringLiteral(".damaged-2");
        // Takes the plain name, which forces the next copy to be .damaged-2.
        writeTestFile(earlier, "an earlier damaged copy");

        // Told when the file is read, before anything is written.
        SavedSearchList searches(file);
        // Both readers are built on the same path whatever the kind, but only the matching one is
        // used. They stay alive because the second stage writes through the same object that did
        // the reading.
        LabelFile labels(file);
        RecordStore store;
        QString told;
        if (kind == Searches) {
            searches.load();
            told = searches.problem();
        } else if (kind == Labels) {
            LabelSettings s;
            QVERIFY(!labels.load(s, told));
        } else {
            QVERIFY(store.initialize(TapeRecordLength, dir.filePath(QStringLiteral("data")), QStringLiteral("ReelData"))
                        .ok());
            QCOMPARE(store.open().number, DbErrDamaged);
            told = storeDamageText(store);
        }
        QVERIFY2(told.contains(copy), qPrintable(told));
        // The new name begins with the earlier one, so a bare search for .damaged would also hit
        // .damaged-2. With a quote or a space after it, only the earlier name standing alone is
        // found.
        QVERIFY2(!told.contains(earlier + QLatin1Char('"')) && !told.contains(earlier + QLatin1Char(' ')),
                 qPrintable(told));

        // Set up after the reading, so the failure strikes only while the file is being set aside.
        FileSteps steps;
        if (!failStep.isEmpty())
            steps.fail(failStep, ENOSPC);
        QString error;
        bool saved = false;
        if (kind == Searches)
            saved = searches.put(SavedSearch{QStringLiteral("Jazz"), {}}, error);
        else if (kind == Labels)
            saved = labels.save(LabelSettings(), error);
        else {
            const DbResult r = store.repairAndOpen();
            saved = r.ok();
            error = r.message;
        }
        // Holds whether or not a step was made to fail.
        QCOMPARE(readTestFile(earlier), QByteArray("an earlier damaged copy"));
        if (failStep.isEmpty()) {
            QVERIFY2(saved, qPrintable(error));
            QCOMPARE(readTestFile(copy), found);
            return;
        }
        // Only the failure rows get here. The last check matters most for the store, where the
        // write fails and not the create: no partial copy may stay behind.
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(copy), qPrintable(error));
        QCOMPARE(readTestFile(file), found);
        QVERIFY(!QFile::exists(copy));
    }
};

QTEST_GUILESS_MAIN(TestDamagedCopies)
#include "tst_damagedcopies.moc"
