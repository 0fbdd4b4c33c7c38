// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the tapes: files in the "pictures" folder beside the data, one
// folder per tape under a key of its own, and the list "pictures.json" that
// ties each key to the tape's record number, with the pictures' order and
// captions. The record store knows nothing of them; a purge renumbers the
// list with the records (planned before the store's purge, settled after it,
// also when the program stopped in between).
#include <QHash>
#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

struct TapePicture {
    QString file; // in the tape's folder
    QString caption;
    bool operator==(const TapePicture &) const = default;
};

// A file bigger than this is not taken, and neither is a picture of more pixels.
constexpr qint64 MaximumPictureBytes = 200LL * 1024 * 1024;
constexpr qint64 MaximumPicturePixels = 200LL * 1000 * 1000;
constexpr int MaximumPicturesPerTape = 100;
constexpr int MaximumCaptionLength = 200;
constexpr int ThumbnailSize = 160;

// Reads a picture no larger than fit (scaled while reading where the format
// allows, so a huge photo never needs its full size in memory); an empty fit
// reads it whole. A null image with the reason in error when it cannot.
QImage readPicture(const QString &path, QSize fit, QString &error);

class PictureStore;

// Thumbnails of the listed tapes' pictures for an HTML page, written into the
// folder "<page's name>_pictures" beside it; gives each record's table cell
// (records without pictures get none). False with the reason when the folder
// or a file cannot be written.
bool exportThumbnails(const PictureStore &store, const QVector<int32_t> &records, const QString &pagePath,
                      QHash<int32_t, QByteArray> &cells, QString &error);

class PictureStore {
public:
    explicit PictureStore(const QString &folder);

    QString folder() const { return m_folder; }
    QString listPath() const { return m_folder + QStringLiteral("/pictures.json"); }

    // Reads the list and settles a purge left half done: recordTotal is the
    // store's record count now. A list that cannot be read is reported and
    // left alone: nothing is changed until it is mended.
    bool load(int32_t recordTotal, QString &error);
    bool usable() const { return !m_damaged; }

    QVector<TapePicture> pictures(int32_t record) const;
    QString path(int32_t record, const TapePicture &picture) const;
    int tapeCount() const { return int(m_tapes.size()); }

    // Copies a picture file in, after the tape's pictures. A file that is not
    // a picture, or one too large, is refused with the reason.
    bool add(int32_t record, const QString &source, const QString &caption, QString &error);
    bool remove(int32_t record, int index, QString &error);
    bool move(int32_t record, int from, int to, QString &error);
    bool setCaption(int32_t record, int index, const QString &caption, QString &error);

    // A small picture for lists, made once and kept beside the picture until
    // the picture changes. A picture that cannot be read gives a null image and
    // the reason.
    QImage thumbnail(int32_t record, const TapePicture &picture, QString &error) const;

    // The purge: newNumber(old) gives each record's number after it, 0 for a
    // record that goes. planPurge writes the plan before the store purges;
    // finishPurge carries it out once the store holds `after` records (and
    // drops it when the store still holds `before`, the purge undone).
    bool planPurge(int32_t before, int32_t after, const std::function<int32_t(int32_t)> &newNumber, QString &error);
    bool finishPurge(int32_t recordTotal, QString &error);
    bool purgePending() const { return m_pending.active; }

private:
    struct Tape {
        QString key;
        QVector<TapePicture> pictures;
    };
    struct Pending {
        bool active = false;
        int32_t before = 0, after = 0;
        QMap<int32_t, int32_t> numbers; // old -> new, 0 for gone
    };
    bool save(QString &error);
    bool writable(QString &error) const;
    QString tapeFolder(const QString &key) const { return m_folder + QLatin1Char('/') + key; }

    QString m_folder;
    QMap<int32_t, Tape> m_tapes;
    Pending m_pending;
    bool m_damaged = false;
    QString m_damage;
};
