// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A store in a temporary folder with the context the entry windows need.
#include "catalogue/listrows.h"
#include "catalogue/tapestore.h"
#include "cataloguewidgets/tapelist.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Gives a test a real record store in a temporary folder of its own, together with the context
// object that the entry windows are built from. A test fills a record, puts it in the store with
// add, lets a window work on it and fetches the result with read. The constructor makes the data
// folder, opens the store and builds the context last, because the context needs the other parts
// to exist.
inline TapeRecord sampleTape(const QString &index, const QString &label = QStringLiteral("Label"))
{
    TapeRecord r;
    r.blank = false;
    r.indexNumber = index;
    r.label = label;
    r.length = QStringLiteral("1800");
    r.runningTime = 90;
    r.recordingSources = 1;
    r.reelDiameter = 1;
    r.speed = 1;
    r.trackFormat = 3;
    r.tapeCondition = 1;
    r.audioQuality = 1;
    return r;
}

struct EntryFixture {
    // Declared first and so destroyed last: the folder is removed after the store that has its
    // files there.
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppFolder> folder;
    ScriptedPrompter prompter;
    Options options;
    RecordStore store;
    std::unique_ptr<AppContext> ctx;
    TapeList list{mainListHeaders()};

    EntryFixture()
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
        folder = std::make_unique<AppFolder>(dir.path());
        QDir().mkpath(folder->dataDir());
        const bool ok = store.initialize(TapeRecordLength, folder->dataDir(), QStringLiteral("ReelData")).ok()
            && store.open().ok();
        Q_ASSERT(ok);
        // Q_ASSERT expands to nothing in release builds, where ok would otherwise be reported as
        // unused.
        Q_UNUSED(ok);
        ctx = std::make_unique<AppContext>(AppContext{store, options, prompter, *settings, *folder});
    }

    int32_t add(const TapeRecord &r)
    {
        int32_t n = 0;
        addTape(store, r, n);
        return n;
    }

    TapeRecord read(int32_t n)
    {
        TapeRecord r;
        retrieveTape(store, r, n);
        return r;
    }

    // Cuts the data file after the first `records` records, so later reads fail.
    void truncateData(int records)
    {
        // With records at 2 the file keeps its first 2 * TapeRecordLength bytes.
        QFile f(store.dataPath());
        f.resize(qint64(records) * TapeRecordLength);
    }
};
