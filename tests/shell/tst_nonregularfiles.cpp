// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program reads, met with something that is not a file of
// its kind: a pipe, a link onto a device, a folder, a sparse file far over
// any cap. Nothing may block, nothing may be read without bound, no node may
// be replaced, the user is told, and nothing beside it changes.
#include "backup/cataloguebackup.h"
#include "export/htmlstylepresets.h"
#include "filesteps.h"
#include "i18n/translations.h"
#include "import/importsession.h"
#include "labels/labelfile.h"
#include "layout/layoutstore.h"
#include "pictures/picturestore.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/autofill.h"
#include "prefs/options.h"
#include "searches/savedsearches.h"
#include "store/recordstore.h"
#include "support/scriptedprompter.h"
#include "testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A blocking open or read would stop the suite: the alarm ends the process.
struct Watchdog {
    Watchdog() { ::alarm(30); }
    ~Watchdog() { ::alarm(0); }
};

// What a reader told, and whether it then wrote where it read (it never may).
struct Outcome {
    QString message;
    bool wrote = false;
};

QString settingsKey()
{
    return QStringLiteral("Settings");
}

// Each reader meets the thing at path; dir is the test's folder, laid out as
// the program's own (AppFolder), with a second catalogue under "target".
Outcome readSettings(const QString &, const QString &path)
{
    Settings s(path);
    s.write(settingsKey(), QStringLiteral("New"), QStringLiteral("value"));
    return {s.readProblem(), s.sync()};
}

Outcome readLayout(const QString &, const QString &path)
{
    LayoutStore l(path);
    l.setColumnWidths(QStringLiteral("mainList"), {1, 2, 3});
    return {l.readProblem(), l.sync()};
}

Outcome readPresets(const QString &, const QString &path)
{
    HtmlStylePresets p(path);
    p.loadPresets();
    HtmlTableStyle style = HtmlStylePresets::defaultStyle();
    style.name = QStringLiteral("New");
    p.storePreset(style);
    return {p.readProblem(), p.savePresets()};
}

Outcome readAutoFill(const QString &dir, const QString &)
{
    Outcome o;
    readAutoFillText(AppFolder(dir), &o.message);
    ScriptedPrompter prompter;
    o.wrote = writeAutoFillText(AppFolder(dir), QStringLiteral("new"), prompter, nullptr);
    // The refused save names the file again.
    if (prompter.shown.size() != 1 || !prompter.shown.first().text.contains(o.message))
        o.wrote = true;
    return o;
}

Outcome readLabelLayouts(const QString &, const QString &path)
{
    LabelFile file(path);
    LabelSettings settings;
    Outcome o;
    if (file.load(settings, o.message))
        return {QStringLiteral("<loaded>"), false};
    QString error;
    o.wrote = file.save(settings, error);
    if (!error.contains(QDir::toNativeSeparators(path)))
        o.wrote = true;
    return o;
}

Outcome readPicturesList(const QString &dir, const QString &)
{
    PictureStore store(AppFolder(dir).picturesDir());
    Outcome o;
    if (store.load(0, o.message))
        return {QStringLiteral("<loaded>"), false};
    QString refused;
    o.wrote = store.setCaption(1, 0, QStringLiteral("new"), refused) || refused.isEmpty();
    return o;
}

Outcome addPicture(const QString &dir, const QString &path)
{
    PictureStore store(AppFolder(dir).picturesDir());
    QString error;
    if (!store.load(0, error))
        return {QStringLiteral("<list not loaded: ") + error, true};
    Outcome o;
    o.wrote = store.add(1, path, QString(), o.message);
    return o;
}

Outcome showPicture(const QString &, const QString &path)
{
    Outcome o;
    o.wrote = !readPicture(path, QSize(100, 100), o.message).isNull();
    return o;
}

