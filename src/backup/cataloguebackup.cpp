// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/cataloguebackup.h"

#include "catalogue/taperecord.h"
#include "files/fileio.h"
#include "files/safefile.h"
#include "platform/appfolder.h"
#include "platform/archivelibrary.h"
#include "platform/settings.h"
#include "store/recordstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>

#include <zlib.h>

#include <cerrno>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// Packs a catalogue's files into a gzip tar archive with a manifest of sizes and SHA-256 sums, and
// puts such an archive back. write() fills a temporary file, reads it back and then renames it. A
// restore takes two calls: stage() checks the archive and unpacks it beside the current files,
// then install() moves the current files aside and the staged ones in. A marker file in the store
// folder names the step reached, and recoverRestore() uses it to finish or undo a restore that
// stopped. The functions at the end name the automatic backups and remove old ones.
const QString kManifestName = QStringLiteral("manifest.txt");
const QByteArray kManifestTitle = "Vondle catalogue backup";
constexpr qsizetype ManifestLimit = 64 * 1024;
constexpr qint64 Chunk = 1 << 20;
// The store's files grow with the catalogue; no other file of a catalogue
// (presets, auto-fill, settings, label layouts, a picture) comes near this.
constexpr qint64 OtherMemberLimit = qint64(256) << 20;

