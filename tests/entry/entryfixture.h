#pragma once
// A store in a temporary folder with the context the entry windows need.
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "catalogue/tapestore.h"
#include "platform/appfolder.h"
#include "platform/scriptedprompter.h"
#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

inline TapeRecord SampleTape(const QString &index, const QString &label = QStringLiteral("Label"))
{
    TapeRecord r;
    r.Blank = 0;
    r.IndexNumber = index;
    r.Label = label;
    r.Length = QStringLiteral("1800");
    r.RunningTime = 90;
    r.RecordingSources = 1;
    r.ReelDiameter = 1;
    r.Speed = 1;
    r.TrackFormat = 3;
    r.TapeCondition = 1;
    r.AudioQuality = 1;
    return r;
}

struct EntryFixture {
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppFolder> folder;
    ScriptedPrompter prompter;
    Options options;
    RecordStore store;
    std::unique_ptr<AppContext> ctx;
    TapeList list{MainListHeaders()};

    EntryFixture()
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
        folder = std::make_unique<AppFolder>(dir.path());
        QDir().mkpath(folder->dataDir());
        const bool ok = store.qDBInitialize(TapeRecordLength, folder->dataDir(), QStringLiteral("ReelData")).ok()
            && store.qDBOpen().ok();
        Q_ASSERT(ok);
        Q_UNUSED(ok);
        ctx = std::make_unique<AppContext>(AppContext{store, options, prompter, *settings, *folder});
    }

    int32_t add(const TapeRecord &r)
    {
        int32_t n = 0;
        AddTape(store, r, n);
        return n;
    }

    TapeRecord read(int32_t n)
    {
        TapeRecord r;
        RetrieveTape(store, r, n);
        return r;
    }

    // Cuts the data file after the first `records` records, so later reads fail.
    void truncateData(int records)
    {
        QFile f(store.dataPath());
        f.resize(qint64(records) * TapeRecordLength);
    }
};
