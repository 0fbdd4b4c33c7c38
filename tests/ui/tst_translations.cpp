// SPDX-License-Identifier: GPL-3.0-or-later
// The program follows a translation, and every text its windows show the user
// comes through the translator and is in the build's translation template.
#include "cataloguewidgets/tapelist.h"
#include "i18n/translations.h"
#include "import/importsession.h"
#include "prefs/options.h"
#include "shellcontrols.h"
#include "store/recordstore.h"
#include "testutil.h"
#include "windowset.h"
#include "windowtexts.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

namespace {

// A workbook that names a sheet but holds nothing else.
bool writeBareWorkbook(const QString &path)
{
    archive *a = archive_write_new();
    const QByteArray book = "<workbook><sheets><sheet name=\"S\" id=\"rId1\"/></sheets></workbook>";
    // The chain stops at the first failure, and then no entry is written.
    bool ok = archive_write_set_format_zip(a) == ARCHIVE_OK
        && archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    if (ok) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, "xl/workbook.xml");
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // The size belongs to the entry's header, so it is set before the header is written and
        // must match the data that follows.
        archive_entry_set_size(e, book.size());
        // archive_write_data() returns the number of bytes taken; comparing it with the size also
        // catches a short write.
        ok = archive_write_header(a, e) == ARCHIVE_OK
            && archive_write_data(a, book.constData(), size_t(book.size())) == book.size();
        archive_entry_free(e);
    }
    // Closing writes the end of the zip file and can itself fail. It stands first in the
    // expression so that it runs even when ok is already false, and its failure turns a success
    // into false.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// Answers every lookup with the text between marks and remembers what was asked.
class MarkingTranslator : public QTranslator {
public:
    // The answer is never a null string, so the lookup ends here and the text comes back marked:
    // "&Add" becomes "&Add" between the two brackets. A text shown without them did not pass
    // through the translator.
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Kept with its context, since the template lists the same words separately for each
        // context they are used in.
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return u'\u27E6' + QString::fromUtf8(sourceText) + u'\u27E7';
    }
    // A QTranslator that has loaded no file counts as empty, and installTranslator() then reports
    // failure. This one answers without a file.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in QTranslator and still has to record the lookup.
    mutable QSet<std::pair<QString, QString>> asked;
};

// Finds translators by parent, so a test must make qApp the parent of the one it installs;
// otherwise it stays installed for the tests that follow.
void removeTranslators()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The text of a <source> or <translation> element; lupdate writes a control character as <byte value="xd"/>.
QString sourceText(QXmlStreamReader &xml)
{
    // Called with the reader on the element's start tag, and leaves it on the end tag, so the
    // caller's loop goes on from there. A byte element with the value "xd" loses its x, and "d"
    // read as hex gives 13, a carriage return. Text in nested elements is gathered too.
    QString text;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters)
            text += xml.text();
        else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        else if (token == QXmlStreamReader::EndElement
                 && (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation")))
            break;
    }
    // Broken or cut-off XML also ends the loop; what was read until then is returned.
    return text;
}

// (context, source text) of every message in a .ts file.
QSet<std::pair<QString, QString>> messagesOf(const QString &tsFile)
{
    QSet<std::pair<QString, QString>> out;
    QFile f(tsFile);
    // A file that cannot be opened gives an empty set, not an error, so callers should check for
    // that before trusting a comparison.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    // The name comes once, ahead of the context's messages, so it is kept for all the sources that
    // follow it. Disambiguating comments are not part of the key: messages that differ only in
    // those become one entry.
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            out.insert({context, sourceText(xml)});
    }
    return out;
}