// Frees through the library table that archiveLibrary() gives, not through a linked symbol.
// archive_free also closes an archive that is still open, which for a writer can call
// writeToDevice() once more.
struct ArchiveDeleter {
    void operator()(archive *a) const { archiveLibrary()->archive_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveDeleter>;
struct EntryDeleter {
    void operator()(archive_entry *e) const { archiveLibrary()->archive_entry_free(e); }
};

struct WriteTarget {
    QIODevice *device = nullptr;
};

// The write callback of libarchive: the count written, or -1 with the error set on the archive. A
// short write counts as a failure, so the device's own message reaches archiveError() and the
// user.
la_ssize_t writeToDevice(archive *a, void *data, const void *buffer, size_t length)
{
    auto *t = static_cast<WriteTarget *>(data);
    const qint64 n = t->device->write(static_cast<const char *>(buffer), qint64(length));
    if (n != qint64(length)) {
        archiveLibrary()->archive_set_error(a, EIO, "%s", qPrintable(t->device->errorString()));
        return -1;
    }
    return la_ssize_t(n);
}

// What the read callback works on. The buffer lives here because libarchive goes on using the
// pointer after the callback has returned. The count is of compressed bytes and serves as the
// progress of a restore.
struct ReadSource {
    QIODevice *device = nullptr;
    QByteArray buffer = QByteArray(64 * 1024, '\0');
    qint64 read = 0;
};

// The read callback of libarchive: it hands out the shared buffer and its fill. 0 tells the
// library that the input has ended, a negative value that reading failed.
la_ssize_t readFromDevice(archive *a, void *data, const void **buffer)
{
    auto *s = static_cast<ReadSource *>(data);
    const qint64 n = s->device->read(s->buffer.data(), s->buffer.size());
    if (n < 0) {
        archiveLibrary()->archive_set_error(a, EIO, "%s", qPrintable(s->device->errorString()));
        return -1;
    }
    s->read += n;
    *buffer = s->buffer.constData();
    return la_ssize_t(n);
}

QString archiveError(archive *a)
{
    const char *text = archiveLibrary()->archive_error_string(a);
    return text ? QString::fromLocal8Bit(text)
                : QCoreApplication::translate("CatalogueBackup", "unknown archive error");
}

// libarchive reads a gzip stream without checking its CRC, so damage outside
// the files' own bytes (headers, padding) would pass unnoticed: the whole
// stream is inflated once and zlib checks its CRC and length.
bool gzipStreamIntact(QIODevice *in)
{
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and check the CRC and length at
    // the end; plain MAX_WBITS would expect a zlib header instead.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return false;
    std::vector<unsigned char> input(size_t(1) << 16), output(size_t(1) << 16);
    bool ended = false;
    bool bad = false;
    while (!ended && !bad) {
        const qint64 n = in->read(reinterpret_cast<char *>(input.data()), qint64(input.size()));
        // The end of the file and a read error both stop here. As ended is still false then, an
        // empty, cut or unreadable stream counts as damaged.
        if (n <= 0)
            break;
        z.next_in = input.data();
        z.avail_in = uInt(n);
        while (z.avail_in > 0) {
            // The output is overwritten on each round, since nothing but the check is wanted.
            // Memory use stays at two 64 KiB buffers however large the archive unpacks.
            z.next_out = output.data();
            z.avail_out = uInt(output.size());
            const int r = inflate(&z, Z_NO_FLUSH);
            if (r == Z_STREAM_END) {
                ended = true;
                break;
            }
            if (r != Z_OK) {
                bad = true;
                break;
            }
        }
    }
    // Nothing may follow the one stream the backup writes.
    const bool trailing = ended && (z.avail_in > 0 || !in->atEnd());
    inflateEnd(&z);
    // All three must hold: the stream reached its own end, zlib found no error on the way, and no
    // byte was left over in the buffer or in the file.
    return ended && !bad && !trailing;
}

// The permission bits of the file at path, -1 when there is none.
int fileMode(const QString &path)
{
    // stat follows a symbolic link, so the bits are those of the file it leads to. The mask leaves
    // out the file type and the set-id bits.
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

} // namespace

// The mode of the store's own files, which copies of them must not exceed.
int catalogueMode(const CatalogueFiles &files)
{
    // The data file is asked first, then ReelData.INF and ReelData.IDX, and the first one that
    // exists decides. This relies on entries() listing the three store files at 0, 1 and 2.
    // Execute bits are dropped; -1 means that there is no store file yet.
    for (int i : {2, 0, 1}) {
        const int mode = fileMode(files.entries()[i].path);
        if (mode >= 0)
            return mode & 0666;
    }
    return -1;
}

// Makes the folder if needed and narrows one that is too open. Bits are only taken away: with 0750
// wanted, an existing 0755 becomes 0750, while 0700 stays as it is. On failure error holds the
// text for the user.
bool makeBackupsFolder(const QString &folder, const CatalogueFiles &from, QString &error)
{
    // Files of mode 0640 give a folder of 0750: the read bits 0440 shifted by two are the search
    // bits 0110, and the owner gets everything. With no store file the folder is for its owner
    // alone.
    const int files = catalogueMode(from);
    // Read access to the files gives search access to the folder.
    const mode_t wanted = files < 0 ? 0700 : mode_t(files | ((files & 0444) >> 2)) | 0700;
    struct stat st;
    const QByteArray path = QFile::encodeName(folder);
    // An existing name is no error yet, as what it is gets looked at below. After another failure
    // the parent folders are made and mkdir is tried once more, so errno in the message belongs to
    // the last attempt, or to mkpath.
    if (::mkdir(path.constData(), wanted) != 0 && errno != EEXIST) {
        if (!QDir().mkpath(QFileInfo(folder).absolutePath()) || ::mkdir(path.constData(), wanted) != 0) {
            error = QCoreApplication::translate("CatalogueBackup", "the folder %1 cannot be made: %2")
                        .arg(QDir::toNativeSeparators(folder), fileErrorText(errno));
            return false;
        }
    }
    // lstat does not follow links, so a symbolic link under this name is refused even when it
    // leads to a folder. The chmod below therefore works on a real folder.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = QCoreApplication::translate("CatalogueBackup", "%1 is not a folder")
                    .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // A folder made by an earlier version may be more open than its files.
    if ((st.st_mode & 0777 & ~wanted) != 0 && ::chmod(path.constData(), st.st_mode & wanted & 0777) != 0) {
        error = QCoreApplication::translate("CatalogueBackup", "the folder %1 cannot be made private: %2")
                    .arg(QDir::toNativeSeparators(folder), fileErrorText(errno));
        return false;
    }
    return true;
}

// Gives each file's name in the archive and its path on the disk. The first three must stay INF,
// IDX and DAT in this order, because catalogueMode() and checkStore() use their positions. A path
// may be empty when the catalogue has no such file, and callers have to skip it. The pictures are
// searched for on each call, so the list can change between two calls.
QVector<CatalogueFiles::Entry> CatalogueFiles::entries() const
{
    const QString store = storeFolder.endsWith(QLatin1Char('/')) ? storeFolder : storeFolder + QLatin1Char('/');
    QVector<Entry> list{
        {QStringLiteral("data/ReelData.INF"), store + QStringLiteral("ReelData.INF")},
        {QStringLiteral("data/ReelData.IDX"), store + QStringLiteral("ReelData.IDX")},
        {QStringLiteral("data/ReelData.DAT"), store + QStringLiteral("ReelData.DAT")},
        {QStringLiteral("HTMLPresets.dat"), presetsPath},
        {QStringLiteral("AutoFillText.txt"), autoFillPath},
        {QStringLiteral("settings.conf"), settingsPath},
        {QStringLiteral("LabelLayouts.json"), labelLayoutsPath},
        {QStringLiteral("SavedSearches.txt"), savedSearchesPath},
    };
    if (picturesFolder.isEmpty())
        return list;
    // The pictures as they are now, and those a restore has staged beside them.
    QStringList names;
    QDirIterator it(picturesFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A staged picture is listed under its final name. That is how install() and
        // discardStaged() find pictures which the backup holds and the current catalogue does not.
        QString name = QStringLiteral("pictures/") + QDir(picturesFolder).relativeFilePath(path);
        if (name.endsWith(QLatin1String(StagedSuffix)))
            name.chop(qsizetype(qstrlen(StagedSuffix)));
        // picturePath() filters out what a backup may not hold, such as hidden files or deeper
        // folders. The second test matters when a picture and its staged successor lie side by
        // side: both give the same name.
        if (!picturePath(name).isEmpty() && !names.contains(name))
            names.append(name);
    }
    // The iterator's order depends on the file system; sorting gives the same order in the archive
    // and in the manifest for the same set of pictures.
    names.sort();
    for (const QString &name : std::as_const(names))
        list.append({name, picturePath(name)});
    return list;
}

// Turns an archive name into a path in the pictures folder, or into an empty string if the name is
// not allowed. Names read from an archive go through here before they become paths, so loosening a
// test widens where a restore can write. "pictures/12/a.jpg" is accepted; "pictures/../a.jpg"
// fails on its leading dot, and "pictures/a.jpg" fails because a single part must be
// pictures.json.
QString CatalogueFiles::picturePath(const QString &name) const
{
    const QString head = QStringLiteral("pictures/");
    if (picturesFolder.isEmpty() || !name.startsWith(head) || name.size() > 300)
        return {};
    const QStringList parts = name.mid(head.size()).split(QLatin1Char('/'));
    // The list itself, or a picture in a tape's folder; nothing hidden, nothing outside.
    if (parts.size() < 1 || parts.size() > 2)
        return {};
    // An empty part comes from a doubled or a final slash. The two suffixes are kept for the
    // restore's own files, so a picture carrying one could be taken for a staged or replaced file.
    for (const QString &part : parts)
        if (part.isEmpty() || part.startsWith(QLatin1Char('.')) || part.contains(QLatin1Char('\\'))
            || part.endsWith(QLatin1String(ReplacedSuffix)) || part.endsWith(QLatin1String(StagedSuffix)))
            return {};
    if (parts.size() == 1 && parts.constFirst() != QLatin1String("pictures.json"))
        return {};
    return picturesFolder + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

CatalogueFiles catalogueFiles(const AppFolder &folder, const Settings &settings)
{
    // The values go by position: a new field in CatalogueFiles has to be matched here in the same
    // place.
    return {folder.dataDir(),          folder.presetsPath(), folder.autoFillPath(),     settings.filePath(),
            folder.labelLayoutsPath(), folder.picturesDir(), folder.savedSearchesPath()};
}

QString backupsFolder(const AppFolder &folder)
{
    return folder.dir() + QStringLiteral("/backups");
}

// Writes the manifest as lines of "key: value", the files last. The text is also what two
// manifests are compared by, in write() and in readArchive(), so the same contents must give the
// same bytes.
QByteArray BackupManifest::toText() const
{
    QByteArray out = kManifestTitle + '\n';
    out += "format: 1\n";
    out += "program: " + program.toUtf8() + '\n';
    out += "created: " + created.toUtf8() + '\n';
    out += "tapes: " + QByteArray::number(tapes) + '\n';
    out += "records: " + QByteArray::number(records) + '\n';
    for (const File &f : files)
        out += "file: " + f.name.toUtf8() + ' ' + QByteArray::number(f.size) + ' ' + f.sha256 + '\n';
    return out;
}

// Reads what toText() writes. Keys it does not know are skipped, but a line without ": " is
// damage. m is emptied first and filled along the way, so after a failure it may hold a part and
// must not be used.
bool BackupManifest::fromText(const QByteArray &text, BackupManifest &m, QString &error)
{
    m = BackupManifest();
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != kManifestTitle) {
        error = QCoreApplication::translate("CatalogueBackup", "the manifest is not one of a Vondle backup");
        return false;
    }
    bool format = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(": ");
        if (colon < 0) {
            error = QCoreApplication::translate("CatalogueBackup", "the manifest has a damaged line");
            return false;
        }
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 2);
        // Stays true for keys whose value is plain text; only the number conversions can clear it.
        bool ok = true;
        if (key == "format") {
            if (value != "1") {
                error = QCoreApplication::translate("CatalogueBackup", "the backup was made by a newer program");
                return false;
            }
            format = true;
        } else if (key == "program") {
            m.program = QString::fromUtf8(value);
        } else if (key == "created") {
            m.created = QString::fromUtf8(value);
        } else if (key == "tapes") {
            m.tapes = value.toInt(&ok);
        } else if (key == "records") {
            m.records = value.toInt(&ok);
        } else if (key == "file") {
            const QList<QByteArray> parts = value.split(' ');
            File f;
            if (parts.size() == 3) {
                f.name = QString::fromUtf8(parts[0]);
                f.size = parts[1].toLongLong(&ok);
                f.sha256 = parts[2];
            }
            // A file line has three parts: name, size and 64 hex digits of SHA-256. The count is
            // tested first, since with any other count nothing was converted. Whether the digits
            // are right shows later, when readArchive() compares them with the sum it worked out.
            if (parts.size() != 3 || !ok || f.size < 0 || f.sha256.size() != 64) {
                error = QCoreApplication::translate("CatalogueBackup", "the manifest has a damaged line");
                return false;
            }
            m.files.append(f);
            continue;
        }
        if (!ok) {
            error = QCoreApplication::translate("CatalogueBackup", "the manifest has a damaged line");
            return false;
        }
    }
    // The format line may stand anywhere after the title but has to be there; without it the other
    // values cannot be relied on to mean what this code takes them for.
    if (!format) {
        error = QCoreApplication::translate("CatalogueBackup", "the manifest has no format line");
        return false;
    }
    return true;
}

