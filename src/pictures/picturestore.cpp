// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picturestore.h"

#include "files/filelayer.h"
#include "files/safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <cstring>

namespace {

// Keeps each record's pictures as copied files in a folder named by a random key, and ties record
// numbers to those keys in one JSON list. load parses the list into locals, puts them in place
// only if everything is valid, then settles a purge plan found in it. The methods that change the
// list share one pattern: ask writable, change memory, call save, and restore the memory if save
// fails. A picture file is written before the list names it and deleted only after the list has
// dropped it. Reading goes through readPicture, which thumbnail uses for both the cache and the
// source, and exportThumbnails builds on thumbnail.
constexpr int FormatVersion = 1;
constexpr qint64 MaximumListBytes = 16 * 1024 * 1024;
// Formats without scaled reading are decoded whole: only up to this size for showing.
constexpr qint64 MaximumWholeReadPixels = 60LL * 1000 * 1000;

// code is an errno value, so callers must take it before another system call overwrites it.
// strerror answers in the local encoding, hence fromLocal8Bit.
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Checks for the shape newKey makes, 16 lowercase hex digits. The key becomes a folder name that
// remove and finishPurge delete recursively, so a key from the list that is empty or holds a slash
// or a dot must not get through.
bool validKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{16}$"));
    return pattern.match(key).hasMatch();
}

// Applied to names read from the list, which are joined to the tape's folder. Without a slash or a
// leading dot a name can neither leave that folder nor stand for ".thumbs". Names made by safeName
// fit well within 100: at most 60 + 1 + 8 = 69 characters before add appends a number.
bool validFileName(const QString &name)
{
    return !name.isEmpty() && name.size() <= 100 && !name.contains(QLatin1Char('/'))
        && !name.startsWith(QLatin1Char('.')) && !name.contains(QChar(0));
}

QString newKey()
{
    // Padded with zeros to 16 digits so that small values still pass validKey: 255 becomes
    // 00000000000000ff.
    const quint64 v = QRandomGenerator::system()->generate64();
    return QStringLiteral("%1").arg(v, 16, 16, QLatin1Char('0'));
}

// The picture's own name, kept readable, so a broken one can be told by it.
QString safeName(const QString &source)
{
    // Dots inside the base name become underscores too, so the result has at most one dot: "Side
    // A.1.JPG" gives "Side_A_1.jpg".
    const QFileInfo info(source);
    QString base = info.completeBaseName().left(60);
    for (QChar &c : base)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    // Happens for a source such as ".jpg", whose base name is empty; it is kept as "picture.jpg".
    if (base.isEmpty())
        base = QStringLiteral("picture");
    QString suffix = info.suffix().toLower().left(8);
    for (const QChar c : suffix)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            suffix.clear();
    return suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
}

bool tooManyPixels(QSize s)
{
    // Widened before multiplying, since 50000 x 50000 is already past the range of a 32-bit int.
    // The limit itself is still allowed: 20000 x 10000 passes.
    return qint64(s.width()) * qint64(s.height()) > MaximumPicturePixels;
}

} // namespace

