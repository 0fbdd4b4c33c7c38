// SPDX-License-Identifier: GPL-3.0-or-later
// A file offered to the import: encoding and delimiter found, records parsed,
// columns mapped and the whole plan made, as the import window does it; then
// now and then the same bytes under the other choices the window offers.
#include "fuzzsupport.h"

#include "catalogue/taperecord.h"
#include "import/delimitedtext.h"
#include "import/tapeimport.h"
#include "prefs/options.h"

#include <cstring>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=131072")

namespace {

const Options &customOptions()
{
    static const Options options = [] {
        Options o;
        o.useCustQualDesc = true;
        o.custQualDesc = {QStringLiteral("Mint"), QStringLiteral("Fine"), QStringLiteral("Fine"), QString(),
                          QStringLiteral("Poor, ---")};
        o.useCustTrackDesc = true;
        o.custTrackDesc = {QStringLiteral("Mono"), QStringLiteral("2"), QStringLiteral("Stereo"),
                           QStringLiteral("2"),    QString(),           QStringLiteral("Quad")};
        return o;
    }();
    return options;
}

void plan(const QString &text, QChar delimiter, const Options &options, QChar decimal)
{
    const QVector<DelimitedRecord> records = parseDelimited(text, delimiter);
    int line = 0;
    for (const DelimitedRecord &r : records) {
        FUZZ_CHECK(r.line > line);
        FUZZ_CHECK(!r.fields.isEmpty());
        line = r.line;
    }
    const bool header = !records.isEmpty() && looksLikeHeader(records.first().fields);
    const QVector<ImportField> mapping
        = guessMapping(records.isEmpty() ? QStringList() : records.first().fields, header);
    const ImportPlan p = planImport(records, mapping, header, options, decimal);
    const qsizetype lines = records.size() - (header ? 1 : 0);
    FUZZ_CHECK(qsizetype(p.tapes.size()) + p.problemLines == lines);
    for (const ImportProblem &problem : p.problems)
        FUZZ_CHECK(problem.line >= 1 && problem.column >= 0 && !problem.reason.isEmpty());
    // A tape the plan accepts is stored as read: it fits its record and reads back the same.
    for (const TapeRecord &tape : p.tapes) {
        const TapeRecord back = decodeTapeRecord(encodeTapeRecord(tape));
        FUZZ_CHECK(back.indexNumber == tape.indexNumber && back.label == tape.label && back.length == tape.length
                   && back.comments == tape.comments);
        FUZZ_CHECK(std::memcmp(&back.runningTime, &tape.runningTime, sizeof(float)) == 0);
        FUZZ_CHECK(back.blank == tape.blank && back.reelDiameter == tape.reelDiameter && back.speed == tape.speed
                   && back.trackFormat == tape.trackFormat && back.tapeCondition == tape.tapeCondition
                   && back.audioQuality == tape.audioQuality && back.recordingSources == tape.recordingSources);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Options standard;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const TextEncoding encoding = detectEncoding(bytes);
    const QString text = decodeText(bytes, encoding);
    const QChar delimiter = detectDelimiter(text);
    FUZZ_CHECK(delimiter == QLatin1Char(',') || delimiter == QLatin1Char('\t'));
    plan(text, delimiter, standard, QLatin1Char('.'));
    // The choices the window lets the user change afterwards, for one input
    // in four: each plan builds all the value texts, which costs more than the parse.
    if (size % 4 == 0) {
        plan(text, delimiter == QLatin1Char(',') ? QLatin1Char('\t') : QLatin1Char(','), customOptions(),
             QLatin1Char(','));
        if (encoding == TextEncoding::Utf8)
            plan(decodeText(bytes, TextEncoding::Windows1252), delimiter, standard, QLatin1Char(','));
    }
    return 0;
}