// The pointer leads into files and holds until that list changes. The comparison is exact,
// including upper and lower case, and null means not listed.
const BackupManifest::File *BackupManifest::find(const QString &name) const
{
    for (const File &f : files)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Returns false so that a caller can record the error and leave in one statement.
bool CatalogueBackup::fail(const QString &error)
{
    m_error = error;
    return false;
}

// Makes the backup in three steps: writeArchive() to a temporary file, readArchive() over the
// result, then the rename. Until the rename, an older archive at archivePath is untouched. On
// failure errorString() tells why.
bool CatalogueBackup::write(const CatalogueFiles &from, const QString &program, int32_t tapes, int32_t records,
                            const QString &archivePath, const BackupProgress &progress)
{
    m_error.clear();
    m_cancelled = false;
    // The archive is written and read back under a name of its own; only a
    // copy that checks takes the place of what the path held.
    const QString folder = QFileInfo(archivePath).absolutePath();
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and can replace the old archive in one step.
    const QString temp = fileio::tempFileName(folder, QStringLiteral(".tmp"));
    BackupManifest written;
    if (!writeArchive(from, program, tapes, records, temp, archivePath, written, progress)) {
        m_files.remove(temp);
        return false;
    }
    BackupManifest read;
    const bool ok = [&] {
        if (!readArchive(temp, nullptr, nullptr, read, {}))
            return false;
        // readArchive() has already matched the files with the manifest inside the archive. This
        // compares that manifest with the one built while writing, which also covers the counts,
        // the program and the time.
        if (read.toText() != written.toText())
            return fail(QCoreApplication::translate("CatalogueBackup", "%1 does not read back as it was written")
                            .arg(QDir::toNativeSeparators(archivePath)));
        QString error;
        // The folder is synced after the rename, because otherwise the new name itself could be
        // lost in a crash.
        if (!m_files.rename(temp, archivePath, error) || !m_files.syncFolder(folder, error))
            return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                            .arg(QDir::toNativeSeparators(archivePath), error));
        return true;
    }();
    if (!ok) {
        // Errors from reading back may speak of the temporary name or of no file at all, so the
        // path the user chose is put in front unless the text already has it.
        if (!m_error.contains(QDir::toNativeSeparators(archivePath)))
            m_error = QCoreApplication::translate("CatalogueBackup", "%1 does not read back: %2")
                          .arg(QDir::toNativeSeparators(archivePath), m_error);
        // When only the sync of the folder failed, the rename has already taken the temporary file
        // away.
        if (m_files.exists(temp))
            m_files.remove(temp);
    }
    return ok;
}

// Checks an archive without writing anything: the gzip stream, the names, the sizes and the sums.
// The store inside is not opened, as this happens only when files are unpacked.
bool CatalogueBackup::verify(const QString &archivePath, BackupManifest &manifest)
{
    m_error.clear();
    m_cancelled = false;
    return readArchive(archivePath, nullptr, nullptr, manifest, {});
}

