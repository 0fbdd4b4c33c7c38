// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/cp1252.h"
#include "catalogue/listedtape.h"
#include "filter/filterrun.h"
#include "filter/quickfilter.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <vector>

namespace {
// `comments` is filled out to 8192 bytes by `add`, so a reader can copy a whole field from it
// without checking its length.
struct Tape {
    int32_t record = 0;
    QByteArray index, label, comments;
};

// Rows in memory as a list holds them (texts in the store's code page,
// trimmed), record n in row n - 1 unless told; comments padded like the
// store's field. Reads give the comments as the store's file lays them out,
// with bytes between them, and count the records read and the threads.
class MemoryList {
public:
    // A column left out of a row comes back from `value` as an empty string, so short rows are
    // allowed.
    explicit MemoryList(const QList<QStringList> &rows)
    {
        int32_t n = 0;
        for (const QStringList &r : rows)
            add(++n, r.value(0), r.value(1), r.value(2));
    }
    MemoryList() = default;
    void add(int32_t record, const QString &index, const QString &label, const QString &comments)
    {
        m_tapes.push_back({record, toCp1252(index), toCp1252(label), padded(comments, 8192)});
    }
    // The readers set here keep a bare pointer to this list, so the list must outlive the run. The
    // tests declare the list first, which destroys the run before it.
    void attach(FilterRun &run, bool withComments = true)
    {
        FoldedTexts texts;
        for (const Tape &t : m_tapes)
            texts.add(t.record, view(t.index), view(t.label));
        run.setTexts(std::move(texts));
        if (!withComments) {
            // With an empty factory the run has Index# and Label alone to go by, the case `run`
            // checks against `fromIndexAndLabel`.
            run.setCommentReaders({});
            return;
        }
        run.setCommentReaders([this]() -> FilterRun::CommentReader {
            return [this](int32_t first, int32_t count, size_t lastBytes, std::string &buffer, size_t &stride) {
                // The flag is only raised here, on whatever thread the read runs on; the test
                // looks at it later from its own thread.
                if (QThread::currentThread() == qApp->thread())
                    onWindowThread = true;
                // `waiting` goes up once per read, before the loop, and never down. A value above
                // 0 tells a test that a worker has begun a read and is held there until `hold` is
                // cleared.
                if (hold) {
                    ++waiting;
                    while (hold)
                        QThread::msleep(1);
                }
                // Counted before the records are looked up, so a read that fails still counts all
                // the records it asked for.
                commentReads += count;
                // The heads between the comments hold words a misplaced read would find.
                stride = 8192 + 170;
                // Fields start 8362 bytes apart, so the third record of a read begins at byte
                // 16724. Whatever is not copied over below stays 'x', which lets a search for
                // "xxxx" reveal a run that looks past the bytes it asked for.
                buffer.assign(size_t(count) * stride, 'x');
                for (int32_t k = 0; k < count; ++k) {
                    const int32_t record = first + k;
                    // One bad record fails the whole read, including records already copied. The
                    // same goes for a record that is not listed, so a read spanning a gap in the
                    // numbers yields nothing.
                    if (record == failingRecord)
                        return false;
                    const Tape *t = find(record);
                    if (!t)
                        return false;
                    // Of the last field, only what was asked for; the rest is what a read would not give.
                    const qsizetype bytes = k + 1 < count ? 8192 : qsizetype(lastBytes);
                    // `lastBytes` must not exceed 8192, as the copy has no bound of its own. In a
                    // read of one record that record is also the last, so it gets `lastBytes` and
                    // no more.
                    std::copy(t->comments.begin(), t->comments.begin() + bytes,
                              buffer.begin() + qsizetype(size_t(k) * stride));
                    // Six bytes replace six, so the buffer keeps its size and the fields after
                    // this one stay in place.
                    buffer.replace(size_t(k) * stride + 8192, 6, "needle");
                }
                bytesRead += qint64(count - 1) * 8192 + qint64(lastBytes);
                return true;
            };
        });
    }
    // The rows as the run's source instead of texts given at once.
    void attachSource(FilterRun &run)
    {
        // `attach` also hands over the texts, so they are dropped again before the source is set;
        // otherwise the run would have no need to ask for rows.
        attach(run);
        run.forgetTexts();
        run.setRowSource([this](size_t from, size_t count, FoldedTexts &texts) {
            sourceCalls << int(from);
            // Comparing `i - from` with `count` cannot overflow, as `from + count` could for a
            // very large count. A start past the end adds nothing, and the total number of rows is
            // returned all the same.
            for (size_t i = from; i < m_tapes.size() && i - from < count; ++i)
                texts.add(m_tapes[i].record, view(m_tapes[i].index), view(m_tapes[i].label));
            return m_tapes.size();
        });
    }
    // Holds the first row of each call. Unlike the counters below it is neither atomic nor locked,
    // so the source must not be called on a worker while a test reads it.
    QList<int> sourceCalls;
    // The list asking every row: the rows shown.
    QList<int> pass(const FilterRun &run) const
    {
        // Collects row numbers, not record numbers, in ascending order; expected lists must be
        // written the same way.
        QList<int> shown;
        for (size_t i = 0; i < m_tapes.size(); ++i) {
            const Tape &t = m_tapes[i];
            if (run.accepts(t.record, view(t.index), view(t.label)))
                shown << int(i);
        }
        return shown;
    }
    // These are atomic because readers on worker threads change them while the test thread reads
    // or sets them.
    std::atomic<int> commentReads{0};
    std::atomic<qint64> bytesRead{0};
    std::atomic<bool> hold{false};
    std::atomic<int> waiting{0};
    std::atomic<bool> onWindowThread{false};
    // A plain int, so set it before a filter starts. Records are numbered from 1, so -1 fails
    // none.
    int failingRecord = -1;

private:
    // Copies nothing: the view is good only while the byte array lives unchanged.
    static std::string_view view(const QByteArray &b) { return std::string_view(b.constData(), size_t(b.size())); }
    static QByteArray padded(const QString &text, int width)
    {
        // The width counts bytes in the code page, where an accented letter takes one. A text
        // already at or over the width gets no blanks and is not cut.
        QByteArray b = toCp1252(text);
        return b + QByteArray(width - int(b.size()), ' ');
    }
    // Searches by number because record and row drift apart once records are missing, as in
    // `run_manyRecords`.
    const Tape *find(int32_t record) const
    {
        for (const Tape &t : m_tapes)
            if (t.record == record)
                return &t;
        return nullptr;
    }
    std::vector<Tape> m_tapes;
};

// The expected rows below are positions in this list, so adding or moving an entry changes them.
// R1002 is an Index# in row 0 and part of a comment in row 4; Müller is a label in row 1 and a
// comment word in row 2; row 5 holds real question marks.
const QList<QStringList> Catalogue{
    {"R1002", "Beethoven Symphonies", "Recorded from FM, 1974"}, {"R10", "Müller: Lieder", ""},
    {"r2", "BBC Proms", "Last night; encore by MULLER"},         {"X-1", "Chansons françaises", "Édith Piaf live"},
    {"MIX 7", "Œuvres diverses", "dub of R1002 side B"},         {"Q", "What??", ""},
};

// Uses a new run each time, so nothing carries over from an earlier text. That makes it the
// yardstick for runs that are reused, as in `run_narrowing`.
QList<int> filtered(MemoryList &list, const QString &text)
{
    FilterRun run;
    list.attach(run);
    run.setText(text);
    run.finish();
    return list.pass(run);
}
} // namespace

