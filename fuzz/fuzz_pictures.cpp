// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures list as found beside the data: read against a store of some
// records, a half-done purge settled, and every picture's path looked up.
#include "fuzzsupport.h"

#include "pictures/picturestore.h"

#include <QDir>
#include <QFileInfo>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=16384")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr int32_t Records = 12;
    fuzz::clearScratch();
    const QString folder = fuzz::scratch() + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    PictureStore store(folder);
    fuzz::writeFile(store.listPath(), fuzz::bytesOf(data, size));
    QString error;
    if (!store.load(Records, error)) {
        // A damaged list, or a purge the catalogue does not match, is told; the pictures stay as they were.
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    // A list, however written, names no file outside the pictures folder.
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    for (int32_t record = 0; record <= Records + 1; ++record)
        for (const TapePicture &picture : store.pictures(record)) {
            const QString path = QDir::cleanPath(store.path(record, picture));
            FUZZ_CHECK(path.startsWith(root) || path.startsWith(folder + QLatin1Char('/')));
            FUZZ_CHECK(!picture.file.contains(QLatin1Char('/')) && picture.file != QLatin1String("..")
                       && picture.caption.size() <= MaximumCaptionLength);
            store.thumbnail(record, picture, error);
        }
    if (store.purgePending())
        store.finishPurge(Records, error);
    return 0;
}
