// SPDX-License-Identifier: GPL-3.0-or-later
// A tape with big photos in the viewer: the first showing makes the
// thumbnails, the next ones use those kept; against reading the photos' files.
#include "benchcommon.h"

#include "catalogue/tapelistmodel.h"
#include "cataloguewidgets/tapelist.h"
#include "pictures/picturespanel.h"
#include "pictures/picturestore.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "shell/mainwindow.h"
#include "shell/workspace.h"
#include "support/scriptedprompter.h"
#include "viewing/tapeviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// Times the tape viewer opening on a tape with several large photos, first just after they were
// added and then once more. Generated JPEG files go in through the main window's picture store,
// and their bytes are read back as the figure both showings are set against. Each showing builds
// its own viewer, so only what is kept outside the viewer can make the second one cheaper, and the
// two must stay in this order.
constexpr int Photos = 6;

// A photo-sized picture with detail all over, so it compresses as a photo does.
QString makePhoto(const QString &path, int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    // A fixed seed repeats the same drawing at each run, while photos 0 and 1 still differ from
    // each other.
    QRandomGenerator random{quint32(seed)};
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(90, 70, 50));
    for (int i = 0; i < 4000; ++i) {
        p.setBrush(QColor::fromRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        p.drawEllipse(QPoint(random.bounded(4000), random.bounded(3000)), random.bounded(10, 120),
                      random.bounded(10, 120));
    }
    // Painting ends before the save, so the file gets the finished picture; a failed save comes
    // back as an empty path.
    p.end();
    return image.save(path, "JPEG", 90) ? path : QString();
}

// The clock covers building, filling and showing the viewer and is read before the viewer is
// destroyed, so its teardown stays out. Without a pictures panel the count is -1, which can't
// equal the number of photos.
double showViewer(MainWindow &w, int32_t key, int &thumbnails)
{
    QElapsedTimer t;
    t.start();
    TapeViewer viewer(w.context(), w.workspace().list);
    viewer.setTape(key, 1, ViewerSource::Catalogue);
    viewer.show();
    QCoreApplication::processEvents();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    thumbnails = viewer.picturesPanel ? viewer.picturesPanel->thumbnailList->count() : -1;
    return seconds;
}

void picturesCase(BenchEnv &env, BenchReport &report)
{
    const QString program = QDir(env.scratch).filePath(QStringLiteral("pictures-program"));
    // QFile::link doesn't overwrite, so a data link left by a run that stopped early has to go
    // first.
    QDir(program).removeRecursively();
    QDir().mkpath(program);
    if (!report.check(QStringLiteral("pictures: store folder linked"),
                      QFile::link(QDir(env.folder).absolutePath(), program + QStringLiteral("/data"))))
        return;
    // Prompter and settings are declared before the window, so they are destroyed after it.
    ScriptedPrompter prompter;
    Settings settings(QDir(env.scratch).filePath(QStringLiteral("bench-pictures.ini")));
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), false);
    MainWindow w(prompter, settings, AppFolder(program), {});
    if (!report.check(QStringLiteral("pictures: window started"), w.startUp() && !w.startUpFailed()))
        return;
    const int32_t key = 1;
    QStringList photos;
    for (int i = 0; i < Photos; ++i)
        photos << makePhoto(QDir(env.scratch).filePath(QStringLiteral("photo-%1.jpg").arg(i)), i);
    QString error;
    for (const QString &photo : std::as_const(photos))
        if (!report.check(QStringLiteral("pictures: photo added"), w.context().pictures->add(key, photo, {}, error),
                          error))
            return;
    // The user's wait is set against reading the photos' bytes.
    QElapsedTimer raw;
    raw.start();
    qint64 bytes = 0;
    for (const TapePicture &p : w.context().pictures->pictures(key)) {
        QFile f(w.context().pictures->path(key, p));
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size();
    }
    const double rawSeconds = double(raw.nsecsElapsed()) / 1e9;
    int shown = 0;
    const double first = showViewer(w, key, shown);
    // A showing with fewer thumbnails did less work, so its time is not reported.
    if (!report.check(QStringLiteral("pictures: every photo shown"), shown == Photos, QString::number(shown)))
        return;
    const double again = showViewer(w, key, shown);
    if (!report.check(QStringLiteral("pictures: every photo shown again"), shown == Photos))
        return;
    report.add(QStringLiteral("pictures_view_first"), first, rawSeconds, QStringLiteral("photo_read"));
    report.add(QStringLiteral("pictures_view_kept"), again, rawSeconds, QStringLiteral("photo_read"));
    report.value(QStringLiteral("pictures_photo_mib"), double(bytes) / (1024.0 * 1024.0));
    // Removes the link alone, not the store folder it points to.
    QFile::remove(program + QStringLiteral("/data"));
}

[[maybe_unused]] const int registered = registerBench({QStringLiteral("pictures"), 88, picturesCase});

} // namespace
