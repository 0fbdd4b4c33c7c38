// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/tapeimport.h"

#include "catalogue/listrows.h"

#include "catalogue/cp1252.h"
#include "export/reportwriter.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Cells compare trimmed and without regard to letter case.
QString folded(const QString &text)
{
    return text.trimmed().toCaseFolded();
}

bool noValue(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("---");
}

} // namespace

QString importFieldName(ImportField field)
{
    switch (field) {
    case ImportField::Ignore: return QCoreApplication::translate("TapeImport", "ignore");
    case ImportField::IndexNumber: return QCoreApplication::translate("TapeImport", "Index#");
    case ImportField::ReelSize: return QCoreApplication::translate("TapeImport", "Reel Size");
    case ImportField::Length: return QCoreApplication::translate("TapeImport", "Length");
    case ImportField::Speed: return QCoreApplication::translate("TapeImport", "Speed");
    case ImportField::Time: return QCoreApplication::translate("TapeImport", "Time");
    case ImportField::TrackFormat: return QCoreApplication::translate("TapeImport", "Track Format");
    case ImportField::Sources: return QCoreApplication::translate("TapeImport", "Recording Source");
    case ImportField::Quality: return QCoreApplication::translate("TapeImport", "Audio Quality");
    case ImportField::Condition: return QCoreApplication::translate("TapeImport", "Tape Condition");
    case ImportField::Label: return QCoreApplication::translate("TapeImport", "Label");
    case ImportField::Comments: return QCoreApplication::translate("TapeImport", "Comments");
    case ImportField::Blank: return QCoreApplication::translate("TapeImport", "Blank");
    }
    return QString();
}

ImportField fieldForCaption(const QString &caption)
{
    const QString c = folded(caption);
    if (c.isEmpty())
        return ImportField::Ignore;
    // The export's captions are in field order, from Index# to Label.
    const QStringList &captions = exportColumnCaptions();
    for (int i = 0; i < captions.size(); ++i)
        if (folded(captions[i]) == c)
            return ImportField(i + 1);
    for (int f = 1; f < ImportFieldCount; ++f)
        if (folded(importFieldName(ImportField(f))) == c)
            return ImportField(f);
    // The main list's headers, for a table copied from the list or typed after it.
    static const ImportField listFields[] = {ImportField::IndexNumber, ImportField::ReelSize, ImportField::Length,
                                             ImportField::Speed,       ImportField::Time,     ImportField::Label};
    const QStringList listHeaders = mainListHeaders();
    for (int i = 0; i < listHeaders.size() && i < 6; ++i)
        if (folded(listHeaders[i]) == c)
            return listFields[i];
    if (c == QLatin1String("running time"))
        return ImportField::Time;
    if (c == QLatin1String("comments") || c == QLatin1String("comment"))
        return ImportField::Comments;
    if (c == QLatin1String("blank"))
        return ImportField::Blank;
    return ImportField::Ignore;
}

bool looksLikeHeader(const QStringList &row)
{
    int cells = 0, captions = 0;
    for (const QString &cell : row) {
        if (cell.trimmed().isEmpty())
            continue;
        ++cells;
        if (fieldForCaption(cell) != ImportField::Ignore)
            ++captions;
    }
    return cells > 0 && captions * 2 >= cells;
}

QVector<ImportField> guessMapping(const QStringList &firstRow, bool header)
{
    QVector<ImportField> mapping;
    for (int i = 0; i < firstRow.size(); ++i) {
        if (header)
            mapping.append(fieldForCaption(firstRow[i]));
        else
            mapping.append(i < ExportColumnCount ? ImportField(i + 1) : ImportField::Ignore);
    }
    return mapping;
}

