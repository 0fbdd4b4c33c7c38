// SPDX-License-Identifier: GPL-3.0-or-later
// A store folder as a crash, a full disk or another program may leave it:
// opened, its damage assessed and repaired, the journal rolled forward and an
// unfinished purge finished; then read whole, written to and opened again.
#include "fuzzsupport.h"
#include "storeparts.h"

#include "catalogue/taperecord.h"
#include "store/recordstore.h"

#include <QDir>
#include <QFileInfo>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=131072")

namespace {

// Records past this are not read one by one; the counts still cover them.
constexpr int32_t MaxReads = 64;

void openStore(RecordStore &store, const QString &folder)
{
    FUZZ_CHECK(store.initialize(TapeRecordLength, folder, QStringLiteral("ReelData")).ok());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::clearScratch();
    const fuzz::StoreParts parts = fuzz::StoreParts::parse(data, size);
    const QString folder = fuzz::scratch() + QStringLiteral("/data/");
    QDir().mkpath(folder);
    for (int p = 0; p < fuzz::StorePartCount; ++p)
        if (parts.files[size_t(p)])
            fuzz::writeFile(folder + QLatin1String(fuzz::storePartName(p)), *parts.files[size_t(p)]);

    RecordStore store;
    openStore(store, folder);
    DbResult r = store.open();
    if (r.number == DbErrDamaged) {
        FUZZ_CHECK(store.damage().found && !store.opened());
        // The refused open changed nothing.
        for (int p = 0; p < fuzz::Journal; ++p) {
            const QString path = folder + QLatin1String(fuzz::storePartName(p));
            if (parts.files[size_t(p)] && !parts.files[fuzz::PurgeMarker])
                FUZZ_CHECK(fuzz::readFile(path) == *parts.files[size_t(p)]);
        }
        r = store.repairAndOpen();
        if (r.ok() && !parts.files[fuzz::PurgeMarker]) {
            // Each file was kept as found before the repair touched it.
            for (const QString &copy : store.damage().copies) {
                const QString name = QFileInfo(copy).fileName();
                for (int p = 0; p < fuzz::Journal; ++p)
                    if (name.startsWith(QLatin1String(fuzz::storePartName(p)) + QLatin1Char('.')))
                        FUZZ_CHECK(fuzz::readFile(copy) == parts.files[size_t(p)].value_or(QByteArray()));
            }
        }
    }
    if (!r.ok()) {
        FUZZ_CHECK(!store.opened() && !r.message.isEmpty());
        return 0;
    }

    const int32_t total = store.recordCount(Total);
    const int32_t deleted = store.recordCount(Deleted);
    FUZZ_CHECK(total >= 0 && deleted >= 0 && deleted <= total);
    FUZZ_CHECK(store.recordCount(NonDeleted) == total - deleted);
    QByteArray image;
    int32_t marked = 0;
    for (int32_t n = 1; n <= total && n <= MaxReads; ++n) {
        FUZZ_CHECK(store.retrieveRecord(image, n).ok());
        int16_t d = 0, m = 0;
        FUZZ_CHECK(store.retrieveStatus(d, m, n).ok());
        marked += d != 0;
        decodeTapeRecord(image);
    }
    if (total <= MaxReads)
        FUZZ_CHECK(marked == deleted);
    FUZZ_CHECK(!store.retrieveRecord(image, total + 1).ok());

    // What open made of the files is a store that opens clean and takes writes.
    int32_t added = 0;
    FUZZ_CHECK(store.addRecord(encodeTapeRecord(TapeRecord()), added).ok());
    FUZZ_CHECK(added == total + 1);
    FUZZ_CHECK(store.deleteRecord(added).ok());
    FUZZ_CHECK(store.close().ok());

    RecordStore again;
    openStore(again, folder);
    const DbResult reopened = again.open();
    if (!reopened.ok())
        fuzz::failed(qPrintable(QStringLiteral("second open: ") + reopened.message), __FILE__, __LINE__);
    FUZZ_CHECK(again.recordCount(Total) == total + 1);
    FUZZ_CHECK(again.recordCount(Deleted) == deleted + 1);
    FUZZ_CHECK(again.close().ok());
    return 0;
}

#ifdef VONDLE_FUZZ_STRUCTURED
#include "structuredstore.inc"
#endif
