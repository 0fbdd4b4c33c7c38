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

// Rows in memory, texts in the store's code page and padded like the store's
// fields; counts the comment reads.
class MemorySource : public FilterSource {
public:
    explicit MemorySource(const QList<QStringList> &rows)
    {
        for (const QStringList &r : rows)
            m_tapes.push_back({padded(r.value(0), 16), padded(r.value(1), 128), padded(r.value(2), 8192)});
    }
    int rowCount() const override { return int(m_tapes.size()); }
    void indexAndLabel(int row, std::string_view &index, std::string_view &label) const override
    {
        const Tape &t = m_tapes[size_t(row)];
        index = std::string_view(t.index.constData(), size_t(t.index.size()));
        label = std::string_view(t.label.constData(), size_t(t.label.size()));
    }
    bool comments(int row, std::string_view &text) override
    {
        ++commentReads;
        if (row == failingRow)
            return false;
        const Tape &t = m_tapes[size_t(row)];
        text = std::string_view(t.comments.constData(), size_t(t.comments.size()));
        return true;
    }
    int commentReads = 0;
    int failingRow = -1;

private:
    static QByteArray padded(const QString &text, int width)
    {
        QByteArray b = toCp1252(text);
        return b + QByteArray(width - int(b.size()), ' ');
    }
    std::vector<Tape> m_tapes;
};

const QList<QStringList> Catalogue{
    {"R1002", "Beethoven Symphonies", "Recorded from FM, 1974"},
    {"R10", "Müller: Lieder", ""},
    {"r2", "BBC Proms", "Last night; encore by MULLER"},
    {"X-1", "Chansons françaises", "Édith Piaf live"},
    {"MIX 7", "Œuvres diverses", "dub of R1002 side B"},
};

QList<int> listOf(const std::vector<int> &v)
{
    return QList<int>(v.begin(), v.end());
}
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
        QTest::newRow("empty lists nothing filtered") << "" << QList<int>{} << QList<int>{};
    }
    void run()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, fromIndexAndLabel);
        QFETCH(QList<int>, all);
        MemorySource source(Catalogue);
        FilterRun run;
        run.setSource(&source);
        run.setText(text);
        QCOMPARE(listOf(run.rows()), fromIndexAndLabel);
        QCOMPARE(source.commentReads, 0); // comments wait for the event loop
        run.finish();
        QVERIFY(run.complete());
        QCOMPARE(listOf(run.rows()), all);
    }

    void run_commentsFromEventLoop_inListOrder()
    {
        MemorySource source(Catalogue);
        FilterRun run;
        run.setSource(&source);
        QSignalSpy finished(&run, &FilterRun::finished);
        run.setText(QStringLiteral("r1002"));
        QCOMPARE(listOf(run.rows()), (QList<int>{0}));
        QVERIFY(finished.wait(2000));
        QCOMPARE(listOf(run.rows()), (QList<int>{0, 4}));
        QCOMPARE(source.commentReads, 4); // the row matched by its Index# is not read
    }

    void run_narrowing_readsOnlyWhatWasKept()
    {
        MemorySource source(Catalogue);
        FilterRun run;
        run.setSource(&source);
        run.setText(QStringLiteral("r1"));
        run.finish();
        QCOMPARE(listOf(run.rows()), (QList<int>{0, 1, 4}));
        source.commentReads = 0;
        run.setText(QStringLiteral("r10"));
        run.finish();
        QCOMPARE(listOf(run.rows()), (QList<int>{0, 1, 4}));
        QCOMPARE(source.commentReads, 1); // only row 4 of the kept ones needs its comments
        // Widening again looks at every row.
        run.setText(QStringLiteral("m"));
        run.finish();
        QCOMPARE(listOf(run.rows()), (QList<int>{0, 1, 2, 4}));
    }

    void run_unreadableComments_noMatchNoStop()
    {
        MemorySource source(Catalogue);
        source.failingRow = 2;
        FilterRun run;
        run.setSource(&source);
        run.setText(QStringLiteral("muller"));
        run.finish();
        QCOMPARE(listOf(run.rows()), (QList<int>{1}));
        run.setText(QStringLiteral("piaf"));
        run.finish();
        QCOMPARE(listOf(run.rows()), (QList<int>{3}));
    }

    void run_newTextStopsTheCommentPass()
    {
        MemorySource source(Catalogue);
        FilterRun run;
        run.setSource(&source);
        QSignalSpy finished(&run, &FilterRun::finished);
        run.setText(QStringLiteral("edith"));
        run.setText(QStringLiteral("bbc"));
        QCOMPARE(listOf(run.rows()), (QList<int>{2}));
        QVERIFY(finished.wait(2000));
        QCOMPARE(listOf(run.rows()), (QList<int>{2}));
        QCOMPARE(source.commentReads, 4); // the rows of the second text, once
    }
};

QTEST_MAIN(TestQuickFilter)
#include "tst_quickfilter.moc"