bool CatalogueBackup::writeArchive(const CatalogueFiles &from, const QString &program, int32_t tapes, int32_t records,
                                   const QString &tempPath, const QString &archivePath, BackupManifest &manifest,
                                   const BackupProgress &progress)
{
    // A file opened for the backup and its size at that moment. The tar header needs the size
    // before the data, so it is fixed here and the copying keeps to it.
    struct Source {
        CatalogueFiles::Entry entry;
        std::unique_ptr<QIODevice> device;
        qint64 size = 0;
    };
    QString error;
    const ArchiveLibrary *la = archiveLibrary(&error);
    if (!la)
        return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(archivePath), error));
    std::vector<Source> sources;
    qint64 total = 0;
    // All sources are opened before the output is created: a file that cannot be read ends the
    // backup before anything is written, and the total for the progress is known from the start.
    for (const CatalogueFiles::Entry &e : from.entries()) {
        if (e.path.isEmpty() || !m_files.exists(e.path))
            continue; // a file the catalogue has not made yet
        auto device = m_files.openForReading(e.path, error);
        if (!device)
            return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(e.path), error));
        const qint64 size = device->size();
        if (!e.name.startsWith(QLatin1String("data/")) && size > OtherMemberLimit)
            return fail(readProblemText(e.path, ReadResult::TooLarge, 0));
        total += size;
        sources.push_back({e, std::move(device), size});
    }

    std::unique_ptr<StreamFile> out = m_files.createFile(tempPath, error);
    if (!out)
        return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(archivePath), error));
    // Never more open than the catalogue's own files.
    out->setMode(catalogueMode(from));
    // The order of declaration matters: a is destroyed first, and closing it then may still write
    // through target to out.
    WriteTarget target{out.get()};
    ArchivePtr a(la->archive_write_new());
    la->archive_write_add_filter_gzip(a.get());
    la->archive_write_set_format_pax_restricted(a.get());
    // Without this, libarchive fills the last block up with zeros. These would follow the gzip
    // stream, and gzipStreamIntact() refuses anything after it.
    la->archive_write_set_bytes_in_last_block(a.get(), 1);
    if (la->archive_write_open(a.get(), &target, nullptr, writeToDevice, nullptr) != ARCHIVE_OK)
        return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(archivePath), archiveError(a.get())));

    const auto writeFailed = [&] {
        return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(archivePath), archiveError(a.get())));
    };
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Starts an entry as a regular file, the one type readArchive() accepts. The entries carry the
    // time of the backup and mode 0600, not those of the source; a restore picks the mode from the
    // files on the disk. Anything but ARCHIVE_OK, even a warning, counts as failure.
    const auto header = [&](const QString &name, qint64 size) {
        std::unique_ptr<archive_entry, EntryDeleter> entry(la->archive_entry_new());
        la->archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
        la->archive_entry_set_size(entry.get(), size);
        la->archive_entry_set_filetype(entry.get(), AE_IFREG);
        la->archive_entry_set_perm(entry.get(), 0600);
        la->archive_entry_set_mtime(entry.get(), now, 0);
        return la->archive_write_header(a.get(), entry.get()) == ARCHIVE_OK;
    };

    manifest = BackupManifest();
    manifest.program = program;
    manifest.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    manifest.tapes = tapes;
    manifest.records = records;
    QByteArray buffer(Chunk, '\0');
    qint64 done = 0;
    for (Source &s : sources) {
        if (!header(s.entry.name, s.size))
            return writeFailed();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 left = s.size;
        // Copies exactly the size given in the header. If the file has grown since it was opened,
        // the rest is left out; if it has shrunk, read gives 0 with bytes still due and the backup
        // fails.
        while (left > 0) {
            const qint64 n = s.device->read(buffer.data(), qMin(left, Chunk));
            if (n <= 0)
                return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be read: %2")
                                .arg(QDir::toNativeSeparators(s.entry.path),
                                     n < 0
                                         ? s.device->errorString()
                                         : QCoreApplication::translate("CatalogueBackup", "the file became shorter")));
            // The sum is taken from the very bytes handed to the archive, not from a second
            // reading, so it describes what was stored.
            hash.addData(QByteArrayView(buffer.constData(), n));
            if (la->archive_write_data(a.get(), buffer.constData(), size_t(n)) != la_ssize_t(n))
                return writeFailed();
            left -= n;
            done += n;
            // A progress function that returns false cancels. The flag lets the caller tell this
            // from an error, as both return false.
            if (progress && !progress(done, total)) {
                m_cancelled = true;
                return fail(QCoreApplication::translate("CatalogueBackup", "The backup was cancelled."));
            }
        }
        manifest.files.append({s.entry.name, s.size, hash.result().toHex()});
    }
    // The manifest comes last in the archive because its sums are known only once the files have
    // been copied.
    const QByteArray text = manifest.toText();
    if (!header(kManifestName, text.size())
        || la->archive_write_data(a.get(), text.constData(), size_t(text.size())) != la_ssize_t(text.size()))
        return writeFailed();
    // Closing writes the tar end and the gzip trailer through the callback, so it has to succeed
    // before the file is committed.
    if (la->archive_write_close(a.get()) != ARCHIVE_OK)
        return writeFailed();
    if (!out->commit())
        return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(archivePath), out->errorString()));
    return true;
}

// First half of a restore: checks the archive, then unpacks it beside the current files under the
// staged suffix, leaving the files in use as they are. If it succeeds, the staged files and the
// marker stay for install(); if the unpacking or the store check fails, they are removed.
bool CatalogueBackup::stage(const QString &archivePath, const CatalogueFiles &to, BackupManifest &manifest,
                            const BackupProgress &progress)
{
    m_error.clear();
    m_cancelled = false;
    // Leftovers of an earlier attempt have to go first, or install() could move in a staged file
    // that is not from this archive.
    discardStaged(to);
    // Read through once without writing a byte, so that the manifest is known
    // and each file is unpacked no larger than it declares (a bomb stops there).
    BackupManifest declared;
    // Joins the two passes into one progress. With a total of 100, the second pass at 30 reports 1
    // * 100 + 30 = 130 of 200.
    const auto half = [&](int part) -> BackupProgress {
        if (!progress)
            return {};
        return [&progress, part](qint64 done, qint64 total) { return progress(part * total + done, 2 * total); };
    };
    if (!readArchive(archivePath, nullptr, nullptr, declared, half(0)))
        return false;
    // The first pass has compared these sizes with the real contents, so the sum is what the
    // unpacking will take.
    qint64 needed = 0;
    for (const BackupManifest::File &f : declared.files)
        needed += f.size;
    // The space is asked for on the parent's file system, as the store folder may not exist yet.
    // If the system cannot tell, the test is skipped and a full disk shows when writing.
    const QStorageInfo disk(QFileInfo(to.storeFolder).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed)
        return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(to.storeFolder), fileErrorText(ENOSPC)));
    // A start-up after a crash from here on removes what was staged.
    QDir().mkpath(to.storeFolder);
    // The marker goes first, so that no staged file exists without it. The empty flags read as
    // false for each file, which fits this step: nothing has been replaced yet.
    const bool ok = writeMarker(to, to.entries(), QStringLiteral("staging"), {})
        && readArchive(archivePath, &to, &declared, manifest, half(1));
    if (!ok)
        discardStaged(to);
    return ok;
}

