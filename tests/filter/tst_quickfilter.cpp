// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/cp1252.h"
#include "filter/filterrun.h"
#include "filter/quickfilter.h"

#include <QSignalSpy>
#include <QtTest>

#include <vector>

namespace {
struct Tape {
    QByteArray index, label, comments;
};

// Rows in memory as a list holds them (texts in the store's code page,
// trimmed), record n in row n - 1; comments padded like the store's field.
// Counts the comment reads.
class MemoryList {
public:
    explicit MemoryList(const QList<QStringList> &rows)
    {
        for (const QStringList &r : rows)
            m_tapes.push_back({toCp1252(r.value(0)), toCp1252(r.value(1)), padded(r.value(2), 8192)});
    }
    void attach(FilterRun &run)
    {
        run.setCommentReader([this](int32_t record, std::string_view &text) {
            ++commentReads;
            if (record == failingRecord)
                return false;
            const Tape &t = m_tapes[size_t(record - 1)];
            text = std::string_view(t.comments.constData(), size_t(t.comments.size()));
            return true;
        });
    }
    // One pass of the list over its rows: the rows shown.
    QList<int> pass(FilterRun &run) const
    {
        QList<int> shown;
        for (size_t i = 0; i < m_tapes.size(); ++i) {
            const Tape &t = m_tapes[i];
            if (run.accepts(int32_t(i + 1), std::string_view(t.index.constData(), size_t(t.index.size())),
                            std::string_view(t.label.constData(), size_t(t.label.size()))))
                shown << int(i);
        }
        return shown;
    }
    int commentReads = 0;
    int failingRecord = -1;

private:
    static QByteArray padded(const QString &text, int width)
    {
        QByteArray b = toCp1252(text);
        return b + QByteArray(width - int(b.size()), ' ');
    }
    std::vector<Tape> m_tapes;
};

const QList<QStringList> Catalogue{
    {"R1002", "Beethoven Symphonies", "Recorded from FM, 1974"}, {"R10", "Müller: Lieder", ""},
    {"r2", "BBC Proms", "Last night; encore by MULLER"},         {"X-1", "Chansons françaises", "Édith Piaf live"},
    {"MIX 7", "Œuvres diverses", "dub of R1002 side B"},
};
} // namespace