TapeValueReader::TapeValueReader(const Options &options, QChar decimalSeparator) : m_decimalSeparator(decimalSeparator)
{
    const auto add = [](Table &table, const QString &text, int code) {
        const QString t = text.trimmed();
        if (t.isEmpty() || t == QLatin1String("---"))
            return;
        table.insert(t, int16_t(code));
        table.insert(t.toCaseFolded(), int16_t(code));
    };
    // The standard texts first, so that a custom description of the same text wins.
    const auto without = [](const QString &text, QLatin1String unit) {
        return text.endsWith(unit) ? text.chopped(unit.size()) : text;
    };
    for (int c = 0; c <= 2; ++c) {
        add(m_reels, reelDiameterText(c), c);
        add(m_reels, without(reelDiameterText(c), QLatin1String("\"")), c);
    }
    for (int c = 0; c <= 5; ++c) {
        add(m_speeds, speedText(c), c);
        add(m_speeds, without(speedText(c), QLatin1String(" ips")), c);
        add(m_tracks, ::trackFormatText(c), c);
    }
    for (int c = 0; c <= 4; ++c)
        add(m_grades, ::gradeText(c), c);
    if (options.useCustTrackDesc)
        for (int c = 0; c <= 5; ++c)
            add(m_tracks, options.trackFormatText(c), c);
    if (options.useCustQualDesc)
        for (int c = 0; c <= 4; ++c)
            add(m_grades, options.gradeText(c), c);
    for (int n = 0; n < SourceCount; ++n)
        add(m_sources, sourceText(n), n);
    for (uint16_t bits = 1; bits < (1u << SourceCount); ++bits)
        m_sourceLists.insert(sourceListText(bits), bits);
}

bool TapeValueReader::lookUp(const Table &table, const QString &text, int16_t &code)
{
    code = -1;
    if (noValue(text))
        return true;
    const QString t = text.trimmed();
    auto it = table.constFind(t);
    if (it == table.constEnd())
        it = table.constFind(t.toCaseFolded());
    if (it == table.constEnd())
        return false;
    code = *it;
    return true;
}

bool TapeValueReader::reelSize(const QString &text, int16_t &code) const
{
    return lookUp(m_reels, text, code);
}

bool TapeValueReader::speed(const QString &text, int16_t &code) const
{
    return lookUp(m_speeds, text, code);
}

bool TapeValueReader::trackFormat(const QString &text, int16_t &code) const
{
    return lookUp(m_tracks, text, code);
}

bool TapeValueReader::grade(const QString &text, int16_t &code) const
{
    return lookUp(m_grades, text, code);
}

bool TapeValueReader::sources(const QString &text, uint16_t &bits) const
{
    bits = 0;
    if (noValue(text))
        return true;
    if (auto it = m_sourceLists.constFind(text); it != m_sourceLists.constEnd()) {
        bits = *it;
        return true;
    }
    for (const QString &part : text.split(QLatin1Char(','))) {
        if (part.trimmed().isEmpty())
            continue;
        int16_t n = -1;
        if (!lookUp(m_sources, part, n))
            return false;
        bits |= sourceBit(n);
    }
    return true;
}

bool TapeValueReader::minutes(const QString &text, float &value) const
{
    value = 0.0f;
    if (noValue(text))
        return true;
    QString t = text.trimmed();
    for (const char *unit : {"minutes", "min"}) {
        if (t.endsWith(QLatin1String(unit), Qt::CaseInsensitive)) {
            t.chop(qsizetype(qstrlen(unit)));
            t = t.trimmed();
            break;
        }
    }
    if (m_decimalSeparator != QLatin1Char('.'))
        t.replace(m_decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0 || v > 1e9)
        return false;
    value = float(v);
    return true;
}

bool TapeValueReader::blank(const QString &text, bool &value) const
{
    const QString t = folded(text);
    for (const char *yes : {"yes", "y", "true", "1", "-1", "x", "blank"})
        if (t == QLatin1String(yes))
            return value = true;
    for (const char *no : {"", "no", "n", "false", "0", "---"})
        if (t == QLatin1String(no)) {
            value = false;
            return true;
        }
    return false;
}