// Works from cheap checks to costly ones: open, byte size, pixel size as the format reports it,
// and only then decoding. Each null return sets error; a successful read leaves error untouched.
QImage readPicture(const QString &path, QSize fit, QString &error)
{
    const QString name = QFileInfo(path).fileName();
    // The one checked open: a pipe, device or folder here is never opened as a picture.
    FileLayer files;
    QString why;
    // The reader below only borrows this device, so file has to be declared before it and outlive
    // it.
    const std::unique_ptr<QIODevice> file = files.openForReading(path, why);
    if (!file) {
        error = !QFileInfo::exists(path)
            ? QCoreApplication::translate("PictureStore", "The picture \"%1\" is missing.").arg(name)
            : QCoreApplication::translate("PictureStore", "\"%1\" cannot be read as a picture: %2").arg(name, why);
        return {};
    }
    if (file->size() > MaximumPictureBytes) {
        error = QCoreApplication::translate("PictureStore", "\"%1\" is larger than %2 MB, too large for a picture.")
                    .arg(name)
                    .arg(MaximumPictureBytes >> 20);
        return {};
    }
    QImageReader reader(file.get(), QFileInfo(path).suffix().toLatin1());
    reader.setAutoTransform(true);
    // Gives the stored size without decoding the pixels and before any rotation. Formats that
    // cannot report a size come back invalid and are refused here, as they are in add.
    const QSize size = reader.size();
    if (!size.isValid()) {
        error = QCoreApplication::translate("PictureStore", "\"%1\" cannot be read as a picture: %2")
                    .arg(name, reader.errorString());
        return {};
    }
    if (tooManyPixels(size)) {
        error = QCoreApplication::translate("PictureStore", "\"%1\" is too large a picture to show (%2 x %3 pixels).")
                    .arg(name)
                    .arg(size.width())
                    .arg(size.height());
        return {};
    }
    // A default QSize() is invalid and means no limit, so smaller is then false and the picture is
    // read at full size.
    const bool smaller = fit.isValid() && (size.width() > fit.width() || size.height() > fit.height());
    // Scaled reading works on the stored sides, while fit is meant for the picture as shown, so
    // one turned by 90 degrees is decoded whole and scaled afterwards. Whatever is decoded whole
    // must pass the lower pixel limit. A 10000 x 7000 JPEG (70 million pixels) with a fit of 160 x
    // 160 is read at 160 x 112; with no fit it is refused.
    if (smaller && reader.supportsOption(QImageIOHandler::ScaledSize)
        && !reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio));
    else if (qint64(size.width()) * size.height() > MaximumWholeReadPixels) {
        error = QCoreApplication::translate("PictureStore", "\"%1\" is too large a picture to show (%2 x %3 pixels).")
                    .arg(name)
                    .arg(size.width())
                    .arg(size.height());
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        error = QCoreApplication::translate("PictureStore", "\"%1\" cannot be read as a picture: %2")
                    .arg(name, reader.errorString());
        return {};
    }
    // Catches what was decoded whole. The image's own sides are compared, not size, because the
    // automatic transform may have swapped them.
    if (fit.isValid() && (image.width() > fit.width() || image.height() > fit.height()))
        image = image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

PictureStore::PictureStore(const QString &folder) : m_folder(folder) { }

// Asked before memory or disk is touched. After a failed load m_tapes is empty, so a save would
// replace a list that could still be mended with an empty one. The error is the message load gave.
bool PictureStore::writable(QString &error) const
{
    if (!m_damaged)
        return true;
    error = m_damage;
    return false;
}

