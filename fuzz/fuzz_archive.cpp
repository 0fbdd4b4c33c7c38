// SPDX-License-Identifier: GPL-3.0-or-later
// A backup archive offered to the restore: checked whole and staged beside a
// catalogue in a scratch folder, installed when the check passes, and the
// restored store opened.
#include "fuzzsupport.h"

#include "backup/cataloguebackup.h"
#include "catalogue/taperecord.h"
#include "store/recordstore.h"

#include <QDirIterator>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=65536")

namespace {

// The catalogue a restore replaces: one tape.
const QByteArray CurrentInfo("\x01\0\0\0\0\0\0\0", 8);
const QByteArray CurrentIndex("\0\0\xFF\xFF", 4);

QStringList leftovers(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(StagedSuffix)) || path.endsWith(QLatin1String(ReplacedSuffix)))
            found << path;
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    {
        // The manifest reader on its own: the archive's gzip and tar stand before it otherwise.
        BackupManifest manifest;
        QString error;
        if (!BackupManifest::fromText(bytes, manifest, error))
            FUZZ_CHECK(!error.isEmpty());
    }

    fuzz::clearScratch();
    const QString archive = fuzz::scratch() + QStringLiteral("/backup.tar.gz");
    fuzz::writeFile(archive, bytes);
    const QString home = fuzz::scratch() + QStringLiteral("/catalogue");
    const CatalogueFiles to{home + QStringLiteral("/data"), home + QStringLiteral("/HTMLPresets.dat"),
                            home + QStringLiteral("/AutoFillText.txt"), home + QStringLiteral("/settings.conf")};
    const QByteArray currentData = encodeTapeRecord(TapeRecord());
    fuzz::writeFile(home + QStringLiteral("/data/ReelData.INF"), CurrentInfo);
    fuzz::writeFile(home + QStringLiteral("/data/ReelData.IDX"), CurrentIndex);
    fuzz::writeFile(home + QStringLiteral("/data/ReelData.DAT"), currentData);
    fuzz::writeFile(to.autoFillPath, "Recorded from\r\n");

    FileLayer files;
    CatalogueBackup backup(files);
    BackupManifest manifest;
    if (!backup.stage(archive, to, manifest)) {
        // A refused archive leaves the catalogue as it was and nothing beside it.
        FUZZ_CHECK(!backup.errorString().isEmpty());
        FUZZ_CHECK(leftovers(home).isEmpty());
        FUZZ_CHECK(fuzz::readFile(home + QStringLiteral("/data/ReelData.INF")) == CurrentInfo);
        FUZZ_CHECK(fuzz::readFile(home + QStringLiteral("/data/ReelData.IDX")) == CurrentIndex);
        FUZZ_CHECK(fuzz::readFile(home + QStringLiteral("/data/ReelData.DAT")) == currentData);
        return 0;
    }
    FUZZ_CHECK(backup.install(to, manifest));
    FUZZ_CHECK(leftovers(home).isEmpty());

    // An archive the check passed restores a catalogue that opens without damage.
    RecordStore store;
    FUZZ_CHECK(store.initialize(TapeRecordLength, to.storeFolder + QLatin1Char('/'), QStringLiteral("ReelData")).ok());
    const DbResult opened = store.open();
    if (!opened.ok())
        fuzz::failed(qPrintable(QStringLiteral("restored store: ") + opened.message), __FILE__, __LINE__);
    FUZZ_CHECK(store.recordCount(Total) == manifest.records);
    FUZZ_CHECK(store.recordCount(NonDeleted) == manifest.tapes);
    FUZZ_CHECK(store.close().ok());
    return 0;
}

#ifdef VONDLE_FUZZ_STRUCTURED
#include "structuredarchive.inc"
#endif