Outcome importFile(const QString &dir, const QString &path)
{
    RecordStore store;
    if (!store
             .initialize(TapeRecordLength, AppFolder(dir + QStringLiteral("/target")).dataDir(),
                         QStringLiteral("ReelData"))
             .ok()
        || !store.open().ok())
        return {QStringLiteral("<no store>"), true};
    const ShippedLanguages languages{QStringList()};
    const Options options;
    ImportSession session(store, options, nullptr, languages);
    Outcome o;
    o.wrote = session.open(path);
    o.message = session.errorString();
    return o;
}

Outcome restoreBackup(const QString &dir, const QString &path)
{
    Settings settings(dir + QStringLiteral("/target/vondle.ini"));
    const CatalogueFiles targets = catalogueFiles(AppFolder(dir + QStringLiteral("/target")), settings);
    FileLayer files;
    CatalogueBackup backup(files);
    BackupManifest manifest;
    Outcome o;
    o.wrote = backup.stage(path, targets, manifest);
    o.message = backup.errorString();
    return o;
}

// Back Up reads every file of the catalogue; here the auto-fill text is the odd one.
Outcome makeBackup(const QString &dir, const QString &path)
{
    RecordStore store;
    const QString data = dir + QStringLiteral("/target/data");
    if (!store.initialize(TapeRecordLength, data, QStringLiteral("ReelData")).ok() || !store.open().ok())
        return {QStringLiteral("<no store>"), true};
    CatalogueFiles from;
    from.storeFolder = data;
    from.autoFillPath = path;
    FileLayer files;
    CatalogueBackup backup(files);
    Outcome o;
    o.wrote = backup.write(from, QStringLiteral("Vondle"), 1, 1, dir + QStringLiteral("/target/made.tar.gz"));
    o.message = backup.errorString();
    return o;
}

Outcome readSavedSearches(const QString &, const QString &path)
{
    SavedSearchList list(path);
    list.load();
    Outcome o{list.problem()};
    QString error;
    o.wrote = list.put(SavedSearch{QStringLiteral("New"), {}}, error);
    return o;
}

using Reader = Outcome (*)(const QString &dir, const QString &path);

struct ReaderCase {
    const char *name;
    Reader read;
    const char *file; // where it reads, inside the test's folder
    // What it says, %1 standing for the path (or the file's name where the
    // reader names only that).
    const char *notRegular;
    const char *tooLarge;
    // A file too large to be read is kept whole under this name at the next
    // change, which then goes ahead; empty where it is never replaced.
    const char *keptAs = "";
};

const ReaderCase Readers[] = {
    {"settings", readSettings, "vondle.ini", "%1 is not a regular file (a folder, a pipe or a device)",
     "%1 is larger than a file of its kind can be"},
    {"layout", readLayout, "layout.ini", "%1 is not a regular file (a folder, a pipe or a device)",
     "%1 is larger than a file of its kind can be"},
    {"presets", readPresets, "HTMLPresets.dat", "%1 is not a regular file (a folder, a pipe or a device)",
     "%1 is larger than a file of its kind can be"},
    {"auto-fill", readAutoFill, "AutoFillText.txt", "%1 is not a regular file (a folder, a pipe or a device)",
     "%1 is larger than a file of its kind can be"},
    {"label layouts", readLabelLayouts, "LabelLayouts.json", "%1\r\nIt is not a regular file.",
     "%1\r\nIt is larger than a label layouts file can be."},
    {"pictures list", readPicturesList, "pictures/pictures.json", "It is not a regular file.",
     "It is larger than a pictures list can be."},
    {"picture added", addPicture, "photo.jpg", "\"%2\" is not a file.",
     "\"%2\" is larger than 200 MB, too large for a picture."},
    {"picture shown", showPicture, "photo.jpg", "\"%2\" cannot be read as a picture: it is not a regular file",
     "\"%2\" is larger than 200 MB, too large for a picture."},
    {"import source", importFile, "tapes.csv", "%1 is not a file that can be imported (a folder, pipe or device).",
     "The file is larger than 512 MB."},
    {"import spreadsheet", importFile, "tapes.xlsx",
     "%1 is not a file that can be imported (a folder, pipe or device).",
     "The file is not a spreadsheet that can be read (.ods or .xlsx)."},
    {"saved searches", readSavedSearches, "SavedSearches.txt", "The saved searches file %1 is not a regular file.",
     "The saved searches file %1 is larger than a saved searches file can be; it was not read.",
     "SavedSearches.txt.damaged"},
    {"backup made", makeBackup, "AutoFillText.txt", "%1 cannot be read: it is not a regular file",
     "%1 is larger than a file of its kind can be"},
    {"backup to restore", restoreBackup, "backup.tar.gz", "%1 cannot be read: it is not a regular file",
     "%1 is not a Vondle backup"},
};