// One reader for three uses. With to null the archive is only checked; with to set its files are
// unpacked under staged names. With declared set, the manifest of an earlier pass limits each
// file's size and must come out the same at the end. After a failure, files staged so far remain,
// and the caller removes them.
bool CatalogueBackup::readArchive(const QString &archivePath, const CatalogueFiles *to, const BackupManifest *declared,
                                  BackupManifest &manifest, const BackupProgress &progress)
{
    {
        QString error;
        const ArchiveLibrary *la = archiveLibrary(&error);
        if (!la)
            return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(archivePath), error));
        auto in = m_files.openForReading(archivePath, error);
        if (!in)
            return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(archivePath), error));
        // Anything but a gzip stream (a CSV renamed, say) was never a backup.
        if (in->peek(2) != QByteArrayView("\x1f\x8b"))
            return fail(QCoreApplication::translate("CatalogueBackup", "%1 is not a Vondle backup")
                            .arg(QDir::toNativeSeparators(archivePath)));
        // This check reads the device to its end, which is why the archive is opened again
        // afterwards.
        if (!gzipStreamIntact(in.get()))
            return fail(QCoreApplication::translate("CatalogueBackup", "the archive is damaged (%1)")
                            .arg(QCoreApplication::translate("CatalogueBackup", "its compressed data does not check")));
        in = m_files.openForReading(archivePath, error);
        if (!in)
            return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(archivePath), error));
        const qint64 archiveSize = in->size();
        // Declared before a, which uses it through the callback and is destroyed first. The
        // progress compares its count of compressed bytes with the archive's size.
        ReadSource source{in.get()};
        ArchivePtr a(la->archive_read_new());
        // Only gzip and tar are enabled, so an archive in another format fails instead of being
        // unpacked.
        la->archive_read_support_filter_gzip(a.get());
        la->archive_read_support_format_tar(a.get());
        const auto damaged = [&] {
            return fail(QCoreApplication::translate("CatalogueBackup", "the archive is damaged (%1)")
                            .arg(archiveError(a.get())));
        };
        if (la->archive_read_open(a.get(), &source, nullptr, readFromDevice, nullptr) != ARCHIVE_OK)
            return damaged();

        // The names allowed in the archive. An empty path means that the file is checked and not
        // written.
        std::map<QString, QString> targets; // archive name -> path
        for (const CatalogueFiles::Entry &e : (to ? *to : CatalogueFiles()).entries())
            targets[e.name] = to ? e.path : QString();
        std::map<QString, std::pair<qint64, QByteArray>> found; // name -> size, hash
        QByteArray manifestText;
        bool haveManifest = false;
        QByteArray buffer(Chunk, '\0');
        for (;;) {
            archive_entry *entry = nullptr;
            const int r = la->archive_read_next_header(a.get(), &entry);
            if (r == ARCHIVE_EOF)
                break;
            // A warning still comes with a usable entry. Other results, including those that
            // libarchive would let a caller retry, end the reading as damage.
            if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
                return damaged();
            const char *rawName = la->archive_entry_pathname_utf8(entry);
            const QString name = rawName ? QString::fromUtf8(rawName) : QString();
            const bool isManifest = name == kManifestName;
            // Pictures the catalogue has not now are welcome too.
            if (!isManifest && !targets.count(name)) {
                // Checked only, the name is still one a catalogue can hold.
                CatalogueFiles probe;
                // Any folder name would do: picturePath() refuses when there is none, and here it
                // only matters whether the answer is empty.
                probe.picturesFolder = QStringLiteral("pictures");
                if (to && !to->picturePath(name).isEmpty())
                    targets[name] = to->picturePath(name);
                else if (!to && !probe.picturePath(name).isEmpty())
                    targets[name] = QString();
            }
            // Links, folders and unknown names end the reading. A name such as "../x" is neither
            // in the list nor a picture, so no path is ever built from it.
            if (la->archive_entry_filetype(entry) != AE_IFREG || (!isManifest && !targets.count(name)))
                return fail(QCoreApplication::translate("CatalogueBackup",
                                                        "the archive holds \"%1\", which is not part of a catalogue")
                                .arg(name));
            // A second entry of the same name would overwrite a staged file whose sum is already
            // recorded.
            if ((isManifest && haveManifest) || found.count(name))
                return fail(QCoreApplication::translate("CatalogueBackup", "the archive holds \"%1\" twice").arg(name));
            // The limit for the entry. It is compared only in a pass with declared, where the
            // manifest's size replaces it; the manifest itself is held to ManifestLimit below.
            qint64 cap = ManifestLimit;
            if (declared && !isManifest) {
                const BackupManifest::File *f = declared->find(name);
                if (!f)
                    return fail(
                        QCoreApplication::translate("CatalogueBackup", "\"%1\" is not in the manifest").arg(name));
                cap = f->size;
            }
            std::unique_ptr<StreamFile> out;
            // Staging next to the target means that install() only has to rename within one
            // folder.
            if (!isManifest && !targets[name].isEmpty()) {
                const QString staged = targets[name] + QLatin1String(StagedSuffix);
                QDir().mkpath(QFileInfo(staged).absolutePath());
                out = m_files.createFile(staged, error);
                if (!out)
                    return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                                    .arg(QDir::toNativeSeparators(staged), error));
                // A restore never leaves a file more open than the one it replaces.
                const int mode = fileMode(m_files.exists(targets[name]) ? targets[name] : QString());
                // With no current file to replace, the mode is that of the store's own files.
                out->setMode(mode >= 0 ? mode : catalogueMode(*to));
            }
            QCryptographicHash hash(QCryptographicHash::Sha256);
            qint64 size = 0;
            // archive_read_data gives 0 at the end of the entry and a negative value for an error.
            // At most 1 MiB is held at a time.
            for (;;) {
                const la_ssize_t n = la->archive_read_data(a.get(), buffer.data(), size_t(buffer.size()));
                if (n < 0)
                    return damaged();
                if (n == 0)
                    break;
                size += n;
                // Tested before the block is written, so a staged file never grows beyond the size
                // the manifest gives.
                if (declared && !isManifest && size > cap)
                    return fail(
                        QCoreApplication::translate("CatalogueBackup", "\"%1\" is larger than the manifest says")
                            .arg(name));
                if (isManifest) {
                    // The manifest is collected in memory, so it must be refused before it is
                    // appended: 65536 bytes pass, one more does not.
                    if (manifestText.size() + n > ManifestLimit)
                        return fail(QCoreApplication::translate("CatalogueBackup", "the manifest is too large"));
                    manifestText.append(buffer.constData(), n);
                    continue;
                }
                hash.addData(QByteArrayView(buffer.constData(), n));
                if (out && out->write(buffer.constData(), n) != n)
                    return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                                    .arg(QDir::toNativeSeparators(targets[name] + QLatin1String(StagedSuffix)),
                                         out->errorString()));
                if (progress && !progress(source.read, archiveSize)) {
                    m_cancelled = true;
                    return fail(QCoreApplication::translate("CatalogueBackup", "The restore was cancelled."));
                }
            }
            // The manifest is not put in found, because it does not list itself and the check
            // below would then miss it.
            if (isManifest) {
                haveManifest = true;
                continue;
            }
            if (out && !out->commit())
                return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                                .arg(QDir::toNativeSeparators(targets[name] + QLatin1String(StagedSuffix)),
                                     out->errorString()));
            // Recorded only after the commit, with the size and sum of the bytes that were really
            // read.
            found[name] = {size, hash.result().toHex()};
        }
        if (!haveManifest)
            return fail(QCoreApplication::translate("CatalogueBackup", "the archive has no manifest"));
        if (!BackupManifest::fromText(manifestText, manifest, error))
            return fail(error);
        // Manifest and archive are compared both ways: a listed file must be there with its size
        // and sum, and, in the loop after this, a file that is there must be listed.
        for (const BackupManifest::File &f : manifest.files) {
            auto it = found.find(f.name);
            if (it == found.end())
                return fail(
                    QCoreApplication::translate("CatalogueBackup", "\"%1\" is missing from the archive").arg(f.name));
            if (it->second.first != f.size || it->second.second != f.sha256)
                return fail(
                    QCoreApplication::translate("CatalogueBackup", "\"%1\" does not match its checksum").arg(f.name));
        }
        for (const auto &[name, value] : found)
            if (!manifest.find(name))
                return fail(QCoreApplication::translate("CatalogueBackup", "\"%1\" is not in the manifest").arg(name));
        // The size limits came from the first pass. If the archive was exchanged in between, the
        // manifests differ and the restore stops.
        if (declared && manifest.toText() != declared->toText())
            return fail(QCoreApplication::translate("CatalogueBackup", "the archive changed while it was read"));
        return to ? checkStore(*to, manifest) : true;
    }
}