bool PictureStore::load(int32_t recordTotal, QString &error)
{
    // Everything is reset first, so a failed reload shows nothing of the earlier list, and a
    // reload after mending lifts the damaged state.
    m_tapes.clear();
    m_pending = {};
    m_damaged = false;
    QByteArray bytes;
    QString problem;
    switch (readRegularFile(listPath(), MaximumListBytes, bytes)) {
    case ReadResult::Ok: break;
    // No list yet is a normal, empty and usable store, with no purge to settle.
    case ReadResult::Missing: return true;
    case ReadResult::NotRegular:
        problem = QCoreApplication::translate("PictureStore", "It is not a regular file.");
        break;
    case ReadResult::TooLarge:
        problem = QCoreApplication::translate("PictureStore", "It is larger than a pictures list can be.");
        break;
    case ReadResult::Failed: problem = systemError(errno); break;
    }
    QJsonObject root;
    if (problem.isEmpty()) {
        QJsonParseError parse{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
        // A missing or non-numeric version reads as 0 and is therefore refused like a foreign one.
        if (parse.error != QJsonParseError::NoError || !doc.isObject())
            problem = QCoreApplication::translate("PictureStore", "It is not a valid JSON file.");
        else if (doc.object().value(QLatin1String("version")).toInt() != FormatVersion)
            problem
                = QCoreApplication::translate("PictureStore", "It was written in a format this version does not read.");
        root = doc.object();
    }
    QMap<int32_t, Tape> tapes;
    const QJsonObject list = root.value(QLatin1String("tapes")).toObject();
    // The test of problem comes first, so a list already found bad is not walked, and the first
    // bad entry ends the loop.
    for (auto it = list.begin(); problem.isEmpty() && it != list.end(); ++it) {
        bool ok = false;
        const int32_t record = it.key().toInt(&ok);
        const QJsonObject o = it.value().toObject();
        Tape t;
        t.key = o.value(QLatin1String("key")).toString();
        // Record numbers start at 1: "0", "-3" and "abc" are all refused. One bad entry condemns
        // the whole list, since saving without it would lose that tape's pictures.
        if (!ok || record <= 0 || !validKey(t.key)) {
            problem
                = QCoreApplication::translate("PictureStore", "A tape's entry is not valid: %1").arg(it.key().left(20));
            break;
        }
        for (const QJsonValue &p : o.value(QLatin1String("pictures")).toArray()) {
            TapePicture picture{p.toObject().value(QLatin1String("file")).toString(),
                                p.toObject().value(QLatin1String("caption")).toString().left(MaximumCaptionLength)};
            // The count is tested before appending, so the 101st entry is the one refused. An
            // overlong caption, by contrast, is just cut.
            if (!validFileName(picture.file) || t.pictures.size() >= MaximumPicturesPerTape) {
                problem = QCoreApplication::translate("PictureStore", "A picture's entry is not valid: %1")
                              .arg(picture.file.left(40));
                break;
            }
            t.pictures.append(picture);
        }
        // Also reached after a bad picture broke the inner loop; the half-filled tape goes no
        // further, because tapes is dropped when problem is set.
        tapes.insert(record, t);
    }
    Pending pending;
    const QJsonObject plan = root.value(QLatin1String("purge")).toObject();
    // save writes this object only while a purge is planned, so a missing or empty one means there
    // is nothing to settle.
    if (problem.isEmpty() && !plan.isEmpty()) {
        pending.active = true;
        pending.before = plan.value(QLatin1String("before")).toInt();
        pending.after = plan.value(QLatin1String("after")).toInt();
        const QJsonObject numbers = plan.value(QLatin1String("numbers")).toObject();
        for (auto it = numbers.begin(); it != numbers.end(); ++it)
            pending.numbers.insert(it.key().toInt(), it.value().toInt());
    }
    if (!problem.isEmpty()) {
        m_damaged = true;
        m_damage = QCoreApplication::translate(
                       "PictureStore",
                       "The pictures list \"%1\" could not be read:\r\n%2\r\nNo pictures are shown or changed until it "
                       "is mended or removed.")
                       .arg(listPath(), problem);
        error = m_damage;
        return false;
    }
    m_tapes = tapes;
    m_pending = pending;
    // False from here is not damage: the list stays loaded and usable() stays true, with the plan
    // still pending.
    return finishPurge(recordTotal, error);
}

// Writes the whole state as it stands in memory, so callers change m_tapes or m_pending first and
// must put them back on false.
bool PictureStore::save(QString &error)
{
    QJsonObject tapes;
    for (auto it = m_tapes.cbegin(); it != m_tapes.cend(); ++it) {
        QJsonArray pictures;
        for (const TapePicture &p : it->pictures)
            pictures.append(QJsonObject{{QStringLiteral("file"), p.file}, {QStringLiteral("caption"), p.caption}});
        tapes.insert(QString::number(it.key()),
                     QJsonObject{{QStringLiteral("key"), it->key}, {QStringLiteral("pictures"), pictures}});
    }
    QJsonObject root{{QStringLiteral("version"), FormatVersion}, {QStringLiteral("tapes"), tapes}};
    // The plan goes along with each save, so a caption changed between planPurge and finishPurge
    // does not lose it.
    if (m_pending.active) {
        QJsonObject numbers;
        for (auto it = m_pending.numbers.cbegin(); it != m_pending.numbers.cend(); ++it)
            numbers.insert(QString::number(it.key()), it.value());
        root.insert(QStringLiteral("purge"),
                    QJsonObject{{QStringLiteral("before"), m_pending.before},
                                {QStringLiteral("after"), m_pending.after},
                                {QStringLiteral("numbers"), numbers}});
    }
    if (!QDir().mkpath(m_folder)) {
        error = QCoreApplication::translate("PictureStore", "The pictures folder \"%1\" could not be made.")
                    .arg(m_folder);
        return false;
    }
    const ReplaceResult r = replaceFileAtomically(listPath(), QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!r.ok()) {
        error = QCoreApplication::translate("PictureStore", "The pictures list \"%1\" could not be saved:\r\n%2")
                    .arg(listPath(), systemError(r.error));
        return false;
    }
    return true;
}

QVector<TapePicture> PictureStore::pictures(int32_t record) const
{
    // value() gives an unknown record an empty tape without adding one to the map.
    return m_tapes.value(record).pictures;
}

// The record must have an entry: without one the key is empty and the path falls outside any
// tape's folder.
QString PictureStore::path(int32_t record, const TapePicture &picture) const
{
    return tapeFolder(m_tapes.value(record).key) + QLatin1Char('/') + picture.file;
}

// The file is read into memory once, and the same bytes are checked and then written, so a source
// changing meanwhile cannot slip past the checks. Only format and size are looked at; a picture
// with broken pixel data can be taken and fails later in readPicture.
bool PictureStore::add(int32_t record, const QString &source, const QString &caption, QString &error)
{
    if (!writable(error))
        return false;
    const QString name = QFileInfo(source).fileName();
    if (m_tapes.value(record).pictures.size() >= MaximumPicturesPerTape) {
        error = QCoreApplication::translate("PictureStore", "A tape keeps at most %1 pictures.")
                    .arg(MaximumPicturesPerTape);
        return false;
    }
    QByteArray bytes;
    switch (readRegularFile(source, MaximumPictureBytes, bytes)) {
    case ReadResult::Ok: break;
    case ReadResult::Missing:
        error = QCoreApplication::translate("PictureStore", "\"%1\" was not found.").arg(name);
        return false;
    case ReadResult::NotRegular:
        error = QCoreApplication::translate("PictureStore", "\"%1\" is not a file.").arg(name);
        return false;
    case ReadResult::TooLarge:
        error = QCoreApplication::translate("PictureStore", "\"%1\" is larger than %2 MB, too large for a picture.")
                    .arg(name)
                    .arg(MaximumPictureBytes >> 20);
        return false;
    case ReadResult::Failed:
        error
            = QCoreApplication::translate("PictureStore", "\"%1\" could not be read: %2").arg(name, systemError(errno));
        return false;
    }
    // The buffer points at bytes without copying, so bytes must stay unchanged while the reader is
    // in use.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (reader.format().isEmpty() || !size.isValid()) {
        error = QCoreApplication::translate(
                    "PictureStore",
                    "\"%1\" is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).")
                    .arg(name);
        return false;
    }
    if (tooManyPixels(size)) {
        error = QCoreApplication::translate("PictureStore",
                                            "\"%1\" has too many pixels (%2 x %3); make it smaller first.")
                    .arg(name)
                    .arg(size.width())
                    .arg(size.height());
        return false;
    }
    const bool isNew = !m_tapes.contains(record);
    // The lookup creates the entry for a new record, which is why it waits until the checks have
    // passed. The reference dies once undo removes the entry.
    Tape &tape = m_tapes[record];
    if (isNew)
        tape.key = newKey();
    const QString folder = tapeFolder(tape.key);
    QString file = safeName(source);
    const QFileInfo base(file);
    // The disk is asked, not the list, so a stray file is not overwritten. Numbers are added to
    // the first name, never to the last try: a.jpg, a-2.jpg, a-3.jpg.
    for (int n = 2; QFileInfo::exists(folder + QLatin1Char('/') + file); ++n)
        file = base.completeBaseName() + QLatin1Char('-') + QString::number(n)
            + (base.suffix().isEmpty() ? QString() : QLatin1Char('.') + base.suffix());
    // A failed first picture must not leave a record with a key and no pictures.
    auto undo = [&] {
        if (isNew)
            m_tapes.remove(record);
    };
    if (!QDir().mkpath(folder)) {
        error
            = QCoreApplication::translate("PictureStore", "The pictures folder \"%1\" could not be made.").arg(folder);
        undo();
        return false;
    }
    const ReplaceResult copied = replaceFileAtomically(folder + QLatin1Char('/') + file, bytes);
    if (!copied.ok()) {
        error
            = QCoreApplication::translate("PictureStore", "\"%1\" could not be copied into the pictures folder:\r\n%2")
                  .arg(name, systemError(copied.error));
        undo();
        return false;
    }
    tape.pictures.append({file, caption.left(MaximumCaptionLength)});
    // The list on disk does not name the copy, so both the file and the entry in memory go again.
    if (!save(error)) {
        QFile::remove(folder + QLatin1Char('/') + file);
        if (isNew)
            m_tapes.remove(record);
        else
            m_tapes[record].pictures.removeLast();
        return false;
    }
    return true;
}

