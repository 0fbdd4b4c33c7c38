// SPDX-License-Identifier: GPL-3.0-or-later
// The delimited reader against Python's csv module, on random well-formed files.
#include "import/delimitedreader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Has a Python script write 200 files and a manifest with the records expected from them, then
// reads the same files with DelimitedReader and compares the two. Disagreements are gathered as
// text and reported together at the end, so one bad file does not hide the next; a failing set-up
// step stops the test at once. The script must have finished before the manifest is opened.
class TestCsvOracle : public QObject {
    Q_OBJECT
private slots:
    void agreesWithPython();
};

// A file that cannot be opened gives an empty list, just as a file without records does; the
// caller sees it as a count mismatch whenever records were expected.
static QVector<QStringList> readAll(const QString &path, QChar delimiter)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    DelimitedReader reader(file, TextEncoding::Utf8, delimiter);
    QVector<QStringList> out;
    DelimitedRecord record;
    while (reader.next(record))
        out.append(record.fields);
    return out;
}

void TestCsvOracle::agreesWithPython()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess python;
    python.start(QStringLiteral(PYTHON3), {QStringLiteral(ORACLE_SCRIPT), dir.path(), QStringLiteral("200")});
    // False after 60 seconds, and also when Python could not be started at all.
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
             python.readAllStandardError().constData());
    QFile manifestFile(dir.filePath(QStringLiteral("manifest.json")));
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    const QJsonArray manifest = QJsonDocument::fromJson(manifestFile.readAll()).array();
    // Also catches a manifest that is not valid JSON: it parses to a null document, whose array is
    // empty.
    QCOMPARE(manifest.size(), 200);

    QStringList disagreements;
    for (const QJsonValue &entry : manifest) {
        const QJsonObject o = entry.toObject();
        const QString name = o.value(QStringLiteral("file")).toString();
        const QString path = dir.filePath(name);
        const QChar delimiter = o.value(QStringLiteral("delimiter")).toString().at(0);
        QVector<QStringList> expected;
        for (const QJsonValue &r : o.value(QStringLiteral("records")).toArray()) {
            QStringList fields;
            for (const QJsonValue &f : r.toArray())
                fields.append(f.toString());
            // The reader skips blank lines, which Python reports as empty records.
            if (!fields.isEmpty())
                expected.append(fields);
        }
        if (o.value(QStringLiteral("detect")).toBool()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QChar found = detectDelimiter(QString::fromUtf8(file.readAll()));
            if (found != delimiter)
                disagreements.append(QStringLiteral("%1: detected delimiter %2").arg(name, found));
        }
        const QVector<QStringList> got = readAll(path, delimiter);
        // The counts must match before the loop below may use positions in got to index expected.
        if (got.size() != expected.size()) {
            disagreements.append(
                QStringLiteral("%1: %2 records, Python %3").arg(name).arg(got.size()).arg(expected.size()));
            continue;
        }
        // Records are reported from 1 with blank lines left out, so the number need not be the
        // line in the file.
        for (qsizetype i = 0; i < got.size(); ++i)
            if (got.at(i) != expected.at(i))
                disagreements.append(QStringLiteral("%1 record %2: [%3] vs Python [%4]")
                                         .arg(name)
                                         .arg(i + 1)
                                         .arg(got.at(i).join(QLatin1Char('|')), expected.at(i).join(QLatin1Char('|'))));
    }
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestCsvOracle)
#include "tst_csvoracle.moc"