// Checks the staged store before it may replace the current one. The three store files must be in
// the backup; the other files are optional.
bool CatalogueBackup::checkStore(const CatalogueFiles &to, const BackupManifest &manifest)
{
    const QVector<CatalogueFiles::Entry> entries = to.entries();
    for (int i = 0; i < 3; ++i)
        if (!manifest.find(entries[i].name))
            return fail(
                QCoreApplication::translate("CatalogueBackup", "the archive holds no \"%1\"").arg(entries[i].name));
    const auto staged = [&](int i) { return entries[i].path + QLatin1String(StagedSuffix); };
    // The same check as opening the store, and stricter: a backup is made of
    // an open store, whose files hold exactly the entries and records it
    // counts, so even what an interrupted add leaves is refused here.
    StoreDamage d;
    // The staged INF, IDX and DAT files are given in that order, and the journal path is empty
    // because a backup holds no journal.
    const DbResult r = assessStoreFiles("qDBOpen", TapeRecordLength, staged(0), staged(1), staged(2), QString(), d);
    if (!r.ok())
        return fail(
            QCoreApplication::translate("CatalogueBackup", "the unpacked store cannot be read: %1").arg(r.message));
    if (d.found || d.indexEntries != d.counted || d.dataRecords != d.counted || d.indexCut || d.dataCut)
        return fail(QCoreApplication::translate("CatalogueBackup", "the store's files are damaged: %1")
                        .arg(storeDamageSummary(d)));
    // records counts deleted records too, tapes does not: 100 counted with 4 deleted asks for 100
    // records and 96 tapes in the manifest.
    const int32_t total = d.counted, deleted = d.deletedCounted;
    if (manifest.records != total || manifest.tapes != total - deleted)
        return fail(
            QCoreApplication::translate("CatalogueBackup", "the store's counts do not agree with the manifest"));
    return true;
}

namespace {

// The restore's marker: the step reached and, for each file, whether a
// current one was there and whether the backup holds one.
struct RestoreMarker {
    // One of staging, aside, install, cleanup or undo. recoverRestore() goes forward for install
    // and cleanup and goes back for the others, so a new step has to be sorted in there.
    QString step;
    struct File {
        bool hadOld = false;
        bool inBackup = false;
        QString path;
    };
    std::vector<File> files;

    // Writes lines such as "file: 1 0 /data/x": a current file was there, and the backup holds
    // none. The path comes last and runs to the end of the line, so it may contain spaces.
    QByteArray toText() const
    {
        QByteArray out = "Vondle restore\nstep: " + step.toUtf8() + '\n';
        for (const File &f : files)
            out += QByteArray("file: ") + (f.hadOld ? '1' : '0') + ' ' + (f.inBackup ? '1' : '0') + ' '
                + f.path.toUtf8() + '\n';
        return out;
    }
    static bool fromText(const QByteArray &text, RestoreMarker &m)
    {
        const QList<QByteArray> lines = text.split('\n');
        if (lines.size() < 2 || lines[0] != "Vondle restore" || !lines[1].startsWith("step: "))
            return false;
        m.step = QString::fromUtf8(lines[1].mid(6));
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QByteArray &l = lines[i];
            if (l.isEmpty())
                continue;
            // Goes by fixed positions: "file: " takes 0 to 5, the flags stand at 6 and 8, the
            // spaces at 7 and 9, and the path starts at 10. A length of 11 therefore means a path
            // of at least one character.
            if (!l.startsWith("file: ") || l.size() < 11 || l[7] != ' ' || l[9] != ' ')
                return false;
            m.files.push_back({l[6] == '1', l[8] == '1', QString::fromUtf8(l.mid(10))});
        }
        return true;
    }
};

constexpr qint64 MarkerLimit = 16 * 1024 * 1024; // a path for each picture

QString markerPath(const QString &storeFolder)
{
    return QDir(storeFolder).filePath(QLatin1String(RestoreMarkerName));
}

} // namespace