// An unknown record or an index out of range counts as nothing to do: true, with no save.
bool PictureStore::remove(int32_t record, int index, QString &error)
{
    if (!writable(error))
        return false;
    auto it = m_tapes.find(record);
    if (it == m_tapes.end() || index < 0 || index >= it->pictures.size())
        return true;
    const Tape before = *it;
    const TapePicture gone = it->pictures.takeAt(index);
    // With its last picture the whole entry goes, so a later add starts with a new key and folder.
    const bool last = it->pictures.isEmpty();
    if (last)
        m_tapes.erase(it);
    if (!save(error)) {
        // Also puts back an entry erased above, with its old key and order.
        m_tapes[record] = before;
        return false;
    }
    // Only once the list no longer names them.
    const QString folder = tapeFolder(before.key);
    QFile::remove(folder + QLatin1Char('/') + gone.file);
    QFile::remove(folder + QStringLiteral("/.thumbs/") + gone.file + QStringLiteral(".png"));
    // Takes the thumbnail folder along with anything else left in the tape's folder.
    if (last)
        QDir(folder).removeRecursively();
    return true;
}

bool PictureStore::move(int32_t record, int from, int to, QString &error)
{
    if (!writable(error))
        return false;
    auto it = m_tapes.find(record);
    if (it == m_tapes.end() || from < 0 || from >= it->pictures.size() || to < 0 || to >= it->pictures.size()
        || from == to)
        return true;
    const Tape before = *it;
    // to is the index after the move: with a, b, c, d, moving 0 to 2 gives b, c, a, d.
    it->pictures.move(from, to);
    if (!save(error)) {
        m_tapes[record] = before;
        return false;
    }
    return true;
}

