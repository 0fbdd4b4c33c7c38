// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the tapes: added, ordered, captioned and removed; broken, huge
// and non-picture files; thumbnails kept; the purge's renumbering, also when
// it stopped half way.
#include "pictures/picturestore.h"
#include "testutil.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <sys/stat.h>

// Runs a PictureStore on a temporary folder with pictures painted on the spot. load() comes first
// and takes the number of tape records; after it, pictures are added, moved, captioned or removed
// by tape number and position. Tests about lasting results open a second store on the same folder,
// so they see what was written and not what the first one remembers. The purge tests go through
// planPurge() and finishPurge(), or leave out the second step to imitate a program that stopped.
// Refusals are checked by their message and by what is left in the folder.
class TestPictureStore : public QObject {
    Q_OBJECT
private slots:
    void addedPicturesKeptWithTheirOrderAndCaptions();
    void refusedOnAdding_data();
    void refusedOnAdding();
    void brokenPicture_shownAsSuchWithItsName();
    void hugePhoto_scaledWhileReading();
    void thumbnail_keptUntilThePictureChanges();
    void removeLast_takesTheTapesFolder();
    void purge_picturesFollowTheirTapes();
    void purgeStoppedHalfWay_settledOnNextLoad_data();
    void purgeStoppedHalfWay_settledOnNextLoad();
    void damagedList_reportedAndNothingChanged();
    void listThatCannotBeWritten_addLeavesNothingBehind();
};

namespace {
// A photo-like picture: a gradient with a disc, so it compresses as photos do.
QString photo(const QString &path, QSize size, const char *format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(200, 120, 40));
    g.setColorAt(1, QColor(30, 60, 160));
    p.fillRect(image.rect(), g);
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2));
    // The painter has to let go of the image before it is saved.
    p.end();
    // Without a format Qt picks one from the file's extension. An empty path tells the caller that
    // nothing was written.
    if (!image.save(path, format, 90))
        return {};
    return path;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

quint32 crc32(const QByteArray &bytes)
{
    // The CRC-32 that closes every PNG chunk, worked out bit by bit: the register starts with all
    // ones, takes in each byte from its lowest bit, and is inverted at the end. Speed does not
    // matter for the 17 bytes it gets here.
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// A real one-pixel PNG whose header claims width x height pixels.
QByteArray pngClaiming(int width, int height)
{
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&out, "PNG");
    auto put32 = [&png](int at, quint32 v) {
        // PNG numbers are stored with the highest byte first, so the shift runs 24, 16, 8, 0.
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    // The signature (8), the header's length and type (8), then width and height.
    put32(16, quint32(width));
    put32(20, quint32(height));
    // The checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, which puts it at 12 + 17 = 29. It must be computed after both sizes are in place,
    // or a reader would reject the header as damaged before looking at the pixel count.
    put32(29, crc32(png.mid(12, 17)));
    return png;
}
} // namespace

void TestPictureStore::addedPicturesKeptWithTheirOrderAndCaptions()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    const QString box = photo(dir.filePath(QStringLiteral("Box front.jpg")), QSize(640, 480));
    const QString reel = photo(dir.filePath(QStringLiteral("reel.png")), QSize(300, 300));
    QVERIFY(!box.isEmpty() && !reel.isEmpty());
    PictureStore store(folder);
    QString error;
    QVERIFY(store.load(10, error));
    QVERIFY2(store.add(7, box, QStringLiteral("The box"), error), qPrintable(error));
    QVERIFY2(store.add(7, reel, QString(), error), qPrintable(error));
    QVERIFY2(store.add(7, box, QStringLiteral("Again"), error), qPrintable(error));
    // The order was box, reel, second box. Moving position 2 to 0 gives second box, box, reel, so
    // the caption set next at position 2 belongs to the reel.
    QVERIFY(store.move(7, 2, 0, error));
    QVERIFY(store.setCaption(7, 2, QStringLiteral("Reel, side A"), error));

    PictureStore again(folder);
    QVERIFY(again.load(10, error));
    const QVector<TapePicture> p = again.pictures(7);
    // The space in the file name is stored as an underscore, and the second copy of the same photo
    // gets -2 before its extension, so neither overwrites the other.
    QCOMPARE(p,
             (QVector<TapePicture>{{QStringLiteral("Box_front-2.jpg"), QStringLiteral("Again")},
                                   {QStringLiteral("Box_front.jpg"), QStringLiteral("The box")},
                                   {QStringLiteral("reel.png"), QStringLiteral("Reel, side A")}}));
    QVERIFY(again.pictures(8).isEmpty());
    // The stored file must be the original byte for byte, not a picture decoded and saved again,
    // which would cost a JPEG quality.
    QFile copy(again.path(7, p[1]));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QFile original(box);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), original.readAll());
    QVERIFY(copy.fileName().startsWith(folder + QLatin1Char('/')));
}