// Records the step with the files it concerns. flags go with entries by index, and missing ones
// count as false. Entries without a path are left out, so positions in the marker may differ from
// those in entries.
bool CatalogueBackup::writeMarker(const CatalogueFiles &to, const QVector<CatalogueFiles::Entry> &entries,
                                  const QString &step, const std::vector<std::pair<bool, bool>> &flags)
{
    RestoreMarker m;
    m.step = step;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!entries[i].path.isEmpty())
            m.files.push_back({size_t(i) < flags.size() && flags[size_t(i)].first,
                               size_t(i) < flags.size() && flags[size_t(i)].second, entries[i].path});
    // Replaced in one step, so that a crash leaves the old marker or the new one, not half of one.
    const ReplaceResult r = replaceFileAtomically(markerPath(to.storeFolder), m.toText());
    if (!r.ok())
        return fail(QCoreApplication::translate("CatalogueBackup", "%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(markerPath(to.storeFolder)), fileErrorText(r.error)));
    return true;
}

void CatalogueBackup::discardStaged(const CatalogueFiles &to)
{
    for (const CatalogueFiles::Entry &e : to.entries())
        if (!e.path.isEmpty() && m_files.exists(e.path + QLatin1String(StagedSuffix)))
            m_files.remove(e.path + QLatin1String(StagedSuffix));
    // The marker goes last: if this stops earlier, the next start still finds it and removes the
    // rest.
    if (m_files.exists(markerPath(to.storeFolder)))
        m_files.remove(markerPath(to.storeFolder));
}

// Second half of a restore, to be called after stage() has succeeded with the same files and
// manifest. It returns false with the old catalogue put back as far as possible, or true once the
// new one is in place; trouble with clearing up afterwards is kept in m_tidyUpProblem and does not
// turn success into failure.
bool CatalogueBackup::install(const CatalogueFiles &to, const BackupManifest &manifest)
{
    m_error.clear();
    m_tidyUpProblem.clear();
    // Asked for after staging, so the list includes pictures that exist only as staged files.
    QVector<CatalogueFiles::Entry> entries = to.entries();
    // What a change in progress left belongs to the current catalogue: it
    // goes aside with it (and comes back with it), and is never applied to
    // the restored store.
    for (const QString &path : RecordStore::pendingFiles(to.storeFolder, QStringLiteral("ReelData")))
        entries.append({QString(), path});
    // Worked out once, before anything moves. After the first rename, the question whether a file
    // was there would get a different answer, and undoing depends on the original one.
    std::vector<std::pair<bool, bool>> flags; // had a current file, the backup holds one
    for (const CatalogueFiles::Entry &e : entries)
        flags.emplace_back(!e.path.isEmpty() && m_files.exists(e.path), manifest.find(e.name) != nullptr);
    // Each step is on the disk before the marker names the next, so that a
    // start-up after a crash knows whether to finish or to undo.
    if (!writeMarker(to, entries, QStringLiteral("aside"), flags)) {
        const QString error = m_error;
        discardStaged(to);
        return fail(error);
    }
    QString error;
    // Leaves the work to recoverRestore(), by marking the step as undo first. The caller gets the
    // original reason; if undoing fails too, the marker stays for the next start.
    const auto undo = [&](const QString &why) {
        writeMarker(to, entries, QStringLiteral("undo"), flags);
        QString ignored;
        recoverRestore(m_files, to.storeFolder, ignored);
        return fail(why);
    };
    // Files the backup does not hold are moved aside as well, so that nothing of the old catalogue
    // mixes with the restored one.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CatalogueFiles::Entry &e = entries[i];
        if (!flags[size_t(i)].first)
            continue;
        if (!m_files.rename(e.path, e.path + QLatin1String(ReplacedSuffix), error))
            return undo(QCoreApplication::translate("CatalogueBackup", "%1 cannot be replaced: %2")
                            .arg(QDir::toNativeSeparators(e.path), error));
    }
    // The moves must be on the disk before the marker says install, because from then on recovery
    // goes forward and no longer looks for the old files to bring back.
    if (!syncFoldersOf(m_files, entries, error))
        return undo(error);
    if (!writeMarker(to, entries, QStringLiteral("install"), flags))
        return undo(m_error);
    // Only files the backup holds have a staged copy. The old ones have left these paths, so the
    // renames overwrite nothing that is still needed.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CatalogueFiles::Entry &e = entries[i];
        if (e.path.isEmpty() || !flags[size_t(i)].second)
            continue;
        if (!m_files.rename(e.path + QLatin1String(StagedSuffix), e.path, error))
            return undo(QCoreApplication::translate("CatalogueBackup", "%1 cannot be replaced: %2")
                            .arg(QDir::toNativeSeparators(e.path), error));
    }
    if (!syncFoldersOf(m_files, entries, error))
        return undo(error);
    // The new catalogue is in place and synced: what is left is tidying,
    // which the next start-up finishes if it stops here.
    writeMarker(to, entries, QStringLiteral("cleanup"), flags);
    // A failed cleanup marker is no reason to stop: the install marker is still there then, and
    // recovery treats both alike.
    m_error.clear();
    if (recoverRestore(m_files, to.storeFolder, error) == RestoreRecovery::Failed)
        m_tidyUpProblem = error;
    return true;
}

// Syncs each folder the entries lie in once, since renames and removals last through a crash only
// when the folder itself is on the disk. It stops at the first failure.
bool syncFoldersOf(FileLayer &files, const QVector<CatalogueFiles::Entry> &entries, QString &error)
{
    QStringList folders;
    for (const CatalogueFiles::Entry &e : entries)
        if (!e.path.isEmpty())
            folders << QFileInfo(e.path).absolutePath();
    folders.removeDuplicates();
    for (const QString &f : folders)
        if (!files.syncFolder(f, error)) {
            error = QCoreApplication::translate("CatalogueBackup", "the folder %1 cannot be synced: %2")
                        .arg(QDir::toNativeSeparators(f), error);
            return false;
        }
    return true;
}