bool PictureStore::setCaption(int32_t record, int index, const QString &caption, QString &error)
{
    if (!writable(error))
        return false;
    auto it = m_tapes.find(record);
    if (it == m_tapes.end() || index < 0 || index >= it->pictures.size())
        return true;
    const Tape before = *it;
    it->pictures[index].caption = caption.left(MaximumCaptionLength);
    if (!save(error)) {
        m_tapes[record] = before;
        return false;
    }
    return true;
}

QImage PictureStore::thumbnail(int32_t record, const TapePicture &picture, QString &error) const
{
    const QString source = path(record, picture);
    const QString cacheFolder = tapeFolder(m_tapes.value(record).key) + QStringLiteral("/.thumbs");
    // The full file name is kept before ".png", so a.jpg and a.png have separate thumbnails;
    // remove builds the same name.
    const QString cached = cacheFolder + QLatin1Char('/') + picture.file + QStringLiteral(".png");
    const QFileInfo sourceInfo(source), cacheInfo(cached);
    // A thumbnail as old as its source counts as current; only an older one is made again.
    if (cacheInfo.isFile() && sourceInfo.isFile() && cacheInfo.lastModified() >= sourceInfo.lastModified()) {
        QString ignored; // a cache that does not read is made again
        const QImage image = readPicture(cached, QSize(), ignored);
        if (!image.isNull())
            return image;
    }
    const QImage image = readPicture(source, QSize(ThumbnailSize, ThumbnailSize), error);
    if (image.isNull())
        return {};
    // The cache only saves time: a failure to keep it costs nothing else.
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (image.save(&out, "PNG") && QDir().mkpath(cacheFolder))
        replaceFileAtomically(cached, png);
    return image;
}

// Renumbers nothing yet: it asks newNumber for each tape that has pictures and saves the answers,
// so load can finish the job after a stop. An earlier plan is replaced, and comes back if the save
// fails.
bool PictureStore::planPurge(int32_t before, int32_t after, const std::function<int32_t(int32_t)> &newNumber,
                             QString &error)
{
    if (!writable(error))
        return false;
    Pending p;
    p.active = true;
    p.before = before;
    p.after = after;
    for (auto it = m_tapes.cbegin(); it != m_tapes.cend(); ++it)
        p.numbers.insert(it.key(), newNumber(it.key()));
    const Pending old = m_pending;
    m_pending = p;
    if (!save(error)) {
        m_pending = old;
        return false;
    }
    return true;
}