// Every name under folder with its type (lstat), links with where they lead.
QStringList listing(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QString entry = path.mid(folder.size()) + QLatin1Char(' ') + QString::number(st.st_mode & S_IFMT, 8);
        if (S_ISLNK(st.st_mode))
            entry += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
        else if (S_ISREG(st.st_mode))
            entry += QLatin1Char(' ') + QString::number(st.st_size);
        out << entry;
    }
    out.sort();
    return out;
}

} // namespace

class TestNonRegularFiles : public QObject {
    Q_OBJECT

private slots:
    void everyReader_refusesWhatIsNoFile_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("kind");
        const char *kinds[]
            = {"FIFO", "link to a device", "folder", "sparse file over the cap", "link to a zero device"};
        for (int r = 0; r < int(std::size(Readers)); ++r)
            for (const char *kind : kinds)
                QTest::addRow("%s, %s", Readers[r].name, kind) << r << QString::fromLatin1(kind);
    }
    void everyReader_refusesWhatIsNoFile()
    {
        QFETCH(int, reader);
        QFETCH(QString, kind);
        const ReaderCase &c = Readers[reader];
        Watchdog watchdog;
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QCOMPARE(buildTestStore(dir.filePath(QStringLiteral("target")), {testTape("A")}), QString());
        const QString nodes = dir.filePath(QStringLiteral("nodes"));
        QVERIFY(QDir().mkpath(nodes));
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind.startsWith(QLatin1String("sparse"))) {
            // A terabyte that takes no room: read whole, it would never end.
            const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::ftruncate(fd, off_t(1) << 40), 0);
            ::close(fd);
        } else {
            const QString node = nodes + QStringLiteral("/dev");
            QVERIFY(makeDeviceNode(node, kind.contains(QLatin1String("zero"))));
            QVERIFY(QFile::link(node, path));
        }
        const QStringList before = listing(dir.path());

        const Outcome o = c.read(dir.path(), path);

        const bool sparse = kind.startsWith(QLatin1String("sparse"));
        if (sparse && *c.keptAs) {
            // Nothing lost: the whole file moved aside, every byte of it.
            QVERIFY2(o.wrote, qPrintable(o.message));
            struct stat st;
            QVERIFY(::lstat(QFile::encodeName(dir.filePath(QString::fromLatin1(c.keptAs))).constData(), &st) == 0);
            QVERIFY(S_ISREG(st.st_mode) && st.st_size == off_t(1) << 40);
        } else {
            QVERIFY2(!o.wrote, qPrintable(o.message));
        }
        const QString expected = QString::fromUtf8(kind.startsWith(QLatin1String("sparse")) ? c.tooLarge : c.notRegular)
                                     .replace(QLatin1String("%1"), QDir::toNativeSeparators(path))
                                     .replace(QLatin1String("%2"), QFileInfo(path).fileName());
        QVERIFY2(o.message.contains(expected), qPrintable(o.message + QStringLiteral(" | ") + expected));
        // Nothing replaced, nothing left beside it, no node touched.
        if (!(sparse && *c.keptAs))
            QCOMPARE(listing(dir.path()), before);
    }
};

QTEST_MAIN(TestNonRegularFiles)
#include "tst_nonregularfiles.moc"
