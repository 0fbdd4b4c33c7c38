// SPDX-License-Identifier: GPL-3.0-or-later
// The window layout file as found on the disk: every window place, list and
// file dialog it names read back as the windows read them.
#include "fuzzsupport.h"

#include "layout/layoutstore.h"

#include <QSettings>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=16384")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::clearScratch();
    const QString path = fuzz::scratch() + QStringLiteral("/layout.ini");
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    QStringList groups;
    {
        QSettings file(path, QSettings::IniFormat);
        groups = file.childGroups();
    }
    groups << QStringLiteral("Window-mainWindow") << QStringLiteral("List-main") << QStringLiteral("FileDialog-export");
    LayoutStore layout(path);
    for (const QString &group : groups) {
        const qsizetype dash = group.indexOf(QLatin1Char('-'));
        const QString name = dash < 0 ? group : group.mid(dash + 1);
        if (const auto place = layout.windowPlace(name))
            FUZZ_CHECK(place->geometry.width() > 0 && place->geometry.height() > 0);
        for (int count : {6, 7})
            for (int w : layout.columnWidths(name, count))
                FUZZ_CHECK(w > 0);
        if (const auto sort = layout.listSort(name))
            FUZZ_CHECK(sort->column >= 0);
        FUZZ_CHECK(!layout.lastFolder(name).isEmpty());
    }
    // A change saved over the damaged file; a file Qt cannot parse may refuse it, never crash.
    layout.setListSort(QStringLiteral("main"), ListSort{2, Qt::DescendingOrder, true});
    layout.sync();
    return 0;
}
