// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences' own files (settings, layout, style presets, auto-fill
// text, label layouts, saved searches) saved with each file step failed in turn, or the program stopped
// there: read again afterwards, each holds the old content or the new, whole,
// and a save that said it worked left the new one.
#include "export/htmlstylepresets.h"
#include "filesteps.h"
#include "labels/labelfile.h"
#include "layout/layoutstore.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/autofill.h"
#include "searches/savedsearches.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString section()
{
    return QStringLiteral("Settings");
}

// One writer: where it keeps its file, a save of the old or the new content
// by a fresh instance that first reads what is there, and what a fresh
// instance reads back ("" when it reads nothing).
struct Writer {
    const char *name;
    const char *file;
    bool (*save)(const QString &dir, const QString &path, bool newer);
    QString (*readBack)(const QString &dir, const QString &path);
};

const Writer Writers[] = {
    {"settings", "vondle.ini",
     [](const QString &, const QString &path, bool newer) {
         Settings s(path);
         s.write(section(), QStringLiteral("Kept"), newer ? QStringLiteral("new") : QStringLiteral("old"));
         return s.sync();
     },
     [](const QString &, const QString &path) { return Settings(path).read(section(), QStringLiteral("Kept"), {}); }},
    {"layout", "layout.ini",
     [](const QString &, const QString &path, bool newer) {
         LayoutStore l(path);
         l.setColumnWidths(QStringLiteral("mainList"), newer ? QList<int>{4, 5, 6} : QList<int>{1, 2, 3});
         return l.sync();
     },
     [](const QString &, const QString &path) {
         QStringList texts;
         for (int w : LayoutStore(path).columnWidths(QStringLiteral("mainList"), 3))
             texts << QString::number(w);
         return texts.join(QLatin1Char(' '));
     }},
    {"presets", "HTMLPresets.dat",
     [](const QString &, const QString &path, bool newer) {
         HtmlStylePresets p(path);
         p.loadPresets();
         HtmlTableStyle style = HtmlStylePresets::defaultStyle();
         style.name = newer ? QStringLiteral("New") : QStringLiteral("Old");
         p.storePreset(style);
         return p.savePresets();
     },
     [](const QString &, const QString &path) {
         HtmlStylePresets p(path);
         p.loadPresets();
         QStringList names;
         for (const HtmlTableStyle &s : std::as_const(p.presets))
             names << s.name;
         return names.join(QLatin1Char(' '));
     }},
    {"auto-fill", "AutoFillText.txt",
     [](const QString &dir, const QString &, bool newer) {
         ScriptedPrompter prompter;
         return writeAutoFillText(AppFolder(dir), newer ? QStringLiteral("new text") : QStringLiteral("old text"),
                                  prompter, nullptr);
     },
     [](const QString &dir, const QString &) { return readAutoFillText(AppFolder(dir)); }},
    {"label layouts", "LabelLayouts.json",
     [](const QString &, const QString &path, bool newer) {
         LabelFile file(path);
         LabelSettings settings;
         QString error;
         file.load(settings, error);
         settings.layouts.first().name = newer ? QStringLiteral("New") : QStringLiteral("Old");
         return file.save(settings, error);
     },
     [](const QString &, const QString &path) {
         LabelSettings settings;
         QString error;
         return LabelFile(path).load(settings, error) ? settings.layouts.first().name : QString();
     }},
    {"saved searches", "SavedSearches.txt",
     [](const QString &, const QString &path, bool newer) {
         SavedSearchList list(path);
         list.load();
         QString error;
         return list.put(SavedSearch{newer ? QStringLiteral("New") : QStringLiteral("Old"), {}}, error);
     },
     [](const QString &, const QString &path) {
         SavedSearchList list(path);
         list.load();
         QStringList names;
         for (const SavedSearch &s : list.searches())
             names << s.name;
         return names.join(QLatin1Char(' '));
     }},
};

// What each reads back before and after the new save (literals, not the code's own output).
const char *const Expected[][2]
    = {{"old", "new"}, {"1 2 3", "4 5 6"}, {"Old", "Old New"}, {"old text\r\n", "new text\r\n"},
       {"Old", "New"}, {"Old", "Old New"}};

// Fails the k-th file step (opens included) with code, then lets the rest pass.
struct FailAt : fileio::Hook {
    FailAt(int k, int code) : k(k), code(code) { fileio::setHook(this); }
    ~FailAt() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &) override { return seen++ == k ? code : 0; }
    int k, code, seen = 0;
};