ImportPlan planImport(const QVector<DelimitedRecord> &records, const QVector<ImportField> &mapping, bool header,
                      const Options &options, QChar decimalSeparator)
{
    ImportPlan plan;
    const TapeValueReader read(options, decimalSeparator);
    plan.tapes.reserve(size_t(records.size()));
    TapeRecord tape;
    for (qsizetype r = header ? 1 : 0; r < records.size(); ++r) {
        const DelimitedRecord &record = records[r];
        const qsizetype before = plan.problems.size();
        const auto problem = [&](int column, const QString &reason) {
            plan.problems.append({record.line, column, reason});
        };
        if (record.unterminated)
            problem(0, QCoreApplication::translate("TapeImport", "a quoted field is not closed"));
        tape = TapeRecord();
        bool blank = false;
        for (qsizetype c = 0; c < record.fields.size() && c < mapping.size(); ++c) {
            const QString &cell = record.fields[c];
            const int column = int(c + 1);
            const auto text = [&](QString &into, int width) {
                const QString t = cell.trimmed();
                if (const char32_t bad = firstOutsideCp1252(t))
                    problem(column,
                            QCoreApplication::translate("TapeImport",
                                                        "characters the catalogue cannot store (\"%1\", U+%2)")
                                .arg(QString::fromUcs4(&bad, 1),
                                     QString::number(uint(bad), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
                else if (t.size() > width)
                    problem(column,
                            QCoreApplication::translate("TapeImport", "too long for the field (%1 characters at most)")
                                .arg(width));
                else
                    into = t;
            };
            const auto coded = [&](bool ok) {
                if (!ok)
                    problem(column,
                            QCoreApplication::translate("TapeImport", "unknown value \"%1\"").arg(cell.trimmed()));
            };
            switch (mapping[c]) {
            case ImportField::Ignore: break;
            case ImportField::IndexNumber: text(tape.indexNumber, IndexNumberWidth); break;
            case ImportField::Label: text(tape.label, LabelWidth); break;
            case ImportField::Length: text(tape.length, LengthWidth); break;
            case ImportField::Comments: text(tape.comments, CommentsWidth); break;
            case ImportField::ReelSize: coded(read.reelSize(cell, tape.reelDiameter)); break;
            case ImportField::Speed: coded(read.speed(cell, tape.speed)); break;
            case ImportField::TrackFormat: coded(read.trackFormat(cell, tape.trackFormat)); break;
            case ImportField::Quality: coded(read.grade(cell, tape.audioQuality)); break;
            case ImportField::Condition: coded(read.grade(cell, tape.tapeCondition)); break;
            case ImportField::Sources: coded(read.sources(cell, tape.recordingSources)); break;
            case ImportField::Time: coded(read.minutes(cell, tape.runningTime)); break;
            case ImportField::Blank: coded(read.blank(cell, blank)); break;
            }
        }
        if (blank) {
            // A blank tape holds no recording, as the editor keeps it.
            tape.blank = -1;
            tape.recordingSources = 0;
            tape.speed = -1;
            tape.audioQuality = -1;
        }
        if (plan.problems.size() == before)
            plan.tapes.push_back(tape);
        else
            ++plan.problemLines;
    }
    return plan;
}

TapeImportRun::TapeImportRun(RecordStore &store, const std::vector<TapeRecord> &tapes)
    : m_store(store),
      m_tapes(tapes),
      m_image(TapeRecordLength, ' ')
{
    m_added.reserve(tapes.size());
}

DbResult TapeImportRun::addNext()
{
    if (done())
        return {};
    encodeTapeRecord(m_tapes[m_next], m_image.data());
    int32_t n = 0;
    DbResult r = m_store.addRecord(m_image, n);
    if (r.ok()) {
        m_added.push_back(n);
        ++m_next;
    }
    return r;
}

DbResult undoImport(RecordStore &store, std::vector<int32_t> &records)
{
    while (!records.empty()) {
        // A tape the user deleted since is gone already.
        int16_t deleted = 0, modified = 0;
        DbResult r = store.retrieveStatus(deleted, modified, records.back());
        if (r.ok() && deleted == 0)
            r = store.deleteRecord(records.back());
        if (!r.ok())
            return r;
        records.pop_back();
    }
    return {};
}