void TestPictureStore::refusedOnAdding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text") << QByteArray("Side A: 1. Overture\n") << "is not a picture";
    QTest::newRow("empty") << QByteArray() << "is not a picture";
    // The length is given because a zero byte stands in the middle. The start looks like a JPEG,
    // but there is no picture behind it.
    QTest::newRow("a JPEG's first bytes only") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << "is not a picture";
    // 30000 x 30000 would take 3.6 GB once read.
    QTest::newRow("too many pixels") << pngClaiming(30000, 30000) << "too many pixels";
}

// Each row is written under the same .jpg name, so the refusal has to come from the contents and
// not from the extension. The message must name the file, as the user may have picked several.
void TestPictureStore::refusedOnAdding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.jpg"));
    write(file, bytes);
    PictureStore store(dir.filePath(QStringLiteral("pictures")));
    QString error;
    QVERIFY(store.load(1, error));
    QVERIFY(!store.add(1, file, QString(), error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("notes.jpg")), qPrintable(error));
    QVERIFY(store.pictures(1).isEmpty());
    // A refused picture must not leave a tape folder or a half-made copy behind.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("pictures"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestPictureStore::brokenPicture_shownAsSuchWithItsName()
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath(QStringLiteral("pictures")));
    QString error;
    QVERIFY(store.load(1, error));
    QVERIFY(store.add(1, photo(dir.filePath(QStringLiteral("label.png")), QSize(200, 100)), QString(), error));
    const TapePicture p = store.pictures(1).at(0);
    // The file opens with the PNG signature but no valid chunk follows, so it fails only when it
    // is decoded. It replaces the stored copy behind the store's back, while the list still has
    // its entry.
    write(store.path(1, p), QByteArray("\x89PNG\r\n\x1a\n broken", 16));
    error.clear();
    QVERIFY(store.thumbnail(1, p, error).isNull());
    QVERIFY2(error.contains(QStringLiteral("label.png")), qPrintable(error));
    // A file that is gone gets a message of its own, different from the one for a file that cannot
    // be decoded.
    QFile::remove(store.path(1, p));
    error.clear();
    QVERIFY(store.thumbnail(1, p, error).isNull());
    QVERIFY2(error.contains(QStringLiteral("missing")), qPrintable(error));
}

void TestPictureStore::hugePhoto_scaledWhileReading()
{
    QTemporaryDir dir;
    const QString big = photo(dir.filePath(QStringLiteral("big.jpg")), QSize(6000, 4000));
    QString error;
    const QImage small = readPicture(big, QSize(160, 160), error);
    QVERIFY2(!small.isNull(), qPrintable(error));
    QCOMPARE(small.width(), 160);
    // 160 x 4000 / 6000 is 106.7, so 107 is expected, with one pixel allowed for rounding.
    QVERIFY2(qAbs(small.height() - 107) <= 1, qPrintable(QString::number(small.height())));
    // A header claiming more pixels than can be held is refused, not read.
    write(dir.filePath(QStringLiteral("claims.png")), pngClaiming(30000, 30000));
    // The small size asked for does not help: the claimed size alone is enough for a refusal.
    QVERIFY(readPicture(dir.filePath(QStringLiteral("claims.png")), QSize(160, 160), error).isNull());
    QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error));
}

void TestPictureStore::thumbnail_keptUntilThePictureChanges()
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath(QStringLiteral("pictures")));
    QString error;
    QVERIFY(store.load(1, error));
    QVERIFY(store.add(3, photo(dir.filePath(QStringLiteral("wide.png")), QSize(800, 200)), QString(), error));
    const TapePicture p = store.pictures(3).at(0);
    const QImage first = store.thumbnail(3, p, error);
    QCOMPARE(first.size(), QSize(160, 40));
    // The kept thumbnail lies in .thumbs beside the picture and adds .png to the full name, which
    // is why wide.png ends up as wide.png.png.
    const QString cached = QFileInfo(store.path(3, p)).absolutePath() + QStringLiteral("/.thumbs/wide.png.png");
    QVERIFY(QFileInfo::exists(cached));
    // The kept one is used: a mark put into it shows.
    QImage marked = first;
    marked.setPixel(0, 0, qRgb(1, 2, 3));
    // PNG loses nothing, so the marked pixel comes back with exactly the colour set here. A
    // thumbnail made afresh from the gradient would not have it.
    QVERIFY(marked.save(cached, "PNG"));
    QCOMPARE(store.thumbnail(3, p, error).pixel(0, 0), qRgb(1, 2, 3));
    // A newer picture makes a new one.
    QTest::qWait(1100);
    // The new picture is upright instead of wide: 200 x 800 scales to 40 x 160, so an old
    // thumbnail of 160 x 40 is told apart by its size alone.
    photo(store.path(3, p), QSize(200, 800), "PNG");
    QCOMPARE(store.thumbnail(3, p, error).size(), QSize(40, 160));
}

