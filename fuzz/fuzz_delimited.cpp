// SPDX-License-Identifier: GPL-3.0-or-later
// A file offered to the import: looked at for its encoding and delimiter,
// read, its columns mapped and the whole plan made against a catalogue that
// holds some of its Index# numbers, as the import window does it; now and then
// the same file under the other choices the window offers.
#include "fuzzsupport.h"

#include "catalogue/taperecord.h"
#include "import/importsession.h"
#include "import/importvocabulary.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QTemporaryDir>

#include <cstring>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=131072")

namespace {

// A catalogue of three tapes, for the duplicate check; never written to.
RecordStore &catalogue()
{
    static QTemporaryDir folder;
    static RecordStore store;
    if (!store.opened()) {
        FUZZ_CHECK(
            store.initialize(TapeRecordLength, folder.path() + QLatin1Char('/'), QStringLiteral("ReelData")).ok());
        FUZZ_CHECK(store.open().ok());
        for (const char *index : {"A1", "R2", "7"}) {
            TapeRecord t;
            t.indexNumber = QLatin1String(index);
            int32_t n = 0;
            FUZZ_CHECK(store.addRecord(encodeTapeRecord(t), n).ok());
        }
    }
    return store;
}

void checkPlan(const ImportSession &session)
{
    const ImportPlan &plan = session.plan();
    FUZZ_CHECK(plan.problems.size() <= ImportPlan::MaxProblems);
    FUZZ_CHECK(plan.problemLines <= int(plan.lines.size()));
    const ImportPlan::Choices choices;
    int line = 0;
    for (size_t i = 0; i < plan.lines.size(); ++i) {
        FUZZ_CHECK(plan.lines[i].line > line);
        line = plan.lines[i].line;
        if (plan.action(i, choices) == ImportPlan::Action::Skip)
            continue;
        // A tape the import adds is stored as planned: it fits its record and reads back the same.
        const TapeRecord tape = plan.result(i, TapeRecord());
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
    static const Options options;
    static const ShippedLanguages languages;
    fuzz::clearScratch();
    const QString path = fuzz::scratch() + QStringLiteral("/import.csv");
    fuzz::writeFile(path, fuzz::bytesOf(data, size));

    ImportSession session(catalogue(), options, nullptr, languages);
    if (!session.open(path)) {
        FUZZ_CHECK(!session.errorString().isEmpty());
        return 0;
    }
    FUZZ_CHECK(session.columnCount() == session.mapping().size());
    checkPlan(session);
    if (size % 4 == 0 && session.columnCount() > 0) {
        const bool other = session.delimiter() == QLatin1Char(',');
        if (session.setDelimiter(other ? QLatin1Char('\t') : QLatin1Char(',')))
            checkPlan(session);
        if (session.setEncoding(session.encoding() == TextEncoding::Utf8 ? TextEncoding::Windows1252
                                                                         : TextEncoding::Utf8))
            checkPlan(session);
        if (session.setHeader(!session.header()))
            checkPlan(session);
        if (session.columnCount() > 0 && session.setField(session.columnCount() - 1, ImportField::Comments))
            checkPlan(session);
    }
    return 0;
}