// The record count tells how far the purge got. With a plan from 10 to 8 and numbers 3 to 2, 5 to
// 0 and 9 to 7, a total of 8 applies it and drops tape 5; a total of 10 drops the plan and keeps
// the numbers; a total of 9 reports an error and keeps the plan for a later call.
bool PictureStore::finishPurge(int32_t recordTotal, QString &error)
{
    if (!m_pending.active)
        return true;
    if (!writable(error))
        return false;
    const Pending plan = m_pending;
    const QMap<int32_t, Tape> before = m_tapes;
    QStringList goneFolders;
    if (recordTotal == plan.after) {
        // A separate map keeps a moved tape from landing on a number whose tape has not moved yet.
        // Folders are named by key, so renumbering moves no files.
        QMap<int32_t, Tape> renumbered;
        for (auto it = m_tapes.cbegin(); it != m_tapes.cend(); ++it) {
            // A tape that got its pictures after the plan was made kept its number.
            const int32_t to = plan.numbers.value(it.key(), it.key());
            if (to > 0)
                renumbered.insert(to, *it);
            else
                goneFolders.append(tapeFolder(it->key));
        }
        m_tapes = renumbered;
    } else if (recordTotal != plan.before) {
        error = QCoreApplication::translate(
                    "PictureStore",
                    "The pictures list waits for a purge from %1 to %2 records, but the catalogue holds %3; the "
                    "pictures are left as they were.")
                    .arg(plan.before)
                    .arg(plan.after)
                    .arg(recordTotal);
        return false;
    }
    // Cleared before saving, so the renumbered list and the end of the plan reach the disk
    // together and the plan cannot be applied twice. If the save fails both return, ready for
    // another try.
    m_pending = {};
    if (!save(error)) {
        m_pending = plan;
        m_tapes = before;
        return false;
    }
    // Waits for the save: until then the list on disk still names these folders.
    for (const QString &folder : goneFolders)
        QDir(folder).removeRecursively();
    return true;
}

// Adds to cells without clearing it. On failure the cells and files made so far stay, so the
// caller should use cells only after true.
bool exportThumbnails(const PictureStore &store, const QVector<int32_t> &records, const QString &pagePath,
                      QHash<int32_t, QByteArray> &cells, QString &error)
{
    const QFileInfo page(pagePath);
    const QString folderName = page.completeBaseName() + QStringLiteral("_pictures");
    const QString folder = page.absolutePath() + QLatin1Char('/') + folderName;
    bool made = false;
    for (const int32_t record : records) {
        const QVector<TapePicture> pictures = store.pictures(record);
        QByteArray cell;
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            QString problem;
            const QImage thumb = store.thumbnail(record, pictures[i], problem);
            if (thumb.isNull())
                continue; // a picture that cannot be read is left out of the page
            // The folder is made at the first readable thumbnail, so a page without pictures gets
            // none.
            if (!made && !QDir().mkpath(folder)) {
                error = QCoreApplication::translate("PictureStore", "The folder \"%1\" could not be made.").arg(folder);
                return false;
            }
            made = true;
            // Numbered by place in the tape, counting skipped pictures: the second picture of
            // record 12 is 12-2.png even if the first could not be read.
            const QString file = QStringLiteral("%1-%2.png").arg(record).arg(i + 1);
            QByteArray png;
            QBuffer out(&png);
            out.open(QIODevice::WriteOnly);
            thumb.save(&out, "PNG");
            const ReplaceResult r = replaceFileAtomically(folder + QLatin1Char('/') + file, png);
            if (!r.ok()) {
                error = QCoreApplication::translate("PictureStore", "\"%1\" could not be written:\r\n%2")
                            .arg(folder + QLatin1Char('/') + file, systemError(r.error));
                return false;
            }
            // Escaping covers double quotes as well, so a caption cannot end the attribute it
            // stands in. Without a caption the file name serves.
            const QString alt = (pictures[i].caption.isEmpty() ? pictures[i].file : pictures[i].caption).toHtmlEscaped();
            // The address is relative to the page, so page and folder can be moved together. Only
            // the folder name needs encoding, a space becoming %20; the file name is just digits,
            // a hyphen and ".png".
            cell += "<IMG SRC=\"" + QUrl::toPercentEncoding(folderName) + '/' + file.toUtf8() + "\" ALT=\""
                + alt.toUtf8() + "\" TITLE=\"" + alt.toUtf8() + "\" WIDTH=\"" + QByteArray::number(thumb.width())
                + "\" HEIGHT=\"" + QByteArray::number(thumb.height()) + "\">";
        }
        // A record whose pictures all failed to read is absent from cells, just like one with
        // none.
        if (!cell.isEmpty())
            cells.insert(record, "<TD>" + cell + "</TD>");
    }
    return true;
}