void TestPictureStore::removeLast_takesTheTapesFolder()
{
    QTemporaryDir dir;
    PictureStore store(dir.filePath(QStringLiteral("pictures")));
    QString error;
    QVERIFY(store.load(1, error));
    const QString a = photo(dir.filePath(QStringLiteral("a.png")), QSize(50, 50));
    QVERIFY(store.add(2, a, QString(), error));
    QVERIFY(store.add(2, a, QString(), error));
    const QString folder = QFileInfo(store.path(2, store.pictures(2).at(0))).absolutePath();
    QString thumbError;
    // Making a thumbnail puts a .thumbs folder inside the tape's folder, so the last removal has
    // more to clear than the picture itself.
    store.thumbnail(2, store.pictures(2).at(0), thumbError);
    QVERIFY(store.remove(2, 0, error));
    QCOMPARE(store.pictures(2).size(), 1);
    // Removing position 0 takes a.png, and the remaining copy keeps its name a-2.png: files are
    // not renamed when a place becomes free.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("a-2.png")});
    QVERIFY(store.remove(2, 0, error));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(store.tapeCount(), 0);
}

void TestPictureStore::purge_picturesFollowTheirTapes()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    PictureStore store(folder);
    QString error;
    QVERIFY(store.load(5, error));
    const QString a = photo(dir.filePath(QStringLiteral("two.png")), QSize(20, 20));
    const QString b = photo(dir.filePath(QStringLiteral("four.png")), QSize(20, 20));
    const QString c = photo(dir.filePath(QStringLiteral("five.png")), QSize(20, 20));
    QVERIFY(store.add(2, a, QString(), error));
    QVERIFY(store.add(4, b, QString(), error));
    QVERIFY(store.add(5, c, QString(), error));
    // Remembered now, because after the purge tape 2 means another tape and path() would give that
    // one's folder.
    const QString goneFolder = QFileInfo(store.path(2, store.pictures(2).at(0))).absolutePath();
    // Records 2 and 3 deleted: 4 becomes 2 and 5 becomes 3.
    const QMap<int32_t, int32_t> numbers{{1, 1}, {2, 0}, {3, 0}, {4, 2}, {5, 3}};
    // planPurge() gets the record count before and after along with the mapping, and finishPurge()
    // is told the count that was reached. Between the two calls the tape records themselves would
    // be purged.
    QVERIFY(store.planPurge(
        5, 3, [&](int32_t n) { return numbers.value(n); }, error));
    QVERIFY(store.finishPurge(3, error));
    QCOMPARE(store.pictures(2).value(0).file, QStringLiteral("four.png"));
    QCOMPARE(store.pictures(3).value(0).file, QStringLiteral("five.png"));
    QVERIFY(store.pictures(4).isEmpty() && store.pictures(5).isEmpty());
    QVERIFY(!QFileInfo::exists(goneFolder));
    QVERIFY(QFileInfo::exists(store.path(2, store.pictures(2).at(0))));
    PictureStore again(folder);
    QVERIFY(again.load(3, error));
    // A finished purge leaves nothing for the next load to settle.
    QVERIFY(!again.purgePending());
    QCOMPARE(again.pictures(3).value(0).file, QStringLiteral("five.png"));
}

// The plan goes from 3 records to 2, and the count given to load() decides its fate: 2 means it
// was carried out, 3 means it was undone, and 7 fits neither, so load() fails and the plan stays
// pending.
void TestPictureStore::purgeStoppedHalfWay_settledOnNextLoad_data()
{
    QTest::addColumn<int>("recordsNow");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("atTwo");
    QTest::newRow("the store finished the purge") << 2 << true << "three.png";
    QTest::newRow("the store undid the purge") << 3 << true << "two.png";
    QTest::newRow("neither: left as it was") << 7 << false << "two.png";
}