class TestQuickFilter : public QObject {
    Q_OBJECT
private slots:
    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("folded");
        QTest::newRow("upper case") << "ABC xyz" << QByteArray("abc xyz");
        QTest::newRow("accents") << "ÉÀÇüñø" << QByteArray("eacun\xf8");
        QTest::newRow("ligature keeps itself, lower case") << "Œœ" << QByteArray("\x9c\x9c");
        QTest::newRow("sharp s stays") << "ß" << QByteArray("\xdf");
        QTest::newRow("digits and signs") << "R-10/2?" << QByteArray("r-10/2?");
        QTest::newRow("Y with diaeresis") << "Ÿÿ" << QByteArray("yy");
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, folded);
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
        QTest::newRow("repeats count once") << "r1 R1 r1" << QStringList{"r1"} << false;
        QTest::newRow("blank") << " \t " << QStringList{} << false;
        QTest::newRow("outside the code page") << "日本" << QStringList{"??"} << true;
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
        QTest::newRow("index part") << "r10" << QList<int>{0, 1} << QList<int>{0, 1, 4};
        QTest::newRow("case and accents") << "muller" << QList<int>{1} << QList<int>{1, 2};
        QTest::newRow("every word, across fields") << "bbc encore" << QList<int>{} << QList<int>{2};
        QTest::newRow("accented word typed") << "FRANÇAISES" << QList<int>{3} << QList<int>{3};
        QTest::newRow("edith in comments") << "edith" << QList<int>{} << QList<int>{3};
        QTest::newRow("ligature") << "œuvres" << QList<int>{4} << QList<int>{4};
        QTest::newRow("no match") << "tchaikovsky" << QList<int>{} << QList<int>{};
        QTest::newRow("not in the code page") << "日本" << QList<int>{} << QList<int>{};
        QTest::newRow("separator is not text") << "r1002beethoven" << QList<int>{} << QList<int>{};
        QTest::newRow("empty filters nothing") << " " << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 1, 2, 3, 4};
    }
    void run()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, fromIndexAndLabel);
        QFETCH(QList<int>, all);
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        run.setText(text);
        QCOMPARE(run.active(), !text.trimmed().isEmpty());
        QCOMPARE(list.pass(run), fromIndexAndLabel);
        QCOMPARE(list.commentReads, 0); // comments wait for the event loop
        run.startComments();
        run.finish();
        QVERIFY(run.complete());
        QCOMPARE(list.pass(run), all);
    }

    void run_commentsFromEventLoop()
    {
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        QSignalSpy grew(&run, &FilterRun::matchesGrew);
        QSignalSpy finished(&run, &FilterRun::finished);
        run.setText(QStringLiteral("r1002"));
        QCOMPARE(list.pass(run), (QList<int>{0}));
        run.startComments();
        QVERIFY(finished.wait(2000));
        QCOMPARE(grew.count(), 1);
        QCOMPARE(run.commentMatches(), 1);
        QCOMPARE(list.pass(run), (QList<int>{0, 4}));
        QCOMPARE(list.commentReads, 4); // the row matched by its Index# is not read
        // Asking again reads nothing again.
        QCOMPARE(list.pass(run), (QList<int>{0, 4}));
        QTest::qWait(20);
        QCOMPARE(list.commentReads, 4);
    }

    void run_narrowing_looksOnlyAtWhatPassed()
    {
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        run.setText(QStringLiteral("r1"));
        QCOMPARE(list.pass(run), (QList<int>{0, 1}));
        run.startComments();
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{0, 1, 4}));
        list.commentReads = 0;
        run.setText(QStringLiteral("r10"));
        QCOMPARE(list.pass(run), (QList<int>{0, 1}));
        run.startComments();
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{0, 1, 4}));
        QCOMPARE(list.commentReads, 1); // only row 4 of those that passed "r1"
        // A wider text looks at every row again.
        run.setText(QStringLiteral("m"));
        list.pass(run);
        run.startComments();
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{0, 1, 2, 4}));
        // Narrowing a run whose comments were not all read yet looks at every row.
        run.setText(QStringLiteral("bbc"));
        list.pass(run);
        run.startComments();
        run.setText(QStringLiteral("bbc encore"));
        list.pass(run);
        run.startComments();
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{2}));
        // Nor one whose texts were forgotten (the rows changed), the same text included.
        run.forgetTexts();
        run.setText(QStringLiteral("bbc encore"));
        QCOMPARE(list.pass(run), (QList<int>{}));
        run.startComments();
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{2}));
    }

    void run_foldedTextsKeptUntilForgotten()
    {
        FilterRun run;
        run.setText(QStringLiteral("bach"));
        QVERIFY(run.accepts(7, "R7", "Bach Toccata"));
        run.setText(QStringLiteral("toccata"));
        // The record's texts changed: until told, the run answers from what it folded.
        QVERIFY(run.accepts(7, "R7", "Mahler"));
        run.forgetTexts();
        QVERIFY(!run.accepts(7, "R7", "Mahler"));
        run.forgetTexts();
        QVERIFY(run.accepts(7, "R7", "TOCCATA"));
        // Rows without a record number are folded every time.
        QVERIFY(run.accepts(0, "R0", "toccata"));
        QVERIFY(!run.accepts(0, "R0", "fugue"));
        // Clearing the filter lets go of them; the next text folds afresh.
        run.setText(QString());
        QVERIFY(!run.hasTexts());
        run.setText(QStringLiteral("mahler"));
        QVERIFY(run.accepts(7, "R7", "Mahler"));
    }

    void run_unreadableComments_noMatchNoStop()
    {
        MemoryList list(Catalogue);
        list.failingRecord = 3;
        FilterRun run;
        list.attach(run);
        run.setText(QStringLiteral("muller"));
        list.pass(run);
        run.startComments();
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{1}));
        run.setText(QStringLiteral("piaf"));
        list.pass(run);
        run.startComments();
        run.finish();
        QCOMPARE(list.pass(run), (QList<int>{3}));
    }

    void run_newTextStopsTheCommentPass()
    {
        MemoryList list(Catalogue);
        FilterRun run;
        list.attach(run);
        QSignalSpy finished(&run, &FilterRun::finished);
        run.setText(QStringLiteral("edith"));
        list.pass(run);
        run.startComments();
        run.setText(QStringLiteral("bbc"));
        QCOMPARE(list.pass(run), (QList<int>{2}));
        run.startComments();
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(list.pass(run), (QList<int>{2}));
        QCOMPARE(list.commentReads, 4); // the rows of the second text, once
    }
};

QTEST_MAIN(TestQuickFilter)
#include "tst_quickfilter.moc"