// (context, source) -> (translation, finished) of every message in a .ts file.
QHash<std::pair<QString, QString>, std::pair<QString, bool>> translationsOf(const QString &tsFile)
{
    // Inserting a key again replaces its value, so of two messages with the same context and
    // source the later one counts.
    QHash<std::pair<QString, QString>, std::pair<QString, bool>> out;
    QFile f(tsFile);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // Held until the message's translation element comes, which follows its source.
            source = sourceText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before sourceText() moves the reader past the start tag and its attributes. Any
            // type, be it unfinished, vanished or obsolete, makes the translation count as not
            // finished.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            out.insert({context, source}, {sourceText(xml), finished});
        }
    }
    return out;
}

QStringList placeholders(const QString &text)
{
    // Matches a percent sign with digits, so "%10" is one marker, while "%n" is not looked at.
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList out;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    // Sorted so that a translation may change the order but not the number of markers: "%2 of %1"
    // and "%1 von %2" both give "%1", "%2".
    out.sort();
    return out;
}

// The letter Alt reaches in a text with an access key ("&Add" -> 'a'), or a null QChar.
QChar accessKey(const QString &text)
{
    // The bound leaves room for the character after the ampersand, so an ampersand at the very end
    // is no access key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        // Lower case, so that "&Add" and "&about" are found to share a key.
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toLower();
        // A doubled ampersand stands for the character itself; its second half must be passed over
        // or it would be taken for the start of a key. In "A && &B" the pair is skipped and the
        // result is 'b'.
        ++i;
    }
    return {};
}

// The controls' texts with an access key, by the tab page they sit on (null:
// on the window itself, reachable from every page).
QHash<const QWidget *, QStringList> accessKeyTexts(QWidget *window)
{
    QHash<const QWidget *, QStringList> out;
    // Climbs until the parent is a stacked widget, which is where QTabWidget keeps its pages. With
    // tabs inside tabs this gives the innermost page.
    const auto pageOf = [window](const QWidget *w) -> const QWidget * {
        for (; w && w != window; w = w->parentWidget())
            if (qobject_cast<const QStackedWidget *>(w->parentWidget()))
                return w;
        return nullptr;
    };
    QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // isVisibleTo() tells whether a control would show once the window does, so the window
        // need not be on screen. The second test leaves out controls that belong to another
        // top-level window, such as a child dialog.
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        QStringList texts;
        // A label counts only with a buddy, because without one its ampersand is no shortcut. A
        // tab widget and a menu bar give several texts each.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            texts << l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        else if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        else if (auto *m = qobject_cast<QMenuBar *>(w))
            for (const QAction *a : m->actions())
                texts << a->text();
        // Only texts that have a key are kept, so a page without any gets no entry.
        for (const QString &text : std::as_const(texts))
            if (!accessKey(text).isNull())
                out[pageOf(w)] << text;
    }
    return out;
}

// "a: &Add, &About" for every key two texts share.
QStringList clashes(const QStringList &texts)
{
    // Texts without a key are left out, or they would all clash under the null character.
    QMultiMap<QChar, QString> byKey;
    for (const QString &t : texts)
        if (const QChar key = accessKey(t); !key.isNull())
            byKey.insert(key, t);
    QStringList out;
    // uniqueKeys() gives each letter once, so three texts sharing a key make one line with all
    // three, not three lines.
    for (const QChar key : byKey.uniqueKeys())
        if (byKey.count(key) > 1)
            out << QString(key) + QLatin1String(": ") + QStringList(byKey.values(key)).join(QLatin1String(", "));
    return out;
}

// Goes by Unicode letters, so accented ones count, while digits, punctuation and the translator's
// marks do not: "12 ---" has none.
bool hasLetter(const QString &s)
{
    for (QChar c : s)
        if (c.isLetter())
            return true;
    return false;
}

// What is left of a text once the translated pieces (between marks) and the
// product's name are taken out: words there did not come through tr().
QString untranslatedPart(QString text)
{
    // A value filled into a translated text lies between its marks and goes with it. A marked
    // "Delete" followed by " Tape 5" leaves " Tape 5", which is returned; followed by " 12 -
    // Vondle" it leaves only " 12 - ", which has no letter and gives an empty string.
    static const QRegularExpression marked(QStringLiteral("\u27E6[^\u27E7]*\u27E7"));
    text.remove(marked);
    text.remove(QStringLiteral("Vondle"));
    return hasLetter(text) ? text : QString();
}

} // namespace