void TestPictureStore::purgeStoppedHalfWay_settledOnNextLoad()
{
    QFETCH(int, recordsNow);
    QFETCH(bool, loads);
    QFETCH(QString, atTwo);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    {
        PictureStore store(folder);
        QString error;
        QVERIFY(store.load(3, error));
        QVERIFY(store.add(2, photo(dir.filePath(QStringLiteral("two.png")), QSize(20, 20)), QString(), error));
        QVERIFY(store.add(3, photo(dir.filePath(QStringLiteral("three.png")), QSize(20, 20)), QString(), error));
        // Tape 1 keeps its number, 2 is dropped and 3 becomes 2. Tape 2 therefore shows three.png
        // if the plan is completed and two.png if it is not, which is what atTwo checks.
        QVERIFY(store.planPurge(
            3, 2, [](int32_t n) { return n == 1 ? 1
                                      : n == 2  ? 0
                                                : 2; }, error));
        // The program stops here, before the store's purge is known to be done.
    }
    PictureStore store(folder);
    QString error;
    QCOMPARE(store.load(recordsNow, error), loads);
    QCOMPARE(store.pictures(2).value(0).file, atTwo);
    // The plan may be forgotten only when it was settled; after a failed load it must still be
    // there for a later attempt with the right count.
    QCOMPARE(store.purgePending(), !loads);
}

void TestPictureStore::damagedList_reportedAndNothingChanged()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(folder));
    // Well-formed JSON, but the tape's key is a path leading upwards and the entry lists no
    // pictures.
    write(folder + QStringLiteral("/pictures.json"), "{\"version\": 1, \"tapes\": {\"3\": {\"key\": \"../../etc\"}}}");
    PictureStore store(folder);
    QString error;
    QVERIFY(!store.load(3, error));
    QVERIFY2(error.contains(QStringLiteral("could not be read")), qPrintable(error));
    QVERIFY(!store.usable());
    error.clear();
    // After a failed load, adding is refused with the same message. Writing a new list now would
    // replace the old one, whose contents were never understood.
    QVERIFY(!store.add(3, photo(dir.filePath(QStringLiteral("x.png")), QSize(20, 20)), QString(), error));
    QVERIFY(error.contains(QStringLiteral("could not be read")));
    QFile list(folder + QStringLiteral("/pictures.json"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The damaged file must be left exactly as found, so it can still be looked at or repaired by
    // hand.
    QCOMPARE(list.readAll(), QByteArray("{\"version\": 1, \"tapes\": {\"3\": {\"key\": \"../../etc\"}}}"));
}

void TestPictureStore::listThatCannotBeWritten_addLeavesNothingBehind()
{
    QTemporaryDir dir;
    // A temporary folder is open to its owner alone. Others get read and enter rights, or the
    // process without privileges could not even reach the pictures.
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    const QString source = photo(dir.filePath(QStringLiteral("p.png")), QSize(20, 20));
    {
        PictureStore store(folder);
        QString error;
        QVERIFY(store.load(2, error));
        QVERIFY(store.add(1, source, QString(), error));
    }
    // The pictures folder and the tapes' folders are the owner's alone to write.
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    for (const QString &sub : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ::chmod(QFile::encodeName(folder + QLatin1Char('/') + sub).constData(), 0755);
    const QByteArray got = runUnprivileged([&] {
        PictureStore store(folder);
        QString error;
        if (!store.load(2, error))
            return QByteArray("load failed");
        // Two different cases: tape 1 already has a folder with a picture, while tape 2 would need
        // a new one. Neither may succeed, and error keeps the message of the second.
        if (store.add(1, source, QString(), error) || store.add(2, source, QString(), error))
            return QByteArray("added");
        return error.toUtf8() + "|" + QByteArray::number(store.pictures(1).size())
            + QByteArray::number(store.pictures(2).size());
    });
    // The text ends with the two counts side by side: 1 for tape 1, which keeps its old picture,
    // and 0 for tape 2. So the failed additions must not show in the store's memory either.
    QVERIFY2(got.endsWith("|10"), got.constData());
    QVERIFY2(got.contains("could not"), got.constData());
    PictureStore store(folder);
    QString error;
    // Read again from disk with full rights, to see that the failed attempts changed nothing
    // there.
    QVERIFY(store.load(2, error));
    QCOMPARE(store.pictures(1).size(), 1);
    QCOMPARE(store.tapeCount(), 1);
}

QTEST_MAIN(TestPictureStore)
#include "tst_picturestore.moc"