// Most cases follow one order: give the run its texts and readers, set the text, let the pass end
// through `finish` or `resultReady`, then ask about the rows. Asking earlier would test an
// unfinished pass.
class TestQuickFilter : public QObject {
    Q_OBJECT
private slots:
    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("folded");
        QTest::newRow("upper case") << "ABC xyz" << QByteArray("abc xyz");
        // The accents come off, but ø is a letter of its own here and keeps its byte, 0xF8.
        QTest::newRow("accents") << "ÉÀÇüñø" << QByteArray("eacun\xf8");
        QTest::newRow("ligature keeps itself, lower case") << "Œœ" << QByteArray("\x9c\x9c");
        QTest::newRow("sharp s stays") << "ß" << QByteArray("\xdf");
        QTest::newRow("digits and signs") << "R-10/2?" << QByteArray("r-10/2?");
        // In the code page Ÿ is 0x9F and ÿ is 0xFF, not the usual 0x20 apart as É and é are, so
        // the pair needs its own case.
        QTest::newRow("Y with diaeresis") << "Ÿÿ" << QByteArray("yy");
        // The signs @ [ ` { sit directly before A, after Z, before a and after z in ASCII. A range
        // check off by one would change one of them.
        QTest::newRow("long, ASCII and accents mixed")
            << "The QUICK Brown FOX, ÉÀÇ jumps OVER @[`{ 0-9 AZaz"
            << QByteArray("the quick brown fox, eac jumps over @[`{ 0-9 azaz");
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, folded);
        // Folding works on code page bytes, not on UTF-16 or UTF-8, so the text is converted
        // first: É arrives as the single byte 0xC9.
        const QByteArray bytes = toCp1252(text);
        std::string out;
        QuickFilter::foldInto(out, bytes.constData(), size_t(bytes.size()));
        QCOMPARE(QByteArray(out.data(), qsizetype(out.size())), folded);
    }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("unmatchable");
        QTest::newRow("split at white space") << "  Müller\tLIEDER  " << QStringList{"muller", "lieder"} << false;
        // R1 equals r1 only after folding, so repeats have to be dropped from the folded words.
        QTest::newRow("repeats count once") << "r1 R1 r1" << QStringList{"r1"} << false;
        QTest::newRow("blank") << " \t " << QStringList{} << false;
        QTest::newRow("outside the code page") << "日本" << QStringList{"??"} << true;
        // Ā is not in the code page either, but it has a base letter that is, so the word can
        // still match.
        QTest::newRow("folds into the code page") << "Ā" << QStringList{"a"} << false;
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(bool, unmatchable);
        const QuickFilter f(text);
        QStringList got;
        for (int i = 0; i < f.wordCount(); ++i)
            got << QString::fromLatin1(f.word(i).data(), qsizetype(f.word(i).size()));
        QCOMPARE(got, words);
        QCOMPARE(f.unmatchable(), unmatchable);
    }

    void run_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("fromIndexAndLabel");
        QTest::addColumn<QList<int>>("all");
        // A word matches anywhere in a text: r10 is found within R1002 in row 0, and row 4 joins
        // once its comment is read.
        QTest::newRow("index part") << "r10" << QList<int>{0, 1} << QList<int>{0, 1, 4};
        QTest::newRow("case and accents") << "muller" << QList<int>{1} << QList<int>{1, 2};
        // The words may come from different fields of one row: bbc is in the label of row 2 and
        // encore in its comment, so without comments nothing matches.
        QTest::newRow("every word, across fields") << "bbc encore" << QList<int>{} << QList<int>{2};
        QTest::newRow("accented word typed") << "FRANÇAISES" << QList<int>{3} << QList<int>{3};
        QTest::newRow("edith in comments") << "edith" << QList<int>{} << QList<int>{3};
        QTest::newRow("ligature") << "œuvres" << QList<int>{4} << QList<int>{4};
        QTest::newRow("no match") << "tchaikovsky" << QList<int>{} << QList<int>{};
        QTest::newRow("not in the code page") << "日本" << QList<int>{} << QList<int>{};
        QTest::newRow("question marks typed") << "??" << QList<int>{5} << QList<int>{5};
        // R1002 and Beethoven are neighbouring fields of row 0; a match running from one into the
        // other would show that they were joined without a break.
        QTest::newRow("separator is not text") << "r1002beethoven" << QList<int>{} << QList<int>{};
        QTest::newRow("empty filters nothing") << " " << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void run()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, fromIndexAndLabel);
        QFETCH(QList<int>, all);
        MemoryList list(Catalogue);
        for (const bool comments : {false, true}) {
            FilterRun run;
            list.attach(run, comments);
            run.setText(text);
            // White space alone counts as no filter: the run is inactive, yet still complete after
            // `finish`, and accepts all six rows.
            QCOMPARE(run.active(), !text.trimmed().isEmpty());
            run.finish();
            QVERIFY(run.complete());
            QCOMPARE(list.pass(run), comments ? all : fromIndexAndLabel);
        }
    }

    void run_commentsReadOnWorkers()
    {
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        // The spy has to exist before the text is set, or an early signal could be missed.
        QSignalSpy ready(&run, &FilterRun::resultReady);
        run.setText(QStringLiteral("r1002"));
        QVERIFY(!run.complete());
        QVERIFY(ready.wait(5000));
        QVERIFY(run.complete());
        QCOMPARE(ready.count(), 1);
        // The one comment match is row 4. Row 0 is shown as well, but through its Index#, so it is
        // not counted here.
        QCOMPARE(run.commentMatches(), 1);
        QCOMPARE(list.pass(run), (QList<int>{0, 4}));
        QCOMPARE(list.commentReads.load(), 5); // the row matched by its Index# is not read
        QVERIFY(!list.onWindowThread);
        // Asking again reads nothing again.
        QCOMPARE(list.pass(run), (QList<int>{0, 4}));
        QCOMPARE(list.commentReads.load(), 5);
    }

    // Across chunks and runs of records read at once, with records missing.
    void run_manyRecords()
    {
        MemoryList list;
        QList<int> want;
        int row = 0;
        // The last number must not be a multiple of 13, because the check at the end looks for
        // that very record in the last row. Keep this in mind when changing `ChunkRecords`.
        for (int32_t r = 1; r <= 3 * FilterRun::ChunkRecords + 77; ++r) {
            if (r % 13 == 0)
                continue; // deleted: not listed
            const bool hit = r % 7 == 0;
            list.add(r, QStringLiteral("T%1").arg(r), QStringLiteral("Label"),
                     hit ? QStringLiteral("a splice and a dropout") : QStringLiteral("clean"));
            // Keeps the row, which falls behind the record at each gap: record 14 is in row 12, as
            // record 13 is not listed.
            if (hit)
                want << row;
            ++row;
        }
        QCOMPARE(filtered(list, QStringLiteral("dropout splice")), want);
        // Once read, a comment is read again only as far as it goes, after
        // the filter was cleared too, until the rows change.
        FilterRun run;
        list.attach(run);
        run.setText(QStringLiteral("dropout splice"));
        run.finish();
        // The first pass does not know how long the comments are, so it reads the full field of
        // each row.
        QCOMPARE(run.commentBytes(), qint64(row) * 8192);
        for (const QString &text : {QStringLiteral("xxxx"), QStringLiteral("dropout splice")}) {
            // Clearing the text lets go of the texts, so they are attached again before the next
            // filter. The lengths learned from the comments must survive both steps.
            run.setText(QString());
            list.attach(run);
            run.setText(text);
            run.finish();
            QCOMPARE(run.examined(), row);
            // "a splice and a dropout" is 22 bytes and "clean" is 5; the padding blanks are no
            // longer read.
            QCOMPARE(run.commentBytes(), qint64(want.size()) * 22 + qint64(row - want.size()) * 5);
            QCOMPARE(list.pass(run), text == QLatin1String("xxxx") ? QList<int>{} : want);
        }
        // Forgetting the texts says that the rows changed, so the known lengths no longer hold and
        // full fields are read again.
        run.forgetTexts();
        list.attach(run);
        run.setText(QStringLiteral("splice"));
        run.finish();
        QCOMPARE(run.commentBytes(), qint64(row) * 8192);
        // The bytes between the comments are never taken for them.
        QCOMPARE(filtered(list, QStringLiteral("needle")), QList<int>{});
        QCOMPARE(filtered(list, QStringLiteral("t%1 label").arg(3 * FilterRun::ChunkRecords + 77)),
                 QList<int>{row - 1});
    }

    // A narrowing text looks only at the rows still shown, and shows what a
    // fresh filter would.
    void run_narrowing_data()
    {
        QTest::addColumn<QString>("wider");
        QTest::addColumn<QString>("narrower");
        QTest::addColumn<int>("examined");
        // r1 shows rows 0, 1 and 4, so r10 has three rows left to look at.
        QTest::newRow("longer word") << "r1"
                                     << "r10" << 3;
        QTest::newRow("word added") << "bbc"
                                    << "bbc encore" << 1;
        // m occurs within muller, so the new text can only show fewer rows. Rows 0, 1, 2 and 4
        // contain an m, which makes four to examine.
        QTest::newRow("word inside another") << "m"
                                             << "muller lieder" << 4;
        QTest::newRow("after a text no tape holds") << "日本"
                                                    << "??" << 6;
        QTest::newRow("not narrowing") << "edith"
                                       << "muller" << 6;
    }
    void run_narrowing()
    {
        QFETCH(QString, wider);
        QFETCH(QString, narrower);
        QFETCH(int, examined);
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        run.setText(wider);
        run.finish();
        run.setText(narrower);
        run.finish();
        QCOMPARE(run.examined(), examined);
        // Examining fewer rows must not change the answer, so it is compared with that of a new
        // run.
        QCOMPARE(list.pass(run), filtered(list, narrower));
    }

    void run_narrowing_notAfterTextsChanged()
    {
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        run.setText(QStringLiteral("bbc"));
        run.finish();
        // A new set of texts (the rows changed) is looked at whole.
        list.attach(run);
        run.setText(QStringLiteral("bbc encore"));
        run.finish();
        // Narrowing from bbc would examine one row; six shows that the earlier result was not used
        // for the new texts.
        QCOMPARE(run.examined(), 6);
        QCOMPARE(list.pass(run), (QList<int>{2}));
    }

    // The list's own texts, read where they are: Index# and Label only (the
    // Length between them is no match), and still there once the list has
    // let go of its store.
    void run_textsFromListStore()
    {
        FilterRun run;
        {
            TextStore store;
            FoldedTexts texts;
            // Puts Index#, Length and Label into the store as one unbroken text, with the three
            // lengths marking where each part ends. The lengths are kept in 8 bits, so a part may
            // have at most 255 bytes.
            const auto row
                = [&store, &texts](int32_t record, QByteArrayView index, QByteArrayView length, QByteArrayView label) {
                      ListedTape t;
                      t.recordNumber = record;
                      t.indexLength = uint8_t(index.size());
                      t.lengthTextLength = uint8_t(length.size());
                      t.labelLength = uint8_t(label.size());
                      t.textAt = store.add(QByteArray(index.data(), index.size()).append(length).append(label));
                      texts.add(record, t, store);
                  };
            row(3, "R3", "1200", "Bach Toccata");
            row(5, "", "", "");
            row(9, "X1200", "", "Piaf Hymne");
            run.setTexts(std::move(texts));
            // Emptied before any filtering, and destroyed just after, so the matches below depend
            // on the texts keeping what they need themselves.
            store.clear();
        }
        // Record 3 is stored as R31200Bach Toccata. Finding it by 1200 would mean its Length was
        // searched, and by r31 that Index# and Length were run together. Record 9 does match 1200,
        // through its Index# X1200.
        const QList<QPair<QString, QList<int>>> cases{{QStringLiteral("toccata r3"), {3}},
                                                      {QStringLiteral("1200"), {9}},
                                                      {QStringLiteral("r31"), {}},
                                                      {QStringLiteral("hymne x12"), {9}}};
        for (const auto &[text, expected] : cases) {
            run.setText(text);
            run.finish();
            QList<int> shown;
            for (int32_t r : {3, 5, 9})
                if (run.accepts(r, "", ""))
                    shown << r;
            QCOMPARE(shown, expected);
        }
    }

    void run_textsKeptUntilForgotten()
    {
        FilterRun run;
        FoldedTexts texts;
        texts.add(7, "R7", "Bach Toccata");
        run.setTexts(std::move(texts));
        run.setText(QStringLiteral("bach"));
        run.finish();
        // The record's texts changed: until told, the run answers from what it filtered.
        QVERIFY(run.accepts(7, "R7", "Mahler"));
        run.forgetTexts();
        QVERIFY(!run.hasTexts());
        // The texts are gone but the result of the pass stays, so record 7 is still accepted under
        // its old label.
        QVERIFY(run.accepts(7, "R7", "Mahler"));
        // Rows the pass did not see are matched by their Index# and Label.
        QVERIFY(run.accepts(0, "R0", "bach"));
        QVERIFY(!run.accepts(0, "R0", "fugue"));
        QVERIFY(run.accepts(8, "R8", "BACH"));
        // Clearing the filter lets go of everything.
        FoldedTexts again;
        again.add(7, "R7", "Mahler");
        run.setTexts(std::move(again));
        // With no filter set the record is accepted whatever its label says.
        run.setText(QString());
        QVERIFY(!run.hasTexts());
        QVERIFY(run.accepts(7, "R7", "Mahler"));
    }

    void run_unreadableComments_noMatchNoStop()
    {
        MemoryList list(Catalogue);
        // Record 3 is row 2, whose comment holds MULLER. Unreadable, it drops out of the result,
        // while row 1 still matches by its label.
        list.failingRecord = 3;
        FilterRun run;
        list.attach(run);
        run.setText(QStringLiteral("muller"));
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{1}));
        // Piaf is in the comment of record 4, right after the failing one. It must be found even
        // if a read covering both records fails as a whole.
        run.setText(QStringLiteral("piaf"));
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{3}));
    }

    void run_foldsFromTheSourceAfterTheKeystroke()
    {
        MemoryList list;
        // Makes 12293 rows without gaps, so record 9000 is in row 8999.
        for (int32_t r = 1; r <= 12 * 1024 + 5; ++r)
            list.add(r, QStringLiteral("T%1").arg(r), r == 9000 ? QStringLiteral("Mahler") : QStringLiteral("Bach"),
                     QString());
        FilterRun run;
        list.attachSource(run);
        QSignalSpy ready(&run, &FilterRun::resultReady);
        run.setText(QStringLiteral("mahler"));
        // The keystroke itself folds nothing.
        QVERIFY(list.sourceCalls.isEmpty());
        QVERIFY(!run.complete());
        QVERIFY(ready.wait(5000));
        QCOMPARE(list.pass(run), QList<int>{8999});
        // Rows moved while folding: it starts over, and nothing is missed.
        run.setText(QString());
        run.setText(QStringLiteral("t12"));
        QVERIFY(!run.complete());
        run.rowsMoved();
        run.finish();
        QVERIFY(run.complete());
        // The t in the text ties the digits to the start of the number, so T112 does not match.
        // The four groups add up to 405 rows.
        QCOMPARE(list.pass(run).size(), 1 + 10 + 100 + 294); // T12, T120-T129, T1200-T1299, T12000-T12293
    }

    void run_stalePassNeverShows()
    {
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        QSignalSpy ready(&run, &FilterRun::resultReady);
        // Set before the text, so that the first comment read is sure to be caught.
        list.hold = true;
        run.setText(QStringLiteral("edith"));
        QTRY_VERIFY(list.waiting.load() > 0); // its worker waits in a read
        // Replaces the text while the worker for edith is still held; that worker is released only
        // afterwards and ends a pass nobody waits for.
        run.setText(QStringLiteral("bbc"));
        list.hold = false;
        QVERIFY(ready.wait(5000));
        // Gives the replaced pass time to report, should it do so; a second signal would show in
        // the count.
        QTest::qWait(50);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(list.pass(run), (QList<int>{2}));
        // Row 2 matches bbc by its label. A match left over from edith, which is in the comment of
        // row 3, would make this 1.
        QCOMPARE(run.commentMatches(), 0);
    }
};

// Creates the application object whose thread the comment reader compares with its own.
QTEST_MAIN(TestQuickFilter)
#include "tst_quickfilter.moc"