// Some tests load a real translation and look for its words; others install MarkingTranslator and
// look for texts without marks or lookups the template lacks; one compares the translation files
// with the template. Where windows are involved the translator goes in before the WindowSet is
// made, so that captions are translated as the controls are built.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, also after one that failed and returned early, so no row starts
    // with the translator of the one before.
    void cleanup() { removeTranslators(); }
    void loadsTheTranslationOfTheLocale_data();
    void loadsTheTranslationOfTheLocale();
    void shippedTranslationFoundBesideTheProgram();
    void windowTextsFollowTheTranslation_data();
    void windowTextsFollowTheTranslation();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void textsShownAfterAnActionAreTranslated_data();
    void textsShownAfterAnActionAreTranslated();
    void importMessagesAreInTheTemplate();
    void shippedTranslationsAreComplete_data();
    void shippedTranslationsAreComplete();
    void accessKeysDoNotClash_data();
    void everyTabInSight_data();
    void everyTabInSight();
    void accessKeysDoNotClash();
};

// Austria has no file of its own and must fall back to the German one. For French and English the
// folder holds nothing, so the caption stays as it is in the source.
void TestTranslations::loadsTheTranslationOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("addCaption");
    QTest::newRow("German in Germany") << "de_DE" << true << QString::fromUtf8("&Hinzufügen");
    QTest::newRow("German in Austria") << "de_AT" << true << QString::fromUtf8("&Hinzufügen");
    QTest::newRow("French: none") << "fr_FR" << false << "&Add";
    QTest::newRow("English: none") << "en_US" << false << "&Add";
}

void TestTranslations::loadsTheTranslationOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, loaded);
    QFETCH(QString, addCaption);
    // The first folder has none; the second has the German one under the program's file name.
    QTemporaryDir empty, folder;
    // Copied under a new name because the language is found through the file name.
    QVERIFY(QFile::copy(QStringLiteral(VONDLE_SAMPLE_QM), folder.filePath(QStringLiteral("vondle_de.qm"))));
    const QStringList files
        = installTranslations(*qApp, QLocale(locale), {empty.filePath(QStringLiteral("none")), folder.path()});
    // Looks for this one file instead of comparing the whole list, which leaves room for others
    // installed along with it.
    QCOMPARE(files.contains(folder.filePath(QStringLiteral("vondle_de.qm"))), loaded);

    WindowSet set;
    QVERIFY(set.started);
    QCOMPARE(mainButton(*set.main, "addButton")->text(), addCaption);
}

void TestTranslations::shippedTranslationFoundBesideTheProgram()
{
    // The build puts the compiled translations where a program run from its
    // build folder looks first.
    const QStringList files = installTranslations(*qApp, QLocale(QStringLiteral("de_DE")),
                                                  translationFolders(QStringLiteral(VONDLE_PROGRAM_DIR)));
    QVERIFY(!files.isEmpty());
    // The program's own translation must come first in the list, with exactly this path.
    QCOMPARE(files.first(), QStringLiteral(VONDLE_PROGRAM_DIR "/translations/vondle_de.qm"));
    WindowSet set;
    QCOMPARE(mainMenu(*set.main, "fileMenu")->title(), QStringLiteral("&Datei"));
    QCOMPARE(set.main->windowTitle(), QStringLiteral("Vondle - Vondle"));
}