// Ends the process, as a crash or a power cut would, before the k-th step.
struct ExitAt : fileio::Hook {
    explicit ExitAt(int k) : k(k) { fileio::setHook(this); }
    ~ExitAt() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &) override
    {
        if (seen++ == k)
            ::_exit(86);
        return 0;
    }
    int k, seen = 0;
};

struct Counter : fileio::Hook {
    Counter() { fileio::setHook(this); }
    ~Counter() override { fileio::setHook(nullptr); }
    int before(const fileio::StepInfo &) override { return ++seen, 0; }
    int seen = 0;
};

// Files a failed save may not leave behind (a killed one may: the next save
// never takes them for the file).
QStringList leftovers(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT

    void prepare(const Writer &w, QTemporaryDir &dir, int writer)
    {
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QString::fromLatin1(w.file));
        QVERIFY(w.save(dir.path(), path, false));
        QCOMPARE(w.readBack(dir.path(), path), QString::fromLatin1(Expected[writer][0]));
    }

private slots:
    void writers_data()
    {
        QTest::addColumn<int>("writer");
        for (int i = 0; i < int(std::size(Writers)); ++i)
            QTest::newRow(Writers[i].name) << i;
    }

    // ENOSPC and EIO at every step: the old content, or the new one only when
    // the save said so (or when only the last folder sync failed).
    void failedAtEachStep_oldOrNew_data() { writers_data(); }
    void failedAtEachStep_oldOrNew()
    {
        QFETCH(int, writer);
        const Writer &w = Writers[writer];
        const QString old = QString::fromLatin1(Expected[writer][0]);
        const QString fresh = QString::fromLatin1(Expected[writer][1]);
        int steps = 0;
        {
            QTemporaryDir dir;
            prepare(w, dir, writer);
            Counter count;
            QVERIFY(w.save(dir.path(), dir.filePath(QString::fromLatin1(w.file)), true));
            steps = count.seen;
        }
        QVERIFY(steps >= 4);
        int failures = 0;
        for (const int code : {ENOSPC, EIO}) {
            for (int k = 0; k < steps; ++k) {
                QTemporaryDir dir;
                prepare(w, dir, writer);
                const QString path = dir.filePath(QString::fromLatin1(w.file));
                bool saved;
                {
                    FailAt fault(k, code);
                    saved = w.save(dir.path(), path, true);
                }
                const QString now = w.readBack(dir.path(), path);
                const QString at = QStringLiteral("%1 at step %2 of %3")
                                       .arg(QString::fromLocal8Bit(strerror(code)))
                                       .arg(k)
                                       .arg(steps);
                if (saved) {
                    QVERIFY2(now == fresh, qPrintable(at + QStringLiteral(": said saved, reads ") + now));
                } else {
                    ++failures;
                    QVERIFY2(now == old || now == fresh, qPrintable(at + QStringLiteral(": reads ") + now));
                    QVERIFY2(leftovers(dir.path()).isEmpty(), qPrintable(at));
                }
            }
        }
        qInfo("%s: %d steps, %d failed saves told, none false", w.name, steps, failures);
        QVERIFY(failures > 0);
    }

    // Stopped before each step in turn (in a child process): the file reads
    // as the old content or the new, whole.
    void killedAtEachStep_oldOrNew_data() { writers_data(); }
    void killedAtEachStep_oldOrNew()
    {
        QFETCH(int, writer);
        const Writer &w = Writers[writer];
        const QString old = QString::fromLatin1(Expected[writer][0]);
        const QString fresh = QString::fromLatin1(Expected[writer][1]);
        int olds = 0, news = 0, k = 0;
        for (; k < 200; ++k) {
            QTemporaryDir dir;
            prepare(w, dir, writer);
            const QString path = dir.filePath(QString::fromLatin1(w.file));
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ExitAt stop(k);
                ::_exit(w.save(dir.path(), path, true) ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            const QString now = w.readBack(dir.path(), path);
            const QString at = QStringLiteral("stopped at step %1").arg(k);
            QVERIFY2(now == old || now == fresh, qPrintable(at + QStringLiteral(": reads ") + now));
            (now == old ? olds : news)++;
            if (WEXITSTATUS(status) != 86) {
                // The save ran to its end: it worked, and left the new content.
                QCOMPARE(WEXITSTATUS(status), 0);
                QCOMPARE(now, fresh);
                break;
            }
        }
        qInfo("%s: stopped at each of %d steps: %d old, %d new", w.name, k, olds, news - 1);
        QVERIFY(k < 200 && olds > 0);
    }
};

QTEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