// Brings a restore that stopped to an end, forward or back, by the marker's step. It can be run
// again after a crash or failure, because each move first looks at which files exist, and the
// marker is removed last. Without a marker there is nothing to do. On Failed, error tells why.
RestoreRecovery recoverRestore(FileLayer &files, const QString &storeFolder, QString &error)
{
    const QString marker = markerPath(storeFolder);
    if (!files.exists(marker))
        return RestoreRecovery::None;
    QByteArray text;
    RestoreMarker m;
    const ReadResult read = readRegularFile(marker, MarkerLimit, text);
    // An unreadable marker stops everything: guessing the step could remove the only good copy of
    // a file. The same goes for a damaged one below.
    if (read != ReadResult::Ok) {
        error = readProblemText(marker, read, errno);
        return RestoreRecovery::Failed;
    }
    if (!RestoreMarker::fromText(text, m)) {
        error
            = QCoreApplication::translate("CatalogueBackup", "%1 cannot be read").arg(QDir::toNativeSeparators(marker));
        return RestoreRecovery::Failed;
    }
    const auto staged = [](const RestoreMarker::File &f) { return f.path + QLatin1String(StagedSuffix); };
    const auto old = [](const RestoreMarker::File &f) { return f.path + QLatin1String(ReplacedSuffix); };
    QVector<CatalogueFiles::Entry> entries;
    for (const RestoreMarker::File &f : m.files)
        entries.append({QString(), f.path});
    // The marker is added for its folder, so the store folder is synced even when no listed file
    // lies directly in it.
    entries.append({QString(), marker});
    bool finished = false;
    bool tidy = true;
    QString why;
    const auto failed = [&](const QString &path) {
        error = QCoreApplication::translate("CatalogueBackup", "%1 cannot be put back: %2")
                    .arg(QDir::toNativeSeparators(path), why);
        return RestoreRecovery::Failed;
    };
    // Going forward. A staged file that is missing has already been moved into place, so a second
    // run carries on where the first one stopped.
    if (m.step == QLatin1String("install") || m.step == QLatin1String("cleanup")) {
        // Every staged file was whole before the first current one moved aside.
        for (const RestoreMarker::File &f : m.files)
            if (f.inBackup && files.exists(staged(f)) && !files.rename(staged(f), f.path, why))
                return failed(f.path);
        // Every file is in place: a failure from here on names its own cause.
        if (!syncFoldersOf(files, entries, why)) {
            error = why;
            return RestoreRecovery::Failed;
        }
        // The replaced files go only after the new names are synced; until then they are the one
        // way back.
        for (const RestoreMarker::File &f : m.files)
            if (files.exists(old(f)) && !files.remove(old(f)))
                tidy = false;
        finished = true;
    } else {
        // Staging, moving aside or a failure on the way: the current files
        // come back and the staged ones go.
        for (const RestoreMarker::File &f : m.files) {
            // Renaming the old file back also replaces a new one that had already taken its place.
            if (files.exists(old(f))) {
                if (!files.rename(old(f), f.path, why))
                    return failed(f.path);
            } else if (!f.hadOld && f.inBackup && m.step == QLatin1String("undo") && files.exists(f.path)
                       && !files.exists(staged(f))) {
                // Nothing was here before and the staged copy is gone, so this file came from the
                // backup. A file that hadOld but has no replaced copy was never moved and is left
                // alone.
                files.remove(f.path);
            }
        }
        if (!syncFoldersOf(files, entries, why))
            return failed(storeFolder);
        for (const RestoreMarker::File &f : m.files)
            if (files.exists(staged(f)) && !files.remove(staged(f)))
                tidy = false;
    }
    // What is left over waits for the next start, named by the marker.
    if (!tidy) {
        error = QCoreApplication::translate("CatalogueBackup", "the files a restore left in %1 cannot be removed")
                    .arg(QDir::toNativeSeparators(storeFolder));
        return RestoreRecovery::Failed;
    }
    // The removals have to be on the disk before the marker goes, or a crash could bring back
    // leftovers that no marker names.
    if (!syncFoldersOf(files, entries, why)) {
        error = why;
        return RestoreRecovery::Failed;
    }
    if (!files.remove(marker)) {
        error = QCoreApplication::translate("CatalogueBackup", "the files a restore left in %1 cannot be removed")
                    .arg(QDir::toNativeSeparators(storeFolder));
        return RestoreRecovery::Failed;
    }
    // Synced once more for the marker's own removal; otherwise it could reappear after a crash and
    // start another recovery.
    if (!files.syncFolder(storeFolder, why)) {
        error = QCoreApplication::translate("CatalogueBackup", "the folder %1 cannot be synced: %2")
                    .arg(QDir::toNativeSeparators(storeFolder), why);
        return RestoreRecovery::Failed;
    }
    return finished ? RestoreRecovery::Finished : RestoreRecovery::Undone;
}

namespace {

// "yyyyMMdd-HHmmss" and the number after it (1 without one), or an empty stamp.
std::pair<QString, int> backupStamp(const QString &fileName, const QString &prefix)
{
    const QString head = prefix + QLatin1Char('-');
    const QString tail = QStringLiteral(".tar.gz");
    if (!fileName.startsWith(head) || !fileName.endsWith(tail))
        return {};
    const QString middle = fileName.mid(head.size(), fileName.size() - head.size() - tail.size());
    // The stamp takes 15 characters: 8 for the date, a hyphen and 6 for the time.
    if (middle.size() < 15)
        return {};
    int number = 1;
    if (middle.size() > 15) {
        bool ok = false;
        // In "yyyyMMdd-HHmmss-2" the second hyphen is at 15 and the number starts at 16, which
        // gives 2. A lone hyphen at the end leaves no number and the name is not taken.
        number = middle.mid(16).toInt(&ok);
        if (middle.at(15) != QLatin1Char('-') || !ok)
            return {};
    }
    return {middle.left(15), number};
}

} // namespace

QString automaticBackupPath(FileLayer &files, const QString &folder, const QString &prefix, const QDateTime &when)
{
    const QString base
        = folder + QLatin1Char('/') + prefix + QLatin1Char('-') + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base + QStringLiteral(".tar.gz");
    // Counting starts at 2 because backupStamp() takes a name without a number as 1. So backups of
    // the same second keep their order.
    for (int n = 2; files.exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".tar.gz");
    return path;
}

// Removes the backups of this prefix beyond the newest keep. Names that backupStamp() does not
// accept are neither counted nor removed, so a file that merely starts alike stays.
void keepNewestBackups(FileLayer &files, const QString &folder, const QString &prefix, int keep)
{
    struct Found {
        QString stamp;
        int number;
        QString name;
    };
    std::vector<Found> found;
    const QStringList names = QDir(folder).entryList({prefix + QStringLiteral("-*.tar.gz")}, QDir::Files);
    for (const QString &name : names) {
        const auto [stamp, number] = backupStamp(name, prefix);
        if (!stamp.isEmpty())
            found.push_back({stamp, number, name});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        // Stamps have a fixed width and run from year to second, so comparing them as text sorts
        // by time. The number is compared as an integer, which puts 10 above 9.
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.number > b.number;
    });
    // The newest come first, so with keep 3 and five found, 3 and 4 are removed. A negative keep
    // counts as 0 and removes them all.
    for (size_t i = size_t(qMax(0, keep)); i < found.size(); ++i)
        files.remove(folder + QLatin1Char('/') + found[i].name);
}

bool writeAutomaticBackup(FileLayer &files, const CatalogueFiles &from, const QString &program, int32_t tapes,
                          int32_t records, const QString &folder, const QString &prefix, const QDateTime &when,
                          QString &pathOrError)
{
    // pathOrError serves both ways: on failure makeBackupsFolder() has already put its reason
    // there.
    if (!makeBackupsFolder(folder, from, pathOrError))
        return false;
    const QString path = automaticBackupPath(files, folder, prefix, when);
    CatalogueBackup backup(files);
    if (!backup.write(from, program, tapes, records, path)) {
        pathOrError = backup.errorString();
        return false;
    }
    // Reached only when the new archive has been read back, so a failed backup never costs an
    // older one. The new one counts among the three.
    keepNewestBackups(files, folder, prefix, 3);
    pathOrError = path;
    return true;
}