void TestTranslations::windowTextsFollowTheTranslation_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window's title
    QTest::addColumn<QString>("expected");
    QTest::newRow("menu") << "main"
                          << "fileMenu"
                          << "&Datei";
    QTest::newRow("button") << "main"
                            << "addButton" << QString::fromUtf8("&Hinzufügen");
    QTest::newRow("list column") << "main"
                                 << "tapeList"
                                 << "Beschriftung";
    QTest::newRow("window title") << "addTape"
                                  << "" << QString::fromUtf8("Band hinzufügen");
    QTest::newRow("dialog button") << "search"
                                   << "searchButton"
                                   << "&Suchen";
    QTest::newRow("about text") << "about"
                                << "descriptionLabel"
                                << QString::fromUtf8("Ein Katalog für eine private Sammlung von Tonbändern.");
    // Not in the translation: stays English.
    QTest::newRow("untranslated") << "main"
                                  << "viewButton"
                                  << "&View";
}

// The control is looked up by object name as a menu, a button, a label and a list in turn. A name
// that fits none leaves the text empty, and the comparison fails.
void TestTranslations::windowTextsFollowTheTranslation()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    // Owned by qApp, so cleanup() finds it.
    auto *t = new QTranslator(qApp);
    QVERIFY(t->load(QStringLiteral(VONDLE_SAMPLE_QM)));
    QCoreApplication::installTranslator(t);

    WindowSet set;
    QWidget *w = set.open(window);
    QVERIFY(w);
    QString shown;
    if (control.isEmpty()) {
        shown = w->windowTitle();
    } else if (auto *m = w->findChild<QMenu *>(control)) {
        shown = m->title();
    } else if (auto *b = w->findChild<QAbstractButton *>(control)) {
        shown = b->text();
    } else if (auto *l = w->findChild<QLabel *>(control)) {
        shown = l->text();
    } else if (auto *v = w->findChild<QAbstractItemView *>(control)) {
        // Column 5 is the one whose heading the "list column" row expects; moving the columns
        // means changing this number.
        shown = v->model()->headerData(5, Qt::Horizontal).toString();
    }
    QCOMPARE(shown, expected);
}

void TestTranslations::everyShownTextIsTranslated_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : WindowSet::names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestTranslations::everyShownTextIsTranslated()
{
    QFETCH(QString, window);
    auto *marking = new MarkingTranslator;
    marking->setParent(qApp);
    QCoreApplication::installTranslator(marking);

    WindowSet set;
    QVERIFY(set.started);
    QWidget *w = set.open(window);
    QVERIFY(w);
    QStringList untranslated;
    // A single opening mark is enough here, so a text only partly translated passes.
    // textsShownAfterAnActionAreTranslated() is stricter and looks at what remains outside the
    // marks.
    for (const ShownText &s : shownTexts(w)) {
        // The product's name and texts without words (numbers, "---") are the same in every
        // language; the style presets are named by the user (the built-in one's name is stored too).
        if (!hasLetter(s.text) || s.text == QLatin1String("Vondle") || s.where == QLatin1String("presetCombo")
            || s.text.contains(u'\u27E6'))
            continue;
        untranslated << s.where + QLatin1String(": ") + s.text;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String("; "))));

    // Every text the program asked for is in the template lupdate made of the
    // sources, so translators get to see it (Qt's own texts aside).
    const auto inTemplate = messagesOf(QStringLiteral(VONDLE_TRANSLATION_TEMPLATE));
    // Without this a template that could not be read would show up as a long list of missing
    // texts.
    QVERIFY(!inTemplate.isEmpty());
    QStringList missing;
    for (const auto &m : std::as_const(marking->asked)) {
        // Qt's class names have a capital after the Q, as in QPlatformTheme; a context such as
        // "Query" is still taken for the program's own. The size is tested first so that at(1)
        // exists.
        const bool qtsOwn = m.first.size() > 1 && m.first.at(0) == u'Q' && m.first.at(1).isUpper();
        if (!qtsOwn && !inTemplate.contains(m))
            missing << m.first + QLatin1String(": ") + m.second;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
}

