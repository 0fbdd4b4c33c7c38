// SPDX-License-Identifier: GPL-3.0-or-later
// A saved searches file as found on the disk: read, every search looked up,
// one saved, and the file read again.
#include "fuzzsupport.h"

#include "searches/savedsearches.h"

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=16384")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::clearScratch();
    const QString path = fuzz::scratch() + QStringLiteral("/SavedSearches.txt");
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeFile(path, bytes);

    const SavedSearchesRead read = decodeSavedSearches(bytes);
    FUZZ_CHECK(read.searches.size() <= MaxSavedSearches);
    FUZZ_CHECK((read.badEntries == 0) == (read.firstBadLine == 0));
    for (const SavedSearch &s : read.searches)
        FUZZ_CHECK(!s.name.isEmpty() && savedSearchName(s.name) == s.name);
    // What was read is what is written and read again.
    const SavedSearchesRead again = decodeSavedSearches(encodeSavedSearches(read.searches));
    FUZZ_CHECK(again.ours && again.badEntries == 0 && again.searches == read.searches);

    SavedSearchList list(path);
    list.load();
    FUZZ_CHECK(list.searches() == (read.ours ? read.searches : QVector<SavedSearch>()));
    for (int i = 0; i < list.searches().size(); ++i)
        FUZZ_CHECK(list.indexOf(list.searches()[i].name) == i);
    // The first change keeps what could not be read beside the file.
    const bool damaged = !list.problem().isEmpty();
    QString error;
    SavedSearch added{QStringLiteral("fuzz"), {}};
    added.form.index = true;
    added.form.indexPattern = QStringLiteral("R*");
    // One write per input: a synced write is slow enough on a busy disk.
    if (list.indexOf(added.name) < 0 && list.searches().size() < MaxSavedSearches) {
        FUZZ_CHECK(list.put(added, error));
        FUZZ_CHECK(!damaged || fuzz::readFile(path + QStringLiteral(".damaged")) == bytes);
        const QVector<SavedSearch> kept = list.searches();
        FUZZ_CHECK(kept.last() == added);
        SavedSearchList reread(path);
        reread.load();
        FUZZ_CHECK(reread.problem().isEmpty() && reread.searches() == kept);
    }
    return 0;
}