void TestTranslations::textsShownAfterAnActionAreTranslated_data()
{
    // The window looked at afterwards, and what is done in it first.
    QTest::addColumn<QString>("window");
    // Either "click", which selects the first row of the list, or the object name of the QAction
    // to trigger.
    QTest::addColumn<QString>("action");
    QTest::newRow("main: a row made current") << "main"
                                              << "click";
    QTest::newRow("main: Load All") << "main"
                                    << "loadAllAction";
    QTest::newRow("main: Delete") << "main"
                                  << "deleteAction";
    QTest::newRow("main: Back Up") << "main"
                                   << "backUpAction";
    QTest::newRow("deleted tapes: a row made current") << "deletedTapes"
                                                       << "click";
}

void TestTranslations::textsShownAfterAnActionAreTranslated()
{
    QFETCH(QString, window);
    QFETCH(QString, action);
    auto *marking = new MarkingTranslator;
    marking->setParent(qApp);
    QCoreApplication::installTranslator(marking);

    WindowSet set;
    QVERIFY(set.started);
    QWidget *w = set.open(window);
    QVERIFY(w);
    QTemporaryDir out;
    // Forgets the lookups made while the window was built, so that the last check speaks for what
    // happens from here on.
    marking->asked.clear();
    // The list needs its rows before the click below can select one.
    if (auto *deleted = qobject_cast<DeletedTapesWindow *>(w))
        deleted->load();
    if (action == QLatin1String("click")) {
        auto *list = w->findChild<TapeList *>(QStringLiteral("tapeList"));
        QVERIFY(list && list->count() > 0);
        list->selectRow(0);
    } else {
        auto *a = w->findChild<QAction *>(action);
        QVERIFY(a);
        // Delete works on a tape, so one is selected first.
        if (action == QLatin1String("deleteAction"))
            w->findChild<TapeList *>(QStringLiteral("tapeList"))->selectRow(0);
        // Queued whatever the action is; one that asks for no file leaves it unused. No answer is
        // queued here for message boxes, so with nothing scripted a question gets the prompter's
        // safe answer.
        set.prompter.answerFile(out.filePath(QStringLiteral("backup.tar.gz")));
        a->trigger();
        // The single message also makes sure that the loop over the prompts has a text to judge.
        if (action == QLatin1String("backUpAction"))
            QCOMPARE(set.prompter.messages().size(), 1);
    }
    QApplication::processEvents();

    QStringList untranslated;
    for (const ShownText &s : shownTexts(w))
        if (const QString left = untranslatedPart(s.text); !left.isEmpty())
            untranslated << s.where + QLatin1String(": ") + s.text;
    // The scratch folder's path has letters no translator supplies, so it is taken out first, from
    // a copy because remove() changes the string.
    for (const ShownPrompt &p : set.prompter.shown)
        for (const QString &text : {p.title, p.text})
            if (!untranslatedPart(QString(text).remove(out.path())).isEmpty())
                untranslated << QLatin1String("prompt: ") + text;
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String("; "))));
    // The action did ask for texts anew.
    QVERIFY(!marking->asked.isEmpty());
}

void TestTranslations::importMessagesAreInTheTemplate()
{
    // The import's refusals and problems are told after the window opened, so
    // the window tests never ask for them: each comes through the translator
    // and is in the template.
    auto *marking = new MarkingTranslator;
    marking->setParent(qApp);
    QCoreApplication::installTranslator(marking);
    QTemporaryDir dir;
    // An empty string means the store was built; anything else is the error.
    QCOMPARE(buildTestStore(dir.path(), {}), QString());
    RecordStore store;
    QVERIFY(store.initialize(TapeRecordLength, dir.filePath(QStringLiteral("data")), QStringLiteral("ReelData")).ok());
    QVERIFY(store.open().ok());
    // Gives the file's path, or an empty string when writing failed. The file is closed as the
    // lambda returns, so its bytes are written out before open() reads them.
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? f.fileName() : QString();
    };
    const ShippedLanguages languages{QStringList()};
    const Options options;
    QStringList told;
    {
        // One session takes all the refused files in turn; each error is collected before the next
        // open() can replace it.
        ImportSession session(store, options, nullptr, languages);
        QVERIFY(!session.open(dir.filePath(QStringLiteral("data")))); // a folder
        told << session.errorString();
        QVERIFY(!session.open(dir.filePath(QStringLiteral("none.csv"))));
        told << session.errorString();
        // Plain text under a workbook's name: the file exists but is no zip archive.
        QVERIFY(!session.open(write("text.xlsx", "Index#,Label\r\n")));
        told << session.errorString();
        const QString bare = dir.filePath(QStringLiteral("bare.xlsx"));
        QVERIFY(writeBareWorkbook(bare));
        QVERIFY(!session.open(bare));
        told << session.errorString();
        // The workbook, then a broken entry where the next one should start.
        QFile zip(bare);
        QVERIFY(zip.open(QIODevice::ReadOnly));
        QByteArray bytes = zip.readAll();
        zip.close();
        // Cuts the archive where its central directory begins, which keeps the workbook entry
        // whole. The bytes added below start another entry's header and break off.
        bytes.truncate(bytes.indexOf(QByteArray("PK\x01\x02", 4)));
        QVERIFY(!session.open(write("damaged.xlsx", bytes + QByteArray("PK\x03\x04\xFF\xFF", 6))));
        told << session.errorString();
    }
    {
        ImportSession session(store, options, nullptr, languages);
        // The file opens in spite of its bad rows: a speed that is no number and a quote left open
        // are listed as problems of the plan, not as a refusal.
        QVERIFY(session.open(write("bad.csv", "Index#,Label,Speed\r\nA,x,fast\r\nB,\"open")));
        for (const ImportProblem &p : session.plan().problems)
            told << p.reason;
        // With Index# and Label both ignored only Speed is left, and the mapping is refused. This
        // comes after the problems have been collected from the plan.
        QVERIFY(session.setField(0, ImportField::Ignore) && session.setField(1, ImportField::Ignore));
        told << session.mappingRefusal();
    }
    // Five refused files, two problems in bad.csv and one refused mapping. The count is checked
    // first, as the loop below cannot notice a message that was never given.
    QCOMPARE(told.size(), 8);
    for (const QString &text : std::as_const(told))
        QVERIFY2(text.contains(u'\u27E6'), qPrintable(text));
    const auto inTemplate = messagesOf(QStringLiteral(VONDLE_TRANSLATION_TEMPLATE));
    QStringList missing;
    for (const auto &m : std::as_const(marking->asked)) {
        const bool qtsOwn = m.first.size() > 1 && m.first.at(0) == u'Q' && m.first.at(1).isUpper();
        if (!qtsOwn && !inTemplate.contains(m))
            missing << m.first + QLatin1String(": ") + m.second;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
}

void TestTranslations::shippedTranslationsAreComplete_data()
{
    // A new language is added here and in accessKeysDoNotClash_data(), which has its own list.
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::shippedTranslationsAreComplete()
{
    // Every text of the program is translated, none left unfinished, and a
    // translation keeps the numbered markers its text fills in.
    QFETCH(QString, language);
    const auto inTemplate = messagesOf(QStringLiteral(VONDLE_TRANSLATION_TEMPLATE));
    // A template that is missing or nearly empty would let the loop below pass with little or
    // nothing compared.
    QVERIFY(inTemplate.size() > 500);
    const auto translated
        = translationsOf(QStringLiteral(VONDLE_TRANSLATIONS_DIR "/vondle_") + language + QLatin1String(".ts"));
    QStringList faults;
    // Goes by the template, so messages found only in the translation file are no fault. Each
    // message gets one fault at most: missing, then unfinished, then markers that differ.
    for (const auto &m : inTemplate) {
        const auto it = translated.constFind(m);
        const QString where = m.first + QLatin1String(": ") + m.second;
        if (it == translated.constEnd())
            faults << QLatin1String("missing ") + where;
        else if (!it->second || (it->first.isEmpty() && !m.second.isEmpty()))
            faults << QLatin1String("unfinished ") + where;
        else if (placeholders(it->first) != placeholders(m.second))
            faults << QLatin1String("markers differ ") + where;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestTranslations::accessKeysDoNotClash_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char *language : {"en", "de", "fr", "es"})
        for (const QString &name : WindowSet::names())
            QTest::addRow("%s %s", language, qPrintable(name)) << QString::fromLatin1(language) << name;
}

void TestTranslations::accessKeysDoNotClash()
{
    // Alt and a letter reaches one control of a window, and one item of a menu.
    QFETCH(QString, language);
    QFETCH(QString, window);
    // English is the language of the sources and needs no file.
    if (language != QLatin1String("en")) {
        auto *t = new QTranslator(qApp);
        QVERIFY(t->load(QStringLiteral(VONDLE_PROGRAM_DIR "/translations/vondle_") + language
                        + QLatin1String(".qm")));
        QCoreApplication::installTranslator(t);
    }
    WindowSet set;
    QVERIFY(set.started);
    QWidget *w = set.open(window);
    QVERIFY(w);
    QStringList found;
    const auto byPage = accessKeyTexts(w);
    const QStringList onWindow = byPage.value(nullptr);
    found << clashes(onWindow);
    // Controls outside the tabs can be reached from every page, so their texts are joined with
    // each page's in turn. Two pages are not compared with each other: with "&Close" on the
    // window, "&Copy" on one page and "&Colour" on another, each page clashes with the window
    // only.
    for (auto it = byPage.cbegin(); it != byPage.cend(); ++it)
        if (it.key())
            found << clashes(onWindow + it.value());
    // A menu's keys work while it is open, so its items are compared among themselves and not with
    // the window's controls.
    for (const QMenu *menu : w->findChildren<QMenu *>()) {
        QStringList items;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                items << a->text();
        for (const QString &c : clashes(items))
            found << menu->title() + QLatin1String(" - ") + c;
    }
    // The viewer's English captions are fixed texts that share F (the File
    // menu, Font) and P (Print, Prev); its translations do not.
    if (language == QLatin1String("en") && window == QLatin1String("viewer"))
        found.removeIf([](const QString &c) { return c.startsWith(QLatin1String("f: ")) || c.startsWith(QLatin1String("p: ")); });
    // A clash between two texts on the window itself turns up again with every page.
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
}

void TestTranslations::everyTabInSight_data()
{
    // Takes the same languages and windows, so a language added there is tested here as well.
    accessKeysDoNotClash_data();
}

void TestTranslations::everyTabInSight()
{
    // Longer words must not hide a tab behind scroll buttons.
    QFETCH(QString, language);
    QFETCH(QString, window);
    if (language != QLatin1String("en")) {
        auto *t = new QTranslator(qApp);
        QVERIFY(t->load(QStringLiteral(VONDLE_PROGRAM_DIR "/translations/vondle_") + language + QLatin1String(".qm")));
        QCoreApplication::installTranslator(t);
    }
    // Made after the translator is installed, so the tabs are as wide as the translated words
    // need.
    WindowSet set;
    QVERIFY(set.started);
    QWidget *w = set.open(window);
    QVERIFY(w);
    QStringList hidden;
    // A tab must lie wholly inside its bar; one cut off at the edge counts as hidden too. Bars
    // that are not shown in the window are passed over.
    for (const QTabBar *bar : w->findChildren<QTabBar *>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isVisibleTo(w) && !bar->rect().contains(bar->tabRect(i)))
                hidden << bar->tabText(i);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1String(", "))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
